// Cinematic engine (stand-in: the hand-back position only).
#include "frontend/cinematic.h"

int32_t SceneResumeX = 0, SceneResumeY = 0;
