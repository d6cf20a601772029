// Wave loader: reads like the library's load_wav, but over a bounded span, so
// no size in the file can make it read or allocate past the data it has.
#include "media/wave.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include "media/bytereader.h"
#include "media/jexglob.h"
#include "platform/console.h"
#include "platform/path.h"

namespace {

// The damaged-entry message shows the first 12 bytes; bytes a terminal would
// act on are shown as dots.
void ReportGarbage(const uint8_t* data, size_t size) {
  char shown[12];
  for (size_t i = 0; i < sizeof shown; i++) {
    uint8_t c = i < size ? data[i] : 0;
    shown[i] = c >= 32 && c < 127 ? static_cast<char>(c) : '.';
  }
  ConsolePrintf(
      "%c%c%c%c%c%c%c%c%c%c%c%c\nFATAL ERROR: Instead of RIFF, garbage found!\nGLOB file is probably "
      "corrupt!\n\n",
      shown[0], shown[1], shown[2], shown[3], shown[4], shown[5], shown[6], shown[7], shown[8], shown[9],
      shown[10], shown[11]);
}

}  // namespace

SAMPLE* WaveFromBytes(const uint8_t* data, size_t size) {
  if (size < 12 || memcmp(data, "RIFF", 4) != 0 || memcmp(data + 8, "WAVE", 4) != 0) {
    ReportGarbage(data, size);
    return nullptr;
  }
  ByteReader r(data, size);
  r.Skip(12);
  int channels = 1;
  int bits = 8;
  int freq = 22050;
  bool readError = false;
  SAMPLE* spl = nullptr;
  while (r.Remaining() >= 8) {
    const uint8_t* id = r.Take(4);
    uint32_t length = r.U32LE();
    size_t start = r.pos;
    size_t end = length < r.Remaining() ? start + length : r.size;
    if (memcmp(id, "fmt ", 4) == 0) {
      if (r.U16LE() != 1) {
        break;
      }
      channels = r.U16LE();
      if (channels != 1 && channels != 2) {
        break;
      }
      freq = static_cast<int>(r.U32LE());
      r.Skip(6);
      bits = r.U16LE();
      if (r.error || (bits != 8 && bits != 16)) {
        break;
      }
    } else if (memcmp(id, "data", 4) == 0) {
      uint32_t frames = length / static_cast<uint32_t>(channels);
      if (bits == 16) {
        frames /= 2;
      }
      size_t bytes = static_cast<size_t>(frames) * channels * (bits / 8);
      if (bytes > r.Remaining()) {
        readError = true;  // the data runs past the end
        break;
      }
      // A second data chunk replaces the first.
      if (spl != nullptr) {
        destroy_sample(spl);
      }
      spl = create_sample(bits, channels == 2, freq, static_cast<int>(frames));
      if (spl != nullptr) {
        const uint8_t* src = r.Take(bytes);
        if (bits == 8) {
          memcpy(spl->data, src, bytes);
        } else {
          // The library keeps 16-bit samples unsigned.
          uint16_t* out = static_cast<uint16_t*>(spl->data);
          for (size_t i = 0; i < bytes / 2; i++) {
            out[i] = static_cast<uint16_t>((src[2 * i] | src[2 * i + 1] << 8) ^ 0x8000);
          }
        }
      }
    }
    if (r.error) {
      readError = true;
      break;
    }
    // The rest of the chunk, whatever the handler read of it.
    if (r.pos < end) {
      r.Seek(end);
    }
  }
  if (readError && spl != nullptr) {
    destroy_sample(spl);
    spl = nullptr;
  }
  return spl;
}

SAMPLE* LoadGlobWav(int entry) {
  std::vector<uint8_t> bytes;
  if (!ReadArchiveEntry(entry, &bytes)) {
    return nullptr;
  }
  return WaveFromBytes(bytes.data(), bytes.size());
}

SAMPLE* LoadWaveFile(const char* name) {
  std::vector<uint8_t> bytes;
  if (!ReadDataFile(name, &bytes)) {
    return nullptr;
  }
  return WaveFromBytes(bytes.data(), bytes.size());
}
