// Sound effects and voices against a recording sample output and a small
// fixture archive.
#include "media/sound.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "media/sprite_fixture.h"
#include "shell/gameconfig.h"
#include "support/headless.h"
#include "tools/dataset.h"
#include "tools/media_writers.h"

namespace {

// One call seen by the recording output; a stop fills volume, pan, frequency and loop with zeros,
// so only what and sample mean anything for it.
struct Op {
  char what;  // 'p' play, 's' stop
  SAMPLE* sample;
  int volume, pan, frequency, loop;
};
std::vector<Op> Ops;
// SetUp installs this as the play hook; it keeps every argument so a test can check each play's
// volume, pan, frequency and loop.
void RecordPlay(SAMPLE* s, int v, int p, int f, int l) {
  Ops.push_back(Op{'p', s, v, p, f, l});
}
void RecordStop(SAMPLE* s) {
  Ops.push_back(Op{'s', s, 0, 0, 0, 0});
}

// Every sample byte is 128, so the entries differ only in length, which the tests read back as
// sample->len.
std::vector<uint8_t> TinyWave(int length) {
  return WaveFileBytes(1, 8, 11025, std::vector<uint8_t>(length, 128));
}

// SOUND000..137, VOICE000..255 (voice n has n + 1 bytes), one damaged effect
// and one damaged voice where asked.
std::vector<ArchiveEntry> FixtureEntries(int badEffect = -1, int badVoice = -1) {
  std::vector<ArchiveEntry> e;
  // ZROTTABL takes index 0, so SOUND n lands at n + 1: the first reset finds SoundEffectsBase 1,
  // and e[1 + 3] reaches SOUND003.
  e.push_back({"ZROTTABL", std::vector<uint8_t>(512)});
  for (int i = 0; i <= 137; i++) {
    char name[9];
    snprintf(name, sizeof name, "SOUND%03d", i);
    // Three bytes with no wave header make up the damaged entry.
    e.push_back({name, i == badEffect ? std::vector<uint8_t>{'b', 'a', 'd'} : TinyWave(10)});
  }
  for (int i = 0; i < 256; i++) {
    char name[9];
    snprintf(name, sizeof name, "VOICE%03d", i);
    // Voice i has i + 1 bytes, so voice 40 reads back with length 41.
    e.push_back({name, i == badVoice ? std::vector<uint8_t>{'b', 'a', 'd'} : TinyWave(i + 1)});
  }
  return e;
}

class SoundTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    // The output in force before the test is kept so TearDown can restore it; otherwise later
    // tests would keep recording into Ops.
    saved = SampleOut;
    SampleOut = SampleOutput{RecordPlay, RecordStop};
    Ops.clear();
    // The archive must be in place before ResetSoundEffects, which, with the base at -1, looks
    // SOUND000 up in it.
    UseArchive(FixtureEntries());
    SoundEffectsBase = -1;
    ResetSoundEffects();
    SfxVolume = 255;
    SfxFrequency = 1000;
    Sfx63Frequency = 0;
    VoiceFrequency = 1000;
  }
  void TearDown() override {
    ResetSoundEffects();
    // Voices and TestVoiceLoaded are global, so all 256 are cleared to keep one test's loads out
    // of the next.
    for (int i = 0; i < 256; i++) {
      UnloadVoice(static_cast<uint8_t>(i));
      TestVoiceLoaded[i] = 0;
    }
    SampleOut = saved;
    SoundEffectsBase = 0;
  }
  std::string Log() {
    std::vector<uint8_t> b = ReadWholeFile("log.txt");
    return std::string(b.begin(), b.end());
  }
  ScratchDir dir;
  SampleOutput saved;
};

// PlaySound stops an effect before playing it, so two plays give stop, play, stop, play; the
// sample is read on the first play and reused after that.
TEST_F(SoundTest, EffectsLoadOnFirstUseAndRestartInsteadOfOverlapping) {
  EXPECT_EQ(SoundEffectsBase, 1);  // looked up by the first reset
  EXPECT_EQ(SoundEffects[5].loaded, 0);
  PlaySound(5);
  PlaySound(5);
  ASSERT_EQ(SoundEffects[5].loaded, 1);
  SAMPLE* s = SoundEffects[5].sample;
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(Ops.size(), 4u);
  EXPECT_EQ(Ops[0].what, 's');
  EXPECT_EQ(Ops[1].what, 'p');
  EXPECT_EQ(Ops[2].what, 's');
  EXPECT_EQ(Ops[3].what, 'p');
  EXPECT_EQ(Ops[3].sample, s);
  EXPECT_EQ(Ops[3].volume, 255);
  EXPECT_EQ(Ops[3].pan, 128);
  EXPECT_EQ(Ops[3].frequency, 1000);
  EXPECT_EQ(Ops[3].loop, 0);
  Ops.clear();
  StopSound(5);
  ASSERT_EQ(Ops.size(), 1u);
  EXPECT_EQ(Ops[0].sample, s);
}

// The fixture ends at SOUND137, and ids from 138 on are ignored by play, loop and stop; with no
// effect loaded, StopAllSounds sends nothing.
TEST_F(SoundTest, IdsPastTheEffectsDoNothing) {
  PlaySound(138);
  PlaySound(255);
  PlaySoundLoop(200);
  StopSound(140);
  StopAllSounds();
  EXPECT_TRUE(Ops.empty());
  for (int id = 138; id < 256; id++) {
    EXPECT_EQ(SoundEffects[id].loaded, 0) << id;
  }
}

// Sfx63Frequency replaces SfxFrequency only for a one-shot play of effect 63, and only while it is
// nonzero; effect 62 and a looped 63 keep 900.
TEST_F(SoundTest, FrequencyRulesOfEffect63) {
  SfxFrequency = 900;
  SfxVolume = 70;
  PlaySound(63);
  EXPECT_EQ(Ops.back().frequency, 900);
  EXPECT_EQ(Ops.back().volume, 70);
  Sfx63Frequency = 1500;
  PlaySound(63);
  EXPECT_EQ(Ops.back().frequency, 1500);
  PlaySound(62);
  EXPECT_EQ(Ops.back().frequency, 900);
  PlaySoundLoop(63);
  EXPECT_EQ(Ops.back().frequency, 900);
  EXPECT_EQ(Ops.back().loop, 1);
}

// Effects 83 and 119 get sample priority 255 and the rest get 128; ResetSoundEffects unloads them
// all, so the next play reads the archive again.
TEST_F(SoundTest, ScreenChangeReleasesEffects) {
  PlaySound(3);
  PlaySound(83);
  PlaySound(119);
  EXPECT_EQ(SoundEffects[83].sample->priority, 255);
  EXPECT_EQ(SoundEffects[119].sample->priority, 255);
  EXPECT_EQ(SoundEffects[3].sample->priority, 128);
  ResetSoundEffects();
  EXPECT_EQ(SoundEffects[3].loaded, 0);
  EXPECT_EQ(SoundEffects[83].loaded, 0);
  // The next screen reads the entry again: a new archive shows it.
  std::vector<ArchiveEntry> e = FixtureEntries();
  e[1 + 3].bytes = TinyWave(77);
  UseArchive(e);
  PlaySound(3);
  EXPECT_EQ(SoundEffects[3].sample->len, 77u);
}

// A damaged effect is marked loaded with a null sample, so the second play does not retry and
// nothing reaches the output; stdout is captured around the failing loads.
TEST_F(SoundTest, DamagedEffectStaysSilent) {
  UseArchive(FixtureEntries(9));
  testing::internal::CaptureStdout();
  PlaySound(9);
  PlaySound(9);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(SoundEffects[9].loaded, 1);
  EXPECT_EQ(SoundEffects[9].sample, nullptr);
  EXPECT_TRUE(Ops.empty());
  StopSound(9);
  EXPECT_TRUE(Ops.empty());
}

// The level tests' archive after a shell reset: every effect is one of its own
// waves, so a fatal-error line in a test log stays a real one.
TEST_F(SoundTest, TheStandInArchivePlaysItsOwnEffects) {
  // The base is cleared so that the one used below is what UseStandInArchive looks up, not the
  // fixture's 1.
  SoundEffectsBase = 0;
  UseStandInArchive();
  testing::internal::CaptureStdout();
  for (int id = 0; id <= kLastSoundEffect; id++) {
    PlaySound(static_cast<uint8_t>(id));
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  for (int id = 0; id <= kLastSoundEffect; id++) {
    EXPECT_NE(SoundEffects[id].sample, nullptr) << id;
  }
}

// Voice 40 is unloaded, so play and stop are ignored. Once loaded, a voice is not stopped before a
// replay, so two plays record two plays and no stop.
TEST_F(SoundTest, VoicesOverlapAndPlayOnlyWhenLoaded) {
  PlayVoice(40);
  StopVoice(40);
  EXPECT_TRUE(Ops.empty());
  LogEnabled = -1;
  LoadVoice(40);
  VoiceFrequency = 2000;  // the he switch
  PlayVoice(40);
  PlayVoice(40);
  ASSERT_EQ(Ops.size(), 2u);
  EXPECT_EQ(Ops[1].what, 'p');
  EXPECT_EQ(Ops[1].volume, 255);
  EXPECT_EQ(Ops[1].frequency, 2000);
  EXPECT_EQ(Voices[40].loaded, -1);
  EXPECT_EQ(Voices[40].sample->len, 41u);
  // Loading again replaces the sample.
  LoadVoice(40);
  UnloadVoice(40);
  UnloadVoice(40);
  EXPECT_EQ(Log(), "Loaded voice 40\nLoaded voice 40\nUnloaded voice 40\n");
}

// Bank 6 has no voices, and 26 and 255 lie past banks 0..25, so none of the three loads anything.
TEST_F(SoundTest, BanksLoadAndUnloadTheirLists) {
  LoadVoiceBank(6);
  LoadVoiceBank(26);
  LoadVoiceBank(255);
  for (const SampleSlot& v : Voices) {
    EXPECT_EQ(v.loaded, 0);
  }
  LoadVoiceBank(8);
  int loaded = 0;
  for (const SampleSlot& v : Voices) {
    loaded += v.loaded != 0;
  }
  EXPECT_EQ(loaded, 17);
  EXPECT_EQ(Voices[76].loaded, -1);
  EXPECT_EQ(Voices[115].loaded, -1);
  EXPECT_EQ(Voices[77].loaded, 0);
  UnloadVoiceBank(8);
  // A bank's unload also takes a common voice it lists (41 in bank 2), and a
  // voice two banks share.
  LoadVoice(41);
  // Voice 38 is in banks 1 and 13, and voice 96 only in 13: unloading bank 1 takes 38 although
  // bank 13 still lists it, while 96 stays.
  LoadVoiceBank(1);
  LoadVoiceBank(13);
  LoadVoiceBank(2);
  UnloadVoiceBank(2);
  EXPECT_EQ(Voices[41].loaded, 0);
  UnloadVoiceBank(1);
  EXPECT_EQ(Voices[38].loaded, 0);
  EXPECT_EQ(Voices[96].loaded, -1);
  UnloadVoiceBank(26);
}

// Any nonzero flag, 1 for voice 60 or -1 for 200, marks a voice for unloading; 49, 53 and 92 are
// kept, and voice 201's flag finds nothing to unload.
TEST_F(SoundTest, TestVoicesUnloadExceptTheKeptOnes) {
  for (int id : {49, 53, 60, 92, 200}) {
    LoadVoice(static_cast<uint8_t>(id));
    TestVoiceLoaded[id] = id == 60 ? 1 : -1;
  }
  TestVoiceLoaded[201] = -1;  // flagged but no longer loaded
  UnloadTestVoices();
  EXPECT_EQ(Voices[49].loaded, -1);
  EXPECT_EQ(Voices[53].loaded, -1);
  EXPECT_EQ(Voices[92].loaded, -1);
  EXPECT_EQ(Voices[60].loaded, 0);
  EXPECT_EQ(Voices[200].loaded, 0);
  EXPECT_EQ(TestVoiceLoaded[60], 1);  // the flags stay
}

// Every voice a test loaded goes, except the nine the game keeps.
TEST_F(SoundTest, TestVoicesKeptAreExactlyTheNine) {
  const std::set<int> kept = {49, 50, 51, 52, 53, 77, 83, 91, 92};
  for (int id = 0; id < 256; id++) {
    LoadVoice(static_cast<uint8_t>(id));
    TestVoiceLoaded[id] = 1;
  }
  UnloadTestVoices();
  for (int id = 0; id < 256; id++) {
    EXPECT_EQ(Voices[id].loaded, kept.count(id) != 0 ? -1 : 0) << "voice " << id;
  }
}

// LoadCommonVoices returns -1 on success, loads 0..35 and the listed ids but not 36, and moves
// ShellTextY from 16 to 36.
TEST_F(SoundTest, CommonVoices) {
  ShellTextY = 16;
  ASSERT_EQ(LoadCommonVoices(), -1);
  for (int id = 0; id <= 35; id++) {
    EXPECT_EQ(Voices[id].loaded, -1) << id;
  }
  for (int id : {41, 45, 49, 50, 51, 52, 53, 55, 56, 77, 83, 91, 92}) {
    EXPECT_EQ(Voices[id].loaded, -1) << id;
  }
  EXPECT_EQ(Voices[36].loaded, 0);
  EXPECT_EQ(ShellTextY, 36);
  // The progress bar reached 100%: 200 columns.
  EXPECT_NE(getpixel(screen, 200, 26 + 5), 0);

  // With voice 12 damaged, the call returns 0 and names the entry in SoundLoadError, whereas a
  // lone LoadVoice exits, as the next test shows.
  UseArchive(FixtureEntries(-1, 12));
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadCommonVoices(), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Instead of RIFF, garbage found!"), std::string::npos);
  EXPECT_STREQ(SoundLoadError, "Load failed (ID not found?): VOICE012");
}

// In the child, dup2 sends stdout to stderr, the only stream EXPECT_EXIT matches.
TEST_F(SoundTest, ADamagedVoiceEndsTheProgram) {
  UseArchive(FixtureEntries(-1, 7));
  EXPECT_EXIT(
      {
        dup2(2, 1);
        LoadVoice(7);
      },
      testing::ExitedWithCode(1), "Load failed: VOICE007");
}

// Every bank loads exactly its voices, and its unload takes them all again.
TEST_F(SoundTest, EveryBankHoldsItsVoices) {
  // The index is the bank number; bank 6 is empty, and voices 38, 40, 48, 94 and 103 each appear
  // in two banks.
  const std::vector<std::vector<int>> banks = {
      {36, 37},
      {38},
      {39, 40, 41},
      {42, 43},
      {44},
      {48},
      {},
      {54},
      {64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 115, 116, 117, 118},
      {48, 78, 82},
      {80, 81},
      {84, 85, 86, 87, 88, 89, 90},
      {95},
      {38, 96, 97},
      {93, 94},
      {98, 99, 100, 101},
      {102},
      {103},
      {104, 105, 106},
      {103, 111, 112},
      {40, 119, 120, 121, 122, 123},
      {127, 128, 129, 130, 94},
      {131, 132},
      {140},
      {133},
      {110},
  };
  for (size_t b = 0; b < banks.size(); b++) {
    LoadVoiceBank(static_cast<uint8_t>(b));
    std::vector<int> loaded;
    for (int v = 0; v < 256; v++) {
      if (Voices[v].loaded) {
        loaded.push_back(v);
      }
    }
    std::vector<int> want = banks[b];
    // Banks list voices in any order (94 ends bank 21), while the scan collects ascending ids.
    std::sort(want.begin(), want.end());
    EXPECT_EQ(loaded, want) << "bank " << b;
    UnloadVoiceBank(static_cast<uint8_t>(b));
    for (int v : want) {
      EXPECT_EQ(Voices[v].loaded, 0) << "bank " << b << " voice " << v;
    }
  }
}

}  // namespace
