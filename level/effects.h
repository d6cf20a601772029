// Short-lived effects: puffs, sparks, splashes and small explosions that only
// play an animation and vanish.
#pragma once
#include <stdint.h>

constexpr int kEffectSlotCount = 20;

struct EffectSlot {
  int32_t x, y;  // world position of the sprite's top-left corner
  int32_t type;  // sprite id; 0 free
  int32_t frame;
  uint8_t tick;  // frames since the last frame step
};
extern EffectSlot EffectSlots[kEffectSlotCount];

// Zeroes all slots (the level reset).
void ClearEffects();
// Draws every live effect, then moves its animation on (after the front
// object pass, and in the cinematic frame).
void UpdateEffects();
// One animation step of a slot; frees it on the type's last frame.
void AnimateEffect(int32_t slot);
// Starts an effect in the first free slot at (x + rand() % xRange,
// y + rand() % yRange). Nothing, not even a draw, when a range is 0 or no
// slot is free.
void SpawnEffect(int32_t x, int32_t y, int32_t type, int32_t xRange, int32_t yRange);
