// Small arithmetic and player-position helpers the enemy and hazard families
// share: world points of the player, halving toward minus infinity, and the
// "every Nth frame" counter on an object's own tick.
#pragma once
#include <stdint.h>

#include "level/player.h"
#include "objects/objs.h"

// The player's hot spot and sprite corner in world pixels.
inline int32_t HotWorldX() {
  return PlayerHotX + CameraX;
}
inline int32_t HotWorldY() {
  return PlayerHotY + CameraY;
}
inline int32_t PlayerWorldLeft() {
  return PlayerScreenX + CameraX;
}
inline int32_t PlayerWorldTop() {
  return PlayerScreenY + CameraY;
}

// Shifts right toward minus infinity, without relying on signed shifts.
inline int32_t ShiftDown(int32_t v, int bits) {
  int32_t d = 1 << bits;
  return v >= 0 ? v / d : -((-(v + 1)) / d) - 1;
}
// Narrows a 64-bit result to 32 bits, holding at the limits: the 16.16
// values of a steep leg would otherwise overflow.
inline int32_t Saturate32(int64_t v) {
  if (v > INT32_MAX) {
    return INT32_MAX;
  }
  if (v < INT32_MIN) {
    return INT32_MIN;
  }
  return static_cast<int32_t>(v);
}
// Halves toward minus infinity.
inline int32_t HalfDown(int32_t v) {
  return ShiftDown(v, 1);
}

// Counts tick up and says whether it reached period (then restarts it).
inline bool EveryNth(ObjectRecord& o, int period) {
  o.tick++;
  if (o.tick >= period) {
    o.tick = 0;
    return true;
  }
  return false;
}

// Frames low..top and back, one step per call; dir holds the direction.
inline void PingPong(int32_t& frame, int32_t& dir, int32_t low, int32_t top) {
  if (dir == 0) {
    frame++;
    if (frame >= top) {
      dir = 1;
    }
  } else {
    frame--;
    if (frame <= low) {
      dir = 0;
    }
  }
}

// The slot's damage this frame destroyed it (-1, the death fade, is not a
// destruction). allowAttack -1 lets the player's attack count.
inline bool Destroyed(int32_t slot, int32_t allowAttack = -1) {
  return DamageObject(slot, ObjectSlots[slot].hitByShot, allowAttack) == 1;
}

// The object whose behaviour runs.
inline ObjectRecord& Self() {
  return ObjectSlots[CurrentObject];
}
