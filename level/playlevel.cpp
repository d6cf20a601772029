// Level play loop (stand-in: the continue flag only).
#include "level/playlevel.h"

int32_t ContinueFlag = 0;
// Stand-in: the play loop resets it every frame.
int8_t PoseRequest64 = 127;
