// HUD and level clock (stand-in: the clock, the boss bar mode and an empty
// air tick).
#include "level/hud.h"

std::atomic<uint16_t> MillisecondClock{0};
int32_t BossBarMode = 0;

void UnderwaterAirTick() {}

// Stand-in: the HUD timer's minutes and seconds.
uint8_t TimerMinutes = 0, TimerSeconds = 0;

// Stand-in: scores nothing until the HUD lands.
void AddScore(int32_t) {}

// Stand-in: refills nothing until the HUD lands.
void RefillAir() {}
