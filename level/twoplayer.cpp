// Two-player mode state.
#include "level/twoplayer.h"

int ObjectsEnabled = -1;

// Stand-in: the two-player swap.
void SwapPlayerStructures() {}
// Stand-in: the two-player backups.
void ReleasePlayerStructures() {}
