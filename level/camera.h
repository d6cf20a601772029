// Camera: look up and down, sway, the player's screen position.
#pragma once
#include <stdint.h>

extern uint8_t LookMode;   // 0 none, 1 up, 2 down, 3 returning
extern int8_t LookOffset;  // -52..47, positive while looking up
extern int8_t FootOffset;  // how far this frame's look and sway moved the player
