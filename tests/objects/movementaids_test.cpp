// Movement aids: slope depths and chains, the spring, the launcher and its
// stop, the switchable conveyor, the loop layers and handovers, the ball.
#include "objects/movementaids.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "level/levelfixture.h"
#include "level/levelsetup.h"
#include "level/player.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/sprites.h"
#include "objects/moverfixture.h"
#include "objects/playerspot.h"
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

// A kept speed of -5 to -9 gives a speed factor of 0: the launcher locks the
// keys but throws no one. Letting go of the player gives them back; once it
// has thrown him, it leaves the lock to the stop.
TEST_F(MovementAidsTest, LauncherLettingGoWithoutAThrowGivesTheKeysBack) {
  for (int32_t speed : {-7, 20}) {
    SCOPED_TRACE(speed);
    int32_t l = Place(3, 100, 100, 0, 64);
    ObjectRecord& o = ObjectSlots[l];
    o.touching = o.onScreen = -1;
    PlayerScreenY = 100;
    RideVX = RideVY = 0;
    PlayerSpeedX = speed;
    Run(l);
    Run(l);
    EXPECT_EQ(InputLockAll, -1);
    EXPECT_EQ(RideVX != 0, speed > 0);
    o.touching = 0;
    Run(l);
    EXPECT_EQ(o.state, 0);
    EXPECT_EQ(InputLockAll, speed > 0 ? -1 : 0);
    FreeObject(l);
  }
  RideVX = RideVY = 0;
  RideAngle = 256;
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

// Touched, param2 0 makes layer 1 solid and 1 layer 0, with a click in debug
// mode when the layer changes; other kinds and untouched switches do nothing.
TEST_F(MovementAidsTest, LayerSwitchActsOnlyAsItsTwoKinds) {
  struct Case {
    uint8_t param2, before;
    bool touched;
    uint8_t after;
  } cases[] = {{0, 0, true, 1}, {1, 1, true, 0}, {1, 0, true, 0},  {0, 0, false, 0},
               {2, 1, true, 1}, {3, 0, true, 0}, {255, 1, true, 1}};
  int debug = DebugMode;
  DebugMode = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.param2) << " " << int(c.before));
    int32_t s = Place(204, 0, 0, 0, c.param2);
    ObjectSlots[s].touching = c.touched ? -1 : 0;
    LoopLayer = c.before;
    Run(s);
    EXPECT_EQ(LoopLayer, c.after);
    EXPECT_EQ(TakeSounds(), c.after != c.before ? std::vector<int>{31} : std::vector<int>{});
    FreeObject(s);
  }
  DebugMode = debug;
  LoopLayer = 0;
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

TEST_F(MovementAidsTest, RampStandsOnTheRowOfItsSixteenPixelColumn) {
  // The column wraps in 8 bits: 200 reads as -56 (off the ramp), 260 as 4.
  struct Case {
    uint16_t type;
    uint8_t p2;
    int32_t column, offset;  // offset -1: not stood on
  } cases[] = {
      {141, 0, 0, 32},  {141, 0, 15, 32},  {141, 0, 16, 48},  {141, 0, 47, 56},  {141, 0, 48, 64},
      {141, 0, 64, 64}, {315, 1, 0, 64},   {315, 1, 31, 56},  {315, 1, 32, 48},  {315, 1, 63, 32},
      {315, 1, 64, 32}, {141, 0, 260, 32}, {141, 0, 200, -1}, {315, 1, 255, -1}, {141, 2, 20, -1},
  };
  uint8_t command = OS_command;
  OS_command = 3;  // level play
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " p2 " << int(c.p2) << " column " << c.column);
    CameraX = 1000;
    CameraY = 500;
    int32_t r = Place(c.type, 1100, 700, 0, c.p2);
    ObjectSlots[r].touching = -1;
    HotAt(1100 + c.column, 740);
    PlayerSpeedX = 20;  // walking up onto it
    PlayerSpeedY = 0;
    StandingOnObject = PlayerHeldByObject = 0;
    Run(r);
    EXPECT_EQ(ObjectSlots[r].frame, c.p2);
    if (c.offset < 0) {
      EXPECT_EQ(CameraY, 500);
      EXPECT_EQ(PlayerHeldByObject, 0);
    } else {
      EXPECT_EQ(PlayerHotY + CameraY, 700 + c.offset);
      EXPECT_EQ(PlayerHeldByObject, -1);
      EXPECT_EQ(StandingOnObject, -1);
    }
    FreeObject(r);
  }
  // Falling onto it, with reversed gravity or in a cinematic: nothing.
  struct Blocked {
    int32_t speedY, reversed;
    uint8_t command;
  } blocked[] = {{3, 0, 3}, {0, -1, 3}, {0, 0, 4}};
  for (const Blocked& b : blocked) {
    SCOPED_TRACE(testing::Message() << b.speedY << " " << b.reversed << " " << int(b.command));
    CameraY = 500;
    int32_t r = Place(141, 1100, 700, 0, 0);
    ObjectSlots[r].touching = -1;
    HotAt(1120, 740);
    PlayerSpeedY = b.speedY;
    PlayerBlock.ReversedGravity = b.reversed;
    OS_command = b.command;
    PlayerHeldByObject = 0;
    Run(r);
    PlayerBlock.ReversedGravity = 0;
    EXPECT_EQ(CameraY, 500);
    EXPECT_EQ(PlayerHeldByObject, 0);
    FreeObject(r);
  }
  OS_command = command;
}

TEST_F(MovementAidsTest, SlowStripHoldsTheSpeedDownWhileTouched) {
  struct Case {
    int32_t invincible, speed, limited;
  } cases[] = {
      {0, 40, 5}, {0, -40, -5}, {0, 6, 5},      {0, 5, 5},    {0, 3, 3},
      {0, 0, 0},  {-1, 40, 20}, {-1, -30, -20}, {-1, 15, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.invincible << " " << c.speed);
    int32_t s = Place(200, 100, 300, 0, 2);
    ObjectSlots[s].touching = -1;
    PlayerInvincible = c.invincible;
    PlayerSpeedX = c.speed;
    Run(s);
    EXPECT_EQ(PlayerSpeedX, c.limited);
    EXPECT_EQ(TakeSounds(), std::vector<int>{20});
    // Running on: held again, and the sound only on entering.
    PlayerSpeedX = c.speed;
    Run(s);
    EXPECT_EQ(PlayerSpeedX, c.limited);
    EXPECT_EQ(TakeSounds(), std::vector<int>{});
    FreeObject(s);
  }
  PlayerInvincible = 0;
  // Stepping off and on again sounds again.
  int32_t s = Place(200, 100, 300, 0, 2);
  ObjectRecord& o = ObjectSlots[s];
  o.touching = -1;
  Run(s);
  o.touching = 0;
  PlayerSpeedX = 40;
  Run(s);
  EXPECT_EQ(PlayerSpeedX, 40);
  o.touching = -1;
  Run(s);
  EXPECT_EQ(TakeSounds(), (std::vector<int>{20, 20}));
  // The other strip only animates.
  int32_t plain = Place(356, 100, 300, 0, 2);
  ObjectSlots[plain].touching = -1;
  PlayerSpeedX = 40;
  Run(plain);
  EXPECT_EQ(PlayerSpeedX, 40);
  EXPECT_EQ(TakeSounds(), std::vector<int>{});
}

TEST_F(MovementAidsTest, SlowStripsStepTheirFramesEveryTenFrames) {
  struct Case {
    uint16_t type;
    int32_t runs, frame;
  } cases[] = {{200, 9, 0}, {200, 10, 1}, {200, 50, 5}, {200, 60, 0}, {356, 30, 3}, {356, 40, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " after " << c.runs);
    int32_t s = Place(c.type, 100, 300, 0, 1);
    for (int i = 0; i < c.runs; i++) {
      Run(s);
    }
    EXPECT_EQ(ObjectSlots[s].frame, c.frame);
    FreeObject(s);
  }
}

TEST_F(MovementAidsTest, UpdraftLiftsThePlayerInItsColumn) {
  // An updraft at (500, 400); the hot spot at (500 + dx, 400 + dy).
  struct Case {
    int32_t dx, dy, speed, after, lift;
  } cases[] = {
      {0, 0, 0, -5, 1},  {0, 0, 3, -1, 0},    {0, 0, -1, -5, 0},   {0, 0, -4, -8, 0},
      {0, 0, -5, -5, 0}, {0, 0, -12, -12, 0}, {-24, 23, 0, -5, 1}, {86, -100, 2, -2, 0},
      {-25, 0, 0, 0, 0}, {87, 0, 3, 3, 0},    {0, 24, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " speed " << c.speed);
    CameraX = 400;
    CameraY = 200;
    int32_t u = Place(394, 500, 400);
    ObjectSlots[u].onScreen = -1;
    HotAt(500 + c.dx, 400 + c.dy);
    PlayerSpeedY = c.speed;
    Run(u);
    EXPECT_EQ(PlayerSpeedY, c.after);
    EXPECT_EQ(CameraY, 200 - c.lift);
    // Off screen it does nothing.
    ObjectSlots[u].onScreen = 0;
    PlayerSpeedY = c.speed;
    Run(u);
    EXPECT_EQ(PlayerSpeedY, c.speed);
    FreeObject(u);
  }
}

TEST_F(MovementAidsTest, BouncePadThrowsThePlayerBackForFiveFrames) {
  struct Case {
    int32_t landing, thrown;
  } cases[] = {{12, -11}, {6, -5}, {5, -4}, {1, -4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.landing);
    CameraY = 500;
    int32_t p = Place(407, 100, 300);
    ObjectRecord& o = ObjectSlots[p];
    o.touching = -1;
    PlayerSpeedY = c.landing;
    Run(p);
    EXPECT_EQ(o.frame, 1);
    EXPECT_EQ(TakeSounds(), std::vector<int>{68});
    EXPECT_EQ(CameraY, 500);
    for (int i = 0; i < 5; i++) {
      PlayerSpeedY = 0;
      EXPECT_EQ(o.frame, 1) << i;
      Run(p);
      EXPECT_EQ(PlayerSpeedY, c.thrown) << i;
      EXPECT_EQ(CameraY, 499 - i) << i;
    }
    EXPECT_EQ(o.frame, 0);
    EXPECT_EQ(TakeSounds(), std::vector<int>{});
    // The next landing springs it again.
    PlayerSpeedY = c.landing;
    Run(p);
    EXPECT_EQ(TakeSounds(), std::vector<int>{68});
    FreeObject(p);
  }
}

TEST_F(MovementAidsTest, BumpersKickThePlayerAwayBySide) {
  struct Case {
    uint8_t p2;
    int32_t speedX, speedY, outX, outY, lift;
  } cases[] = {
      {1, 10, 0, 10, -10, 1}, {1, 10, 6, 10, -10, 0}, {2, -10, -8, -10, 10, 0},
      {3, -20, 2, 40, 2, 0},  {4, 25, 0, -40, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.p2));
    CameraY = 500;
    int32_t b = Place(264, 100, 300, 0, c.p2);
    ObjectSlots[b].touching = -1;
    PlayerSpeedX = c.speedX;
    PlayerSpeedY = c.speedY;
    Run(b);
    EXPECT_EQ(PlayerSpeedX, c.outX);
    EXPECT_EQ(PlayerSpeedY, c.outY);
    EXPECT_EQ(CameraY, 500 - c.lift);
    EXPECT_EQ(TakeSounds(), std::vector<int>{11});
    // Not touched: nothing.
    ObjectSlots[b].touching = 0;
    PlayerSpeedX = c.speedX;
    PlayerSpeedY = c.speedY;
    Run(b);
    EXPECT_EQ(PlayerSpeedX, c.speedX);
    EXPECT_EQ(PlayerSpeedY, c.speedY);
    EXPECT_EQ(TakeSounds(), std::vector<int>{});
    FreeObject(b);
  }
}

// Pushed either way at a player's speed of 10, the ball rolls 3 a frame and
// turns at a wall on the first step from which the tile ahead of it (its x
// rolling left, its x + 96 rolling right) is solid: it may end that step
// inside the wall's first pixels.
TEST_F(MovementAidsTest, HeavyBallRollsBackOffAWallEitherWay) {
  for (int c = 0; c < 40; c++) {
    SetTileAtCell(12, c, 1);  // floor at y 384
  }
  for (int r = 0; r < 12; r++) {
    SetTileAtCell(r, 5, 1);   // wall x 160..191
    SetTileAtCell(r, 20, 1);  // wall x 640..671
  }
  struct Case {
    int32_t x, speed;  // where it is pushed, and the player's speed
    int32_t step, turn;
  } cases[] = {{195, -10, -3, 189}, {540, 10, 3, 546}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    int32_t b = Place(264, c.x, 288, 0, 0);
    ObjectRecord& o = ObjectSlots[b];
    o.onScreen = -1;
    CameraX = c.x + (c.speed < 0 ? 50 : -50) - PlayerScreenX;
    CameraY = 288 + 60 - PlayerHotY;
    PlayerHotX = 160;
    PlayerSpeedX = c.speed;
    Run(b);
    EXPECT_EQ(o.x - c.x, c.step);
    o.onScreen = 0;
    int32_t turn = o.x;
    for (int i = 0; i < 10; i++) {
      Run(b);
      turn = c.speed < 0 ? std::min(turn, o.x) : std::max(turn, o.x);
    }
    EXPECT_EQ(turn, c.turn);
    EXPECT_EQ(o.work1, -c.step);
    EXPECT_EQ(TakeSounds(), std::vector<int>{11});
    FreeObject(b);
  }
  // Rolling left it slows a pixel a frame every 15 frames, as rolling right.
  int32_t b = Place(264, 400, 288, 0, 0);
  ObjectRecord& o = ObjectSlots[b];
  o.onScreen = -1;
  CameraX = 450 - PlayerScreenX;
  PlayerSpeedX = -10;
  Run(b);
  o.onScreen = 0;
  for (int i = 0; i < 100; i++) {
    Run(b);
  }
  EXPECT_EQ(o.x, 400 - 15 * (3 + 2 + 1));
  PlayerSpeedX = 0;
}

TEST_F(MovementAidsTest, HeavyBallRollsOffAPushAndBouncesThePlayerFromAbove) {
  for (int c = 0; c < 40; c++) {
    SetTileAtCell(12, c, 1);  // floor at y 384
  }
  int32_t b = Place(264, 190, 288, 0, 0);
  ObjectRecord& o = ObjectSlots[b];
  o.onScreen = -1;
  // The player's box from world x 120; its hot spot 60 below the ball's top.
  CameraX = 0;
  CameraY = 288 + 60 - PlayerHotY;
  PlayerHotX = 160;
  PlayerSpeedX = 20;
  PlayerPushing = 0;
  Run(b);
  EXPECT_EQ(PlayerPushing, -1);
  EXPECT_EQ(o.x, 195);  // 20 / 5 + 1 pixels a frame
  EXPECT_EQ(o.y, 288);
  // Left alone it rolls on, a pixel a frame slower every 15 frames.
  o.onScreen = 0;
  for (int i = 0; i < 100; i++) {
    Run(b);
  }
  EXPECT_EQ(o.x, 190 + 15 * (5 + 4 + 3 + 2 + 1));
  EXPECT_EQ(TakeSounds(), std::vector<int>{});

  // Landing on its top bounces the player; rising past it does not.
  o.onScreen = -1;
  CameraX = o.x - 130;
  CameraY = o.y + 10 - PlayerHotY;
  PlayerSpeedX = 0;
  PlayerSpeedY = -3;
  Run(b);
  EXPECT_EQ(PlayerSpeedY, -3);
  PlayerSpeedY = 6;
  Run(b);
  EXPECT_EQ(PlayerSpeedY, -5);
  EXPECT_EQ(TakeSounds(), std::vector<int>{11});
}

TEST_F(MovementAidsTest, LoopLayerSwitchPicksTheLayerWhileTouched) {
  struct Case {
    uint8_t p2, before;
    int debug;
    bool touched;
    uint8_t after;
    std::vector<int> sounds;
  } cases[] = {
      {0, 0, 0, true, 1, {}},    {1, 1, 0, true, 0, {}},  {0, 1, 0, true, 1, {}},
      {1, 0, 0, true, 0, {}},    {0, 0, 0, false, 0, {}}, {1, 1, 0, false, 1, {}},
      {0, 0, -1, true, 1, {31}}, {0, 1, -1, true, 1, {}}, {1, 1, -1, true, 0, {31}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.p2) << " from " << int(c.before) << " debug " << c.debug);
    int32_t s = Place(204, 100, 300, 0, c.p2);
    ObjectSlots[s].touching = c.touched ? -1 : 0;
    LoopLayer = c.before;
    DebugMode = c.debug;
    Run(s);
    EXPECT_EQ(LoopLayer, c.after);
    EXPECT_EQ(TakeSounds(), c.sounds);
    FreeObject(s);
  }
  DebugMode = 0;
}

TEST_F(MovementAidsTest, ConveyorsCarryThreePixelsAndRunTheirBeltsByDirection) {
  struct Case {
    uint16_t type;
    uint8_t p2;
    int32_t step;
    std::vector<int32_t> frames;  // the frames it steps through in 15 frames
  } cases[] = {
      {37, 0, -3, {3, 2, 1, 0, 3}}, {37, 1, 3, {1, 2, 3, 0, 1}}, {37, 2, 3, {1, 2, 3, 0, 1}},
      {36, 0, -3, {4, 3, 2, 1, 0}}, {36, 2, 3, {1, 2, 3, 4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " p2 " << int(c.p2));
    CameraX = 500;
    CameraY = 100;
    int32_t v = Place(c.type, 600, 300, 2, c.p2);
    ObjectRecord& o = ObjectSlots[v];
    o.touching = -1;
    HotAt(620, 305);  // landing on the belt
    std::vector<int32_t> frames;
    for (int i = 0; i < 15; i++) {
      int32_t x = CameraX;
      PlayerSpeedY = 2;
      int32_t frame = o.frame;
      Run(v);
      EXPECT_EQ(CameraX - x, c.step) << i;
      EXPECT_EQ(PlayerHotY + CameraY, 300) << i;
      EXPECT_EQ(PlayerSpeedY, 0) << i;
      if (o.frame != frame) {
        frames.push_back(o.frame);
      }
    }
    EXPECT_EQ(frames, c.frames);
    // Jumping off: neither stood on nor carried.
    int32_t x = CameraX;
    PlayerSpeedY = -4;
    Run(v);
    EXPECT_EQ(CameraX, x);
    EXPECT_EQ(PlayerSpeedY, -4);
    FreeObject(v);
  }
  // A steep belt lets a player at vertical speed 1 through; the other type holds it.
  for (uint16_t type : {36, 37}) {
    CameraX = 500;
    CameraY = 100;
    int32_t v = Place(type, 600, 300, 2, 2);
    ObjectSlots[v].touching = -1;
    HotAt(620, 305);
    PlayerSpeedY = 1;
    Run(v);
    EXPECT_EQ(PlayerSpeedY, type == 36 ? 1 : 0) << type;
    EXPECT_EQ(CameraX, type == 36 ? 500 : 503) << type;
    FreeObject(v);
  }
}

// Every column of every quarter: the height the hero stands at and the angle
// of his sprite, from the loop's two tables.
TEST_F(MovementAidsTest, EveryLoopColumnsHeightAndAngle) {
  const int height[80] = {
      26, 26, 26, 26, 26, 26, 26, 26,  26,  28,  28,  28,  28,  28,  28,  28,  28,  30,  30,  30,
      30, 32, 32, 32, 34, 34, 34, 36,  36,  36,  38,  38,  38,  40,  42,  42,  42,  44,  46,  48,
      48, 48, 50, 52, 54, 54, 54, 54,  56,  58,  60,  62,  64,  66,  66,  68,  70,  72,  74,  76,
      78, 84, 86, 88, 90, 92, 94, 100, 102, 104, 110, 112, 118, 120, 126, 132, 138, 144, 154, 168,
  };
  auto angle = [](int c) { return (4 * c + 4) / 5; };  // 4c / 5, rounded upwards
  for (uint8_t quarter = 0; quarter < 4; quarter++) {
    LoopLayer = quarter & 1;
    for (int a = 0; a < 80; a++) {
      SCOPED_TRACE(testing::Message() << "quarter " << int(quarter) << " column " << a);
      CameraX = 1000;
      CameraY = 1000;
      int32_t q = Place(203, 1000, 1100, 0, quarter);
      ObjectRecord& o = ObjectSlots[q];
      o.work0 = o.work1 = -1;
      o.touching = -1;
      PlayerHotX = quarter & 1 ? 2 * a : 256 - 2 * a;  // with no speed, the column is a
      PlayerHotY = 100;
      PlayerSpeedX = 0;
      Run(q);
      const bool lower = quarter < 2;
      EXPECT_EQ(PlayerHotY + CameraY, 1100 + (lower ? height[a] : 186 - height[a]));
      const int want[4] = {128 - angle(a), 192 - angle(79 - a), 64 - angle(79 - a), 256 - angle(a)};
      EXPECT_EQ(SpriteRecords[0].angle, want[quarter]);
      FreeObject(q);
    }
  }
  LoopLayer = 0;
}

TEST_F(MovementAidsTest, UpperLoopQuartersStepTheSpeedOnceEveryTenFrames) {
  // Quarter 3 on layer 1 and quarter 2 on layer 0, at screen x 0; the hot
  // spot puts the column at 40 (height 48) before the speed's share.
  struct Case {
    uint8_t p2;
    int32_t hotX, speed, after, stand, angle;
  } cases[] = {
      {3, 80, 0, -10, 186 - 48, 256 - 32},  // column 40
      {3, 80, -40, -35, 186 - 38, -1},      // column 32: already past -38
      {3, 80, -30, -40, 186 - 42, -1},      // column 34
      {3, 80, 20, 5, 186 - 54, -1},         // column 44
      {2, 176, 0, 20, 186 - 48, 64 - 32},   // column 40
      {2, 176, 40, 45, 186 - 38, -1},       // column 32: already past 38
      {2, 176, 30, 50, 186 - 42, -1},       // column 34
      {2, 176, -20, -5, 186 - 54, -1},      // column 44
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "quarter " << int(c.p2) << " speed " << c.speed);
    LoopLayer = c.p2 & 1;
    CameraX = 1000;
    CameraY = 1000;
    int32_t q = Place(203, 1000, 1100, 0, c.p2);
    ObjectRecord& o = ObjectSlots[q];
    o.work0 = o.work1 = -1;
    o.touching = -1;
    PlayerHotX = c.hotX;
    PlayerHotY = 100;
    PlayerSpeedX = c.speed;
    int changes = 0, changedAt = -1;
    for (int i = 0; i < 10; i++) {
      int32_t speed = PlayerSpeedX;
      Run(q);
      if (PlayerSpeedX != speed) {
        changes++;
        changedAt = i;
      }
      if (changes == 0) {
        EXPECT_EQ(PlayerHotY + CameraY, 1100 + c.stand) << i;
        if (c.angle >= 0) {
          EXPECT_EQ(SpriteRecords[0].angle, c.angle) << i;
        }
      }
      EXPECT_EQ(PlayerHeldByObject, -1);
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(changedAt, 9) << "on the tenth frame";
    EXPECT_EQ(PlayerSpeedX, c.after);
    EXPECT_EQ(CameraX, 1000);
    FreeObject(q);
  }
}

// Each spring as play meets it: the player steps onto it, the draw pass finds
// the touch, and from the third frame it pushes for five frames, by its kind.
TEST_F(MovementAidsTest, SpringsPushByKindForFiveFramesInPlay) {
  // A player still on it when it settles sets it off again.
  struct Case {
    uint8_t p2;
    int32_t speedX, speedY, dx, dy;
    uint8_t direction;
    std::vector<int> sounds;  // the frames it sounds on
  } cases[] = {
      {0, 0, -20, 0, -1, 0, {1, 8}},
      {1, 40, 0, 16, 0, 1, {1}},
      {2, 20, 0, 0, 0, 0, {1, 8}},
      {3, -40, 0, -16, 0, 3, {1}},
  };
  SizeFromTable(17);
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.p2));
    StandPlayerAt(600, 600);
    RunFrame();
    int32_t s = Place(17, 600 - SpriteDefs[17].w / 2, 600 - SpriteDefs[17].h / 2, 0, c.p2);
    InitLevelObjects();
    std::vector<int> pushes, sounds;
    for (int f = 0; f < 9; f++) {
      int32_t x = CameraX, y = CameraY;
      PlayerSpeedX = PlayerSpeedY = 0;
      SpringDirection = 0;
      RunFrame();
      if (!TakeSounds().empty()) {
        sounds.push_back(f);
      }
      if (PlayerSpeedX == 0 && PlayerSpeedY == 0) {
        EXPECT_EQ(CameraX, x) << f;
        EXPECT_EQ(CameraY, y) << f;
        continue;
      }
      pushes.push_back(f);
      EXPECT_EQ(PlayerSpeedX, c.speedX) << f;
      EXPECT_EQ(PlayerSpeedY, c.speedY) << f;
      EXPECT_EQ(CameraX - x, c.dx) << f;
      EXPECT_EQ(CameraY - y, c.dy) << f;
      EXPECT_EQ(SpringDirection, c.direction) << f;
    }
    EXPECT_EQ(pushes, (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(sounds, c.sounds);
    FreeObject(s);
  }
  SpringDirection = 0;
}

// The launcher takes the hero whose top is at most 15 pixels below its own;
// the launch stop ends the ride and stands him 64 below its top.
TEST_F(MovementAidsTest, LauncherReachAndTheStopsStandInPlay) {
  SizeFromTable(3);
  SizeFromTable(241);
  for (int32_t below : {15, 16}) {
    SCOPED_TRACE(below);
    RideVX = RideVY = 0;
    RideAngle = 256;
    PlayerSpeedX = 0;
    InputLockAll = 0;
    StandPlayerAt(600, 600);
    RunFrame();
    int32_t top = CameraY + PlayerScreenY;
    int32_t l = Place(3, 568, top - below, 4, 64);
    InitLevelObjects();
    for (int f = 0; f < 3; f++) {
      RunFrame();
    }
    EXPECT_EQ(RideVX, below <= 15 ? 4 << 16 : 0);
    EXPECT_EQ(PlayerSpeedX, below <= 15 ? 20 : 0);
    FreeObject(l);
  }
  StandPlayerAt(900, 600);
  RunFrame();
  int32_t stop = Place(241, 870, 540, 0, 0);
  InitLevelObjects();
  RunFrame();
  RunFrame();
  EXPECT_EQ(CameraY + PlayerHotY, 540 + 64);
  EXPECT_EQ(RideVX, 0);
  EXPECT_EQ(RideAngle, 256);
  EXPECT_EQ(InputLockAll, 0);
  FreeObject(stop);
  PlayerSpeedX = 0;
}

// Dropped from high up the ball falls at most 20 pixels a frame and bounces
// off the floor at half that.
TEST_F(MovementAidsTest, HeavyBallFallsAtMostTwentyAFrame) {
  for (int c = 0; c < 40; c++) {
    SetTileAtCell(36, c, 1);  // floor at y 1152
  }
  int32_t b = Place(264, 100, 0, 0, 0);
  ObjectRecord& o = ObjectSlots[b];
  int32_t fastest = 0;
  int frames = 0;
  while (o.work0 >= 0 && frames < 200) {
    fastest = std::max(fastest, o.work0);
    Run(b);
    frames++;
  }
  EXPECT_EQ(fastest, 20);
  EXPECT_EQ(o.work0, -10);
}

// Each aid as play meets it: the player's hot spot at (1000, 600), the draw
// pass finds the touch, and the passes run on with the speeds the player
// has each frame. The check sees how far the view (so the player) moved.
TEST_F(MovementAidsTest, AidsMetInPlay) {
  struct Case {
    const char* name;
    uint16_t type;
    uint8_t param1, param2;
    int32_t x, y;
    int32_t speedX, speedY;  // the player's, each frame
    int frames;
    std::function<void(const ObjectRecord&, int32_t dx, int32_t dy)> check;
  } cases[] = {
      {"conveyor", 36, 2, 1, 968, 598, 0, 3, 4,
       [](const ObjectRecord& o, int32_t dx, int32_t) {
         EXPECT_EQ(CameraY + PlayerHotY, o.y);
         EXPECT_EQ(dx, 3 * 3) << "3 a frame from the touch";
       }},
      {"ramp, second column", 141, 0, 0, 980, 550, 0, 0, 2,
       [](const ObjectRecord& o, int32_t, int32_t) { EXPECT_EQ(CameraY + PlayerHotY, o.y + 48); }},
      {"slow strip", 200, 0, 2, 968, 590, 40, 0, 2,
       [](const ObjectRecord&, int32_t, int32_t) { EXPECT_EQ(PlayerSpeedX, 5); }},
      {"updraft", 394, 0, 0, 980, 590, 0, 0, 1,
       [](const ObjectRecord&, int32_t, int32_t dy) {
         EXPECT_EQ(PlayerSpeedY, -5);
         EXPECT_EQ(dy, -1);
       }},
      {"bounce pad", 407, 0, 0, 984, 590, 0, 12, 3,
       [](const ObjectRecord&, int32_t, int32_t dy) {
         EXPECT_EQ(PlayerSpeedY, -11);
         EXPECT_EQ(dy, -1);
       }},
      {"bumper", 264, 0, 3, 950, 550, 0, 0, 2,
       [](const ObjectRecord&, int32_t, int32_t) { EXPECT_EQ(PlayerSpeedX, 40); }},
      {"heavy ball pushed", 264, 0, 0, 1010, 520, 20, 0, 3,
       [](const ObjectRecord& o, int32_t, int32_t) {
         EXPECT_EQ(PlayerPushing, -1);
         EXPECT_EQ(o.work1, 5);
       }},
      {"flat slope segment", 18, 0, 255, 984, 598, 0, 3, 2,
       [](const ObjectRecord& o, int32_t, int32_t) { EXPECT_EQ(CameraY + PlayerHotY, o.y); }},
      {"loop layer switch", 204, 0, 0, 984, 580, 0, 0, 2,
       [](const ObjectRecord&, int32_t, int32_t) { EXPECT_EQ(LoopLayer, 1); }},
      {"loop quarter, column 40", 203, 0, 0, 1000 - 176, 600 - 48 - 2, 0, 3, 2,
       [](const ObjectRecord& o, int32_t, int32_t) {
         EXPECT_EQ(CameraY + PlayerHotY, o.y + 48);
         EXPECT_EQ(SpriteRecords[0].angle, 128 - 32);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetLevelFixture(80, 40);
    LoopLayer = 0;
    TriggerToggle = 0;
    StandPlayerAt(1000, 600);
    RunFrame();
    int32_t slot = Place(c.type, c.x, c.y, c.param1, c.param2);
    InitLevelObjects();
    int32_t x = CameraX, y = CameraY;
    for (int f = 0; f < c.frames; f++) {
      PlayerSpeedX = c.speedX;
      PlayerSpeedY = c.speedY;
      RunFrame();
    }
    c.check(ObjectSlots[slot], CameraX - x, CameraY - y);
    TakeSounds();
  }
  PlayerSpeedX = PlayerSpeedY = 0;
  LoopLayer = 0;
}

// The play loop lays the player on a chain of slope segments after the
// objects run: standing on profile 2 at column 10 puts the feet 26 below the
// segment's top, and walking on runs the column into the next segment.
TEST_F(MovementAidsTest, SlopeChainHoldsThePlayerInPlay) {
  StandPlayerAt(1000, 620);
  RunFrame();
  int32_t a = Place(18, 990, 600, 4, 2);
  Place(18, 1022, 584, 5, 2);  // the next one, a step up the rise
  InitLevelObjects();
  auto frame = [] {
    ObjUpdateAll();
    ApplySlopeGround();
    ObjDrawAll(-1);
    ObjDrawAll(0);
  };
  PlayerSpeedY = 3;
  frame();
  PlayerSpeedY = 3;
  frame();
  EXPECT_EQ(CameraY + PlayerHotY, 600 + 26);
  EXPECT_EQ(SlopeChainHead, a);
  // 25 fifths a frame: the column reaches 35, column 3 of the next segment.
  PlayerSpeedX = 25;
  CameraX += 20;  // the player walked to column 30
  PlayerSpeedY = 3;
  frame();
  EXPECT_EQ(CameraY + PlayerHotY, 584 + 31 - 3 / 2);
  EXPECT_NE(SlopeChainHead, a);
  PlayerSpeedX = PlayerSpeedY = 0;
}

}  // namespace
