// PCX images as the game loads them: the archive's image reader, then, for an
// image it takes, a background made of it (palette ranges and all).
#include <allegro.h>

#include "fuzz/fuzz_support.h"
#include "media/background.h"
#include "media/jexglob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInit();
  int entry = UseFuzzArchive("BACKG05", data, size);
  PALETTE pal;
  BITMAP* bmp = LoadPcxEntry(entry, pal);
  if (bmp == nullptr) {
    return 0;
  }
  destroy_bitmap(bmp);
  LoadBackground(5);
  DrawBackground();
  return 0;
}
