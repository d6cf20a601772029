// HUD, score, lives, the level clock and area results.
#pragma once
#include <stdint.h>

#include <atomic>

// The level's clock in milliseconds; the 15 ms timer advances it (16-bit, wraps).
extern std::atomic<uint16_t> MillisecondClock;
// The boss bar: 0 hidden, 1 shown, 2 shown without a new value. Also cleared
// by the level reset.
extern int32_t BossBarMode;

// Called by the frame end every third second: the underwater air count-down.
void UnderwaterAirTick();

// Stand-in: the HUD.
void DrawHud();
// Stand-in: the area results panel, once per frame.
void DrawAreaResults();
// Stand-in: points for the active character.
void AddScore(int32_t points);
// Stand-in: opens the area results panel.
void StartAreaResults(int32_t kind, int32_t item1, int32_t value1, int32_t item2, int32_t value2,
                      int32_t item3, int32_t value3);
