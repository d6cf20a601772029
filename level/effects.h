// Short-lived effects.
#pragma once
#include <stdint.h>

constexpr int kEffectSlotCount = 20;

struct EffectSlot {
  int32_t x, y;
  int32_t type;  // sprite id; 0 free
  int32_t frame;
  uint8_t tick;
};
extern EffectSlot EffectSlots[kEffectSlotCount];

// Starts an effect of sprite type near (x, y) within the ranges.
void SpawnEffect(int32_t x, int32_t y, int32_t type, int32_t xRange, int32_t yRange);
// Zeroes all slots.
void ClearEffects();

// Stand-in: draws and advances every live effect.
void UpdateEffects();
