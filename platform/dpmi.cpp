// Memory service stand-ins: no-op locking and /proc figures for free memory.
#include "platform/dpmi.h"

#include <stdio.h>
#include <string.h>

// Called by start-up and the MIDI and FLI players before installing timer
// callbacks; the DOS build locked the pages with the DPMI host.
void LockMemory(const void*, size_t) {}

// Called by debug overlays; the DOS build asked the DPMI host for free pages.
long FreeMemoryKb() {
  FILE* f = fopen("/proc/meminfo", "r");
  if (f == nullptr) {
    return 0;
  }
  char line[128];
  long kb = 0;
  while (fgets(line, sizeof line, f) != nullptr) {
    if (strncmp(line, "MemAvailable:", 13) == 0) {
      sscanf(line + 13, "%ld", &kb);
      break;
    }
  }
  fclose(f);
  return kb;
}
