// Doors, switches, triggers and level exits (stand-in: only the checkpoint
// clock the level loader clears).
#pragma once
#include <stdint.h>

// The HUD clock a checkpoint keeps for a reload after a lost life.
struct CheckpointClockRecord {
  uint8_t minutes, seconds;
  uint16_t milliseconds;
};
extern CheckpointClockRecord CheckpointClock;
// 1 once CheckpointClock holds a value; cleared with it by a new level.
extern uint8_t CheckpointClockSaved;

// The level's power mode (0 none ... 5 dimmed); the level reset clears it.
extern uint8_t PowerState;
// -1 after an up switch fired until the Up key is released over one; shared
// by all up switches.
extern int32_t UpSwitchLatch;

// Destinations of the exit pads by their param1, and of the world map's level
// nodes by node number (map id = zone * 100 + act). Added with the world map
// ahead of the rest of this family (issue 15).
extern const uint16_t ExitMapTable[10];
