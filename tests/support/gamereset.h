// Every test starts from the game state of a fresh process. The test kit
// takes the start value of every game global once, before the first test,
// and ResetGameState puts them back; test_main calls it before each test,
// so a fixture needs nothing of its own for what the game keeps in globals.
#pragma once

// Once per process, after HeadlessInit and before the first test.
void TakeGameStartValues();
// The game as a fresh process has it: the working directory of the start,
// no song, no keys held, no sprite loaded, and every game global at its
// start value (the bitmaps made at start-up stay).
void ResetGameState();
