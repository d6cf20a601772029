// Decoration and simple animators: loops, spinners, blinkers, a fly-by,
// props a switch group shows or hides, and the clock hands.
#pragma once

void ObjBlinkRun();         // 2
void ObjSpinnerRun();       // 26
void ObjDecorRun();         // 53
void ObjState67Run();       // 67
void ObjState129Run();      // 129
void ObjSpin186Run();       // 186
void ObjState207Run();      // 207
void ObjFlyByRun();         // 209
void ObjToggle302Run();     // 302
void ObjShortAnimRun();     // 318
void ObjAnimLoop319Run();   // 319
void ObjAnimState350Run();  // 350
void ObjAngleTurnRun();     // 359
void ObjClockHandRun();     // 366
void ObjAnimOnce381Run();   // 381
void ObjFastTurnRun();      // 426
