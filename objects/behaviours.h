// The behaviour table: one row per object type naming the routine that runs
// it each frame. A null routine is a type whose family is not in this build
// yet; the installer leaves it with ObjNoBehaviour, so it does nothing.
#pragma once
#include <stdint.h>

#include "media/sprites.h"

struct BehaviourRow {
  uint16_t type;
  ObjectBehaviour routine;
};

constexpr int kBehaviourRowCount = 456;  // types 1..456
extern const BehaviourRow BehaviourTable[kBehaviourRowCount];
