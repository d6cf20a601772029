// Demo files (stand-in until they land: the counters only).
#include "level/demo.h"

int32_t DemoLength = 0;
uint8_t DemoNumber = 0;

// Stand-in: demo recording.
void BeginDemoRecord(const char*, uint32_t) {}
// Stand-in: demo playback keeps the seed it was given.
void LoadDemo(const char*, uint32_t*) {}
// Stand-in: demo recording.
void EndDemoRecord() {}
