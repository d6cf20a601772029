// Stand-in until the player step lands (this file goes with it).
#include "level/motion.h"

void PlayerMotion() {}
int32_t IsWallAhead(int32_t) { return 0; }
void KillPlayer() {}
