// The level play loop.
#pragma once
#include <stdint.h>

// Set by scenes that hand back to play on the same map; cleared by the loop,
// the level reset and one story boss.
extern int32_t ContinueFlag;
// Raised by the death fade's end with at most one life left: the loop takes
// the game-over exit after the player step.
extern int32_t GameOverPending;

// The screen of OS_command 3: plays the level until one of its exits.
void PlayLevel();
// Instead of LoadLevel when ContinueFlag is set.
void ContinueLevelSetup();
// A life is lost: one life less, fade out, and the same level again (with
// its checkpoint). Called from the dying state and the death fade.
void LoseLife();

// A pending object pose request for state 48 (0 none).
extern int32_t PoseRequest48;
// Words for the debug overlay that objects and the launch flight write.
extern int32_t Debug0, Debug1;
