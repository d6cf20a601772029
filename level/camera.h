// Camera: look up and down, sway, the player's screen position, and the
// clamp of the camera into the scroll limits for drawing.
#pragma once
#include <stdint.h>

extern uint8_t LookMode;       // 0 none, 1 up, 2 down, 3 returning
extern int8_t LookOffset;      // -52..47, positive while looking up
extern int8_t FootOffset;      // how far this frame's look and sway moved the player
extern int8_t SwayOffset;      // this frame's sway: 0 or +-SwayAmplitude
extern int8_t LookSwayBefore;  // LookOffset + SwayOffset before this frame's step
// Set by the automap screen so that a Recenter key held from there does not
// act; cleared once the key is released.
extern int32_t RecenterLatch;

// Raised by objects that need the view centred; cleared by the play loop each
// frame before the object update.
extern uint8_t LookReset;

// The player step's camera step: the overrun beyond the limits, the look,
// the sway and the player's screen position and size.
void PlacePlayerOnScreen();
// Before a level's first frame: the player's screen position and size, and
// the character's sprite place, where that frame's step will put them. Also
// where a launch flight ends outside the level (the flight keeps the last).
void PlacePlayerAtLevelStart();
// The player step's Recenter key.
void RecenterKeyStep();
// How far past its left and right limits the camera may travel before
// CameraAfterMotion holds it.
int32_t CameraReachX();
// After the motion of every frame: bound the horizontal travel, clamp the
// camera for drawing (remembering the overrun) and clear PlayerSupported.
void CameraAfterMotion();
// After the background is drawn: how far this frame's look and sway moved the
// player on the screen.
void UpdateFootOffset();
// The play loop's look request: up or down held while standing still.
void LookRequest();
