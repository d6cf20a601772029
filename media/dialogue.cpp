// Dialogue box (stand-in: the box does not exist yet, so there is nothing to reset).
#include "media/dialogue.h"

void ResetDialogue() {}

// Stand-in: the box is never visible yet.
void DrawDialogueBox() {}
// Stand-in: every message is over at once.
int RunDialogue(int, int) {
  return 0;
}
