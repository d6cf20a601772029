// Talk, sign and story-flag objects: talk signs and people, the story
// point, the partner switch, the announcer, the runner and the warning.
#pragma once
#include <stdint.h>

// 0 none, 1..3: the talk message the play loop shows next (WaitDialogue).
extern int32_t TalkRequest;
// The message numbers of the three talk requests.
extern int32_t TalkMessages[3];

void ObjScriptedBlastRun();  // 139
void ObjRunner166Run();      // 166
void ObjWarningSignRun();    // 257
void ObjStoryFlagRun();      // 281
void ObjTalkSequenceRun();   // 291
void ObjTalkSignRun();       // 295..299
// One step of the partner switch in CurrentObject.
void TalkSequenceStep();
