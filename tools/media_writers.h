// Writers for the image, sound and animation formats of the stand-in data
// set: PCX, RIFF WAVE, Standard MIDI Files and FLI/FLC. The tests build their
// fixtures with them too.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

// Little-endian numbers appended to out (the low 16 or 32 bits of v).
void PutLE16(std::vector<uint8_t>* out, uint32_t v);
void PutLE32(std::vector<uint8_t>* out, uint32_t v);

// An 8-bit PCX image of the bitmap with the palette (components 0-63).
struct BITMAP;
struct RGB;
std::vector<uint8_t> EncodePcx(BITMAP* bmp, const RGB* pal);

// A RIFF WAVE file with one "fmt " chunk (PCM) and one "data" chunk.
std::vector<uint8_t> WaveFileBytes(int channels, int bits, int rate, const std::vector<uint8_t>& data);
// Any chunk, for hand-made files: id, little-endian length, bytes.
void PutRiffChunk(std::vector<uint8_t>* out, const char* id, const std::vector<uint8_t>& bytes);

// One track of a Standard MIDI File, built event by event. Times are deltas
// in ticks before each event.
struct SmfTrack {
  std::vector<uint8_t> bytes;
  void Delta(uint32_t ticks);
  void Event(uint32_t delta, std::initializer_list<uint8_t> data);
  void Tempo(uint32_t delta, uint32_t microsecondsPerBeat);
  void End(uint32_t delta);
};
std::vector<uint8_t> SmfFileBytes(int format, int division, const std::vector<SmfTrack>& tracks);
// A plain track: a note on channel 0 at every beat (60 + beat % 12), held for
// half a beat, and a drum on channel 9 with it.
SmfTrack MetronomeTrack(int beats, int division);
void PutVarLen(std::vector<uint8_t>* out, uint32_t value);

// One frame of an FLI/FLC animation: its chunks, each a type and the bytes
// after the 6-byte chunk header.
struct FliChunk {
  int type;
  std::vector<uint8_t> bytes;
};
struct FliFrameSpec {
  std::vector<FliChunk> chunks;
  int type = 0xF1FA;
};
// magic 0xAF11 (FLI, speed in 1/70 s) or 0xAF12 (FLC, speed in ms).
std::vector<uint8_t> FliFileBytes(int magic, int width, int height, int speed,
                                  const std::vector<FliFrameSpec>& frames);
// Chunk bodies.
FliChunk FliBrunChunk(const std::vector<uint8_t>& pixels, int width, int height);
FliChunk FliCopyChunk(const std::vector<uint8_t>& pixels);
// Palette chunk (type 11, 6-bit components) setting entries first.. from rgb triples.
FliChunk FliColourChunk(int first, const std::vector<uint8_t>& rgb, int type = 11);
