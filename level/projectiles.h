// Projectiles: shots, particles and the explosion queue.
#pragma once
#include <stdint.h>

constexpr int kProjectileSlotCount = 40;

struct ProjectileSlot {
  int32_t type;  // sprite id; 0 free; -1 and -2 one-pixel particles
  int32_t x, y;
  int32_t frame;
  uint8_t tick;
  uint8_t hitClass;  // 0 player's shot, 1 hostile, 2 harmless, 3 both
  uint8_t started;
  int32_t vx, vy;
  int32_t halfW, halfH;
  int32_t angle;
  uint8_t flip;
};
// Zeroed by the level reset.
extern ProjectileSlot ProjectileSlots[kProjectileSlotCount];
// The type of the projectile that last hit the player; the play loop clears it.
extern int32_t ShotHitPlayerType;

// A new projectile in the first free slot; nothing when all 40 are in use.
void SpawnProjectile(int32_t x, int32_t y, int32_t type, int32_t vx, int32_t vy, int32_t mode);
// Empties the queue of pending explosions.
void ClearExplosionQueue();
