// Two-player mode: the pass marker and the player-state swap.
#pragma once

// -1 in one-player play; in two-player mode 1 during the first player's
// passes and 0 during the second's. Gates the running of behaviours.
extern int ObjectsEnabled;

// Stand-in: swaps the two players' states between passes.
void SwapPlayerStructures();
// Stand-in: frees the two players' backups and restores the one-player views.
void ReleasePlayerStructures();
