// Player drawing (stand-in until the animation lands: nothing is drawn).
#include "level/playerdraw.h"

// Stand-in: the hero's animation.
void AnimateZovak() {}
// Stand-in: the princess's animation.
void AnimateLirae() {}
// Stand-in: shields.
void DrawShield(int32_t, int32_t) {}
