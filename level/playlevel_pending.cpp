// Stand-in until the play loop lands (this file goes with it).
#include "level/playlevel.h"

int32_t GameOverPending = 0;
// Stand-in: the pose requests, until the loop that reads them lands.
int32_t PoseRequest48 = 0, PoseRequest64 = 127;
void PlayLevel() {}
void ContinueLevelSetup() {}
void LoseLife() {}
