// HUD and level clock (stand-in: only the clock and an empty air tick).
#include "level/hud.h"

std::atomic<uint16_t> MillisecondClock{0};

void UnderwaterAirTick() {}
