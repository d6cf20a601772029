// Doors, switches and exits (stand-in: the checkpoint clock only, until the family lands).
#include "objects/doors.h"

CheckpointClockRecord CheckpointClock = {0, 0, 0};
uint8_t CheckpointClockSaved = 0;
// Stand-in: the power switch's state.
uint8_t PowerState = 0;
// Stand-in: the up switches set and clear it.
int32_t UpSwitchLatch = 0;
