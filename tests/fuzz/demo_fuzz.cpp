// libFuzzer target for the demo file reader: any bytes are refused or read
// whole, never read past their end, and a read demo holds exactly N bytes.
#include <stdint.h>
#include <stdlib.h>

#include <vector>

#include "level/demo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DemoHeader header{};
  std::vector<uint8_t> input;
  DemoParseResult r = ParseDemo(data, size, &header, &input);
  if (r == DEMO_OK && input.size() != static_cast<size_t>(header.length)) {
    abort();
  }
  return 0;
}
