// PLAYLIST, the song-to-CD-track map.
#include "fuzz/fuzz_support.h"
#include "media/music.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInit();
  // ReadPlaylist reads this file from the working directory; its result goes unchecked.
  WriteFuzzFile("PLAYLIST", data, size);
  ReadPlaylist();
  return 0;
}
