// Stand-in until the object passes land (this file goes with it).
#include "objects/objs.h"

void ObjUpdateAll() {}
void ObjDrawAll(int32_t) {}

// Stand-in: the per-frame player flags, until the update pass owns them.
int32_t StandingOnObject = 0;
int32_t PlayerHeldByObject = 0;
int32_t WaterSurfaceTouched = 0;
int32_t SlopeChainHead = -1;
