// Player drawing: the frame choice of both characters by state and counters,
// Lirae's weapon, and the four shields' back and front passes.
#pragma once
#include <stdint.h>

// Sparks of the nuclear shield: twelve (dx, dy) points each, relative to
// (PlayerScreenX + 31, PlayerScreenY + 41).
extern const int8_t NuclearOrbits[4][12][2];
// Lirae's weapon placement by weapon 1..4 (columns: x right, x left, y,
// y reversed, aiming up x right/left and y normal/reversed, crouching x
// right/left and y normal/reversed, ride pose x right/left).
extern const int8_t WeaponOffsets[4][14];

// Shield animation state, shared by both characters.
extern uint8_t ShieldAnimCounter;
extern uint8_t WaterShieldPhase, WaterShieldFrame;
extern uint8_t NuclearBlink;
extern uint8_t NuclearPhases[4];
extern uint8_t NuclearStepCounter;

// Chooses the frame of Zovak's sprites from his state and counters (and
// moves the state on where a pose ends); returns the sprite to draw.
int PoseZovak();
// The same for Lirae; returns the sprite to draw, or -1 for the composed
// walking-and-aiming sprite.
int PoseLirae();
void AnimateZovak();
void AnimateLirae();
// front: 0 the back pass, -1 the front pass.
void DrawShield(int32_t character, int32_t front);
// The shield counters back to their start values (a demo starts).
void ResetShieldAnimation();
