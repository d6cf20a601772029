// The tile layer: storage, lookups, probes, animation and drawing.
#include "level/tilemap.h"

#include <allegro.h>
#include <string.h>

#include "level/jga.h"
#include "level/player.h"
#include "level/tileclass.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"

uint8_t TileMap[kMapStride][kMapStride];
uint8_t SeenMap[kMapStride][kMapStride];
uint16_t MapWidth = 0, MapHeight = 0;
// DrawTileMap writes these, and DrawRainOverlay reads them back, widening the range by one cell on
// every side.
int32_t VisibleCells[4] = {0, 0, 0, 0};
// ProbePlayerVertical takes its x from LastProbeX, so a GetTileOnScreen call at the wanted x must
// come just before it.
int32_t LastProbeX = 0, LastProbeY = 0;
uint8_t TileCycle30 = 0, TileCycle40 = 0;
uint8_t RainPhase = 0;
int32_t AutomapX = 0, AutomapY = 0;
// Picks the direction in ProbePlayerVertical: zero probes downward from y + dy, non-zero upward
// from y - dy.
int32_t ReversedGravityCopy = 0;

namespace {

// Written to *dy by both probes when the solid run is deeper than their bound.
constexpr int32_t kNoSurface = 16000;

// The 640 x 400 view exists only in level play.
bool HighResLevel() {
  return HighResMode && OS_command == 3;
}

// Maps narrower or lower than the view have an upper limit below the lower
// one; the lower limit wins, so the view never shows left of or above it.
int32_t ClampInto(int32_t v, int32_t lo, int32_t hi) {
  // A map 8 cells wide in the 320 view has maxX = 256 - 320 = -64: v is first cut to -64, then
  // raised to lo 0.
  if (v > hi) {
    v = hi;
  }
  if (v < lo) {
    v = lo;
  }
  return v;
}

bool CellInMap(int32_t row, int32_t column) {
  // Bounded by the map size, not kMapStride, so array cells past the map's edge read as 0.
  return row >= 0 && column >= 0 && row < MapHeight && column < MapWidth;
}

bool SolidOnScreen(int32_t x, int32_t y) {
  return IsSolidTile(GetTileOnScreen(x, y)) != 0;
}

// TileCycle30 runs 0..29, so each frame holds for 10 draws. At 15, for example, f + 1 shows.
int32_t ThreeStepA(int32_t f) {
  return TileCycle30 < 10 ? f : TileCycle30 < 20 ? f + 1 : f + 2;
}

int32_t FourStepB(int32_t f) {
  return TileCycle40 < 10 ? f : TileCycle40 < 20 ? f + 1 : TileCycle40 < 30 ? f + 2 : f + 3;
}

// The same four-frame loop with f as its third frame.
int32_t FourStepBFromThird(int32_t f) {
  // For f = 50 the quarters of TileCycle40 show 50, 51, 48, 49.
  return TileCycle40 < 10 ? f : TileCycle40 < 20 ? f + 1 : TileCycle40 < 30 ? f - 2 : f - 1;
}

void StepCycle30() {
  // Called by both DrawTileMap and DrawAutomap, so the counter advances on each drawn frame of
  // either screen.
  if (++TileCycle30 > 29) {
    TileCycle30 = 0;
  }
}

}  // namespace

int InitTileMap(uint16_t width, uint16_t height) {
  // Clears the whole array, not just the new map's area.
  memset(TileMap, 0, sizeof TileMap);
  ClearObjectSlots();
  // The level reader refuses larger maps; the arrays hold no more.
  MapWidth = width > kMaxMapSize ? kMaxMapSize : width;
  MapHeight = height > kMaxMapSize ? kMaxMapSize : height;
  // A map 100 columns wide in the 320 view gives maxX = 3200 - 320 = 2880. Smaller maps give
  // negative limits, which ClampInto resolves to 0.
  CameraLimits.maxX = MapWidth * TileSize - (HighResLevel() ? 640 : 320);
  CameraLimits.maxY = MapHeight * TileSize - (HighResLevel() ? 400 : 200);
  return -1;
}

uint8_t GetTile(int32_t x, int32_t y) {
  if (x < 0 || y < 0) {
    return 0;
  }
  int32_t column = x >> 5;
  int32_t row = y >> 5;
  return CellInMap(row, column) ? TileMap[row][column] : 0;
}

void SetTile(int32_t x, int32_t y, uint8_t tile) {
  if (x < 0 || y < 0) {
    return;
  }
  SetTileAtCell(y >> 5, x >> 5, tile);
}

void SetTileAtCell(int32_t row, int32_t column, uint8_t tile) {
  if (CellInMap(row, column)) {
    TileMap[row][column] = tile;
  }
}

uint8_t GetTileOnScreen(int32_t x, int32_t y) {
  int32_t cx = ClampInto(CameraX, CameraLimits.minX, CameraLimits.maxX);
  int32_t cy = ClampInto(CameraY, CameraLimits.minY, CameraLimits.maxY);
  // Tested on the unclamped camera. Below its top limit, a point above the screen is read from the
  // screen's top row rather than the cell above it; at the limit a negative y stays negative and
  // reads 0.
  if (CameraY > CameraLimits.minY && y < 0) {
    y = 0;
  }
  LastProbeX = x;
  LastProbeY = y;
  // Arithmetic shifts: negative points land in negative cells, read as 0.
  int32_t column = (x + cx) >> 5;
  int32_t row = (y + cy) >> 5;
  return CellInMap(row, column) ? TileMap[row][column] : 0;
}

void SetTileOnScreen(int32_t x, int32_t y, uint8_t tile) {
  // Not clamped, so when the camera lies outside its limits the cell written can differ from the
  // cell GetTileOnScreen reads at the same point.
  SetTile(x + CameraX, y + CameraY, tile);
}

void ProbePlayerVertical(int32_t* dy, int32_t y) {
  int32_t x = LastProbeX;
  uint16_t n = 0;
  if (!ReversedGravityCopy) {
    int32_t target = y + *dy;
    if (!SolidOnScreen(x, target)) {
      return;
    }
    // Counts the solid pixels from target upward. With camera 0, y 90, dy 10 and cell row 3
    // (96..127) solid below an empty cell, n reaches 5 at pixel 95, so dy becomes 6 and the move
    // ends on pixel 96.
    while (n < 384 && SolidOnScreen(x, target - n)) {
      n++;
    }
    // 384 pixels is twelve cells of solid.
    if (n >= 384) {
      *dy = kNoSurface;
      return;
    }
  } else {
    // No bound of its own: cells below the map read 0 and end the run.
    int32_t target = y - *dy;
    if (!SolidOnScreen(x, target)) {
      return;
    }
    // n is 16-bit; this bound keeps it from wrapping.
    while (n < 0xFFFF && SolidOnScreen(x, target + n)) {
      n++;
    }
  }
  *dy = *dy - n + 1;
}

void ProbeFloor(int32_t* dy, int32_t x, int32_t y) {
  // World coordinates through GetTile: no camera and no LastProbeX.
  int32_t target = y + *dy;
  if (!IsSolidTile(GetTile(x, target))) {
    return;
  }
  uint16_t n = 0;
  // 127 pixels, just under four cells, before kNoSurface.
  while (n < 127 && IsSolidTile(GetTile(x, target - n))) {
    n++;
  }
  if (n >= 127) {
    *dy = kNoSurface;
    return;
  }
  *dy = *dy - n + 1;
}

// Only the listed base frames of cellsets 1, 7 and 9 change over time; every other frame returns
// unchanged.
int32_t AnimateTile(int32_t f) {
  switch (Cellset) {
    case 1:
      if (f == 13) {
        return ThreeStepA(f);
      }
      if (f == 48) {
        return FourStepB(f);
      }
      if (f == 50) {
        return FourStepBFromThird(f);
      }
      break;
    case 7:
      if (f == 1) {
        return ThreeStepA(f);
      }
      if (f == 4) {
        return FourStepB(f);
      }
      if (f == 7) {
        return FourStepBFromThird(f);
      }
      if (f == 17 || f == 18) {
        // Frames 17 and 18 show as 19 and 20 for the second half of the 30-count cycle.
        return TileCycle30 < 15 ? f : f + 2;
      }
      break;
    case 9:
      if (f == 11) {
        // Frames 12, 13 and 14 hold 7 counts each; 14 holds the remaining 9.
        return TileCycle30 < 7 ? 11 : TileCycle30 < 14 ? 12 : TileCycle30 < 21 ? 13 : 14;
      }
      break;
    default:
      break;
  }
  return f;
}

void DrawTileMap() {
  // Writes the clamp back to the camera itself, unlike GetTileOnScreen, which clamps a copy.
  CameraX = ClampInto(CameraX, 0, CameraLimits.maxX);
  CameraY = ClampInto(CameraY, 0, CameraLimits.maxY);
  int32_t firstRow = CameraY >> 5;
  int32_t firstColumn = CameraX >> 5;
  int32_t endRow = firstRow + (HighResLevel() ? 18 : 9);
  int32_t endColumn = firstColumn + (TwoPlayerMode || HighResLevel() ? 22 : 11);
  if (firstRow < 0) {
    firstRow = 0;
  }
  if (firstColumn < 0) {
    firstColumn = 0;
  }
  if (endRow > MapHeight) {
    endRow = MapHeight;
  }
  if (endColumn > MapWidth) {
    endColumn = MapWidth;
  }
  VisibleCells[VIS_FIRST_ROW] = firstRow;
  VisibleCells[VIS_FIRST_COL] = firstColumn;
  VisibleCells[VIS_END_ROW] = endRow;
  VisibleCells[VIS_END_COL] = endColumn;
  // The counters step even when the cellset check below draws nothing.
  StepCycle30();
  if (++TileCycle40 > 39) {
    TileCycle40 = 0;
  }
  if (Cellset >= kCellsetCount) {
    return;
  }
  int id = CellsetSprites[Cellset];
  // One sprite record serves every cell: its position and frame are rewritten before each
  // DrawSprite.
  SpriteRecord& r = SpriteRecords[id];
  for (int32_t row = firstRow; row < endRow; row++) {
    for (int32_t column = firstColumn; column < endColumn; column++) {
      uint8_t tile = TileMap[row][column];
      if (tile == 0) {
        continue;
      }
      r.x = column * TileSize - CameraX;
      r.y = row * TileSize - CameraY;
      // Tile 1 is frame 0; empty cells (0) were skipped above.
      r.frame = AnimateTile(tile - 1);
      // Stores the raw tile value, so DrawAutomap animates it again on its own.
      SeenMap[row][column] = tile;
      DrawSprite(id);
    }
  }
}

void DrawRainOverlay() {
  if (RainPhase == 0) {
    return;
  }
  // Each phase step shifts the sprite 2 pixels left and 4 down; phase 3 gives -6 and +12.
  int32_t p = RainPhase;
  SpriteRecord& r = SpriteRecords[292];
  for (int32_t row = VisibleCells[VIS_FIRST_ROW] - 1; row <= VisibleCells[VIS_END_ROW]; row++) {
    for (int32_t column = VisibleCells[VIS_FIRST_COL] - 1; column <= VisibleCells[VIS_END_COL]; column++) {
      r.x = column * TileSize - CameraX - 2 * p;
      r.y = row * TileSize - CameraY + 4 * p;
      DrawSprite(292);
    }
  }
}

void DrawAutomap() {
  // Clamped with the world's scroll limits, not automap units.
  AutomapX = ClampInto(AutomapX, 0, CameraLimits.maxX);
  AutomapY = ClampInto(AutomapY, 0, CameraLimits.maxY);
  // Automap cells are 16 pixels, half the tile size; AutomapX 160 starts at column 10.
  int32_t firstRow = AutomapY / 16;
  int32_t firstColumn = AutomapX / 16;
  int32_t endRow = firstRow + 9;
  int32_t endColumn = firstColumn + (TwoPlayerMode ? 22 : 11);
  if (endRow > MapHeight) {
    endRow = MapHeight;
  }
  if (endColumn > MapWidth) {
    endColumn = MapWidth;
  }
  StepCycle30();
  // Fills the 160 x 136 window before the cellset check, so the window shows even when no cells
  // are drawn.
  rectfill(buffer, 72, 28, 232, 164, 66);
  if (Cellset >= kCellsetCount) {
    return;
  }
  int id = CellsetSprites[Cellset];
  SpriteRecord& r = SpriteRecords[id];
  for (int32_t row = firstRow; row < endRow; row++) {
    for (int32_t column = firstColumn; column < endColumn; column++) {
      uint8_t seen = SeenMap[row][column];
      if (seen == 0) {
        continue;
      }
      r.x = column * 16 - AutomapX + 72;
      r.y = row * 16 - AutomapY + 28;
      r.frame = AnimateTile(seen - 1);
      DrawSpriteHalf(id);
    }
  }
}
