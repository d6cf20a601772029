// Palette installs through one routine.
#include "media/palette.h"

// Holds the raw bytes. ShownPalette and QuestionPalette derive the visible colours from it.
PALETTE InstalledPalette;

// Out-of-range ends are clamped. For example, -5..300 becomes 0..255 with PAL_SIZE 256.
void InstallPaletteRange(const RGB* pal, int from, int to) {
  if (from < 0) from = 0;
  if (to > PAL_SIZE - 1) to = PAL_SIZE - 1;
  PALETTE masked;
  // The current palette fills the entries outside the range, so the whole array is defined. Only
  // from..to reach the library.
  get_palette(masked);
  for (int i = from; i <= to; i++) {
    InstalledPalette[i] = pal[i];
    masked[i].r = pal[i].r & 63;
    masked[i].g = pal[i].g & 63;
    masked[i].b = pal[i].b & 63;
  }
  set_palette_range(masked, from, to, FALSE);
}

void InstallPalette(const RGB* pal) { InstallPaletteRange(pal, 0, PAL_SIZE - 1); }

void InstallColour(int index, RGB colour) {
  if (index < 0 || index >= PAL_SIZE) {
    return;
  }
  InstalledPalette[index] = colour;
  RGB masked = {static_cast<unsigned char>(colour.r & 63), static_cast<unsigned char>(colour.g & 63),
                static_cast<unsigned char>(colour.b & 63), 0};
  set_color(index, &masked);
}

void ShownPalette(RGB* out) {
  for (int i = 0; i < PAL_SIZE; i++) {
    out[i] = RGB{static_cast<unsigned char>(InstalledPalette[i].r & 63),
                 static_cast<unsigned char>(InstalledPalette[i].g & 63),
                 static_cast<unsigned char>(InstalledPalette[i].b & 63), 0};
  }
}

void QuestionPalette(RGB* out) {
  ShownPalette(out);
  // Subtracts 32 with a floor at 0. For example, 40 becomes 8 and 20 becomes 0, so no darkened
  // component stays above 31.
  auto darken = [](unsigned char& c) { c = c <= 32 ? 0 : static_cast<unsigned char>(c - 32); };
  for (int i = 0; i < PAL_SIZE; i++) {
    if (i >= 64 && i <= 79) {
      continue;  // the sprite font keeps its brightness
    }
    darken(out[i].r);
    darken(out[i].g);
    darken(out[i].b);
  }
}
