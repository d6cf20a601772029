// Enemies on foot.
// Types: 22 slow walker; 23 jumping patroller; 98 walking gunner; 111 heavy
// trooper; 187 runner; 206 spike strip; 237 bursting creature; 270 hopper;
// 348 brute; 419 dasher and its afterimages.
#include "objects/enemies.h"

#include <stdint.h>

#include "level/effects.h"
#include "level/hud.h"
#include "level/levelpalette.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "shell/random.h"

namespace {

constexpr int kBurst = 29;
constexpr int kPuff = 126;
constexpr int kParticle = -2;
constexpr int kExplosion = 198;
constexpr uint16_t kCard = 83;
constexpr uint16_t kDasher = 419;
constexpr uint8_t kDying = 255;

enum EnemySound : uint8_t {
  SND_SPIKES = 3,
  SND_BUMP = 26,
  SND_SIZZLE = 95,
  SND_DASH = 111,
  SND_BUBBLE = 121,
};
enum EnemyVoice : uint8_t {
  VOC_TROOPER_ALERT = 5,
  VOC_TROOPER_DOWN = 6,
  VOC_JUMPER_CALL = 29,  // 29..31 at random
  VOC_JUMPER_TAUNT = 32,
  VOC_JUMPER_DOWN = 33,
  VOC_DASHER_LEAP = 60,
  VOC_BRUTE_DOWN = 113,
};
constexpr uint8_t kDasherMusic = 15;

bool Solid(int32_t x, int32_t y) {
  return IsSolidTile(GetTile(x, y)) != 0;
}
bool FacingRight(const ObjectRecord& o) {
  return o.work0 != 0;
}
// The probe x ahead of an enemy: its width on the right, its x on the left.
int32_t Front(const ObjectRecord& o, int32_t width) {
  return FacingRight(o) ? o.x + width : o.x;
}
void SetMirrored(ObjectRecord& o, bool mirrored) {
  o.drawFlags = mirrored ? (o.drawFlags | DRAW_MIRROR_X) : (o.drawFlags & ~DRAW_MIRROR_X);
}
void Turn(ObjectRecord& o) {
  o.work0 ^= 1;
}
// Frames first..last in a loop, one step per call.
void StepFrame(ObjectRecord& o, int32_t first, int32_t last) {
  o.frame = (o.frame < first || o.frame >= last) ? first : o.frame + 1;
}
// Adds 1 while the value is at most cap.
void GrowTo(int32_t& v, int32_t cap) {
  if (v <= cap) {
    v++;
  }
}
// Shortens a fall of dy so that it ends on the floor below (x, y).
void LandOn(int32_t& dy, int32_t x, int32_t y) {
  ProbeFloor(&dy, x, y);
}
// Adds without passing the 32-bit limits: the trooper's fall has no cap.
int32_t SaturatingAdd(int32_t a, int32_t b) {
  return Saturate32(int64_t{a} + b);
}
// Rounds down to a multiple of 32 (toward minus infinity).
int32_t GridDown(int32_t v) {
  return v - (((v % 32) + 32) % 32);
}
// Below the lowest camera position by more than the view's height.
bool BelowTheLevel(int32_t y) {
  return y > CameraLimits.maxY + 200;
}
bool Touched(const ObjectRecord& o) {
  return o.touching != 0;
}
// One dying round every period frames of tick: count effects of kind 29 in
// the w x h box; the slot is freed after rounds rounds (counter in the given
// work word).
void DyingRounds(int32_t slot, int32_t& counter, int period, int count, int32_t w, int32_t h,
                 int32_t rounds) {
  ObjectRecord& o = ObjectSlots[slot];
  if (!EveryNth(o, period)) {
    return;
  }
  for (int i = 0; i < count; i++) {
    SpawnEffect(o.x, o.y, kBurst, w, h);
  }
  counter++;
  if (counter >= rounds) {
    FreeObject(slot);
  }
}
bool TrooperAtWall(const ObjectRecord& o) {
  return Solid(FacingRight(o) ? o.x + 106 : o.x + 16, SaturatingAdd(o.y, 144));
}
void JumperCall() {
  int32_t v = Rand() % 3;
  PlayVoice(static_cast<uint8_t>(VOC_JUMPER_CALL + v));
}

// What tells the brute from the jumper it is built on.
struct PatrollerKind {
  bool voices;  // activation, drop-in, random jump and taunt voices
  uint8_t hazardVoice;
  int32_t firstRunFrame, lastRunFrame;
  uint16_t contactDamage;
  uint8_t deathVoice;
  bool dyingFrame;  // frame 8 while dying; otherwise the last frame stays
};
constexpr PatrollerKind kJumper = {true, VOC_JUMPER_DOWN, 0, 7, 3, VOC_JUMPER_DOWN, true};
constexpr PatrollerKind kBrute = {false, VOC_BRUTE_DOWN, 1, 3, 5, VOC_BRUTE_DOWN, false};

constexpr int32_t kPatrollerWidth = 144;
constexpr int32_t kPatrollerFeet = 83;

void PatrollerRun(const PatrollerKind& k) {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  // A hazard frees it at once; the run goes on so that its later draws keep
  // the generator in step (a second free is ignored).
  if (IsHazardTile(GetTile(Front(o, kPatrollerWidth), o.y + kPatrollerFeet))) {
    FreeObject(slot);
    PlayVoice(k.hazardVoice);
    PlaySound(SND_SIZZLE);
  }
  if (o.state == 0) {
    if (o.onScreen) {
      if (k.voices) {
        JumperCall();
      }
      o.state = 1;
    } else if (o.param2 != 0) {
      // Placed off screen to drop in.
      o.work3 = -15;
      o.state = 2;
      if (k.voices) {
        JumperCall();
      }
      o.work0 = o.param2 == 1 ? 1 : 0;
    }
    return;
  }
  if (o.state != kDying) {
    // Patrols the screen area whatever the tiles, turning only on the ground.
    int32_t screenX;
    if (!FacingRight(o)) {
      SetMirrored(o, true);
      o.x -= 5;
      screenX = o.x - CameraX;
      if (o.state <= 1 && screenX < -124) {
        o.work0 = 1;
      }
    } else {
      SetMirrored(o, false);
      o.x += 5;
      screenX = o.x - CameraX;
      if (o.state <= 1 && screenX > 300) {
        o.work0 = 0;
      }
    }
  }
  if (o.state == 1) {
    if (EveryNth(o, 5)) {
      StepFrame(o, k.firstRunFrame, k.lastRunFrame);
    }
    if (Solid(Front(o, kPatrollerWidth), o.y + 67)) {
      Turn(o);
      if (o.onScreen) {
        PlaySound(SND_BUMP);
      }
    }
    if (!Solid(Front(o, kPatrollerWidth), o.y + kPatrollerFeet)) {
      GrowTo(o.work3, 19);
    } else {
      o.work3 = 0;
    }
    int32_t r = Rand() % 100;
    if (r == 0 && o.work3 == 0) {
      o.work3 = -10;
      o.state = 2;
      if (k.voices) {
        JumperCall();
      }
    }
  } else if (o.state == 2) {
    o.work3++;
  }
  if (o.work3 != 0) {
    int32_t front = Front(o, kPatrollerWidth);
    if (o.state == 1) {
      if (Solid(front, o.y + o.work3 + kPatrollerFeet)) {
        LandOn(o.work3, front, o.y + kPatrollerFeet);
      }
    } else if (o.state == 2) {
      if (o.work3 == -1) {
        o.state = 1;
      }
      if (Solid(front, o.y + o.work3)) {
        o.work3 = 0;  // a ceiling ends the jump
        o.state = 1;
      }
    }
    o.y += o.work3;
  }
  if (o.state != kDying) {
    if (Touched(o) && !PlayerAttacking) {
      HurtPlayer(k.contactDamage);
    }
    if (Destroyed(slot)) {
      AddScore(100);
      PlayVoice(k.deathVoice);
      o.state = kDying;
    }
    if (k.voices) {
      int32_t r = Rand() % 100;
      if (r == 0) {
        PlayVoice(VOC_JUMPER_TAUNT);
      }
    }
    if (BelowTheLevel(o.y)) {
      o.state = kDying;
    }
  }
  if (o.state == kDying) {
    if (k.dyingFrame) {
      o.frame = 8;
    }
    DyingRounds(slot, o.work1, 10, 3, kPatrollerWidth, kPatrollerFeet, 5);
  }
}

}  // namespace

void ObjWalkerRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  if (o.state == kDying) {
    o.frame = 2;  // a lying body
    return;
  }
  if (o.state == 1) {
    o.frame = 2;
    DyingRounds(slot, o.work1, 10, 1, 70, 41, 5);
    return;
  }
  if (EveryNth(o, 10)) {
    o.frame ^= 1;
  }
  if (!FacingRight(o)) {
    SetMirrored(o, true);
    o.x -= 1;
  } else {
    SetMirrored(o, false);
    o.x += 1;
  }
  int32_t front = Front(o, 70);
  if (Solid(front, o.y + 40) || !Solid(front, o.y + 50)) {
    Turn(o);
  }
  if (Touched(o)) {
    HurtPlayer(1);
  }
  // Only shots count: the player's attack does not hurt it.
  if (Destroyed(slot, 0)) {
    AddScore(100);
    o.state = 1;
  }
}

void ObjJumperEnemyRun() {
  PatrollerRun(kJumper);
}

void ObjBruteEnemyRun() {
  PatrollerRun(kBrute);
}

void ObjWalkerShooterRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  constexpr int32_t kWidth = 115;
  if (o.state == kDying) {
    // work3 is the round counter here, zeroed at death even in mid-fall.
    DyingRounds(slot, o.work3, 5, 3, kWidth, 103, 10);
    return;
  }
  if (EveryNth(o, 5)) {
    o.frame ^= 1;
  }
  if (o.state == 0) {
    if (!o.onScreen) {
      return;
    }
    o.state = 1;
  }
  SetMirrored(o, FacingRight(o));
  if (Solid(Front(o, kWidth), o.y + 93)) {
    Turn(o);
  }
  o.work4++;
  if (o.work4 >= 35) {
    o.work4 = 0;
    if (o.onScreen) {
      int32_t muzzle = FacingRight(o) ? o.x + 16 : o.x + 99;
      int32_t vx = HotWorldX() > o.x + 57 ? 5 : -5;
      SpawnProjectile(muzzle, o.y + 64, 112, vx, 0, 0);
    }
  }
  if (!Solid(o.x + 62, o.y + 109) && o.work3 == 0) {
    o.work3 = 1;
  }
  if (o.work3 != 0) {
    o.work5 ^= 1;
    if (o.work5 != 0) {
      GrowTo(o.work3, 19);
    }
    if (Solid(o.x + 61, o.y + o.work3 + 109)) {
      LandOn(o.work3, o.x + 61, o.y + 109);
      o.y += o.work3;
      o.work3 = 0;
    } else {
      o.y += o.work3;
    }
  }
  if (Touched(o) && !PlayerAttacking) {
    HurtPlayer(3);
  }
  if (o.work1 == 0) {
    // Only a hit by this call starts the pause, not one on another object.
    ObjectHitFlag = 0;
    if (Destroyed(slot)) {
      AddScore(100);
      o.state = kDying;
      o.work3 = 0;
      return;
    }
    if (ObjectHitFlag) {
      o.work1 = 35;
    }
  } else {
    o.work1--;
  }
  if (!Solid(Front(o, kWidth), o.y + 103)) {
    GrowTo(o.work3, 19);
  } else {
    o.work3 = 0;
  }
  o.x += FacingRight(o) ? 3 : -3;
}

void ObjHeavyEnemyRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  constexpr int32_t kWidth = 122;
  constexpr int32_t kMiddle = 61;
  constexpr int32_t kFeet = 160;
  if (o.param2 == 255) {
    return;  // waits for its group's trigger
  }
  // A dying trooper over a hazard goes on dying: restarting the sequence
  // every frame would never end it.
  if (o.state != kDying && IsHazardTile(GetTile(o.x + kMiddle, SaturatingAdd(o.y, kFeet)))) {
    o.state = kDying;
    o.work3 = 0;
    PlayVoice(VOC_TROOPER_DOWN);
    PlaySound(SND_SIZZLE);
  }
  if (o.work5 != 0 && PlayerDown && o.state != kDying) {
    o.param2 = 0;  // calms down while the player is down
    o.state = 0;
  }
  o.work5 = 1;
  int32_t px = PlayerWorldLeft();
  int32_t top = PlayerWorldTop();
  // In 64 bits: a trooper that fell off the map stops at the 32-bit limit.
  bool level = top >= int64_t{o.y} - 82 && top <= int64_t{o.y} + 152;
  bool inFront = FacingRight(o) ? px > o.x + kMiddle : px < o.x + kMiddle;
  int32_t hot = HotWorldX();
  bool hotInside = hot > o.x && hot < o.x + kWidth;
  switch (o.state) {
    case 0:
      if (o.param2 % 2 == 0) {
        o.frame = 0;
      } else {
        if (EveryNth(o, 10)) {
          StepFrame(o, 3, 7);
        }
        o.x += FacingRight(o) ? 3 : -3;
        if (TrooperAtWall(o)) {
          Turn(o);
        }
      }
      if (o.onScreen && level && inFront && !PlayerDown) {
        o.state = 1;
        PlayVoice(VOC_TROOPER_ALERT);
      }
      break;
    case 1:
      if (EveryNth(o, 5)) {
        StepFrame(o, 3, 7);
      }
      if (TrooperAtWall(o)) {
        Turn(o);
      }
      o.x += FacingRight(o) ? 5 : -7;  // slower to the right
      hot = HotWorldX();
      if (hot >= o.x + kWidth) {
        o.work0 = 1;
      } else if (hot <= o.x) {
        o.work0 = 0;
      }
      if (!(hot > o.x && hot < o.x + kWidth) && o.onScreen) {
        o.state = 2;
      }
      break;
    case 2:
      o.frame = 2;
      o.work0 = px > o.x + kMiddle ? 1 : 0;
      inFront = FacingRight(o) ? px > o.x + kMiddle : px < o.x + kMiddle;
      o.tick++;
      if (o.tick >= 30) {
        o.tick = 0;
        if (FacingRight(o)) {
          SpawnProjectile(o.x + kWidth, SaturatingAdd(o.y, 88), 24, 5, 0, 1);
        } else {
          SpawnProjectile(o.x - 32, SaturatingAdd(o.y, 88), 24, -5, 0, 1);
        }
        o.work2++;
      }
      if (hotInside || !o.onScreen || !level || !inFront || o.work2 >= 5) {
        o.state = 1;
        o.work2 = 0;
      }
      break;
    default:
      break;
  }
  // The fall, in every state; while dying work3 is the round counter, which a
  // death in mid-air so starts at 1.
  if (!Solid(o.x + kMiddle, SaturatingAdd(o.y, kFeet)) && o.work3 == 0) {
    o.work3 = 1;
  }
  if (o.state != kDying && o.work3 != 0) {
    o.frame = 5;
    if (Solid(o.x + kMiddle, SaturatingAdd(SaturatingAdd(o.y, o.work3), kFeet))) {
      LandOn(o.work3, o.x + kMiddle, SaturatingAdd(o.y, kFeet));
      o.y = SaturatingAdd(o.y, o.work3);
      o.work3 = 0;
    } else {
      o.y = SaturatingAdd(o.y, o.work3);
      o.work4 ^= 1;
      if (o.work4 == 0) {
        o.work3 = SaturatingAdd(o.work3, 1);
      }
    }
  }
  if (o.state == kDying) {
    if (EveryNth(o, 3)) {
      for (int i = 0; i < 3; i++) {
        SpawnEffect(o.x, o.y, kBurst, kWidth, 157);
      }
      o.work3++;
      if (o.work3 >= 25) {
        if (o.param1 != 0) {
          // Nothing keeps the card: with the array full it is simply missing.
          CreateObject(GridDown(o.x + kMiddle), GridDown(SaturatingAdd(o.y, 157)) + 16, kCard, 0,
                       static_cast<uint8_t>(o.param1 - 1));
        }
        FreeObject(slot);
        return;
      }
    }
  }
  if (o.state != kDying && o.work1 == 0) {
    ObjectHitFlag = 0;
    if (Destroyed(slot)) {
      AddScore(1000);
      PlayVoice(VOC_TROOPER_DOWN);
      o.work3 = 0;
      o.state = kDying;
    } else if (ObjectHitFlag) {
      o.work1 = 60;
    }
  } else if (o.work1 > 0) {
    o.work1--;
  }
  SetMirrored(o, !FacingRight(o));
  if (o.work1 != 0 && (o.work1 & 4) != 0) {
    o.drawFlags |= DRAW_HIDDEN;
  } else {
    o.drawFlags &= ~DRAW_HIDDEN;
  }
}

void ObjWalker187Run() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  constexpr int32_t kCentre = 69;
  constexpr int32_t kFeet = 50;
  bool moving = o.state != 0 && o.state != kDying;
  if (moving && !o.onScreen) {
    Turn(o);
  }
  // Literally the maximum camera x: stand-in levels keep runners off the
  // last screen.
  if (o.state != kDying && (o.x < -138 || o.x > CameraLimits.maxX || o.y < -55 || BelowTheLevel(o.y))) {
    o.state = kDying;
  }
  if (o.state == 0 && o.onScreen) {
    o.state = 1;
  }
  int32_t c = o.x + kCentre;
  if (o.state == 1) {
    SetMirrored(o, !FacingRight(o));
    if (EveryNth(o, 3)) {
      StepFrame(o, 1, 4);
    }
    int32_t hot = HotWorldX();
    bool away = (hot > c && PlayerSpeedX > 0) || (hot < c && PlayerSpeedX < 0) || PlayerSpeedX == 0;
    if (away && PlayerSpeedY == 0) {
      // Runs at the player.
      if (hot > c) {
        o.work0 = 1;
      } else if (hot < c) {
        o.work0 = 0;
      }
      o.x += FacingRight(o) ? 7 : -7;
      int32_t r = Rand() % 100;
      if (r == 0 && o.onScreen) {
        o.tick = 0;
        o.frame = 0;
        o.state = 2;
      }
    } else {
      // Flees.
      if (hot > c) {
        o.work0 = 0;
      } else if (hot < c) {
        o.work0 = 1;
      }
      o.x += FacingRight(o) ? 7 : -7;
    }
  } else if (o.state == 2) {
    o.tick++;
    if (o.tick >= 10) {
      SpawnProjectile(o.x + 68, o.y, 112, FacingRight(o) ? 10 : -10, 0, 0);
      o.tick = 0;
      o.state = 1;
    }
  }
  if (o.state != kDying) {
    if (Touched(o)) {
      HurtPlayer(1);  // even an attacking player
    }
    if (Destroyed(slot)) {
      AddScore(100);
      o.state = kDying;
    }
  }
  c = o.x + kCentre;
  if (!Solid(c, o.y + kFeet)) {
    GrowTo(o.work3, 39);
    int32_t dy = HalfDown(o.work3);
    if (Solid(c, o.y + dy + kFeet)) {
      LandOn(dy, c, o.y + kFeet);
      o.work3 = 0;
    }
    o.y += dy;
  } else {
    o.work3 = 0;
  }
  if (o.state == kDying) {
    DyingRounds(slot, o.work1, 10, 3, 138, 55, 5);
  }
}

void ObjSpikeStripRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  if (Touched(o) && PlayerInvincible && o.state != 254 && o.state != 255) {
    o.state = 254;
  }
  if (o.state == 254) {
    o.work0 = o.y;
    o.work1 = -5;
    o.state = 255;
    return;
  }
  if (o.state == 255) {
    // Flies up in pieces and blinks.
    if (o.tick % 2 == 1) {
      GrowTo(o.work1, 19);
    }
    o.work0 += o.work1;
    o.y = o.tick <= 4 ? o.work0 : -32;
    o.tick = o.tick >= 9 ? 0 : o.tick + 1;
    if (o.work0 > CameraY + 200) {
      FreeObject(slot);
    }
    return;
  }
  if (!Touched(o)) {
    o.state = 0;
    return;
  }
  if (PlayerSpeedY == 0 && BlinkCounter == 0) {
    // Hurts once per stay: a new landing is needed for the next hit.
    if (o.state == 0) {
      o.state = 1;
      PlaySound(SND_SPIKES);
      HurtPlayer(5);
      int32_t hx = HotWorldX();
      int32_t hy = HotWorldY();
      for (int i = 0; i < 15; i++) {
        int32_t c = 69 + Rand() % 2;
        int32_t vy = Rand() % 2 - 10;
        int32_t vx = 2 - Rand() % 4;
        SpawnProjectile(hx, hy, kParticle, vx, vy, c);
      }
    }
  } else if (PlayerSpeedY >= 0) {
    StandOnObject(0);
  }
}

void ObjWalkerEnemyRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  constexpr int32_t kWidth = 64;
  if (o.state == 0) {
    if (EveryNth(o, 7)) {
      PingPong(o.frame, o.work2, 0, 2);
      if (o.onScreen) {
        int32_t r = Rand() % 10;
        if (r == 0) {
          PlaySound(SND_BUBBLE);
          for (int i = 0; i < 3; i++) {
            int32_t c = 72 + Rand() % 3;
            int32_t vy = Rand() % 4 - 2;
            int32_t vx = 4 - Rand() % 2;
            SpawnProjectile(o.x + 32, o.y + 32, kParticle, vx, vy, c);
          }
          int32_t pause = Rand() % 10;
          o.work3 = 10 + pause;
          o.state = 1;
        }
      }
    }
    if (!FacingRight(o)) {
      SetMirrored(o, false);
      o.x -= 1;
    } else {
      SetMirrored(o, true);
      o.x += 1;
    }
    int32_t front = Front(o, kWidth);
    if (Solid(front, o.y + 60) || !Solid(front, o.y + 70)) {
      Turn(o);
    }
  } else if (o.state == 1) {
    o.work3--;
    if (o.work3 <= 0) {
      o.state = 0;
    }
  }
  if (o.state != kDying) {
    if (Touched(o) && !PlayerAttacking) {
      o.state = kDying;  // bursts: the explosion, not the touch, hurts
    }
    if (Destroyed(slot)) {
      AddScore(100);
      o.state = kDying;
    }
  }
  if (o.state != kDying) {
    return;
  }
  FreeObject(slot);
  SpawnProjectile(o.x - 36, o.y - 12, kExplosion, 0, 0, 0);
  // Pieces: vy is drawn before vx for each (demos depend on this order).
  int32_t px = o.x + 32;
  int32_t vy = -8 - Rand() % 4;
  int32_t vx = 1 - Rand() % 2;
  SpawnProjectile(px, o.y + 16, 238, vx, vy, 0);
  for (int i = 0; i < 2; i++) {
    vy = -8 - Rand() % 4;
    vx = 3 - Rand() % 6;
    SpawnProjectile(px, o.y + 24, 239, vx, vy, 1);
  }
  for (int i = 0; i < 2; i++) {
    vy = -8 - Rand() % 4;
    vx = 4 - Rand() % 8;
    SpawnProjectile(px, o.y + 40, 239, vx, vy, 0);
  }
  vy = -4 - Rand() % 2;
  vx = 4 - Rand() % 8;
  SpawnProjectile(px, o.y + 40, 240, vx, vy, 0);
}

void ObjHopperEnemyRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  constexpr int32_t kWidth = 64;
  if (o.state == 0) {
    if (EveryNth(o, 7)) {
      o.frame ^= 1;
    }
    if (!FacingRight(o)) {
      SetMirrored(o, false);
      o.x -= 1;
    } else {
      SetMirrored(o, true);
      o.x += 1;
    }
    int32_t front = Front(o, kWidth);
    if (Solid(front, o.y + 60) || !Solid(front, o.y + 70)) {
      Turn(o);
    }
    if (o.work1 == 0 && o.onScreen) {
      // A 16-bit distance, as kept: the absolute value wraps like the
      // original's word arithmetic.
      uint16_t diff = static_cast<uint16_t>(HotWorldX() - 32 - o.x);
      int16_t d = static_cast<int16_t>((diff & 0x8000) ? static_cast<uint16_t>(0u - diff) : diff);
      if (d <= 47) {
        SpawnEffect(o.x + 16, o.y + 16, kPuff, 1, 1);
        o.work1 = -15;
        int32_t r = Rand() % 6;
        o.work2 = 3 - r;
      }
    }
  }
  if (o.work1 != 0) {
    o.y += o.work1;
    int32_t speed = o.work1 < 0 ? -o.work1 : o.work1;
    o.angle += 4 * speed;
    GrowTo(o.work1, 4);
    if (o.work1 == 0) {
      o.work1 = 1;
    }
    o.angle &= 255;
    if (Solid(Front(o, kWidth), o.y + 63)) {
      LandOn(o.work1, o.x + 32, o.y + 63);
      o.y += o.work1;
      o.work1 = 0;
      o.work2 = 0;
      o.angle = 0;
    } else {
      o.x += o.work2;
    }
  }
  if (o.state != kDying) {
    if (Touched(o) && !PlayerAttacking) {
      HurtPlayer(3);
    }
    if (Destroyed(slot)) {
      AddScore(100);
      o.state = kDying;
      o.work3 = 0;
    }
    return;
  }
  DyingRounds(slot, o.work3, 5, 1, 61, 31, 5);
}

void ObjAfterimageEnemyRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  constexpr int32_t kWidth = 56;
  constexpr int32_t kMiddle = 28;
  if (o.param2 == 254 || o.param2 == 255) {
    o.drawFlags = DRAW_TRANSLUCENT | (o.param2 == 254 ? DRAW_MIRROR_X : 0);
    o.frame = 1;
    o.tick++;
    if (o.tick >= 15) {
      FreeObject(slot);
    }
    return;
  }
  SetMirrored(o, !FacingRight(o));
  switch (o.state) {
    case 0:
      if (o.onScreen) {
        PlayMusic(kDasherMusic);
        InstallPaletteRange(SpriteRecords[kDasher].palette, 112, 143);
        BuildRgbTables();
        o.state = 1;
        o.tick = 1;
      }
      break;
    case 1: {
      int32_t hot = HotWorldX();
      o.work0 = hot >= o.x + kMiddle ? 1 : 0;
      o.frame = 0;
      o.angle = 0;
      if (PlayerDown) {
        break;
      }
      o.tick--;  // a landing's count of 0 wraps to 255 (uint8_t, kept)
      if (o.tick == 0) {
        o.work1 = -10;
        PlayVoice(VOC_DASHER_LEAP);
        o.state = 2;
      }
      int32_t r = Rand() % 15;
      if (r == 0 || (hot >= o.x && hot <= o.x + kWidth)) {
        PlaySound(SND_DASH);
        o.state = 5;
      }
      break;
    }
    case 2:
    case 4:
      o.frame = o.state == 2 ? 3 : 1;
      o.tick ^= 1;
      if (o.tick == 1) {
        GrowTo(o.work1, 19);
      }
      if (Touched(o)) {
        HurtKind = 1;
        HurtPlayer(5);
      }
      o.y += o.work1;
      if (o.state == 2) {
        o.angle = (o.angle + (FacingRight(o) ? 32 : -32)) & 255;
        o.x += FacingRight(o) ? 4 : -4;
      } else {
        o.x += FacingRight(o) ? 5 : -5;
      }
      if (o.work1 < 0 && Solid(o.x + kMiddle, o.y + o.work1)) {
        o.work1 = 1;
      } else if (Solid(Front(o, kWidth), o.y + 58)) {
        Turn(o);
        o.tick = 0;  // counts the stunned frames
        o.state = 3;
      } else if (Solid(o.x + kMiddle, o.y + 78)) {
        o.y = GridDown(o.y) + 14;
        o.tick = static_cast<uint8_t>(Rand() % 25);
        o.state = 1;
      }
      break;
    case 3:
      o.frame = 2;
      o.angle = 0;
      o.tick++;
      if (o.tick >= 7) {
        o.work1 = -7;
        o.tick = 0;  // the bounce's toggle, not the stun's count
        o.state = 4;
      }
      break;
    case 5:
      o.x += FacingRight(o) ? 8 : -8;
      o.frame = 1;
      if (EveryNth(o, 5)) {
        // Nothing keeps the afterimage: with the array full it is missing.
        CreateObject(o.x, o.y, kDasher, 0, FacingRight(o) ? 255 : 254);
      }
      if (Solid(Front(o, kWidth), o.y + 62)) {
        o.state = 1;
      }
      if (Touched(o)) {
        HurtKind = 1;
        HurtPlayer(5);
      }
      break;
    default:
      break;
  }
}
