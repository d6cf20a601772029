// Hazards and traps: things that hurt by touch or by what they throw, and
// traps that wait for the player.
#pragma once
#include <stdint.h>

void ObjLiquidStripRun();      // 19
void ObjTurretRun();           // 41
void ObjShockHazardRun();      // 54
void ObjGunshipRun();          // 74
void ObjSpitterRun();          // 170
void ObjHazardSpawnerRun();    // 172
void ObjCrusherBlockRun();     // 214
void ObjPistonRun();           // 229
void ObjFlameRun();            // 233
void ObjExplosiveObjectRun();  // 234
void ObjFallingRockRun();      // 384
void ObjBouncingBombRun();     // 386
void ObjClawControlRun();      // 387
void ObjClawRun();             // 388
void ObjRisingSpikeRun();      // 390
void ObjRailSawRun();          // 392
void ObjSteamJetRun();         // 393
void ObjBeamCraneRun();        // 400
void ObjPopSpikeRun();         // 425
