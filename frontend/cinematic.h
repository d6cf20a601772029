// The cinematic engine.
#pragma once
#include <stdint.h>

// Where a scene that hands back to level play left the player's object.
extern int32_t SceneResumeX, SceneResumeY;
