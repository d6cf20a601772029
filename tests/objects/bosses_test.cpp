// Bosses: the blink after a hit, the boss bar from start to defeat, the
// bursts and the group fired; the walker's leap, the flyer's next move, the
// reflector hurt only by its own shots and its one crate.
#include "objects/bosses.h"

#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "level/effects.h"
#include "level/hud.h"
#include "level/levelfixture.h"
#include "level/levelpalette.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/triggers.h"
#include "media/sprites.h"
#include "objects/familyfixture.h"
#include "objects/figuresfixture.h"
#include "objects/objs.h"
#include "shell/random.h"

namespace {

constexpr uint16_t kTurret = 438;  // goes to state 1 when its group fires: the group watcher
constexpr int32_t kShot5 = 144;    // a shot worth 5 points
constexpr int32_t kBurst = 29;

class BossTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ClearEffects();
    CameraX = CameraY = 0;
    PlayerHotX = 160;  // the fixture's player: box x 120..200, y 59..141
    PlayerHotY = 141;
    PlayerAttacking = PlayerInvincible = 0;
    BossBarMode = 0;
    PlayerBlock.BossBarValue = PlayerBlock.BossBarMax = 0;
    PlayerBlock.ShieldType = SHIELD_NONE;
    PlayerBlock.StoredItems[0] = 0;
    PaletteFxLock = 0;
    BlinkCounter = 0;
    CameraLimits = CameraLimitsRecord{0, 0, 4000, 1000};
  }
  void TearDown() override {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ClearEffects();
    PaletteFxLock = 0;
    BossBarMode = 0;
    TriggerToggle = 0;
    FamilyTest::TearDown();
  }
  int32_t MakeBoss(uint16_t type, int32_t x, int32_t y, uint8_t param1, uint8_t param2) {
    int32_t slot = Make(type, x, y, param1, param2);
    SetUpAll();
    ObjectSlots[slot].onScreen = -1;
    return slot;
  }
  int Effects(int32_t type) const {
    int n = 0;
    for (const EffectSlot& e : EffectSlots) {
      n += e.type == type ? 1 : 0;
    }
    return n;
  }
  int Shots(int32_t type) const {
    int n = 0;
    for (const ProjectileSlot& p : ProjectileSlots) {
      n += p.type == type ? 1 : 0;
    }
    return n;
  }
  // Keeps every effect slot busy: SpawnEffect then draws nothing.
  void FillEffects() {
    for (EffectSlot& e : EffectSlots) {
      e.type = kBurst;
    }
  }
};

// One row per boss that blinks. The fight function puts a fresh boss into a
// fighting state; blink names its counter.
struct BlinkRow {
  uint16_t type;
  uint8_t param2;
  uint16_t hitPoints, armour;
  int bit;
  std::function<void(ObjectRecord&)> fight;
  std::function<int32_t(const ObjectRecord&)> blink;
};

const std::vector<BlinkRow>& BlinkRows() {
  static const std::vector<BlinkRow> rows = {
      {72, 0, 20, 0, 2, [](ObjectRecord& o) { o.state = 1; }, [](const ObjectRecord& o) { return o.work3; }},
      {80, 0, 60, 0, 4, [](ObjectRecord& o) { o.state = 1; }, [](const ObjectRecord& o) { return o.work3; }},
      {438, 0, 45, 1, 2, [](ObjectRecord& o) { o.state = 1; }, [](const ObjectRecord& o) { return o.work3; }},
      {439, 0, 85, 4, 2, [](ObjectRecord& o) { o.state = 1; }, [](const ObjectRecord& o) { return o.work3; }},
  };
  return rows;
}

TEST_F(BossTest, NoDamageWhileBlinkingAndTheHideBitFollowsTheCounter) {
  for (const BlinkRow& r : BlinkRows()) {
    SCOPED_TRACE(r.type);
    int32_t slot = MakeBoss(r.type, 2000, 100, 0, r.param2);
    ObjectRecord& o = ObjectSlots[slot];
    ASSERT_EQ(o.hitPoints, r.hitPoints);
    ASSERT_EQ(o.armour, r.armour);
    r.fight(o);
    SetBossBar(o.hitPoints, o.hitPoints);
    const uint16_t hit = static_cast<uint16_t>(r.hitPoints - (5 - r.armour));

    o.hitByShot = kShot5;
    Run(slot);
    EXPECT_EQ(o.hitPoints, hit);
    EXPECT_EQ(o.hitByShot, 0);
    EXPECT_EQ(PlayerBlock.BossBarValue, hit);
    EXPECT_EQ(PlayerBlock.BossBarMax, r.hitPoints);
    EXPECT_EQ(r.blink(o), 49);
    EXPECT_EQ((o.drawFlags & DRAW_HIDDEN) != 0, (49 & r.bit) != 0);

    // 49 more frames: every shot is left where the projectiles put it.
    bool hidden = false, shown = false;
    for (int f = 48; f >= 0; f--) {
      o.hitByShot = kShot5;
      Run(slot);
      ASSERT_EQ(o.hitPoints, hit) << f;
      ASSERT_EQ(o.hitByShot, kShot5) << f;
      ASSERT_EQ(r.blink(o), f);
      ASSERT_EQ((o.drawFlags & DRAW_HIDDEN) != 0, (f & r.bit) != 0) << f;
      hidden = hidden || (o.drawFlags & DRAW_HIDDEN);
      shown = shown || !(o.drawFlags & DRAW_HIDDEN);
    }
    EXPECT_TRUE(hidden && shown);
    // The blink is over: the next shot counts.
    Run(slot);
    EXPECT_LT(o.hitPoints, hit);
    EXPECT_FALSE(o.drawFlags & DRAW_HIDDEN);
    FreeObject(slot);
  }
}

// From the first frame on screen to the end: the bar, the bursts and the
// switch group, watched by a turret that the group wakes.
TEST_F(BossTest, BarBurstsAndGroupFromStartToDefeat) {
  struct Case {
    uint16_t type;
    uint8_t param1;
    int startTag;  // group fired at the start, -1 none
    int endTag;    // group fired when gone, -1 none
    int perBurst;  // effects of one burst
    int bursts;    // bursts before it goes
    int period;    // frames from burst to burst
    int tail;      // frames after the last burst
    bool removed;  // freed at the end (else stays, inert)
  } cases[] = {
      {72, 7, -1, 7, 4, 50, 3, 2, true},    {80, 7, 7, 8, 5, 20, 5, 1, true},
      {80, 255, 255, 0, 5, 20, 5, 1, true},  // the byte tag wraps
      {439, 7, 7, -1, 0, 0, 0, 0, false},   {438, 7, -1, -1, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " tag " << int(c.param1));
    BossBarMode = 0;
    int32_t slot = MakeBoss(c.type, 2000, 100, c.param1, 0);
    ObjectRecord& o = ObjectSlots[slot];
    int32_t atStart = c.startTag >= 0 ? Make(kTurret, 5000, 100, static_cast<uint8_t>(c.startTag), 0) : -1;
    int32_t atEnd = c.endTag >= 0 ? Make(kTurret, 5000, 100, static_cast<uint8_t>(c.endTag), 0) : -1;
    if (c.type == kTurret) {
      o.state = 1;  // its bomber's group woke it
      SetBossBar(o.hitPoints, o.hitPoints);
    }
    const uint16_t full = o.hitPoints;

    Run(slot);
    EXPECT_EQ(BossBarMode, 1);
    EXPECT_EQ(PlayerBlock.BossBarValue, full);
    EXPECT_EQ(PlayerBlock.BossBarMax, full);
    if (atStart >= 0) {
      EXPECT_EQ(ObjectSlots[atStart].state, 1) << "group fired at the start";
    }
    if (atEnd >= 0 && atEnd != atStart) {
      EXPECT_EQ(ObjectSlots[atEnd].state, 0);
    }

    o.hitByShot = kShot5;
    Run(slot);
    uint16_t left = o.hitPoints;
    EXPECT_LT(left, full);
    EXPECT_EQ(PlayerBlock.BossBarValue, left);
    EXPECT_EQ(PlayerBlock.BossBarMax, full);

    for (int f = 0; f < 49; f++) {
      Run(slot);
    }
    o.hitPoints = 1;
    o.hitByShot = kShot5;
    ClearEffects();
    Run(slot);
    EXPECT_EQ(o.state, 250);
    EXPECT_EQ(BossBarMode, 1);
    EXPECT_EQ(PlayerBlock.BossBarValue, 0);
    EXPECT_EQ(PlayerBlock.BossBarMax, full);
    EXPECT_FALSE(o.drawFlags & DRAW_HIDDEN);

    if (!c.removed) {
      // Inert: stays drawn, never shoots, never hurts, never hides the bar.
      memset(ProjectileSlots, 0, sizeof ProjectileSlots);
      uint16_t health = PlayerBlock.Health[0] = 20;
      Touch(slot);
      int32_t x = o.x;
      for (int f = 0; f < 300; f++) {
        o.hitByShot = kShot5;
        Run(slot);
      }
      EXPECT_EQ(o.type, c.type);
      EXPECT_EQ(o.state, 250);
      EXPECT_EQ(o.x, x);
      EXPECT_EQ(Shots(24) + Shots(354), 0);
      EXPECT_EQ(PlayerBlock.Health[0], health);
      EXPECT_EQ(BossBarMode, 1);
      EXPECT_EQ(Effects(kBurst), 0);
    } else {
      // Bursts every few frames; counted from the defeat.
      int frames = 0;
      int bursts = 0;
      while (o.type == c.type && frames < 1000) {
        ClearEffects();
        o.hitByShot = kShot5;  // a dying boss takes no more hits
        Run(slot);
        frames++;
        int n = Effects(kBurst);
        if (n != 0) {
          EXPECT_EQ(n, c.perBurst);
          bursts++;
        }
      }
      EXPECT_EQ(o.type, 0);
      EXPECT_EQ(bursts, c.bursts);
      // The first burst comes within one period of the defeat.
      EXPECT_LE(frames, c.bursts * c.period + c.tail);
      EXPECT_GT(frames, (c.bursts - 1) * c.period + c.tail);
      EXPECT_EQ(BossBarMode, 0);
      EXPECT_EQ(ObjectSlots[atEnd].state, 1) << "group fired at the end";
      EXPECT_EQ(PaletteFxLock, c.type == 72 ? -1 : 0);
    }
    PaletteFxLock = 0;
    ClearObjectSlots();
    ObjectCount = 0;
    ResetOpenSlots();
  }
}

TEST_F(BossTest, WalkerLeapsOnlyWithThePlayerInItsSpan) {
  // With every effect slot busy the walk draws nothing itself: each draw
  // is the leap's.
  FillEffects();
  int32_t slot = MakeBoss(72, 400, 100, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  Run(slot);  // start
  EXPECT_EQ(o.y, 116);
  EXPECT_EQ(o.work1, 80);
  EXPECT_EQ(o.work2, 400);

  // Far away: paces between its turning points without a single draw.
  PlayerHotX = 1000;
  Srand(5);
  uint64_t state = RandState;
  int32_t minX = o.x, maxX = o.x;
  for (int f = 0; f < 2000; f++) {
    Run(slot);
    minX = std::min(minX, o.x);
    maxX = std::max(maxX, o.x);
    ASSERT_LE(o.state, 2);
  }
  EXPECT_EQ(RandState, state);
  EXPECT_EQ(minX, 80);
  EXPECT_EQ(maxX, 400);

  // In the span: one draw a frame, the leap on the first draw that is 0 mod 100.
  for (uint32_t seed : {1u, 77u}) {
    SCOPED_TRACE(seed);
    o.state = 1;
    o.x = o.work2;
    PlayerHotX = 3000;  // moved with the boss: the hot spot's world x stays in [x, x + 220]
    Srand(seed);
    int expected = 1;
    while (Rand() % 100 != 0) {
      expected++;
    }
    Srand(seed);
    int frames = 0;
    while (o.state != 3 && frames < 5000) {
      PlayerHotX = o.x + 100;
      Run(slot);
      frames++;
    }
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(o.tick, 0);
  }

  // The crouch, the leap and the landing back on its height.
  int32_t ground = o.y;
  for (int f = 0; f < 50; f++) {
    Run(slot);
  }
  EXPECT_EQ(o.state, 4);
  EXPECT_EQ(Boss72JumpSpeed, 35);
  EXPECT_EQ(Boss72GroundY, ground);
  int32_t top = o.y;
  while (o.state == 4) {
    Run(slot);
    top = std::min(top, o.y);
  }
  EXPECT_LT(top, ground - 150);
}

TEST_F(BossTest, FlyerPicksItsNextMoveFromTheTable) {
  static const uint8_t kTable[12] = {6, 1, 1, 9, 9, 9, 9, 5, 5, 5, 5, 5};
  std::vector<bool> seen(11, false);
  for (uint32_t seed = 1; seed <= 40; seed++) {
    SCOPED_TRACE(seed);
    int32_t slot = MakeBoss(80, 500, 100, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.state = 4;
    o.y = o.work1 - 2;
    Srand(seed);
    uint8_t expected = kTable[Rand() % 12];
    Srand(seed);
    Run(slot);  // still descending: no draw
    EXPECT_EQ(o.state, 4);
    EXPECT_EQ(o.y, o.work1 + 2);
    Run(slot);
    EXPECT_EQ(o.y, o.work1);
    EXPECT_EQ(o.state, expected);
    seen[expected] = true;
    FreeObject(slot);
  }
  EXPECT_TRUE(seen[1] && seen[5] && seen[6] && seen[9]);
}

TEST_F(BossTest, FlyerTauntsAndAHitEndsTheHover) {
  int32_t slot = MakeBoss(80, 500, 100, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  o.state = 6;
  Run(slot);
  EXPECT_STREQ(HudMessageText, "\"SURRENDER, QUORVANK!\"");
  EXPECT_EQ(o.state, 7);
  // Bobs within 3 of its home height.
  for (int f = 0; f < 40; f++) {
    Run(slot);
    ASSERT_LE(std::abs(o.y - o.work1), 3);
  }
  Events.clear();
  o.hitByShot = kShot5;
  Run(slot);
  EXPECT_EQ(o.state, 1);
  EXPECT_NE(std::find(Events.begin(), Events.end(), SoundEvent{'v', 56}), Events.end());
}

TEST_F(BossTest, FlyByCrossesOnceWithoutTheBar) {
  CameraX = 1000;
  int32_t slot = MakeBoss(80, 1500, 100, 3, 1);
  ObjectRecord& o = ObjectSlots[slot];
  int32_t watcher = Make(kTurret, 5000, 100, 3, 0);
  Run(slot);
  EXPECT_EQ(o.x, 1000 - 280 + 20);
  EXPECT_EQ(ObjectSlots[watcher].state, 0);
  int bombs = 0, frames = 0;
  while (o.type == 80 && frames < 1000) {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    Run(slot);
    bombs += Shots(24);
    frames++;
    ASSERT_TRUE(o.type == 0 || o.state <= 2);
  }
  EXPECT_EQ(o.type, 0);
  EXPECT_GT(bombs, 0);
  EXPECT_EQ(BossBarMode, 0);
  std::vector<SoundEvent> sounds;
  for (const SoundEvent& e : Events) {
    if (e.kind != 's') {
      sounds.push_back(e);
    }
  }
  // The engine once, never looped, and the voice.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundEvent{'p', 92}), 1);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundEvent{'l', 92}), 0);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundEvent{'v', 5}), 1);
}

TEST_F(BossTest, ReflectorHurtOnlyByItsOwnShotsSentBack) {
  int32_t slot = MakeBoss(243, 300, 20, 9, 0);
  ObjectRecord& o = ObjectSlots[slot];
  Run(slot);
  EXPECT_EQ(o.state, 2);
  EXPECT_EQ(BossBarMode, 1);
  EXPECT_EQ(PlayerBlock.BossBarMax, 40);
  o.state = 1;

  // Ordinary shots, the attack, invincibility: nothing.
  PlayerAttacking = PlayerInvincible = -1;
  PlayerBlock.Health[0] = 20;
  Touch(slot);
  o.hitByShot = kShot5;
  Events.clear();
  Run(slot);
  EXPECT_EQ(o.hitPoints, 40);
  EXPECT_EQ(o.state, 1);
  std::vector<int> played = Played();
  EXPECT_NE(std::find(played.begin(), played.end(), 95), played.end()) << "contact hurts even an attacker";
  PlayerAttacking = PlayerInvincible = 0;
  Touch(slot, false);

  o.hitByShot = 244;
  Events.clear();
  Run(slot);
  EXPECT_EQ(o.hitPoints, 39);
  EXPECT_EQ(o.hitByShot, 0);
  EXPECT_EQ(o.state, 2);
  EXPECT_EQ(PlayerBlock.BossBarValue, 39);
  EXPECT_EQ(PlayerBlock.BossBarMax, 40);
  EXPECT_NE(std::find(Events.begin(), Events.end(), SoundEvent{'p', 40}), Events.end());
}

TEST_F(BossTest, ReflectorDropsOneCrateAtATime) {
  int32_t slot = MakeBoss(243, 300, 20, 9, 0);
  ObjectRecord& o = ObjectSlots[slot];
  Run(slot);
  auto leave = [&]() {
    o.state = 2;
    o.y = 20;
    while (o.state == 2) {
      Run(slot);
    }
    EXPECT_EQ(o.state, 3);
  };
  auto crates = []() {
    int n = 0;
    for (const ObjectRecord& r : ObjectSlots) {
      n += r.type == 12 ? 1 : 0;
    }
    return n;
  };
  leave();
  ASSERT_EQ(crates(), 1);
  int32_t crate = o.work4;
  EXPECT_EQ(ObjectSlots[crate].x, o.x - 63);
  EXPECT_EQ(ObjectSlots[crate].param1, 255);
  leave();
  EXPECT_EQ(crates(), 1) << "never a second while the first stands";

  // Broken, its slot given to another object: a new crate comes.
  FreeObject(crate);
  int32_t other = Make(kTurret, 10, 10, 0, 0);
  ASSERT_EQ(other, crate);
  leave();
  EXPECT_EQ(crates(), 1);
  EXPECT_NE(o.work4, crate);
  FreeObject(o.work4);

  // A stored reserve or the fire shield: no crate.
  PlayerBlock.StoredItems[0] = 1;
  leave();
  PlayerBlock.StoredItems[0] = 0;
  PlayerBlock.ShieldType = SHIELD_FIRE;
  leave();
  EXPECT_EQ(crates(), 0);

  // Defeated while the crate's old slot holds something else: that stays.
  EXPECT_EQ(ObjectSlots[other].type, kTurret);
  o.work4 = other;
  int32_t watcher = Make(kTurret, 5000, 100, 9, 0);
  o.state = 1;
  o.hitPoints = 1;
  o.hitByShot = 244;
  int32_t maxY = CameraLimits.maxY;
  Run(slot);
  EXPECT_EQ(o.state, 255);
  EXPECT_EQ(BossBarMode, 0);
  EXPECT_EQ(CameraLimits.maxY, maxY + 64);
  EXPECT_EQ(PaletteFxLock, -1);
  int frames = 0;
  while (o.type == 243 && frames < 500) {
    o.hitByShot = 244;
    Run(slot);
    frames++;
  }
  EXPECT_EQ(o.type, 0);
  EXPECT_EQ(ObjectSlots[other].type, kTurret);
  EXPECT_EQ(ObjectSlots[watcher].state, 1);
}

TEST_F(BossTest, ReflectorFallsOnlyWithItsLastHitPoint) {
  int32_t slot = MakeBoss(243, 300, 20, 9, 0);
  ObjectRecord& o = ObjectSlots[slot];
  Run(slot);
  int32_t maxY = CameraLimits.maxY;
  auto hit = [&]() {
    o.state = 1;  // back at its volley
    o.y = 20;
    o.hitByShot = 244;
    Run(slot);
  };
  // Worn down from its 40 points to 2 by its own returned shots.
  while (o.hitPoints > 2) {
    hit();
  }
  EXPECT_EQ(PlayerBlock.BossBarValue, 2);
  hit();
  EXPECT_EQ(o.hitPoints, 1);
  EXPECT_EQ(o.state, 2);
  EXPECT_EQ(BossBarMode, 1);
  EXPECT_EQ(PlayerBlock.BossBarValue, 1);
  EXPECT_EQ(CameraLimits.maxY, maxY);
  EXPECT_EQ(PaletteFxLock, 0);
  hit();
  EXPECT_EQ(o.hitPoints, 0);
  EXPECT_EQ(o.state, 255);
  EXPECT_EQ(BossBarMode, 0);
  EXPECT_EQ(CameraLimits.maxY, maxY + 64);
  EXPECT_EQ(PaletteFxLock, -1);
  // It hops 10 up and falls, a pixel a frame faster every second frame, until
  // it is gone below the view.
  std::vector<int32_t> steps;
  for (int f = 0; f < 100 && o.type == 243; f++) {
    int32_t y = o.y;
    Run(slot);
    steps.push_back(o.y - y);
  }
  ASSERT_EQ(o.type, 0);
  EXPECT_EQ(steps.size(), 52u);  // 90 up, 270 down to 200
  EXPECT_EQ(steps[0], -9);
  EXPECT_EQ(steps[1], -9);
  EXPECT_EQ(steps[2], -8);
}

TEST_F(BossTest, ReflectorFreesItsOwnCrateWhenGone) {
  int32_t slot = MakeBoss(243, 300, 20, 9, 0);
  ObjectRecord& o = ObjectSlots[slot];
  Run(slot);
  while (o.state == 2) {
    Run(slot);
  }
  int32_t crate = o.work4;
  ASSERT_EQ(ObjectSlots[crate].type, 12);
  o.state = 1;
  o.hitPoints = 1;
  o.hitByShot = 244;
  while (o.type == 243) {
    Run(slot);
  }
  EXPECT_EQ(ObjectSlots[crate].type, 0);
}

// The last hit lands at any count of the volley: the fall away must still end
// with the boss gone and its group fired.
TEST_F(BossTest, ReflectorFallsAwayWhateverTheVolleyCountAtTheLastHit) {
  for (int runs = 0; runs < 20; runs++) {
    SCOPED_TRACE(runs);
    ClearObjectSlots();
    int32_t slot = MakeBoss(243, 300, 20, 9, 0);
    int32_t watcher = Make(kTurret, 5000, 100, 9, 0);
    ObjectRecord& o = ObjectSlots[slot];
    Run(slot);
    o.state = 1;
    o.tick = 0;
    o.y = 20;
    o.work1 = -1000;  // no volley ends it early
    for (int f = 0; f < runs; f++) {
      Run(slot);
    }
    o.hitPoints = 1;
    o.hitByShot = 244;
    Run(slot);
    ASSERT_EQ(o.state, 255);
    int frames = 0;
    while (o.type == 243 && frames < 200) {
      Run(slot);
      frames++;
    }
    EXPECT_EQ(o.type, 0) << "it never left";
    EXPECT_EQ(ObjectSlots[watcher].state, 1) << "its group never fired";
  }
}

TEST_F(BossTest, BomberWakesItsTurretsAndFollowsThePlayer) {
  int32_t bomber = MakeBoss(439, 400, 20, 5, 0);
  int32_t near = Make(kTurret, 600, 100, 5, 0);
  int32_t other = Make(kTurret, 700, 100, 6, 0);
  SetUpAll();
  ASSERT_EQ(ObjectSlots[near].state, 0);
  for (int f = 0; f < 30; f++) {
    Run(near);
  }
  EXPECT_EQ(Shots(354), 0) << "asleep until the group fires";
  Run(bomber);
  EXPECT_EQ(ObjectSlots[near].state, 1);
  EXPECT_EQ(ObjectSlots[other].state, 0);
  // The player's world x is 120: one pixel a frame toward it.
  EXPECT_EQ(ObjectSlots[bomber].x, 399);
  for (int f = 0; f < 45; f++) {
    Run(near);
  }
  EXPECT_EQ(Shots(354), 1);
  // With the player on its right it comes a pixel a frame the other way and
  // holds over his x.
  CameraX = 404 - PlayerScreenX;
  Run(bomber);
  Run(bomber);
  EXPECT_EQ(ObjectSlots[bomber].x, 401);
  for (int f = 0; f < 8; f++) {
    Run(bomber);
  }
  EXPECT_EQ(ObjectSlots[bomber].x, 404);
  // And from his right it holds over his x too.
  CameraX = 400 - PlayerScreenX;
  for (int f = 0; f < 8; f++) {
    Run(bomber);
  }
  EXPECT_EQ(ObjectSlots[bomber].x, 400);
}

// What each boss deals and takes, met as in play: the draw pass finds the
// player's hot spot in its box, the player's shots reach it through the
// projectile pass, one every frame, so that its 50 blink frames show as the
// spacing of the hits that count. The turret is woken by its bomber's group.
class BossFigures : public FiguresTest {
 protected:
  int32_t PlaceBoss(uint16_t type) {
    if (type != kTurret) {
      return Place(type, 400, 400, 5, 0);
    }
    Place(439, 500, 400, 5, 0);  // in view beside it
    int32_t turret = Make(kTurret, 400, 400, 5, 0);
    SetUpAll();
    Load({kTurret});
    return turret;
  }
};

TEST_F(BossFigures, ContactHitPointsAndArmour) {
  struct Row {
    uint16_t type;
    int walking;    // health one touch takes from a walking player
    int attacking;  // and from an attacking one
    int32_t shot;   // the player's shot used on it
    int afterOne;   // its hit points after the first hit (-1: none hits)
    int hits;       // hits that take its last point
    int downed;     // health a touch takes once it is down (-1: not tried)
  } rows[] = {
      {72, 1, 0, 25, 19, 20, 1},     // walker: it hurts while it bursts
      {80, 1, 0, 25, 59, 60, 1},     // flyer: likewise
      {243, 3, 3, 25, -1, 0, -1},    // reflector: only its own shots sent back
      {438, 1, 0, 235, 44, 45, -1},  // turret: armour 1 against a laser of 2 (its bomber beside it)
      {439, 1, 0, 434, 84, 85, 0},   // bomber: armour 4 against a flame of 5; inert when down
  };
  ResetLevelFixture(100, 40);  // room for the flyer's sweep
  Load({25, 235, 434, 24, 29, 85, 86, 244, 354, 12, 87});
  FloorAt(512);  // the walker's ground
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    for (int attack = 0; attack < 2; attack++) {
      SCOPED_TRACE(attack ? "attacking" : "walking");
      Heal();
      PlayerAttacking = attack ? -1 : 0;  // an attack of no power: only the rule shows
      Touching t = FirstTouch(PlaceBoss(r.type));
      EXPECT_EQ(t.lost, attack ? r.attacking : r.walking);
      EXPECT_EQ(t.knocked, t.lost != 0);
    }
    PlayerAttacking = 0;
    Heal();
    int32_t slot = PlaceBoss(r.type);
    Downing d = ShootDown(slot, r.shot, 20000);
    EXPECT_EQ(d.afterOne, r.afterOne);
    EXPECT_EQ(static_cast<int>(d.hitFrames.size()), r.hits);
    // The flyer is out of reach now and then; no hit counts within a blink.
    std::vector<int> spacings;
    for (size_t i = 1; i < d.hitFrames.size(); i++) {
      spacings.push_back(d.hitFrames[i] - d.hitFrames[i - 1]);
    }
    if (!spacings.empty()) {
      EXPECT_EQ(spacings[0], 50);
      EXPECT_EQ(*std::min_element(spacings.begin(), spacings.end()), 50);
    }
    if (r.downed >= 0) {
      Heal();
      EXPECT_EQ(FirstTouch(slot).lost, r.downed);
    }
  }
}

// The walker as a player in its span meets it: it paces 5 a frame either way;
// each of its two leaps (from the crouch and after its shots) rises 187
// pixels, slowing by a third of a pixel a frame, and falls faster by a third
// of a pixel a frame up to 10 a frame: onto the floor after the first, back
// to the height it walks at after the second.
TEST_F(BossFigures, WalkerPacesLeapsAndFallsAtItsSpeeds) {
  Load({85, 86});
  FloorAt(512);
  int32_t slot = Place(72, 600, 400, 0, 0);
  const ObjectRecord& o = ObjectSlots[slot];
  std::vector<int32_t> rises, falls, paces;
  int32_t walkY = -1;
  bool back = false;
  for (int f = 1; f <= 3000 && !back; f++) {
    StandPlayerAt(o.x + 110, o.y + 100);  // in its span, below its box
    uint8_t state = o.state;
    int32_t x = o.x, y = o.y;
    Frame();
    TakeShots(86);
    Heal();
    if ((state == 1 || state == 2) && o.x != x) {
      paces.push_back(std::abs(o.x - x));
      walkY = o.y;
    }
    if ((state == 3 || state == 7) && (o.state == 4 || o.state == 8)) {
      rises.push_back(0);
      falls.push_back(0);
    }
    if (state == 4 || state == 8) {
      rises.back() += y - o.y;
    }
    if (state == 5 || state == 9) {
      falls.back() = std::max(falls.back(), o.y - y);
    }
    back = state == 9 && o.state == 1;
  }
  ASSERT_TRUE(back);
  EXPECT_EQ(o.y, walkY);
  ASSERT_FALSE(paces.empty());
  EXPECT_EQ(*std::min_element(paces.begin(), paces.end()), 5);
  EXPECT_EQ(*std::max_element(paces.begin(), paces.end()), 5);
  EXPECT_EQ(rises, (std::vector<int32_t>{187, 187}));
  EXPECT_EQ(falls, (std::vector<int32_t>{10, 10}));
}

// The flyer's sweep across the level, 5 up or down a frame towards 66 above
// the player's top: from above it holds there (or jitters about it when its
// steps miss it); from below it holds once it comes within 5 of his top (the
// height it makes for lies beyond that).
TEST_F(BossFigures, FlyerSweepsAtItsHeightOverThePlayer) {
  ResetLevelFixture(100, 40);  // room for the sweep
  Load({24});
  struct Row {
    int32_t from;       // its y from the player's top
    int32_t low, high;  // where it holds (or jitters between, its steps not meeting the height)
  } rows[] = {{-151, -66, -66}, {-152, -67, -62}, {-6, -66, -66}, {101, 1, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.from);
    StandPlayerAt(700, 600);
    const int32_t top = PlayerScreenY + CameraY;
    int32_t slot = Place(80, 560, top + r.from, 0, 0);
    const ObjectRecord& o = ObjectSlots[slot];
    std::vector<int32_t> heights;
    for (int f = 0; f < 100; f++) {
      StandPlayerAt(700, 600);  // a hurt knocks him about
      Frame();
      Heal();
      TakeShots(24);
      if (o.state == 1) {
        heights.push_back(o.y - top);
      }
    }
    ASSERT_GT(heights.size(), 60u);
    for (size_t i = heights.size() - 20; i < heights.size(); i++) {
      ASSERT_TRUE(heights[i] == r.low || heights[i] == r.high) << heights[i] << " on frame " << i;
      ASSERT_EQ(heights[i] == heights[i - 1], r.low == r.high) << "frame " << i;
    }
  }
}

// Where the flyer holds beside the player: the player within 128..280 of its
// x. Hovering it comes 5 a frame from either side, to the first step inside;
// its approach before the aimed volley and its close volley stop likewise
// at the first step within 280 of him.
TEST_F(BossFigures, FlyerHoldsWithinReachOfThePlayerFromEitherSide) {
  ResetLevelFixture(100, 40);
  Load({24, 87});
  struct Row {
    uint8_t state;  // 7 hovering, 9 approaching, 5 the close volley
    int32_t from;   // its x from the player's
    int32_t hold;
  } rows[] = {{7, -331, -276}, {7, -77, -132}, {9, -331, -276}, {5, -331, -276}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << int{r.state} << " from " << r.from);
    StandPlayerAt(1200, 600);
    const int32_t px = PlayerScreenX + CameraX;
    int32_t slot = Place(80, 1000, 500, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    Frame();  // it starts
    o.state = r.state;
    o.x = px + r.from;
    o.tick = 0;
    o.work4 = 0;
    std::vector<int32_t> xs;
    auto going = [&] { return o.state == r.state || (r.state == 7 && o.state == 8); };
    for (int f = 0; f < 30 && going(); f++) {
      StandPlayerAt(1200, 600);
      Frame();
      Heal();
      TakeShots(24);
      xs.push_back(o.x - px);
    }
    ASSERT_GE(xs.size(), 12u);
    EXPECT_EQ(xs[9], r.hold + (r.from < r.hold ? -5 : 5));
    EXPECT_EQ(xs[10], r.hold);
    EXPECT_EQ(xs[11], r.hold);
  }
}

// The walker's leap as a player in its span meets it: after it lands it
// waits 15 frames, then fires three shots 15 frames apart.
TEST_F(BossFigures, WalkerShootsThriceAfterItsLanding) {
  Load({85, 86});
  FloorAt(512);
  int32_t slot = Place(72, 600, 400, 0, 0);
  const ObjectRecord& o = ObjectSlots[slot];
  int landed = -1;
  std::vector<int> fired;
  for (int f = 1; f <= 3000 && fired.size() < 3; f++) {
    StandPlayerAt(o.x + 110, o.y + 100);  // in its span, below its box
    uint8_t state = o.state;
    Frame();
    if (state == 5 && o.state == 6 && landed < 0) {
      landed = f;
    }
    for (int n = TakeShots(86) + (ShotHitPlayerType == 86 ? 1 : 0); n > 0; n--) {
      fired.push_back(f - landed);
    }
    ShotHitPlayerType = 0;
  }
  ASSERT_GT(landed, 0);
  EXPECT_EQ(fired, (std::vector<int>{30, 45, 60}));
}

// count frames, step apart from first; then those of more.
std::vector<int> Every(int first, int step, int count, std::vector<int> more = {}) {
  std::vector<int> frames;
  for (int i = 0; i < count; i++) {
    frames.push_back(first + i * step);
  }
  frames.insert(frames.end(), more.begin(), more.end());
  return frames;
}

// The shots a player dodges, as each boss fires at a player who stands still
// below or beside it (the camera following it across): the frames on which
// they leave. The flyer sweeps first, bombing every 5th frame, and comes back
// to the move its first draw picks: for seed 1 an aimed volley of 10, for
// seed 2 (the player by its right end) a close volley of 3.
TEST_F(BossFigures, ShotTimings) {
  struct Row {
    uint16_t type;
    uint32_t seed;
    int32_t hotDx, hotDy;  // the hot spot from its x and its first y
    int32_t shot;
    int frames;
    std::vector<int> fired;
  } rows[] = {
      {439, 1, 40, 180, 24, 100, Every(15, 15, 6)},
      {kTurret, 1, 40, 180, 354, 200, Every(45, 45, 4)},
      {243, 1, 40, 180, 244, 400, Every(134, 20, 5, Every(357, 20, 3))},
      {80, 1, 40, 141, 24, 405, Every(5, 5, 14, Every(359, 5, 10))},
      {80, 2, 300, 141, 24, 370, Every(5, 5, 14, Every(358, 5, 3))},
  };
  ResetLevelFixture(100, 40);
  Load({24, 244, 354, 12, 87});
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.type << " seed " << r.seed);
    Heal();
    Srand(r.seed);
    int32_t slot = PlaceBoss(r.type);
    const ObjectRecord& o = ObjectSlots[slot];
    const int32_t y = o.y;
    EXPECT_EQ(ShotFrames(r.shot, r.frames, [&] { StandPlayerAt(o.x + r.hotDx, y + r.hotDy); }), r.fired);
  }
}

// The flyer boss's volleys told apart from its sweep bombs (10, 15) by their
// speeds: after its first sweep, seed 1 picks the aimed volley, 10 shots
// aimed at the player's corner; seed 2 (the player by its right end) the
// close volley, 3 shots at (5, 5); each ends in a new sweep.
TEST_F(BossFigures, FlyerVolleysOfTenAndThree) {
  struct Row {
    uint32_t seed;
    int32_t hotDx;
    int32_t vx, vy;  // the volley's shot
    int volley;
  } rows[] = {{1, 40, -4, 2, 10}, {2, 300, 5, 5, 3}};
  ResetLevelFixture(100, 40);
  Load({24, 87});
  for (const Row& r : rows) {
    SCOPED_TRACE(r.seed);
    Heal();
    Srand(r.seed);
    int32_t slot = PlaceBoss(80);
    const ObjectRecord& o = ObjectSlots[slot];
    const int32_t y = o.y;
    std::vector<std::pair<int32_t, int32_t>> after;  // speeds of the shots after the first sweep
    for (int f = 1; f <= 500; f++) {
      StandPlayerAt(o.x + r.hotDx, y + 141);
      Frame();
      for (ProjectileSlot& p : ProjectileSlots) {
        if (p.type == 24) {
          if (f > 100) {
            after.emplace_back(p.vx, p.vy);
          }
          p = ProjectileSlot{};
        }
      }
    }
    std::vector<std::pair<int32_t, int32_t>> want(r.volley, {r.vx, r.vy});
    want.emplace_back(10, 15);
    ASSERT_GT(after.size(), want.size());
    after.resize(want.size());
    EXPECT_EQ(after, want);
  }
}

}  // namespace
