// Short-lived effects: the 20 slots, their start sounds and their animation.
#include "level/effects.h"

#include <assert.h>
#include <string.h>

#include <iterator>

#include "level/player.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "shell/random.h"

// A slot with type 0 is free. The type doubles as the sprite number that UpdateEffects draws.
EffectSlot EffectSlots[kEffectSlotCount];

namespace {

enum EffectType : int32_t {
  FX_PUFF = 29,
  FX_SPLASH = 85,
  FX_126 = 126,
  FX_145 = 145,
  FX_EXPLOSION = 198,
  FX_212 = 212,
  FX_FLAME = 434,
  FX_ION = 435,
};

constexpr int kFlameHold = 10;  // frames the flame shows its first frame

// Every n frames the frame moves on; the last frame frees the slot.
void StepEvery(EffectSlot& e, uint8_t n, int32_t lastFrame) {
  e.tick++;
  if (e.tick >= n) {
    e.tick = 0;
    e.frame++;
  }
  if (e.frame >= lastFrame) {
    e = EffectSlot{};
  }
}

}  // namespace

void ClearEffects() {
  memset(EffectSlots, 0, sizeof EffectSlots);
}

void SpawnEffect(int32_t x, int32_t y, int32_t type, int32_t xRange, int32_t yRange) {
  // A zero range would divide by zero in the offset draw.
  if (xRange == 0 || yRange == 0) {
    return;
  }
  // The first free slot takes the effect. With all 20 in use, it is dropped without drawing random
  // numbers.
  for (EffectSlot& e : EffectSlots) {
    if (e.type != 0) {
      continue;
    }
    // There are two Rand draws per spawned effect, whatever the type.
    int32_t dx = Rand() % xRange;
    int32_t dy = Rand() % yRange;
    e.x = x + dx;
    e.y = y + dy;
    e.frame = 0;
    e.tick = 0;
    e.type = type;
    switch (type) {
      case FX_PUFF:
        PlaySound(70);
        break;
      case FX_SPLASH:
        PlaySound(38);
        break;
      case FX_126:
        PlaySound(9);
        break;
      case FX_145:
        PlaySound(43);
        break;
      case FX_EXPLOSION:
        PlaySound(79);
        break;
      case FX_212:
        PlaySound(5);
        break;
      case FX_ION:
        PlaySound(16);
        break;
      case FX_FLAME:
        // The flame starts at its hold frame and plays no sound.
        e.frame = 1;
        break;
      default:
        // Such an effect never ends; every caller uses a listed type.
        assert(!"unlisted effect type");
        break;
    }
    return;
  }
}

void AnimateEffect(int32_t slot) {
  if (slot < 0 || slot >= static_cast<int32_t>(std::size(EffectSlots))) {
    return;
  }
  EffectSlot& e = EffectSlots[slot];
  switch (e.type) {
    case FX_PUFF:
      StepEvery(e, 5, 6);
      break;
    case FX_SPLASH:
      // The splash rises out of the ground.
      if (IsSolidTile(GetTile(e.x, e.y))) {
        e.y--;
      }
      StepEvery(e, 5, 9);
      break;
    case FX_126:
      StepEvery(e, 8, 5);
      break;
    case FX_145:
    case FX_ION:
      StepEvery(e, 5, 4);
      break;
    case FX_EXPLOSION:
      StepEvery(e, 8, 6);
      break;
    case FX_212:
      StepEvery(e, 8, 3);
      break;
    case FX_FLAME:
      // The flame holds frame 1 for 10 frames, then shows frames 2 and 3 for one frame each, and
      // is freed on reaching 4.
      if (e.frame == 1) {
        e.tick++;
        if (e.tick >= kFlameHold) {
          e.tick = 0;
          e.frame = 2;
        }
      } else {
        e.frame++;
        if (e.frame >= 4) {
          e = EffectSlot{};
        }
      }
      break;
    default:
      break;
  }
}

void UpdateEffects() {
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(EffectSlots)); i++) {
    const EffectSlot& e = EffectSlots[i];
    // Types outside the sprite table are skipped, neither drawn nor animated.
    if (e.type <= 0 || e.type >= kSpriteCount) {
      continue;
    }
    SpriteRecord& r = SpriteRecords[e.type];
    r.x = e.x - CameraX;
    r.y = e.y - CameraY;
    r.frame = e.frame;
    // Drawing comes before animating, so the frame shown is the one before this step, and a slot
    // freed by the step is not drawn again.
    DrawSprite(e.type);
    AnimateEffect(i);
  }
}
