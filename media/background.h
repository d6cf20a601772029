// Backgrounds with their parallax rules, the screen fade and the overlap test
// between two sprites.
#pragma once
#include <allegro.h>
#include <stdint.h>


extern BITMAP* BackgroundBitmap;
// The parallax rule index: the number for 0-99, 3 for named and blank ones.
extern uint8_t CurrentBackground;
extern int BackgroundScrollX, BackgroundScrollY;
extern const uint8_t ParallaxRules[40];
extern const char BackgroundNames[10][30];  // numbers 100..109
extern RLE_SPRITE* AuxLayers[1];            // background 15's foreground layer
// Set by level loading: the next background hands its palette to
// LevelBackgroundPalette instead of the screen (and clears the flag).
extern int BackgroundPaletteToLevel;
extern PALETTE LevelBackgroundPalette;
extern int BackgroundLoaded;
// Speed of the next FadeOutClear; scenes may change it for one fade.
extern uint8_t FadeSpeed;

// 0-99 "GFX\BACKG%02d.gfx", 100-109 by name, 255 blank black.
void LoadBackground(int number);
void DrawBackground();
// The 320x200 window at (0, y) of the background.
void DrawBackgroundWindow(int y);
void FadeOutClear();
// Entries first..last from one palette to another at the library's fade
// speed, ending on `to`.
void FadePaletteRange(const RGB* from, const RGB* to, int first, int last, int speed);
// -1 when the boxes of sprites a and b overlap, else 0.
int SpritesOverlap(int a, int b, int16_t marginX, int16_t marginY);
// Debug: all 256 colours at (255, 8).
void DrawPaletteSwatch();
