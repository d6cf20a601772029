// Status, game-over and quit screens of level play.
#pragma once
#include <stdint.h>

// Stand-in: the game-over screen.
void ShowGameOver();
// Stand-in: the quit box; 1 for yes, 0 for no.
int32_t ConfirmQuit();
