// The level play loop: the screen of OS_command 3, one frame at a time, and
// every way out of a level.
#pragma once
#include <stdint.h>

// Set by scenes that hand back to play on the same map; cleared by the loop,
// the level reset and one story boss.
extern int32_t ContinueFlag;
// Raised by the death fade's end with at most one life left: the loop takes
// the game-over exit after the player step.
extern int32_t GameOverPending;
// The music number the low-health alarm has slowed and transposed; 0 off.
extern uint8_t AlarmMusic;
// Two words some objects and the launch flight write for the debug overlay.
extern int32_t Debug0, Debug1;
// Pose requests of objects, reset by the loop before the object update:
// PoseRequest48 not 0 asks for the riding pose, PoseRequest64 at most 126
// for the floating pose (127 none).
extern int32_t PoseRequest48;
extern int8_t PoseRequest64;

// The screen of OS_command 3: plays the level until one of its exits.
void PlayLevel();
// Instead of LoadLevel when ContinueFlag is set.
void ContinueLevelSetup();
// A life is lost: one life less, fade out, and the same level again (with
// its checkpoint). Called from the dying state and the death fade.
void LoseLife();

// The start of PlayLevel with the given seed (the calendar time in the real
// game): demo set-up, the generator, the level. False when the level ended at
// once (a cinematic map), its exit already taken.
bool StartLevelPlay(uint32_t seed);
// One frame of the loop. True when the level ended on this frame (the exit
// and its clean-up done); the caller must not step it again.
bool PlayLevelFrame();
// The low-health music alarm of one frame: switches on below a quarter of
// the maximum health, off again otherwise.
void LowHealthAlarm();
