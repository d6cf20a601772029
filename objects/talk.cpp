// Talk, sign and story-flag objects.
// Types: 139 announcer; 166 runner; 257 warning; 281 story point;
// 291 partner switch; 295..299 talk signs and people.
#include "objects/talk.h"

#include <algorithm>

#include "level/camera.h"
#include "level/effects.h"
#include "level/levelpalette.h"
#include "level/levelstate.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/triggers.h"
#include "media/dialogue.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

int32_t TalkRequest = 0;
int32_t TalkMessages[3] = {202, 180, 204};

namespace {

constexpr int kBoxRow = 5;
constexpr int kCompanionType = 255;
constexpr int kRemarkFlag = 65;  // flag byte of the companion's remarks
constexpr uint8_t kFirstRemark = 0x40;
constexpr uint8_t kSecondRemark = 0x10;
constexpr uint8_t kLongTalkDone = 2;  // story byte 1
constexpr int kLongTalkFirst = 246;
constexpr int kLongTalkLast = 249;
constexpr int kTravelStep = 4;
constexpr int kTravelSnap = 3;

bool CompanionPresent() {
  return CompanionPaletteSlot > 0 && CompanionPaletteSlot < kObjectSlotCount &&
         ObjectSlots[CompanionPaletteSlot].type == kCompanionType;
}

// Moves v toward target by a step, landing on it within the snap distance.
int32_t Travel(int32_t v, int32_t target) {
  int32_t d = target - v;
  if (d >= -kTravelSnap && d <= kTravelSnap) {
    return target;
  }
  return d > 0 ? v + kTravelStep : v - kTravelStep;
}

// A line of the conversation belongs to this step: 217, 218 or 219.
bool LineDue(const ObjectRecord& o) {
  return o.param2 == 0 && o.work0 <= 4 && o.work0 % 2 == 0;
}

void BlastOff(int32_t slot, ObjectRecord& o) {
  for (int k = 0; k < 4; k++) {
    SpawnEffect(o.x, o.y, 29, 71, 64);
  }
  // The hero's colours go grey with a few dark reds, for the rest of the run.
  RGB* pal = SpriteRecords[1].palette;
  for (int i = 0; i < 32; i++) {
    uint8_t grey = static_cast<uint8_t>((pal[i].r + pal[i].g + pal[i].b) / 3);
    pal[i].r = pal[i].g = pal[i].b = grey;
  }
  pal[4] = pal[17] = pal[18] = RGB{0, 0, 0, 0};
  pal[14] = RGB{176, 0, 0, 0};
  pal[26] = RGB{112, 0, 0, 0};
  pal[29] = RGB{255, 0, 0, 0};
  InstallPaletteRange(pal, 0, 31);
  HurtPlayer(0);
  FreeObject(slot);
  FireTrigger(254);
  InputLockAll = 0;
}

}  // namespace

void ObjTalkSignRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  o.drawFlags = static_cast<uint8_t>((o.drawFlags & ~1) | (o.work0 == 0 ? 1 : 0));
  if (o.state != 0 && !o.touching) {
    // A talk broken off (a hit knocks him away) while its lock holds ends its
    // line and gives the input back: nothing else would, and no key could
    // start it again. A lock it no longer holds is someone else's.
    if (o.work4 != 0) {
      if (o.state == 1) {
        ResetDialogue();
      }
      InputLockAll = 0;
      o.work4 = 0;
    }
    o.state = 0;
  }
  switch (o.state) {
    case 0:
      if (o.touching && IsKeyDown(KeyItemUse)) {
        PlayerSpeedX = 0;
        int32_t half = o.type < kSpriteCount ? SpriteRecords[o.type].w / 2 : 0;
        o.work0 = PlayerHotX + CameraX >= o.x + half ? 1 : 0;
        o.state = 1;
      }
      break;
    case 1:
      o.work4 = 1;  // its line locks the input from here until state 2
      if (o.type != 298) {
        if (RunDialogue(o.work1, kBoxRow) == 0) {
          o.state = 2;
        }
        break;
      }
      // The long talk once per game, then only its last line.
      if (!(ProgressRecord.StoryBytes[1] & kLongTalkDone)) {
        if (RunDialogue(kLongTalkFirst + o.work3, kBoxRow) == 0) {
          o.work2 = 1;
          o.work3++;
          if (o.work3 >= kLongTalkLast - kLongTalkFirst) {
            ProgressRecord.StoryBytes[1] |= kLongTalkDone;
          }
        }
      } else if (RunDialogue(kLongTalkLast, kBoxRow) == 0) {
        o.work2 = 1;
        o.state = 2;
      }
      break;
    case 2:
      InputLockAll = 0;
      o.work4 = 0;
      break;
    default:
      break;
  }
}

void ObjStoryFlagRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  if (!o.onScreen) {
    return;
  }
  if (ActiveCharCopy == CHAR_ZOVAK && CompanionActive && CompanionPresent()) {
    uint8_t& flags = ProgressRecord.EventFlags[kRemarkFlag];
    if (o.param2 == 0 && !(flags & kFirstRemark)) {
      flags |= kFirstRemark;
      TalkRequest = 1;
    } else if (o.param2 == 1 && !(flags & kSecondRemark)) {
      flags |= kSecondRemark;
      TalkRequest = 2;
    } else if (o.param2 == 2) {
      TalkRequest = 3;
    }
  }
  FreeObject(slot);
}

void TalkSequenceStep() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  if (LineDue(o) && PlayerSpeedX == 0 && PlayerSpeedY == 0) {
    if (RunDialogue(217 + o.work0 / 2, kBoxRow) == 0) {
      o.work0++;
      o.state = 2;
    }
  }
  switch (o.state) {
    case 1: {
      // The lock waits for the next line; with none to follow (all three
      // said, or a partner without lines) nothing would lift it. A line the
      // group cuts short is never run again: it ends and the input comes back.
      bool cut = LineDue(o) && DialogueBox.visible;
      o.work0++;
      o.state = 0;
      if (LineDue(o)) {
        InputLockAll = -1;
      } else if (cut) {
        ResetDialogue();
        InputLockAll = 0;
      } else if (o.work3 != 0) {
        // Fired while the two change places, with no line to follow that
        // would change them again: the change goes on to its end, or he
        // would stay hidden and held for ever.
        o.state = 3;
      }
      break;
    }
    case 2:
      o.work3 = 1;  // changing places until state 4
      SetPlayerHidden(1);
      InputLockAll = -1;
      o.work1 = o.x;
      o.work2 = o.y;
      o.x = PlayerScreenX + CameraX;
      o.y = PlayerScreenY + CameraY;
      SetActiveCharacter(PlayerBlock.ActiveCharacter == CHAR_ZOVAK ? CHAR_LIRAE : CHAR_ZOVAK);
      o.state = 3;
      break;
    case 3: {
      PlayerFrozen = -1;
      PlayerHeldByObject = -1;
      StandingOnObject = -1;
      PlayerSpeedX = PlayerSpeedY = 0;
      int32_t tx = o.work1 - PlayerScreenX;
      int32_t ty = o.work2 - PlayerScreenY;
      int32_t cy = Travel(CameraY, ty);
      int32_t cx = Travel(CameraX, tx);
      if ((CameraOverrun.heldX && cx != tx) || (CameraOverrun.heldY && cy != ty)) {
        // A view held at a scroll limit is put back at the frame end, so a
        // travel from the held place never arrives: the camera travels from
        // where it really is, as far as it may go, and is held again for
        // the drawing.
        UnclampCamera();
        int32_t reach = CameraReachX();
        tx = std::clamp(tx, CameraLimits.minX - reach, CameraLimits.maxX + reach - 1);
        cy = Travel(CameraY, ty);
        cx = Travel(CameraX, tx);
        CameraY = cy;
        CameraX = cx;
        NoteCameraOverrun();
      } else {
        CameraY = cy;
        CameraX = cx;
      }
      if (cx == tx && cy == ty) {
        o.state = 4;
      }
      break;
    }
    case 4:
      o.work3 = 0;
      o.state = 0;
      InputLockAll = 0;
      SetPlayerHidden(0);
      PlayerFrozen = 0;
      PlayerHeldByObject = 0;
      StandingOnObject = 0;
      break;
    default:
      break;
  }
}

void ObjTalkSequenceRun() {
  TalkSequenceStep();
}

void ObjScriptedBlastRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  switch (o.param2) {
    case 1:
      if (o.tick < 5) {
        o.tick++;
        o.frame = 3;
      } else {
        o.frame = 4;
      }
      o.drawFlags = 1;
      return;
    case 2:
      o.frame = 1;
      return;
    case 255:
      break;
    default:
      return;  // its switch group steps the frame
  }
  o.frame = 1;
  switch (o.state) {
    case 0:
      if (o.onScreen && CameraX >= CameraLimits.maxX) {
        o.state = 1;
      }
      break;
    case 1:
      if (RunDialogue(126, kBoxRow) == 0) {
        o.state = 2;
      }
      break;
    case 2:
      o.angle = (o.angle + 25) & 255;
      o.tick++;
      if (o.tick == 50) {
        BlastOff(slot, o);
      }
      break;
    default:
      break;
  }
}

void ObjRunner166Run() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  if (o.param2 == 0 && !o.onScreen) {
    FreeObject(slot);
    return;
  }
  if (o.tick >= 1 && o.tick <= 14) {
    o.frame = 0;
  } else if (o.tick >= 15 && o.tick <= 29) {
    o.frame = 1;
  }
  if (o.param2 == 1) {
    if (o.work1 == 0) {
      o.work1 = 1;
      ClockPaused = -1;
      FireTrigger(2);
      o.work0 = -10;
      PlayVoice(2);
      PlayVoice(34);
    }
    if (o.work0 < 10) {
      o.work0++;
    }
    o.x += 5;
    o.y += o.work0 >> 1;
    if (o.x - 80 >= CameraX + 200) {
      FreeObject(slot);
      return;
    }
  } else if (o.param2 == 0 && o.tick >= 30) {
    if (o.tick == 30 && o.work1 == 0) {
      o.work1 = 1;
      PlayVoice(34);
    }
    if (o.work0 < 10) {
      o.work0++;
    }
    o.y += o.work0 >> 1;
    o.x += 1;
    o.frame = 2;
  }
  o.tick++;
}

void ObjWarningSignRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  if (o.state == 0) {
    if (!o.onScreen) {
      return;
    }
    PlaySound(52);
    o.state = 1;
  }
  o.drawFlags = DRAW_TRANSLUCENT;
  if (o.tick < 5) {
    o.x = CameraX + 91;
    o.y = CameraY + 68;
  } else {
    o.y = -64;
  }
  o.tick++;
  if (o.tick == 10) {
    o.tick = 0;
    o.work0++;
    if (o.work0 == 10) {
      FreeObject(slot);
    }
  }
}
