// The level's palettes and the palette effects' shared state.
#pragma once
#include <allegro.h>
#include <stdint.h>

// The level's palette as it stands after loading; also taken on a new game.
extern PALETTE LevelBasePalette;
// The normal colours of the player entries, taken on a new game.
extern PALETTE LevelPalette;
extern int32_t CompanionPaletteSlot;  // slot of the follower companion, 0 none
extern int32_t PaletteFxLock;         // raised by scene objects and bosses
extern int32_t OverlayX, OverlayY;    // blinking overlay marker, 0 = none
