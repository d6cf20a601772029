// Warp doors and elevator doors: doors that carry the player to a partner
// door of their kind.
#pragma once

void ObjWarpDoorRun();      // 309
void ObjElevatorDoorRun();  // 418, 420
