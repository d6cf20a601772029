// NEXT STOP menu between stages: continue, go to the base, or save and quit.
#pragma once

void NextStopMenu();
// The running cursor's next frame for the hero (0) or the princess (1).
int NextStopCursorFrame(int character, int frame);
// The row that up (-1) or down (+1) leads to; the base zones have no row 1.
int NextStopRowStep(int row, int delta, bool inBase);
