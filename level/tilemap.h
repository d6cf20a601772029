// The level's tile layer: one byte per 32 x 32 cell, its seen copy for the
// automap, the tile lookups and writes, the floor probes, tile animation and
// the drawing of the tile layer, the rain and the automap.
#pragma once
#include <stdint.h>

constexpr int kMapStride = 650;  // cells per row of the arrays, whatever the width
constexpr int kMaxMapSize = 650;
constexpr uint8_t TileSize = 32;

// Row-major, [row][column]; 0 is an empty cell. Objects write it through the
// set operations below.
extern uint8_t TileMap[kMapStride][kMapStride];
// Every cell DrawTileMap has drawn, as it was drawn; cleared by the level reader.
extern uint8_t SeenMap[kMapStride][kMapStride];
extern uint16_t MapWidth, MapHeight;  // cells, 1..650
// The cells the last DrawTileMap covered (ends exclusive).
enum VisibleCell { VIS_FIRST_ROW, VIS_FIRST_COL, VIS_END_ROW, VIS_END_COL };
extern int32_t VisibleCells[4];
// The screen point of the last GetTileOnScreen (y after its adjustment).
extern int32_t LastProbeX, LastProbeY;
extern uint8_t TileCycle30, TileCycle40;  // animation counters, 0..29 and 0..39
extern uint8_t RainPhase;                 // 0 no rain; stepped by the play loop
extern int32_t AutomapX, AutomapY;        // automap scroll, set by the automap screen
extern int32_t ReversedGravityCopy;       // the player step's copy of ReversedGravity

// Clears the tile map and the object array and sets the map size and the
// upper scroll limits. Returns -1.
int InitTileMap(uint16_t width, uint16_t height);
// The tile of the cell holding the world point; 0 outside the map.
uint8_t GetTile(int32_t x, int32_t y);
// Sets the cell holding the world point; nothing outside the map.
void SetTile(int32_t x, int32_t y, uint8_t tile);
void SetTileAtCell(int32_t row, int32_t column, uint8_t tile);
// The tile at a screen point seen through the camera clamped into its
// limits; records LastProbeX and LastProbeY.
uint8_t GetTileOnScreen(int32_t x, int32_t y);
// Sets the cell at the screen point seen through the unclamped camera.
void SetTileOnScreen(int32_t x, int32_t y, uint8_t tile);
// Shortens a vertical move of the player (screen y, x from LastProbeX) so it
// ends on the surface of the solid run it would end in; 16000 when no
// surface lies within reach.
void ProbePlayerVertical(int32_t* dy, int32_t y);
// The same downward in world pixels for objects (normal gravity only).
void ProbeFloor(int32_t* dy, int32_t x, int32_t y);
// The frame to show now for a tile's frame (tile value - 1).
int32_t AnimateTile(int32_t frame);
// Draws the visible cells into buffer and records them in SeenMap.
void DrawTileMap();
// The rain sprite over the visible cells while RainPhase is not 0.
void DrawRainOverlay();
// The seen cells at half size in the automap window.
void DrawAutomap();
