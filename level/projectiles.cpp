// Projectiles: the 40-slot pool, each type's sound, motion, expiry and burst,
// the hit tests against tiles, the player and the visible objects, and the
// explosion queue.
#include "level/projectiles.h"

#include <allegro.h>
#include <string.h>

#include <iterator>

#include "level/effects.h"
#include "level/player.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "media/background.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"

ProjectileSlot ProjectileSlots[kProjectileSlotCount];
int32_t ShotHitPlayerType = 0;
ExplosionEntry ExplosionQueue[kExplosionQueueSize];
uint8_t ExplosionCount = 0;

// Fifteen entries of three 32-bit values give 15 × 12 = 180 bytes, so this fails to build if
// ExplosionEntry or the queue size changes without kExplosionQueueBytes.
static_assert(sizeof ExplosionQueue == kExplosionQueueBytes);

namespace {

// Each value is the sprite id drawn for the projectile and the index into SpriteRecords. The two
// negative values are one-pixel particles with no sprite record.
enum ProjectileType : int32_t {
  PT_DROP = -2,
  PT_SPARK = -1,
  PT_24 = 24,
  PT_LIRAE_SHOT = 25,
  PT_42 = 42,
  PT_86 = 86,
  PT_112 = 112,
  PT_DEBRIS_131 = 131,
  PT_144 = 144,
  PT_SHIELD_SPARK = 153,
  PT_FIREBALL = 171,
  PT_EXPLOSION = 198,
  PT_DEBRIS_221 = 221,
  PT_LASER = 235,
  PT_DEBRIS_238 = 238,
  PT_DEBRIS_239 = 239,
  PT_DEBRIS_240 = 240,
  PT_244 = 244,
  PT_246 = 246,
  PT_335 = 335,
  PT_353 = 353,
  PT_354 = 354,
  PT_SHELL = 427,
  PT_FLAME = 434,
  PT_ION = 435,
};

// Objects the burst creates.
constexpr uint16_t kFireballObject = 172;
// Created by the PT_354 burst at a position snapped to the 32-pixel grid.
constexpr uint16_t kObject355 = 355;

// Object types no shot tests.
constexpr uint16_t kShotProofTypes[] = {0,   15,  19,  78,  82,  132, 135, 142, 148, 180, 181,
                                        182, 183, 225, 227, 228, 233, 352, 363, 364, 428};
constexpr uint16_t kCrateType = 12;           // skipped while its frame is 1
constexpr uint16_t kShotProofWhile255 = 133;  // skipped while its state is 255

// Particles have no sprite record, so every path that reads SpriteRecords[p.type] must test this
// first.
bool IsParticle(int32_t type) {
  return type == PT_SPARK || type == PT_DROP;
}

// Picks the view size the off-screen tests use: 640 × 400 when true, 320 × 200 otherwise.
bool HighResLevel() {
  return HighResMode && OS_command == 3;
}

// Resets every field, so type becomes 0 and the slot is free for the next SpawnProjectile. Callers
// that may have freed a slot check p.type == 0 before going on.
void Free(ProjectileSlot& p) {
  p = ProjectileSlot{};
}

// Falls: every second frame one pixel per frame faster, up to 20.
void Gravity(ProjectileSlot& p) {
  // tick toggles between 0 and 1 here, so types that fall use tick only as this toggle. A drop
  // spawned with vy 0 reaches 20 after 40 frames. Then vy 20 fails the test and stays at 20.
  p.tick ^= 1;
  if (p.tick == 1 && p.vy <= 19) {
    p.vy++;
  }
}

// A rightward shot turns +9 and wraps into 0..255. Any other shot, including vx 0, turns -7 and
// wraps into 1..256. For example, angle 7 goes to 0 and then to 256, which is a full turn and the
// same as 0.
void Spin(ProjectileSlot& p) {
  if (p.vx > 0) {
    p.angle += 9;
    if (p.angle > 255) {
      p.angle -= 256;
    }
  } else {
    p.angle -= 7;
    if (p.angle <= 0) {
      p.angle += 256;
    }
  }
}

void Turn(ProjectileSlot& p, int32_t step) {
  // Masking with 255 keeps the angle in 0..255 for either sign of step.
  p.angle = (p.angle + step) & 255;
}

// The type's motion rule. False when the slot was freed; *endPass is set
// when the whole pass ends for this frame.
bool Move(ProjectileSlot& p, bool* endPass) {
  // Runs before the speed is added to the position, so a slot freed here never moves this frame.
  switch (p.type) {
    case PT_DROP:
      Gravity(p);
      break;
    case PT_LIRAE_SHOT:
      // tick cycles 0..19. The frame goes up at 9 and back down at 19, so the shot swaps between
      // two frames every 10 frames.
      p.tick++;
      if (p.tick > 19) {
        p.tick = 0;
      }
      if (p.tick == 9) {
        p.frame++;
      } else if (p.tick == 19) {
        p.frame--;
      }
      break;
    case PT_86:
    case PT_FIREBALL:
    case PT_DEBRIS_221:
    case PT_354:
      Spin(p);
      Gravity(p);
      break;
    case PT_353:
      Spin(p);
      p.tick ^= 1;
      // Frame cycles 0, 1, 2, one step per frame.
      p.frame = (p.frame + 1) % 3;
      break;
    case PT_112:
      p.tick++;
      // Every 5 frames the frame steps through 0..3.
      if (p.tick >= 5) {
        p.tick = 0;
        p.frame = (p.frame + 1) % 4;
      }
      break;
    case PT_DEBRIS_131:
    case PT_DEBRIS_238:
    case PT_DEBRIS_239:
    case PT_DEBRIS_240:
      Turn(p, 16);
      Gravity(p);
      break;
    case PT_144:
      Turn(p, 3);
      break;
    case PT_244:
      Turn(p, 12);
      break;
    case PT_SHIELD_SPARK:
      Turn(p, 24);
      p.tick++;
      if (p.tick >= 5) {
        p.tick = 0;
        p.frame ^= 1;
      }
      break;
    case PT_EXPLOSION:
      // Every 8 frames the frame advances. An explosion spawned at frame 0 reaches frame 6 after
      // 48 updates and is freed then. This is the only way an explosion ends, since
      // ExplodeProjectile leaves it alone.
      p.tick++;
      if (p.tick >= 8) {
        p.tick = 0;
        p.frame++;
        if (p.frame > 5) {
          Free(p);
          return false;
        }
      }
      break;
    case PT_FLAME:
      // Every 7 frames the flame rises one pixel per frame faster, its horizontal speed moves one
      // step toward 0, and it advances a frame. A flame with vx 3 stands still sideways after 21
      // frames.
      p.tick++;
      if (p.tick >= 7) {
        p.tick = 0;
        p.vy--;
        if (p.vx > 0) {
          p.vx--;
        } else if (p.vx < 0) {
          p.vx++;
        }
        p.frame++;
        if (p.frame > 3) {
          // Demos depend on the later slots standing still this frame.
          Free(p);
          *endPass = true;
          return false;
        }
      }
      break;
    case PT_ION:
      // tick steps 0, 8, …, 56, so a cycle is 8 frames. Neighbouring slots start 32 apart. fixcos
      // takes Allegro's 256-per-turn angle, here running from 96 down to 40. The wave is added to
      // y only while vy is 0.
      p.tick += 8;
      if (p.tick >= 64) {
        p.tick = 0;
      }
      if (p.vy == 0) {
        p.y += fixtoi(fixcos(itofix(96 - p.tick)) * 10);
      }
      break;
    default:
      break;
  }
  return true;
}

// All four edges count as inside.
bool InsideBox(int32_t px, int32_t py, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return px >= left && px <= right && py >= top && py <= bottom;
}

bool ShotProof(const ObjectRecord& o) {
  for (uint16_t t : kShotProofTypes) {
    if (o.type == t) {
      return true;
    }
  }
  // Besides the listed types, a crate counts as shot-proof only while its frame is 1, and type 133
  // only while its state is 255.
  return (o.type == kCrateType && o.frame == 1) || (o.type == kShotProofWhile255 && o.state == 255);
}

// Every listed object under the hit point is hit; every other one has its
// hit cleared, even one an earlier shot hit this frame.
void TestObjects(int32_t slot) {
  ProjectileSlot& p = ProjectileSlots[slot];
  const int32_t type = p.type;
  // The hit point is the shot's centre.
  const int32_t hx = p.x + p.halfW;
  const int32_t hy = p.y + p.halfH;
  // A negative or out-of-range entry ends the scan, so VisibleList is read up to its first such
  // value.
  for (int32_t entry : VisibleList) {
    if (entry < 0 || entry >= kObjectSlotCount) {
      break;
    }
    ObjectRecord& o = ObjectSlots[entry];
    // An object type at or past kSpriteCount has no sprite record to give its box, so it is
    // skipped.
    if (ShotProof(o) || o.type >= kSpriteCount) {
      continue;
    }
    const SpriteRecord& r = SpriteRecords[o.type];
    // The box is the object's sprite size grown by its four per-object extents.
    if (InsideBox(hx, hy, o.x - o.extLeft, o.y - o.extTop, o.x + r.w + o.extRight, o.y + r.h + o.extBottom)) {
      o.hitByShot = type;
      // After the first burst the slot is usually free (type 0), so later objects under the point
      // are marked but cause no second burst. A flame stays and only has its speed zeroed again.
      if (p.type != 0) {
        ExplodeProjectile(slot);
      }
    } else {
      o.hitByShot = 0;
    }
  }
}

}  // namespace

void SpawnProjectile(int32_t x, int32_t y, int32_t type, int32_t vx, int32_t vy, int32_t mode) {
  // Accepts only particles or sprite ids 1..kSpriteCount-1. An id outside that range would index
  // SpriteRecords past its end below.
  if (!(IsParticle(type) || (type >= 1 && type < kSpriteCount))) {
    return;
  }
  int32_t index = 0;
  // The lowest free index is taken, so a new projectile placed after the running one is still
  // updated in the same pass.
  while (index < kProjectileSlotCount && ProjectileSlots[index].type != 0) {
    index++;
  }
  if (index == kProjectileSlotCount) {
    return;
  }
  ProjectileSlot& p = ProjectileSlots[index];
  // Clearing first leaves tick, started and the other unset fields at 0 for every type.
  p = ProjectileSlot{};
  p.x = x;
  p.y = y;
  p.type = type;
  p.vx = vx;
  p.vy = vy;
  // mode is stored as the start frame. Some types read it instead as an angle, hit-class or laser
  // choice and then reset the frame to 0.
  p.frame = mode;
  p.flip = 0;
  if (IsParticle(type)) {
    p.halfW = 1;
    p.halfH = 1;
  } else {
    // Half the sprite size puts the hit point at the sprite's centre; a 16 × 8 sprite tests (x +
    // 8, y + 4).
    p.halfW = SpriteRecords[type].w >> 1;
    p.halfH = SpriteRecords[type].h >> 1;
  }
  p.angle = 0;
  p.started = 0;
  // Hostile by default; the cases below change it to 0 (player's shot), 2 (harmless) or 3 (both).
  p.hitClass = 1;
  switch (type) {
    case PT_DROP:
    case PT_SPARK:
    case PT_42:
    case PT_DEBRIS_131:
    case PT_DEBRIS_238:
    case PT_DEBRIS_239:
    case PT_DEBRIS_240:
      p.hitClass = 2;
      break;
    case PT_24:
      PlaySound(27);
      if (vx > 0 && mode == 2) {
        p.angle = 64;
      }
      break;
    case PT_LIRAE_SHOT:
      PlaySound(28);
      p.hitClass = 0;
      break;
    case PT_86:
      PlaySound(20);
      break;
    case PT_112:
    case PT_144:
      PlaySound(44);
      break;
    case PT_SHIELD_SPARK:
      p.hitClass = 0;
      break;
    case PT_EXPLOSION:
      PlaySound(79);
      p.hitClass = 3;
      break;
    case PT_LASER:
      PlaySound(98);
      p.hitClass = 0;
      if (mode == 1) {
        p.angle = 64;
        p.frame = 0;
      }
      break;
    case PT_244:
    case PT_335:
      PlaySound(97);
      break;
    case PT_246:
      PlaySound(25);
      // mode 0..2 becomes the hit class directly, so the caller chooses who this shot can hit.
      // Other modes keep class 1.
      if (mode >= 0 && mode <= 2) {
        p.hitClass = static_cast<uint8_t>(mode);
      }
      if (vx > 0) {
        p.flip = 1;
      }
      if (mode != 0) {
        p.frame = 0;
      }
      break;
    case PT_354:
      PlaySound(41);
      p.hitClass = 2;
      break;
    case PT_SHELL:
      PlaySound(129);
      p.hitClass = 3;
      // Flipped when moving left, the opposite of PT_246.
      if (vx < 0) {
        p.flip = 1;
      }
      if (mode != 0) {
        p.frame = 0;
      }
      break;
    case PT_FLAME:
      PlaySound(13);
      p.hitClass = 0;
      break;
    case PT_ION:
      p.hitClass = 0;
      // Neighbouring ion shots wave in opposite phase.
      p.tick = (index % 2 == 0) ? 32 : 0;
      break;
    default:
      break;
  }
}

void QueueExplosion(int32_t slot) {
  // When 15 explosions are already queued, further ones that frame are dropped.
  if (ExplosionCount >= std::size(ExplosionQueue)) {
    return;
  }
  const ProjectileSlot& p = ProjectileSlots[slot];
  ExplosionQueue[ExplosionCount] = ExplosionEntry{p.type, p.x, p.y};
  ExplosionCount++;
}

void ClearExplosionQueue() {
  // Entries are zeroed, so type 0 marks an unused entry. An empty queue costs no memset.
  if (ExplosionCount != 0) {
    ExplosionCount = 0;
    memset(ExplosionQueue, 0, sizeof ExplosionQueue);
  }
}

void ExpireProjectile(int32_t slot) {
  ProjectileSlot& p = ProjectileSlots[slot];
  // Called when a sprite leaves the view. Types not listed, such as explosions, lasers and PT_86,
  // keep flying off screen until their motion rule or the map edge frees them.
  switch (p.type) {
    case PT_DROP:
    case PT_SPARK:
    case PT_24:
    case PT_LIRAE_SHOT:
    case PT_42:
    case PT_112:
    case PT_SHIELD_SPARK:
    case PT_FIREBALL:
    case PT_246:
    case PT_SHELL:
    case PT_ION:
      Free(p);
      break;
    case PT_DEBRIS_131:
    case PT_DEBRIS_238:
    case PT_DEBRIS_239:
    case PT_DEBRIS_240:
      // Rising debris comes back into the view.
      if (p.vy >= 0) {
        Free(p);
      }
      break;
    default:
      break;
  }
}

void ExplodeProjectile(int32_t slot) {
  ProjectileSlot& p = ProjectileSlots[slot];
  switch (p.type) {
    case PT_24:
    case PT_LIRAE_SHOT:
    case PT_42:
    case PT_LASER:
    case PT_DEBRIS_238:
    case PT_DEBRIS_239:
    case PT_DEBRIS_240:
    case PT_335:
    case PT_353:
      SpawnEffect(p.x - 5, p.y - 5, 29, 3, 3);
      break;
    case PT_86:
      SpawnEffect(p.x - 5, p.y - 5, 85, 1, 1);
      break;
    case PT_144:
      SpawnEffect(p.x, p.y, 145, 1, 1);
      break;
    case PT_FIREBALL:
      // The new object appears 17 pixels higher. Its last argument is 0 for a leftward fireball
      // and 128 otherwise.
      CreateObject(p.x, p.y - 17, kFireballObject, 0, p.vx < 0 ? 0 : 128);
      break;
    case PT_EXPLOSION:
      // Returns before Free, so a hit never ends an explosion.
      return;
    case PT_244:
      SpawnEffect(p.x - 48, p.y - 23, 198, 1, 1);
      StopSound(79);
      PlaySound(99);
      break;
    case PT_246:
      SpawnEffect(p.x - 36, p.y - 40, 198, 1, 1);
      break;
    case PT_354:
      // Position snapped down to the 32-pixel grid, then offset. A burst at (100, 70) creates the
      // object at (76, 72).
      CreateObject(((p.x >> 5) << 5) - 20, ((p.y >> 5) << 5) + 8, kObject355, 0,
                   static_cast<uint8_t>(p.frame & 255));
      break;
    case PT_SHELL:
      // The shell's own slot is still taken during this call, so with all 40 in use no explosion
      // appears. The new explosion is placed 35 pixels up and left.
      SpawnProjectile(p.x - 35, p.y - 35, PT_EXPLOSION, 0, 0, 0);
      break;
    case PT_FLAME:
      // The flame stays and burns out by its motion rule.
      p.vx = 0;
      p.vy = 0;
      return;
    case PT_ION:
      SpawnEffect(p.x, p.y, 435, 1, 1);
      break;
    default:
      break;
  }
  Free(p);
}

int32_t ReflectProjectile(int32_t slot) {
  ProjectileSlot& p = ProjectileSlots[slot];
  uint8_t sound = 0;
  // A shot turns back only when the player's shield matches its kind. Every other case returns 0
  // and leaves the shot unchanged.
  if ((p.type == PT_24 || p.type == PT_112) && PlayerShieldCopy == SHIELD_LIGHTNING) {
    sound = 16;
  } else if ((p.type == PT_FIREBALL || p.type == PT_244 || p.type == PT_335) &&
             PlayerShieldCopy == SHIELD_FIRE) {
    sound = 70;
  } else {
    return 0;
  }
  p.vx = -p.vx;
  p.vy = -p.vy;
  PlaySound(sound);
  return -1;
}

// Types not listed, including particles and debris, do no damage.
int32_t ProjectileDamage(int32_t type) {
  switch (type) {
    case PT_LIRAE_SHOT:
    case PT_SHIELD_SPARK:
    case PT_ION:
      return 1;
    case PT_24:
    case PT_86:
    case PT_112:
    case PT_LASER:
    case PT_244:
    case PT_335:
    case PT_353:
      return 2;
    case PT_144:
    case PT_FIREBALL:
    case PT_246:
    case PT_FLAME:
      return 5;
    case PT_EXPLOSION:
      return 10;
    case PT_SHELL:
      return 20;
    default:
      return 0;
  }
}

void UpdateProjectiles() {
  // These are the right and bottom view edges in screen pixels.
  const int32_t right = HighResLevel() ? 639 : 319;
  const int32_t bottom = HighResLevel() ? 399 : 199;
  for (int32_t i = 0; i < kProjectileSlotCount; i++) {
    ProjectileSlot& p = ProjectileSlots[i];
    if (p.type == 0) {
      continue;
    }
    // Runs once per projectile. This is where a new explosion enters the queue the object pass
    // reads.
    if (p.started == 0) {
      if (p.type == PT_EXPLOSION) {
        QueueExplosion(i);
      }
      p.started = 1;
    }
    const bool sprite = !IsParticle(p.type);
    if (sprite) {
      const SpriteRecord& r = SpriteRecords[p.type];
      int32_t sx = p.x - CameraX;
      int32_t sy = p.y - CameraY;
      // The sprite's leftLimit and topLimit act as the left and top view edges. ExpireProjectile
      // may have freed the slot, hence the type check.
      if (sx <= r.leftLimit || sy <= r.topLimit || sx > right || sy > bottom) {
        ExpireProjectile(i);
        if (p.type == 0) {
          continue;
        }
      }
    }
    bool endPass = false;
    // false means the slot was freed. A burnt-out flame also stops the whole pass, so every slot
    // after it is left untouched this frame.
    if (!Move(p, &endPass)) {
      if (endPass) {
        return;
      }
      continue;
    }
    p.x += p.vx;
    p.y += p.vy;
    if (sprite) {
      const SpriteRecord& r = SpriteRecords[p.type];
      // Off the map's left or top edge; past the right or bottom edge every
      // tile reads as empty, so such a shot would hold its slot for good.
      if (p.x < r.leftLimit || p.y < r.topLimit || p.x >= static_cast<int32_t>(MapWidth) * 32 ||
          p.y >= static_cast<int32_t>(MapHeight) * 32) {
        Free(p);
        continue;
      }
    }
    // The tile test runs at the hit point after moving. Explosions pass through tiles; every other
    // type, particles included, bursts on a solid tile.
    if (p.type != PT_EXPLOSION && IsSolidTile(GetTile(p.x + p.halfW, p.y + p.halfH))) {
      ExplodeProjectile(i);
      continue;
    }
    // A harmless shot skips both the player and the objects.
    if (p.hitClass == 2) {
      continue;
    }
    // Classes 1 and 3 test the player; class 0 goes straight to the object test.
    if (p.hitClass == 1 || p.hitClass == 3) {
      bool hit;
      if (p.type == PT_EXPLOSION) {
        int32_t hero = ActiveCharacterIndex();
        // SpritesOverlap reads the sprite record's screen position, so the explosion's position is
        // written there first.
        SpriteRecords[PT_EXPLOSION].x = p.x - CameraX;
        SpriteRecords[PT_EXPLOSION].y = p.y - CameraY;
        hit = SpritesOverlap(PT_EXPLOSION, hero, 0, 0) != 0;
      } else {
        // The player's box is tested in screen coordinates, so the hit point is moved by the
        // camera.
        hit = InsideBox(p.x + p.halfW - CameraX, p.y + p.halfH - CameraY, PlayerScreenX, PlayerScreenY,
                        PlayerScreenX + PlayerWidth, PlayerScreenY + PlayerHeight);
      }
      if (hit) {
        if (ReflectProjectile(i) == -1) {
          // A reflected shot becomes the player's own (class 0) and tests objects this same frame.
          p.hitClass = 0;
        } else {
          ShotHitPlayerType = p.type;
          // A burst hitClass-3 shot still runs the object test, from its
          // emptied slot: it clears this frame's hits.
          bool goesOn = p.hitClass == 3;
          // A fireball that hits the player is not burst; it keeps its slot and can hit again next
          // frame.
          if (p.type != PT_FIREBALL) {
            ExplodeProjectile(i);
          }
          if (!goesOn) {
            continue;
          }
        }
      } else if (p.hitClass == 1) {
        continue;
      }
    }
    // Explosions never test objects directly; the object pass reads the queue instead.
    if (p.type != PT_EXPLOSION) {
      TestObjects(i);
    }
  }
}

void DrawProjectiles() {
  const int32_t right = HighResLevel() ? 639 : 319;
  const int32_t bottom = HighResLevel() ? 399 : 199;
  for (ProjectileSlot& p : ProjectileSlots) {
    if (p.type == 0) {
      continue;
    }
    int32_t sx = p.x - CameraX;
    int32_t sy = p.y - CameraY;
    if (IsParticle(p.type)) {
      // Particles are freed here when outside the view, since the update pass never checks a
      // particle's view position.
      if (sx < 0 || sx > right || sy < 0 || sy > bottom) {
        Free(p);
      } else {
        putpixel(buffer, sx, sy, p.frame & 255);
      }
      continue;
    }
    // The projectile's position, frame, flip and angle are written into the shared sprite record
    // before drawing. The last projectile drawn of a type leaves its values there.
    SpriteRecord& r = SpriteRecords[p.type];
    r.x = sx;
    r.y = sy;
    r.frame = p.frame;
    r.drawFlags = p.flip;
    r.angle = p.angle;
    DrawSprite(p.type);
  }
}
