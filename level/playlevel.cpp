// The level play loop: start-up of a level, the frame in its fixed order, the
// debug keys, the low-health alarm, the exits and their common clean-up.
#include "level/playlevel.h"

#include <allegro.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <iterator>

#include "frontend/cinematic.h"
#include "frontend/title.h"
#include "level/camera.h"
#include "level/demo.h"
#include "level/effects.h"
#include "level/hud.h"
#include "level/triggers.h"
#include "level/levelpalette.h"
#include "level/levelstate.h"
#include "level/loadlevel.h"
#include "level/motion.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playerdraw.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/status.h"
#include "level/tilemap.h"
#include "level/twoplayer.h"
#include "media/background.h"
#include "media/dialogue.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/doors.h"
#include "objects/movementaids.h"
#include "objects/objs.h"
#include "objects/platforms.h"
#include "platform/dpmi.h"
#include "platform/timer.h"
#include "shell/files.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell/text.h"

int32_t ContinueFlag = 0;
int32_t GameOverPending = 0;
uint8_t AlarmMusic = 0;
int32_t Debug0 = 0, Debug1 = 0;
int32_t PoseRequest48 = 0;
int8_t PoseRequest64 = 127;

namespace {

// The first presented frame of a level fades in.
bool FirstFrame = true;

enum : int32_t {
  MUSIC_TITLE = 22,
  MUSIC_RESULTS_TEST = 28,
  MUSIC_GAME_OVER = 68,
  SOUND_ALARM_LOOP = 83,
  SOUND_DEBUG_COMPANION = 9,
  SPRITE_HERO_DYING = 50,
  SPRITE_PRINCESS_DYING = 49,
  TYPE_CONTINUE_MARKER = 143,
  TYPE_CONTINUE_ACTOR = 74,
  TYPE_COMPANION = 255,
  MAP_CONTINUE_WITH_ACTOR = 801,
};

int ActiveChar() {
  return PlayerBlock.ActiveCharacter != 0 ? 1 : 0;
}

// The debug keys that act on release wait here; the keyboard is updated by
// the library's own thread meanwhile.
void WaitKeyReleased(int scan) {
  while (KeyboardState(scan)) {
    RestMs(1);
  }
}

// Every exit ends here.
void LeaveLevel() {
  UnderwaterFlag = 0;
  ReuseSlots = 0;
  if (HighResMode != 0) {
    // The 640 x 400 mode is never switched on in this build; only the view
    // offsets it added are taken back.
    CameraX += 160;
    CameraY += 100;
    PlayerScreenX -= 160;
    PlayerScreenY -= 100;
    SpriteRecords[ActiveChar()].x -= 160;
    SpriteRecords[ActiveChar()].y -= 100;
  }
  if (PowerState != 0) {
    memcpy(LevelPalette, LevelBasePalette, 64 * sizeof(RGB));
  }
  StopSound(SOUND_ALARM_LOOP);
  ReleasePlayerStructures();
  if (TwoPlayerMode) {
    TwoPlayerMode = 0;
    ReloadHeroSprites(0);
  }
  // Recording ends the program after one level.
  FinishDemo();
}

void GameOverExit() {
  if (CurrentMusic != MUSIC_GAME_OVER) {
    PlayMusic(MUSIC_GAME_OVER);
  }
  ShowGameOver();
  OS_command = 0;
  LeaveLevel();
}

void DebugLines() {
  const PlayerBlockRecord& p = PlayerBlock;
  char line[128];
  snprintf(line, sizeof line, "%04X%04X  G: %d X %d  SM: %d", CameraX, CameraY, MapWidth, MapHeight,
           AlarmMusic);
  DrawSpriteText(0, 0, line, 0);
  snprintf(line, sizeof line, "H: %02d  V: %02d  SPD: %d  OVRMX: %d  OVRMY: %d", PlayerSpeedX, PlayerSpeedY,
           p.AnimSpeed, CheckpointX, CheckpointY);
  DrawSpriteText(0, 8, line, 0);
  snprintf(line, sizeof line, "PLX: %d  SPD: %d  C.PLAY: %d  MIDI(%d)", PlayerScreenX, p.SpinCharge,
           CurrentMusic, MidiPos.load());
  DrawSpriteText(0, 16, line, 0);
  // The second word is the column of the loop quarter last ridden.
  snprintf(line, sizeof line, "PDCC: %d  OUTPIX: %d  LS: %d  LC: %d", ExplosionCount, LoopColumn, LoopLayer,
           p.GroundClass);
  DrawSpriteText(0, 24, line, 0);
  snprintf(line, sizeof line, "DEBUG0: %d   DEBUG1: %d   TV: %d", Debug0, Debug1, p.FallDistance);
  DrawSpriteText(0, 32, line, 0);
  long freeKb = FreeMemoryKb();
  snprintf(line, sizeof line, "%ld/%ld   LOJ: %d  NXT: %d  ", freeKb, freeKb, ObjectCount, NextSlot);
  DrawSpriteText(0, 40, line, 0);
}

// Frame step 15, in the table's order.
void DebugKeys() {
  PlayerBlockRecord& p = PlayerBlock;
  const int ch = ActiveChar();
  if (KeyboardState(SCAN_G)) {
    DrawSpriteText(96, 96, "* CRACKERS MODE *", 0);
  }
  if (KeyboardState(SCAN_F2)) {
    DrawPaletteSwatch();
  }
  if (KeyboardState(SCAN_F4)) {
    GivePickup(5, 1, 0);
  }
  if (KeyboardState(SCAN_F3)) {
    p.ReversedGravity = p.ReversedGravity ? 0 : -1;
  }
  if (KeyboardState(SCAN_F6)) {
    WaitKeyReleased(SCAN_F6);
    AddScore(NextLevelScore[ch] - p.Score[ch]);
  }
  if (KeyboardState(SCAN_A)) {
    HurtPlayer(0);
  }
  if (KeyboardState(SCAN_B)) {
    HurtKind = 4;
    HurtPlayer(0);
  }
  if (KeyboardState(SCAN_C)) {
    GivePickup(3, 0, 99);
  }
  if (KeyboardState(SCAN_D)) {
    HurtPlayer(p.Health[ch]);
  }
  if (KeyboardState(SCAN_E)) {
    uint16_t quarter = static_cast<uint16_t>(p.MaxHealth[ch] / 4);
    if (p.Health[ch] >= quarter) {
      p.Health[ch] = static_cast<uint16_t>(quarter - 1);
    }
  }
  if (KeyboardState(SCAN_J)) {
    p.SwayAmplitude = 2;
  }
  if (KeyboardState(SCAN_H)) {
    PlayMusic(MUSIC_RESULTS_TEST);
    StartAreaResults(4, 4, 0, 3, 100000, 0, 0);
  }
  if (KeyboardState(SCAN_L)) {
    ShowHudMessage("LIFE");
    p.Health[ch] = p.MaxHealth[ch];
  }
  if (KeyboardState(SCAN_W)) {
    p.LevelFlagNoCompanion = -1;
    p.LevelByteCopy = 0x20;
  }
  if (KeyboardState(SCAN_F10)) {
    DebugLines();
  }
  char line[48];
  if (DemoRecord) {
    snprintf(line, sizeof line, "RECORD; TCKS (%d)", DemoFrameCounter);
    DrawSpriteText(0, 0, line, 0);
  } else if (DemoPlayback) {
    snprintf(line, sizeof line, "PLAYBACK; TCKS (%d)", DemoFrameCounter);
    DrawSpriteText(0, 0, line, 0);
  }
  if (KeyboardState(SCAN_F11)) {
    WaitKeyReleased(SCAN_F11);
    p.ActiveCharacter = p.ActiveCharacter == 0 ? 1 : 0;
  }
  if (KeyboardState(SCAN_F8)) {
    WaitKeyReleased(SCAN_F8);
    PlaySound(SOUND_DEBUG_COMPANION);
    CreateObject(0, 0, TYPE_COMPANION, 0, 0);
    CompanionActive = 1;
  }
  if (KeyboardState(SCAN_F9)) {
    StartDeathFade();
  }
  if (KeyboardState(SCAN_I) && KeyboardState(SCAN_L) && KeyboardState(SCAN_M)) {
    p.EquippedWeapon = 4;
    p.ItemCounts[0] = 99;
    p.ItemCounts[1] = 15;
    p.Ammo[0] = 1;
    p.Ammo[1] = 25;
    p.Ammo[2] = 100;
    p.Ammo[3] = 2000;
    // Entry 3 is the nuclear shield.
    for (int i = 0; i < static_cast<int>(std::size(p.StoredItems)); i++) {
      if (i != 3) {
        p.StoredItems[i] = 3;
      }
    }
    ShowHudMessage("BIG CHEAT");
  }
  if (KeyboardState(SCAN_P)) {
    WaitKeyReleased(SCAN_P);
  }
}

// Frame step 20: the level's first frame fades in from black.
void PresentLevelFrame() {
  if (!FirstFrame) {
    PresentFrame();
    return;
  }
  FirstFrame = false;
  PALETTE taken;
  memcpy(taken, InstalledPalette, sizeof taken);
  InstallPalette(black_palette);
  PresentFrame();
  FadePaletteRange(black_palette, taken, 0, PAL_SIZE - 1, 4);
}

// Frame step 21: true when the demo has ended.
bool DemoEnds() {
  if (!DemoPlaybackEnds()) {
    return false;
  }
  TitleEnterLatch = -1;
  // PlayMusic does nothing while a demo plays, so the title song goes on.
  FadeOutClear();
  PlayMusic(MUSIC_TITLE);
  OS_command = 0;
  DemoFrameCounter = 0;
  DemoInputByte = 0;
  return true;
}

}  // namespace

void LowHealthAlarm() {
  const PlayerBlockRecord& p = PlayerBlock;
  const int ch = ActiveChar();
  uint16_t health = p.Health[ch];
  if (health != 0 && health < p.MaxHealth[ch] / 4 && p.InvincibleTimer == 0) {
    bool holds = AlarmMusic == CurrentMusic && (MidiTranspose != 0 || MidiPos == 0);
    if (!holds) {
      MusicSlowdown = -1;
      MidiPause();
      MidiTranspose = -6;
      MidiResume();
      AlarmMusic = CurrentMusic;
    }
  } else if (AlarmMusic != 0) {
    MusicSlowdown = 0;
    MidiPause();
    MidiTranspose = 0;
    MidiResume();
    AlarmMusic = 0;
  }
}

void ContinueLevelSetup() {
  uint16_t index = ProgressRecord.CurrentLevelIndex;
  if (index >= kLevelTableSize) {
    return;
  }
  const LevelEntry& entry = ProgressRecord.LevelTable[index];
  if (entry.zone * 100 + entry.act != MAP_CONTINUE_WITH_ACTOR) {
    return;
  }
  CreateObject(0, 0, TYPE_CONTINUE_MARKER, 0, 0);
  CreateObject(SceneResumeX, SceneResumeY, TYPE_CONTINUE_ACTOR, 0, 0);
  InitSprite(TYPE_CONTINUE_ACTOR);
  CameraLimits.maxY = 0;
}

// A level's first frame runs its behaviours before any draw pass: they find
// the player, and the player's hot spot, where he starts, not where the last
// screen left them.
void PlacePlayerForFirstFrame() {
  PlacePlayerAtLevelStart();
  SetPlayerHotSpot();
}

void LoseLife() {
  PlayerBlock.Lives--;
  PALETTE from;
  memcpy(from, InstalledPalette, sizeof from);
  FadePaletteRange(from, black_palette, 0, PAL_SIZE - 1, 4);
  DeathKeyLatch = 0;
  DeathKeyHeld = 0;
  LoadLevel(static_cast<uint8_t>(ProgressRecord.CurrentLevelIndex));
  PlacePlayerForFirstFrame();
  if (ContinueFlag) {
    ContinueLevelSetup();
  }
}

bool StartLevelPlay(uint32_t seed) {
  // The dialogue box fires this level's triggers and pauses on its clock.
  DialogueHooks = DialogueServices{FireTrigger, &MillisecondClock, &ClockPaused};
  seed = StartDemo(seed);
  // Replays depend on this seed.
  Srand(seed);
  if (LastLevelIndex != ProgressRecord.CurrentLevelIndex) {
    ContinueFlag = 0;
  }
  GameOverPending = 0;
  FirstFrame = true;
  if (ContinueFlag) {
    ContinueLevelSetup();
  } else {
    LoadLevel(static_cast<uint8_t>(ProgressRecord.CurrentLevelIndex));
    if (PlayerBlock.LevelFlagCinematic) {
      OS_command = 4;
      LeaveLevel();
      return false;
    }
    PlacePlayerForFirstFrame();
  }
  return true;
}

bool PlayLevelFrame() {
  PlayerBlockRecord& p = PlayerBlock;

  // 1-2. The player moves; the camera follows and is clamped for drawing.
  PlayerMotion();
  if (GameOverPending) {
    GameOverPending = 0;
    GameOverExit();
    return true;
  }
  CameraAfterMotion();

  // 3-5. Background, objects and tiles, the objects behind the player.
  DrawBackground();
  PoseRequest48 = 0;
  PoseRequest64 = 127;
  LookReset = 0;
  UpdateFootOffset();
  ObjUpdateAll();
  ClearExplosionQueue();
  DrawTileMap();
  ObjDrawAll(-1);
  DrawShield(p.ActiveCharacter, 0);

  // 6-7. What the objects asked of the player this frame.
  if (PowerRingRequest) {
    p.Hidden = -1;
  }
  if (BlockedByWall) {
    PlayerPushing = -1;
  }
  if (PoseRequest48 != 0) {
    p.PlayerState = 48;
    p.AnimSpeed = static_cast<int8_t>(15 - PoseRequest48);
  }
  if (PoseRequest64 <= 126) {
    p.PlayerState = 64;
    p.AnimSpeed = static_cast<int8_t>(PoseRequest64 == 0 ? 0 : 15 - abs(PoseRequest64));
  }

  // 8. The player, blinking after a hit.
  if (!p.Hidden && ((BlinkCounter & 4) == 0 || (HurtKind == 4 && p.PlayerState == 9))) {
    if (p.ActiveCharacter == CHAR_ZOVAK) {
      AnimateZovak();
    } else {
      AnimateLirae();
    }
  }

  // 9. Counters; they stop at 0.
  if (HurtFlash != 0) {
    HurtFlash--;
  }
  if (DebugMode && KeyboardState(SCAN_R)) {
    GivePickup(5, 0, 250);
    StopMusic();
    PowerRingRequest = -1;
  }
  if (BlinkCounter != 0) {
    BlinkCounter--;
  }

  // 10. Everything in front of the player, then the overlays.
  DrawShield(p.ActiveCharacter, -1);
  UpdateProjectiles();
  DrawProjectiles();
  ObjDrawAll(0);
  UpdateEffects();
  CyclePalette();
  DrawHud();
  DrawAreaResults();
  DrawDialogueBox();

  // 11-12. Look, and the ring power sequence. An object the player is using
  // (a lift, a vehicle) cancels looking for this frame.
  if (LookDisabled) {
    LookDisabled = 0;
    if (LookMode == 1 || LookMode == 2) {
      LookMode = 3;
    }
  } else if (PlayerSpeedX == 0 && PlayerSpeedY == 0 && LookMode != 3 && p.SpinCharge == 0) {
    LookRequest();
  }
  if (PowerRingRequest) {
    ShowRingPowerSequence();
    PowerRingRequest = 0;
    p.Hidden = 0;
  }

  // 13. Game over once the last life's dying animation has run.
  int dyingSprite = p.ActiveCharacter == CHAR_ZOVAK ? SPRITE_HERO_DYING : SPRITE_PRINCESS_DYING;
  if (p.Lives == 0 && (p.PlayerState == 8 || p.Hidden || SpriteRecords[dyingSprite].frame > 2)) {
    GameOverExit();
    return true;
  }

  // 14-16.
  UnclampCamera();
  if (DebugMode) {
    DebugKeys();
  }
  if (p.LevelFlagRain) {
    p.LevelFlagRain = 1;
    RainPhase = static_cast<uint8_t>(RainPhase % 8 + 1);
  }

  // 17. The stage select, once the game is completed.
  if (KeyboardState(SCAN_Z) && (GameCompleted || DebugMode)) {
    OS_command = 1;
    LeaveLevel();
    return true;
  }

  // 18. Two players: the first player's half waits in lpBack unpresented.
  if (TwoPlayerMode) {
    SwapPlayerStructures();
    if (ObjectsEnabled == 0) {
      blit(buffer, lpBack, 0, 0, 0, 0, 320, 100);
      return false;
    }
  }

  // 19-20.
  LowHealthAlarm();
  PresentLevelFrame();

  // 21-24. Exits after the frame is shown.
  if (DemoPlayback && DemoEnds()) {
    LeaveLevel();
    return true;
  }
  if (!DebugMode && !DemoRecord && IsKeyDown(SCAN_ESC)) {
    if (ConfirmQuit()) {
      GameOverExit();
      return true;
    }
  }
  if (LeaveLevelFlag) {
    LeaveLevel();
    return true;
  }
  // A full recording buffer ends the recording like Escape.
  if (((DebugMode || DemoRecord) && KeyboardState(SCAN_ESC)) || DemoRecordFull()) {
    QuitRequested = -1;
    LeaveLevel();
    return true;
  }
  if (DebugMode && KeyboardState(SCAN_Y)) {
    OS_command = 10;
    LeaveLevel();
    return true;
  }
  return false;
}

void PlayLevel() {
  if (!StartLevelPlay(static_cast<uint32_t>(time(nullptr)))) {
    return;
  }
  while (!PlayLevelFrame()) {
  }
}
