// The blocking screens change the palette through the one palette routine:
// its record stays what the library shows, during each screen and after it,
// so the fades of the screens that follow start from the true colours.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <string>

#include "level/player.h"
#include "level/player_fixture.h"
#include "level/status.h"
#include "media/background.h"
#include "media/midi.h"
#include "media/palette.h"
#include "media/sound.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

namespace {

class StatusPaletteTest : public PlayerServicesTest {
 protected:
  void SetUp() override {
    PlayerServicesTest::SetUp();
    memcpy(Before, InstalledPalette, sizeof Before);
    SecondsBefore = SecondsCounter;
    // A level's colours: every entry lit, the sprite font's 64-79 included.
    for (int i = 0; i < PAL_SIZE; i++) {
      Level[i] = RGB{static_cast<unsigned char>(20 + i % 44), static_cast<unsigned char>(63 - i % 40),
                     static_cast<unsigned char>(33 + i % 31), 0};
    }
    InstallPalette(Level);
    FixturePlay = SampleOut.play;
    SampleOut.play = CheckOnSound;
    Mismatches.clear();
    OnSound = nullptr;
  }
  void TearDown() override {
    SampleOut.play = FixturePlay;
    OnSound = nullptr;
    MidiPos = -1;
    DeathKeyLatch = 0;
    InstallPalette(Before);
    // The game over's seconds of frames would bring the next test's
    // three-second tick (under water: a breath) early.
    SecondsCounter = SecondsBefore;
    PlayerServicesTest::TearDown();
  }

  // Where the record and the shown palette part, as "entry: record / shown".
  static std::string RecordAgainstShown() {
    PALETTE shown;
    get_palette(shown);
    for (int i = 0; i < PAL_SIZE; i++) {
      const RGB& r = InstalledPalette[i];
      if ((r.r & 63) != shown[i].r || (r.g & 63) != shown[i].g || (r.b & 63) != shown[i].b) {
        return std::to_string(i) + ": " + std::to_string(r.r) + "," + std::to_string(r.g) + "," +
               std::to_string(r.b) + " / " + std::to_string(shown[i].r) + "," + std::to_string(shown[i].g) +
               "," + std::to_string(shown[i].b);
      }
    }
    return "";
  }
  static bool ShowsLevelColours() {
    PALETTE shown;
    get_palette(shown);
    for (int i = 0; i < PAL_SIZE; i++) {
      if (shown[i].r != Level[i].r || shown[i].g != Level[i].g || shown[i].b != Level[i].b) {
        return false;
      }
    }
    return true;
  }
  // Every sound a screen plays is a moment inside it: the record is checked there.
  static void CheckOnSound(SAMPLE* s, int volume, int pan, int frequency, int loop) {
    FixturePlay(s, volume, pan, frequency, loop);
    std::string where = RecordAgainstShown();
    if (!where.empty()) {
      Mismatches.push_back(Events.back() + " at " + where);
    }
    if (OnSound) {
      OnSound(Events.back());
    }
  }

  static PALETTE Level;
  static PALETTE Before;
  uint8_t SecondsBefore = 0;
  static void (*FixturePlay)(SAMPLE*, int, int, int, int);
  static std::vector<std::string> Mismatches;
  static std::function<void(const std::string&)> OnSound;
};

PALETTE StatusPaletteTest::Level;
PALETTE StatusPaletteTest::Before;
void (*StatusPaletteTest::FixturePlay)(SAMPLE*, int, int, int, int) = nullptr;
std::vector<std::string> StatusPaletteTest::Mismatches;
std::function<void(const std::string&)> StatusPaletteTest::OnSound;

TEST_F(StatusPaletteTest, QuitBoxDarkensAndRestoresThroughTheRecord) {
  bool darkened = false;
  OnSound = [&](const std::string& e) {
    if (e == "s24") {
      PALETTE shown;
      get_palette(shown);
      // Dimmed by 32 where it could be, the font's colours untouched.
      darkened = shown[100].r == (Level[100].r > 32 ? Level[100].r - 32 : 0) && shown[70].g == Level[70].g;
    }
  };
  LoadKeyScript({{2, SCAN_DOWN, true}, {3, SCAN_DOWN, false}, {5, SCAN_ENTER, true}});
  EXPECT_EQ(ConfirmQuit(), 0);
  EXPECT_TRUE(darkened);
  EXPECT_TRUE(Mismatches.empty()) << Mismatches[0];
  EXPECT_EQ(RecordAgainstShown(), "");
  EXPECT_TRUE(ShowsLevelColours());
}

// The quit box's YES leads into the game over, as in play. The game over
// ends on the colours it found, in the record too: the next screen's fade
// starts from them (the sprite font was left red by a stale record).
TEST_F(StatusPaletteTest, GameOverLeavesTheColoursItFound) {
  struct Case {
    const char* what;
    int midiPos;  // the picture shows past beat 16
    int keyFrame;
  } cases[] = {
      {"picture shown", 17, 4},
      {"top entries black before the picture", 5, 215},  // black at frame 200
      {"music already over", -20, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InstallPalette(Level);
    UseScriptedKeys(true);
    SetScriptedKey(KeyJump, true);
    EXPECT_EQ(ConfirmQuit(), 1);
    UseScriptedKeys(true);
    Events.clear();
    Mismatches.clear();
    MidiPos = c.midiPos;
    DeathKeyLatch = 0;
    LoadKeyScript({{c.keyFrame, KeyJump, true}});
    ShowGameOver();
    EXPECT_TRUE(Mismatches.empty()) << Mismatches[0];
    EXPECT_EQ(RecordAgainstShown(), "");
    EXPECT_TRUE(ShowsLevelColours());
    FadeOutClear();
    EXPECT_TRUE(ShowsLevelColours());
  }
}

TEST_F(StatusPaletteTest, StatusAndAutomapLeaveThePaletteAlone) {
  UseScriptedKeys(true);
  LoadKeyScript({{20, KeyEquip, true}});
  ShowStatusScreen();
  EXPECT_EQ(RecordAgainstShown(), "");
  EXPECT_TRUE(ShowsLevelColours());
  UseScriptedKeys(true);
  LoadKeyScript({{0, KeyRecenter, false}, {3, KeyRecenter, true}});
  ShowAutomapScreen();
  EXPECT_EQ(RecordAgainstShown(), "");
  EXPECT_TRUE(ShowsLevelColours());
}

}  // namespace
