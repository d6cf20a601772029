// The frame end on the stepped clock: pacing, timers, demo bytes, the music
// fade and slow-down, the fail-safe and screenshots.
#include <allegro.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "level/hud.h"
#include "level/pickups.h"
#include "level/player.h"
#include "media/midi.h"
#include "media/music.h"
#include "platform/timer.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "support/headless.h"

namespace {

class FrameTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    // Settle the clock on a frame boundary.
    PresentFrame();
  }
  void TearDown() override { ResetShellState(); }
};

TEST_F(FrameTest, EachFrameIsOneTick) {
  uint16_t clock = MillisecondClock;
  for (int i = 0; i < 10; i++) {
    PresentFrame();
  }
  EXPECT_EQ(static_cast<uint16_t>(MillisecondClock - clock), 150);
  ClockPaused = -1;
  PresentFrame();
  EXPECT_EQ(static_cast<uint16_t>(MillisecondClock - clock), 150);
}

TEST_F(FrameTest, SecondsAndFrameRate) {
  // A second of frames: the 1000 ms timer has run once in 67 ticks (1005 ms).
  FrameCount = 0;
  SecondsCounter = 0;
  int seconds = 0;
  for (int i = 0; i < 67 * 4; i++) {
    uint8_t before = SecondsCounter;
    PresentFrame();
    if (SecondsCounter != before) {
      seconds++;
    }
  }
  EXPECT_GE(seconds, 3);
  EXPECT_GE(FpsCount.load(), 66);
  EXPECT_LE(FpsCount.load(), 67);
}

// The clock hands read the time of day taken on the first frame of each
// second; stepped runs take the stepped moment (noon) so they repeat on any
// machine at any hour.
TEST_F(FrameTest, TheTimeOfDayIsTakenOnTheFirstFrameOfASecond) {
  FrameCount = 0;
  TimeOfDay[0] = TimeOfDay[1] = -1;
  PresentFrame();
  EXPECT_EQ(TimeOfDay[0], 0);
  EXPECT_EQ(TimeOfDay[1], 12);
  TimeOfDay[0] = 33;
  PresentFrame();
  EXPECT_EQ(TimeOfDay[0], 33);
  TimeOfDay[0] = TimeOfDay[1] = 0;
}

TEST_F(FrameTest, FrameIsShownOnTheScreen) {
  clear_to_color(buffer, 5);
  putpixel(buffer, 319, 199, 9);
  PresentFrame();
  EXPECT_EQ(getpixel(screen, 0, 0), 5);
  EXPECT_EQ(getpixel(screen, 319, 199), 9);
}

TEST_F(FrameTest, DemoPlaybackReadsFromIndexOneAndStopsAtTheEnd) {
  uint8_t demo[4] = {0xAA, 0x11, 0x22, 0x33};
  DemoBuffer = demo;
  DemoBufferLength = 4;
  DemoPlayback = -1;
  DemoFrameCounter = 0;
  PresentFrame();
  EXPECT_EQ(DemoInputByte, 0x11);
  PresentFrame();
  PresentFrame();
  EXPECT_EQ(DemoInputByte, 0x33);
  PresentFrame();
  EXPECT_EQ(DemoFrameCounter, 4);
  EXPECT_EQ(DemoInputByte, 0);
}

TEST_F(FrameTest, DemoRecordStoresEachFrame) {
  uint8_t demo[4] = {0, 0, 0, 0};
  DemoBuffer = demo;
  DemoBufferLength = 4;
  DemoRecord = -1;
  SetScriptedKey(SCAN_RIGHT, true);
  PresentFrame();
  SetScriptedKey(0x78, true);
  PresentFrame();
  EXPECT_EQ(demo[0], 0);
  EXPECT_EQ(demo[1], DEMO_RIGHT);
  EXPECT_EQ(demo[2], DEMO_RIGHT | DEMO_JUMP);
}

// Frames until the fade ends, and the volume it set on its way.
TEST_F(FrameTest, FadeLengthByVolume) {
  struct Case {
    int volume;
    int frames;
  } cases[] = {{0, 1}, {1, 256}, {127, 256}, {128, 255}, {200, 255}, {255, 255}};
  for (const Case& c : cases) {
    MusicVolume = static_cast<uint8_t>(c.volume);
    StartMusicFade();
    int frames = 0;
    while (MusicFadeActive && frames < 1000) {
      PresentFrame();
      frames++;
    }
    EXPECT_EQ(frames, c.frames) << "volume " << c.volume;
    EXPECT_EQ(MusicFadeLevel, 0);
  }
  MusicVolume = 128;
}

TEST_F(FrameTest, FadeStepRoundsToNearest) {
  MusicVolume = 255;
  StartMusicFade();
  EXPECT_EQ(MusicFadeStepSize, itofix(1));
  MusicFadeStep();
  int digital, midi;
  get_volume(&digital, &midi);
  EXPECT_EQ(midi, 254);
  StopMusicFade();
  EXPECT_EQ(MusicFadeActive, 0);
  get_volume(&digital, &midi);
  EXPECT_EQ(midi, 255);
  MusicVolume = 128;
}

TEST_F(FrameTest, SlowDownStretchesEveryTempoAndRestoresOnce) {
  MidiTimerSpeed = 1200;
  MusicSlowdown = -1;
  PresentFrame();
  EXPECT_EQ(MidiNewSpeed, 1600);
  EXPECT_EQ(SavedMidiSpeed, 1200);
  // The player adopts the stretched speed; nothing more happens.
  MidiTimerSpeed = 1600;
  MidiNewSpeed = -1;
  PresentFrame();
  EXPECT_EQ(MidiNewSpeed, -1);
  // A tempo change inside the song is stretched too.
  MidiTimerSpeed = 900;
  PresentFrame();
  EXPECT_EQ(MidiNewSpeed, 1200);
  EXPECT_EQ(SavedMidiSpeed, 900);
  MidiTimerSpeed = 1200;
  MidiNewSpeed = -1;
  MusicSlowdown = 0;
  PresentFrame();
  EXPECT_EQ(MidiNewSpeed, 900);
  EXPECT_EQ(SavedMidiSpeed, 0);
  EXPECT_EQ(SlowedMidiSpeed, 0);
  MidiNewSpeed = -1;
  PresentFrame();
  EXPECT_EQ(MidiNewSpeed, -1);
}

TEST_F(FrameTest, FailSafeRestartsASongThatNeverStarted) {
  CurrentMusic = 7;
  MidiPos = 0;
  PresentFrame();
  EXPECT_EQ(MusicCheckRequest, 1);
  // The restart comes on the first frame after the next 250 ms tick.
  int frames = 1;
  while (MusicCheckRequest != 0 && frames < 100) {
    PresentFrame();
    frames++;
  }
  EXPECT_EQ(MusicCheckRequest, 0);
  // Whatever the 250 ms timer's phase against the frames: at most 17 frames
  // to its tick, and the restart in the frame after.
  EXPECT_LE(frames, 250 / 15 + 2);
  MidiPos = -3;  // a stopped song is left alone
  PresentFrame();
  EXPECT_EQ(MusicCheckRequest, 0);
  EXPECT_EQ(MusicCheckDue, 0);
}

TEST_F(FrameTest, FailSafeOffNeverRequests) {
  MidiFailSafe = 0;
  MidiPos = 0;
  for (int i = 0; i < 60; i++) {
    PresentFrame();
  }
  EXPECT_EQ(MusicCheckRequest, 0);
}

TEST_F(FrameTest, F5TogglesTheFailSafeExceptInTheEditor) {
  SetScriptedKey(SCAN_F5, true);
  PresentFrame();
  EXPECT_EQ(MidiFailSafe, 0);
  PresentFrame();  // held: repeats
  EXPECT_EQ(MidiFailSafe, 1);
  EditorMode = -1;
  PresentFrame();
  EXPECT_EQ(MidiFailSafe, 1);
}

TEST_F(FrameTest, ScreenshotsOnePerPress) {
  ScratchDir dir;
  SetScriptedKey(SCAN_F12, true);
  for (int i = 0; i < 10; i++) {
    PresentFrame();
  }
  EXPECT_TRUE(FileExists("screen00.pcx"));
  EXPECT_FALSE(FileExists("screen01.pcx"));
  SetScriptedKey(SCAN_F12, false);
  PresentFrame();
  SetScriptedKey(SCAN_F12, true);
  PresentFrame();
  EXPECT_TRUE(FileExists("screen01.pcx"));

  PALETTE pal;
  BITMAP* shot = load_pcx("screen01.pcx", pal);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 320);
  EXPECT_EQ(shot->h, 200);
  destroy_bitmap(shot);
}

TEST_F(FrameTest, AllHundredScreenshotNamesTakenOverwrites99) {
  ScratchDir dir;
  for (int n = 0; n < 100; n++) {
    char name[16];
    snprintf(name, sizeof name, "screen%02d.pcx", n);
    WriteWholeFile(name, {1});
  }
  SaveScreenshot();
  EXPECT_GT(ReadWholeFile("screen99.pcx").size(), 128u);
  EXPECT_EQ(ReadWholeFile("screen98.pcx").size(), 1u);
  EditorMode = -1;
  unlink("screen00.pcx");
  SaveScreenshot();
  EXPECT_FALSE(FileExists("screen00.pcx"));
}

// A disk that takes no more than a few bytes: the screenshot's write fails
// part way. No file is left under its name, the failure is logged and told on
// the terminal, and the next press, with room again, takes the same name.
TEST_F(FrameTest, AScreenshotThatCannotBeWrittenLeavesNoFile) {
  ScratchDir dir;
  LogEnabled = -1;
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 100;
  void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);  // the write fails instead
  testing::internal::CaptureStderr();
  const bool limited = setrlimit(RLIMIT_FSIZE, &small) == 0;
  SetScriptedKey(SCAN_F12, true);
  PresentFrame();
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(limited);
  SetScriptedKey(SCAN_F12, false);
  PresentFrame();
  EXPECT_FALSE(FileExists("screen00.pcx"));
  EXPECT_NE(err.find("Screenshot screen00.pcx could not be written"), std::string::npos) << err;
  std::vector<uint8_t> log = ReadWholeFile("log.txt");
  EXPECT_NE(std::string(log.begin(), log.end()).find("screen00.pcx could not be written"), std::string::npos);
  SetScriptedKey(SCAN_F12, true);
  PresentFrame();
  EXPECT_GT(ReadWholeFile("screen00.pcx").size(), 128u);
  EXPECT_FALSE(FileExists("screen01.pcx"));
}

// The screenshot and fail-safe keys read the keyboard itself: the input
// locks and a playing demo (whose bytes replace the game keys) do not hide them.
TEST_F(FrameTest, F12AndF5WorkUnderTheLocksAndInDemos) {
  uint8_t demo[8] = {0};
  for (int mode = 0; mode < 2; mode++) {
    ScratchDir dir;
    ResetShellState();
    if (mode == 0) {
      InputLockAll = InputLockMove = -1;
    } else {
      DemoBuffer = demo;
      DemoBufferLength = 8;
      DemoPlayback = -1;
      DemoFrameCounter = 0;
    }
    SetScriptedKey(SCAN_F12, true);
    PresentFrame();
    SetScriptedKey(SCAN_F12, false);
    EXPECT_TRUE(FileExists("screen00.pcx")) << mode;
    SetScriptedKey(SCAN_F5, true);
    PresentFrame();
    SetScriptedKey(SCAN_F5, false);
    EXPECT_EQ(MidiFailSafe, 0) << mode;
  }
}

// The game tick's clock is 16 bits wide and wraps; it stands while paused.
TEST_F(FrameTest, TheMillisecondClockWrapsAtSixteenBits) {
  struct Case {
    uint16_t before;
    int paused;
    uint16_t after;
  } cases[] = {{0, 0, 15}, {65520, 0, 65535}, {65521, 0, 0}, {65535, 0, 14}, {65535, -1, 65535}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    MillisecondClock = c.before;
    ClockPaused = c.paused;
    PresentFrame();
    EXPECT_EQ(MillisecondClock, c.after);
  }
}

// Presents frames until one whose wait held the 1000 ms tick (the tick
// restarts the frame count, so that frame counts 1); returns how many.
int FramesUntilASecondTicks() {
  for (int n = 1; n <= 100; n++) {
    PresentFrame();
    if (FrameCount == 1) {
      return n;
    }
  }
  return -1;
}

// The air under water goes by the frame end, on whatever screen is up: one
// breath on the first frame after every third second. On the 15 ms clock
// that is every 200th frame, and none on the frame before.
TEST_F(FrameTest, AirGoesOnTheFrameAfterEveryThirdSecond) {
  ASSERT_GT(FramesUntilASecondTicks(), 0);
  SecondsCounter = 0;  // three seconds counted from this frame's tick
  PlayerBlock.Air = PlayerBlock.AirMax = 10;
  PlayerBlock.Health[0] = 20;
  UnderwaterFlag = -1;
  std::vector<int> breaths;
  for (int frame = 1; frame <= 601; frame++) {
    const uint8_t air = PlayerBlock.Air;
    PresentFrame();
    if (PlayerBlock.Air != air) {
      breaths.push_back(frame);
    }
  }
  EXPECT_EQ(breaths, (std::vector<int>{201, 401, 601}));
  EXPECT_EQ(PlayerBlock.Air, 7);
}

// With the fail-safe off the frame end leaves the check flags alone, so a
// standing request shows the 250 ms tick as the due flag. Presents frames
// until one whose wait held that tick; returns how many (16 or 17).
int FramesUntilAQuarterSecondTicks() {
  MidiFailSafe = 0;
  MusicCheckRequest = 1;
  MusicCheckDue = 0;
  for (int n = 1; n <= 20; n++) {
    PresentFrame();
    if (MusicCheckDue) {
      MusicCheckDue = 0;
      MusicCheckRequest = 0;
      return n;
    }
  }
  return -1;
}

// A song that never starts is restarted on the frame whose wait holds the
// first 250 ms tick after the request; a tick before the request, even in
// the request's own frame, does not count, nor one the song started through.
TEST_F(FrameTest, FailSafeRestartComesWithTheFirstQuarterSecondAfterTheRequest) {
  struct Case {
    const char* name;
    int requestFrame;  // the song stands at 0 from this frame on
    int startedFrame;  // it moves on this one frame only (0: never)
    int restartFrame;
  } cases[] = {
      {"request just after a tick", 1, 0, 17},
      {"request on the frame before the tick", 16, 0, 17},
      {"request on the tick's own frame", 17, 0, 34},
      {"the song moved as the tick came", 16, 17, 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ticks come 17, 17 and 16 frames apart (50 frames to 750 ms): after a
    // gap of 16 the next tick is 17 frames away. The first count starts
    // between two ticks and is no gap.
    ASSERT_GT(FramesUntilAQuarterSecondTicks(), 0);
    int gap = 0;
    for (int tries = 0; tries < 3 && gap != 16; tries++) {
      gap = FramesUntilAQuarterSecondTicks();
    }
    ASSERT_EQ(gap, 16);
    CurrentMusic = 7;
    int restart = 0;
    for (int frame = 1; frame <= 40 && restart == 0; frame++) {
      if (frame == c.requestFrame) {
        MidiFailSafe = 1;
      }
      MidiPos = frame == c.startedFrame ? 5 : 0;
      PresentFrame();
      if (frame >= c.requestFrame && frame != c.startedFrame && MusicCheckRequest == 0) {
        restart = frame;
      }
    }
    EXPECT_EQ(restart, c.restartFrame);
  }
  MidiPos = -1;
}

// A fade's last step stops the song, which the scenes wait for, and puts the
// MIDI volume back for the next song; the frame before, the song still plays.
TEST_F(FrameTest, AFadeStopsTheSongOnItsLastStep) {
  struct Case {
    int volume;
    int frames;
    int lastVolume;  // heard on the frame before the end
  } cases[] = {{255, 255, 1}, {128, 255, 1}, {1, 256, 0}, {0, 1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    MusicVolume = static_cast<uint8_t>(c.volume);
    StartMusicFade();
    MidiPos = 5;  // a song plays
    int digital, midi;
    for (int frame = 1; frame < c.frames; frame++) {
      PresentFrame();
    }
    get_volume(&digital, &midi);
    if (c.lastVolume >= 0) {
      EXPECT_EQ(MusicFadeActive, -1);
      EXPECT_EQ(MidiPos, 5);
      EXPECT_EQ(midi, c.lastVolume);
    }
    PresentFrame();
    get_volume(&digital, &midi);
    EXPECT_EQ(MusicFadeActive, 0);
    EXPECT_LT(MidiPos, 0);
    EXPECT_EQ(midi, c.volume);
  }
  MusicVolume = 128;
  set_volume(-1, 128);
  MidiPos = -1;
}

int PeriodicCalls = 0;
void CountCall() {
  PeriodicCalls++;
}

// Reinstalling a callback with a new period restarts its count from now, as
// the library does; the same period keeps its phase.
TEST_F(FrameTest, ANewPeriodOnTheSteppedClockCountsFromNow) {
  PeriodicCalls = 0;
  ASSERT_TRUE(InstallPeriodic(CountCall, 1000));
  StepClock(500);
  ASSERT_TRUE(InstallPeriodic(CountCall, 300));
  StepClock(299);
  EXPECT_EQ(PeriodicCalls, 0);
  StepClock(1);
  EXPECT_EQ(PeriodicCalls, 1);
  StepClock(150);
  ASSERT_TRUE(InstallPeriodic(CountCall, 300));
  StepClock(150);
  EXPECT_EQ(PeriodicCalls, 2);
  RemovePeriodic(CountCall);
}

}  // namespace
