// Two-player mode state.
#include "level/twoplayer.h"

int ObjectsEnabled = -1;
