// Flying and shooting enemies: steering, knock-away, landing bodies and
// ceilings.
#include "objects/flyers.h"

#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "level/pickups.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "objects/familyfixture.h"
#include "objects/objs.h"
#include "shell/random.h"

namespace {

class FlyersTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    CameraX = CameraY = 0;
    PlayerHotX = 160;  // the fixture's player: box x 120..200, y 59..141
    PlayerHotY = 141;
    PlayerAttacking = PlayerInvincible = 0;
  }
  void TearDown() override {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    PlayerDown = 0;
    PlayerAttacking = PlayerInvincible = 0;
    FamilyTest::TearDown();
  }
};

TEST_F(FlyersTest, GunshipSpeedWordToPixels) {
  // The word after this frame's step (the player is far right: +1 first).
  struct Case {
    int32_t word, dx;
  } cases[] = {{-10, -3}, {-5, -2}, {-4, -1}, {-1, -1}, {0, 0}, {3, 0}, {4, 1}, {15, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    int32_t slot = Make(330, -2000, 100, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.state = 1;
    o.work3 = c.word - 1;
    Run(slot);
    EXPECT_EQ(o.work3, c.word);
    EXPECT_EQ(o.x, -2000 + c.dx);
    FreeObject(slot);
  }
  // The word stays within -10..15.
  int32_t slot = Make(330, -2000, 100, 0, 0);
  ObjectSlots[slot].state = 1;
  for (int f = 0; f < 40; f++) {
    Run(slot);
  }
  EXPECT_EQ(ObjectSlots[slot].work3, 15);
  ObjectSlots[slot].x = 5000;
  for (int f = 0; f < 40; f++) {
    Run(slot);
  }
  EXPECT_EQ(ObjectSlots[slot].work3, -10);
}

TEST_F(FlyersTest, SniperKnockedAwayByPlayerMomentum) {
  struct Case {
    int32_t speedX, speedY, vx, vy;
  } cases[] = {{30, 0, 5, 0}, {5, 0, 0, 0}, {-30, -3, -5, -2}, {-5, 7, 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speedX);
    int32_t slot = Make(334, 300, 100, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    PlayerSpeedX = c.speedX;
    PlayerSpeedY = c.speedY;
    o.hitByShot = 198;
    Run(slot);
    ASSERT_EQ(o.state, 255);
    EXPECT_EQ(o.work2, c.vx);
    EXPECT_EQ(o.work3, c.vy);
    o.onScreen = -1;
    Run(slot);
    EXPECT_EQ(o.x, 300 + c.vx);
    EXPECT_EQ(o.y, 100 + c.vy);
    o.onScreen = 0;
    Run(slot);
    EXPECT_EQ(o.type, 0);
  }
  PlayerSpeedX = PlayerSpeedY = 0;
}

TEST_F(FlyersTest, ShooterFiresItsGroupWhenTheBodyLandsNotWhenHit) {
  for (int c = 0; c < 40; c++) {
    SetTileAtCell(10, c, 1);  // floor at y 320
  }
  int32_t watcher = Make(314, 0, 0, 7, 0);
  ObjectSlots[watcher].state = 1;
  int32_t shooter = Make(94, 300, 200, 7, 0);
  ObjectRecord& o = ObjectSlots[shooter];
  o.onScreen = -1;
  o.hitByShot = 198;
  Run(shooter);
  ASSERT_EQ(o.state, 1);
  EXPECT_EQ(ObjectSlots[watcher].state, 1);
  int runs = 0;
  while (o.type == 94 && runs < 100) {
    Run(shooter);
    runs++;
  }
  EXPECT_EQ(o.type, 0);
  EXPECT_EQ(ObjectSlots[watcher].state, 128);
}

TEST_F(FlyersTest, ChaserStopsAtItsCeilingAndGoesWithoutOne) {
  int32_t marker = Make(242, 0, 200, 3, 0);
  int32_t chaser = Make(250, 150, 220, 3, 0);
  SetUpAll();
  ObjectRecord& o = ObjectSlots[chaser];
  ASSERT_EQ(o.work2, marker);
  o.onScreen = -1;
  // The player's target height is 89, above the marker.
  for (int f = 0; f < 30; f++) {
    Run(chaser);
  }
  EXPECT_EQ(o.y, 200);
  // A stored slot holding another type is no ceiling.
  int32_t sentinel = Make(6, 0, 500, 0, 0);
  o.work2 = sentinel;
  for (int f = 0; f < 30; f++) {
    Run(chaser);
  }
  EXPECT_LT(o.y, 200);
  EXPECT_EQ(ObjectSlots[sentinel].y, 500);
}

TEST_F(FlyersTest, FlyerArcContinuesAndClimbsAfterPlayersDeath) {
  int32_t slot = Make(184, 2000, 100, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  o.onScreen = -1;
  Run(slot);
  ASSERT_EQ(o.state, 1);
  PlayerDown = -1;
  int32_t y = o.y;
  int32_t speed = o.work2;
  Run(slot);
  EXPECT_EQ(o.state, 1);
  EXPECT_EQ(o.y, y + speed - 5);
  // Climbs until 80 above the view, then only the arc moves it.
  for (int f = 0; f < 200; f++) {
    Run(slot);
  }
  EXPECT_EQ(o.state, 0);  // no new arc while the player is down
  EXPECT_LE(o.y, -80);
}

TEST_F(FlyersTest, SwooperCannotBeHurtWhileWaiting) {
  int32_t slot = Make(314, 2000, 0, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  o.hitByShot = 198;
  Run(slot);
  EXPECT_EQ(o.state, 0);
  EXPECT_EQ(o.type, 314);
  o.state = 1;
  o.hitByShot = 198;
  Run(slot);
  EXPECT_EQ(o.state, 255);
}

}  // namespace
