// Pickups, damage and health (stand-in: the clock pause flag only).
#include "level/pickups.h"

std::atomic<int> ClockPaused{0};
