// Blocks and breakables: crates, push crates and blocks, the floor switch,
// glass, crumbling floors, sinking blocks, the crystal, the sinking column
// and the tile breaker.
#pragma once
#include <stdint.h>

// Frames the player has touched a push crate (0..34, 0 when not touching);
// the push sound plays at 1. The second counts for the push blocks.
extern uint8_t PushSoundCounter, PushSoundCounter2;

// Sinks the running object 2 pixels and frees it once its top-left corner
// is in a hazard tile.
void ObjFallToTileStep();

void ObjBreakTileRun();
void ObjCrateRun();
void ObjSinkingColumnRun();
void ObjPushCrateRun();
void ObjSwitchBlockRun();
void ObjGlassRun();
void ObjCrumbleFloorRun();
void ObjSinkingBlockRun();
void ObjPushBlockRun();
void ObjShotCrateRun();
