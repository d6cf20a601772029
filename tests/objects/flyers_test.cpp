// Flying and shooting enemies: steering, knock-away, landing bodies and
// ceilings, the swooper's dive and the gunship's guns and hit pause.
#include "objects/flyers.h"

#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "level/effects.h"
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
    ClearEffects();
  }
  void TearDown() override {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ClearEffects();
    PlayerDown = 0;
    PlayerAttacking = PlayerInvincible = 0;
    FamilyTest::TearDown();
  }
  // Slots holding a projectile of type.
  std::vector<int> ShotSlots(int32_t type) const {
    std::vector<int> slots;
    for (int i = 0; i < kProjectileSlotCount; i++) {
      if (ProjectileSlots[i].type == type) {
        slots.push_back(i);
      }
    }
    return slots;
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

TEST_F(FlyersTest, SwooperDivesOnThePlayerOnceAndReturnsToTheTopOfTheView) {
  // The player's world x is 120, his top 59: it swoops when x + 32 is in
  // [120, 192] and it is above him.
  int32_t slot = Make(314, 150, 0, 0, 0);
  SetUpAll();
  ObjectRecord& o = ObjectSlots[slot];
  EXPECT_EQ(o.extBottom, 48);
  o.onScreen = -1;
  Run(slot);
  EXPECT_EQ(o.state, 1);
  EXPECT_EQ(Events, (std::vector<SoundEvent>{{'v', 134}}));
  std::vector<int32_t> ys;
  for (int f = 1; f <= 42; f++) {
    Run(slot);
    ys.push_back(o.y);
    EXPECT_EQ(o.x, 150 - 3 * f);
  }
  // Down 15, 14, ... 1 while climbing back 3 a frame, then up 3 a frame.
  std::vector<int32_t> want{12, 23, 33, 42, 50, 57, 63, 68, 72, 75, 77, 78, 78, 77, 75};
  for (int32_t y = 72; y > 0; y -= 3) {
    want.push_back(y);
  }
  want.insert(want.end(), {0, 0, 0});
  EXPECT_EQ(ys, want);
  EXPECT_EQ(Events, (std::vector<SoundEvent>{{'v', 134}, {'v', 135}})) << "one dive: it passed on";

  // An attack breaks a dive off after that frame's drop.
  ClearObjectSlots();
  Events.clear();
  slot = Make(314, 150, 0, 0, 0);
  SetUpAll();
  ObjectRecord& s = ObjectSlots[slot];
  s.onScreen = -1;
  Run(slot);
  ys.clear();
  for (int f = 1; f <= 30; f++) {
    PlayerAttacking = f >= 5 ? -1 : 0;
    Run(slot);
    ys.push_back(s.y);
  }
  EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), 50);
  EXPECT_EQ(ys[5], 47);
  EXPECT_EQ(ys.back(), 0);
  EXPECT_EQ(s.state, 1);
}

TEST_F(FlyersTest, GunshipFiresEveryThirtyFramesFromItsFacingSideWhileSeen) {
  struct Case {
    int32_t x;
    bool right;
    int unseenFrom, unseenTo;
    std::vector<int> shots;
  } cases[] = {
      {-2000, true, 0, 0, {15, 45, 75}},
      {5000, false, 0, 0, {15, 45, 75}},
      {-2000, true, 40, 50, {15, 75}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " unseen " << c.unseenFrom);
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    int32_t slot = Make(330, c.x, 100, 0, 0);
    SetUpAll();
    ObjectRecord& o = ObjectSlots[slot];
    o.onScreen = -1;
    Run(slot);  // first seen: it wakes
    EXPECT_TRUE(ShotSlots(244).empty());
    std::vector<int> shots;
    for (int f = 1; f <= 90; f++) {
      o.onScreen = f >= c.unseenFrom && f <= c.unseenTo ? 0 : -1;
      int32_t x = o.x, y = o.y;
      size_t before = ShotSlots(244).size();
      Run(slot);
      std::vector<int> now = ShotSlots(244);
      if (now.size() == before) {
        continue;
      }
      shots.push_back(f);
      ASSERT_EQ(now.size(), before + 1);
      const ProjectileSlot& p = ProjectileSlots[now.back()];
      EXPECT_EQ(p.x, c.right ? x + 105 : x);
      EXPECT_EQ(p.y, y + 32);
      EXPECT_EQ(p.vx, c.right ? 4 : -4);
      EXPECT_EQ(p.vy, 1);
    }
    EXPECT_EQ(shots, c.shots);
    FreeObject(slot);
  }
}

TEST_F(FlyersTest, GunshipShrugsOffHitsForTwentyFramesAfterEachOne) {
  int32_t slot = Make(330, 300, 100, 0, 0);
  SetUpAll();
  ObjectRecord& o = ObjectSlots[slot];
  EXPECT_EQ(o.hitPoints, 10);
  EXPECT_EQ(o.armour, 2);
  o.onScreen = -1;
  Run(slot);
  struct Hit {
    int frame;
    int32_t hitPoints;
    bool operator==(const Hit&) const = default;
  };
  std::vector<Hit> hits;
  int32_t hp = o.hitPoints;
  int f = 0;
  while (o.state != 255 && f < 200) {
    f++;
    o.hitByShot = 144;  // a shot every frame, 5 against armour 2
    Run(slot);
    if (o.hitPoints != hp) {
      hp = o.hitPoints;
      hits.push_back({f, hp});
    }
  }
  EXPECT_EQ(hits, (std::vector<Hit>{{1, 7}, {22, 4}, {43, 1}, {64, 0}}));
  EXPECT_EQ(o.state, 255);
  EXPECT_EQ(PlayerBlock.Score[0], 250);
  ASSERT_FALSE(Events.empty());
  EXPECT_EQ(Events.back(), (SoundEvent{'v', 113}));
  EXPECT_EQ(EffectSlots[0].type, 198);
  EXPECT_EQ(EffectSlots[0].x, o.x - 16);
  EXPECT_EQ(EffectSlots[0].y, o.y + 34);
}

}  // namespace
