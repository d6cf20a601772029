// Level-loading data of the stand-in set: the loading screen's sound. The
// loading picture is one of the named backgrounds.
// Temporary: the sound step of the data set brings SOUND255 with the other
// effects; this one goes when that step lands.
#include <math.h>
#include <stdint.h>

#include "tools/dataset.h"

namespace {

void Put32(std::vector<uint8_t>* out, uint32_t v) {
  for (int i = 0; i < 4; i++) {
    out->push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
}

void Put16(std::vector<uint8_t>* out, uint16_t v) {
  out->push_back(static_cast<uint8_t>(v));
  out->push_back(static_cast<uint8_t>(v >> 8));
}

// A short falling chirp, 8-bit mono PCM at 11025 Hz.
std::vector<uint8_t> LoadingChirp() {
  const uint32_t rate = 11025;
  const uint32_t n = rate / 2;
  std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
  Put32(&wav, 36 + n);
  for (char c : std::string("WAVEfmt ")) {
    wav.push_back(static_cast<uint8_t>(c));
  }
  Put32(&wav, 16);
  Put16(&wav, 1);
  Put16(&wav, 1);
  Put32(&wav, rate);
  Put32(&wav, rate);
  Put16(&wav, 1);
  Put16(&wav, 8);
  for (char c : std::string("data")) {
    wav.push_back(static_cast<uint8_t>(c));
  }
  Put32(&wav, n);
  double phase = 0;
  for (uint32_t i = 0; i < n; i++) {
    double f = 880.0 - 600.0 * i / n;
    phase += 2 * M_PI * f / rate;
    double fade = 1.0 - static_cast<double>(i) / n;
    wav.push_back(static_cast<uint8_t>(lround(128 + 90 * fade * sin(phase))));
  }
  return wav;
}

}  // namespace

void AddLoadingData(DataSet* set) {
  AddEntry(set, "SOUND255", LoadingChirp());
}
