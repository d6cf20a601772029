// JGA level files: the reader's checks, and a file it takes written back the same.
#include <stdlib.h>

#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "level/jga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInit();
  JgaLevel level;
  std::string why;
  if (DecodeJga(data, size, &level, &why) != JGA_OK) {
    return 0;
  }
  std::vector<uint8_t> again = EncodeJga(level);
  JgaLevel back;
  if (DecodeJga(again.data(), again.size(), &back, &why) != JGA_OK || back.grid != level.grid ||
      back.title != level.title || back.objects.size() != level.objects.size()) {
    abort();
  }
  return 0;
}
