// Status screens (stand-in until they land: no screen, and quitting is refused).
#include "level/status.h"

// Stand-in: the game-over screen.
void ShowGameOver() {}
// Stand-in: the quit box answers no.
int32_t ConfirmQuit() {
  return 0;
}
