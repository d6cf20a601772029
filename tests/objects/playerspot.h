// Contact the way play reaches it: the player stands at a world point (the
// camera moves, the player's screen place stays) and the draw pass of each
// frame finds which objects hold the hot spot.
#pragma once
#include <stdint.h>

#include "level/player.h"
#include "media/sprites.h"
#include "objects/objs.h"

// The type's sprite record takes its size from the sprite table, as loading
// its sheet would.
inline void SizeFromTable(uint16_t type) {
  SpriteRecord& r = SpriteRecords[type];
  r.w = SpriteDefs[type].w;
  r.h = SpriteDefs[type].h;
  r.leftLimit = -r.w;
  r.topLimit = -r.h;
}

// Puts the camera so that the hot spot the draw pass computes (the middle of
// the player's feet) lies at world (x, y).
inline void StandPlayerAt(int32_t x, int32_t y) {
  CameraX = x - (PlayerScreenX + PlayerWidth / 2);
  CameraY = y - (PlayerScreenY + PlayerHeight);
}
