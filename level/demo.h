// Demo recording and playback: the demo files and their input bytes.
#pragma once
#include <stdint.h>

// Frames of the demo that plays (or was recorded).
extern int32_t DemoLength;
// 0..3: the next demo to play is "DEMO%d.DMO" with DemoNumber + 1.
extern uint8_t DemoNumber;

// Stand-in: creates the demo file and its buffer.
void BeginDemoRecord(const char* path, uint32_t seed);
// Stand-in: reads a demo file; replaces *seed by the recorded one.
void LoadDemo(const char* path, uint32_t* seed);
// Stand-in: writes the recorded frames and closes the file.
void EndDemoRecord();
