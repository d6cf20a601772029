// Dialogue box and message table (stand-in: only what level loading calls).
#pragma once

// Hides the box and makes the next dialogue start a new message.
void ResetDialogue();
// Stand-in: draws the box into the back buffer when it is visible.
void DrawDialogueBox();
// Stand-in: one frame of message n in a box at row y; -1 while it runs,
// 0 on its end.
int RunDialogue(int n, int y);
