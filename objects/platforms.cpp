// Moving platforms and lifts: objects the player stands on and rides.
// Types: 15 and 412 elevators, 32 transfer door, 33 transfer exit, 35 crane
// claw, 40 and 395 moving platforms, 92 crusher, 193 solid top, 194 ledge,
// 195 seesaw catapult, 263 shuttle platform, 289 step, 316 and 317 one-way
// platforms, 368 swinging platform, 376 deep solid top, 413 crusher lift,
// 428 cannon platform.
#include "objects/platforms.h"

#include <allegro.h>

#include <cmath>

#include "level/camera.h"
#include "level/effects.h"
#include "level/levelstate.h"
#include "level/loadlevel.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/background.h"
#include "media/sound.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

// Written only by ObjShuttlePlatformRun. That happens while a shuttle is in view, or while a
// shuttle already holds the claim, and the shuttle has reached state 2 or later.
int32_t ShuttleActiveType = 0;
int16_t ShuttleCarryX = 0, ShuttleCarryY = 0;
uint8_t LookDisabled = 0;

namespace {

// The object type that crusher-lift and shuttle routes use as their way points; StoredObject is
// asked for this type by slot.
constexpr uint16_t kMarkerType = 242;
// State value at which the crane claw does nothing at all, and a crusher neither moves nor hurts
// but still carries a player on its top.
constexpr uint8_t kStopped = 255;

// The crusher lift's touch locks every key while it holds the player; the
// lock is lifted as soon as it lets him go (a dying player's lock is the
// dying state's own).
void ReleaseCrusherLiftHold(ObjectRecord& o) {
  // work2 is the hold flag that ObjCrusherLiftRun sets while it touches the player, so a lift that
  // never held him leaves InputLockAll alone.
  if (o.work2 == 0) {
    return;
  }
  o.work2 = 0;
  // Only a living player gets the keys back here.
  if (PlayerBlock.Health[ActiveCharacterIndex()] > 0) {
    InputLockAll = 0;
  }
}

// Whether the player's sprite box reaches into the map cell of world point (x, y).
bool PlayerInCell(int32_t x, int32_t y) {
  // The cell index times TileSize gives the cell's top-left corner; the box test below uses strict
  // comparisons, so a sprite that only meets the cell edge to edge does not count as inside.
  int32_t left = ShiftDown(x, 5) * TileSize;
  int32_t top = ShiftDown(y, 5) * TileSize;
  int32_t px = PlayerWorldLeft();
  int32_t py = PlayerWorldTop();
  return px < left + TileSize && px + PlayerWidth > left && py < top + TileSize && py + PlayerHeight > top;
}

bool Solid(int32_t x, int32_t y) {
  return IsSolidTile(GetTile(x, y)) != 0;
}

// A player moving upward never lands: he passes up through the object from below.
bool StandRule(const ObjectRecord& o) {
  return o.touching && PlayerSpeedY >= 0;
}

void StandIfTouched(int16_t offset) {
  if (StandRule(Self())) {
    StandOnObject(offset);
  }
}

// (dy / dx) in 16.16; 0 for a leg straight up or down.
int32_t FixSlope(int32_t dy, int32_t dx) {
  if (dx == 0) {
    return 0;
  }
  // The 64-bit product keeps dy * 65536 from overflowing before the divide. Example: dy = 32, dx =
  // -128 gives -16384, which is -0.25.
  return Saturate32(int64_t{dy} * 65536 / dx);
}

int32_t RoundFix(int32_t v) {
  // Adding half (0x8000) before the shift rounds to the nearest whole number, with halves going
  // up. Example: 0x18000 (1.5) gives 2, and -0x18000 (-1.5) gives -1.
  return static_cast<int32_t>((static_cast<int64_t>(v) + 0x8000) >> 16);
}

// Ends a run: stops the looping sound, plays the stop sound and returns to state 0.
void StopElevator(ObjectRecord& o) {
  StopSound(58);
  PlaySound(60);
  o.state = 0;
}

void StartElevator(ObjectRecord& o) {
  // Acts only from state 0, so holding a key does not restart the start sounds every frame.
  if (o.state == 0) {
    o.state = 1;
    PlaySound(59);
    PlaySoundLoop(58);
  }
}

// The transfer pair's panel and exit slide between closed and open.
void SlidePanel(ObjectRecord& o) {
  // State 1 rises 6 per frame to work0 (open, state 2), and state 3 falls 6 per frame to work1
  // (state 4). Neither stop is clamped, so y can end up to 5 past its limit.
  if (o.state == 1) {
    o.y -= 6;
    if (o.y <= o.work0) {
      o.state = 2;
    }
  } else if (o.state == 3) {
    o.y += 6;
    if (o.y >= o.work1) {
      o.state = 4;
    }
  }
}

// Clearing touching keeps the next frame from sending the player again before the fade. The camera
// is set directly to the far end, and param1 names the trigger group that is fired.
void Transfer(ObjectRecord& o, int32_t cameraX, int32_t cameraY) {
  CameraX = cameraX;
  CameraY = cameraY;
  PlayerSpeedX = PlayerSpeedY = 0;
  o.touching = 0;
  FadeOutClear();
  FireTrigger(o.param1);
}

}  // namespace

void ObjMovingPlatformRun() {
  ObjectRecord& o = Self();
  int32_t slot = CurrentObject;
  // States below 250 follow the path set by param2, 250 is the fall, and anything above 250 burns
  // out.
  if (o.state < 250) {
    bool stood = StandRule(o);
    if (stood) {
      // Type 40 carries at its top, and the other type carries 24 below it.
      StandOnObject(o.type == 40 ? 0 : 24);
      // Role 5 drops once someone stands on it: the keys are locked and it leaves without moving
      // this frame.
      if (o.param2 == 5) {
        InputLockAll = -1;
        PlayVoice(2);
        o.state = 250;
        return;
      }
    }
    int32_t dx = 0, dy = 0;
    if (o.param2 == 1) {
      // Role 1 patrols between walls. Moving left (work0 0) it probes the tile at its left edge;
      // moving right it probes the one 128 to the right; both at y + 12. A solid tile turns it
      // around.
      if (o.work0 == 0 ? Solid(o.x, o.y + 12) : Solid(o.x + 128, o.y + 12)) {
        o.work0 = o.work0 == 0 ? 1 : 0;
      }
      dx = o.work0 ? 2 : -2;
    } else if (o.param2 == 2) {
      // Role 2 turns at fixed x limits: work1 on the left, work2 on the right.
      if (o.x <= o.work1) {
        o.work0 = 1;
      } else if (o.x >= o.work2) {
        o.work0 = 0;
      }
      dx = o.work0 ? 2 : -2;
    } else if (o.param2 == 3) {
      // Role 3 moves vertically between work1 (top) and work2 (bottom); work0 0 means moving down.
      if (o.work0 == 0 && o.y >= o.work2) {
        o.work0 = 1;
      } else if (o.work0 != 0 && o.y <= o.work1) {
        o.work0 = 0;
      }
      dy = o.work0 == 0 ? 2 : -2;
    }
    o.x += dx;
    o.y += dy;
    // The view moves with a ridden platform so the player keeps his place on screen.
    if (stood) {
      CameraX += dx;
      CameraY += dy;
    }
  } else if (o.state == 250) {
    // tick flips every frame, so the fall speed in work3 grows by one every second frame, up to 20
    // pixels a frame. For example, it reaches 5 after 10 frames.
    o.tick ^= 1;
    if (o.tick == 0 && o.work3 < 20) {
      o.work3++;
    }
    o.y += o.work3;
    // Below the map no tile can stop it: it ends there as on a landing, or
    // the keys it locked would stay locked for good.
    if (Solid(o.x + 32, o.y + 32) || o.y + 32 >= MapHeight * TileSize) {
      InputLockAll = 0;
      o.state = 251;
      o.tick = 0;
    }
  } else {
    // Every 10 frames it throws three effects; after 10 such bursts, that is 100 frames, its slot
    // is freed.
    o.tick++;
    if (o.tick >= 10) {
      o.tick = 0;
      for (int i = 0; i < 3; i++) {
        SpawnEffect(o.x, o.y, 29, 128, 32);
      }
      o.work4++;
      if (o.work4 >= 10) {
        FreeObject(slot);
      }
    }
  }
}

void ObjElevatorRun() {
  ObjectRecord& o = Self();
  // Role 5 moves 16 pixels a step and the others 4. Type 15 is the taller car: its floor lies 112
  // below its top, against 80 for the other type.
  int32_t step = o.param2 == 5 ? 16 : 4;
  int32_t depth = o.type == 15 ? 112 : 80;
  int32_t probe = o.type == 15 ? 128 : 96;
  // The fast one sounds higher from its start sounds to its stop.
  if (o.param2 == 5) {
    SfxFrequency = 1500;
  }
  bool up = IsKeyDown(SCAN_UP) != 0;
  bool down = IsKeyDown(SCAN_DOWN) != 0;
  // States up to 31 are driven by the player; 32 and 33 are a called run to height work4. Touching
  // always runs the player logic first.
  if (o.state <= 31 || o.touching) {
    if (o.touching) {
      LookDisabled = 1;
    }
    // The player counts as standing only with his feet at or below the car floor and while not
    // rising.
    bool standing = o.touching && PlayerSpeedY >= 0 && HotWorldY() >= o.y + depth;
    bool locked = false;
    if (standing) {
      StandOnObject(static_cast<int16_t>(depth));
      // Roles 1 to 4 need access card param2 - 1. work2 makes the refusal sound play once per key
      // press, and it is reset once both keys are up.
      if (o.param2 >= 1 && o.param2 <= 4) {
        if (!up && !down) {
          o.work2 = 0;
        } else if (!HasAccessCard(o.param2 - 1)) {
          ShowCardRequired(o.param2, "TO OPERATE");
          if (o.work2 == 0) {
            PlaySound(50);
            o.work2 = 1;
          }
          locked = true;
        }
      }
      // Role 255 carries the player but never moves.
      if (!locked && o.state <= 31 && o.param2 != 255) {
        if (up) {
          StartElevator(o);
          // The car moves only while the tile at the probe point is ElevatorStopTile, so those
          // tiles mark out the shaft. Going up it probes at its top, and going down at probe -
          // step below its top.
          if (GetTile(o.x + 16, o.y) == ElevatorStopTile) {
            o.y -= step;
            CameraY -= step;
          }
        } else if (down) {
          StartElevator(o);
          if (GetTile(o.x + 16, o.y + probe - step) == ElevatorStopTile) {
            o.y += step;
            CameraY += step;
          }
        }
      }
    }
    // Releasing the keys, or stepping off, during a player-driven move stops the car.
    if (!((up || down) && o.touching) && o.state == 1) {
      StopElevator(o);
    }
    // When it is not stood on, a car in state 31 or below ends here; a called run in state 32 or
    // 33 goes on below.
    if (!standing || locked) {
      return;
    }
  }
  // work5 equal to 1 sends the called run down; any other value sends it up.
  if (o.state == 32) {
    PlaySound(59);
    PlaySoundLoop(58);
    o.state = 33;
  } else if (o.state == 33) {
    // Stops at the first step reaching or passing its goal. Called from its
    // own height it keeps the old direction, so it must not step at all.
    if (o.y == o.work4) {
      StopElevator(o);
    } else if (o.work5 == 1) {
      o.y += step;
      if (o.y >= o.work4) {
        StopElevator(o);
      }
    } else {
      o.y -= step;
      if (o.y <= o.work4) {
        StopElevator(o);
      }
    }
  }
}

void ObjTransferDoorRun() {
  ObjectRecord& o = Self();
  SlidePanel(o);
  // Closed or moving, it has no height above or below, so it cannot be touched; open (state 2) it
  // reaches 96 each way.
  if (o.state != 2) {
    o.extTop = o.extBottom = 0;
    return;
  }
  o.extTop = o.extBottom = 96;
  if (!o.touching || !IsKeyDown(SCAN_UP)) {
    return;
  }
  // work2 holds the paired exit's slot; StoredObject gives null unless that slot holds type 33.
  const ObjectRecord* exit = StoredObject(o.work2, 33);
  if (exit == nullptr) {
    return;  // an unpaired door moves no one
  }
  // param2 picks where the view lands: 64 or 256 to the left of the exit.
  Transfer(o, exit->x - (o.param2 == 0 ? 64 : 256), exit->y + 45 - LookOffset);
}

void ObjTransferExitRun() {
  ObjectRecord& o = Self();
  // The level set-up closes it and widens its box.
  SlidePanel(o);
  // It sends the player back only in states 1 and 4.
  if (!o.touching || (o.state != 1 && o.state != 4)) {
    return;
  }
  const ObjectRecord* door = StoredObject(o.work2, 32);
  if (door == nullptr) {
    return;
  }
  DropCameraOverrunX();
  Transfer(o, door->x - 80, door->y - 45 - LookOffset);
}

void ObjCraneClawRun() {
  ObjectRecord& o = Self();
  if (o.state == kStopped) {
    return;
  }
  // drawFlags 128 means the claw is waiting for the look offset to return to 0. Meanwhile the
  // camera stays pinned and the claw does not move.
  if (o.drawFlags == 128) {
    CameraX = o.work4 - 128;
    LookMode = 3;
    if (LookOffset != 0) {
      return;
    }
    o.drawFlags = 0;
  }
  // The empty route goes right to work2 (0), down to work3 (1), up to work1 (2), left to work0
  // (3), then right again (6). States 4 and 5 are the loaded climb and the loaded return.
  switch (o.state) {
    case 0:
    case 6:
      o.x += 5;
      if (o.x >= o.work2) {
        o.state = 1;
      }
      break;
    case 1:
      o.y += 5;
      if (o.y >= o.work3) {
        o.state = 2;
      }
      break;
    case 2:
    case 4:
      o.y -= 5;
      if (o.y <= o.work1) {
        o.state++;
      }
      break;
    case 3:
    case 5:
      o.x -= 5;
      if (o.x <= o.work0) {
        o.state = 6;
      }
      break;
    default:
      break;
  }
  // A player caught on the way right goes straight back left (state 5); one caught on the way down
  // rides up first (state 4). Both paths end in state 6, which restarts at 0 once he is gone.
  if (o.touching && (o.state == 0 || o.state == 1)) {
    o.state = o.state == 0 ? 5 : 4;
    if (LookOffset != 0) {
      o.drawFlags = 128;
    }
  } else if (!o.touching && o.state == 6) {
    o.state = 0;
  }
  // While loaded, the player is held with no sideways speed and a small fall speed, and the view
  // follows work4 and work5.
  if (o.state == 4 || o.state == 5) {
    PlayerSpeedX = 0;
    PlayerSpeedY = 1;
    CameraX = o.work4 - 128;
    CameraY = o.work5 - 23;
  }
}

void ObjCrusherRun() {
  ObjectRecord& o = Self();
  // On its first frame work0 becomes the top of its travel, 96 above its start. param2 lifts it
  // part way so crushers can be out of step.
  if (o.state == 0) {
    o.work0 = o.y - 96;
    o.y -= o.param2;
    o.state = 1;
    o.extBottom = 32;
  }
  if (o.state == 1) {
    // It rises 2 a frame and slams down 12 a frame. A 96-pixel cycle is 48 frames up and 8 frames
    // down; each end moves work0 by 96 to the other end.
    o.y -= 2;
    if (o.y <= o.work0) {
      o.work0 += 96;
      o.state = 2;
    }
  } else if (o.state == 2) {
    o.y += 12;
    if (o.y >= o.work0) {
      if (o.onScreen) {
        PlaySound(96);
      }
      o.work0 -= 96;
      o.state = 1;
    }
  }
  if (!o.touching) {
    return;
  }
  // A player below y + 48 is under its face and is hurt only during the slam. His vertical speed
  // is made non-negative, pushing him down. Anyone higher rides its top.
  if (HotWorldY() > o.y + 48 && o.state != kStopped) {
    if (o.state == 2) {
      PlayerSpeedX = 0;
      PlayerSpeedY = PlayerSpeedY < 0 ? -PlayerSpeedY : PlayerSpeedY;
      HurtPlayerNoKnockback(65535);
    }
  } else if (PlayerSpeedY >= 0) {
    StandOnObject(0);
  }
}

void ObjCrusherLiftRun() {
  ObjectRecord& o = Self();
  int32_t slot = CurrentObject;
  // State 128 is inert.
  if (o.state == 128) {
    return;
  }
  // Each touching frame pushes the player up, locks every key, sets the hold flag and hurts him by
  // 20.
  if (o.touching) {
    PlayerSpeedY = -2;
    PlayerSpeedX = 0;
    InputLockAll = -1;
    o.work2 = 1;  // holding him
    HurtPlayer(20);
  } else {
    ReleaseCrusherLiftHold(o);
  }
  // Its wall goes up behind it, but never over the player: a cell he is in
  // stays open, or he would be walled in for good.
  int32_t edge = (o.drawFlags & 1) ? o.x + 64 : o.x;
  for (int32_t dy : {16, 48, 80}) {
    if (!PlayerInCell(edge, o.y + dy)) {
      SetTile(edge, o.y + dy, 2);
    }
  }
  const ObjectRecord* m = StoredObject(o.work1, kMarkerType);
  // Moving right (work0 1) it arrives at or past the marker's x; moving left it arrives at or
  // before it.
  bool arrived = m != nullptr && (o.work0 == 1 ? o.x >= m->x : m->x >= o.x);
  if (o.state == 0 || arrived || m == nullptr) {
    if (o.state == 0) {
      o.work3 = o.work4 = 0;
    } else {
      // A marker slot freed or taken by something else ends the route.
      o.work1 = m != nullptr ? FindNextMarker(o.work1, o.param1) : -1;
    }
    // work4 holds y in 16.16 so that the fractional slope adds up over frames; each leg starts
    // from the whole y.
    o.work4 = Saturate32(int64_t{o.y} * 65536);
    m = StoredObject(o.work1, kMarkerType);
    if (m == nullptr) {
      ReleaseCrusherLiftHold(o);
      FreeObject(slot);
      return;
    }
    // Example: the marker lies 128 to the right and 32 up. The slope is -16384, so each frame x
    // moves 4 and work4 moves by -65536, that is 1 up. That covers the 32 pixels in 32 frames.
    o.work3 = FixSlope(o.y - m->y, o.x - m->x);
    o.work0 = o.x >= m->x ? 0 : 1;
  }
  if (o.state == 0) {
    o.state = 1;
  }
  if (o.state == 1) {
    if (o.work0 == 0) {
      o.x -= 4;
      o.drawFlags = 1;
    } else {
      o.x += 4;
      o.drawFlags = 0;
    }
  }
  if (o.state >= 1 && o.state <= 254) {
    int64_t step = 4 * int64_t{o.work3};
    o.work4 = Saturate32(o.work4 + (o.work0 ? step : -step));
    o.y = RoundFix(o.work4);
  }
}

void ObjShuttlePlatformRun() {
  ObjectRecord& o = Self();
  const ObjectRecord* m = StoredObject(o.work1, kMarkerType);
  // param2 is cleared when the shuttle is triggered.
  if (o.param2 != 0 || m == nullptr) {
    return;  // waits for its trigger; without its marker it stays put
  }
  bool carry = o.touching != 0;
  // The cycle: left to the marker's x, down to its y, a 10-frame wait, up to work3, right to
  // work2, a 10-frame wait. Then state 6 falls to the default case and starts over at 0.
  switch (o.state) {
    case 0:
      o.x -= 4;
      // The view follows a rider only on the horizontal legs; the vertical legs leave the camera
      // alone.
      if (carry) {
        CameraX -= 4;
      }
      if (o.x <= m->x) {
        o.state = 1;
      }
      break;
    case 1:
      o.y += 4;
      if (o.y >= m->y) {
        o.state = 2;
      }
      break;
    case 2:
    case 5:
      o.tick++;
      if (o.tick >= 10) {
        o.tick = 0;
        o.state++;
      }
      break;
    case 3:
      o.y -= 4;
      if (o.y <= o.work3) {
        o.state = 4;
      }
      break;
    case 4:
      o.x += 4;
      if (carry) {
        CameraX += 4;
      }
      if (o.x >= o.work2) {
        o.state = 5;
      }
      break;
    default:
      o.state = 0;
      break;
  }
  // Compares the whole route's box, from the marker's x - 32 to work2 + 86 and from work3 to the
  // marker's y, with a 320 by 200 view at the camera.
  bool inView =
      m->x - 32 <= CameraX + 320 && o.work2 + 86 > CameraX && m->y >= CameraY && o.work3 <= CameraY + 200;
  // Once a shuttle holds the claim it keeps it even out of view, and below state 2 it gives it up.
  // The carry point is 43 right of x and 32 below y.
  if (inView || ShuttleActiveType == 263) {
    if (o.state >= 2) {
      ShuttleActiveType = 263;
      ShuttleCarryX = static_cast<int16_t>(o.x + 43);
      ShuttleCarryY = static_cast<int16_t>(o.y + 32);
    } else {
      ShuttleActiveType = 0;
    }
    // work5 counts frames, so the running sound repeats every 40 frames.
    o.work5++;
    if (o.work5 >= 40) {
      o.work5 = 0;
      PlaySound(54);
    }
  }
  if (o.touching) {
    // Unlike StandRule, it carries on any touch, whatever the player's vertical speed.
    StandOnObject(0);
  }
}

void ObjSwingPlatformRun() {
  ObjectRecord& o = Self();
  // tick counts 0 to 9. Every 10th frame the swing speed work5 grows by one in state 0 and shrinks
  // by one in state 1, and state flips as the angle crosses 128.
  o.tick = o.tick + 1 >= 10 ? 0 : o.tick + 1;
  if (o.tick == 0) {
    o.work5 += o.state == 0 ? 1 : -1;
  }
  o.work2 += o.work5;
  if (o.state == 0 && o.work2 > 127) {
    o.state = 1;
  } else if (o.state == 1 && o.work2 <= 128) {
    o.state = 0;
  }
  int32_t oldX = o.x;
  fixed a = itofix(o.work2);
  // work0 and work1 are the pivot in Allegro fixed point, and work2 is the angle in 256 units a
  // turn. Angle 128 puts the platform 112 straight below the pivot.
  o.x = fixtoi(o.work0 + fixmul(itofix(112), fixsin(a)));
  o.y = fixtoi(o.work1 - fixmul(itofix(112), fixcos(a)));
  if (!StandRule(o)) {
    return;
  }
  // The rider is carried sideways by the platform's own x change.
  CameraX += o.x - oldX;
  // The carrying height depends on where he stands. At 32 right of x, top is 0 and the offset is
  // 0. At x it is 192, giving 37. At 32 left it is 128, giving 74.
  int32_t u = 2 * (HotWorldX() - o.x);
  int32_t top = (u + 192) & 255;
  StandOnObject(static_cast<int16_t>(fixtoi(itofix(37) - fixmul(itofix(37), fixcos(itofix(top))))));
}

void ObjPlatform195Run() {
  ObjectRecord& o = Self();
  // An odd param2 tilts the other way.
  bool odd = (o.param2 & 1) != 0;
  if (o.state == 0) {
    if (!StandRule(o)) {
      return;
    }
    // The distance from the pivot end, in 8 bits (unsigned, as kept).
    uint8_t c = static_cast<uint8_t>((o.drawFlags & 1) ? HotWorldX() - o.x : o.x + 140 - HotWorldX());
    static const uint8_t reach[4] = {0, 80, 46, 119};
    // Frames 1 to 3 are fixed pieces that carry only within reach[frame] of the pivot end.
    if (o.frame >= 1 && o.frame <= 3) {
      if (c <= reach[o.frame]) {
        StandOnObject(10);
      }
      return;
    }
    if (o.frame != 0) {
      return;
    }
    // Frame 0 throws: landing faster than 9, more than 100 from the pivot end, stores the excess.
    // Speed 14 gives work0 5 and an angle of 10, or 246 when param2 is even.
    if (o.work0 == 0 && c > 100 && PlayerSpeedY > 9) {
      o.work0 = PlayerSpeedY - 9;
      o.angle = odd ? 2 * o.work0 : 256 - 2 * o.work0;
      o.state = 1;
      PlaySound(118);
    }
    StandOnObject(10);
    return;
  }
  if (o.state != 1) {
    return;
  }
  // The tilt returns 5 a frame. Passing 0 (or 255) throws the player up at work0 + 9, his landing
  // speed. For example, 10 to 5 to 0, or 246 to 251 to 256.
  o.angle += odd ? -5 : 5;
  if (o.angle <= 0 || o.angle > 255) {
    o.angle = 0;
    PlayerSpeedY = -(o.work0 + 9);
    o.work0 = 0;
    o.state = 0;
    PlaySound(65);
  }
}

void ObjCannonPlatformRun() {
  ObjectRecord& o = Self();
  // Fires every 100 frames, only while on screen; a param2 of 100 or more gives the shot speed
  // +15, otherwise -15.
  o.tick++;
  if (o.tick > 99) {
    o.tick = 0;
    if (o.onScreen) {
      SpawnProjectile(o.x, o.y + 1, 427, o.param2 >= 100 ? 15 : -15, 0, 0);
    }
  }
  StandIfTouched(0);
}

void ObjSolidTopRun() {
  StandIfTouched(0);
}

void ObjSolidTopDeepRun() {
  StandIfTouched(24);
}

void ObjStepRun() {
  ObjectRecord& o = Self();
  int32_t dx = HotWorldX() - o.x;
  // It carries 92 below its top, only for feet 61 to 93 right of x and below y + 90.
  if (StandRule(o) && dx >= 61 && dx <= 93 && HotWorldY() > o.y + 90) {
    StandOnObject(92);
  }
}

void ObjLedgeRun() {
  ObjectRecord& o = Self();
  if (!o.touching) {
    o.state = 0;
    return;
  }
  // On first contact the surface is latched. From below y + 32 it carries at 107, whatever his
  // speed; otherwise at 5, while he is not rising. State resets to 0 once contact ends.
  if (o.state == 0) {
    if (HotWorldY() > o.y + 32) {
      o.state = 1;
    } else if (PlayerSpeedY >= 0) {
      o.state = 2;
    }
  }
  if (o.state == 1) {
    StandOnObject(107);
  } else if (o.state == 2) {
    if (PlayerSpeedY >= 0) {
      StandOnObject(5);
    } else {
      o.state = 0;
    }
  }
}

void ObjOneWayPlatformRun() {
  ObjectRecord& o = Self();
  int16_t d = o.type == 316 ? 0 : 48;
  if (o.state == 0) {
    // Armed by feet above its surface or at most 32 past it (the
    // deep one's surface lies 48 below its top, inside its box).
    if (PlayerSpeedY >= 0 && HotWorldY() - (o.y + d) <= 32) {
      o.state = 1;
    }
    return;
  }
  // Losing contact or rising disarms it; a player who first meets it from deeper below is never
  // armed and passes through.
  if (!o.touching || PlayerSpeedY < 0) {
    o.state = 0;
    return;
  }
  StandOnObject(d);
}
