// Pickups, damage and health.
#pragma once

#include <atomic>

// Stops the level's millisecond clock (read by the 15 ms timer).
extern std::atomic<int> ClockPaused;
