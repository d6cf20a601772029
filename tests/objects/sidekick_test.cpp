// The sidekick's trap: the station's clock and the pursuer's chase.
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "frontend/cinematic.h"
#include "level/hud.h"
#include "level/levelfixture.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/tilemap.h"
#include "objects/familyfixture.h"
#include "objects/figuresfixture.h"
#include "objects/motionchecks.h"
#include "objects/objs.h"
#include "objects/playerspot.h"
#include "objects/storyexits.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"

namespace {

class SidekickTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    DemoPlayback = 1;  // keeps the songs out of the way
    CameraX = CameraY = 0;
    ClockPaused = 0;
    CountdownExpired = CountdownStop = 0;
    BlinkCounter = 0;
    PlayerInvincible = PlayerAttacking = 0;
    DebugMode = 0;
    savedPower_ = PlayerAttackPower;
  }
  void TearDown() override {
    SetScriptedKey(SCAN_F9, false);
    DemoPlayback = 0;
    ClockPaused = 0;
    CountdownExpired = CountdownStop = 0;
    PlayerDown = PlayerAttacking = 0;
    PlayerAttackPower = savedPower_;
    CameraX = CameraY = 0;
    FamilyTest::TearDown();
  }

 private:
  int32_t savedPower_ = 0;
};

TEST_F(SidekickTest, StationStopsTheClockOnlyWhileInViewAfterItsComplaint) {
  int32_t s = Make(140, 300, 100, 0, 0);
  int32_t group = Make(1, 0, 0, 140, 0);
  Run(s);
  const ObjectRecord& o = ObjectSlots[s];
  EXPECT_EQ(o.state, 1);
  EXPECT_EQ(o.frame, 13);
  for (int round = 0; round < 2; round++) {
    Touch(s, false);  // in view
    for (int f = 0; f < 149; f++) {
      Run(s);
    }
    EXPECT_EQ(ClockPaused.load(), 0);
    Run(s);
    EXPECT_EQ(ClockPaused.load(), -1);
    EXPECT_STREQ(HudMessageText, "FENNO: \"HEY!  KEEP HIM AWAY FROM HERE!\"");
    ASSERT_FALSE(Played().empty());
    EXPECT_EQ(Played().back(), 50);
    HudMessageText[0] = '\0';
    ObjectSlots[s].onScreen = 0;
    Run(s);
    EXPECT_EQ(ClockPaused.load(), 0) << "runs off screen";
  }
  // Losing the player freezes the station and holds the countdown.
  PlayerDown = -1;
  for (int f = 0; f < 24; f++) {
    Run(s);
  }
  EXPECT_EQ(o.frame, 37);
  EXPECT_EQ(CountdownStop, -1);
  Run(s);
  EXPECT_EQ(o.frame, 6);
  PlayerDown = 0;
  CountdownExpired = -1;
  Touch(s, false);
  for (int f = 0; f < 39; f++) {
    Run(s);
  }
  EXPECT_EQ(o.state, 2) << "40 frames in view after the countdown's end";
  Run(s);
  EXPECT_EQ(o.state, 3);
  EXPECT_STREQ(HudMessageText, "FENNO: \"READY! GET HIM OVER HERE!\"");
  EXPECT_EQ(ObjectSlots[group].state, 1) << "its group fired";
}

TEST_F(SidekickTest, PursuerChasesCatchesAndIsKnockedBack) {
  ActiveCharCopy = CHAR_LIRAE;
  int32_t gone = Make(140, 200, 100, 0, 64);
  Touch(gone, false);
  Run(gone);
  Run(gone);
  EXPECT_EQ(ObjectSlots[gone].type, 0) << "the chase is the hero's";
  ActiveCharCopy = CHAR_ZOVAK;
  Srand(77);
  int32_t s = Make(140, 200, 100, 0, 64);
  ObjectRecord& o = ObjectSlots[s];
  EXPECT_EQ(o.hitPoints, 50);
  Touch(s, false);
  Run(s);
  Run(s);
  EXPECT_EQ(o.state, 128);
  Run(s);
  EXPECT_EQ(o.state, 2);
  // The hero stands inside the catch box on the pursuer's ground line.
  PlayerHotX = o.x + 60;
  PlayerHotY = o.y + 90;
  PlayerSpeedX = 6;
  PlayerBlock.Facing = 0;
  PlayerBlock.Health[CHAR_ZOVAK] = PlayerBlock.MaxHealth[CHAR_ZOVAK] = 25;
  DebugMode = 0;
  SetScriptedKey(SCAN_F9, true);
  Run(s);
  EXPECT_EQ(o.state, 2) << "F9 acts only in debug mode";
  EXPECT_EQ(o.frame, 3);
  EXPECT_EQ(o.work5, 20);
  EXPECT_EQ(PlayerBlock.Health[CHAR_ZOVAK], 22);
  EXPECT_EQ(PlayerSpeedX, 30) << "the hurt's knock-back, doubled";
  EXPECT_EQ(NpcCycleSpeed, 20);
  Touch(s);
  PlayerAttacking = -1;
  PlayerAttackPower = 20;
  Run(s);
  EXPECT_EQ(o.state, 3);
  EXPECT_EQ(o.work3, 12) << "caught pose: the long knock-back";
  EXPECT_LT(o.hitPoints, 50);
  int32_t x = o.x;
  Run(s);
  EXPECT_EQ(o.frame, 9);
  EXPECT_EQ(o.x, x - 12) << "facing right, it is pushed left";
}

// The hero at 25 of 25 health, open to the pursuer's catch.
void ReadyForTheCatch() {
  PlayerBlock.ActiveCharacter = ActiveCharCopy = CHAR_ZOVAK;
  PlayerBlock.Health[CHAR_ZOVAK] = PlayerBlock.MaxHealth[CHAR_ZOVAK] = 25;
  PlayerBlock.InvincibleTimer = 0;
  PlayerBlock.ShieldType = SHIELD_NONE;
  PlayerBlock.PlayerState = 0;
  BlinkCounter = 0;
  TeleportActive = 0;
}

// The station sets the HUD counting down 45 seconds; the pursuer, once in
// view, gives chase and catches a hero standing in its reach for 3 health,
// once while the hit blinks.
TEST_F(SidekickTest, TrapCountsDownAndThePursuerCatchesInPlay) {
  PlayerBlockRecord kept = PlayerBlock;
  ReadyForTheCatch();
  SizeFromTable(140);
  Srand(77);
  StandPlayerAt(1000, 600);
  RunFrame();
  Make(140, 200, 100, 0, 0);
  Make(140, 940, 510, 0, 64);  // the hero 60 into its reach, on its ground line
  RunFrame();
  EXPECT_EQ(PlayerBlock.TimerMode, -1);
  EXPECT_EQ(TimerMinutes, 0);
  EXPECT_EQ(TimerSeconds, 45);
  int frames = 1;
  while (PlayerBlock.Health[CHAR_ZOVAK] == 25 && frames < 20) {
    RunFrame();
    frames++;
  }
  EXPECT_EQ(PlayerBlock.Health[CHAR_ZOVAK], 22);
  for (int f = 0; f < 20; f++) {
    RunFrame();
  }
  EXPECT_EQ(PlayerBlock.Health[CHAR_ZOVAK], 22) << "not again while the hit blinks";
  InputLockAll = 0;
  TimerMinutes = TimerSeconds = 0;
  PlayerBlock = kept;
}

// The pursuer catches a hero on its ground line whose hot spot lies more
// than 24 left of it and less than 125 right of its x.
TEST_F(SidekickTest, PursuerReachInPlay) {
  struct Case {
    int32_t dx;
    bool caught;
  } cases[] = {{-23, true}, {-24, false}, {124, true}, {125, false}};
  PlayerBlockRecord kept = PlayerBlock;
  SizeFromTable(140);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    ClearObjectSlots();
    PlayerBlock = kept;
    ReadyForTheCatch();
    Srand(77);
    StandPlayerAt(1000, 600);
    RunFrame();
    Make(140, 1000 - c.dx, 510, 0, 64);
    for (int f = 0; f < 4; f++) {  // set-up, in view, its wait, the first chase
      RunFrame();
    }
    EXPECT_EQ(PlayerBlock.Health[CHAR_ZOVAK], c.caught ? 22 : 25);
  }
  BlinkCounter = 0;
  InputLockAll = 0;
  PlayerBlock = kept;
}

// It jumps at 15 when the hero is above it, rising 56, and runs at him 12 a
// frame in the air; on the ground 5 (12 on the first step of a run).
TEST_F(SidekickTest, PursuerRunsAndJumpsInPlay) {
  ResetLevelFixture(80, 40);
  for (int c = 0; c < 80; c++) {
    SetTileAtCell(19, c, 1);  // its ground at y 608
  }
  SizeFromTable(140);
  Srand(77);
  StandPlayerAt(1200, 500);  // up and away to its right
  RunFrame();
  int32_t p = Make(140, 1000, 506, 0, 64);
  const ObjectRecord& o = ObjectSlots[p];
  for (int f = 0; f < 3; f++) {
    RunFrame();
  }
  ASSERT_EQ(o.state, 2);
  auto chase = [&](int frames, int32_t* highest) {
    std::vector<int32_t> steps;
    for (int f = 0; f < frames; f++) {
      int32_t x = o.x;
      RunFrame();
      if (std::find(steps.begin(), steps.end(), o.x - x) == steps.end()) {
        steps.push_back(o.x - x);
      }
      *highest = std::min(*highest, o.y);
    }
    std::sort(steps.begin(), steps.end());
    return steps;
  };
  int32_t highest = o.y;
  EXPECT_EQ(chase(60, &highest), (std::vector<int32_t>{0, 12}));
  EXPECT_EQ(highest, 506 - 56);
  for (int f = 0; f < 100 && o.work1 != 0; f++) {
    RunFrame();  // down again
  }
  StandPlayerAt(o.x + 600, 620);  // level with it, far off
  RunFrame();
  EXPECT_EQ(chase(60, &highest), (std::vector<int32_t>{0, 5, 12}));
  StandPlayerAt(o.x - 600, 620);  // runs the other way at 5 too
  RunFrame();
  EXPECT_EQ(chase(120, &highest), (std::vector<int32_t>{-5, 0}));
  InputLockAll = 0;
}

// The pursuer met as in play: it wakes and comes for the hero, who stands on
// its ground line inside its catch box; the catch and the pause after it;
// then the hero attacks it while the draw pass finds him touching it.
class SidekickFigures : public FiguresTest {
 protected:
  // A pursuer woken beside the hero, who stands in its catch box until it
  // has caught him once.
  int32_t CaughtByAPursuer() {
    Srand(77);
    int32_t slot = Place(140, 400, 400, 0, 64);
    FramesUntil(40, [&] {
      StandBy(slot);
      return Lost() != 0;
    });
    return slot;
  }
  void StandBy(int32_t slot) { StandPlayerAt(ObjectSlots[slot].x + 60, ObjectSlots[slot].y + 90); }
};

TEST_F(SidekickFigures, PursuerCatchesForThreeAndTakesOnlyTheAttackPastItsArmour) {
  int32_t slot = CaughtByAPursuer();
  const ObjectRecord& o = ObjectSlots[slot];
  auto stand = [&] { StandBy(slot); };
  EXPECT_EQ(Lost(), 3);
  EXPECT_EQ(o.work5, 20);
  // Its pause, then the next catch once the blink is over.
  Heal();
  int frames = FramesUntil(60, [&] {
    stand();
    return Lost() != 0;
  });
  EXPECT_EQ(frames, 21);  // 20 frames of pause, then the catch
  EXPECT_EQ(Lost(), 3);
  // A shot does nothing; an attack of 5 takes 1 past its armour of 4.
  Heal();
  Load({434});
  for (int f = 0; f < 5; f++) {
    Shoot(slot, 434);
    Frame();
    TakeShots(434);
  }
  EXPECT_EQ(o.hitPoints, 50);
  PlayerAttacking = -1;
  PlayerAttackPower = 5;
  FramesUntil(10, [&] {
    stand();
    return o.hitPoints != 50;
  });
  EXPECT_EQ(o.hitPoints, 49);
  EXPECT_EQ(o.state, 3);
  EXPECT_EQ(o.work3, 12);
}

// A pursuer standing (not caught in its pose) when the attack lands is
// knocked back 4 a frame instead of 12: the player still blinks from its
// catch, so that its pause ends without another.
TEST_F(SidekickFigures, PursuerStandingIsKnockedBackOnlyFour) {
  int32_t slot = CaughtByAPursuer();
  const ObjectRecord& o = ObjectSlots[slot];
  auto stand = [&] { StandBy(slot); };
  ASSERT_EQ(Lost(), 3);
  FramesUntil(40, [&] {
    stand();
    return o.work5 == 0 && o.frame == 0;
  });
  ASSERT_EQ(o.frame, 0);
  PlayerAttacking = -1;
  PlayerAttackPower = 5;
  FramesUntil(10, [&] {
    stand();
    return o.state == 3;
  });
  EXPECT_EQ(o.work3, 4);
  EXPECT_EQ(Lost(), 3);
}

// An attack knocks the pursuer away from the player, 12 on its first frame,
// whichever side of it he stands on.
TEST_F(SidekickFigures, PursuerIsKnockedAwayFromThePlayerOnEitherSide) {
  for (int32_t dx : {60, 20}) {  // right of its middle (x + 51), left of it
    SCOPED_TRACE(dx);
    Heal();
    PlayerAttacking = 0;
    Srand(77);
    int32_t slot = Place(140, 400, 400, 0, 64);
    const ObjectRecord& o = ObjectSlots[slot];
    auto stand = [&] { StandPlayerAt(o.x + dx, o.y + 90); };
    FramesUntil(40, [&] {
      stand();
      return Lost() != 0;
    });
    ASSERT_NE(Lost(), 0);
    PlayerAttacking = -1;
    PlayerAttackPower = 5;
    FramesUntil(10, [&] {
      stand();
      return o.state == 3;
    });
    ASSERT_EQ(o.state, 3);
    ASSERT_EQ(o.work3, 12);
    int32_t x = o.x;
    Frame();
    EXPECT_EQ(o.x - x, dx > 51 ? -12 : 12);
  }
  PlayerAttacking = 0;
}

// A pursuer leaping at a player above it with nothing below: its fall grows
// to 20 a frame (half of its speed of 40) and holds there.
TEST_F(SidekickFigures, PursuerFallsAtMostTwentyAFrame) {
  Srand(77);
  int32_t slot = Place(140, 400, 400, 0, 64);
  const ObjectRecord& o = ObjectSlots[slot];
  std::vector<int32_t> falls;
  for (int f = 0; f < 120; f++) {
    StandPlayerAt(o.x + 100, 380);  // it in view, his feet above it
    int32_t y = o.y;
    Frame();
    Heal();
    if (o.y > y) {
      falls.push_back(o.y - y);
    }
  }
  ASSERT_GT(falls.size(), 60u);
  ExpectTopHeldFrom(falls, 20, falls.size() - 20);
}

// The station starts the HUD's countdown at 45 seconds.
TEST_F(SidekickFigures, StationCountsDownFortyFiveSeconds) {
  int32_t slot = Place(140, 400, 400, 0, 0);
  StandPlayerAt(ObjectSlots[slot].x - 100, ObjectSlots[slot].y);
  Frame();
  EXPECT_EQ(PlayerBlock.TimerMode, -1);
  EXPECT_EQ(TimerMinutes, 0);
  EXPECT_EQ(TimerSeconds, 45);
}

}  // namespace
