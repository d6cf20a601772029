// MIREL.SAV: the file as start-up opens it, then each of its five slots unpacked.
#include <string.h>

#include "fuzz/fuzz_support.h"
#include "level/progress.h"
#include "shell/files.h"
#include "shell/gameconfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInit();
  WriteFuzzFile("mirel.sav", data, size);
  OpenSaveFile();
  for (int slot = 0; slot < 5; slot++) {
    SaveSlotIndex = static_cast<uint8_t>(slot);
    ReadSaveSlot();
  }
  SaveSlotIndex = 5;
  return 0;
}
