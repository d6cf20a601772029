// Status, automap, game over and quit screens.
#pragma once
#include <stdint.h>

// Stand-in: the status screen over the frozen frame (the EquipMenu key).
void ShowStatusScreen();
// Stand-in: a talk object's message over the frozen frame; clears TalkRequest.
void WaitDialogue();
// Stand-in: the game-over screen.
void ShowGameOver();
// Stand-in: the quit box; 1 for yes, 0 for no.
int32_t ConfirmQuit();
