// Player drawing: the two characters' animation and their shields.
#pragma once
#include <stdint.h>

// Stand-in: frame choice and drawing of the hero.
void AnimateZovak();
// Stand-in: frame choice and drawing of the princess.
void AnimateLirae();
// Stand-in: the shield part of one pass (front 0 behind the player, -1 in front).
void DrawShield(int32_t character, int32_t front);
