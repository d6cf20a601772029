// Terrain: tile bridges (the fill tile, the saved row, the fall, a row
// longer than a byte block), the sagging bridge's depths, the tile copier's
// swap, the lava pillar's riders, the swinging gate, the lamp post, the
// floor limit under the camera clamp, the scroll bound with and without its
// end marker.
#include "objects/terrain.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <functional>

#include "level/camera.h"
#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/levelsetup.h"
#include "level/levelstate.h"
#include "level/player.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "objects/moverfixture.h"
#include "objects/objhelpers.h"
#include "objects/playerspot.h"
#include "shell/gameconfig.h"

namespace {

using TerrainTest = MoverFixture;

TEST_F(TerrainTest, FallingTileBridgeLeavesTheFillTileAndDropsIntoLava) {
  Cellset = 7;
  for (int i = 0; i < 4; i++) {
    SetTile(116 + 32 * i, 116, static_cast<uint8_t>(9 + i));
  }
  for (int c = 0; c < 40; c++) {
    SetTileAtCell(8, c, 18);  // lava at y 256
  }
  int32_t b = Place(134, 100, 100, 3, 0);
  ObjectRecord& o = ObjectSlots[b];
  o.work0 = 5;  // the fill tile
  Run(b);
  EXPECT_EQ(o.state, 0);
  o.touching = -1;
  Run(b);
  EXPECT_EQ(TakeSounds(), std::vector<int>{95});
  Run(b);
  EXPECT_EQ(o.state, 2);
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(GetTile(116 + 32 * i, 116), 5) << i;
    EXPECT_EQ(FTBs[o.work2][i], 9 + i) << i;
  }
  EXPECT_EQ(NextFTB, 1);
  HotAt(130, 100);
  Run(b);
  EXPECT_EQ(o.y, 102);
  EXPECT_EQ(PlayerHotY + CameraY, 102);
  for (int i = 0; i < 100 && o.type != 0; i++) {
    Run(b);
  }
  EXPECT_EQ(o.type, 0);
  EXPECT_EQ(o.y, 256);
}

TEST_F(TerrainTest, HeldTileBridgePutsItsRowBackOnTheFirstStand) {
  SetTile(116, 116, 9);
  SetTile(148, 116, 10);
  int32_t b = Place(134, 100, 100, 1, 2);
  ObjectSlots[b].work0 = 5;
  Run(b);
  EXPECT_EQ(GetTile(116, 116), 5);
  ObjectSlots[b].touching = -1;
  Run(b);
  EXPECT_EQ(GetTile(116, 116), 9);
  EXPECT_EQ(GetTile(148, 116), 10);
  EXPECT_EQ(ObjectSlots[b].type, 0);
}

TEST_F(TerrainTest, LongTileBridgeLiftsOnlyWhatOneBlockHolds) {
  for (int c = 0; c < 40; c++) {
    SetTileAtCell(3, c, 9);
  }
  int32_t b = Place(134, -16, 80, 39, 1);  // cells from x 0, row 3
  ObjectSlots[b].work0 = 5;
  NextFTB = 255;  // the last block: any more would run past the pool
  Run(b);
  EXPECT_EQ(GetTile(31 * 32, 96), 5);
  EXPECT_EQ(GetTile(32 * 32, 96), 9);
  EXPECT_EQ(GetTile(39 * 32, 96), 9);
  EXPECT_EQ(ObjectSlots[b].work2, 255);
  EXPECT_EQ(NextFTB, 0);  // wraps
}

TEST_F(TerrainTest, SaggingBridgeSinksByDepthAndReturnsToRest) {
  int32_t first = Place(369, 100, 200, 0, 2);
  auto pass = [&] {
    for (int32_t s = 0; s < ObjectCount; s++) {
      if (ObjectSlots[s].type == 369) {
        Run(s);
      }
    }
  };
  pass();
  std::vector<int32_t> seg{first};
  while (ObjectSlots[seg.back()].work2 >= 0) {
    seg.push_back(ObjectSlots[seg.back()].work2);
  }
  ASSERT_EQ(seg.size(), 9u);
  EXPECT_EQ(ObjectSlots[first].work3, -1);
  const int depths[9] = {2, 2, 4, 6, 8, 8, 6, 4, 2};
  for (int i = 0; i < 9; i++) {
    EXPECT_EQ(ObjectSlots[seg[i]].param2, depths[i]) << i;
    EXPECT_EQ(ObjectSlots[seg[i]].x, 100 + 32 * i) << i;
  }
  ObjectRecord& fifth = ObjectSlots[seg[4]];
  fifth.touching = -1;
  HotAt(fifth.x + 16, 200);
  for (int i = 0; i < 20; i++) {
    pass();
  }
  EXPECT_EQ(fifth.y, 236);                // 8 + 7 + ... + 1
  EXPECT_EQ(ObjectSlots[seg[3]].y, 228);  // 7 + ... + 1
  EXPECT_EQ(ObjectSlots[seg[8]].y, 210);  // 4 + 3 + 2 + 1
  fifth.touching = 0;
  for (int i = 0; i < 30; i++) {
    pass();
  }
  for (int32_t s : seg) {
    EXPECT_EQ(ObjectSlots[s].y, 200) << s;
    EXPECT_EQ(ObjectSlots[s].state, 1) << s;
  }
  // The end segments do not sag themselves.
  ObjectSlots[first].touching = -1;
  pass();
  EXPECT_EQ(ObjectSlots[first].state, 1);
}

TEST_F(TerrainTest, TileCopierSwapsItsBlockWhileThePlayerIsInside) {
  int32_t sub1 = Place(266, 320, 0, 4, 2);  // 2 rows
  int32_t sub2 = Place(267, 640, 0, 4, 3);  // 3 columns
  for (int i = 0; i < 2; i++) {
    for (int j = 0; j < 3; j++) {
      SetTile(320 + 32 * j, 32 * i, 5);
      SetTile(640 + 32 * j, 32 * i, 6);
    }
  }
  int32_t c = Place(265, 0, 0, 4, 0);
  ObjectRecord& o = ObjectSlots[c];
  o.work0 = sub1;
  o.work1 = sub2;
  Run(c);
  EXPECT_EQ(GetTile(64, 32), 5);
  o.touching = -1;
  Run(c);
  Run(c);
  EXPECT_EQ(GetTile(0, 0), 6);
  EXPECT_EQ(GetTile(64, 32), 6);
  EXPECT_EQ(GetTile(96, 0), 0);
  o.touching = 0;
  Run(c);
  Run(c);
  EXPECT_EQ(GetTile(64, 32), 5);
}

TEST_F(TerrainTest, LavaPillarCarriesOnlyAProtectedPlayer) {
  struct Case {
    int32_t invincible;
    uint8_t shield;
    bool stands;
  } cases[] = {{0, 0, false}, {-1, 0, true}, {0, SHIELD_FIRE, true}, {0, SHIELD_WATER, false}};
  for (const Case& c : cases) {
    int32_t p = Place(174, 100, 300, 0, 2);
    ObjectSlots[p].work2 = 64;
    ObjectSlots[p].touching = -1;
    PlayerInvincible = c.invincible;
    PlayerShieldCopy = c.shield;
    StandingOnObject = 0;
    Run(p);
    EXPECT_EQ(StandingOnObject == -1, c.stands) << c.invincible << " " << int(c.shield);
    FreeObject(p);
  }
  PlayerInvincible = 0;
  PlayerShieldCopy = 0;
}

TEST_F(TerrainTest, LavaPillarRisesLaysLavaSinksAndRisesAgain) {
  int32_t p = Place(174, 100, 300, 0, 2);
  ObjectRecord& o = ObjectSlots[p];
  o.work2 = 64;
  for (int i = 0; i < 16; i++) {
    Run(p);
  }
  EXPECT_EQ(o.y, 236);
  EXPECT_EQ(o.work0, 1);
  EXPECT_EQ(GetTile(131, 268), 18);
  EXPECT_EQ(GetTile(163, 268), 19);
  for (int i = 0; i < 16; i++) {
    Run(p);
  }
  EXPECT_EQ(o.y, 300);
  EXPECT_EQ(o.type, 173);
  EXPECT_EQ(GetTile(131, 268), 0);
  // Sunk, it shrinks back, wakes when seen and rises once more.
  o.onScreen = -1;
  for (int i = 0; i < 60 && o.type == 173; i++) {
    Run(p);
  }
  ASSERT_EQ(o.type, 174);
  Run(p);
  EXPECT_EQ(o.y, 296);
}

TEST_F(TerrainTest, ScrollBoundRisesToTheTopWithoutItsMarker) {
  CameraLimits.maxY = 260;
  CameraY = 260;
  int32_t b = Place(245, 0, 0, 9, 0);
  for (int i = 0; i < 100; i++) {
    Run(b);
  }
  EXPECT_EQ(CameraLimits.maxY, 200);
  EXPECT_EQ(CameraY, 200);
  EXPECT_EQ(ObjectSlots[b].type, 245);
  EXPECT_EQ(ScrollBoundActive, -1);

  // With its marker it goes when the floor reaches it.
  CameraLimits.maxY = 260;
  Place(242, 0, 240, 3, 0);
  int32_t c = Place(245, 0, 0, 3, 0);
  for (int i = 0; i < 19; i++) {
    Run(c);
  }
  EXPECT_EQ(ObjectSlots[c].type, 245);
  Run(c);
  EXPECT_EQ(ObjectSlots[c].type, 0);
  EXPECT_EQ(CameraLimits.maxY, 240);
  ScrollBoundActive = 0;
}

TEST_F(TerrainTest, SwingingGateSwingsBetweenItsStopsWhileItsGroupHasItOn) {
  struct Case {
    uint8_t param2;
    int32_t rest;
    std::vector<int32_t> turns;  // the angles of its first three turns
  } cases[] = {
      {0, 224, {223, 32, 223}},
      {2, 224, {223, 32, 223}},
      {1, 31, {32, 223, 32}},
      {3, 31, {32, 223, 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.param2));
    int32_t g = Place(262, 400, 200, 6, c.param2);
    InitLevelObjects();
    ObjectRecord& o = ObjectSlots[g];
    for (int f = 0; f < 5; f++) {
      Run(g);
    }
    EXPECT_EQ(o.angle, c.rest) << "still until its group fires";
    EXPECT_EQ(o.extLeft, 32);
    EXPECT_EQ(o.extRight, 32);
    EXPECT_EQ(o.extTop, 160);
    EXPECT_EQ(o.extBottom, 160);
    FireTrigger(6);
    std::vector<int32_t> turns, turnFrames;
    int32_t before = o.angle;
    for (int f = 1; f <= 200; f++) {
      Run(g);
      int32_t step = (o.angle - before) & 255;
      ASSERT_TRUE(step == 1 || step == 255) << f;
      if (o.angle == 32 || o.angle == 223) {
        turns.push_back(o.angle);
        turnFrames.push_back(f);
      }
      before = o.angle;
    }
    ASSERT_GE(turns.size(), 3u);
    EXPECT_EQ(std::vector<int32_t>(turns.begin(), turns.begin() + 3), c.turns);
    EXPECT_EQ(turnFrames, (std::vector<int32_t>{1, 66, 131, 196}));
    // Its group again: it stops where it is, and goes on from there.
    FireTrigger(6);
    int32_t held = o.angle;
    for (int f = 0; f < 10; f++) {
      Run(g);
    }
    EXPECT_EQ(o.angle, held);
    FireTrigger(6);
    Run(g);
    EXPECT_EQ((o.angle - held) & 255, c.turns[0] == 223 ? 255 : 1) << "the way it was going";
    FreeObject(g);
  }
}

// Moving right left of its middle (16 in), out to its left; moving left
// right of it, out to its right; at the middle, or still, only the nudge.
TEST_F(TerrainTest, SwingingGateHoldsThePlayerOffAndNudgesHimLeft) {
  struct Case {
    int32_t hotX, speedX, hotAfter;
  } cases[] = {{395, 5, 367}, {430, -5, 463}, {410, 0, 409}, {415, 5, 367},
               {416, 5, 415}, {416, -5, 415}, {417, -5, 463}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hotX);
    CameraX = 0;
    int32_t g = Place(262, 400, 200, 6, 0);
    InitLevelObjects();
    Run(g);
    ObjectSlots[g].touching = -1;
    HotAt(c.hotX, 230);
    PlayerSpeedX = c.speedX;
    Run(g);
    EXPECT_EQ(HotWorldX(), c.hotAfter);
    EXPECT_EQ(PlayerSpeedX, c.hotAfter == c.hotX - 1 ? c.speedX : 0);
    FreeObject(g);
  }
}

TEST_F(TerrainTest, LampPostLightsWhenPassedOrByItsGroup) {
  struct Case {
    const char* name;
    uint8_t param2;
    int32_t hotX;
    bool onScreen, group, lights, tiles;
  } cases[] = {
      {"reached", 1, 224, true, false, true, true},     {"short of it", 1, 223, true, false, false, false},
      {"unseen", 1, 300, false, false, false, false},   {"plain", 0, 300, true, false, true, false},
      {"passed by", 2, 300, true, false, false, false}, {"its group", 2, 0, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetLevelFixture(40, 40);
    int32_t l = Place(249, 224, 224, 4, c.param2);
    InitLevelObjects();
    ObjectRecord& o = ObjectSlots[l];
    o.onScreen = c.onScreen ? -1 : 0;
    HotAt(c.hotX, 240);
    if (c.group) {
      FireTrigger(4);
    }
    Run(l);
    EXPECT_EQ(o.state, c.lights ? 1 : 0);
    EXPECT_EQ(TakeSounds(), c.lights ? std::vector<int>{76} : std::vector<int>{});
    const uint8_t want[4] = {30, 31, 32, 33};
    const int32_t at[4][2] = {{216, 216}, {232, 216}, {216, 232}, {232, 232}};
    for (int i = 0; i < 4; i++) {
      EXPECT_EQ(GetTile(at[i][0], at[i][1]), c.tiles ? want[i] : 0) << i;
    }
    std::vector<int32_t> frames;
    for (int f = 1; f <= 35; f++) {
      Run(l);
      if (f % 7 == 0) {
        frames.push_back(o.frame);
      }
    }
    EXPECT_EQ(frames, c.lights ? (std::vector<int32_t>{1, 2, 3, 4, 1}) : std::vector<int32_t>(5, 0));
    EXPECT_TRUE(TakeSounds().empty()) << "lit once";
  }
  // Placed lit: it glows from its set-up and passing it makes no sound.
  int32_t l = Place(249, 224, 224, 4, 3);
  InitLevelObjects();
  ObjectSlots[l].onScreen = -1;
  HotAt(300, 240);
  std::vector<int32_t> frames;
  for (int f = 1; f <= 28; f++) {
    Run(l);
    if (f % 7 == 0) {
      frames.push_back(ObjectSlots[l].frame);
    }
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{2, 3, 4, 1}));
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(TerrainTest, FloorLimitHoldsTheViewUntilThePlayerRisesAboveIt) {
  CameraLimitsRecord saved = CameraLimits;
  CameraLimits.maxY = 800;
  int32_t f = Place(151, 300, 500, 0, 3);
  InitLevelObjects();
  ObjectRecord& o = ObjectSlots[f];
  EXPECT_EQ(o.extRight, 96);
  EXPECT_EQ(o.drawFlags, 8);
  // One play-loop frame: the camera follows the player, is clamped for
  // drawing, the objects run, and the real camera comes back.
  auto frame = [&](int32_t cameraY, bool touching) {
    CameraY = cameraY;
    CameraAfterMotion();
    o.touching = touching ? -1 : 0;
    Run(f);
    int32_t drawn = CameraY;
    UnclampCamera();
    return drawn;
  };
  struct Step {
    int32_t cameraY;
    bool touching;
    int32_t drawn, limit;
  } steps[] = {
      {300, true, 300, 300},  {310, true, 300, 300},  {360, false, 300, 300}, {300, false, 300, 300},
      {299, false, 299, 800}, {420, false, 420, 800}, {420, true, 420, 420},  {380, false, 380, 800},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.cameraY);
    EXPECT_EQ(frame(s.cameraY, s.touching), s.drawn);
    EXPECT_EQ(CameraLimits.maxY, s.limit);
  }
  CameraOverrun = CameraOverrunRecord{};
  CameraLimits = saved;
}

TEST_F(TerrainTest, ScrollBoundRaisesTheFloorToItsMarkerAndTakesItsGroupsLimit) {
  CameraLimitsRecord saved = CameraLimits;
  CameraLimits.maxY = 400;
  CameraY = 400;
  uint16_t health = PlayerBlock.Health[0];
  PlayerBlock.Health[0] = 25;
  int32_t marker = Place(242, 0, 240, 3, 0);
  int32_t bound = Place(245, 0, 0, 3, 0);
  int32_t jump = Place(245, 0, 0, 8, 255);
  InitLevelObjects();
  EXPECT_EQ(ObjectSlots[bound].drawFlags, 8);
  EXPECT_EQ(ObjectSlots[marker].drawFlags, 8);
  ScrollBoundActive = 0;
  auto frame = [&] {
    PlayerSupported = 0;
    Run(jump);
    Run(bound);
  };
  frame();
  EXPECT_EQ(ScrollBoundActive, -1);
  EXPECT_EQ(PlayerSupported, 0) << "not on its first frame";
  EXPECT_EQ(CameraLimits.maxY, 399);
  EXPECT_EQ(CameraY, 399) << "the view at the floor rises with it";
  for (int i = 0; i < 9; i++) {
    frame();
  }
  EXPECT_EQ(PlayerSupported, -1);
  EXPECT_EQ(CameraLimits.maxY, 390);
  EXPECT_EQ(CameraY, 390);
  // The player jumps clear of the floor: the view stays where he is.
  CameraY = 300;
  frame();
  EXPECT_EQ(CameraLimits.maxY, 389);
  EXPECT_EQ(CameraY, 300);
  // Its group's bound, one view above, is taken over at once.
  CameraY = 100;
  FireTrigger(8);
  EXPECT_EQ(BottomLimitOverride, 300);
  frame();
  EXPECT_EQ(BottomLimitOverride, 0);
  EXPECT_EQ(CameraLimits.maxY, 299);
  EXPECT_EQ(CameraY, 100);
  // While the player is down the view rises with it wherever it is.
  PlayerBlock.Health[0] = 0;
  frame();
  EXPECT_EQ(CameraY, 99);
  PlayerBlock.Health[0] = 25;
  int runs = 0;
  while (ObjectSlots[bound].type == 245 && runs < 200) {
    frame();
    runs++;
  }
  EXPECT_EQ(runs, 58);  // 298 down to the marker's 240
  EXPECT_EQ(CameraLimits.maxY, 240);
  EXPECT_EQ(ObjectSlots[jump].type, 245) << "the group's form stays";
  ScrollBoundActive = 0;
  PlayerSupported = 0;
  PlayerBlock.Health[0] = health;
  CameraLimits = saved;
}

// Each terrain object as play meets it: the player lands on it or walks into
// it at the hot spot (1000, 600), the draw pass finds the touch, and the
// passes run on.
TEST_F(TerrainTest, TerrainMetInPlay) {
  struct Case {
    const char* name;
    uint16_t type;
    uint8_t param1, param2;
    int32_t x, y;
    bool falling;
    int frames;
    std::function<void(const ObjectRecord&)> check;
  } cases[] = {
      {"held tile bridge", 134, 1, 1, 984, 602, true, 3,
       [](const ObjectRecord& o) {
         EXPECT_EQ(CameraY + PlayerHotY, o.y) << "stood on its top";
         EXPECT_EQ(GetTile(1000, 618), 7) << "the fill tile in the map";
       }},
      {"sagging bridge, fifth segment", 369, 0, 2, 860, 598, true, 20,
       [](const ObjectRecord&) {
         EXPECT_EQ(CameraY + PlayerHotY, 598 + 8 + 7 + 6 + 5 + 4 + 3 + 2 + 1) << "sunk with him";
       }},
      {"swinging gate walked into", 262, 6, 0, 1020, 560, false, 2,
       [](const ObjectRecord&) {
         EXPECT_EQ(CameraX + PlayerHotX, 1020 - 32 - 1) << "held off and nudged left";
         EXPECT_EQ(PlayerSpeedX, 0);
       }},
      {"lamp post passed", 249, 0, 1, 992, 580, false, 2,
       [](const ObjectRecord& o) {
         EXPECT_EQ(o.state, 1);
         EXPECT_EQ(GetTile(984, 572), 30);
       }},
      {"floor limit", 151, 0, 3, 984, 590, false, 2,
       [](const ObjectRecord&) { EXPECT_EQ(CameraLimits.maxY, CameraY); }},
      {"tile copier", 265, 4, 0, 992, 592, false, 4,
       [](const ObjectRecord&) { EXPECT_EQ(GetTile(1000, 600), 6) << "sub 2's tile while inside"; }},
  };
  CameraLimitsRecord limits = CameraLimits;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetLevelFixture(80, 40);
    SetTile(1000, 586, 7);  // above the tile bridge: its fill tile
    SetTile(2000, 1000, 5);
    SetTile(2100, 1000, 6);
    StandPlayerAt(1000, 600);
    RunFrame();
    int32_t slot = Place(c.type, c.x, c.y, c.param1, c.param2);
    if (c.type == 265) {
      Place(266, 2000, 1000, 4, 1);
      Place(267, 2100, 1000, 4, 1);
    }
    InitLevelObjects();
    for (int f = 0; f < c.frames; f++) {
      if (c.falling) {
        PlayerSpeedY = 3;
      } else {
        PlayerSpeedX = 6;  // walking right
      }
      RunFrame();
    }
    c.check(ObjectSlots[slot]);
  }
  PlayerSpeedX = PlayerSpeedY = 0;
  CameraLimits = limits;
}

// The rising pillar carries a player it touches only while he is
// invincible or wears the fire shield; it rises 4 a frame to its height.
TEST_F(TerrainTest, LavaPillarCarriesAProtectedPlayerInPlay) {
  for (uint8_t shield : {SHIELD_FIRE, SHIELD_NONE}) {
    SCOPED_TRACE(int(shield));
    ResetLevelFixture(80, 40);
    PlayerShieldCopy = shield;
    StandPlayerAt(1000, 600);
    RunFrame();
    SizeFromTable(174);  // the sheet it turns into
    int32_t p = Place(173, 944, 602, 0, 2);
    InitLevelObjects();
    const ObjectRecord& o = ObjectSlots[p];
    int frames = 0;
    while (o.type == 173 && frames < 100) {
      RunFrame();
      frames++;
    }
    EXPECT_EQ(frames, 1 + 4 * 6) << "wakes on sight, then four frames of 6";
    std::vector<int32_t> rise;
    for (int f = 0; f < 6; f++) {
      int32_t y = o.y;
      int32_t cameraY = CameraY;
      PlayerSpeedY = 3;
      RunFrame();
      rise.push_back(y - o.y);
      if (shield == SHIELD_FIRE && f > 0) {
        EXPECT_EQ(CameraY + PlayerHotY, o.y + 8) << f;
      } else if (shield != SHIELD_FIRE) {
        EXPECT_EQ(CameraY, cameraY) << f;
      }
    }
    EXPECT_EQ(rise, std::vector<int32_t>(6, 4));
  }
  PlayerShieldCopy = 0;
}

// In view, the pillar wakes (4 steps of 6 frames), rises 64 at 4 a frame and
// lays its lava under it once it has risen more than 32, sinks as fast, and
// settles back in 3 steps before it wakes again.
TEST_F(TerrainTest, LavaPillarKeepsItsCycleInPlay) {
  StandPlayerAt(1000, 600);
  RunFrame();
  SizeFromTable(174);
  int32_t p = Place(173, 944, 640, 0, 2);  // in view, under the player
  InitLevelObjects();
  const ObjectRecord& o = ObjectSlots[p];
  std::vector<int> risen;
  int lava = 0, risingFrom = 0;
  uint16_t type = o.type;
  for (int f = 1; f <= 130; f++) {
    RunFrame();
    if (o.type != type && o.type == 174) {
      risen.push_back(f);
      risingFrom = f;
    }
    type = o.type;
    if (lava == 0 && risingFrom > 0 && o.type == 174 && GetTile(o.x + 31, o.y + 32) == 18) {
      lava = f - risingFrom;
    }
  }
  // Its first step back is short: the frame count of its blink (every 15)
  // goes on, and 32 frames up and down leave it at 2.
  EXPECT_EQ(risen, (std::vector<int>{1 + 24, 1 + 24 + 16 + 16 + (4 + 6 + 6) + 1 + 24}));
  EXPECT_EQ(lava, 9) << "risen 36";
}

}  // namespace
