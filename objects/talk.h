// Talk, sign and story-flag objects.
#pragma once
#include <stdint.h>

// 0 none, 1..3: the talk message the play loop shows next (WaitDialogue).
extern int32_t TalkRequest;
// Stand-in: the message numbers of the three talk requests.
extern int32_t TalkMessages[3];
