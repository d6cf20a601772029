// MIREL.SAV, log.txt and $result$.dat.
#include "shell/files.h"

#include <allegro.h>
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "platform/console.h"
#include "platform/path.h"
#include "shell/gameconfig.h"
#include "shell/startup.h"

namespace {
const char kSaveName[] = "mirel.sav";

// A damaged save file is moved aside under the first free name mirelNN.bad
// before an empty one takes its place: its whole slots are not lost with it.
// False (and nothing moved) when no name is free or the move fails.
bool KeepDamagedSave(char* kept, size_t size) {
  int n = 0;
  for (; n < 100; n++) {
    snprintf(kept, size, "mirel%02d.bad", n);
    if (!DataFileExists(kept)) {
      break;
    }
  }
  if (n == 100) {
    return false;
  }
  return rename(ResolveDataPath(kSaveName).c_str(), ResolveDataPath(kept).c_str()) == 0;
}

// The warnings go to the shell screen, where the key is waited for, and to
// the console; lines fit the message box (35 characters). True when the
// damaged file was kept aside.
bool KeepAsideWithWarning() {
  long size = DataFileSize(kSaveName);
  char kept[16];
  if (!KeepDamagedSave(kept, sizeof kept)) {
    LogLinef("OpenSaveFile: MIREL.SAV (%ld bytes) is too small or corrupted and could not be kept aside; "
             "it is left as it is until the next save\n",
             size);
    ShellMessage(
        "WARNING -- MIREL.SAV is too small\nor has become corrupted, and no\ncopy of it could be kept!  "
        "It is\nleft as it is; the slots start\nempty.  A save will replace it.",
        0);
    return false;
  }
  char where[4096];
  if (getcwd(where, sizeof where) == nullptr) {
    snprintf(where, sizeof where, ".");
  }
  LogLinef("OpenSaveFile: MIREL.SAV (%ld bytes) is too small or corrupted; kept as %s/%s\n", size, where, kept);
  char text[200];
  snprintf(text, sizeof text,
           "WARNING -- MIREL.SAV is too small\nor has become corrupted!  It was\nkept as %s in the data\n"
           "folder; the slots start empty.",
           kept);
  ShellMessage(text, 0);
  return true;
}

}  // namespace

void OpenSaveFile() {
  bool damaged = false;
  FILE* f = OpenDataFile(kSaveName, "rb");
  if (f != nullptr) {
    size_t records = fread(SaveSlots, 1024, 5, f);
    fclose(f);
    if (records == 5) {
      return;
    }
    damaged = true;
  }
  memset(SaveSlots, 0, sizeof SaveSlots);
  if (damaged && !KeepAsideWithWarning()) {
    return;  // not kept aside: not overwritten either
  }
  if (!WriteFileAtomic(kSaveName, SaveSlots, sizeof SaveSlots)) {
    LogLine("OpenSaveFile: MIREL.SAV could not be created\n");
    ShellMessage(
        "----------------------------------\nWARNING -- MIREL.SAV could not be\ncreated!  Data may not be "
        "saved!\n----------------------------------",
        0);
  }
}

bool WriteSaveFile() {
  if (SaveSlotIndex > 4) {
    return true;
  }
  return WriteSaveImage(SaveSlots);
}

bool WriteSaveImage(const uint8_t (*slots)[1024]) {
  // Written whole under a temporary name and renamed, so a failed write never
  // costs the slots already on disk.
  if (!WriteFileAtomic(kSaveName, slots, sizeof SaveSlots)) {
    // The log may not be writable either: the terminal hears of it too.
    const char* why = strerror(errno);
    fprintf(stderr, "MIREL.SAV could not be written (%s): the game was not saved; the old file is kept.\n", why);
    LogLinef("WriteSaveFile: MIREL.SAV could not be written (%s); the old file is kept\n", why);
    return false;
  }
  return true;
}

void LogLine(const char* text) {
  if (!LogEnabled) {
    return;
  }
  FILE* f = OpenDataFile("log.txt", "a");
  if (f == nullptr) {
    return;
  }
  fputs(text, f);
  fclose(f);
}

void LogLinef(const char* format, ...) {
  if (!LogEnabled) {
    return;
  }
  char text[1024];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  LogLine(text);
}

void FatalExit(const char* text) {
  LogLine(text);
  allegro_exit();
  ConsolePrint(text);
  exit(1);
}

void WriteRestartStatus(int code) {
  FILE* f = OpenDataFile("$result$.dat", "wb");
  if (f == nullptr) {
    ConsolePrint("FATAL ERROR: Restart status file creation failed!\nDisk write-protect/full?\n");
    exit(1);
  }
  fputc(code & 0xFF, f);
  fclose(f);
  QuitRequested = -1;
}
