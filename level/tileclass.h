// Which tile values are walls and floors and which burn, by the level's cellset.
#pragma once
#include <stdint.h>

// -1 when the tile is solid in the current cellset, else 0. Tile 0 is never
// solid, tile 1 always.
int IsSolidTile(uint8_t tile);
// -1 when the tile is deadly to the player in the current cellset, else 0.
int IsHazardTile(uint8_t tile);
