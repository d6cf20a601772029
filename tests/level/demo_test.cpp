// Demos: the file round trip, the frame indexing, the end conditions, the
// cycle through the four files, bad and short files, and the recording cap.
#include "level/demo.h"

#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include "level/levelfixture.h"
#include "level/levelpalette.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "media/sprites.h"
#include "objects/doors.h"
#include "objects/environment.h"
#include "objects/movementaids.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "support/headless.h"

namespace {

// Scripted keys stand in for the keyboard, so PresentFrame records and replays them. TearDown
// frees the demo buffer and clears the flags, so a demo loaded by one test is gone before the next
// test starts.
class DemoTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    UseScriptedKeys(true);
    ReleaseScriptedKeys();
    DemoRecord = DemoPlayback = 0;
    DemoFrameCounter = 0;
    DemoNumber = 0;
  }
  void TearDown() override {
    ReleaseScriptedKeys();
    FreeDemoBuffer();
    DemoRecord = DemoPlayback = 0;
    DemoFrameCounter = 0;
  }
  ScratchDir dir;
};

// Three presented frames give a length of 3. The buffer holds the leading 0 and the keys of the
// first two frames. The item key, pressed on the third frame, never reaches the file.
TEST_F(DemoTest, RecordingRoundTrip) {
  ProgressRecord.CurrentLevelIndex = 7;
  DemoRecord = -1;
  BeginDemoRecord("DEMO.DMO", 0x12345678);
  SetScriptedKey(SCAN_RIGHT, true);
  PresentFrame();
  ReleaseScriptedKeys();
  SetScriptedKey(SCAN_LEFT, true);
  SetScriptedKey(KeyJump, true);
  SetScriptedKey(KeyEquip, true);
  PresentFrame();
  ReleaseScriptedKeys();
  SetScriptedKey(KeyItemUse, true);  // the last frame's byte is not written
  PresentFrame();
  EndDemoRecord();
  EXPECT_EQ(DemoLength, 3);
  // Seed little-endian, length big-endian; index 0 is always 0.
  EXPECT_EQ(ReadWholeFile("DEMO.DMO"),
            DemoFileBytes(0x12345678, 7, 3, {0, DEMO_RIGHT, DEMO_LEFT | DEMO_JUMP | DEMO_EQUIP}));

  // The per-level state is set to nonzero values first, so the test can show that LoadDemo puts
  // each of them back to its start.
  DemoRecord = 0;
  ProgressRecord.CurrentLevelIndex = 0;
  PlayerBlock.LiraePoseCounter = 33;
  LoopLayer = 1;
  UpSwitchLatch = -1;
  CompanionOffsetX = 37;
  PaletteCycleCounter = 9;
  TileCycle30 = 12;
  SpriteRecords[1].frame = 40;
  uint32_t seed = 0;
  LoadDemo("demo.dmo", &seed);
  EXPECT_EQ(seed, 0x12345678u);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 7);
  EXPECT_EQ(DemoLength, 3);
  ASSERT_EQ(DemoBufferLength, 3);
  EXPECT_EQ(DemoBuffer[1], DEMO_RIGHT);
  // What outlives a level is back at its start, and the first load is fresh.
  EXPECT_EQ(PlayerBlock.LiraePoseCounter, 0);
  EXPECT_EQ(LoopLayer, 0);
  EXPECT_EQ(UpSwitchLatch, 0);
  EXPECT_EQ(CompanionOffsetX, 0);
  EXPECT_EQ(PaletteCycleCounter, 0);
  EXPECT_EQ(TileCycle30, 0);
  EXPECT_EQ(SpriteRecords[1].frame, 0);
  EXPECT_EQ(DemoFreshLoad, -1);
}

// StartDemo reads DEMO1.DMO and returns that file's seed, 1, not the 99 it was passed. After frame
// 1, the end of that frame loads byte 1 (right), which drives frame 2. Byte 2 (jump and up) drives
// frame 3.
TEST_F(DemoTest, TheByteOfFrameKDrivesFrameKPlusOne) {
  WriteWholeFile("DEMO1.DMO",
                 DemoFileBytes(1, 3, 5, {0, DEMO_RIGHT, DEMO_JUMP | DEMO_UP, DEMO_ITEMUSE, DEMO_EQUIP}));
  DemoPlayback = -1;
  uint32_t seed = StartDemo(99);
  EXPECT_EQ(seed, 1u);
  // Frame 1 runs with no input; each frame end loads the next byte.
  std::vector<int> right, jump, up;
  std::vector<bool> ends;
  for (int frame = 1; frame <= 5; frame++) {
    right.push_back(IsKeyDown(SCAN_RIGHT));
    jump.push_back(IsKeyDown(KeyJump));
    up.push_back(IsKeyDown(SCAN_UP));
    PresentFrame();
    ends.push_back(DemoPlaybackEnds());
  }
  EXPECT_EQ(right, (std::vector<int>{0, -1, 0, 0, 0}));
  EXPECT_EQ(jump, (std::vector<int>{0, 0, -1, 0, 0}));
  EXPECT_EQ(up, (std::vector<int>{0, 0, -1, 0, 0}));
  // N = 5 ends after the fifth frame; the load at index N gives 0.
  EXPECT_EQ(ends, (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(DemoInputByte, 0);
  EXPECT_EQ(DemoPlayback, -1);
}

// With N of 0, the frame count never ends the playback. Only one of the four action keys on the
// real keyboard does.
TEST_F(DemoTest, EmptyDemoRunsUntilAnActionKey) {
  WriteWholeFile("DEMO1.DMO", DemoFileBytes(5, 3, 0, {}));
  DemoPlayback = -1;
  StartDemo(0);
  for (int frame = 0; frame < 50; frame++) {
    PresentFrame();
    ASSERT_FALSE(DemoPlaybackEnds()) << frame;
  }
  // Only the real keyboard's four action keys end it; the demo's own bits do not.
  DemoInputByte = DEMO_JUMP | DEMO_EQUIP;
  EXPECT_FALSE(DemoPlaybackEnds());
  SetScriptedKey(SCAN_RIGHT, true);
  EXPECT_FALSE(DemoPlaybackEnds());
  for (int key : {KeyJump, KeyEquip, KeyRecenter, KeyItemUse}) {
    SCOPED_TRACE(key);
    ReleaseScriptedKeys();
    SetScriptedKey(key, true);
    EXPECT_TRUE(DemoPlaybackEnds());
    EXPECT_EQ(DemoPlayback, -1);
  }
}

// The fifth start wraps around to DEMO1.DMO, so the seed is 101 again. Each FinishDemo clears
// playback and frees the buffer.
TEST_F(DemoTest, PlaybackCyclesThroughFourFiles) {
  for (int k = 1; k <= 4; k++) {
    WriteWholeFile("DEMO" + std::to_string(k) + ".DMO", DemoFileBytes(100 + k, 3, 1, {0}));
  }
  std::vector<uint32_t> seeds;
  for (int i = 0; i < 5; i++) {
    DemoPlayback = -1;
    seeds.push_back(StartDemo(0));
    FinishDemo();
    EXPECT_EQ(DemoPlayback, 0);
    EXPECT_EQ(DemoBuffer, nullptr);
  }
  EXPECT_EQ(seeds, (std::vector<uint32_t>{101, 102, 103, 104, 101}));
}

// Level 105 is accepted, while 106 and 255 are refused. The magic is checked before the length: a
// three-byte file reports bad magic, not short. A header cut to 17 bytes reports short. Input with
// fewer bytes than N is padded with zeros up to N, and input with more bytes is cut to N.
TEST_F(DemoTest, ReaderRefusesOrPadsBadFiles) {
  std::vector<uint8_t> good = DemoFileBytes(7, 105, 4, {0, 1, 2, 3});
  std::vector<uint8_t> badMagic = good;
  badMagic[0] = 'X';
  std::vector<uint8_t> shortHeader(good.begin(), good.begin() + 17);
  std::vector<uint8_t> shortInput = DemoFileBytes(7, 3, 10, {0, 9, 8});
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    DemoParseResult result;
    std::vector<uint8_t> input;
  } cases[] = {
      {"good, last level", good, DEMO_OK, {0, 1, 2, 3}},
      {"empty", {}, DEMO_BAD_MAGIC, {}},
      {"part of the magic", {'J', 'E', 'X'}, DEMO_BAD_MAGIC, {}},
      {"wrong magic", badMagic, DEMO_BAD_MAGIC, {}},
      {"header cut short", shortHeader, DEMO_SHORT, {}},
      {"level beyond the table", DemoFileBytes(7, 106, 0, {}), DEMO_BAD_LEVEL, {}},
      {"level 255", DemoFileBytes(7, 255, 0, {}), DEMO_BAD_LEVEL, {}},
      {"no input at all", DemoFileBytes(7, 3, 0, {}), DEMO_OK, {}},
      {"fewer bytes than N", shortInput, DEMO_OK, {0, 9, 8, 0, 0, 0, 0, 0, 0, 0}},
      {"more bytes than N", DemoFileBytes(7, 3, 2, {0, 4, 5, 6}), DEMO_OK, {0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DemoHeader h{};
    std::vector<uint8_t> input;
    EXPECT_EQ(ParseDemo(c.bytes.data(), c.bytes.size(), &h, &input), c.result);
    if (c.result == DEMO_OK) {
      EXPECT_EQ(input, c.input);
      EXPECT_EQ(h.seed, 7u);
    }
  }
  // The largest N the header can give: the missing frames play with no input.
  std::vector<uint8_t> huge = DemoFileBytes(7, 3, 0xFFFFFF, {0, 1});
  DemoHeader h{};
  std::vector<uint8_t> input;
  ASSERT_EQ(ParseDemo(huge.data(), huge.size(), &h, &input), DEMO_OK);
  EXPECT_EQ(input.size(), 0xFFFFFFu);
  EXPECT_EQ(input[1], 1);
  EXPECT_EQ(input.back(), 0);
}

// Each load runs in a death test. dup2 sends stdout to stderr, which is what EXPECT_EXIT matches,
// so the printed message can be checked. A missing file and a cut header both give the same FAILED
// TO LOAD message.
TEST_F(DemoTest, BadFilesEndTheProgram) {
  // The magic here has a digit zero where "JEXDEMO" has the letter O, so the header error is
  // reported.
  WriteWholeFile("BAD.DMO", {'J', 'E', 'X', 'D', 'E', 'M', '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  WriteWholeFile("FAR.DMO", DemoFileBytes(1, 200, 0, {}));
  WriteWholeFile("CUT.DMO", {'J', 'E', 'X', 'D', 'E', 'M', 'O', 1, 2});
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"NONE.DMO", "FATAL ERROR: DEMO NONE.DMO FAILED TO LOAD"},
      {"BAD.DMO", "FATAL ERROR: Demo BAD.DMO header is not \"JEXDEMO\"!"},
      {"FAR.DMO", "FATAL ERROR: Demo FAR.DMO names level 200, which does not exist!"},
      {"CUT.DMO", "FATAL ERROR: DEMO CUT.DMO FAILED TO LOAD"},
  };
  for (const Case& c : cases) {
    uint32_t seed = 0;
    EXPECT_EXIT(
        {
          dup2(2, 1);
          LoadDemo(c.name, &seed);
        },
        testing::ExitedWithCode(1), c.message);
  }
  // A directory that does not exist makes the write fail, and that failure also ends the program.
  EXPECT_EXIT(
      {
        dup2(2, 1);
        BeginDemoRecord("nodir/DEMO.DMO", 1);
      },
      testing::ExitedWithCode(1), "FATAL ERROR: DEMO nodir/DEMO.DMO FAILED TO WRITE");
}

// Starting the counter two bytes before the end means the next frame stores the buffer's last
// byte, and the frame after it is the first one that cannot be stored.
TEST_F(DemoTest, RecordingStopsAtTheEndOfItsBuffer) {
  ProgressRecord.CurrentLevelIndex = 3;
  DemoRecord = -1;
  BeginDemoRecord("DEMO.DMO", 1);
  DemoFrameCounter = kDemoRecordBytes - 2;
  SetScriptedKey(SCAN_DOWN, true);
  PresentFrame();  // stores the buffer's last byte
  EXPECT_FALSE(DemoRecordFull());
  SetScriptedKey(SCAN_UP, true);
  PresentFrame();  // past the end: not stored
  EXPECT_TRUE(DemoRecordFull());
  FinishDemo();
  EXPECT_EQ(QuitRequested, -1);  // a recording ends the program
  EXPECT_EQ(DemoLength, kDemoRecordBytes);
  std::vector<uint8_t> file = ReadWholeFile("DEMO.DMO");
  ASSERT_EQ(file.size(), kDemoHeaderBytes + kDemoRecordBytes);
  EXPECT_EQ(file.back(), DEMO_DOWN);
  EXPECT_EQ(file[15], 0x01);  // 120600 = 0x01D718
  EXPECT_EQ(file[16], 0xD7);
  EXPECT_EQ(file[17], 0x18);
  // FinishDemo after recording sets QuitRequested, so it is cleared here for the tests that
  // follow.
  QuitRequested = 0;
}

}  // namespace
