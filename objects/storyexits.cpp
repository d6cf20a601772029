// Story objects that end levels.
// Types: 138 cinematic trigger; 148 landing capsule; 421 storm event and its
// pieces 422..424.
#include "objects/storyexits.h"

#include <string.h>

#include "level/camera.h"
#include "level/hud.h"
#include "level/jga.h"
#include "level/levelpalette.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/dialogue.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"

PALETTE StormSavedPalette;

namespace {

constexpr uint8_t kCinematic = 4;
constexpr uint8_t kNextStop = 11;
constexpr int kCompanionType = 255;
constexpr int kLandingFrames = 25;

void LeaveTo(int32_t mapId) {
  ProgressRecord.CurrentLevelIndex = static_cast<uint16_t>(FindLevel(mapId));
  OS_command = kNextStop;
  LeaveLevelFlag = -1;
}

// The results and story writes of a landed capsule.
void CapsuleLanded(ObjectRecord& o) {
  o.work0 = PlayerBlock.ActiveCharacter;
  o.state = 255;
  if (o.param2 == 2) {
    o.work0 = 2;
    o.state = 254;  // its line comes first, then the music
  } else {
    PlayMusic(33);
  }
  switch (o.param2) {
    case 0:
      StartAreaResults(3, 4, 0, 0, 0, 0, 0);
      break;
    case 1:
      StartAreaResults(2, 3, 5000, 4, 0, 0, 0);
      FireTrigger(static_cast<uint8_t>(o.param1 + 1));  // wraps as a byte
      break;
    case 3:
      StartAreaResults(3, 3, 7000, 4, 0, 0, 0);
      break;
    case 4:
      StartAreaResults(2, 3, 7000, 4, 0, 0, 0);
      MapMarker.pendingKey = o.param1;
      break;
    case 5:
      StartAreaResults(3, 3, 15000, 4, 0, 0, 0);
      ProgressRecord.NodeStates[2] = 3;
      break;
    case 6:
      StartAreaResults(3, 3, 10000, 4, 0, 0, 0);
      ProgressRecord.NodeStates[2] = 3;
      break;
    case 254:
      StartAreaResults(2, 4, 0, 5, 0, 0, 0);
      MapMarker.pendingKey = o.param1;
      break;
    case 255:
      StartAreaResults(1, 6, 10000, 4, 0, 5, 0);
      MapMarker.pendingKey = o.param1;
      break;
    default:
      break;
  }
}

void CapsuleLeaves(const ObjectRecord& o) {
  switch (o.param2) {
    case 3:
      LeaveTo(803);
      break;
    case 5:
      LeaveTo(1404);
      break;
    case 6:
      LeaveTo(900);
      MapMarker.character = 0;
      break;
    case 254:
      LeaveTo(LevelParams[0] * 100 + LevelParams[1]);
      break;
    case 255:
      LeaveTo(LevelParams[2] * 100 + LevelParams[3]);
      break;
    default:
      break;  // the level needs another exit
  }
}

}  // namespace

void ObjCinematicTriggerRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  bool reached = PlayerWorldLeft() >= o.x;
  if (reached) {
    PlayerSpeedX = 0;
    InputLockAll = -1;
    o.work0 = 1;
    if (LookOffset != 0) {
      LookMode = 3;
    }
  } else if (o.work0 != 0) {
    // Knocked back out of its reach before the hand-over: it holds him no
    // longer, and he walks back in by himself.
    o.work0 = 0;
    InputLockAll = 0;
  }
  if (PlayerSpeedY != 0 || LookOffset != 0 || !reached) {
    return;
  }
  o.tick = 0;
  if (o.param2 == 1) {
    FreeObject(slot);
  }
  LeaveLevelFlag = -1;
  OS_command = kCinematic;
}

void ObjScene148Run() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  switch (o.state) {
    case 0:
      if (o.param2 == 0) {
        o.state = 1;
      }
      break;
    case 1:
      o.tick++;
      if (o.tick < kLandingFrames) {
        break;
      }
      o.tick = 0;
      o.x = CameraX + 112;
      o.y = CameraY - 96;
      PlaySound(73);
      // The slot may have been reused since the companion left.
      if (CompanionPaletteSlot > 0 && CompanionPaletteSlot < kObjectSlotCount &&
          ObjectSlots[CompanionPaletteSlot].type == kCompanionType) {
        FreeObject(CompanionPaletteSlot);
        CompanionPaletteSlot = 0;
      }
      InstallPaletteRange(SpriteRecords[148].palette, 0, 128);
      BuildRgbTables();
      o.state = 2;
      break;
    case 2:
      o.tick ^= 1;
      if (o.tick == 0) {
        o.frame = (o.frame + 1) & 3;
        if (o.frame == 3) {
          o.work0 = (o.work0 + 1) & 3;
        }
      }
      if (!IsSolidTile(GetTile(o.x + 48, o.y + 95))) {
        o.y += 4;
        break;
      }
      if (o.work2 == 0) {
        o.work2 = 1;
        PlaySound(32);
        // Only 253 speaks of the 254s: it becomes one as it lands.
        bool speaks = (o.param2 >= 4 && o.param2 <= 6) || o.param2 == 253;
        if (o.param2 == 253) {
          o.param2 = 254;
        }
        if (speaks) {
          StopVoice(77);
          PlayVoice(77);
        }
      }
      if (o.frame == 2) {
        o.work1++;
        if (o.work1 == kLandingFrames) {
          CapsuleLanded(o);
        }
      }
      break;
    case 254:
      if (RunDialogue(0, 5) == 0) {
        InputLockAll = 0;  // nothing else would give the input back
        PlayMusic(33);
        o.state = 255;
      }
      break;
    case 255:
      if (o.param2 != 2 && ResultsKind == RESULTS_NONE) {
        CapsuleLeaves(o);
      }
      break;
    default:
      break;
  }
}

void ObjStormEventRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  switch (o.state) {
    case 0:
      if (!o.onScreen) {
        break;
      }
      StopMusic();
      PlayVoice(144);
      o.drawFlags = 1;
      o.work0 = -10;
      InputLockAll = -1;
      PlayerSpeedX = 0;
      CameraX = o.x - 320;
      memcpy(StormSavedPalette, InstalledPalette, sizeof(PALETTE));
      o.tick = 0;
      o.state = 1;
      break;
    case 1:
      if (o.tick == 0 || o.tick == 50 || o.tick == 100) {
        InstallPalette(WhitePalette);
      } else if (o.tick == 5 || o.tick == 55 || o.tick == 105) {
        InstallPalette(StormSavedPalette);
      }
      o.tick++;
      if (o.tick > 105) {
        o.tick = 0;
        o.state = 2;
      }
      break;
    case 2:
      o.tick++;
      if (o.tick == 125) {
        o.tick = 0;
        o.state = 3;
      }
      break;
    case 3:
      o.tick ^= 1;
      o.x += o.work0;
      if (o.work1 == 0) {
        if (o.touching) {
          HurtPlayer(0);
          PlayerSpeedX = -25;
          o.work0 = 15;
          o.work1 = 1;  // bounced: it slows down from here on
        } else if (!o.onScreen && o.x < CameraX) {
          // It rushed past a player standing higher or lower and out of the
          // view: it stops there, or the locked player would wait for ever.
          o.tick = 0;
          o.state = 4;
        }
        break;
      }
      if (o.tick == 0 && o.work0 > 1) {
        o.work0 /= 2;
      }
      if (o.work0 == 1) {
        o.tick = 0;
        o.state = 4;
      }
      break;
    case 4:
      o.tick++;
      if (o.tick == 75) {
        o.tick = 0;
        o.state = 5;
      }
      break;
    case 5:
      o.tick++;
      if (o.tick == 250) {
        PlayMusic(32);
        o.state = 6;
        int32_t x = o.x;
        int32_t y = o.y;
        CreateObject(x + 24, y - 3, 422, 254, 0);
        CreateObject(x + 24, y - 1, 423, 0, 0);
        CreateObject(x + 24, y - 1, 424, 0, 0);
      }
      break;
    default:
      break;
  }
}

namespace {

// The first piece hands the storm over to the scene; work2 marks it done.
void StormHandsOver(ObjectRecord& o) {
  LeaveLevelFlag = -1;
  OS_command = kCinematic;
  o.work2 = 1;
}

}  // namespace

void ObjStormPieceRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  int32_t base = o.type == 422 ? 2 : 0;
  if (o.type == 422 && (o.state == 3 || o.state == 4) && o.work2 == 0) {
    // Its group stopped it on its way, before it handed over: it hands over
    // now, or the storm's lock would hold for ever.
    StormHandsOver(o);
  }
  switch (o.state) {
    case 0: {
      int32_t k = o.type - 422;  // 0, 1, 2
      if (o.type == 422) {
        o.frame = 2;
      }
      o.work0 = o.x - 96 + 32 * k;
      o.drawFlags = 1;
      o.tick = static_cast<uint8_t>(1 + 15 * k);
      o.state = 10;
      break;
    }
    case 10:
      o.tick--;
      if (o.tick == 0) {
        o.state = 1;
      }
      break;
    case 1:
      o.work1++;
      if (o.work1 >= 5) {
        o.work1 = 0;
        o.frame = o.frame == base ? base + 1 : base;
      }
      o.x -= 2;
      if (o.x <= o.work0) {
        o.state = 2;
      }
      break;
    case 2:
      o.frame = 0;
      if (o.type == 422) {
        StormHandsOver(o);
        o.state = 3;
      }
      break;
    case 3:
      o.frame = 0;
      break;
    case 4:
      o.work1++;
      if (o.work1 >= 10) {
        o.work1 = 0;
        o.frame = o.frame == 0 ? 1 : 0;
      }
      break;
    default:
      break;
  }
}
