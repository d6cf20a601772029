// Object system state (stand-in: only the flags the shell clears).
#include "objects/objs.h"

int PlayerFrozen = 0;
