// Level play loop (stand-in: the continue flag only).
#include "level/playlevel.h"

int32_t ContinueFlag = 0;
