// Enemies on foot: walkers, jumpers, runners and hoppers that turn at walls
// and ledges, fall under their own gravity and die in bursts; and the spike
// strip listed with them.
#pragma once

void ObjWalkerRun();           // 22
void ObjJumperEnemyRun();      // 23
void ObjWalkerShooterRun();    // 98
void ObjHeavyEnemyRun();       // 111
void ObjWalker187Run();        // 187
void ObjSpikeStripRun();       // 206
void ObjWalkerEnemyRun();      // 237
void ObjHopperEnemyRun();      // 270
void ObjBruteEnemyRun();       // 348
void ObjAfterimageEnemyRun();  // 419
