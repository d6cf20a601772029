// Movement aids: springs, bumpers, the launcher and its stop, conveyors, slow
// strips, the updraft, ramps, slope and loop segments, the heavy ball.
#pragma once
#include <stdint.h>

// Which of the two loop layers is solid: loop segments whose param2 bit 0
// equals it are active. Survives level loads; written also by the power-ring
// sequence and the demo start.
extern uint8_t LoopLayer;
// The column (0..79) of the loop segment last ridden; shown by the debug line.
extern int32_t LoopColumn;
// 1 (right) or 3 (left) after a sideways spring; read and cleared by the ride
// cart, cleared by the level reset.
extern uint8_t SpringDirection;

// Heights of the slope profiles 0..5 at column 0..31 below a segment's y.
int32_t SlopeHeight(uint8_t profile, int32_t column);

// The play loop's slope ground, once per frame after the camera clamps are
// undone: stands the player on the slope chain a segment registered this frame.
void ApplySlopeGround();

void ObjLauncherRun();
void ObjSpringRun();
void ObjSlopeSegmentRun();
void ObjConveyorRun();
void ObjConveyor2Run();
void ObjRampRun();
void ObjSlowStripRun();
void ObjLoopSegmentRun();
void ObjLoopLayerSwitchRun();
void ObjLaunchStopRun();
void ObjBumperRun();
void ObjUpdraftRun();
void ObjBouncePadRun();
