// Level palettes: the RGB and blend tables, the underwater blend table, and
// the per-zone colour cycling of every frame.
#include "level/levelpalette.h"

#include <string.h>

#include <iterator>

#include "level/hud.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/palette.h"
#include "media/sprites.h"
#include "shell/files.h"
#include "shell/random.h"

RGB_MAP RgbLookupTable;
COLOR_MAP TransTable;
COLOR_MAP UnderwaterTransTable;
uint8_t ExcludedColours[PAL_SIZE];
PALETTE LevelBasePalette;
PALETTE LevelPalette;
RGB UnderwaterPalette[64];
int32_t CompanionPaletteSlot = 0;
int32_t PaletteFxLock = 0;
int32_t OverlayX = 0, OverlayY = 0;
uint8_t PaletteCycleCounter = 0;
int32_t PaletteBlink = 0;

namespace {

constexpr int kOverlaySprite = 2;
constexpr int kCompanionSprite = 255;
constexpr uint16_t kLightsLevel = 3;
constexpr int kLightsFirst = 102;
constexpr int kLightsLast = 39;  // the lights' counter runs 1..39

enum CycleZone : uint8_t {
  ZONE_HAUNTED = 4,
  ZONE_FOREST = 13,
  ZONE_JUNK = 14,
  ZONE_JUNGLE = 20,
  ZONE_CLOCKWORK = 21,
};

// Green levels of entries 102..105 at the counts that change them.
struct LightStep {
  uint8_t count;
  uint8_t green[4];
};
constexpr LightStep kLights[] = {
    {1, {0, 31, 63, 31}},
    {10, {31, 0, 31, 63}},
    {20, {63, 31, 0, 31}},
    {30, {31, 63, 31, 0}},
};

void NoProgress(int) {}

void BlackOutExcluded(RGB* pal) {
  for (int i = 0; i < PAL_SIZE; i++) {
    if (ExcludedColours[i]) {
      pal[i].r = pal[i].g = pal[i].b = 0;
    }
  }
}

// RgbLookupTable and an even blend from the installed palette, the excluded
// entries taken as black. The blend builder matches through rgb_map when set.
void BuildTablesFromInstalled(const char* rgbLog, const char* blendLog, COLOR_MAP* blend) {
  PALETTE pal;
  get_palette(pal);
  BlackOutExcluded(pal);
  LogLine(rgbLog);
  create_rgb_table(&RgbLookupTable, pal, NoProgress);
  LogLine(blendLog);
  create_trans_table(blend, pal, 128, 128, 128, NoProgress);
}

// The player entries from one palette, or 1..31 from the companion's while
// one follows the hero. Entry 0 stays as it is.
void InstallPlayerColours(const RGB* pal) {
  InstallPaletteRange(CompanionPaletteSlot ? SpriteRecords[kCompanionSprite].palette : pal, 1, 31);
  InstallPaletteRange(pal, 32, 63);
}

// first takes the colour of first + 1, ..., last the old colour of first.
void RotateDown(int first, int last) {
  RGB keep = LevelBasePalette[first];
  for (int i = first; i < last; i++) {
    LevelBasePalette[i] = LevelBasePalette[i + 1];
  }
  LevelBasePalette[last] = keep;
  InstallPaletteRange(LevelBasePalette, first, last);
}

unsigned char Clamp63(int v) {
  return static_cast<unsigned char>(v < 0 ? 0 : (v > 63 ? 63 : v));
}

// Entries 99..104 shifted by one random amount around their base colours.
void Flicker() {
  int d = 7 - Rand() % 14;
  PALETTE shown;
  for (int i = 99; i <= 104; i++) {
    const RGB& c = LevelBasePalette[i];
    shown[i] = RGB{Clamp63(c.r + d), Clamp63(c.g + d), Clamp63(c.b + d), 0};
  }
  InstallPaletteRange(shown, 99, 104);
}

void RunningLights() {
  if (++PaletteCycleCounter > kLightsLast) {
    PaletteCycleCounter = 1;
  }
  for (const LightStep& s : kLights) {
    if (s.count != PaletteCycleCounter) {
      continue;
    }
    for (int k = 0; k < static_cast<int>(std::size(s.green)); k++) {
      InstallColour(kLightsFirst + k, RGB{0, s.green[k], 0, 0});
    }
  }
}

}  // namespace

void BuildRgbTables() {
  BuildTablesFromInstalled("\nRGB Table...\n", "Default trans table...\n", &TransTable);
  rgb_map = &RgbLookupTable;
  color_map = &TransTable;
}

void BuildUnderwaterTables() {
  InstallPlayerColours(UnderwaterPalette);
  // The same RGB map: rgb_map keeps pointing at it, so the blend (and every
  // later colour match) uses the underwater colours.
  BuildTablesFromInstalled("\nRGB Table UW...\n", "Trans table UW...\n", &UnderwaterTransTable);
  InstallPlayerColours(LevelPalette);
}

void SelectUnderwaterTransTable(int32_t flag) {
  color_map = flag ? &UnderwaterTransTable : &TransTable;
}

void CyclePalette() {
  PaletteBlink = PaletteBlink ? 0 : -1;
  if (OverlayX != 0 && PaletteBlink) {
    SpriteRecord& r = SpriteRecords[kOverlaySprite];
    r.x = OverlayX;
    r.y = OverlayY;
    DrawSprite(kOverlaySprite);
  }

  uint16_t level = ProgressRecord.CurrentLevelIndex;
  uint8_t zone = level < std::size(ProgressRecord.LevelTable) ? ProgressRecord.LevelTable[level].zone : 255;
  if (level == kLightsLevel && BossBarMode == 0 && PaletteFxLock == 0) {
    RunningLights();
  } else {
    PaletteCycleCounter++;  // a byte: wraps at 256
    bool third = PaletteCycleCounter % 3 == 0;
    if (zone == ZONE_FOREST && BossBarMode == 0) {
      if (third) {
        RotateDown(158, 164);
      }
    } else if ((zone == ZONE_HAUNTED || zone == ZONE_JUNK) && PaletteFxLock == 0) {
      if (PaletteCycleCounter % 5 == 0) {
        Flicker();
      }
    } else if (zone == ZONE_JUNGLE) {
      if (third) {
        RotateDown(183, 190);
      }
    } else if (zone == ZONE_CLOCKWORK && TriggerToggle == 0) {
      if (third) {
        RotateDown(208, 223);
      }
    }
  }
  DrawRainOverlay();
}

void ResetPaletteCycle() {
  PaletteCycleCounter = 0;
  PaletteBlink = 0;
}
