// Short-lived effects (stand-in: the slots and their clearing only).
#include "level/effects.h"

#include <string.h>

EffectSlot EffectSlots[kEffectSlotCount];

void ClearEffects() {
  memset(EffectSlots, 0, sizeof EffectSlots);
}

// Stand-in: no effects until they land.
void SpawnEffect(int32_t, int32_t, int32_t, int32_t, int32_t) {}
