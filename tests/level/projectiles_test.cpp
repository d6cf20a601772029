// The projectile pool: spawning, expiry and the map edges, tile, player and
// object hits at their exact bounds, reflection, the explosion queue, the
// flame's burn-out and the ion wave; and the effect slots.
#include "level/projectiles.h"

#include <gtest/gtest.h>
#include <string.h>

#include "level/effects.h"
#include "level/levelfixture.h"
#include "level/player.h"
#include "level/player_fixture.h"
#include "level/tilemap.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/random.h"

namespace {

class ProjectileTest : public PlayerServicesTest {
 protected:
  void SetUp() override {
    PlayerServicesTest::SetUp();
    for (int id : {24, 25, 29, 85, 100, 126, 131, 145, 171, 172, 198, 212, 235, 434, 435}) {
      FakeLoadSprite(id);
    }
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ClearEffects();
    ClearExplosionQueue();
    ShotHitPlayerType = 0;
    PlayerShieldCopy = SHIELD_NONE;
    PlayerHeight = 60;
    VisibleList[0] = -1;
    ReuseSlots = -1;
  }
  void TearDown() override {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ClearEffects();
    ClearExplosionQueue();
    ShotHitPlayerType = 0;
    PlayerShieldCopy = SHIELD_NONE;
    VisibleList[0] = -1;
    RandState = 1;
    PlayerServicesTest::TearDown();
  }
  static int LiveCount() {
    int n = 0;
    for (const ProjectileSlot& p : ProjectileSlots) {
      n += p.type != 0;
    }
    return n;
  }
  // A still shot whose hit point is (hx, hy).
  static ProjectileSlot& ShotAt(int32_t type, int32_t hx, int32_t hy) {
    SpawnProjectile(0, 0, type, 0, 0, 0);
    for (ProjectileSlot& p : ProjectileSlots) {
      if (p.type == type && p.x == 0 && p.y == 0) {
        p.x = hx - p.halfW;
        p.y = hy - p.halfH;
        return p;
      }
    }
    return ProjectileSlots[0];
  }
};

TEST_F(ProjectileTest, PoolTakesFortyAndDropsTheNextSilently) {
  for (int i = 0; i < kProjectileSlotCount; i++) {
    SpawnProjectile(100, 100, 25, 4, 0, 0);
  }
  EXPECT_EQ(LiveCount(), kProjectileSlotCount);
  EXPECT_EQ(Events.size(), static_cast<size_t>(kProjectileSlotCount));
  Events.clear();
  SpawnProjectile(100, 100, 25, 4, 0, 0);
  EXPECT_TRUE(Events.empty());
  // A freed slot in the middle is the next one taken.
  ProjectileSlots[17].type = 0;
  SpawnProjectile(5, 6, 235, 1, 0, 1);
  EXPECT_EQ(ProjectileSlots[17].type, 235);
  EXPECT_EQ(ProjectileSlots[17].angle, 64);  // the laser's mode 1 fires upwards
  EXPECT_EQ(ProjectileSlots[17].hitClass, 0);
  EXPECT_EQ(Joined(), "s98");
}

TEST_F(ProjectileTest, SpawnRefusesTypesThatAreNoSpriteOrParticle) {
  for (int32_t type : {0, -3, 457, 1000}) {
    SpawnProjectile(10, 10, type, 0, 0, 0);
  }
  EXPECT_EQ(LiveCount(), 0);
  SpawnProjectile(10, 10, -2, 0, 0, 7);
  EXPECT_EQ(ProjectileSlots[0].halfW, 1);
  EXPECT_EQ(ProjectileSlots[0].hitClass, 2);
  EXPECT_EQ(ProjectileSlots[0].frame, 7);
}

TEST_F(ProjectileTest, ExpiryOffTheViewAndTheMapEdges) {
  // The map is 320 x 960; the view 320 x 200 at the camera.
  struct Case {
    const char* name;
    int32_t type, x, y, vx, vy;
    int32_t cameraY;
    bool freed;
  } cases[] = {
      {"own shot leaving the view", 25, 318, 100, 4, 0, 0, true},
      {"laser leaving the view stays", 235, 50, 150, 0, 6, 0, false},
      {"rising debris above the view stays", 131, 50, 380, 0, -3, 400, false},
      {"falling debris above the view", 131, 50, 380, 0, 2, 400, true},
      {"laser past the map's left edge", 235, 10, 100, -80, 0, 0, true},
      {"laser past the map's bottom edge", 235, 50, 900, 0, 80, 800, true},
      {"laser past the map's right edge", 235, 300, 100, 40, 0, 0, true},
  };
  for (const Case& c : cases) {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    CameraY = c.cameraY;
    SpawnProjectile(c.x, c.y, c.type, c.vx, c.vy, 0);
    if (c.name == cases[2].name || c.name == cases[3].name) {
      // Above the view: screen y at or above the top limit.
      ProjectileSlots[0].y = c.cameraY + SpriteRecords[c.type].topLimit - 1;
    }
    if (c.type == 235 && c.vy > 0 && c.cameraY == 0) {
      ProjectileSlots[0].y = 210;  // below the view, well inside the map
    }
    UpdateProjectiles();
    EXPECT_EQ(ProjectileSlots[0].type == 0, c.freed) << c.name;
  }
}

TEST_F(ProjectileTest, SolidTileBurstsTheShotButNotAnExplosion) {
  SetTile(200, 100, 1);
  ProjectileSlot& shot = ShotAt(25, 196, 100);
  shot.vx = 4;
  SpawnProjectile(190, 90, 198, 0, 0, 0);
  Events.clear();
  UpdateProjectiles();
  EXPECT_EQ(ProjectileSlots[0].type, 0);
  EXPECT_EQ(EffectSlots[0].type, 29);  // the puff of the burst
  EXPECT_EQ(ProjectileSlots[1].type, 198);
  EXPECT_EQ(Joined(), "s70");
}

TEST_F(ProjectileTest, PlayerHitAtTheExactBounds) {
  // The player's box is [64, 104] x [64, 124], bounds included.
  struct Case {
    int32_t hx, hy;
    bool hit;
  } cases[] = {{64, 64, true}, {104, 124, true}, {63, 90, false}, {105, 90, false}, {80, 125, false}};
  for (const Case& c : cases) {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ShotHitPlayerType = 0;
    ShotAt(24, c.hx, c.hy);
    UpdateProjectiles();
    EXPECT_EQ(ShotHitPlayerType, c.hit ? 24 : 0) << c.hx << "," << c.hy;
    EXPECT_EQ(ProjectileSlots[0].type, c.hit ? 0 : 24) << c.hx << "," << c.hy;
  }
}

TEST_F(ProjectileTest, FireBallHitsThePlayerAndFliesOn) {
  ProjectileSlot& ball = ShotAt(171, 80, 80);
  ball.vx = 2;
  UpdateProjectiles();
  EXPECT_EQ(ShotHitPlayerType, 171);
  EXPECT_EQ(ProjectileSlots[0].type, 171);
  EXPECT_EQ(ObjectSlots[0].type, 0);  // no burst object
}

TEST_F(ProjectileTest, ReflectedShotTurnsOnTheObjectsInTheSameFrame) {
  int32_t target = CreateObject(60, 60, 100, 0, 0);
  VisibleList[0] = target;
  VisibleList[1] = -1;
  PlayerShieldCopy = SHIELD_LIGHTNING;
  ProjectileSlot& shot = ShotAt(24, 80, 80);
  shot.vx = -3;
  Events.clear();
  UpdateProjectiles();
  EXPECT_EQ(ShotHitPlayerType, 0);
  EXPECT_EQ(ObjectSlots[target].hitByShot, 24);
  EXPECT_EQ(ProjectileSlots[0].type, 0);  // burst on the object
  EXPECT_EQ(Joined(), "s16 s70");

  // The fire shield sends back only its own kinds.
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  PlayerShieldCopy = SHIELD_FIRE;
  ShotAt(24, 80, 80);
  UpdateProjectiles();
  EXPECT_EQ(ShotHitPlayerType, 24);
}

TEST_F(ProjectileTest, ObjectBoxBoundsSkipsAndLaterMisses) {
  const SpriteRecord& r = SpriteRecords[100];
  int32_t a = CreateObject(200, 300, 100, 0, 0);
  ObjectSlots[a].extLeft = 3;
  ObjectSlots[a].extRight = 5;
  ObjectSlots[a].extTop = 2;
  ObjectSlots[a].extBottom = 4;
  int32_t proof = CreateObject(200, 300, 15, 0, 0);
  VisibleList[0] = a;
  VisibleList[1] = proof;
  VisibleList[2] = -1;
  CameraY = 200;
  struct Case {
    int32_t hx, hy;
    bool hit;
  } cases[] = {
      {197, 298, true},
      {200 + r.w + 5, 300 + r.h + 4, true},
      {196, 320, false},
      {200 + r.w + 6, 320, false},
      {210, 300 + r.h + 5, false},
  };
  for (const Case& c : cases) {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ObjectSlots[a].hitByShot = 7;
    ObjectSlots[proof].hitByShot = 7;
    ShotAt(25, c.hx, c.hy);
    UpdateProjectiles();
    EXPECT_EQ(ObjectSlots[a].hitByShot, c.hit ? 25 : 0) << c.hx << "," << c.hy;
    EXPECT_EQ(ObjectSlots[proof].hitByShot, 7);
  }
  // A later shot that misses wipes an earlier shot's hit of the same frame.
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  ShotAt(25, 210, 320);
  ShotAt(25, 150, 320);
  UpdateProjectiles();
  EXPECT_EQ(ProjectileSlots[0].type, 0);
  EXPECT_EQ(ObjectSlots[a].hitByShot, 0);
}

TEST_F(ProjectileTest, VisibleListWalkStopsAtSixtyFourEntries) {
  int32_t a = CreateObject(200, 100, 100, 0, 0);
  for (int32_t& e : VisibleList) {
    e = a;  // full: no end marker
  }
  ShotAt(25, 210, 110);
  UpdateProjectiles();
  EXPECT_EQ(ObjectSlots[a].hitByShot, 25);
}

TEST_F(ProjectileTest, ExplosionQueuesOnceHurtsAndEndsAfterFortyEightFrames) {
  SpriteRecords[CHAR_ZOVAK].x = 64;  // the hero as last drawn
  SpriteRecords[CHAR_ZOVAK].y = 64;
  SpawnProjectile(80, 80, 198, 0, 0, 0);
  EXPECT_EQ(Joined(), "s79");
  UpdateProjectiles();
  ASSERT_EQ(ExplosionCount, 1);
  EXPECT_EQ(ExplosionQueue[0].type, 198);
  EXPECT_EQ(ExplosionQueue[0].x, 80);
  EXPECT_EQ(ShotHitPlayerType, 198);
  ClearExplosionQueue();
  int frames = 1;
  while (ProjectileSlots[0].type != 0 && frames < 100) {
    UpdateProjectiles();
    frames++;
  }
  EXPECT_EQ(frames, 48);
  EXPECT_EQ(ExplosionCount, 0);

  // The queue takes 15; more explosions in one frame are not queued.
  for (int i = 0; i < 17; i++) {
    SpawnProjectile(80, 80, 198, 0, 0, 0);
  }
  UpdateProjectiles();
  EXPECT_EQ(ExplosionCount, 15);
  ClearExplosionQueue();
  EXPECT_EQ(ExplosionCount, 0);
  EXPECT_EQ(ExplosionQueue[14].type, 0);
}

TEST_F(ProjectileTest, BurntOutFlameStopsTheRestOfThePass) {
  SpawnProjectile(100, 100, 434, 0, 0, 0);
  SpawnProjectile(100, 100, 25, 3, 0, 0);
  ProjectileSlots[0].frame = 3;
  ProjectileSlots[0].tick = 6;
  UpdateProjectiles();
  EXPECT_EQ(ProjectileSlots[0].type, 0);
  EXPECT_EQ(ProjectileSlots[1].x, 100);
  UpdateProjectiles();
  EXPECT_EQ(ProjectileSlots[1].x, 103);
}

TEST_F(ProjectileTest, NeighbouringIonShotsWaveInOppositePhase) {
  SpawnProjectile(100, 300, 435, 1, 0, 0);
  SpawnProjectile(100, 300, 435, 1, 0, 0);
  CameraY = 200;
  int32_t steps[2][8];
  for (int f = 0; f < 8; f++) {
    int32_t before[2] = {ProjectileSlots[0].y, ProjectileSlots[1].y};
    UpdateProjectiles();
    steps[0][f] = ProjectileSlots[0].y - before[0];
    steps[1][f] = ProjectileSlots[1].y - before[1];
  }
  for (int f = 0; f < 8; f++) {
    EXPECT_EQ(steps[0][f], steps[1][(f + 4) % 8]) << f;
  }
  EXPECT_NE(steps[0][0], steps[1][0]);
}

TEST_F(ProjectileTest, DamageByType) {
  struct Case {
    int32_t type, damage;
  } cases[] = {{25, 1}, {235, 2}, {434, 5}, {198, 10}, {427, 20}, {131, 0}, {-1, 0}, {0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ProjectileDamage(c.type), c.damage) << c.type;
  }
}

TEST_F(ProjectileTest, ParticlesArePixelsAndVanishOffTheView) {
  clear_bitmap(buffer);
  SpawnProjectile(30, 40, -1, 0, 0, 0x1A7);
  SpawnProjectile(-1, 40, -2, 0, 0, 9);
  DrawProjectiles();
  EXPECT_EQ(getpixel(buffer, 30, 40), 0xA7);
  EXPECT_EQ(ProjectileSlots[0].type, -1);
  EXPECT_EQ(ProjectileSlots[1].type, 0);
}

// Effects.

TEST_F(ProjectileTest, EffectLifetimesByType) {
  struct Case {
    int32_t type;
    int updates;
    const char* sound;
  } cases[] = {{29, 30, "s70"},  {85, 45, "s38"},  {126, 40, "s9"}, {145, 20, "s43"},
               {435, 20, "s16"}, {198, 48, "s79"}, {212, 24, "s5"}, {434, 12, ""}};
  for (const Case& c : cases) {
    ClearEffects();
    Events.clear();
    SpawnEffect(40, 40, c.type, 1, 1);
    EXPECT_EQ(Joined(), c.sound) << c.type;
    int n = 0;
    while (EffectSlots[0].type != 0 && n < 200) {
      UpdateEffects();
      n++;
    }
    EXPECT_EQ(n, c.updates) << c.type;
  }
  // The flame holds its first frame for ten updates, then shows 2 and 3.
  ClearEffects();
  SpawnEffect(40, 40, 434, 1, 1);
  for (int i = 0; i < 10; i++) {
    EXPECT_EQ(EffectSlots[0].frame, 1);
    UpdateEffects();
  }
  EXPECT_EQ(EffectSlots[0].frame, 2);
  UpdateEffects();
  EXPECT_EQ(EffectSlots[0].frame, 3);
}

TEST_F(ProjectileTest, EffectZeroRangeOrFullPoolDrawsNothing) {
  Srand(77);
  SpawnEffect(10, 10, 29, 0, 5);
  SpawnEffect(10, 10, 29, 5, 0);
  EXPECT_EQ(RandState, 77u);
  EXPECT_EQ(EffectSlots[0].type, 0);
  for (int i = 0; i < kEffectSlotCount; i++) {
    SpawnEffect(10, 10, 29, 1, 1);
  }
  uint64_t state = RandState;
  Events.clear();
  SpawnEffect(10, 10, 29, 4, 4);
  EXPECT_EQ(RandState, state);
  EXPECT_TRUE(Events.empty());
}

TEST_F(ProjectileTest, EffectPlacedByTwoDrawsXFirst) {
  Srand(5);
  int32_t dx = Rand() % 7;
  int32_t dy = Rand() % 3;
  Srand(5);
  SpawnEffect(100, 50, 145, 7, 3);
  EXPECT_EQ(EffectSlots[0].x, 100 + dx);
  EXPECT_EQ(EffectSlots[0].y, 50 + dy);
}

TEST_F(ProjectileTest, SplashRisesOutOfTheGround) {
  SetTile(40, 64, 1);  // the cell (32..63, 64..95)
  SpawnEffect(40, 70, 85, 1, 1);
  for (int i = 0; i < 10; i++) {
    UpdateEffects();
  }
  EXPECT_EQ(EffectSlots[0].y, 63);
}

}  // namespace
