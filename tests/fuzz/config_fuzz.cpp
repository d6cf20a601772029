// config.cfg as start-up reads it.
#include "fuzz/fuzz_support.h"
#include "shell/config.h"
#include "support/headless.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInit();
  // Shell state is reset on every run, because FuzzInit resets it only on its first call.
  ResetShellState();
  WriteFuzzFile("config.cfg", data, size);
  // ReadConfig's results in both are left unchecked.
  int midi = -1, digital = -1;
  ReadConfig(&midi, &digital);
  return 0;
}
