// The projectile pool: spawning, expiry and the map edges, tile, player and
// object hits at their exact bounds, reflection, the explosion queue, the
// flame's burn-out and the ion wave; and the effect slots.
#include "level/projectiles.h"

#include <gtest/gtest.h>
#include <string.h>

#include <map>
#include <set>
#include <string>
#include <vector>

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

// Fixture for the projectile and effect tests; SetUp and TearDown reset the global projectile,
// effect and explosion pools, the shot-hit result, the shield and the visible list, so no test
// sees state left by another.
class ProjectileTest : public PlayerServicesTest {
 protected:
  // The fake sprites give SpriteRecords the sizes that SpawnProjectile halves into halfW and
  // halfH, for the types the tests use without calling LoadEveryProjectile.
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
    // With the player's box at [64, 104] x [64, 124], a height of 60 spans 64..124, the vertical
    // bounds that PlayerHitAtTheExactBounds checks.
    PlayerHeight = 60;
    // An end marker in the first entry leaves the visible list empty, so by default no shot tests
    // any object.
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
    // Several tests reseed with Srand, so the seed goes back to a fixed value for the tests that
    // follow.
    RandState = 1;
    PlayerServicesTest::TearDown();
  }
  // Type 0 marks a free slot; particles have negative types and still count as live.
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

// Every sprite type of the tables below, and what their bursts make.
void LoadEveryProjectile() {
  for (int id : {24,  25,  29,  42,  85,  86,  112, 131, 144, 145, 153, 171, 172, 198, 221,
                 235, 238, 239, 240, 244, 246, 335, 353, 354, 355, 427, 434, 435}) {
    FakeLoadSprite(id);
  }
}

// Each row spawns one shot at (150, 60) with vy 2 and checks what the type, vx and mode choose.
// For example, type 24 gets angle 64 only with vx 3 and mode 2. Type 246 is flipped only with vx 3
// and mode 0. A particle's frame is the mode it was given, here 5.
TEST_F(ProjectileTest, SpawnSettingsByType) {
  LoadEveryProjectile();
  struct Case {
    int32_t type, vx, mode;
    const char* sound;
    uint8_t hitClass;
    int32_t angle, frame;
    uint8_t flip, tick;
  } cases[] = {
      {-1, 0, 5, "", 2, 0, 5, 0, 0},         {-2, 0, 5, "", 2, 0, 5, 0, 0},
      {24, 3, 2, "s27", 1, 64, 2, 0, 0},     {24, -3, 2, "s27", 1, 0, 2, 0, 0},
      {24, 3, 1, "s27", 1, 0, 1, 0, 0},      {25, 3, 4, "s28", 0, 0, 4, 0, 0},
      {42, 0, 1, "", 2, 0, 1, 0, 0},         {86, 0, 1, "s20", 1, 0, 1, 0, 0},
      {112, 0, 1, "s44", 1, 0, 1, 0, 0},     {131, 0, 1, "", 2, 0, 1, 0, 0},
      {144, 0, 1, "s44", 1, 0, 1, 0, 0},     {153, 0, 1, "", 0, 0, 1, 0, 0},
      {171, 0, 1, "", 1, 0, 1, 0, 0},        {198, 0, 1, "s79", 3, 0, 1, 0, 0},
      {221, 0, 1, "", 1, 0, 1, 0, 0},        {235, 3, 1, "s98", 0, 64, 0, 0, 0},
      {235, 3, 2, "s98", 0, 0, 2, 0, 0},     {238, 0, 1, "", 2, 0, 1, 0, 0},
      {239, 0, 1, "", 2, 0, 1, 0, 0},        {240, 0, 1, "", 2, 0, 1, 0, 0},
      {244, 0, 1, "s97", 1, 0, 1, 0, 0},     {335, 0, 1, "s97", 1, 0, 1, 0, 0},
      {246, 3, 0, "s25", 0, 0, 0, 1, 0},     {246, -3, 1, "s25", 1, 0, 0, 0, 0},
      {246, 0, 2, "s25", 2, 0, 0, 0, 0},     {246, 0, 5, "s25", 1, 0, 0, 0, 0},
      {353, 0, 1, "", 1, 0, 1, 0, 0},        {354, 0, 1, "s41", 2, 0, 1, 0, 0},
      {427, -3, 2, "s129", 3, 0, 0, 1, 0},   {427, 3, 0, "s129", 3, 0, 0, 0, 0},
      {434, 0, 1, "s13", 0, 0, 1, 0, 0},     {435, 0, 1, "", 0, 0, 1, 0, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " vx " << c.vx << " mode " << c.mode);
    // Clearing the pool before each row makes the spawn land in slot 0.
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    // Clearing the events makes Joined() hold only the sound of this spawn, or an empty string for
    // a silent type.
    Events.clear();
    SpawnProjectile(150, 60, c.type, c.vx, 2, c.mode);
    const ProjectileSlot& p = ProjectileSlots[0];
    EXPECT_EQ(p.type, c.type);
    EXPECT_EQ(Joined(), c.sound);
    EXPECT_EQ(p.hitClass, c.hitClass);
    EXPECT_EQ(p.angle, c.angle);
    EXPECT_EQ(p.frame, c.frame);
    EXPECT_EQ(p.flip, c.flip);
    EXPECT_EQ(p.tick, c.tick);
    EXPECT_EQ(p.vx, c.vx);
    EXPECT_EQ(p.vy, 2);
    EXPECT_EQ(p.started, 0);
    // Particles are one pixel each way. A sprite's half size is its width or height shifted right
    // by one, so a width of 21 gives 10.
    const bool particle = c.type < 0;
    EXPECT_EQ(p.halfW, particle ? 1 : SpriteRecords[c.type].w >> 1);
    EXPECT_EQ(p.halfH, particle ? 1 : SpriteRecords[c.type].h >> 1);
  }
  // An ion in an odd slot starts its wave at 0.
  SpawnProjectile(150, 60, 435, 0, 0, 0);
  EXPECT_EQ(ProjectileSlots[1].tick, 0);
}

// Each row sets a shot's angle, frame and tick, runs a number of updates and checks the results.
// In the row "drop: falls no faster than 20", vy 19 reaches 20 on the first frame and then moves
// 20 a frame, so dy is 3 x 20 = 60. For type 86, angle 250 + 9 = 259 comes back as 3. Type 198
// steps its frame every 8 ticks, so 47 updates give frame 5 and tick 7 (5 x 8 + 7), and it is
// freed at 48.
TEST_F(ProjectileTest, MotionByType) {
  LoadEveryProjectile();
  // This is a value no row reaches, so it can mark a dy that is not checked.
  constexpr int32_t kAny = -9999;
  struct Case {
    const char* what;
    int32_t type, vx, vy, angle, frame;
    uint8_t tick;
    int frames;
    // expected
    int32_t angle2, frame2;
    uint8_t tick2;
    int32_t vx2, vy2, dy;  // dy: kAny when not checked
    bool freed;
  } cases[] = {
      {"drop: gravity on the first frame", -2, 0, 0, 0, 5, 0, 1, 0, 5, 1, 0, 1, 1, false},
      {"drop: none on the second", -2, 0, 0, 0, 5, 0, 2, 0, 5, 0, 0, 1, 2, false},
      {"drop: falls no faster than 20", -2, 0, 19, 0, 5, 0, 3, 0, 5, 1, 0, 20, 60, false},
      {"spark flies straight", -1, 2, -1, 0, 5, 0, 3, 0, 5, 0, 2, -1, -3, false},
      {"shot 25 steps up on tick 9", 25, 1, 0, 0, 4, 0, 9, 0, 5, 9, 1, 0, 0, false},
      {"shot 25 steps back on tick 19", 25, 1, 0, 0, 4, 0, 19, 0, 4, 19, 1, 0, 0, false},
      {"shot 25 tick wraps after 19", 25, 1, 0, 0, 4, 0, 20, 0, 4, 0, 1, 0, 0, false},
      {"86 spins forward", 86, 1, 0, 0, 0, 0, 1, 9, 0, 1, 1, 1, 1, false},
      {"86 spins back", 86, -1, 0, 0, 0, 0, 1, 249, 0, 1, -1, 1, 1, false},
      {"86 standing spins back", 86, 0, 0, 0, 0, 0, 1, 249, 0, 1, 0, 1, 1, false},
      {"86 wraps above 255", 86, 1, 0, 250, 0, 0, 1, 3, 0, 1, 1, 1, kAny, false},
      {"86 wraps at 0 to 256", 86, -1, 0, 7, 0, 0, 1, 256, 0, 1, -1, 1, kAny, false},
      {"171 spins and falls", 171, 2, 0, 0, 0, 0, 2, 18, 0, 0, 2, 1, 2, false},
      {"221 spins and falls", 221, 1, 0, 0, 0, 0, 2, 18, 0, 0, 1, 1, 2, false},
      {"354 spins back and falls", 354, -1, 0, 0, 0, 0, 2, 242, 0, 0, -1, 1, 2, false},
      {"353 spins, frames 0..2", 353, 1, 0, 0, 0, 0, 1, 9, 1, 1, 1, 0, 0, false},
      {"353 back to frame 0", 353, 1, 0, 0, 0, 0, 3, 27, 0, 1, 1, 0, 0, false},
      {"112 holds four ticks", 112, 0, 0, 0, 0, 0, 4, 0, 0, 4, 0, 0, 0, false},
      {"112 steps on the fifth", 112, 0, 0, 0, 0, 0, 5, 0, 1, 0, 0, 0, 0, false},
      {"112 frames 0..3", 112, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, false},
      {"debris 131 turns and falls", 131, 0, 0, 0, 0, 0, 1, 16, 0, 1, 0, 1, 1, false},
      {"debris 131 no faster than 20", 131, 0, 19, 0, 0, 0, 3, 48, 0, 1, 0, 20, 60, false},
      {"debris 238", 238, 0, 0, 0, 0, 0, 1, 16, 0, 1, 0, 1, 1, false},
      {"debris 239", 239, 0, 0, 0, 0, 0, 1, 16, 0, 1, 0, 1, 1, false},
      {"debris 240 wraps", 240, 0, 0, 250, 0, 0, 1, 10, 0, 1, 0, 1, 1, false},
      {"144 turns by 3", 144, 0, 0, 254, 0, 0, 1, 1, 0, 0, 0, 0, 0, false},
      {"244 turns by 12", 244, 0, 0, 0, 0, 0, 2, 24, 0, 0, 0, 0, 0, false},
      {"153 turns by 24", 153, 0, 0, 0, 0, 0, 4, 96, 0, 4, 0, 0, 0, false},
      {"153 toggles on the fifth", 153, 0, 0, 0, 0, 0, 5, 120, 1, 0, 0, 0, 0, false},
      {"explosion steps every eighth", 198, 0, 0, 0, 0, 0, 8, 0, 1, 0, 0, 0, 0, false},
      {"explosion on its last frame", 198, 0, 0, 0, 0, 0, 47, 0, 5, 7, 0, 0, 0, false},
      {"explosion ends after 48", 198, 0, 0, 0, 0, 0, 48, 0, 0, 0, 0, 0, kAny, true},
      {"flame holds six", 434, 2, 0, 0, 0, 0, 6, 0, 0, 6, 2, 0, 0, false},
      {"flame slows and rises on the seventh", 434, 2, 0, 0, 0, 0, 7, 0, 1, 0, 1, -1, -1, false},
      {"flame slows from the left", 434, -2, 0, 0, 0, 0, 7, 0, 1, 0, -1, -1, -1, false},
      {"flame burns out", 434, 2, 0, 0, 0, 0, 28, 0, 0, 0, 0, 0, kAny, true},
      {"ion waves", 435, 2, 0, 0, 0, 32, 1, 0, 0, 40, 2, 0, 2, false},
      {"ion with a vertical speed", 435, 0, 3, 0, 0, 32, 1, 0, 0, 40, 0, 3, 3, false},
      {"24 flies straight", 24, 3, -2, 0, 1, 0, 2, 0, 1, 0, 3, -2, -4, false},
      {"42 flies straight", 42, 3, -2, 0, 1, 0, 2, 0, 1, 0, 3, -2, -4, false},
      {"235 flies straight", 235, 3, -2, 0, 1, 0, 2, 0, 1, 0, 3, -2, -4, false},
      {"246 flies straight", 246, 3, -2, 0, 1, 0, 2, 0, 1, 0, 3, -2, -4, false},
      {"335 flies straight", 335, 3, -2, 0, 1, 0, 2, 0, 1, 0, 3, -2, -4, false},
      {"427 flies straight", 427, 3, -2, 0, 1, 0, 2, 0, 1, 0, 3, -2, -4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    // High in the view, clear of the player and of every tile.
    SpawnProjectile(150, 20, c.type, c.vx, c.vy, 0);
    ProjectileSlot& p = ProjectileSlots[0];
    p.angle = c.angle;
    p.frame = c.frame;
    p.tick = c.tick;
    // The loop stops as soon as the slot is freed, so a freed row is not updated again.
    for (int f = 0; f < c.frames && p.type != 0; f++) {
      UpdateProjectiles();
      // Emptying the queue every frame keeps a single explosion from running into the queue's
      // limit.
      ClearExplosionQueue();
    }
    // A row's shot may have hit the player, and this reset keeps that result from leaking into the
    // next row.
    ShotHitPlayerType = 0;
    // ASSERT stops a row whose freed state is wrong; a freed row then skips its field checks.
    ASSERT_EQ(p.type == 0, c.freed);
    if (c.freed) {
      continue;
    }
    EXPECT_EQ(p.angle, c.angle2);
    EXPECT_EQ(p.frame, c.frame2);
    EXPECT_EQ(p.tick, c.tick2);
    EXPECT_EQ(p.vx, c.vx2);
    EXPECT_EQ(p.vy, c.vy2);
    if (c.dy != kAny) {
      EXPECT_EQ(p.y - 20, c.dy);
    }
  }
}

// Each row calls ExplodeProjectile on one shot at (X, Y) and checks what it leaves behind. That
// can be an effect placed with a random spread, an object, or nothing. It also checks whether the
// shot itself is freed; type 198 stays live.
TEST_F(ProjectileTest, BurstByType) {
  LoadEveryProjectile();
  // (161, 77) lies in the cell whose corner is (160, 64).
  constexpr int32_t X = 161, Y = 77;
  struct Case {
    int32_t type, vx;
    int32_t effect, ex, ey, spread;  // effect 0: none
    int32_t object, ox, oy;          // object 0: none
    uint8_t param2;
    bool freed;
  } cases[] = {
      {24, 1, 29, X - 5, Y - 5, 3, 0, 0, 0, 0, true},    {25, 1, 29, X - 5, Y - 5, 3, 0, 0, 0, 0, true},
      {42, 1, 29, X - 5, Y - 5, 3, 0, 0, 0, 0, true},    {235, 1, 29, X - 5, Y - 5, 3, 0, 0, 0, 0, true},
      {238, 1, 29, X - 5, Y - 5, 3, 0, 0, 0, 0, true},   {239, 1, 29, X - 5, Y - 5, 3, 0, 0, 0, 0, true},
      {240, 1, 29, X - 5, Y - 5, 3, 0, 0, 0, 0, true},   {335, 1, 29, X - 5, Y - 5, 3, 0, 0, 0, 0, true},
      {353, 1, 29, X - 5, Y - 5, 3, 0, 0, 0, 0, true},   {86, 1, 85, X - 5, Y - 5, 1, 0, 0, 0, 0, true},
      {144, 1, 145, X, Y, 1, 0, 0, 0, 0, true},          {171, -2, 0, 0, 0, 0, 172, X, Y - 17, 0, true},
      {171, 2, 0, 0, 0, 0, 172, X, Y - 17, 128, true},   {198, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
      {244, 1, 198, X - 48, Y - 23, 1, 0, 0, 0, 0, true}, {246, 1, 198, X - 36, Y - 40, 1, 0, 0, 0, 0, true},
      {354, 1, 0, 0, 0, 0, 355, 160 - 20, 64 + 8, 0xFE, true},
      {435, 1, 435, X, Y, 1, 0, 0, 0, 0, true},          {112, 1, 0, 0, 0, 0, 0, 0, 0, 0, true},
      {131, 1, 0, 0, 0, 0, 0, 0, 0, 0, true},            {153, 1, 0, 0, 0, 0, 0, 0, 0, 0, true},
      {221, 1, 0, 0, 0, 0, 0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " vx " << c.vx);
    ResetLevelFixture(10, 30);
    memset(ObjectSlots, 0, sizeof ObjectSlots);
    ReuseSlots = -1;
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ClearEffects();
    // A mode of 0x1FE puts a frame with set high bits on the shot. For type 354, the object's
    // param2 comes out as 0xFE, the low byte.
    SpawnProjectile(X, Y, c.type, c.vx, 4, 0x1FE);
    ProjectileSlots[0].frame = 0x1FE;  // the spawn may have reset it
    // The two draws are the x and y offsets that the burst will make, in that order. Reseeding to
    // 99 lets ExplodeProjectile draw the same two values.
    Srand(99);
    // Rows with spread 0 take the remainder by 1 to avoid dividing by zero, which gives an offset
    // of 0; spread 1 also gives 0, and spread 3 gives 0..2.
    int32_t dx = Rand() % (c.spread != 0 ? c.spread : 1);
    int32_t dy = Rand() % (c.spread != 0 ? c.spread : 1);
    Srand(99);
    Events.clear();
    ExplodeProjectile(0);
    EXPECT_EQ(ProjectileSlots[0].type == 0, c.freed);
    EXPECT_EQ(EffectSlots[0].type, c.effect);
    if (c.effect != 0) {
      EXPECT_EQ(EffectSlots[0].x, c.ex + dx);
      EXPECT_EQ(EffectSlots[0].y, c.ey + dy);
    }
    int objects = 0;
    for (const ObjectRecord& o : ObjectSlots) {
      if (o.type == 0) {
        continue;
      }
      objects++;
      // For type 171, param2 is 128 only when vx is positive. For type 354, the object lands at
      // (140, 72), taken from the cell corner (160, 64) rather than from the shot.
      EXPECT_EQ(o.type, c.object);
      EXPECT_EQ(o.x, c.ox);
      EXPECT_EQ(o.y, c.oy);
      EXPECT_EQ(o.param1, 0);
      EXPECT_EQ(o.param2, c.param2);
    }
    // A row that names an object expects exactly one; every other row expects none.
    EXPECT_EQ(objects, c.object != 0 ? 1 : 0);
    EXPECT_EQ(LiveCount(), c.freed ? 0 : 1);
  }
  // The shell leaves an explosion; the fire ball's sound and the flame's
  // stop are their own.
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  // The 427 burst should place the explosion at X - 35, Y - 35, with no speed and at frame 0. Its
  // sound, s79, is the one a spawn of type 198 makes in SpawnSettingsByType.
  SpawnProjectile(X, Y, 427, 3, 4, 0);
  Events.clear();
  ExplodeProjectile(0);
  // The explosion takes the next free slot while the shell still holds its own.
  EXPECT_EQ(ProjectileSlots[0].type, 0);
  EXPECT_EQ(ProjectileSlots[1].type, 198);
  EXPECT_EQ(ProjectileSlots[1].x, X - 35);
  EXPECT_EQ(ProjectileSlots[1].y, Y - 35);
  EXPECT_EQ(ProjectileSlots[1].vx, 0);
  EXPECT_EQ(ProjectileSlots[1].vy, 0);
  EXPECT_EQ(ProjectileSlots[1].frame, 0);
  EXPECT_EQ(Joined(), "s79");
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  ClearEffects();
  SpawnProjectile(X, Y, 244, 3, 4, 0);
  Events.clear();
  ExplodeProjectile(0);
  // The 244 burst makes more than one event, so the test only looks for s99 among them.
  EXPECT_NE(Joined().find("s99"), std::string::npos);
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  // The burst of type 434 leaves the flame in its slot and only stops it, setting both speeds to
  // 0.
  SpawnProjectile(X, Y, 434, 3, 4, 0);
  ExplodeProjectile(0);
  EXPECT_EQ(ProjectileSlots[0].type, 434);
  EXPECT_EQ(ProjectileSlots[0].vx, 0);
  EXPECT_EQ(ProjectileSlots[0].vy, 0);
  // TearDown does not clear the object pool, so the objects this test made are wiped here.
  memset(ObjectSlots, 0, sizeof ObjectSlots);
  ObjectCount = 0;
}

// Every spawn of type 25 makes exactly one event, its sound. Once the pool is full, a further
// spawn takes no slot and makes no sound.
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
  // A spawn takes the first free slot from the start of the pool, here slot 17 rather than slot 0
  // or the end.
  SpawnProjectile(5, 6, 235, 1, 0, 1);
  EXPECT_EQ(ProjectileSlots[17].type, 235);
  EXPECT_EQ(ProjectileSlots[17].angle, 64);  // the laser's mode 1 fires upwards
  EXPECT_EQ(ProjectileSlots[17].hitClass, 0);
  EXPECT_EQ(Joined(), "s98");
}

TEST_F(ProjectileTest, SpawnRefusesTypesThatAreNoSpriteOrParticle) {
  // Types 0 and -3 and the numbers past the sprite table are refused, while the particle types -1
  // and -2 are accepted.
  for (int32_t type : {0, -3, 457, 1000}) {
    SpawnProjectile(10, 10, type, 0, 0, 0);
  }
  EXPECT_EQ(LiveCount(), 0);
  SpawnProjectile(10, 10, -2, 0, 0, 7);
  EXPECT_EQ(ProjectileSlots[0].halfW, 1);
  EXPECT_EQ(ProjectileSlots[0].hitClass, 2);
  // A particle stores its mode as its frame, here 7.
  EXPECT_EQ(ProjectileSlots[0].frame, 7);
}

// Each row spawns a shot, sometimes moves it, runs one update and checks whether the shot was
// freed. The laser, type 235, outlives the view but not the map, as with x 10 - 80 past the left
// edge and 300 + 40 past the 320-wide map.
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
    // Comparing the name pointers picks out the two debris rows.
    if (c.name == cases[2].name || c.name == cases[3].name) {
      // Above the view: screen y at or above the top limit.
      ProjectileSlots[0].y = c.cameraY + SpriteRecords[c.type].topLimit - 1;
    }
    // This picks out the row where the laser leaves the view downwards.
    if (c.type == 235 && c.vy > 0 && c.cameraY == 0) {
      ProjectileSlots[0].y = 210;  // below the view, well inside the map
    }
    UpdateProjectiles();
    EXPECT_EQ(ProjectileSlots[0].type == 0, c.freed) << c.name;
  }
}

// Type 25 moves from hit point x 196 with vx 4 to 200, inside the solid tile, and bursts there.
// The explosion near the tile stays, and after Events.clear the only event is s70, the sound that
// EffectLifetimesByType shows for effect 29.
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

// Each corner of the box counts as a hit, and one pixel past any edge misses. A hit records the
// shot's type in ShotHitPlayerType and frees the shot.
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
  // Type 171 hurts the player but, unlike type 24, is not freed and leaves no burst object.
  ProjectileSlot& ball = ShotAt(171, 80, 80);
  ball.vx = 2;
  UpdateProjectiles();
  EXPECT_EQ(ShotHitPlayerType, 171);
  EXPECT_EQ(ProjectileSlots[0].type, 171);
  EXPECT_EQ(ObjectSlots[0].type, 0);  // no burst object
}

// The lightning shield sends back shots 24 and 112, the fire shield 171, 244
// and 335; any other pair hurts the player.
TEST_F(ProjectileTest, EachShieldSendsBackItsOwnShots) {
  LoadEveryProjectile();
  struct Case {
    int32_t type;
    uint8_t shield;
    bool back;
  } cases[] = {
      {24, SHIELD_LIGHTNING, true},  {112, SHIELD_LIGHTNING, true}, {171, SHIELD_FIRE, true},
      {244, SHIELD_FIRE, true},      {335, SHIELD_FIRE, true},      {112, SHIELD_FIRE, false},
      {171, SHIELD_LIGHTNING, false}, {86, SHIELD_LIGHTNING, false}, {86, SHIELD_FIRE, false},
      {24, SHIELD_WATER, false},
  };
  for (const Case& c : cases) {
    // Each row places a shot moving left at vx -3 onto the player, with one shield.
    SCOPED_TRACE(testing::Message() << "shot " << c.type << " shield " << int{c.shield});
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ShotHitPlayerType = 0;
    PlayerShieldCopy = c.shield;
    ShotAt(c.type, 80, 80).vx = -3;
    UpdateProjectiles();
    EXPECT_EQ(ShotHitPlayerType, c.back ? 0 : c.type);
    if (c.back) {
      // A shot sent back has its vx reversed, and its hitClass becomes 0, the value type 25 spawns
      // with.
      EXPECT_EQ(ProjectileSlots[0].vx, 3);
      EXPECT_EQ(ProjectileSlots[0].hitClass, 0);
    }
  }
}

// A shot sent back by the shield is tested against the visible objects in the same update. It hits
// the object at (60, 60) and bursts there, so the puff's s70 follows one earlier event.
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
  // The object is still in the visible list, but type 24 is not one the fire shield sends back, so
  // the player is hurt.
  ShotAt(24, 80, 80);
  UpdateProjectiles();
  EXPECT_EQ(ShotHitPlayerType, 24);
}

// The object's box is its sprite extended by its margins: x from 200 - 3 to 200 + w + 5, and y
// from 300 - 2 to 300 + h + 4, with both ends counted. Type 15 is in the pass-over list, so the
// second object never changes. CameraY 200 keeps y 300 inside the 200-pixel view.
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
    // The value 7 is a marker: a test that misses writes 0 over it, while a passed-over object
    // keeps it.
    ObjectSlots[a].hitByShot = 7;
    ObjectSlots[proof].hitByShot = 7;
    ShotAt(25, c.hx, c.hy);
    UpdateProjectiles();
    EXPECT_EQ(ObjectSlots[a].hitByShot, c.hit ? 25 : 0) << c.hx << "," << c.hy;
    EXPECT_EQ(ObjectSlots[proof].hitByShot, 7);
  }
  // A later shot that misses wipes an earlier shot's hit of the same frame.
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  // The first shot hits and bursts, freeing slot 0. The second shot then misses the same object,
  // and its miss writes 0 over the first shot's 25.
  ShotAt(25, 210, 320);
  ShotAt(25, 150, 320);
  UpdateProjectiles();
  EXPECT_EQ(ProjectileSlots[0].type, 0);
  EXPECT_EQ(ObjectSlots[a].hitByShot, 0);
}

// Every entry names the same object and there is no -1, so the walk ends only at the end of the
// array. The hit shows that the walk still reaches the object and tests it.
TEST_F(ProjectileTest, VisibleListWalkStopsAtSixtyFourEntries) {
  int32_t a = CreateObject(200, 100, 100, 0, 0);
  for (int32_t& e : VisibleList) {
    e = a;  // full: no end marker
  }
  ShotAt(25, 210, 110);
  UpdateProjectiles();
  EXPECT_EQ(ObjectSlots[a].hitByShot, 25);
}

// The explosion is queued and hurts the player only on its first update. The loop counts that
// update as frame 1, runs until the slot frees, and finds 48 updates in all.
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
  // ClearExplosionQueue zeroes the entries as well as the count, so even the last entry, 14, has
  // type 0.
  EXPECT_EQ(ExplosionQueue[14].type, 0);
}

TEST_F(ProjectileTest, BurntOutFlameStopsTheRestOfThePass) {
  // The flame, spawned at frame 3 and tick 6, burns out on this update. That ends the pass, so the
  // shot in slot 1 does not move until the next update, when it moves by its vx of 3.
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

// The two ions take slots 0 and 1, so they start with ticks 32 and 0. Each ion's 8 vertical steps
// then match the other's shifted by 4. CameraY 200 keeps y 300 inside the view.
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

// The damage of every type; any type not listed does none.
TEST_F(ProjectileTest, DamageOfEveryType) {
  std::map<int32_t, int32_t> damage;
  for (int32_t t : {25, 153, 435}) {
    damage[t] = 1;
  }
  for (int32_t t : {24, 86, 112, 235, 244, 335, 353}) {
    damage[t] = 2;
  }
  for (int32_t t : {144, 171, 246, 434}) {
    damage[t] = 5;
  }
  damage[198] = 10;
  damage[427] = 20;
  // The scan runs from -2 to kSpriteCount + 3, so it covers the particles, type 0 and types past
  // the sprite table.
  for (int32_t type = -2; type < kSpriteCount + 4; type++) {
    auto d = damage.find(type);
    EXPECT_EQ(ProjectileDamage(type), d == damage.end() ? 0 : d->second) << "type " << type;
  }
}

// Off the view: which types go, the debris only while it falls.
TEST_F(ProjectileTest, ExpiryOfEveryType) {
  const std::set<int32_t> expire = {-2, -1, 24, 25, 42, 112, 153, 171, 246, 427, 435};
  const std::set<int32_t> debris = {131, 238, 239, 240};
  // ExpireProjectile is called directly. The listed types go whatever their vy, debris goes when
  // vy is 0 or more, and every other type stays.
  for (int32_t type = -2; type < kSpriteCount; type++) {
    if (type == 0) {
      continue;
    }
    for (int32_t vy : {-1, 0, 1}) {
      memset(ProjectileSlots, 0, sizeof ProjectileSlots);
      ProjectileSlots[0].type = type;
      ProjectileSlots[0].vy = vy;
      ExpireProjectile(0);
      bool gone = expire.count(type) != 0 || (debris.count(type) != 0 && vy >= 0);
      EXPECT_EQ(ProjectileSlots[0].type, gone ? 0 : type) << "type " << type << " vy " << vy;
    }
  }
}

// The object test passes over its list of types, the crate while its frame
// is 1 and the glass while its state is 255; every other type is hit.
TEST_F(ProjectileTest, ShotPassesOverItsListOfTypes) {
  const std::set<int> passed = {15,  19,  78,  82,  132, 135, 142, 148, 180, 181,
                                182, 183, 225, 227, 228, 233, 352, 363, 364, 428};
  struct Case {
    int type;
    uint8_t state;
    int32_t frame;
    bool hit;
  };
  std::vector<Case> cases;
  // There is one case for each sprite type, with state 0 and frame 0.
  for (int type = 1; type < kSpriteCount; type++) {
    cases.push_back({type, 0, 0, passed.count(type) == 0});
  }
  // Type 12 is passed over only at frame 1, and type 133 only at state 255, with the neighbouring
  // value hit in each case.
  cases.push_back({12, 0, 1, false});
  cases.push_back({12, 0, 2, true});
  cases.push_back({133, 255, 0, false});
  cases.push_back({133, 254, 0, true});
  for (const Case& c : cases) {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ClearEffects();
    int32_t slot = CreateObject(200, 100, static_cast<uint16_t>(c.type), 0, 0);
    ASSERT_GE(slot, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.state = c.state;
    o.frame = c.frame;
    o.hitByShot = 7;
    VisibleList[0] = slot;
    VisibleList[1] = -1;
    ShotAt(25, 200, 100);
    UpdateProjectiles();
    EXPECT_EQ(o.hitByShot, c.hit ? 25 : 7)
        << "type " << c.type << " state " << int(c.state) << " frame " << c.frame;
    // Freeing the object after each case lets the next CreateObject start from the same empty
    // pool.
    FreeObject(slot);
  }
  VisibleList[0] = -1;
}

TEST_F(ProjectileTest, ParticlesArePixelsAndVanishOffTheView) {
  clear_bitmap(buffer);
  // A mode of 0x1A7 gives the pixel colour 0xA7, the low byte of the frame.
  SpawnProjectile(30, 40, -1, 0, 0, 0x1A7);
  SpawnProjectile(-1, 40, -2, 0, 0, 9);
  DrawProjectiles();
  EXPECT_EQ(getpixel(buffer, 30, 40), 0xA7);
  EXPECT_EQ(ProjectileSlots[0].type, -1);
  // The particle at x -1 lies off the view, and DrawProjectiles frees it instead of drawing it.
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
  // With a range of 0 on either axis, the effect takes no slot and draws no random number, so
  // RandState stays 77.
  SpawnEffect(10, 10, 29, 0, 5);
  SpawnEffect(10, 10, 29, 5, 0);
  EXPECT_EQ(RandState, 77u);
  EXPECT_EQ(EffectSlots[0].type, 0);
  for (int i = 0; i < kEffectSlotCount; i++) {
    SpawnEffect(10, 10, 29, 1, 1);
  }
  uint64_t state = RandState;
  Events.clear();
  // When the effect pool is full, the spawn draws no random number and makes no sound.
  SpawnEffect(10, 10, 29, 4, 4);
  EXPECT_EQ(RandState, state);
  EXPECT_TRUE(Events.empty());
}

TEST_F(ProjectileTest, EffectPlacedByTwoDrawsXFirst) {
  // The x offset is drawn first with the x range of 7, then the y offset with the y range of 3.
  Srand(5);
  int32_t dx = Rand() % 7;
  int32_t dy = Rand() % 3;
  Srand(5);
  SpawnEffect(100, 50, 145, 7, 3);
  EXPECT_EQ(EffectSlots[0].x, 100 + dx);
  EXPECT_EQ(EffectSlots[0].y, 50 + dy);
}

TEST_F(ProjectileTest, SplashRisesOutOfTheGround) {
  // The effect starts at y 70, inside the solid cell. After ten updates it sits at y 63, one pixel
  // above the cell's top edge at 64.
  SetTile(40, 64, 1);  // the cell (32..63, 64..95)
  SpawnEffect(40, 70, 85, 1, 1);
  for (int i = 0; i < 10; i++) {
    UpdateEffects();
  }
  EXPECT_EQ(EffectSlots[0].y, 63);
}

}  // namespace
