// The level play loop.
#pragma once
#include <stdint.h>

// Set by scenes that hand back to play on the same map; cleared by the loop,
// the level reset and one story boss.
extern int32_t ContinueFlag;
// Raised by the death fade's end with at most one life left: the loop takes
// the game-over exit after the player step.
extern int32_t GameOverPending;
// A ridden vehicle's pose request: the loop sets 127 (none) every frame and a
// vehicle object overwrites it.
extern int8_t PoseRequest64;

// The screen of OS_command 3: plays the level until one of its exits.
void PlayLevel();
// Instead of LoadLevel when ContinueFlag is set.
void ContinueLevelSetup();
// A life is lost: one life less, fade out, and the same level again (with
// its checkpoint). Called from the dying state and the death fade.
void LoseLife();
