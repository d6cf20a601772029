// Multi-part and story bosses: the triad machine with its jaws and arms, the
// story phantom a scene wakes, and the arena walker.
#pragma once
#include <stdint.h>

constexpr int kTriadPathSize = 256;
// Jaw offsets of the triad boss by angle (256 to a full turn); the draw pass
// reads them.
extern int16_t TriadPathX[kTriadPathSize], TriadPathY[kTriadPathSize];

// One boss of each kind on a level at a time, so their state is shared.
extern int16_t TriadJawTargetA, TriadJawTargetB;  // angles work1 and work2 move toward
extern uint8_t TriadJawMode;                      // 0 idle, 1 wide, 2 snap, 3 alternate, 4 rest
extern uint8_t TriadJawPhase;                     // which jaw leads while alternating
extern int16_t TriadHomeX;                        // x where the fight started
// Blink frames after a hit; while dying, the bursts shown.
extern uint8_t BossBlinkCounter;
extern int32_t PhantomBaseY;  // the height the phantom hovers about

void ObjBossTriadRun();    // 258
void ObjBossPhantomRun();  // 333
void ObjBossArenaRun();    // 452
// Fills the jaw path: an ellipse of the two radii.
void BossTriadBuildPath(int32_t radiusX, int32_t radiusY);
