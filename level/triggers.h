// Switch groups: every object carries a tag (param1), and FireTrigger acts on
// all objects with that tag through one action per object type.
#pragma once
#include <stdint.h>

// The global switch state that tag 255 flips: 0, or non-zero while the
// switch-controlled platforms and conveyors are stopped. Set by the level
// reset (-1 on the one level that starts stopped).
extern int32_t TriggerToggle;

// Acts on every object tagged tag, in slot order. Callers: behaviours, scenes
// and the dialogue markup; relay objects call it again from inside.
void FireTrigger(uint8_t tag);
// Whether any object but `except` carries the tag: something a firing could reach.
bool TagCarried(uint8_t tag, int32_t except);
