// The level-source parser of the data-set builder: what it accepts must be a
// file the game reads back.
#include <stdlib.h>

#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "level/jga.h"
#include "tools/levelsource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInit();
  std::string text(reinterpret_cast<const char*>(data), size);
  JgaLevel level;
  std::string error;
  if (!ParseLevelSource(text, &level, &error)) {
    return 0;
  }
  std::vector<uint8_t> bytes = EncodeJga(level);
  JgaLevel back;
  std::string why;
  if (DecodeJga(bytes.data(), bytes.size(), &back, &why) != JGA_OK) {
    abort();
  }
  return 0;
}
