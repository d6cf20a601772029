// Vehicles: the ride cart, the cable car, the muck patch and the hover column.
#pragma once
#include <stdint.h>

// The ride cart's slope tiles: the first per param2, each tile's entry in
// the speed-change table, and the changes (only the sign is used).
extern const uint8_t CartSlopeBase[2];
extern const uint8_t CartSlopeMap[2][6];
extern const int8_t CartSlopeDelta[6];
// -1 from a cart jump until a frame with the player moving vertically.
extern int32_t CartJumpLatch;
// The running cable car's leg: its slope and exact y (16.16). One car runs
// at a time.
extern int32_t CableSlope, CableFixY;
// 1 while a muck patch holds the player (the status screen shows it);
// cleared by the level reset.
extern uint8_t PlayerMucked;

void ObjRideCartRun();
void ObjCableCarRun();
void ObjMuckPatchRun();
void ObjHoverColumnRun();
