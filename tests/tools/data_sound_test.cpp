// The stand-in data set's sounds, songs and animation: every entry the game
// reads is there, in the order the numbered families need, and reads back.
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "media/fli.h"
#include "media/jexglob.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/wave.h"
#include "platform/timer.h"
#include "support/headless.h"

namespace {

class SoundDataTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    dir = cwd;
    ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
    ASSERT_EQ(LoadJexglob("MIREL.JGC"), JEXGLOB_OK);
    MidiInit();
    SetMidiOutput(nullptr);
  }
  void TearDown() override {
    StopMidi();
    ASSERT_EQ(chdir(dir.c_str()), 0);
  }
  std::string dir;
};

TEST_F(SoundDataTest, NumberedFamiliesStandInOrderAndLoad) {
  struct Family {
    const char* format;
    int first, last;
  } families[] = {{"SOUND%03d", 0, 137}, {"VOICE%03d", 0, 255}};
  for (const Family& f : families) {
    char name[16];
    snprintf(name, sizeof name, f.format, f.first);
    int base = GetPosForName(name);
    for (int i = f.first; i <= f.last; i++) {
      snprintf(name, sizeof name, f.format, i);
      ASSERT_EQ(GetPosForName(name), base + i - f.first) << name;
      SAMPLE* s = LoadGlobWav(base + i - f.first);
      ASSERT_NE(s, nullptr) << name;
      destroy_sample(s);
    }
  }
  for (const char* name : {"SOUND253", "SOUND254", "SOUND255", "MUSIC18", "MUSIC33"}) {
    SAMPLE* s = LoadGlobWav(GetPosForName(name));
    ASSERT_NE(s, nullptr) << name;
    destroy_sample(s);
  }
}

// Beats of a song: played silently to its end.
int SongBeats(MidiSong* song) {
  PlayMidi(song, 0);
  EXPECT_EQ(MidiSeek(100000), 1);
  return -MidiPos;
}

// What the game waits on in a song, in beats: each song must last past it.
struct SongNeed {
  int music;
  int beats;  // the song's length must reach this
  const char* waiter;
};
const SongNeed kSongNeeds[] = {
    {22, 90, "the title starts its demo on beat 89"},
    {68, 48, "the game over shows its picture past beat 16, then waits for a key"},
    {40, 2, "a dying player's key counts past beat 1"},
    {17, 2, "a dying player's key counts past beat 1"},
    // Loop starts, and the loop end of 62.
    {0, 10, "loops back to beat 9"},
    {14, 18, "loops back to beat 17"},
    {20, 4, "loops back to beat 3"},
    {30, 28, "loops back to beat 27"},
    {51, 18, "loops back to beat 17"},
    {54, 5, "loops back to beat 4"},
    {57, 5, "loops back to beat 4"},
    {60, 50, "loops back to beat 49"},
    {62, 138, "loops back from beat 137"},
    {63, 34, "loops back to beat 33"},
};

TEST_F(SoundDataTest, SongsLastPastWhatTheGameWaitsOn) {
  int base = GetPosForName("MUZIC00");
  int beats[72];
  for (int n = 0; n <= 71; n++) {
    char name[16];
    snprintf(name, sizeof name, "MUZIC%02d", n);
    ASSERT_EQ(GetPosForName(name), base + n);
    MidiSong* song = LoadMidiEntry(base + n);
    ASSERT_NE(song, nullptr) << name;
    beats[n] = SongBeats(song);
    EXPECT_GE(beats[n], 16) << name;
    DestroyMidi(song);
  }
  for (const SongNeed& need : kSongNeeds) {
    EXPECT_GE(beats[need.music], need.beats) << "song " << need.music << ": " << need.waiter;
  }
  MidiSong* table = LoadMidi("swtable.mid");
  ASSERT_NE(table, nullptr);
  DestroyMidi(table);
}

TEST_F(SoundDataTest, IntroAnimationPlays) {
  BITMAP* frame = create_bitmap(160, 120);
  clear_bitmap(frame);
  EXPECT_EQ(PlayFli(GetPosForName("PLIVINTR"), frame, 0, nullptr), FLI_OK);
  // The planet has risen into the picture by the last frame.
  EXPECT_GE(getpixel(frame, 80, 100), 224);
  destroy_bitmap(frame);
}

TEST_F(SoundDataTest, PlaylistAndCdTracks) {
  EXPECT_EQ(ReadPlaylist(), -1);
  for (int n = 0; n <= 71; n++) {
    char name[32];
    snprintf(name, sizeof name, "cdaudio/track%02d.wav", CdTrackTable[n]);
    SAMPLE* s = LoadWaveFile(name);
    ASSERT_NE(s, nullptr) << name;
    destroy_sample(s);
  }
}

}  // namespace
