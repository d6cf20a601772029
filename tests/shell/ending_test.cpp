// The start-up intro and the ending pictures on the stand-in data set, with
// scripted keys and a recording sample output.
#include "shell/ending.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "frontend/title.h"
#include "media/background.h"
#include "media/jexglob.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/sound.h"
#include "platform/timer.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/startup.h"
#include "support/headless.h"

namespace {

struct Played {
  SAMPLE* sample;
  int frame;
};
std::vector<Played> Plays;
void RecordPlay(SAMPLE* s, int, int, int, int) {
  Plays.push_back(Played{s, KeyScriptFrame()});
}
void RecordStop(SAMPLE*) {}

class PictureTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    previous = cwd;
    ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
    ASSERT_EQ(LoadJexglob("MIREL.JGC"), JEXGLOB_OK);
    SoundEffectsBase = GetPosForName("SOUND000");
    SongLoadedOnce = 0;
    MidiInit();
    SetMidiOutput(nullptr);
    saved = SampleOut;
    SampleOut = SampleOutput{RecordPlay, RecordStop};
    Plays.clear();
    LoadKeyScript({});
  }
  void TearDown() override {
    StopMidi();
    SampleOut = saved;
    ReleaseScriptedKeys();
    LoadKeyScript({});
    ResetShellState();
    ASSERT_EQ(chdir(previous.c_str()), 0);
  }
  std::string previous;
  SampleOutput saved;
};

TEST_F(PictureTest, IntroVoiceStartsWithTheFirstFrameAndCreditsFollow) {
  IntroVoiceStarted = 0;
  PlayStartUpIntro();
  ASSERT_EQ(Plays.size(), 1u);   // voice 255, once
  EXPECT_EQ(Plays[0].frame, 1);  // after the blank screen's one frame
  EXPECT_EQ(IntroVoiceStarted, 1);
  EXPECT_EQ(Voices[255].loaded, 0);
  EXPECT_EQ(IntroFrame, nullptr);
  // The animation's 16 frames and the credit screen each ended a frame.
  EXPECT_EQ(KeyScriptFrame(), 1 + 16 + 1);
}

// Presses Enter while a fade runs after the frame it is armed for, so that
// the key is already held when the next picture appears.
int PressAtFrame = -1;
void PressDuringFade() {
  if (KeyScriptFrame() == PressAtFrame) {
    SetScriptedKey(SCAN_ENTER, true);
    PressAtFrame = -1;
  }
}

uint32_t PixelSum(BITMAP* b) {
  uint32_t sum = 0;
  for (int y = 0; y < b->h; y++) {
    for (int x = 0; x < b->w; x++) {
      sum = sum * 31 + b->line[y][x];
    }
  }
  return sum;
}

// The backgrounds shown, in order: a sum each time the picture changes.
std::vector<uint32_t> Shown;
void WatchPictures() {
  if (BackgroundBitmap != nullptr) {
    uint32_t sum = PixelSum(BackgroundBitmap);
    if (Shown.empty() || Shown.back() != sum) {
      Shown.push_back(sum);
    }
  }
}

TEST_F(PictureTest, EndingPicturesAdvanceOnePerPressAndRelease) {
  std::vector<uint32_t> want;
  for (const char* name : {"tease00", "tease01", "tease02", "tease03"}) {
    PALETTE pal;
    BITMAP* b = LoadGfx(name, pal);
    ASSERT_NE(b, nullptr) << name;
    want.push_back(PixelSum(b));
    destroy_bitmap(b);
  }
  Shown.clear();
  InstallPeriodic(WatchPictures, MsToTimer(5));
  LoadKeyScript({
      {3, SCAN_ENTER, true},
      {5, SCAN_ENTER, false},  // picture 1 ends at 5
      {10, KeyJump, true},
      {12, KeyJump, false},     // picture 2 ends at 12
      {20, SCAN_ENTER, false},  // picture 3: held into it, ends on release
      {25, KeyRecenter, true},
      {27, KeyRecenter, false},  // picture 4 ends at 27
      // Spare presses, so that a wrong wait ends late instead of never.
      {40, SCAN_ENTER, true},
      {42, SCAN_ENTER, false},
      {50, SCAN_ENTER, true},
      {52, SCAN_ENTER, false},
      {60, SCAN_ENTER, true},
      {62, SCAN_ENTER, false},
  });
  PressAtFrame = 12;
  InstallPeriodic(PressDuringFade, MsToTimer(5));
  OS_command = 5;
  RunScreenState();
  RemovePeriodic(PressDuringFade);
  RemovePeriodic(WatchPictures);
  // The four pictures, each once and in their order.
  std::vector<uint32_t> pictures;
  for (uint32_t sum : Shown) {
    if (std::find(want.begin(), want.end(), sum) != want.end()) {
      pictures.push_back(sum);
    }
  }
  EXPECT_EQ(pictures, want);
  EXPECT_EQ(KeyScriptFrame(), 27);
  EXPECT_EQ(OS_command, 0);
  EXPECT_EQ(TitleMenuItemCount, 4);
  EXPECT_EQ(GameCompleted, -1);
  EXPECT_EQ(CurrentMusic, 22);
  EXPECT_NE(PlayingMidi(), nullptr);
  EXPECT_EQ(Voices[57].loaded, 0);
  // Voice 57 at the start, sound effect 0 after the last picture.
  ASSERT_EQ(Plays.size(), 2u);
  EXPECT_EQ(Plays[0].frame, 0);
  EXPECT_EQ(Plays[1].sample, SoundEffects[0].sample);
  GameCompleted = 0;
  OS_command = 8;
}

}  // namespace
