// Per-type level set-up through a fixture level file, the partner search, the
// super-mask failure and the level background of every level.
#include "level/levelsetup.h"

#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include <iterator>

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
  ScratchDir dir;
  void SetUp() override {
    ResetShellState();
    ResetLevelFixture(10, 10);
    FakeLoadLevelSprites();
    LevelLoadedBefore = 0;
    PlayerBlock = PlayerBlockRecord{};
    TriggerToggle = 0;
  }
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
    WriteWholeFile("fixture.JGA", EncodeJga(level));
    ASSERT_EQ(LoadJga("fixture.JGA"), JGA_OK);
  }
};

// A 30 x 30 map with one object of every kind of set-up; slot numbers follow
// the file order, and the set-up appends what it creates.
enum FixtureSlot {
  PAD_A,
  PAD_B,
  LIFT,
  CABIN,
  FLAME,
  BALL,
  PROP,
  DOOR_LEFT,
  DOOR_OTHER,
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
  FIXTURE_COUNT,
  // Created by the set-up, in the order the scan meets their creators.
  DOOR_LEFT_RIGHT = FIXTURE_COUNT,
  DOOR_OTHER_RIGHT,
  TRIAD_ARM_1,
  TRIAD_ARM_2,
  CREATED_END,
};

JgaLevel Fixture() {
  JgaLevel l;
  l.title = "SETUP";
  l.width = 30;
  l.height = 30;
  l.grid.assign(30 * 30, 0);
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
  EXPECT_EQ(s[SEG_0].work0, SEG_1);
  EXPECT_EQ(s[SEG_0].work1, SEG_255);
  EXPECT_EQ(s[SEG_255].work0, SEG_0);
  EXPECT_EQ(s[SEG_1].work1, SEG_0);
  EXPECT_EQ(s[SEG_1].work0, -1);
  EXPECT_EQ(s[SEG_0].drawFlags, DRAW_HIDDEN);
  EXPECT_EQ(s[COPIER].work0, COPIER_SUB1);
  EXPECT_EQ(s[COPIER].work1, COPIER_SUB2);
  EXPECT_EQ(s[COPIER].extRight, 4 * 32);
  EXPECT_EQ(s[COPIER].extBottom, 2 * 32);
  EXPECT_EQ(s[SAW].work0, SAW_MARKER);
  EXPECT_EQ(s[SAW].x, 700);
  EXPECT_EQ(s[SAW].y, 720);
  EXPECT_EQ(s[SAW].extBottom, 64);

  // Tiles under the lift, the piston, the doors and the breakable block.
  auto within = [](int row, int col, int top, int left, int rows, int cols) {
    return row >= top && row < top + rows && col >= left && col < left + cols;
  };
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

TEST(LevelBackgroundTest, EveryLevelOfTheTable) {
  // By level index 0..105, from the map ids of the level table.
  const int expected[kLevelCount] = {
      13,  38,  39, 0,  0,   2,   3,  4,   5,   3,   5,   0,   6,   7,   2,   9,   10,  0,  1,  255, 11, 9,
      9,   11,  9,  10, 10,  0,   0,  255, 0,   255, 1,   255, 255, 255, 255, 255, 255, 12, 12, 22,  18, 17,
      20,  255, 19, 20, 10,  0,   30, 30,  30,  255, 255, 255, 34,  255, 255, 16,  16,  16, 14, 14,  14, 14,
      21,  23,  23, 23, 13,  1,   25, 255, 255, 255, 25,  9,   25,  25,  9,   25,  25,  33, 33, 255, 29, 29,
      255, 27,  27, 27, 255, 255, 26, 30,  28,  32,  22,  36,  37,  255, 255, 255, 255, 35,
  };
  uint16_t keep = ProgressRecord.CurrentLevelIndex;
  for (int i = 0; i < kLevelCount; i++) {
    ProgressRecord.CurrentLevelIndex = static_cast<uint16_t>(i);
    EXPECT_EQ(LevelBackground(), expected[i]) << i;
  }
  // A map id without an entry (1004 and the end of the table) loads none.
  LevelEntry saved = ProgressRecord.LevelTable[53];
  ProgressRecord.LevelTable[53] = LevelEntry{10, 4, 37};
  ProgressRecord.CurrentLevelIndex = 53;
  EXPECT_EQ(LevelBackground(), 255);
  ProgressRecord.LevelTable[53] = saved;
  ProgressRecord.CurrentLevelIndex = 106;
  EXPECT_EQ(LevelBackground(), 255);
  ProgressRecord.CurrentLevelIndex = 300;
  EXPECT_EQ(LevelBackground(), 255);
  ProgressRecord.CurrentLevelIndex = keep;
}

}  // namespace
