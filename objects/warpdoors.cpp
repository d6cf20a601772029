// Warp doors and elevator doors.
// Types: 309 warp door; 418, 420 elevator door (a left panel, its right panel
// and a partner pair on another floor).
#include "objects/warpdoors.h"

#include "level/pickups.h"
#include "level/player.h"
#include "media/background.h"
#include "media/sound.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

namespace {

constexpr uint8_t kElevatorSound = 64;
constexpr int kPanelWidth = 96;

enum ElevatorState : uint8_t {
  LIFT_CLOSED = 0,
  LIFT_OPENING = 1,
  LIFT_OPEN = 2,
  LIFT_CARRYING = 3,
  LIFT_ARRIVING = 4,
  LIFT_CLOSING_AFTER = 5,
};

bool Holds(int32_t slot, uint16_t type) {
  return slot >= 0 && slot < kObjectSlotCount && ObjectSlots[slot].type == type;
}

bool UpKey() {
  return IsKeyDown(SCAN_UP) != 0;
}

}  // namespace

void ObjWarpDoorRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  if (o.param2 == 0) {
    // Locked until its group fires; then it opens in two steps for good.
    if (o.state == 1) {
      o.tick++;
      if (o.tick == 10) {
        o.tick = 0;
        o.frame++;
        if (o.frame == 2) {
          o.state = 0;
          o.param2 = 1;
        }
      }
    }
    return;
  }
  // A door without its partner has nowhere to go.
  if (!Holds(o.work1, o.type)) {
    return;
  }
  ObjectRecord& partner = ObjectSlots[o.work1];
  if (o.param2 == 2) {
    o.frame = partner.frame;
  }
  if (o.state == 0 && UpKey() && o.touching) {
    FadeOutClear();
    CameraX = partner.x - 125;
    CameraY = partner.y - 57;
    o.state = 1;
    partner.state = 1;  // a locked partner starts opening
  }
  if (o.state == 1 && !UpKey()) {
    o.state = 0;  // one warp per press
  }
}

void ObjElevatorDoorRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  bool rightPanel = (o.param2 & 1) != 0;
  bool paired = !rightPanel && Holds(o.work2, o.type);
  switch (o.state) {
    case LIFT_CLOSED:
      if (rightPanel) {
        return;
      }
      if (paired && o.touching && UpKey()) {
        PlaySound(kElevatorSound);
        o.state = LIFT_OPENING;
        if (Holds(o.work1, o.type)) {
          ObjectSlots[o.work1].state = LIFT_OPENING;
        }
        o.overrideWidth = o.overrideHeight = kPanelWidth;
        InputLockAll = -1;
      }
      break;
    case LIFT_OPENING:
    case LIFT_ARRIVING:
      o.tick = static_cast<uint8_t>(o.tick + 2);
      if (o.tick > kPanelWidth - 1) {
        o.tick = kPanelWidth;
        if (o.state == LIFT_OPENING) {
          o.param2 += 2;
          o.state = LIFT_OPEN;
        } else {
          o.param2 -= 2;
          o.state = LIFT_CLOSING_AFTER;
        }
      }
      o.overrideWidth = static_cast<uint8_t>(kPanelWidth - o.tick);
      break;
    case LIFT_OPEN:
    case LIFT_CLOSING_AFTER:
      o.tick = static_cast<uint8_t>(o.tick - 2);
      if (o.tick == 0) {
        if (o.state == LIFT_CLOSING_AFTER) {
          o.state = LIFT_CLOSED;
        } else if (paired) {
          const ObjectRecord& partner = ObjectSlots[o.work2];
          o.param2 -= 2;
          o.state = LIFT_CARRYING;
          o.work4 = partner.x - 112;
          o.work5 = partner.y - 52;
          SetPlayerHidden(1);
        } else {
          // The right panel (which has no link) and an unpaired door
          // opened by its group close again and carry no one.
          o.param2 -= 2;
          o.state = LIFT_CLOSED;
        }
      }
      o.overrideWidth = static_cast<uint8_t>(kPanelWidth - o.tick);
      break;
    case LIFT_CARRYING:
      if (PlayerDown || !paired) {
        break;
      }
      CameraX = o.work4;
      CameraY = o.work5;
      SetPlayerHidden(0);
      o.state = LIFT_CLOSED;
      {
        ObjectRecord& partner = ObjectSlots[o.work2];
        partner.state = LIFT_ARRIVING;
        partner.param2 += 2;
        if (Holds(partner.work1, partner.type)) {
          ObjectRecord& panel = ObjectSlots[partner.work1];
          panel.state = LIFT_ARRIVING;
          panel.param2 += 2;
        }
      }
      PlaySound(kElevatorSound);
      InputLockAll = 0;
      break;
    default:
      break;
  }
  if (o.param2 & 1) {
    o.x = o.work0 + o.tick;  // the right panel slides open
  }
}
