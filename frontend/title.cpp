// Title menu (stand-in: the item count only).
#include "frontend/title.h"

uint8_t TitleMenuItemCount = 3;
// Stand-in: the title's confirm latch.
int TitleEnterLatch = 0;
