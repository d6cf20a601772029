// The archive: directory errors, lookup, bounded entry streams, PCX entries.
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <iterator>

#include "media/jexglob.h"
#include "support/headless.h"
#include "tools/dataset.h"

namespace {

// strlen stops at the first NUL, so a literal such as "JEXGLOX\x00\x00" yields only its 7 letters;
// the trailing zeros never reach the file, which is why that case still fails on the magic.
std::vector<uint8_t> Bytes(const char* text) {
  return std::vector<uint8_t>(text, text + strlen(text));
}

// Five records: ALPHA appears at positions 1 and 4 so lookup order can be checked, ZROTTABL holds
// the 512 bytes of 3 the rotation-table tests read, and SEVENCH has a seven-letter name.
std::vector<ArchiveEntry> SmallEntries() {
  return {
      {"ZROTTABL", std::vector<uint8_t>(512, 3)},
      {"ALPHA", Bytes("first entry")},
      {"SEVENCH", Bytes("seven")},
      {"BETA", Bytes("second entry")},
      {"ALPHA", Bytes("shadowed")},
  };
}

class ArchiveTest : public testing::Test {
 protected:
  ScratchDir dir;
  // The file is always written as MIREL.JGC while most tests load "mirel.jgc", so a successful
  // load shows the name is matched regardless of case.
  void Write(const std::vector<uint8_t>& bytes) { WriteWholeFile("MIREL.JGC", bytes); }
};

// Before any file exists the load fails, and the same code is left in JexGlobError. The header is
// a 7-byte magic plus a 2-byte little-endian last index, followed by 16-byte records. Bytes 0xD0
// 0x07 are 2000, one past the 1999 that the next test loads. "directory cut short" keeps the
// header and three of the five records. "entry cut short" drops the final data byte, so the last
// entry runs past the file's end.
TEST_F(ArchiveTest, DirectoryErrors) {
  EXPECT_EQ(LoadJexglob("mirel.jgc"), JEXGLOB_CANT_OPEN);
  EXPECT_EQ(JexGlobError, JEXGLOB_CANT_OPEN);

  std::vector<uint8_t> good = BuildArchive(SmallEntries());
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    uint8_t code;
  } cases[] = {
      {"bad magic", Bytes("JEXGLOX\x00\x00"), JEXGLOB_BAD_MAGIC},
      {"short magic", Bytes("JEX"), JEXGLOB_BAD_MAGIC},
      {"no count", Bytes("JEXGLOB"), JEXGLOB_SHORT_DIRECTORY},
      {"last index 2000", {'J', 'E', 'X', 'G', 'L', 'O', 'B', 0xD0, 0x07}, JEXGLOB_TOO_MANY},
      {"last index 65535", {'J', 'E', 'X', 'G', 'L', 'O', 'B', 0xFF, 0xFF}, JEXGLOB_TOO_MANY},
      {"directory cut short", std::vector<uint8_t>(good.begin(), good.begin() + 9 + 16 * 3), JEXGLOB_SHORT_DIRECTORY},
      {"entry cut short", std::vector<uint8_t>(good.begin(), good.end() - 1), JEXGLOB_BAD_ENTRY},
      {"good", good, JEXGLOB_OK},
  };
  for (const Case& c : cases) {
    Write(c.bytes);
    EXPECT_EQ(LoadJexglob("mirel.jgc"), c.code) << c.what;
  }
}

TEST_F(ArchiveTest, NegativeOffsetOrSizeIsRefused) {
  // The byte at 9 + 16 + field + 3 is the top byte of the 4-byte field at offset 8 or 12 within
  // the second record. Setting it to 0x80 makes that field negative when read as a signed 32-bit
  // value.
  for (int field : {8, 12}) {
    std::vector<uint8_t> bytes = BuildArchive(SmallEntries());
    bytes[9 + 16 + field + 3] = 0x80;  // second record, high byte
    Write(bytes);
    EXPECT_EQ(LoadJexglob("mirel.jgc"), JEXGLOB_BAD_ENTRY) << field;
  }
}

TEST_F(ArchiveTest, LastIndex1999LoadsTwoThousandRecords) {
  std::vector<ArchiveEntry> entries;
  // Each name is 'E' plus 7 digits, so 8 characters with the NUL filling name[8]. Entry i holds
  // the single byte i & 255.
  for (int i = 0; i < 2000; i++) {
    char name[9];
    snprintf(name, sizeof name, "E%07d", i);
    entries.push_back({name, {static_cast<uint8_t>(i)}});
  }
  Write(BuildArchive(entries));
  ASSERT_EQ(LoadJexglob("mirel.jgc"), JEXGLOB_OK);
  EXPECT_EQ(GetPosForName("E0001999"), 1999);
  // A lower-case query finds the upper-case name, so the comparison ignores case.
  EXPECT_EQ(GetPosForName("e0000000"), 0);
}

// Positions are indexes into the directory in file order, starting at 0.
TEST_F(ArchiveTest, Lookup) {
  Write(BuildArchive(SmallEntries()));
  ASSERT_EQ(LoadJexglob("MIREL.JGC"), JEXGLOB_OK);
  EXPECT_EQ(GetPosForName("zrottabl"), 0);
  EXPECT_EQ(GetPosForName("ALPHA"), 1);  // the first of two wins
  EXPECT_EQ(GetPosForName("sevench"), 2);
  EXPECT_EQ(GetPosForName("ZROTTABLE"), 0);  // only 8 characters count
  EXPECT_EQ(GetPosForName("Beta"), 3);
}

TEST_F(ArchiveTest, MissingNameIsFatal) {
  Write(BuildArchive(SmallEntries()));
  ASSERT_EQ(LoadJexglob("mirel.jgc"), JEXGLOB_OK);
  // The console text goes to stdout; send it where the death test looks.
  EXPECT_EXIT(
      {
        dup2(2, 1);
        GetPosForName("nothere");
      },
      testing::ExitedWithCode(1),
      "jexglob: GetPosForName\nFATAL ERROR: ENTRY \"NOTHERE\" WAS NOT FOUND!!");
}

TEST_F(ArchiveTest, NameAfterAnEmptyRecordIsNotFound) {
  std::vector<ArchiveEntry> entries = SmallEntries();
  // An empty record now sits at index 2, ahead of SEVENCH, BETA and the second ALPHA. Names before
  // it are still found, but BETA is not, so the search stops at the first empty name.
  entries.insert(entries.begin() + 2, ArchiveEntry{"", Bytes("")});
  Write(BuildArchive(entries));
  ASSERT_EQ(LoadJexglob("mirel.jgc"), JEXGLOB_OK);
  EXPECT_EQ(GetPosForName("alpha"), 1);
  EXPECT_EXIT(
      {
        dup2(2, 1);
        GetPosForName("BETA");
      },
      testing::ExitedWithCode(1), "ENTRY \"BETA\" WAS NOT FOUND");
}

TEST_F(ArchiveTest, EntryStreamStopsAtTheEntrysEnd) {
  Write(BuildArchive(SmallEntries()));
  ASSERT_EQ(LoadJexglob("mirel.jgc"), JEXGLOB_OK);
  // The stream is bounded to the entry. A request for 64 bytes returns the 11 of "first entry" and
  // reads nothing of the following SEVENCH data, and the stream then reports end of file.
  PACKFILE* pf = OpenArchiveEntry(GetPosForName("ALPHA"));
  ASSERT_NE(pf, nullptr);
  char text[64] = {0};
  EXPECT_EQ(pack_fread(text, 64, pf), 11);
  EXPECT_STREQ(text, "first entry");
  EXPECT_TRUE(pack_feof(pf));
  EXPECT_EQ(pack_getc(pf), EOF);
  pack_fclose(pf);

  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadArchiveEntry(3, &bytes));
  EXPECT_EQ(bytes, Bytes("second entry"));
  // With five records the valid positions are 0..4. Position 5, negative positions and positions
  // at or past 2000 are refused by both ReadArchiveEntry and OpenArchiveEntry.
  EXPECT_FALSE(ReadArchiveEntry(5, &bytes));
  EXPECT_FALSE(ReadArchiveEntry(-1, &bytes));
  EXPECT_FALSE(ReadArchiveEntry(2000, &bytes));
  EXPECT_EQ(OpenArchiveEntry(1999), nullptr);
}

TEST_F(ArchiveTest, EmptyEntryReadsAsNothing) {
  Write(BuildArchive({{"EMPTY", {}}}));
  ASSERT_EQ(LoadJexglob("mirel.jgc"), JEXGLOB_OK);
  // The vector starts non-empty so the test shows that a successful read of an empty entry clears
  // it rather than leaving old content.
  std::vector<uint8_t> bytes = {1};
  EXPECT_TRUE(ReadArchiveEntry(0, &bytes));
  EXPECT_TRUE(bytes.empty());
  PACKFILE* pf = OpenArchiveEntry(0);
  ASSERT_NE(pf, nullptr);
  char text[8];
  EXPECT_EQ(pack_fread(text, sizeof text, pf), 0);
  EXPECT_EQ(pack_getc(pf), EOF);
  pack_fclose(pf);
}

TEST_F(ArchiveTest, RotationTable) {
  Write(BuildArchive(SmallEntries()));
  ASSERT_EQ(LoadJexglob("mirel.jgc"), JEXGLOB_OK);
  // The whole 512-byte entry is copied into RotationTable, first and last byte included.
  LoadRotationTable(GetPosForName("ZROTTABL"));
  EXPECT_EQ(RotationTable[0], 3);
  EXPECT_EQ(RotationTable[511], 3);
}

TEST_F(ArchiveTest, ShortRotationTableIsRefused) {
  std::vector<ArchiveEntry> entries = SmallEntries();
  for (ArchiveEntry& e : entries) {
    if (e.name == "ZROTTABL") {
      // One byte short of 512 is enough to make LoadRotationTable exit with the message below.
      e.bytes.resize(511);
    }
  }
  Write(BuildArchive(entries));
  ASSERT_EQ(LoadJexglob("mirel.jgc"), JEXGLOB_OK);
  EXPECT_EXIT(
      {
        dup2(2, 1);
        LoadRotationTable(GetPosForName("ZROTTABL"));
      },
      testing::ExitedWithCode(1), "FATAL ERROR: ZROTTABL is shorter than 512 bytes!");
}

// The name is what lies after the last '\\' or '/', cut at the first '.' after it. Case is kept,
// and a path with neither separator nor dot comes back unchanged.
TEST(GfxNames, PathsGiveEntryNames) {
  struct Case {
    const char* path;
    const char* name;
  } cases[] = {
      {"gfx\\loading.gfx", "loading"},
      {"GFX\\BACKG07.gfx", "BACKG07"},
      {"gfx/x.gfx", "x"},
      {"plain", "plain"},
      {"a\\b\\c.d", "c"},
  };
  for (const Case& c : cases) {
    char out[32];
    GfxEntryName(c.path, out, sizeof out);
    EXPECT_STREQ(out, c.name) << c.path;
  }
}

// The bytes come from Allegro's own PCX writer, so the loader is tested against real PCX output.
std::vector<uint8_t> PcxOf(BITMAP* bmp, RGB* pal) {
  save_pcx("fixture.pcx", bmp, pal);
  return ReadWholeFile("fixture.pcx");
}

TEST_F(ArchiveTest, PcxEntryRoundTrip) {
  BITMAP* bmp = create_bitmap(13, 7);
  PALETTE pal;
  for (int i = 0; i < 256; i++) {
    // Palette components are kept within 0..63, the range of Allegro's 6-bit palette, so they
    // survive the save and load unchanged.
    pal[i] = RGB{static_cast<unsigned char>(i & 63), static_cast<unsigned char>((i / 4) & 63),
                 static_cast<unsigned char>(63 - (i & 63)), 0};
  }
  for (int y = 0; y < 7; y++) {
    for (int x = 0; x < 13; x++) {
      // The indexes vary across the picture; for example x = 1, y = 1 gives (17 + 31) & 255 = 48.
      putpixel(bmp, x, y, (x * 17 + y * 31) & 255);
    }
  }
  std::vector<uint8_t> pcx = PcxOf(bmp, pal);
  std::vector<uint8_t> bad = pcx;
  // In the PCX header, byte 3 is bits per pixel per plane and bytes 8-9 hold xmax, little-endian.
  // "TINY" is three bytes, far shorter than a PCX header.
  bad[3] = 4;  // four bits per plane
  std::vector<uint8_t> huge = pcx;
  huge[8] = 0xFF;  // xmax 65535
  huge[9] = 0xFF;
  Write(BuildArchive({{"PIC", pcx}, {"BADPIC", bad}, {"HUGE", huge}, {"TINY", Bytes("PCX")}}));
  ASSERT_EQ(LoadJexglob("mirel.jgc"), JEXGLOB_OK);

  PALETTE got;
  // The path's entry name "pic" matches the record PIC through the case-insensitive lookup.
  BITMAP* loaded = LoadGfx("gfx\\pic.gfx", got);
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->w, 13);
  ASSERT_EQ(loaded->h, 7);
  for (int y = 0; y < 7; y++) {
    for (int x = 0; x < 13; x++) {
      ASSERT_EQ(getpixel(loaded, x, y), getpixel(bmp, x, y));
    }
  }
  for (int i = 0; i < 256; i++) {
    ASSERT_EQ(got[i].r, pal[i].r);
    ASSERT_EQ(got[i].b, pal[i].b);
  }
  destroy_bitmap(loaded);
  destroy_bitmap(bmp);
  EXPECT_EQ(LoadPcxEntry(GetPosForName("BADPIC"), got), nullptr);
  EXPECT_EQ(LoadPcxEntry(GetPosForName("HUGE"), got), nullptr);
  EXPECT_EQ(LoadPcxEntry(GetPosForName("TINY"), got), nullptr);
}

// A 24-bit picture comes as the library decodes it, with its 3-3-2 palette:
// an 8-bit bitmap whose pixels are the nearest colours there (magenta is the
// mask colour 0, as in the library's true-colour pictures).
TEST_F(ArchiveTest, TrueColourPcxEntryTakesTheThreeThreeTwoPalette) {
  // Each case gives a colour and the 3-3-2 palette index it should load as. For example, pure red
  // 255,0,0 has all three red bits set and nothing else, giving 7 << 5 = 224; pure green gives 7
  // << 2 = 28.
  struct Case {
    int r, g, b;
    int index;
  } cases[] = {
      {0, 0, 0, 254},     {255, 255, 255, 255}, {255, 0, 0, 224},   {0, 255, 0, 28},
      {0, 0, 255, 3},     {255, 0, 255, 0},     {146, 146, 170, 146}, {4, 8, 12, 254},
  };
  const int n = static_cast<int>(std::size(cases));
  BITMAP* bmp = create_bitmap_ex(24, n, 3);
  for (int x = 0; x < n; x++) {
    for (int y = 0; y < 3; y++) {
      putpixel(bmp, x, y, makecol24(cases[x].r, cases[x].g, cases[x].b));
    }
  }
  std::vector<uint8_t> pcx = PcxOf(bmp, nullptr);
  destroy_bitmap(bmp);
  // Byte 65 of a PCX header is the plane count, so three planes confirms the writer stored the
  // 24-bit form.
  ASSERT_EQ(pcx[65], 3) << "three planes";
  std::vector<uint8_t> huge = pcx;
  huge[8] = 0xFF;  // xmax 65535
  huge[9] = 0xFF;
  // 140 bytes keep the 128-byte PCX header and only the first 12 bytes of image data.
  std::vector<uint8_t> cut(pcx.begin(), pcx.begin() + 140);
  Write(BuildArchive({{"TRUE", pcx}, {"HUGE", huge}, {"CUT", cut}}));
  ASSERT_EQ(LoadJexglob("mirel.jgc"), JEXGLOB_OK);

  PALETTE got, expected;
  generate_332_palette(expected);
  BITMAP* loaded = LoadGfx("gfx\\true.gfx", got);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(bitmap_color_depth(loaded), 8);
  ASSERT_EQ(loaded->w, n);
  ASSERT_EQ(loaded->h, 3);
  for (int x = 0; x < n; x++) {
    // Row 2 is the last row, so it checks that the whole height is decoded, not just the first
    // row.
    EXPECT_EQ(getpixel(loaded, x, 2), cases[x].index) << cases[x].r << " " << cases[x].g << " " << cases[x].b;
  }
  for (int i = 0; i < 256; i++) {
    ASSERT_EQ(got[i].r, expected[i].r) << i;
    ASSERT_EQ(got[i].g, expected[i].g) << i;
    ASSERT_EQ(got[i].b, expected[i].b) << i;
  }
  destroy_bitmap(loaded);
  EXPECT_EQ(LoadPcxEntry(GetPosForName("HUGE"), got), nullptr);
  // A picture cut short still gives its size, the rest in one colour.
  BITMAP* short_ = LoadPcxEntry(GetPosForName("CUT"), got);
  ASSERT_NE(short_, nullptr);
  EXPECT_EQ(bitmap_color_depth(short_), 8);
  EXPECT_EQ(short_->w, n);
  destroy_bitmap(short_);
}

}  // namespace
