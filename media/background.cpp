// Backgrounds with their parallax rules, the screen fade, the overlap test of
// two sprites and the debug palette swatch.
#include "media/background.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <iterator>

#include "level/player.h"
#include "media/jexglob.h"
#include "media/palette.h"
#include "media/sprites.h"
#include "platform/timer.h"
#include "shell/files.h"
#include "shell/gameconfig.h"

BITMAP* BackgroundBitmap = nullptr;
uint8_t CurrentBackground = 0;
int BackgroundScrollX = 0, BackgroundScrollY = 0;
const uint8_t ParallaxRules[40] = {6, 1, 5,  0,  5, 0, 0,  0,  0, 0, 5,  5, 7,  8,  11, 1, 1, 0, 0,  0,
                                   0, 0, 10, 10, 0, 0, 16, 12, 2, 1, 12, 0, 10, 14, 15, 5, 0, 1, 17, 0};
const char BackgroundNames[10][30] = {"title",   "stsel",   "hahaha",  "tease00",  "tease01",
                                      "tease02", "tease03", "credits", "savescrn", "loading"};
RLE_SPRITE* AuxLayers[1] = {nullptr};
int BackgroundPaletteToLevel = 0;
PALETTE LevelBackgroundPalette;
int BackgroundLoaded = 0;
uint8_t FadeSpeed = 4;

namespace {

constexpr int kBlankBackground = 255;
constexpr int kNamedFirst = 100;
constexpr int kLayeredBackground = 15;

BITMAP* Swatch = nullptr;

// The image name of a background number; false when the number has none.
bool BackgroundPath(int n, char* path, size_t size) {
  if (n >= 0 && n < static_cast<int>(sizeof ParallaxRules)) {
    snprintf(path, size, "GFX\\BACKG%02d.gfx", n);
    return true;
  }
  if (n >= kNamedFirst && n < kNamedFirst + static_cast<int>(std::size(BackgroundNames))) {
    snprintf(path, size, "GFX\\%s.gfx", BackgroundNames[n - kNamedFirst]);
    return true;
  }
  return false;
}

// The background's window at (sx, sy) to the top-left of buffer; source
// columns left of the image are clipped away, which the wrap copies rely on.
void CopyWindow(int sx, int sy) {
  blit(BackgroundBitmap, buffer, sx, sy, 0, 0, 320, 200);
}

}  // namespace

void LoadBackground(int n) {
  // A background the game cannot show is a data fault: say which and stop,
  // rather than draw a picture that is not there.
  char path[40];
  if (n != kBlankBackground && !BackgroundPath(n, path, sizeof path)) {
    char text[80];
    snprintf(text, sizeof text, "FATAL ERROR: BACKGROUND %d DOES NOT EXIST!\n", n);
    FatalExit(text);
  }
  if (BackgroundLoaded) {
    destroy_bitmap(BackgroundBitmap);
    BackgroundBitmap = nullptr;
    if (AuxLayers[0] != nullptr) {
      destroy_rle_sprite(AuxLayers[0]);
      AuxLayers[0] = nullptr;
    }
  } else {
    BackgroundLoaded = -1;
  }

  PALETTE pal;
  if (n == kBlankBackground) {
    InstallPaletteRange(SpriteRecords[0].palette, 32, 63);
    InstallPaletteRange(SpriteRecords[1].palette, 0, 31);
    InstallPaletteRange(SpriteRecords[5].palette, 64, 79);
    memset(pal, 0, sizeof pal);
    BackgroundBitmap = create_bitmap(320, 200);
    if (BackgroundBitmap == nullptr) {
      FatalExit("FATAL ERROR: NO MEMORY FOR THE BACKGROUND!\n");
    }
    clear_bitmap(BackgroundBitmap);
  } else {
    BackgroundBitmap = LoadGfx(path, pal);
    if (BackgroundBitmap == nullptr) {
      char text[96];
      snprintf(text, sizeof text, "FATAL ERROR: BACKGROUND IMAGE %s COULD NOT BE LOADED!\n", path);
      FatalExit(text);
    }
  }
  BackgroundScrollX = 0;
  BackgroundScrollY = 0;

  if (BackgroundPaletteToLevel) {
    memcpy(LevelBackgroundPalette, pal, sizeof LevelBackgroundPalette);
    BackgroundPaletteToLevel = 0;
  } else {
    InstallPaletteRange(pal, 192, 255);
    if (n == kNamedFirst) {
      InstallPaletteRange(pal, 144, 176);
    } else if (n >= 103 && n <= 107) {
      InstallPalette(pal);
    }
  }
  CurrentBackground = static_cast<uint8_t>(n <= 99 ? n : 3);

  if (n == kLayeredBackground) {
    char layer[40];
    snprintf(layer, sizeof layer, "GFX\\BACKG%02d%c.gfx", n, 'B');
    LogLine("Loading auxillary layers; ");
    LogLine(layer);
    LogLine("\n");
    PALETTE layerPal;
    BITMAP* bmp = LoadGfx(layer, layerPal);
    if (bmp == nullptr) {
      char text[96];
      snprintf(text, sizeof text, "FATAL ERROR: BACKGROUND IMAGE %s COULD NOT BE LOADED!\n", layer);
      FatalExit(text);
    }
    AuxLayers[0] = get_rle_sprite(bmp);
    destroy_bitmap(bmp);
  }
}

void DrawBackground() {
  if (BackgroundBitmap == nullptr) {
    return;
  }
  int& sx = BackgroundScrollX;
  int& sy = BackgroundScrollY;
  // Divisions truncate toward zero and shifts are arithmetic, as the rules
  // were tuned on; they differ for a camera left of or above the map.
  int wrap = 0;  // period of the extra copy, 0 for none
  switch (ParallaxRules[CurrentBackground]) {
    case 0:
      sx = 0;
      sy = 0;
      break;
    case 1:
      sx = CameraX / 20;
      break;
    case 2:
      sy = CameraY / 20;
      break;
    case 3:
      sx = CameraX / 20;
      sy = CameraY / 20;
      break;
    case 4:
      sx = CameraX / 5;
      sy = CameraY / 20;
      break;
    case 5:
      sx = CameraX;
      break;
    case 6:
      sy = CameraY / 5;
      break;
    case 7:
      sx = CameraX >> 1;
      sy = CameraY >> 1;
      break;
    case 8:
      sx = (CameraX >> 1) % 32;
      sy = (CameraY >> 1) % 20;
      break;
    case 10:
      sx = (CameraX >> 1) % 320;
      sy = 0;
      wrap = 320;
      break;
    case 11:
      sx = (CameraX >> 1) % 350;
      sy = 0;
      wrap = 350;
      break;
    case 12:
      sx = CameraX >> 4;
      sy = CameraY >> 7;
      break;
    case 14:
      sx += 10;
      if (sx > 641) {
        sx -= 642;
      }
      sy = CameraY >> 7;
      wrap = 642;
      break;
    case 15:
      sx = (CameraX >> 1) % 320;
      sy = CameraY / 20;
      wrap = 320;
      break;
    case 16:
      sy = CameraY >> 7;
      break;
    case 17:
      sx = CameraX;
      sy = CameraY;
      break;
    default:
      break;
  }
  if (wrap != 0) {
    CopyWindow(sx - wrap, sy);
  }
  CopyWindow(sx, sy);
  if (CurrentBackground == kLayeredBackground && AuxLayers[0] != nullptr) {
    draw_rle_sprite(buffer, AuxLayers[0], -CameraX / 10 - 1, 209 - CameraY / 2);
  }
}

void DrawBackgroundWindow(int y) {
  if (BackgroundBitmap != nullptr) {
    CopyWindow(0, y);
  }
}

void FadeOutClear() {
  // A speed of 0 would never reach black.
  int speed = FadeSpeed < 1 ? 1 : (FadeSpeed > 64 ? 64 : FadeSpeed);
  PALETTE saved;
  memcpy(saved, InstalledPalette, sizeof saved);
  PALETTE from;
  ShownPalette(from);
  FadePaletteRange(from, black_palette, 0, PAL_SIZE - 1, speed);
  clear_to_color(screen, 0);
  InstallPalette(saved);
  FadeSpeed = 4;
}

void FadePaletteRange(const RGB* from, const RGB* to, int first, int last, int speed) {
  // Half the speed per retrace of the 70 Hz display, as the library fades.
  PALETTE step;
  for (int n = 0;; n++) {
    int c = n * speed / 2;
    if (c >= 64) {
      break;
    }
    fade_interpolate(from, to, step, c, first, last);
    InstallPaletteRange(step, first, last);
    RestMs(14);
  }
  InstallPaletteRange(to, first, last);
}

int SpritesOverlap(int a, int b, int16_t marginX, int16_t marginY) {
  if (a < 0 || a >= kSpriteCount || b < 0 || b >= kSpriteCount) {
    return 0;
  }
  const SpriteRecord& sa = SpriteRecords[a];
  const SpriteRecord& sb = SpriteRecords[b];
  // Compared unsigned: a bound that comes out negative is larger than any
  // distance, so that axis always overlaps. Collisions (and demos) rely on it.
  uint32_t dx = static_cast<uint32_t>(abs(sa.x - sb.x));
  uint32_t dy = static_cast<uint32_t>(abs(sa.y - sb.y));
  bool overlapX =
      dx < static_cast<uint32_t>(sa.w - sa.w / 8) || dx < static_cast<uint32_t>(sb.w - sb.w / 8 - marginX);
  bool overlapY =
      dy < static_cast<uint32_t>(sa.h - sa.h / 8) || dy < static_cast<uint32_t>(sb.h - sb.h / 8 - marginY);
  return overlapX && overlapY ? -1 : 0;
}

void DrawPaletteSwatch() {
  if (Swatch == nullptr) {
    Swatch = create_bitmap(64, 64);
    if (Swatch == nullptr) {
      return;
    }
    for (int c = 0; c < PAL_SIZE; c++) {
      int x = (c % 16) * 4;
      int y = (c / 16) * 4;
      rectfill(Swatch, x, y, x + 3, y + 3, c);
    }
  }
  draw_sprite(buffer, Swatch, 255, 8);
}
