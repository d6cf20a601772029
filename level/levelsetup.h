// Per-type set-up of a freshly loaded level's objects, the partner search,
// and the level's background by map id.
#pragma once
#include <stdint.h>

// Gives every object of the level (also those created on the way) what its
// file entry does not carry: boxes, ranges, partners, tiles, random phases.
// Called once by the level loader after the level file.
void InitLevelObjects();
// The first slot below ObjectCount, other than self, with this type and tag;
// -1 when there is none.
int32_t FindLinkedObject(int32_t self, uint16_t type, uint8_t tag);
// The background number of the current level; 255 = none.
int LevelBackground();
