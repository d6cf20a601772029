// The level's palettes, the colour tables the library blends and matches
// colours with, and the per-frame palette animation.
#pragma once
#include <allegro.h>
#include <stdint.h>

// The library's RGB map; rgb_map points here once BuildRgbTables has run.
extern RGB_MAP RgbLookupTable;
// 50 % blend with the level's colours: the normal color_map.
extern COLOR_MAP TransTable;
// The same blend with the underwater colours (chosen by the water line).
extern COLOR_MAP UnderwaterTransTable;
// 1 keeps a palette entry out of the tables (it blends as black); filled by
// the level loader per level.
extern uint8_t ExcludedColours[PAL_SIZE];
// The level's palette as it stands after loading; the colour rotations work
// on it in place. Also taken on a new game.
extern PALETTE LevelBasePalette;
// The normal colours of the player entries 0..63, taken on a new game and by
// the power switch; the underwater, invincibility and water code restore them.
extern PALETTE LevelPalette;
// The player colours under water (built by BuildGamePalette).
extern RGB UnderwaterPalette[64];
// Slot of the follower companion, 0 none; while set, entries 1..31 are the
// companion's colours. Written by the level loader and the companion.
extern int32_t CompanionPaletteSlot;
extern int32_t PaletteFxLock;       // raised by scene objects and bosses: flicker and lights stop
extern int32_t OverlayX, OverlayY;  // blinking overlay marker, 0 = none; set by objects and scenes
// Frame counter of the palette effects and the overlay's blink; both run on
// across levels (only a demo level starts them afresh).
extern uint8_t PaletteCycleCounter;
extern int32_t PaletteBlink;

// Builds RgbLookupTable and TransTable from the installed palette and makes
// them the library's rgb_map and color_map.
void BuildRgbTables();
// Builds UnderwaterTransTable from the underwater colours (rebuilding the RGB
// map on the way) and puts the normal colours back; color_map is untouched.
void BuildUnderwaterTables();
// color_map := the underwater table when flag is non-zero, else the normal one.
void SelectUnderwaterTransTable(int32_t flag);
// One frame of palette animation, the overlay marker and the rain.
void CyclePalette();
// The cycle counter and the blink back to their program-start values.
void ResetPaletteCycle();
