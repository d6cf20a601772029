// The sidekick's trap (type 140): a station that counts down and complains
// while in view, and a pursuer the hero must keep away from it.
#include "frontend/cinematic.h"
#include "level/hud.h"
#include "level/levelpalette.h"
#include "level/levelstate.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/background.h"
#include "media/dialogue.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "objects/storyexits.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"

namespace {

constexpr uint8_t kStation = 0;
constexpr uint8_t kStationDone = 1;
constexpr uint8_t kPursuer = 64;
constexpr int32_t kFallLimit = 40;
// The beaten pursuer's walk of the player (work0; work4 where he stood at the
// step).
constexpr int32_t kWalkStep = 1;
constexpr int32_t kWalkHeld = 2;
// tick of a beaten pursuer: its walk has locked the keys, and no one has
// given them back since.
constexpr uint8_t kWalkLocked = 1;

bool FacingLeft(const ObjectRecord& o) {
  return (o.drawFlags & 1) != 0;
}

// Where the player really stands: the camera is the player, and near a
// scroll limit the view is held there while he walks on.
int32_t PlayerCameraX() {
  return CameraOverrun.heldX ? CameraOverrun.x : CameraX;
}

// The pursuer's fall; lands on the tile under (x + 50, y + 102).
void PursuerAir(ObjectRecord& o) {
  if (o.work1 == 0) {
    return;
  }
  if (o.work1 < kFallLimit) {
    o.work1++;
  }
  if (o.work1 == 0) {
    o.work1 = 1;
  }
  o.y += o.work1 >> 1;
  o.frame = o.work1 < 0 ? 31 : 4;
  if (IsSolidTile(GetTile(o.x + 50, o.y + 102))) {
    o.work1 /= 2;
    ProbeFloor(&o.work1, o.x + 50, o.y + 102);
    o.y += o.work1;
    o.work1 = 0;
  }
}

// Its group's step wraps a beaten pursuer's 255 to 0: it waits again to come
// on screen and within reach, and then the chase starts again and the keys
// come back. True when that wait can no longer end: the keys its walk locked
// are still locked, and the player, whom the walk may have left sliding, has
// come to rest, so the view stays where it is. The view is noted in work3 and
// work4 for the next frame.
bool WaitNeverEnds(ObjectRecord& o) {
  bool still = PlayerSpeedX == 0 && PlayerSpeedY == 0 && o.work3 == CameraX && o.work4 == CameraY;
  o.work3 = CameraX;
  o.work4 = CameraY;
  return o.tick == kWalkLocked && still;
}

// Back to its walk and its line, the walk starting anew (work4 held the view).
void BeatenAgain(ObjectRecord& o) {
  o.work0 = 0;
  o.state = 255;
}

void PursuerChase(int32_t slot, ObjectRecord& o) {
  int32_t hotX = PlayerHotX + CameraX;
  int32_t hotY = PlayerHotY + CameraY;
  bool grounded = o.work1 == 0;
  if (PlayerDown && grounded) {
    o.frame = 6;
    return;
  }
  // A debug key; never part of a demo.
  if (DebugMode && !DemoRecord && !DemoPlayback && IsKeyDown(SCAN_F9)) {
    PlaySoundLoop(75);
    o.state = 4;
    return;
  }
  o.drawFlags = hotX < o.x + 51 ? 1 : 0;
  if (o.work2 != 0) {
    int32_t step = o.frame == 1 ? 5 : 12;
    o.x += FacingLeft(o) ? -step : step;
  }
  if (o.work5 != 0) {
    o.work5--;
  } else {
    if (hotX > o.x - 24 && hotX < o.x + 125 && hotY >= o.y && BlinkCounter == 0 && grounded) {
      NpcCycleSpeed = 20;
      o.frame = 3;
      o.work2 = 0;
      o.work5 = 20;
      if (!PlayerInvincible) {
        HurtKind = 2;
        HurtPlayer(3);
        PlayerSpeedX *= 2;
      }
    } else if (grounded && o.work2 == 0) {
      o.frame = 0;
    }
    if (grounded && o.work2 != 0) {
      NpcCycleSpeed = 7;
      o.frame = 1;
    }
    if (grounded) {
      if (hotY < o.y) {
        o.work1 = -15;
      } else {
        int32_t chance = Rand();
        if (chance % 300 == 0) {
          o.work1 = -15;
        }
      }
    }
    PursuerAir(o);
    if (o.work2 > 0) {
      o.work2--;
    }
  }
  if (hotX >= o.x && hotX <= o.x + 101) {
    o.work2 = 0;
  } else {
    int32_t chance = Rand();
    if (chance % 5 == 0) {
      int32_t length = Rand();
      o.work2 = 35 + length % 20;
    }
  }
  if (o.touching && PlayerAttacking) {
    o.state = 3;
    o.work3 = o.frame > 1 ? 12 : 4;
    PlaySound(1);
    // Only the attack hurts it; shots never do.
    if (DamageObject(slot, 0, -1) == 1) {
      StartMusicFade();
      o.state = 255;
    }
  }
}

}  // namespace

void SidekickTrapStation() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  if (PlayerDown) {
    CountdownStop = -1;
    o.work0++;
    if (o.work0 <= 24) {
      o.frame = 37;
      o.drawFlags = 0;
    } else {
      o.frame = 6;
      o.drawFlags = 1;
    }
    return;
  }
  if (o.state == 0) {
    StartCountdown(0, 45, 0);
    o.frame = 13;
    o.state = 1;
    return;
  }
  if (o.state == 1 && CountdownExpired) {
    PlaySound(17);
    o.tick = 0;
    o.state = 2;
  }
  if (!o.onScreen) {
    ClockPaused = 0;
    o.drawFlags = 0;
    o.frame = 0;
    o.tick = 0;
  } else if (o.state == 1 && o.tick < 150) {
    o.tick++;
    if (o.tick == 150) {
      o.drawFlags = 1;
      o.frame = 6;
      PlaySound(50);
      ShowHudMessage("FENNO: \"HEY!  KEEP HIM AWAY FROM HERE!\"");
      ClockPaused = -1;  // the clock stands while the station is in view
    }
  } else if (o.state == 2) {
    o.tick++;
    if (o.tick == 40) {
      ShowHudMessage("FENNO: \"READY! GET HIM OVER HERE!\"");
      FireTrigger(140);
      PlaySound(46);
      o.frame = 0;
      o.drawFlags = 1;
      o.state = 3;
    }
  }
  if (o.state == 4) {
    o.frame = 52;
    o.param2 = kStationDone;
  }
}

void SidekickTrapPursuer() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  Debug0 = o.hitPoints;
  if (InputLockAll == 0) {
    o.tick = 0;  // the keys are free: waiting for the chase locks no one
  }
  switch (o.state) {
    case 0:
      InstallPaletteRange(SpriteRecords[140].palette, 80, 144);
      o.work3 = CameraX;
      o.work4 = CameraY;
      o.state = 1;
      break;
    case 1:
      if (!o.onScreen) {
        // Beaten, its group fired, and out of view of a locked player who
        // has stopped: the view never brings it in, and the chase would
        // never give the keys back.
        if (WaitNeverEnds(o)) {
          BeatenAgain(o);
        }
        break;
      }
      if (ActiveCharCopy == CHAR_LIRAE) {
        FreeObject(slot);  // the chase is the hero's
        return;
      }
      PaletteFxLock = -1;
      o.drawFlags = 1;
      o.state = 128;
      break;
    case 128:
      if (o.x <= CameraX + 219) {
        PlayerSpeedX = 0;
        PlayMusic(15);
        InputLockAll = 0;
        o.state = 2;
        o.work0 = 0;  // a new chase: the last walk is over
      } else if (WaitNeverEnds(o)) {
        BeatenAgain(o);  // in view but never within reach: the same
      }
      break;
    case 2:
      PursuerChase(slot, o);
      break;
    case 3:
      o.x += FacingLeft(o) ? o.work3 : -o.work3;
      o.frame = 9;
      o.work3--;
      if (o.work3 <= 0) {
        o.state = 2;
      }
      break;
    case 4:
      o.frame = 51;
      o.drawFlags = PlayerHotX + CameraX < o.x + 51 ? 1 : 0;
      break;
    case 255:
      if (o.work1 != 0) {
        PursuerAir(o);
        break;
      }
      o.frame = 13;
      InputLockAll = -1;
      o.tick = kWalkLocked;
      // A walk that a wall or the level's edge holds up (he stood still
      // since the last step) ends there: the line follows where he stands,
      // or the locked player would walk on the spot for ever.
      if (o.work0 == kWalkStep && PlayerCameraX() == o.work4) {
        o.work0 = kWalkHeld;
      }
      if (o.work0 != kWalkHeld && o.x >= CameraX + 320) {
        PlayerSpeedX = 15;
        o.work0 = kWalkStep;
        o.work4 = PlayerCameraX();
      } else if (o.work0 != kWalkHeld && o.x <= CameraX + 219) {
        PlayerSpeedX = -15;
        o.work0 = kWalkStep;
        o.work4 = PlayerCameraX();
      } else {
        SetPlayerFacing(1);
        if (RunDialogue(221, 5) == 0) {
          o.state = 254;
        }
      }
      break;
    case 254:
      NpcCycleSpeed = 10;
      o.frame = 1;
      o.x += 5;
      if (o.x >= CameraX + 320) {
        FreeObject(slot);
        ProgressRecord.CurrentLevelIndex = static_cast<uint16_t>(FindLevel(2803));
        FadeOutClear();
        LeaveLevelFlag = -1;  // the next level starts at once
        return;
      }
      break;
    default:
      break;
  }
  if (o.state < 254 && o.x > CameraLimits.maxX + 220) {
    o.x = CameraLimits.maxX + 220;
  }
}

void ObjSidekickSceneRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  if (o.param2 == kStation) {
    SidekickTrapStation();
  } else if (o.param2 == kPursuer) {
    SidekickTrapPursuer();
  } else if (o.param2 == kStationDone && o.state == 1) {
    o.frame = 3;
    o.drawFlags = 0;
  }
}
