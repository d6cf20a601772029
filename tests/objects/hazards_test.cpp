// Hazards and traps: what hurts when, what spreads, springs and comes back;
// the paths of the bomb, the rock, the spike, the spitter's cycle, the fire
// row along the view and the gunship's rise and sink.
#include "objects/hazards.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "frontend/cinematic.h"
#include "level/effects.h"
#include "level/jga.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "objects/familyfixture.h"
#include "objects/figuresfixture.h"
#include "objects/motionchecks.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"

namespace {

constexpr uint16_t kFullHealth = 100;

class HazardsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    CameraX = CameraY = 0;
    PlayerHotX = 160;  // the fixture's player: box x 120..200, y 59..141
    PlayerHotY = 141;
    PlayerInvincible = PlayerAttacking = 0;
    PlayerShieldCopy = 0;
    ScriptCue2 = 0;
    ClearEffects();
    Heal();
  }
  void TearDown() override {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ClearEffects();
    PlayerInvincible = PlayerAttacking = 0;
    ScriptCue2 = 0;
    SetScriptedKey(48, false);
    FamilyTest::TearDown();
  }
  void Heal() {
    PlayerBlock.Health[0] = PlayerBlock.Health[1] = kFullHealth;
    PlayerBlock.MaxHealth[0] = PlayerBlock.MaxHealth[1] = kFullHealth;
    PlayerBlock.InvincibleTimer = 0;
    PlayerBlock.ShieldType = 0;
    BlinkCounter = 0;
    HurtFlash = 0;
    PlayerBlock.PlayerState = 0;
  }
  // Health taken since the last Heal.
  int Lost() const { return 2 * kFullHealth - PlayerBlock.Health[0] - PlayerBlock.Health[1]; }
  int Projectiles(int32_t type) const {
    int n = 0;
    for (const ProjectileSlot& p : ProjectileSlots) {
      n += p.type == type;
    }
    return n;
  }
};

TEST_F(HazardsTest, HurtFramesWhileTouched) {
  std::vector<int> craneFrames;
  for (int f = 51; f <= 100; f++) {
    craneFrames.push_back(f);
  }
  struct Case {
    const char* name;
    uint16_t type;
    uint8_t param2;
    int damage;
    std::vector<int> frames;
  } cases[] = {
      {"liquid", 19, 1, 1, {45, 90}},
      {"electric strip", 54, 0, 1, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
      {"steam jet", 393, 0, 3, {35, 74}},
      {"pop spikes", 425, 0, 1, {55, 60, 65, 70, 75}},
      {"crane beam", 400, 0, 1, craneFrames},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t slot = Make(c.type, 100, 50, 0, c.param2);
    SetUpAll();
    std::vector<int> hurt;
    for (int f = 1; f <= 100; f++) {
      ObjectFrameCycle = static_cast<uint8_t>(f % 10);
      Touch(slot);
      Run(slot);
      if (Lost() != 0) {
        EXPECT_EQ(Lost(), c.damage);
        hurt.push_back(f);
        Heal();
      }
    }
    EXPECT_EQ(hurt, c.frames);
    FreeObject(slot);
  }
}

TEST_F(HazardsTest, LiquidCountRestartsAfterLeaving) {
  int32_t slot = Make(19, 100, 50, 0, 1);
  SetUpAll();
  for (int f = 0; f < 44; f++) {
    Touch(slot);
    Run(slot);
  }
  Touch(slot, false);
  Run(slot);
  for (int f = 0; f < 44; f++) {
    Touch(slot);
    Run(slot);
  }
  EXPECT_EQ(Lost(), 0);
  Touch(slot);
  Run(slot);
  EXPECT_EQ(Lost(), 1);
}

TEST_F(HazardsTest, TurretWithShortPeriodDropsEveryFrameOnScreen) {
  for (uint8_t period : {0, 1}) {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    int32_t slot = Make(41, 100, 50, 0, period);
    ObjectSlots[slot].onScreen = -1;
    for (int f = 0; f < 3; f++) {
      Run(slot);
    }
    EXPECT_EQ(Projectiles(42), 3) << int(period);
    ObjectSlots[slot].onScreen = 0;
    Run(slot);
    EXPECT_EQ(Projectiles(42), 3);
    FreeObject(slot);
  }
}

TEST_F(HazardsTest, SpreadingFireMakesFourSuccessors) {
  int32_t first = Make(172, 500, 100, 0, 0);
  struct Born {
    int frame;
    int32_t x;
    uint8_t param2;
  };
  std::vector<Born> born;
  std::vector<bool> seen(kObjectSlotCount, false);
  seen[first] = true;
  for (int f = 1; f <= 200; f++) {
    for (int32_t s = 0; s < kObjectSlotCount; s++) {
      if (ObjectSlots[s].type == 172 && seen[s]) {
        Run(s);
      }
    }
    for (int32_t s = 0; s < kObjectSlotCount; s++) {
      if (ObjectSlots[s].type == 172 && !seen[s]) {
        seen[s] = true;
        born.push_back({f, ObjectSlots[s].x, ObjectSlots[s].param2});
      } else if (ObjectSlots[s].type != 172) {
        seen[s] = false;  // freed: the slot may come back as a new flame
      }
    }
  }
  ASSERT_EQ(born.size(), 4u);
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(born[i].frame, 30 * (i + 1));
    EXPECT_EQ(born[i].x, 500 - 16 * (i + 1));
    EXPECT_EQ(born[i].param2, i + 1);
  }
  // Each flame lives 80 frames: all gone by 200.
  for (int32_t s = 0; s < kObjectSlotCount; s++) {
    EXPECT_NE(ObjectSlots[s].type, 172);
  }
}

TEST_F(HazardsTest, SpreadingFireWithFullArrayHasNoSuccessor) {
  int32_t first = Make(172, 500, 100, 0, 128);
  for (int32_t s = 0; s < kObjectSlotCount; s++) {
    if (ObjectSlots[s].type == 0) {
      ObjectSlots[s].type = 6;
    }
  }
  ObjectCount = kObjectSlotCount;
  for (int f = 0; f < 30; f++) {
    Run(first);
  }
  EXPECT_EQ(ObjectSlots[first].state, 1);
  int flames = 0;
  for (const ObjectRecord& o : ObjectSlots) {
    flames += o.type == 172;
  }
  EXPECT_EQ(flames, 1);
}

TEST_F(HazardsTest, CrusherDropsOnlyOncePlayerTopIsBelowAndInWindow) {
  // The player's world top is 59, the hot spot x 160.
  struct Case {
    int32_t x, y;
    bool starts;
  } cases[] = {
      {150, 58, true}, {150, 59, false}, {176, 58, true}, {177, 58, false}, {128, 58, true}, {127, 58, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    int32_t slot = Make(214, c.x, c.y, 0, 0);
    ObjectSlots[slot].onScreen = -1;
    Events.clear();
    Run(slot);
    EXPECT_EQ(ObjectSlots[slot].state, c.starts ? 1 : 0);
    EXPECT_EQ(Played(), c.starts ? std::vector<int>{55} : std::vector<int>{});
    FreeObject(slot);
  }
}

TEST_F(HazardsTest, CrusherShattersBlinkingAndLeavesTheView) {
  int32_t slot = Make(214, 150, 50, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  o.state = 2;
  Touch(slot);
  Run(slot);
  EXPECT_EQ(Lost(), 5);
  EXPECT_EQ(o.state, 254);
  Events.clear();
  Run(slot);
  EXPECT_EQ(Played(), std::vector<int>{26});
  std::vector<int32_t> ys;
  int runs = 0;
  while (o.type == 214 && runs < 200) {
    Run(slot);
    ys.push_back(o.y);
    runs++;
  }
  EXPECT_EQ(o.type, 0);
  ASSERT_GE(ys.size(), 10u);
  // Hops up first, then blinks away on ticks 5..9.
  EXPECT_EQ(std::vector<int32_t>(ys.begin(), ys.begin() + 6),
            (std::vector<int32_t>{54, 48, 42, 37, 32, -44}));
}

TEST_F(HazardsTest, RisingBlockHurtsBySevenWhileRisingAndByFiveOnceRisen) {
  // Set up under the player's feet: moved 44 down, to y 144; the hot spot
  // (160, 141) is over it.
  int32_t slot = Make(214, 150, 100, 0, 1);
  SetUpAll();
  ObjectRecord& o = ObjectSlots[slot];
  ASSERT_EQ(o.y, 144);
  o.onScreen = -1;
  Run(slot);
  EXPECT_EQ(o.state, 1);
  EXPECT_EQ(Played(), std::vector<int>{32});
  std::vector<int> losses;
  std::vector<int32_t> ys;
  for (int f = 0; f < 6; f++) {
    Heal();
    CameraX = CameraY = 0;
    PlayerSpeedX = PlayerSpeedY = 0;
    Touch(slot);
    Run(slot);
    losses.push_back(Lost());
    ys.push_back(o.y);
  }
  EXPECT_EQ(losses, (std::vector<int>{7, 7, 7, 7, 5, 5}));
  EXPECT_EQ(ys, (std::vector<int32_t>{133, 122, 111, 100, 100, 100}));
  EXPECT_EQ(o.state, 2);
  // An attack on the risen block shatters it, and still costs the player.
  Heal();
  PlayerAttacking = -1;
  Run(slot);
  EXPECT_EQ(Lost(), 5);
  EXPECT_EQ(o.state, 254);
  PlayerAttacking = 0;

  // An invincible player shatters it while it rises, unhurt.
  Heal();
  int32_t other = Make(214, 150, 100, 0, 1);
  SetUpAll();
  ObjectSlots[other].onScreen = -1;
  Run(other);
  PlayerBlock.InvincibleTimer = 100;
  PlayerInvincible = -1;
  Touch(other);
  Run(other);
  EXPECT_EQ(Lost(), 0);
  EXPECT_EQ(ObjectSlots[other].state, 254);
  PlayerBlock.InvincibleTimer = 0;
}

TEST_F(HazardsTest, PistonTopSideBlinkingInvincible) {
  // Hot spot (160, 141); a piston at y 120 has its top band below y 152.
  struct Case {
    const char* name;
    int32_t y;
    uint8_t blink;
    int32_t invincible;
    bool killed;
  } cases[] = {
      {"on top", 120, 0, 0, false},
      {"side", 100, 0, 0, true},
      {"side while blinking", 100, 100, 0, true},
      {"side while invincible", 100, 0, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Heal();
    CameraX = CameraY = 0;
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    BlinkCounter = c.blink;
    PlayerInvincible = c.invincible;
    PlayerSpeedX = 7;
    int32_t slot = Make(229, 140, c.y, 0, 0);
    Touch(slot);
    Run(slot);
    EXPECT_EQ(PlayerBlock.Health[0] == 0 || PlayerBlock.Health[1] == 0, c.killed);
    EXPECT_EQ(Projectiles(-2), c.killed ? 15 : 0);
    if (c.invincible) {
      EXPECT_EQ(PlayerSpeedX, -10);
    }
    FreeObject(slot);
  }
  PlayerInvincible = 0;
}

TEST_F(HazardsTest, PistonParticlesDrawColourThenSpeeds) {
  int32_t slot = Make(229, 140, 100, 0, 0);
  Touch(slot);
  Srand(77);
  Run(slot);
  Srand(77);
  for (int i = 0; i < 15; i++) {
    int32_t c = 69 + Rand() % 2;
    int32_t vy = Rand() % 2 - 10;
    int32_t vx = -(Rand() % 4);
    const ProjectileSlot& p = ProjectileSlots[i];
    ASSERT_EQ(p.type, -2) << i;
    EXPECT_EQ(p.frame & 0xFF, c) << i;
    EXPECT_EQ(p.vx, vx) << i;
    EXPECT_EQ(p.vy, vy) << i;
    EXPECT_EQ(p.x, 160);
    EXPECT_EQ(p.y, 141);
  }
}

TEST_F(HazardsTest, BarrelCatchesFireAndTakesItsFlameAlong) {
  int32_t barrel = Make(234, 400, 300, 0, 0);
  SetUpAll();
  ObjectRecord& o = ObjectSlots[barrel];
  o.hitByShot = 24;  // 2 of its 7
  Run(barrel);
  ASSERT_EQ(o.state, 1);
  int32_t flame = o.work0;
  ASSERT_NE(StoredObject(flame, 233), nullptr);
  EXPECT_EQ(ObjectSlots[flame].x, 403);
  EXPECT_EQ(ObjectSlots[flame].y, 225);
  // A second hit while burning makes no second flame.
  o.hitByShot = 24;
  Run(barrel);
  EXPECT_EQ(o.work0, flame);
  o.hitByShot = 198;
  Run(barrel);
  EXPECT_EQ(ObjectSlots[barrel].type, 0);
  EXPECT_EQ(ObjectSlots[flame].type, 0);
  EXPECT_EQ(Projectiles(198), 1);
}

TEST_F(HazardsTest, BarrelGuardsTheSlotItKeeps) {
  // Slot 0 holds a flame the barrel never made; another slot a non-flame.
  int32_t sentinel = Make(233, 0, 0, 0, 255);
  ASSERT_EQ(sentinel, 0);
  int32_t barrel = Make(234, 400, 300, 0, 0);
  ObjectSlots[barrel].hitByShot = 198;
  Run(barrel);
  EXPECT_EQ(ObjectSlots[barrel].type, 0);
  EXPECT_EQ(ObjectSlots[0].type, 233);

  int32_t other = Make(6, 0, 0, 0, 0);
  barrel = Make(234, 400, 300, 0, 0);
  ObjectSlots[barrel].state = 1;
  ObjectSlots[barrel].work0 = other;
  ObjectSlots[barrel].hitByShot = 198;
  Run(barrel);
  EXPECT_EQ(ObjectSlots[other].type, 6);
}

TEST_F(HazardsTest, FallingRockHurtsOnlyThroughThePlayerBox) {
  struct Case {
    int32_t y;
    bool hurts;
  } cases[] = {{36, false}, {37, true}, {119, true}, {120, false}};
  // Moving straight right; its point (x + 8, y + 22) crosses x 120..200.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    Heal();
    CameraX = CameraY = 0;
    int32_t slot = Make(384, 60, c.y, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.work0 = -4;
    o.work1 = 0;
    o.onScreen = -1;
    for (int f = 0; f < 50 && o.type == 384; f++) {
      Run(slot);
      BlinkCounter = 0;
    }
    EXPECT_EQ(Lost() > 0, c.hurts) << o.x << " " << o.y << " " << CameraY;
    o.onScreen = 0;
    Run(slot);
    EXPECT_EQ(o.type, 0);
  }
}

TEST_F(HazardsTest, ClawAttacksAtMostFivePixelsAndReturnsWhenItHits) {
  int32_t pedestal = Make(387, 300, 200, 0, 0);
  Run(pedestal);
  int32_t claw = ObjectSlots[pedestal].work1;
  ASSERT_NE(StoredObject(claw, 388), nullptr);
  ObjectRecord& c = ObjectSlots[claw];
  EXPECT_EQ(c.work1, pedestal);
  // Player left of x + 34: rests on the left side.
  Run(pedestal);
  Run(claw);
  Run(claw);
  EXPECT_EQ(c.state, 3);
  int32_t restX = c.x, restY = c.y;
  SetScriptedKey(48, true);
  Run(pedestal);
  SetScriptedKey(48, false);
  Run(pedestal);
  EXPECT_EQ(c.state, 4);
  Run(claw);
  int hits = 0;
  bool returning = false;
  for (int f = 0; f < 200 && ObjectSlots[pedestal].state != 1; f++) {
    int32_t x = c.x, y = c.y;
    Run(claw);
    EXPECT_LE(std::abs(c.x - x), 5);
    EXPECT_LE(std::abs(c.y - y), 5);
    if (Lost() > 0) {
      hits++;
      EXPECT_EQ(c.state, 6);
      returning = true;
      Heal();
      BlinkCounter = 100;
    }
  }
  EXPECT_EQ(hits, 1);
  EXPECT_TRUE(returning);
  EXPECT_EQ(ObjectSlots[pedestal].state, 1);
  EXPECT_EQ(c.state, 3);
  EXPECT_EQ(c.x, restX);
  EXPECT_EQ(c.y, restY);
  EXPECT_EQ(c.angle, 0);
}

TEST_F(HazardsTest, ClawPedestalIgnoresBWithoutItsClawOrInDemos) {
  int32_t pedestal = Make(387, 300, 200, 0, 0);
  int32_t sentinel = Make(6, 0, 0, 0, 0);
  ObjectSlots[pedestal].state = 1;
  ObjectSlots[pedestal].work1 = sentinel;
  SetScriptedKey(48, true);
  Run(pedestal);
  Run(pedestal);
  EXPECT_EQ(ObjectSlots[pedestal].state, 1);
  EXPECT_EQ(ObjectSlots[sentinel].state, 0);
  FreeObject(pedestal);
  pedestal = Make(387, 300, 200, 0, 0);
  Run(pedestal);
  DemoPlayback = -1;
  Run(pedestal);
  EXPECT_EQ(ObjectSlots[pedestal].state, 1);
  DemoPlayback = 0;
}

TEST_F(HazardsTest, GunshipHandsOverOnlyAfterLanding) {
  int32_t ship = Make(74, 480, 100, 0, 0);
  ObjectRecord& o = ObjectSlots[ship];
  o.state = 2;
  o.y = -40;
  CameraX = 380;  // the player's world x is 500: it follows right
  ScriptCue2 = -1;
  PlayerSpeedY = 4;
  Run(ship);
  EXPECT_EQ(o.x, 481);
  EXPECT_EQ(InputLockAll, -1);
  EXPECT_EQ(LeaveLevelFlag, 0);
  PlayerSpeedY = 0;
  OS_command = 3;
  Run(ship);
  EXPECT_EQ(LeaveLevelFlag, -1);
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_EQ(OS_command, 4);
  EXPECT_EQ(o.type, 0);
  EXPECT_EQ(SceneResumeX, 482 - 380);
  EXPECT_EQ(SceneResumeY, -40);
  EXPECT_EQ(SceneResumeMarker, 0xFFFF);
}

TEST_F(HazardsTest, RailSawAndCraneWithoutMarkersStayPut) {
  int32_t sentinel = Make(6, 900, 900, 0, 0);
  int32_t saw = Make(392, 100, 100, 0, 0);
  ObjectSlots[saw].work0 = ObjectSlots[saw].work1 = sentinel;
  int32_t crane = Make(400, 100, 300, 0, 0);
  ObjectSlots[crane].work4 = 100;
  ObjectSlots[crane].work5 = sentinel;
  ObjectSlots[crane].onScreen = -1;
  for (int f = 0; f < 50; f++) {
    Run(saw);
    Run(crane);
  }
  EXPECT_EQ(ObjectSlots[saw].x, 100);
  EXPECT_EQ(ObjectSlots[saw].y, 100);
  EXPECT_EQ(ObjectSlots[crane].x, 100);
  EXPECT_EQ(ObjectSlots[crane].state, 1);
  ASSERT_NE(StoredObject(ObjectSlots[crane].work3, 2), nullptr);
  EXPECT_EQ(ObjectSlots[sentinel].x, 900);
}

TEST_F(HazardsTest, RailSawLoopsOverItsMarkers) {
  Make(242, 100, 100, 5, 0);
  Make(242, 110, 90, 5, 0);
  int32_t saw = Make(392, 0, 0, 5, 0);
  SetUpAll();
  ObjectRecord& o = ObjectSlots[saw];
  EXPECT_EQ(o.x, 100);
  std::vector<std::pair<int32_t, int32_t>> path;
  for (int f = 0; f < 60; f++) {
    Run(saw);
    path.push_back({o.x, o.y});
  }
  // Leg to the second marker: x first, then y; then back to the first.
  EXPECT_EQ(path[12], std::make_pair(110, 100));
  EXPECT_EQ(path[22], std::make_pair(110, 90));
  EXPECT_EQ(path[33], std::make_pair(100, 90));
  EXPECT_EQ(path[44], std::make_pair(100, 100));
}

TEST_F(HazardsTest, BouncingBombDropsBouncesAtHalfSpeedAndSettles) {
  for (int c = 0; c < 40; c++) {
    SetTileAtCell(10, c, 1);  // ground at y 320
  }
  for (uint8_t param2 : {128, 130, 125}) {
    SCOPED_TRACE(int(param2));
    int32_t slot = Make(386, 300, 102, 0, param2);
    SetUpAll();
    ObjectRecord& o = ObjectSlots[slot];
    int32_t d = param2 - 128;
    std::vector<int32_t> ys;
    for (int f = 1; f <= 100; f++) {
      Run(slot);
      ys.push_back(o.y);
      ASSERT_EQ(o.x, 300 + d * f) << f;
      ASSERT_EQ(o.angle, (d * f) & 255) << f;
    }
    EXPECT_EQ(ys[34], 255);
    EXPECT_EQ(ys[35], 264) << "lands with its foot on the ground";
    EXPECT_EQ(o.type, 386);
    // Back up at half its falling speed of 18, then down again.
    EXPECT_EQ(std::vector<int32_t>(ys.begin() + 36, ys.begin() + 44),
              (std::vector<int32_t>{259, 255, 252, 250, 248, 247, 247, 248}));
    EXPECT_EQ(ys[51], 264);
    EXPECT_EQ(*std::min_element(ys.begin() + 52, ys.end()), 261);
    EXPECT_EQ(std::vector<int32_t>(ys.begin() + 61, ys.end()), std::vector<int32_t>(39, 264));
    FreeObject(slot);
  }
}

TEST_F(HazardsTest, BouncingBombBurstsInLava) {
  Cellset = 7;
  for (int c = 0; c < 40; c++) {
    SetTileAtCell(10, c, 2);  // lava at y 320
  }
  int32_t slot = Make(386, 300, 102, 0, 129);
  SetUpAll();
  for (int f = 1; f <= 35; f++) {
    Run(slot);
  }
  EXPECT_EQ(ObjectSlots[slot].type, 386);
  EXPECT_EQ(EffectSlots[0].type, 0);
  Events.clear();
  Run(slot);  // its foot reaches the lava
  EXPECT_EQ(ObjectSlots[slot].type, 0);
  EXPECT_EQ(EffectSlots[0].type, 198);
  EXPECT_EQ(EffectSlots[0].x, 336 - 38);
  EXPECT_EQ(EffectSlots[0].y, 264 + 15);
  std::vector<int> played = Played();
  EXPECT_NE(std::find(played.begin(), played.end(), 95), played.end());
  Cellset = 0;
}

TEST_F(HazardsTest, FallingRockFromTheLevelFileFliesItsWayOnceSeen) {
  struct Case {
    uint8_t param2;
    int32_t dx, dy;
  } cases[] = {{0, 0, 4}, {64, -4, 0}, {128, 0, -4}, {192, 4, 0}, {32, -3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.param2));
    int32_t slot = Make(384, 600, 300, 0, c.param2);
    SetUpAll();
    ObjectRecord& o = ObjectSlots[slot];
    EXPECT_EQ(o.angle, c.param2);
    o.onScreen = 0;
    for (int f = 0; f < 3; f++) {
      Run(slot);
    }
    EXPECT_EQ(o.x, 600);
    EXPECT_EQ(o.y, 300) << "waits until seen";
    o.onScreen = -1;
    Run(slot);
    for (int f = 1; f <= 3; f++) {
      Run(slot);
      EXPECT_EQ(o.x, 600 + c.dx * f);
      EXPECT_EQ(o.y, 300 + c.dy * f);
    }
    o.onScreen = 0;
    Run(slot);
    EXPECT_EQ(o.type, 0) << "gone once out of view";
  }
  // Dropped straight onto the player (box x 120..200, y 59..141).
  int32_t slot = Make(384, 150, -40, 0, 0);
  SetUpAll();
  ObjectSlots[slot].onScreen = -1;
  std::vector<int> hurt;
  for (int f = 1; f <= 30; f++) {
    Run(slot);
    if (Lost() != 0) {
      EXPECT_EQ(Lost(), 7);
      hurt.push_back(f);
      Heal();
    }
  }
  ASSERT_FALSE(hurt.empty());
  EXPECT_EQ(hurt.front(), 21);  // its point (x + 8, y + 22) reaches the top at y 59
}

TEST_F(HazardsTest, RisingSpikeShootsUpWhenThePlayerIsOverItsTip) {
  // The hot spot is at (160, 141), the player 80 wide: the tip x + 5 must
  // lie in [175, 225], the hot spot above y + 3.
  struct Case {
    int32_t x, y;
    bool onScreen, rises;
  } cases[] = {
      {170, 200, true, true}, {169, 200, true, false}, {220, 200, true, true},   {221, 200, true, false},
      {200, 139, true, true}, {200, 138, true, false}, {200, 200, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    int32_t slot = Make(390, c.x, c.y, 0, 0);
    SetUpAll();
    ObjectSlots[slot].onScreen = c.onScreen ? -1 : 0;
    Run(slot);
    EXPECT_EQ(ObjectSlots[slot].state, c.rises ? 1 : 0);
    FreeObject(slot);
  }
  int32_t slot = Make(390, 200, 200, 0, 0);
  SetUpAll();
  ObjectRecord& o = ObjectSlots[slot];
  EXPECT_EQ(o.extLeft, 14);
  EXPECT_EQ(o.extRight, 14);
  Touch(slot);
  PlayerHotY = 210;  // beside it, not above: it waits and does not hurt
  Run(slot);
  EXPECT_EQ(o.state, 0);
  EXPECT_EQ(Lost(), 0);
  PlayerHotY = 141;
  Touch(slot, false);
  Run(slot);
  std::vector<int32_t> ys;
  for (int f = 0; f < 10; f++) {
    Run(slot);
    ys.push_back(o.y);
  }
  EXPECT_EQ(ys, (std::vector<int32_t>{196, 192, 188, 184, 180, 176, 172, 172, 172, 172}));
  EXPECT_EQ(o.state, 2);
  EXPECT_EQ(Lost(), 0);
  Touch(slot);
  Run(slot);
  EXPECT_EQ(Lost(), 5);
}

TEST_F(HazardsTest, SpitterSinksRisesAndThrowsTwoShotsEachCycleWhileSeen) {
  int32_t slot = Make(170, 600, 448, 0, 0);
  SetUpAll();
  ObjectRecord& o = ObjectSlots[slot];
  std::vector<int> shotRuns, soundRuns;
  int32_t lowest = o.y;
  for (int f = 1; f <= 172; f++) {
    o.onScreen = f < 100 ? -1 : 0;  // out of view for the second cycle's throw
    int before = Projectiles(171);
    Events.clear();
    Run(slot);
    lowest = std::max(lowest, o.y);
    if (Projectiles(171) != before) {
      shotRuns.push_back(f);
    }
    if (Played() == std::vector<int>{34}) {
      soundRuns.push_back(f);
    }
    if (f == 81) {
      EXPECT_EQ(o.y, 448) << "back up";
      EXPECT_EQ(o.state, 2);
    }
    if (f == 82) {
      EXPECT_EQ(o.frame, 1);
    }
    if (f == 91) {
      EXPECT_EQ(o.state, 0);
      EXPECT_EQ(o.frame, 0);
    }
  }
  EXPECT_EQ(lowest, 464);
  EXPECT_EQ(shotRuns, std::vector<int>{81});
  EXPECT_EQ(soundRuns, std::vector<int>{81});
  EXPECT_EQ(o.y, 448);
  EXPECT_EQ(o.state, 2) << "the second cycle went round unseen";
  ASSERT_EQ(Projectiles(171), 2);
  EXPECT_EQ(ProjectileSlots[0].x, 608);
  EXPECT_EQ(ProjectileSlots[0].y, 448);
  EXPECT_EQ(ProjectileSlots[0].vx, -4);
  EXPECT_EQ(ProjectileSlots[0].vy, -9);
  EXPECT_EQ(ProjectileSlots[1].x, 608);
  EXPECT_EQ(ProjectileSlots[1].vx, 4);
  EXPECT_EQ(ProjectileSlots[1].vy, -9);
}

TEST_F(HazardsTest, FireRowRidesTheBottomOfTheView) {
  CameraLimitsRecord saved = CameraLimits;
  struct Case {
    uint8_t param2;
    int32_t cameraX, maxY, x, y;
  } cases[] = {
      {1, 0, 600, -73, 760}, {1, 100, 600, 70, 760}, {3, 57, 0, 64, 160},
      {3, 56, 0, 119, 160},  {2, 570, 40, 537, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.param2) << " " << c.cameraX);
    int32_t slot = Make(233, 5, 5, 0, c.param2);
    SetUpAll();
    CameraX = c.cameraX;
    CameraLimits.maxY = c.maxY;
    Run(slot);
    EXPECT_EQ(ObjectSlots[slot].x, c.x);
    EXPECT_EQ(ObjectSlots[slot].y, c.y);
    // 57 pixels of scrolling later it stands at the same place in the view.
    CameraX = c.cameraX + 57;
    Run(slot);
    EXPECT_EQ(ObjectSlots[slot].x - CameraX, c.x - c.cameraX);
    FreeObject(slot);
  }
  CameraX = 0;
  CameraLimits = saved;
  // It burns like any flame; the harmless kind and the fire shield do not.
  struct Hurt {
    uint8_t param2, shield;
    int damage;
  } hurts[] = {{1, 0, 1}, {0, 0, 1}, {1, 1, 0}, {255, 0, 0}};
  for (const Hurt& h : hurts) {
    SCOPED_TRACE(testing::Message() << int(h.param2) << " " << int(h.shield));
    Heal();
    PlayerShieldCopy = h.shield;
    int32_t slot = Make(233, 150, 100, 0, h.param2);
    SetUpAll();
    Touch(slot);
    Events.clear();
    Run(slot);
    EXPECT_EQ(Lost(), h.damage);
    if (h.damage != 0) {
      ASSERT_FALSE(Events.empty());
      EXPECT_EQ(Events.back(), (SoundEvent{'v', 0})) << "the burn's yell";
    }
    FreeObject(slot);
  }
  PlayerShieldCopy = 0;
}

// The gunship leaves the hand-over range (or the cue goes) while it waits for
// the player to land: the wait is over and the keys come back, and it hands
// over only from inside the range again.
TEST_F(HazardsTest, GunshipWaitEndsWhenTheHandOverIsNoLongerDue) {
  struct Case {
    const char* name;
    int32_t cameraX;  // the player's world x is this + 120
    bool cueStays;
  } cases[] = {{"drifts right out of the range", 420, true}, {"cue withdrawn", 388, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t ship = Make(74, 527, 100, 0, 0);
    ObjectRecord& o = ObjectSlots[ship];
    o.state = 2;
    o.y = -40;
    CameraX = c.cameraX;
    ScriptCue2 = -1;
    PlayerSpeedY = 4;  // in the air
    Run(ship);
    ASSERT_EQ(InputLockAll, -1);
    if (!c.cueStays) {
      ScriptCue2 = 0;
    }
    Run(ship);
    Run(ship);
    PlayerSpeedY = 0;  // landed
    Run(ship);
    EXPECT_EQ(InputLockAll, 0);
    EXPECT_EQ(LeaveLevelFlag, 0);
    EXPECT_EQ(o.type, 74);
    FreeObject(ship);
  }
}

TEST_F(HazardsTest, GunshipRisesAboveTheMapAndSinksHomeWhenThePlayerIsDown) {
  int32_t ship = Make(74, 480, 100, 0, 0);
  SetUpAll();
  ObjectRecord& o = ObjectSlots[ship];
  int runs = 0;
  while (o.state != 2 && runs < 100) {
    Run(ship);
    runs++;
    if (o.state == 1 && runs > 1) {
      EXPECT_EQ(o.frame, 1);
    }
  }
  EXPECT_EQ(runs, 49);  // set-up, 47 rises of 3, the stop
  EXPECT_EQ(o.y, -40);
  EXPECT_EQ(o.frame, 12);
  EXPECT_EQ(o.work4, 100);
  PlayerDown = -1;
  Run(ship);
  EXPECT_EQ(o.state, 254);
  std::vector<int32_t> ys;
  while (o.y < 100 && ys.size() < 100) {
    Run(ship);
    ys.push_back(o.y);
    if (o.y < 100) {
      EXPECT_EQ(o.frame, 4);
    }
  }
  EXPECT_EQ(ys.size(), 28u);  // 140 pixels at 5
  EXPECT_EQ(ys.front(), -35);
  Run(ship);
  EXPECT_EQ(o.y, 100) << "stays home";
  EXPECT_EQ(o.frame, 0);
  PlayerDown = 0;
  // Any other param2: nothing at all.
  int32_t idle = Make(74, 480, 100, 0, 1);
  SetUpAll();
  for (int f = 0; f < 10; f++) {
    Run(idle);
  }
  EXPECT_EQ(ObjectSlots[idle].y, 100);
  EXPECT_EQ(ObjectSlots[idle].state, 0);
}

// What each hazard deals and when, met as in play: the player stands with his
// hot spot where the draw pass finds it in the hazard's box (or where its own
// test looks), and is healed after every hit so that each hit of the cycle
// shows: the frames of the hits, what each took and whether it knocked him
// back into his blink.
class HazardFigures : public FiguresTest {};

// A hit on the player: the frame and the health it took.
struct Hit {
  int frame, lost;
  bool operator==(const Hit&) const = default;
};
void PrintTo(const Hit& h, std::ostream* os) {
  *os << h.frame << ":" << h.lost;
}
// count hits of lost, step frames apart from first.
std::vector<Hit> Every(int first, int step, int count, int lost) {
  std::vector<Hit> hits;
  for (int i = 0; i < count; i++) {
    hits.push_back({first + i * step, lost});
  }
  return hits;
}

TEST_F(HazardFigures, WhatEachHazardDealsAndWhen) {
  constexpr int32_t kMiddle = INT32_MIN;
  struct Row {
    const char* name;
    uint16_t type;
    uint8_t param2;
    int32_t dx, dy;  // the hot spot from the hazard's x, y (kMiddle: its box's middle)
    int frames;
    std::vector<Hit> hits;
    bool knocked;
  } rows[] = {
      {"harmful liquid", 19, 1, kMiddle, 0, 100, Every(46, 45, 2, 1), false},
      {"electric strip", 54, 0, kMiddle, 0, 40, Every(10, 10, 4, 1), false},
      {"spreading fire", 172, 255, kMiddle, 0, 100, Every(10, 10, 8, 1), false},
      {"rising block", 214, 1, 16, -10, 6, {{3, 7}, {4, 7}, {5, 7}, {6, 5}}, true},
      {"piston from the side", 229, 0, 0, 80, 2, {{2, kHealth}}, false},
      {"flame", 233, 0, kMiddle, 0, 4, Every(2, 1, 3, 1), true},
      {"rising spike", 390, 0, -12, -10, 6, Every(5, 1, 2, 5), true},
      {"rail saw", 392, 0, kMiddle, 0, 4, Every(2, 1, 3, 3), true},
      {"steam jet", 393, 0, kMiddle, 0, 80, Every(35, 39, 2, 3), false},
      {"beam crane", 400, 0, 48, 40, 140, Every(51, 1, 50, 1), false},
      {"pop spikes", 425, 0, kMiddle, 0, 110, Every(55, 5, 5, 1), false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Heal();
    int32_t slot = Place(r.type, 400, 400, 0, r.param2);
    const ObjectRecord& o = ObjectSlots[slot];
    if (r.dx == kMiddle) {
      HotSpotOn(slot);
    } else {
      StandPlayerAt(o.x + r.dx, o.y + r.dy);
    }
    std::vector<Hit> hits;
    for (int f = 1; f <= r.frames; f++) {
      Frame();
      if (Lost() != 0) {
        hits.push_back({f, Lost()});
        EXPECT_EQ(BlinkCounter != 0, r.knocked) << f;
        Heal();
      }
    }
    EXPECT_EQ(hits, r.hits);
  }
}

// The shots a player dodges: the frames on which each thrower's shots leave
// it while the player stands still in view.
TEST_F(HazardFigures, ShotTimings) {
  struct Row {
    const char* name;
    uint16_t type;
    uint8_t param2;
    int32_t y;
    int32_t shot;
    int frames;
    std::vector<int> fired;
  } rows[] = {
      {"drop turret", 41, 40, 400, 42, 130, {40, 80, 120}},
      {"spitter", 170, 0, 400, 171, 200, {81, 81, 172, 172}},
      {"hovering gunship", 74, 0, 20, 144, 500, {172, 322, 472}},
  };
  Load({42, 144, 171});
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Heal();
    Place(r.type, 400, r.y, 0, r.param2);
    StandPlayerAt(500, 450);
    EXPECT_EQ(ShotFrames(r.shot, r.frames, [] {}), r.fired);
  }
}

// What a touch does besides hurting, met through the passes: standing on top
// of the piston and the barrel, the gunship knocking the player down, the
// current carrying him.
TEST_F(HazardFigures, TouchesThatHoldPushOrCarry) {
  struct Row {
    const char* name;
    uint16_t type;
    uint8_t param2;
    int32_t dx, dy;   // the hot spot from the hazard's x, y
    bool stands;      // the player ends with his feet on its top
    int32_t speedY;   // the player's vertical speed after the touch
    int32_t carried;  // camera pixels a frame
  } rows[] = {
      {"piston top", 229, 0, 48, 8, true, 0, 0},
      {"barrel top", 234, 0, 32, 8, true, 0, 0},
      {"hovering gunship", 74, 0, 60, 60, false, 15, 0},
      {"current", 19, 3, 16, 16, false, 0, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Heal();
    int32_t slot = Place(r.type, 400, 400, 0, r.param2);
    const ObjectRecord& o = ObjectSlots[slot];
    // The gunship fights once it has risen above the map.
    FramesUntil(200, [&] { return r.type != 74 || o.state == 2; });
    StandPlayerAt(o.x + r.dx, o.y + r.dy);
    Frame();  // the draw pass finds the touch
    int32_t cameraX = CameraX;
    Frame();
    EXPECT_EQ(Lost(), 0);
    EXPECT_EQ(StandingOnObject != 0, r.stands);
    if (r.stands) {
      EXPECT_EQ(CameraY + PlayerHotY, o.y);
    }
    EXPECT_EQ(PlayerSpeedY, r.speedY);
    EXPECT_EQ(CameraX - cameraX, r.carried);
  }
}

// The barrel takes seven of the player's weakest shots through the
// projectile pass and bursts at the seventh, leaving no object behind (nor
// the flame it caught).
TEST_F(HazardFigures, BarrelTakesSevenShots) {
  Load({25, 198, 233});
  int32_t slot = Place(234, 400, 400, 0, 0);
  Downing d = ShootDown(slot, 25, 100);
  EXPECT_EQ(d.afterOne, 6);
  EXPECT_EQ(d.hitFrames.size(), 7u);
  EXPECT_EQ(ObjectSlots[slot].type, 0);
  EXPECT_EQ(Shots(198), 1);
  for (int32_t s = 0; s < ObjectCount; s++) {
    EXPECT_EQ(ObjectSlots[s].type, 0) << s;
  }
}

// The dropping block gives a player who walks under it 5 frames of shaking
// before it falls, 11 pixels a frame.
TEST_F(HazardFigures, DroppingBlockShakesFiveFramesThenFalls) {
  int32_t slot = Place(214, 400, 400, 0, 0);
  const ObjectRecord& o = ObjectSlots[slot];
  StandPlayerAt(o.x + 16, o.y + 150);  // under it, his top below its y
  std::vector<int32_t> xs, ys;
  for (int f = 0; f < 9; f++) {
    Frame();
    xs.push_back(o.x);
    ys.push_back(o.y);
  }
  EXPECT_EQ(xs, (std::vector<int32_t>{400, 399, 400, 399, 400, 399, 399, 399, 399}));
  EXPECT_EQ(ys, (std::vector<int32_t>{400, 400, 400, 400, 400, 400, 411, 422, 433}));
}

// The piston's rhythm a player times his run by: 36 frames out, 9 back in,
// its thud at the end of each return.
TEST_F(HazardFigures, PistonThudsEveryFortyFiveFrames) {
  int32_t slot = Place(229, 400, 400, 0, 0);
  StandPlayerAt(ObjectSlots[slot].x - 100, ObjectSlots[slot].y);  // in view, clear of it
  std::vector<int> thuds;
  for (int f = 1; f <= 100; f++) {
    Events.clear();
    Frame();
    std::vector<int> played = Played();
    if (std::find(played.begin(), played.end(), 96) != played.end()) {
      thuds.push_back(f);
    }
  }
  EXPECT_EQ(thuds, (std::vector<int>{45, 90}));
}

// The claw, sent by B: it homes for 50 frames on a player out of its reach
// and then goes home; on a player within reach it bites for 3.
TEST_F(HazardFigures, ClawHomesFiftyFramesAndBitesForThree) {
  struct Row {
    int32_t hotDx;  // the hot spot from the pedestal's x, level with it
    int attackFrames;
    int lost;
  } rows[] = {{600, 50, 0}, {-60, 0, 3}};
  Load({388});
  for (const Row& r : rows) {
    SCOPED_TRACE(r.hotDx);
    Heal();
    int32_t pedestal = Place(387, 400, 400, 0, 0);
    StandPlayerAt(400 + r.hotDx, 480);
    FramesUntil(3, [] { return false; });  // the claw is made and goes to its side
    SetScriptedKey(48, true);
    Frame();
    SetScriptedKey(48, false);
    const ObjectRecord& claw = ObjectSlots[ObjectSlots[pedestal].work1];
    ASSERT_EQ(claw.type, 388);
    FramesUntil(5, [&] { return claw.state == 5; });
    int attack = FramesUntil(200, [&] { return claw.state != 5; });
    if (r.lost == 0) {
      EXPECT_EQ(attack, r.attackFrames);
    }
    FramesUntil(200, [&] { return ObjectSlots[pedestal].state == 1; });
    EXPECT_EQ(ObjectSlots[pedestal].state, 1);
    EXPECT_EQ(Lost(), r.lost);
    EXPECT_EQ(BlinkCounter != 0, r.lost != 0);
  }
}

// The crane runs along its rail 2 pixels a frame while it is not beaming
// (50 frames each): at once left of its start it turns right, and right at
// the first step past its marker's x - 96 (461 here: it turns at 462) it
// turns left, the same turning points each way round.
TEST_F(HazardFigures, CraneRunsItsRailBothWaysBetweenItsTurns) {
  Load({2});
  int32_t marker = Make(242, 557, 300, 4, 0);
  int32_t slot = Make(400, 400, 300, 4, 0);
  SetUpAll();
  Load({400});
  ASSERT_EQ(ObjectSlots[slot].work5, marker);
  const ObjectRecord& o = ObjectSlots[slot];
  TurnLog turns = TurnLog::FromItsStart();
  for (int f = 0; f < 400; f++) {
    StandPlayerAt(560, 400);  // right of its beam, with it in view
    int32_t x = o.x;
    Frame();
    Heal();
    if (o.x == x) {
      continue;
    }
    ASSERT_EQ(std::abs(o.x - x), 2) << "frame " << f;
    turns.Step(x, o.x);
  }
  EXPECT_EQ(turns.Turns(), (std::vector<int32_t>{400, 398, 462, 398, 462, 398, 462, 398}));
}

// The gunship over the player follows his x a pixel a frame from either
// side and holds there.
TEST_F(HazardsTest, GunshipFollowsThePlayerFromEitherSideAndHoldsOverHim) {
  struct Case {
    int32_t x;
    int32_t after2;
  } cases[] = {{496, 498}, {504, 502}};  // the player's world x is 500
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    int32_t ship = Make(74, c.x, -40, 0, 0);
    ObjectRecord& o = ObjectSlots[ship];
    o.state = 2;
    CameraX = 380;
    Run(ship);
    Run(ship);
    EXPECT_EQ(o.x, c.after2);
    for (int f = 0; f < 6; f++) {
      Run(ship);
    }
    EXPECT_EQ(o.x, 500);
    FreeObject(ship);
  }
}

// A bouncing bomb dropped with nothing below: it falls faster a pixel every
// fourth frame (its speed grows by 1 and drops by 1 every second frame) up to
// 20 a frame, half of its speed of 40, and holds there.
TEST_F(HazardFigures, BouncingBombFallsAtMostTwentyAFrame) {
  int32_t slot = Place(386, 400, 0, 0, 128);  // no drift
  const ObjectRecord& o = ObjectSlots[slot];
  std::vector<int32_t> falls;
  for (int f = 0; f < 100; f++) {
    int32_t y = o.y;
    Frame();
    falls.push_back(o.y - y);
  }
  EXPECT_EQ(ExpectTopHeldFrom(falls, 20, 78), 78u);
}

}  // namespace
