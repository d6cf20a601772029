// Projectiles (stand-in: the slots and the player-hit record only).
#include "level/projectiles.h"

ProjectileSlot ProjectileSlots[kProjectileSlotCount];
int32_t ShotHitPlayerType = 0;
