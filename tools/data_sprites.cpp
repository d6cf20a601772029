// Stand-in graphics: a placeholder sheet for every sprite id that has graphics,
// laid out as the sprite table says, and every background picture the game
// reads. Frames are outlined and numbered, with a notch in the top-right corner
// so that position, facing and flips show in a screenshot; the font sheets hold
// real glyphs from the library's own 8x8 font.
#include <allegro.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <iterator>
#include <string>

#include "level/jga.h"
#include "media/background.h"
#include "media/sprites.h"
#include "tools/dataset.h"
#include "tools/media_writers.h"

namespace {

RGB Rgb(int r, int g, int b) {
  return RGB{static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b), 0};
}

// A ramp of 16 colours from dark to bright towards (r, g, b).
void Ramp(RGB* pal, int first, int r, int g, int b) {
  for (int i = 0; i < 16; i++) {
    int k = 4 + i * 4;  // 4..64
    pal[first + i] = Rgb(r * k / 64, g * k / 64, b * k / 64);
  }
}

// The palette every sheet carries: the princess, the hero, the font and HUD,
// seven ramps for level objects and tiles, and background colours. Each
// picture sets only its own range from it, so the colours never disagree.
void StandInPalette(RGB* pal, int backgroundHue) {
  pal[0] = Rgb(0, 0, 0);
  Ramp(pal, 0, 63, 44, 40);
  pal[0] = Rgb(0, 0, 0);
  Ramp(pal, 16, 50, 20, 63);
  Ramp(pal, 32, 20, 63, 24);
  Ramp(pal, 48, 40, 50, 63);
  pal[64] = Rgb(63, 63, 63);
  for (int i = 65; i <= 71; i++) {
    int v = 56 - (i - 65) * 7;
    pal[i] = Rgb(v, v, v + 4 > 63 ? 63 : v + 4);
  }
  pal[72] = Rgb(20, 63, 20);
  pal[73] = Rgb(10, 48, 10);
  pal[74] = Rgb(4, 32, 4);
  pal[75] = Rgb(0, 20, 0);
  pal[76] = Rgb(63, 63, 0);
  pal[77] = Rgb(63, 48, 0);
  pal[78] = Rgb(63, 32, 0);
  pal[79] = Rgb(32, 12, 0);
  Ramp(pal, 80, 63, 16, 16);
  Ramp(pal, 96, 63, 44, 8);
  Ramp(pal, 112, 24, 63, 16);
  Ramp(pal, 128, 12, 56, 60);
  Ramp(pal, 144, 24, 32, 63);
  Ramp(pal, 160, 60, 16, 60);
  Ramp(pal, 176, 56, 56, 56);
  // Backgrounds: four ramps whose hues turn with the picture's number, so
  // that neighbouring backgrounds look different.
  static const int kHues[8][3] = {{16, 32, 63}, {16, 63, 32}, {63, 40, 16}, {48, 16, 63},
                                  {63, 63, 24}, {16, 63, 63}, {63, 24, 40}, {40, 48, 32}};
  for (int k = 0; k < 4; k++) {
    const int* h = kHues[(backgroundHue + k) % 8];
    Ramp(pal, 192 + 16 * k, h[0], h[1], h[2]);
  }
}

// The colours a sheet's art uses: its own range, or the 16 colours named by an
// empty range.
void ArtColours(const SpriteDef& def, int* base, int* top) {
  *base = def.firstColour;
  *top = def.firstColour != def.lastColour ? def.lastColour : def.firstColour + 15;
  if (*top > 255) {
    *top = 255;
  }
}

int Shade(int base, int top, int step) {
  return base + step <= top ? base + step : top;
}

// One placeholder frame: filled box, outline, a notch in the top-right corner
// (the front; it moves with mirroring and flipping) and the frame number.
void DrawPlaceholderFrame(BITMAP* sheet, int x, int y, int w, int h, int frame, int base, int top) {
  rectfill(sheet, x, y, x + w - 1, y + h - 1, Shade(base, top, 3));
  rect(sheet, x, y, x + w - 1, y + h - 1, Shade(base, top, 12));
  int m = (w < h ? w : h) / 3;
  if (m >= 2) {
    int points[6] = {x + w - 1, y, x + w - 1, y + m, x + w - 1 - m, y};
    polygon(sheet, 3, points, Shade(base, top, 15));
  }
  char text[8];
  snprintf(text, sizeof text, "%d", frame);
  int len = static_cast<int>(strlen(text)) * 8;
  if (w >= len + 2 && h >= 10) {
    textout_ex(sheet, font, text, x + (w - len) / 2, y + (h - 8) / 2, Shade(base, top, 15), -1);
  }
}

// Tiles get a colour per frame so that a level's pattern is readable.
void DrawTileFrame(BITMAP* sheet, int x, int y, int w, int h, int frame) {
  int base = 80 + 16 * (frame % 7);
  rectfill(sheet, x, y, x + w - 1, y + h - 1, base + 5);
  rect(sheet, x, y, x + w - 1, y + h - 1, base + 10);
  char text[8];
  snprintf(text, sizeof text, "%d", frame);
  int len = static_cast<int>(strlen(text)) * 8;
  textout_ex(sheet, font, text, x + (w - len) / 2, y + (h - 8) / 2, base + 15, -1);
}

// A glyph of the library's font in the frame, scaled up to fill larger frames,
// with a shadow so that it reads on any background. Smaller frames take the
// glyph as it is: its last row and column are blank in the library's font.
void DrawGlyphFrame(BITMAP* sheet, int x, int y, int w, int h, char c, int body, int shadow) {
  if (c == '\0' || c == ' ') {
    return;
  }
  char text[2] = {c, '\0'};
  BITMAP* glyph = create_bitmap(8, 8);
  clear_bitmap(glyph);
  textout_ex(glyph, font, text, 0, 0, 1, -1);
  int gw = w - 1 >= 8 ? w - 1 : 8;
  int gh = h - 1 >= 8 ? h - 1 : 8;
  for (int pass = 0; pass < 2; pass++) {
    int offset = pass == 0 ? 1 : 0;
    for (int py = 0; py < gh; py++) {
      for (int px = 0; px < gw; px++) {
        int tx = px + offset;
        int ty = py + offset;
        if (tx >= w || ty >= h || getpixel(glyph, px * 8 / gw, py * 8 / gh) == 0) {
          continue;
        }
        putpixel(sheet, x + tx, y + ty, pass == 0 ? shadow : body);
      }
    }
  }
  destroy_bitmap(glyph);
}

// The characters of the font sheets, frame by frame.
const char* FontCharacters(int id) {
  switch (id) {
    case 7:
      return "0123456789:";
    case 8:
    case 10:
      return "0123456789*c:.ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    case 9:
    case 11:
      return "!?\"()',%d-/;+@";
    case 39:
      return "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    case 95:
      return "ABCDEFGHIJKLMNOPQRSTUVWXYZ:'";
    default:
      return nullptr;
  }
}

bool IsCellset(int id) {
  for (int c : CellsetSprites) {
    if (c == id) {
      return true;
    }
  }
  return false;
}

std::vector<uint8_t> SpriteSheet(int id) {
  const SpriteDef& def = SpriteDefs[id];
  int perRow = def.perRow > 0 ? def.perRow : 1;
  int rowsNeeded = (def.count + perRow - 1) / perRow;
  BITMAP* sheet = create_bitmap(perRow * def.w, rowsNeeded * def.h);
  clear_bitmap(sheet);
  int base = 0;
  int top = 0;
  ArtColours(def, &base, &top);
  const char* chars = FontCharacters(id);
  bool highlight = id == 10 || id == 11;
  size_t charCount = chars != nullptr ? strlen(chars) : 0;
  for (int i = 0; i < def.count; i++) {
    int x = (i % perRow) * def.w;
    int y = (i / perRow) * def.h;
    if (chars != nullptr) {
      char c = static_cast<size_t>(i) < charCount ? chars[i] : '\0';
      DrawGlyphFrame(sheet, x, y, def.w, def.h, c, highlight ? 76 : 64, highlight ? 79 : 71);
    } else if (IsCellset(id)) {
      DrawTileFrame(sheet, x, y, def.w, def.h, i);
    } else {
      DrawPlaceholderFrame(sheet, x, y, def.w, def.h, i, base, top);
    }
  }
  PALETTE pal;
  StandInPalette(pal, 0);
  std::vector<uint8_t> pcx = EncodePcx(sheet, pal);
  destroy_bitmap(sheet);
  return pcx;
}

// A background: bands of its colours, a stripe every 64 columns (so that
// scrolling shows), a grid cell number every 160 pixels and its name.
std::vector<uint8_t> BackgroundPicture(int number, const char* label, int w, int h) {
  BITMAP* bmp = create_bitmap(w, h);
  for (int y = 0; y < h; y++) {
    int ramp = 192 + 16 * ((y / 50) % 4);
    hline(bmp, 0, y, w - 1, ramp + 2 + (y % 50) / 8);
  }
  for (int x = 0; x < w; x += 64) {
    vline(bmp, x, 0, h - 1, 192 + 16 * ((x / 64) % 4) + 12);
  }
  for (int y = 0; y + 16 <= h; y += 100) {
    for (int x = 0; x + 64 <= w; x += 160) {
      std::string text = std::string(label) + " " + std::to_string(x) + "," + std::to_string(y);
      textout_ex(bmp, font, text.c_str(), x + 4, y + 4, 192 + 15, -1);
    }
  }
  PALETTE pal;
  StandInPalette(pal, number < 0 ? 0 : number);
  std::vector<uint8_t> pcx = EncodePcx(bmp, pal);
  destroy_bitmap(bmp);
  return pcx;
}

// The title picture: a banner in entries 144-176, which the title menu
// flashes and restores, over the usual bands.
std::vector<uint8_t> TitlePicture() {
  BITMAP* bmp = create_bitmap(320, 200);
  for (int y = 0; y < 200; y++) {
    hline(bmp, 0, y, 319, 224 + 2 + (y % 50) / 8);
  }
  for (int y = 30; y < 118; y++) {
    hline(bmp, 20, y, 299, 144 + (y - 30) * 32 / 88);
  }
  rect(bmp, 19, 29, 300, 118, 176);
  textout_centre_ex(bmp, font, "ZOVAK MIREL", 160, 70, 160 + 15, -1);
  PALETTE pal;
  StandInPalette(pal, 100);
  std::vector<uint8_t> pcx = EncodePcx(bmp, pal);
  destroy_bitmap(bmp);
  return pcx;
}

// The save-slot picture: the command labels in entries 198-201 and the slot
// rows in 203-207, so that the screen shows its selection by recolouring them.
std::vector<uint8_t> SaveScreenPicture() {
  BITMAP* bmp = create_bitmap(320, 200);
  for (int y = 0; y < 200; y++) {
    hline(bmp, 0, y, 319, 224 + 2 + (y % 50) / 8);
  }
  const char* const commands[4] = {"COPY", "RENAME", "ERASE", "EXIT"};
  for (int row = 0; row < 4; row++) {
    rectfill(bmp, 4, 44 + 28 * row, 66, 60 + 28 * row, 198 + row);
    textout_ex(bmp, font, commands[row], 8, 49 + 28 * row, 0, -1);
  }
  for (int slot = 0; slot < 5; slot++) {
    rectfill(bmp, 76, 30 + 32 * slot, 316, 44 + 32 * slot, 203 + slot);
    char text[16];
    snprintf(text, sizeof text, "SLOT %d", slot + 1);
    textout_ex(bmp, font, text, 80, 33 + 32 * slot, 0, -1);
  }
  // The erase question's answers, each centred in the box the screen outlines
  // around it (x 218-245 and 247-274).
  textout_centre_ex(bmp, font, "YES", 232, 12, 255, -1);
  textout_centre_ex(bmp, font, "NO", 261, 12, 255, -1);
  PALETTE pal;
  StandInPalette(pal, 108);
  std::vector<uint8_t> pcx = EncodePcx(bmp, pal);
  destroy_bitmap(bmp);
  return pcx;
}

// Background 15's foreground layer: hills along the bottom, open above.
std::vector<uint8_t> ForegroundLayer() {
  const int w = 2048;
  const int h = 64;
  BITMAP* bmp = create_bitmap(w, h);
  clear_bitmap(bmp);
  for (int x = 0; x < w; x++) {
    int top = 24 + ((x / 8) * 7 % 29);
    vline(bmp, x, top, h - 1, 224 + 4 + (x / 64) % 8);
  }
  textout_ex(bmp, font, "BACKG15B", 8, h - 12, 224 + 15, -1);
  PALETTE pal;
  StandInPalette(pal, 15);
  std::vector<uint8_t> pcx = EncodePcx(bmp, pal);
  destroy_bitmap(bmp);
  return pcx;
}

// Picture sizes by parallax rule: wide enough for the scroll each rule gives
// the levels of the stand-in set (the wrap rules need one period plus a screen).
void BackgroundSize(int number, int* w, int* h) {
  *w = 320;
  *h = 200;
  switch (ParallaxRules[number]) {
    case 1:
    case 3:
      *w = 1024;
      break;
    case 2:
      *h = 400;
      break;
    case 4:
      *w = 2048;
      *h = 400;
      break;
    case 5:
      *w = 2048;
      break;
    case 6:
      *h = 600;
      break;
    case 7:
    case 17:
      *w = 2048;
      *h = 1024;
      break;
    case 8:
      *w = 352;
      *h = 220;
      break;
    case 10:
      *w = 640;
      break;
    case 11:
      *w = 700;
      break;
    case 12:
      *w = 1024;
      *h = 240;
      break;
    case 14:
      *w = 964;
      *h = 240;
      break;
    case 15:
      *w = 640;
      *h = 400;
      break;
    case 16:
      *h = 260;
      break;
    default:
      break;
  }
}

}  // namespace

void AddSpriteData(DataSet* set) {
  if (system_driver == nullptr) {
    install_allegro(SYSTEM_NONE, &errno, atexit);
  }
  set_color_depth(8);
  for (int id = 0; id < kSpriteCount; id++) {
    if (SpriteHasGraphics(id)) {
      AddEntry(set, EntryName(SpriteNames[id]), SpriteSheet(id));
    }
  }
  for (int n = 0; n < static_cast<int>(std::size(ParallaxRules)); n++) {
    int w = 0;
    int h = 0;
    BackgroundSize(n, &w, &h);
    char name[16];
    snprintf(name, sizeof name, "BACKG%02d", n);
    AddEntry(set, name, BackgroundPicture(n, name, w, h));
  }
  AddEntry(set, "BACKG15B", ForegroundLayer());
  for (size_t i = 0; i < std::size(BackgroundNames); i++) {
    std::string name = EntryName(BackgroundNames[i]);
    if (name == "TITLE") {
      AddEntry(set, name, TitlePicture());
    } else if (name == "SAVESCRN") {
      AddEntry(set, name, SaveScreenPicture());
    } else {
      AddEntry(set, name, BackgroundPicture(static_cast<int>(100 + i), BackgroundNames[i], 320, 200));
    }
  }
}
