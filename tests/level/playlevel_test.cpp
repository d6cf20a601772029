// The play loop: every exit, the lost life, the scene hand-back, the
// low-health alarm, the per-frame counters, and the headless runner.
#include "level/playlevel.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <functional>

#include "frontend/cinematic.h"
#include "frontend/title.h"
#include "level/camera.h"
#include "level/demo.h"
#include "level/hud.h"
#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/levelpalette.h"
#include "level/levelstate.h"
#include "level/loadlevel.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playrun.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "level/twoplayer.h"
#include "media/jexglob.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sprite_fixture.h"
#include "media/sprites.h"
#include "objects/doors.h"
#include "objects/movementaids.h"
#include "objects/objs.h"
#include "objects/platforms.h"
#include "platform/timer.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell/startup.h"
#include "support/headless.h"
#include "tools/dataset.h"
#include "tools/levelsource.h"

namespace {

constexpr uint8_t kFixtureLevel = 0;    // zone 0: no loading screen
constexpr uint8_t kCinematicLevel = 1;  // holds the cinematic fixture
constexpr uint8_t kMap801Level = 26;    // zone 8 act 1
constexpr uint8_t kQuietLevel = 27;     // zone 8 act 2: no loading screen

class PlayLevelTest : public testing::Test {
 protected:
  ScratchDir* dir = nullptr;
  void SetUp() override {
    ResetShellState();
    ClearSpriteRecords();
    ObjInstallBehaviours();
    UseStandInArchive();
    MusicBase = GetPosForName("MUZIC00");
    ResetLevelFixture(10, 10);
    PlayerBlock = PlayerBlockRecord{};
    NewGameReset = -1;
    SlotLoaded = 0;
    MapCharacterChosen = 0;
    CompanionActive = 0;
    ClearPersistentList();
    CheckpointX = CheckpointY = 0;
    LastLevelIndex = 0xFFFF;
    ContinueFlag = 0;
    GameOverPending = 0;
    OS_command = 3;
    GameCompleted = 0;
    DemoNumber = 0;
    DemoLength = 0;
    TitleEnterLatch = 0;
    ReleaseScriptedKeys();
    LoadKeyScript({});
    dir = new ScratchDir;
    InstallFixtureLevel(kFixtureLevel, "run.lvl");
    InstallFixtureLevel(kCinematicLevel, "cinematic.lvl");
  }
  void TearDown() override {
    delete dir;
    ReleaseScriptedKeys();
    LoadKeyScript({});
    FreeDemoBuffer();
    ResetShellState();
    ResetLevelFixture(10, 10);
    ClearSpriteRecords();
    ObjInstallBehaviours();
    CheckpointX = CheckpointY = 0;
    ClearPersistentList();
    LastLevelIndex = 0xFFFF;
    GameCompleted = 0;
  }
  bool Start(uint8_t index) {
    ProgressRecord.CurrentLevelIndex = index;
    return StartLevelPlay(77);
  }
  // Frames until the loop ends (at most limit); -1 when it did not end.
  int FramesUntilEnd(int limit) {
    for (int n = 1; n <= limit; n++) {
      if (PlayLevelFrame()) {
        return n;
      }
    }
    return -1;
  }
};

TEST_F(PlayLevelTest, CinematicMapHandsOverAtOnce) {
  ProgressRecord.CurrentLevelIndex = kCinematicLevel;
  PlayLevel();
  EXPECT_EQ(OS_command, 4);
  EXPECT_EQ(QuitRequested, 0);

  // The screen loop's state 3 is the play loop.
  ProgressRecord.CurrentLevelIndex = kCinematicLevel;
  OS_command = 3;
  RunScreenState();
  EXPECT_EQ(OS_command, 4);
}

TEST_F(PlayLevelTest, EveryExitOfAFrame) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int command;  // OS_command afterwards
    int quit;
  } cases[] = {
      {"an object leaves the level",
       [] {
         LeaveLevelFlag = -1;
         OS_command = 6;
       },
       6, 0},
      {"last life, player hidden", [] { PlayerBlock.Lives = 0, PlayerBlock.Hidden = -1; }, 0, 0},
      {"last life, hero's dying sprite past frame 2",
       [] { PlayerBlock.Lives = 0, SpriteRecords[50].frame = 3; }, 0, 0},
      {"last life, princess's dying sprite past frame 2",
       [] {
         PlayerBlock.Lives = 0;
         PlayerBlock.ActiveCharacter = 1;
         SpriteRecords[49].frame = 3;
       },
       0, 0},
      {"the death fade ended on the last life", [] { GameOverPending = -1; }, 0, 0},
      {"Z after the game is completed",
       [] {
         GameCompleted = -1;
         SetScriptedKey(SCAN_Z, true);
       },
       1, 0},
      {"Escape in debug mode",
       [] {
         DebugMode = -1;
         SetScriptedKey(SCAN_ESC, true);
       },
       3, -1},
      {"Y in debug mode",
       [] {
         DebugMode = -1;
         SetScriptedKey(SCAN_Y, true);
       },
       10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OS_command = 3;
    QuitRequested = 0;
    DebugMode = 0;
    ASSERT_TRUE(Start(kFixtureLevel));
    c.arrange();
    EXPECT_EQ(FramesUntilEnd(1), 1);
    EXPECT_EQ(OS_command, c.command);
    EXPECT_EQ(QuitRequested, c.quit);
    EXPECT_EQ(ReuseSlots, 0);  // the common clean-up ran
    if (c.command == 0) {
      // The game-over music ran; the game-over screen ends on song 22.
      EXPECT_EQ(CurrentMusic, 22);
    }
    ReleaseScriptedKeys();
    DebugMode = 0;
    SpriteRecords[49].frame = SpriteRecords[50].frame = 0;
  }
}

TEST_F(PlayLevelTest, NoExitWithoutACause) {
  ASSERT_TRUE(Start(kFixtureLevel));
  // Z without a completed game and Y outside debug mode; Escape answered
  // NO in the quit box; the last life with the dying sprite still at frame 2.
  PlayerBlock.Lives = 0;
  SpriteRecords[50].frame = 2;
  LoadKeyScript({{0, SCAN_Z, true},
                 {0, SCAN_Y, true},
                 {0, SCAN_ESC, true},
                 {2, SCAN_ESC, false},
                 {2, SCAN_DOWN, true},
                 {3, SCAN_DOWN, false},
                 {4, SCAN_ENTER, true},
                 {5, SCAN_ENTER, false}});
  EXPECT_EQ(FramesUntilEnd(1), -1);
  EXPECT_EQ(KeyScriptFrame(), 4);  // the box ran from frame 1 to the Enter on frame 4
  EXPECT_EQ(FramesUntilEnd(30), -1);
  EXPECT_EQ(OS_command, 3);
  EXPECT_EQ(QuitRequested, 0);
  EXPECT_EQ(SpriteRecords[50].frame, 2);
  SpriteRecords[50].frame = 0;
}

TEST_F(PlayLevelTest, EscapeAsksAndYesEndsInTheGameOver) {
  ASSERT_TRUE(Start(kFixtureLevel));
  // Enter held as the box opens: yes on its first frame.
  LoadKeyScript({{0, SCAN_ESC, true}, {0, SCAN_ENTER, true}});
  EXPECT_EQ(FramesUntilEnd(1), 1);
  EXPECT_EQ(OS_command, 0);
  EXPECT_EQ(QuitRequested, 0);
  EXPECT_EQ(CurrentMusic, 22);  // the game-over screen ran to its end
  EXPECT_EQ(ReuseSlots, 0);
}

int8_t PoseToRequest = 127;
void RequestPose() {
  PoseRequest64 = PoseToRequest;
}

TEST_F(PlayLevelTest, RidePoseRequestsUpTo126SetTheRidingState) {
  constexpr uint16_t kRider = 400;
  struct Case {
    int8_t request;
    bool pose;
    int8_t speed;
  } cases[] = {{126, true, 15 - 126}, {127, false, 0}, {0, true, 0}, {-5, true, 10}, {5, true, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.request});
    ASSERT_TRUE(Start(kFixtureLevel));
    ObjectBehaviour keep = SpriteRecords[kRider].behaviour;
    SpriteRecords[kRider].behaviour = RequestPose;
    PoseToRequest = c.request;
    ASSERT_GE(CreateObject(0, 0, kRider, 0, 0), 0);
    PlayerBlock.AnimSpeed = 33;
    EXPECT_FALSE(PlayLevelFrame());
    EXPECT_EQ(PlayerBlock.PlayerState == 64, c.pose);
    EXPECT_EQ(PlayerBlock.AnimSpeed, c.pose ? c.speed : 33);
    SpriteRecords[kRider].behaviour = keep;
  }
  PoseToRequest = 127;
  PoseRequest64 = 127;
}

TEST_F(PlayLevelTest, DemoEndsOnItsLastFrameOrOnAnActionKey) {
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "by key" : "by length");
    DemoPlayback = -1;
    DemoNumber = 3;
    WriteWholeFile("DEMO4.DMO", DemoFileBytes(77, kFixtureLevel, 1000, std::vector<uint8_t>(1000)));
    ASSERT_TRUE(Start(kFixtureLevel));
    // The loading presents frames of its own; the demo counts them too.
    DemoLength = DemoFrameCounter + 4;
    if (byKey) {
      SetScriptedKey(KeyJump, true);
    }
    EXPECT_EQ(FramesUntilEnd(10), byKey ? 1 : 4);
    EXPECT_EQ(OS_command, 0);
    EXPECT_EQ(TitleEnterLatch, -1);
    EXPECT_EQ(DemoFrameCounter, 0);
    EXPECT_EQ(DemoInputByte, 0);
    EXPECT_EQ(DemoPlayback, 0);
    EXPECT_EQ(DemoBuffer, nullptr);
    EXPECT_EQ(DemoNumber, 0);  // 3 wraps to 0: DEMO1.DMO plays next
    EXPECT_EQ(QuitRequested, 0);
    ReleaseScriptedKeys();
    TitleEnterLatch = 0;
  }
}

TEST_F(PlayLevelTest, EscapeWhileRecordingEndsTheProgram) {
  DemoRecord = -1;
  ASSERT_TRUE(Start(kFixtureLevel));
  SetScriptedKey(SCAN_ESC, true);
  EXPECT_EQ(FramesUntilEnd(3), 1);
  EXPECT_EQ(QuitRequested, -1);
  EXPECT_EQ(DemoBuffer, nullptr);
  EXPECT_EQ(DemoNumber, 1);
}

TEST_F(PlayLevelTest, LostLifeReloadsTheLevelAtTheCheckpointIfAny) {
  ASSERT_TRUE(Start(kFixtureLevel));
  ASSERT_EQ(PlayerBlock.Lives, 3);
  const int startX = CameraX, startY = CameraY;
  EXPECT_EQ(FramesUntilEnd(5), -1);

  // No checkpoint: back to the level's start.
  CameraX = 900;
  DeathKeyLatch = -1;
  LoseLife();
  EXPECT_EQ(PlayerBlock.Lives, 2);
  EXPECT_EQ(CameraX, startX);
  EXPECT_EQ(CameraY, startY);
  EXPECT_EQ(DeathKeyLatch, 0);
  EXPECT_EQ(SameLevel, -1);

  // A touched checkpoint survives the reload.
  CheckpointX = 640;
  CheckpointY = 100;
  LoseLife();
  EXPECT_EQ(PlayerBlock.Lives, 1);
  EXPECT_EQ(CameraX, 640);
  EXPECT_EQ(CameraY, 100);
  // Play goes on in the same loop.
  EXPECT_EQ(FramesUntilEnd(5), -1);
  EXPECT_EQ(OS_command, 3);
}

// The queue is read by the next frame's object pass; a level that ends on
// an explosion must not hand it to the objects of the next level.
TEST_F(PlayLevelTest, NextLevelStartsWithoutTheLastLevelsExplosions) {
  ASSERT_TRUE(Start(kFixtureLevel));
  SpawnProjectile(CameraX + 100, CameraY + 40, 198, 0, 0, 0);
  LeaveLevelFlag = -1;
  ASSERT_EQ(FramesUntilEnd(1), 1);
  ASSERT_EQ(ExplosionCount, 1);  // queued in the last frame
  ASSERT_TRUE(Start(kFixtureLevel));
  EXPECT_EQ(ExplosionCount, 0);
  EXPECT_EQ(ExplosionQueue[0].type, 0);
}

// A fixture level of the quiet index started as a new game's first level
// (nothing drawn before it in the run) or after the run fixture's level has
// played 20 frames (the hero's sprite and the hot spot left where he stood).
void StartQuietLevelAfter(bool anotherLevel, const char* fixture) {
  // The characters' real sizes: what the objects measure by.
  SetGraphiclessSpriteSizes();
  PreloadPrimarySprites();
  if (anotherLevel) {
    ProgressRecord.CurrentLevelIndex = kFixtureLevel;
    ASSERT_TRUE(StartLevelPlay(77));
    for (int n = 0; n < 20; n++) {
      ASSERT_FALSE(PlayLevelFrame());
    }
  }
  InstallFixtureLevel(kQuietLevel, fixture);
  ProgressRecord.CurrentLevelIndex = kQuietLevel;
  ASSERT_TRUE(StartLevelPlay(77));
}

// The first frame's behaviours run before its draw passes: they find the
// player where he starts. A rising spike 140 pixels left of the hero, in the
// view's left edge, shoots up only for a player above it: not on a level's
// first frame.
TEST_F(PlayLevelTest, TheFirstFrameFindsThePlayerWhereHeStarts) {
  constexpr uint16_t kSpike = 390;
  for (bool anotherLevel : {false, true}) {
    SCOPED_TRACE(anotherLevel ? "after another level" : "the first level");
    StartQuietLevelAfter(anotherLevel, "firstframe.lvl");
    ASSERT_FALSE(HasFatalFailure());
    ObjectRecord* spike = nullptr;
    for (int s = 0; s < ObjectCount; s++) {
      spike = ObjectSlots[s].type == kSpike ? &ObjectSlots[s] : spike;
    }
    ASSERT_NE(spike, nullptr);
    EXPECT_EQ(spike->x - CameraX, 20);
    EXPECT_EQ(PlayerHotX, 160);
    EXPECT_EQ(PlayerHotY, 141);
    ASSERT_EQ(FramesUntilEnd(1), -1);
    EXPECT_EQ(spike->onScreen, -1);
    EXPECT_EQ(spike->state, 0);
    LastLevelIndex = 0xFFFF;
  }
}

// The crusher block touches by the sprite of the character who plays: it
// drops on the princess and hurts her whatever ran before, nothing (the
// hero's sprite never drawn) or the hero's level (his sprite left where he
// last stood).
TEST_F(PlayLevelTest, ACrusherHurtsThePrincessWhateverRanBefore) {
  for (bool anotherLevel : {false, true}) {
    SCOPED_TRACE(anotherLevel ? "after another level" : "the first level");
    StartQuietLevelAfter(anotherLevel, "crusher.lvl");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(PlayerBlock.ActiveCharacter, CHAR_LIRAE);
    const int full = PlayerBlock.Health[CHAR_LIRAE];
    ASSERT_EQ(FramesUntilEnd(40), -1);
    EXPECT_EQ(PlayerBlock.Health[CHAR_LIRAE], full - 5);
    LastLevelIndex = 0xFFFF;
  }
}

TEST_F(PlayLevelTest, SceneHandBackOnMap801) {
  ASSERT_EQ(ProgressRecord.LevelTable[kMap801Level].zone * 100 + ProgressRecord.LevelTable[kMap801Level].act,
            801);
  SceneResumeX = 300;
  SceneResumeY = 40;
  CameraLimits.maxY = 500;

  ProgressRecord.CurrentLevelIndex = kFixtureLevel;
  ContinueLevelSetup();  // any other map: nothing
  EXPECT_EQ(ObjectSlots[0].type, 0);
  EXPECT_EQ(CameraLimits.maxY, 500);

  ProgressRecord.CurrentLevelIndex = kMap801Level;
  ContinueLevelSetup();
  EXPECT_EQ(ObjectSlots[0].type, 143);
  EXPECT_EQ(ObjectSlots[0].x, 0);
  EXPECT_EQ(ObjectSlots[0].y, 0);
  EXPECT_EQ(ObjectSlots[1].type, 74);
  EXPECT_EQ(ObjectSlots[1].x, 300);
  EXPECT_EQ(ObjectSlots[1].y, 40);
  EXPECT_EQ(SpriteRecords[74].loaded, -1);
  EXPECT_EQ(CameraLimits.maxY, 0);
}

TEST_F(PlayLevelTest, ContinueFlagHoldsOnlyOnTheSameLevel) {
  ASSERT_TRUE(Start(kFixtureLevel));
  ASSERT_EQ(LastLevelIndex, kFixtureLevel);
  int32_t count = ObjectCount;
  ASSERT_GT(count, 0);
  // A scene handed back: the level is not loaded again.
  ObjectSlots[0].work5 = 1234;
  ContinueFlag = -1;
  ASSERT_TRUE(Start(kFixtureLevel));
  EXPECT_EQ(ContinueFlag, -1);
  EXPECT_EQ(ObjectSlots[0].work5, 1234);
  // On another level the flag is dropped and the level loads.
  ASSERT_FALSE(Start(kCinematicLevel));
  EXPECT_EQ(ContinueFlag, 0);
}

TEST_F(PlayLevelTest, CountersStopAtZeroAndRainCycles) {
  ASSERT_TRUE(Start(kFixtureLevel));
  BlinkCounter = 2;
  HurtFlash = 1;
  PlayerBlock.LevelFlagRain = -1;
  RainPhase = 0;
  const uint8_t phases[] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2};
  for (uint8_t want : phases) {
    ASSERT_FALSE(PlayLevelFrame());
    EXPECT_EQ(RainPhase, want);
  }
  EXPECT_EQ(PlayerBlock.LevelFlagRain, 1);
  EXPECT_EQ(BlinkCounter, 0);
  EXPECT_EQ(HurtFlash, 0);
}

// The swap itself is not in yet: the test sets the pass marker it would set.
// A hit guards the player for 128 frames of play: the next hit lands on
// the 128th frame after it.
TEST_F(PlayLevelTest, AHitGuardsThePlayerFor128Frames) {
  ASSERT_TRUE(Start(kFixtureLevel));
  for (int f = 0; f < 30; f++) {
    ASSERT_FALSE(PlayLevelFrame());
  }
  HurtPlayer(1);
  ASSERT_EQ(PlayerBlock.Health[0], 24);
  int frames = 0;
  while (PlayerBlock.Health[0] == 24 && frames < 200) {
    ASSERT_FALSE(PlayLevelFrame());
    frames++;
    HurtPlayer(1);
  }
  EXPECT_EQ(frames, 128);
}

// The last life lost to a hit: the game over comes on the frame the dying
// hero reaches his fourth frame, the 46th frame of his fall.
TEST_F(PlayLevelTest, TheLastLifeEndsAsTheDyingHeroReachesHisFourthFrame) {
  ASSERT_TRUE(Start(kFixtureLevel));
  for (int f = 0; f < 30; f++) {
    ASSERT_FALSE(PlayLevelFrame());
  }
  PlayerBlock.Lives = 1;
  HurtPlayer(PlayerBlock.Health[0]);
  ASSERT_EQ(PlayerBlock.Health[0], 0);
  // A key well after the fall ends the game-over screen.
  LoadKeyScript({{120, KeyJump, true}});
  int frames = FramesUntilEnd(100);
  EXPECT_EQ(frames, 46);
  EXPECT_EQ(SpriteRecords[50].frame, 3);
  EXPECT_EQ(OS_command, 0);
}

// Drowning: the breath that takes the last air downs the player at the end
// of its frame; on the next he is dying, the dying song in place of the
// hurry song. A key costs the life, and the level starts again with full
// air on dry land, where the air is left alone.
TEST_F(PlayLevelTest, TheLastBreathUnderWaterEndsInTheDyingSong) {
  ASSERT_TRUE(Start(kFixtureLevel));
  for (int f = 0; f < 30; f++) {
    ASSERT_FALSE(PlayLevelFrame());
  }
  const PlayerBlockRecord& p = PlayerBlock;
  PlayerBlock.Air = 1;
  UnderwaterFlag = -1;
  PlayMusic(18);
  int frames = 0;
  while (p.Air != 0 && frames < 250) {
    ASSERT_EQ(p.Health[0], 25);
    ASSERT_FALSE(PlayLevelFrame());
    frames++;
  }
  ASSERT_EQ(p.Air, 0);
  EXPECT_EQ(p.Health[0], 0);
  EXPECT_EQ(CurrentMusic, 18);
  ASSERT_FALSE(PlayLevelFrame());
  EXPECT_EQ(p.PlayerState, 7);
  EXPECT_EQ(CurrentMusic, 40);
  EXPECT_EQ(p.Lives, 3);
  // The key counts once the dying song is past its second beat.
  SetScriptedKey(KeyJump, true);
  frames = 0;
  while (p.Lives == 3 && frames < 500) {
    ASSERT_FALSE(PlayLevelFrame());
    frames++;
  }
  SetScriptedKey(KeyJump, false);
  ASSERT_EQ(p.Lives, 2);
  EXPECT_EQ(UnderwaterFlag, 0);
  for (int f = 0; f < 250; f++) {
    ASSERT_FALSE(PlayLevelFrame());
  }
  EXPECT_EQ(p.Air, 15);
  EXPECT_EQ(p.Health[0], 25);
}

TEST_F(PlayLevelTest, TwoPlayersPresentEverySecondPass) {
  ASSERT_TRUE(Start(kFixtureLevel));
  ASSERT_FALSE(PlayLevelFrame());  // the faded first frame
  TwoPlayerMode = -1;
  LeaveLevelFlag = -1;
  OS_command = 6;
  // The first player's pass: nothing is presented and no exit is taken.
  ObjectsEnabled = -1;
  int presented = KeyScriptFrame();
  EXPECT_FALSE(PlayLevelFrame());
  EXPECT_EQ(KeyScriptFrame(), presented);
  EXPECT_EQ(ObjectsEnabled, 0);
  // The second player's pass presents both halves and takes the exit.
  EXPECT_TRUE(PlayLevelFrame());
  EXPECT_EQ(KeyScriptFrame(), presented + 1);
  EXPECT_EQ(OS_command, 6);
  EXPECT_EQ(TwoPlayerMode, 0);
  ObjectsEnabled = -1;
}

int32_t SteppedMs = 0;
void CountSteppedMs() {
  SteppedMs++;
}

TEST_F(PlayLevelTest, FirstFrameOfEachLevelFadesIn) {
  InstallPeriodic(CountSteppedMs, MsToTimer(1));
  for (int level = 0; level < 2; level++) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(Start(kFixtureLevel));
    PALETTE before;
    memcpy(before, InstalledPalette, sizeof before);
    for (int frame = 0; frame < 3; frame++) {
      SteppedMs = 0;
      ASSERT_FALSE(PlayLevelFrame());
      // The fade from black takes 32 steps of 14 ms; other frames one tick.
      if (frame == 0) {
        EXPECT_GE(SteppedMs, 32 * 14);
      } else {
        EXPECT_LE(SteppedMs, 15);
      }
    }
    // The fade ends on the colours it started from (the fixture cycles none below 192).
    EXPECT_EQ(memcmp(before, InstalledPalette, 192 * sizeof(RGB)), 0);
  }
  RemovePeriodic(CountSteppedMs);
}

TEST_F(PlayLevelTest, DebugKeysActOnlyInDebugMode) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::function<void()> arrange;
    std::function<bool()> acted;
  } cases[] = {
      {"F3 turns gravity over", {SCAN_F3}, [] {}, [] { return PlayerBlock.ReversedGravity == -1; }},
      {"E drops health to a quarter minus 1",
       {SCAN_E},
       [] { PlayerBlock.Health[0] = 25, PlayerBlock.MaxHealth[0] = 25; },
       [] { return PlayerBlock.Health[0] == 5; }},
      {"J sways", {SCAN_J}, [] {}, [] { return PlayerBlock.SwayAmplitude == 2; }},
      {"L refills health",
       {SCAN_L},
       [] { PlayerBlock.Health[0] = 1, PlayerBlock.MaxHealth[0] = 25; },
       [] { return PlayerBlock.Health[0] == 25 && strcmp(HudMessageText, "LIFE") == 0; }},
      {"W drops the companion",
       {SCAN_W},
       [] {},
       [] { return PlayerBlock.LevelFlagNoCompanion == -1 && PlayerBlock.LevelByteCopy == 0x20; }},
      {"F9 starts the death fade", {SCAN_F9}, [] {}, [] { return DeathFadeActive != 0; }},
      {"I, L and M together",
       {SCAN_I, SCAN_L, SCAN_M},
       [] {},
       [] {
         const PlayerBlockRecord& p = PlayerBlock;
         bool stored = true;
         for (int i = 0; i < 8; i++) {
           stored = stored && p.StoredItems[i] == (i == 3 ? 0 : 3);  // not the nuclear shield
         }
         return stored && p.EquippedWeapon == 4 && p.ItemCounts[0] == 99 && p.ItemCounts[1] == 15 &&
                p.Ammo[0] == 1 && p.Ammo[1] == 25 && p.Ammo[2] == 100 && p.Ammo[3] == 2000 &&
                strcmp(HudMessageText, "BIG CHEAT") == 0;
       }},
  };
  for (const Case& c : cases) {
    for (int debug : {0, -1}) {
      SCOPED_TRACE(std::string(c.what) + (debug ? " (debug)" : ""));
      ASSERT_TRUE(Start(kFixtureLevel));
      HudMessageText[0] = '\0';
      c.arrange();
      DebugMode = debug;
      for (int k : c.keys) {
        SetScriptedKey(k, true);
      }
      ASSERT_FALSE(PlayLevelFrame());
      EXPECT_EQ(c.acted(), debug != 0);
      ReleaseScriptedKeys();
      DebugMode = 0;
    }
  }
}

// F9's death fade after an earlier one ran to its end: the same 60 frames,
// knock-back first.
TEST_F(PlayLevelTest, EveryDeathFadeRunsFromItsFirstStep) {
  struct Case {
    const char* what;
    uint8_t lives;
  } cases[] = {{"the first fade cost a life", 3}, {"the first fade ended the game", 1}};
  // Frames from the F9 frame until the fade has taken a life or ended the loop.
  auto fade = [this](bool* ended) {
    const uint8_t lives = PlayerBlock.Lives;
    SetScriptedKey(SCAN_F9, true);
    EXPECT_FALSE(PlayLevelFrame());
    SetScriptedKey(SCAN_F9, false);
    for (int n = 1; n <= 300; n++) {
      *ended = PlayLevelFrame();
      if (n == 1) {
        EXPECT_EQ(PlayerBlock.PlayerState, 9);  // knocked back
        EXPECT_EQ(PlayerSpeedY, -20);
      }
      if (*ended || PlayerBlock.Lives != lives) {
        return n;
      }
    }
    return -1;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DebugMode = -1;
    ASSERT_TRUE(Start(kFixtureLevel));
    PlayerBlock.Lives = c.lives;
    bool ended = false;
    EXPECT_EQ(fade(&ended), 60);
    EXPECT_EQ(ended, c.lives == 1);
    if (ended) {
      ASSERT_TRUE(Start(kFixtureLevel));  // the next game's level
    }
    EXPECT_EQ(fade(&ended), 60);
    EXPECT_EQ(ended, c.lives == 1);
    ReleaseScriptedKeys();
    DebugMode = 0;
  }
}

TEST(LowHealthAlarm, SwitchesOnBelowAQuarterAndOffAgain) {
  struct Case {
    const char* what;
    int character;
    uint16_t health, max;
    int16_t invincible;
    uint8_t alarm, music;
    int8_t transpose;
    int pos;
    uint8_t wantAlarm;
    int8_t wantTranspose;
    int wantSlowdown;  // 1: left as it was
  } cases[] = {
      {"below a quarter", 0, 5, 25, 0, 0, 12, 0, 10, 12, -6, -1},
      {"a quarter exactly", 0, 6, 25, 0, 12, 12, -6, 10, 0, 0, 0},
      {"health 0", 0, 0, 25, 0, 12, 12, -6, 10, 0, 0, 0},
      {"invincible", 0, 2, 25, 30, 12, 12, -6, 10, 0, 0, 0},
      {"off and nothing held", 0, 20, 25, 0, 0, 12, 0, 10, 0, 0, 1},
      {"already holds this song", 0, 2, 25, 0, 12, 12, -6, 10, 12, -6, 1},
      {"holds it, song not started", 0, 2, 25, 0, 12, 12, 0, 0, 12, 0, 1},
      {"held song restarted untransposed", 0, 2, 25, 0, 12, 12, 0, 10, 12, -6, -1},
      {"another song came", 0, 2, 25, 0, 12, 14, -6, 10, 14, -6, -1},
      {"the princess's health counts", 1, 11, 45, 0, 0, 12, 0, 10, 0, 0, 1},
      {"the princess low", 1, 10, 45, 0, 0, 12, 0, 10, 12, -6, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerBlock = PlayerBlockRecord{};
    PlayerBlock.ActiveCharacter = c.character;
    PlayerBlock.Health[c.character] = c.health;
    PlayerBlock.MaxHealth[c.character] = c.max;
    PlayerBlock.Health[1 - c.character] = 1;  // the other one is low: must not count
    PlayerBlock.MaxHealth[1 - c.character] = 100;
    PlayerBlock.InvincibleTimer = c.invincible;
    AlarmMusic = c.alarm;
    CurrentMusic = c.music;
    MidiTranspose = c.transpose;
    MidiPos = c.pos;
    MusicSlowdown = 1;
    LowHealthAlarm();
    EXPECT_EQ(AlarmMusic, c.wantAlarm);
    EXPECT_EQ(MidiTranspose, c.wantTranspose);
    EXPECT_EQ(MusicSlowdown, c.wantSlowdown);
  }
  PlayerBlock = PlayerBlockRecord{};
  AlarmMusic = 0;
  MidiTranspose = 0;
  MusicSlowdown = 0;
  MidiPos = -1;
}

// The runner.

TEST(PlayRunArgs, OptionsAndMistakes) {
  struct Case {
    std::vector<const char*> args;
    bool ok, help;
    int level, frames;
    uint32_t seed;
    int pcxFrame;
    const char* pcxPath;
    const char* demo = "";
    const char* record = "";
    int automap = -1;
    bool scene = false;
    int character = -1;
  } cases[] = {
      {{"--level", "3", "--frames", "100"}, true, false, 3, 100, 1, -1, ""},
      {{"--level", "0", "--frames", "5", "--seed", "0xFFFFFFFF", "--pcx", "4:a:b.pcx"},
       true,
       false,
       0,
       5,
       0xFFFFFFFFu,
       4,
       "a:b.pcx"},
      {{"--help"}, true, true, -1, -1, 1, -1, ""},
      {{"--level", "106", "--frames", "1"}, false, false, 0, 0, 0, 0, ""},
      {{"--level", "1"}, false, false, 0, 0, 0, 0, ""},
      {{"--level", "1", "--frames"}, false, false, 0, 0, 0, 0, ""},
      {{"--level", "1", "--frames", "x"}, false, false, 0, 0, 0, 0, ""},
      {{"--level", "1", "--frames", "1", "--pcx", "4"}, false, false, 0, 0, 0, 0, ""},
      {{"--level", "1", "--frames", "1", "--pcx", "4:"}, false, false, 0, 0, 0, 0, ""},
      {{"--level", "1", "--frames", "1", "--fast"}, false, false, 0, 0, 0, 0, ""},
      // A demo names its level and seed; its length ends the run.
      {{"--demo", "d.dmo"}, true, false, -1, -1, 1, -1, "", "d.dmo"},
      {{"--demo", "d.dmo", "--frames", "50"}, true, false, -1, 50, 1, -1, "", "d.dmo"},
      {{"--level", "2", "--frames", "9", "--record", "r.dmo"}, true, false, 2, 9, 1, -1, "", "", "r.dmo"},
      {{"--demo", "d.dmo", "--level", "3"}, false, false, 0, 0, 0, 0, ""},
      {{"--demo", "d.dmo", "--seed", "1"}, false, false, 0, 0, 0, 0, ""},
      {{"--demo", "d.dmo", "--record", "r.dmo"}, false, false, 0, 0, 0, 0, ""},
      {{"--record", "r.dmo", "--frames", "9"}, false, false, 0, 0, 0, 0, ""},
      {{"--level", "1", "--frames", "1", "--demo"}, false, false, 0, 0, 0, 0, ""},
      {{"--level", "4", "--frames", "9", "--automap", "7"}, true, false, 4, 9, 1, -1, "", "", "", 7},
      {{"--level", "4", "--frames", "9", "--automap", "-1"}, false, false, 0, 0, 0, 0, ""},
      // The scene option takes no value; a demo holds no scene.
      {{"--level", "26", "--scene", "--frames", "9"}, true, false, 26, 9, 1, -1, "", "", "", -1, true},
      {{"--demo", "d.dmo", "--scene"}, false, false, 0, 0, 0, 0, ""},
      {{"--level", "26", "--frames", "9", "--scene", "--record", "r.dmo"}, false, false, 0, 0, 0, 0, ""},
      // The character as NEXT STOP would choose it; a demo starts with its
      // level file's.
      {{"--level", "67", "--frames", "9", "--character", "0"}, true, false, 67, 9, 1, -1, "", "", "", -1, false, 0},
      {{"--level", "67", "--frames", "9", "--character", "1"}, true, false, 67, 9, 1, -1, "", "", "", -1, false, 1},
      {{"--level", "67", "--frames", "9", "--character", "2"}, false, false, 0, 0, 0, 0, ""},
      {{"--level", "67", "--frames", "9", "--character"}, false, false, 0, 0, 0, 0, ""},
      {{"--demo", "d.dmo", "--character", "0"}, false, false, 0, 0, 0, 0, ""},
      {{"--level", "2", "--frames", "9", "--record", "r.dmo", "--character", "1"}, false, false, 0, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    std::vector<char*> argv{const_cast<char*>("playrun")};
    for (const char* a : c.args) {
      argv.push_back(const_cast<char*>(a));
    }
    PlayRunOptions o;
    bool help = false;
    std::string error;
    bool ok = ParsePlayRunArgs(static_cast<int>(argv.size()), argv.data(), &o, &help, &error);
    SCOPED_TRACE(c.args.back());
    ASSERT_EQ(ok, c.ok) << error;
    EXPECT_EQ(ok, error.empty());
    if (!ok) {
      continue;
    }
    EXPECT_EQ(help, c.help);
    if (c.help) {
      continue;
    }
    EXPECT_EQ(o.level, c.level);
    EXPECT_EQ(o.frames, c.frames);
    EXPECT_EQ(o.seed, c.seed);
    EXPECT_EQ(o.pcxFrame, c.pcxFrame);
    EXPECT_EQ(o.pcxPath, c.pcxPath);
    EXPECT_EQ(o.demo, c.demo);
    EXPECT_EQ(o.record, c.record);
    EXPECT_EQ(o.automapFrame, c.automap);
    EXPECT_EQ(o.scene, c.scene);
    EXPECT_EQ(o.character, c.character);
  }
  for (const char* option : {"--level", "--frames", "--seed", "--input", "--pcx", "--demo", "--record",
                             "--automap", "--scene", "--character", "--help"}) {
    EXPECT_NE(strstr(PlayRunHelp, option), nullptr) << option;
  }
}

// The program's closing line for a level that ends before its first frame
// (a cinematic map hands over at once) names no frame.
TEST(PlayRunArgs, ACinematicMapEndsBeforeItsFirstFrame) {
  std::string command = "cd " + GameDataDir() + " && " + MIREL_PLAYRUN + " --level 1 --frames 5 2>&1 >/dev/null";
  FILE* p = popen(command.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char line[256] = "";
  ASSERT_NE(fgets(line, sizeof line, p), nullptr);
  pclose(p);
  EXPECT_STREQ(line, "playrun: the level ended before its first frame (next screen 4)\n");
}

TEST(PlayRunKeys, ScriptLinesBecomeKeyChanges) {
  ResetShellState();
  std::vector<KeyScriptEvent> events;
  std::string error;
  // Overlapping ranges of one key, and ranges that meet, in any order, hold
  // it throughout; comments and blank lines are skipped; the action keys are
  // the configured ones.
  ASSERT_TRUE(
      ParseKeyScript("# run, then jump twice\n"
                     "right 0-9   # hold\n"
                     "\n"
                     "jump 4-6\n"
                     "jump 3-4\n"
                     "esc 9-9\n"
                     "left 14-15\n"
                     "left 12-13\n",
                     &events, &error))
      << error;
  std::vector<KeyScriptEvent> want = {
      {0, SCAN_RIGHT, true}, {3, KeyJump, true},      {7, KeyJump, false},   {9, SCAN_ESC, true},
      {10, SCAN_ESC, false}, {10, SCAN_RIGHT, false}, {12, SCAN_LEFT, true}, {16, SCAN_LEFT, false},
  };
  ASSERT_EQ(events.size(), want.size());
  for (size_t i = 0; i < want.size(); i++) {
    bool found = false;
    for (const KeyScriptEvent& e : events) {
      found = found || (e.frame == want[i].frame && e.scancode == want[i].scancode && e.down == want[i].down);
    }
    EXPECT_TRUE(found) << i;
  }
  for (size_t i = 1; i < events.size(); i++) {
    EXPECT_LE(events[i - 1].frame, events[i].frame);
  }
  for (const char* bad : {"fly 1-2\n", "left 5\n", "left 5-2\n", "left 1-2 3\n", "left -1-2\n"}) {
    EXPECT_FALSE(ParseKeyScript(bad, &events, &error)) << bad;
    EXPECT_NE(error.find("line 1"), std::string::npos) << bad;
  }
}

TEST_F(PlayLevelTest, StateHashSeesEveryPartOfTheState) {
  ASSERT_TRUE(Start(kFixtureLevel));
  ASSERT_GT(ObjectCount, 0);
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"an object's work word", [] { ObjectSlots[0].work3 += 1; }},
      {"a tile", [] { TileMap[2][3] ^= 1; }},
      {"the player", [] { PlayerBlock.Rings += 1; }},
      {"the camera", [] { CameraY += 1; }},
      {"a speed", [] { PlayerSpeedX += 1; }},
      {"the generator", [] { Rand(); }},
      {"the palette",
       [] {
         RGB c = InstalledPalette[200];
         c.g ^= 1;
         InstallColour(200, c);
       }},
  };
  for (const Change& c : changes) {
    uint64_t before = GameStateHash();
    EXPECT_EQ(GameStateHash(), before);
    c.apply();
    EXPECT_NE(GameStateHash(), before) << c.what;
  }
}

TEST_F(PlayLevelTest, RunnerReplaysAFixtureLevelExactly) {
  const char* script =
      "right 0-300\n"
      "jump 40-45\n"
      "jump 120-135\n"
      "left 320-700\n"
      "down 710-760\n"
      "jump 500-510\n"
      "up 800-850\n"
      "right 900-1999\n"
      "jump 950-960\n"
      "jump 1200-1230\n"
      "item 1300-1305\n"
      "recenter 1400-1401\n";
  std::vector<KeyScriptEvent> keys;
  std::string error;
  ASSERT_TRUE(ParseKeyScript(script, &keys, &error)) << error;
  PlayRunOptions options;
  options.level = kFixtureLevel;
  options.frames = 2000;
  options.seed = 12345;
  PlayRunResult first = PlayRun(options, keys);
  PlayRunResult second = PlayRun(options, keys);
  ASSERT_EQ(first.hashes.size(), second.hashes.size());
  EXPECT_FALSE(first.levelEnded && first.hashes.size() < 100) << "ended after " << first.hashes.size();
  for (size_t i = 0; i < first.hashes.size(); i++) {
    ASSERT_EQ(first.hashes[i], second.hashes[i]) << "first difference at frame " << i;
  }
  if (!first.levelEnded) {
    EXPECT_EQ(first.hashes.size(), 2000u);
  }
  // A watcher sees each frame's hash as it is played, and stops the run.
  ASSERT_GE(first.hashes.size(), 500u);
  std::vector<uint64_t> seen;
  options.watch = [&seen](int frame, uint64_t hash) {
    EXPECT_EQ(frame, static_cast<int>(seen.size()));
    seen.push_back(hash);
    return frame < 499;
  };
  PlayRunResult watched = PlayRun(options, keys);
  options.watch = nullptr;
  EXPECT_FALSE(watched.levelEnded);
  EXPECT_EQ(watched.hashes, seen);
  EXPECT_EQ(seen, std::vector<uint64_t>(first.hashes.begin(), first.hashes.begin() + 500));
  // Another seed is another game.
  options.seed = 54321;
  options.frames = 1;
  EXPECT_NE(PlayRun(options, keys).hashes.at(0), first.hashes.at(0));
}

// Counters that outlive a level (what earlier play or tests leave behind)
// must not change a run: each run starts as a demo does.
TEST_F(PlayLevelTest, RunnerStartsAlikeAfterOtherPlay) {
  std::vector<KeyScriptEvent> keys;
  std::string error;
  ASSERT_TRUE(ParseKeyScript("right 1-900\njump 30-40\nleft 1000-1500\njump 1100-1130\n", &keys, &error));
  PlayRunOptions options;
  options.level = kFixtureLevel;
  options.frames = 2000;
  options.seed = 99;
  PlayRunResult fresh = PlayRun(options, keys);

  GravityStep = 1;
  JumpLatch = -1;
  HurtKind = 4;
  LoopLayer = 1;
  UpSwitchLatch = -1;
  TileCycle30 = 17;
  TileCycle40 = 33;
  PaletteCycleCounter = 5;
  MillisecondClock = 1234;
  SpriteRecords[0].frame = 7;
  SpriteRecords[0].angle = 64;
  // A level left standing on an object, under water, with story flags set.
  StandingOnObject = -1;
  PlayerHeldByObject = -1;
  RGB tinted = InstalledPalette[40];
  tinted.b ^= 16;
  InstallColour(40, tinted);
  ProgressRecord.StoryBytes[0] = 0xFF;
  PlayRunResult after = PlayRun(options, keys);
  ASSERT_EQ(fresh.hashes.size(), after.hashes.size());
  for (size_t i = 0; i < fresh.hashes.size(); i++) {
    ASSERT_EQ(fresh.hashes[i], after.hashes[i]) << "first difference at frame " << i;
  }
}

TEST_F(PlayLevelTest, RunnerWritesThePictureOfAFrame) {
  PlayRunOptions options;
  options.level = kFixtureLevel;
  options.frames = 3;
  options.pcxFrame = 1;
  options.pcxPath = "frame.pcx";
  PlayRunResult r = PlayRun(options, {});
  EXPECT_TRUE(r.pictureWritten);
  PALETTE pal;
  BITMAP* picture = load_pcx("frame.pcx", pal);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 320);
  EXPECT_EQ(picture->h, 200);
  // The ground tiles are in it.
  int ground = 0;
  for (int x = 0; x < 320; x++) {
    ground += getpixel(picture, x, 199) != getpixel(picture, x, 0);
  }
  EXPECT_GT(ground, 0);
  destroy_bitmap(picture);

  options.pcxFrame = 5;  // never played
  options.pcxPath = "late.pcx";
  EXPECT_FALSE(PlayRun(options, {}).pictureWritten);
}

}  // namespace

namespace {

// A lift or vehicle in use cancels a look for the frame and the flag clears.
TEST_F(PlayLevelTest, ObjectInUseCancelsTheLook) {
  ASSERT_TRUE(Start(kFixtureLevel));
  LookMode = 1;
  LookDisabled = 1;
  ASSERT_FALSE(PlayLevelFrame());
  EXPECT_EQ(LookMode, 3);
  EXPECT_EQ(LookDisabled, 0);
}

}  // namespace

namespace {

// A hero dropped over a one-way platform lands on its surface and stays
// there, for the shallow one and the deep one (drawn behind or in front).
TEST_F(PlayLevelTest, OneWayPlatformsHoldAHeroFallingOntoThem) {
  struct Case {
    uint16_t type;
    int32_t x, surface;  // the surface below the platform's top (240)
    uint8_t param2;
  } cases[] = {{316, 248, 0, 0}, {317, 236, 48, 0}, {317, 236, 48, 2}};
  // The hero's real size.
  SetGraphiclessSpriteSizes();
  PreloadPrimarySprites();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " param2 " << int(c.param2));
    // The hero starts with his feet at y 141 over the platform, the ground
    // at y 352.
    std::string text = "spriteset 27\nscroll 100 0\ntile # 1\ngrid\n";
    for (int row = 0; row < 14; row++) {
      text += std::string(20, row < 11 ? '.' : '#') + "\n";
    }
    text += "end\nobject " + std::to_string(c.type) + " " + std::to_string(c.x) + " 240 0 " +
            std::to_string(c.param2) + "\n";
    InstallLevelText(kFixtureLevel, text);
    PlayRunOptions options;
    options.level = kFixtureLevel;
    options.frames = 150;
    PlayRunResult run = PlayRun(options, {});
    ASSERT_EQ(run.hashes.size(), 150u);
    EXPECT_EQ(CameraY + PlayerScreenY + PlayerHeight, 240 + c.surface);
    EXPECT_EQ(PlayerSpeedY, 0);
    EXPECT_NE(StandingOnObject, 0);
  }
}

// The princess reads the tutorial weapon's help text, equips its ray gun on
// the status screen, shoots a shot switch whose group opens a switch-only
// door, walks through and reads a hint sign: two runs from one seed are alike
// on every frame, and each of those things really happened. The key script
// counts presented frames, so the status screen's frames shift it.
TEST_F(PlayLevelTest, RunnerReplaysShotsASwitchGroupAndATalk) {
  InstallFixtureLevel(kFixtureLevel, "shots.lvl");
  // The characters' real sizes: a ledge grab needs them.
  SetGraphiclessSpriteSizes();
  PreloadPrimarySprites();
  // Jump pages the help text; the status screen equips the ray gun; the
  // princess shoots to the right, then walks right, paging the hint.
  std::string script;
  for (int f = 20; f <= 140; f += 30) {
    script += "jump " + std::to_string(f) + "-" + std::to_string(f + 2) + "\n";
  }
  script +=
      "equip 150-150\nenter 175-176\nequip 185-185\nright 200-203\nitem 210-420\nright 420-850\nleft "
      "1200-1300\n";
  for (int f = 700; f <= 1000; f += 30) {
    script += "jump " + std::to_string(f) + "-" + std::to_string(f + 2) + "\n";
  }
  std::vector<KeyScriptEvent> keys;
  std::string error;
  ASSERT_TRUE(ParseKeyScript(script, &keys, &error)) << error;
  PlayRunOptions options;
  options.level = kFixtureLevel;
  options.frames = 2000;
  options.seed = 2024;
  PlayRunResult first = PlayRun(options, keys);
  ASSERT_EQ(first.hashes.size(), 2000u) << "the level ended early";
  // The shot switch fired its group and went, the door opened, both talkers
  // read to their end and went.
  int open = 0;
  for (const ObjectRecord& o : ObjectSlots) {
    EXPECT_NE(o.type, 199) << "the shot switch was never hit";
    EXPECT_NE(o.type, 14) << "the help text never ended";
    EXPECT_NE(o.type, 135) << "the hint never ended";
    open += o.type == 82;
  }
  EXPECT_EQ(open, 1);
  EXPECT_EQ(PlayerBlock.EquippedWeapon, 1);
  PlayRunResult second = PlayRun(options, keys);
  ASSERT_EQ(first.hashes.size(), second.hashes.size());
  for (size_t i = 0; i < first.hashes.size(); i++) {
    ASSERT_EQ(first.hashes[i], second.hashes[i]) << "first difference at frame " << i;
  }
}

}  // namespace
