// Sprites: the table, loading sheets into frames, every kind's drawing
// options, the visibility limits, sprite sets and the start-up preload.
#include "media/sprites.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "media/palette.h"
#include "media/sprite_fixture.h"
#include "shell/files.h"
#include "shell/gameconfig.h"
#include "support/headless.h"

namespace {

// Fixture ids, chosen for their small frames: 131 is kind 0 (8 x 8, 5 frames),
// 46 kind 1 (8 x 8), 308 kind 2 (24 x 16), 5 has its own palette range.
constexpr int kBitmapId = 131;
constexpr int kRleId = 46;
constexpr int kCompiledId = 308;

// Graphic-less ids of the start-up table (no sheet in the data set).
const int kGraphicless[] = {3,   18,  19,  89,  91,  93,  134, 135, 138, 151, 191, 203,
                            218, 241, 245, 248, 265, 266, 267, 274, 281, 291, 429};

// An asymmetric 8 x 8 frame: a 3 x 3 block of colour 10 f + 1 at the top-left,
// one pixel of 10 f + 2 at the top-right and one of 10 f + 3 at the
// bottom-left; the rest transparent.
void PaintCorners(BITMAP* sheet, int f, int x, int y, int w, int h) {
  // The colours 10 f + k tell both the frame and the corner of any drawn pixel: frame 1 gives 11,
  // 12 and 13, and frame 2 gives 21, 22 and 23.
  rectfill(sheet, x, y, x + 2, y + 2, 10 * f + 1);
  putpixel(sheet, x + w - 1, y, 10 * f + 2);
  putpixel(sheet, x, y + h - 1, 10 * f + 3);
}

// Each test draws into the global buffer with a 320 x 200 object view and marker as the blend
// table; TearDown clears the records, the blend table and two-player mode so none of them reaches
// another test.
class SpriteTest : public testing::Test {
 protected:
  ScratchDir dir;
  COLOR_MAP marker;  // every blend gives colour 200
  void SetUp() override {
    ResetShellState();
    ClearSpriteRecords();
    ObjViewWidth = 320;
    ObjViewHeight = 200;
    clear_bitmap(buffer);
    for (auto& row : marker.data) {
      memset(row, 200, sizeof row);
    }
    // As every translucency table: a source of colour 0 leaves the destination.
    for (int d = 0; d < PAL_SIZE; d++) {
      marker.data[0][d] = static_cast<unsigned char>(d);
    }
    // Allegro's translucent drawers read the global color_map, so marker must be in place before
    // any draw.
    color_map = &marker;
  }
  void TearDown() override {
    ClearSpriteRecords();
    color_map = nullptr;
    TwoPlayerMode = 0;
  }
  void UseFixtures(const std::vector<ArchiveEntry>& extra = {}) {
    // The sheets of the three drawing kinds come first; extra entries follow in the same archive.
    std::vector<ArchiveEntry> entries = {SheetEntry(kBitmapId, PaintCorners),
                                         SheetEntry(kRleId, PaintCorners),
                                         SheetEntry(kCompiledId, PaintSolid)};
    entries.insert(entries.end(), extra.begin(), extra.end());
    UseArchive(entries);
  }
  // Place writes straight into the record that DrawSprite reads and returns it, so a test can also
  // change w, h or kind; flags are cut to 8 bits.
  SpriteRecord& Place(int id, int x, int y, int frame, int flags = 0, int angle = 0) {
    SpriteRecord& rec = SpriteRecords[id];
    rec.x = x;
    rec.y = y;
    rec.frame = frame;
    rec.drawFlags = static_cast<uint8_t>(flags);
    rec.angle = angle;
    return rec;
  }
  int At(int x, int y) { return getpixel(buffer, x, y); }
  // Counts non-zero pixels over the whole buffer; tests clear it first, so the count is what one
  // draw put down.
  int Drawn() {
    int n = 0;
    for (int y = 0; y < buffer->h; y++) {
      for (int x = 0; x < buffer->w; x++) {
        n += getpixel(buffer, x, y) != 0;
      }
    }
    return n;
  }
};

// Checks every row for the ranges the loader relies on, the number of rows of each kind, and a few
// rows in full.
TEST(SpriteTable, FormAndFixedRows) {
  int kinds[4] = {0, 0, 0, 0};
  int maxCount = 0;
  std::set<std::string> entries;
  for (int id = 0; id < kSpriteCount; id++) {
    const SpriteDef& d = SpriteDefs[id];
    // This is an ASSERT because kind indexes kinds[4] on the next line.
    ASSERT_LE(d.kind, 3) << id;
    kinds[d.kind]++;
    EXPECT_GE(d.count, 1) << id;
    EXPECT_LE(d.count, kMaxSpriteFrames) << id;
    EXPECT_GE(d.perRow, 1) << id;
    EXPECT_LE(d.firstColour, d.lastColour) << id;
    EXPECT_LE(d.lastColour, 255) << id;
    maxCount = std::max(maxCount, static_cast<int>(d.count));
    size_t len = strlen(SpriteNames[id]);
    EXPECT_TRUE(len >= 3 && len <= 9) << id;
    // Entry names hold 8 characters, so names are compared on their first 8: two long names alike
    // in those would load the same sheet.
    EXPECT_TRUE(entries.insert(std::string(SpriteNames[id], len < 8 ? len : 8)).second)
        << "two sheets share the entry of " << SpriteNames[id];
  }
  EXPECT_EQ(kinds[0], 253);
  EXPECT_EQ(kinds[1], 200);
  EXPECT_EQ(kinds[2], 4);
  EXPECT_EQ(maxCount, 90);
  struct Row {
    int id, first, last, w, h, perRow, count, kind;
  } rows[] = {
      {0, 32, 63, 80, 82, 4, 69, 0}, {1, 0, 31, 64, 102, 5, 87, 0}, {5, 64, 79, 32, 32, 3, 3, 2},
      {8, 64, 79, 8, 7, 40, 40, 1},  {9, 64, 79, 8, 7, 40, 40, 1},  {10, 64, 79, 8, 7, 40, 40, 1},
      {11, 64, 79, 8, 7, 40, 40, 1},
  };
  for (const Row& r : rows) {
    const SpriteDef& d = SpriteDefs[r.id];
    EXPECT_EQ(d.firstColour, r.first) << r.id;
    EXPECT_EQ(d.lastColour, r.last) << r.id;
    EXPECT_EQ(d.w, r.w) << r.id;
    EXPECT_EQ(d.h, r.h) << r.id;
    EXPECT_EQ(d.perRow, r.perRow) << r.id;
    EXPECT_EQ(d.count, r.count) << r.id;
    EXPECT_EQ(d.kind, r.kind) << r.id;
  }
  // Work bitmaps made at start-up hold one frame of their sprite.
  const int work[][3] = {{0, 80, 82},   {50, 89, 89},   {48, 55, 53},  {255, 66, 93},
                         {419, 56, 78}, {455, 156, 69}, {195, 140, 24}};
  for (const auto& w : work) {
    EXPECT_EQ(SpriteDefs[w[0]].w, w[1]) << w[0];
    EXPECT_EQ(SpriteDefs[w[0]].h, w[2]) << w[0];
  }
}

// The table is flat: set 0's ids, then for each later set k the marker -k and its ids, ended by
// -255. Every non-positive value must be the next marker.
TEST(SpriteTable, SetTableHoldsFiftySets) {
  int expected = 1;
  std::vector<int> ids;
  size_t i = 0;
  for (; SpriteSetTable[i] != -255; i++) {
    int v = SpriteSetTable[i];
    if (v <= 0) {
      EXPECT_EQ(v, -expected);
      expected++;
    } else {
      EXPECT_LT(v, kSpriteCount);
      ids.push_back(v);
    }
  }
  // Markers -1 to -(kSpriteSetCount - 1) leave expected at kSpriteSetCount, which is 50 by the
  // test's name.
  EXPECT_EQ(expected, kSpriteSetCount);
  // Set 8 is empty: its marker is followed by set 9's.
  for (size_t k = 0; SpriteSetTable[k] != -255; k++) {
    if (SpriteSetTable[k] == -8) {
      EXPECT_EQ(SpriteSetTable[k + 1], -9);
    }
  }
  // Sets name only sprites that have a sheet.
  for (int id : ids) {
    EXPECT_TRUE(SpriteHasGraphics(id)) << id;
  }
}

// Every set's sprites in order, and the voices that go with it.
TEST(SpriteTable, EverySetHoldsItsSpritesAndVoices) {
  // clang-format off
  const std::vector<std::vector<int>> sets = {
      {22, 26, 40, 15, 41, 42, 54, 53, 51, 52, 72, 87, 81, 82, 84, 86, 85, 111, 139},                // 0
      {31, 32, 33, 34, 35, 36, 37, 23, 80, 88, 90, 127, 92, 98, 112, 111, 128, 129, 130, 141, 193, 282},  // 1
      {64, 99, 57, 62, 63, 100},                                                                      // 2
      {65, 66, 67, 58, 59, 60, 102, 103, 74, 136, 137, 75, 167},                                      // 3
      {69, 70, 65, 58, 59, 66},                                                                       // 4
      {110, 101},                                                                                     // 5
      {113, 166},                                                                                     // 6
      {171, 172, 170, 173, 174, 319, 385, 386, 384, 413, 425},                                        // 7
      {},                                                                                             // 8
      {180, 181, 182, 183, 184, 187, 112, 194, 195, 200, 201, 202, 214, 215, 216, 217, 250, 251, 256, 166},  // 9
      {103, 188, 189, 190, 140, 74, 60, 58},                                                          // 10
      {207, 57, 74, 60, 208, 101, 209, 221},                                                          // 11
      {64, 207, 219, 220, 59, 58, 57, 65, 74, 209, 60},                                               // 12
      {223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 237, 270, 238, 239, 240, 263, 264, 268,
       269},                                                                                          // 13
      {227},                                                                                          // 14
      {188, 189, 190, 104, 237, 238, 239, 240, 224, 223, 233, 243, 244},                              // 15
      {249, 252, 253, 254, 101},                                                                      // 16
      {258, 259, 260, 261, 262},                                                                      // 17
      {271},                                                                                          // 18
      {276, 277, 278, 279},                                                                           // 19
      {280},                                                                                          // 20
      {140, 103, 32, 36, 37, 88, 90, 141, 193, 282, 303, 304, 302},                                   // 21
      {307, 109, 74, 60, 223, 225, 228, 285},                                                         // 22
      {409, 411},                                                                                     // 23
      {139},                                                                                          // 24
      {293, 294, 295, 296, 297, 298, 299, 300, 337, 305, 306, 307, 309, 104, 105, 106, 107, 108, 109},  // 25
      {65, 140, 58, 103, 74, 60, 350},                                                                // 26
      {312, 314, 233, 313, 315, 316, 317, 318, 330, 331, 332, 334, 244, 335, 336, 348, 349, 351, 352, 333,
       353, 419},                                                                                     // 27
      {65},                                                                                           // 28
      {356, 250, 251},                                                                                // 29
      {34, 35, 23, 22, 359, 368, 111, 407, 422, 421, 423, 424, 425, 439, 438},                        // 30
      {364, 363, 369, 390},                                                                           // 31
      {366, 367, 348, 349},                                                                           // 32
      {371, 92, 374, 111, 392, 393},                                                                  // 33
      {111, 80, 69, 70, 410, 412, 416, 23},                                                           // 34
      {111, 376, 394, 395},                                                                           // 35
      {74, 380},                                                                                      // 36
      {141, 74, 140, 103, 60, 381},                                                                   // 37
      {383},                                                                                          // 38
      {387, 388},                                                                                     // 39
      {397, 398, 314},                                                                                // 40
      {363, 364, 200, 202},                                                                           // 41
      {400, 111, 420},                                                                                // 42
      {401, 405, 402, 403, 404, 406},                                                                 // 43
      {243, 244, 233},                                                                                // 44
      {111, 417, 418},                                                                                // 45
      {425, 427, 426, 428, 111},                                                                      // 46
      {74, 60, 140, 103, 430, 338, 436, 437},                                                         // 47
      {58, 59, 60, 66, 65, 451},                                                                      // 48
      {452, 453, 454, 455, 111, 69, 70, 412, 416, 23, 410, 456},                                      // 49
  };
  // clang-format on
  const std::vector<int> set27Voices = {60, 107, 108, 109, 113, 114, 124, 125, 126, 134, 135, 136, 137, 138};
  // Sets 15 and 44 put voice 114 ahead of set 27's fourteen voices, fifteen in all.
  std::vector<int> withLead = {114};
  withLead.insert(withLead.end(), set27Voices.begin(), set27Voices.end());
  const std::map<int, std::vector<int>> voices = {{15, withLead}, {27, set27Voices},
                                                  {30, {144}},    {40, {134, 135, 141, 142, 143}},
                                                  {44, withLead}, {49, {145, 146, 147, 148, 149}}};
  ASSERT_EQ(sets.size(), static_cast<size_t>(kSpriteSetCount));
  // The whole list as it stands: set 0's ids, then -k and set k's, then -255.
  std::vector<int> list;
  for (size_t k = 0; k < sets.size(); k++) {
    if (k > 0) {
      // Set 0 has no marker; every later set opens with -k.
      list.push_back(-static_cast<int>(k));
    }
    list.insert(list.end(), sets[k].begin(), sets[k].end());
  }
  list.push_back(-255);
  // The ASSERT stops at the first entry that differs, and the trailing -255 is compared too.
  for (size_t i = 0; i < list.size(); i++) {
    ASSERT_EQ(SpriteSetTable[i], list[i]) << "entry " << i;
  }
  for (int set = 0; set < kSpriteSetCount; set++) {
    int got[32];
    // 32 leaves room for the longest list, which has 15 voices.
    int n = SpriteSetVoices(set, got, 32);
    auto want = voices.find(set);
    // A set missing from the map must give no voices.
    EXPECT_EQ(std::vector<int>(got, got + n), want == voices.end() ? std::vector<int>{} : want->second)
        << "set " << set;
  }
}

TEST(SpriteTable, SetVoices) {
  int v[32];
  // v[0] is the lead 114 and v[1..14] are set 27's voices in order, so v[14] is 138.
  EXPECT_EQ(SpriteSetVoices(15, v, 32), 15);
  EXPECT_EQ(v[0], 114);
  EXPECT_EQ(v[1], 60);
  EXPECT_EQ(v[14], 138);
  EXPECT_EQ(SpriteSetVoices(44, v, 32), 15);
  EXPECT_EQ(SpriteSetVoices(27, v, 32), 14);
  EXPECT_EQ(v[0], 60);
  EXPECT_EQ(SpriteSetVoices(30, v, 32), 1);
  EXPECT_EQ(v[0], 144);
  EXPECT_EQ(SpriteSetVoices(40, v, 32), 5);
  EXPECT_EQ(v[4], 143);
  EXPECT_EQ(SpriteSetVoices(49, v, 32), 5);
  EXPECT_EQ(v[0], 145);
  EXPECT_EQ(SpriteSetVoices(0, v, 32), 0);
  EXPECT_EQ(SpriteSetVoices(27, v, 3), 3);  // never past the caller's array
}

// InitSprite returns -1 on success. Frame f is cut from its 8 x 8 cell, so its corners read 10 f +
// 1, 10 f + 2 and 10 f + 3. The bitmap kind's limits are minus its width and height, while the
// compiled kind's are 0.
TEST_F(SpriteTest, FramesAreCutFromTheirCells) {
  UseFixtures();
  ASSERT_EQ(InitSprite(kBitmapId), -1);
  const SpriteRecord& rec = SpriteRecords[kBitmapId];
  EXPECT_EQ(rec.loaded, -1);
  EXPECT_EQ(rec.kind, SPRITE_BITMAP);
  EXPECT_EQ(rec.w, 8);
  EXPECT_EQ(rec.h, 8);
  EXPECT_EQ(rec.leftLimit, -8);
  EXPECT_EQ(rec.topLimit, -8);
  for (int f = 0; f < SpriteDefs[kBitmapId].count; f++) {
    BITMAP* bmp = rec.frames[f].bitmap;
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(getpixel(bmp, 0, 0), 10 * f + 1) << f;
    EXPECT_EQ(getpixel(bmp, 7, 0), 10 * f + 2) << f;
    EXPECT_EQ(getpixel(bmp, 0, 7), 10 * f + 3) << f;
  }
  // Sprite 131 has 5 frames, so frames[5] must stay empty.
  EXPECT_EQ(rec.frames[SpriteDefs[kBitmapId].count].bitmap, nullptr);
  ASSERT_EQ(InitSprite(kCompiledId), -1);
  EXPECT_EQ(SpriteRecords[kCompiledId].leftLimit, 0);
  EXPECT_EQ(SpriteRecords[kCompiledId].topLimit, 0);
}

// Only entries 64..79, sprite 5's first..last range, are copied from its sheet; the rest keep red
// 1 and green 2, though the record keeps all 256. Sheet entry i has red i % 64, so entry 70 reads
// 6.
TEST_F(SpriteTest, PaletteRangeIsSetOnlyWhenNotEmpty) {
  PALETTE pal;
  for (int i = 0; i < PAL_SIZE; i++) {
    pal[i] = RGB{static_cast<unsigned char>(i % 64), 7, 9, 0};
  }
  UseFixtures({SheetEntry(5, PaintSolid, pal)});
  PALETTE before;
  for (int i = 0; i < PAL_SIZE; i++) {
    before[i] = RGB{1, 2, 3, 0};
  }
  InstallPalette(before);
  ASSERT_EQ(InitSprite(kBitmapId), -1);  // empty range: nothing set
  for (int i = 0; i < PAL_SIZE; i++) {
    EXPECT_EQ(InstalledPalette[i].r, 1) << i;
  }
  ASSERT_EQ(InitSprite(5), -1);
  for (int i = 0; i < PAL_SIZE; i++) {
    bool inRange = i >= 64 && i <= 79;
    EXPECT_EQ(InstalledPalette[i].r, inRange ? i % 64 : 1) << i;
    EXPECT_EQ(InstalledPalette[i].g, inRange ? 7 : 2) << i;
  }
  EXPECT_EQ(SpriteRecords[5].palette[200].r, 200 % 64);  // the whole palette is kept

  // A second call only sets the range again; the frames stay as they are.
  InstallPalette(before);
  BITMAP* firstFrame = SpriteRecords[5].frames[0].bitmap;
  ASSERT_EQ(InitSprite(5), -1);
  EXPECT_EQ(SpriteRecords[5].frames[0].bitmap, firstFrame);
  // Entry 64 gets red 64 % 64 = 0 from the sheet again, while 63, just below the range, keeps 1.
  EXPECT_EQ(InstalledPalette[64].r, 0);
  EXPECT_EQ(InstalledPalette[63].r, 1);
}

// SpriteErrorText starts with byte 255 while no error is set. NUKESPRK is not a PCX, so sprite 46
// fails and the text gives the id in four hex digits, 46 as 002E. The next success puts 255 back,
// and ids outside 0..kSpriteCount - 1 return 0.
TEST_F(SpriteTest, FailureSetsTheTextAndALaterSuccessClearsIt) {
  UseArchive(
      {{"NUKESPRK", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'c', 'x'}}, SheetEntry(kBitmapId, PaintCorners)});
  EXPECT_EQ(static_cast<uint8_t>(SpriteErrorText[0]), 255);
  EXPECT_EQ(InitSprite(kRleId), 0);
  EXPECT_STREQ(SpriteErrorText, "Sprite 002E could not load bitmap!\n");
  EXPECT_EQ(SpriteRecords[kRleId].loaded, 0);
  EXPECT_EQ(InitSprite(kBitmapId), -1);
  EXPECT_EQ(static_cast<uint8_t>(SpriteErrorText[0]), 255);
  EXPECT_EQ(InitSprite(kSpriteCount), 0);
  EXPECT_EQ(InitSprite(-1), 0);
}

TEST_F(SpriteTest, NameLongerThanAnEntryUsesItsFirstEightCharacters) {
  // SheetEntry names the entry from this 9-character name and InitSprite finds it, so both must
  // come down to the same 8 characters.
  EXPECT_EQ(strlen(SpriteNames[175]), 9u);
  UseArchive({SheetEntry(175, PaintSolid)});
  EXPECT_EQ(InitSprite(175), -1);
}

// Flag bits: 1 mirrors left-right, 2 flips top-bottom and 4 blends through color_map. Angle 64 is
// a quarter turn in Allegro's 256-step angles, clockwise here, since the bottom-left 13 moves to
// the top-left. Without a work bitmap, a translucent mirror draws unmirrored and a quarter turn
// drops both bits. With one, translucency drops the flip alone but keeps it together with the
// mirror.
TEST_F(SpriteTest, BitmapOptions) {
  UseFixtures();
  ASSERT_EQ(InitSprite(kBitmapId), -1);
  const int x = 10;
  const int y = 10;
  // Frame 1 seen at its four corners (top-left, top-right, bottom-left,
  // bottom-right): block 11, pixel 12, pixel 13, nothing.
  struct Case {
    const char* what;
    int flags, angle;
    bool work;
    int corners[4];
  } cases[] = {
      {"plain", 0, 0, false, {11, 12, 13, 0}},
      {"mirrored", 1, 0, false, {12, 11, 0, 13}},
      {"flipped", 2, 0, false, {13, 0, 11, 12}},
      {"both", 3, 0, false, {0, 13, 12, 11}},
      {"translucent", 4, 0, false, {200, 200, 200, 0}},
      {"translucent ignores a top-bottom flip", 6, 0, true, {200, 200, 200, 0}},
      {"translucent mirror needs a work bitmap", 5, 0, false, {200, 200, 200, 0}},
      {"translucent mirrored", 5, 0, true, {200, 200, 0, 200}},
      {"translucent both", 7, 0, true, {0, 200, 200, 200}},
      {"quarter turn", 0, 64, false, {13, 11, 0, 12}},
      {"quarter turn ignores flags without work", 3, 64, false, {13, 11, 0, 12}},
      {"mirrored, then turned", 1, 64, true, {0, 12, 13, 11}},
      {"flipped, then turned", 2, 64, true, {11, 13, 12, 0}},
  };
  for (const Case& c : cases) {
    clear_bitmap(buffer);
    SpriteRecord& rec = Place(kBitmapId, x, y, 1, c.flags, c.angle);
    if (c.work) {
      // The cases share one record, so a work bitmap left by an earlier case is destroyed when a
      // case wants none.
      MakeSpriteWork(kBitmapId, 8, 8);
    } else if (rec.work != nullptr) {
      destroy_bitmap(rec.work);
      rec.work = nullptr;
      rec.workValid = 0;
    }
    DrawSprite(kBitmapId);
    int seen[4] = {At(x, y), At(x + 7, y), At(x, y + 7), At(x + 7, y + 7)};
    for (int k = 0; k < 4; k++) {
      EXPECT_EQ(seen[k], c.corners[k]) << c.what << ", corner " << k;
    }
  }
  // Any other bit alone hides the sprite (the object system's hidden flag).
  clear_bitmap(buffer);
  Place(kBitmapId, x, y, 1, DRAW_HIDDEN);
  DrawSprite(kBitmapId);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(SpriteTest, PartialDraws) {
  UseFixtures();
  ASSERT_EQ(InitSprite(kBitmapId), -1);
  // DRAW_BOTTOM_RIGHT and DRAW_TOP_LEFT take a w x h piece from that corner of the frame and draw
  // it at x, y; w and h are set to the piece's size. Frame 2's colours are 21, 22 and 23.
  SpriteRecord& rec = Place(kBitmapId, 10, 10, 2, DRAW_BOTTOM_RIGHT);
  rec.w = 4;
  rec.h = 4;
  DrawSprite(kBitmapId);
  // The bottom-right 4 x 4 of frame 2 holds nothing of its corners but the
  // corner pixel (7, 7), which is empty; its bottom-left 3 x 3 block is not in it.
  EXPECT_EQ(Drawn(), 0);
  clear_bitmap(buffer);
  rec.drawFlags = DRAW_TOP_LEFT;
  DrawSprite(kBitmapId);
  EXPECT_EQ(At(10, 10), 21);
  EXPECT_EQ(Drawn(), 9);  // the block only; the top-right pixel lies outside 4 x 4
  clear_bitmap(buffer);
  // An 8 x 4 bottom piece keeps the full width, so it holds the bottom-left pixel 23 from frame
  // row 7, drawn at y 10 + 3.
  rec.drawFlags = DRAW_BOTTOM_RIGHT;
  rec.w = 8;
  rec.h = 4;
  DrawSprite(kBitmapId);
  EXPECT_EQ(At(10, 13), 23);  // bottom-left pixel of the frame, at the piece's last row
  EXPECT_EQ(Drawn(), 1);
}

TEST_F(SpriteTest, OtherKinds) {
  UseFixtures();
  ASSERT_EQ(InitSprite(kRleId), -1);
  ASSERT_EQ(InitSprite(kCompiledId), -1);
  // Run-length: mirroring and angle ignored, translucency honoured.
  Place(kRleId, 10, 10, 0, DRAW_MIRROR_X, 64);
  DrawSprite(kRleId);
  EXPECT_EQ(At(10, 10), 1);
  EXPECT_EQ(At(17, 10), 2);
  clear_bitmap(buffer);
  Place(kRleId, 10, 10, 0, DRAW_TRANSLUCENT);
  DrawSprite(kRleId);
  EXPECT_EQ(At(10, 10), 200);

  // Compiled: whole frames only, no options.
  clear_bitmap(buffer);
  // At 295 the 24-wide frame spans columns 295..318, with its bottom-right pixel at (318, 25); at
  // 296 the frame is refused whole rather than clipped.
  Place(kCompiledId, 295, 10, 0, DRAW_MIRROR_X);
  DrawSprite(kCompiledId);
  EXPECT_EQ(At(295, 10), 1);
  EXPECT_EQ(At(318, 25), 1);
  clear_bitmap(buffer);
  Place(kCompiledId, 296, 10, 0);  // one pixel past the right edge
  DrawSprite(kCompiledId);
  EXPECT_EQ(Drawn(), 0);
  Place(kCompiledId, 10, 184, 0);
  DrawSprite(kCompiledId);
  EXPECT_EQ(Drawn(), 0);

  // Rectangle frames are copied opaque: transparent pixels overwrite.
  ASSERT_EQ(InitSprite(kBitmapId), -1);
  // The buffer is filled with 99 so pixels the frame leaves alone can be told from ones it sets to
  // 0: (14, 14) lies inside the 8 x 8 frame and is overwritten, while (18, 18) is outside.
  clear_to_color(buffer, 99);
  SpriteRecords[kBitmapId].kind = SPRITE_RECT;
  Place(kBitmapId, 10, 10, 0);
  DrawSprite(kBitmapId);
  EXPECT_EQ(At(10, 10), 1);
  EXPECT_EQ(At(14, 14), 0);
  EXPECT_EQ(At(18, 18), 99);
  SpriteRecords[kBitmapId].kind = SPRITE_BITMAP;
}

// A draw needs a frame within 0..count - 1, x and y no lower than the limits (-8), and x below
// ObjViewWidth. At 316, the frame shows in columns 316..319.
TEST_F(SpriteTest, VisibilityLimits) {
  UseFixtures();
  ASSERT_EQ(InitSprite(kBitmapId), -1);
  int count = SpriteDefs[kBitmapId].count;
  struct Case {
    const char* what;
    int x, y, frame;
    bool drawn;
  } cases[] = {
      {"inside", 10, 10, 0, true},
      {"frame = count", 10, 10, count, false},
      {"negative frame", 10, 10, -1, false},
      {"far negative frame", 10, 10, -16, false},
      {"left limit", -8, 10, 0, false},  // nothing of it shows, but it is drawn
      {"left of the limit", -9, 10, 0, false},
      {"top of the limit", 10, -9, 0, false},
      {"partly left", -2, 10, 0, true},
      {"right edge", 320, 10, 0, false},
      {"past the view", 321, 10, 0, false},
      {"partly right", 316, 10, 0, true},
  };
  for (const Case& c : cases) {
    clear_bitmap(buffer);
    Place(kBitmapId, c.x, c.y, c.frame);
    DrawSprite(kBitmapId);
    EXPECT_EQ(Drawn() > 0, c.drawn) << c.what;
  }
  // The view limit comes from the object system.
  clear_bitmap(buffer);
  // At width 200, x 201 is refused even though the 320-wide buffer could show it.
  ObjViewWidth = 200;
  Place(kBitmapId, 201, 10, 0);
  DrawSprite(kBitmapId);
  EXPECT_EQ(Drawn(), 0);
  // Unloaded ids and ids outside the table draw nothing.
  Place(kRleId, 10, 10, 0);
  DrawSprite(kRleId);
  DrawSprite(-1);
  DrawSprite(kSpriteCount);
  DrawSpriteHalf(kSpriteCount);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(SpriteTest, HalfSize) {
  UseFixtures();
  ASSERT_EQ(InitSprite(kBitmapId), -1);
  ASSERT_EQ(InitSprite(kRleId), -1);
  // The 3 x 3 block shrinks into the top-left of a 4 x 4 picture.
  Place(kBitmapId, 10, 10, 0);
  DrawSpriteHalf(kBitmapId);
  EXPECT_EQ(At(10, 10), 1);
  EXPECT_EQ(At(11, 11), 1);
  // Two rows and columns of colour 1 remain from the 3-row block, and (12, 12) just past them is
  // empty.
  EXPECT_EQ(At(12, 12), 0);
  EXPECT_EQ(At(14, 14), 0);
  // Mirrored within the full-size picture.
  clear_bitmap(buffer);
  Place(kBitmapId, 10, 10, 0, DRAW_MIRROR_X);
  DrawSpriteHalf(kBitmapId);
  // The half picture sits at the right of the full 8-pixel area, so the mirrored block ends at
  // column 17 and column 10 stays empty.
  EXPECT_EQ(At(17, 10), 1);
  EXPECT_EQ(At(10, 10), 0);
  // Other kinds draw at full size.
  clear_bitmap(buffer);
  Place(kRleId, 10, 10, 0);
  DrawSpriteHalf(kRleId);
  EXPECT_EQ(At(17, 10), 2);
}

// PaintSolid gives frame 5 colour 6 and frame 7 colour 8; (83, 131) is the bottom-right of sprite
// 1's 64 x 102 frame, at 20 + 63 and 30 + 101.
TEST_F(SpriteTest, ComposedPrincess) {
  UseFixtures({SheetEntry(1, PaintSolid)});
  ASSERT_EQ(InitSprite(1), -1);
  Place(1, 20, 30, 7);
  DrawComposedSprite(5);
  EXPECT_EQ(At(20, 30), 6);  // rows 0-76 from the top frame
  EXPECT_EQ(At(20, 30 + 76), 6);
  EXPECT_EQ(At(20, 30 + 77), 8);  // the rest from the current frame
  EXPECT_EQ(At(83, 30 + 101), 8);
  clear_bitmap(buffer);
  // A top frame outside 0..count - 1 draws nothing, and so does a current frame of -3 under a
  // valid top frame.
  DrawComposedSprite(SpriteDefs[1].count);
  DrawComposedSprite(-1);
  Place(1, 20, 30, -3);
  DrawComposedSprite(0);
  EXPECT_EQ(Drawn(), 0);
}

// In two-player mode, frames are stored at half size and the limits halve while w stays 8; the
// draw halves the position, so x 40, y 20 puts pixels at (20, 10).
TEST_F(SpriteTest, TwoPlayerFramesAreHalfSize) {
  UseFixtures();
  TwoPlayerMode = -1;
  ASSERT_EQ(InitSprite(kBitmapId), -1);
  const SpriteRecord& rec = SpriteRecords[kBitmapId];
  EXPECT_EQ(rec.w, 8);  // callers keep full-size coordinates
  EXPECT_EQ(rec.frames[0].bitmap->w, 4);
  EXPECT_EQ(rec.leftLimit, -4);
  Place(kBitmapId, 40, 20, 0);
  DrawSprite(kBitmapId);
  EXPECT_NE(At(20, 10), 0);
  EXPECT_EQ(rec.x, 40);  // the position is restored after the draw
}

// Set 8 is empty, and set 255 loads nothing yet succeeds, unlike 50, 254 and -3, which
// UnknownSetIsFatal shows end the program.
TEST_F(SpriteTest, SetsLoadTheirSprites) {
  UseArchive({SheetEntry(110, PaintSolid), SheetEntry(101, PaintSolid)});
  EXPECT_EQ(LoadSpriteSet(8, 0), -1);
  EXPECT_EQ(LoadSpriteSet(255, 0), -1);
  for (const SpriteRecord& rec : SpriteRecords) {
    EXPECT_EQ(rec.loaded, 0);
  }
  EXPECT_EQ(LoadSpriteSet(5, 0), -1);
  EXPECT_EQ(SpriteRecords[110].loaded, -1);
  EXPECT_EQ(SpriteRecords[101].loaded, -1);
  // Loading a set again keeps the frames it has.
  BITMAP* frame = SpriteRecords[110].frames[0].bitmap;
  EXPECT_EQ(LoadSpriteSet(5, 0), -1);
  EXPECT_EQ(SpriteRecords[110].frames[0].bitmap, frame);
  // "Destroying" only logs: sprites stay loaded.
  LogEnabled = -1;
  // A second argument of 1 logs the destroy banner and one RemoveSprite line for each of set 5's
  // two sprites.
  EXPECT_EQ(LoadSpriteSet(5, 1), -1);
  LogEnabled = 0;
  EXPECT_EQ(SpriteRecords[110].loaded, -1);
  std::vector<uint8_t> log = ReadWholeFile("log.txt");
  std::string text(log.begin(), log.end());
  EXPECT_NE(text.find("\n!!! DESTROY OPERATION COMMENCE !!!\nFunc RemoveSprite disabled\nFunc RemoveSprite "
                      "disabled\n"),
            std::string::npos);
}

// PORTK holds no PCX, so sprite 101 (0065) fails after 110 has loaded; the set returns 0 and 110
// stays loaded.
TEST_F(SpriteTest, SetStopsAtTheFirstFailure) {
  UseArchive({SheetEntry(110, PaintSolid), {"PORTK", {1, 2, 3}}});
  EXPECT_EQ(LoadSpriteSet(5, 0), 0);
  EXPECT_STREQ(SpriteErrorText, "Sprite 0065 could not load bitmap!\n");
  EXPECT_EQ(SpriteRecords[110].loaded, -1);
}

// Death-test messages are matched on stderr, hence the dup2 in the child; the pattern admits the
// minus sign of -3.
TEST_F(SpriteTest, UnknownSetIsFatal) {
  for (int set : {50, 254, -3}) {
    EXPECT_EXIT(
        {
          dup2(2, 1);
          LoadSpriteSet(set, 0);
        },
        testing::ExitedWithCode(1), "FATAL ERROR - LEVEL HEADER:\nSPRITESET -?[0-9]+ NOT RECOGNIZED")
        << set;
  }
}

// Character 0 matches LoadedHeroCharacter, so sprite 0 is not loaded; switching to 1 loads that
// character's sprites, 47 among them. Colour 40 lies in sprite 0's range 32..63, and after
// ReloadHeroSprites(-1) it reads the sheet's 30 again, undoing InstallColour.
TEST_F(SpriteTest, HeroReloadResetsPalettesOnlyOnAChange) {
  PALETTE pal;
  for (int i = 0; i < PAL_SIZE; i++) {
    pal[i] = RGB{30, 30, 30, 0};
  }
  UseArchive({SheetEntry(0, PaintSolid, pal), SheetEntry(1, PaintSolid, pal), SheetEntry(50, PaintSolid),
              SheetEntry(49, PaintSolid), SheetEntry(48, PaintSolid), SheetEntry(47, PaintSolid)});
  LoadedHeroCharacter = 0;
  ReloadHeroSprites(0);
  EXPECT_EQ(SpriteRecords[0].loaded, 0);
  ReloadHeroSprites(1);
  EXPECT_EQ(LoadedHeroCharacter, 1);
  EXPECT_EQ(SpriteRecords[47].loaded, -1);
  InstallColour(40, RGB{1, 1, 1, 0});
  ReloadHeroSprites(-1);
  EXPECT_EQ(InstalledPalette[40].r, 30);
  // Put back so later tests start with character 0.
  LoadedHeroCharacter = 0;
}

TEST_F(SpriteTest, GraphiclessSizes) {
  // Sizes and limits are filled in for sprites with no sheet, and those records stay unloaded.
  SetGraphiclessSpriteSizes();
  EXPECT_EQ(SpriteRecords[245].w, 16);
  EXPECT_EQ(SpriteRecords[241].h, 64);
  EXPECT_EQ(SpriteRecords[267].w, 32);
  EXPECT_EQ(SpriteRecords[203].leftLimit, -256);
  EXPECT_EQ(SpriteRecords[203].topLimit, -186);
  EXPECT_EQ(SpriteRecords[429].h, 200);
  EXPECT_EQ(SpriteRecords[281].w, 23);
  EXPECT_EQ(SpriteRecords[281].leftLimit, 0);
  EXPECT_EQ(SpriteRecords[291].topLimit, -102);
  for (int id : kGraphicless) {
    EXPECT_FALSE(SpriteHasGraphics(id)) << id;
    if (id == 19) {
      continue;  // sized after the primary sprites
    }
    EXPECT_GT(SpriteRecords[id].w, 0) << id;
    EXPECT_EQ(SpriteRecords[id].loaded, 0) << id;
  }
}

// Every id without graphics: its size, and its visibility limits where the
// start-up gives them (the others keep those of a cleared record).
TEST_F(SpriteTest, GraphiclessSizesRowByRow) {
  const struct {
    int id, w, h, left, top;
  } rows[] = {
      {245, 16, 16, 0, 0},         {3, 64, 64, 0, 0},       {241, 64, 64, 0, 0},
      {18, 32, 32, 0, 0},          {89, 32, 32, 0, 0},      {91, 32, 32, 0, 0},
      {93, 32, 32, 0, 0},          {134, 32, 32, 0, 0},     {135, 32, 32, 0, 0},
      {138, 32, 32, 0, 0},         {151, 32, 32, 0, 0},     {191, 32, 32, 0, 0},
      {265, 32, 32, 0, 0},         {266, 32, 32, 0, 0},     {267, 32, 32, 0, 0},
      {203, 256, 186, -256, -186}, {218, 16, 16, -16, -16}, {248, 64, 64, -64, -64},
      {274, 32, 32, -32, -32},     {281, 23, 23, 0, 0},     {291, 80, 102, -80, -102},
      {429, 16, 200, -16, -200},
  };
  SetGraphiclessSpriteSizes();
  std::set<int> sized;
  for (const auto& r : rows) {
    const SpriteRecord& rec = SpriteRecords[r.id];
    EXPECT_EQ(rec.w, r.w) << r.id;
    EXPECT_EQ(rec.h, r.h) << r.id;
    EXPECT_EQ(rec.leftLimit, r.left) << r.id;
    EXPECT_EQ(rec.topLimit, r.top) << r.id;
    sized.insert(r.id);
  }
  // Every id outside the rows, sheets included and 19 among them, keeps width and height 0.
  for (int id = 0; id < kSpriteCount; id++) {
    if (sized.count(id) == 0) {
      EXPECT_EQ(SpriteRecords[id].w, 0) << id;
      EXPECT_EQ(SpriteRecords[id].h, 0) << id;
    }
  }
}

// The always-resident sprites, loaded in their order and nothing else.
TEST_F(SpriteTest, PrimarySpritesLoadInTheirOrder) {
  const std::vector<int> order = {
      8,   9,   10,  11,  39,  0,   50,  48,  1,   49,  47,  414, 415, 7,   6,   30,  5,   12,  125, 14,
      24,  25,  27,  28,  29,  126, 43,  44,  45,  46,  55,  56,  61,  71,  73,  77,  83,  96,  97,  131,
      132, 133, 13,  2,   142, 148, 149, 78,  153, 196, 197, 198, 199, 204, 206, 210, 212, 213, 17,  235,
      236, 246, 255, 101, 257, 94,  272, 273, 292, 308, 354, 355, 360, 432, 433, 431, 434, 435,
  };
  UseStandInArchive();
  LogEnabled = -1;
  // The scan below takes each gfx\<name>.gfx in the log as one sheet read, in the order of
  // reading.
  PreloadPrimarySprites();
  LogEnabled = 0;
  std::vector<uint8_t> bytes = ReadWholeFile("log.txt");
  std::string log(bytes.begin(), bytes.end());
  std::vector<int> loaded;
  for (size_t at = log.find("gfx\\"); at != std::string::npos; at = log.find("gfx\\", at + 1)) {
    size_t end = log.find(".gfx", at);
    ASSERT_NE(end, std::string::npos);
    std::string name = log.substr(at + 4, end - at - 4);
    int id = -1;
    // id is reset to -1 on each mismatch, so the loop stops at the first exact match, and a name
    // with none leaves -1.
    for (int i = 0; i < kSpriteCount && id < 0; i++) {
      id = name == SpriteNames[i] ? i : -1;
    }
    ASSERT_GE(id, 0) << name;
    loaded.push_back(id);
  }
  EXPECT_EQ(loaded, order);
  std::set<int> resident(order.begin(), order.end());
  for (int id = 0; id < kSpriteCount; id++) {
    // Every sprite in the order is loaded afterwards, and no other.
    EXPECT_EQ(SpriteRecords[id].loaded, resident.count(id) != 0 ? -1 : 0) << id;
  }
}

// With the archive's own sheets, the preload leaves the error byte at 255. The sprites in work get
// a work bitmap the size of one frame, marked valid with -1; 419 gets one although it stays
// unloaded.
TEST_F(SpriteTest, EverySheetOfTheDataSetLoads) {
  UseStandInArchive();
  PreloadPrimarySprites();
  EXPECT_EQ(static_cast<uint8_t>(SpriteErrorText[0]), 255) << SpriteErrorText;
  for (int id : {8, 39, 0, 50, 435}) {
    EXPECT_EQ(SpriteRecords[id].loaded, -1) << id;
  }
  const int work[][3] = {{0, 80, 82},   {50, 89, 89},  {48, 55, 53},
                         {255, 66, 93}, {419, 56, 78}, {455, 156, 69}};
  for (const auto& w : work) {
    const SpriteRecord& rec = SpriteRecords[w[0]];
    EXPECT_EQ(rec.workValid, -1) << w[0];
    ASSERT_NE(rec.work, nullptr) << w[0];
    EXPECT_EQ(rec.work->w, w[1]) << w[0];
    EXPECT_EQ(rec.work->h, w[2]) << w[0];
  }
  EXPECT_EQ(SpriteRecords[419].loaded, 0);
  // Every other sheet fits its row of the table, and every set loads.
  for (int id = 0; id < kSpriteCount; id++) {
    // The last frame, count - 1, must exist, so each sheet holds as many cells as its row says.
    if (SpriteHasGraphics(id)) {
      EXPECT_EQ(InitSprite(id), -1) << id << " " << SpriteErrorText;
      EXPECT_NE(SpriteRecords[id].frames[SpriteDefs[id].count - 1].bitmap, nullptr) << id;
    }
  }
  for (int set = 0; set < kSpriteSetCount; set++) {
    EXPECT_EQ(LoadSpriteSet(set, 0), -1) << set;
  }
  // The dasher installs 112..143 from its sheet's palette when it wakes.
  for (int i = 112; i <= 143; i++) {
    const RGB& c = SpriteRecords[419].palette[i];
    // A nonzero sum shows that each entry holds a colour rather than black.
    EXPECT_NE(c.r + c.g + c.b, 0) << i;
  }
}

}  // namespace
