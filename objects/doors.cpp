// Doors, switches and exits (stand-in: the checkpoint clock only, until the family lands).
#include "objects/doors.h"

CheckpointClockRecord CheckpointClock = {0, 0, 0};
uint8_t CheckpointClockSaved = 0;
// Stand-in: the power switch's state.
uint8_t PowerState = 0;
// Stand-in: the up switches set and clear it.
int32_t UpSwitchLatch = 0;
// Added with the world map ahead of the rest of this family (issue 15).
const uint16_t ExitMapTable[10] = {700, 1300, 1301, 1302, 2800, 1303, 1400, 1401, 1402, 1403};
