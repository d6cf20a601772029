// Flying and shooting enemies.
// Types: 94 standing shooter; 184 and 313 flyer; 250 chaser; 314 swooper;
// 330 two-part gunship; 334 sniper.
#include "objects/flyers.h"

#include "level/effects.h"
#include "level/hud.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/sound.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "shell/random.h"

namespace {

// Object type of the markers that StoredObject looks up for a ceiling or a path.
constexpr uint16_t kMarker = 242;
constexpr int kBurst = 29;
constexpr int kPuff = 126;

}  // namespace

void ObjShooterEnemyRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  if (o.state == 0) {
    // Re-applied every frame, including frames when it is off screen.
    o.extTop = o.extBottom = 16;
    o.work0++;
    if (o.work0 >= 3) {
      o.work0 = 0;
      o.frame ^= 1;
    }
    if (!o.onScreen) {
      return;
    }
    int32_t px = PlayerWorldLeft();
    // The sprite faces left when the player is left of x and right when the player is past x + 46;
    // in between it keeps its last facing.
    if (px < o.x) {
      o.drawFlags = 0;
    } else if (px > o.x + 46) {
      o.drawFlags = 1;
    }
    o.tick++;
    // Fires once every 50 on-screen frames from a muzzle on the facing side. The counter does not
    // run off screen, because of the return above.
    if (o.tick >= 50) {
      o.tick = 0;
      if (o.drawFlags) {
        SpawnProjectile(o.x + 46, o.y - 11, 24, 5, 0, 1);
      } else {
        SpawnProjectile(o.x - 30, o.y - 11, 24, -5, 0, 1);
      }
    }
    if (Destroyed(slot)) {
      AddScore(100);
      o.state = 1;
      // work0 becomes the fall speed: it starts at -10, so the sprite first hops upward, then
      // rises by 1 per frame to a cap of 40 and is applied through ShiftDown.
      o.work0 = -10;
    }
    return;
  }
  o.y += ShiftDown(o.work0, 1);
  if (o.work0 < 40) {
    o.work0++;
  }
  // Landing on a solid tile ends it: a burst, an optional trigger from param1, and the slot is
  // freed.
  if (IsSolidTile(GetTile(o.x + 23, o.y + 9))) {
    SpawnEffect(o.x + 23, o.y, kBurst, 1, 1);
    if (o.param1 != 0) {
      FireTrigger(o.param1);
    }
    FreeObject(slot);
  }
}

void ObjFlyerRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  if (o.x < -87) {
    FreeObject(slot);  // the run still completes
  }
  // Flaps every 5 frames while idle or climbing, but not while diving.
  if ((o.state == 0 || o.state == 2) && EveryNth(o, 5)) {
    o.frame ^= 1;
  }
  o.drawFlags = o.work0 ? 1 : 0;
  if (o.state == 1 || o.state == 2 || o.state == 255) {
    // Moves 7 pixels a frame in the facing direction during both swoop states and while dying.
    o.x += o.work0 ? 7 : -7;
    o.y += o.work2;
  }
  // A swoop from work2 = 15: state 1 adds 15, 14 ... 1, 0 (120 pixels down), then state 2 adds 0,
  // -1 ... -15 (120 up), so it ends at its starting height.
  if (o.state == 1) {
    if (o.work2 > 0) {
      o.work2--;
    } else {
      o.state = 2;
    }
  } else if (o.state == 2) {
    if (o.work2 > -15) {
      o.work2--;
    } else {
      o.state = 0;
    }
  }
  if (o.state == 0 && o.onScreen && !PlayerDown) {
    o.state = 1;
    o.work2 = 15;
    // Direction is fixed at the start of each swoop, from the hot point against x + 43.
    o.work0 = HotWorldX() > o.x + 43 ? 1 : 0;
  }
  // While the player is down, it lifts 5 pixels a frame until it is 80 pixels above the camera
  // top.
  if (PlayerDown && o.y > CameraY - 80) {
    o.y -= 5;
  }
  if (o.state != 255) {
    if (o.touching && !PlayerAttacking) {
      HurtPlayer(1);
    }
    if (Destroyed(slot)) {
      AddScore(50);
      SpawnEffect(o.x, o.y, kPuff, 70, 41);
      o.state = 255;
      // Death flings it up at -3 and turns it around; work2 then grows to 5 as it falls, while
      // angle spins 15 per frame.
      o.work2 = -3;
      o.work0 ^= 1;
      o.tick = 0;
      o.work1 = 0;
    }
    return;
  }
  o.angle = (o.angle + 15) & 255;
  if (o.work2 <= 4) {
    o.work2++;
  }
  // Three bursts every 10 frames; the fifth round frees it, about 50 frames after death.
  if (EveryNth(o, 10)) {
    for (int i = 0; i < 3; i++) {
      SpawnEffect(o.x, o.y, kBurst, 87, 80);
    }
    o.work1++;
    if (o.work1 >= 5) {
      FreeObject(slot);
    }
  }
}

void ObjChaserEnemyRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  if (o.state == 255) {
    // Dying: one burst every 5 frames, freed after the fifth.
    if (EveryNth(o, 5)) {
      SpawnEffect(o.x, o.y, kBurst, 61, 31);
      o.work1++;
      if (o.work1 >= 5) {
        FreeObject(slot);
      }
    }
    return;
  }
  if (o.state == 0) {
    if (!o.onScreen) {
      return;
    }
    o.state = 1;
  }
  o.drawFlags = o.work0 == 0 ? 1 : 0;
  if (EveryNth(o, 3)) {
    o.work1 = (o.work1 + 1) & 7;
  }
  // Tracks 30 pixels below the player's screen top and keeps x within 0..72 pixels right of the
  // player's left, 2 pixels a frame on each axis.
  int32_t ty = CameraY + PlayerScreenY + 30;
  if (o.y < ty) {
    o.y += 2;
  } else if (o.y > ty) {
    o.y -= 2;
  }
  int32_t px = PlayerWorldLeft();
  if (o.x > px + 72) {
    o.x -= 2;
    o.work0 = 0;
  } else if (o.x < px) {
    o.x += 2;
    o.work0 = 1;
  }
  // Probes at the leading edge: rises 2 pixels when its bottom meets a solid tile and drops 2 when
  // its top does.
  int32_t front = o.work0 ? o.x + 61 : o.x;
  if (IsSolidTile(GetTile(front, o.y + 31))) {
    o.y -= 2;
  }
  if (IsSolidTile(GetTile(front, o.y))) {
    o.y += 2;
  }
  if (!PlayerDown) {
    // Fires every 120 frames while the player is up; the count still resets off screen, so no shot
    // is stored up.
    o.work3++;
    if (o.work3 > 119) {
      o.work3 = 0;
      if (o.onScreen) {
        if (o.work0) {
          SpawnProjectile(o.x + 56, o.y + 16, 246, 5, 0, 1);
        } else {
          SpawnProjectile(o.x - 10, o.y + 16, 246, -5, 0, 1);
        }
      }
    }
  }
  // Without its ceiling marker it has no ceiling.
  const ObjectRecord* ceiling = StoredObject(o.work2, kMarker);
  if (ceiling != nullptr && o.y < ceiling->y) {
    o.y = ceiling->y;
  }
  if (Destroyed(slot)) {
    AddScore(100);
    o.work1 = 0;
    o.tick = 0;
    o.state = 255;
  }
}

void ObjSwooperEnemyRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  o.drawFlags = o.work0 == 0 ? 1 : 0;
  // State 128 climbs 3 pixels a frame and is freed above the camera.
  if (o.state == 128) {
    o.y -= 3;
    if (o.y < CameraY) {
      FreeObject(slot);
    }
    return;
  }
  // Dying: it falls 2 pixels a frame on a 20-frame tick, with a puff at tick 0 and bursts at ticks
  // 9 and 19, and is freed 200 pixels below the camera top.
  if (o.state == 255) {
    o.y += 2;
    o.frame = 1;
    if (o.tick == 0) {
      SpawnEffect(o.x + 12, o.y + 10, kPuff, 1, 1);
    }
    if (o.tick == 9 || o.tick == 19) {
      SpawnEffect(o.x, o.y, kBurst, 64, 61);
    }
    o.tick = o.tick >= 19 ? 0 : o.tick + 1;
    if (o.y > CameraY + 200) {
      FreeObject(slot);
    }
    return;
  }
  o.armour = o.state == 0 ? 65535 : 0;  // not hurt while waiting
  // Contact throws one projectile with a random velocity and kind 69 or 70, and hurts without
  // knockback.
  if (o.touching && !PlayerAttacking) {
    int32_t c = 69 + Rand() % 2;
    int32_t vy = Rand() % 3 - 5;
    int32_t vx = 2 - Rand() % 4;
    SpawnProjectile(o.x + 20, o.y + 20, -2, vx, vy, c);
    HurtPlayerNoKnockback(1);
  }
  if (Destroyed(slot)) {
    AddScore(100);
    o.tick = 0;
    o.state = 255;
    return;
  }
  int32_t px = PlayerWorldLeft();
  // Overhead means its centre (x + 32) is within the 72 pixels from the player's left.
  bool over = o.x + 32 >= px && o.x + 32 <= px + 72;
  if (o.state == 0) {
    o.frame = 0;
    if (over && o.onScreen) {
      PlayVoice(134);
      o.state = 1;
    }
    return;
  }
  // After the first step to frame 1, frames ping-pong between 1 and 3 every 10 frames, with
  // direction kept in work1.
  if (EveryNth(o, 10)) {
    if (o.frame < 1) {
      o.frame = 1;
    } else {
      PingPong(o.frame, o.work1, 1, 3);
    }
  }
  // Patrols the screen width, turning at CameraX and at CameraX + 320.
  if (o.work0 == 0) {
    o.x -= 3;
    if (o.x <= CameraX) {
      o.work0 = 1;
    }
  } else {
    o.x += 3;
    if (o.x >= CameraX + 320) {
      o.work0 = 0;
    }
  }
  // A dive adds 15, 14 ... 1 to y (120 pixels) unless the player attacks, which cancels it.
  if (over && o.work2 == 0 && !PlayerAttacking && o.y < PlayerScreenY + CameraY) {
    o.work2 = 15;
    PlayVoice(135);
  }
  if (o.work2 != 0) {
    o.y += o.work2;
    o.work2--;
    if (PlayerAttacking) {
      o.work2 = 0;
    }
  }
  // Pulled back toward the camera top 3 pixels a frame, snapping to it within 2.
  int32_t gap = o.y - CameraY;
  if (gap <= 2 && gap >= -2) {
    o.y = CameraY;
  } else {
    o.y += gap > 0 ? -3 : 3;
  }
}

void ObjGunshipEnemyRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  o.drawFlags = o.work0 ? 1 : 0;
  // Cleared before Destroyed, so the check below sees only this frame's hits.
  ObjectHitFlag = 0;
  if (o.state == 0) {
    if (o.onScreen) {
      o.state = 1;
    }
    return;
  }
  if (o.state == 255) {
    if (EveryNth(o, 10)) {
      SpawnEffect(o.x, o.y, kBurst, 105, 152);
    }
    o.y += 5;
    if (o.y > CameraY + 200) {
      FreeObject(slot);
    }
    return;
  }
  // Every 5 frames, work4 climbs to 3 and fires, then falls to 0, so an on-screen shot comes every
  // 30 frames.
  if (EveryNth(o, 5)) {
    if (o.work2 == 0) {
      o.work4++;
      if (o.work4 >= 3) {
        if (o.onScreen) {
          if (o.work0) {
            SpawnProjectile(o.x + 105, o.y + 32, 244, 4, 1, 0);
          } else {
            SpawnProjectile(o.x, o.y + 32, 244, -4, 1, 0);
          }
        }
        o.work2 = 1;
      }
    } else {
      o.work4--;
      if (o.work4 <= 0) {
        o.work2 = 0;
      }
    }
  }
  // work3 and work5 act as velocities: they ramp toward the hot point by 1 per frame, capped at
  // -10..15 across and -15..15 down.
  if (HotWorldX() > o.x + 52) {
    o.work0 = 1;
    if (o.work3 < 15) {
      o.work3++;
    }
  } else {
    o.work0 = 0;
    if (o.work3 > -10) {
      o.work3--;
    }
  }
  if (HotWorldY() > o.y + 76) {
    if (o.work5 < 15) {
      o.work5++;
    }
  } else if (o.work5 > -15) {
    o.work5--;
  }
  o.x += ShiftDown(o.work3, 2);
  o.y += ShiftDown(o.work5, 1);
  if (o.touching && !PlayerAttacking) {
    HurtKind = -1;
    HurtPlayer(7);
  }
  // After a hit that did not destroy it, work1 skips the damage check for 20 frames.
  if (o.work1 != 0) {
    o.work1--;
    return;
  }
  if (Destroyed(slot)) {
    AddScore(250);
    SpawnEffect(o.x - 16, o.y + 34, 198, 1, 1);
    PlayVoice(113);
    o.tick = 0;
    o.state = 255;
  } else if (ObjectHitFlag) {
    o.work1 = 20;  // no damage for a while
  }
}

void ObjSniperEnemyRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  // Faces the player every frame, dying included.
  o.work0 = HotWorldX() >= o.x + 31 ? 1 : 0;
  o.drawFlags = o.work0 ? 1 : 0;
  if (o.state == 255) {
    if (EveryNth(o, 5)) {
      SpawnEffect(o.x + 31, o.y + 49, kBurst, 1, 1);
    }
    o.angle = (o.angle + 16) & 255;
    o.x += o.work2;
    o.y += o.work3;
    if (!o.onScreen) {
      FreeObject(slot);
    }
    return;
  }
  if (EveryNth(o, 7)) {
    // Every 7 frames it steps its frame; on odd frames while visible it fires an aimed shot from x
    // + 31, y + 20.
    if (o.onScreen && (o.frame & 1)) {
      int16_t vx = 0, vy = 0;
      AimAtPlayer(&vx, &vy, 31, 20, 4);
      SpawnProjectile(o.x + 31, o.y + 20, 335, vx, vy, 0);
    }
    PingPong(o.frame, o.work1, 0, 3);
  }
  // Copies the player's speed every frame so the death fling uses it: a player speed of 12 across
  // gives 2 per frame.
  o.work2 = PlayerSpeedX;
  o.work3 = PlayerSpeedY;
  if (Destroyed(slot)) {
    o.work2 = o.work2 / 6;
    o.work3 = ShiftDown(o.work3, 1);
    AddScore(50);
    PlayVoice(114);
    o.work1 = 0;
    o.tick = 0;
    o.state = 255;
  }
}
