// Switch groups: the tag-255 toggle of the switch-controlled machinery and
// the trigger action of each object type.
#include "level/triggers.h"

#include <iterator>

#include "level/levelpalette.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "media/music.h"
#include "media/sound.h"
#include "objects/movementaids.h"
#include "objects/objs.h"
#include "objects/terrain.h"
#include "shell/random.h"

// FireTrigger sets it to 1 after a stopping pass and to 0 after a restoring one; a start value of
// -1 counts as stopped, so the first tag-255 pass restores.
int32_t TriggerToggle = 0;

namespace {

constexpr uint8_t kToggleTag = 255;
// The state value that stops an object, both in the tag-255 pass and in several per-type actions.
constexpr uint8_t kStopped = 255;
constexpr int kDebrisPieces = 15;
constexpr int32_t kDebrisType = 131;

// The machinery that tag 255 stops and restarts.
bool Toggled(uint16_t type) {
  return type == 35 || type == 36 || type == 37 || type == 92;
}

// Called to the object that fired: a scene or the dialogue box fires with no
// object of its own, and the elevator then stays where it is.
void CallElevator(ObjectRecord& o) {
  // CurrentObject is the slot that fired. Any out-of-range value leaves the target at the
  // elevator's own y.
  int32_t caller = CurrentObject;
  o.work4 = caller >= 0 && caller < kObjectSlotCount ? ObjectSlots[caller].y : o.y;
  // work5 is 0 when the target lies above and 1 when below; an equal y keeps the old direction.
  if (o.work4 < o.y) {
    o.work5 = 0;
  } else if (o.work4 > o.y) {
    o.work5 = 1;
  }
  o.state = 32;
}

// Each firing advances state one step. With param2 0 the frames go 1, 1, 3, 4, 1, and drawFlags is
// set only for the second step; with param2 2 they go 0, 5, 6, and the fourth firing frees the
// object. Later firings change no frame.
void AnimatedProp(int32_t slot, ObjectRecord& o) {
  o.state++;
  if (o.param2 == 0) {
    switch (o.state) {
      case 1:
      case 5:
        o.frame = 1;
        break;
      case 2:
        o.frame = 1;
        o.drawFlags = 1;
        break;
      case 3:
        o.drawFlags = 0;
        o.frame = 3;
        break;
      case 4:
        o.frame = 4;
        break;
      default:
        break;
    }
  } else if (o.param2 == 2) {
    switch (o.state) {
      case 1:
        o.frame = 0;
        break;
      case 2:
        o.frame = 5;
        break;
      case 3:
        o.frame = 6;
        break;
      case 4:
        FreeObject(slot);
        break;
      default:
        break;
    }
  }
}

// Fifteen pieces of debris; three draws per piece in this order (demos).
void BurstProp(ObjectRecord& o) {
  PlaySound(102);
  for (int i = 0; i < kDebrisPieces; i++) {
    // For non-negative draws, mode is 0..2, vy is -16..-23 and vx is -2..3.
    int32_t mode = Rand() % 3;
    int32_t vy = -16 - Rand() % 8;
    int32_t vx = 3 - Rand() % 6;
    SpawnProjectile(o.x + 8, o.y + 96, kDebrisType, vx, vy, mode);
  }
  // Nothing stops a later firing from bursting again.
  o.frame = 1;
}

void SceneStart(ObjectRecord& o) {
  // Only the first firing acts; state 1 blocks the rest.
  if (o.state != 0) {
    return;
  }
  uint16_t level = ProgressRecord.CurrentLevelIndex;
  // Levels beyond the table keep the current music.
  if (level < std::size(ProgressRecord.LevelTable)) {
    uint8_t music = ProgressRecord.LevelTable[level].music;
    if (music != MUSIC_KEEP) {
      PlayMusic(music);
    }
  }
  PlayerBlock.InvincibleTimer = 0;
  if (o.param2 == 254 || o.param2 == 255) {
    PaletteFxLock = -1;
  }
  o.state = 1;
}

void AmbientSound(ObjectRecord& o) {
  // States 3 and 4 alternate, 255 becomes 0, and any other state becomes 254, including 254
  // itself.
  if (o.state == 3) {
    o.state = 4;
  } else if (o.state == 4) {
    o.state = 3;
  } else if (o.state == 255) {
    o.state = 0;
  } else {
    o.state = 254;
  }
}

// Clears five cells in the row below y and five in the row above.
void EraseTiles(const ObjectRecord& o) {
  // Columns o.x to o.x + 128, 32 apart; points outside the map are ignored by SetTile.
  for (int k = 0; k < 5; k++) {
    SetTile(o.x + 32 * k, o.y + 16, 0);
    SetTile(o.x + 32 * k, o.y - 16, 0);
  }
}

void CompanionWakes(int32_t slot, const ObjectRecord& o) {
  // The position is read before FreeObject, so the new object does not depend on the freed record.
  int32_t x = o.x;
  int32_t y = o.y;
  FreeObject(slot);
  CreateObject(x, y, 255, 0, 1);
}

// Fires the next tag on its last count and goes.
void RelayCounter(int32_t slot, ObjectRecord& o) {
  // With param1 7 and param2 3, the third firing of tag 7 fires tag 8 and frees the relay. The
  // nested FireTrigger runs while the outer pass is still walking the slots.
  o.param2--;
  if (o.param2 == 0) {
    uint8_t next = static_cast<uint8_t>(o.param1 + 1);  // 255 relays to 0: wraps as a byte
    FireTrigger(next);
    FreeObject(slot);
  }
}

void RunAction(int32_t slot) {
  ObjectRecord& o = ObjectSlots[slot];
  switch (o.type) {
    case 1:
    case 65:
    case 66:
    case 140:
    case 167:
    case 188:
    case 208:
    case 220:
    case 293:
    case 333:
    case 401:
    case 402:
    case 403:
    case 405:
    case 430:
    case 436:
      // Each firing advances one step.
      o.state++;
      break;
    case 4:
    case 152:
    case 253:
    case 285:
    case 291:
    case 309:
    case 350:
    case 418:
    case 420:
    case 438:
    case 450:
      // Set rather than incremented: later firings put a running object back to 1.
      o.state = 1;
      break;
    case 13:
    case 92:
      // A type-92 object tagged 255 is restored by the toggle pass and then stopped here, so it
      // ends stopped after every tag-255 firing.
      o.state = kStopped;
      break;
    case 15:
    case 412:
      CallElevator(o);
      break;
    case 31:
    case 32:
    case 33:
      // Only the lift and its cabin reopen from state 4.
      if (o.state == 0 || (o.state == 4 && o.type != 31)) {
        PlaySound(114);
        o.state = 1;
      } else if (o.state == 2) {
        PlaySound(114);
        o.state = 3;
      }
      break;
    case 64:
      AnimatedProp(slot, o);
      break;
    case 69:
      if (o.state == 0) {
        o.state = 1;
      } else if (o.state == 3) {
        o.state = 4;
      }
      break;
    case 81:
    case 82:
    case 351:
    case 352:
      if (o.state != kStopped) {
        // The running state is kept in work1; firing again while stopped changes nothing.
        o.work1 = o.state;
        o.state = kStopped;
      }
      break;
    case 84:
    case 90:
    case 269:
    case 416:
      // Any non-zero frame becomes 0.
      o.frame = o.frame == 0 ? 1 : 0;
      PlaySound(22);
      break;
    case 88:
      if (o.state == 0) {
        o.state = 1;
      }
      break;
    case 89:
      // Other param2 values are replayed unchanged on each firing.
      if (o.param2 == 24) {
        o.param2 = 45;
      } else if (o.param2 == 45) {
        o.param2 = 24;
      }
      PlayMusic(o.param2);
      break;
    case 91:
      if (o.param2 == 1) {
        o.param2 = 2;
      } else if (o.param2 == 3) {
        o.param2 = 4;
      }
      break;
    case 93:
      if (o.param2 == 254 || o.param2 == 255) {
        FreeObject(slot);
      }
      break;
    case 99:
    case 199:
    case 281:
    case 302:
    case 406:
      FreeObject(slot);
      break;
    case 110:
      if (o.param2 == 0) {
        o.state++;
      } else if (o.param2 == 1) {
        FreeObject(slot);
      }
      break;
    case 111:
      if (o.param2 == 255) {
        o.param2 = 0;
        o.state = 1;
        PlayVoice(5);
      }
      break;
    case 130:
      if (o.param2 == 1) {
        o.state = o.state == 0 ? 1 : 0;
      }
      break;
    case 132:
      BurstProp(o);
      break;
    case 135:
      if (o.param2 == 255) {
        o.state = 1;
      } else if (o.param2 == 0) {
        o.param1 = 0;  // the sign stops answering its tag
      }
      break;
    case 139:
    case 381:
      o.frame++;
      break;
    case 146:
      o.param2 = 1;
      break;
    case 148:
      SceneStart(o);
      break;
    case 196:
      AmbientSound(o);
      break;
    case 203:
      LoopLayer = o.param2 & 1;
      break;
    case 207:
      o.frame++;
      // The frame is incremented even on the firing that frees the object.
      if (o.frame == 5 || o.param2 == 1) {
        FreeObject(slot);
      }
      break;
    case 209:
      o.state++;
      if (o.state == 3) {
        o.state = 0;
      }
      break;
    case 245:
      // With CameraY 1000 and maxY 1500 the override becomes 1200. When CameraY + 200 reaches
      // maxY, nothing changes.
      if (o.param2 == 255 && CameraY + 200 < CameraLimits.maxY) {
        BottomLimitOverride = static_cast<int16_t>(CameraY + 200);  // a 16-bit request
      }
      break;
    case 249:
      o.state = 2;
      break;
    case 252:
      EraseTiles(o);
      break;
    case 254:
      CompanionWakes(slot, o);
      break;
    case 256:
      if (o.state == 0 || o.state == 1) {
        FreeObject(slot);
      }
      break;
    case 262:
      // Any state but 1 becomes 1.
      o.state = o.state == 1 ? 2 : 1;
      break;
    case 263:
      o.param2 = 0;
      break;
    case 305:
      o.work2 = 1;
      break;
    case 310:
      o.x += 18;
      o.drawFlags = 1;
      break;
    case 314:
      if (o.state != kStopped) {
        o.state = 128;
      }
      break;
    case 379:
      RelayCounter(slot, o);
      break;
    case 380:
      o.frame++;
      if (o.frame == 2) {
        FreeObject(slot);
      }
      break;
    case 410:
      if (o.state == 0) {
        PlaySound(57);
        o.state = 1;
      }
      break;
    case 413:
      o.state = 0;
      break;
    case 422:
      o.state = o.state == 3 ? 4 : 3;
      break;
    default:
      break;  // no action
  }
}

}  // namespace

bool TagCarried(uint8_t tag, int32_t except) {
  // Stops at ObjectCount or the array size, whichever is smaller; type 0 marks an empty slot.
  for (int32_t slot = 0; slot < ObjectCount && slot < kObjectSlotCount; slot++) {
    const ObjectRecord& o = ObjectSlots[slot];
    if (slot != except && o.type != 0 && o.param1 == tag) {
      return true;
    }
  }
  return false;
}

void FireTrigger(uint8_t tag) {
  if (tag == kToggleTag) {
    for (int32_t slot = 0; slot < ObjectCount && slot < kObjectSlotCount; slot++) {
      ObjectRecord& o = ObjectSlots[slot];
      // Every listed type is affected, whatever its tag.
      if (!Toggled(o.type)) {
        continue;
      }
      if (TriggerToggle == 0) {
        // hitPoints holds the running state while the object is stopped.
        o.hitPoints = o.state;
        o.state = kStopped;
      } else {
        o.state = static_cast<uint8_t>(o.hitPoints);
      }
    }
    // Any non-zero value, -1 included, becomes 0.
    TriggerToggle = TriggerToggle == 0 ? 1 : 0;
  }
  // The count is read again each time: actions create and free objects.
  for (int32_t slot = 0; slot < ObjectCount && slot < kObjectSlotCount; slot++) {
    const ObjectRecord& o = ObjectSlots[slot];
    // Matching objects created during the pass in later slots are acted on in this same pass.
    if (o.type != 0 && o.param1 == tag) {
      RunAction(slot);
    }
  }
}
