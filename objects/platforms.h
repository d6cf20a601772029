// Moving platforms and lifts: platforms that move or fall, the elevator, the
// transfer doors, the crane claw, the crushers, the shuttle, the pendulum,
// the seesaw catapult, the cannon platform and the fixed stand-on surfaces.
#pragma once
#include <stdint.h>

// The type of a shuttle platform running in view (263), 0 when none; and its
// carrying point, where a push block rides along. Cleared by the level reset.
extern int32_t ShuttleActiveType;
extern int16_t ShuttleCarryX, ShuttleCarryY;
// 1 while the player uses an object that keeps the view still; the play loop
// cancels looking and clears it every frame.
extern uint8_t LookDisabled;

void ObjElevatorRun();
void ObjTransferDoorRun();
void ObjTransferExitRun();
void ObjCraneClawRun();
void ObjMovingPlatformRun();
void ObjCrusherRun();
void ObjSolidTopRun();
void ObjLedgeRun();
void ObjPlatform195Run();
void ObjShuttlePlatformRun();
void ObjStepRun();
void ObjOneWayPlatformRun();
void ObjSwingPlatformRun();
void ObjSolidTopDeepRun();
void ObjCrusherLiftRun();
void ObjCannonPlatformRun();
