// Decoration: the clock at fixed times, angle runs, and props driven by
// their switch groups.
#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "level/player.h"
#include "level/triggers.h"
#include "media/sprites.h"
#include "objects/familyfixture.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"

namespace {

// Fixture for decoration props: it saves the shared clock in SetUp and restores it in TearDown,
// because the clock test overwrites TimeOfDay. It also clears TriggerToggle, since a set toggle
// freezes the angle runs.
class DecorationTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    keep_[0] = TimeOfDay[0];
    keep_[1] = TimeOfDay[1];
    TriggerToggle = 0;
  }
  void TearDown() override {
    TimeOfDay[0] = keep_[0];
    TimeOfDay[1] = keep_[1];
    FamilyTest::TearDown();
  }
  // Runs the slot `runs` times and records the angle after each run. Entry i is the angle after
  // run i+1, so from angle 0 a type 186 ring gives 25, 50, and so on.
  std::vector<int32_t> Angles(int32_t slot, int runs) {
    std::vector<int32_t> a;
    for (int i = 0; i < runs; i++) {
      Run(slot);
      a.push_back(ObjectSlots[slot].angle);
    }
    return a;
  }

 private:
  int keep_[2];
};

// The table's minute angles equal minute × 21 / 5, rounded: 15 gives 63, 45 gives 189 and 59 gives
// 248. The hour cases at 12:10 and 23:59 show the hours wrapping near a full turn of 256.
TEST_F(DecorationTest, ClockHandsAtFixedTimes) {
  struct Case {
    int hour, minute;
    int32_t minuteAngle, hourAngle;
  } cases[] = {
      {3, 45, 189, 79}, {12, 10, 42, 4}, {23, 59, 248, 252}, {0, 0, 0, 0}, {11, 50, 210, 248},
  };
  // The last argument picks the hand. With 0 the object runs as the minute hand on frame 0; with 1
  // it runs as the hour hand on frame 1.
  int32_t minuteHand = Make(366, 200, 100, 0, 0);
  int32_t hourHand = Make(366, 200, 100, 0, 1);
  SetUpAll();
  for (const Case& c : cases) {
    // Encodes the case as hhmm, so a failure at 3:45 is traced as 345.
    SCOPED_TRACE(c.hour * 100 + c.minute);
    TimeOfDay[0] = c.minute;
    TimeOfDay[1] = c.hour;
    Run(minuteHand);
    Run(hourHand);
    EXPECT_EQ(ObjectSlots[minuteHand].angle, c.minuteAngle);
    EXPECT_EQ(ObjectSlots[hourHand].angle, c.hourAngle);
    EXPECT_EQ(ObjectSlots[minuteHand].frame, 0);
    EXPECT_EQ(ObjectSlots[hourHand].frame, 1);
    EXPECT_EQ(TimeOfDay[1], c.hour);  // the shared time is not changed
  }
  // On a circle of 48 around (x, y + 46).
  TimeOfDay[0] = 0;
  Run(minuteHand);
  EXPECT_EQ(ObjectSlots[minuteHand].x, 200);
  EXPECT_EQ(ObjectSlots[minuteHand].y, 146 - 48);
  TimeOfDay[0] = 15;  // angle 63, just short of a quarter turn
  Run(minuteHand);
  // Angle 63 is one short of a quarter turn of 64. The hand reaches the full radius on x (200 +
  // 48) but sits one pixel above the centre's y of 146.
  EXPECT_EQ(ObjectSlots[minuteHand].x, 248);
  EXPECT_EQ(ObjectSlots[minuteHand].y, 145);
}

TEST_F(DecorationTest, AngleRuns) {
  int32_t ring = Make(186, 0, 0, 0, 0);
  std::vector<int32_t> expected = {25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 19};
  EXPECT_EQ(Angles(ring, 11), expected);
  // From 231 the ring reaches exactly 256 and keeps it. It wraps only past 256, here to 281 − 256
  // = 25.
  ObjectSlots[ring].angle = 231;
  EXPECT_EQ(Angles(ring, 2), (std::vector<int32_t>{256, 25}));

  // With param2 0 the angle steps +4; with param2 1 it steps −4. Unlike the ring, 252 + 4 lands on
  // 0, not 256.
  int32_t up = Make(359, 0, 0, 0, 0);
  int32_t down = Make(359, 0, 0, 0, 1);
  ObjectSlots[up].angle = 248;
  EXPECT_EQ(Angles(up, 3), (std::vector<int32_t>{252, 0, 4}));
  EXPECT_EQ(Angles(down, 2), (std::vector<int32_t>{252, 248}));
  TriggerToggle = 1;
  // While TriggerToggle is set, the angle holds at 4.
  EXPECT_EQ(Angles(up, 2), (std::vector<int32_t>{4, 4}));
  TriggerToggle = 0;

  int32_t fast = Make(426, 0, 0, 0, 0);
  ObjectSlots[fast].angle = 240;
  EXPECT_EQ(Angles(fast, 3), (std::vector<int32_t>{248, 0, 8}));
  // State 1 stops the 8-per-run steps.
  ObjectSlots[fast].state = 1;
  EXPECT_EQ(Angles(fast, 1), std::vector<int32_t>{8});
}

TEST_F(DecorationTest, PropsByFiring) {
  // 207: counted through frames 1..4 and gone at the fifth firing; one-shot;
  // or kept.
  int32_t counted = Make(207, 0, 0, 70, 0);
  int32_t once = Make(207, 0, 0, 71, 1);
  int32_t kept = Make(207, 0, 0, 72, 2);
  SetUpAll();
  // Each firing of group 70 followed by a run advances the counted prop one frame. The fifth
  // firing removes it without any run.
  for (int f = 1; f <= 4; f++) {
    FireTrigger(70);
    Run(counted);
    EXPECT_EQ(ObjectSlots[counted].frame, f);
  }
  FireTrigger(70);
  EXPECT_EQ(ObjectSlots[counted].type, 0);
  EXPECT_EQ(ObjectSlots[once].frame, 5);
  FireTrigger(71);
  EXPECT_EQ(ObjectSlots[once].type, 0);
  for (int i = 0; i < 7; i++) {
    FireTrigger(72);
    Run(kept);
  }
  EXPECT_EQ(ObjectSlots[kept].type, 207);
  EXPECT_EQ(ObjectSlots[kept].frame, 5);
  EXPECT_EQ(ObjectSlots[kept].drawFlags, DRAW_MIRROR_X);

  // 209: flies right and goes past x 319 whatever the camera; its group
  // holds it on frames 7 and 6, then lets it fly on.
  int32_t fly = Make(209, 300, 50, 73, 0);
  CameraX = 5000;
  Run(fly);
  EXPECT_EQ(ObjectSlots[fly].x, 303);
  FireTrigger(73);
  Run(fly);
  EXPECT_EQ(ObjectSlots[fly].frame, 7);
  EXPECT_EQ(ObjectSlots[fly].x, 303);
  EXPECT_EQ(ObjectSlots[fly].drawFlags, DRAW_MIRROR_X);
  FireTrigger(73);
  Run(fly);
  EXPECT_EQ(ObjectSlots[fly].frame, 6);
  FireTrigger(73);
  for (int i = 0; i < 5; i++) {
    Run(fly);
  }
  EXPECT_EQ(ObjectSlots[fly].x, 318);
  EXPECT_EQ(ObjectSlots[fly].drawFlags, 0);
  Run(fly);
  EXPECT_EQ(ObjectSlots[fly].type, 0);
  // Starting left at −70 it survives two runs, keeps its mirror, and is freed on the third.
  int32_t back = Make(209, -70, 50, 74, 1);
  Run(back);
  Run(back);
  EXPECT_EQ(ObjectSlots[back].type, 209);
  EXPECT_EQ(ObjectSlots[back].drawFlags, DRAW_MIRROR_X);
  Run(back);
  EXPECT_EQ(ObjectSlots[back].type, 0);

  // 350: hidden until fired, or shown until fired.
  int32_t hidden = Make(350, 0, 300, 75, 0);
  int32_t shown = Make(350, 0, 300, 75, 1);
  SetUpAll();
  Run(hidden);
  Run(shown);
  // The hidden variant is parked at y −59. One firing swaps the two props within three runs.
  EXPECT_EQ(ObjectSlots[hidden].y, -59);
  EXPECT_EQ(ObjectSlots[shown].y, 300);
  FireTrigger(75);
  for (int i = 0; i < 3; i++) {
    Run(hidden);
    Run(shown);
  }
  EXPECT_EQ(ObjectSlots[hidden].y, 300);
  EXPECT_EQ(ObjectSlots[shown].y, -59);
}

TEST_F(DecorationTest, BlinkersAndLoops) {
  // One extra run of `a` before `b` exists puts the blinkers a run apart. The loop checks they
  // never show the same flag.
  int32_t a = Make(2, 0, 0, 0, 0);
  Run(a);
  int32_t b = Make(2, 0, 0, 0, 0);
  for (int i = 0; i < 4; i++) {
    Run(a);
    Run(b);
    EXPECT_NE(ObjectSlots[a].drawFlags, ObjectSlots[b].drawFlags);
    EXPECT_TRUE(ObjectSlots[a].drawFlags == 0 || ObjectSlots[a].drawFlags == DRAW_HIDDEN);
  }
  struct Case {
    uint16_t type;
    int every;
    std::vector<int32_t> frames;
  } cases[] = {
      {53, 10, {1, 2, 0, 1}},
      {319, 7, {1, 2, 0, 1}},
      {318, 5, {1, 2, 3, 1}},
      {381, 7, {1, 2, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    int32_t slot = Make(c.type, 0, 0, 0, 0);
    std::vector<int32_t> frames;
    for (int step = 0; step < 4; step++) {
      for (int i = 0; i < c.every; i++) {
        Run(slot);
      }
      frames.push_back(ObjectSlots[slot].frame);
    }
    EXPECT_EQ(frames, c.frames);
  }
}

}  // namespace
