// Stand-in until the play loop lands (this file goes with it).
#include "level/playlevel.h"

int32_t GameOverPending = 0;
void PlayLevel() {}
void ContinueLevelSetup() {}
void LoseLife() {}
