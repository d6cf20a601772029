// Bridges, gates and terrain (stand-in: the scroll bound request only, until the family lands).
#include "objects/terrain.h"

int16_t BottomLimitOverride = 0;
