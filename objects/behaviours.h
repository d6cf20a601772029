// The behaviour table: one row per object type naming the routine that runs
// it each frame; a type without a routine of its own names ObjNoBehaviour.
#pragma once
#include <stdint.h>

#include "media/sprites.h"

struct BehaviourRow {
  uint16_t type;
  ObjectBehaviour routine;
};

constexpr int kBehaviourRowCount = 456;  // types 1..456
extern const BehaviourRow BehaviourTable[kBehaviourRowCount];
