// Hazards and traps.
// Types: 19 liquid strip; 41 drop turret; 54 electric strip; 74 gunship;
// 170 spitter; 172 spreading fire; 214 crusher block; 229 piston; 233 flame;
// 234 explosive barrel; 384 falling rock; 386 bouncing bomb; 387 claw
// pedestal and 388 its claw; 390 rising spike; 392 rail saw; 393 steam jet;
// 400 beam crane; 425 pop spikes.
#include "objects/hazards.h"

#include "frontend/cinematic.h"
#include "level/effects.h"
#include "level/motion.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/projectiles.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "media/sound.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"

namespace {

constexpr uint16_t kMarker = 242;
constexpr uint16_t kBeam = 2;
constexpr uint16_t kFlame = 233;
constexpr uint16_t kClaw = 388;
constexpr uint16_t kPedestal = 387;
constexpr uint8_t kFireShield = 1;
// Key code that IsKeyDown tests for the claw button.
constexpr int kKeyB = 48;
// drawFlags value a pop spike keeps while retracted.
constexpr uint8_t kHidden = 8;

// The point lies in the player's world box, both bounds inclusive.
bool InPlayerBox(int32_t px, int32_t py) {
  int32_t left = PlayerWorldLeft();
  int32_t top = PlayerWorldTop();
  return px >= left && px <= left + PlayerWidth && py >= top && py <= top + PlayerHeight;
}
// The mask keeps angles in 0..255, even after a subtraction goes negative.
int32_t WrapAngle(int32_t a) {
  return a & 255;
}
// One pixel toward the target.
int32_t StepToward(int32_t from, int32_t to) {
  return from < to ? from + 1 : (from > to ? from - 1 : from);
}
bool Touched(const ObjectRecord& o) {
  return o.touching != 0;
}

void LiquidSplash(ObjectRecord& o, int kind, int32_t dy) {
  SpawnEffect(PlayerWorldLeft(), o.y + dy, kind, 1, 1);
}

// Splashes on entering and leaving; returns whether touched.
bool LiquidEnterLeave(ObjectRecord& o, int kind, int32_t dy) {
  if (Touched(o)) {
    if (o.state == 0) {
      o.state = 1;
      LiquidSplash(o, kind, dy);
    }
    return true;
  }
  if (o.state == 1) {
    o.state = 0;
    o.tick = 0;
    LiquidSplash(o, kind, dy);
  }
  return false;
}

}  // namespace

void ObjLiquidStripRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  switch (o.param2) {
    case 1:
      // Param2 1 hurts once per 45 frames of contact.
      if (Touched(o)) {
        o.tick++;
        if (o.tick >= 45) {
          o.tick = 0;
          HurtPlayerNoKnockback(1);
        }
      }
      LiquidEnterLeave(o, 85, -33);
      break;
    case 2:
      // Param2 2 scrolls right 1 pixel a frame, wrapping back 32 once x reaches work0 + 32.
      o.x++;
      if (o.x >= o.work0 + 32) {
        o.x -= 32;
      }
      break;
    case 3:
    case 4:
      if (LiquidEnterLeave(o, 212, -69) && o.param2 == 3) {
        CameraX += 3;  // the current carries the player
      }
      break;
    default:
      break;
  }
}

void ObjTurretRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  o.tick++;
  // The period comes from param2; with param2 0, the test passes on every frame. Frames off screen
  // still count, but no shot is spawned.
  if (o.tick >= o.param2) {
    o.tick = 0;
    if (o.onScreen) {
      SpawnProjectile(o.x + 15, o.y, 42, 0, 2, 0);
    }
  }
}

void ObjShockHazardRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  // Runs only on frames where ObjectFrameCycle is 0: the frame cycles 0, 1, 2, and damage is dealt
  // only then.
  if (ObjectFrameCycle != 0) {
    return;
  }
  o.frame = o.frame >= 2 ? 0 : o.frame + 1;
  if (Touched(o)) {
    HurtPlayerNoKnockback(1);
  }
}

namespace {

void GunshipStep(ObjectRecord& o) {
  switch (o.state) {
    case 0:
      // State 0 saves the resting height in work4 for the descent in state 254.
      o.work4 = o.y;
      o.state = 1;
      break;
    case 1:
      // Rises 3 pixels a frame and parks at y = -40.
      if (o.y > -40) {
        o.frame = 1;
        o.y -= 3;
      } else {
        o.y = -40;
        o.frame = 12;
        o.state = 2;
      }
      break;
    case 2: {
      o.tick++;
      // Fires an aimed shot every 150 frames and follows the player's left edge 1 pixel a frame.
      if (o.tick >= 150) {
        o.tick = 0;
        int16_t vx = 0, vy = 0;
        AimAtPlayer(&vx, &vy, 60, 60, 5);
        SpawnProjectile(o.x + 60, o.y + 60, 144, vx, vy, 0);
      }
      int32_t px = PlayerWorldLeft();
      if (px > o.x) {
        o.x++;
        o.drawFlags = 0;
      } else if (px < o.x) {
        o.x--;
        o.drawFlags = 1;
      }
      // The 14 threshold stops the bounce from re-firing while the player already has that upward
      // push.
      if (Touched(o) && PlayerSpeedY <= 14) {
        PlaySound(62);
        PlayerSpeedY = 15;
      }
      // Within x 432..528 while ScriptCue2 is set, the level ends only once the player has no
      // vertical speed. Resume coordinates are stored relative to the camera.
      if (o.x >= 432 && o.x <= 528 && ScriptCue2) {
        if (PlayerSpeedY == 0) {
          InputLockAll = 0;
          LeaveLevelFlag = -1;
          SceneResumeX = o.x - CameraX;
          SceneResumeY = o.y - CameraY;
          SceneResumeMarker = 0xFFFF;
          // The slot goes free without being listed for reuse.
          o.type = 0;
          OS_command = 4;
          o.state = 255;
          return;
        }
        // work0 marks that this gunship locked input, so the branch below knows to release it.
        InputLockAll = -1;  // wait for the landing
        o.work0 = 1;
      } else if (o.work0 != 0) {
        // It drifted out of the hand-over or the cue went while the player
        // was in the air: the wait is over, or his keys stay locked for good.
        InputLockAll = 0;
        o.work0 = 0;
      }
      // When the player is down, state 254 sinks 5 pixels a frame back to work4 and stays there.
      if (PlayerDown) {
        o.state = 254;
      }
      break;
    }
    case 254:
      if (o.y < o.work4) {
        o.frame = 4;
        o.y += 5;
      } else {
        o.y = o.work4;
        o.frame = 0;
      }
      break;
    default:
      break;
  }
}

}  // namespace

void ObjGunshipRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  // Only param2 0 runs the behaviour; other values sit still.
  if (o.param2 != 0) {
    return;
  }
  GunshipStep(o);
}

void ObjSpitterRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  switch (o.state) {
    case 0:
      // Remembers the resting y, drops 16 below it, and then rises 1 pixel every 5 frames, so it
      // reaches rest after 80 frames.
      o.work0 = o.y;
      o.y += 16;
      o.state = 1;
      break;
    case 1:
      o.tick++;
      if (o.tick >= 5) {
        o.tick = 0;
        o.y--;
      }
      if (o.y == o.work0) {
        if (o.onScreen) {
          PlaySound(34);
          // At rest it fires two shots, up-left and up-right, when visible, then shows frame 1 for
          // 10 frames and restarts.
          SpawnProjectile(o.x + 8, o.y, 171, -4, -9, 0);
          SpawnProjectile(o.x + 8, o.y, 171, 4, -9, 0);
        }
        o.tick = 0;
        o.state = 2;
      }
      break;
    case 2:
      o.frame = 1;
      o.tick++;
      if (o.tick >= 10) {
        o.state = 0;
        o.frame = 0;
        o.tick = 0;
      }
      break;
    default:
      break;
  }
}

void ObjHazardSpawnerRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  o.tick++;
  // Blinks at tick 5 and acts only once per 10 frames; damage is checked at each step unless the
  // fire shield is on.
  if (o.tick == 5) {
    o.drawFlags = 1;
  }
  if (o.tick < 10) {
    return;
  }
  o.drawFlags = 0;
  o.tick = 0;
  if (Touched(o) && PlayerShieldCopy != kFireShield) {
    PlaySound(95);
    HurtPlayerNoKnockback(1);
  }
  if (o.state <= 2) {
    if (o.frame < 2) {
      o.frame++;
    } else {
      // Growing: once frame 2 is reached, each step raises state. At state 1 it spawns the next
      // fire with param2 + 1, to the left for 0..3 and to the right for 128..131, so a chain
      // starting at 0 or 128 holds five pieces.
      o.state++;
      if (o.state == 1) {
        uint8_t next = static_cast<uint8_t>(o.param2 + 1);
        if (o.param2 <= 3) {
          CreateObject(o.x - 16, o.y, 172, 0, next);
        } else if (o.param2 >= 128 && o.param2 <= 131) {
          CreateObject(o.x + 16, o.y, 172, 0, next);
        }
      }
    }
    return;
  }
  // After state 3 it shrinks a frame per step and frees itself at frame 0.
  if (o.frame > 0) {
    o.frame--;
  } else {
    FreeObject(slot);
  }
}

void ObjCrusherBlockRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  int32_t hx = HotWorldX();
  // Underneath means the hot x is within x - 16 .. x + 32.
  bool underneath = hx >= o.x - 16 && hx <= o.x + 32;
  if (o.state == 254) {
    // State 254 starts the fall-away: work0 tracks the true y, and work1 is a speed starting at
    // -7.
    PlaySound(26);
    o.work0 = o.y;
    o.work1 = -7;
    o.tick = 0;
    o.state = 255;
    return;
  }
  if (o.state == 255) {
    // Speed grows by 1 on odd ticks to a cap of 20; freed 200 pixels below the camera top.
    if ((o.tick & 1) && o.work1 <= 19) {
      o.work1++;
    }
    o.work0 += o.work1;
    o.y = o.tick <= 4 ? o.work0 : -44;  // it blinks
    o.tick = o.tick >= 9 ? 0 : o.tick + 1;
    if (o.work0 > CameraY + 200) {
      FreeObject(slot);
    }
    return;
  }
  if (o.param2 == 0) {
    switch (o.state) {
      case 0:
        if (o.onScreen && underneath && PlayerWorldTop() > o.y) {
          o.state = 1;
          PlaySound(55);
          o.work0 = 1;
          o.tick = 0;
        }
        break;
      case 1:
        // Param2 0 shakes for 5 frames, with x moving -1, +1, -1, +1, -1 (1 pixel left in all),
        // then falls 11 pixels a frame until the tile at y + 44 is solid or it hits the player.
        o.work0 = -o.work0;
        o.x += o.work0;
        o.tick++;
        if (o.tick >= 5) {
          o.tick = 0;
          o.state = 2;
        }
        break;
      case 2:
        o.y += 11;
        if (IsSolidTile(GetTile(o.x + 8, o.y + 44))) {
          o.state = 254;
        }
        if (Touched(o)) {
          HurtPlayer(5);
          o.state = 254;
        }
        break;
      default:
        break;
    }
    return;
  }
  if (o.param2 != 1) {
    return;
  }
  switch (o.state) {
    case 0:
      // Param2 1 lies in the floor and rises 11 pixels a frame for 4 frames (44 pixels) when the
      // hot point is above y + 4.
      if (o.onScreen && underneath && HotWorldY() < o.y + 4) {
        o.state = 1;
        PlaySound(32);
        o.tick = 0;
      }
      break;
    case 1:
      o.y -= 11;
      o.tick++;
      if (o.tick >= 4) {
        o.tick = 0;
        o.state = 2;
      }
      if (Touched(o)) {
        HurtPlayer(7);
        if (PlayerInvincible) {
          o.state = 254;
        }
      }
      break;
    case 2:
      if (Touched(o)) {
        // Once raised, it walls off a player below its top and carries one landing on it. It still
        // hurts, and breaks away if the player is invincible or attacking.
        if (HotWorldY() > o.y + 32) {
          PushOutSides(8);
        } else if (PlayerSpeedY >= 0) {
          StandOnObject(0);
        }
        HurtPlayer(5);
        if (PlayerInvincible || PlayerAttacking) {
          o.state = 254;
        }
      }
      break;
    default:
      break;
  }
}

void ObjPistonRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  if (o.state == 0) {
    // work4 extends 2 a frame until it passes 71 (72 after 36 frames), then retracts 8 a frame to
    // 0 or below, with a sound when visible.
    o.work4 += 2;
    if (o.work4 > 71) {
      o.state = 1;
    }
  } else {
    o.work4 -= 8;
    if (o.work4 <= 0) {
      o.state = 0;
      if (o.onScreen) {
        PlaySound(96);
      }
    }
  }
  if (!Touched(o)) {
    return;
  }
  // An invincible player is pushed out and knocked back instead of being crushed.
  if (PlayerInvincible) {
    PushOutSides(48);
    PlayerSpeedX = -10;
    PlaySound(62);
    return;
  }
  int32_t hx = HotWorldX();
  int32_t hy = HotWorldY();
  // A hot point above y + 32, while falling or still, counts as standing on top.
  if (hy < o.y + 32 && PlayerSpeedY >= 0) {
    StandOnObject(0);
    return;
  }
  // Crushed, even while blinking from a recent hit.
  for (int i = 0; i < 15; i++) {
    int32_t c = 69 + Rand() % 2;
    int32_t vy = Rand() % 2 - 10;
    int32_t vx = -(Rand() % 4);
    SpawnProjectile(hx, hy, -2, vx, vy, c);
  }
  KillPlayer();
  PlayerSpeedX = 0;
}

void ObjFlameRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  o.tick++;
  if (o.tick >= 7) {
    o.tick = 0;
    o.frame = (o.frame + 1) & 3;
  }
  if (o.param2 >= 1 && o.param2 <= 254) {
    if (o.state == 0) {
      // Param2 1..254 rides with the camera: param2 3 gives work4 = 64. The x offset repeats every
      // 57 pixels of scroll. The phase correction keeps CameraX % 57 in 0..56 for negative
      // CameraX.
      o.work4 = (o.param2 - 1) * 40 - 16;
      o.state = 1;
    }
    int32_t phase = CameraX % 57;
    if (phase < 0) {
      phase += 57;
    }
    o.y = CameraLimits.maxY + 160;
    o.x = CameraX + o.work4 - 57 + phase;
  }
  // Param2 255 never hurts; the fire shield also blocks it.
  if (Touched(o) && o.param2 != 255 && PlayerShieldCopy != kFireShield) {
    HurtKind = -1;
    HurtPlayer(1);
  }
}

void ObjExplosiveObjectRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  if (Touched(o)) {
    if (HotWorldY() <= o.y + 32) {
      if (PlayerSpeedY >= 0) {
        StandOnObject(0);
      }
    } else {
      PushOutSides(32);
    }
  }
  // Cleared first, so after DamageObject it shows only a hit from this frame.
  ObjectHitFlag = 0;
  int32_t result = DamageObject(slot, o.hitByShot, 0);
  if (result == 1) {
    SpawnProjectile(o.x - 37, o.y - 4, 198, 0, 0, 0);
    // Read before FreeObject so the cleanup does not depend on the freed record.
    bool madeFlame = o.state == 1;
    int32_t flame = o.work0;
    FreeObject(slot);
    // Only a flame it made itself, and only while that slot still holds one.
    if (madeFlame && StoredObject(flame, kFlame) != nullptr) {
      FreeObject(flame);
    }
    return;
  }
  // The first hit that does not destroy it lights a flame 75 pixels above and keeps that slot in
  // work0.
  if (ObjectHitFlag && o.state == 0) {
    o.work0 = CreateObject(o.x + 3, o.y - 75, kFlame, 0, 0);
    o.state = 1;
  }
}

void ObjFallingRockRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  if (o.state == 0) {
    if (o.onScreen) {
      o.state = 1;
    }
    return;
  }
  // Constant velocity: x falls by work0 and y rises by work1 each frame. The hit test uses one
  // point, x + 8, y + 22.
  o.x -= o.work0;
  o.y += o.work1;
  if (InPlayerBox(o.x + 8, o.y + 22)) {
    HurtPlayer(7);
  }
  if (!o.onScreen) {
    FreeObject(slot);
  }
}

void ObjBouncingBombRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  // Every other frame, work0 drifts 1 toward zero.
  o.tick ^= 1;
  if (o.tick == 0) {
    o.work0 += o.work0 > 0 ? -1 : 1;
  }
  // Gravity is added only with no solid tile under the point x + 28, y + 56, and only up to 40.
  if (!IsSolidTile(GetTile(o.x + 28, o.y + 56)) && o.work0 <= 39) {
    o.work0++;
  }
  o.y += HalfDown(o.work0);
  uint8_t tile = GetTile(o.x + 28, o.y + 56);
  if (IsSolidTile(tile)) {
    // A bounce reverses the speed and keeps half of it.
    o.work0 = -HalfDown(o.work0);
  }
  // Param2 minus 128 is the horizontal speed and spin: param2 131 moves 3 pixels right and turns 3
  // per frame.
  o.x += o.param2 - 128;
  o.angle = WrapAngle(o.angle + o.param2 - 128);
  if (IsHazardTile(tile)) {
    SpawnEffect(o.x - 38, o.y + 15, 198, 1, 1);
    PlaySound(95);
    FreeObject(slot);
  }
}

void ObjClawControlRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  o.drawFlags = o.work0 == 0 ? 1 : 0;
  switch (o.state) {
    case 0: {
      // Creates its claw, links it back through claw->work1, and starts it in state 2. The claw
      // compares this pedestal's work0 (its facing) to pick a side.
      o.work1 = CreateObject(o.x - 11, o.y - 6, kClaw, 0, 0);
      ObjectRecord* claw = StoredObject(o.work1, kClaw);
      if (claw != nullptr) {
        claw->work1 = slot;
        claw->state = 2;
      }
      o.state = 1;
      break;
    }
    case 1: {
      o.work0 = HotWorldX() >= o.x + 34 ? 1 : 0;
      // B is not in the demo input byte.
      bool b = !DemoRecord && !DemoPlayback && IsKeyDown(kKeyB);
      if (b && StoredObject(o.work1, kClaw) != nullptr) {
        o.state = 2;
      }
      break;
    }
    case 2: {
      ObjectRecord* claw = StoredObject(o.work1, kClaw);
      o.frame = 1;
      if (claw != nullptr) {
        // Launching saves the claw's side state in work4 so it can restore it after returning; the
        // pedestal then idles in state 3 until the claw sets it back to 1.
        claw->work4 = claw->state;
        claw->state = 4;
      }
      o.state = 3;
      break;
    }
    default:
      break;
  }
}

void ObjClawRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  Debug0 = o.state;
  ObjectRecord* pedestal = StoredObject(o.work1, kPedestal);
  switch (o.state) {
    case 0:
      // States 0 and 1 move the claw 65 pixels to the other side; states 2 and 3 wait until the
      // pedestal's facing no longer matches.
      o.x -= 65;
      o.frame = 0;
      o.state = 2;
      break;
    case 1:
      o.x += 65;
      o.frame = 1;
      o.state = 3;
      break;
    case 2:
      if (pedestal != nullptr && pedestal->work0 == 0) {
        o.state = 1;
      }
      break;
    case 3:
      if (pedestal != nullptr && pedestal->work0 == 1) {
        o.state = 0;
      }
      break;
    case 4:
      o.work2 = o.x;
      o.work3 = o.y;
      o.state = 5;
      break;
    case 5: {
      // Chases the player's hot x and top 5 pixels per axis for 50 frames.
      int32_t h = HotWorldX();
      int32_t t = PlayerWorldTop();
      if (o.x < h) {
        o.x += 5;
      }
      if (o.x > h) {
        o.x -= 5;
      }
      if (o.y > t) {
        o.y -= 5;
      }
      if (o.y < t) {
        o.y += 5;
      }
      o.angle = WrapAngle(o.angle + 16);
      o.tick++;
      if (o.tick >= 50) {
        o.tick = 0;
        o.state = 6;
      }
      break;
    }
    case 6:
      // Every move is 5 pixels from the saved home, so the return lands exactly on it and the
      // equality test ends.
      if (o.x > o.work2) {
        o.x -= 5;
      }
      if (o.x < o.work2) {
        o.x += 5;
      }
      if (o.y > o.work3) {
        o.y -= 5;
      }
      if (o.y < o.work3) {
        o.y += 5;
      }
      o.angle = WrapAngle(o.angle - 16);
      if (o.x == o.work2 && o.y == o.work3) {
        o.angle = 0;
        o.state = static_cast<uint8_t>(o.work4);
        if (pedestal != nullptr) {
          pedestal->state = 1;
          pedestal->frame = 0;
        }
        return;
      }
      break;
    default:
      break;
  }
  // Contact during an attack hurts and sends the claw home early.
  if (o.state >= 4 && o.state <= 6 && InPlayerBox(o.x + 14, o.y + 20)) {
    HurtPlayer(3);
    if (o.state != 6) {
      o.tick = 0;
      o.state = 6;
    }
  }
}

void ObjRisingSpikeRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  if (o.state == 0) {
    int32_t hx = HotWorldX();
    int32_t tip = o.x + 5;
    // Triggers only when the spike tip is under the player's span, trimmed by 15 pixels each side,
    // with the hot point above y + 3.
    if (o.onScreen && HotWorldY() < o.y + 3 && tip >= hx + 15 && tip <= hx + PlayerWidth - 15) {
      o.state = 1;
    }
    return;
  }
  if (o.state == 1) {
    // Rises 4 pixels for each of work0 = 1..7, 28 pixels in all, then holds.
    o.work0++;
    if (o.work0 >= 8) {
      o.state = 2;
    } else {
      o.y -= 4;
    }
  }
  if (Touched(o)) {
    HurtPlayer(5);
  }
}

void ObjRailSawRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  ObjectRecord* target = StoredObject(o.work1, kMarker);
  if (target != nullptr) {
    switch (o.state) {
      case 0:
        // Moves 1 pixel a frame along x, then along y, to the target marker. When it arrives,
        // FindNextMarker picks the next one, and if none is found it goes back to work0. Without a
        // target it stands still but still hurts.
        o.x = StepToward(o.x, target->x);
        if (o.x == target->x) {
          o.state = 1;
        }
        break;
      case 1:
        o.y = StepToward(o.y, target->y);
        if (o.y == target->y) {
          o.state = 2;
        }
        break;
      default: {
        int32_t next = FindNextMarker(o.work1, o.param1);
        o.work1 = next >= 0 ? next : o.work0;
        o.state = 0;
        break;
      }
    }
  }
  if (Touched(o)) {
    HurtPlayer(3);
  }
}

void ObjSteamJetRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  if (o.state == 0) {
    o.tick++;
    // Bursts after 35 idle frames; damage is checked only on that frame.
    if (o.tick > 34) {
      if (o.onScreen) {
        PlaySound(16);
      }
      o.tick = 0;
      o.state = 1;
      if (Touched(o)) {
        HurtPlayerNoKnockback(3);
      }
    }
    return;
  }
  o.tick++;
  if (o.tick >= 4) {
    o.tick = 0;
    o.frame = 0;
    o.state = 0;
  } else {
    // Burst frames are 1, 2, 2 on ticks 1..3, then back to idle.
    o.frame = o.tick / 2 + 1;
  }
}

void ObjBeamCraneRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  if (o.state == 0) {
    // Moves only while visible, for 50 frames; the tick > 49 test keeps a finished sweep from
    // restarting in state 0 until state 1 counts back to 0.
    if (!o.onScreen || o.tick > 49) {
      return;
    }
    if (o.tick == 0) {
      PlaySound(18);
    }
    o.tick++;
    ObjectRecord* marker = StoredObject(o.work5, kMarker);
    if (marker != nullptr) {
      // Sweeps 2 pixels a frame between work4 and 96 pixels left of its marker.
      if (o.work0 == 0) {
        o.x -= 2;
        if (o.x < o.work4) {
          o.work0 = 1;
        }
      } else {
        o.x += 2;
        if (o.x > marker->x - 96) {
          o.work0 = 0;
        }
      }
    }
    if (o.tick == 50) {
      PlaySound(19);
      o.work3 = CreateObject(o.x + 24, o.y + 32, kBeam, 0, 0);
      o.state = 1;
    }
    return;
  }
  // The beam is kept under the crane, and any hot point in the 96-pixel column below y + 32 is
  // hurt. Tick counts back from 50; at 0 the beam is freed and work3 is set to -1.
  ObjectRecord* beam = StoredObject(o.work3, kBeam);
  if (beam != nullptr) {
    beam->x = o.x + 24;
    beam->y = o.y + 32;
  }
  int32_t hx = HotWorldX();
  if (hx >= o.x && hx <= o.x + 96 && HotWorldY() >= o.y + 32) {
    HurtKind = -1;
    HurtPlayerNoKnockback(1);
  }
  o.tick--;
  if (o.tick == 0) {
    o.state = 0;
    if (beam != nullptr) {
      FreeObject(o.work3);
    }
    o.work3 = -1;
  }
}

void ObjPopSpikeRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  if (o.state == 0) {
    // Hidden for 50 frames, then shows frames 0..4, one every 5 frames.
    o.drawFlags = kHidden;
    o.tick++;
    if (o.tick >= 50) {
      o.tick = 0;
      o.state = 1;
      o.frame = 0;
      o.drawFlags = 0;
      if (o.onScreen) {
        PlaySound(99);
      }
    }
    return;
  }
  o.tick++;
  if (o.tick >= 5) {
    o.tick = 0;
    o.frame++;
    if (o.frame >= 5) {
      o.state = 0;
    }
  }
  // Damage is checked only when tick wraps to 0, once per 5 frames.
  if (o.tick == 0 && Touched(o) && PlayerShieldCopy != kFireShield) {
    HurtKind = 1;
    PlaySound(95);
    HurtPlayerNoKnockback(1);
  }
}
