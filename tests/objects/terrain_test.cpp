// Terrain: tile bridges (the fill tile, the saved row, the fall, a row
// longer than a byte block), the sagging bridge's depths, the tile copier's
// swap, the lava pillar's riders, the scroll bound without its end marker.
#include "objects/terrain.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include "level/jga.h"
#include "level/player.h"
#include "level/tilemap.h"
#include "objects/moverfixture.h"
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

}  // namespace
