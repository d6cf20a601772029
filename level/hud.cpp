// HUD and level clock (stand-in: the clock, the boss bar mode and an empty
// air tick).
#include "level/hud.h"

std::atomic<uint16_t> MillisecondClock{0};
int32_t BossBarMode = 0;

void UnderwaterAirTick() {}

// Stand-in: the HUD.
void DrawHud() {}
// Stand-in: the area results panel.
void DrawAreaResults() {}
// Stand-in: scoring.
void AddScore(int32_t) {}
// Stand-in: the area results panel.
void StartAreaResults(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
