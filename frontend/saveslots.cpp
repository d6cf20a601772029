// Save-slot screen (stand-in: the special-name flag only).
#include "frontend/saveslots.h"

int32_t SpecialNameMode = 0;
