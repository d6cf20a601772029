// Stand-in until the object passes land (this file goes with it).
#include "objects/objs.h"

void ObjUpdateAll() {}
void ObjDrawAll(int32_t) {}
