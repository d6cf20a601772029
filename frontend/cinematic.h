// The cinematic engine (stand-in: only the actor animators the object draw
// pass calls).
#pragma once
#include <stdint.h>

// Animates and draws sprite 74 for the action code (0xFFFF resets its counter).
void AnimateNpcState(int32_t code);
// Animates and draws sprite 140 for the action code (0xFFFF resets its counters).
void AnimateNpcFrames(int32_t code);
