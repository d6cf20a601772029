// Doors, switches, triggers and level exits: teleporter pads, power doors and
// the rising gate, the checkpoint, doors that turn into their open type, up
// switches, the power switch, touch, shot, timer and relay triggers, the
// spawner, the alarm core, the riser and the level exit.
#pragma once
#include <stdint.h>

// The level's power mode, written only by power switches: 0 none (the level
// reset), 1 no power, 2 power coming on, 3 powered, 4 power going off,
// 5 dimmed lights. Power doors refuse to open in mode 1; scenes read it.
extern uint8_t PowerState;
// -1 after an up switch fired until the Up key is released over a switch;
// shared by all up switches. Kept across level loads; demo start clears it.
extern int32_t UpSwitchLatch;
// The slot of the teleporter pad holding the player's teleport (the pad that
// sends him, then the pad he is sent to), -1 none; the level reset clears it.
extern int32_t TeleportPad;
// Set once another has given the keys back during the trip TeleportPad holds:
// the lock is no longer the teleport's, and its end off the pad no longer
// applies. A new trip and the level reset clear it.
extern bool TeleportLockLifted;

// The HUD clock a checkpoint keeps for a reload after a lost life.
struct CheckpointClockRecord {
  uint8_t minutes, seconds;
  uint16_t milliseconds;
};
extern CheckpointClockRecord CheckpointClock;
// 1 once CheckpointClock holds a value; cleared with it by a new level.
extern uint8_t CheckpointClockSaved;

// Destinations of the exit pads by param1 (map id = zone * 100 + act); the
// world map's level nodes read it too.
constexpr int kExitMapCount = 10;
extern const uint16_t ExitMapTable[kExitMapCount];

// What a spawner creates, by its param2.
struct SpawnEntry {
  uint16_t type;
  uint8_t param2, param1;
};
constexpr int kSpawnEntryCount = 23;
extern const SpawnEntry SpawnTable[kSpawnEntryCount];

void ObjTeleporterRun();    // 13
void ObjPowerDoorRun();     // 31, 268, 374, 417; 69 unless param2 is 128
void ObjRisingGateRun();    // 69
void ObjCheckpointRun();    // 78
void ObjDoorRun();          // 81, 82, 351, 352
void ObjUpSwitchRun();      // 84, 90, 269, 416
void ObjPowerSwitchRun();   // 91
void ObjTouchTriggerRun();  // 93
void ObjSpawnerRun();       // 152
void ObjShootSwitchRun();   // 199
void ObjTimerTriggerRun();  // 218
void ObjAlarmCoreRun();     // 371
void ObjRiserRun();         // 410
void ObjLevelExitRun();     // 429
void ObjTriggerRelayRun();  // 450
