// Bridges, gates and terrain: tile bridges, the sagging bridge, the tile
// copier, the lava pillar, the swinging gate, the lamp post and the objects
// that move the scroll limits.
#pragma once
#include <stdint.h>

// The next free byte block of FTBs; a tile bridge takes one when it lifts its
// row. Wraps after 256 (deliberately 8 bits); reset by the level reset.
extern uint8_t NextFTB;
// A new bottom scroll limit asked for by a scroll bound's switch group; a
// running scroll bound takes it over and clears it. 0 = none.
extern int16_t BottomLimitOverride;

void ObjTileBridgeRun();
void ObjFloorLimitRun();
void ObjLavaPillarRun();
void ObjScrollBoundRun();
void ObjTileSwitchRun();
void ObjSwingingGateRun();
void ObjTileCopierRun();
void ObjSagBridgeRun();
