// HUD and level clock (stand-in: the clock, the boss bar mode and an empty
// air tick).
#include "level/hud.h"

std::atomic<uint16_t> MillisecondClock{0};
int32_t BossBarMode = 0;

void UnderwaterAirTick() {}
