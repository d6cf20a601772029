// The characters' own moves: the hero's roll, crouch, spin and items, the
// shields' air moves, the princess's crouch, swimming, ledges and weapons.
// Each runs at its point of the player step.
#pragma once
#include <stdint.h>

// -1 after an item action until CanUseItem is false again: one per press.
extern int32_t ItemLatch;
// Muzzle placement pairs (right/normal first): standing x, y, upward x, y,
// crouching x, y.
extern const int8_t MuzzleOffsets[12];

// The princess hanging on a ledge or climbing up (states 20 and 21).
void LedgeHang();
// In the air: the shields' moves and the princess's swim strokes.
void ShieldAirMoves();
// A jump press while crouched (state 13) charges the hero's spin.
void SpinChargePress();
// The lightning shield's second jump in the air: sound and sparks.
void DoubleJumpEffect();
// Spin charge, the down key, the swim state, items and weapons.
void AbilityStep();
// The princess grabs a ledge in front of her.
void LedgeGrab();
// The ray gun with one unit, and its HUD icon.
void RevertToBasicWeapon();
