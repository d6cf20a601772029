// Story objects that end levels: the cinematic trigger, the landing capsule
// the storm event with its pieces, and the sidekick's trap.
#pragma once
#include <allegro.h>
#include <stdint.h>

// The palette the storm's lightning puts back.
extern PALETTE StormSavedPalette;

void ObjCinematicTriggerRun();  // 138
void ObjScene148Run();          // 148
void ObjStormEventRun();        // 421
void ObjStormPieceRun();        // 422, 423, 424
void ObjSidekickSceneRun();     // 140
void SidekickTrapStation();     // param2 0
void SidekickTrapPursuer();     // param2 64
