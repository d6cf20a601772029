// Demos: one level played from recorded input. The file holds the seed, the
// level and one input byte per frame; the frame end stores or supplies the
// bytes (DemoBuffer), the input layer decodes them.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <vector>

// Thirty minutes and nine seconds of 15 ms frames.
constexpr int32_t kDemoRecordBytes = 120600;
constexpr size_t kDemoHeaderBytes = 18;

extern int32_t DemoLength;  // N, the input bytes of the demo
extern uint8_t DemoNumber;  // 0..3: the next playback is "DEMO%d.DMO" with DemoNumber + 1
// -1 from a demo's start until its first level load: that load is a fresh
// one; a lost life later in the demo reloads the level as in normal play.
extern int32_t DemoFreshLoad;
// Null: recording writes "DEMO.DMO" and playback reads "DEMO%d.DMO". The
// headless runner names its own file here.
extern const char* DemoFileName;

// "JEXDEMO", the file's first bytes.
extern const char kDemoMagic[7];

enum DemoParseResult { DEMO_OK = 0, DEMO_SHORT, DEMO_BAD_MAGIC, DEMO_BAD_LEVEL };
struct DemoHeader {
  uint32_t seed;
  uint8_t level;
  int32_t length;  // N as the header gives it
};
// Reads a demo file image. With DEMO_OK, input holds N bytes: the file's,
// then zeros where the file ends early.
DemoParseResult ParseDemo(const uint8_t* data, size_t size, DemoHeader* header, std::vector<uint8_t>* input);
// Reads the demo at path into DemoBuffer; sets the level to play and
// DemoLength, and returns the seed. A missing or bad file is fatal.
void LoadDemo(const char* path, uint32_t* seed);
// Creates the file and writes the header; the 120600-byte buffer collects
// the frames. A file that cannot be created is fatal.
void BeginDemoRecord(const char* path, uint32_t seed);
// Writes N = DemoFrameCounter (at most the buffer) and the first N bytes.
void EndDemoRecord();
void FreeDemoBuffer();
// The start of a demo level (record or playback): logs, opens the file and
// returns the seed to use (seed itself when recording).
uint32_t StartDemo(uint32_t seed);
// True once recording has filled its buffer: the recording ends there.
bool DemoRecordFull();
// The playback end test of every frame: the recorded length reached, or one
// of the four action keys down on the real keyboard or joystick.
bool DemoPlaybackEnds();
// The loop's exit: writes a recording, frees the buffer, steps DemoNumber
// and switches playback off.
void FinishDemo();
// Counters that outlive a level and decide draws or behaviour go back to
// their start values, so a demo plays the same after any earlier play.
void ResetDemoCarryOver();
