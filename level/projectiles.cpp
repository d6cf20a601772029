// Projectiles (stand-in: the slots and the player-hit record only).
#include "level/projectiles.h"

ProjectileSlot ProjectileSlots[kProjectileSlotCount];
int32_t ShotHitPlayerType = 0;

// Stand-in: takes the slot and its motion; the projectile code gives it life.
void SpawnProjectile(int32_t x, int32_t y, int32_t type, int32_t vx, int32_t vy, int32_t) {
  for (ProjectileSlot& p : ProjectileSlots) {
    if (p.type == 0) {
      p = ProjectileSlot{};
      p.type = type;
      p.x = x;
      p.y = y;
      p.vx = vx;
      p.vy = vy;
      return;
    }
  }
}

// Stand-in: the explosion queue arrives with the projectile code.
void ClearExplosionQueue() {}
