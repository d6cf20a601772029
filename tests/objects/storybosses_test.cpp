// Multi-part and story bosses: the jaw path and modes, bites by colour, the
// arms the triad keeps, the phantom's draws and contact, the arena's limits,
// and the boss pattern they share (blink, bar, bursts, group).
#include "objects/storybosses.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "level/effects.h"
#include "level/hud.h"
#include "level/levelfixture.h"
#include "level/levelpalette.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "objects/familyfixture.h"
#include "objects/figuresfixture.h"
#include "objects/motionchecks.h"
#include "objects/objs.h"
#include "shell/random.h"

namespace {

constexpr int kShot = 198;  // an explosion: 10 points

class StoryBossTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ClearEffects();
    CameraX = CameraY = 0;
    CameraLimits = {0, 0, 5000, 1000};
    PlayerHotX = 160;  // the fixture's player: box x 120..200, y 59..141
    PlayerHotY = 141;
    PlayerAttacking = PlayerInvincible = 0;
    PlayerAttackPower = 5;
    PlayerSpeedY = 0;
    BlinkCounter = 0;
    PlayerBlock.Health[CHAR_ZOVAK] = 20;
    PlayerBlock.InvincibleTimer = 0;
    PlayerBlock.ShieldType = SHIELD_NONE;
    PlayerBlock.PlayerState = 0;
    ObjectHitFlag = 0;
    OverlayX = 0;
    ScriptCue = 0;
    ProgressRecord.StoryBytes[1] = 0;
    SetBossBar(0xFFFF, 0xFFFF);
    Srand(1);
  }
  void TearDown() override {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ClearEffects();
    PlayerDown = 0;
    PlayerAttacking = PlayerInvincible = 0;
    BlinkCounter = 0;
    OverlayX = 0;
    SetBossBar(0xFFFF, 0xFFFF);
    FamilyTest::TearDown();
  }

  // A boss made and set up as the level loader would, then started.
  int32_t Started(uint16_t type, int32_t x, int32_t y, uint8_t tag = 0) {
    int32_t slot = Make(type, x, y, tag, 0);
    SetUpAll();
    ObjectSlots[slot].onScreen = -1;
    Run(slot);
    return slot;
  }
  int Particles() const {
    int n = 0;
    for (const ProjectileSlot& p : ProjectileSlots) {
      n += p.type == -2 ? 1 : 0;
    }
    return n;
  }
  uint16_t Health() const { return PlayerBlock.Health[CHAR_ZOVAK]; }
};

// ---- 258 ----

TEST_F(StoryBossTest, TriadPathIsTheLibrarysSineOnAnEllipse) {
  BossTriadBuildPath(70, 98);
  // The quarter turns, and every angle as the library's sine rounds it.
  EXPECT_EQ(TriadPathX[0], 0);
  EXPECT_EQ(TriadPathY[0], 98);
  EXPECT_EQ(TriadPathX[64], -70);
  EXPECT_EQ(TriadPathY[64], 0);
  EXPECT_EQ(TriadPathX[128], 0);
  EXPECT_EQ(TriadPathY[128], -98);
  EXPECT_EQ(TriadPathX[192], 70);
  EXPECT_EQ(TriadPathY[192], 0);
  for (int i = 0; i < kTriadPathSize; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(TriadPathX[i], -fixtoi(fixsin(itofix(i)) * 70));
    EXPECT_EQ(TriadPathY[i], fixtoi(fixcos(itofix(i)) * 98));
    EXPECT_NEAR(TriadPathX[i], -70 * sin(i * M_PI / 128), 1.0);
  }
}

TEST_F(StoryBossTest, TriadStartAlternatesTheJawsAndAHitOpensOrSnapsThem) {
  // Away from the player: hits come from shots, with no bounce.
  int32_t slot = Started(258, 1000, 100);
  ObjectRecord& o = ObjectSlots[slot];
  EXPECT_EQ(o.state, 1);
  EXPECT_EQ(TriadJawMode, 3);
  EXPECT_EQ(TriadHomeX, 1000);
  // Alternating: jaw A closes to 0 while B opens to 128, then they swap.
  for (int f = 0; f < 24; f++) {
    Run(slot);
  }
  EXPECT_EQ(o.work1, 0);
  EXPECT_EQ(o.work2, 128);
  EXPECT_EQ(TriadJawPhase, 1);

  struct Case {
    int32_t attacking, speedY;
    uint8_t mode;
  } cases[] = {{1, -3, 1}, {1, 0, 1}, {1, 3, 2}, {0, -3, 2}, {0, 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attacking * 10 + c.speedY);
    TriadJawMode = 3;
    BossBlinkCounter = 0;
    o.work1 = 40;
    o.work2 = 80;
    o.hitPoints = 75;
    o.hitByShot = kShot;
    PlayerAttacking = c.attacking;
    PlayerSpeedY = c.speedY;
    Run(slot);
    EXPECT_EQ(TriadJawMode, c.mode);
    EXPECT_EQ(BossBlinkCounter, 50);
    EXPECT_EQ(ObjectHitFlag, 0) << "cleared at the end of the frame";
  }
  // Snapped shut, the jaws go back to rest at 32 and stay there.
  PlayerAttacking = 0;
  for (int f = 0; f < 30; f++) {
    Run(slot);
  }
  EXPECT_EQ(TriadJawMode, 0);
  EXPECT_EQ(o.work1, 32);
  EXPECT_EQ(o.work2, 32);
}

TEST_F(StoryBossTest, TriadJawsBiteOnlyOnTheirColoursAndNeverWhileThePlayerBlinks) {
  struct Case {
    int32_t colour;
    uint8_t blink;
    bool hurt;
  } cases[] = {{164, 0, true},  {160, 0, true},  {168, 0, true}, {170, 0, false},
               {159, 0, false}, {164, 5, false}, {-1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour * 10 + c.blink);
    ResetLevelFixture(40, 40);
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    PlayerBlock.Health[CHAR_ZOVAK] = 20;
    // Far from its own contact box, so only the jaws can hurt.
    int32_t slot = Started(258, 1000, 1000);
    ObjectSlots[slot].work3 = c.colour;
    BlinkCounter = c.blink;
    PlayerBlock.PlayerState = 0;
    Events.clear();
    Run(slot);
    EXPECT_EQ(Health(), c.hurt ? 17 : 20);
    EXPECT_EQ(Particles(), c.hurt ? 15 : 0);
    EXPECT_EQ(Played() == std::vector<int>{107}, c.hurt);
    BlinkCounter = 0;
  }
}

TEST_F(StoryBossTest, TriadJawColourComesFromTheDrawPass) {
  // A jaw drawn in colour 164 over the hot spot bites on the next frame.
  MakeSprite(258, 16, 16, 1, 50);
  MakeSprite(259, 300, 200, 1, 164);
  MakeSprite(262, 8, 8, 1, 40);
  int32_t slot = Make(258, 200, 20, 0, 0);
  SetUpAll();
  for (int f = 0; f < 5 && Health() == 20; f++) {
    RunFrame();
  }
  EXPECT_EQ(ObjectSlots[slot].work3, 164);
  EXPECT_EQ(Health(), 17);
}

// The triad's sweep: a pixel a frame left for 384 frames, to 384 left of
// where it started, then a pixel a frame back, stopping at its start; its
// arms go along with it.
TEST_F(StoryBossTest, TriadSweeps384LeftAndBackHomeWithItsArms) {
  int32_t boss = Make(258, 1000, 500, 9, 0);
  SetUpAll();
  ObjectRecord& o = ObjectSlots[boss];
  o.onScreen = -1;
  Run(boss);  // start
  const int32_t armA = ObjectSlots[o.work0].x - o.x, armB = ObjectSlots[o.work5].x - o.x;
  int left = 0, right = 0;
  int32_t leftmost = o.x;
  for (int f = 0; f < 1000 && o.state != 4; f++) {
    int32_t x = o.x;
    Run(boss);
    left += o.x < x ? 1 : 0;
    right += o.x > x ? 1 : 0;
    leftmost = std::min(leftmost, o.x);
    ASSERT_EQ(ObjectSlots[o.work0].x - o.x, armA) << "frame " << f;
    ASSERT_EQ(ObjectSlots[o.work5].x - o.x, armB) << "frame " << f;
  }
  EXPECT_EQ(o.state, 4);
  EXPECT_EQ(left, 384);
  EXPECT_EQ(right, 384);
  EXPECT_EQ(leftmost, 1000 - 384);
  EXPECT_EQ(o.x, 1000);
}

// The triad's jaws open and close 4 a frame: alternating, each jaw travels
// the whole 128 between shut and open in 32 frames and the pair turns on
// the next (the first turn sooner, from the half-open 32 they start at).
TEST_F(StoryBossTest, TriadJawsAlternateEvery32FramesOf4) {
  int32_t boss = Make(258, 1000, 500, 9, 0);
  SetUpAll();
  ObjectRecord& o = ObjectSlots[boss];
  o.onScreen = -1;
  Run(boss);  // start: alternating, both jaws at 32
  ASSERT_EQ(TriadJawMode, 3);
  std::vector<int> turns;
  uint8_t phase = TriadJawPhase;
  for (int f = 1; f <= 120; f++) {
    Run(boss);
    if (TriadJawPhase != phase) {
      turns.push_back(f);
      phase = TriadJawPhase;
    }
    if (f == 4) {  // five frames on (the start's own), one shutting, one opening
      EXPECT_EQ(o.work1, 32 - 20);
      EXPECT_EQ(o.work2, 32 + 20);
    }
  }
  EXPECT_EQ(turns, (std::vector<int>{24, 57, 90}));  // 32 frames of travel, one to see it there
}

TEST_F(StoryBossTest, TriadDrivesOnlyTheArmsItCreatedWhereverTheyAre) {
  // Not the file's last object: the slots after it hold other objects.
  int32_t boss = Make(258, 1000, 500, 9, 0);
  int32_t crate = Make(12, 1100, 560, 0, 0);
  int32_t plate = Make(262, 1200, 560, 0, 0);  // a gate of its own, not an arm
  SetUpAll();
  ObjectRecord& o = ObjectSlots[boss];
  ASSERT_EQ(o.work0, 3);
  ASSERT_EQ(o.work5, 4);
  EXPECT_EQ(ObjectSlots[3].x, 1070);
  EXPECT_EQ(ObjectSlots[4].x, 1120);
  o.onScreen = -1;
  Run(boss);  // start, then the arms set swinging, then the first step
  Run(boss);
  Run(boss);
  EXPECT_EQ(ObjectSlots[3].state, 2);
  EXPECT_EQ(ObjectSlots[4].state, 2);
  EXPECT_EQ(ObjectSlots[3].x, 1070 - 1);
  EXPECT_EQ(ObjectSlots[plate].state, 1);  // still, as the set-up left it
  EXPECT_EQ(ObjectSlots[plate].x, 1200);
  // One arm gone and its slot taken by another type: left alone.
  FreeObject(4);
  int32_t other = Make(12, 50, 50, 0, 0);
  ASSERT_EQ(other, 4);
  o.hitPoints = 1;
  o.hitByShot = kShot;
  for (int f = 0; f < 400 && ObjectSlots[boss].type == 258; f++) {
    Run(boss);
  }
  EXPECT_EQ(ObjectSlots[boss].type, 0);
  EXPECT_EQ(ObjectSlots[3].type, 0);
  EXPECT_EQ(ObjectSlots[4].type, 12);
  EXPECT_EQ(ObjectSlots[4].x, 50);
  EXPECT_EQ(ObjectSlots[crate].type, 12);
  EXPECT_EQ(ObjectSlots[plate].type, 262);
}

TEST_F(StoryBossTest, TriadInTheLastSlotFightsWithoutArms) {
  for (int i = 0; i < kObjectSlotCount - 1; i++) {
    Make(4, 10, 10, 0, 0);
  }
  int32_t boss = Make(258, 1000, 500, 0, 0);
  ASSERT_EQ(boss, kObjectSlotCount - 1);
  SetUpAll();
  ObjectRecord& o = ObjectSlots[boss];
  EXPECT_EQ(o.work0, -1);
  EXPECT_EQ(o.work5, -1);
  o.onScreen = -1;
  o.hitPoints = 1;
  for (int f = 0; f < 1200 && ObjectSlots[boss].type == 258; f++) {
    if (f == 10) {
      ObjectSlots[boss].hitByShot = kShot;
    }
    Run(boss);
  }
  EXPECT_EQ(ObjectSlots[boss].type, 0);
  EXPECT_EQ(ObjectSlots[0].type, 4);
}

// ---- 333 ----

TEST_F(StoryBossTest, PhantomWakesByItsGroupOrItsStoryValue) {
  int32_t slot = Make(333, 400, 120, 7, 0);
  SetUpAll();
  ObjectRecord& o = ObjectSlots[slot];
  Run(slot);
  EXPECT_EQ(o.state, 0);
  EXPECT_EQ(PhantomBaseY, 120);
  const uint8_t frames[] = {1, 2, 2, 3};
  for (uint8_t want : frames) {
    FireTrigger(7);
    Run(slot);
    EXPECT_EQ(o.frame, want);
  }
  EXPECT_EQ(o.state, 4);
  ContinueFlag = -1;
  LeaveLevelFlag = -1;
  ReuseSlots = 0;
  FireTrigger(7);
  Run(slot);
  EXPECT_EQ(o.state, 6);
  EXPECT_EQ(BossBarMode, 1);
  EXPECT_EQ(PlayerBlock.BossBarValue, 45);
  EXPECT_EQ(PlayerBlock.BossBarMax, 45);
  EXPECT_EQ(ContinueFlag, 0);
  EXPECT_EQ(LeaveLevelFlag, 0);
  EXPECT_EQ(ReuseSlots, -1);

  // A later visit: the story value puts it straight into state 4.
  ProgressRecord.StoryBytes[1] = 4;
  int32_t again = Make(333, 400, 120, 8, 0);
  Run(again);
  EXPECT_EQ(ObjectSlots[again].state, 4);
}

// The phantom's choices in the view: an aimed shot on a first draw that is 0
// mod 15, else a teleport on a second 0 mod 50 on screen (0 mod 5 off it),
// else a spread shot on a third 0 mod 25; each draw only after the one
// before failed. The seeds' draws mod 15, 50 and 25:
// 2: 0, 45, 15; 20: 2, 0, 7; 10: 8, 35, 19; 25: 2, 32, 0; 1: 7, 9, 12;
// 2802: 10, 25, 10; 298: 3, 30, 15.
TEST_F(StoryBossTest, PhantomDrawsOnlyWhileEachChoiceFails) {
  struct Case {
    uint32_t seed;
    bool onScreen;
    int draws;
    uint8_t state;  // 8 aimed shot, 9 teleport, 14 spread shot, 6 none
  } cases[] = {
      {2, false, 1, 8},   {2, true, 1, 8},    // the first draw wins
      {20, false, 2, 9},  {20, true, 2, 9},   // the second, on screen or off
      {10, false, 2, 9},  {10, true, 3, 6},   // the second, only off screen
      {25, false, 3, 14}, {25, true, 3, 14},  // the third
      {1, false, 3, 6},   {1, true, 3, 6},    // none
      {2802, true, 3, 6}, {298, true, 3, 6},  // none: near misses of each
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << " on screen " << c.onScreen);
    int32_t slot = Make(333, 100, 120, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.state = 6;
    o.onScreen = c.onScreen ? -1 : 0;
    PhantomBaseY = 120;
    Srand(c.seed);
    Run(slot);
    uint64_t after = RandState;
    Srand(c.seed);
    for (int i = 0; i < c.draws; i++) {
      Rand();
    }
    EXPECT_EQ(after, RandState) << "draws";
    EXPECT_EQ(o.state, c.state);
    FreeObject(slot);
  }
  // Facing left beyond the right part of the view: it only walks in, 5 a
  // frame, to the first step at most 267 into the view; then it chooses.
  int32_t slot = Make(333, 318, 120, 0, 0);
  ObjectSlots[slot].state = 6;
  PlayerHotX = 100;
  uint64_t before = RandState;
  Run(slot);
  EXPECT_EQ(RandState, before);
  EXPECT_EQ(ObjectSlots[slot].x, 313);
  for (int i = 0; i < 10; i++) {
    Run(slot);
  }
  EXPECT_EQ(RandState, before);
  EXPECT_EQ(ObjectSlots[slot].x, 263);
  Run(slot);
  EXPECT_NE(RandState, before);
  FreeObject(slot);
  // Facing right left of the view it walks in too, choosing as it comes,
  // to the first step inside the view: from -11, at 4.
  slot = Make(333, -11, 120, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  o.state = 6;
  o.onScreen = -1;
  // Its first nine draws fail every choice: mod 15, 50 and 25 they are 7, 9,
  // 12, then 14, 28, 5, then 1, 1, 17.
  Srand(1);
  for (int i = 0; i < 3; i++) {
    Run(slot);
  }
  EXPECT_EQ(o.state, 6);
  EXPECT_EQ(o.x, 4);
}

// The phantom's hover: a pixel lower every 7 frames down to 8 below its base
// height, there for twice as long, and back up to it, 119 frames a sway.
TEST_F(StoryBossTest, PhantomSwaysEightBelowItsBaseEvery119Frames) {
  int32_t slot = Make(333, 100, 120, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  o.state = 4;  // waiting for the scene: it only hovers
  PhantomBaseY = 120;
  std::vector<int32_t> sway;
  for (int f = 0; f < 2 * 119; f++) {
    Run(slot);
    sway.push_back(o.y - 120);
  }
  EXPECT_EQ(*std::max_element(sway.begin(), sway.end()), 8);
  EXPECT_EQ(*std::min_element(sway.begin(), sway.end()), 0);
  EXPECT_EQ(std::count(sway.begin(), sway.begin() + 119, 8), 14);
  for (int f = 0; f < 119; f++) {
    ASSERT_EQ(sway[f], sway[f + 119]) << "frame " << f;
  }
}

TEST_F(StoryBossTest, PhantomIsHurtOnlyByAnAttackFromAbove) {
  struct Case {
    int32_t hotY;  // world y of the hot spot; the boss's y is 100
    int32_t attacking;
    uint16_t hpBefore;
    bool bossHit;
    int voice;
  } cases[] = {{141, 1, 45, true, 109},
               {156, 1, 45, true, 109},
               {157, 1, 45, false, 0},
               {141, 0, 45, false, 0},
               {141, 1, 28, true, 107}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hotY * 10 + c.attacking);
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    PlayerBlock.Health[CHAR_ZOVAK] = 20;
    int32_t slot = Make(333, 100, 100, 0, 0);
    ObjectRecord& o = ObjectSlots[slot];
    o.state = 6;
    o.hitPoints = c.hpBefore;
    o.work1 = -1;  // the hover keeps it at y 100 this frame
    PhantomBaseY = 99;
    o.tick = 1;
    Touch(slot);
    PlayerHotY = c.hotY;
    PlayerAttacking = c.attacking;
    Events.clear();
    Run(slot);
    ASSERT_EQ(o.y, 100);
    if (c.bossHit) {
      EXPECT_EQ(o.hitPoints, c.hpBefore - 3);  // armour 2
      EXPECT_EQ(o.state, 64);
      EXPECT_EQ(PlayerBlock.BossBarValue, c.hpBefore - 3);
      EXPECT_EQ(Health(), 20);
      EXPECT_EQ(Events.back(), (SoundEvent{'v', c.voice}));
      EXPECT_EQ(o.frame, c.voice == 109 ? 9 : 0);
    } else {
      EXPECT_EQ(o.hitPoints, c.hpBefore);
      EXPECT_EQ(o.state, 7);
      EXPECT_EQ(o.frame, 4);
      EXPECT_EQ(Health(), 19);
      EXPECT_EQ(Particles(), 15);
      // It gloats for 20 frames, then fights on.
      Touch(slot, false);
      for (int f = 0; f < 19; f++) {
        Run(slot);
      }
      EXPECT_EQ(o.state, 7);
      Run(slot);
      EXPECT_EQ(o.state, 6);
    }
    FreeObject(slot);
  }
}

TEST_F(StoryBossTest, PhantomTeleportsAfterAHitAndStaysInertWhenBeaten) {
  int32_t slot = Make(333, 100, 100, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  PhantomBaseY = 100;
  o.state = 64;
  int frames = 0;
  bool overlay = false;
  while (o.state != 6 && frames < 200) {
    Run(slot);
    frames++;
    if (o.state == 11) {
      EXPECT_EQ(o.y, -200);
    }
    overlay = overlay || OverlayX != 0;
  }
  EXPECT_TRUE(overlay);
  EXPECT_EQ(frames, 10 + 7 + 10 + 50 + 10 + 10);
  EXPECT_EQ(OverlayX, 0);
  EXPECT_TRUE(o.x == 0 || o.x == 320);  // a screen edge after a hit

  // Beaten: it hovers on and ignores the player's fall.
  o.state = 255;
  o.touching = -1;
  PlayerDown = -1;
  Events.clear();
  uint64_t before = RandState;
  for (int f = 0; f < 40; f++) {
    Run(slot);
  }
  EXPECT_EQ(o.state, 255);
  EXPECT_TRUE(Events.empty());
  EXPECT_EQ(RandState, before);
}

TEST_F(StoryBossTest, BossesStopAndSpeakOnceWhenThePlayerIsDown) {
  int32_t phantom = Make(333, 100, 100, 0, 0);
  ObjectSlots[phantom].state = 6;
  int32_t arena = Make(452, 300, 0, 0, 0);  // below the player's top: no guard
  ObjectSlots[arena].state = 1;
  ObjectSlots[arena].work0 = 0;
  PlayerDown = -1;
  PlayerHotX = 200;  // left of the arena boss, which faces left
  for (int f = 0; f < 40; f++) {
    Run(phantom);
    Run(arena);
  }
  EXPECT_EQ(ObjectSlots[phantom].state, 128);
  EXPECT_EQ(ObjectSlots[phantom].frame, 3);
  EXPECT_EQ(ObjectSlots[arena].state, 254);
  std::vector<SoundEvent> voices;
  for (const SoundEvent& e : Events) {
    if (e.kind == 'v') {
      voices.push_back(e);
    }
  }
  EXPECT_EQ(voices, (std::vector<SoundEvent>{{'v', 126}, {'v', 149}}));
}

// ---- 452 ----

// The arena boss paces its arena 10 pixels every fifth frame, turning right
// at the first step left of its left limit (640) and left at the first step
// whose right edge (x + 165) passes the right one (1280 + 320): the same
// turning points each way round.
TEST_F(StoryBossTest, ArenaPacesBetweenItsLimitsBothWays) {
  struct Case {
    int32_t x;
    std::vector<int32_t> turns;
  } cases[] = {{899, {639, 1439, 639}}, {905, {635, 1445, 635}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    ResetLevelFixture(100, 40);
    CameraLimits = {0, 0, 5000, 1000};
    Make(242, 1600, 300, 5, 1);
    Make(242, 640, 300, 5, 0);
    int32_t boss = Started(452, c.x, 300, 5);
    ObjectRecord& o = ObjectSlots[boss];
    TurnLog turns(-1);  // a first step right is a turn
    for (int f = 0; f < 1000 && turns.Turns().size() < c.turns.size(); f++) {
      int32_t x = o.x;
      Run(boss);
      if (o.x != x) {
        ASSERT_EQ(std::abs(o.x - x), 10) << "frame " << f;
      }
      turns.Step(x, o.x);
    }
    EXPECT_EQ(turns.Turns(), c.turns);
  }
}

TEST_F(StoryBossTest, ArenaTakesItsLimitsFromItsMarkers) {
  struct Case {
    bool left, right;
    int32_t minX, maxX;
  } cases[] = {{true, true, 640, 1600 - 320},
               {true, false, 640, 5000},
               {false, true, 0, 1600 - 320},
               {false, false, 0, 5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left * 2 + c.right);
    ResetLevelFixture(100, 40);
    CameraLimits = {0, 0, 5000, 1000};
    Make(242, 100, 100, 3, 0);  // another key's marker
    if (c.right) {
      Make(242, 1600, 300, 5, 1);
    }
    if (c.left) {
      Make(242, 640, 300, 5, 0);
    }
    int32_t boss = Started(452, 900, 300, 5);
    EXPECT_EQ(CameraLimits.minX, c.minX);
    EXPECT_EQ(CameraLimits.maxX, c.maxX);
    EXPECT_NE(ObjectSlots[boss].state, 0);
  }
}

TEST_F(StoryBossTest, ArenaOpensBeyondTheMapWhenBeaten) {
  ResetLevelFixture(100, 40);
  Make(242, 640, 300, 5, 0);
  Make(242, 1600, 300, 5, 1);
  int32_t boss = Started(452, 900, 300, 5);
  ObjectRecord& o = ObjectSlots[boss];
  o.hitPoints = 1;
  o.hitByShot = kShot;
  Events.clear();
  Run(boss);
  EXPECT_EQ(o.state, 255);
  EXPECT_EQ(Events.back(), (SoundEvent{'v', 149}));
  int frames = 0;
  while (ObjectSlots[boss].type == 452 && frames < 1000) {
    Run(boss);
    frames++;
  }
  EXPECT_EQ(frames, 150);  // 50 bursts, one every third frame
  EXPECT_EQ(CameraLimits.maxX, 100 * 32 + 320);
  EXPECT_EQ(CameraLimits.minX, 640);
}

TEST_F(StoryBossTest, ArenaArmHitAndGuard) {
  CameraY = 300;  // the player's top below the boss's y
  int32_t boss = Started(452, 900, 300);
  ASSERT_EQ(ObjectSlots[boss].state, 1);
  ObjectRecord& o = ObjectSlots[boss];
  // The draw pass found the arm's colours under the player.
  o.work3 = 1;
  Run(boss);
  EXPECT_EQ(o.work3, 0);
  EXPECT_EQ(Health(), 17);
  // A player above it raises the guard to 64, 2 a frame, and it drops as
  // fast when he is gone.
  CameraY = 300 - 59 - 10;  // the player's top 10 px above the boss
  int raising = 0;
  for (; raising < 40 && o.work5 < 64; raising++) {
    Run(boss);
  }
  EXPECT_EQ(raising, 32);
  for (int f = 0; f < 8; f++) {
    Run(boss);
  }
  EXPECT_EQ(o.state, 2);
  EXPECT_EQ(o.work5, 64);
  CameraY = 300;
  Run(boss);
  EXPECT_EQ(o.state, 3);
  int lowering = 0;
  for (; lowering < 40 && o.state == 3; lowering++) {
    Run(boss);
  }
  EXPECT_EQ(lowering, 32);
  EXPECT_EQ(o.state, 1);
  EXPECT_EQ(o.work5, 0);
}

// ---- the shared boss pattern ----

TEST_F(StoryBossTest, SharedPatternBlinkBarBurstsAndGroup) {
  struct Case {
    uint16_t type;
    uint16_t hp;
    uint8_t blinkBit;  // 0: does not blink
    int burstFrames;   // from the killing frame to the free
    bool firesGroup;
    bool barShowsZero;  // at defeat; else it keeps the last value
  } cases[] = {{258, 75, 4, 1 + 350, true, true}, {452, 45, 2, 150, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ResetLevelFixture(100, 40);
    int32_t watcher = Make(401, 10, 10, 9, 0);  // its state counts group firings
    int32_t boss = Started(c.type, 1000, 300, 9);
    uint8_t watched = ObjectSlots[watcher].state;
    ObjectRecord& o = ObjectSlots[boss];
    EXPECT_EQ(PlayerBlock.BossBarValue, c.hp);
    EXPECT_EQ(PlayerBlock.BossBarMax, c.hp);
    EXPECT_EQ(BossBarMode, 1);
    o.hitByShot = kShot;
    Run(boss);
    uint16_t hit = o.hitPoints;
    EXPECT_LT(hit, c.hp);
    EXPECT_EQ(PlayerBlock.BossBarValue, hit);
    EXPECT_EQ(PlayerBlock.BossBarMax, c.hp);
    // No damage while blinking: the shot stays as the projectile pass left it.
    o.hitByShot = kShot;
    int hidden = 0;
    for (int f = 0; f < 49; f++) {
      Run(boss);
      hidden += (o.drawFlags & DRAW_HIDDEN) ? 1 : 0;
      if (f == 10) {
        uint8_t counter = c.type == 258 ? BossBlinkCounter : static_cast<uint8_t>(o.work4);
        EXPECT_EQ((o.drawFlags & DRAW_HIDDEN) != 0, (counter & c.blinkBit) != 0);
      }
    }
    EXPECT_EQ(o.hitByShot, kShot);
    EXPECT_EQ(o.hitPoints, hit);
    EXPECT_EQ(hidden, 24);
    Run(boss);  // the blink's last frame
    o.hitPoints = 1;
    Run(boss);
    EXPECT_EQ(o.hitByShot, 0);
    EXPECT_GE(o.state, 250);
    EXPECT_EQ(PlayerBlock.BossBarValue, c.barShowsZero ? 0 : hit);
    int frames = 0;
    while (ObjectSlots[boss].type == c.type && frames < 1000) {
      Run(boss);
      frames++;
    }
    EXPECT_EQ(frames, c.burstFrames);
    EXPECT_EQ(BossBarMode, 1) << "the bar stays up";
    EXPECT_EQ(ObjectSlots[watcher].state, watched + (c.firesGroup ? 1 : 0));
  }
}

// What each of these bosses deals and takes, met as in play: the draw pass
// finds the player's hot spot in its box, the player's shots reach it through
// the projectile pass, one every frame, so that its blink shows as the
// spacing of the hits that count. The phantom fights once its story value is
// set and its group has fired, as its scene leaves it.
class StoryBossFigures : public FiguresTest {
 protected:
  int32_t PlaceBoss(uint16_t type) {
    int32_t slot = Place(type, 400, 400, 7, 0);
    if (type == 333) {
      ProgressRecord.StoryBytes[1] = 4;
      Frame();
      FireTrigger(7);
    }
    return slot;
  }
};

TEST_F(StoryBossFigures, ContactHitPointsAndArmour) {
  struct Row {
    uint16_t type;
    int walking;    // health one touch takes from a walking player
    bool knocked;   // and whether it knocks him back into his blink
    int attacking;  // health one touch takes from an attacking player
    int32_t shot;   // the player's shot used on it
    int afterOne;   // its hit points after the first hit (-1: none hits)
    int hits;       // hits that take its last point
    int spacing;    // frames from one hit to the next that counts
  } rows[] = {
      {258, 1, true, 0, 25, 74, 75, 51},   // triad: its own contact box
      {333, 1, false, 0, 25, -1, 0, 0},    // phantom: only a touching attack from above
      {452, 2, true, 2, 434, 43, 23, 51},  // arena walker: its jaws; armour 3 against a flame of 5
  };
  ResetLevelFixture(100, 40);
  Load({25, 434, 29, 198, 262, 353, 354, 453, 454, 455});
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    for (int attack = 0; attack < 2; attack++) {
      SCOPED_TRACE(attack ? "attacking" : "walking");
      Heal();
      PlayerAttacking = attack ? -1 : 0;  // an attack of no power: only the rule shows
      int32_t slot = PlaceBoss(r.type);
      // The arena walker's jaws bite a player whose top is below its y.
      Touching t = r.type == 452 ? FirstTouchAt(slot, 60, 92) : FirstTouch(slot);
      EXPECT_EQ(t.lost, attack ? r.attacking : r.walking);
      if (!attack) {
        EXPECT_EQ(t.knocked, r.knocked);
      }
    }
    PlayerAttacking = 0;
    Heal();
    Downing d = ShootDown(PlaceBoss(r.type), r.shot, 8000);
    ExpectDowned(d, r.afterOne, r.hits, r.spacing);
  }
  // The phantom's one weakness: an attack of 5 from above takes 3 past its
  // armour of 2.
  Heal();
  int32_t phantom = PlaceBoss(333);
  const ObjectRecord& o = ObjectSlots[phantom];
  PlayerAttacking = -1;
  PlayerAttackPower = 5;
  FramesUntil(40, [&] {
    StandPlayerAt(o.x + 26, o.y + 40);
    return o.hitPoints != 45;
  });
  EXPECT_EQ(o.hitPoints, 42);
  EXPECT_EQ(Lost(), 0);
}

// The arena walker's swinging arm, drawn in its colour 99 under the player's
// column by the draw pass: a bite of 3 that throws the player 35 a frame
// instead of 15.
TEST_F(StoryBossFigures, ArenaArmBitesWhereTheDrawPassFindsItsColour) {
  Load({453, 454});
  int32_t slot = PlaceBoss(452);
  MakeSprite(455, 40, 40, 1, 99);
  const ObjectRecord& o = ObjectSlots[slot];
  // Its screen place (0, 40): the arm at (145, 48), across the player's
  // column below his top, which is below the walker's y (no guard, no jaws).
  CameraX = o.x;
  CameraY = o.y - 40;
  FramesUntil(10, [&] { return Lost() != 0; });
  EXPECT_EQ(Lost(), 3);
  EXPECT_EQ(abs(PlayerSpeedX), 35);
}

// The phantom's aimed shot, as the fight comes to it: its wind-up (sound 14),
// the shot 20 frames later at speed 10 toward the player's corner, and the
// fight again 35 frames after the wind-up.
TEST_F(StoryBossFigures, PhantomAimsTwentyFramesAfterItsWindUp) {
  Load({353, 354});
  int32_t slot = PlaceBoss(333);
  const ObjectRecord& o = ObjectSlots[slot];
  StandPlayerAt(o.x - 100, o.y + 150);  // below and beside it, out of its touch
  int frames = FramesUntil(3000, [&] {
    std::vector<int> played = Played();
    Events.clear();
    return std::find(played.begin(), played.end(), 14) != played.end();
  });
  ASSERT_LT(frames, 3000);
  ASSERT_EQ(o.state, 8);
  int shot = FramesUntil(40, [&] { return Shots(353) != 0; });
  EXPECT_EQ(shot, 20);
  ProjectileSlot aimed{};
  for (const ProjectileSlot& p : ProjectileSlots) {
    if (p.type == 353) {
      aimed = p;
    }
  }
  int16_t vx = 0, vy = 0;
  CurrentObject = slot;
  AimAtPlayer(&vx, &vy, 26, 40, 10);
  CurrentObject = -1;
  EXPECT_EQ(aimed.vx, vx);
  EXPECT_EQ(aimed.vy, vy);
  EXPECT_EQ(aimed.x, o.x + 26 + vx);  // moved once by the projectile pass
  int back = FramesUntil(40, [&] { return o.state != 8; });
  EXPECT_EQ(shot + back, 35);
  EXPECT_EQ(o.state, 6);
}

}  // namespace
