// Level loading (stand-in: the reload bookkeeping only).
#include "level/loadlevel.h"

uint16_t LastLevelIndex = 0xFFFF;
int32_t SameLevel = 0;
