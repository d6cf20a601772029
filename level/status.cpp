// Status screens (stand-in until the screens land).
#include "level/status.h"

// Stand-in: no status screen yet.
void ShowStatusScreen() {}
// Stand-in: no talk box yet.
void WaitDialogue() {}
