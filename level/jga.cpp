// JGA level files: the format, the checks on reading, and loading a file
// into the live level.
#include "level/jga.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "level/loadlevel.h"
#include "level/player.h"
#include "level/tilemap.h"
#include "media/bytereader.h"
#include "media/palette.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "platform/console.h"
#include "platform/dpmi.h"
#include "platform/path.h"
#include "shell/files.h"

// Holds up to 39 title characters and a terminator; LoadJga fills it with snprintf.
char LevelFileTitle[40] = "UNTITLED";
uint8_t LevelFlags = 0, LevelFlags2 = 0;
uint8_t LevelSpriteSet = 0;
uint8_t Cellset = 0;
int8_t LevelColourOffsets[3] = {0, 0, 0};
uint8_t LevelHeaderByte = 0;
uint8_t LevelParams[4] = {0, 0, 0, 0};
// Indexed by Cellset. LoadJga removes the previous cellset's sprite and initialises the new one.
const int CellsetSprites[kCellsetCount] = {
    16,  38,  68,  79,  147, 150, 168, 169, 177, 222, 247, 275, 283, 284, 301, 357,
    358, 361, 362, 365, 370, 372, 373, 375, 377, 378, 382, 389, 391, 396, 399, 408,
};
// Copied after a fresh cellset load and installed again on a SameLevel reload.
PALETTE LockedPalette;
// 0 until the first LoadJga. That first load skips RemoveSprite, since no cellset sprite exists
// yet.
int32_t LevelLoadedBefore = 0;
int32_t EditViewX = 0, EditViewY = 0;
char JgaErrorText[160] = "";

namespace {

// Only the 7 letters are compared and written, never the terminating NUL.
const char kMagic[] = "JEXGRID";
constexpr size_t kMagicSize = 7;
// Four single bytes, two 16-bit scroll values, three colour offsets, one reserved byte, the level
// byte and four parameters: 4 + 4 + 3 + 1 + 1 + 4 = 17.
constexpr size_t kHeaderSize = 17;  // flags to the level parameters
// Far above any real level (a full 650 x 650 grid is 422,500 bytes).
constexpr long kMaxFileSize = 16L << 20;

// resize and copy: GCC 12 warns falsely about vector range inserts here.
void PutBytes(std::vector<uint8_t>* out, const void* p, size_t n) {
  // An empty title or grid skips memcpy, so an empty vector's data() is never passed to it.
  size_t at = out->size();
  out->resize(at + n);
  if (n != 0) {
    memcpy(out->data() + at, p, n);
  }
}

// Big-endian, as DecodeJga reads it: 650 is written as 0x02, 0x8A.
void Put16(std::vector<uint8_t>* out, uint16_t v) {
  out->push_back(static_cast<uint8_t>(v >> 8));
  out->push_back(static_cast<uint8_t>(v));
}

// Appends to *bytes in 64 KiB chunks and returns false only when the file cannot be opened. A file
// over the limit stops early with *tooLarge set and the bytes cut short, so the caller must check
// the flag before decoding.
bool ReadFile(const char* path, std::vector<uint8_t>* bytes, bool* tooLarge) {
  FILE* f = OpenDataFile(path, "rb");
  if (f == nullptr) {
    return false;
  }
  *tooLarge = false;
  uint8_t chunk[65536];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) {
    if (static_cast<long>(bytes->size() + n) > kMaxFileSize) {
      *tooLarge = true;
      break;
    }
    bytes->insert(bytes->end(), chunk, chunk + n);
  }
  fclose(f);
  return true;
}

}  // namespace

// Layout: magic, title, 0xFF 0xFF, then width and height big-endian, the grid, 0xFF 0xFF, and
// 8-byte objects (x, y, type, then param2 before param1). After that come an all-zero-type end
// record and the 17-byte header. The reserve adds up these same sizes.
std::vector<uint8_t> EncodeJga(const JgaLevel& level) {
  std::vector<uint8_t> out;
  out.reserve(kMagicSize + level.title.size() + 8 + level.grid.size() + 8 * level.objects.size() + 10 +
              kHeaderSize);
  PutBytes(&out, kMagic, kMagicSize);
  PutBytes(&out, level.title.data(), level.title.size());
  out.push_back(0xFF);
  out.push_back(0xFF);
  Put16(&out, level.width);
  Put16(&out, level.height);
  PutBytes(&out, level.grid.data(), level.grid.size());
  out.push_back(0xFF);
  out.push_back(0xFF);
  for (const JgaObject& o : level.objects) {
    Put16(&out, o.x);
    Put16(&out, o.y);
    Put16(&out, o.type);
    out.push_back(o.param2);
    out.push_back(o.param1);
  }
  // DecodeJga ends the object list on type 0, which is read from bytes 4..5, so this record closes
  // it.
  const uint8_t end[8] = {0xFF, 0xFF, 0, 0, 0, 0, 0, 0};
  PutBytes(&out, end, sizeof end);
  out.push_back(level.flags);
  out.push_back(level.flags2);
  out.push_back(level.spriteSet);
  out.push_back(level.cellset);
  Put16(&out, level.scrollX);
  Put16(&out, level.scrollY);
  for (int8_t c : level.colourOffsets) {
    out.push_back(static_cast<uint8_t>(c));
  }
  // The reserved header byte, which the reader skips.
  out.push_back(0);
  out.push_back(level.levelByte);
  PutBytes(&out, level.params, sizeof level.params);
  return out;
}

// BAD_MAGIC is kept apart from BAD_FILE so callers can tell a non-level file from a damaged one.
// *level is reset only after the magic matches, and bytes after the header are not checked.
int DecodeJga(const uint8_t* data, size_t size, JgaLevel* level, std::string* why) {
  ByteReader r(data, size);
  const uint8_t* magic = r.Take(kMagicSize);
  if (magic == nullptr) {
    *why = "the file is too short to be a level";
    return JGA_BAD_FILE;
  }
  if (memcmp(magic, kMagic, kMagicSize) != 0) {
    *why = "the file is not a level (no JEXGRID mark)";
    return JGA_BAD_MAGIC;
  }
  *level = JgaLevel();
  // The title runs up to the first 0xFF. That byte must be present, and more than 39 characters
  // are refused.
  for (;;) {
    uint8_t b = r.U8();
    if (r.error) {
      *why = "the file ends inside the title";
      return JGA_BAD_FILE;
    }
    if (b == 0xFF) {
      break;
    }
    if (level->title.size() >= kLevelTitleMax) {
      *why = "the title is longer than 39 characters";
      return JGA_BAD_FILE;
    }
    level->title += static_cast<char>(b);
  }
  r.U8();  // the second end byte, not looked at
  level->width = r.U16BE();
  level->height = r.U16BE();
  if (r.error) {
    *why = "the file ends before the map size";
    return JGA_BAD_FILE;
  }
  if (level->width < 1 || level->width > kMaxMapSize || level->height < 1 || level->height > kMaxMapSize) {
    char text[96];
    snprintf(text, sizeof text, "the map size %ux%u is not within 1..650", level->width, level->height);
    *why = text;
    return JGA_BAD_FILE;
  }
  // At most 650 × 650 = 422,500 cells, multiplied in size_t.
  size_t cells = static_cast<size_t>(level->width) * level->height;
  const uint8_t* grid = r.Take(cells);
  if (grid == nullptr) {
    *why = "the file ends inside the tile grid";
    return JGA_BAD_FILE;
  }
  level->grid.assign(grid, grid + cells);
  r.Skip(2);  // the separator, not looked at
  for (;;) {
    const uint8_t* e = r.Take(8);
    if (e == nullptr) {
      *why = "the file ends inside the object list";
      return JGA_BAD_FILE;
    }
    JgaObject o;
    // The type is read first so that the end record stops the loop before the other fields are
    // stored. Bytes 0x00 0x2A give type 42.
    o.type = static_cast<uint16_t>(e[4] << 8 | e[5]);
    if (o.type == 0) {
      break;
    }
    if (o.type >= kObjectTypeCount) {
      char text[96];
      snprintf(text, sizeof text, "object %zu has type %u, not 1..456", level->objects.size() + 1, o.type);
      *why = text;
      return JGA_BAD_FILE;
    }
    o.x = static_cast<uint16_t>(e[0] << 8 | e[1]);
    o.y = static_cast<uint16_t>(e[2] << 8 | e[3]);
    o.param2 = e[6];
    o.param1 = e[7];
    level->objects.push_back(o);
  }
  const uint8_t* h = r.Take(kHeaderSize);
  if (h == nullptr) {
    *why = "the file ends inside the level header";
    return JGA_BAD_FILE;
  }
  level->flags = h[0];
  level->flags2 = h[1];
  level->spriteSet = h[2];
  level->cellset = h[3];
  // The cellset must index the 32-entry CellsetSprites table.
  if (level->cellset >= kCellsetCount) {
    char text[64];
    snprintf(text, sizeof text, "cellset %u is not 0..31", level->cellset);
    *why = text;
    return JGA_BAD_FILE;
  }
  level->scrollX = static_cast<uint16_t>(h[4] << 8 | h[5]);
  level->scrollY = static_cast<uint16_t>(h[6] << 8 | h[7]);
  for (int i = 0; i < 3; i++) {
    level->colourOffsets[i] = static_cast<int8_t>(h[8 + i]);
  }
  // h[11] is reserved and not looked at.
  level->levelByte = h[12];
  memcpy(level->params, h + 13, 4);
  return JGA_OK;
}

// Clears SeenMap and blacks out palette entries 80..191 before the level's data is installed. Only
// a file that cannot be opened gives JGA_CANNOT_OPEN, and a file over the size limit gives
// JGA_BAD_FILE.
int LoadJga(const char* path) {
  memset(SeenMap, 0, sizeof SeenMap);
  LogLinef("Attempt to load JGA -- %s\n", path);
  std::vector<uint8_t> bytes;
  bool tooLarge = false;
  if (!ReadFile(path, &bytes, &tooLarge)) {
    return JGA_CANNOT_OPEN;
  }
  InstallPaletteRange(black_palette, 80, 191);
  if (!LevelLoadedBefore) {
    LevelLoadedBefore = -1;
  } else if (SameLevel) {
    LogLine("Skipping sprite set destroy -- SameLevel=TRUE\n");
  } else {
    RemoveSprite(CellsetSprites[Cellset]);
  }
  JgaLevel level;
  std::string why;
  int result = tooLarge ? JGA_BAD_FILE : DecodeJga(bytes.data(), bytes.size(), &level, &why);
  if (tooLarge) {
    why = "the file is far too large for a level";
  }
  // Only JGA_BAD_FILE fills JgaErrorText; a bad magic returns with it unchanged.
  if (result == JGA_BAD_MAGIC) {
    return JGA_BAD_MAGIC;
  }
  if (result != JGA_OK) {
    snprintf(JgaErrorText, sizeof JgaErrorText, "%s: %s", path, why.c_str());
    LogLinef("JGA refused -- %s\n", JgaErrorText);
    return JGA_BAD_FILE;
  }

  snprintf(LevelFileTitle, sizeof LevelFileTitle, "%s", level.title.c_str());
  InitTileMap(level.width, level.height);
  for (int row = 0; row < level.height; row++) {
    // The grid is row-major: row r starts at r × width.
    memcpy(TileMap[row], &level.grid[static_cast<size_t>(row) * level.width], level.width);
  }
  // Resets the count so CreateObject fills the table from slot 0.
  ObjectCount = 0;
  for (const JgaObject& o : level.objects) {
    CreateObject(o.x, o.y, o.type, o.param1, o.param2);
  }
  LevelFlags = level.flags;
  LevelFlags2 = level.flags2;
  LevelSpriteSet = level.spriteSet;
  if (!SameLevel) {
    // A sprite set that fails to load ends the program: Allegro is shut down, the error is printed
    // and the process exits with 1.
    if (!LoadSpriteSet(LevelSpriteSet, 0)) {
      allegro_exit();
      ConsolePrintf("%s", SpriteErrorText);
      exit(1);
    }
    LogLinef("CREATE: Memory now %ld/%ld\n", FreeMemoryKb(), FreeMemoryKb());
  } else {
    LogLine("Skipping sprite set create -- SameLevel=TRUE\n");
  }
  Cellset = level.cellset;
  CameraX = level.scrollX;
  CameraY = level.scrollY;
  // A SameLevel reload keeps the current cellset sprite and puts back the palette locked on the
  // first load.
  if (!SameLevel) {
    LogLinef("Loading cellset %d; %04X translation pointer\n", Cellset, CellsetSprites[Cellset]);
    InitSprite(CellsetSprites[Cellset]);
    memcpy(LockedPalette, InstalledPalette, sizeof LockedPalette);
    LogLine("Palette locked\n");
  } else {
    LogLine("Palette restored\n");
    InstallPalette(LockedPalette);
  }
  memcpy(LevelColourOffsets, level.colourOffsets, sizeof LevelColourOffsets);
  LevelHeaderByte = level.levelByte;
  memcpy(LevelParams, level.params, sizeof LevelParams);
  return JGA_OK;
}

// Builds a JgaLevel from the live level and encodes it. Free slots (type 0) are skipped, and
// objects outside 0..65535 are logged and left out. The 0/1 result follows WriteFileAtomic.
int SaveJga(const char* path) {
  JgaLevel level;
  level.title = LevelFileTitle;
  level.width = MapWidth;
  level.height = MapHeight;
  for (int row = 0; row < MapHeight; row++) {
    level.grid.insert(level.grid.end(), TileMap[row], TileMap[row] + MapWidth);
  }
  // Scans only below ObjectCount, and never past the slot table.
  for (int32_t slot = 0; slot < ObjectCount && slot < kObjectSlotCount; slot++) {
    const ObjectRecord& o = ObjectSlots[slot];
    if (o.type == 0) {
      continue;
    }
    if (o.x < 0 || o.y < 0 || o.x > 0xFFFF || o.y > 0xFFFF) {
      LogLinef("SaveJga: the object in slot %d at (%d, %d) cannot be stored; left out\n", slot, o.x, o.y);
      continue;
    }
    level.objects.push_back(
        JgaObject{static_cast<uint16_t>(o.x), static_cast<uint16_t>(o.y), o.type, o.param1, o.param2});
  }
  level.flags = LevelFlags;
  level.flags2 = LevelFlags2;
  level.spriteSet = LevelSpriteSet;
  level.cellset = Cellset;
  // 16 bits each, as the editor stored its view.
  level.scrollX = static_cast<uint16_t>(EditViewX);
  level.scrollY = static_cast<uint16_t>(EditViewY);
  memcpy(level.colourOffsets, LevelColourOffsets, sizeof level.colourOffsets);
  level.levelByte = LevelHeaderByte;
  memcpy(level.params, LevelParams, sizeof level.params);
  std::vector<uint8_t> bytes = EncodeJga(level);
  return WriteFileAtomic(path, bytes.data(), bytes.size()) ? 0 : 1;
}
