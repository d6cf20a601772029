// Level test fixtures.
#include "level/levelfixture.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <set>
#include <string>

#include "level/jga.h"
#include "level/levelstate.h"
#include "level/loadlevel.h"
#include "level/player.h"
#include "level/tilemap.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "support/headless.h"
#include "tools/dataset.h"
#include "tools/levelsource.h"

namespace {

// Ids this fixture generated. It lets FakeLoadSprite tell its own sprites from real ones, and
// UnloadFakeSprites frees exactly these.
std::set<int> FakeLoaded;

}  // namespace

// A sprite already faked is left as is. One that is loaded some other way has its frames freed,
// and then its record is rebuilt from SpriteDefs.
void FakeLoadSprite(int id) {
  SpriteRecord& r = SpriteRecords[id];
  if (r.loaded && FakeLoaded.count(id) != 0) {
    return;
  }
  // A real sprite left by a test that played the data set gives way.
  if (r.loaded) {
    FreeSpriteFrames(&r);
  }
  const SpriteDef& def = SpriteDefs[id];
  // The record is zeroed, but its behaviour survives.
  ObjectBehaviour keep = r.behaviour;
  memset(&r, 0, sizeof r);
  r.behaviour = keep;
  r.kind = def.kind;
  r.w = def.w;
  r.h = def.h;
  // Compiled sprites get limits of 0; the others get minus their size, so a 16 x 24 RLE sprite
  // gets -16 and -24.
  r.leftLimit = def.kind == SPRITE_COMPILED ? 0 : -r.w;
  r.topLimit = def.kind == SPRITE_COMPILED ? 0 : -r.h;
  for (int i = 0; i < 256; i++) {
    r.palette[i] = RGB{static_cast<unsigned char>(id % 64), static_cast<unsigned char>(i % 64), 7, 0};
  }
  // At most kMaxSpriteFrames frames are made, however many the def counts. Frame k is filled with
  // colour k + 1.
  for (int k = 0; k < def.count && k < kMaxSpriteFrames; k++) {
    BITMAP* b = create_bitmap(def.w, def.h);
    clear_to_color(b, k + 1);
    switch (def.kind) {
      case SPRITE_RLE:
        // The RLE and compiled forms are built from the bitmap, so the bitmap is destroyed; a
        // plain sprite keeps the bitmap as its frame.
        r.frames[k].rle = get_rle_sprite(b);
        destroy_bitmap(b);
        break;
      case SPRITE_COMPILED:
        r.frames[k].compiled = get_compiled_sprite(b, FALSE);
        destroy_bitmap(b);
        break;
      default:
        r.frames[k].bitmap = b;
        break;
    }
  }
  r.loaded = -1;
  FakeLoaded.insert(id);
}

void FakeLoadSpriteSet(int set) {
  if (set == 0) {
    FakeLoadLevelSprites();
    return;
  }
  // Ids run from the set's start until the first entry that is not positive. A negative start
  // loads nothing.
  int pos = SpriteSetStart(set);
  for (int i = pos; pos >= 0 && SpriteSetTable[i] > 0; i++) {
    FakeLoadSprite(SpriteSetTable[i]);
  }
}

void FakeLoadLevelSprites() {
  // Set 0's ids come first and run to the first mark.
  for (int i = 0; SpriteSetTable[i] > 0; i++) {
    FakeLoadSprite(SpriteSetTable[i]);
  }
  for (int id : CellsetSprites) {
    FakeLoadSprite(id);
  }
  FakeLoadSprite(0);
  FakeLoadSprite(1);
  FakeLoadSprite(292);
}

// Frees the frames of every id in the set and zeroes those records, keeping each behaviour. The
// set is then emptied, so the next FakeLoadSprite builds them again.
void UnloadFakeSprites() {
  for (int id : FakeLoaded) {
    SpriteRecord& r = SpriteRecords[id];
    FreeSpriteFrames(&r);
    ObjectBehaviour keep = r.behaviour;
    memset(&r, 0, sizeof r);
    r.behaviour = keep;
  }
  FakeLoaded.clear();
}

void ResetLevelFixture(uint16_t w, uint16_t h) {
  InitTileMap(w, h);
  memset(SeenMap, 0, sizeof SeenMap);
  ObjectCount = 0;
  ReuseSlots = 0;
  ResetOpenSlots();
  CurrentObject = 0;
  Cellset = 0;
  CameraX = CameraY = 0;
  CameraLimits.minX = CameraLimits.minY = 0;
  CameraOverrun = CameraOverrunRecord{};
  ReversedGravityCopy = 0;
  TileCycle30 = TileCycle40 = 0;
  RainPhase = 0;
  ObjectPassActive = 0;
  SameLevel = 0;
  LastLevelIndex = 0xFFFF;
}

// The level source is parsed, encoded and written under jga/ with the index's file name. A failed
// ASSERT returns at once and writes nothing more.
void InstallFixtureLevel(int index, const char* name) {
  JgaLevel level;
  std::string error;
  std::string path = std::string(MIREL_DATA_SOURCE_DIR) + "/levels/fixtures/" + name;
  ASSERT_TRUE(LoadLevelSource(path, &level, &error)) << error;
  ASSERT_TRUE(WriteBytes("jga/" + LevelFileName(index), EncodeJga(level)));
}

void InstallLevelText(int index, const std::string& text) {
  JgaLevel level;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(text, &level, &error)) << error;
  ASSERT_TRUE(WriteBytes("jga/" + LevelFileName(index), EncodeJga(level)));
}

// Layout: the 7-byte magic, the seed low byte first (0x11223344 gives 44 33 22 11), level and
// three zero bytes, n in 3 bytes high first (0x012345 gives 01 23 45, and any higher byte is
// dropped), then the input.
std::vector<uint8_t> DemoFileBytes(uint32_t seed, uint8_t level, uint32_t n,
                                   const std::vector<uint8_t>& input) {
  std::vector<uint8_t> f = {'J', 'E', 'X', 'D', 'E', 'M', 'O'};
  for (int i = 0; i < 4; i++) {
    f.push_back(static_cast<uint8_t>(seed >> (8 * i)));
  }
  f.insert(f.end(), {level, 0, 0, 0});
  f.insert(f.end(), {static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)});
  f.insert(f.end(), input.begin(), input.end());
  return f;
}

// For a = {1, 2} and b = {1, 2, 3}, the result is 2; for equal vectors it is -1.
long FirstDifference(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); i++) {
    if (a[i] != b[i]) {
      return static_cast<long>(i);
    }
  }
  return a.size() == b.size() ? -1 : static_cast<long>(std::min(a.size(), b.size()));
}

int StandInCellset(int level, int zone) {
  return level == 3 ? 0 : zone;
}

std::vector<KeyScriptEvent> ScriptKeys(const std::string& script) {
  std::vector<KeyScriptEvent> keys;
  std::string error;
  // EXPECT rather than ASSERT, since this returns a value; a failed parse marks the test failed
  // and still returns.
  EXPECT_TRUE(ParseKeyScript(script, &keys, &error)) << error;
  return keys;
}

// Scans slots 0 up to ObjectCount in order and returns the lowest match.
int32_t FirstSlotOfType(uint16_t type) {
  for (int32_t s = 0; s < ObjectCount; s++) {
    if (ObjectSlots[s].type == type) {
      return s;
    }
  }
  return -1;
}
