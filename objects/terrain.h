// Bridges, gates and terrain (stand-in: only the scroll bound request).
#pragma once
#include <stdint.h>

// A new bottom scroll limit asked for by a scroll bound's switch group; a
// running scroll bound takes it over and clears it. 0 = none.
extern int16_t BottomLimitOverride;
