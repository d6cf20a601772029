// The HUD: score with extra lives and level-ups, the countdown and the
// stopwatch, the bars, the item box, the air count-down and the area results.
#include "level/hud.h"

#include <gtest/gtest.h>
#include <string.h>

#include "level/levelfixture.h"
#include "level/loadlevel.h"
#include "level/motion.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/player_fixture.h"
#include "media/midi.h"
#include "media/music.h"
#include "platform/timer.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"

namespace {

class HudTest : public PlayerServicesTest {
 protected:
  void SetUp() override {
    PlayerServicesTest::SetUp();
    PlayerBlock.NextLifeScore[0] = PlayerBlock.NextLifeScore[1] = 50000;
    NextLevelScore[0] = NextLevelScore[1] = 1000000;
    PlayerBlock.Lives = 3;
    PlayerBlock.PlayerLevel[0] = PlayerBlock.PlayerLevel[1] = 1;
    LevelUpMusicPause = 0;
    BossBarMode = 0;
    HudItemIcon = 0;
    HudIconX = HudIconY = HudIconFrame = 0;
    CountdownStop = 0;
    CountdownExpired = 0;
    CountdownHurryMusic = 0;
    MillisecondClock = 0;
    TimerMinutes = TimerSeconds = 0;
    clear_to_color(buffer, 200);
  }
};

TEST_F(HudTest, ExtraLifeEveryFiftyThousandOncePerCall) {
  PlayerBlockRecord& p = PlayerBlock;
  p.Score[0] = 49990;
  AddScore(20);
  EXPECT_EQ(p.Score[0], 50010);
  EXPECT_EQ(p.NextLifeScore[0], 100000);
  EXPECT_EQ(p.Lives, 4);
  EXPECT_STREQ(HudMessageText, "50,000 POINT EXTRA LIFE!!");
  EXPECT_EQ(Joined(), "s81");
  // Past two thresholds at once: one life now, the next call gives another.
  AddScore(120000);
  EXPECT_EQ(p.Lives, 5);
  EXPECT_EQ(p.NextLifeScore[0], 150000);
  AddScore(0);
  EXPECT_EQ(p.Lives, 6);
  // The score stops at 99,999,999; the death fade takes nothing.
  p.Score[0] = 99999990;
  p.NextLifeScore[0] = 200000000;
  AddScore(100);
  EXPECT_EQ(p.Score[0], 99999999);
  DeathFadeActive = 1;
  p.Score[0] = 5;
  AddScore(100);
  EXPECT_EQ(p.Score[0], 5);
  // Each character has its own score.
  DeathFadeActive = 0;
  p.ActiveCharacter = CHAR_LIRAE;
  AddScore(70);
  EXPECT_EQ(p.Score[1], 70);
  EXPECT_EQ(p.Score[0], 5);
}

TEST_F(HudTest, ExtraLifeFromTheThresholdOn) {
  struct Case {
    int32_t score, points;
    uint8_t lives;
    int32_t next;
  } cases[] = {
      {49989, 10, 3, 50000},   // one short
      {49990, 10, 4, 100000},  // exactly on it
      {49990, 11, 4, 100000},
      {0, 50000, 4, 100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.score << " + " << c.points);
    SetUp();
    PlayerBlock.Score[0] = c.score;
    AddScore(c.points);
    EXPECT_EQ(PlayerBlock.Lives, c.lives);
    EXPECT_EQ(PlayerBlock.NextLifeScore[0], c.next);
    EXPECT_EQ(Joined(), c.lives == 4 ? "s81" : "");
    TearDown();
  }
}

TEST_F(HudTest, LevelUps) {
  struct Case {
    int32_t character;
    uint8_t level;
    int32_t points;
    uint8_t level2;
    int32_t nextLevel;
    uint8_t attack;
  } cases[] = {
      {CHAR_ZOVAK, 8, 5000, 9, 5000 + 1500 * 9 + 7170, 1},  // level 9: the hero strikes harder
      {CHAR_ZOVAK, 9, 5000, 10, 5000 + 1500 * 10 + 7170, 0},
      {CHAR_LIRAE, 8, 5000, 9, 5000 + 1500 * 9 + 7170, 0},  // not the princess
      {CHAR_ZOVAK, 98, 5000, 99, 5000 + 1500 * 99 + 7170, 1},
      {CHAR_ZOVAK, 99, 5000, 99, 100, 0},  // the last level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.character << " level " << int{c.level});
    SetUp();
    PlayerBlockRecord& p = PlayerBlock;
    p.ActiveCharacter = c.character;
    p.PlayerLevel[c.character] = c.level;
    NextLevelScore[c.character] = 100;  // far behind: one level-up all the same
    AddScore(c.points);
    EXPECT_EQ(p.PlayerLevel[c.character], c.level2);
    EXPECT_EQ(NextLevelScore[c.character], c.nextLevel);
    EXPECT_EQ(p.AttackPower, c.attack);
    bool up = c.level2 != c.level;
    EXPECT_EQ(p.Health[c.character], up ? 22 : 20);
    EXPECT_EQ(p.MaxHealth[c.character], up ? 22 : 20);
    EXPECT_EQ(LevelUpMusicPause, up ? -1 : 0);
    if (up) {
      EXPECT_EQ(std::string(HudMessageText), std::string(CharacterNames[c.character]) + " LEVEL UP!!");
    }
    TearDown();
  }
}

TEST_F(HudTest, LevelUpFromTheThresholdOn) {
  struct Case {
    int32_t score, points;
    uint8_t level;
  } cases[] = {
      {4990, 9, 1},   // one short
      {4990, 10, 2},  // exactly on it
      {4990, 11, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.score << " + " << c.points);
    SetUp();
    PlayerBlock.Score[0] = c.score;
    NextLevelScore[0] = 5000;
    AddScore(c.points);
    EXPECT_EQ(PlayerBlock.PlayerLevel[0], c.level);
    EXPECT_EQ(NextLevelScore[0], c.level == 2 ? c.score + c.points + 1500 * 2 + 7170 : 5000);
    TearDown();
  }
}

TEST_F(HudTest, LevelUpPauseLastsWhileTheMessageShows) {
  NextLevelScore[0] = 10;
  AddScore(10);
  ASSERT_EQ(LevelUpMusicPause, -1);
  for (int frame = 0; frame < 340; frame++) {
    DrawHud();
    ASSERT_EQ(LevelUpMusicPause, -1) << frame;
  }
  EXPECT_EQ(HudMessageTimer, 0);
  DrawHud();
  EXPECT_EQ(LevelUpMusicPause, 0);
}

TEST_F(HudTest, LevelUpPausesTheMusicOnlyOutsideTheResults) {
  for (bool results : {false, true}) {
    SCOPED_TRACE(results ? "results showing" : "plain play");
    SetUp();
    const int tick = TickFlag;
    PlayMusic(11);
    StepClock(MsToTimer(1000));
    ResultsKind = results ? RESULTS_AREA : RESULTS_NONE;
    NextLevelScore[0] = 10;
    AddScore(10);
    EXPECT_EQ(PlayerBlock.PlayerLevel[0], 2);
    EXPECT_EQ(LevelUpMusicPause, -1);
    const int pos = MidiPos;
    StepClock(MsToTimer(2000));
    if (results) {
      EXPECT_NE(MidiPos, pos);  // the song plays on under the panel
    } else {
      EXPECT_EQ(MidiPos, pos);
    }
    ResultsKind = RESULTS_NONE;
    TickFlag = tick;  // the clock stepped here by hand: no frame's tick left pending
    TearDown();
  }
}

// Steps the HUD as the play loop does: one 15 ms tick, one draw.
void HudFrame() {
  MillisecondClock = static_cast<uint16_t>(MillisecondClock + 15);
  DrawHud();
}

TEST_F(HudTest, CountdownHurriesOnceAndExpires) {
  StartCountdown(0, 11, -1);
  int hurries = 0;
  int frames = 0;
  while (CountdownExpired == 0 && frames < 2000) {
    HudFrame();
    frames++;
    if (CurrentMusic == 18) {
      hurries++;
      EXPECT_EQ(TimerSeconds, 10);
      CurrentMusic = 0;
    }
  }
  EXPECT_EQ(hurries, 1);
  EXPECT_EQ(CountdownExpired, -1);
  EXPECT_EQ(TimerMinutes, 0);
  EXPECT_EQ(TimerSeconds, 0);
  EXPECT_NEAR(frames, 11000 / 15, 12);
  // Without the hurry flag no song changes.
  StartCountdown(0, 11, 0);
  for (int i = 0; i < 200; i++) {
    HudFrame();
  }
  EXPECT_EQ(CurrentMusic, 0);
  // A minute boundary: 1:00 steps to 0:59.
  StartCountdown(1, 0, 0);
  MillisecondClock = 1001;
  DrawHud();
  EXPECT_EQ(TimerMinutes, 0);
  EXPECT_EQ(TimerSeconds, 59);
  EXPECT_EQ(MillisecondClock, 1);
}

// The countdown on the game's own clock, one 15 ms tick per presented
// frame: a second goes once the clock is past 1000 and the rest carries
// over, so every fourth second comes a frame sooner. The draw after the one
// that reached 0:00 marks the countdown expired.
TEST_F(HudTest, CountdownSecondsOnTheFrameClock) {
  StartCountdown(0, 4, 0);
  TickFlag = 0;  // no tick pending: every frame waits for its own
  std::vector<int> steps;
  int expiredOn = 0;
  uint8_t seconds = TimerSeconds;
  for (int frame = 1; frame <= 300 && expiredOn == 0; frame++) {
    PresentFrame();
    DrawHud();
    if (TimerSeconds != seconds) {
      steps.push_back(frame);
    }
    seconds = TimerSeconds;
    if (CountdownExpired) {
      expiredOn = frame;
    }
  }
  EXPECT_EQ(steps, (std::vector<int>{67, 134, 201, 267}));
  EXPECT_EQ(expiredOn, 268);
}

TEST_F(HudTest, CountdownIconBlinksTwiceASecond) {
  FakeLoadSprite(6);
  struct Case {
    int timerMode;
    uint16_t clock;
    bool icon;
  } cases[] = {
      {-1, 0, true},   {-1, 249, true},  {-1, 250, false}, {-1, 299, false}, {-1, 499, false},
      {-1, 500, true}, {-1, 749, true},  {-1, 750, false}, {-1, 999, false}, {2, 250, true},
      {2, 999, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.timerMode << " clock " << c.clock);
    if (c.timerMode == 2) {
      StartStopwatch();
    } else {
      StartCountdown(1, 30, 0);
    }
    MillisecondClock = c.clock;
    clear_to_color(buffer, 200);
    DrawHud();
    // Frame 1 of sprite 6 at (1, 17), under the score icon's 16 rows.
    EXPECT_EQ(getpixel(buffer, 10, 20), c.icon ? 2 : 200);
    EXPECT_EQ(getpixel(buffer, 10, 10), 1);
  }
}

// A second passes once the clock is above 1000, not at 1000; a stall is
// caught up to 2000 and no further.
TEST_F(HudTest, ClockEdges) {
  struct Case {
    int timerMode;
    uint16_t clock;
    uint8_t seconds;  // from 30
    uint16_t clockAfter;
  } cases[] = {
      {-1, 1000, 30, 1000}, {-1, 1001, 29, 1}, {-1, 2000, 29, 1000},
      {2, 1000, 30, 1000},  {2, 1001, 31, 1},  {2, 2000, 31, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.timerMode << " clock " << c.clock);
    if (c.timerMode == 2) {
      StartStopwatch();
    } else {
      StartCountdown(1, 0, 0);
    }
    TimerSeconds = 30;
    MillisecondClock = c.clock;
    DrawHud();
    EXPECT_EQ(TimerSeconds, c.seconds);
    EXPECT_EQ(MillisecondClock, c.clockAfter);
  }
}

TEST_F(HudTest, StopwatchCatchUpAndStop) {
  StartStopwatch();
  TimerMinutes = 120;  // no limit of minutes
  TimerSeconds = 59;
  MillisecondClock = 1001;
  DrawHud();
  EXPECT_EQ(TimerMinutes, 121);
  EXPECT_EQ(TimerSeconds, 0);
  // A long stall counts at most two seconds: one now, one on the next frame.
  MillisecondClock = 5500;
  DrawHud();
  EXPECT_EQ(TimerSeconds, 1);
  EXPECT_EQ(MillisecondClock, 500);
  MillisecondClock = 2001;  // one past the two seconds kept
  DrawHud();
  EXPECT_EQ(TimerSeconds, 2);
  EXPECT_EQ(MillisecondClock, 1);
  // An object holds the timer at 0:00; a countdown held so expires next frame.
  StartCountdown(1, 30, 0);
  CountdownStop = -1;
  DrawHud();
  EXPECT_EQ(TimerMinutes, 0);
  EXPECT_EQ(TimerSeconds, 0);
  EXPECT_EQ(CountdownExpired, 0);
  DrawHud();
  EXPECT_EQ(CountdownExpired, -1);
}

TEST_F(HudTest, Bars) {
  struct Case {
    uint16_t value, max;
  } cases[] = {{3, 10}, {10, 10}, {12, 10}, {0, 5}};
  const int kRows[5] = {74, 73, 72, 73, 74};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << "/" << c.max);
    clear_to_color(buffer, 200);
    DrawHudBar(20, 30, c.value, c.max);
    int end = c.value > c.max ? c.value : c.max;
    for (int x = 20; x <= end + 21; x++) {
      EXPECT_EQ(getpixel(buffer, x, 30), x <= 20 + c.max ? 65 : 200) << x;
      EXPECT_EQ(getpixel(buffer, x, 36), x <= 20 + c.max ? 65 : 200) << x;
      for (int row = 0; row < 5; row++) {
        int want = 200;
        if (x < 20 + c.value || (x == 20 + c.value && c.value >= c.max)) {
          want = kRows[row];
        } else if (x <= 20 + c.max) {
          want = 0;
        }
        EXPECT_EQ(getpixel(buffer, x, 31 + row), want) << x << " row " << row;
      }
    }
  }
}

TEST_F(HudTest, BossBarModes) {
  PlayerBlock.BossBarMax = 40;
  SetBossBar(30, 0xFFFF);
  EXPECT_EQ(BossBarMode, 1);
  EXPECT_EQ(PlayerBlock.BossBarValue, 30);
  EXPECT_EQ(PlayerBlock.BossBarMax, 40);
  SetBossBar(0xFFFE, 50);
  EXPECT_EQ(BossBarMode, 2);
  EXPECT_EQ(PlayerBlock.BossBarValue, 30);
  EXPECT_EQ(PlayerBlock.BossBarMax, 50);
  SetBossBar(0xFFFF, 0xFFFF);
  EXPECT_EQ(BossBarMode, 0);
}

TEST_F(HudTest, ItemBoxShowsNoItemsInsteadOfTheIcon) {
  FakeLoadSprite(14);
  HudItemIcon = 14;  // a bitmap icon, placed half outside the box
  HudIconX = 30;
  HudIconFrame = 1;
  PlayerBlock.EquippedWeapon = 1;
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  DrawHud();
  EXPECT_EQ(getpixel(buffer, 320 - 2, 165), 2);  // frame 1 of the icon
  clear_to_color(buffer, 200);
  PlayerBlock.LevelFlagNoItems = -1;
  DrawHud();
  EXPECT_EQ(getpixel(buffer, 320 - 2, 165), 200);
}

TEST_F(HudTest, AirRunsOutUnderWater) {
  PlayerBlockRecord& p = PlayerBlock;
  p.Air = 5;
  p.AirMax = 15;
  UnderwaterAirTick();  // on dry land nothing happens
  EXPECT_EQ(p.Air, 5);
  UnderwaterFlag = -1;
  UnderwaterAirTick();
  EXPECT_EQ(p.Air, 4);
  EXPECT_EQ(CurrentMusic, 18);
  EXPECT_EQ(Joined(), "s61");
  p.Air = 1;
  Events.clear();
  UnderwaterAirTick();
  EXPECT_EQ(p.Air, 0);
  EXPECT_EQ(p.Health[0], 0);
  EXPECT_EQ(Joined(), "s61 s7");
  // The water shield keeps the air full.
  p.Health[0] = 20;
  p.ShieldType = SHIELD_WATER;
  UnderwaterAirTick();
  EXPECT_EQ(p.Air, 15);
  p.Air = 3;
  RefillAir();
  EXPECT_EQ(p.Air, 15);
  EXPECT_NE(CurrentMusic, 18);
}

// Each breath at its edges: the hurry song starts on the step to 4 alone and
// is not started again when it plays already; the step to 0 drowns, as does
// a breath that finds no air left; a downed player breathes no more.
TEST_F(HudTest, AirTickAtItsEdges) {
  struct Case {
    const char* name;
    uint8_t air;
    uint16_t health;
    uint8_t music;  // playing before the breath
    uint8_t airAfter;
    uint16_t healthAfter;
    const char* sounds;
    uint8_t musicAfter;
    bool songStarted;
  } cases[] = {
      {"six to five", 6, 20, 5, 5, 20, "s61", 5, false},
      {"five to four", 5, 20, 5, 4, 20, "s61", 18, true},
      {"five to four, hurrying already", 5, 20, 18, 4, 20, "s61", 18, false},
      {"four to three", 4, 20, 5, 3, 20, "s61", 5, false},
      {"one to none", 1, 20, 5, 0, 0, "s61 s7", 5, false},
      {"none left", 0, 20, 5, 0, 0, "s7", 5, false},
      {"downed", 3, 0, 5, 3, 0, "", 5, false},
  };
  PlayerBlockRecord& p = PlayerBlock;
  UnderwaterFlag = -1;
  p.AirMax = 15;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayMusic(c.music);
    ASSERT_EQ(CurrentMusic, c.music);
    MidiPos = 9;  // a song under way; a new one starts from 0
    p.Air = c.air;
    p.Health[0] = c.health;
    Events.clear();
    UnderwaterAirTick();
    EXPECT_EQ(p.Air, c.airAfter);
    EXPECT_EQ(p.Health[0], c.healthAfter);
    EXPECT_EQ(Joined(), c.sounds);
    EXPECT_EQ(CurrentMusic, c.musicAfter);
    EXPECT_EQ(MidiPos != 9, c.songStarted);
  }
}

// Runs the panel until it closes; returns the frames it took.
int RunPanel(std::vector<int>* transferFrames) {
  int frames = 0;
  int32_t total = ResultsTotal;
  while (ResultsKind != RESULTS_NONE && frames < 2000) {
    DrawAreaResults();
    if (ResultsTotal != total && transferFrames != nullptr) {
      transferFrames->push_back(frames);
    }
    total = ResultsTotal;
    frames++;
  }
  return frames;
}

TEST_F(HudTest, ResultsPanelTalliesHealthIntoTheScore) {
  PlayerBlock.InvincibleTimer = 300;
  StartAreaResults(RESULTS_AREA, 4, 0, 0, 0, 0, 0);
  EXPECT_EQ(ResultsValues[0], 2000);
  EXPECT_EQ(PlayerBlock.InvincibleTimer, -1);
  DrawAreaResults();  // the set-up frame
  EXPECT_EQ(InputLockAll, -1);
  EXPECT_STREQ(ResultsTitle, "ZOVAK FINISHED THIS AREA OF");
  std::vector<int> transfers;
  int frames = RunPanel(&transfers);
  ASSERT_EQ(transfers.size(), 20u);
  for (size_t i = 1; i < transfers.size(); i++) {
    EXPECT_EQ(transfers[i] - transfers[i - 1], 3);
  }
  EXPECT_EQ(PlayerBlock.Score[0], 2000);
  EXPECT_EQ(ResultsTotal, 2000);
  EXPECT_EQ(ResultsStart, -1);
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_EQ(InputLockMove, 0);
  EXPECT_LT(frames, 2000);
  // Rings are counted from the level's pickups, not from the caller's value.
  PlayerBlock.RingsCollected = 7;
  StartAreaResults(RESULTS_SECRET, 5, 999, 6, 300, 0, 0);
  EXPECT_EQ(ResultsValues[0], 700);
  EXPECT_EQ(ResultsValues[1], 300);
}

// The panel ends an invincibility that runs and starts none: a hazard in the
// same object pass still kills a player who had none.
TEST_F(HudTest, ResultsEndOnlyARunningInvincibility) {
  struct Case {
    const char* what;
    int16_t timer;
    int16_t after;
    bool killed;
  } cases[] = {
      {"none running", 0, 0, true},
      {"the timed one", 300, -1, false},
      {"the super form", 32671, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerBlock.Health[0] = 20;
    PlayerBlock.InvincibleTimer = c.timer;
    StartAreaResults(RESULTS_AREA, 4, 0, 0, 0, 0, 0);
    EXPECT_EQ(PlayerBlock.InvincibleTimer, c.after);
    KillPlayer();
    EXPECT_EQ(PlayerBlock.Health[0] == 0, c.killed);
  }
  ResultsKind = RESULTS_NONE;
  ResultsStart = -1;
}

TEST_F(HudTest, ResultsRowsEndAtTheFirstEmptyItem) {
  FakeLoadSprite(7);
  FakeLoadSprite(73);
  PlayerBlock.Health[0] = 3;
  StartAreaResults(RESULTS_LUCKY, 4, 0, 0, 0, 6, 0);
  DrawAreaResults();
  // Past the slide-in (the total needs 26 frames), before the tally ends.
  for (int i = 0; i < 30; i++) {
    clear_to_color(buffer, 200);
    DrawAreaResults();
  }
  ASSERT_EQ(ResultsX[5], 0);
  // Row 0: the item's icon (frame 4) at x 50, the sign (frame 0) at x 90,
  // the value's last digit at x 178 + 56.
  EXPECT_EQ(getpixel(buffer, 52, 122), 5);
  EXPECT_EQ(getpixel(buffer, 92, 122), 1);
  EXPECT_EQ(getpixel(buffer, 178 + 56 + 2, 122), '0' - 48 + 1);
  // Nothing for the rows from the empty item on.
  for (int y = 138; y < 174; y++) {
    for (int x = 0; x < 320; x++) {
      ASSERT_EQ(getpixel(buffer, x, y), 200) << x << "," << y;
    }
  }
  // The total's sign (frame 1) at x 80, y 182.
  EXPECT_EQ(getpixel(buffer, 82, 184), 2);
}

TEST_F(HudTest, EmptyResultsPanelHoldsAndSlidesOut) {
  InputLockMove = -1;
  StartAreaResults(RESULTS_LUCKY, 0, 0, 0, 0, 0, 0);
  DrawAreaResults();
  EXPECT_STREQ(ResultsTitle, "ZOVAK GOT LUCKY");
  // Fifty frames of pause, then the first counting frame finds nothing to count.
  for (int i = 0; i < 50; i++) {
    DrawAreaResults();
  }
  Events.clear();
  DrawAreaResults();
  EXPECT_EQ(Joined(), "s67");
  EXPECT_EQ(ResultsStep, 65);
  // The hold to 241, then 20 frames of slide-out.
  int frames = RunPanel(nullptr);
  EXPECT_EQ(frames, (241 - 65) + 20);
  EXPECT_EQ(PlayerBlock.Score[0], 0);
  EXPECT_EQ(InputLockMove, 0);
}

}  // namespace
