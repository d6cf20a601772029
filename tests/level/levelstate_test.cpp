// Camera clamp, the level-state reset (new game, loaded game, demo, next
// level), persistent objects and the empty level.
#include "level/levelstate.h"

#include <gtest/gtest.h>
#include <string.h>

#include "frontend/saveslots.h"
#include "level/camera.h"
#include "level/demo.h"
#include "level/effects.h"
#include "level/hud.h"
#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/levelpalette.h"
#include "level/loadlevel.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/palette.h"
#include "media/sprites.h"
#include "objects/doors.h"
#include "objects/environment.h"
#include "objects/movementaids.h"
#include "objects/objs.h"
#include "objects/platforms.h"
#include "objects/terrain.h"
#include "objects/vehicles.h"
#include "shell/gameconfig.h"
#include "support/headless.h"

namespace {

// Each test starts from a 10 by 10 fixture level with fake sprites. NewGameReset, SlotLoaded and
// ContinueFlag are zeroed, so ResetLevelState takes its next-level path unless a test sets a flag.
// DemoPlayback is not cleared here; TearDown clears it.
class LevelStateTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    ResetLevelFixture(10, 10);
    FakeLoadLevelSprites();
    // PlayerBlock and CameraOverrun are value-initialised so that values from an earlier test
    // cannot reach the expectations.
    PlayerBlock = PlayerBlockRecord{};
    NewGameReset = 0;
    SlotLoaded = 0;
    SpecialNameMode = 0;
    ContinueFlag = 0;
    ProgressRecord.CurrentLevelIndex = 0;
    CameraOverrun = CameraOverrunRecord{};
    ClearPersistentList();
  }
  // DemoPlayback is cleared here because the demo tests set it and SetUp leaves it alone.
  void TearDown() override {
    UnloadFakeSprites();
    ResetLevelFixture(10, 10);
    DemoPlayback = 0;
    NewGameReset = 0;
    SlotLoaded = 0;
    ClearPersistentList();
  }
};

// ClampCamera only moves an axis whose overrun is nonzero. x goes to minX when left of it and
// otherwise to maxX, even when already inside the limits. y goes to minY above it and to maxY
// below it. UnclampCamera then gives back the place held before the clamp.
TEST_F(LevelStateTest, ClampAndUnclampTheCamera) {
  struct Case {
    int16_t overrunX, overrunY;
    int32_t x, y;
    int32_t clampedX, clampedY;
  } cases[] = {
      {0, 0, -50, 9000, -50, 9000},  // no overrun: nothing moves
      {1, 0, -50, 9000, 100, 9000},  // left of min x: to min x
      {1, 0, 700, 50, 640, 50},      // anywhere else: to max x
      {1, 0, 300, 50, 640, 50},      // even inside the limits
      {0, 1, 300, 10, 300, 200},     // above min y
      {0, 1, 300, 900, 300, 760},    // below max y
      {1, 1, -70000, -1, 100, 200},  // kept as 16 bits
      {1, 1, 0, 0, 100, 200},        // a place of 0, put back like any other
  };
  // The order of the limits is minX 100, minY 200, maxX 640, maxY 760.
  CameraLimits = {100, 200, 640, 760};
  for (const Case& c : cases) {
    // The first two fields are the overrun amounts and the last two are the held flags, each set
    // from its amount being nonzero.
    CameraOverrun = {c.overrunX, c.overrunY, c.overrunX != 0, c.overrunY != 0};
    CameraX = c.x;
    CameraY = c.y;
    ClampCamera();
    EXPECT_EQ(CameraX, c.clampedX) << c.x << "," << c.y;
    EXPECT_EQ(CameraY, c.clampedY) << c.x << "," << c.y;
    UnclampCamera();
    // An overrun axis is given back cut to 16 bits. For example, -70000 comes back as -70000 +
    // 65536 = -4464, while -1 stays -1. An axis without overrun keeps its full 32-bit value.
    EXPECT_EQ(CameraX, c.overrunX ? static_cast<int16_t>(c.x) : c.x);
    EXPECT_EQ(CameraY, c.overrunY ? static_cast<int16_t>(c.y) : c.y);
  }
}

// Sixty-five adds go to a list of 64. The 65th add, slot 128, finds no room, and entry 64 stays at
// -1, which ends the list.
TEST_F(LevelStateTest, PersistentListHoldsSixtyFourSlots) {
  for (int i = 0; i < 65; i++) {
    AddPersistentObject(i * 2);
  }
  // The last stored add is i = 63, and 63 * 2 = 126.
  EXPECT_EQ(PersistentList[63], 126);
  EXPECT_EQ(PersistentList[64], -1);
  for (int s = 0; s < 130; s++) {
    ObjectSlots[s].type = 78;
  }
  RestorePersistentObjects();
  EXPECT_EQ(ObjectSlots[126].state, 1);
  // Slot 127 is odd and so was never added.
  EXPECT_EQ(ObjectSlots[127].state, 0);
  EXPECT_EQ(ObjectSlots[128].state, 0);  // the 65th was not listed
  ClearPersistentList();
  // The restore stops at the -1 in entry 2. The 900 before it is skipped without ending the walk,
  // so slot 3 is still restored.
  PersistentList[0] = 900;  // not a slot: ignored
  PersistentList[1] = 3;
  PersistentList[2] = -1;
  RestorePersistentObjects();
  EXPECT_EQ(ObjectSlots[3].state, 1);
}

// Values a finished level leaves behind.
void DirtyTheGame() {
  // Most values here differ from what ExpectLevelStart and ExpectNewGameValues want, so each check
  // shows the reset wrote that field. UpSwitchLatch is the exception, because the reset keeps it.
  PlayerBlockRecord& p = PlayerBlock;
  CameraX = 500;
  CameraY = 600;
  CameraLimits.minX = 40;
  CameraLimits.minY = 50;
  CameraOverrun = {3, 4, true, true};
  PlayerSpeedX = 40;
  PlayerSpeedY = -15;
  RideVX = RideVY = 7;
  RideAngle = 12;
  PlayerFrozen = -1;
  UnderwaterFlag = -1;
  LeaveLevelFlag = -1;
  p.RingsCollected = 9;
  p.FallDistance = 30;
  p.FallYellDone = 1;
  p.SwayAmplitude = 3;
  p.SwayPhase = 1;
  LookOffset = 20;
  LookMode = 1;
  FootOffset = 2;
  p.PlayerState = 7;
  p.ReversedGravity = -1;
  p.TimerMode = 2;
  p.InvincibleTimer = 500;
  p.WaterBounce = p.DashUsed = p.DoubleJumpUsed = -1;
  p.SpinCharge = 1000;
  p.ZovakPoseCounter = 9;
  SpriteRecords[0].angle = 64;
  HurtFlash = 5;
  DeathFadeActive = 1;
  TeleportActive = -1;
  ClockPaused = -1;
  CountdownHurryMusic = -1;
  HudMessageTimer = 100;
  CompanionPaletteSlot = 4;
  PaletteFxLock = -1;
  BossBarMode = 1;
  // ResultsStart is dirtied to 0 because its reset value is -1, not 0.
  ResultsKind = RESULTS_AREA;
  ResultsStart = 0;
  ResultsStep = 70;
  CountdownExpired = -1;
  CountdownStop = -1;
  OverlayX = OverlayY = 8;
  RainPhase = 3;
  ShotHitPlayerType = 198;
  ProjectileSlots[39].type = 14;
  EffectSlots[19].type = 434;
  ScrollBoundActive = -1;
  PowerState = 3;
  UpSwitchLatch = -1;
  CompanionOffsetX = 37;
  // From here down come the game's lasting values. A new game replaces them, while a loaded game
  // or the next level keeps them. The health of 3 and 0 is below both maxima, so the refill can be
  // seen.
  p.Lives = 5;
  p.Score[0] = 1234;
  p.Score[1] = 5678;
  p.MaxHealth[0] = 60;
  p.MaxHealth[1] = 70;
  p.Health[0] = 3;
  p.Health[1] = 0;
  p.PlayerLevel[0] = 12;
  p.NextLifeScore[0] = 99;
  NextLevelScore[0] = 77;
  p.Ammo[0] = 9;
  p.ItemCounts[3] = 4;
  p.StoredItems[7] = 2;
  p.AttackPower = 9;
  p.EquippedItem = 2;
  p.EquippedWeapon = 3;
  p.GroundClass = 2;
  p.Air = 3;
  p.AirMax = 4;
  p.ShieldType = SHIELD_WATER;
  BlinkCounter = 30;
  InputLockAll = InputLockMove = -1;
  p.Hidden = -1;
}

// These fields are cleared on every kind of start: new game, loaded game, demo and next level.
void ExpectLevelStart() {
  const PlayerBlockRecord& p = PlayerBlock;
  EXPECT_EQ(CameraX, 0);
  EXPECT_EQ(CameraY, 0);
  EXPECT_EQ(CameraLimits.minX, 0);
  EXPECT_EQ(CameraLimits.minY, 0);
  EXPECT_EQ(CameraOverrun.x, 0);
  EXPECT_FALSE(CameraOverrun.heldX);
  EXPECT_FALSE(CameraOverrun.heldY);
  EXPECT_EQ(PlayerSpeedX, 0);
  EXPECT_EQ(PlayerSpeedY, 0);
  EXPECT_EQ(RideVX, 0);
  // The ride angle rests at 256 rather than at 0.
  EXPECT_EQ(RideAngle, 256);
  EXPECT_EQ(PlayerFrozen, 0);
  EXPECT_EQ(UnderwaterFlag, 0);
  EXPECT_EQ(LeaveLevelFlag, 0);
  EXPECT_EQ(p.RingsCollected, 0);
  EXPECT_EQ(p.FallDistance, 0);
  EXPECT_EQ(p.SwayAmplitude, 0);
  EXPECT_EQ(LookOffset, 0);
  EXPECT_EQ(LookMode, 0);
  EXPECT_EQ(FootOffset, 0);
  EXPECT_EQ(p.PlayerState, 0);
  EXPECT_EQ(p.ReversedGravity, 0);
  EXPECT_EQ(p.TimerMode, 0);
  EXPECT_EQ(p.InvincibleTimer, 0);
  EXPECT_EQ(p.DashUsed, 0);
  EXPECT_EQ(p.SpinCharge, 0);
  EXPECT_EQ(p.ZovakPoseCounter, 0);
  EXPECT_EQ(SpriteRecords[0].angle, 0);
  EXPECT_EQ(HurtFlash, 0);
  EXPECT_EQ(DeathFadeActive, 0);
  EXPECT_EQ(TeleportActive, 0);
  EXPECT_EQ(ClockPaused, 0);
  EXPECT_EQ(HudMessageTimer, 0);
  EXPECT_EQ(PaletteFxLock, 0);
  EXPECT_EQ(BossBarMode, 0);
  EXPECT_EQ(ResultsKind, RESULTS_NONE);
  EXPECT_EQ(ResultsStart, -1);
  EXPECT_EQ(ResultsStep, 0);
  EXPECT_EQ(CountdownExpired, 0);
  EXPECT_EQ(CountdownStop, 0);
  EXPECT_EQ(OverlayY, 0);
  EXPECT_EQ(RainPhase, 0);
  EXPECT_EQ(ShotHitPlayerType, 0);
  EXPECT_EQ(ProjectileSlots[39].type, 0);
  EXPECT_EQ(EffectSlots[19].type, 0);
  EXPECT_EQ(ScrollBoundActive, 0);
  EXPECT_EQ(PowerState, 0);
  EXPECT_EQ(CompanionOffsetX, 0);
  EXPECT_EQ(UpSwitchLatch, -1);  // one press fires one switch, even across a load
  // SetUp does not reset UpSwitchLatch, so it is cleared here for the tests that follow.
  UpSwitchLatch = 0;
  EXPECT_EQ(p.GroundClass, 0);
  // Health is refilled to whichever maxima the path leaves. That is 25 and 45 on a new game, and
  // the kept 60 and 70 on a loaded game.
  EXPECT_EQ(p.Health[0], p.MaxHealth[0]);
  EXPECT_EQ(p.Health[1], p.MaxHealth[1]);
  // Both the air value and its maximum come back as 15, whatever they were before.
  EXPECT_EQ(p.Air, 15);
  EXPECT_EQ(p.AirMax, 15);
  EXPECT_EQ(p.ShieldType, SHIELD_NONE);
  EXPECT_EQ(BlinkCounter, 0);
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_EQ(InputLockMove, 0);
  EXPECT_EQ(p.Hidden, 0);
}

// These are the new game's starting values. Health[0] is not checked here, because
// ExpectLevelStart already ties it to MaxHealth[0], which is 25.
void ExpectNewGameValues() {
  const PlayerBlockRecord& p = PlayerBlock;
  EXPECT_EQ(p.Lives, 3);
  EXPECT_EQ(p.MaxHealth[0], 25);
  EXPECT_EQ(p.MaxHealth[1], 45);
  EXPECT_EQ(p.Health[1], 45);
  EXPECT_EQ(p.Score[0], 0);
  EXPECT_EQ(p.Score[1], 0);
  EXPECT_EQ(p.NextLifeScore[0], 50000);
  EXPECT_EQ(p.PlayerLevel[0], 0);
  EXPECT_EQ(p.PlayerLevel[1], 4);
  EXPECT_EQ(NextLevelScore[0], 8670);
  EXPECT_EQ(NextLevelScore[1], 14670);
  EXPECT_EQ(p.Ammo[0], 0);
  EXPECT_EQ(p.ItemCounts[3], 0);
  EXPECT_EQ(p.StoredItems[7], 0);
  EXPECT_EQ(p.AttackPower, 5);
  EXPECT_EQ(p.EquippedItem, 0);
  EXPECT_EQ(p.EquippedWeapon, 0);
}

TEST_F(LevelStateTest, NewGame) {
  DirtyTheGame();
  PALETTE hardware;
  // Each screen entry has red i % 64, green 5 and blue 9. An entry in the level palette that kept
  // these colours came from the screen, and one that lost them came from a sprite.
  for (int i = 0; i < 256; i++) {
    hardware[i] = RGB{static_cast<unsigned char>(i % 64), 5, 9, 0};
  }
  InstallPalette(hardware);
  NewGameReset = -1;
  ResetLevelState();
  ExpectLevelStart();
  ExpectNewGameValues();
  // The reset consumes the request: NewGameReset is set back to 0.
  EXPECT_EQ(NewGameReset, 0);
  // The base palette is the whole installed palette, copied before the sprite colours are laid
  // over it.
  EXPECT_EQ(memcmp(LevelBasePalette, hardware, sizeof hardware), 0);
  // The characters' normal colours are their sprites' own, whatever the
  // screen showed; the rest is the screen's.
  EXPECT_EQ(memcmp(LevelPalette, SpriteRecords[1].palette, 32 * sizeof(RGB)), 0);
  // Entries 0..31 come from sprite 1 and entries 32..63 from sprite 0. Entries 64 and up keep the
  // screen's colours.
  EXPECT_EQ(memcmp(LevelPalette + 32, SpriteRecords[0].palette + 32, 32 * sizeof(RGB)), 0);
  EXPECT_EQ(memcmp(LevelPalette + 64, hardware + 64, (PAL_SIZE - 64) * sizeof(RGB)), 0);
  // The installed palette: the level's, with both characters' colours.
  EXPECT_EQ(InstalledPalette[100].r, 100 % 64);
  EXPECT_EQ(InstalledPalette[5].r, 1);   // sprite 1's palette
  EXPECT_EQ(InstalledPalette[40].r, 0);  // sprite 0's
  EXPECT_EQ(InstalledPalette[40].g, 40);
  // The special name or debug mode start with one unit of the first weapon.
  SpecialNameMode = -1;
  // The flag is set again because the first reset cleared it.
  NewGameReset = -1;
  ResetLevelState();
  // The new-game ammo is 1 here, not the 0 that ExpectNewGameValues checks.
  EXPECT_EQ(PlayerBlock.Ammo[0], 1);
}

// A loaded slot wins over the new-game request. Lives, score, levels, items and attack power are
// kept, and health is refilled to the loaded maxima. The equipped item and weapon are still
// cleared, unlike on the next-level path.
TEST_F(LevelStateTest, LoadedGameKeepsItsValues) {
  DirtyTheGame();
  SlotLoaded = -1;
  NewGameReset = -1;
  ResetLevelState();
  ExpectLevelStart();
  const PlayerBlockRecord& p = PlayerBlock;
  EXPECT_EQ(p.Lives, 5);
  EXPECT_EQ(p.Score[1], 5678);
  EXPECT_EQ(p.PlayerLevel[0], 12);
  EXPECT_EQ(NextLevelScore[0], 77);
  EXPECT_EQ(p.ItemCounts[3], 4);
  EXPECT_EQ(p.AttackPower, 9);
  EXPECT_EQ(p.Health[0], 60);
  EXPECT_EQ(p.Health[1], 70);
  EXPECT_EQ(p.EquippedItem, 0);
  EXPECT_EQ(p.EquippedWeapon, 0);
}

// DemoFreshLoad alone, with NewGameReset at 0, makes the reset a new game, and NewGameReset stays
// 0 afterwards.
TEST_F(LevelStateTest, DemoStartsANewGame) {
  DirtyTheGame();
  DemoPlayback = -1;
  DemoFreshLoad = -1;
  ResetLevelState();
  ExpectLevelStart();
  ExpectNewGameValues();
  EXPECT_EQ(NewGameReset, 0);
}

// A life lost inside a demo goes on with the game, as while it was recorded.
TEST_F(LevelStateTest, DemoReloadKeepsTheGame) {
  DirtyTheGame();
  PlayerBlock.Lives = 2;
  DemoPlayback = -1;
  // With DemoFreshLoad at 0, demo playback takes the path that keeps the game, so the 2 lives
  // stay.
  DemoFreshLoad = 0;
  ResetLevelState();
  EXPECT_EQ(PlayerBlock.Lives, 2);
}

// No flag is set, so the next-level path runs. Lives of 0 become 3, while the score, attack power
// and equipped item and weapon are kept.
TEST_F(LevelStateTest, NextLevelKeepsTheGame) {
  DirtyTheGame();
  PlayerBlock.Lives = 0;  // a lost last life is made good
  ResetLevelState();
  ExpectLevelStart();
  const PlayerBlockRecord& p = PlayerBlock;
  EXPECT_EQ(p.Lives, 3);
  EXPECT_EQ(p.Score[0], 1234);
  EXPECT_EQ(p.AttackPower, 9);
  EXPECT_EQ(p.EquippedItem, 2);
  EXPECT_EQ(p.EquippedWeapon, 3);
}

// Requests an object of the last level left for the objects of the next
// frame: a level start drops them, so no object of the new level acts on
// them (a lower scroll bound, a spring's push into a vehicle, a shuttle's
// carry, a muck patch's hold, which no patch would take again).
TEST_F(LevelStateTest, ALevelStartDropsTheObjectsRequests) {
  // Each of these four values is nonzero before the reset, so each check shows the reset zeroed
  // it.
  BottomLimitOverride = 300;
  SpringDirection = 1;
  ShuttleActiveType = 263;
  PlayerMucked = 1;
  ResetLevelState();
  EXPECT_EQ(BottomLimitOverride, 0);
  EXPECT_EQ(SpringDirection, 0);
  EXPECT_EQ(ShuttleActiveType, 0);
  EXPECT_EQ(PlayerMucked, 0);
}

// ContinueFlag keeps its -1 only when the last index equals the current one, and otherwise becomes
// 0. TriggerToggle follows the current index alone: it is -1 for 16 both from 16 and from 15, and
// 0 for 3.
TEST_F(LevelStateTest, ContinueFlagAndTriggerToggleFollowTheLevel) {
  struct Case {
    uint16_t last, current;
    int32_t continueFlag, toggle;
  } cases[] = {
      {16, 16, -1, -1},
      {15, 16, 0, -1},
      {0xFFFF, 3, 0, 0},
      {3, 3, -1, 0},
  };
  for (const Case& c : cases) {
    LastLevelIndex = c.last;
    ProgressRecord.CurrentLevelIndex = c.current;
    ContinueFlag = -1;
    // A 5 is a value no case expects, so each case shows the toggle was written.
    TriggerToggle = 5;
    ResetLevelState();
    EXPECT_EQ(ContinueFlag, c.continueFlag) << c.last << "->" << c.current;
    EXPECT_EQ(TriggerToggle, c.toggle) << c.current;
  }
  // This leaves the last and current indexes different, so later resets do not keep ContinueFlag.
  LastLevelIndex = 0xFFFF;
  ProgressRecord.CurrentLevelIndex = 0;
}

// Whatever map was there before, MakeEmptyLevel returns -1 and leaves a 10 by 30 map with maxX 0
// and maxY 760. Objects, cellset, flags and sprite set are emptied. A tile outside the new area,
// such as [100][100], is cleared too.
TEST_F(LevelStateTest, EmptyLevel) {
  InitTileMap(50, 50);
  TileMap[3][3] = 7;
  TileMap[100][100] = 7;
  ObjectCount = 12;
  ObjectSlots[11].type = 22;
  Cellset = 9;
  LevelFlags = 0xFF;
  LevelSpriteSet = 30;
  EXPECT_EQ(MakeEmptyLevel(), -1);
  EXPECT_EQ(MapWidth, 10);
  EXPECT_EQ(MapHeight, 30);
  EXPECT_EQ(CameraLimits.maxX, 0);
  EXPECT_EQ(CameraLimits.maxY, 760);
  EXPECT_EQ(TileMap[3][3], 0);
  EXPECT_EQ(TileMap[100][100], 0);
  EXPECT_EQ(ObjectSlots[11].type, 0);
  EXPECT_EQ(ObjectCount, 0);
  EXPECT_EQ(Cellset, 0);
  EXPECT_EQ(LevelFlags, 0);
  EXPECT_EQ(LevelSpriteSet, 0);
}

TEST_F(LevelStateTest, LoadingSecondsCount) {
  LoadingSeconds = 0;
  // Each tick adds one second.
  LoadingSecondsTick();
  LoadingSecondsTick();
  EXPECT_EQ(LoadingSeconds, 2);
}

}  // namespace
