// Backgrounds: the parallax rules and their wrap copies, palette routing, the
// foreground layer, bad numbers and pictures; the screen fade; sprite overlap.
#include "media/background.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include "level/player.h"
#include "media/palette.h"
#include "media/sprite_fixture.h"
#include "media/sprites.h"
#include "shell/gameconfig.h"
#include "support/headless.h"

namespace {

// Pixel source for the fixture pictures: every pixel is colour 0, so a drawn background reads back
// as 0 unless a test supplies its own picture.
int Blank(int, int) {
  return 0;
}

class BackgroundTest : public testing::Test {
 protected:
  ScratchDir dir;
  // Resets every global that LoadBackground and DrawBackground read or write. FadeSpeed starts at
  // 4 because FadeOutClear is expected to leave it at 4.
  void SetUp() override {
    ResetShellState();
    ClearSpriteRecords();
    CameraX = 0;
    CameraY = 0;
    BackgroundPaletteToLevel = 0;
    FadeSpeed = 4;
    clear_bitmap(buffer);
  }
  // Puts the camera back at the origin so the camera values a test sets do not carry into the next
  // test.
  void TearDown() override {
    CameraX = 0;
    CameraY = 0;
  }
  // Small pictures for every number the tests load.
  void UseSmallPictures(const RGB* pal = nullptr) {
    // Gives BACKG00 to BACKG39 16x16 blank pictures, so any number from 40 up has no entry.
    // BACKG15B is an 8x8 picture of colour 77, used as the foreground layer of background 15.
    std::vector<ArchiveEntry> entries;
    for (int n = 0; n < 40; n++) {
      char name[16];
      snprintf(name, sizeof name, "BACKG%02d", n);
      entries.push_back(PictureEntry(name, 16, 16, Blank, pal));
    }
    entries.push_back(PictureEntry("BACKG15B", 8, 8, [](int, int) { return 77; }));
    for (const char* name : BackgroundNames) {
      std::string upper;
      for (const char* p = name; *p; p++) {
        // The cast to unsigned char keeps toupper defined for bytes above 127. Each name in
        // BackgroundNames is stored under its upper-case form.
        upper += static_cast<char>(toupper(static_cast<unsigned char>(*p)));
      }
      entries.push_back(PictureEntry(upper, 16, 16, Blank, pal));
    }
    UseArchive(entries);
  }
};

TEST_F(BackgroundTest, ParallaxRules) {
  UseSmallPictures();
  struct Case {
    int number, camX, camY, sx, sy;
  } cases[] = {
      {0, 100, -41, 0, -8},     // rule 6: y / 5, toward zero
      {1, -41, 0, -2, 0},       // rule 1: x / 20
      {28, 0, 410, 0, 20},      // rule 2: y / 20
      {2, 123, 9, 123, 0},      // rule 5: x
      {12, -41, 41, -21, 20},   // rule 7: arithmetic halves
      {13, 100, 100, 18, 10},   // rule 8: halves mod 32 and 20
      {13, -70, -70, -3, -15},  // ... remainders keep the sign
      {22, 700, 55, 30, 0},     // rule 10: half mod 320
      {14, 760, 55, 30, 0},     // rule 11: half mod 350
      {27, 100, 300, 6, 2},     // rule 12: x >> 4, y >> 7
      {34, 700, 410, 30, 20},   // rule 15
      {26, 999, 300, 0, 2},     // rule 16: y >> 7 only
      {38, 5, 7, 5, 7},         // rule 17: the camera itself
      {3, 500, 500, 0, 0},      // rule 0: static
      {100, 500, 500, 0, 0},    // named backgrounds are static
      {255, 500, 500, 0, 0},    // so is the blank one
  };
  // Worked numbers: rule 8 at x 100 gives 100 / 2 = 50, then 50 % 32 = 18. At x -70 it gives -35,
  // and -35 % 32 = -3 because C++ remainders take the dividend's sign. Rule 10 at x 700 gives 350
  // % 320 = 30.
  for (const Case& c : cases) {
    LoadBackground(c.number);
    CameraX = c.camX;
    CameraY = c.camY;
    DrawBackground();
    EXPECT_EQ(BackgroundScrollX, c.sx) << c.number;
    EXPECT_EQ(BackgroundScrollY, c.sy) << c.number;
  }
  // A value that a rule does not assign keeps its last value.
  LoadBackground(1);
  // Rule 1 only sets the x scroll, so this preset y must come through the draw unchanged.
  BackgroundScrollY = 7;
  DrawBackground();
  EXPECT_EQ(BackgroundScrollY, 7);
}

// Rule 14 ignores CameraX and adds 10 to the x scroll on each draw. After 64 draws the scroll is
// 640, and the 65th draw yields 8 rather than 650. The y scroll is 300 >> 7 = 2.
TEST_F(BackgroundTest, RuleFourteenRunsOnItsOwn) {
  UseSmallPictures();
  LoadBackground(33);
  CameraY = 300;
  for (int i = 1; i <= 64; i++) {
    DrawBackground();
    ASSERT_EQ(BackgroundScrollX, 10 * i);
  }
  DrawBackground();
  EXPECT_EQ(BackgroundScrollX, 8);
  EXPECT_EQ(BackgroundScrollY, 2);
}

TEST_F(BackgroundTest, WrapCopyFillsTheRightOfTheScreen) {
  // One 320-pixel period; each column shows its own x.
  UseArchive({PictureEntry("BACKG22", 320, 200, [](int x, int) { return x / 5; })});
  LoadBackground(22);  // rule 10
  CameraX = 200;       // scroll x 100
  // CameraX 200 halves to a scroll of 100. Screen column 0 shows picture column 100 and screen
  // column 219 shows column 319. From screen column 220 the picture starts again at column 0.
  DrawBackground();
  EXPECT_EQ(getpixel(buffer, 0, 0), 100 / 5);
  EXPECT_EQ(getpixel(buffer, 219, 50), 319 / 5);
  EXPECT_EQ(getpixel(buffer, 220, 50), 0);  // the picture's left edge again
  EXPECT_EQ(getpixel(buffer, 319, 199), 99 / 5);
  // Screen column 5 shows picture column 5 (5 / 5 = 1), so the window draw does not use the scroll
  // of 100.
  DrawBackgroundWindow(0);
  EXPECT_EQ(getpixel(buffer, 5, 0), 1);
}

// The picture palette has green 50 and the grey palette has green 5. An entry reading 50 after the
// load was taken from the picture; an entry reading 5 was left alone. A range of -1 to -1 matches
// no entry.
TEST_F(BackgroundTest, PaletteRouting) {
  PALETTE pal;
  for (int i = 0; i < PAL_SIZE; i++) {
    pal[i] = RGB{static_cast<unsigned char>(i % 64), 50, 60, 0};
  }
  UseSmallPictures(pal);
  PALETTE grey;
  for (RGB& c : grey) {
    c = RGB{5, 5, 5, 0};
  }
  struct Case {
    int number;
    int from, to, from2, to2;  // ranges that take the picture's colours
  } cases[] = {
      {7, 192, 255, -1, -1}, {101, 192, 255, -1, -1}, {100, 192, 255, 144, 176},
      {103, 0, 255, -1, -1}, {107, 0, 255, -1, -1},   {108, 192, 255, -1, -1},
  };
  for (const Case& c : cases) {
    InstallPalette(grey);
    LoadBackground(c.number);
    for (int i = 0; i < PAL_SIZE; i++) {
      bool taken = (i >= c.from && i <= c.to) || (i >= c.from2 && i <= c.to2);
      EXPECT_EQ(InstalledPalette[i].g, taken ? 50 : 5) << c.number << " entry " << i;
    }
  }
  // Level loading takes the palette instead; the flag works once.
  InstallPalette(grey);
  // With the flag set, the picture's colours go to LevelBackgroundPalette and the installed
  // palette stays grey. The load clears the flag, so the second load installs the colours again.
  BackgroundPaletteToLevel = -1;
  LoadBackground(7);
  EXPECT_EQ(BackgroundPaletteToLevel, 0);
  EXPECT_EQ(LevelBackgroundPalette[200].g, 50);
  EXPECT_EQ(InstalledPalette[200].g, 5);
  LoadBackground(7);
  EXPECT_EQ(InstalledPalette[200].g, 50);
}

// Each sprite record's palette gets its own red value (10 + id). From the checks: entries 32–63
// come from record 0, entries 0–31 from record 1, entries 64–79 from record 5, entry 100 keeps the
// grey, and entries from 192 are zeroed.
TEST_F(BackgroundTest, BlankBackground) {
  UseSmallPictures();
  for (int id : {0, 1, 5}) {
    for (int i = 0; i < PAL_SIZE; i++) {
      SpriteRecords[id].palette[i] = RGB{static_cast<unsigned char>(10 + id), 1, 1, 0};
    }
  }
  PALETTE grey;
  for (RGB& c : grey) {
    c = RGB{5, 5, 5, 0};
  }
  InstallPalette(grey);
  LoadBackground(255);
  EXPECT_EQ(InstalledPalette[32].r, 10);
  EXPECT_EQ(InstalledPalette[63].r, 10);
  EXPECT_EQ(InstalledPalette[0].r, 11);
  EXPECT_EQ(InstalledPalette[31].r, 11);
  EXPECT_EQ(InstalledPalette[64].r, 15);
  EXPECT_EQ(InstalledPalette[79].r, 15);
  EXPECT_EQ(InstalledPalette[100].r, 5);
  EXPECT_EQ(InstalledPalette[192].r, 0);
  EXPECT_EQ(InstalledPalette[255].b, 0);
  ASSERT_NE(BackgroundBitmap, nullptr);
  EXPECT_EQ(BackgroundBitmap->w, 320);
  EXPECT_EQ(BackgroundBitmap->h, 200);
  EXPECT_EQ(CurrentBackground, 3);
  // The buffer is filled with 9 first, so reading 0 at the centre proves that the draw covered it.
  clear_to_color(buffer, 9);
  DrawBackground();
  EXPECT_EQ(getpixel(buffer, 160, 100), 0);
}

TEST_F(BackgroundTest, ForegroundLayerOfFifteen) {
  UseSmallPictures();
  // Loading 15 puts the 8x8 BACKG15B picture in AuxLayers[0]. With the camera at (-50, 100) the
  // picture covers screen x 4–11 and y 159–166.
  LoadBackground(15);
  ASSERT_NE(AuxLayers[0], nullptr);
  CameraX = -50;
  CameraY = 100;
  DrawBackground();
  EXPECT_EQ(getpixel(buffer, 4, 159), 77);  // (50 / 10 - 1, 209 - 50)
  EXPECT_EQ(getpixel(buffer, 11, 166), 77);
  EXPECT_EQ(getpixel(buffer, 12, 159), 0);
  // Loading another background empties the foreground slot.
  LoadBackground(16);
  EXPECT_EQ(AuxLayers[0], nullptr);
}

// A 24-bit (three-plane) PCX of w x h, every byte as a run of one.
std::vector<uint8_t> Pcx24(int w, int h) {
  std::vector<uint8_t> b(128, 0);
  b[0] = 10;
  b[1] = 5;
  b[2] = 1;
  b[3] = 8;
  b[8] = static_cast<uint8_t>(w - 1);
  b[10] = static_cast<uint8_t>(h - 1);
  b[65] = 3;
  b[66] = static_cast<uint8_t>(w);
  // Every data byte is written after 0xC1, a run of one, so a byte whose top two bits are set is
  // still read as a pixel. There are h rows of three planes of w bytes each.
  for (int i = 0; i < h * 3 * w; i++) {
    b.push_back(0xC1);
    b.push_back(static_cast<uint8_t>(i * 37));
  }
  return b;
}

TEST_F(BackgroundTest, BadNumbersAndPicturesAreFatal) {
  // The two bytes 'n','o' are not a readable picture, which makes loading 3 fail.
  UseArchive({{"BACKG03", {'n', 'o'}}});
  for (int n : {40, 99, 110, 254, -1}) {
    EXPECT_EXIT(
        {
          dup2(2, 1);
          LoadBackground(n);
        },
        testing::ExitedWithCode(1), "FATAL ERROR: BACKGROUND -?[0-9]+ DOES NOT EXIST!")
        << n;
  }
  EXPECT_EXIT(
      {
        dup2(2, 1);
        LoadBackground(3);
      },
      testing::ExitedWithCode(1), "BACKGROUND IMAGE GFX.BACKG03.gfx COULD NOT BE LOADED");
}

// A true-colour picture is a background like any other, drawn in the 3-3-2
// palette, whose upper quarter it installs.
TEST_F(BackgroundTest, TrueColourPictureIsABackground) {
  UseArchive({{"BACKG04", Pcx24(320, 200)}});
  LoadBackground(4);
  ASSERT_NE(BackgroundBitmap, nullptr);
  EXPECT_EQ(bitmap_color_depth(BackgroundBitmap), 8);
  PALETTE expected;
  // The test compares entries 192 to 255 of the installed palette with Allegro's generated 3-3-2
  // palette.
  generate_332_palette(expected);
  for (int i = 192; i < PAL_SIZE; i++) {
    EXPECT_EQ(InstalledPalette[i].r, expected[i].r) << i;
    EXPECT_EQ(InstalledPalette[i].g, expected[i].g) << i;
    EXPECT_EQ(InstalledPalette[i].b, expected[i].b) << i;
  }
  DrawBackground();
  EXPECT_EQ(getpixel(buffer, 0, 0), 10) << "(0, 64, 128) is 3-3-2 colour 10";
}

TEST_F(BackgroundTest, FadeOutClear) {
  PALETTE pal;
  for (int i = 0; i < PAL_SIZE; i++) {
    pal[i] = RGB{40, static_cast<unsigned char>(i % 64), 20, 0};
  }
  // The speeds include 0, so the fade must end without relying on a nonzero step. Each pass checks
  // that the screen is cleared to 0, that the palette is reinstalled (entry 77's green is 77 % 64
  // = 13), and that FadeSpeed is back to 4.
  for (uint8_t speed : {4, 64, 0}) {
    InstallPalette(pal);
    clear_to_color(screen, 33);
    FadeSpeed = speed;
    FadeOutClear();  // a speed of 0 still ends
    EXPECT_EQ(getpixel(screen, 100, 100), 0) << static_cast<int>(speed);
    EXPECT_EQ(InstalledPalette[77].g, 77 % 64) << static_cast<int>(speed);
    EXPECT_EQ(FadeSpeed, 4);
  }
}

// Records 10 and 11 are rebuilt for each case. SpritesOverlap returns -1 when the boxes overlap
// and 0 when they do not. Two 32-wide boxes 27 apart count as overlapping, but 28 apart do not.
// The margins mx and my narrow only sprite b.
TEST(SpriteOverlap, Cases) {
  ClearSpriteRecords();
  struct Box {
    int x, y, w, h;
  };
  struct Case {
    const char* what;
    Box a, b;
    int mx, my, result;
  } cases[] = {
      {"27 apart", {0, 0, 32, 32}, {27, 0, 32, 32}, 0, 0, -1},
      {"28 apart", {0, 0, 32, 32}, {28, 0, 32, 32}, 0, 0, 0},
      {"28 apart, other side", {28, 0, 32, 32}, {0, 0, 32, 32}, 0, 0, 0},
      {"27 apart vertically", {0, 27, 32, 32}, {0, 0, 32, 32}, 0, 0, -1},
      {"diagonal", {0, 0, 32, 32}, {20, 20, 32, 32}, 0, 0, -1},
      {"either width counts", {0, 0, 64, 8}, {50, 0, 16, 8}, 0, 0, -1},
      {"either width counts (b wide)", {50, 0, 16, 8}, {0, 0, 64, 8}, 0, 0, -1},
      {"margin narrows b only", {0, 0, 16, 16}, {20, 0, 32, 16}, 10, 0, 0},
      {"negative bound overlaps any distance", {0, 0, 32, 32}, {10, 500, 32, 16}, 0, 24, -1},
      {"negative width bound", {400, 0, 8, 8}, {0, 0, 8, 8}, 20, 0, -1},
  };
  for (const Case& c : cases) {
    SpriteRecords[10] = SpriteRecord{};
    SpriteRecords[11] = SpriteRecord{};
    SpriteRecords[10].x = c.a.x;
    SpriteRecords[10].y = c.a.y;
    SpriteRecords[10].w = c.a.w;
    SpriteRecords[10].h = c.a.h;
    SpriteRecords[11].x = c.b.x;
    SpriteRecords[11].y = c.b.y;
    SpriteRecords[11].w = c.b.w;
    SpriteRecords[11].h = c.b.h;
    EXPECT_EQ(SpritesOverlap(10, 11, static_cast<int16_t>(c.mx), static_cast<int16_t>(c.my)), c.result)
        << c.what;
  }
  // An index equal to kSpriteCount is one past the last record and gives 0, meaning no overlap.
  EXPECT_EQ(SpritesOverlap(10, kSpriteCount, 0, 0), 0);
  ClearSpriteRecords();
}

TEST(PaletteSwatch, AllColoursInRows) {
  // The swatch is a 16-colour-wide grid starting at (255, 8) with 4-pixel cells. The cell at
  // column 5, row 3 is colour 3 * 16 + 5 = 53. Colour 0 and pixels outside the grid keep the fill
  // of 250.
  clear_to_color(buffer, 250);
  DrawPaletteSwatch();
  EXPECT_EQ(getpixel(buffer, 255, 8), 250);  // colour 0 is transparent
  EXPECT_EQ(getpixel(buffer, 255 + 4 * 5 + 3, 8 + 4 * 3 + 3), 3 * 16 + 5);
  EXPECT_EQ(getpixel(buffer, 255 + 63, 8 + 63), 255);
  EXPECT_EQ(getpixel(buffer, 254, 8), 250);
}

// The library is given 6-bit components (VGA kept only the low six bits);
// the raw bytes stay readable for the game.
TEST(PaletteInstall, ComponentsAreMaskedToSixBits) {
  PALETTE pal;
  // Zeroes the palette so entries outside 10–12 hold known values.
  memset(pal, 0, sizeof pal);
  pal[10] = RGB{255, 128, 63, 0};
  pal[11] = RGB{64, 200, 1, 0};
  // Entries 10 and 11 are installed inclusively. Allegro receives each component masked to its low
  // six bits: 255 becomes 63, 128 becomes 0, 200 becomes 8 and 70 becomes 6. InstalledPalette
  // keeps the unmasked bytes.
  InstallPaletteRange(pal, 10, 11);
  InstallColour(12, RGB{255, 128, 70, 0});
  PALETTE given;
  get_palette(given);
  EXPECT_EQ(given[10].r, 63);
  EXPECT_EQ(given[10].g, 0);
  EXPECT_EQ(given[10].b, 63);
  EXPECT_EQ(given[11].r, 0);
  EXPECT_EQ(given[11].g, 8);
  EXPECT_EQ(given[12].r, 63);
  EXPECT_EQ(given[12].g, 0);
  EXPECT_EQ(given[12].b, 6);
  EXPECT_EQ(InstalledPalette[10].r, 255);
  EXPECT_EQ(InstalledPalette[12].g, 128);
}

}  // namespace
