// JGA level files: loading into the live level, the same-level reload, the
// writer's round trip, the builder's files and the refusal of bad files.
#include "level/jga.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "frontend/names.h"
#include "level/levelfixture.h"
#include "level/loadlevel.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "media/palette.h"
#include "media/sprite_fixture.h"
#include "objects/objs.h"
#include "support/headless.h"
#include "tools/dataset.h"

namespace {

// Each test starts from an empty 10 x 10 level with the level sprites faked in, LevelLoadedBefore
// cleared and the edit view at the origin; TearDown frees the fake sprites and resets the level,
// so no test sees another's leftovers.
class JgaTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    ResetLevelFixture(10, 10);
    FakeLoadLevelSprites();
    // Cleared here so the first test can see that a successful load sets it non-zero.
    LevelLoadedBefore = 0;
    EditViewX = EditViewY = 0;
  }
  void TearDown() override {
    UnloadFakeSprites();
    ResetLevelFixture(10, 10);
  }
  ScratchDir dir;
};

// A 10 x 30 level: three objects, every header field set.
JgaLevel Fixture(uint16_t scrollX = 0, uint16_t scrollY = 0) {
  JgaLevel l;
  l.title = "";
  l.width = 10;
  l.height = 30;
  // Cell i holds i % 7 + 1, so row r, column c of the 10-wide grid holds (r * 10 + c) % 7 + 1; for
  // example (2, 3) gives 23 % 7 + 1 = 3. No cell is zero.
  for (int i = 0; i < 300; i++) {
    l.grid.push_back(static_cast<uint8_t>(i % 7 + 1));
  }
  // Entry fields run x, y, type, then the two parameters; the load test reads the fourth as param1
  // and the fifth as param2.
  l.objects = {{100, 200, 22, 9, 8}, {300, 400, 74, 1, 2}, {5, 6, 242, 3, 4}};
  l.flags = 0x15;
  l.flags2 = 0xAA;
  l.spriteSet = 0;
  l.cellset = 9;
  l.scrollX = scrollX;
  l.scrollY = scrollY;
  l.colourOffsets[0] = -3;
  l.colourOffsets[1] = 4;
  // -128 and params[3] = 254 sit at the ends of the byte ranges, so sign handling shows in the
  // round trip.
  l.colourOffsets[2] = -128;
  l.levelByte = 77;
  l.params[0] = 1;
  l.params[1] = 2;
  l.params[2] = 3;
  l.params[3] = 254;
  return l;
}

TEST_F(JgaTest, LoadFillsTileMapObjectsAndHeader) {
  // Written as LEVEL.JGA but loaded as level.jga, so the load must find the file under either
  // case.
  WriteWholeFile("LEVEL.JGA", EncodeJga(Fixture(96, 64)));
  // Junk outside the fixture's 10 x 30 area (seen map, tile 40,40, object count 77) shows that the
  // load clears the whole state, not only the cells it writes.
  memset(SeenMap, 5, sizeof SeenMap);
  TileMap[40][40] = 9;
  ObjectCount = 77;
  ASSERT_EQ(LoadJga("level.jga"), JGA_OK);
  EXPECT_STREQ(LevelFileTitle, "");
  EXPECT_EQ(SeenMap[3][3], 0);
  EXPECT_EQ(MapWidth, 10);
  EXPECT_EQ(MapHeight, 30);
  for (int r = 0; r < 30; r++) {
    for (int c = 0; c < 10; c++) {
      ASSERT_EQ(TileMap[r][c], (r * 10 + c) % 7 + 1) << r << "," << c;
    }
  }
  // Cells just past the width, just past the height and far outside the grid read zero.
  EXPECT_EQ(TileMap[0][10], 0);
  EXPECT_EQ(TileMap[30][0], 0);
  EXPECT_EQ(TileMap[40][40], 0);
  EXPECT_EQ(ObjectCount, 3);
  EXPECT_EQ(ObjectSlots[2].type, 242);
  EXPECT_EQ(ObjectSlots[0].x, 100);
  EXPECT_EQ(ObjectSlots[0].y, 200);
  EXPECT_EQ(ObjectSlots[0].param1, 9);  // byte 7
  EXPECT_EQ(ObjectSlots[0].param2, 8);  // byte 6
  EXPECT_EQ(ObjectSlots[1].hitPoints, 250);
  EXPECT_EQ(LevelFlags, 0x15);
  EXPECT_EQ(LevelFlags2, 0xAA);
  EXPECT_EQ(Cellset, 9);
  EXPECT_EQ(CameraX, 96);
  EXPECT_EQ(CameraY, 64);
  EXPECT_EQ(LevelColourOffsets[0], -3);
  EXPECT_EQ(LevelColourOffsets[2], -128);
  EXPECT_EQ(LevelHeaderByte, 77);
  EXPECT_EQ(LevelParams[3], 254);
  EXPECT_NE(LevelLoadedBefore, 0);
  EXPECT_EQ(memcmp(LockedPalette, InstalledPalette, sizeof LockedPalette), 0);
}

TEST_F(JgaTest, AnyEntryWithTypeZeroEndsTheObjects) {
  std::vector<uint8_t> bytes = EncodeJga(Fixture());
  // The end entry is 17 header bytes from the end: give it other bytes.
  size_t end = bytes.size() - 17 - 8;
  ASSERT_EQ(bytes[end + 4], 0);
  // Only bytes 4 and 5, the type, stay zero; x, y and both parameter bytes are non-zero, so the
  // type alone must end the list, and the header after it must still be read.
  const uint8_t other[8] = {0x12, 0x34, 0x56, 0x78, 0, 0, 0x9A, 0xBC};
  memcpy(&bytes[end], other, 8);
  WriteWholeFile("a.JGA", bytes);
  ASSERT_EQ(LoadJga("a.JGA"), JGA_OK);
  EXPECT_EQ(ObjectCount, 3);
  EXPECT_EQ(LevelParams[3], 254);
}

TEST_F(JgaTest, SameLevelKeepsSpritesAndRestoresThePalette) {
  JgaLevel level = Fixture();
  level.spriteSet = 30;  // not loaded: loading it now would end the program
  level.grid[0] = 6;
  WriteWholeFile("a.JGA", EncodeJga(level));
  // Both flags set make the load take the same-level path, which skips the sprite set and
  // reinstalls LockedPalette.
  LevelLoadedBefore = -1;
  SameLevel = -1;
  PALETTE locked;
  // Entries i % 64, 1, 2 differ from the black palette installed next, so the compare at 136 shows
  // that the load restored them.
  for (int i = 0; i < 256; i++) {
    locked[i] = RGB{static_cast<unsigned char>(i % 64), 1, 2, 0};
  }
  memcpy(LockedPalette, locked, sizeof locked);
  InstallPalette(black_palette);
  ASSERT_EQ(LoadJga("a.JGA"), JGA_OK);
  EXPECT_EQ(memcmp(InstalledPalette, locked, sizeof locked), 0);
  EXPECT_EQ(memcmp(LockedPalette, locked, sizeof locked), 0);
  EXPECT_EQ(TileMap[0][0], 6);
  EXPECT_EQ(ObjectCount, 3);
  EXPECT_EQ(LevelSpriteSet, 30);
}

TEST_F(JgaTest, SaveWritesTheLiveLevelBack) {
  std::vector<uint8_t> original = EncodeJga(Fixture());
  WriteWholeFile("in.JGA", original);
  ASSERT_EQ(LoadJga("in.JGA"), JGA_OK);
  ASSERT_EQ(SaveJga("out.JGA"), 0);
  // A level saved straight after loading is byte for byte the file it came from.
  EXPECT_EQ(ReadWholeFile("out.JGA"), original);
  // A freed slot and an object at a negative position are left out.
  FreeObject(0);
  int32_t slot = CreateObject(-5, 10, 12, 0, 0);
  ASSERT_GE(slot, 0);
  ASSERT_EQ(SaveJga("out.JGA"), 0);
  std::vector<uint8_t> bytes = ReadWholeFile("out.JGA");
  JgaLevel back;
  std::string why;
  ASSERT_EQ(DecodeJga(bytes.data(), bytes.size(), &back, &why), JGA_OK) << why;
  // Of the three objects, slot 0 was freed and the new one at x = -5 is dropped, which leaves the
  // type-74 and type-242 objects.
  ASSERT_EQ(back.objects.size(), 2u);
  EXPECT_EQ(back.objects[0].type, 74);
  // Save returns 1 when the file cannot be created.
  EXPECT_EQ(SaveJga("no-such-dir/out.JGA"), 1);
}

TEST_F(JgaTest, BuilderFilesLoadAndRoundTrip) {
  std::string jgaDir = GameDataDir() + "/jga";
  // Levels of other sprite sets than set 0 load their sheets and voices.
  UseStandInArchive();
  for (int i = 0; i < kLevelCount; i++) {
    std::string path = jgaDir + "/" + LevelFileName(i);
    std::vector<uint8_t> bytes = ReadWholeFile(path);
    ASSERT_FALSE(bytes.empty()) << path;
    JgaLevel level;
    std::string why;
    ASSERT_EQ(DecodeJga(bytes.data(), bytes.size(), &level, &why), JGA_OK) << path << ": " << why;
    // Re-encoding each decoded builder file must give back its exact bytes.
    EXPECT_EQ(EncodeJga(level), bytes) << path;
    const LevelEntry& e = ProgressRecord.LevelTable[i];
    EXPECT_EQ(level.cellset, StandInCellset(i, e.zone)) << path;
    // The level's sprite set is faked in before LoadJga, so sets other than 0 load without the
    // archive.
    FakeLoadSpriteSet(level.spriteSet);
    ASSERT_EQ(LoadJga(path.c_str()), JGA_OK) << path;
    // Somewhere to stand under the start, and a way out of a played level:
    // a level exit, or the training level's pad to the NEXT STOP menu, never
    // both. A scene map is left through its scene: an exit there would be
    // met by the hot spot wherever the last screen left it, and move the
    // story on.
    EXPECT_NE(GetTile(CameraX + 160, CameraY + 160), 0) << path;
    int exits = 0, pads = 0;
    for (int s = 0; s < ObjectCount; s++) {
      // Counts exits (type 429) and pads (type 13 with param2 255) among the loaded objects.
      exits += ObjectSlots[s].type == 429 ? 1 : 0;
      pads += ObjectSlots[s].type == 13 && ObjectSlots[s].param2 == 255 ? 1 : 0;
    }
    if (level.flags & LEVEL_CINEMATIC) {
      EXPECT_EQ(exits + pads, 0) << path;
    } else {
      EXPECT_GT(exits + pads, 0) << path;
      EXPECT_TRUE(exits == 0 || pads == 0) << path;
    }
  }
  std::string map = jgaDir + "/map01.JGA";
  ASSERT_EQ(LoadJga(map.c_str()), JGA_OK);
  bool start = false;
  for (int s = 0; s < ObjectCount; s++) {
    // map01 must hold at least one type-175 object whose param1 is 0.
    start = start || (ObjectSlots[s].type == 175 && ObjectSlots[s].param1 == 0);
  }
  EXPECT_TRUE(start);
}

TEST_F(JgaTest, BadFilesAreRefusedWithoutTouchingTheLevel) {
  std::vector<uint8_t> good = EncodeJga(Fixture());
  // Copies the good file and overwrites it at offset `at` with the given bytes.
  auto with = [&](size_t at, std::vector<uint8_t> bytes) {
    std::vector<uint8_t> v = good;
    memcpy(&v[at], bytes.data(), bytes.size());
    return v;
  };
  // Magic is 7 bytes, then 2 bytes for the empty title, so width starts at 9 and height at 11,
  // both big-endian (0x028B = 651).
  size_t sizeAt = 7 + 2;  // empty title
  size_t header = good.size() - 17;
  // Titles are spliced in after the magic: 39 characters load, 40 are refused.
  std::vector<uint8_t> longTitle(good.begin(), good.begin() + 7);
  longTitle.insert(longTitle.end(), 40, 'A');
  longTitle.insert(longTitle.end(), good.begin() + 7, good.end());
  std::vector<uint8_t> maxTitle(good.begin(), good.begin() + 7);
  maxTitle.insert(maxTitle.end(), 39, 'A');
  maxTitle.insert(maxTitle.end(), good.begin() + 7, good.end());
  // Drops the end entry and the header, then adds four type-12 entries, so the object list runs to
  // the end of the file with no type-zero entry.
  std::vector<uint8_t> noEnd(good.begin(), good.begin() + static_cast<long>(header) - 8);
  for (int i = 0; i < 4; i++) {
    noEnd.insert(noEnd.end(), {0, 1, 0, 2, 0, 12, 0, 0});
  }
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int result;
    const char* reason;
  } cases[] = {
      {"good", good, JGA_OK, ""},
      {"39-character title", maxTitle, JGA_OK, ""},
      {"bad magic", with(0, {'J', 'E', 'X', 'G', 'R', 'I', 'X'}), JGA_BAD_MAGIC, ""},
      {"40-character title", longTitle, JGA_BAD_FILE, "title"},
      {"width 651", with(sizeAt, {0x02, 0x8B}), JGA_BAD_FILE, "651x30"},
      {"width 0", with(sizeAt, {0, 0}), JGA_BAD_FILE, "0x30"},
      {"height 65535", with(sizeAt + 2, {0xFF, 0xFF}), JGA_BAD_FILE, "10x65535"},
      {"type 457", with(sizeAt + 4 + 300 + 2 + 4, {0x01, 0xC9}), JGA_BAD_FILE, "type 457"},
      {"type 65535", with(sizeAt + 4 + 300 + 2 + 8 + 4, {0xFF, 0xFF}), JGA_BAD_FILE, "object 2"},
      {"cellset 32", with(header + 3, {32}), JGA_BAD_FILE, "cellset 32"},
      {"cellset 255", with(header + 3, {255}), JGA_BAD_FILE, "cellset 255"},
      {"no end entry", noEnd, JGA_BAD_FILE, "object list"},
  };
  for (const Case& c : cases) {
    ResetLevelFixture(10, 10);
    // The 99 marks a level that a refused load must leave alone.
    TileMap[0][0] = 99;
    WriteWholeFile("bad.JGA", c.bytes);
    // Cleared so that a message left over from the previous case cannot satisfy the strstr checks.
    JgaErrorText[0] = '\0';
    ASSERT_EQ(LoadJga("bad.JGA"), c.result) << c.what;
    if (c.result == JGA_OK) {
      continue;
    }
    EXPECT_EQ(TileMap[0][0], 99) << c.what;
    EXPECT_EQ(ObjectCount, 0) << c.what;
    if (c.result == JGA_BAD_FILE) {
      EXPECT_NE(strstr(JgaErrorText, "bad.JGA: "), nullptr) << JgaErrorText;
      EXPECT_NE(strstr(JgaErrorText, c.reason), nullptr) << c.what << ": " << JgaErrorText;
    }
  }
  EXPECT_EQ(LoadJga("missing.JGA"), JGA_CANNOT_OPEN);
}

TEST_F(JgaTest, EveryTruncatedFileIsRefused) {
  std::vector<uint8_t> good = EncodeJga(Fixture());
  // Every prefix of the good file, from 0 bytes up to one byte short, must be refused as a bad
  // file with no objects loaded.
  for (size_t n = 0; n < good.size(); n++) {
    FILE* f = fopen("cut.JGA", "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(fwrite(good.data(), 1, n, f), n);
    fclose(f);
    ResetLevelFixture(10, 10);
    int result = LoadJga("cut.JGA");
    ASSERT_EQ(result, JGA_BAD_FILE) << n << " bytes";
    ASSERT_EQ(ObjectCount, 0) << n;
  }
}

}  // namespace
