// Music: PLAYLIST, the choice between song, prefab recording and CD track,
// loop points, the low-health treatment and the CD stand-in.
#include "media/music.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <set>

#include "media/midi.h"
#include "media/sound.h"
#include "media/sprite_fixture.h"
#include "platform/cdaudio.h"
#include "platform/timer.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "support/headless.h"
#include "tools/dataset.h"
#include "tools/media_writers.h"

namespace {

// --- PLAYLIST ---

class PlaylistTest : public testing::Test {
 protected:
  // Every byte starts as 2, so any number the file does not name still reads track 2 afterwards.
  void SetUp() override { memset(CdTrackTable, 2, sizeof CdTrackTable); }
  // Result and console output of reading the given file.
  int Read(const std::string& text, std::string* out) {
    // ReadPlaylist takes no path and reads PLAYLIST from the current directory. The test therefore
    // writes it there and captures what it prints to stdout.
    WriteWholeFile("PLAYLIST", std::vector<uint8_t>(text.begin(), text.end()));
    testing::internal::CaptureStdout();
    int r = ReadPlaylist();
    *out = testing::internal::GetCapturedStdout();
    return r;
  }
  ScratchDir dir;
};

// A success returns -1. Number n is stored at index n - 1, so "010:15" sets CdTrackTable[9] to 15.
// Space, '-' and ':' all separate the two numbers, CR LF is accepted, comment and blank lines are
// skipped, and words after the track are ignored.
TEST_F(PlaylistTest, EntriesAndComments) {
  std::string out;
  ASSERT_EQ(Read("; the play list\n001 02\n\n256-99\r\n;x\n010:15 trailing words\n", &out), -1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(CdTrackTable[0], 2);
  EXPECT_EQ(CdTrackTable[255], 99);
  EXPECT_EQ(CdTrackTable[9], 15);
  EXPECT_EQ(CdTrackTable[1], 2);  // numbers not named keep track 2
  // A last line without a line feed is read, and the reading ends.
  ASSERT_EQ(Read("005 07", &out), -1);
  EXPECT_EQ(CdTrackTable[4], 7);
  ASSERT_EQ(Read("; only a comment", &out), -1);
  ASSERT_EQ(Read("", &out), -1);
}

TEST_F(PlaylistTest, SyntaxErrors) {
  const std::string near = "PLAYLIST syntax error! (near line ";
  struct Case {
    const char* text;
    std::string message;
  } cases[] = {
      {"000 01\n",
       near + "1);\nMIDI Number BAD!\nWhat're you tryin' to pull?!\n0 is NOT a valid MIDI number!\n"},
      {"; c\n\n\n257 01\n",
       near + "2);\nMIDI Number BAD!\nWhat're you tryin' to pull?!\n257 is NOT a valid MIDI number!\n"},
      {"001 00\n",
       near + "1);\nTrack Number BAD!\nWhat're you tryin' to pull?!\n0 is NOT a valid CD Track number!\n"},
      {"001 02\n 002 03\n",
       near + "2);\nMIDI Number BAD!\nNon-number used or number formation error!\n(Is it in "
              "triple digit format, example -- 001?)\nRead 32\n"},
      {"0", near + "1);\nMIDI Number BAD!\nWhat're you tryin' to pull?!\n-539 is NOT a valid MIDI number!\n"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(Read(c.text, &out), 0) << c.text;
    EXPECT_EQ(out, c.message) << c.text;
  }
}

// No PLAYLIST in the directory: 0 is returned and nothing is printed.
TEST_F(PlaylistTest, MissingFileFailsQuietly) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(ReadPlaylist(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// --- PlayMusic ---

std::vector<SAMPLE*> PlayedSamples;
// Keeps every sample handed to the play hook so tests can tell which recording was started; volume
// and the other arguments are ignored.
void RecordPlay(SAMPLE* s, int, int, int, int) {
  PlayedSamples.push_back(s);
}
void RecordStop(SAMPLE*) {}

// A format-0 file at 96 ticks per quarter note holding one metronome track of the given number of
// beats.
std::vector<uint8_t> SongBytes(int beats) {
  return SmfFileBytes(0, 96, {MetronomeTrack(beats, 96)});
}

// SOUND000, MUZIC00..71 (song n has 20 + n beats; 62 has 150), MUSIC18, MUSIC33.
std::vector<ArchiveEntry> MusicEntries(int badSong = -1, bool badPrefab = false) {
  std::vector<ArchiveEntry> e;
  e.push_back({"SOUND000", WaveFileBytes(1, 8, 11025, {1, 2})});
  for (int n = 0; n <= 71; n++) {
    char name[9];
    snprintf(name, sizeof name, "MUZIC%02d", n);
    e.push_back(
        {name, n == badSong ? std::vector<uint8_t>{'M', 'T', 'h', 'd'} : SongBytes(n == 62 ? 150 : 20 + n)});
  }
  e.push_back({"MUSIC18", WaveFileBytes(1, 8, 11025, std::vector<uint8_t>(50, 128))});
  e.push_back({"MUSIC33", badPrefab ? std::vector<uint8_t>{'x'} : WaveFileBytes(1, 8, 11025, {128})});
  return e;
}

class MusicTest : public testing::Test {
 protected:
  // SampleOut is saved and replaced with the recorders, then restored in TearDown. MIDI output is
  // set to nullptr, so songs advance on the stepped clock with no device. The prefab recordings
  // must load (result -1) before each test; their console text is captured and discarded.
  void SetUp() override {
    ResetShellState();
    saved = SampleOut;
    SampleOut = SampleOutput{RecordPlay, RecordStop};
    PlayedSamples.clear();
    MidiInit();
    SetMidiOutput(nullptr);
    UseArchive(MusicEntries());
    SongLoadedOnce = 0;
    CurrentMusic = 0;
    LastLoopingMusic = 0;
    DigitalSoundOn = 0;
    CdAudioMode = 0;
    CdLoop = 0;
    memset(CdTrackTable, 2, sizeof CdTrackTable);
    testing::internal::CaptureStdout();
    ASSERT_EQ(LoadPrefabMusic(), -1);
    testing::internal::GetCapturedStdout();
  }
  // Puts back the globals that SetUp and the tests change, and destroys CurrentSong, so each test
  // starts from the same state.
  void TearDown() override {
    StopMidi();
    DestroyMidi(CurrentSong);
    CurrentSong = nullptr;
    SongLoadedOnce = -1;
    MusicBase = 0;
    CdClose();
    CdAudioMode = 0;
    CdLoop = 0;
    DigitalSoundOn = 0;
    DemoPlayback = 0;
    SampleOut = saved;
  }
  // Runs the player until the position drops (a loop) or the song ends;
  // returns the position before the drop and after it.
  std::pair<int, int> UntilLoop() {
    int last = MidiPos;
    // Each step runs the clock up to the next MidiPlayer call. The 2000-step limit ends the loop
    // for a song that never loops, and a song that stops ends it early.
    for (int i = 0; i < 2000 && PlayingMidi() != nullptr; i++) {
      StepClockUntil(MidiPlayer);
      if (MidiPos < last) {
        return {last, MidiPos};
      }
      last = MidiPos;
    }
    return {last, MidiPos};
  }
  ScratchDir dir;
  SampleOutput saved;
};

// PrefabWaves[0] comes from MUSIC18's 50 samples and PrefabWaves[1] from MUSIC33. When MUSIC33 is
// damaged the load returns 0 and SoundLoadError names the failing entry.
TEST_F(MusicTest, PrefabRecordingsLoadAtStartUp) {
  ASSERT_NE(PrefabWaves[0], nullptr);
  ASSERT_NE(PrefabWaves[1], nullptr);
  EXPECT_EQ(PrefabWaves[0]->len, 50u);
  EXPECT_EQ(PrefabWaves[1]->priority, 255);
  EXPECT_EQ(SoundEffectsBase, 0);
  UseArchive(MusicEntries(-1, true));
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadPrefabMusic(), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_STREQ(SoundLoadError, "Load failed (music wave; ID not found?): MUSIC33");
}

// Song 5 has 25 beats and loops from the top. Number 11 plays once and leaves LastLoopingMusic at
// 5. Number 62 has 150 beats but its loop end of 137 sends it from beat 136 back to 9.
TEST_F(MusicTest, SongsLoopPlayOnceAndStop) {
  PlayMusic(5);
  ASSERT_NE(PlayingMidi(), nullptr);
  EXPECT_EQ(CurrentMusic, 5);
  EXPECT_EQ(LastLoopingMusic, 5);
  auto loop = UntilLoop();
  EXPECT_GE(loop.first, 25);
  EXPECT_LE(loop.second, 1);  // from the top

  PlayMusic(11);  // plays once
  EXPECT_EQ(CurrentMusic, 11);
  EXPECT_EQ(LastLoopingMusic, 5);
  UntilLoop();
  EXPECT_EQ(PlayingMidi(), nullptr);

  PlayMusic(62);
  loop = UntilLoop();
  EXPECT_EQ(loop.first, 136);
  EXPECT_EQ(loop.second, 9);
  PlayMusic(0);  // 20 beats, back to beat 9 at the end
  loop = UntilLoop();
  EXPECT_GE(loop.first, 20);
  EXPECT_EQ(loop.second, 9);

  StopMusic();
  EXPECT_EQ(PlayingMidi(), nullptr);
  EXPECT_EQ(CurrentMusic, 0);
  PlayMusic(255);
  EXPECT_EQ(CurrentMusic, 255);
}

// Every number the game plays: its loop points, once, or a loop from the top.
TEST_F(MusicTest, EveryNumberLoopsAsItsTableSays) {
  struct Loop {
    int start, end;  // end -1: the end of the song
  };
  const std::map<int, Loop> loops = {{0, {9, -1}},   {14, {17, -1}}, {20, {3, -1}}, {30, {27, -1}},
                                     {51, {17, -1}}, {54, {4, -1}},  {57, {4, -1}}, {60, {49, -1}},
                                     {62, {9, 137}}, {63, {33, -1}}};
  const std::set<int> once = {11, 17, 18, 26, 33, 40, 68};
  // 200 is outside 0..71, so if it is still there after PlayMusic, that number did not count as a
  // looping one.
  constexpr uint8_t kUnused = 200;
  for (int n = 0; n <= 71; n++) {
    SCOPED_TRACE(testing::Message() << "music " << n);
    LastLoopingMusic = kUnused;
    PlayMusic(static_cast<uint8_t>(n));
    ASSERT_NE(PlayingMidi(), nullptr);
    auto loop = UntilLoop();
    if (once.count(n) != 0) {
      EXPECT_EQ(LastLoopingMusic, kUnused);
      EXPECT_EQ(PlayingMidi(), nullptr);
      continue;
    }
    EXPECT_EQ(LastLoopingMusic, n);
    ASSERT_NE(PlayingMidi(), nullptr);
    auto points = loops.find(n);
    if (points == loops.end()) {
      // Song n has 20 + n beats, so before looping back it must have reached at least 20 + n - 1.
      // For n = 5 that is beat 24.
      EXPECT_GE(loop.first, 20 + n - 1);
      EXPECT_LE(loop.second, 1);  // from the top
    } else if (points->second.end < 0) {
      EXPECT_GE(loop.first, 20 + n - 1);
      EXPECT_EQ(loop.second, points->second.start);
    } else {
      // An explicit loop end is exclusive: the position just before the drop is end - 1.
      EXPECT_EQ(loop.first, points->second.end - 1);
      EXPECT_EQ(loop.second, points->second.start);
    }
  }
}

TEST_F(MusicTest, FailedLoadKeepsTheCurrentNumber) {
  // MUZIC07 is now broken. Playing it stops and releases the song for 4, but CurrentMusic still
  // reports 4.
  UseArchive(MusicEntries(7));
  PlayMusic(4);
  PlayMusic(7);
  EXPECT_EQ(PlayingMidi(), nullptr);
  EXPECT_EQ(CurrentMusic, 4);
  EXPECT_EQ(CurrentSong, nullptr);
  PlayMusic(7);  // the released song is not released again
  PlayMusic(8);
  EXPECT_EQ(CurrentMusic, 8);
  EXPECT_NE(PlayingMidi(), nullptr);
}

TEST_F(MusicTest, DemoPlaybackLeavesTheMusicAlone) {
  PlayMusic(3);
  // While DemoPlayback is non-zero, PlayMusic and StopMusic change neither the current number nor
  // the playing song.
  DemoPlayback = -1;
  PlayMusic(9);
  PlayMusic(255);
  StopMusic();
  EXPECT_EQ(CurrentMusic, 3);
  EXPECT_NE(PlayingMidi(), nullptr);
}

TEST_F(MusicTest, PrefabNumbersNeedADigitalDevice) {
  // 18 is a prefab number. Without a digital device its MUZIC18 song plays instead, and since 18
  // plays once, LastLoopingMusic stays 0.
  PlayMusic(18);
  EXPECT_NE(PlayingMidi(), nullptr);  // no digital device: the song
  EXPECT_TRUE(PlayedSamples.empty());
  EXPECT_EQ(LastLoopingMusic, 0);
  DigitalSoundOn = -1;
  PlayMusic(18);
  EXPECT_EQ(PlayingMidi(), nullptr);
  ASSERT_EQ(PlayedSamples.size(), 1u);
  EXPECT_EQ(PlayedSamples[0], PrefabWaves[0]);
  EXPECT_EQ(CurrentMusic, 18);
  PlayMusic(33);
  EXPECT_EQ(PlayedSamples.back(), PrefabWaves[1]);
}

TEST_F(MusicTest, LowHealthTreatmentAndItsUndo) {
  PlayMusic(5);
  StepClockUntil(MidiPlayer);
  // The treatment sets MusicSlowdown and a transpose of -6 at once. The slower speed only appears
  // after the next frame end and player step, raised by a third: for example, 6213 becomes 8284.
  SetLowHealthMusic(-1);
  EXPECT_EQ(MusicSlowdown, -1);
  EXPECT_EQ(MidiTranspose, -6);
  EXPECT_NE(PlayingMidi(), nullptr);
  int speed = MidiTimerSpeed;
  PresentFrame();
  StepClockUntil(MidiPlayer);
  EXPECT_EQ(MidiTimerSpeed, speed + speed / 3);
  SetLowHealthMusic(0);
  EXPECT_EQ(MidiTranspose, 0);
  SetLowHealthMusic(-1);
  // Starting a new number clears both the slowdown and the transpose.
  PlayMusic(6);  // every song starts at its own tempo and pitch
  EXPECT_EQ(MusicSlowdown, 0);
  EXPECT_EQ(MidiTranspose, 0);
}

TEST_F(MusicTest, FailSafeRestartsTheCurrentNumber) {
  PlayMusic(12);
  // Forcing the position to 0 with a check due makes the song look stuck at its start. The check
  // clears the request and starts number 12 again.
  MidiPos = 0;
  MusicCheckDue = 1;
  FailSafeMusicCheck();
  EXPECT_EQ(MusicCheckRequest, 0);
  EXPECT_EQ(MidiPos, 0);  // started again
  EXPECT_EQ(CurrentMusic, 12);
}

TEST_F(MusicTest, CdModePlaysTracksWithTheSongRunningSilently) {
  // Opening fails while the data directory has no cdaudio folder, and CdErrorText says why.
  EXPECT_EQ(CdOpen(), 0);
  EXPECT_STREQ(CdErrorText(), "No CD audio: the data directory has no cdaudio folder.");
  mkdir("cdaudio", 0755);
  // Track 7 lasts 0.2 s.
  WriteWholeFile("cdaudio/track07.wav", WaveFileBytes(1, 8, 1000, std::vector<uint8_t>(200, 128)));
  ASSERT_NE(CdOpen(), 0);
  CdAudioMode = -1;
  DigitalSoundOn = -1;
  // PlayMusic(n) looks up CdTrackTable[n] directly, so numbers 5 and 18 both map to track07.wav.
  CdTrackTable[5] = 7;
  CdTrackTable[18] = 7;
  PlayMusic(5);
  EXPECT_EQ(CdLoop, -1);
  EXPECT_NE(CdAudioBusy(), 0);
  EXPECT_NE(PlayingMidi(), nullptr);
  // The frame end starts the track again when it has ended.
  int restarts = 0;
  for (int i = 0; i < 60; i++) {
    bool busy = CdAudioBusy() != 0;
    PresentFrame();
    // A restart is counted when the track was idle before a frame end and busy after it. The 0.2 s
    // track must end and be restarted at least three times over 60 frames.
    restarts += !busy && CdAudioBusy();
  }
  EXPECT_GE(restarts, 3);
  StopMusic();
  EXPECT_EQ(CdLoop, 0);
  EXPECT_EQ(CdAudioBusy(), 0);
  // Prefab numbers and loop points do not apply in CD mode.
  PlayMusic(18);
  EXPECT_TRUE(PlayedSamples.empty());
  EXPECT_NE(CdAudioBusy(), 0);
  EXPECT_EQ(CdLoop, 0);  // 18 plays once
  PlayMusic(62);
  EXPECT_EQ(CdLoop, -1);
  // Numbers the drive has no track for play nothing; a song that fails to
  // load starts no track.
  PlayMusic(4);
  // Table entry 4 is still 2 and there is no track02.wav, so nothing plays.
  EXPECT_EQ(CdAudioBusy(), 0);
  UseArchive(MusicEntries(9));
  CdTrackTable[9] = 7;
  StopMusic();
  PlayMusic(9);
  EXPECT_EQ(CdAudioBusy(), 0);
}

// Every one of the 256 numbers has non-null texts within fixed lengths, and titles are non-empty
// only for numbers below 70. A credit index of 0 means no credit; otherwise it is 1-based, at most
// 22, into MusicCredits.
TEST(MusicTables, EveryNumberHasTexts) {
  for (int n = 0; n < 256; n++) {
    ASSERT_NE(MusicTitles[n], nullptr) << n;
    ASSERT_NE(MusicOrigins[n], nullptr) << n;
    EXPECT_LE(strlen(MusicTitles[n]), 29u) << n;
    EXPECT_LE(strlen(MusicOrigins[n]), 32u) << n;
    EXPECT_EQ(strlen(MusicTitles[n]) > 0, n < 70) << n;
    if (MusicCreditIndex[n] != 0) {
      ASSERT_LE(MusicCreditIndex[n], 22) << n;
      EXPECT_NE(MusicCredits[MusicCreditIndex[n] - 1], nullptr) << n;
    }
  }
  for (const char* credit : MusicCredits) {
    ASSERT_NE(credit, nullptr);
    EXPECT_LE(strlen(credit), 38u);
  }
}

}  // namespace
