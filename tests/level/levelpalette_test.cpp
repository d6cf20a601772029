// Palette and translucency tables and the per-frame palette cycling.
#include "level/levelpalette.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "level/hud.h"
#include "level/levelfixture.h"
#include "level/progress.h"
#include "level/triggers.h"
#include "media/palette.h"
#include "media/sprite_fixture.h"
#include "media/sprites.h"
#include "shell/gameconfig.h"
#include "shell/random.h"
#include "support/headless.h"

namespace {

// Level indices of the stand-in level table by what they cycle.
constexpr uint16_t kLights = 3;      // zone 1, the running lights
constexpr uint16_t kForest = 62;     // zone 13
constexpr uint16_t kHaunted = 54;    // zone 4
constexpr uint16_t kJunk = 67;       // zone 14
constexpr uint16_t kJungle = 89;     // zone 20
constexpr uint16_t kClockwork = 92;  // zone 21
constexpr uint16_t kPlain = 5;       // zone 2: nothing cycles

int Grey(int index) {
  return index / 4;
}

class PaletteTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    ResetLevelFixture(10, 10);
    FakeLoadSprite(2);
    FakeLoadSprite(255);
    memset(ExcludedColours, 0, sizeof ExcludedColours);
    CompanionPaletteSlot = 0;
    PaletteFxLock = 0;
    BossBarMode = 0;
    TriggerToggle = 0;
    OverlayX = OverlayY = 0;
    ResetPaletteCycle();
    rgb_map = nullptr;
    color_map = nullptr;
    // Distinct base colours, all within 0..63.
    for (int i = 0; i < PAL_SIZE; i++) {
      LevelBasePalette[i] = RGB{static_cast<unsigned char>(i % 64), static_cast<unsigned char>((i / 4) % 64),
                                static_cast<unsigned char>(63 - i % 64), 0};
    }
    InstallPalette(LevelBasePalette);
  }
  void TearDown() override {
    UnloadFakeSprites();
    ProgressRecord.CurrentLevelIndex = 0;
    BossBarMode = 0;
    PaletteFxLock = 0;
    TriggerToggle = 0;
    OverlayX = OverlayY = 0;
    CompanionPaletteSlot = 0;
    memset(ExcludedColours, 0, sizeof ExcludedColours);
    rgb_map = nullptr;
    color_map = nullptr;
    RandState = 1;
  }
  // A grey level palette and blue underwater player colours.
  void UseGreyWithBlueWater(RGB* grey) {
    GreyRamp(grey);
    InstallPalette(grey);
    memcpy(LevelPalette, grey, sizeof LevelPalette);
    for (int i = 0; i < 64; i++) {
      UnderwaterPalette[i] = RGB{0, 0, static_cast<unsigned char>(i), 0};
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; i++) {
      CyclePalette();
    }
  }
};

TEST_F(PaletteTest, BlendTableIsAnEvenMixOfTheLevelColours) {
  PALETTE grey;
  GreyRamp(grey);
  InstallPalette(grey);
  BuildRgbTables();
  EXPECT_EQ(rgb_map, &RgbLookupTable);
  EXPECT_EQ(color_map, &TransTable);
  // Row 0 is the library's transparent colour and keeps what lies below.
  const int pairs[][2] = {{4, 255}, {255, 4}, {100, 200}, {4, 8}, {64, 64}, {252, 128}};
  for (const auto& p : pairs) {
    int mixed = TransTable.data[p[0]][p[1]];
    EXPECT_NEAR(Grey(mixed), (Grey(p[0]) + Grey(p[1])) / 2.0, 1.0) << p[0] << "+" << p[1];
  }
  // The RGB map finds the grey of each level (its cells are 2 levels wide).
  for (int v = 0; v < 64; v += 9) {
    EXPECT_NEAR(Grey(RgbLookupTable.data[v >> 1][v >> 1][v >> 1]), v, 2) << v;
  }
}

TEST_F(PaletteTest, ExcludedEntriesBlendAsBlack) {
  PALETTE pal;
  GreyRamp(pal);
  for (int i = 158; i <= 164; i++) {
    pal[i] = RGB{63, 0, 0, 0};  // a bright red that animates
    ExcludedColours[i] = 1;
  }
  InstallPalette(pal);
  BuildRgbTables();
  // Entry 1 is a black of the ramp (entry 0 is the library's transparent
  // colour, and a colour over itself stays itself).
  for (int i = 158; i <= 164; i++) {
    for (int j = 2; j < PAL_SIZE; j++) {
      if (j != i) {
        EXPECT_EQ(TransTable.data[i][j], TransTable.data[1][j]) << i << " over " << j;
      }
    }
  }
  // Red is matched to nothing red: the animated entries are out of the map.
  int red = RgbLookupTable.data[31][0][0];
  EXPECT_TRUE(red < 158 || red > 164) << red;
  // The installed colours themselves are left alone.
  EXPECT_EQ(InstalledPalette[160].r, 63);
}

TEST_F(PaletteTest, UnderwaterTablesLeaveTheNormalColoursShowing) {
  PALETTE grey;
  UseGreyWithBlueWater(grey);
  InstallColour(0, RGB{9, 9, 9, 0});
  BuildRgbTables();
  BuildUnderwaterTables();
  // The visible palette is the normal one again, entry 0 untouched.
  EXPECT_EQ(memcmp(&InstalledPalette[1], &grey[1], 63 * sizeof(RGB)), 0);
  EXPECT_EQ(InstalledPalette[0].r, 9);
  EXPECT_EQ(color_map, &TransTable);
  // The RGB map and the underwater blend reflect the underwater colours.
  EXPECT_EQ(rgb_map, &RgbLookupTable);
  int blue = RgbLookupTable.data[0][0][20];
  EXPECT_TRUE(blue == 40 || blue == 41) << blue;
  int mixed = UnderwaterTransTable.data[40][40];
  EXPECT_TRUE(mixed == 40 || mixed == 41) << mixed;
  SelectUnderwaterTransTable(-1);
  EXPECT_EQ(color_map, &UnderwaterTransTable);
  SelectUnderwaterTransTable(0);
  EXPECT_EQ(color_map, &TransTable);
}

TEST_F(PaletteTest, CompanionKeepsItsColoursUnderWater) {
  PALETTE grey;
  UseGreyWithBlueWater(grey);
  CompanionPaletteSlot = 7;
  BuildUnderwaterTables();
  const RGB* companion = SpriteRecords[255].palette;
  EXPECT_EQ(memcmp(&InstalledPalette[1], &companion[1], 31 * sizeof(RGB)), 0);
  EXPECT_EQ(memcmp(&InstalledPalette[32], &grey[32], 32 * sizeof(RGB)), 0);
  // The blend was built with the companion's colours in 1..31: entry 5's
  // mix with itself is the companion's colour, not a blue.
  int own = UnderwaterTransTable.data[5][5];
  EXPECT_EQ(InstalledPalette[own].r, companion[5].r) << own;
}

TEST_F(PaletteTest, RunningLightsOfLevelThree) {
  ProgressRecord.CurrentLevelIndex = kLights;
  struct Expect {
    int frame;
    uint8_t green[4];
  } expects[] = {
      {1, {0, 31, 63, 31}},  {9, {0, 31, 63, 31}},  {10, {31, 0, 31, 63}},
      {19, {31, 0, 31, 63}}, {20, {63, 31, 0, 31}}, {30, {31, 63, 31, 0}},
      {39, {31, 63, 31, 0}}, {40, {0, 31, 63, 31}}, {49, {31, 0, 31, 63}},  // 39 frames after frame 10
  };
  int done = 0;
  for (const Expect& e : expects) {
    Frames(e.frame - done);
    done = e.frame;
    for (int k = 0; k < 4; k++) {
      const RGB& c = InstalledPalette[102 + k];
      EXPECT_EQ(c.g, e.green[k]) << "frame " << e.frame << " entry " << 102 + k;
      EXPECT_EQ(c.r, 0);
      EXPECT_EQ(c.b, 0);
    }
  }
  // A boss bar or a scene's lock stops them.
  for (int32_t* stop : {&BossBarMode, &PaletteFxLock}) {
    InstallPalette(LevelBasePalette);
    *stop = 1;
    Frames(40);
    EXPECT_EQ(memcmp(&InstalledPalette[102], &LevelBasePalette[102], 4 * sizeof(RGB)), 0);
    *stop = 0;
  }
}

TEST_F(PaletteTest, RotationsEveryThirdFrameByZone) {
  struct Case {
    uint16_t level;
    int first, last;
  } cases[] = {{kForest, 158, 164}, {kJungle, 183, 190}, {kClockwork, 208, 223}};
  for (const Case& c : cases) {
    ResetPaletteCycle();
    ProgressRecord.CurrentLevelIndex = c.level;
    PALETTE before;
    memcpy(before, LevelBasePalette, sizeof before);
    Frames(2);
    EXPECT_EQ(memcmp(before, LevelBasePalette, sizeof before), 0) << c.level;
    Frames(1);
    int n = c.last - c.first + 1;
    for (int i = 0; i < n; i++) {
      EXPECT_EQ(memcmp(&LevelBasePalette[c.first + i], &before[c.first + (i + 1) % n], 3), 0) << c.level;
      EXPECT_EQ(memcmp(&InstalledPalette[c.first + i], &before[c.first + (i + 1) % n], 3), 0) << c.level;
    }
    EXPECT_EQ(memcmp(&LevelBasePalette[c.first - 1], &before[c.first - 1], 3), 0);
    EXPECT_EQ(memcmp(&LevelBasePalette[c.last + 1], &before[c.last + 1], 3), 0);
    // Back to the start after n rotations.
    Frames(3 * (n - 1));
    EXPECT_EQ(memcmp(before, LevelBasePalette, sizeof before), 0) << c.level;
  }
  // Nothing moves in a zone without an effect.
  ProgressRecord.CurrentLevelIndex = kPlain;
  PALETTE before;
  memcpy(before, InstalledPalette, sizeof before);
  Frames(30);
  EXPECT_EQ(memcmp(before, InstalledPalette, sizeof before), 0);
}

TEST_F(PaletteTest, ForestRotationWaitsForTheBossBarAndClockworkForTheSwitch) {
  ProgressRecord.CurrentLevelIndex = kForest;
  PALETTE before;
  memcpy(before, LevelBasePalette, sizeof before);
  Frames(3);  // one step
  BossBarMode = 1;
  Frames(9);
  EXPECT_EQ(memcmp(&LevelBasePalette[158], &before[159], 3), 0);  // still one step
  BossBarMode = 0;
  Frames(3);  // resumes where it stopped: two steps
  EXPECT_EQ(memcmp(&LevelBasePalette[158], &before[160], 3), 0);

  ResetPaletteCycle();
  ProgressRecord.CurrentLevelIndex = kClockwork;
  memcpy(before, LevelBasePalette, sizeof before);
  TriggerToggle = 1;
  Frames(9);
  EXPECT_EQ(memcmp(before, LevelBasePalette, sizeof before), 0);
  TriggerToggle = 0;
  Frames(3);
  EXPECT_EQ(memcmp(&LevelBasePalette[208], &before[209], 3), 0);
}

TEST_F(PaletteTest, FlickerDrawsOnceEveryFifthFrameAroundTheBase) {
  for (uint16_t level : {kHaunted, kJunk}) {
    ResetPaletteCycle();
    ProgressRecord.CurrentLevelIndex = level;
    for (int i = 99; i <= 104; i++) {
      LevelBasePalette[i] = RGB{60, static_cast<unsigned char>(20 + i - 99), 2, 0};  // near both ends
    }
    PALETTE base;
    memcpy(base, LevelBasePalette, sizeof base);
    Srand(4242);
    uint64_t mirror = RandState;
    bool high = false, low = false;
    for (int step = 0; step < 12; step++) {
      Frames(4);
      EXPECT_EQ(RandState, mirror) << "drawn too early";
      Frames(1);
      // The same draw from a copy of the generator.
      uint64_t keep = RandState;
      RandState = mirror;
      int d = 7 - Rand() % 14;
      mirror = RandState;
      ASSERT_EQ(keep, mirror) << "one draw per five frames";
      for (int i = 99; i <= 104; i++) {
        const RGB& c = InstalledPalette[i];
        EXPECT_EQ(c.r, std::min(60 + d, 63));
        EXPECT_EQ(c.g, 20 + i - 99 + d);
        EXPECT_EQ(c.b, std::max(2 + d, 0));
      }
      high = high || d > 3;
      low = low || d < -2;
    }
    EXPECT_TRUE(high && low) << "both clamps seen";
    EXPECT_EQ(memcmp(base, LevelBasePalette, sizeof base), 0);
    // A scene's lock stops the flicker and its draws.
    PaletteFxLock = -1;
    Frames(20);
    EXPECT_EQ(RandState, mirror);
    PaletteFxLock = 0;
  }
}

TEST_F(PaletteTest, OverlayMarkerBlinksEverySecondFrame) {
  OverlayX = 100;
  OverlayY = 50;
  for (int frame = 1; frame <= 4; frame++) {
    clear_bitmap(buffer);
    CyclePalette();
    EXPECT_EQ(getpixel(buffer, 101, 51) != 0, frame % 2 == 1) << frame;
  }
  OverlayX = 0;
  clear_bitmap(buffer);
  Frames(2);
  EXPECT_EQ(getpixel(buffer, 101, 51), 0);
}

}  // namespace
