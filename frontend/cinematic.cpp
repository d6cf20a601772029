// The cinematic engine (stand-in until the scenes land).
#include "frontend/cinematic.h"

int32_t SceneResumeX = 0, SceneResumeY = 0;
// Stand-in: kept for the animator until the cinematic engine lands.
int32_t NpcCycleSpeed = 0;
int32_t SceneResumeMarker = 0;

// Stand-in: draws nothing until the cinematic engine lands.
void AnimateNpcState(int32_t) {}
// Stand-in: draws nothing until the cinematic engine lands.
void AnimateNpcFrames(int32_t) {}
