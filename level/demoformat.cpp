// The demo file reader: the header and the input bytes, checked against the
// data and the level table. Kept apart from the game so the fuzzer can take it alone.
#include <string.h>

#include "level/demo.h"
#include "level/progress.h"
#include "media/bytereader.h"

const char kDemoMagic[7] = {'J', 'E', 'X', 'D', 'E', 'M', 'O'};

DemoParseResult ParseDemo(const uint8_t* data, size_t size, DemoHeader* header, std::vector<uint8_t>* input) {
  ByteReader r(data, size);
  char magic[sizeof kDemoMagic];
  if (!r.Bytes(magic, sizeof magic) || memcmp(magic, kDemoMagic, sizeof magic) != 0) {
    return DEMO_BAD_MAGIC;
  }
  header->seed = r.U32LE();
  header->level = r.U8();
  r.U8();  // three bytes written as 0, never read
  r.U16LE();
  uint32_t high = r.U8();
  uint32_t low = r.U16BE();
  if (r.error) {
    return DEMO_SHORT;
  }
  header->length = static_cast<int32_t>(high << 16 | low);
  if (header->level >= kLevelCount) {
    return DEMO_BAD_LEVEL;
  }
  // A file shorter than its header says plays the missing frames with no input.
  input->assign(static_cast<size_t>(header->length), 0);
  size_t have = r.Remaining() < input->size() ? r.Remaining() : input->size();
  if (have > 0) {
    r.Bytes(input->data(), have);
  }
  return DEMO_OK;
}
