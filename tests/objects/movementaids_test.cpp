// Movement aids: slope depths and chains, the spring, the launcher and its
// stop, the switchable conveyor, the loop layers and handovers, the ball.
#include "objects/movementaids.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include "level/player.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/sprites.h"
#include "objects/moverfixture.h"
#include "shell/gameconfig.h"

namespace {

using MovementAidsTest = MoverFixture;

TEST_F(MovementAidsTest, SlopeDepthByProfileAndColumn) {
  struct Case {
    uint8_t profile;
    int32_t column, depth;
  } cases[] = {{0, 5, 5}, {1, 0, 31}, {2, 10, 26}, {3, 31, 31}, {4, 31, 0}, {5, 7, 3}, {255, 12, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(SlopeHeight(c.profile, c.column), c.depth) << int(c.profile) << " " << c.column;
  }
  // Standing on profile 2 at column 10 puts the feet 26 below the segment.
  CameraY = 100;
  int32_t seg = Place(18, 200, 300, 0, 2);
  ObjectSlots[seg].work0 = ObjectSlots[seg].work1 = -1;
  ObjectSlots[seg].touching = -1;
  HotAt(210, 320);
  Run(seg);
  EXPECT_EQ(SlopeChainHead, seg);
  ApplySlopeGround();
  EXPECT_EQ(PlayerHotY + CameraY, 326);
  EXPECT_EQ(StandingOnObject, -1);
}

TEST_F(MovementAidsTest, SlopeChainCarriesTheColumnOnAndEndsWithAFall) {
  int32_t a = Place(18, 200, 300, 0, 0);
  int32_t b = Place(18, 232, 332, 1, 0);
  ObjectSlots[a].work0 = b;
  ObjectSlots[a].work1 = -1;
  ObjectSlots[b].work0 = -1;
  ObjectSlots[b].work1 = a;
  ObjectSlots[a].touching = -1;
  HotAt(230, 320);
  PlayerSpeedX = 25;  // 5 pixels: column 35 of the first is column 3 of the next
  Run(a);
  ApplySlopeGround();
  EXPECT_EQ(SlopeChainHead, b);
  EXPECT_EQ(PlayerHotY + CameraY, 335);
  EXPECT_EQ(PlayerHeldByObject, -1);

  // Past the last segment nothing holds the player.
  PlayerHeldByObject = StandingOnObject = 0;
  SlopeChainHead = a;
  HotAt(300, 320);
  int32_t cameraY = CameraY;
  ApplySlopeGround();
  EXPECT_EQ(PlayerHeldByObject, 0);
  EXPECT_EQ(StandingOnObject, 0);
  EXPECT_EQ(CameraY, cameraY);
}

TEST_F(MovementAidsTest, SegmentWithoutAProfileStandsFlat) {
  int32_t seg = Place(18, 200, 300, 0, 9);
  ObjectSlots[seg].touching = -1;
  HotAt(210, 320);
  Run(seg);
  EXPECT_EQ(SlopeChainHead, -1);
  EXPECT_EQ(PlayerHotY + CameraY, 300);
}

TEST_F(MovementAidsTest, UpwardSpringPushesForFiveFrames) {
  CameraLimits.maxY = 1000;
  CameraY = 500;
  int32_t s = Place(17, 100, 100, 0, 0);
  ObjectSlots[s].touching = -1;
  Run(s);
  EXPECT_EQ(TakeSounds(), std::vector<int>{68});
  Run(s);
  for (int i = 0; i < 5; i++) {
    PlayerSpeedY = 0;
    EXPECT_EQ(ObjectSlots[s].frame, 2) << i;
    Run(s);
    EXPECT_EQ(PlayerSpeedY, -20) << i;
    EXPECT_EQ(CameraY, 499 - i) << i;
  }
  EXPECT_EQ(ObjectSlots[s].frame, 0);
  EXPECT_EQ(ObjectSlots[s].state, 0);
}

TEST_F(MovementAidsTest, LauncherThrowsOnlyTheHero) {
  int32_t l = Place(3, 100, 100, 4, 64);
  ObjectRecord& o = ObjectSlots[l];
  o.touching = o.onScreen = -1;
  PlayerScreenY = 100;
  ActiveCharCopy = CHAR_LIRAE;
  Run(l);
  Run(l);
  EXPECT_EQ(o.state, 0);
  EXPECT_EQ(RideVX, 0);

  ActiveCharCopy = CHAR_ZOVAK;
  Run(l);
  Run(l);
  EXPECT_EQ(PlayerSpeedX, 20);
  EXPECT_EQ(RideVX, 4 << 16);  // angle 64 points right
  EXPECT_EQ(RideAngle, 256);
  EXPECT_EQ(InputLockAll, -1);
}

TEST_F(MovementAidsTest, BackwardLaunchKeepsThePlayersSpeed) {
  // Without a speed of its own a backward launcher rides at the kept speed
  // instead of holding the player still for good.
  int32_t l = Place(3, 100, 100, 0, 192);
  ObjectRecord& o = ObjectSlots[l];
  o.touching = o.onScreen = -1;
  PlayerScreenY = 100;
  PlayerSpeedX = -30;
  Run(l);
  Run(l);
  EXPECT_EQ(o.work2, -5);
  EXPECT_EQ(RideSpeedFactor, 5);
  EXPECT_EQ(RideVX, -(5 << 16));
  EXPECT_EQ(RideAngle, 192);
}

TEST_F(MovementAidsTest, LaunchStopHandsTheRideOverRounded) {
  int32_t s = Place(241, 100, 100, 0, 1);
  ObjectSlots[s].touching = -1;
  RideVX = 0x38000;   // 3.5
  RideVY = -0x20000;  // -2
  InputLockAll = -1;
  Run(s);
  EXPECT_EQ(PlayerSpeedX, 4);
  EXPECT_EQ(PlayerSpeedY, -2);
  EXPECT_EQ(RideVX, 0);
  EXPECT_EQ(RideVY, 0);
  EXPECT_EQ(RideAngle, 256);
  EXPECT_EQ(InputLockAll, 0);
}

TEST_F(MovementAidsTest, ConveyorStopsAndRestartsWithTheSwitchGroup) {
  TriggerToggle = 0;
  int32_t c = Place(36, 100, 100, 2, 1);
  ObjectRecord& o = ObjectSlots[c];
  o.touching = -1;
  CameraX = 50;
  for (int i = 0; i < 3; i++) {
    Run(c);
  }
  EXPECT_EQ(CameraX, 59);
  EXPECT_EQ(o.frame, 1);
  FireTrigger(255);
  for (int i = 0; i < 3; i++) {
    Run(c);
  }
  EXPECT_EQ(CameraX, 59);
  EXPECT_EQ(o.frame, 1);
  FireTrigger(255);
  Run(c);
  EXPECT_EQ(CameraX, 62);
  TriggerToggle = 0;
}

TEST_F(MovementAidsTest, LoopSegmentsOfTheOtherLayerDoNothing) {
  int32_t q = Place(203, 0, 0, 0, 1);
  ObjectRecord& o = ObjectSlots[q];
  o.work0 = o.work1 = -1;
  o.touching = -1;
  HotAt(100, 100);
  Run(q);
  EXPECT_EQ(o.tick, 0);
  EXPECT_EQ(StandingOnObject, 0);
  LoopLayer = 1;
  Run(q);
  EXPECT_EQ(o.tick, 1);
  EXPECT_EQ(StandingOnObject, -1);
}

TEST_F(MovementAidsTest, LoopHandsThePlayerToTheLinkedQuarter) {
  CameraX = 1000;
  CameraY = 1000;
  int32_t prev = Place(203, 700, 900, 0, 3);
  int32_t q = Place(203, 1000, 1000, 1, 0);
  ObjectRecord& o = ObjectSlots[q];
  o.work0 = -1;
  o.work1 = prev;
  o.touching = -1;
  // Column (x - camera + 256 - hot x) / 2 = 0: the left end, moving right.
  HotAt(1256, 1100);
  PlayerSpeedX = 5;
  Run(q);
  EXPECT_EQ(PlayerHotX + CameraX, 701);
  EXPECT_EQ(LoopLayer, 1);
  EXPECT_EQ(PlayerHeldByObject, -1);
  EXPECT_EQ(StandingOnObject, 0);

  // The far end with the speed pointing back and a next quarter: the
  // player goes up to it and the speed turns.
  LoopLayer = 0;
  int32_t next = Place(203, 1000, 700, 2, 2);
  o.work0 = next;
  CameraX = 1000;
  HotAt(1000 - 120, 1100);  // column 188
  PlayerSpeedX = -10;
  Run(q);
  EXPECT_EQ(PlayerHotY + CameraY, 701);
  EXPECT_EQ(PlayerSpeedX, 10);
}

TEST_F(MovementAidsTest, HeavyBallBouncesAtHalfSpeed) {
  for (int c = 0; c < 40; c++) {
    SetTileAtCell(20, c, 1);  // floor at y 640
  }
  int32_t b = Place(264, 100, 530, 0, 0);
  ObjectRecord& o = ObjectSlots[b];
  o.work0 = 20;
  o.tick = 0;
  Run(b);  // bottom 626 + 20 reaches the floor
  EXPECT_EQ(o.work0, -10);
  EXPECT_EQ(o.y + 96 + 10, 640);
  EXPECT_EQ(TakeSounds(), std::vector<int>{});
}

}  // namespace
