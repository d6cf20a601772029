// The level play loop.
#pragma once
#include <stdint.h>

// Set by scenes that hand back to play on the same map; cleared by the loop,
// the level reset and one story boss.
extern int32_t ContinueFlag;
