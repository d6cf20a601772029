// Writers for PCX images, RIFF WAVE, Standard MIDI Files and FLI/FLC animations.
#include "tools/media_writers.h"

#include <allegro.h>
#include <string.h>

// Low byte first; the casts drop bits above 16, so 0x12345 is written 45 23.
void PutLE16(std::vector<uint8_t>* out, uint32_t v) {
  out->push_back(static_cast<uint8_t>(v));
  out->push_back(static_cast<uint8_t>(v >> 8));
}

void PutLE32(std::vector<uint8_t>* out, uint32_t v) {
  PutLE16(out, v & 0xFFFF);
  PutLE16(out, v >> 16);
}

namespace {

// Big-endian, as Standard MIDI File headers and track lengths need.
void PutBE16(std::vector<uint8_t>* out, uint32_t v) {
  out->push_back(static_cast<uint8_t>(v >> 8));
  out->push_back(static_cast<uint8_t>(v));
}

void PutBE32(std::vector<uint8_t>* out, uint32_t v) {
  PutBE16(out, v >> 16);
  PutBE16(out, v & 0xFFFF);
}

// Copies exactly four bytes, so id must have at least four characters.
void PutId(std::vector<uint8_t>* out, const char* id) {
  for (int i = 0; i < 4; i++) {
    out->push_back(static_cast<uint8_t>(id[i]));
  }
}

}  // namespace

// The length counts only the bytes, not the eight-byte id and length header before them.
void PutRiffChunk(std::vector<uint8_t>* out, const char* id, const std::vector<uint8_t>& bytes) {
  PutId(out, id);
  PutLE32(out, static_cast<uint32_t>(bytes.size()));
  out->insert(out->end(), bytes.begin(), bytes.end());
}

std::vector<uint8_t> WaveFileBytes(int channels, int bits, int rate, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> fmt;
  // Format tag 1 is PCM. The byte rate is rate times frame size: 22050 Hz, 2 channels and 16 bits
  // give 88200, with a block align of 4.
  PutLE16(&fmt, 1);
  PutLE16(&fmt, static_cast<uint32_t>(channels));
  PutLE32(&fmt, static_cast<uint32_t>(rate));
  PutLE32(&fmt, static_cast<uint32_t>(rate * channels * bits / 8));
  PutLE16(&fmt, static_cast<uint32_t>(channels * bits / 8));
  PutLE16(&fmt, static_cast<uint32_t>(bits));
  std::vector<uint8_t> body;
  PutId(&body, "WAVE");
  PutRiffChunk(&body, "fmt ", fmt);
  PutRiffChunk(&body, "data", data);
  std::vector<uint8_t> out;
  // The RIFF chunk wraps "WAVE" and both chunks, so its length is the file size minus eight.
  PutRiffChunk(&out, "RIFF", body);
  return out;
}

// Seven bits per byte, most significant group first, with the top bit set on every byte but the
// last. 200 splits into groups 0x48 and 0x01 and is written 0x81 0x48. A 32-bit value needs at
// most five groups.
void PutVarLen(std::vector<uint8_t>* out, uint32_t value) {
  uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = value & 0x7F;
    value >>= 7;
  } while (value != 0 && n < 5);
  while (n > 0) {
    n--;
    out->push_back(static_cast<uint8_t>(groups[n] | (n > 0 ? 0x80 : 0)));
  }
}

void SmfTrack::Delta(uint32_t ticks) {
  PutVarLen(&bytes, ticks);
}

void SmfTrack::Event(uint32_t delta, std::initializer_list<uint8_t> data) {
  Delta(delta);
  bytes.insert(bytes.end(), data.begin(), data.end());
}

// Meta event FF 51 with a 24-bit tempo; 500000 microseconds per beat is written 07 A1 20.
void SmfTrack::Tempo(uint32_t delta, uint32_t us) {
  Event(delta, {0xFF, 0x51, 0x03, static_cast<uint8_t>(us >> 16), static_cast<uint8_t>(us >> 8),
                static_cast<uint8_t>(us)});
}

// Meta event FF 2F 00 marks the end of a track.
void SmfTrack::End(uint32_t delta) {
  Event(delta, {0xFF, 0x2F, 0x00});
}

SmfTrack MetronomeTrack(int beats, int division) {
  SmfTrack t;
  uint32_t half = static_cast<uint32_t>(division / 2);
  for (int b = 0; b < beats; b++) {
    uint8_t note = static_cast<uint8_t>(60 + b % 12);
    // Each note-on comes half a beat after the previous note-off, so beats are a full division
    // apart; the first starts at tick 0. Beat 13 plays note 61.
    t.Event(b == 0 ? 0 : half, {0x90, note, 100});
    t.Event(0, {0x99, 36, 90});
    t.Event(half, {0x80, note, 0});
  }
  t.End(0);
  return t;
}

std::vector<uint8_t> SmfFileBytes(int format, int division, const std::vector<SmfTrack>& tracks) {
  std::vector<uint8_t> out;
  PutId(&out, "MThd");
  // The header chunk length is always 6: format, track count and division.
  PutBE32(&out, 6);
  PutBE16(&out, static_cast<uint32_t>(format));
  PutBE16(&out, static_cast<uint32_t>(tracks.size()));
  PutBE16(&out, static_cast<uint32_t>(division));
  for (const SmfTrack& t : tracks) {
    PutId(&out, "MTrk");
    PutBE32(&out, static_cast<uint32_t>(t.bytes.size()));
    out.insert(out.end(), t.bytes.begin(), t.bytes.end());
  }
  return out;
}

std::vector<uint8_t> FliFileBytes(int magic, int width, int height, int speed,
                                  const std::vector<FliFrameSpec>& frames) {
  std::vector<uint8_t> body;
  for (const FliFrameSpec& f : frames) {
    std::vector<uint8_t> chunks;
    for (const FliChunk& c : f.chunks) {
      // A chunk's size includes its own six-byte header.
      PutLE32(&chunks, static_cast<uint32_t>(c.bytes.size() + 6));
      PutLE16(&chunks, static_cast<uint32_t>(c.type));
      chunks.insert(chunks.end(), c.bytes.begin(), c.bytes.end());
    }
    // A frame's size is its 16-byte header (size, type, chunk count, eight zero bytes) plus its
    // chunks.
    PutLE32(&body, static_cast<uint32_t>(chunks.size() + 16));
    PutLE16(&body, static_cast<uint32_t>(f.type));
    PutLE16(&body, static_cast<uint32_t>(f.chunks.size()));
    body.resize(body.size() + 8, 0);
    body.insert(body.end(), chunks.begin(), chunks.end());
  }
  std::vector<uint8_t> out;
  // The file header is padded to 128 bytes, and the stored size covers it and every frame.
  PutLE32(&out, static_cast<uint32_t>(128 + body.size()));
  PutLE16(&out, static_cast<uint32_t>(magic));
  PutLE16(&out, static_cast<uint32_t>(frames.size()));
  PutLE16(&out, static_cast<uint32_t>(width));
  PutLE16(&out, static_cast<uint32_t>(height));
  PutLE16(&out, 8);  // depth
  PutLE16(&out, 0);  // flags
  // FLC holds the speed in 32 bits, FLI in 16.
  if (magic == 0xAF12) {
    PutLE32(&out, static_cast<uint32_t>(speed));
  } else {
    PutLE16(&out, static_cast<uint32_t>(speed));
  }
  out.resize(128, 0);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

FliChunk FliBrunChunk(const std::vector<uint8_t>& pixels, int width, int height) {
  // Each line: a packet count byte (unused by readers), then packets; a run
  // of equal bytes as a positive count, else a literal copy as a negative one.
  FliChunk c{15, {}};
  for (int y = 0; y < height; y++) {
    const uint8_t* line = pixels.data() + static_cast<size_t>(y) * width;
    // The count byte's place is saved so it can be filled in once the line's packets are counted.
    size_t countAt = c.bytes.size();
    c.bytes.push_back(0);
    int packets = 0;
    int x = 0;
    while (x < width) {
      int run = 1;
      while (x + run < width && run < 127 && line[x + run] == line[x]) {
        run++;
      }
      // Runs shorter than three go into literals, since a two-byte run packet saves nothing. For A
      // B C C C the packets are 0xFE A B, then 3 C: two packets.
      if (run >= 3) {
        c.bytes.push_back(static_cast<uint8_t>(run));
        c.bytes.push_back(line[x]);
        x += run;
      } else {
        int lit = 0;
        // The literal grows until a run of three equal bytes starts or 127 bytes are taken;
        // because run was below three, at least one byte is always taken.
        while (x + lit < width && lit < 127) {
          int r = 1;
          while (x + lit + r < width && r < 3 && line[x + lit + r] == line[x + lit]) {
            r++;
          }
          if (r >= 3) {
            break;
          }
          lit++;
        }
        // The negative count is stored as a two's complement byte, so -2 becomes 0xFE.
        c.bytes.push_back(static_cast<uint8_t>(-lit));
        c.bytes.insert(c.bytes.end(), line + x, line + x + lit);
        x += lit;
      }
      packets++;
    }
    c.bytes[countAt] = static_cast<uint8_t>(packets);
  }
  return c;
}

// Type 16 stores the pixels uncompressed.
FliChunk FliCopyChunk(const std::vector<uint8_t>& pixels) {
  return FliChunk{16, pixels};
}

FliChunk FliColourChunk(int first, const std::vector<uint8_t>& rgb, int type) {
  FliChunk c{type, {}};
  // A trailing partial triple in rgb is ignored.
  int count = static_cast<int>(rgb.size() / 3);
  PutLE16(&c.bytes, 1);  // one packet
  c.bytes.push_back(static_cast<uint8_t>(first));
  // The count is one byte, so a full 256-entry palette is written as 0.
  c.bytes.push_back(static_cast<uint8_t>(count == 256 ? 0 : count));
  for (int i = 0; i < count * 3; i++) {
    c.bytes.push_back(rgb[static_cast<size_t>(i)]);
  }
  return c;
}

std::vector<uint8_t> EncodePcx(BITMAP* bmp, const RGB* pal) {
  // Manufacturer 10, version 5, RLE encoding 1 and 8 bits per pixel, followed by the window from
  // 0,0 to width-1,height-1 and 72 dpi.
  std::vector<uint8_t> out = {10, 5, 1, 8};
  PutLE16(&out, 0);
  PutLE16(&out, 0);
  PutLE16(&out, bmp->w - 1);
  PutLE16(&out, bmp->h - 1);
  PutLE16(&out, 72);
  PutLE16(&out, 72);
  // The 48-byte 16-colour palette is unused and zeroed, then comes a reserved zero byte.
  out.resize(out.size() + 48, 0);
  out.push_back(0);
  out.push_back(1);  // one plane of 8 bits
  // Lines are padded to an even byte count, and the padding pixels are encoded as 0.
  int bytesPerLine = (bmp->w + 1) & ~1;
  PutLE16(&out, bytesPerLine);
  PutLE16(&out, 1);
  out.resize(128, 0);
  for (int y = 0; y < bmp->h; y++) {
    int x = 0;
    while (x < bytesPerLine) {
      uint8_t c = x < bmp->w ? static_cast<uint8_t>(getpixel(bmp, x, y)) : 0;
      int run = 1;
      // The count sits in the low six bits beside the 0xC0 marker, so runs stop at 63.
      while (x + run < bytesPerLine && run < 63) {
        uint8_t d = x + run < bmp->w ? static_cast<uint8_t>(getpixel(bmp, x + run, y)) : 0;
        if (d != c) {
          break;
        }
        run++;
      }
      // A lone byte of 0xC0 or more would read as a count, so it is written as a run of one.
      if (run > 1 || c >= 0xC0) {
        out.push_back(static_cast<uint8_t>(0xC0 | run));
      }
      out.push_back(c);
      x += run;
    }
  }
  // Byte 12 marks the 256-colour palette at the end; components are scaled from 0..63 to 0..252 by
  // four.
  out.push_back(12);
  for (int i = 0; i < PAL_SIZE; i++) {
    out.push_back(static_cast<uint8_t>((pal[i].r & 63) * 4));
    out.push_back(static_cast<uint8_t>((pal[i].g & 63) * 4));
    out.push_back(static_cast<uint8_t>((pal[i].b & 63) * 4));
  }
  return out;
}
