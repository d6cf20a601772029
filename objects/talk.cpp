// Talk, sign and story-flag objects (stand-in: the talk request only).
#include "objects/talk.h"

int32_t TalkRequest = 0;
// Stand-in: the talk objects set these.
int32_t TalkMessages[3] = {0, 0, 0};
