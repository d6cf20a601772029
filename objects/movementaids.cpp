// Movement aids (stand-in: the loop layer only, until the family lands).
#include "objects/movementaids.h"

uint8_t LoopLayer = 0;

// Stand-in: no slope segment registers itself yet.
void ApplySlopeGround() {}
