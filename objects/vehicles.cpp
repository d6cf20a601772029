// Vehicles: objects that take the player along.
// Types: 256 ride cart, 305 cable car, 355 muck patch, 363 hover column.
#include "objects/vehicles.h"

#include <cmath>
#include <iterator>

#include "level/jga.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/movementaids.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "objects/platforms.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

const uint8_t CartSlopeBase[2] = {83, 0};
const uint8_t CartSlopeMap[2][6] = {{0, 1, 5, 3, 2, 4}, {0, 0, 0, 0, 0, 0}};
const int8_t CartSlopeDelta[6] = {2, -2, -1, 1, -1, 1};
int32_t CartJumpLatch = 0;
int32_t CableSlope = 0, CableFixY = 0;
uint8_t PlayerMucked = 0;

namespace {

constexpr uint16_t kMarkerType = 242;
constexpr uint8_t kRiderGroup = 2;  // the group the thrown rider (type 166) fires

bool Solid(int32_t x, int32_t y) {
  return IsSolidTile(GetTile(x, y)) != 0;
}

SpriteRecord& ActiveSprite() {
  return SpriteRecords[ActiveCharCopy == CHAR_LIRAE ? 1 : 0];
}

// The cart's table index of tile t; -1 when t is none of its slope tiles
// (a param2 above 1 has none).
int32_t CartSlopeIndex(uint8_t param2, uint8_t t) {
  if (param2 >= std::size(CartSlopeBase)) {
    return -1;
  }
  int32_t k = t - CartSlopeBase[param2];
  return k >= 0 && k < static_cast<int32_t>(std::size(CartSlopeMap[0])) ? k : -1;
}

void CartRide(int32_t slot, ObjectRecord& o) {
  PlayerHeldByObject = -1;
  InputLockMove = -1;
  PlayerSpeedX = 0;
  if (SpringDirection == 1) {
    o.work1 = 10;
  } else if (SpringDirection == 3) {
    o.work1 = -10;
  }
  SpringDirection = 0;
  o.angle = (o.angle + o.work1) & 255;
  o.x += o.work1;
  uint8_t t = GetTile(o.x + 20, o.y + 40);
  if (t == 81 || t == 82) {
    o.work1 = -o.work1;
    CreateObject(PlayerScreenX + CameraX, PlayerScreenY + CameraY, 166, 0, 1);
    SetPlayerHidden(1);
    // The new object may have taken a freed slot; this one is still ours.
    ObjectSlots[slot].state = 255;
    return;
  }
  int32_t k = CartSlopeIndex(o.param2, t);
  if (k >= 0) {
    o.work3++;
    if (o.work3 >= 10) {
      int32_t d = CartSlopeDelta[CartSlopeMap[o.param2][k]];
      if (d < 0 && o.work1 > -10) {
        o.work1--;
      } else if (d > 0 && o.work1 < 10) {
        o.work1++;
      }
      if (o.work1 == 0) {
        o.work1 = d < 0 ? -1 : 1;  // never stops on a slope
      }
      o.work3 = 0;
    }
  } else if (Solid(o.work1 <= 0 ? o.x : o.x + 40, o.y)) {
    o.work1 = -o.work1;
    PlaySound(26);
  }
  if (!PlayerDown) {
    SpriteRecord& r = ActiveSprite();
    r.y -= 41;
    if (ActiveCharCopy == CHAR_LIRAE) {
      r.x += o.work1 < 0 ? 8 : -8;
    }
    CameraX = o.x - 140;
    PoseRequest48 = o.work1 < 0 ? -o.work1 : o.work1;
    SetPlayerFacing(o.work1 >= 0 ? 1 : 0);
  } else {
    ClockPaused = -1;
  }
  o.y = PlayerHotY + CameraY - 41;
  InputLockMove = 0;
  if (PlayerSpeedY == 0 && IsKeyDown(KeyJump) && CartJumpLatch == 0) {
    CartJumpLatch = -1;
    PlayerSpeedY = -5;
    CameraY -= 1;
  }
  if (PlayerSpeedY != 0) {
    CartJumpLatch = 0;
  }
  InputLockMove = -1;
}

}  // namespace

void ObjRideCartRun() {
  ObjectRecord& o = Self();
  int32_t slot = CurrentObject;
  if (o.state == 0) {
    if (!o.onScreen) {
      return;
    }
    InstallPaletteRange(SpriteRecords[256].palette, 108, 112);
    o.state = 1;
  }
  if (o.state == 1) {
    if (!o.touching) {
      return;
    }
    o.state = 2;
    PlayMusic(63);
    StartStopwatch();
    o.work1 = 1;
    FireTrigger(o.param1);
  }
  if (o.state == 2) {
    CartRide(slot, o);
  } else if (o.state == 255) {
    PlayerSpeedX = PlayerSpeedY = 0;
    o.x += o.work1;
    // Thrown at a left end, it rolls away to the right: out of the view on
    // either side it is gone, or it would hold the player for good.
    if (o.x + 41 < CameraX || o.x > CameraX + 320) {
      // The thrown rider is handed over to the level's group 2. A level
      // with nothing there would keep him hidden and held for good: the
      // ride ends where it stopped, and he gets up there.
      if (!LeaveLevelFlag && !TagCarried(kRiderGroup, slot)) {
        SetPlayerHidden(0);
        InputLockMove = 0;
      }
      FreeObject(slot);
    }
  }
}

void ObjCableCarRun() {
  ObjectRecord& o = Self();
  if (o.work2 != 1) {
    if ((ProgressRecord.StoryBytes[1] & 1) == 0) {
      return;
    }
    if (CurrentMusic != 28 && PlayerDown == 0) {
      PlayMusic(28);
    }
  }
  if (PlayerDown) {
    ProgressRecord.CurrentLevelIndex = static_cast<uint16_t>(FindLevel(0));
    LeaveLevelFlag = -1;
  }
  if (o.state == 255) {
    o.frame = 7;
    return;
  }
  const ObjectRecord* m = StoredObject(o.work1, kMarkerType);
  bool reached = m != nullptr && (o.work0 == 1 ? o.x >= m->x : o.x <= m->x);
  if (o.state == 0 || reached || m == nullptr) {
    if (o.state != 0) {
      // A marker slot taken by something else ends the route.
      o.work1 = m != nullptr ? FindNextMarker(o.work1, o.param1) : -1;
    } else {
      CableSlope = 0;
    }
    CableFixY = Saturate32(int64_t{o.y} * 65536);
    m = StoredObject(o.work1, kMarkerType);
    if (m == nullptr) {
      o.work1 = -1;
      if (o.work2 == 0) {
        PlaySound(81);
        ProgressRecord.CurrentLevelIndex = static_cast<uint16_t>(FindLevel(0));
        LeaveLevelFlag = -1;
      } else {
        o.state = 255;
        o.frame = 7;
      }
      return;
    }
    int32_t dx = o.x - m->x;
    if (dx == 0) {
      CableSlope = 0;  // a leg straight up or down has no slope
    } else {
      double s = std::round(static_cast<double>(o.y + 76 - m->y) / dx * 65536.0);
      CableSlope = s > INT32_MAX ? INT32_MAX : (s < INT32_MIN ? INT32_MIN : static_cast<int32_t>(s));
    }
    o.work0 = o.x >= m->x ? 0 : 1;
  }
  if (o.state == 0) {
    o.state = 1;
    o.frame = 1;
  } else if (o.state == 1) {
    if (o.work0 == 0) {
      o.drawFlags = 1;
      o.x -= 4;
    } else {
      o.drawFlags = 0;
      o.x += 4;
    }
  }
  if (m->param2 == 1) {
    o.frame = 2;
  } else {
    o.tick++;
    if (o.tick >= 4) {
      o.tick = 0;
      o.frame = o.frame >= 6 ? 1 : o.frame + 1;
    }
  }
  int64_t step = 4 * int64_t{CableSlope};
  CableFixY = Saturate32(CableFixY + (o.work0 == 1 ? step : -step));
  o.y = static_cast<int32_t>((static_cast<int64_t>(CableFixY) + 0x8000) >> 16);
}

void ObjMuckPatchRun() {
  ObjectRecord& o = Self();
  int32_t slot = CurrentObject;
  if (o.state == 0) {
    if (Cellset == 16 && GetTile(o.x + 72, o.y + 24) == 10) {
      o.param2 = 2;  // lies on a stream
    }
    o.tick++;
    if (o.tick >= 5) {
      o.tick = 0;
      o.frame++;
      if (o.frame >= 2) {
        o.state = 1;
      }
    }
  } else if (o.state == 1) {
    if (o.param2 == 0) {
      o.work0++;
      if (o.work0 >= 500) {
        o.state = 2;
      }
    }
    if (o.touching && PlayerMucked == 0) {
      StopVoice(15);
      PlayVoice(15);
      o.state = 3;
    }
  } else if (o.state == 2) {
    o.frame = 3;
    o.tick++;
    if (o.tick >= 10) {
      FreeObject(slot);
      return;
    }
  }
  if (o.state == 3) {
    PlayerMucked = 1;
    PlayerSpeedX = 0;
    // Stood in it against a jump too: the hero spins out of it, and a
    // drifting patch lets go where its ground ends. The princess has neither
    // way out of a patch that stays, so her jump carries her out.
    bool jumpLeaves = ActiveCharCopy == CHAR_LIRAE && o.param2 != 2;
    if (PlayerSpeedY >= 0 || !jumpLeaves) {
      StandOnObject(20);
    }
    if (!o.touching) {
      PlayerMucked = 0;
      o.state = 2;
    }
    if (o.param2 == 2) {
      CameraX += 4;
    }
  }
  if (o.param2 == 2) {
    o.x += 4;
    if (!Solid(o.x, o.y + 24)) {
      PlayerMucked = 0;
      o.state = 2;
    }
  }
}

void ObjHoverColumnRun() {
  ObjectRecord& o = Self();
  if (ActiveCharCopy != CHAR_LIRAE) {
    return;
  }
  if (o.state == 0) {
    if (!o.touching || PlayerDown || PlayerSpeedY < 0) {
      return;
    }
    PoseRequest64 = 0;
    o.work0 = 0;
    o.state = 1;
  }
  if (PlayerSpeedY < 0) {
    o.state = 0;
  }
  if (o.state == 1) {
    LookDisabled = 1;
    CameraX = o.x - 153;
    PlayerSpeedX = PlayerSpeedY = 0;
    StandingOnObject = -1;
    SpriteRecord& r = ActiveSprite();
    r.x += r.drawFlags == 1 ? -7 : 7;
    int8_t v = static_cast<int8_t>(o.work0);
    if (v < 0) {
      v++;
    } else if (v > 0) {
      v--;
    }
    if (IsKeyDown(SCAN_UP) && (PlayerScreenY + CameraY > o.y || o.param2 == 1) && v > -6) {
      v -= 2;
    }
    if (IsKeyDown(SCAN_DOWN) && v <= 5) {
      v += 2;
    }
    CameraY += v >> 1;
    if (!o.touching || PlayerDown) {
      o.state = 0;
    }
    o.work0 = v;
    PoseRequest64 = v;
  }
  if (PlayerDown) {
    PoseRequest64 = 127;
  }
}
