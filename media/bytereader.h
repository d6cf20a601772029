// A bounded reader over a byte span: every read is checked against the end,
// and the error flag stays set once raised (reads after it give zeros).
#pragma once
#include <stddef.h>
#include <stdint.h>
#include <string.h>

struct ByteReader {
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
  bool error = false;

  ByteReader() = default;
  ByteReader(const uint8_t* d, size_t n) : data(d), size(n) {}

  size_t Remaining() const { return error ? 0 : size - pos; }
  bool AtEnd() const { return error || pos >= size; }

  // True when n more bytes can be read; raises the error otherwise.
  bool Need(size_t n) {
    if (error || n > size - pos) {
      error = true;
      return false;
    }
    return true;
  }
  uint8_t U8() { return Need(1) ? data[pos++] : 0; }
  int8_t S8() { return static_cast<int8_t>(U8()); }
  uint16_t U16LE() {
    if (!Need(2)) return 0;
    uint16_t v = static_cast<uint16_t>(data[pos] | data[pos + 1] << 8);
    pos += 2;
    return v;
  }
  uint16_t U16BE() {
    if (!Need(2)) return 0;
    uint16_t v = static_cast<uint16_t>(data[pos] << 8 | data[pos + 1]);
    pos += 2;
    return v;
  }
  uint32_t U32LE() {
    if (!Need(4)) return 0;
    uint32_t v = static_cast<uint32_t>(data[pos]) | static_cast<uint32_t>(data[pos + 1]) << 8 |
                 static_cast<uint32_t>(data[pos + 2]) << 16 | static_cast<uint32_t>(data[pos + 3]) << 24;
    pos += 4;
    return v;
  }
  uint32_t U32BE() {
    if (!Need(4)) return 0;
    uint32_t v = static_cast<uint32_t>(data[pos]) << 24 | static_cast<uint32_t>(data[pos + 1]) << 16 |
                 static_cast<uint32_t>(data[pos + 2]) << 8 | static_cast<uint32_t>(data[pos + 3]);
    pos += 4;
    return v;
  }
  int16_t S16LE() { return static_cast<int16_t>(U16LE()); }
  int16_t S16BE() { return static_cast<int16_t>(U16BE()); }
  int32_t S32LE() { return static_cast<int32_t>(U32LE()); }
  int32_t S32BE() { return static_cast<int32_t>(U32BE()); }
  // Copies n bytes out; on a short span copies nothing and raises the error.
  bool Bytes(void* out, size_t n) {
    if (!Need(n)) return false;
    memcpy(out, data + pos, n);
    pos += n;
    return true;
  }
  // A pointer to the next n bytes, advancing past them; null on a short span.
  const uint8_t* Take(size_t n) {
    if (!Need(n)) return nullptr;
    const uint8_t* p = data + pos;
    pos += n;
    return p;
  }
  bool Skip(size_t n) {
    if (!Need(n)) return false;
    pos += n;
    return true;
  }
  bool Seek(size_t at) {
    if (error || at > size) {
      error = true;
      return false;
    }
    pos = at;
    return true;
  }
};
