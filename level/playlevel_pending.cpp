// Stand-in until the play loop lands (this file goes with it).
#include "level/playlevel.h"

int32_t GameOverPending = 0;
void PlayLevel() {}
void ContinueLevelSetup() {}
void LoseLife() {}

// Stand-in: the loop's pose request and debug words.
int32_t PoseRequest48 = 0;
int32_t Debug0 = 0, Debug1 = 0;
