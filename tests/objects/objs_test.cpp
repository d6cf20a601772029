// Object slots: order, reuse, the overload path, start hit points and the
// behaviour table.
#include "objects/objs.h"

#include <gtest/gtest.h>
#include <string.h>

#include <set>

#include "level/levelfixture.h"
#include "level/pickups.h"
#include "media/sprites.h"
#include "objects/behaviours.h"
#include "shell/gameconfig.h"
#include "support/headless.h"

namespace {

class ObjsTest : public testing::Test {
 protected:
  // The HUD message is emptied so checks see only text written by the test.
  void SetUp() override {
    ResetShellState();
    ResetLevelFixture(10, 10);
    HudMessageText[0] = '\0';
  }
  void TearDown() override { ResetLevelFixture(10, 10); }
};

// Loads three objects as the level reader does, then switches reuse on.
void LoadThree() {
  // Before reuse is switched on, each new object takes the next slot in order.
  EXPECT_EQ(CreateObject(10, 20, 22, 1, 2), 0);
  EXPECT_EQ(CreateObject(30, 40, 74, 3, 4), 1);
  EXPECT_EQ(CreateObject(50, 60, 13, 5, 6), 2);
  // ReuseSlots is set before ResetOpenSlots, as the other tests here do.
  ReuseSlots = -1;
  ResetOpenSlots();
}

TEST_F(ObjsTest, LoadingFillsSlotsInOrder) {
  LoadThree();
  EXPECT_EQ(ObjectCount, 3);
  const ObjectRecord& o = ObjectSlots[1];
  EXPECT_EQ(o.type, 74);
  EXPECT_EQ(o.x, 30);
  EXPECT_EQ(o.y, 40);
  EXPECT_EQ(o.param1, 3);
  EXPECT_EQ(o.param2, 4);
  // Type 74 starts with 250 hit points and 25 armour; type 13 starts with neither.
  EXPECT_EQ(o.hitPoints, 250);
  EXPECT_EQ(o.armour, 25);
  EXPECT_EQ(ObjectSlots[2].hitPoints, 0);
  EXPECT_EQ(ObjectSlots[2].armour, 0);
}

TEST_F(ObjsTest, FreedSlotsComeBackOldestFirstAndClean) {
  for (int i = 0; i < 8; i++) {
    CreateObject(i, i, 12, 0, 0);
  }
  ReuseSlots = -1;
  ResetOpenSlots();
  ObjectSlots[5].work3 = 77;
  ObjectSlots[5].state = 9;
  ObjectSlots[5].drawFlags = 8;
  ObjectSlots[5].touching = -1;
  // Slot 5 is freed before slot 2, so reuse hands back 5, then 2, then the new slot 8.
  FreeObject(5);
  FreeObject(2);
  FreeObject(2);  // already free: not listed twice
  EXPECT_EQ(NextSlot, 2);
  EXPECT_EQ(ObjectSlots[5].work3, 77);  // freeing leaves the fields alone
  EXPECT_EQ(CreateObject(1, 2, 98, 7, 8), 5);
  EXPECT_EQ(CreateObject(1, 2, 98, 7, 8), 2);
  EXPECT_EQ(CreateObject(1, 2, 98, 7, 8), 8);
  EXPECT_EQ(ObjectCount, 9);
  const ObjectRecord& o = ObjectSlots[5];
  EXPECT_EQ(o.work3, 0);
  EXPECT_EQ(o.state, 0);
  EXPECT_EQ(o.drawFlags, 0);
  EXPECT_EQ(o.touching, 0);
  EXPECT_EQ(o.hitPoints, 10);
  // Once both listed slots are handed back, the first open-list entry is -1 again.
  EXPECT_EQ(OBJ_OPENSLOTS[0], -1);
  // Indices out of range are ignored: NextSlot stays at 0.
  FreeObject(-1);
  FreeObject(kObjectSlotCount);
  EXPECT_EQ(NextSlot, 0);
}

TEST_F(ObjsTest, FullOpenListFreesWithoutListing) {
  // 160 slots are freed but the list holds only kOpenSlotCount of them; the rest are freed without
  // being listed.
  for (int i = 0; i < 200; i++) {
    CreateObject(0, 0, 12, 0, 0);
  }
  ReuseSlots = -1;
  ResetOpenSlots();
  for (int i = 0; i < 160; i++) {
    FreeObject(i);
  }
  EXPECT_EQ(NextSlot, kOpenSlotCount);
  // Slot 155 is past the listed ones, yet its type is still cleared.
  EXPECT_EQ(ObjectSlots[155].type, 0);
  // The 150 listed slots come back in order, then new slots above the count.
  for (int i = 0; i < kOpenSlotCount; i++) {
    ASSERT_EQ(CreateObject(0, 0, 12, 0, 0), i);
  }
  // Once the list runs out, the next slot is 200, the count, not one of the unlisted freed slots.
  EXPECT_EQ(CreateObject(0, 0, 12, 0, 0), 200);
}

TEST_F(ObjsTest, FullArrayWarnsAndWritesNothing) {
  for (int i = 0; i < kObjectSlotCount; i++) {
    ASSERT_EQ(CreateObject(i, i, 23, 0, 0), i);
  }
  // A snapshot proving that a failed create writes nothing into the slots.
  ObjectRecord before[kObjectSlotCount];
  memcpy(before, ObjectSlots, sizeof before);
  // During the load and afterwards, with nothing freed.
  for (int32_t reuse : {0, -1}) {
    ReuseSlots = reuse;
    HudMessageText[0] = '\0';
    EXPECT_EQ(CreateObject(1, 1, 12, 0, 0), -1);
    EXPECT_STREQ(HudMessageText, "!!! WARNING !!!  [OBJECT LIST OVERLOADED!");
    EXPECT_EQ(HudMessageTimer, 340);
    EXPECT_EQ(memcmp(before, ObjectSlots, sizeof before), 0);
    EXPECT_EQ(ObjectCount, kObjectSlotCount);
  }
  // One freed slot is used again.
  FreeObject(300);
  // The one freed slot is handed out once, and after that the array is full again.
  EXPECT_EQ(CreateObject(1, 1, 12, 0, 0), 300);
  EXPECT_EQ(CreateObject(1, 1, 12, 0, 0), -1);
}

TEST_F(ObjsTest, TypesOutsideTheTableAreRefused) {
  // Type 0 and every type above 456 are refused, and 456 is accepted.
  EXPECT_EQ(CreateObject(0, 0, 0, 0, 0), -1);
  EXPECT_EQ(CreateObject(0, 0, 457, 0, 0), -1);
  EXPECT_EQ(CreateObject(0, 0, 65535, 0, 0), -1);
  EXPECT_EQ(ObjectCount, 0);
  EXPECT_EQ(CreateObject(0, 0, 456, 0, 0), 0);
}

TEST_F(ObjsTest, StartHitPoints) {
  struct Case {
    uint16_t type, hitPoints, armour;
  } cases[] = {
      {12, 1, 0},   {334, 1, 0},  {72, 20, 0},  {237, 20, 0}, {74, 250, 25}, {80, 60, 0},
      {140, 50, 4}, {330, 10, 2}, {439, 85, 4}, {452, 45, 3}, {13, 0, 0},    {242, 0, 0},
  };
  for (const Case& c : cases) {
    int32_t slot = CreateObject(0, 0, c.type, 0, 0);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(ObjectSlots[slot].hitPoints, c.hitPoints) << c.type;
    EXPECT_EQ(ObjectSlots[slot].armour, c.armour) << c.type;
  }
}

TEST_F(ObjsTest, BehaviourTableHasOneRowPerType) {
  // Each row needs a type from 1 to kObjectTypeCount - 1 and a routine; with no duplicates and
  // kObjectTypeCount - 1 rows seen, every type has exactly one row.
  std::set<int> seen;
  int routines = 0;
  for (const BehaviourRow& row : BehaviourTable) {
    EXPECT_GE(row.type, 1);
    EXPECT_LT(row.type, kObjectTypeCount);
    EXPECT_TRUE(seen.insert(row.type).second) << "type " << row.type << " has two rows";
    EXPECT_NE(row.routine, nullptr) << "type " << row.type;
    // Only routines other than the empty one are counted.
    if (row.routine != ObjNoBehaviour) {
      routines++;
    }
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(kObjectTypeCount - 1));
  // The types with a routine of their own.
  EXPECT_EQ(routines, 204);
}

TEST_F(ObjsTest, InstalledBehavioursNeverLeaveAHole) {
  // Every entry is cleared first, so any type that installation skips stays null and fails.
  for (SpriteRecord& r : SpriteRecords) {
    r.behaviour = nullptr;
  }
  ObjInstallBehaviours();
  for (int t = 0; t < kSpriteCount; t++) {
    ASSERT_NE(SpriteRecords[t].behaviour, nullptr) << t;
  }
  // A marker has no routine of its own and runs the empty one.
  EXPECT_EQ(SpriteRecords[242].behaviour, ObjNoBehaviour);
  for (const BehaviourRow& row : BehaviourTable) {
    if (row.routine != nullptr) {
      EXPECT_EQ(SpriteRecords[row.type].behaviour, row.routine) << row.type;
    }
  }
  // Called directly to show that the empty routine runs.
  SpriteRecords[242].behaviour();
}

TEST_F(ObjsTest, FindLevelByMapId) {
  // Map ids with the level index FindLevel returns, where 0 is returned for both unknown and
  // locked ids.
  struct Case {
    int32_t mapId;
    int32_t level;
  } cases[] = {
      {0, 0},      {2803, 35}, {2805, 37}, {101, 4}, {1300, 62}, {2312, 0}, {1000, 0},  // zone 10 is locked
      {2300, 104}, {99999, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindLevel(c.mapId), c.level) << c.mapId;
  }
  // Demo playback ignores the locks.
  DemoPlayback = -1;
  EXPECT_EQ(FindLevel(1000), 49);
  // DemoPlayback is put back so later tests see the locks again.
  DemoPlayback = 0;
}

}  // namespace
