// MIREL.SAV, log.txt and $result$.dat.
#include "shell/files.h"

#include <allegro.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/console.h"
#include "platform/path.h"
#include "shell/gameconfig.h"

namespace {
const char kSaveName[] = "mirel.sav";
}

void OpenSaveFile() {
  FILE* f = OpenDataFile(kSaveName, "rb");
  if (f != nullptr) {
    size_t records = fread(SaveSlots, 1024, 5, f);
    fclose(f);
    if (records == 5) {
      return;
    }
    ConsolePrint(
        "WARNING -- MIREL.SAV is too small or has become\ncorrupted!  MIREL.SAV will now be "
        "deleted and all save data\nwill be lost.\nPress any key to continue.");
    ConsoleKeyWait();
  }
  memset(SaveSlots, 0, sizeof SaveSlots);
  if (!WriteFileAtomic(kSaveName, SaveSlots, sizeof SaveSlots)) {
    ConsolePrint(
        "----------------------------------\nWARNING -- MIREL.SAV could not be created!\nData "
        "may not be saved!\nPress any key to continue\n----------------------------------\n");
    ConsoleKeyWait();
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
    LogLine("WriteSaveFile: MIREL.SAV could not be written; the old file is kept\n");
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
