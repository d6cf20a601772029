// Enemies on foot: turning at walls and ledges, landing, patrols, cool-downs,
// dying rounds, the trooper's card, the runner's chase, the spike strip's
// hits, the creature's burst and the dasher's jumps.
#include "objects/enemies.h"

#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "level/effects.h"
#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/levelsetup.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/palette.h"
#include "media/sprites.h"
#include "objects/familyfixture.h"
#include "objects/figuresfixture.h"
#include "objects/motionchecks.h"
#include "objects/objs.h"
#include "shell/random.h"

namespace {

constexpr uint16_t kFullHealth = 100;
constexpr int32_t kFloorRow = 10;
constexpr int32_t kSurface = kFloorRow * 32;  // 320
constexpr int32_t kWallColumn = 12;           // x 384..415
constexpr int32_t kWallX = kWallColumn * 32;

class EnemiesTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ClearEffects();
    CameraX = CameraY = 0;
    PlayerHotX = 160;  // the fixture's player: box x 120..200, y 59..141
    PlayerHotY = 141;
    PlayerAttacking = PlayerInvincible = PlayerAttackPower = 0;
    Heal();
  }
  void TearDown() override {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ClearEffects();
    PlayerAttacking = PlayerInvincible = PlayerAttackPower = 0;
    PlayerSpeedX = PlayerSpeedY = 0;
    Cellset = 0;
    FamilyTest::TearDown();
  }
  void Heal() {
    PlayerBlock.Health[0] = PlayerBlock.Health[1] = kFullHealth;
    PlayerBlock.MaxHealth[0] = PlayerBlock.MaxHealth[1] = kFullHealth;
    PlayerBlock.InvincibleTimer = 0;
    PlayerBlock.ShieldType = 0;
    PlayerBlock.PlayerState = 0;
    BlinkCounter = 0;
    HurtFlash = 0;
    PlayerSpeedX = PlayerSpeedY = 0;
  }
  int Lost() const { return 2 * kFullHealth - PlayerBlock.Health[0] - PlayerBlock.Health[1]; }
  void ClearTiles() { memset(TileMap, 0, sizeof TileMap); }
  void Floor(int32_t fromColumn = 0, int32_t toColumn = 39) {
    for (int32_t c = fromColumn; c <= toColumn; c++) {
      SetTileAtCell(kFloorRow, c, 1);
    }
  }
  int Projectiles(int32_t type) const {
    int n = 0;
    for (const ProjectileSlot& p : ProjectileSlots) {
      n += p.type == type;
    }
    return n;
  }
  int Effects() const {
    int n = 0;
    for (const EffectSlot& e : EffectSlots) {
      n += e.type != 0;
    }
    return n;
  }
  std::vector<int> Voices() const {
    std::vector<int> ids;
    for (const SoundEvent& e : Events) {
      if (e.kind == 'v') {
        ids.push_back(e.id);
      }
    }
    return ids;
  }
};

TEST(EnemySprites, RowsFitTheProbes) {
  // Widths the front offsets imply and the frames the behaviours set.
  struct Row {
    int id, width, frames;
  } rows[] = {{22, 70, 3},  {23, 144, 9}, {98, 115, 2}, {111, 122, 8}, {187, 138, 5},
              {206, 32, 1}, {237, 64, 3}, {270, 64, 2}, {348, 144, 4}, {419, 56, 4},
              {238, 16, 1}, {239, 16, 2}, {240, 16, 1}, {112, 16, 4},  {24, 16, 2}};
  for (const Row& r : rows) {
    EXPECT_EQ(SpriteDefs[r.id].w, r.width) << r.id;
    EXPECT_GE(SpriteDefs[r.id].count, r.frames) << r.id;
  }
}

// Each enemy walks right (or left) on the floor towards a wall or a ledge
// whose column its front reaches on the third run, and turns exactly then; or
// falls from 40 pixels up and ends with its feet on the floor.
TEST_F(EnemiesTest, ProbeTable) {
  enum Kind { WALL, LEDGE, FLOOR };
  struct Case {
    const char* name;
    uint16_t type;
    uint8_t param2, state;
    Kind kind;
    bool right;
    int32_t front, step, feet;  // front offset, pixels per run, feet probe
    bool moveFirst;             // moves before probing
  } cases[] = {
      {"walker wall", 22, 0, 0, WALL, true, 70, 1, 50, true},
      {"walker wall left", 22, 0, 0, WALL, false, 70, 1, 50, true},
      {"walker ledge", 22, 0, 0, LEDGE, true, 70, 1, 50, true},
      {"jumper wall", 23, 0, 1, WALL, true, 144, 5, 83, true},
      {"brute wall left", 348, 0, 1, WALL, false, 144, 5, 83, true},
      {"gunner wall", 98, 0, 1, WALL, true, 115, 3, 109, false},
      {"trooper patrol wall", 111, 3, 0, WALL, true, 106, 3, 160, true},
      {"creature wall", 237, 0, 0, WALL, true, 64, 1, 70, true},
      {"creature ledge left", 237, 0, 0, LEDGE, false, 64, 1, 70, true},
      {"hopper ledge", 270, 0, 0, LEDGE, true, 64, 1, 70, true},
      {"jumper floor", 23, 0, 1, FLOOR, true, 144, 5, 83, true},
      {"brute floor", 348, 0, 1, FLOOR, true, 144, 5, 83, true},
      {"gunner floor", 98, 0, 1, FLOOR, true, 115, 3, 109, false},
      {"trooper floor", 111, 0, 0, FLOOR, true, 122, 0, 160, true},
      {"runner floor", 187, 0, 1, FLOOR, true, 138, 7, 50, true},
      {"hopper floor", 270, 0, 0, FLOOR, true, 64, 1, 63, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearTiles();
    Srand(3);
    if (c.kind == LEDGE) {
      c.right ? Floor(0, kWallColumn - 1) : Floor(kWallColumn, 39);
    } else {
      Floor();
    }
    // The front reaches the wall column (or leaves the floor) on run 3.
    int32_t runs = c.moveFirst ? 3 : 2;
    int32_t x = c.right ? kWallX - c.front - runs * c.step : kWallX + (runs - 1) * c.step;
    if (c.kind == WALL) {
      int32_t column = c.right ? kWallColumn : kWallColumn - 1;
      for (int32_t row = 0; row < kFloorRow; row++) {
        SetTileAtCell(row, column, 1);
      }
    }
    int32_t y = kSurface - c.feet - (c.kind == FLOOR ? 40 : 0);
    if (c.type == 187) {
      x = 400;
    }
    int32_t slot = Make(c.type, x, y, 0, c.param2);
    SetUpAll();
    ObjectRecord& o = ObjectSlots[slot];
    o.state = c.state;
    o.work0 = c.right ? 1 : 0;
    o.onScreen = -1;
    if (c.type == 270 && c.kind == FLOOR) {
      o.work1 = 1;  // in the air
    }
    if (c.kind != FLOOR) {
      for (int run = 1; run <= 3; run++) {
        Run(slot);
        EXPECT_EQ(o.work0 != 0, run < 3 ? c.right : !c.right) << "run " << run;
      }
    } else {
      for (int run = 0; run < 25; run++) {
        o.onScreen = -1;
        Run(slot);
      }
      EXPECT_EQ(o.y + c.feet, kSurface);
    }
    FreeObject(slot);
  }
}

TEST_F(EnemiesTest, JumperDropsInAndPatrolsTheScreenOnlyOnTheGround) {
  // Placed off screen to drop in: rightward for param2 1, else leftward.
  struct Drop {
    uint8_t param2;
    uint8_t state;
    int32_t speed, facing;
  } drops[] = {{1, 2, -15, 1}, {2, 2, -15, 0}, {0, 0, 0, 0}};
  for (const Drop& d : drops) {
    SCOPED_TRACE(d.param2);
    Events.clear();
    int32_t slot = Make(23, 2000, 100, 0, d.param2);
    Run(slot);
    const ObjectRecord& o = ObjectSlots[slot];
    EXPECT_EQ(o.state, d.state);
    EXPECT_EQ(o.work3, d.speed);
    EXPECT_EQ(o.work0, d.facing);
    EXPECT_EQ(o.x, 2000);
    EXPECT_EQ(Voices().size(), d.state == 2 ? 1u : 0u);
    FreeObject(slot);
  }
  // The patrol turns at screen x 300 and -124 whatever the tiles, but not in
  // a jump.
  struct Patrol {
    uint8_t state;
    int32_t screenX, facing, turned;
  } patrols[] = {{1, 296, 1, 1},  {1, 295, 1, 0},  {2, 296, 1, 0},
                 {1, -120, 0, 1}, {1, -119, 0, 0}, {2, -120, 0, 0}};
  for (const Patrol& p : patrols) {
    SCOPED_TRACE(testing::Message() << p.state << " " << p.screenX);
    ClearTiles();
    Floor();
    Srand(3);
    CameraX = 500;
    int32_t slot = Make(23, CameraX + p.screenX, kSurface - 83 - (p.state == 2 ? 100 : 0), 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.state = p.state;
    o.work0 = p.facing;
    o.work3 = p.state == 2 ? -8 : 0;
    o.onScreen = -1;
    Run(slot);
    EXPECT_EQ(o.work0 != p.facing, p.turned != 0);
    FreeObject(slot);
  }
  CameraX = 0;
}

TEST_F(EnemiesTest, GunnerIgnoresHitsForItsOwnCoolDownOnly) {
  Floor();
  int32_t slot = Make(98, 600, kSurface - 109, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  o.state = 1;
  // A hit elsewhere raised the flag: no pause starts.
  ObjectHitFlag = -1;
  Run(slot);
  EXPECT_EQ(o.work1, 0);
  o.hitByShot = 24;
  Run(slot);
  uint16_t left = o.hitPoints;
  ASSERT_LT(left, 10);
  EXPECT_EQ(o.work1, 35);
  for (int run = 0; run < 35; run++) {
    o.hitByShot = 24;
    Run(slot);
  }
  EXPECT_EQ(o.hitPoints, left);
  o.hitByShot = 24;
  Run(slot);
  EXPECT_LT(o.hitPoints, left);
}

TEST_F(EnemiesTest, GunnerKilledFallingPlaysTenRounds) {
  // No floor: it falls at speed 12 when a shot kills it.
  int32_t slot = Make(98, 600, 100, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  o.state = 1;
  o.work3 = 12;
  o.hitByShot = 198;
  Run(slot);
  ASSERT_EQ(o.state, 255);
  int effects = 0;
  int rounds = 0;
  int runs = 0;
  while (o.type == 98 && runs < 200) {
    ClearEffects();
    Run(slot);
    runs++;
    effects += Effects();
    rounds += Effects() != 0;
  }
  EXPECT_EQ(o.type, 0);
  EXPECT_EQ(rounds, 10);
  EXPECT_EQ(effects, 30);
}

TEST_F(EnemiesTest, TrooperChargesFasterLeftAndDropsItsCardOnTheGrid) {
  Floor();
  struct Charge {
    int32_t facing, dx;
  } charges[] = {{0, -7}, {1, 5}};
  for (const Charge& c : charges) {
    SCOPED_TRACE(c.facing);
    int32_t slot = Make(111, 100, kSurface - 160, 0, 0);  // its box holds the hot spot
    ObjectRecord& o = ObjectSlots[slot];
    o.state = 1;
    o.work0 = c.facing;
    o.onScreen = 0;
    Run(slot);
    EXPECT_EQ(o.state, 1);
    EXPECT_EQ(o.x, 100 + c.dx);
    FreeObject(slot);
  }
  // The card: type 83 of colour param1 - 1 at the 32-pixel cell below the
  // middle, when the 25th round ends; a death in mid-air counts from 1.
  struct Card {
    uint8_t param1;
    int32_t x, y;
    int rounds, cardX, cardY;
  } cards[] = {
      {2, 1000, kSurface - 160, 25, 1056, 304},
      {1, -100, kSurface - 160, 24, -64, 304},  // its middle is off the map
      {3, 500, 40, 24, 544, 208},
      {0, 500, kSurface - 160, 25, 0, 0},
  };
  for (const Card& c : cards) {
    SCOPED_TRACE(c.x);
    int32_t slot = Make(111, c.x, c.y, c.param1, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.hitByShot = 198;
    ObjectSlots[slot].hitPoints = 1;
    Run(slot);
    ASSERT_EQ(o.state, 255);
    int rounds = 0;
    int runs = 0;
    while (o.type == 111 && runs < 200) {
      ClearEffects();
      Run(slot);
      runs++;
      rounds += Effects() != 0;
    }
    EXPECT_EQ(rounds, c.rounds);
    int32_t card = -1;
    for (int32_t s = 0; s < ObjectCount; s++) {
      if (ObjectSlots[s].type == 83) {
        card = s;
      }
    }
    if (c.param1 == 0) {
      EXPECT_EQ(card, -1);
      continue;
    }
    ASSERT_NE(card, -1);
    EXPECT_EQ(ObjectSlots[card].x, c.cardX);
    EXPECT_EQ(ObjectSlots[card].y, c.cardY);
    EXPECT_EQ(ObjectSlots[card].param2, c.param1 - 1);
    FreeObject(card);
  }
}

TEST_F(EnemiesTest, ShotsFromTheGunnerRunnerAndTrooper) {
  // Each is one run from its shot; the hot spot is at world x 160.
  struct Case {
    const char* name;
    uint16_t type;
    int32_t x, facing;
    int32_t shotType, shotX, shotDy, vx;
  } cases[] = {
      {"gunner facing right", 98, 300, 1, 112, 316, 64, -5},
      {"gunner facing left", 98, 0, 0, 112, 99, 64, 5},
      {"runner", 187, 300, 1, 112, 368, 0, 10},
      {"trooper, player to its left", 111, 300, 1, 24, 268, 88, -5},
      {"trooper, player to its right", 111, -100, 0, 24, 22, 88, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    int32_t y = 100;
    int32_t slot = Make(c.type, c.x, y, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.onScreen = -1;
    o.work0 = c.facing;
    o.state = c.type == 98 ? 1 : 2;
    o.work4 = 34;  // the gunner's timer
    o.tick = c.type == 187 ? 9 : 29;
    Run(slot);
    ASSERT_EQ(Projectiles(c.shotType), 1);
    const ProjectileSlot& p = ProjectileSlots[0];
    EXPECT_EQ(p.x, c.shotX);
    EXPECT_EQ(p.y, y + c.shotDy);
    EXPECT_EQ(p.vx, c.vx);
    EXPECT_EQ(p.vy, 0);
    FreeObject(slot);
  }
}

TEST_F(EnemiesTest, TrooperStartsWhenThePlayerStandsBeforeItAndShootsFiveTimes) {
  // The player's box: x 120..200, top 59; its hot spot at x 160.
  struct Case {
    int32_t x, y, facing, down;
    bool starts;
  } cases[] = {
      {300, 100, 0, 0, true},   {300, 100, 1, 0, false},  // behind it
      {300, 100, 0, -1, false},                           // the player is down
      {300, 142, 0, 0, false},  {300, -93, 0, 0, true},   // top within y - 82 .. y + 152
      {300, -94, 0, 0, false},  {0, 100, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.facing);
    Events.clear();
    PlayerDown = c.down;
    int32_t slot = Make(111, c.x, c.y, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.work0 = c.facing;
    o.onScreen = -1;
    Run(slot);
    EXPECT_EQ(o.state == 1, c.starts);
    EXPECT_EQ(Voices() == std::vector<int>{5}, c.starts);
    FreeObject(slot);
  }
  PlayerDown = 0;
  // On a floor, out of reach of the hot spot: five shots, then a charge.
  for (int32_t col = 0; col < 40; col++) {
    SetTileAtCell(8, col, 1);
  }
  int32_t slot = Make(111, 300, 256 - 160, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  o.state = 2;
  int runs = 0;
  while (o.state == 2 && runs < 300) {
    o.onScreen = -1;
    Run(slot);
    runs++;
  }
  EXPECT_EQ(runs, 150);
  EXPECT_EQ(Projectiles(24), 5);
  EXPECT_EQ(o.work2, 0);
}

TEST_F(EnemiesTest, TrooperOnAHazardDiesOnce) {
  Cellset = 7;  // tile 18 burns
  for (int32_t c = 0; c < 40; c++) {
    SetTileAtCell(kFloorRow, c, 18);
  }
  int32_t slot = Make(111, 300, kSurface - 160, 0, 0);
  int runs = 0;
  while (ObjectSlots[slot].type == 111 && runs < 200) {
    Run(slot);
    runs++;
  }
  EXPECT_EQ(ObjectSlots[slot].type, 0);
  EXPECT_EQ(Voices(), std::vector<int>{6});
}

TEST_F(EnemiesTest, TrooperFallStopsAtTheLimit) {
  int32_t slot = Make(111, 100, INT32_MAX - 100, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  o.work3 = INT32_MAX - 1;
  for (int run = 0; run < 4; run++) {
    Run(slot);
  }
  EXPECT_EQ(o.y, INT32_MAX);
  EXPECT_EQ(o.work3, INT32_MAX);
}

TEST_F(EnemiesTest, RunnerChasesOrFleesByThePlayersMotion) {
  Floor();
  // The hot spot is at world x 160.
  struct Case {
    const char* name;
    int32_t x, speedX, speedY, dx;
  } cases[] = {
      {"standing, to its right", 0, 0, 0, 7},
      {"standing, to its left", 200, 0, 0, -7},
      {"walking away", 0, 10, 0, 7},
      {"walking towards it", 0, -10, 0, -7},
      {"jumping", 0, 0, -8, -7},
      {"jumping away", 0, 10, -8, -7},
      {"jumping, to its left", 200, 0, -8, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Srand(1);
    int32_t slot = Make(187, c.x, kSurface - 50, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.state = 1;
    o.onScreen = -1;
    PlayerSpeedX = c.speedX;
    PlayerSpeedY = c.speedY;
    Run(slot);
    EXPECT_EQ(o.x, c.x + c.dx);
    EXPECT_EQ(o.work0, c.dx > 0 ? 1 : 0);
    FreeObject(slot);
  }
}

TEST_F(EnemiesTest, RunnerDiesOutsideTheMapArea) {
  // The limits of the 40 x 40 fixture: camera x up to 960, y up to 1080.
  ASSERT_EQ(CameraLimits.maxX, 960);
  ASSERT_EQ(CameraLimits.maxY, 1080);
  struct Case {
    int32_t x, y;
    bool dies;
  } cases[] = {{-138, 100, false}, {-139, 100, true}, {960, 100, false},  {961, 100, true},
               {300, -55, false},  {300, -56, true},  {300, 1280, false}, {300, 1281, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
    int32_t slot = Make(187, c.x, c.y, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.state = 2;  // standing to shoot: it does not move
    Run(slot);
    EXPECT_EQ(o.state == 255, c.dies);
    FreeObject(slot);
  }
}

TEST_F(EnemiesTest, SpikeStripHurtsOncePerStayAndShatters) {
  int32_t slot = Make(206, 140, 141, 0, 2);
  SetUpAll();
  ObjectRecord& o = ObjectSlots[slot];
  EXPECT_EQ(o.extRight, 64);
  struct Step {
    bool touch;
    int32_t speedY;
    uint8_t blink;
    int lost;
  } steps[] = {
      {true, 0, 0, 5},    // lands on it
      {true, 0, 128, 0},  // blinks: carried
      {true, 0, 0, 0},    // still the same stay
      {false, 0, 0, 0},   // leaves
      {true, 3, 0, 0},    // falling onto it: carried, not hurt yet
      {true, 0, 0, 5},    // standing again
  };
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(i++);
    Heal();
    PlayerSpeedY = s.speedY;
    BlinkCounter = s.blink;
    Touch(slot, s.touch);
    Run(slot);
    EXPECT_EQ(Lost(), s.lost);
  }
  EXPECT_EQ(Projectiles(-2), 30);
  // An invincible touch shatters it: up, blinking, and gone below the view.
  Heal();
  PlayerInvincible = -1;
  Touch(slot);
  Run(slot);
  EXPECT_EQ(Lost(), 0);
  EXPECT_EQ(o.state, 255);
  EXPECT_EQ(o.work0, 141);
  PlayerInvincible = 0;
  Touch(slot, false);
  std::vector<int32_t> ys;
  int runs = 0;
  while (o.type == 206 && runs < 100) {
    Run(slot);
    ys.push_back(o.y);
    runs++;
  }
  EXPECT_EQ(o.type, 0);
  ASSERT_GE(ys.size(), 10u);
  EXPECT_EQ(ys[0], 136);  // 141 - 5
  EXPECT_EQ(ys[5], -32);  // blinks on ticks 5..9
  EXPECT_NE(ys[10], -32);
}

TEST_F(EnemiesTest, ParticleAndPieceDrawOrders) {
  // Spike strip: colour, then vy, then vx for each of the 15 particles. A
  // shield takes the hit, so the hurt voice draws nothing.
  PlayerBlock.ShieldType = SHIELD_FIRE;
  int32_t strip = Make(206, 140, 141, 0, 0);
  Touch(strip);
  Srand(77);
  Run(strip);
  Srand(77);
  for (int i = 0; i < 15; i++) {
    int32_t c = 69 + Rand() % 2;
    int32_t vy = Rand() % 2 - 10;
    int32_t vx = 2 - Rand() % 4;
    const ProjectileSlot& p = ProjectileSlots[i];
    ASSERT_EQ(p.type, -2) << i;
    EXPECT_EQ(p.frame & 0xFF, c) << i;
    EXPECT_EQ(p.vy, vy) << i;
    EXPECT_EQ(p.vx, vx) << i;
    EXPECT_EQ(p.x, 160);
    EXPECT_EQ(p.y, 140);  // the hit lifted the view by a pixel first
  }
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  // The creature's burst: the explosion, then six pieces, vy before vx.
  int32_t creature = Make(237, 500, 300, 0, 0);
  Touch(creature);
  ObjectSlots[creature].onScreen = 0;
  Srand(5);
  Run(creature);
  Srand(5);
  struct Piece {
    int32_t type, dy, vyBase, vyRange, vxBase, vxRange, mode;
  } pieces[] = {{238, 16, -8, 4, 1, 2, 0}, {239, 24, -8, 4, 3, 6, 1}, {239, 24, -8, 4, 3, 6, 1},
                {239, 40, -8, 4, 4, 8, 0}, {239, 40, -8, 4, 4, 8, 0}, {240, 40, -4, 2, 4, 8, 0}};
  EXPECT_EQ(ProjectileSlots[0].type, 198);
  for (int i = 0; i < 6; i++) {
    const Piece& e = pieces[i];
    int32_t vy = e.vyBase - Rand() % e.vyRange;
    int32_t vx = e.vxBase - Rand() % e.vxRange;
    const ProjectileSlot& p = ProjectileSlots[i + 1];
    ASSERT_EQ(p.type, e.type) << i;
    EXPECT_EQ(p.vy, vy) << i;
    EXPECT_EQ(p.vx, vx) << i;
  }
  // The creature's bubbles while walking on screen: colour, vy, vx.
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  Floor();
  int32_t walker = Make(237, 600, kSurface - 70, 0, 0);
  ObjectRecord& w = ObjectSlots[walker];
  uint32_t seed = 0;
  // A seed whose first draw is a bubble step (1 in 10).
  for (uint32_t s = 1; s < 200; s++) {
    Srand(s);
    if (Rand() % 10 == 0) {
      seed = s;
      break;
    }
  }
  ASSERT_NE(seed, 0u);
  w.tick = 6;
  w.onScreen = -1;
  Srand(seed);
  Run(walker);
  Srand(seed);
  Rand();
  for (int i = 0; i < 3; i++) {
    int32_t c = 72 + Rand() % 3;
    int32_t vy = Rand() % 4 - 2;
    int32_t vx = 4 - Rand() % 2;
    const ProjectileSlot& p = ProjectileSlots[i];
    ASSERT_EQ(p.type, -2) << i;
    EXPECT_EQ(p.frame & 0xFF, c) << i;
    EXPECT_EQ(p.vy, vy) << i;
    EXPECT_EQ(p.vx, vx) << i;
  }
  EXPECT_EQ(w.work3, 10 + Rand() % 10);
  EXPECT_EQ(w.state, 1);
}

TEST_F(EnemiesTest, CreatureBurstsAtATouchButAnAttackOnlyDamagesIt) {
  int32_t slot = Make(237, 140, 100, 0, 0);
  PlayerAttacking = -1;
  PlayerAttackPower = 5;
  Touch(slot);
  Run(slot);
  EXPECT_EQ(ObjectSlots[slot].type, 237);
  EXPECT_EQ(ObjectSlots[slot].hitPoints, 15);
  EXPECT_EQ(Projectiles(198), 0);
  PlayerAttacking = 0;
  Touch(slot);
  Run(slot);
  EXPECT_EQ(ObjectSlots[slot].type, 0);
  EXPECT_EQ(Projectiles(198), 1);
  EXPECT_EQ(Lost(), 0);  // the explosion hurts later, not the touch
  EXPECT_EQ(PlayerBlock.Score[0], 0);
}

TEST_F(EnemiesTest, WalkerTakesShotsButNotTheAttack) {
  Floor();
  int32_t slot = Make(22, 140, kSurface - 50, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  PlayerAttacking = -1;
  PlayerAttackPower = 5;
  Touch(slot);
  Run(slot);
  EXPECT_EQ(o.state, 0);
  EXPECT_EQ(Lost(), 1);
  PlayerAttacking = 0;
  Touch(slot, false);
  o.hitByShot = 24;
  Run(slot);
  EXPECT_EQ(o.state, 1);
  EXPECT_EQ(PlayerBlock.Score[0], 100);
  o.tick = 0;
  int runs = 0;
  while (o.type == 22 && runs < 100) {
    Run(slot);
    runs++;
  }
  EXPECT_EQ(runs, 50);  // five rounds, ten frames apart
}

TEST_F(EnemiesTest, HopperJumpsAtA16BitDistance) {
  Floor();
  // The hot spot is at world x 160: hot x - 32 - x is the distance.
  struct Case {
    int32_t x;
    bool jumps;
  } cases[] = {{128, true}, {81, true}, {80, false}, {175, true}, {176, false}, {128 - 65536, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    int32_t slot = Make(270, c.x, kSurface - 70, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.onScreen = -1;
    o.x += 1;  // it walks one pixel left before it looks
    o.work0 = 0;
    Run(slot);
    EXPECT_EQ(o.work1 != 0, c.jumps);
    FreeObject(slot);
  }
}

TEST_F(EnemiesTest, DasherWakesWithItsColoursAndDrawsEveryStandingFrame) {
  for (int i = 0; i < PAL_SIZE; i++) {
    SpriteRecords[419].palette[i] = RGB{static_cast<unsigned char>(i % 64), 7, 9, 0};
  }
  int32_t slot = Make(419, 600, kSurface - 78, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  Run(slot);
  EXPECT_EQ(o.state, 0);  // waits until it is seen
  o.onScreen = -1;
  Run(slot);
  EXPECT_EQ(o.state, 1);
  EXPECT_EQ(o.tick, 1);
  for (int i = 112; i <= 143; i++) {
    EXPECT_EQ(InstalledPalette[i].r, i % 64) << i;
  }
  EXPECT_NE(InstalledPalette[111].b, 9);
  EXPECT_NE(InstalledPalette[144].b, 9);
  // Standing: one 1-in-15 draw every run, none while the player is down.
  struct Case {
    int32_t down;
    uint8_t tick;
    int draws;
  } cases[] = {{0, 9, 1}, {-1, 9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.down);
    PlayerDown = c.down;
    o.state = 1;
    o.tick = c.tick;
    Srand(4);
    Run(slot);
    uint32_t after = static_cast<uint32_t>(Rand());
    Srand(4);
    for (int d = 0; d < c.draws; d++) {
      Rand();
    }
    EXPECT_EQ(after, static_cast<uint32_t>(Rand()));
  }
  PlayerDown = 0;
  // A player in front of it within its width starts a dash at once.
  o.state = 1;
  o.tick = 9;
  o.x = 130;
  Run(slot);
  EXPECT_EQ(o.state, 5);
}

TEST_F(EnemiesTest, DasherSpinsAndSnapsToTheRowOnLanding) {
  Floor();
  struct Case {
    int32_t facing, y, angle, landedY;
  } cases[] = {{1, 250, 32, 238}, {0, 250, 224, 238}, {1, 258, 32, 270}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    int32_t slot = Make(419, 600, c.y, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.state = 2;
    o.work0 = c.facing;
    o.work1 = -3;  // rising: no landing yet
    o.y = kSurface - 78 - 40;
    Run(slot);
    EXPECT_EQ(o.angle, c.angle);
    EXPECT_EQ(o.state, 2);
    // Falling onto the floor.
    o.y = c.y - 1;
    o.work1 = 0;
    o.tick = 0;
    Run(slot);
    EXPECT_EQ(o.state, 1);
    EXPECT_EQ(o.y, c.landedY);
    EXPECT_LT(o.tick, 25);
    FreeObject(slot);
  }
}

// A somersault into a wall: stunned, it turns, bounces off and comes down
// onto the floor again, whichever way it was going.
TEST_F(EnemiesTest, DasherStunnedAtAWallBouncesBackAndLands) {
  struct Case {
    int32_t facing, x, wallColumn;
  } cases[] = {{1, 300, kWallColumn}, {0, 240, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facing);
    ClearTiles();
    Floor();
    for (int32_t r = 0; r < kFloorRow; r++) {
      SetTileAtCell(r, c.wallColumn, 1);
    }
    int32_t slot = Make(419, c.x, kSurface - 78, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    // As the standing count leaves it when the leap starts.
    o.state = 2;
    o.work0 = c.facing;
    o.work1 = -10;
    o.tick = 0;
    int runs = 0;
    while (o.state == 2 && runs < 40) {
      Run(slot);
      runs++;
    }
    ASSERT_EQ(o.state, 3) << "the wall stuns it";
    EXPECT_EQ(o.work0, 1 - c.facing) << "turned round";
    while (o.state == 3 && runs < 60) {
      Run(slot);
      runs++;
    }
    ASSERT_EQ(o.state, 4);
    runs = 0;
    while (o.state == 4 && runs < 100) {
      Run(slot);
      runs++;
    }
    EXPECT_EQ(o.state, 1) << "it never came down";
    EXPECT_EQ(o.y, kSurface - 82);
    FreeObject(slot);
  }
}

TEST_F(EnemiesTest, DasherAfterimagesFadeAndAFullArrayMakesNone) {
  int32_t slot = Make(419, 600, kSurface - 78, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  o.state = 5;
  o.work0 = 0;
  o.tick = 4;
  Run(slot);
  int32_t image = -1;
  for (int32_t s = 0; s < ObjectCount; s++) {
    if (s != slot && ObjectSlots[s].type == 419) {
      image = s;
    }
  }
  ASSERT_NE(image, -1);
  EXPECT_EQ(ObjectSlots[image].param2, 254);  // facing left: mirrored
  int runs = 0;
  while (ObjectSlots[image].type == 419 && runs < 30) {
    Run(image);
    runs++;
    if (runs == 1) {
      EXPECT_EQ(ObjectSlots[image].drawFlags, DRAW_TRANSLUCENT | DRAW_MIRROR_X);
      EXPECT_EQ(ObjectSlots[image].frame, 1);
    }
  }
  EXPECT_EQ(runs, 15);
  // With every slot in use the dash goes on without one.
  while (Make(6, 0, 0, 0, 0) >= 0) {
  }
  int32_t before = ObjectCount;
  o.tick = 4;
  int32_t x = o.x;
  Run(slot);
  EXPECT_EQ(ObjectCount, before);
  EXPECT_EQ(o.x, x - 8);
  EXPECT_EQ(o.state, 5);
}

TEST_F(EnemiesTest, AFreeInTheRunGoesOnAndASecondIsIgnored) {
  Cellset = 7;  // tile 18 burns
  for (int32_t c = 0; c < 40; c++) {
    SetTileAtCell(kFloorRow, c, 18);
  }
  struct Case {
    uint16_t type;
    uint8_t state;
    int draws;  // the run's later draws
    std::vector<int> voices;
  } cases[] = {
      {23, 1, 2, {33}},    // the jump draw and the taunt draw
      {348, 1, 1, {113}},  // the jump draw only
      {23, 255, 6, {33}},  // dying: its last round (three effects) frees it again
      {348, 255, 6, {113}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << int{c.state});
    Events.clear();
    ResetOpenSlots();
    int32_t slot = Make(c.type, 600, kSurface - 83, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.state = c.state;
    o.onScreen = -1;
    o.work1 = 4;  // the fifth round is due
    o.tick = 9;
    Srand(11);
    Run(slot);
    EXPECT_EQ(o.type, 0);
    EXPECT_EQ(Voices(), c.voices);
    ASSERT_FALSE(Played().empty());
    EXPECT_EQ(Played()[0], 95);
    // The generator moved on by the run's draws.
    uint32_t after = static_cast<uint32_t>(Rand());
    Srand(11);
    for (int d = 0; d < c.draws; d++) {
      Rand();
    }
    EXPECT_EQ(after, static_cast<uint32_t>(Rand()));
    // Listed once: the next two objects take two different slots.
    EXPECT_EQ(NextSlot, 1);
    int32_t a = Make(6, 0, 0, 0, 0);
    int32_t b = Make(6, 0, 0, 0, 0);
    EXPECT_EQ(a, slot);
    EXPECT_NE(b, slot);
    FreeObject(a);
    FreeObject(b);
  }
}

// A fixture with every enemy on foot on a floor with walls, a ledge and a
// burning strip, played twice from one seed with the player walking,
// attacking and shooting at them: the state matches every frame, and the
// sanitizer builds watch the passes draw them.
class EnemiesRunTest : public EnemiesTest {
 protected:
  static constexpr uint16_t kMapW = 80, kMapH = 30;
  void TearDown() override {
    UnloadFakeSprites();
    EnemiesTest::TearDown();
  }
  void StartLevel() {
    ResetLevelFixture(kMapW, kMapH);
    Cellset = 7;  // tile 18 burns
    PlayerBlock = PlayerBlockRecord{};
    PlayerBlock.Lives = 3;
    PlayerBlock.MaxHealth[0] = PlayerBlock.Health[0] = 200;
    for (int c = 0; c < 2; c++) {
      PlayerBlock.NextLifeScore[c] = 50000;
      NextLevelScore[c] = 50000;
    }
    BlinkCounter = 0;
    HurtFlash = 0;
    for (int32_t c = 0; c < kMapW; c++) {
      SetTileAtCell(kFloorRow, c, c >= 50 && c < 53 ? 18 : (c >= 30 && c < 32 ? 0 : 1));
    }
    for (int32_t row = 0; row < kFloorRow; row++) {
      SetTileAtCell(row, 0, 1);
      SetTileAtCell(row, kMapW - 1, 1);
    }
    struct Placed {
      uint16_t type;
      int32_t x, feet;
      uint8_t param1, param2;
    } placed[] = {
        {22, 300, 50, 0, 0},   {22, 900, 50, 0, 254},  {23, 500, 83, 0, 0},      {23, 1400, 83, 0, 1},
        {98, 700, 109, 0, 0},  {111, 1100, 160, 2, 3}, {111, 1900, 160, 9, 255}, {187, 1300, 50, 0, 0},
        {206, 400, 32, 0, 2},  {237, 1000, 70, 0, 0},  {270, 600, 63, 0, 0},     {348, 1600, 83, 0, 0},
        {419, 2100, 78, 0, 0},
    };
    for (const Placed& p : placed) {
      CreateObject(p.x, kSurface - p.feet, p.type, p.param1, p.param2);
    }
    for (int id : {22, 23, 24, 29, 83, 98, 111, 112, 126, 187, 198, 206, 237, 238, 239, 240, 270, 348, 419}) {
      FakeLoadSprite(id);
    }
    FakeLoadSprite(0);
    InitLevelObjects();
    ReuseSlots = -1;
    ResetOpenSlots();
    CameraX = 0;
    CameraY = kSurface - 141;
    CameraLimits.maxX = kMapW * 32 - 320;
    CameraLimits.maxY = kMapH * 32 - 200;
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ClearEffects();
    ExplosionCount = 0;
    ObjectFrameCycle = 0;
    Srand(20261212);
  }
  void Script(int frame) {
    int leg = (frame / 700) % 2;
    PlayerSpeedX = leg == 0 ? 10 : -10;
    PlayerSpeedY = frame % 120 < 15 ? -6 : 0;
    PlayerAttacking = frame % 200 < 30 ? -1 : 0;
    PlayerAttackPower = 3;
    PlayerInvincible = frame >= 2500 && frame < 2600 ? -1 : 0;
    PlayerDown = 0;
    CameraX += leg == 0 ? 2 : -2;
    CameraY = kSurface - 141;
    if (CameraX < 0 || CameraX > CameraLimits.maxX) {
      CameraX = 0;
    }
    if (frame == 300) {
      FireTrigger(9);  // the waiting trooper joins in
    }
    // A shot hits one enemy on screen now and then.
    if (frame % 25 == 0) {
      for (int32_t s = 0; s < ObjectCount; s++) {
        ObjectRecord& o = ObjectSlots[s];
        if (o.type != 0 && o.onScreen && o.type != 419 && o.type != 206) {
          o.hitByShot = 198;
          break;
        }
      }
    }
  }
  uint64_t Hash() const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t n) {
      const uint8_t* b = static_cast<const uint8_t*>(data);
      for (size_t i = 0; i < n; i++) {
        h = (h ^ b[i]) * 1099511628211ull;
      }
    };
    mix(ObjectSlots, sizeof(ObjectRecord) * ObjectCount);
    mix(ProjectileSlots, sizeof ProjectileSlots);
    mix(EffectSlots, sizeof EffectSlots);
    mix(&CameraX, sizeof CameraX);
    mix(&CameraY, sizeof CameraY);
    mix(&PlayerBlock, sizeof PlayerBlock);
    mix(&RandState, sizeof RandState);
    return h;
  }
  std::vector<uint64_t> Play(int frames) {
    StartLevel();
    std::vector<uint64_t> hashes;
    for (int frame = 0; frame < frames; frame++) {
      Script(frame);
      RunFrame();
      UpdateProjectiles();
      UpdateEffects();
      hashes.push_back(Hash());
    }
    return hashes;
  }
};

TEST_F(EnemiesRunTest, SameSeedSameStateEveryFrame) {
  std::vector<uint64_t> first = Play(3000);
  std::vector<int> left;
  for (int32_t s = 0; s < ObjectCount; s++) {
    if (ObjectSlots[s].type != 0) {
      left.push_back(ObjectSlots[s].type);
    }
  }
  std::vector<uint64_t> second = Play(3000);
  ASSERT_EQ(first.size(), second.size());
  for (size_t f = 0; f < first.size(); f++) {
    ASSERT_EQ(first[f], second[f]) << "first difference at frame " << f;
  }
  // Shots, attacks and the burning strip took every enemy that can fall;
  // the troopers left their cards.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<int>{22, 83, 83, 206, 419}));
}

// What each enemy on foot deals, takes and gives, met as in play: it stands
// on a floor between two walls, the draw pass finds the player's hot spot in
// its box, the player's shots reach it through the projectile pass (one every
// frame, so that a pause after a hit shows as the spacing of the hits), and
// the points come when it goes down.
class EnemyFigures : public FiguresTest {};

TEST_F(EnemyFigures, ContactHitPointsArmourAndPoints) {
  constexpr int32_t kFloor = 640;
  struct Row {
    uint16_t type;
    int32_t feet;    // its feet below its y
    int walking;     // health one touch takes from a walking player
    int attacking;   // and from an attacking one
    int32_t shot;    // the player's shot used on it; 0 nothing hurts it
    int afterOne;    // its hit points after the first hit (0 down)
    int hits;        // hits that bring it down
    int spacing;     // frames from one hit to the next that counts
    int32_t points;  // given when it goes down
  } rows[] = {
      {22, 50, 1, 1, 25, 0, 1, 0, 100},        // walker
      {23, 83, 3, 0, 25, 0, 1, 0, 100},        // jumper
      {98, 109, 3, 0, 25, 9, 10, 36, 100},     // walking gunner
      {111, 160, 0, 0, 25, 14, 15, 61, 1000},  // heavy trooper
      {187, 50, 1, 1, 25, 0, 1, 0, 100},       // runner
      {206, 32, 5, 5, 0, -1, 0, 0, 0},         // spike strip
      {237, 70, 0, 0, 25, 19, 20, 1, 100},     // bursting creature: a touch bursts it
      {270, 63, 3, 0, 25, 4, 5, 1, 100},       // hopper
      {348, 83, 5, 0, 434, 19, 20, 1, 100},    // brute: armour 4 against a flame of 5
      {419, 78, 5, 5, 0, -1, 0, 0, 0},         // dasher
  };
  Load({25, 434, 24, 112, 198, 29, 126, 83, 238, 239, 240});
  FloorAt(kFloor);
  WallAt(32);
  WallAt(1216);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    for (int attack = 0; attack < 2; attack++) {
      SCOPED_TRACE(attack ? "attacking" : "walking");
      Heal();
      PlayerAttacking = attack ? -1 : 0;  // an attack of no power: only the rule shows
      int32_t slot = Place(r.type, 500, kFloor - r.feet, 0, 0);
      Touching t = FirstTouch(slot);
      EXPECT_EQ(t.lost, attack ? r.attacking : r.walking);
      EXPECT_EQ(t.knocked, t.lost != 0);
      if (r.type == 237) {
        // A walking player bursts it; the burst, not the touch, hurts.
        EXPECT_EQ(ObjectSlots[slot].type, attack ? 237 : 0);
        EXPECT_EQ(Shots(198), attack ? 0 : 1);
      }
    }
    PlayerAttacking = 0;
    Heal();
    int32_t slot = Place(r.type, 500, kFloor - r.feet, 0, 0);
    Downing d = ShootDown(slot, r.shot != 0 ? r.shot : 25, r.shot != 0 ? 6000 : 200);
    ExpectDowned(d, r.afterOne, r.hits, r.spacing);
    EXPECT_EQ(Score(), r.points);
  }
}

// How each jumping enemy leaves the floor, seen through the passes with the
// player standing below it: the rise of each frame of its first jump. The
// jumper's random jump starts at 10, the hopper's (the player near) at 15,
// the dasher's somersault (the player away) at 10, slowed by 1 before its
// first frame and every other frame after; the somersault hurts 5 on its
// way, and one into a wall stuns the dasher for 7 frames.
TEST_F(EnemyFigures, JumpsAndTheDashersStun) {
  constexpr int32_t kFloor = 640;
  struct Row {
    uint16_t type;
    int32_t feet;
    int32_t hotDx;  // the hot spot from its x
    std::vector<int32_t> rises;
  } rows[] = {
      {23, 83, -100, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {270, 63, 32, {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {419, 78, -100, {9, 9, 8, 8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1}},
  };
  FloorAt(kFloor);
  WallAt(32);
  WallAt(1216);
  int32_t slot = -1;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    slot = Place(r.type, 500, kFloor - r.feet, 0, 0);
    const ObjectRecord& o = ObjectSlots[slot];
    std::vector<int32_t> rises;
    for (int f = 0; f < 2000 && rises.size() < r.rises.size(); f++) {
      StandPlayerAt(o.x + r.hotDx, kFloor + 60);
      int32_t y = o.y;
      Frame();
      if (o.y < y || !rises.empty()) {
        rises.push_back(y - o.y);
      }
    }
    EXPECT_EQ(rises, r.rises);
  }
  // A player in the path of the somersault is hurt 5 by it.
  Heal();
  slot = Place(419, 500, kFloor - 78, 0, 0);
  Touching t = FirstTouchAt(slot, 68, -40);
  EXPECT_EQ(ObjectSlots[slot].state, 2);
  EXPECT_EQ(t.lost, 5);
  EXPECT_TRUE(t.knocked);
  // A dasher two cells from a wall: its somersault meets the wall and it
  // stands stunned before it bounces off.
  WallAt(640);
  slot = Place(419, 520, kFloor - 78, 0, 0);
  const ObjectRecord& o = ObjectSlots[slot];
  StandPlayerAt(700, kFloor - 10);  // beyond the wall: it faces it
  FramesUntil(100, [&] { return o.state == 3; });
  ASSERT_EQ(o.state, 3);
  int32_t x = o.x;
  int stunned = FramesUntil(100, [&] { return o.state != 3; });
  EXPECT_EQ(stunned, 7);
  EXPECT_EQ(o.x, x);
  // Its bounce back starts at 7 up, slowed by 1 before its first frame.
  int32_t y = o.y;
  Frame();
  EXPECT_EQ(o.state, 4);
  EXPECT_EQ(y - o.y, 6);
}

// The runner running at a player who stands still (out of its reach) stops
// to shoot on the first frame whose draw is 0 in 100, and its shot leaves 10
// frames later.
TEST_F(EnemyFigures, RunnerStopsOneFrameInAHundredAndShootsTenLater) {
  constexpr int32_t kFloor = 640;
  FloorAt(kFloor);
  Load({112});
  for (uint32_t seed : {3u, 40u}) {
    SCOPED_TRACE(seed);
    Srand(seed);
    int stop = 1;
    while (Rand() % 100 != 0) {
      stop++;
    }
    int32_t slot = Place(187, 500, kFloor - 50, 0, 0);
    StandPlayerAt(569, kFloor + 60);
    Srand(seed);
    std::vector<int> fired = ShotFrames(112, stop + 20, [] {});
    EXPECT_EQ(fired, std::vector<int>{stop + 10});
    EXPECT_EQ(ObjectSlots[slot].state, 1);
  }
}

// Each walking enemy on a long floor, facing each way: over twenty frames of
// its walk (after a first frame that wakes it) it keeps its own pace, the
// same or not in both directions. The player stands where he changes
// nothing: far below the trooper, so that it only patrols.
TEST_F(EnemyFigures, WalksItsPaceEachWay) {
  constexpr int32_t kFloor = 640;
  struct Row {
    uint16_t type;
    uint8_t param2;
    int32_t facing;  // work0: 0 left, 1 right
    int32_t feet;
    int32_t hotDx, hotDy;  // the player's hot spot from its x and y
    int32_t pace;          // pixels a frame, signed
  } rows[] = {
      {22, 0, 0, 50, 35, 200, -1},   {22, 0, 1, 50, 35, 200, 1},    // walker
      {23, 0, 0, 83, 72, 200, -5},   {23, 0, 1, 83, 72, 200, 5},    // jumper
      {98, 0, 0, 109, 57, 200, -3},  {98, 0, 1, 109, 57, 200, 3},   // walking gunner
      {111, 1, 0, 160, 61, 400, -3}, {111, 3, 1, 160, 61, 400, 3},  // trooper on patrol
  };
  FloorAt(kFloor);
  WallAt(32);
  WallAt(1216);
  Load({112});
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.type << (r.facing ? " right" : " left"));
    int32_t slot = Place(r.type, 560, kFloor - r.feet, 0, r.param2);
    ObjectRecord& o = ObjectSlots[slot];
    o.work0 = r.facing;
    auto frame = [&] {
      StandPlayerAt(o.x + r.hotDx, o.y + r.hotDy);
      Frame();
      Heal();
    };
    frame();
    int32_t x = o.x;
    for (int f = 0; f < 20; f++) {
      frame();
    }
    EXPECT_EQ(o.work0, r.facing);
    EXPECT_EQ(o.x - x, 20 * r.pace);
  }
}

// The dasher's three legs, each way: the somersault of its leap 4 pixels a
// frame, the bounce back from a wall 5 and the dash 8, for ten frames of each.
TEST_F(EnemyFigures, DasherLeapsBouncesAndDashesEachWay) {
  constexpr int32_t kFloor = 640;
  struct Row {
    uint8_t state;  // 2 leap, 4 bounce, 5 dash
    int32_t rise;   // its vertical speed as the leg starts
    int32_t facing;
    int32_t pace;
  } rows[] = {
      {2, -10, 0, -4}, {2, -10, 1, 4}, {4, -7, 0, -5}, {4, -7, 1, 5}, {5, 0, 0, -8}, {5, 0, 1, 8},
  };
  FloorAt(kFloor);
  WallAt(32);
  WallAt(1216);
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << int{r.state} << (r.facing ? " right" : " left"));
    int32_t slot = Place(419, 560, kFloor - 78, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.state = r.state;
    o.work0 = r.facing;
    o.work1 = r.rise;
    StandPlayerAt(200, kFloor + 300);
    for (int f = 0; f < 10; f++) {
      Frame();
    }
    EXPECT_EQ(o.state, r.state);
    EXPECT_EQ(o.x - 560, 10 * r.pace);
  }
}

// Each enemy that falls, dropped in open sky: the pixels it falls each frame
// grow to its top speed and then hold there, frame after frame, never one
// more. The hopper falls after its jump and the dasher after its leap; the
// gunner's speed grows by its walk and its fall together; the trooper's fall
// has no top speed and is still growing when the watch ends.
TEST_F(EnemyFigures, FallsGrowToTheirTopSpeedAndHoldIt) {
  struct Row {
    uint16_t type;
    int32_t x;
    int frames;     // frames watched
    int32_t top;    // pixels a frame at the end
    int reachedAt;  // the falling frame (from 0) that first reaches it
  } rows[] = {
      {23, 100, 50, 20, 19},   // jumper: 1 more every frame
      {348, 100, 50, 20, 19},  // brute: the same
      {98, 100, 50, 20, 12},   // walking gunner: 3 more every 2 frames
      {187, 100, 60, 20, 38},  // runner: half of a speed growing to 40
      {270, 128, 40, 5, 4},    // hopper
      {419, 200, 80, 20, 38},  // dasher: 1 more every second frame
      {111, 100, 60, 30, 58},  // trooper: the same, without a top
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    int32_t slot = Place(r.type, r.x, 0, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    std::vector<int32_t> falls;  // from the first frame it moves down
    for (int f = 0; f < r.frames; f++) {
      int32_t y = o.y;
      Frame();
      Heal();
      if (o.y > y || !falls.empty()) {
        falls.push_back(o.y - y);
      }
    }
    ASSERT_GT(static_cast<int>(falls.size()), r.reachedAt + 1);
    EXPECT_EQ(ExpectTopHeldFrom(falls, r.top, r.reachedAt), static_cast<size_t>(r.reachedAt));
  }
}

}  // namespace
