// Per-type level set-up through a fixture level file, the partner search, the
// super-mask failure and the level background of every level.
#include "level/levelsetup.h"

#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include <climits>
#include <iterator>
#include <vector>

#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/random.h"
#include "support/headless.h"

namespace {

class SetupTest : public testing::Test {
 protected:
  // Kept as a member so it lives for the whole test, across the write and the read-back of the
  // fixture file in Load.
  ScratchDir dir;
  // Shell state is reset before the 10 x 10 level fixture, and fake level sprites are loaded, so
  // the set-up reads the same sprite records in every test; the player block, the trigger toggle
  // and LevelLoadedBefore are zeroed because the set-up reads them.
  void SetUp() override {
    ResetShellState();
    ResetLevelFixture(10, 10);
    FakeLoadLevelSprites();
    LevelLoadedBefore = 0;
    PlayerBlock = PlayerBlockRecord{};
    TriggerToggle = 0;
  }
  // Undoes what a test may have changed: the level, the toggle, the random state that the fixture
  // test moves with Srand(777), and sprite record 32, whose size a lift of parameter 128 rewrites.
  // The records outlive the test, so they are copied back from SpriteDefs.
  void TearDown() override {
    UnloadFakeSprites();
    ResetLevelFixture(10, 10);
    TriggerToggle = 0;
    RandState = 1;
    SpriteRecords[32].w = SpriteDefs[32].w;
    SpriteRecords[32].h = SpriteDefs[32].h;
  }
  // Writes the level and reads it back as the loader does.
  void Load(const JgaLevel& level) {
    // Encodes and then loads through LoadJga, the path a real level takes. ASSERT_EQ here returns
    // only from Load, not from the calling test, which goes on unless it checks the load itself
    // (the fixture test checks ObjectCount).
    WriteWholeFile("fixture.JGA", EncodeJga(level));
    ASSERT_EQ(LoadJga("fixture.JGA"), JGA_OK);
  }
};

// A 30 x 30 map with one object of every kind of set-up; slot numbers follow
// the file order, and the set-up appends what it creates.
enum FixtureSlot {
  // Each name is the index of the matching entry in Fixture's object list, taken row by row, so
  // reordering either the enum or the list breaks every check. PAD_A and PAD_B share type 13 and
  // tag 7, so each finds the other.
  PAD_A,
  PAD_B,
  LIFT,
  CABIN,
  FLAME,
  BALL,
  PROP,
  DOOR_LEFT,
  DOOR_OTHER,
  // Three type-18 segments with tags 0, 1 and 255. They show that chain tags wrap in a byte: the
  // next tag after 255 is 0, and the tag before 0 is 255.
  SEG_0,
  SEG_1,
  SEG_255,
  START,
  CRATE,
  PATH_PLATFORM,
  TRIAD,
  BRIDGE,
  PISTON,
  ROCK_45,
  ROCK_270,
  // The copier and its two subs share tag 4; SuperMaskWithoutBothSubsEndsTheProgram moves sub 2 to
  // another tag.
  COPIER,
  COPIER_SUB1,
  COPIER_SUB2,
  TOUCH,
  DOOR,
  PENDULUM,
  SAW,
  SAW_MARKER,
  CRUMBLE,
  BODY,
  CONVEYOR,
  STRIP,
  // 32 objects in the file, matching the 8 rows of 4 entries in Fixture.
  FIXTURE_COUNT,
  // Created by the set-up, in the order the scan meets their creators.
  DOOR_LEFT_RIGHT = FIXTURE_COUNT,
  DOOR_OTHER_RIGHT,
  TRIAD_ARM_1,
  TRIAD_ARM_2,
  CREATED_END,
};

// Entries are {x, y, type, param1, param2}, the same order that CreateObject takes.
JgaLevel Fixture() {
  JgaLevel l;
  l.title = "SETUP";
  l.width = 30;
  l.height = 30;
  l.grid.assign(30 * 30, 0);
  // Row 14, column 15 is pixel (480, 448), one tile above the bridge at (480, 480); the bridge
  // copies this tile number into work0.
  l.grid[14 * 30 + 15] = 9;  // the bridge's fill tile, above it
  l.objects = {
      {100, 100, 13, 7, 0},    {300, 100, 13, 7, 0},  {64, 64, 32, 3, 0},   {400, 200, 33, 3, 0},
      {10, 10, 233, 0, 0},     {20, 20, 264, 0, 2},   {30, 30, 364, 0, 1},  {330, 97, 418, 9, 0},
      {600, 32, 418, 9, 0},    {0, 0, 18, 0, 0},      {0, 0, 18, 1, 0},     {0, 0, 18, 255, 0},
      {500, 400, 242, 0, 255}, {40, 40, 12, 0, 5},    {200, 300, 35, 2, 1}, {800, 200, 258, 0, 0},
      {480, 480, 134, 2, 0},   {256, 256, 229, 0, 0}, {10, 10, 384, 0, 32}, {10, 10, 384, 0, 192},
      {0, 0, 265, 4, 0},       {0, 0, 266, 4, 3},     {0, 0, 267, 4, 5},    {0, 0, 93, 0, 12},
      {0, 0, 81, 0, 13},       {50, 60, 368, 0, 0},   {10, 10, 392, 5, 0},  {700, 720, 242, 5, 0},
      {32, 320, 216, 0, 1},    {0, 0, 22, 0, 254},    {0, 0, 37, 0, 0},     {0, 0, 200, 0, 3},
  };
  return l;
}

// The character, a toggle of -1 and seed 777 are all set before InitLevelObjects, because the
// set-up reads them during the scan. ObjectCount goes from 32 to 36 with the four created objects.
TEST_F(SetupTest, FixtureLevelGetsItsFieldsLinksTilesAndDraws) {
  Load(Fixture());
  ASSERT_EQ(ObjectCount, FIXTURE_COUNT);
  PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
  TriggerToggle = -1;
  Srand(777);
  InitLevelObjects();
  ASSERT_EQ(ObjectCount, CREATED_END);
  const ObjectRecord* s = ObjectSlots;

  // Partners by tag, both ways; chains wrap their tags in a byte.
  EXPECT_EQ(s[PAD_A].work0, PAD_B);
  EXPECT_EQ(s[PAD_B].work0, PAD_A);
  EXPECT_EQ(s[LIFT].work2, CABIN);
  EXPECT_EQ(s[CABIN].work2, LIFT);
  EXPECT_EQ(s[LIFT].work0, 64 - 96);
  EXPECT_EQ(s[CABIN].work0, 200 - 96);
  EXPECT_EQ(s[CABIN].work1, 200);
  // SEG_0 (tag 0) finds the next tag, 1, in work0 and the previous tag, 0 - 1 wrapped to 255, in
  // work1. SEG_1 has no tag-2 partner, so its work0 is -1; SEG_255's next tag wraps to 0, which is
  // SEG_0.
  EXPECT_EQ(s[SEG_0].work0, SEG_1);
  EXPECT_EQ(s[SEG_0].work1, SEG_255);
  EXPECT_EQ(s[SEG_255].work0, SEG_0);
  EXPECT_EQ(s[SEG_1].work1, SEG_0);
  EXPECT_EQ(s[SEG_1].work0, -1);
  EXPECT_EQ(s[SEG_0].drawFlags, DRAW_HIDDEN);
  EXPECT_EQ(s[COPIER].work0, COPIER_SUB1);
  EXPECT_EQ(s[COPIER].work1, COPIER_SUB2);
  // The copier box is 4 tiles wide and 2 tiles high, in 32-pixel tiles.
  EXPECT_EQ(s[COPIER].extRight, 4 * 32);
  EXPECT_EQ(s[COPIER].extBottom, 2 * 32);
  // The saw starts at (10, 10) and ends at (700, 720), the position of the type-242 marker whose
  // tag 5 matches the saw's param1.
  EXPECT_EQ(s[SAW].work0, SAW_MARKER);
  EXPECT_EQ(s[SAW].x, 700);
  EXPECT_EQ(s[SAW].y, 720);
  EXPECT_EQ(s[SAW].extBottom, 64);

  // Tiles under the lift, the piston, the doors and the breakable block.
  auto within = [](int row, int col, int top, int left, int rows, int cols) {
    return row >= top && row < top + rows && col >= left && col < left + cols;
  };
  // Every tile of the 30 x 30 map is compared, so a tile written outside the expected rectangles
  // also fails. The crumble block at (32, 320) is row 10, column 1, and writes two different tiles
  // side by side.
  for (int row = 0; row < 30; row++) {
    for (int col = 0; col < 30; col++) {
      uint8_t want = 0;
      if (within(row, col, 2, 2, 3, 4)) {
        want = 3;  // lift 4 x 3 from (64, 64)
      } else if (within(row, col, 8, 8, 4, 4)) {
        want = 16;  // piston 4 x 4 from (256, 256)
      } else if (within(row, col, 3, 10, 3, 4) || within(row, col, 1, 18, 3, 4)) {
        want = 42;  // 3 x 3 under each panel: (320, 96) and (352, 96), (576, 32) and (608, 32)
      } else if (row == 10 && (col == 1 || col == 2)) {
        want = col == 1 ? 75 : 76;
      } else if (row == 14 && col == 15) {
        want = 9;
      }
      EXPECT_EQ(TileMap[row][col], want) << row << "," << col;
    }
  }
  // The bridge takes tile 9 from the tile above it, and its box reaches 3 tiles right and 1 tile
  // up.
  EXPECT_EQ(s[BRIDGE].work0, 9);
  EXPECT_EQ(s[BRIDGE].extRight, 3 * 32);
  EXPECT_EQ(s[BRIDGE].extTop, 32);

  // The elevator doors: snapped, linked, and each left panel's right panel
  // created and set up by the same pass.
  EXPECT_EQ(s[DOOR_LEFT].x, 320);
  EXPECT_EQ(s[DOOR_LEFT].y, 96);
  EXPECT_EQ(s[DOOR_LEFT].work0, 320);
  EXPECT_EQ(s[DOOR_LEFT].work2, DOOR_OTHER);
  EXPECT_EQ(s[DOOR_OTHER].work2, DOOR_LEFT);
  EXPECT_EQ(s[DOOR_LEFT].work1, DOOR_LEFT_RIGHT);
  EXPECT_EQ(s[DOOR_LEFT].drawFlags, DRAW_BOTTOM_RIGHT);
  EXPECT_EQ(s[DOOR_LEFT].extRight, 32);
  // The right panel is placed one tile (32 pixels) right of the left one, with param1 0, param2 1,
  // frame 1 and a 96 x 96 drawing size.
  const ObjectRecord& right = s[DOOR_LEFT_RIGHT];
  EXPECT_EQ(right.type, 418);
  EXPECT_EQ(right.x, 352);
  EXPECT_EQ(right.param1, 0);
  EXPECT_EQ(right.param2, 1);
  EXPECT_EQ(right.frame, 1);
  EXPECT_EQ(right.drawFlags, DRAW_TOP_LEFT);
  EXPECT_EQ(right.overrideWidth, 96);
  EXPECT_EQ(right.overrideHeight, 96);
  EXPECT_EQ(right.work2, 0);  // a right panel links nothing
  EXPECT_EQ(s[DOOR_OTHER].x, 576);
  EXPECT_EQ(s[DOOR_OTHER_RIGHT].x, 608);

  // The triad boss's arms take the slots after the doors.
  EXPECT_EQ(s[TRIAD].extLeft, 197);
  EXPECT_EQ(s[TRIAD_ARM_1].type, 262);
  EXPECT_EQ(s[TRIAD_ARM_1].x, 870);
  EXPECT_EQ(s[TRIAD_ARM_1].param1, 255);
  EXPECT_EQ(s[TRIAD_ARM_1].param2, 1);
  EXPECT_EQ(s[TRIAD_ARM_2].x, 920);
  EXPECT_EQ(s[TRIAD_ARM_2].y, 254);
  EXPECT_EQ(s[TRIAD_ARM_2].param2, 0);

  // Random phases in slot order: flame frame, flame tick, ball angle, prop frame.
  RandState = 777;
  int32_t flameFrame = Rand() % 4;
  int32_t flameTick = Rand() % 3;
  int32_t ballAngle = Rand() % 256;
  int32_t propFrame = Rand() % 4;
  EXPECT_EQ(s[FLAME].frame, flameFrame);
  EXPECT_EQ(s[FLAME].tick, flameTick);
  EXPECT_EQ(s[BALL].angle, ballAngle);
  EXPECT_EQ(s[BALL].extBottom, 96);
  EXPECT_EQ(s[PROP].frame, propFrame);
  EXPECT_EQ(s[PROP].drawFlags, DRAW_MIRROR_X);

  // The hero starts at the marker, which goes; his crate variant.
  EXPECT_EQ(CameraX, 500);
  EXPECT_EQ(CameraY, 400);
  EXPECT_EQ(s[START].type, 0);
  EXPECT_EQ(s[CRATE].param2, 4);
  EXPECT_EQ(s[CRATE].extBottom, 32);

  // Machinery that starts stopped while the switch state is set.
  EXPECT_EQ(s[PATH_PLATFORM].state, 255);
  EXPECT_EQ(s[CONVEYOR].state, 255);
  EXPECT_EQ(s[PATH_PLATFORM].extRight, 2 * 32 + 64);
  EXPECT_EQ(s[PATH_PLATFORM].extBottom, 32 + 64);
  EXPECT_EQ(s[PATH_PLATFORM].work2, 200 + 64 - 29);
  EXPECT_EQ(s[PATH_PLATFORM].work3, 300 + 32 + 9);

  // Fixed-point steps and positions.
  EXPECT_EQ(s[ROCK_45].work0, 3);  // 4 x 0.707 rounds to 3
  EXPECT_EQ(s[ROCK_45].work1, 3);
  EXPECT_EQ(s[ROCK_45].angle, 32);
  EXPECT_EQ(s[ROCK_270].work0, -4);
  EXPECT_EQ(s[ROCK_270].work1, 0);
  // The pendulum stores its position in 16.16 fixed point: x 50 becomes 50 << 16 = 3276800.
  EXPECT_EQ(s[PENDULUM].work0, 50 << 16);
  EXPECT_EQ(s[PENDULUM].work1, 60 << 16);
  EXPECT_EQ(s[PENDULUM].work2, 80);

  // Parameters the set-up rewrites.
  EXPECT_EQ(s[TOUCH].param2, 2);
  EXPECT_EQ(s[TOUCH].extRight, 64);
  EXPECT_EQ(s[TOUCH].drawFlags, DRAW_HIDDEN);
  EXPECT_EQ(s[DOOR].work0, 1);
  EXPECT_EQ(s[DOOR].param2, 3);
  EXPECT_EQ(s[DOOR].state, 3);
  EXPECT_EQ(s[CRUMBLE].extLeft, 32);
  EXPECT_EQ(s[BODY].state, 255);
  EXPECT_EQ(s[BODY].drawFlags, DRAW_MIRROR_X);
  EXPECT_EQ(s[STRIP].extBottom, 16);
  EXPECT_EQ(s[STRIP].extRight, 3 * 64);
}

// Their groups fire before any of them has run: the transfer exit answers
// with its wider box, the gates swing from their tilted rest.
TEST_F(SetupTest, TriggersBeforeTheFirstRunFindTheExitAndTheGatesSetUp) {
  // A bare level: a lift and a cabin tagged 3, and two type-262 objects tagged 5 with param2 0 and
  // 1. Both triggers fire straight after InitLevelObjects, before any object has run, so the
  // objects must already be set up enough to answer.
  JgaLevel l;
  l.title = "SETUP";
  l.width = 30;
  l.height = 30;
  l.grid.assign(30 * 30, 0);
  l.objects = {{64, 64, 32, 3, 0}, {400, 200, 33, 3, 0}, {600, 100, 262, 5, 0}, {700, 100, 262, 5, 1}};
  Load(l);
  InitLevelObjects();
  FireTrigger(3);
  FireTrigger(5);
  struct Case {
    int32_t slot;
    uint8_t state;
    int16_t extLeft, extRight, extTop, extBottom;
    int32_t angle, work4;
  } cases[] = {
      {0, 1, 0, 0, 0, 0, 0, 0},          // the door: opening, no box of its own
      {1, 1, 0, 32, 0, 0, 0, 0},         // the exit: opening from closed, wider to the right
      {2, 2, 32, 32, 160, 160, 224, 0},  // swinging, from the left
      {3, 2, 32, 32, 160, 160, 31, 1},   // swinging, from the right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    const ObjectRecord& o = ObjectSlots[c.slot];
    EXPECT_EQ(o.state, c.state);
    EXPECT_EQ(o.extLeft, c.extLeft);
    EXPECT_EQ(o.extRight, c.extRight);
    EXPECT_EQ(o.extTop, c.extTop);
    EXPECT_EQ(o.extBottom, c.extBottom);
    EXPECT_EQ(o.angle, c.angle);
    EXPECT_EQ(o.work4, c.work4);
  }
}

// The file's crate is given param2 4, which the set-up turns into 5 for CHAR_LIRAE. The marker
// stays as type 242 and is hidden, and the camera stays at 0 because the hero does not start
// there. Toggle 0 from SetUp leaves the machinery in state 0.
TEST_F(SetupTest, ThePrincessKeepsTheMarkerAndTheOtherCrate) {
  JgaLevel l = Fixture();
  l.objects[CRATE].param2 = 4;
  Load(l);
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  InitLevelObjects();
  EXPECT_EQ(ObjectSlots[START].type, 242);
  EXPECT_EQ(ObjectSlots[START].drawFlags, DRAW_HIDDEN);
  EXPECT_EQ(CameraX, 0);
  EXPECT_EQ(ObjectSlots[CRATE].param2, 5);
  EXPECT_EQ(ObjectSlots[PATH_PLATFORM].state, 0);
  EXPECT_EQ(ObjectSlots[CONVEYOR].state, 0);
}

// FindLinkedObject(self, type, tag) returns the lowest slot other than self with that type and
// tag, or -1 if none; a self of -1 skips nothing. After slot 0 is freed, the search from slot 3
// falls back to slot 2. Slot 1 is the only object with tag 5, so searching from it finds nothing.
TEST_F(SetupTest, LinkSkipsItselfAndTakesTheFirst) {
  ResetLevelFixture(10, 10);
  CreateObject(0, 0, 13, 4, 0);
  CreateObject(0, 0, 13, 5, 0);
  CreateObject(0, 0, 13, 4, 0);
  CreateObject(0, 0, 13, 4, 0);
  EXPECT_EQ(FindLinkedObject(0, 13, 4), 2);
  EXPECT_EQ(FindLinkedObject(2, 13, 4), 0);
  EXPECT_EQ(FindLinkedObject(-1, 13, 4), 0);
  EXPECT_EQ(FindLinkedObject(1, 13, 5), -1);
  EXPECT_EQ(FindLinkedObject(0, 14, 4), -1);
  FreeObject(0);
  EXPECT_EQ(FindLinkedObject(3, 13, 4), 2);
}

// dup2 sends the child's standard output to standard error, the only stream EXPECT_EXIT matches
// against. The regex is anchored, so the message must be the whole output and end in a newline.
TEST_F(SetupTest, SuperMaskWithoutBothSubsEndsTheProgram) {
  JgaLevel l = Fixture();
  l.objects[COPIER_SUB2].param1 = 9;  // another tag: sub 2 missing
  Load(l);
  EXPECT_EXIT(
      {
        dup2(2, 1);
        InitLevelObjects();
      },
      testing::ExitedWithCode(1), "^Bad SUPERMASK detected: Missing sub 1 or 2!\n$");
}

// Every entry of the set-up table, one object (and the partners it looks
// for) on a level of its own: every field the set-up may write is compared,
// so a field an entry must leave alone is checked as well.
constexpr int32_t X = 320, Y = 320;   // on the 32-pixel grid
// A sentinel meaning "compare with the input value". INT32_MIN is used because no real position or
// param2 takes that value.
constexpr int32_t kSame = INT32_MIN;  // as the file made it

// By default a partner is placed two tiles right of the object under test; param2 is always
// created as 0.
struct Partner {
  uint16_t type;
  uint8_t p1;
  int32_t x = X + 64, y = Y;
};

// Inputs come first, then the expected fields. Every expected field defaults to 0, so a row that
// leaves a field out asserts that the set-up leaves it at 0.
struct SetupRow {
  uint16_t type;
  uint8_t p1 = 0, p2 = 0;
  int32_t inX = X, inY = Y;
  int32_t character = CHAR_ZOVAK, toggle = 0;
  std::vector<Partner> partners = {};
  // After the set-up.
  int eL = 0, eR = 0, eT = 0, eB = 0;
  int state = 0, frame = 0, draw = 0, angle = 0, tick = 0;
  int32_t w0 = 0, w1 = 0, w2 = 0, w3 = 0, w4 = 0, w5 = 0;
  int ow = 0, oh = 0;
  int32_t p2Out = kSame, x = kSame, y = kSame;
};

// Designated initializers must follow the declaration order of SetupRow's fields, or the build
// fails. Rows for the same type with different parameters pin each branch of that entry.
std::vector<SetupRow> SetupTable() {
  // clang-format off
  std::vector<SetupRow> rows = {
      {.type = 3, .eR = 64, .eB = 64, .draw = 8},
      {.type = 12, .p2 = 5, .eB = 32, .p2Out = 4},
      {.type = 12, .p2 = 4, .character = CHAR_LIRAE, .eB = 32, .p2Out = 5},
      {.type = 12, .p2 = 4, .eB = 32},
      {.type = 12, .p2 = 5, .character = CHAR_LIRAE, .eB = 32},
      {.type = 13, .p1 = 7, .partners = {{13, 7}}, .w0 = 1},
      {.type = 13, .p1 = 7, .partners = {{13, 8}}, .w0 = -1},
      {.type = 17, .p2 = 0},
      {.type = 17, .p2 = 1, .eR = 32, .angle = 64},
      {.type = 17, .p2 = 2, .angle = 128},
      {.type = 17, .p2 = 3, .eL = 32, .angle = 192},
      {.type = 18, .p1 = 5, .partners = {{18, 6}, {18, 4}}, .draw = 8, .w0 = 1, .w1 = 2},
      {.type = 203, .p1 = 0, .partners = {{203, 255}, {203, 1}}, .draw = 8, .w0 = 2, .w1 = 1},
      {.type = 19, .p1 = 2, .eR = 96, .eT = 32, .w0 = X},
      {.type = 22, .p2 = 254, .state = 255, .draw = 1},
      {.type = 22, .p2 = 255, .state = 255},
      {.type = 22, .p2 = 3},
      {.type = 26, .p1 = 3, .eR = 96},
      {.type = 53, .p1 = 3, .eR = 96},
      {.type = 54, .p1 = 3, .eR = 96},
      {.type = 31, .eL = 24, .eR = 48, .w0 = Y - 96, .w1 = Y},
      {.type = 69, .eL = 24, .eR = 48, .w0 = Y - 128, .w1 = Y},
      {.type = 268, .eL = 24, .eR = 48, .w0 = Y - 96, .w1 = Y},
      {.type = 374, .eL = 24, .eR = 48, .w0 = Y - 96, .w1 = Y},
      {.type = 417, .eL = 24, .eR = 48, .w0 = Y - 96, .w1 = Y},
      {.type = 32, .p1 = 4, .partners = {{33, 4}}, .w0 = Y - 96, .w1 = Y, .w2 = 1},
      {.type = 32, .p1 = 4, .partners = {{33, 5}}, .w0 = Y - 96, .w1 = Y, .w2 = -1},
      {.type = 33, .eR = 32, .state = 4, .w0 = Y - 96, .w1 = Y},  // the exit starts closed, its box wider
      {.type = 35, .p1 = 2, .p2 = 1, .eR = 128, .eB = 96, .w0 = X - 29, .w1 = Y + 9, .w2 = X + 35, .w3 = Y + 41},
      {.type = 35, .p1 = 2, .p2 = 1, .toggle = -1, .eR = 128, .eB = 96, .state = 255, .w0 = X - 29,
       .w1 = Y + 9, .w2 = X + 35, .w3 = Y + 41},
      {.type = 36, .p1 = 2, .eR = 64, .eB = 47},
      {.type = 36, .p1 = 2, .toggle = -1, .eR = 64, .eB = 47, .state = 255},
      {.type = 37},
      {.type = 37, .toggle = -1, .state = 255},
      {.type = 92, .toggle = -1, .state = 255},
      {.type = 40, .p1 = 3, .p2 = 2, .w1 = X, .w2 = X + 96},
      {.type = 395, .p1 = 3, .p2 = 3, .w1 = Y, .w2 = Y + 96},
      {.type = 40, .p1 = 3, .p2 = 1},
      {.type = 64, .p2 = 1, .frame = 2, .draw = 1},
      {.type = 64, .p2 = 2, .frame = 4},
      {.type = 66, .partners = {{65, 10}}, .w0 = 1},
      {.type = 66, .partners = {{65, 9}}, .w0 = -1},
      {.type = 72, .w1 = X - 320, .w2 = X},
      {.type = 78, .eL = 16, .eR = 16},
      {.type = 80, .w1 = Y, .w2 = X},
      {.type = 81, .p2 = 13, .eL = 24, .eR = 24, .state = 3, .w0 = 1, .p2Out = 3},
      {.type = 81, .p2 = 10, .eL = 24, .eR = 24, .state = 0, .w0 = 1, .p2Out = 0},
      {.type = 81, .p2 = 9, .eL = 24, .eR = 24, .state = 9},
      {.type = 351, .p2 = 5, .eL = 24, .eR = 24, .state = 5},
      {.type = 84, .eB = 64},
      {.type = 90, .eB = 64},
      {.type = 269, .eB = 64},
      {.type = 416, .eB = 64},
      {.type = 93, .p2 = 12, .eR = 64, .draw = 8, .p2Out = 2},
      {.type = 93, .p2 = 10, .draw = 8, .p2Out = 0},
      {.type = 93, .p2 = 9, .draw = 8},
      {.type = 93, .p2 = 253, .eR = 243 * 32, .draw = 8, .p2Out = 243},
      {.type = 93, .p2 = 254, .draw = 8},
      {.type = 111, .p2 = 2, .w0 = 1},
      {.type = 111, .p2 = 1},
      {.type = 128, .eL = 24, .eR = 24},
      {.type = 133, .eL = 24, .eR = 24},
      {.type = 363, .eL = 24, .eR = 24},
      {.type = 134, .p1 = 2, .eR = 96, .eT = 32, .draw = 8},
      {.type = 135, .eB = 64, .draw = 8},
      {.type = 142, .eR = 255},
      {.type = 151, .p2 = 3, .eR = 96, .draw = 8},
      {.type = 173, .p2 = 3, .w2 = 96},
      {.type = 193, .p2 = 3, .eR = 48, .eB = 16, .draw = 8},
      {.type = 194, .p2 = 5, .frame = 2, .draw = 1},
      {.type = 195, .p2 = 4, .frame = 2},
      {.type = 200, .p2 = 3, .eR = 192, .eB = 16},
      {.type = 356, .p2 = 3, .eR = 192},
      {.type = 204, .eL = 32, .eR = 32, .eT = 224, .eB = 64},
      {.type = 206, .p2 = 3, .eR = 96},
      {.type = 319, .p2 = 3, .eR = 96},
      {.type = 207, .p2 = 1, .frame = 5},
      {.type = 207, .p2 = 2},
      {.type = 210, .p2 = 3, .eR = 96, .eB = 32},
      {.type = 214, .p2 = 0, .eL = 8, .eR = 8},
      {.type = 214, .p2 = 1, .eL = 8, .eR = 8, .draw = 2, .y = Y + 44},
      {.type = 214, .p2 = 2, .eL = 8, .eR = 8, .draw = 2},
      {.type = 215, .p2 = 7, .draw = 3},
      {.type = 215, .p2 = 2, .draw = 2},
      {.type = 216, .p2 = 1, .eL = 32, .eR = 32},
      {.type = 216, .p2 = 0},
      {.type = 229, .eB = 32},
      {.type = 232, .p2 = 1, .draw = 2},
      {.type = 232, .p2 = 0},
      {.type = 234, .eL = 32, .eR = 32},
      {.type = 242, .p2 = 255, .character = CHAR_LIRAE, .draw = 8},
      {.type = 249, .p2 = 3, .state = 1, .frame = 1},
      {.type = 249, .p2 = 2},
      {.type = 250, .p1 = 3, .partners = {{242, 3}}, .eB = 32, .w2 = 1},
      {.type = 258, .eL = 197, .eB = 32, .w0 = 1, .w5 = 2},  // the arms' slots, kept
      {.type = 263, .p1 = 3, .partners = {{242, 3}}, .w1 = 1, .w2 = X, .w3 = Y},
      {.type = 270, .eB = 1},
      {.type = 290, .p2 = 3, .eT = 51},
      {.type = 293, .p2 = 255, .draw = 1},
      {.type = 293, .p2 = 0},
      {.type = 294, .p2 = 255, .frame = 1, .draw = 1},
      {.type = 295, .eL = 32, .eR = 32},
      {.type = 296, .eL = 32, .eR = 32},
      {.type = 297, .eL = 32, .eR = 32},
      {.type = 299, .eL = 32, .eR = 32},
      {.type = 298, .eL = 32, .eR = 32, .w0 = 1},
      {.type = 302, .draw = 4},
      {.type = 305, .p1 = 3, .partners = {{242, 3}}, .w1 = 1},
      {.type = 307, .p1 = 3, .partners = {{242, 3}}, .w1 = 1, .w2 = X},
      {.type = 309, .p1 = 3, .p2 = 1, .partners = {{309, 3}}, .frame = 2, .w1 = 1},
      {.type = 310},
      {.type = 312, .p2 = 5, .frame = 2, .draw = 1},
      {.type = 316, .p2 = 5, .frame = 2, .draw = 1},
      {.type = 317, .p2 = 4, .frame = 2},
      {.type = 376, .p2 = 5, .frame = 2, .draw = 1},
      {.type = 314, .eB = 48},
      {.type = 333, .eB = 101},
      {.type = 348, .p2 = 3, .w0 = 1},
      {.type = 348, .p2 = 2},
      {.type = 350, .w0 = Y},
      {.type = 366, .w0 = X, .w1 = Y + 46},
      {.type = 368, .p2 = 0, .w0 = X << 16, .w1 = Y << 16, .w2 = 80},
      {.type = 368, .p2 = 1, .w0 = X << 16, .w1 = Y << 16, .w2 = 170},
      {.type = 384, .p2 = 0, .w1 = 4},
      {.type = 384, .p2 = 64, .angle = 64, .w0 = 4},
      {.type = 384, .p2 = 128, .angle = 128, .w1 = -4},
      {.type = 385, .state = 128},
      {.type = 390, .eL = 14, .eR = 14},
      {.type = 392, .p1 = 3, .partners = {{242, 3, 500, 600}}, .eB = 64, .w0 = 1, .w1 = 1, .x = 500, .y = 600},
      {.type = 392, .p1 = 3, .eB = 64, .w0 = -1, .w1 = -1},
      {.type = 393, .p2 = 6, .eL = 24, .eR = 24, .eB = 63, .tick = 6},
      {.type = 397, .p2 = 3, .frame = 3},
      {.type = 398, .p2 = 2, .frame = 2},
      {.type = 400, .p1 = 3, .partners = {{242, 3}}, .w4 = X, .w5 = 1},
      {.type = 413, .p1 = 3, .partners = {{242, 3}}, .state = 128, .w1 = 1},
      {.type = 418, .p1 = 5, .p2 = 1, .inX = X + 10, .inY = Y + 20, .frame = 1, .draw = 32, .w0 = X, .ow = 96,
       .oh = 96, .x = X, .y = Y},
      {.type = 420, .p1 = 5, .p2 = 0, .inX = X + 10, .inY = Y + 20, .eR = 32, .draw = 16, .w0 = X, .w1 = 1,
       .w2 = -1, .ow = 96, .oh = 96, .x = X, .y = Y},
      {.type = 419, .eB = 56},
      {.type = 425, .p2 = 7, .tick = 7},
      {.type = 428, .p2 = 99, .tick = 99},
      {.type = 428, .p2 = 100, .tick = 0},
      {.type = 431, .p2 = 5, .frame = 5},
      {.type = 452, .eL = 159, .eR = 159},
      // Types without an entry stay as the file made them.
      {.type = 100, .p1 = 3, .p2 = 4},
      {.type = 5},
      {.type = 456, .p2 = 9},
  };
  // clang-format on
  for (uint16_t t : {4, 14, 89, 91, 138, 196, 218, 241, 245, 248, 379, 429, 450}) {
    // Each of these types, created with both parameters 0, must end with drawFlags 8 and every
    // other checked field untouched.
    rows.push_back({.type = t, .draw = 8});  // they start hidden
  }
  return rows;
}

TEST_F(SetupTest, EveryEntryOfTheSetUpTable) {
  // Each row gets a fresh 30 x 30 level, so objects and tiles from the previous row cannot reach
  // it.
  for (const SetupRow& r : SetupTable()) {
    SCOPED_TRACE(testing::Message() << "type " << r.type << " p1 " << int(r.p1) << " p2 " << int(r.p2));
    ResetLevelFixture(30, 30);
    PlayerBlock.ActiveCharacter = r.character;
    TriggerToggle = r.toggle;
    // The object under test must be in slot 0, because only ObjectSlots[0] is compared; partners
    // take the slots after it.
    ASSERT_EQ(CreateObject(r.inX, r.inY, r.type, r.p1, r.p2), 0);
    for (const Partner& p : r.partners) {
      CreateObject(p.x, p.y, p.type, p.p1, 0);
    }
    InitLevelObjects();
    const ObjectRecord& o = ObjectSlots[0];
    // A type that changed or was freed would make the field checks below meaningless, so the row
    // stops here.
    ASSERT_EQ(o.type, r.type);
    EXPECT_EQ(o.extLeft, r.eL);
    EXPECT_EQ(o.extRight, r.eR);
    EXPECT_EQ(o.extTop, r.eT);
    EXPECT_EQ(o.extBottom, r.eB);
    EXPECT_EQ(o.state, r.state);
    EXPECT_EQ(o.frame, r.frame);
    EXPECT_EQ(o.drawFlags, r.draw);
    EXPECT_EQ(o.angle, r.angle);
    EXPECT_EQ(o.tick, r.tick);
    EXPECT_EQ(o.work0, r.w0);
    EXPECT_EQ(o.work1, r.w1);
    EXPECT_EQ(o.work2, r.w2);
    EXPECT_EQ(o.work3, r.w3);
    EXPECT_EQ(o.work4, r.w4);
    EXPECT_EQ(o.work5, r.w5);
    EXPECT_EQ(o.overrideWidth, r.ow);
    EXPECT_EQ(o.overrideHeight, r.oh);
    EXPECT_EQ(o.param1, r.p1);
    // p2Out, x and y equal to kSame mean the set-up must keep the file's own param2 or position.
    EXPECT_EQ(o.param2, r.p2Out == kSame ? r.p2 : r.p2Out);
    EXPECT_EQ(o.x, r.x == kSame ? r.inX : r.x);
    EXPECT_EQ(o.y, r.y == kSame ? r.inY : r.y);
  }
  // A lift or cabin of parameter 128 resizes its type's sprite record.
  const int keep[2][2] = {{SpriteRecords[32].w, SpriteRecords[32].h},
                          {SpriteRecords[33].w, SpriteRecords[33].h}};
  ResetLevelFixture(30, 30);
  CreateObject(X, Y, 32, 0, 128);
  CreateObject(X, Y, 33, 1, 128);
  InitLevelObjects();
  EXPECT_EQ(SpriteRecords[32].w, 128);
  EXPECT_EQ(SpriteRecords[32].h, 96);
  EXPECT_EQ(SpriteRecords[33].w, 16);
  EXPECT_EQ(SpriteRecords[33].h, 96);
  for (int t = 0; t < 2; t++) {
    SpriteRecords[32 + t].w = keep[t][0];
    SpriteRecords[32 + t].h = keep[t][1];
  }
}

// For each level index, the background the level table's map id selects, with 255 for none. The
// array has kLevelCount entries, covering indexes 0 to 105.
TEST(LevelBackgroundTest, EveryLevelOfTheTable) {
  // By level index 0..105, from the map ids of the level table.
  const int expected[kLevelCount] = {
      13,  38,  39, 0,  0,   2,   3,  4,   5,   3,   5,   0,   6,   7,   2,   9,   10,  0,  1,  255, 11, 9,
      9,   11,  9,  10, 10,  0,   0,  255, 0,   255, 1,   255, 255, 255, 255, 255, 255, 12, 12, 22,  18, 17,
      20,  255, 19, 20, 10,  0,   30, 30,  30,  255, 255, 255, 34,  255, 255, 16,  16,  16, 14, 14,  14, 14,
      21,  23,  23, 23, 13,  1,   25, 255, 255, 255, 25,  9,   25,  25,  9,   25,  25,  33, 33, 255, 29, 29,
      255, 27,  27, 27, 255, 255, 26, 30,  28,  32,  22,  36,  37,  255, 255, 255, 255, 35,
  };
  // CurrentLevelIndex and entry 53 of the table are global state, so both are saved and restored
  // for tests that run later.
  uint16_t keep = ProgressRecord.CurrentLevelIndex;
  for (int i = 0; i < kLevelCount; i++) {
    ProgressRecord.CurrentLevelIndex = static_cast<uint16_t>(i);
    EXPECT_EQ(LevelBackground(), expected[i]) << i;
  }
  // A map id without an entry (1004 and the end of the table) loads none.
  LevelEntry saved = ProgressRecord.LevelTable[53];
  // Entry 53 is replaced by one whose map id has no background entry, then put back before the
  // next check.
  ProgressRecord.LevelTable[53] = LevelEntry{10, 4, 37};
  ProgressRecord.CurrentLevelIndex = 53;
  EXPECT_EQ(LevelBackground(), 255);
  ProgressRecord.LevelTable[53] = saved;
  // Index 106 is the first past the table and 300 is far past it; both give 255.
  ProgressRecord.CurrentLevelIndex = 106;
  EXPECT_EQ(LevelBackground(), 255);
  ProgressRecord.CurrentLevelIndex = 300;
  EXPECT_EQ(LevelBackground(), 255);
  ProgressRecord.CurrentLevelIndex = keep;
}

}  // namespace
