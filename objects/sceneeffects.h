// Scene actors with palette and camera effects: the flickering flyer, the
// two-part entrance actor and its one-time encounter, the lighting sequence,
// the crash lander and its debris, the machine sequence, and the player's
// death animation that holds the camera.
#pragma once
#include <stdint.h>

// The five palette entries the lighting sequence rotates.
extern uint8_t LightRing[5];

void ObjFlyAwayRun();       // 113
void ObjScene188Run();      // 188
void Scene188Intro();       // 188, param2 0
void Scene188Event();       // 188, param2 1
void ObjPaletteFxRun();     // 285
void ObjCrashLanderRun();   // 430
void ObjCutscene436Run();   // 436
void ObjTumbleDebrisRun();  // 437
void ObjCameraHoldRun();    // 414, 415
