// The FLI/FLC player over an archive entry: every frame, twice round with the
// loop on, copied to a screen-sized bitmap as the player does.
#include <allegro.h>

#include "fuzz/fuzz_support.h"
#include "media/fli.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInit();
  FliEntryIndex = UseFuzzArchive("ANIM", data, size);
  if (OpenFli() != FLI_OK) {
    return 0;
  }
  for (int i = 0; i < 64; i++) {
    if (NextFliFrame(1) != FLI_OK) {
      break;
    }
    if (FliBitmap != nullptr && FliBmpDirtyFrom <= FliBmpDirtyTo) {
      blit(FliBitmap, screen, 0, FliBmpDirtyFrom, 0, FliBmpDirtyFrom, FliBitmap->w,
           FliBmpDirtyTo - FliBmpDirtyFrom + 1);
    }
  }
  CloseFli();
  return 0;
}
