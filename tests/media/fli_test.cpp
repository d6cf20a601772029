// The FLI/FLC player on fixture animations: header checks, each decoder with
// pixel and palette checks, and the play loop on the stepped clock.
#include "media/fli.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include "level/hud.h"
#include "media/jexglob.h"
#include "media/palette.h"
#include "support/headless.h"
#include "tools/dataset.h"
#include "tools/media_writers.h"

namespace {

constexpr int W = 8;
constexpr int H = 4;

// Pixels of a frame: value seed + x + 10 y.
std::vector<uint8_t> Picture(int seed) {
  std::vector<uint8_t> p(W * H);
  for (int y = 0; y < H; y++) {
    for (int x = 0; x < W; x++) {
      p[y * W + x] = static_cast<uint8_t>(seed + x + 10 * y);
    }
  }
  return p;
}

class FliTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    dest = create_bitmap(W, H);
    clear_to_color(dest, 99);
  }
  void TearDown() override {
    CloseFli();
    destroy_bitmap(dest);
  }
  // Writes an archive whose entry 1 is the animation; returns its index.
  int Store(const std::vector<uint8_t>& fli) {
    WriteWholeFile("MIREL.JGC", BuildArchive({{"ZROTTABL", std::vector<uint8_t>(512)}, {"PLIVINTR", fli}}));
    EXPECT_EQ(LoadJexglob("mirel.jgc"), JEXGLOB_OK);
    return 1;
  }
  // Opens the animation and decodes its first frame into FliBitmap.
  void FirstFrame(const std::vector<FliChunk>& chunks) {
    FliEntryIndex = Store(FliFileBytes(0xAF12, W, H, 10, {FliFrameSpec{chunks}}));
    ASSERT_EQ(OpenFli(), FLI_OK);
    ASSERT_EQ(NextFliFrame(0), FLI_OK);
  }
  std::vector<uint8_t> Pixels(BITMAP* b) {
    std::vector<uint8_t> p;
    for (int y = 0; y < b->h; y++) {
      for (int x = 0; x < b->w; x++) {
        p.push_back(static_cast<uint8_t>(getpixel(b, x, y)));
      }
    }
    return p;
  }
  ScratchDir dir;
  BITMAP* dest;
};

TEST_F(FliTest, HeaderChecksAndFramePeriods) {
  struct Case {
    int magic, width, height, speed;
    int result;
    long period;
    int w, h;
  } cases[] = {
      {0xAF11, W, H, 5, FLI_OK, 5 * 17045, W, H}, {0xAF12, W, H, 50, FLI_OK, 50 * 1193, W, H},
      {0xAF11, W, H, 0, FLI_OK, 17045, W, H},     {0xAF12, 0, 0, 0, FLI_OK, 17045, 320, 200},
      {0xAF13, W, H, 5, FLI_ERROR, 0, 0, 0},      {0xAF11, 5000, H, 5, FLI_ERROR, 0, 0, 0},
  };
  for (const Case& c : cases) {
    FliEntryIndex = Store(FliFileBytes(c.magic, c.width, c.height, c.speed, {}));
    EXPECT_EQ(OpenFli(), c.result) << c.magic << " " << c.speed;
    if (c.result == FLI_OK) {
      EXPECT_EQ(FliFramePeriod(), c.period);
      EXPECT_EQ(FliBitmap->w, c.w);
      EXPECT_EQ(FliBitmap->h, c.h);
      EXPECT_EQ(OpenFli(), FLI_ERROR);  // one at a time
    } else {
      EXPECT_EQ(FliStatus, FLI_NOT_OPEN);
    }
    CloseFli();
  }
  std::vector<uint8_t> bytes = FliFileBytes(0xAF11, W, H, 5, {});
  std::vector<uint8_t> depth = bytes;
  depth[12] = 16;
  std::vector<uint8_t> small = bytes;
  small[0] = 100;
  for (const auto& b : {depth, small, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 100)}) {
    FliEntryIndex = Store(b);
    EXPECT_EQ(OpenFli(), FLI_ERROR);
    CloseFli();
  }
}

TEST_F(FliTest, BrunCopyAndBlack) {
  FirstFrame({FliBrunChunk(Picture(1), W, H)});
  EXPECT_EQ(Pixels(FliBitmap), Picture(1));
  EXPECT_EQ(FliBmpDirtyFrom, 0);
  EXPECT_EQ(FliBmpDirtyTo, H - 1);
  CloseFli();
  FirstFrame({FliCopyChunk(Picture(40))});
  EXPECT_EQ(Pixels(FliBitmap), Picture(40));
  CloseFli();
  // A copy chunk that is short is ignored; black clears.
  std::vector<uint8_t> shortCopy = Picture(40);
  shortCopy.pop_back();
  FirstFrame({FliBrunChunk(Picture(7), W, H), FliChunk{16, shortCopy}});
  EXPECT_EQ(Pixels(FliBitmap), Picture(7));
  CloseFli();
  FirstFrame({FliBrunChunk(Picture(7), W, H), FliChunk{13, {}}});
  EXPECT_EQ(Pixels(FliBitmap), std::vector<uint8_t>(W * H, 0));
}

TEST_F(FliTest, PaletteChunks) {
  // 6-bit components; a second packet skips 2 entries.
  FliChunk c64{11, {2, 0, 10, 2, 1, 2, 3, 4, 5, 6, 2, 1, 7, 8, 9}};
  FirstFrame({c64});
  EXPECT_EQ(FliPalette[10].r, 1);
  EXPECT_EQ(FliPalette[11].b, 6);
  EXPECT_EQ(FliPalette[14].g, 8);
  EXPECT_EQ(FliPalDirtyFrom, 10);
  EXPECT_EQ(FliPalDirtyTo, 14);
  CloseFli();
  // 8-bit components come in divided by 4; a count of 0 means 256.
  std::vector<uint8_t> rgb(768);
  for (int i = 0; i < 768; i++) {
    rgb[i] = static_cast<uint8_t>(i);
  }
  FirstFrame({FliColourChunk(0, rgb, 4)});
  EXPECT_EQ(FliPalette[255].b, 767 % 256 / 4);
  EXPECT_EQ(FliPalDirtyFrom, 0);
  EXPECT_EQ(FliPalDirtyTo, 255);
  CloseFli();
  // A packet that would pass entry 255 ends the chunk.
  FirstFrame({FliChunk{11, {1, 0, 250, 10, 1, 1, 1}}});
  EXPECT_GT(FliPalDirtyFrom, FliPalDirtyTo);
}

TEST_F(FliTest, LineDeltas) {
  // FLI byte delta: from line 1, two lines; line 1: skip 2, copy 2; line 2:
  // skip 1, run of 3 of colour 9.
  FirstFrame({FliBrunChunk(std::vector<uint8_t>(W * H, 5), W, H),
              FliChunk{12, {1, 0, 2, 0, 1, 2, 2, 70, 71, 1, 1, 0xFD, 9}}});
  std::vector<uint8_t> want(W * H, 5);
  want[1 * W + 2] = 70;
  want[1 * W + 3] = 71;
  want[2 * W + 1] = want[2 * W + 2] = want[2 * W + 3] = 9;
  EXPECT_EQ(Pixels(FliBitmap), want);
  CloseFli();
  // FLC word delta: two lines; skip one line, then copy one word at x 2;
  // then the last-pixel word and a fill of two words.
  FirstFrame({FliBrunChunk(std::vector<uint8_t>(W * H, 5), W, H),
              FliChunk{7, {2, 0, 0xFF, 0xFF, 1, 0, 2, 1, 30, 31, 0x44, 0x80, 1, 0, 0, 0xFE, 8, 9}}});
  want.assign(W * H, 5);
  want[1 * W + 2] = 30;
  want[1 * W + 3] = 31;
  want[2 * W + 7] = 0x44;
  want[2 * W + 0] = want[2 * W + 2] = 8;
  want[2 * W + 1] = want[2 * W + 3] = 9;
  EXPECT_EQ(Pixels(FliBitmap), want);
  CloseFli();
  // Only the rows a delta touches are copied.
  FirstFrame({FliChunk{7, {2, 0, 0xFF, 0xFF, 1, 0, 2, 1, 30, 31, 0x44, 0x80, 1, 0, 0, 0xFE, 8, 9}}});
  EXPECT_EQ(FliBmpDirtyFrom, 1);
  EXPECT_EQ(FliBmpDirtyTo, 2);
}

TEST_F(FliTest, DamagedChunksStayInsideTheFrame) {
  // Chunks cut short, with sizes past the frame, or with runs past the edge.
  std::vector<FliChunk> chunks = {
      FliChunk{15, {0, 100, 3}},                           // a run far past the edge, then nothing
      FliChunk{12, {0, 0, 0xFF, 0xFF, 3, 250, 0x80}},      // many lines, cut short
      FliChunk{7, {0xFF, 0xFF, 0x00, 0xC0, 5, 0, 0, 90}},  // skips far below the frame
      FliChunk{11, {0xFF, 0xFF, 0, 0}},                    // many packets, cut short
  };
  FirstFrame(chunks);
  EXPECT_EQ(FliStatus, FLI_OK);
  CloseFli();
  // A chunk size beyond the frame ends its decoding.
  std::vector<uint8_t> bytes = FliFileBytes(0xAF12, W, H, 10, {FliFrameSpec{{FliChunk{13, {}}}}});
  bytes[128 + 16] = 0xFF;
  FliEntryIndex = Store(bytes);
  ASSERT_EQ(OpenFli(), FLI_OK);
  EXPECT_EQ(NextFliFrame(0), FLI_OK);
  CloseFli();
  // A frame larger than the entry, a bad frame type, a frame header cut short.
  for (int variant = 0; variant < 3; variant++) {
    bytes = FliFileBytes(0xAF12, W, H, 10, {FliFrameSpec{{FliChunk{13, {}}}}});
    if (variant == 0) bytes[128 + 2] = 0x7F;
    if (variant == 1) bytes[128 + 4] = 0x12;
    if (variant == 2) bytes.resize(128 + 10);
    FliEntryIndex = Store(bytes);
    ASSERT_EQ(OpenFli(), FLI_OK);
    EXPECT_EQ(NextFliFrame(0), FLI_ERROR) << variant;
    CloseFli();
  }
}

std::vector<FliFrameSpec> ThreeFrames() {
  std::vector<uint8_t> grey(48);
  for (int i = 0; i < 48; i++) {
    grey[i] = static_cast<uint8_t>(i);
  }
  FliFrameSpec prefix{{}, 0xF100};
  return {prefix, FliFrameSpec{{FliColourChunk(0, grey), FliBrunChunk(Picture(1), W, H)}},
          FliFrameSpec{{FliBrunChunk(Picture(2), W, H)}}, FliFrameSpec{{FliBrunChunk(Picture(3), W, H)}}};
}

int Calls = 0;
int StopAfter = 0;
std::vector<std::vector<uint8_t>> Seen;
BITMAP* Dest = nullptr;
int Callback() {
  Calls++;
  std::vector<uint8_t> p;
  for (int y = 0; y < H; y++) {
    for (int x = 0; x < W; x++) {
      p.push_back(static_cast<uint8_t>(getpixel(Dest, x, y)));
    }
  }
  Seen.push_back(p);
  return Calls == StopAfter ? 7 : 0;
}

TEST_F(FliTest, PlayLoop) {
  Dest = dest;
  int entry = Store(FliFileBytes(0xAF11, W, H, 5, ThreeFrames()));
  Calls = 0;
  StopAfter = 0;
  Seen.clear();
  uint16_t clock = MillisecondClock;
  EXPECT_EQ(PlayFli(entry, dest, 0, Callback), FLI_OK);
  // The prefix counts as a frame, so three pictures show.
  EXPECT_EQ(Calls, 3);
  ASSERT_EQ(Seen.size(), 3u);
  EXPECT_EQ(Seen[0], Picture(1));
  EXPECT_EQ(Seen[2], Picture(3));
  EXPECT_EQ(InstalledPalette[15].b, 47);
  EXPECT_EQ(FliStatus, FLI_NOT_OPEN);
  // Frames come every 5/70 s once the two frames already due have passed.
  int elapsed = static_cast<uint16_t>(MillisecondClock - clock);
  EXPECT_GE(elapsed, 2 * 5000 / 70 - 15);
  EXPECT_LE(elapsed, 3 * 5000 / 70 + 15);

  // Looping: after the last picture the first is read again from the start.
  Calls = 0;
  StopAfter = 5;
  Seen.clear();
  EXPECT_EQ(PlayFli(entry, dest, 1, Callback), 7);
  ASSERT_EQ(Seen.size(), 5u);
  EXPECT_EQ(Seen[3], Picture(1));
  EXPECT_EQ(Seen[4], Picture(2));

  // A callback that stops after the first frame.
  Calls = 0;
  StopAfter = 1;
  EXPECT_EQ(PlayFli(entry, dest, 0, Callback), 7);
  EXPECT_EQ(Calls, 1);
}

TEST_F(FliTest, BadAnimationsShowNothing) {
  std::vector<uint8_t> bytes = FliFileBytes(0xAF11, W, H, 5, ThreeFrames());
  bytes[4] = 0x12;
  bytes[5] = 0x34;
  int entry = Store(bytes);
  EXPECT_EQ(PlayFli(entry, dest, 0, nullptr), FLI_ERROR);
  EXPECT_EQ(Pixels(dest), std::vector<uint8_t>(W * H, 99));
  EXPECT_EQ(PlayFli(7, dest, 0, nullptr), FLI_NOT_OPEN);  // no such entry
  EXPECT_EQ(FliStatus, FLI_NOT_OPEN);
}

// A line delta that runs on past the last row writes nothing below it.
TEST_F(FliTest, LineDeltaStopsAtTheLastRow) {
  // From row H - 1, three lines of one copied pixel each.
  FirstFrame({FliBrunChunk(std::vector<uint8_t>(W * H, 5), W, H),
              FliChunk{12, {H - 1, 0, 3, 0, 1, 0, 1, 77, 1, 0, 1, 78, 1, 0, 1, 79}}});
  EXPECT_EQ(getpixel(FliBitmap, 0, H - 1), 77);
  EXPECT_EQ(FliBmpDirtyTo, H - 1);
}

}  // namespace
