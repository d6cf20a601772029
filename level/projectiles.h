// Projectiles: every shot, thrown thing, piece of debris, spark and explosion
// of a level in one pool, and the explosion queue the object pass reads.
#pragma once
#include <stdint.h>

constexpr int kProjectileSlotCount = 40;

struct ProjectileSlot {
  int32_t type;   // sprite id; 0 free; -1 and -2 one-pixel particles
  int32_t x, y;   // world position of the sprite's top-left corner
  int32_t frame;  // for particles the low byte is the colour
  uint8_t tick;
  uint8_t hitClass;  // 0 player's shot, 1 hostile, 2 harmless, 3 both
  uint8_t started;
  int32_t vx, vy;
  int32_t halfW, halfH;  // the hit point is (x + halfW, y + halfH)
  int32_t angle;         // 256 per turn
  uint8_t flip;
};
// Zeroed by the level reset.
extern ProjectileSlot ProjectileSlots[kProjectileSlotCount];
// The type of the projectile that last hit the player; the play loop hurts
// the player by it and clears it.
extern int32_t ShotHitPlayerType;

// Explosions of the frame, read by the next object update pass.
struct ExplosionEntry {
  int32_t type, x, y;  // sprite id (0 none) and world position
};
constexpr int kExplosionQueueSize = 15;
constexpr int kExplosionQueueBytes = 180;
extern ExplosionEntry ExplosionQueue[kExplosionQueueSize];
extern uint8_t ExplosionCount;

// A new projectile in the first free slot; nothing (and no sound) when all 40
// are in use or the type is not -1, -2 or a sprite id 1..456.
void SpawnProjectile(int32_t x, int32_t y, int32_t type, int32_t vx, int32_t vy, int32_t mode);
// One frame of every live projectile: motion, tiles, the player and objects.
// After the objects have run and the scene is drawn.
void UpdateProjectiles();
// Draws every live projectile into buffer; particles off the view are freed.
void DrawProjectiles();
// Frees the slot when its type does not live off screen.
void ExpireProjectile(int32_t slot);
// The type's burst, then the slot is freed (explosions and flames stay).
void ExplodeProjectile(int32_t slot);
// -1 when the player's shield sends the shot back (its speed reversed), else 0.
int32_t ReflectProjectile(int32_t slot);
// Appends the slot's explosion unless 15 are queued.
void QueueExplosion(int32_t slot);
// Empties the explosion queue (after every object update pass).
void ClearExplosionQueue();
// Damage points of a projectile type, for the player and for objects.
int32_t ProjectileDamage(int32_t type);
