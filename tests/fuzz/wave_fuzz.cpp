// The wave loader, as archive entry and as a loose file.
#include <allegro.h>

#include "fuzz/fuzz_support.h"
#include "media/wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInit();
  int entry = UseFuzzArchive("SOUND", data, size);
  if (SAMPLE* s = LoadGlobWav(entry)) {
    destroy_sample(s);
  }
  if (SAMPLE* s = WaveFromBytes(data, size)) {
    destroy_sample(s);
  }
  return 0;
}
