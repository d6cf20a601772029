// Backgrounds, the screen fade and sprite overlap.
#include "media/background.h"

BITMAP* BackgroundBitmap = nullptr;
uint8_t CurrentBackground = 0;
int BackgroundScrollX = 0, BackgroundScrollY = 0;
const uint8_t ParallaxRules[40] = {6, 1, 5, 0, 5, 0, 0, 0, 0, 0, 5, 5, 7, 8, 11, 1, 1, 0, 0, 0,
                                   0, 0, 10, 10, 0, 0, 16, 12, 2, 1, 12, 0, 10, 14, 15, 5, 0, 1, 17, 0};
const char BackgroundNames[10][30] = {"title", "stsel", "hahaha", "tease00", "tease01",
                                      "tease02", "tease03", "credits", "savescrn", "loading"};
RLE_SPRITE* AuxLayers[1] = {nullptr};
int BackgroundPaletteToLevel = 0;
PALETTE LevelBackgroundPalette;
int BackgroundLoaded = 0;
uint8_t FadeSpeed = 4;

void LoadBackground(int) {}
void DrawBackground() {}
void DrawBackgroundWindow(int) {}
void FadeOutClear() {}
int SpritesOverlap(int, int, int16_t, int16_t) { return 0; }
void DrawPaletteSwatch() {}
