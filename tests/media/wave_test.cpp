// The wave loader on good and hand-made bad files.
#include "media/wave.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include "media/jexglob.h"
#include "support/headless.h"
#include "tools/dataset.h"
#include "tools/media_writers.h"

namespace {

// Builds a RIFF WAVE file from the given chunks, kept in the given order, so a test can place fmt
// and data chunks in any order or leave one out.
std::vector<uint8_t> Riff(const std::vector<std::pair<const char*, std::vector<uint8_t>>>& chunks) {
  std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
  for (const auto& c : chunks) {
    PutRiffChunk(&body, c.first, c.second);
  }
  std::vector<uint8_t> out;
  PutRiffChunk(&out, "RIFF", body);
  return out;
}

// In the canonical wave layout, bytes 20 to 35 are the 16-byte fmt chunk body after the 12-byte
// RIFF header and the 8-byte chunk header; only the low byte of the format tag is overwritten.
std::vector<uint8_t> Fmt(int tag, int channels, int rate, int bits) {
  std::vector<uint8_t> w = WaveFileBytes(channels, bits, rate, {});
  std::vector<uint8_t> fmt(w.begin() + 20, w.begin() + 36);
  fmt[0] = static_cast<uint8_t>(tag);
  return fmt;
}

SAMPLE* Parse(const std::vector<uint8_t>& bytes) {
  return WaveFromBytes(bytes.data(), bytes.size());
}

TEST(WaveLoader, SixteenBitStereoComesOutUnsigned) {
  std::vector<uint8_t> data(4000);
  for (size_t i = 0; i < data.size(); i += 2) {
    // Samples run from -9000 at i 0 up to 3998 * 7 - 9000 = 18986 at the last even i, so each one
    // fits in int16_t and is stored little-endian.
    int16_t v = static_cast<int16_t>(i * 7 - 9000);
    data[i] = static_cast<uint8_t>(v);
    data[i + 1] = static_cast<uint8_t>(v >> 8);
  }
  SAMPLE* s = Parse(WaveFileBytes(2, 16, 11025, data));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->bits, 16);
  EXPECT_TRUE(s->stereo);
  EXPECT_EQ(s->freq, 11025);
  // len counts frames: 4000 bytes over 2 channels of 2 bytes each gives 1000.
  EXPECT_EQ(s->len, 1000u);
  const uint16_t* out = static_cast<const uint16_t*>(s->data);
  // The loader turns signed 16-bit data into unsigned by flipping the top bit, which is what XOR
  // 0x8000 expects.
  EXPECT_EQ(out[0], static_cast<uint16_t>(-9000 ^ 0x8000));
  // Index 1999 is the last 16-bit value, built from bytes 3998 and 3999.
  EXPECT_EQ(out[1999], static_cast<uint16_t>(static_cast<int16_t>(3998 * 7 - 9000) ^ 0x8000));
  destroy_sample(s);
}

TEST(WaveLoader, EightBitMonoIsCopiedAsItIs) {
  std::vector<uint8_t> data = {0, 1, 128, 200, 255};
  SAMPLE* s = Parse(WaveFileBytes(1, 8, 22050, data));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->bits, 8);
  EXPECT_FALSE(s->stereo);
  EXPECT_EQ(s->len, 5u);
  // Eight-bit wave data is already unsigned, so the bytes must match one for one.
  EXPECT_EQ(std::vector<uint8_t>(static_cast<uint8_t*>(s->data), static_cast<uint8_t*>(s->data) + 5), data);
  destroy_sample(s);
}

TEST(WaveLoader, GarbageIsReportedWithItsFirstTwelveBytes) {
  testing::internal::CaptureStdout();
  // Thirteen bytes are given, so the trailing 'z' falls outside the twelve that are echoed, and
  // the unprintable 1 to 4 show as dots.
  std::vector<uint8_t> junk = {'M', 'Z', 'x', 'y', 1, 2, 3, 4, 'W', 'A', 'V', 'E', 'z'};
  EXPECT_EQ(Parse(junk), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "MZxy....WAVE\nFATAL ERROR: Instead of RIFF, garbage found!\nGLOB file is probably corrupt!\n\n");
  // A short entry: the missing bytes are not read.
  testing::internal::CaptureStdout();
  // Only four bytes exist, so the eight echoed positions past them print as dots.
  EXPECT_EQ(Parse({'R', 'I', 'F', 'F'}), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout().substr(0, 13), "RIFF........\n");
}

TEST(WaveLoader, BadFilesGiveNoSample) {
  std::vector<uint8_t> eight(100, 7);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool gives;
  } cases[] = {
      {"format tag 2", Riff({{"fmt ", Fmt(2, 1, 8000, 8)}, {"data", eight}}), false},
      {"three channels", Riff({{"fmt ", Fmt(1, 3, 8000, 8)}, {"data", eight}}), false},
      {"12 bits", Riff({{"fmt ", Fmt(1, 1, 8000, 12)}, {"data", eight}}), false},
      {"no data chunk", Riff({{"fmt ", Fmt(1, 1, 8000, 8)}}), false},
      {"data before a bad fmt", Riff({{"data", eight}, {"fmt ", Fmt(2, 1, 8000, 8)}}), true},
      {"other chunks are skipped", Riff({{"LIST", {1, 2, 3}}, {"fmt ", Fmt(1, 1, 8000, 8)}, {"data", eight}}),
       true},
      {"fmt cut short", Riff({{"fmt ", {1, 0, 1}}}), false},
  };
  // Each case that gives a sample has 100 bytes of mono 8-bit data, so its length must be 100
  // frames.
  for (const Case& c : cases) {
    SAMPLE* s = Parse(c.bytes);
    EXPECT_EQ(s != nullptr, c.gives) << c.what;
    if (s != nullptr) {
      EXPECT_EQ(s->len, 100u) << c.what;
      destroy_sample(s);
    }
  }
}

TEST(WaveLoader, SizesPastTheEndAreRefused) {
  // A data length far past the end: refused before anything is allocated.
  std::vector<uint8_t> w = WaveFileBytes(1, 16, 8000, std::vector<uint8_t>(64, 1));
  // In the canonical layout bytes 40 to 43 hold the data chunk size; this sets it to 0x7FFFFFFF,
  // little-endian.
  w[40] = w[41] = w[42] = 0xFF;
  w[43] = 0x7F;
  EXPECT_EQ(Parse(w), nullptr);
  // One byte short of the length it claims.
  w = WaveFileBytes(2, 16, 8000, std::vector<uint8_t>(64, 1));
  // Dropping the last byte leaves the data chunk one byte shorter than its header claims.
  w.pop_back();
  EXPECT_EQ(Parse(w), nullptr);
  // A trailing chunk whose length runs past the end is skipped.
  w = WaveFileBytes(1, 8, 8000, std::vector<uint8_t>(64, 1));
  // A chunk claiming 0xFFFFFFFF bytes with only one byte after its header.
  const uint8_t junk[] = {'J', 'U', 'N', 'K', 0xFF, 0xFF, 0xFF, 0xFF, 1};
  w.insert(w.end(), junk, junk + sizeof junk);
  SAMPLE* s = Parse(w);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->len, 64u);
  destroy_sample(s);
  // Odd stereo 8-bit data: whole frames only.
  s = Parse(WaveFileBytes(2, 8, 8000, std::vector<uint8_t>(7, 1)));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->len, 3u);
  destroy_sample(s);
}

TEST(WaveLoader, ReadsArchiveEntries) {
  ScratchDir dir;
  // Written in upper case but loaded below by its lower-case name.
  WriteWholeFile("MIREL.JGC", BuildArchive({{"ZROTTABL", std::vector<uint8_t>(512)},
                                            {"SOUND000", WaveFileBytes(1, 8, 11025, {1, 2, 3})},
                                            {"BROKEN", {'n', 'o', 'p', 'e'}}}));
  ASSERT_EQ(LoadJexglob("mirel.jgc"), JEXGLOB_OK);
  // Entries count from 0, so 1 is SOUND000; entry 0 is not a wave.
  SAMPLE* s = LoadGlobWav(1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->freq, 11025);
  destroy_sample(s);
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadGlobWav(2), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("garbage found"), std::string::npos);
  // Only entries 0 to 2 exist, so 3 and -1 give no sample.
  EXPECT_EQ(LoadGlobWav(3), nullptr);
  EXPECT_EQ(LoadGlobWav(-1), nullptr);
}

TEST(WaveLoader, ASecondDataChunkReplacesTheFirst) {
  SAMPLE* s = Parse(Riff({{"fmt ", Fmt(1, 1, 8000, 8)},
                          {"data", std::vector<uint8_t>(10, 1)},
                          {"data", std::vector<uint8_t>(20, 2)}}));
  ASSERT_NE(s, nullptr);
  // Only the second chunk's 20 bytes of value 2 are kept.
  EXPECT_EQ(s->len, 20u);
  EXPECT_EQ(static_cast<uint8_t*>(s->data)[0], 2);
  EXPECT_EQ(static_cast<uint8_t*>(s->data)[19], 2);
  destroy_sample(s);
}

}  // namespace
