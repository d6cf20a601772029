// Stage select and sound test.
#pragma once
#include <stdint.h>

// Zones whose levels cannot be started from the list, ended by -1.
extern const int32_t LockedZones[17];

// 1 when the level's zone is locked, else 0; always 0 while a demo plays.
int IsStageLocked(int32_t level);
