// Switch groups: each type's trigger action, the tag-255 toggle, relay
// chains, debris draws, the scan while actions create and free objects.
#include "level/triggers.h"

#include <gtest/gtest.h>
#include <string.h>

#include <set>

#include "level/levelfixture.h"
#include "level/levelpalette.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "media/music.h"
#include "media/sprite_fixture.h"
#include "objects/movementaids.h"
#include "objects/objs.h"
#include "objects/terrain.h"
#include "shell/random.h"
#include "support/headless.h"

namespace {

// Each test starts on a 20 by 20 level with the toggle at 0, CurrentObject 0 and empty projectile
// slots. TearDown resets the globals that actions were seen to change here (palette lock, loop
// layer, bottom limit override, random state), so one test's leftovers cannot leak into the next.
class TriggerTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    UseStandInArchive();  // the sounds and music the actions start
    ResetLevelFixture(20, 20);
    ReuseSlots = -1;
    TriggerToggle = 0;
    // The elevator test shows CurrentObject naming the object that fired a tag; 0 is an ordinary
    // slot index here, not "none".
    CurrentObject = 0;
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  }
  void TearDown() override {
    ResetLevelFixture(10, 10);
    TriggerToggle = 0;
    PaletteFxLock = 0;
    LoopLayer = 0;
    BottomLimitOverride = 0;
    // BurstingPropThrowsFifteenPiecesOfDebris reseeds with Srand(55); putting the state back keeps
    // later random draws independent of that test.
    RandState = 1;
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  }
  // Every object is created at (100, 200), and several expectations are worked from that point:
  // the mover's x of 118, debris at (108, 296), the companion's x of 100. State is written after
  // creation, so the state FireTrigger sees is exactly the case's, whatever CreateObject left
  // there.
  int32_t Add(uint16_t type, uint8_t tag, uint8_t param2 = 0, uint8_t state = 0) {
    int32_t slot = CreateObject(100, 200, type, tag, param2);
    ObjectSlots[slot].state = state;
    return slot;
  }
};

// One object per case, tagged 10, fired once. For example, type 1 in state 5 goes to 6, and type
// 405 in state 255 goes to 0 because state is a uint8_t. Type 64 with param2 2 is kept in state 1,
// getting frame 5, but freed in state 3.
TEST_F(TriggerTest, ActionsByType) {
  struct Case {
    uint16_t type;
    uint8_t param2, state;
    int32_t frame;
    // after
    uint8_t wantState;
    int32_t wantFrame;
    uint8_t wantParam2;
    // A freed object is checked only by its type becoming 0, since the other fields of an empty
    // slot are not meaningful.
    bool freed;
  } cases[] = {
      {1, 0, 5, 0, 6, 0, 0, false},       {405, 0, 255, 0, 0, 0, 0, false},  // wraps as a byte
      {4, 0, 0, 0, 1, 0, 0, false},  // breaks on its own next update, not now
      {13, 0, 1, 0, 255, 0, 0, false},    {31, 0, 0, 0, 1, 0, 0, false},
      {31, 0, 2, 0, 3, 0, 0, false},      {31, 0, 4, 0, 4, 0, 0, false},
      {32, 0, 4, 0, 1, 0, 0, false},      {33, 0, 2, 0, 3, 0, 0, false},
      {33, 0, 1, 0, 1, 0, 0, false},      {64, 0, 0, 0, 1, 1, 0, false},
      {64, 0, 2, 0, 3, 3, 0, false},      {64, 0, 3, 0, 4, 4, 0, false},
      {64, 2, 1, 0, 2, 5, 2, false},      {64, 2, 3, 0, 4, 0, 2, true},
      {69, 0, 0, 0, 1, 0, 0, false},      {69, 0, 3, 0, 4, 0, 0, false},
      {69, 0, 2, 0, 2, 0, 0, false},      {84, 0, 0, 0, 0, 1, 0, false},
      {416, 0, 0, 1, 0, 0, 0, false},     {88, 0, 0, 0, 1, 0, 0, false},
      {88, 0, 2, 0, 2, 0, 0, false},      {89, 24, 0, 0, 0, 0, 45, false},
      {89, 45, 0, 0, 0, 0, 24, false},    {91, 1, 0, 0, 0, 0, 2, false},
      {91, 3, 0, 0, 0, 0, 4, false},      {91, 2, 0, 0, 0, 0, 2, false},
      {92, 0, 3, 0, 255, 0, 0, false},    {93, 254, 0, 0, 0, 0, 254, true},
      {93, 3, 0, 0, 0, 0, 3, false},      {99, 0, 0, 0, 0, 0, 0, true},
      {302, 0, 0, 0, 0, 0, 0, true},      {110, 0, 1, 0, 2, 0, 0, false},
      {110, 1, 0, 0, 0, 0, 1, true},      {111, 255, 0, 0, 1, 0, 0, false},
      {111, 3, 0, 0, 0, 0, 3, false},     {130, 1, 0, 0, 1, 0, 1, false},
      {130, 1, 1, 0, 0, 0, 1, false},     {130, 0, 0, 0, 0, 0, 0, false},
      {135, 255, 0, 0, 1, 0, 255, false}, {139, 0, 0, 2, 0, 3, 0, false},
      {146, 0, 0, 0, 0, 0, 1, false},     {152, 0, 0, 0, 1, 0, 0, false},
      {196, 0, 3, 0, 4, 0, 0, false},     {196, 0, 4, 0, 3, 0, 0, false},
      {196, 0, 7, 0, 254, 0, 0, false},   {196, 0, 254, 0, 254, 0, 0, false},
      {196, 0, 255, 0, 0, 0, 0, false},   {207, 0, 0, 3, 0, 4, 0, false},
      {207, 0, 0, 4, 0, 5, 0, true},      {207, 1, 0, 0, 0, 1, 1, true},
      {209, 0, 2, 0, 0, 0, 0, false},     {209, 0, 0, 0, 1, 0, 0, false},
      {249, 0, 0, 0, 2, 0, 0, false},     {253, 0, 0, 0, 1, 0, 0, false},
      {256, 0, 1, 0, 1, 0, 0, true},      {256, 0, 2, 0, 2, 0, 0, false},
      {262, 0, 1, 0, 2, 0, 0, false},     {262, 0, 2, 0, 1, 0, 0, false},
      {262, 0, 0, 0, 1, 0, 0, false},     {263, 5, 0, 0, 0, 0, 0, false},
      {314, 0, 3, 0, 128, 0, 0, false},   {314, 0, 255, 0, 255, 0, 0, false},
      {380, 0, 0, 0, 0, 1, 0, false},     {380, 0, 0, 1, 0, 2, 0, true},
      {410, 0, 0, 0, 1, 0, 0, false},     {410, 0, 2, 0, 2, 0, 0, false},
      {413, 0, 128, 0, 0, 0, 0, false},   {422, 0, 3, 0, 4, 0, 0, false},
      {422, 0, 0, 0, 3, 0, 0, false},     {450, 0, 0, 0, 1, 0, 0, false},
      {17, 0, 0, 0, 0, 0, 0, false},   // no action
      {451, 0, 0, 0, 0, 0, 0, false},  // beyond the table: no action
  };
  for (const Case& c : cases) {
    // A fresh level per case keeps objects created or freed by one case from shifting the slot or
    // count seen by the next.
    ResetLevelFixture(20, 20);
    ReuseSlots = -1;
    int32_t slot = Add(c.type, 10, c.param2, c.state);
    // Add takes no frame, so types whose action reads or steps the frame get it here.
    ObjectSlots[slot].frame = c.frame;
    FireTrigger(10);
    const ObjectRecord& o = ObjectSlots[slot];
    std::string what = "type " + std::to_string(c.type) + " state " + std::to_string(c.state);
    if (c.freed) {
      EXPECT_EQ(o.type, 0) << what;
      continue;
    }
    EXPECT_EQ(o.type, c.type) << what;
    EXPECT_EQ(o.state, c.wantState) << what;
    EXPECT_EQ(o.frame, c.wantFrame) << what;
    EXPECT_EQ(o.param2, c.wantParam2) << what;
  }
}

// All of these share tag 1 and fire in one call. The door in state 3 saves that state in work1
// before going to 255, while the already-open type 352 in state 255 keeps its saved work1 of 2.
// The scene (param2 255) moves to state 1, sets PaletteFxLock to -1 and clears the invincibility
// timer.
TEST_F(TriggerTest, FieldsBeyondStateAndFrame) {
  int32_t door = Add(81, 1, 0, 3);
  int32_t open = Add(352, 1, 0, 255);
  ObjectSlots[open].work1 = 2;
  int32_t lever = Add(84, 1);
  int32_t prop = Add(64, 1, 0, 1);
  int32_t mover = Add(310, 1);
  int32_t vehicle = Add(305, 1);
  Add(203, 1, 3);
  int32_t scene = Add(148, 1, 255);
  PlayerBlock.InvincibleTimer = 40;
  FireTrigger(1);
  EXPECT_EQ(ObjectSlots[door].work1, 3);
  EXPECT_EQ(ObjectSlots[door].state, 255);
  EXPECT_EQ(ObjectSlots[open].work1, 2);  // already open: the saved state stays
  EXPECT_EQ(ObjectSlots[lever].frame, 1);
  EXPECT_EQ(ObjectSlots[prop].drawFlags, 1);
  EXPECT_EQ(ObjectSlots[mover].x, 118);
  EXPECT_EQ(ObjectSlots[mover].drawFlags, 1);
  EXPECT_EQ(ObjectSlots[vehicle].work2, 1);
  EXPECT_EQ(LoopLayer, 1);
  EXPECT_EQ(ObjectSlots[scene].state, 1);
  EXPECT_EQ(PaletteFxLock, -1);
  EXPECT_EQ(PlayerBlock.InvincibleTimer, 0);
  // The scene starts once.
  PaletteFxLock = 0;
  // The scene is now in state 1, so the lock, reset to 0 just above, stays 0 on this second
  // firing.
  FireTrigger(1);
  EXPECT_EQ(PaletteFxLock, 0);
  EXPECT_EQ(ObjectSlots[prop].drawFlags, 0);  // state 3
}

// Tag 255 flips TriggerToggle and stops types 35, 36, 37 and 92 whatever their own tag (0 or 3
// here), keeping the old state in hitPoints so the next 255 can restore it. Type 40 is ignored. An
// object tagged 255 still gets its normal action, so the gate goes 1 to 2 and back to 1.
TEST_F(TriggerTest, ToggleTagStopsAndRestoresTheMachinery) {
  int32_t path = Add(35, 0, 0, 7);
  int32_t conveyor = Add(36, 0, 0, 0);
  int32_t belt = Add(37, 3, 0, 2);
  int32_t riser = Add(92, 0, 0, 5);
  int32_t platform = Add(40, 0, 0, 3);  // not switch-controlled
  int32_t gate = Add(262, 255, 0, 1);   // tagged 255 itself
  FireTrigger(255);
  EXPECT_EQ(TriggerToggle, 1);
  for (int32_t s : {path, conveyor, belt, riser}) {
    EXPECT_EQ(ObjectSlots[s].state, 255) << s;
  }
  EXPECT_EQ(ObjectSlots[path].hitPoints, 7);
  EXPECT_EQ(ObjectSlots[platform].state, 3);
  EXPECT_EQ(ObjectSlots[gate].state, 2);
  FireTrigger(255);
  EXPECT_EQ(TriggerToggle, 0);
  EXPECT_EQ(ObjectSlots[path].state, 7);
  EXPECT_EQ(ObjectSlots[conveyor].state, 0);
  EXPECT_EQ(ObjectSlots[belt].state, 2);
  EXPECT_EQ(ObjectSlots[riser].state, 5);
  EXPECT_EQ(ObjectSlots[gate].state, 1);
  FireTrigger(255);
  EXPECT_EQ(ObjectSlots[path].state, 255);
  // The level that starts stopped (-1, objects set up stopped) restarts
  // them at their creation state.
  ResetLevelFixture(20, 20);
  // A toggle of -1 restarts to state 0 rather than to a saved state, and still leaves the toggle
  // at 0.
  TriggerToggle = -1;
  path = Add(35, 0, 0, 255);
  FireTrigger(255);
  EXPECT_EQ(ObjectSlots[path].state, 0);
  EXPECT_EQ(TriggerToggle, 0);
  // Other tags leave the toggle alone.
  FireTrigger(254);
  EXPECT_EQ(TriggerToggle, 0);
}

// A relay's param2 counts firings down: 3 becomes 2, then 1. On the third firing it is freed and
// fires tag 6 within the same call. There the second relay, with param2 1, is freed at once and
// fires tag 7, so one FireTrigger(5) reaches tags 5, 6 and 7. The door on tag 6 shows tag 6 was
// really fired.
TEST_F(TriggerTest, RelayCountsThenFiresTheNextTagInTheSameCall) {
  int32_t first = Add(379, 5, 3);
  int32_t second = Add(379, 6, 1);
  int32_t block = Add(4, 7);
  int32_t door = Add(81, 6, 0, 2);
  FireTrigger(5);
  FireTrigger(5);
  EXPECT_EQ(ObjectSlots[first].param2, 1);
  EXPECT_EQ(ObjectSlots[block].state, 0);
  FireTrigger(5);
  EXPECT_EQ(ObjectSlots[first].type, 0);
  EXPECT_EQ(ObjectSlots[second].type, 0);
  EXPECT_EQ(ObjectSlots[block].state, 1);
  EXPECT_EQ(ObjectSlots[door].state, 255);
  // A relay tagged 255 fires tag 0.
  ResetLevelFixture(20, 20);
  ReuseSlots = -1;
  // The next tag is the relay's tag plus one, kept in a byte, so 255 wraps to 0 and reaches the
  // block tagged 0.
  Add(379, 255, 1);
  block = Add(4, 0);
  FireTrigger(255);
  EXPECT_EQ(ObjectSlots[block].state, 1);
}

// Each of the 15 pieces takes three draws. The test discards the first, then vy = -16 - r % 8 lies
// in -23..-16 and vx = 3 - r % 6 lies in -2..3. Replaying from the same seed must end at the same
// RandState, which pins the total at exactly 45 draws. The pieces start 8 right of and 96 below
// the prop's (100, 200).
TEST_F(TriggerTest, BurstingPropThrowsFifteenPiecesOfDebris) {
  int32_t prop = Add(132, 3);
  Srand(55);
  FireTrigger(3);
  EXPECT_EQ(ObjectSlots[prop].frame, 1);
  uint64_t after = RandState;
  Srand(55);
  for (int i = 0; i < 15; i++) {
    Rand();  // the mode
    int32_t vy = -16 - Rand() % 8;
    int32_t vx = 3 - Rand() % 6;
    const ProjectileSlot& p = ProjectileSlots[i];
    EXPECT_EQ(p.type, 131) << i;
    EXPECT_EQ(p.x, 108);
    EXPECT_EQ(p.y, 296);
    EXPECT_EQ(p.vx, vx) << i;
    EXPECT_EQ(p.vy, vy) << i;
  }
  EXPECT_EQ(RandState, after);
  EXPECT_EQ(ProjectileSlots[15].type, 0);
}

// The companion's slot is earlier than the actor's. Its action leaves a type 255 object in that
// same slot, and the scan still reaches the actor afterwards; ObjectCount stays 2, so nothing is
// added overall.
TEST_F(TriggerTest, ScanSeesWhatActionsLeaveBehind) {
  // The waiting companion becomes a follower in its own freed slot, which the
  // scan has passed; the object after it still gets its action.
  int32_t companion = Add(254, 4);
  int32_t actor = Add(1, 4);
  FireTrigger(4);
  EXPECT_EQ(ObjectSlots[companion].type, 255);
  EXPECT_EQ(ObjectSlots[companion].param1, 0);
  EXPECT_EQ(ObjectSlots[companion].param2, 1);
  EXPECT_EQ(ObjectSlots[companion].x, 100);
  EXPECT_EQ(ObjectSlots[actor].state, 1);
  EXPECT_EQ(ObjectCount, 2);
  // A sign that answered with param2 0 no longer answers its tag.
  int32_t sign = Add(135, 8, 0);
  FireTrigger(8);
  EXPECT_EQ(ObjectSlots[sign].param1, 0);
  // A fresh sign with param2 255 goes to state 1 (see ActionsByType), so a state still 0 here
  // means the sign no longer responds to tag 8.
  ObjectSlots[sign].param2 = 255;
  FireTrigger(8);
  EXPECT_EQ(ObjectSlots[sign].state, 0);
}

// The lift gets the firing object's y in work4 and state 32. work5 is 0 for a caller at 300, above
// the lift's 500, and 1 for one at 800, below it.
TEST_F(TriggerTest, ElevatorIsCalledToTheObjectThatFired) {
  int32_t caller = Add(84, 0);
  ObjectSlots[caller].y = 300;
  int32_t lift = Add(15, 2);
  ObjectSlots[lift].y = 500;
  CurrentObject = caller;
  FireTrigger(2);
  EXPECT_EQ(ObjectSlots[lift].work4, 300);
  EXPECT_EQ(ObjectSlots[lift].work5, 0);
  EXPECT_EQ(ObjectSlots[lift].state, 32);
  ObjectSlots[caller].y = 800;
  FireTrigger(2);
  EXPECT_EQ(ObjectSlots[lift].work5, 1);
  // Fired by a scene: no object fired it, the elevator stays.
  for (int32_t none : {-1, 600, 9999}) {
    CurrentObject = none;
    FireTrigger(2);
    EXPECT_EQ(ObjectSlots[lift].work4, 500) << none;
    EXPECT_EQ(ObjectSlots[lift].work5, 1) << none;
  }
}

TEST_F(TriggerTest, TilesAndScrollLimit) {
  // Only the first 20 bytes of each row are filled, the level's width; the check below covers the
  // same 20 by 20 area.
  for (int row = 0; row < 20; row++) {
    memset(TileMap[row], 5, 20);
  }
  // x 64 falls in column 2 and y 96 in row 3. The expected cleared block is columns 2 to 6 of rows
  // 2 and 3, and every other cell must keep its 5.
  int32_t eraser = Add(252, 6);
  ObjectSlots[eraser].x = 64;
  ObjectSlots[eraser].y = 96;
  FireTrigger(6);
  for (int row = 0; row < 20; row++) {
    for (int col = 0; col < 20; col++) {
      bool cleared = (row == 2 || row == 3) && col >= 2 && col <= 6;
      EXPECT_EQ(TileMap[row][col], cleared ? 0 : 5) << row << "," << col;
    }
  }
  // With param2 255, a camera at y 100 and a maxY of 1000, the override becomes 300, which is 100
  // + 200 here. With maxY already 300, the override is left at 0.
  Add(245, 7, 255);
  CameraY = 100;
  CameraLimits.maxY = 1000;
  FireTrigger(7);
  EXPECT_EQ(BottomLimitOverride, 300);
  BottomLimitOverride = 0;
  CameraLimits.maxY = 300;
  FireTrigger(7);
  EXPECT_EQ(BottomLimitOverride, 0);
}

// Type 89 swaps param2 between 24 and 45 (see ActionsByType); the current music follows that swap
// on each firing.
TEST_F(TriggerTest, MusicZoneSwapsItsSong) {
  UseStandInSongs();
  Add(89, 9, 24);
  FireTrigger(9);
  EXPECT_EQ(CurrentMusic, 45);
  FireTrigger(9);
  EXPECT_EQ(CurrentMusic, 24);
  DropStandInSongs();
}

// The types of the action table's shared rows that the cases above leave
// out act as their row says; every type outside the table ignores its tag.
TEST_F(TriggerTest, EveryTypeOfTheTableActsAndNoOtherDoes) {
  const std::set<int> table = {
      1,   140, 4,   438, 13,  15,  412, 31,  32,  33,  64,  65,  66,  167, 188, 220, 430, 436, 69,  81,  82,
      351, 352, 84,  90,  269, 416, 88,  89,  91,  92,  93,  99,  199, 281, 302, 406, 110, 111, 130, 132, 135,
      139, 381, 146, 148, 152, 196, 203, 207, 208, 209, 245, 249, 252, 253, 285, 291, 309, 350, 418, 420, 450,
      254, 256, 262, 263, 293, 333, 401, 402, 403, 405, 305, 310, 314, 379, 380, 410, 413, 422};
  // Pins the list at 81 entries, so a type dropped from or added to the list fails here first.
  ASSERT_EQ(table.size(), 81u);
  struct Row {
    std::set<int> types;
    uint8_t state;
    int32_t frame;
    uint8_t wantState;
    int32_t wantFrame;
    bool freed;
  };
  const Row rows[] = {
      {{140, 65, 66, 167, 188, 220, 430, 436, 208, 293, 333, 401, 402, 403}, 5, 0, 6, 0, false},  // state + 1
      {{438, 285, 291, 309, 350, 418, 420}, 5, 0, 1, 0, false},  // state := 1
      {{82, 351}, 5, 0, 255, 0, false},                          // switch doors
      {{90, 269}, 0, 0, 0, 1, false},                            // switches
      {{412}, 0, 0, 32, 0, false},                               // elevator
      {{381}, 0, 2, 0, 3, false},                                // frame + 1
      {{199, 281, 406}, 0, 0, 0, 0, true},                       // freed
  };
  for (const Row& r : rows) {
    for (int type : r.types) {
      // A type in a row but not in the table would make this test vacuous for it, so membership is
      // asserted.
      ASSERT_EQ(table.count(type), 1u) << type;
      ResetLevelFixture(20, 20);
      ReuseSlots = -1;
      int32_t slot = Add(static_cast<uint16_t>(type), 10, 0, r.state);
      ObjectSlots[slot].frame = r.frame;
      FireTrigger(10);
      const ObjectRecord& o = ObjectSlots[slot];
      if (r.freed) {
        EXPECT_EQ(o.type, 0) << "type " << type;
        continue;
      }
      EXPECT_EQ(o.type, type);
      EXPECT_EQ(o.state, r.wantState) << "type " << type;
      EXPECT_EQ(o.frame, r.wantFrame) << "type " << type;
    }
  }
  // Outside the table nothing changes, whatever the object holds.
  const struct {
    uint8_t state, param2;
    int32_t frame;
  } probes[] = {{0, 0, 0}, {3, 255, 1}, {1, 1, 4}, {255, 254, 0}};
  for (int type = 1; type < kObjectTypeCount; type++) {
    if (table.count(type) != 0) {
      continue;
    }
    for (const auto& p : probes) {
      ResetLevelFixture(20, 20);
      ReuseSlots = -1;
      int32_t slot = Add(static_cast<uint16_t>(type), 10, p.param2, p.state);
      ObjectSlots[slot].frame = p.frame;
      // The byte copy compares the whole record, so a write to any field, even one this file never
      // names, fails the check.
      unsigned char before[sizeof(ObjectRecord)];
      memcpy(before, &ObjectSlots[slot], sizeof before);
      int32_t count = ObjectCount;
      FireTrigger(10);
      EXPECT_EQ(memcmp(before, &ObjectSlots[slot], sizeof before), 0)
          << "type " << type << " state " << int(p.state) << " param2 " << int(p.param2);
      // Object count, the first projectile slot and LoopLayer are the side effects seen in the
      // earlier tests, so each is checked to stay put as well.
      EXPECT_EQ(ObjectCount, count) << "type " << type;
      EXPECT_EQ(ProjectileSlots[0].type, 0) << "type " << type;
      EXPECT_EQ(LoopLayer, 0) << "type " << type;
    }
  }
}

}  // namespace
