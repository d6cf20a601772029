// The player step: gravity, jumping, walking, landing, swimming, dying and the
// death fade; what the play loop runs first in every frame.
#pragma once
#include <stdint.h>

// Three HUD messages for a hard landing, one picked at random.
extern const char* const FallTexts[3];

// Frame step 1 of the play loop: the debug scroll, the launch flight, the
// frozen player of a talk sequence, or the player step.
void PlayerMotion();
// 1 when a solid tile blocks the player dx pixels to the side, else 0.
int32_t IsWallAhead(int32_t dx);
// Takes the last of the player's health (unless already down or invincible).
void KillPlayer();
// Starts the death fade from its first step; a fade already running goes on.
void StartDeathFade();
// The jump key on the ground; the shields' air moves call it in the air too.
void PlayerJump();
