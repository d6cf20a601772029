// Bosses that fight under the boss bar.
// Types: 72 walker that paces, leaps and shoots; 80 flyer with sweeps,
// volleys and a taunt (param2 1: a fly-by); 243 hoverer hurt only by its own
// shots sent back; 438 turret woken by its bomber's group; 439 bomber.
#include "objects/bosses.h"

#include "level/effects.h"
#include "level/hud.h"
#include "level/levelpalette.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "shell/random.h"

// The walker's vertical speed, applied a third at a time, and the y it took off from, which its
// second jump returns to.
int16_t Boss72JumpSpeed = 0;
int32_t Boss72GroundY = 0;

namespace {

enum BossType : uint16_t {
  T_BOSS_72 = 72,
  T_BOSS_72_PARTS = 87,
  T_BOSS_80 = 80,
  T_CRATE = 12,
};

// Life states: 250 spawns the bursts, a later state leads to 255, and the free follows; kStart
// waits for the screen.
enum : uint8_t {
  kStart = 0,
  kDying = 250,  // 250..255
  kGone = 255,
};

constexpr int kBurst = 29;
constexpr int kSplash = 85;
constexpr int kShot72 = 86;
constexpr int kBomb = 24;
constexpr int kShot243 = 244;
constexpr int kTurretShot = 354;
constexpr int kBlinkFrames = 50;
constexpr uint16_t kKeepMax = 0xFFFF;  // SetBossBar(.., -1)
constexpr uint16_t kHide = 0xFFFF;
constexpr uint8_t kMusicBoss = 14;
constexpr uint8_t kEngineSound = 92;

// The bar starts full, with both current and maximum set to the starting hit points.
void ShowFullBar(const ObjectRecord& o) {
  SetBossBar(o.hitPoints, o.hitPoints);
}
// Contact harms the player only while the player is not attacking.
void HurtOnTouch(const ObjectRecord& o, uint16_t amount) {
  if (o.touching && !PlayerAttacking) {
    HurtPlayer(amount);
  }
}
// The common damage step: DamageObject only while not blinking. 1 destroyed,
// 2 a hit that took points (the blink has started), 0 nothing.
int DamageStep(int32_t slot, int32_t& blink) {
  ObjectRecord& o = ObjectSlots[slot];
  if (blink != 0) {
    return 0;
  }
  if (DamageObject(slot, o.hitByShot, -1) == 1) {
    return 1;
  }
  // Each runner that uses this clears ObjectHitFlag at the top of its frame, so only a hit from
  // this frame starts the 50-frame blink, during which no damage is taken.
  if (ObjectHitFlag) {
    blink = kBlinkFrames;
    return 2;
  }
  return 0;
}
// drawFlags keeps only the facing bit; while blinking the sprite is hidden
// on the frames whose new counter value has the type's blink bit.
void BlinkStep(ObjectRecord& o, int32_t& blink, int bit, uint8_t facing) {
  // Example with bit 2: counts 49 and 48 show, 47 and 46 hide, 45 and 44 show. Bit 4 hides in runs
  // of four, and at 0 the sprite always shows.
  o.drawFlags = facing;
  if (blink != 0) {
    blink--;
    if (blink & bit) {
      o.drawFlags |= DRAW_HIDDEN;
    }
  }
}
void Bursts(const ObjectRecord& o, int count, int32_t w, int32_t h) {
  for (int i = 0; i < count; i++) {
    SpawnEffect(o.x, o.y, kBurst, w, h);
  }
}

// ---- 72 ----

void Splashes72(const ObjectRecord& o) {
  // Five splashes spread across the 220-wide body, 32 above its y.
  static const int32_t kAt[] = {0, 55, 110, 155, 220};
  for (int32_t dx : kAt) {
    SpawnEffect(o.x + dx, o.y - 32, kSplash, 1, 1);
  }
}
// Speed gain while falling, up to 30.
void Fall72() {
  // Caps the falling speed at 30, which is 10 pixels a frame.
  if (Boss72JumpSpeed <= 29) {
    Boss72JumpSpeed++;
  }
}
void Walk72(ObjectRecord& o) {
  // State 1 walks left to work1 and state 2 walks right to work2, 5 pixels a frame, turning at
  // each bound. A splash rises at the leading edge whenever EveryNth(o, 15) fires.
  bool left = o.state == 1;
  if (EveryNth(o, 15)) {
    SpawnEffect(left ? o.x : o.x + 220, o.y - 32, kSplash, 1, 1);
  }
  if (left) {
    if (o.x > o.work1) {
      o.x -= 5;
    } else {
      o.state = 2;
    }
  } else {
    if (o.x < o.work2) {
      o.x += 5;
    } else {
      o.state = 1;
    }
  }
  int32_t hx = HotWorldX();
  if (hx >= o.x && hx <= o.x + 220) {
    // Drawn only while the player is in the span: demos depend on it.
    int32_t r = Rand();
    // A 1-in-100 draw stops the walk and starts the 50-frame wind-up of state 3.
    if (r % 100 == 0) {
      o.tick = 0;
      o.state = 3;
    }
  }
}
void Pattern72(ObjectRecord& o) {
  switch (o.state) {
    case 1:
    case 2:
      Walk72(o);
      break;
    case 3:
      o.tick++;
      // After the wind-up, the jump starts at speed 35 from the current y, which is saved in
      // Boss72GroundY.
      if (o.tick > 49) {
        Splashes72(o);
        Boss72GroundY = o.y;
        Boss72JumpSpeed = 35;
        o.state = 4;
      }
      break;
    case 4:
    case 8: {
      // Rising: the speed drops by one each frame and the boss moves up a third of it. From 35
      // that gives 11, 11, 10, ..., 187 pixels in all. The frame that takes the speed from 1 to 0
      // moves nothing and starts the fall (4 to 5, 8 to 9).
      int16_t was = Boss72JumpSpeed;
      Boss72JumpSpeed--;
      if (was == 1) {
        o.state++;
      } else {
        o.y -= Boss72JumpSpeed / 3;
      }
      break;
    }
    case 5:
      // The landing test looks one step ahead under the left bottom corner, 55 below the top, so
      // the boss stops on top of the ground.
      if (IsSolidTile(GetTile(o.x, o.y + 55 + Boss72JumpSpeed / 3))) {
        o.tick = 0;
        o.state = 6;
      } else {
        o.y += Boss72JumpSpeed / 3;
      }
      Fall72();
      break;
    case 6:
      if (EveryNth(o, 15)) {
        o.state = 7;
      }
      break;
    case 7: {
      o.tick++;
      // Fires three shots at ticks 15, 30 and 45, at 15 pixels a frame toward the side work0
      // records, then at tick 60 makes a second jump from where it landed.
      if (o.tick == 15 || o.tick == 30 || o.tick == 45) {
        bool right = o.work0 == 1;
        SpawnProjectile(right ? o.x + 220 : o.x, o.y + 28, kShot72, right ? 15 : -15, 0, 0);
      } else if (o.tick == 60) {
        Boss72JumpSpeed = 35;
        o.state = 8;
      }
      break;
    }
    case 9:
      // The second jump falls back to the first take-off height, snaps to it exactly, and the walk
      // resumes leftward.
      if (o.y < Boss72GroundY) {
        o.y += Boss72JumpSpeed / 3;
        Fall72();
      } else {
        o.y = Boss72GroundY;
        Splashes72(o);
        o.state = 1;
      }
      break;
    default:
      break;
  }
}

// ---- 80 ----

constexpr uint8_t kNext80[12] = {6, 1, 1, 9, 9, 9, 9, 5, 5, 5, 5, 5};

void Pattern80(int32_t slot) {
  ObjectRecord& o = ObjectSlots[slot];
  int32_t px = PlayerWorldLeft();
  switch (o.state) {
    case 1:
      // Sweep: 20 pixels a frame right until 1372 past work2, closing on the player's height 5
      // pixels at a time when they are more than 5 apart, and dropping a bomb whenever EveryNth(o,
      // 5) fires.
      if (o.x < o.work2 + 1372) {
        o.x += 20;
        int32_t top = PlayerScreenY + CameraY;
        int32_t d = o.y - top;
        if (d > 5 || d < -5) {
          if (o.y + 66 < top) {
            o.y += 5;
          } else if (o.y + 66 > top) {
            o.y -= 5;
          }
        }
      } else {
        o.state = 2;
      }
      if (EveryNth(o, 5)) {
        SpawnProjectile(o.x + 160, o.y + 10, kBomb, 10, 15, 0);
      }
      break;
    case 2:
      if (o.param2 == 1) {
        FreeObject(slot);  // the fly-by ends here
        return;
      }
      // Climbs to y -132 at 7 a frame, returns left to work2 at 20, then descends to work1 at 4
      // before choosing its next move.
      if (o.y > -132) {
        o.y -= 7;
      } else {
        o.state = 3;
      }
      break;
    case 3:
      if (o.x > o.work2) {
        o.x -= 20;
      } else {
        o.x = o.work2;
        o.state = 4;
      }
      break;
    case 4:
      if (o.y < o.work1) {
        o.y += 4;
      } else {
        o.y = o.work1;
        int32_t r = Rand();
        // Of the 12 picks, equally likely for a nonnegative draw, 5 lead to the chase of state 5,
        // 4 to the aimed volley of state 9, 2 to a new sweep and 1 to the taunt.
        o.state = kNext80[r % 12];
      }
      break;
    case 5:
      if (px + 32 < o.x + 280) {
        o.state = 2;  // the rest of the step still runs this frame
      }
      // Closes in 5 pixels a frame until within 280 of the player's left edge, then drops three
      // bombs and starts a sweep.
      if (o.x + 280 < px) {
        o.x += 5;
        o.work4 = 0;
      } else if (EveryNth(o, 5)) {
        SpawnProjectile(o.x + 160, o.y + 10, kBomb, 5, 5, 2);
        o.work4++;
        if (o.work4 >= 3) {
          o.state = 1;
        }
      }
      break;
    case 6:
      ShowHudMessage("\"SURRENDER, QUORVANK!\"");
      StopVoice(56);
      PlayVoice(55);
      o.work4 = 0;
      o.state = 7;
      break;
    case 7:
    case 8:
      // The bob runs from -3 to 3 around work1, one pixel per firing of EveryNth(o, 3). It keeps
      // the player's left edge between o.x + 128 and o.x + 280 and lasts until a hit ends it.
      if (EveryNth(o, 3)) {
        o.work4 += o.state == 7 ? 1 : -1;
        if (o.work4 >= 3) {
          o.state = 8;
        } else if (o.work4 <= -3) {
          o.state = 7;
        }
      }
      o.y = o.work1 + o.work4;
      if (o.x + 280 < px) {
        o.x += 5;
      } else if (px < o.x + 128) {
        o.x -= 5;
      }
      break;
    case 9:
      // Closes in, then state 10 fires ten bombs aimed by AimAtPlayer from (160, 10) and starts a
      // sweep.
      if (o.x + 280 < px) {
        o.x += 5;
        o.tick = 0;
        o.work4 = 0;
      } else {
        o.state = 10;
      }
      break;
    case 10:
      if (EveryNth(o, 5)) {
        int16_t vx, vy;
        AimAtPlayer(&vx, &vy, 160, 10, 5);
        SpawnProjectile(o.x + 160, o.y + 10, kBomb, vx, vy, 1);
        o.work4++;
        if (o.work4 >= 10) {
          o.work4 = 0;
          o.state = 1;
        }
      }
      break;
    default:
      break;
  }
}

// ---- 243 ----

// The crate it dropped counts only while its slot still holds that crate:
// a broken crate's slot may be handed to any other object.
bool CrateStillThere(const ObjectRecord& o) {
  // work4 holds the slot that CreateObject returned, or 0 before any crate. StoredObject is asked
  // for a T_CRATE there, and param1 255 marks the loose kind.
  if (o.work4 == 0) {
    return false;
  }
  const ObjectRecord* c = StoredObject(o.work4, T_CRATE);
  return c != nullptr && c->param1 == 255;
}

void Pattern243(ObjectRecord& o) {
  switch (o.state) {
    case 1:
      o.frame = 0;
      // Five aimed shots, one each time EveryNth(o, 20) fires, then it flies up.
      if (EveryNth(o, 20)) {
        int16_t vx, vy;
        AimAtPlayer(&vx, &vy, 42, 21, 5);
        SpawnProjectile(o.x + 42, o.y + 21, kShot243, vx, vy, 0);
        o.work1++;
        if (o.work1 >= 5) {
          o.work1 = 0;
          o.state = 2;
        }
      }
      break;
    case 2:
      o.frame = 1;
      o.y -= 5;
      if (o.y + 177 < CameraY) {
        // Once 177 above the camera, it may drop one loose crate at the view's top. This happens
        // only while the player has no first stored item and no fire shield, and no crate of its
        // own is still there.
        if (PlayerBlock.StoredItems[0] == 0 && PlayerBlock.ShieldType != SHIELD_FIRE && !CrateStillThere(o)) {
          o.work4 = CreateObject(o.x - 63, CameraY, T_CRATE, 255, 0);
        }
        o.state = 3;
      }
      break;
    case 3:
      o.y = -177;
      // Stays hidden for 50 frames, then reappears above the view over the player and descends to
      // work2, the camera height saved at the start.
      o.tick++;
      if (o.tick >= 50) {
        o.tick = 0;
        o.x = PlayerWorldLeft();
        o.y = CameraY - 177;
        o.frame = 0;
        o.state = 4;
      }
      break;
    case 4:
      o.y += 5;
      if (o.y >= o.work2) {
        o.state = 1;
      }
      break;
    default:
      break;
  }
}

// ---- 438, 439 ----

void MiniBossFight(int32_t slot) {
  // Turret and bomber share this step and the one boss bar, so the bar shows whichever was hit
  // last. The blink uses bit 2 and no mirroring.
  ObjectRecord& o = ObjectSlots[slot];
  HurtOnTouch(o, 1);
  int hit = DamageStep(slot, o.work3);
  if (hit == 1) {
    o.state = kDying;
    SetBossBar(0, kKeepMax);
  } else if (hit == 2) {
    SetBossBar(o.hitPoints, kKeepMax);
  }
  BlinkStep(o, o.work3, 2, 0);
}

}  // namespace

void ObjBoss72Run() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  ObjectHitFlag = 0;
  // Waits until on screen, then drops 16 pixels once, loads its palette, shows the bar and starts
  // the boss music.
  if (o.state == kStart) {
    if (!o.onScreen) {
      return;
    }
    o.y += 16;
    InstallPaletteRange(SpriteRecords[T_BOSS_72].palette, 80, 112);
    ShowFullBar(o);
    PlayMusic(kMusicBoss);
    o.state = 1;
  }
  // 110 is half the 220 width, so this is the body's middle on screen. work0 0 faces left and 1
  // faces right; a player exactly at the middle keeps the old facing.
  int32_t centre = o.x - CameraX + 110;
  if (PlayerScreenX < centre) {
    o.work0 = 0;
  } else if (PlayerScreenX > centre) {
    o.work0 = 1;
  }
  uint8_t facing = o.work0 == 1 ? DRAW_MIRROR_X : 0;
  SpriteRecord& parts = SpriteRecords[T_BOSS_72_PARTS];
  // The parts sprite record is shared, so its mirror bit follows this boss's facing for everything
  // drawn with it; its other flag bits are kept.
  parts.drawFlags = static_cast<uint8_t>((parts.drawFlags & ~DRAW_MIRROR_X) | facing);

  if (o.state < kDying) {
    Pattern72(o);
    HurtOnTouch(o, 1);
    int hit = DamageStep(slot, o.work3);
    if (hit == 1) {
      o.state = kDying;
      o.work2 = 0;  // counts the bursts from here
      SetBossBar(0, kKeepMax);
    } else if (hit == 2) {
      SetBossBar(o.hitPoints, kKeepMax);
    }
    BlinkStep(o, o.work3, 2, facing);
    return;
  }
  o.drawFlags = facing;
  HurtOnTouch(o, 1);
  // Dying: 4 bursts over the 220 by 55 body each time EveryNth(o, 3) fires, 50 times in all.
  // States 251 and 255 then follow on successive frames, and the next frame frees it, fires
  // param1's trigger and sets PaletteFxLock. Contact still hurts throughout.
  if (o.state == kDying) {
    if (EveryNth(o, 3)) {
      Bursts(o, 4, 220, 55);
      o.work2++;
      if (o.work2 >= 50) {
        o.state = 251;
      }
    }
  } else if (o.state < kGone) {
    o.state = kGone;
  } else {
    FreeObject(slot);
    SetBossBar(kHide, kKeepMax);
    FireTrigger(o.param1);
    PaletteFxLock = -1;
  }
}

void ObjBoss80Run() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  ObjectHitFlag = 0;
  // param2 0 is the full fight. param2 1 is a fly-by that starts 280 left of the camera, plays the
  // engine once instead of looping, shows no bar and leaves in state 2.
  bool fight = o.param2 == 0;
  if (o.state == kStart) {
    if (!o.onScreen) {
      return;
    }
    o.state = 1;
    InstallPaletteRange(SpriteRecords[T_BOSS_80].palette, 108, 128);
    if (fight) {
      ShowFullBar(o);
      PlaySoundLoop(kEngineSound);
      PlayMusic(kMusicBoss);
      FireTrigger(o.param1);
    } else if (o.param2 == 1) {
      PlaySound(kEngineSound);
      o.x = CameraX - 280;
    }
    PlayVoice(5);
  }
  if (o.state < kDying) {
    Pattern80(slot);
    if (o.type == 0) {
      return;  // the fly-by has gone
    }
    HurtOnTouch(o, 1);
    int hit = DamageStep(slot, o.work3);
    if (hit == 1) {
      // work3 drops the blink and becomes the burst counter.
      o.work3 = 0;
      o.state = kDying;
      PlayVoice(6);
      StopSound(kEngineSound);
      if (fight) {
        SetBossBar(0, kKeepMax);
      }
    } else if (hit == 2) {
      if (fight) {
        SetBossBar(o.hitPoints, kKeepMax);
      }
      // A hit during the taunt cuts it short and starts a sweep.
      if (o.state == 7 || o.state == 8) {
        StopVoice(55);
        PlayVoice(56);
        o.state = 1;
      }
    }
    // If killed this frame, it is drawn plainly instead of blinking.
    if (o.state < kDying) {
      BlinkStep(o, o.work3, 4, 0);
    } else {
      o.drawFlags = 0;
    }
    return;
  }
  // work3 counts the bursts now, so the blink is over.
  HurtOnTouch(o, 1);
  if (o.state == kDying) {
    // 5 bursts over the 280 by 132 body per firing of EveryNth(o, 5), 20 times; state 251 frees it
    // on the next frame.
    if (EveryNth(o, 5)) {
      Bursts(o, 5, 280, 132);
      o.work3++;
      if (o.work3 >= 20) {
        o.state = 251;
      }
    }
  } else {
    FreeObject(slot);
    if (fight) {
      SetBossBar(kHide, kKeepMax);
    }
    // A byte tag: 255 wraps to 0, as it always did.
    FireTrigger(static_cast<uint8_t>(o.param1 + 1));
  }
}

void ObjBossShotReflectRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  if (o.state == kStart) {
    if (!o.onScreen) {
      return;
    }
    ShowFullBar(o);
    // param2 picks music 20 or the boss music. work2 keeps the camera height as the level it
    // returns to, and the fight opens rising in state 2 rather than shooting.
    PlayMusic(o.param2 != 0 ? 20 : kMusicBoss);
    PlayVoice(114);
    o.work2 = CameraY;
    o.state = 2;
  }
  if (o.state != kGone) {
    Pattern243(o);
    // Contact hurts by 3 even while the player attacks.
    if (o.touching) {
      HurtPlayer(3);
      PlaySound(95);
    }
    // Only its own shot sent back by the shield harms it.
    if (o.hitByShot == kShot243) {
      // Each returned shot costs one point and sends it back up to state 2.
      o.hitByShot = 0;
      PlaySound(40);
      PlayVoice(114);
      o.state = 2;
      o.hitPoints--;
      if (o.hitPoints > 0) {
        SetBossBar(o.hitPoints, kKeepMax);
      } else {
        SetBossBar(kHide, kKeepMax);
        PaletteFxLock = -1;
        // On the last point the camera limit moves 64 further down, and work5 starts the fall at
        // -10, so it first hops up.
        CameraLimits.maxY += 64;
        o.state = kGone;
        o.work5 = -10;
        o.tick = 0;  // the fall's toggle; the volley left its count here
      }
    }
    return;
  }
  // The fall speed grows every second frame, up to 20. Once 200 below the camera it is freed along
  // with any crate of its own still there, and param1's trigger fires.
  o.tick ^= 1;
  if (o.tick == 1 && o.work5 <= 19) {
    o.work5++;
  }
  o.y += o.work5;
  if (o.y >= CameraY + 200) {
    FreeObject(slot);
    if (CrateStillThere(o)) {
      FreeObject(o.work4);
    }
    FireTrigger(o.param1);
    PaletteFxLock = -1;
  }
}

void ObjMiniBossTurretRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  ObjectHitFlag = 0;
  if (o.state != 1) {
    return;  // waits for the bomber's group; inert once destroyed
  }
  // Fires right and slightly down, at speed (5, 1) from (24, 31), each time EveryNth(o, 45) fires.
  if (EveryNth(o, 45)) {
    SpawnProjectile(o.x + 24, o.y + 31, kTurretShot, 5, 1, 0);
  }
  MiniBossFight(slot);
}

void ObjMiniBossBomberRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  ObjectHitFlag = 0;
  if (o.state == kStart) {
    if (!o.onScreen) {
      return;
    }
    PlayMusic(kMusicBoss);
    ShowFullBar(o);
    o.state = 1;
    // Fires param1's trigger on the same frame the bar appears.
    FireTrigger(o.param1);
  }
  if (o.state != 1) {
    return;  // destroyed: stays, still drawn, harmless
  }
  // Tracks the player's left edge 1 pixel a frame and drops a bomb straight down each time
  // EveryNth(o, 15) fires.
  int32_t px = PlayerWorldLeft();
  if (o.x < px) {
    o.x++;
  } else if (o.x > px) {
    o.x--;
  }
  if (EveryNth(o, 15)) {
    SpawnProjectile(o.x + 32, o.y + 32, kBomb, 0, 5, 0);
  }
  MiniBossFight(slot);
  if (o.state == kDying) {
    o.work2 = 0;
  }
}
