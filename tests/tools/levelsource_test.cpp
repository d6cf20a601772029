// The readable level form: a fixture level, and the mistakes the builder
// must refuse rather than write into a level file.
#include "tools/levelsource.h"

#include <gtest/gtest.h>

namespace {

// Tile lines give grid characters their byte, '#' as 1 and '=' as 20, while '.' reads as 0, so the
// two rows fill a 4 by 2 grid row by row, as the grid check below expects.
const char kFixture[] = R"(# a fixture
title TEST ROOM
flags 0x14
flags2 3
spriteset 7
cellset 31
scroll 64 260
colours -5 0 12
levelbyte 9
params 1 2 3 4
tile # 1
tile = 20
grid
#..=
####
end
object 429 96 224 0 2
object 22 10 20 255 1
)";

TEST(LevelSource, FixtureReadsIntoAJgaLevel) {
  JgaLevel level;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(kFixture, &level, &error)) << error;
  EXPECT_EQ(level.title, "TEST ROOM");
  EXPECT_EQ(level.flags, 0x14);
  EXPECT_EQ(level.flags2, 3);
  EXPECT_EQ(level.spriteSet, 7);
  EXPECT_EQ(level.cellset, 31);
  EXPECT_EQ(level.scrollX, 64);
  EXPECT_EQ(level.scrollY, 260);
  EXPECT_EQ(level.colourOffsets[0], -5);
  EXPECT_EQ(level.colourOffsets[2], 12);
  EXPECT_EQ(level.levelByte, 9);
  EXPECT_EQ(level.params[3], 4);
  EXPECT_EQ(level.width, 4);
  EXPECT_EQ(level.height, 2);
  EXPECT_EQ(level.grid, (std::vector<uint8_t>{1, 0, 0, 20, 1, 1, 1, 1}));
  ASSERT_EQ(level.objects.size(), 2u);
  EXPECT_EQ(level.objects[0].type, 429);
  EXPECT_EQ(level.objects[0].param2, 2);
  // The fourth field of an object line lands in param1 and the fifth in param2, as 255 and 2 show
  // here.
  EXPECT_EQ(level.objects[1].param1, 255);
  // And it makes a file the game reads back the same.
  std::vector<uint8_t> bytes = EncodeJga(level);
  JgaLevel back;
  ASSERT_EQ(DecodeJga(bytes.data(), bytes.size(), &back, &error), JGA_OK) << error;
  EXPECT_EQ(EncodeJga(back), bytes);
}

TEST(LevelSource, MistakesAreRefusedWithTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"grid\n#\nend\n", "no tile line"},
      {"tile # 1\ngrid\n##\n#\nend\n", "not as wide"},
      {"tile # 1\ngrid\n#\n", "no end line"},
      {"tile # 1\n", "no grid"},
      {"cellset 32\n", "line 1: cellset"},
      {"object 457 0 0 0 0\n", "object needs"},
      {"object 0 0 0 0 0\n", "object needs"},
      {"object 12 0 0 256 0\n", "object needs"},
      {"object 12 -1 0 0 0\n", "object needs"},
      {"scroll 1\n", "scroll"},
      {"colours 0 0 128\n", "colours"},
      {"title 0123456789012345678901234567890123456789\n", "39"},
      {"\ntitle AB\xff" "C\n", "line 2: the title holds a byte 0xFF"},
      {"\n\nlevel 3\n", "line 3: unknown keyword 'level'"},
      {"tile ## 1\n", "tile needs"},
  };
  for (const Case& c : cases) {
    JgaLevel level;
    std::string error;
    // EXPECT rather than ASSERT, so one wrongly accepted case still lets the remaining cases run
    // and report.
    EXPECT_FALSE(ParseLevelSource(c.text, &level, &error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
  }
}

}  // namespace
