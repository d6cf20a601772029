// Bosses: the walker, the flyer, the shot-reflecting hoverer and the
// turret/bomber pair. All drive the HUD's boss bar.
#pragma once
#include <stdint.h>

// The walker's leap; one such boss is on a level at a time.
extern int16_t Boss72JumpSpeed;  // 35 at take-off, counts down on the rise
extern int32_t Boss72GroundY;    // the y it stood on before the leap

void ObjBoss72Run();           // 72
void ObjBoss80Run();           // 80
void ObjBossShotReflectRun();  // 243
void ObjMiniBossTurretRun();   // 438
void ObjMiniBossBomberRun();   // 439
