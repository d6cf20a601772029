// HUD, score, lives, the level clock and area results.
#pragma once
#include <stdint.h>

#include <atomic>

// The level's clock in milliseconds; the 15 ms timer advances it (16-bit, wraps).
extern std::atomic<uint16_t> MillisecondClock;
// The boss bar: 0 hidden, 1 shown, 2 shown without a new value. Also cleared
// by the level reset.
extern int32_t BossBarMode;
// Stand-in: the HUD timer's minutes and seconds.
extern uint8_t TimerMinutes, TimerSeconds;

// Called by the frame end every third second: the underwater air count-down.
void UnderwaterAirTick();
// Stand-in: adds points to the active player's score.
void AddScore(int32_t points);
// Stand-in: the air refilled on leaving the water.
void RefillAir();
