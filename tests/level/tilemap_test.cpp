// The tile layer: lookups, writes, probes, animation and drawing.
#include "level/tilemap.h"

#include <gtest/gtest.h>
#include <string.h>

#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/player.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "support/headless.h"

namespace {

class TileMapTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    ResetLevelFixture(10, 30);
  }
  void TearDown() override {
    UnloadFakeSprites();
    ResetLevelFixture(10, 30);
  }
};

// A column of solid tiles (tile 1) in cells [firstRow, lastRow] of column 0.
void SolidColumn(int firstRow, int lastRow) {
  for (int r = firstRow; r <= lastRow; r++) {
    TileMap[r][0] = 1;
  }
}

uint32_t MapChecksum() {
  uint32_t sum = 0;
  for (int r = 0; r < kMapStride; r++) {
    for (int c = 0; c < kMapStride; c++) {
      sum = sum * 31 + TileMap[r][c];
    }
  }
  return sum;
}

TEST_F(TileMapTest, InitClearsTilesAndObjectsAndSetsLimits) {
  TileMap[649][649] = 9;
  ObjectSlots[599].type = 12;
  InitTileMap(10, 30);
  EXPECT_EQ(TileMap[649][649], 0);
  EXPECT_EQ(ObjectSlots[599].type, 0);
  EXPECT_EQ(MapWidth, 10);
  EXPECT_EQ(MapHeight, 30);
  EXPECT_EQ(CameraLimits.maxX, 0);
  EXPECT_EQ(CameraLimits.maxY, 760);
  // The 640 x 400 view of level play.
  HighResMode = -1;
  OS_command = 3;
  InitTileMap(40, 20);
  EXPECT_EQ(CameraLimits.maxX, 40 * 32 - 640);
  EXPECT_EQ(CameraLimits.maxY, 20 * 32 - 400);
  HighResMode = 0;
  OS_command = 0;
}

TEST_F(TileMapTest, WorldLookupsAndWritesStayInsideTheMap) {
  TileMap[0][0] = 7;
  TileMap[0][9] = 5;
  TileMap[29][0] = 3;
  struct Case {
    int x, y;
    uint8_t tile;
  } cases[] = {
      {0, 0, 7}, {-1, 0, 0}, {0, -1, 0}, {319, 0, 5}, {320, 0, 0}, {0, 959, 3}, {0, 960, 0}, {31, 31, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetTile(c.x, c.y), c.tile) << c.x << "," << c.y;
  }
  uint32_t before = MapChecksum();
  SetTile(-1, 0, 9);
  SetTile(0, -1, 9);
  SetTile(320, 0, 9);
  SetTile(0, 960, 9);
  SetTileAtCell(30, 0, 9);
  SetTileAtCell(0, 10, 9);
  SetTileAtCell(-1, 0, 9);
  EXPECT_EQ(MapChecksum(), before);
  SetTile(33, 65, 4);
  EXPECT_EQ(TileMap[2][1], 4);
  SetTileAtCell(29, 9, 6);
  EXPECT_EQ(TileMap[29][9], 6);
  CameraX = 32;
  CameraY = 64;
  SetTileOnScreen(-32, -64, 8);
  EXPECT_EQ(TileMap[0][0], 8);
}

TEST_F(TileMapTest, ScreenLookupsSeeThroughTheClampedCamera) {
  InitTileMap(40, 40);  // limits 0..960 and 0..1080
  for (int r = 0; r < 40; r++) {
    for (int c = 0; c < 40; c++) {
      TileMap[r][c] = static_cast<uint8_t>(r * 40 + c);
    }
  }
  CameraLimits.minX = 64;
  CameraLimits.minY = 96;
  // Before min x: read as if the camera stood at min x.
  CameraX = 0;
  CameraY = 96;
  EXPECT_EQ(GetTileOnScreen(10, 10), TileMap[3][2]);
  EXPECT_EQ(LastProbeX, 10);
  // Beyond max x and max y.
  CameraX = 5000;
  CameraY = 5000;
  EXPECT_EQ(GetTileOnScreen(0, 0), TileMap[1080 >> 5][960 >> 5]);
  // Camera below min y (numerically above it): a point above the screen is
  // read at the screen's top row and recorded so.
  CameraX = 64;
  CameraY = 200;
  EXPECT_EQ(GetTileOnScreen(5, -5), TileMap[200 >> 5][(64 + 5) >> 5]);
  EXPECT_EQ(LastProbeY, 0);
  // At min y the point stays where it is.
  CameraY = 96;
  EXPECT_EQ(GetTileOnScreen(5, -5), TileMap[(96 - 5) >> 5][2]);
  EXPECT_EQ(LastProbeY, -5);
  // Outside the map: 0.
  EXPECT_EQ(GetTileOnScreen(-100, 0), 0);
  EXPECT_EQ(GetTileOnScreen(2000, 0), 0);
  // Limits crossed (min above max): the lower limit wins.
  CameraLimits.minX = 1000;
  CameraX = 0;
  EXPECT_EQ(GetTileOnScreen(0, 0), TileMap[3][1000 >> 5]);
}

TEST_F(TileMapTest, VerticalProbeSnapsOntoTheSurface) {
  // Camera at 0 with room to spare: screen points are world points.
  InitTileMap(10, 40);
  struct Case {
    const char* what;
    int firstRow, lastRow;  // solid cells in column 0
    int y, dy;
    int expect;
  } cases[] = {
      {"free target", 10, 10, 300, 5, 5},
      {"top pixel of a floor", 10, 10, 300, 20, 20},  // 320: n = 1
      {"2 pixels deep", 10, 10, 300, 21, 20},
      {"last pixel of a cell", 10, 10, 300, 51, 20},
      {"383 solid pixels", 10, 21, 300, 20 + 382, 20},
      {"384 solid pixels", 10, 21, 300, 20 + 383, 16000},
  };
  for (const Case& c : cases) {
    InitTileMap(10, 40);
    SolidColumn(c.firstRow, c.lastRow);
    GetTileOnScreen(16, 0);  // the caller probes first: x comes from here
    int32_t dy = c.dy;
    ProbePlayerVertical(&dy, c.y);
    EXPECT_EQ(dy, c.expect) << c.what;
    if (c.expect != 16000 && c.expect != c.dy) {
      EXPECT_EQ(c.y + dy, c.firstRow * 32) << c.what;
    }
  }
}

TEST_F(TileMapTest, VerticalProbeWithReversedGravityCountsDownToTheMapEdge) {
  InitTileMap(10, 40);
  ReversedGravityCopy = -1;
  // A ceiling in row 5: target 1 pixel into it from below.
  SolidColumn(5, 5);
  GetTileOnScreen(16, 0);
  int32_t dy = 30;
  ProbePlayerVertical(&dy, 30 + 190);  // target 190 = row 5 offset 30
  EXPECT_EQ(220 - dy, 191);            // lowest solid pixel
  // Solid down to the map's last row: no 16000, the run ends at the edge.
  InitTileMap(10, 40);
  SolidColumn(10, 39);
  GetTileOnScreen(16, 0);
  dy = 10;
  ProbePlayerVertical(&dy, 330);  // target 320
  EXPECT_EQ(330 - dy, 40 * 32 - 1);
  // A free target changes nothing.
  dy = 10;
  ProbePlayerVertical(&dy, 100);
  EXPECT_EQ(dy, 10);
}

TEST_F(TileMapTest, FloorProbeGivesUpAfter127Pixels) {
  struct Case {
    int lastRow;  // solid cells in rows 10..lastRow (y 320 on)
    int dy;       // from y 300
    int expect;
  } cases[] = {
      {10, 5, 5},        // free target
      {10, 20, 20},      // the top pixel
      {12, 115, 20},     // 96 solid pixels
      {13, 145, 20},     // 126
      {13, 146, 16000},  // 127
  };
  for (const Case& c : cases) {
    InitTileMap(10, 40);
    SolidColumn(10, c.lastRow);
    int32_t dy = c.dy;
    ProbeFloor(&dy, 5, 300);
    EXPECT_EQ(dy, c.expect) << c.dy;
  }
}

TEST_F(TileMapTest, TileAnimationByCellset) {
  struct Case {
    uint8_t cellset;
    int frame;
    uint8_t a, b;
    int expect;
  } cases[] = {
      {1, 13, 0, 0, 13},  {1, 13, 10, 0, 14}, {1, 13, 29, 0, 15},  {1, 48, 0, 9, 48},   {1, 48, 0, 10, 49},
      {1, 48, 0, 25, 50}, {1, 48, 0, 39, 51}, {1, 50, 0, 5, 50},   {1, 50, 0, 15, 51},  {1, 50, 0, 20, 48},
      {1, 50, 0, 30, 49}, {7, 1, 19, 0, 2},   {7, 4, 0, 35, 7},    {7, 7, 0, 29, 5},    {7, 17, 14, 0, 17},
      {7, 17, 15, 0, 19}, {7, 18, 29, 0, 20}, {9, 11, 6, 0, 11},   {9, 11, 7, 0, 12},   {9, 11, 20, 0, 13},
      {9, 11, 21, 0, 14}, {9, 12, 21, 0, 12}, {0, 13, 29, 39, 13}, {1, 12, 29, 39, 12}, {200, 13, 20, 0, 13},
  };
  for (const Case& c : cases) {
    Cellset = c.cellset;
    TileCycle30 = c.a;
    TileCycle40 = c.b;
    EXPECT_EQ(AnimateTile(c.frame), c.expect)
        << "cellset " << int(c.cellset) << " frame " << c.frame << " A " << int(c.a) << " B " << int(c.b);
  }
}

TEST_F(TileMapTest, DrawTileMapDrawsVisibleCellsAndRemembersThem) {
  FakeLoadSprite(CellsetSprites[0]);
  InitTileMap(20, 10);  // limits 0..320, 0..120
  for (int r = 0; r < 10; r++) {
    for (int c = 0; c < 20; c++) {
      TileMap[r][c] = static_cast<uint8_t>((r + c) % 4 + 1);
    }
  }
  TileMap[1][2] = 0;
  clear_bitmap(buffer);
  CameraX = 40;
  CameraY = 500;  // clamped to 120 for drawing
  DrawTileMap();
  EXPECT_EQ(CameraY, 120);
  EXPECT_EQ(VisibleCells[VIS_FIRST_ROW], 3);
  EXPECT_EQ(VisibleCells[VIS_FIRST_COL], 1);
  EXPECT_EQ(VisibleCells[VIS_END_ROW], 10);
  EXPECT_EQ(VisibleCells[VIS_END_COL], 12);
  for (int r = 3; r < 10; r++) {
    for (int c = 1; c < 12; c++) {
      int sx = c * 32 - 40 + 16;
      int sy = r * 32 - 120 + 16;
      if (sx >= 0 && sy >= 0 && sx < 320 && sy < 200) {
        EXPECT_EQ(getpixel(buffer, sx, sy), TileMap[r][c]) << r << "," << c;
      }
      EXPECT_EQ(SeenMap[r][c], TileMap[r][c]);
    }
  }
  EXPECT_EQ(SeenMap[0][0], 0);  // not drawn
  EXPECT_EQ(SeenMap[3][12], 0);
  EXPECT_EQ(TileCycle30, 1);
  EXPECT_EQ(TileCycle40, 1);
}

TEST_F(TileMapTest, NarrowMapDrawsOnlyItsColumns) {
  FakeLoadSprite(CellsetSprites[0]);
  InitTileMap(10, 10);
  for (int c = 0; c < kMapStride; c++) {
    TileMap[0][c] = 2;  // beyond the width too: must not show
  }
  CameraX = 500;
  CameraY = 0;
  clear_bitmap(buffer);
  DrawTileMap();
  EXPECT_EQ(CameraX, 0);
  EXPECT_EQ(VisibleCells[VIS_END_COL], 10);
  EXPECT_EQ(getpixel(buffer, 319, 5), 2);
  EXPECT_EQ(SeenMap[0][10], 0);
}

TEST_F(TileMapTest, DrawnTilesAnimate) {
  Cellset = 7;
  FakeLoadSprite(CellsetSprites[7]);
  InitTileMap(10, 10);
  TileMap[0][0] = 2;  // frame 1, three steps by the 30-counter
  TileMap[0][1] = 5;  // frame 4, four steps by the 40-counter
  TileCycle30 = 9;
  TileCycle40 = 29;
  clear_bitmap(buffer);
  DrawTileMap();  // counters now 10 and 30
  EXPECT_EQ(getpixel(buffer, 5, 5), 2 + 1);
  EXPECT_EQ(getpixel(buffer, 37, 5), 4 + 3 + 1);
  TileCycle30 = 29;
  TileCycle40 = 39;
  DrawTileMap();  // both wrap to 0
  EXPECT_EQ(TileCycle30, 0);
  EXPECT_EQ(TileCycle40, 0);
  EXPECT_EQ(getpixel(buffer, 5, 5), 1 + 1);
}

TEST_F(TileMapTest, RainOverlayFollowsThePhase) {
  FakeLoadSprite(CellsetSprites[0]);
  FakeLoadSprite(292);
  InitTileMap(20, 20);
  CameraX = 64;
  CameraY = 64;
  clear_bitmap(buffer);
  DrawTileMap();
  RainPhase = 0;
  DrawRainOverlay();
  EXPECT_EQ(getpixel(buffer, 100, 100), 0);
  RainPhase = 3;
  SpriteRecords[292].frame = 0;
  DrawRainOverlay();
  // Cells from one before the first visible one: a sprite at (-2p, +4p) of
  // every cell origin covers the whole view.
  EXPECT_EQ(getpixel(buffer, 0, 12), 1);
  EXPECT_EQ(getpixel(buffer, 100, 100), 1);
  EXPECT_EQ(getpixel(buffer, 319, 199), 1);
}

TEST_F(TileMapTest, AutomapShowsSeenCellsAtHalfSize) {
  FakeLoadSprite(CellsetSprites[0]);
  InitTileMap(30, 20);
  TileMap[0][0] = 3;
  TileMap[1][1] = 4;
  SeenMap[0][0] = 3;  // seen; [1][1] never drawn
  AutomapX = -50;     // clamped to 0
  AutomapY = 9999;    // clamped to max y 440
  DrawAutomap();
  EXPECT_EQ(AutomapX, 0);
  EXPECT_EQ(AutomapY, 440);
  AutomapY = 0;
  clear_bitmap(buffer);
  DrawAutomap();
  EXPECT_EQ(getpixel(buffer, 72 + 4, 28 + 4), 3);
  EXPECT_EQ(getpixel(buffer, 72 + 16 + 4, 28 + 16 + 4), 66);
  EXPECT_EQ(getpixel(buffer, 230, 160), 66);
  EXPECT_EQ(getpixel(buffer, 240, 170), 0);
}

// On a map taller than the view, nine rows from the camera's row are drawn
// (and seen), never fewer.
TEST_F(TileMapTest, TallMapDrawsNineRows) {
  FakeLoadSprite(CellsetSprites[0]);
  InitTileMap(10, 40);
  for (int r = 0; r < 40; r++) {
    for (int c = 0; c < 10; c++) {
      TileMap[r][c] = 1;
    }
  }
  CameraX = 0;
  CameraY = 80;
  DrawTileMap();
  EXPECT_EQ(VisibleCells[VIS_FIRST_ROW], 2);
  EXPECT_EQ(VisibleCells[VIS_END_ROW], 11);
  EXPECT_EQ(SeenMap[10][0], 1);
  EXPECT_EQ(SeenMap[11][0], 0);
  EXPECT_EQ(SeenMap[1][0], 0);
}

}  // namespace
