// Story objects that end levels: the cinematic trigger, the landing capsule
// and the storm event with its pieces.
#pragma once
#include <allegro.h>
#include <stdint.h>

// The palette the storm's lightning puts back.
extern PALETTE StormSavedPalette;

void ObjCinematicTriggerRun();  // 138
void ObjScene148Run();          // 148
void ObjStormEventRun();        // 421
void ObjStormPieceRun();        // 422, 423, 424
