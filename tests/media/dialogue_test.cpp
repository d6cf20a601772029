// The dialogue box: typing one item per frame, pages and key waits, the
// markup (turns, voices, triggers, pauses, blanks), the language censor, a
// page that runs over five lines, and drawing the box.
#include "media/dialogue.h"

#include <ctype.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "level/levelfixture.h"
#include "level/player_fixture.h"
#include "media/sprites.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

namespace {

constexpr int kSlot = 7;  // the message number the tests write their text into

std::vector<int> Triggers;
void RecordTrigger(uint8_t tag) {
  Triggers.push_back(tag);
}
std::atomic<uint16_t> TestClock{0};
std::atomic<int> TestClockPaused{0};

class DialogueTest : public PlayerServicesTest {
 protected:
  void SetUp() override {
    PlayerServicesTest::SetUp();
    saved_ = DialogueMessages[kSlot];
    savedHooks_ = DialogueHooks;
    DialogueHooks = DialogueServices{RecordTrigger, &TestClock, &TestClockPaused};
    TestClockPaused = 0;
    Triggers.clear();
    ResetDialogue();
    LanguageCensor = 0;
    DigitalSoundOn = -1;
  }
  void TearDown() override {
    DialogueMessages[kSlot] = saved_;
    DialogueHooks = savedHooks_;
    TestClockPaused = 0;
    ResetDialogue();
    LanguageCensor = 0;
    InputLockAll = 0;
    TranslucentBoxes = 0;
    PlayerServicesTest::TearDown();
  }
  // Calls until the box waits for a key or the message ends; the calls made.
  static int RunToWait(int limit = 400) {
    for (int i = 1; i <= limit; i++) {
      if (RunDialogue(kSlot, 110) == 0 || DialogueBox.waitingForKey) {
        return i;
      }
    }
    return limit;
  }
  static void PressForMore() {
    SetScriptedKey(KeyJump, true);
    RunDialogue(kSlot, 110);
    SetScriptedKey(KeyJump, false);
  }
  static std::string Line(int i) {
    return std::string(DialogueBox.lines[i], strnlen(DialogueBox.lines[i], sizeof DialogueBox.lines[i]));
  }

 private:
  const char* saved_ = nullptr;
  DialogueServices savedHooks_{};
};

TEST_F(DialogueTest, TypesOneItemPerFrameWaitsAndEnds) {
  DialogueMessages[kSlot] = "~Z3RAB\nC";
  EXPECT_EQ(RunDialogue(kSlot, 110), -1);  // starts the message
  EXPECT_EQ(InputLockAll, -1);
  EXPECT_EQ(RunDialogue(kSlot, 110), -1);  // the turn
  EXPECT_EQ(DialogueBox.portrait, 105);
  EXPECT_EQ(DialogueBox.portraitFrame, 3);
  EXPECT_EQ(DialogueBox.portraitLeft, 0);
  RunDialogue(kSlot, 110);
  EXPECT_EQ(Line(0), "A");
  RunDialogue(kSlot, 110);
  EXPECT_EQ(Line(0), "AB");
  RunDialogue(kSlot, 110);
  RunDialogue(kSlot, 110);
  EXPECT_EQ(Line(1), "C");
  EXPECT_TRUE(DialogueBox.waitingForKey);  // the message ends after a key
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(RunDialogue(kSlot, 110), -1);
  }
  PressForMore();
  EXPECT_EQ(Line(1), "C");  // a part page stays on show
  EXPECT_EQ(RunDialogue(kSlot, 110), 0);
  EXPECT_FALSE(DialogueBox.visible);
  EXPECT_EQ(RunDialogue(kSlot, 110), -1);  // and the next call starts anew
  EXPECT_EQ(DialogueBox.position, 0);
}

TEST_F(DialogueTest, TwoTurnsWaitBetweenUnlessAPauseComesFirst) {
  // A key ends the first turn; the second turn then clears the box.
  DialogueMessages[kSlot] = "~S1RAB~A2LCD";
  RunToWait();
  EXPECT_TRUE(DialogueBox.waitingForKey);
  EXPECT_EQ(Line(0), "AB");
  EXPECT_EQ(DialogueBox.portrait, 56);
  for (int i = 0; i < 5; i++) {
    RunDialogue(kSlot, 110);
  }
  EXPECT_EQ(Line(0), "AB");  // no key, no second turn
  PressForMore();
  RunToWait();
  EXPECT_EQ(Line(0), "CD");
  EXPECT_EQ(DialogueBox.portrait, 55);
  EXPECT_EQ(DialogueBox.portraitFrame, 2);
  EXPECT_EQ(DialogueBox.portraitLeft, -1);
  PressForMore();
  EXPECT_EQ(RunDialogue(kSlot, 110), 0);

  // A pause right before the turn: the look-ahead saw the pause, so the
  // next turn follows without a key.
  for (int32_t digital : {0, -1}) {
    SCOPED_TRACE(digital ? "pause on the clock" : "pause skipped");
    DigitalSoundOn = digital;
    DialogueMessages[kSlot] = "~S1RAB}0015~A2LCD";
    ResetDialogue();
    int calls = 0;
    while (!DialogueBox.waitingForKey && calls < 50) {
      TestClock = 15;
      EXPECT_EQ(RunDialogue(kSlot, 110), -1);
      calls++;
    }
    EXPECT_EQ(Line(0), "CD");  // waiting only at the message's end
    EXPECT_EQ(DialogueBox.portrait, 55);
    PressForMore();
    EXPECT_EQ(RunDialogue(kSlot, 110), 0);
  }
}

TEST_F(DialogueTest, EmptyTurnShowsThePortraitAndEndsAfterAKey) {
  DialogueMessages[kSlot] = "~S1L";
  EXPECT_EQ(RunToWait(), 2);
  EXPECT_EQ(DialogueBox.portrait, 56);
  EXPECT_TRUE(DialogueBox.visible);
  PressForMore();
  EXPECT_EQ(RunDialogue(kSlot, 110), 0);
}

TEST_F(DialogueTest, PagesOfFiveLinesAndOverflowIsDropped) {
  // Five full lines of wrapped text, then more on the same page: dropped up
  // to the line break, which ends the page.
  std::string text = "~?0R" + std::string(150, 'A') + "XYZ\nNEXT";
  DialogueMessages[kSlot] = text.c_str();
  RunToWait();
  EXPECT_EQ(Line(4), std::string(30, 'A'));
  EXPECT_LE(DialogueBox.column, 30);
  EXPECT_EQ(DialogueBox.line, 0);
  PressForMore();  // a completed page is cleared
  EXPECT_EQ(Line(0), "");
  RunToWait();
  EXPECT_EQ(Line(0), "NEXT");
  for (int i = 1; i < 5; i++) {
    EXPECT_EQ(Line(i), "") << i;
  }
  // A held key ends every later wait at once.
  DialogueMessages[kSlot] = "~?0RA\nB\nC\nD\nE\nF\nG\nH\nI\nJ\nK";
  ResetDialogue();
  SetScriptedKey(KeyJump, true);
  int calls = 0;
  while (RunDialogue(kSlot, 110) != 0 && calls < 100) {
    calls++;
  }
  EXPECT_EQ(calls, 2 + 21 + 3);  // start, turn, 21 items, two page waits and the end wait
}

TEST_F(DialogueTest, MarkupVoicesTriggersBlanksAndPauses) {
  DialogueMessages[kSlot] = "~?0R{012z300pX}0030Y";
  DigitalSoundOn = 0;
  RunToWait();
  EXPECT_EQ(VoicesPlayed(), std::vector<int>{12});
  EXPECT_EQ(Triggers, std::vector<int>{44});
  EXPECT_EQ(Line(0), "         XY");
  EXPECT_TRUE(DialogueBox.narrator);

  // With digital sound the pause runs on the clock, 15 ms a frame.
  DigitalSoundOn = -1;
  ResetDialogue();
  DialogueMessages[kSlot] = "~?0RX}0030Y";
  for (int i = 0; i < 3; i++) {
    RunDialogue(kSlot, 110);
  }
  EXPECT_TRUE(DialogueBox.pauseActive);
  int frames = 0;
  while (DialogueBox.pauseActive && frames < 10) {
    TestClock = 15;
    RunDialogue(kSlot, 110);
    frames++;
  }
  EXPECT_EQ(frames, 2);
  RunDialogue(kSlot, 110);
  EXPECT_EQ(Line(0), "XY");

  // Without it the code is skipped whole.
  DigitalSoundOn = 0;
  ResetDialogue();
  for (int i = 0; i < 4; i++) {
    RunDialogue(kSlot, 110);
  }
  EXPECT_FALSE(DialogueBox.pauseActive);
  EXPECT_EQ(Line(0), "XY");
}

// A pause whose clock stands (a stopped timer) or is not there yet (no level
// has started) counts 15 ms on each call; a clock that runs is counted on,
// and so is the time a stopped clock still holds.
TEST_F(DialogueTest, APauseEndsOnAStoppedOrAbsentClock) {
  struct Case {
    const char* what;
    bool clock;
    int paused;
    uint16_t start;    // on the clock as the pause starts
    uint16_t perCall;  // added before each call
    int calls;         // calls the pause of 30 ms lasts; 10 when it holds
  } cases[] = {
      {"the clock runs", true, 0, 0, 15, 2},
      {"the clock runs, no time has passed", true, 0, 0, 0, 10},
      {"the clock stopped", true, -1, 0, 0, 2},
      {"the clock stopped with time on it", true, -1, 15, 0, 2},
      {"no clock", false, 0, 0, 0, 2},
  };
  DialogueMessages[kSlot] = "~?0RX}0030Y";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DialogueHooks.clock = c.clock ? &TestClock : nullptr;
    TestClockPaused = c.paused;
    ResetDialogue();
    for (int i = 0; i < 3; i++) {
      RunDialogue(kSlot, 110);
    }
    ASSERT_TRUE(DialogueBox.pauseActive);
    TestClock = c.start;
    int calls = 0;
    while (DialogueBox.pauseActive && calls < 10) {
      TestClock += c.perCall;
      EXPECT_EQ(RunDialogue(kSlot, 110), -1);
      calls++;
    }
    EXPECT_EQ(calls, c.calls);
    RunDialogue(kSlot, 110);
    EXPECT_EQ(Line(0), c.calls < 10 ? "XY" : "X");
  }
  DialogueHooks.clock = &TestClock;
}

TEST_F(DialogueTest, TruncatedMarkupStopsAtTheEnd) {
  for (const char* text : {"~A", "~?0RAB{0", "~?0RA}00", "~?0R_FUC"}) {
    DialogueMessages[kSlot] = text;
    ResetDialogue();
    int calls = 0;
    while (RunDialogue(kSlot, 110) != 0 && calls < 50) {
      SetScriptedKey(KeyJump, calls % 2 == 0);
      calls++;
    }
    EXPECT_LT(calls, 50) << text;
  }
}

TEST_F(DialogueTest, LanguageCensor) {
  struct Case {
    const char* text;
    int censor;
    const char* shown;
  } cases[] = {
      {"DAMN IT", -1, "DARN IT"},         {"OH SHIT.", -1, "OH CRAP."},  {"FUCK!", -1, "SCREW!"},
      {"BASTARD!", -1, "JERK!"},          {"ASSHAT", -1, "BUTTHAT"},     {"ASS.", -1, "BUTT."},
      {"CLASS ASSET", -1, "CLASS ASSET"}, {"_FUCKING HELL", -1, "HELL"}, {"_DAMN", 0, "DAMN"},
      {"DAMN ASS", 0, "DAMN ASS"},
  };
  for (const Case& c : cases) {
    std::string text = std::string("~?0R") + c.text;
    DialogueMessages[kSlot] = text.c_str();
    LanguageCensor = c.censor;
    ResetDialogue();
    RunToWait();
    EXPECT_EQ(Line(0), c.shown) << c.text;
  }
}

TEST_F(DialogueTest, DemoKeyWaitIgnoresEnter) {
  DialogueMessages[kSlot] = "~?0RA\nB";
  RunToWait(3);
  DialogueBox.waitingForKey = -1;
  SetScriptedKey(SCAN_ENTER, true);
  DemoPlayback = -1;
  RunDialogue(kSlot, 110);
  EXPECT_TRUE(DialogueBox.waitingForKey);
  DemoPlayback = 0;
  RunDialogue(kSlot, 110);
  EXPECT_FALSE(DialogueBox.waitingForKey);
}

TEST_F(DialogueTest, BoxWithThePortraitOnEitherSide) {
  FakeLoadSprite(56);
  clear_bitmap(buffer);
  DialogueMessages[kSlot] = "~S2RHI";
  RunToWait();
  DrawDialogueBox();
  const SpriteRecord& r = SpriteRecords[56];
  EXPECT_EQ(r.x, 250);
  EXPECT_EQ(r.y, 112);
  EXPECT_EQ(r.frame, 2);
  EXPECT_EQ(r.drawFlags, DRAW_MIRROR_X);
  EXPECT_EQ(getpixel(buffer, 5, 110), DialogueBox.colour);
  EXPECT_EQ(getpixel(buffer, 5, 181), 0);

  DialogueMessages[kSlot] = "~S2LHI";
  ResetDialogue();
  RunToWait();
  DrawDialogueBox();
  EXPECT_EQ(r.x, 6);
  EXPECT_EQ(r.drawFlags, 0);

  // The narrator has no portrait; a hidden box draws nothing.
  ResetDialogue();
  clear_bitmap(buffer);
  DrawDialogueBox();
  EXPECT_EQ(getpixel(buffer, 100, 150), 0);
}

TEST_F(DialogueTest, TextBesideThePortraitAndTheNarratorWithout) {
  for (int id : {8, 55, 56}) {
    FakeLoadSprite(id);
  }
  // "H" is the font's frame 14 + 7: colour 22 in the fixture's sprites.
  constexpr int kH = 22;
  struct Case {
    const char* text;
    int textX;
    bool portrait;
    int portraitX;
  } cases[] = {
      {"~S2LHI", 74, true, 6},     // portrait left, text beside it
      {"~S2RHI", 7, true, 250},    // portrait right, text from the left edge
      {"~?2LHI", 74, false, 6},    // the narrator: the same places, no portrait
      {"~?2RHI", 7, false, 250},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    DialogueMessages[kSlot] = c.text;
    ResetDialogue();
    RunToWait();
    clear_bitmap(buffer);
    DrawDialogueBox();
    const int y = 110;
    EXPECT_EQ(getpixel(buffer, c.textX, y + 2), kH);
    EXPECT_EQ(getpixel(buffer, c.textX + 7, y + 8), kH);
    EXPECT_NE(getpixel(buffer, c.textX - 1, y + 2), kH);
    // Frame 2 of the portrait is colour 3; without one the box shows.
    ASSERT_NE(DialogueBox.colour, 3);
    const int colour = getpixel(buffer, c.portraitX + 32, y + 2 + 33);
    EXPECT_EQ(colour, c.portrait ? 3 : DialogueBox.colour);
    EXPECT_EQ(DialogueBox.narrator != 0, !c.portrait);
  }
}

// Every speaker letter shows its portrait sprite.
TEST_F(DialogueTest, EverySpeakerLettersPortrait) {
  const std::map<char, int32_t> portraits = {
      {'A', 55},  {'S', 56},  {'Y', 57},  {'V', 58},  {'R', 59},  {'M', 60},  {'N', 61},
      {'B', 62},  {'T', 63},  {'O', 100}, {'K', 101}, {'I', 102}, {'L', 103}, {'G', 104},
      {'Z', 105}, {'P', 106}, {'U', 107}, {'X', 108}, {'W', 109}, {'E', 338},
  };
  for (const auto& [letter, sprite] : portraits) {
    const std::string text = std::string("~S0LHI~") + letter + "4RHO";
    DialogueMessages[kSlot] = text.c_str();
    ResetDialogue();
    RunToWait();  // the first turn
    PressForMore();
    RunToWait();
    EXPECT_EQ(DialogueBox.portrait, sprite) << letter;
    EXPECT_EQ(DialogueBox.portraitFrame, 4) << letter;
    EXPECT_EQ(DialogueBox.narrator, 0) << letter;
  }
  DialogueMessages[kSlot] = "";  // the text above goes with this scope
}

// The message table: 319 texts, three of them empty, upper case with the
// markup's two lower-case codes.
TEST(DialogueTable, MessagesAreThereAndUpperCase) {
  ASSERT_EQ(kMessageCount, 319);
  for (int n = 0; n < kMessageCount; n++) {
    ASSERT_NE(DialogueMessages[n], nullptr) << n;
    bool empty = n == 248 || n == 250 || n == 279;
    EXPECT_EQ(DialogueMessages[n][0] == '\0', empty) << "message " << n;
    for (const char* c = DialogueMessages[n]; *c != '\0'; c++) {
      EXPECT_FALSE(islower(static_cast<unsigned char>(*c)) && *c != 'p' && *c != 'z')
          << "message " << n << ": " << DialogueMessages[n];
    }
  }
}

}  // namespace
