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
#include "objects/figuresfixture.h"
#include "objects/motionchecks.h"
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
  // Between arcs it climbs 5 a frame and stops at the first step at least 80
  // above the view: from 1, at -84.
  slot = Make(184, 2000, 1, 0, 0);
  ObjectRecord& between = ObjectSlots[slot];
  std::vector<int32_t> ys;
  for (int f = 0; f < 20; f++) {
    Run(slot);
    ys.push_back(between.y);
  }
  EXPECT_EQ(ys.front(), -4);
  EXPECT_EQ(ys[16], -84);
  EXPECT_EQ(ys.back(), -84);
}

// The gunship steers its middle (x + 52) and its y + 76 at the player's hot
// spot: from rest a pixel short of it on both axes it sets off towards it (a
// first step too small to show), level with it it sets off back.
TEST_F(FlyersTest, GunshipSteersItsMiddleAndItsY76AtTheHotSpot) {
  struct Case {
    int32_t dx, dy;  // its middle and y + 76 from the hot spot (160, 141)
    int32_t moveX, moveY;
    bool right;
  } cases[] = {{-1, -1, 0, 0, true}, {0, 0, -1, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    int32_t x = 160 - 52 + c.dx, y = 141 - 76 + c.dy;
    int32_t slot = Make(330, x, y, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.state = 1;
    Run(slot);
    EXPECT_EQ(o.x - x, c.moveX);
    EXPECT_EQ(o.y - y, c.moveY);
    EXPECT_EQ(o.work0 != 0, c.right);
    FreeObject(slot);
  }
}

// Left of world x -87 the flyer is gone at its next run (which it still
// completes): one that reached -87 flies on, one at -88 goes.
TEST_F(FlyersTest, FlyerGoesOnlyPast87LeftOfTheMap) {
  struct Case {
    int32_t x;  // before two runs 7 to the left
    bool gone;
  } cases[] = {{-80, false}, {-81, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    int32_t slot = Make(184, c.x, 100, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.state = 1;
    o.work2 = 5;
    Run(slot);
    Run(slot);
    EXPECT_EQ(o.type == 0, c.gone);
    FreeObject(slot);
  }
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

// What each flying or shooting enemy deals, takes, gives and fires, met as in
// play: the draw pass finds the player's hot spot in its box, the player's
// shots reach it through the projectile pass (one every frame, so that a
// pause after a hit shows as the spacing of the hits), and the points come
// when it goes down.
class FlyerFigures : public FiguresTest {};

TEST_F(FlyerFigures, ContactHitPointsArmourAndPoints) {
  struct Row {
    uint16_t type;
    int lost;        // health one touch takes from a walking player
    bool knocked;    // and whether it knocks him back into his blink
    int attacking;   // health a touch takes from an attacking player
    int32_t shot;    // the player's shot used on it
    int afterOne;    // its hit points after the first hit (0 down)
    int hits;        // hits that bring it down
    int spacing;     // frames from one hit to the next that counts
    int32_t points;  // given when it goes down
  } rows[] = {
      {94, 0, false, 0, 25, 0, 1, 0, 100},    // standing shooter
      {184, 1, true, 0, 25, 0, 1, 0, 50},     // flyer
      {313, 1, true, 0, 25, 0, 1, 0, 50},     // flyer
      {250, 0, false, 0, 25, 0, 1, 0, 100},   // chaser
      {314, 1, false, 0, 25, 0, 1, 0, 100},   // swooper
      {330, 7, true, 0, 434, 7, 4, 21, 250},  // gunship: armour 2 against a flame of 5
      {334, 0, false, 0, 25, 0, 1, 0, 50},    // sniper
  };
  Load({25, 434, 24, 29, 126, 198, 244, 246, 335});
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    for (int attack = 0; attack < 2; attack++) {
      SCOPED_TRACE(attack ? "attacking" : "walking");
      Heal();
      PlayerAttacking = attack ? -1 : 0;  // an attack of no power: only the rule shows
      Touching t = FirstTouch(Place(r.type, 500, 400, 0, 0));
      EXPECT_EQ(t.lost, attack ? r.attacking : r.lost);
      if (!attack) {
        EXPECT_EQ(t.knocked, r.knocked);
      }
    }
    PlayerAttacking = 0;
    Heal();
    Downing d = ShootDown(Place(r.type, 500, 400, 0, 0), r.shot);
    ExpectDowned(d, r.afterOne, r.hits, r.spacing);
    EXPECT_EQ(Score(), r.points);
  }
}

// The shots a player dodges: each shooter in view of a player who stands
// still beside it, the frames on which its shots leave it.
TEST_F(FlyerFigures, ShotTimings) {
  struct Row {
    uint16_t type;
    int32_t shot;
    std::vector<int> frames;
  } rows[] = {
      {94, 24, {50, 100, 150, 200, 250}},                      // standing shooter
      {250, 246, {120, 240}},                                  // chaser
      {330, 244, {16, 46, 76, 106, 136, 166, 196, 226, 256}},  // gunship: wakes on frame 1
      {334,
       335,
       {14, 28, 42, 56, 70, 84, 98, 112, 126, 140, 154, 168, 182, 196, 210, 224, 238, 252}},  // sniper
  };
  Load({24, 244, 246, 335});
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    Heal();
    Place(r.type, 500, 400, 0, 0);
    StandPlayerAt(400, 500);
    EXPECT_EQ(ShotFrames(r.shot, 260, [] {}), r.frames);
  }
}

// The flyer's arcs, with the player standing still: each arc dives 120
// pixels and climbs back to the height it started from, 7 pixels a frame
// sideways towards the side the player was on as it started, so that it
// swings to and fro over him with the same turning points.
TEST_F(FlyerFigures, FlyerSwingsToAndFroOverThePlayerInArcsOf120) {
  int32_t slot = Place(184, 445, 300, 0, 0);
  const ObjectRecord& o = ObjectSlots[slot];
  StandPlayerAt(600, 440);  // the view is x 440..759, y 299..498
  TurnLog turns;
  int32_t lowest = o.y, highest = o.y;
  for (int f = 0; f < 130; f++) {
    int32_t x = o.x;
    int32_t y = o.y;
    Frame();
    Heal();
    lowest = std::max(lowest, o.y);
    highest = std::min(highest, o.y);
    if (o.x != x) {
      ASSERT_EQ(std::abs(o.x - x), 7) << "frame " << f;
    }
    if (turns.Step(x, o.x)) {
      EXPECT_EQ(y, 300) << "a turn at the height it started from";
    }
  }
  EXPECT_EQ(turns.Turns(), (std::vector<int32_t>{669, 445, 669, 445}));
  EXPECT_EQ(highest, 300);
  EXPECT_EQ(lowest, 420);
}

// The chaser flies at 2 pixels a frame on each axis until it holds beside
// the player: from his left it stops at his x, from his right at most 72
// beyond it (a pixel short when its steps do not meet the spot), 30 below
// his top; there it stays.
TEST_F(FlyerFigures, ChaserHoldsBesideThePlayerFromEitherSide) {
  struct Row {
    int32_t dx, dy;  // where it starts from the player's left x and top + 30
    int32_t holdX;   // where it holds, from his left x
  } rows[] = {{-100, -62, 0}, {-101, 62, 1}, {172, -62, 72}, {173, 62, 71}};
  Load({246});
  for (const Row& r : rows) {
    SCOPED_TRACE(r.dx);
    StandPlayerAt(600, 500);
    int32_t left = PlayerScreenX + CameraX;
    int32_t height = PlayerScreenY + CameraY + 30;
    int32_t slot = Place(250, left + r.dx, height + r.dy, 0, 0);
    const ObjectRecord& o = ObjectSlots[slot];
    for (int f = 0; f < 120; f++) {
      int32_t x = o.x, y = o.y;
      Frame();
      Heal();
      TakeShots(246);
      if (f < 30) {
        ASSERT_EQ(std::abs(o.x - x), 2) << "frame " << f;
        ASSERT_EQ(std::abs(o.y - y), 2) << "frame " << f;
      }
    }
    for (int f = 0; f < 20; f++) {
      Frame();
      TakeShots(246);
      ASSERT_EQ(o.x - left, r.holdX) << "frame " << f;
      ASSERT_EQ(o.y, height) << "frame " << f;
    }
  }
}

// Once woken the swooper patrols the top of the view 3 pixels a frame, turning
// at the first step that reaches the view's left edge or its right edge (320
// on); where the view moves down it comes down 3 a frame to its top.
TEST_F(FlyerFigures, SwooperPatrolsTheViewTurningAtItsEdges) {
  StandPlayerAt(600, 500);
  const int32_t left = CameraX;
  // Woken over the player, 121 into the view: its steps reach 2 past the left
  // edge and 322 on.
  int32_t slot = Place(314, left + 121, CameraY, 0, 0);
  const ObjectRecord& o = ObjectSlots[slot];
  TurnLog turns;
  for (int f = 0; f < 500 && turns.Turns().size() < 4; f++) {
    int32_t x = o.x;
    Frame();
    Heal();
    if (o.x == x) {
      continue;
    }
    ASSERT_EQ(std::abs(o.x - x), 3) << "frame " << f;
    turns.Step(x - left, o.x - left);
  }
  EXPECT_EQ(turns.Turns(), (std::vector<int32_t>{-2, 322, -2, 322}));
  // Far from the player now, back at the top of the view after its last dive:
  // the view moves 30 down under it.
  FramesUntil(20, [&] { return o.y == CameraY; });
  ASSERT_EQ(o.y, CameraY);
  StandPlayerAt(600, 530);
  std::vector<int32_t> gaps;
  for (int f = 0; f < 12; f++) {
    Frame();
    gaps.push_back(o.y - CameraY);
  }
  EXPECT_EQ(gaps, (std::vector<int32_t>{-27, -24, -21, -18, -15, -12, -9, -6, -3, 0, 0, 0}));
}

// A standing shooter shot down: its body hops up 5 and falls, faster by a
// pixel every second frame up to 20 a frame, and holds that speed down to
// the ground, where it bursts.
TEST_F(FlyerFigures, ShooterBodyFallsAtMostTwentyAFrameToTheGround) {
  constexpr int32_t kFloor = 1184;
  FloorAt(kFloor);
  Load({25, 29});
  int32_t slot = Place(94, 500, 100, 0, 0);
  const ObjectRecord& o = ObjectSlots[slot];
  StandPlayerAt(560, 200);
  Shoot(slot, 25);
  FramesUntil(3, [&] { return o.state != 0; });
  ASSERT_EQ(o.state, 1);
  StandPlayerAt(600, 1000);
  std::vector<int32_t> falls;
  for (int f = 0; f < 200 && o.type == 94; f++) {
    int32_t y = o.y;
    Frame();
    if (o.type == 94) {
      falls.push_back(o.y - y);
    }
  }
  ASSERT_GT(falls.size(), 80u);
  EXPECT_EQ(falls[0], -5);
  EXPECT_EQ(ExpectTopHeldFrom(falls, 20, 50), 50u);
  EXPECT_EQ(o.type, 0);
}

// The gunship steers at the player standing still with inertia: its speeds
// grow a step a frame, to at most 7 pixels a frame down and 3 either way
// across, so that it swings past him and back, its middle about his hot spot
// and its y + 76 about his feet: the first turning points of its swing.
TEST_F(FlyerFigures, GunshipSwingsAboutThePlayerWithItsInertia) {
  Load({244});
  StandPlayerAt(600, 500);
  int32_t slot = Place(330, 600 - 52 - 150, 500 - 76 - 150, 0, 0);
  const ObjectRecord& o = ObjectSlots[slot];
  // Its middle from his hot spot, its y + 76 from his feet.
  auto middle = [](int32_t x) { return x + 52 - 600; };
  auto foot = [](int32_t y) { return y + 76 - 500; };
  TurnLog turnsX, turnsY;
  int32_t down = 0, up = 0, across = 0;
  for (int f = 0; f < 300; f++) {
    int32_t x = o.x, y = o.y;
    StandPlayerAt(600, 500);
    Frame();
    Heal();
    TakeShots(244);
    down = std::max(down, o.y - y);
    up = std::max(up, y - o.y);
    across = std::max(across, std::abs(o.x - x));
    turnsX.Step(middle(x), middle(o.x));
    turnsY.Step(foot(y), foot(o.y));
  }
  EXPECT_EQ(down, 7);
  EXPECT_EQ(up, 7);
  EXPECT_EQ(across, 3);
  std::vector<int32_t> firstX = turnsX.Turns(), firstY = turnsY.Turns();
  firstX.resize(3);
  firstY.resize(3);
  EXPECT_EQ(firstX, (std::vector<int32_t>{21, -18, 15}));
  EXPECT_EQ(firstY, (std::vector<int32_t>{53, -52, 53}));
}

}  // namespace
