// Doors, switches, triggers and level exits.
// Types: 13 teleporter pad; 31, 268, 374, 417 power door (and 69 unless its
// param2 is 128); 69 rising gate; 78 checkpoint; 81, 351 closed door and 82,
// 352 open door; 84, 90, 269, 416 up switch; 91 power switch; 93 touch
// trigger; 152 spawner; 199 shot switch; 218 timer trigger; 371 alarm core;
// 410 riser; 429 level exit; 450 trigger relay.
#include "objects/doors.h"

#include <allegro.h>
#include <string.h>

#include <iterator>

#include "level/camera.h"
#include "level/hud.h"
#include "level/levelpalette.h"
#include "level/levelstate.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/background.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"

uint8_t PowerState = 0;
int32_t UpSwitchLatch = 0;
int32_t TeleportPad = -1;
bool TeleportLockLifted = false;
CheckpointClockRecord CheckpointClock = {0, 0, 0};
uint8_t CheckpointClockSaved = 0;

const uint16_t ExitMapTable[kExitMapCount] = {700, 1300, 1301, 1302, 2800, 1303, 1400, 1401, 1402, 1403};

const SpawnEntry SpawnTable[kSpawnEntryCount] = {
    {23, 0, 1},  {23, 0, 2},  {217, 0, 0}, {17, 0, 0},  {224, 0, 0}, {225, 0, 0}, {226, 0, 0}, {233, 1, 0},
    {233, 2, 0}, {233, 3, 0}, {233, 4, 0}, {233, 5, 0}, {233, 6, 0}, {233, 7, 0}, {233, 8, 0}, {233, 9, 0},
    {245, 0, 2}, {243, 0, 3}, {231, 0, 0}, {281, 0, 0}, {138, 1, 0}, {91, 7, 0},  {243, 1, 0},
};

namespace {

enum Sound : uint8_t {
  SND_DEBUG_TRIGGER = 31,
  SND_BEAM = 45,
  SND_TELEPORT_START = 46,
  SND_TELEPORT_ARRIVE = 47,
  SND_ALARM = 48,
  SND_REFUSED = 50,
  SND_LIGHTNING = 84,
  SND_GATE_DOWN = 96,
  SND_POWER_ON = 100,
  SND_POWER_OFF = 101,
  SND_GATE_OPEN = 110,
  SND_DOOR_OPEN = 114,
  SND_DOOR = 22,
};

constexpr uint8_t kInert = 128;          // teleporter: stand-on only
constexpr uint8_t kNextStopPad = 255;    // teleporter: leave to the NEXT STOP menu
constexpr uint8_t kGateParam = 128;      // type 69 as a rising gate
constexpr uint8_t kToggleRequest = 255;  // door: its group asked it to toggle
constexpr uint8_t kShown = 255;          // power door: closed, message shown
constexpr int kTeleportWait = 30;
constexpr int32_t kOffPadFrames = 60;  // teleporter: off the pad this long, the teleport ends
constexpr int kDoorOpenFrames = 50;
constexpr uint8_t kAlarmMusic = 20;
constexpr int kNextStopScreen = 11;

enum PowerMode : uint8_t {
  POWER_NONE = 0,
  POWER_OFF = 1,
  POWER_COMING_ON = 2,
  POWER_ON = 3,
  POWER_GOING_OFF = 4,
  POWER_DIMMED = 5,
  POWER_LIGHTNING = 6,
  POWER_ALARM = 7,
};

// The red alarm colours, built once when the alarm starts.
PALETTE AlarmPalette;

bool UpKey() {
  return IsKeyDown(SCAN_UP) != 0;
}

bool IsPlayerColour(int i) {
  return i >= 64 && i <= 79;  // the lamps and the HUD keep their colours
}

uint8_t Lower(uint8_t v, uint8_t by) {
  return v <= by ? 0 : static_cast<uint8_t>(v - by);
}

void Darken(RGB* pal) {
  for (int i = 0; i < 192; i++) {
    if (!IsPlayerColour(i)) {
      pal[i].r = Lower(pal[i].r, 32);
      pal[i].g = Lower(pal[i].g, 32);
      pal[i].b = Lower(pal[i].b, 32);
    }
  }
}

void Dim(RGB* pal) {
  for (int i = 0; i < 192; i++) {
    if (!IsPlayerColour(i)) {
      pal[i].r = Lower(pal[i].r, 12);
      pal[i].g = Lower(pal[i].g, 12);
      pal[i].b = Lower(pal[i].b, 8);
    }
  }
}

uint8_t Brighten(uint8_t v) {
  return v + 24 > 63 ? 63 : static_cast<uint8_t>(v + 24);
}

// Frames the player has been off the pad holding his teleport; counted anew
// whenever the teleport passes to a pad.
int32_t OffPadFrames = 0;

void HandTeleportTo(int32_t slot) {
  TeleportPad = slot;
  OffPadFrames = 0;
}

bool ValidPartner(int32_t slot, uint16_t type) {
  return slot >= 0 && slot < kObjectSlotCount && ObjectSlots[slot].type == type;
}

void PowerDoor(ObjectRecord& o) {
  int32_t h = o.type == 69 ? 128 : 96;
  uint8_t openSound = o.type == 69 ? SND_GATE_OPEN : SND_DOOR_OPEN;
  if (o.touching) {
    // A door risen above the player's head lets the player pass under it.
    if (PlayerScreenY + CameraY < o.y + h && o.state != 2) {
      PushOutSides(32);
    }
    if (PowerState == POWER_OFF) {
      if (o.state == 0) {
        PlaySound(SND_REFUSED);
        ShowHudMessage("NO POWER -- DOOR CANNOT OPEN!");
        o.state = kShown;
      }
    } else if (o.param2 == 4) {
      if (o.state == 0) {
        PlaySound(SND_REFUSED);
        ShowHudMessage("MUST FIND A SWITCH TO OPEN THIS DOOR");
        o.state = kShown;
      }
    } else if (o.state == 0) {
      bool open = false;
      if (o.param2 == 0) {
        open = true;
      } else if (o.param2 <= 3) {
        if (HasAccessCard(static_cast<uint8_t>(o.param2 - 1))) {
          ShowCardRequired(static_cast<uint8_t>(o.param2 + 3), "ACCEPTED");
          open = true;
        } else {
          ShowCardRequired(o.param2, "TO OPEN");
          PlaySound(SND_REFUSED);
          o.state = kShown;
        }
      }
      if (open) {
        PlaySound(openSound);
        o.state = 1;
      }
    } else if (o.state == 2) {
      o.tick = 0;  // stays open while the player is in the doorway
    } else if (o.state == 3) {
      o.state = 1;
    }
  } else if (o.state == kShown) {
    o.state = 0;
  }

  if (o.state == 1) {
    if (o.y > o.work0) {
      o.y -= 4;
    } else {
      o.state = 2;
    }
  } else if (o.state == 2) {
    // A switch-only door stays open until its group fires again.
    if (o.param2 != 4) {
      o.extBottom = static_cast<int16_t>(h);
      o.tick++;
      if (o.tick == kDoorOpenFrames) {
        o.tick = 0;
        o.state = 3;
      }
    }
  } else if (o.state == 3) {
    if (o.y < o.work1) {
      o.y += 4;
    } else {
      o.extBottom = 0;
      o.state = kShown;
    }
  }
}

void OpenDoor(ObjectRecord& o) {
  if (o.work0) {
    o.drawFlags = DRAW_MIRROR_X;
    o.x += 16;
  } else {
    o.x -= 32;
  }
  PlaySound(SND_DOOR);
  o.type++;
  PushOutSides(16);
}

void ClosedDoor(ObjectRecord& o) {
  if (o.state == kToggleRequest) {
    o.state = static_cast<uint8_t>(o.work1);
    OpenDoor(o);
    return;
  }
  if (!o.touching) {
    o.work2 = 0;
    return;
  }
  if (o.state == 0) {
    OpenDoor(o);
    return;
  }
  int16_t d = static_cast<int16_t>(o.x - CameraX);  // 16-bit screen x
  bool walkingIn = (PlayerHotX < d && PlayerSpeedX > 0) || (PlayerHotX > d && PlayerSpeedX < 0);
  if (!walkingIn) {
    PushOutSides(16);
    return;
  }
  PlayerSpeedX = 0;
  if (o.state >= 1 && o.state <= 3) {
    if (HasAccessCard(static_cast<uint8_t>(o.state - 1))) {
      ShowCardRequired(static_cast<uint8_t>(o.state + 3), "ACCEPTED");
      OpenDoor(o);
      return;
    }
    ShowCardRequired(o.state, "TO OPEN");
    // The refusal sounds once per approach; the line repeats while pushed.
    if (o.work2 == 0) {
      PlaySound(SND_REFUSED);
      o.work2 = -1;
    }
  } else if (o.state == 4) {
    ShowHudMessage("MUST FIND A SWITCH TO OPEN THIS DOOR");
  } else if (o.state == 5) {
    ShowHudMessage("DOOR IS SECURITY LOCKED");
  }
  PushOutSides(16);
}

void OpenedDoor(ObjectRecord& o) {
  int32_t lastFrame = o.type == 82 ? 2 : 1;
  o.tick++;
  if (o.tick < 5) {
    return;
  }
  o.tick = 0;
  if (o.state != kToggleRequest) {
    if (o.frame < lastFrame) {
      o.frame++;
    }
    return;
  }
  if (o.frame > 0) {
    o.frame--;
  }
  if (o.frame == 0) {
    o.state = static_cast<uint8_t>(o.work1);
    o.type--;
    if (o.work0) {
      o.drawFlags = DRAW_MIRROR_X;
      o.x -= 16;
    } else {
      o.x += 32;
    }
  }
}

void Lightning(ObjectRecord& o) {
  if (o.state == 0) {
    o.tick++;
    if (o.tick == 20) {
      o.tick = 0;
      int32_t r = Rand();
      if (r % 15 == 0) {
        memcpy(LevelPalette, InstalledPalette, sizeof(PALETTE));
        o.state = 1;
      }
    }
  } else if (o.state == 1) {
    PlaySound(SND_LIGHTNING);
    PALETTE flash;
    for (int i = 0; i < PAL_SIZE; i++) {
      flash[i] = LevelPalette[i];
      if (!IsPlayerColour(i)) {
        flash[i].r = Brighten(flash[i].r);
        flash[i].g = Brighten(flash[i].g);
        flash[i].b = Brighten(flash[i].b);
      }
    }
    InstallPalette(flash);
    o.state = 2;
  } else if (o.state == 2) {
    o.tick++;
    if (o.tick == 20) {
      InstallPalette(LevelPalette);
      o.tick = 0;
      o.state = 0;
    }
  }
}

void Alarm(ObjectRecord& o) {
  if (o.state == 0) {
    InstallPaletteRange(black_palette, 208, 223);
    memcpy(AlarmPalette, InstalledPalette, sizeof(PALETTE));
    for (int i = 192; i <= 202; i++) {
      AlarmPalette[i].r = AlarmPalette[i].r > 46 ? 63 : static_cast<uint8_t>(AlarmPalette[i].r + 16);
      AlarmPalette[i].g = 0;
      AlarmPalette[i].b = 0;
    }
    PlaySoundLoop(SND_ALARM);
    PlayMusic(kAlarmMusic);
    TriggerToggle = -1;
    o.state = 1;
  } else if (o.state == 1) {
    if (o.tick == 0) {
      InstallPaletteRange(LevelBasePalette, 192, 202);
    } else if (o.tick == 25) {
      InstallPaletteRange(AlarmPalette, 192, 202);
    }
    o.tick++;
    if (o.tick == 27) {
      o.tick = 0;
    }
  }
}

void PowerMode(ObjectRecord& o) {
  if (!o.onScreen || o.param2 == PowerState) {
    return;
  }
  // A switch fired while its change already runs only follows it.
  bool settle = (PowerState == POWER_ON && o.param2 == POWER_COMING_ON) ||
                (PowerState == POWER_OFF && o.param2 == POWER_GOING_OFF);
  if (settle) {
    o.param2 = PowerState;
  } else {
    PowerState = o.param2;
    PALETTE scratch;
    memcpy(scratch, LevelBasePalette, sizeof(PALETTE));
    memcpy(LevelPalette, LevelBasePalette, sizeof(PALETTE));
    switch (PowerState) {
      case POWER_OFF:
        Darken(scratch);
        break;
      case POWER_COMING_ON:
        Darken(scratch);
        PlaySound(SND_POWER_ON);
        StopSound(SND_POWER_OFF);
        FadePaletteRange(scratch, LevelBasePalette, 0, PAL_SIZE - 1, 4);
        o.param2 = POWER_ON;
        FireTrigger(255);
        break;
      case POWER_GOING_OFF:
        Darken(scratch);
        PlaySound(SND_POWER_OFF);
        StopSound(SND_POWER_ON);
        FadePaletteRange(LevelBasePalette, scratch, 0, PAL_SIZE - 1, 4);
        o.param2 = POWER_OFF;
        FireTrigger(255);
        break;
      case POWER_DIMMED:
        Dim(scratch);
        break;
      default:
        break;
    }
    if (PowerState != POWER_COMING_ON && PowerState != POWER_ON) {
      InstallPalette(scratch);
    }
    memcpy(LevelPalette, scratch, sizeof(PALETTE));
  }
  if (CompanionPaletteSlot) {
    InstallPaletteRange(SpriteRecords[255].palette, 1, 31);
  }
  BuildRgbTables();
}

// The beam goes off and the keys come back: the arrival's end, also for a
// teleport that lost the player.
void EndTeleport(ObjectRecord& o, uint8_t state) {
  o.tick = 0;
  o.state = state;
  HandTeleportTo(-1);
  InputLockAll = 0;
  TeleportActive = 0;
  PlaySound(SND_BEAM);
  OverlayX = 0;
}

}  // namespace

void ObjTeleporterRun() {
  const int32_t slot = CurrentObject;
  ObjectRecord& o = Self();
  if (ReversedGravityCopy) {
    return;
  }
  const bool carrying = TeleportPad == slot && (o.state == 1 || o.state == 255);
  if (carrying && InputLockAll == 0) {
    TeleportLockLifted = true;
  }
  if (!o.touching) {
    if (o.state == 254) {
      o.state = 0;
    }
    // Off the pad mid-teleport (over its edge, knocked off, or beside the pad
    // he was sent to), nothing would ever give his keys back: after a while
    // off it the teleport ends where he is. Keys another gave back are his
    // already, and whatever locks them after is not the teleport's to lift.
    if (carrying && !TeleportLockLifted) {
      OffPadFrames++;
      if (OffPadFrames >= kOffPadFrames) {
        EndTeleport(o, o.state == 1 ? 0 : 254);
      }
    }
    return;
  }
  if (carrying) {
    OffPadFrames = 0;
  }
  LookReset = 1;
  if (PlayerSpeedY >= 0) {
    StandOnObject(16);
  }
  // A pad without its partner carries no one; an inert pad sends no one,
  // but a player sent to it arrives there.
  const bool arriving = carrying && o.state == 255;
  if (!arriving && (o.param2 == kInert || (o.param2 != kNextStopPad && !ValidPartner(o.work0, 13)))) {
    return;
  }
  if (o.state == 0) {
    PlaySound(SND_TELEPORT_START);
    o.work1 = CameraX;
    o.state = 1;
    HandTeleportTo(slot);
    TeleportLockLifted = false;
    PlayerSpeedY = -2;
    InputLockAll = -1;
    TeleportActive = -1;
    PlayerSpeedX = 0;
    PlaySound(SND_BEAM);
    OverlayX = o.x - CameraX + 9;
  } else if (o.state == 1) {
    CameraX = o.work1;
    if (LookOffset != 0) {
      o.tick = 0;
    }
    o.tick++;
    if (o.tick < kTeleportWait) {
      return;
    }
    o.tick = 0;
    if (o.param2 == kNextStopPad) {
      // A pad naming no table entry leads to level 0, as a missing map does.
      ProgressRecord.CurrentLevelIndex =
          o.param1 < std::size(ExitMapTable) ? static_cast<uint16_t>(FindLevel(ExitMapTable[o.param1])) : 0;
      LeaveLevelFlag = -1;
      OS_command = kNextStopScreen;
      FadeOutClear();
      return;
    }
    const ObjectRecord& partner = ObjectSlots[o.work0];
    CameraX = partner.x - 128;
    CameraY = partner.y - (PlayerScreenY + 100);
    HandTeleportTo(o.work0);
    PlaySound(SND_TELEPORT_ARRIVE);
    FireTrigger(o.param1);
  } else if (o.state == 255) {
    OverlayX = o.x - CameraX + 9;
    o.tick++;
    if (o.tick == kTeleportWait) {
      EndTeleport(o, 254);
    }
  }
}

void ObjPowerDoorRun() {
  PowerDoor(Self());
}

void ObjRisingGateRun() {
  ObjectRecord& o = Self();
  if (o.param2 != kGateParam) {
    PowerDoor(o);
    return;
  }
  if (o.state == 1) {
    o.work0 = o.y - 128;
    o.state = 2;
    PlaySound(SND_GATE_OPEN);
  } else if (o.state == 2) {
    o.y -= 4;
    if (o.y <= o.work0) {
      o.work0 = o.y + 128;
      o.state = 3;
    }
  } else if (o.state == 4) {
    o.y += 32;
    if (o.y >= o.work0) {
      o.y = o.work0;
      o.state = 5;
      PlaySound(SND_GATE_DOWN);
    }
  }
}

void ObjCheckpointRun() {
  ObjectRecord& o = Self();
  if (o.touching && o.state == 0) {
    PlaySound(SND_BEAM);
    CheckpointX = CameraX;
    CheckpointY = CameraY;
    o.state = 1;
    AddPersistentObject(CurrentObject);
    if (o.param2 == 1) {
      CheckpointClockSaved = 1;
      CheckpointClock = {TimerMinutes, TimerSeconds, MillisecondClock.load()};
    }
  }
  if (o.state == 1) {
    o.frame = 1;
  }
  if (o.param2 == 1 && CheckpointClockSaved && TimerMinutes == 0 && TimerSeconds == 0) {
    TimerMinutes = CheckpointClock.minutes;
    TimerSeconds = CheckpointClock.seconds;
    MillisecondClock = CheckpointClock.milliseconds;
  }
}

void ObjDoorRun() {
  ObjectRecord& o = Self();
  if (o.type == 81 || o.type == 351) {
    ClosedDoor(o);
  } else {
    OpenedDoor(o);
  }
}

void ObjUpSwitchRun() {
  ObjectRecord& o = Self();
  if (!o.touching) {
    return;  // the latch waits for a release over a switch
  }
  if (!UpKey()) {
    UpSwitchLatch = 0;
  } else if (UpSwitchLatch == 0) {
    UpSwitchLatch = -1;
    FireTrigger(o.param1);
  }
}

void ObjPowerSwitchRun() {
  ObjectRecord& o = Self();
  if (o.param2 == POWER_LIGHTNING) {
    Lightning(o);
  } else if (o.param2 == POWER_ALARM) {
    Alarm(o);
  } else {
    PowerMode(o);
  }
}

void ObjTouchTriggerRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  uint8_t tag = o.param1;
  bool touched = o.touching != 0;
  // The group it fires may reuse a freed slot: a freed trigger writes no more.
  bool freed = false;
  if (o.param2 == 254 && o.work0 != 0) {
    FreeObject(slot);
    freed = true;
  }
  if (!freed) {
    o.work0 = 1;
  }
  if (touched && o.state == 0) {
    if (!freed) {
      o.state = 1;
      if (o.param2 >= 1 && o.param2 <= 9) {
        o.param2--;
        if (o.param2 == 0) {
          FreeObject(slot);
        }
      } else if (o.param2 > 9) {
        FreeObject(slot);
      }
    }
    if (DebugMode) {
      PlaySound(SND_DEBUG_TRIGGER);
    }
    FireTrigger(tag);
  } else if (!touched && !freed) {
    o.state = 0;
  }
}

void ObjSpawnerRun() {
  ObjectRecord& o = Self();
  if (o.state == 0) {
    return;
  }
  o.state = 0;
  // A table entry that does not exist creates nothing.
  if (o.param2 < std::size(SpawnTable)) {
    const SpawnEntry& e = SpawnTable[o.param2];
    CreateObject(o.x, o.y, e.type, e.param1, e.param2);
  }
}

void ObjShootSwitchRun() {
  ObjectRecord& o = Self();
  o.drawFlags = DRAW_TRANSLUCENT;
  if (o.hitByShot == 25 || o.hitByShot == 198) {
    FireTrigger(o.param1);  // its own action may free it
  }
}

void ObjTimerTriggerRun() {
  ObjectRecord& o = Self();
  o.tick++;
  if (o.tick >= o.param2) {
    o.tick = 0;
    FireTrigger(o.param1);
  }
}

void ObjAlarmCoreRun() {
  ObjectRecord& o = Self();
  if (!o.onScreen) {
    return;
  }
  if (o.state == 0) {
    int32_t red = Rand() % 64;
    InstallColour(91, RGB{static_cast<unsigned char>(red), 0, 0, 0});
    if (o.hitByShot != 0) {
      SpawnProjectile(o.x - 20, o.y + 14, 198, 0, 0, 0);
      o.state = 1;
      FireTrigger(o.param1);
    }
  } else if (o.state == 1) {
    InstallColour(91, RGB{16, 16, 16, 0});
  }
}

void ObjRiserRun() {
  ObjectRecord& o = Self();
  if (o.state != 1) {
    return;
  }
  o.y -= 2;
  o.tick = static_cast<uint8_t>(o.tick + 2);
  if (o.tick == (o.param2 == 1 ? 96 : 192)) {
    o.state = 2;
    FireTrigger(static_cast<uint8_t>(o.param1 + 1));  // tag 255 fires 0: wraps as a byte
  }
}

void ObjLevelExitRun() {
  ObjectRecord& o = Self();
  if (!o.touching) {
    return;
  }
  FadeOutClear();
  // Skipping past the last level stops at the table's end entry.
  int32_t next = ProgressRecord.CurrentLevelIndex + 1 + o.param2;
  ProgressRecord.CurrentLevelIndex = static_cast<uint16_t>(next > kLevelCount ? kLevelCount : next);
  LeaveLevelFlag = -1;
}

void ObjTriggerRelayRun() {
  ObjectRecord& o = Self();
  if (o.state != 0) {
    o.state = 0;
    FireTrigger(o.param2);
  }
}
