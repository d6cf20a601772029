// Status screens (stand-in until they land: no screen, and quitting is refused).
#include "level/status.h"

// Stand-in: no status screen yet.
void ShowStatusScreen() {}
// Stand-in: no talk box yet.
void WaitDialogue() {}
// Stand-in: the game-over screen.
void ShowGameOver() {}
// Stand-in: the quit box answers no.
int32_t ConfirmQuit() {
  return 0;
}
