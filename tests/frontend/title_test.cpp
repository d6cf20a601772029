// Title menu: the ticker, the grey and flash palettes, the menu and its latch,
// and the attract demo.
#include "frontend/title.h"

#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "frontend/menufixture.h"
#include "frontend/options.h"
#include "media/midi.h"
#include "media/palette.h"
#include "shell/gameconfig.h"
#include "shell/random.h"

namespace {

TEST(CreditsTicker, AppendsOneCharacterEveryEightStepsAndWraps) {
  StartCreditsTicker("ABC");
  struct Case {
    int steps;  // total since the start
    char last;  // window character 40
    int scroll;
  } cases[] = {{1, ' ', 1}, {7, ' ', 7}, {8, 'A', 0}, {16, 'B', 0}, {24, 'C', 0}, {32, 'A', 0}, {35, 'A', 3}};
  int done = 0;
  for (const Case& c : cases) {
    for (; done < c.steps; done++) {
      ScrollCreditsTicker();
    }
    EXPECT_EQ(CreditsTicker.window[40], c.last) << c.steps;
    EXPECT_EQ(CreditsTicker.scroll, c.scroll) << c.steps;
  }
  // The older characters have moved left by one place per character.
  EXPECT_EQ(std::string(CreditsTicker.window + 37), "ABCA");
  EXPECT_EQ(CreditsTicker.window[41], '\0');
}

void FixturePalette(RGB* pal) {
  for (int i = 0; i < PAL_SIZE; i++) {
    pal[i] = RGB{static_cast<unsigned char>(i % 64), static_cast<unsigned char>((i * 3) % 64),
                 static_cast<unsigned char>(63 - i % 64), 0};
  }
}

TEST(TitlePalettes, GreyKeepsTheFontAndFlashBrightensWithACap) {
  PALETTE title;
  PALETTE grey;
  PALETTE flash;
  FixturePalette(title);
  title[150] = RGB{60, 10, 63, 0};
  title[10] = RGB{3, 6, 9, 0};      // mean 6: not above 16, so black
  title[200] = RGB{40, 50, 60, 0};  // mean 50: 34
  BuildGreyPalette(title, grey);
  BuildFlashPalette(title, flash);
  for (int i = 64; i <= 79; i++) {
    EXPECT_EQ(memcmp(&grey[i], &title[i], sizeof(RGB)), 0) << i;
  }
  EXPECT_EQ(grey[10].r + grey[10].g + grey[10].b, 0);
  EXPECT_EQ(grey[200].r, 34);
  EXPECT_EQ(grey[200].b, 34);
  EXPECT_EQ(flash[150].r, 63);
  EXPECT_EQ(flash[150].g, 18);
  EXPECT_EQ(flash[150].b, 63);
  for (int i : {143, 176, 200}) {
    EXPECT_EQ(memcmp(&flash[i], &title[i], sizeof(RGB)), 0) << i;
  }
}

// A generator state whose next draw is a multiple of 300.
uint64_t FlashingState() {
  for (uint32_t seed = 1;; seed++) {
    Srand(seed);
    if (Rand() % 300 == 0) {
      Srand(seed);
      return RandState;
    }
  }
}

class TitleFlash : public MenuTest {};

TEST_F(TitleFlash, LastsTwentyFramesAndNeverStartsWhileRunning) {
  TitleVisitState& v = TitleVisit;
  FixturePalette(v.titlePalette);
  BuildFlashPalette(v.titlePalette, v.flashPalette);
  InstallPalette(v.titlePalette);
  v.flash = 0;
  RandState = FlashingState();
  TitleFlashStep();
  EXPECT_TRUE(Played(84));
  uint64_t during = RandState;
  for (int frame = 2; frame <= 20; frame++) {
    bool flashing = InstalledPalette[150].r == v.flashPalette[150].r;
    EXPECT_TRUE(flashing) << "frame " << frame;
    TitleFlashStep();
  }
  // No draw while the flash ran, and the title colours are back on the 20th.
  EXPECT_EQ(RandState, during);
  EXPECT_EQ(InstalledPalette[150].r, v.titlePalette[150].r);
  EXPECT_EQ(InstalledPalette[176].r, v.titlePalette[176].r);
  EXPECT_EQ(v.flash, 0);
}

class TitleMenuTest : public MenuTest {};

TEST_F(TitleMenuTest, UpFromStartWrapsToTheLastItem) {
  // Three items: QUIT (a voice, no menu sound); four: STAGE SELECT.
  LoadKeyScript(Taps({SCAN_UP, SCAN_ENTER}));
  OS_command = 0;
  TitleMenu();
  EXPECT_EQ(QuitRequested, -1);
  EXPECT_FALSE(Played(89));
  ASSERT_EQ(VoicesPlayed().size(), 1u);
  const int quitVoices[] = {0, 1, 34, 35, 10, 17, 18, 20, 21, 22};
  EXPECT_NE(std::find(std::begin(quitVoices), std::end(quitVoices), VoicesPlayed()[0]), std::end(quitVoices));

  QuitRequested = 0;
  TitleMenuItemCount = 4;
  ReleaseScriptedKeys();  // the Enter that chose QUIT was never released
  LoadKeyScript(Taps({SCAN_UP, SCAN_ENTER}));
  TitleMenu();
  EXPECT_EQ(OS_command, 1);
  EXPECT_TRUE(Played(89));
}

TEST_F(TitleMenuTest, DownFromTheLastItemWrapsToStart) {
  DebugMode = -1;  // a wrong choice is ended by ESC
  std::vector<KeyScriptEvent> keys = Taps({SCAN_DOWN, SCAN_DOWN, SCAN_DOWN, SCAN_ENTER});
  keys.push_back({40, SCAN_ESC, true});
  LoadKeyScript(keys);
  OS_command = 0;
  TitleMenu();
  EXPECT_EQ(OS_command, 7);
  EXPECT_EQ(QuitRequested, 0);
  DebugMode = 0;
}

// Both ends of the menu, both ways, with three items and with four: the taps
// go from START, and ESC (debug mode) leaves on the item reached.
TEST_F(TitleMenuTest, UpAndDownAtBothEndsOfTheMenu) {
  constexpr int U = SCAN_UP, D = SCAN_DOWN;
  struct Case {
    int items;
    std::vector<int> keys;
    int want;
  } cases[] = {
      {3, {U}, 2}, {3, {D}, 1}, {3, {D, U}, 0}, {3, {D, D}, 2},    {3, {D, D, D}, 0}, {3, {U, U}, 1},
      {4, {U}, 3}, {4, {D}, 1}, {4, {D, U}, 0}, {4, {D, D, D}, 3}, {4, {U, D}, 0},    {4, {U, U}, 2},
  };
  DebugMode = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.items << " items, " << c.keys.size() << " taps from START");
    TitleMenuItemCount = static_cast<uint8_t>(c.items);
    std::vector<KeyScriptEvent> keys = Taps(c.keys);
    keys.push_back({20, SCAN_ESC, true});
    ReleaseScriptedKeys();
    LoadKeyScript(keys);
    QuitRequested = 0;
    TitleMenu();
    EXPECT_EQ(QuitRequested, -1);
    EXPECT_EQ(TitleVisit.row, c.want);
  }
  QuitRequested = 0;
  DebugMode = 0;
}

TEST_F(TitleMenuTest, AConfirmHeldFromADemoChoosesNothingUntilReleased) {
  TitleEnterLatch = -1;
  LoadKeyScript({{0, SCAN_ENTER, true}, {10, SCAN_ENTER, false}, {12, SCAN_ENTER, true}});
  OS_command = 0;
  TitleMenu();
  EXPECT_EQ(OS_command, 7);
  EXPECT_EQ(KeyScriptFrame(), 12);
}

// The attract demo starts when the song stands on beat 89, not before or
// after it; the player's START comes first otherwise.
TEST_F(TitleMenuTest, TheDemoStartsOnBeatEightyNine) {
  struct Case {
    int beat;
    int command;
  } cases[] = {{89, 3}, {88, 7}, {90, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beat);
    StopMidi();  // no song runs: the beat stands still
    MidiPos = c.beat;
    DemoPlayback = 0;
    ReleaseScriptedKeys();
    LoadKeyScript(Taps({SCAN_ENTER}));
    OS_command = 0;
    TitleMenu();
    EXPECT_EQ(OS_command, c.command);
    EXPECT_EQ(DemoPlayback, c.command == 3 ? -1 : 0);
  }
  DemoPlayback = 0;
  MidiPos = -1;
}

TEST_F(TitleMenuTest, NoDemoStartsWhileTheOptionsAreOpen) {
  // The song stands at beat 89 from the SFX test's sound on; the options stay
  // open until ESC.
  OnSamplePlayed = [](SAMPLE*) {
    if (VoicesPlayed().empty() && SoundsPlayed().size() == 2) {
      MidiPos = 89;
    }
  };
  DebugMode = -1;
  LoadKeyScript([] {
    std::vector<KeyScriptEvent> keys =
        Taps({SCAN_DOWN, SCAN_ENTER, SCAN_DOWN, SCAN_DOWN, SCAN_RIGHT, SCAN_ENTER});
    keys.push_back({40, SCAN_ESC, true});
    return keys;
  }());
  OS_command = 0;
  TitleMenu();
  EXPECT_EQ(MidiPos, 89);
  EXPECT_EQ(QuitRequested, -1);
  EXPECT_EQ(DemoPlayback, 0);
  EXPECT_EQ(OS_command, 0);
  EXPECT_EQ(TitleVisit.subScreen, SUB_OPTIONS);
}

}  // namespace
