// FLI/FLC player. The whole entry is read at the open and every frame and
// chunk is checked against it; each decoder stops at the edge of the frame
// bitmap and reads bytes missing at the end of its chunk as zeros.
#include "media/fli.h"

#include <string.h>

#include <vector>

#include "media/bytereader.h"
#include "media/jexglob.h"
#include "media/palette.h"
#include "platform/dpmi.h"
#include "platform/timer.h"

// Plays FLI/FLC animations from the archive into an 8-bit frame bitmap and a palette. OpenFli
// reads the whole entry into Entry, checks the 128-byte header, creates FliBitmap and starts a
// periodic callback that raises FliTimer. NextFliFrame then decodes one frame from Pos, and each
// chunk widens the dirty row and palette ranges. PlayFli copies just those ranges out, resets them
// and waits on FliTimer before the next frame. CloseFli stops the callback and frees everything;
// OpenFli refuses to open again until it has run.
int FliEntryIndex = 0;
int FliEntryOffset = 0;
int FliStatus = FLI_NOT_OPEN;
BITMAP* FliBitmap = nullptr;
PALETTE FliPalette;
// A range is empty while from is above to, so these sentinels make the first widening set both
// ends.
int FliBmpDirtyFrom = 0x7FFFFFFF, FliBmpDirtyTo = -1;
int FliPalDirtyFrom = 0x7FFFFFFF, FliPalDirtyTo = -1;
int FliFrame = 0;
std::atomic<int> FliTimer{0};

namespace {

constexpr int kHeaderSize = 128;
constexpr int kFrameHeaderSize = 16;
constexpr int kMaxSide = 4096;  // no real animation is larger

enum ChunkType {
  CHUNK_COLOR256 = 4,
  CHUNK_DELTA_FLC = 7,
  CHUNK_COLOR64 = 11,
  CHUNK_DELTA_FLI = 12,
  CHUNK_BLACK = 13,
  CHUNK_BRUN = 15,
  CHUNK_COPY = 16,
};
enum FrameType { FRAME_PREFIX = 0xF100, FRAME_USELESS = 0x00A1, FRAME_MAGIC = 0xF1FA };

// Pos marks the next frame header and goes back to the header end when a loop restarts.
std::vector<uint8_t> Entry;
size_t Pos = 0;  // next byte of the entry
int FrameCount = 0;
long Period = 0;

// A chunk's bytes; reading past its end gives zeros.
struct ChunkReader {
  const uint8_t* data;
  size_t size;
  size_t pos = 0;
  // A read past the end still advances pos, so Exhausted turns true and the decoder loops that
  // test it stop.
  uint8_t U8() { return pos < size ? data[pos++] : (pos++, 0); }
  int8_t S8() { return static_cast<int8_t>(U8()); }
  uint16_t U16() {
    uint8_t lo = U8();
    return static_cast<uint16_t>(lo | U8() << 8);
  }
  int16_t S16() { return static_cast<int16_t>(U16()); }
  bool Exhausted() const { return pos >= size; }
};

void DirtyRows(int from, int to) {
  FliBmpDirtyFrom = from < FliBmpDirtyFrom ? from : FliBmpDirtyFrom;
  FliBmpDirtyTo = to > FliBmpDirtyTo ? to : FliBmpDirtyTo;
}

void ResetDirty() {
  FliBmpDirtyFrom = FliPalDirtyFrom = 0x7FFFFFFF;
  FliBmpDirtyTo = FliPalDirtyTo = -1;
}

void PutPixels(int x, int y, ChunkReader* r, int count) {
  for (int i = 0; i < count; i++) {
    uint8_t c = r->U8();
    if (x + i >= 0 && x + i < FliBitmap->w) {
      FliBitmap->line[y][x + i] = c;
    }
  }
}

void FillPixels(int x, int y, uint8_t c, int count) {
  for (int i = 0; i < count; i++) {
    if (x + i >= 0 && x + i < FliBitmap->w) {
      FliBitmap->line[y][x + i] = c;
    }
  }
}

void DecodeColour(ChunkReader* r, int shift) {
  int packets = r->U16();
  int index = 0;
  for (int p = 0; p < packets && !r->Exhausted(); p++) {
    index += r->U8();
    int count = r->U8();
    if (count == 0) {
      count = 256;
    }
    if (index + count > 256) {
      return;
    }
    for (int i = 0; i < count; i++) {
      FliPalette[index + i].r = static_cast<unsigned char>(r->U8() >> shift);
      FliPalette[index + i].g = static_cast<unsigned char>(r->U8() >> shift);
      FliPalette[index + i].b = static_cast<unsigned char>(r->U8() >> shift);
    }
    FliPalDirtyFrom = index < FliPalDirtyFrom ? index : FliPalDirtyFrom;
    FliPalDirtyTo = index + count - 1 > FliPalDirtyTo ? index + count - 1 : FliPalDirtyTo;
    index += count;
  }
}

// Per line, signed sizes follow: negative copies that many literal bytes and positive repeats one
// byte. A line ends at the bitmap width or at a zero size.
void DecodeBrun(ChunkReader* r) {
  for (int y = 0; y < FliBitmap->h; y++) {
    r->U8();  // packet count, not relied on
    int x = 0;
    while (x < FliBitmap->w) {
      int size = r->S8();
      if (size == 0) {
        break;  // no progress possible: a damaged or finished line
      }
      if (size < 0) {
        PutPixels(x, y, r, -size);
        x -= size;
      } else {
        FillPixels(x, y, r->U8(), size);
        x += size;
      }
    }
  }
  DirtyRows(0, FliBitmap->h - 1);
}

// FLI line delta: byte packets on a run of lines.
void DecodeDeltaFli(ChunkReader* r) {
  int y = r->U16();
  int lines = r->U16();
  // Covers a run of lines from a start line in the chunk. Each packet is a column skip and a
  // signed size: positive for literal bytes, otherwise one repeated byte.
  for (int l = 0; l < lines && y < FliBitmap->h && !r->Exhausted(); l++, y++) {
    int packets = r->U8();
    int x = 0;
    for (int p = 0; p < packets; p++) {
      x += r->U8();
      int size = r->S8();
      if (size > 0) {
        PutPixels(x, y, r, size);
        x += size;
      } else {
        FillPixels(x, y, r->U8(), -size);
        x -= size;
      }
    }
    DirtyRows(y, y);
  }
}

// FLC word delta: word packets, line skips and a last-pixel word.
void DecodeDeltaFlc(ChunkReader* r) {
  int lines = r->U16();
  int y = 0;
  while (lines-- > 0 && y < FliBitmap->h && !r->Exhausted()) {
    // Negative words come before a line's packet count. With bit 0x4000 set they skip -value lines
    // (0xFFFE skips 2); otherwise their low byte sets the line's last pixel. Only lines that reach
    // packets use up the line count.
    int packets = r->S16();
    while (packets < 0 && !r->Exhausted()) {
      if (packets & 0x4000) {
        y -= packets;  // skip lines
      } else if (y < FliBitmap->h) {
        FliBitmap->line[y][FliBitmap->w - 1] = static_cast<uint8_t>(packets & 0xFF);
        DirtyRows(y, y);
      }
      packets = r->S16();
    }
    if (y >= FliBitmap->h) {
      break;
    }
    int x = 0;
    for (int p = 0; p < packets; p++) {
      x += r->U8();
      int size = r->S8();
      if (size > 0) {
        // Sizes count two-byte words: positive copies 2*size bytes and negative repeats a byte
        // pair -size times.
        PutPixels(x, y, r, 2 * size);
        x += 2 * size;
      } else {
        uint8_t a = r->U8();
        uint8_t b = r->U8();
        for (int i = 0; i < -size; i++) {
          FillPixels(x, y, a, 1);
          FillPixels(x + 1, y, b, 1);
          x += 2;
        }
      }
    }
    DirtyRows(y, y);
    y++;
  }
}

void DecodeChunk(int type, ChunkReader* r) {
  switch (type) {
    case CHUNK_COLOR256:
      DecodeColour(r, 2);
      break;
    case CHUNK_COLOR64:
      DecodeColour(r, 0);
      break;
    case CHUNK_DELTA_FLC:
      DecodeDeltaFlc(r);
      break;
    case CHUNK_DELTA_FLI:
      DecodeDeltaFli(r);
      break;
    case CHUNK_BLACK:
      clear_bitmap(FliBitmap);
      DirtyRows(0, FliBitmap->h - 1);
      break;
    case CHUNK_BRUN:
      DecodeBrun(r);
      break;
    case CHUNK_COPY: {
      size_t need = static_cast<size_t>(FliBitmap->w) * FliBitmap->h;
      // A raw copy needs w*h bytes. A shorter chunk is ignored and leaves the frame unchanged.
      if (r->size >= need) {
        for (int y = 0; y < FliBitmap->h; y++) {
          memcpy(FliBitmap->line[y], r->data + static_cast<size_t>(y) * FliBitmap->w, FliBitmap->w);
        }
        DirtyRows(0, FliBitmap->h - 1);
      }
      break;
    }
    default:
      break;
  }
}

void ReadFrame() {
  // Frame 0 starts from black, including when a loop restarts.
  if (FliFrame == 0) {
    clear_bitmap(FliBitmap);
  }
  for (;;) {
    ByteReader r(Entry.data(), Entry.size());
    r.Seek(Pos);
    uint32_t size = r.U32LE();
    int type = r.U16LE();
    int chunks = r.U16LE();
    r.Skip(8);
    if (r.error || size < kFrameHeaderSize) {
      FliStatus = FLI_ERROR;
      return;
    }
    uint32_t dataSize = size - kFrameHeaderSize;
    // Prefix and unused frames are skipped (clamped to the entry end) and counted. Once that
    // reaches the frame count, nothing more is decoded.
    if (type == FRAME_PREFIX || type == FRAME_USELESS) {
      // Skipped whole, and counted.
      Pos = r.pos + (dataSize < r.Remaining() ? dataSize : r.Remaining());
      FliFrame++;
      if (FliFrame >= FrameCount) {
        return;
      }
      continue;
    }
    if (type != FRAME_MAGIC || dataSize > r.Remaining()) {
      FliStatus = FLI_ERROR;
      return;
    }
    const uint8_t* data = r.Take(dataSize);
    Pos = r.pos;
    size_t at = 0;
    for (int c = 0; c < chunks; c++) {
      // A chunk header is a 4-byte size and a 2-byte type. A size below 6 or past the frame ends
      // the chunk loop, yet the frame still counts.
      if (dataSize - at < 6) {
        break;
      }
      ByteReader h(data + at, dataSize - at);
      uint32_t chunkSize = h.U32LE();
      int chunkType = h.U16LE();
      if (chunkSize < 6 || chunkSize > dataSize - at) {
        break;
      }
      ChunkReader cr{data + at + 6, chunkSize - 6};
      DecodeChunk(chunkType, &cr);
      at += chunkSize;
    }
    FliFrame++;
    return;
  }
}

}  // namespace

void FliTimerCallback() {
  FliTimer++;
  WakeTimerWaiters();
}

long FliFramePeriod() {
  return Period;
}

int OpenFli() {
  // An open animation is neither closed nor replaced. A failed entry read returns FLI_NOT_OPEN and
  // leaves the status as it was.
  if (FliStatus != FLI_NOT_OPEN) {
    return FLI_ERROR;
  }
  if (!ReadArchiveEntry(FliEntryIndex, &Entry)) {
    return FLI_NOT_OPEN;
  }
  FliEntryOffset = JexGlobDirectory[FliEntryIndex].offset;
  ByteReader r(Entry.data(), Entry.size());
  uint32_t size = r.U32LE();
  int magic = r.U16LE();
  FrameCount = r.U16LE();
  int width = r.U16LE();
  int height = r.U16LE();
  int depth = r.U16LE();
  r.U16LE();  // flags
  int speed = r.U16LE();
  if (r.error || Entry.size() < kHeaderSize || size < kHeaderSize || (depth != 8 && depth != 0) ||
      (magic != 0xAF11 && magic != 0xAF12)) {
    CloseFli();
    return FLI_ERROR;
  }
  width = width == 0 ? 320 : width;
  height = height == 0 ? 200 : height;
  if (width > kMaxSide || height > kMaxSide) {
    CloseFli();
    return FLI_ERROR;
  }
  FliBitmap = create_bitmap_ex(8, width, height);
  if (FliBitmap == nullptr) {
    CloseFli();
    return FLI_ERROR;
  }
  ResetDirty();
  FliFrame = 0;
  // Starts at 2 so the first two frames decode without waiting: 2 becomes 1, then 0, and PlayFli
  // waits from the third frame on.
  FliTimer = 2;
  FliStatus = FLI_OK;
  Pos = kHeaderSize;
  // The period scales speed by a factor chosen by the magic; speed 5 under 0xAF12 gives 5965. A
  // zero result takes the default.
  Period = magic == 0xAF11 ? speed * 17045L : speed * 1193L;
  if (Period == 0) {
    Period = 17045;
  }
  // The counter is locked before the periodic callback that writes it is installed.
  LockMemory(&FliTimer, sizeof FliTimer);
  InstallPeriodic(FliTimerCallback, Period);
  return FLI_OK;
}

int NextFliFrame(int loop) {
  if (FliStatus != FLI_OK) {
    return FliStatus;
  }
  // Every call spends one tick, including the call that reports the end.
  FliTimer--;
  if (FliFrame >= FrameCount) {
    if (!loop) {
      FliStatus = FLI_EOF;
      return FliStatus;
    }
    // Looping restarts at the first frame header, and ReadFrame clears the bitmap because FliFrame
    // is 0 again.
    Pos = kHeaderSize;
    FliFrame = 0;
  }
  ReadFrame();
  return FliStatus;
}

// Leaves FliStatus at FLI_NOT_OPEN so the next OpenFli can run.
void CloseFli() {
  RemovePeriodic(FliTimerCallback);
  Entry.clear();
  Entry.shrink_to_fit();
  if (FliBitmap != nullptr) {
    destroy_bitmap(FliBitmap);
    FliBitmap = nullptr;
  }
  FliStatus = FLI_NOT_OPEN;
}

int PlayFli(int entry, BITMAP* bmp, int loop, int (*callback)()) {
  FliEntryIndex = entry;
  // Only FLI_ERROR returns here. FLI_NOT_OPEN from a failed read passes through NextFliFrame and
  // is returned after closing.
  if (OpenFli() == FLI_ERROR) {
    return FLI_ERROR;
  }
  int result = NextFliFrame(loop);
  while (result == FLI_OK) {
    // The palette goes in before the pixels, each after a retrace wait when a graphics driver
    // exists. Only the dirty rows are blitted.
    if (FliPalDirtyFrom <= FliPalDirtyTo) {
      if (gfx_driver != nullptr) {
        vsync();
      }
      InstallPaletteRange(FliPalette, FliPalDirtyFrom, FliPalDirtyTo);
    }
    if (FliBmpDirtyFrom <= FliBmpDirtyTo) {
      if (gfx_driver != nullptr) {
        vsync();
      }
      blit(FliBitmap, bmp, 0, FliBmpDirtyFrom, 0, FliBmpDirtyFrom, FliBitmap->w,
           FliBmpDirtyTo - FliBmpDirtyFrom + 1);
    }
    ResetDirty();
    // Any callback result other than FLI_OK ends playback and is returned.
    if (callback != nullptr) {
      result = callback();
      if (result != FLI_OK) {
        break;
      }
    }
    result = NextFliFrame(loop);
    // With the stepped clock the callback is driven directly; otherwise each wait ends on a tick
    // or the 100 timeout and the test repeats.
    while (FliTimer <= 0) {
      if (SteppedClockOn()) {
        StepClockUntil(FliTimerCallback);
      } else {
        WaitForTimer([] { return FliTimer > 0; }, 100);
      }
    }
  }
  CloseFli();
  // Reaching the end without looping counts as success.
  return result == FLI_EOF ? FLI_OK : result;
}
