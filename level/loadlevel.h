// Level loading.
#pragma once
#include <stdint.h>

// The level index loaded last, 0xFFFF none; also reset by the world map.
extern uint16_t LastLevelIndex;
// -1 while the level being loaded is the one loaded last (read by the level
// file reader); also cleared by the world map.
extern int32_t SameLevel;
