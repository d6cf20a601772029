// The headless test kit: the library without a display (memory bitmaps only),
// the stepped clock, scripted keys and a scratch working directory.
#pragma once
#include <allegro.h>
#include <stdint.h>

#include <string>
#include <vector>

// Once per process: SYSTEM_NONE, 8-bit colour, `screen` and `buffer` as
// 320x200 memory bitmaps, the game's timers on the stepped clock, scripted keys.
void HeadlessInit();
// Puts the shell's settings back to their start values between tests.
void ResetShellState();

// Makes a fresh directory under /tmp and changes into it; the destructor
// changes back and removes it.
struct ScratchDir {
  ScratchDir();
  ~ScratchDir();
  std::string path;
  std::string previous;
};

std::vector<uint8_t> ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool FileExists(const std::string& path);
// The stand-in data set built next to the tests.
std::string GameDataDir();

// While it lives, this thread opens files as their mode bits say, even as
// root (which otherwise reads a file of mode 000 all the same): a file
// another user owns, as a player meets it. `ok` when that could be set up.
struct ModeBitsHold {
  ModeBitsHold();
  ~ModeBitsHold();
  uint32_t saved[2][3] = {};  // the thread's capability sets, put back at the end
  bool ok = false;
};

// The loaded sound effect or voice whose sample this is, as a play hook sees
// it; -1 when none is.
int SoundEffectOf(const SAMPLE* s);
int VoiceOf(const SAMPLE* s);
