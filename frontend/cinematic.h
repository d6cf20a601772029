// The cinematic engine (stand-in: the actor animators the object draw pass
// calls and the hand-back position of the scenes that return to play).
#pragma once
#include <stdint.h>

// Animates and draws sprite 74 for the action code (0xFFFF resets its counter).
void AnimateNpcState(int32_t code);
// Animates and draws sprite 140 for the action code (0xFFFF resets its counters).
void AnimateNpcFrames(int32_t code);
// Frames per step of AnimateNpcFrames; the scenes and the pursuer set it.
extern int32_t NpcCycleSpeed;
// Where a scene that hands back to level play left the player's object.
extern int32_t SceneResumeX, SceneResumeY;
// 0xFFFF when the hand-over came from an object rather than a marker.
extern int32_t SceneResumeMarker;
