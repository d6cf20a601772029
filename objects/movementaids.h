// Movement aids (stand-in: only the loop layer the switch groups set).
#pragma once
#include <stdint.h>

// Which of the two loop layers is solid; also set by the loop segments'
// switch group.
extern uint8_t LoopLayer;

// The player's height on a straight slope segment touched this frame.
void ApplySlopeGround();
