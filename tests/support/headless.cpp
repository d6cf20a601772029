// Headless test kit.
#include "support/headless.h"

#include <errno.h>
#include <linux/capability.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <iterator>

#include "level/hud.h"
#include "level/pickups.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/sound.h"
#include "platform/timer.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

// The static flag makes every later call a no-op; if the library cannot start, the whole process
// exits, since no test can run without it.
void HeadlessInit() {
  static bool done = false;
  if (done) {
    return;
  }
  done = true;
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
    fprintf(stderr, "headless: install_allegro failed: %s\n", allegro_error);
    exit(1);
  }
  // The depth is set before any bitmap is made, so all of them are 8-bit; no conversion keeps
  // loaded palette indices as they are.
  set_color_depth(8);
  set_color_conversion(COLORCONV_NONE);
  screen = create_bitmap(320, 200);
  buffer = create_bitmap(320, 200);
  lpBack = create_bitmap(1, 1);
  clear_bitmap(screen);
  clear_bitmap(buffer);
  SetSteppedClock(true);
  InstallGameTimers();
  UseScriptedKeys(true);
}

// Example defaults traced through the key name table: KeyJump 0x78 is scancode 120, "RIGHT CONTROL
// KEY"; KeyRecenter 0x0F is 15, "TAB"; KeyItemUse 0x36 is 54; KeyEquip 0x39 is 57. Button masks
// 0x10, 0x20, 0x40 and 0x80 read as joystick buttons 1 to 4.
void ResetShellState() {
  InputLockAll = InputLockMove = 0;
  JoystickPresent = 0;
  JoystickBits = 0;
  JoystickMode = 0;
  JoystickFirstInit = -1;
  DemoRecord = DemoPlayback = 0;
  DemoInputByte = 0;
  DemoBuffer = nullptr;
  DemoBufferLength = 0;
  DemoFrameCounter = 0;
  TwoPlayerMode = 0;
  DebugMode = 0;
  ShowFps = 0;
  EditorMode = 0;
  QuitRequested = 0;
  LogEnabled = 0;
  SaveSlotIndex = 5;
  KeyItemUse = 0x36;
  KeyJump = 0x78;
  KeyEquip = 0x39;
  KeyRecenter = 0x0F;
  ButtonItemUse = 0x10;
  ButtonJump = 0x40;
  ButtonEquip = 0x20;
  ButtonRecenter = 0x80;
  MusicFadeActive = 0;
  SlowedMidiSpeed = SavedMidiSpeed = 0;
  MusicSlowdown = 0;
  MidiFailSafe = 1;
  MusicCheckDue = 0;
  MusicCheckRequest = 0;
  MidiPos = -1;
  MidiNewSpeed = -1;
  ScreenshotLatch = 0;
  ClockPaused = 0;
  // The screen loop's first reset and the fail-safe's first song would look
  // their families up in an archive.
  SoundEffectsBase = 0;
  SongLoadedOnce = -1;
  MusicBase = 0;
  UseScriptedKeys(true);
}

// If getcwd fails, "/tmp" is kept as the place to return to; mkdtemp fills the XXXXXX of the local
// array, and a failed chdir aborts.
ScratchDir::ScratchDir() {
  char cwd[4096];
  previous = getcwd(cwd, sizeof cwd) != nullptr ? cwd : "/tmp";
  char templ[] = "/tmp/mirel-test-XXXXXX";
  path = mkdtemp(templ);
  if (chdir(path.c_str()) != 0) {
    abort();
  }
}

// The directory is left before it is removed, so the process never stands in a deleted directory;
// a failed removal is only reported.
ScratchDir::~ScratchDir() {
  if (chdir(previous.c_str()) != 0) {
    abort();
  }
  std::string cmd = "rm -rf '" + path + "'";
  if (system(cmd.c_str()) != 0) {
    fprintf(stderr, "could not remove %s\n", path.c_str());
  }
}

// A file that cannot be opened gives an empty vector, the same as an empty file; it is read in
// 4096-byte chunks until fread returns 0.
std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::vector<uint8_t> out;
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) {
    return out;
  }
  uint8_t chunk[4096];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) {
    out.insert(out.end(), chunk, chunk + n);
  }
  fclose(f);
  return out;
}

// A file that cannot be opened aborts the run; an empty vector still creates or truncates the file
// to zero bytes.
void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  if (f == nullptr) {
    abort();
  }
  if (!bytes.empty()) {
    fwrite(bytes.data(), 1, bytes.size(), f);
  }
  fclose(f);
}

// True for any path that stat succeeds on, directories included.
bool FileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string GameDataDir() { return MIREL_GAMEDATA_DIR; }

// Capabilities are the thread's own: the two that pass over mode bits are
// dropped from the effective set and raised again from the permitted one.
ModeBitsHold::ModeBitsHold() {
  // saved holds two data structs of three 32-bit sets each, as capability version 3 uses.
  static_assert(sizeof saved == 2 * sizeof(__user_cap_data_struct));
  __user_cap_header_struct head = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2];
  // If capget fails, ok stays false and capset is never tried.
  ok = syscall(SYS_capget, &head, data) == 0;
  memcpy(saved, data, sizeof saved);
  data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
  ok = ok && syscall(SYS_capset, &head, data) == 0;
}

// Restores the saved sets without checking the result.
ModeBitsHold::~ModeBitsHold() {
  __user_cap_header_struct head = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2];
  memcpy(data, saved, sizeof data);
  syscall(SYS_capset, &head, data);
}

namespace {
// The search is inclusive of last, and a slot matches only when it is loaded and holds this exact
// sample pointer; the lowest matching id wins.
int LoadedSlotOf(const SampleSlot* slots, int last, const SAMPLE* s) {
  for (int id = 0; id <= last; id++) {
    if (slots[id].loaded && slots[id].sample == s) {
      return id;
    }
  }
  return -1;
}
}  // namespace

int SoundEffectOf(const SAMPLE* s) {
  return LoadedSlotOf(SoundEffects, kLastSoundEffect, s);
}

// Passes size minus one because LoadedSlotOf treats last as inclusive.
int VoiceOf(const SAMPLE* s) {
  return LoadedSlotOf(Voices, static_cast<int>(std::size(Voices)) - 1, s);
}
