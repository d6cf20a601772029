// Wave loader (stand-in until the sound task lands: nothing loads).
#include "media/wave.h"

SAMPLE* LoadGlobWav(int) {
  return nullptr;
}
SAMPLE* LoadWaveFile(const char*) {
  return nullptr;
}
