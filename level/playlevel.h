// The level play loop.
#pragma once
#include <stdint.h>

// Set by scenes that hand back to play on the same map; cleared by the loop,
// the level reset and one story boss.
extern int32_t ContinueFlag;
// Raised by the death fade's end with at most one life left: the loop takes
// the game-over exit after the player step.
extern int32_t GameOverPending;

// Pose requests of objects for this frame: the riding pose (48) and the
// floating pose (64); the loop resets them to 0 and 127 every frame.
extern int32_t PoseRequest48, PoseRequest64;
// The screen of OS_command 3: plays the level until one of its exits.
void PlayLevel();
// Instead of LoadLevel when ContinueFlag is set.
void ContinueLevelSetup();
// A life is lost: one life less, fade out, and the same level again (with
// its checkpoint). Called from the dying state and the death fade.
void LoseLife();
