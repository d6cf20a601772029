// Camera clamp, level-state reset, persistent objects, loading seconds and
// the empty level.
#include "level/levelstate.h"

#include <allegro.h>
#include <string.h>

#include "frontend/saveslots.h"
#include "level/camera.h"
#include "level/demo.h"
#include "level/effects.h"
#include "level/hud.h"
#include "level/jga.h"
#include "level/levelpalette.h"
#include "level/loadlevel.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/status.h"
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

CameraOverrunRecord CameraOverrun = {0, 0, false, false};
int32_t NewGameReset = 0;
int32_t PersistentList[kPersistentMax + 1] = {-1};
std::atomic<int32_t> LoadingSeconds{0};

namespace {

// The level where the switch-controlled platforms start stopped.
constexpr uint16_t kToggledLevel = 16;

void SetNewGameValues() {
  PlayerBlockRecord& p = PlayerBlock;
  p.Lives = 3;
  p.MaxHealth[CHAR_ZOVAK] = 25;
  p.MaxHealth[CHAR_LIRAE] = 45;
  p.PlayerLevel[CHAR_ZOVAK] = 0;
  p.PlayerLevel[CHAR_LIRAE] = 4;
  for (int c = 0; c < 2; c++) {
    p.Score[c] = 0;
    p.NextLifeScore[c] = 50000;
    NextLevelScore[c] = 8670 + 1500 * p.PlayerLevel[c];
  }
  for (int i = 0; i < 8; i++) {
    p.Ammo[i] = 0;
    p.ItemCounts[i] = 0;
    p.StoredItems[i] = 0;
  }
  p.AttackPower = 5;
  if (SpecialNameMode || DebugMode) {
    p.Ammo[0] = 1;
  }
}

// Remembers the camera's place on one axis and puts it on the lower limit
// when below it, else on the upper one.
void HoldAxis(int& camera, int16_t& at, bool& held, int32_t lower, int32_t upper) {
  at = static_cast<int16_t>(camera);  // 16 bits, as kept
  held = true;
  camera = camera < lower ? lower : upper;
}

void NoteAxis(int& camera, int16_t& at, bool& held, int32_t lower, int32_t upper) {
  if (camera < lower || camera >= upper) {
    HoldAxis(camera, at, held, lower, upper);
  } else {
    at = 0;
    held = false;
  }
}

}  // namespace

void NoteCameraOverrun() {
  CameraOverrunRecord& o = CameraOverrun;
  NoteAxis(CameraX, o.x, o.heldX, CameraLimits.minX, CameraLimits.maxX);
  NoteAxis(CameraY, o.y, o.heldY, CameraLimits.minY, CameraLimits.maxY);
}

void ClampCamera() {
  CameraOverrunRecord& o = CameraOverrun;
  if (o.heldX) {
    HoldAxis(CameraX, o.x, o.heldX, CameraLimits.minX, CameraLimits.maxX);
  }
  if (o.heldY) {
    HoldAxis(CameraY, o.y, o.heldY, CameraLimits.minY, CameraLimits.maxY);
  }
}

void UnclampCamera() {
  if (CameraOverrun.heldX) {
    CameraX = CameraOverrun.x;
  }
  if (CameraOverrun.heldY) {
    CameraY = CameraOverrun.y;
  }
}

void DropCameraOverrunX() {
  CameraOverrun.x = 0;
  CameraOverrun.heldX = false;
}

void ResetLevelState() {
  PlayerBlockRecord& p = PlayerBlock;
  // 1. Camera, speeds, the launch flight and the level-wide flags.
  CameraX = CameraY = 0;
  CameraLimits.minX = CameraLimits.minY = 0;
  CameraOverrun = CameraOverrunRecord{};
  PlayerSpeedX = PlayerSpeedY = 0;
  RideVX = RideVY = 0;
  RideAngle = 256;
  PlayerFrozen = 0;
  UnderwaterFlag = 0;
  LeaveLevelFlag = 0;

  // 2. The player's per-level values.
  p.RingsCollected = 0;
  p.FallDistance = 0;
  p.FallYellDone = 0;
  p.SwayAmplitude = 0;
  p.SwayPhase = 0;
  LookOffset = 0;
  LookMode = 0;
  FootOffset = 0;
  p.PlayerState = 0;
  p.ReversedGravity = 0;
  p.TimerMode = 0;
  p.InvincibleTimer = 0;
  p.WaterBounce = p.DashUsed = p.DoubleJumpUsed = 0;
  p.SpinCharge = 0;
  p.ZovakPoseCounter = 0;
  SpriteRecords[0].angle = 0;

  // 3. The level subsystem's flags and pools.
  HurtFlash = 0;
  DeathFadeActive = 0;
  TeleportActive = 0;
  TeleportPad = -1;
  TeleportLockLifted = false;
  ClockPaused = 0;
  CountdownHurryMusic = 0;
  HudMessageTimer = 0;
  CompanionPaletteSlot = 0;
  PaletteFxLock = 0;
  BossBarMode = 0;
  ResultsKind = RESULTS_NONE;
  ResultsStart = -1;
  ResultsStep = 0;
  CountdownExpired = 0;
  CountdownStop = 0;
  OverlayX = OverlayY = 0;
  RainPhase = 0;
  ShotHitPlayerType = 0;
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  // The last level may have ended on an explosion: it is not this level's.
  ClearExplosionQueue();
  StatusCursor = 0;
  ClearEffects();
  ScrollBoundActive = 0;
  PowerState = 0;
  GameOverPending = 0;
  Debug0 = Debug1 = 0;
  BottomLimitOverride = 0;
  SpringDirection = 0;
  ShuttleActiveType = 0;
  PlayerMucked = 0;
  NextFTB = 0;
  CompanionOffsetX = 0;  // the follower starts beside the hero, not where the last level left it
  // The objects' ten-frame cycle starts with the level, not where the last
  // level left it.
  ObjectFrameCycle = 0;

  // 4-5. A scene's hand-back survives only on the same level; one level
  // starts with its switch-controlled machinery stopped.
  if (LastLevelIndex != ProgressRecord.CurrentLevelIndex) {
    ContinueFlag = 0;
  }
  TriggerToggle = ProgressRecord.CurrentLevelIndex == kToggledLevel ? -1 : 0;

  // 6. A new game (a demo always starts one; a life lost inside it keeps
  // the game going, as it did while the demo was recorded).
  if (DemoPlayback && DemoFreshLoad) {
    NewGameReset = -1;
  }
  // The loop layer outlives level loads; a demo must start from a known one
  // to replay as recorded.
  if (DemoPlayback || DemoRecord) {
    LoopLayer = 0;
  }
  if (NewGameReset) {
    memcpy(LevelBasePalette, InstalledPalette, sizeof LevelBasePalette);
    memcpy(LevelPalette, LevelBasePalette, sizeof LevelPalette);
    // The characters' normal colours are their own, not what the screen
    // still shows of the last play: a demo or game left while the hero was
    // invincible, under water or dying would hand those to every new level.
    for (int i = 0; i < 64; i++) {
      LevelPalette[i] = SpriteRecords[i < 32 ? 1 : 0].palette[i];
    }
    NewGameReset = 0;
    if (!SlotLoaded) {
      SetNewGameValues();
    }
    p.EquippedWeapon = 0;
    p.EquippedItem = 0;
  }

  // 7. Every level starts at full health.
  p.GroundClass = 0;
  p.Health[CHAR_ZOVAK] = p.MaxHealth[CHAR_ZOVAK];
  p.Health[CHAR_LIRAE] = p.MaxHealth[CHAR_LIRAE];
  p.Air = p.AirMax = 15;
  p.ShieldType = SHIELD_NONE;
  BlinkCounter = 0;
  if (p.Lives == 0) {
    p.Lives = 3;
  }
  InputLockAll = InputLockMove = 0;
  p.Hidden = 0;

  // 8. A black screen with the level's palette and both characters' colours.
  if (screen != nullptr) {
    clear_bitmap(screen);
  }
  InstallPalette(LevelBasePalette);
  InstallPaletteRange(SpriteRecords[1].palette, 0, 31);
  InstallPaletteRange(SpriteRecords[0].palette, 32, 63);
}

void AddPersistentObject(int32_t slot) {
  for (int i = 0; i < kPersistentMax; i++) {
    if (PersistentList[i] == -1) {
      PersistentList[i] = slot;
      PersistentList[i + 1] = -1;
      return;
    }
  }
}

void RestorePersistentObjects() {
  for (int i = 0; i < kPersistentMax && PersistentList[i] != -1; i++) {
    int32_t slot = PersistentList[i];
    if (slot >= 0 && slot < kObjectSlotCount) {
      ObjectSlots[slot].state = 1;
    }
  }
}

void ClearPersistentList() {
  PersistentList[0] = -1;
}

void LoadingSecondsTick() {
  LoadingSeconds++;
}

int32_t MakeEmptyLevel() {
  if (!InitTileMap(10, 30)) {
    return 0;
  }
  if (!InitSprite(16)) {
    return 0;
  }
  memset(TileMap, 0, sizeof TileMap);
  ClearObjectSlots();
  // Harmless: the slots are empty, and the count would otherwise stay stale.
  ObjectCount = 0;
  LevelSpriteSet = 0;
  LoadSpriteSet(0, 0);
  Cellset = 0;
  LevelFlags = 0;
  return -1;
}
