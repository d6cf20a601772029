// Contact between objects and the player: standing on objects, being pushed
// out of their sides, damage to objects and aiming at the player; and the
// small lookups objects share (markers, the card message, the game palette).
// The player stays at its screen place, so moving the player moves the camera.
#include <allegro.h>
#include <stdio.h>

#include <iterator>

#include "level/camera.h"
#include "level/jga.h"
#include "level/levelpalette.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objs.h"

namespace {

constexpr uint16_t kMarkerType = 242;
constexpr uint8_t kSoundGlance = 62;
constexpr uint8_t kSoundHit = 40;

// The object whose behaviour runs; null outside a behaviour.
ObjectRecord* Current() {
  if (CurrentObject < 0 || CurrentObject >= kObjectSlotCount) {
    return nullptr;
  }
  return &ObjectSlots[CurrentObject];
}

// The library's float-to-fixed conversion, saturating as it does but
// without touching its error number.
fixed SaturatedFtofix(double v) {
  if (v > 32767.0) {
    return 0x7FFFFFFF;
  }
  if (v < -32767.0) {
    return -0x7FFFFFFF;
  }
  return ftofix(v);
}

uint8_t ClampColour(int v) {
  return static_cast<uint8_t>(v < 0 ? 0 : v > 63 ? 63 : v);
}

}  // namespace

int32_t StandOnObject(int16_t offset) {
  ObjectRecord* o = Current();
  if (o == nullptr) {
    return 0;
  }
  PlayerSpeedY = 0;
  StandingOnObject = -1;
  int32_t d;
  if (!PlayerBlock.ReversedGravity) {
    d = PlayerHotY - (o->y + offset - CameraY) - FootOffset;
  } else {
    int32_t h = o->type < kSpriteCount ? SpriteRecords[o->type].h : 0;
    d = PlayerScreenY - (o->y + h - offset - CameraY);
  }
  CameraY -= d;
  PlayerSupported = -1;
  return d;
}

int32_t PushOutSides(int16_t halfWidth) {
  ObjectRecord* o = Current();
  if (o == nullptr) {
    return 0;
  }
  // The middle is a 16-bit screen x; far-off objects wrap as they always did.
  int16_t middle = static_cast<int16_t>(o->x - CameraX + halfWidth);
  int32_t side = 0;
  if (PlayerHotX < middle && PlayerSpeedX > 0) {
    side = 1;
  } else if (PlayerHotX > middle && PlayerSpeedX < 0) {
    side = 2;
  }
  if (side == 0) {
    return 0;
  }
  PlayerSpeedX = 0;
  if (side == 1) {
    CameraX = o->x - o->extLeft - PlayerHotX;
  } else {
    int32_t w = o->type < kSpriteCount ? SpriteRecords[o->type].w : 0;
    CameraX = o->x + w + o->extRight - PlayerHotX;
  }
  return side;
}

void PushOutOneSide(uint8_t side, int16_t offset) {
  ObjectRecord* o = Current();
  if (o == nullptr) {
    return;
  }
  if (side == 1) {
    int32_t wall = o->x - CameraX + offset;
    if (PlayerHotX > wall) {
      CameraX -= PlayerHotX - wall;
    }
  } else {
    int32_t w = o->type < kSpriteCount ? SpriteRecords[o->type].w : 0;
    int32_t wall = o->x - CameraX + w - offset;
    if (PlayerHotX < wall) {
      CameraX += wall - PlayerHotX;
    }
  }
}

int32_t DamageObject(int32_t slot, int32_t shotKind, int32_t allowAttack) {
  if (DeathFadeActive || slot < 0 || slot >= kObjectSlotCount) {
    return -1;
  }
  ObjectRecord& o = ObjectSlots[slot];
  o.hitByShot = 0;
  bool hit = false;
  int32_t damage = 0;
  if (shotKind != 0) {
    hit = true;
    damage = ProjectileDamage(shotKind);
  }
  if (PlayerAttacking && allowAttack && o.touching) {
    hit = true;
    PlayerSpeedY = -PlayerSpeedY;  // the player bounces off
    damage = PlayerAttackPower;
  }
  if (PlayerInvincible && o.touching) {
    hit = true;
    damage = o.hitPoints + o.armour + 10;
  }
  damage -= o.armour;
  if (!hit) {
    return 0;
  }
  if (damage <= 0) {
    PlaySound(kSoundGlance);
  } else if (damage >= o.hitPoints) {
    o.hitPoints = 0;  // the behaviour makes the noise of the kill
  } else {
    PlaySound(kSoundHit);
    o.hitPoints = static_cast<uint16_t>(o.hitPoints - damage);
    ObjectHitFlag = -1;
  }
  return o.hitPoints == 0 ? 1 : 0;
}

void AimAtPlayer(int16_t* outVx, int16_t* outVy, int16_t offsetX, int16_t offsetY, uint16_t speed) {
  *outVx = 0;
  *outVy = 0;
  ObjectRecord* o = Current();
  if (o == nullptr) {
    return;
  }
  // 16-bit differences to the player sprite's corner, as the original kept them.
  int16_t dx = static_cast<int16_t>(PlayerScreenX + CameraX - (o->x + offsetX));
  int16_t dy = static_cast<int16_t>(PlayerScreenY + CameraY - (o->y + offsetY));
  // The square sum saturates in fixed point: beyond about 181 pixels the
  // distance stays there and the speed grows with the true distance. Aimed
  // shots (and demos) rely on it.
  double sum = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
  fixed dist = fixsqrt(SaturatedFtofix(sum));
  if (dist <= 0) {
    return;  // on the aim point: no direction
  }
  double d = fixtof(dist);
  *outVx = static_cast<int16_t>(fixtoi(SaturatedFtofix(0.5 + speed * dx / d)));
  *outVy = static_cast<int16_t>(fixtoi(SaturatedFtofix(0.5 + speed * dy / d)));
}

ObjectRecord* StoredObject(int32_t slot, uint16_t type) {
  if (slot < 0 || slot >= kObjectSlotCount || ObjectSlots[slot].type == 0 || ObjectSlots[slot].type != type) {
    return nullptr;
  }
  return &ObjectSlots[slot];
}

int32_t FindNextMarker(int32_t afterSlot, int32_t key) {
  int32_t first = afterSlot < 0 ? 0 : afterSlot + 1;
  for (int32_t s = first; s < ObjectCount && s < kObjectSlotCount; s++) {
    if (ObjectSlots[s].type == kMarkerType && ObjectSlots[s].param1 == key) {
      return s;
    }
  }
  return -1;
}

void ShowCardRequired(uint8_t level, const char* suffix) {
  char text[64];
  if (level <= 3) {
    snprintf(text, sizeof text, "%s %d REQUIRED %s", "ACCESS CARD LEVEL", level, suffix);
  } else {
    snprintf(text, sizeof text, "%s %d %s", "ACCESS CARD LEVEL", level - 3, suffix);
  }
  HudMessageCentred = -1;
  ShowHudMessage(text);
}

void BuildGamePalette() {
  // The princess owns entries 0..31, the hero 32..63.
  for (int i = 0; i < static_cast<int>(std::size(UnderwaterPalette)); i++) {
    const RGB& from = SpriteRecords[i < 32 ? 1 : 0].palette[i];
    RGB& to = UnderwaterPalette[i];
    to.r = ClampColour(from.r + LevelColourOffsets[0]);
    to.g = ClampColour(from.g + LevelColourOffsets[1]);
    to.b = ClampColour(from.b + LevelColourOffsets[2]);
  }
}
