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

// The warnings go to the shell screen, where the key is waited for, and to
// the console; lines fit the message box (35 characters). `damage` says what
// is wrong in the box's words, `logged` in the log's. True when the damaged
// file was kept aside under the first free mirelNN.bad, its whole slots not
// lost with it.
bool KeepAsideWithWarning(const char* damage, const char* logged) {
  std::string kept;
  char text[300];
  if (!MoveAsideAsBad(kSaveName, &kept)) {
    LogLinef("OpenSaveFile: MIREL.SAV %s and could not be kept aside; it is left as it is until the next save\n",
             logged);
    snprintf(text, sizeof text,
             "WARNING -- %s\nNo copy of it could be kept!  It\nis left as it is; the slots start\n"
             "empty.  A save will replace it.",
             damage);
    ShellMessage(text, 0);
    return false;
  }
  char where[4096];
  if (getcwd(where, sizeof where) == nullptr) {
    snprintf(where, sizeof where, ".");
  }
  LogLinef("OpenSaveFile: MIREL.SAV %s; kept as %s/%s\n", logged, where, kept.c_str());
  snprintf(text, sizeof text, "WARNING -- %s\nIt was kept as %s in the\ndata folder; the slots start empty.", damage,
           kept.c_str());
  ShellMessage(text, 0);
  return true;
}

}  // namespace

void OpenSaveFile() {
  // Only a file that is not there is missing: one that is there but cannot
  // be opened or read whole (another user's, a read error, a directory) is
  // damaged, and is never overwritten.
  char damage[80] = "";
  char logged[160] = "";
  FILE* f = OpenDataFile(kSaveName, "rb");
  if (f != nullptr) {
    size_t records = fread(SaveSlots, 1024, 5, f);
    int readError = ferror(f) ? errno : 0;
    fclose(f);
    if (records == 5) {
      return;
    }
    if (readError != 0) {
      snprintf(damage, sizeof damage, "MIREL.SAV could not be\nread (%.27s)!", strerror(readError));
      snprintf(logged, sizeof logged, "could not be read (%s)", strerror(readError));
    } else {
      snprintf(damage, sizeof damage, "MIREL.SAV is too small\nor has become corrupted!");
      snprintf(logged, sizeof logged, "(%ld bytes) is too small or corrupted", DataFileSize(kSaveName));
    }
  } else if (errno != ENOENT) {
    snprintf(damage, sizeof damage, "MIREL.SAV could not be\nopened (%.25s)!", strerror(errno));
    snprintf(logged, sizeof logged, "could not be opened (%s)", strerror(errno));
  }
  memset(SaveSlots, 0, sizeof SaveSlots);
  if (damage[0] != '\0' && !KeepAsideWithWarning(damage, logged)) {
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
