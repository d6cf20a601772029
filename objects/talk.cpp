// Talk, sign and story-flag objects (stand-in: the talk request only).
#include "objects/talk.h"

int32_t TalkRequest = 0;
