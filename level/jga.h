// JGA level files: the tile grid, the object list and the level header of a
// level or world map; reading one into the live level and writing it back.
#pragma once
#include <allegro.h>
#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

constexpr int kCellsetCount = 32;
constexpr int kLevelTitleMax = 39;

// LoadJga's results.
enum JgaResult : int {
  JGA_OK = 0,
  JGA_CANNOT_OPEN = 1,
  JGA_BAD_MAGIC = 2,
  JGA_BAD_FILE = 3,  // damaged or out of range; JgaErrorText says why
};

// Bits of LevelFlags.
enum LevelFlagBit : uint8_t {
  LEVEL_NO_COMPANION = 0x01,
  LEVEL_START_LIRAE = 0x02,
  LEVEL_RAIN = 0x04,
  LEVEL_CINEMATIC = 0x08,
  LEVEL_REVERSED_GRAVITY = 0x10,
  LEVEL_NO_ITEMS = 0x20,
};

// The level header as the last file left it (written only by the reader and
// the empty level).
extern char LevelFileTitle[40];
extern uint8_t LevelFlags, LevelFlags2;
extern uint8_t LevelSpriteSet;
extern uint8_t Cellset;  // 0..31
extern int8_t LevelColourOffsets[3];
extern uint8_t LevelHeaderByte;
extern uint8_t LevelParams[4];
// The sprite holding each cellset's tiles: tile value v is frame v - 1.
extern const int CellsetSprites[kCellsetCount];
// The palette as it stood after the cellset was loaded; a reload restores it.
extern PALETTE LockedPalette;
extern int32_t LevelLoadedBefore;
// The level editor's view, stored as the scroll start; play never moves it.
extern int32_t EditViewX, EditViewY;
// Why the last LoadJga refused a file (names the file).
extern char JgaErrorText[160];

// A level file's contents, for the writer, the reader's checks, the data-set
// builder and the tests.
struct JgaObject {
  uint16_t x, y, type;
  uint8_t param1, param2;
};

struct JgaLevel {
  std::string title;
  uint16_t width = 0, height = 0;
  std::vector<uint8_t> grid;  // height rows of width tiles, top row first
  std::vector<JgaObject> objects;
  uint8_t flags = 0, flags2 = 0;
  uint8_t spriteSet = 0;
  uint8_t cellset = 0;
  uint16_t scrollX = 0, scrollY = 0;
  int8_t colourOffsets[3] = {0, 0, 0};
  uint8_t levelByte = 0;
  uint8_t params[4] = {0, 0, 0, 0};
};

// The file's bytes. The caller keeps the title below 40 bytes without 0xFF,
// the size within 1..650 and the grid at width x height.
std::vector<uint8_t> EncodeJga(const JgaLevel& level);
// Reads and checks a whole file: JGA_OK, JGA_BAD_MAGIC, or JGA_BAD_FILE with
// the reason in *why.
int DecodeJga(const uint8_t* data, size_t size, JgaLevel* level, std::string* why);

// Reads a level file into the live level (tile map, objects, header, sprite
// set and cellset, or the locked palette on a reload of the same level).
int LoadJga(const char* path);
// Writes the live level. 0 written, 1 the file cannot be created.
int SaveJga(const char* path);
