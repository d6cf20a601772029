// Level palettes (stand-in: the state the level reset clears and takes).
#include "level/levelpalette.h"

PALETTE LevelBasePalette;
PALETTE LevelPalette;
int32_t CompanionPaletteSlot = 0;
int32_t PaletteFxLock = 0;
int32_t OverlayX = 0, OverlayY = 0;
