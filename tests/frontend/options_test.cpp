// Options, joystick set-up and hidden combinations, one frame at a time.
#include "frontend/options.h"

#include <gtest/gtest.h>
#include <string.h>

#include <iterator>
#include <vector>

#include "frontend/menufixture.h"
#include "frontend/title.h"
#include "media/music.h"
#include "media/sprites.h"
#include "shell/config.h"
#include "shell/gameconfig.h"

namespace {

class OptionsTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    memset(&TitleVisit, 0, sizeof TitleVisit);
    TitleVisit.subScreen = SUB_OPTIONS;
    TitleVisit.row = 4;
    memset(OptionsTestCounters, 0, sizeof OptionsTestCounters);
    DebugMode = 0;
  }
  // One options frame with the keys held, then everything released.
  void Frame(std::initializer_list<int> held) {
    for (int k : held) {
      SetScriptedKey(k, true);
    }
    OptionsFrame();
    ReleaseScriptedKeys();
  }
};

TEST_F(OptionsTest, VolumesAndCountersStepWrapAndClamp) {
  enum Target { SOUND_VOL, MUSIC_VOL, SFX_C, BGM_C, VOC_C };
  struct Case {
    int row;
    int key;
    int start;
    int frames;  // frames with the key held
    int want;
  } cases[] = {
      {4, SCAN_LEFT, 10, 2, 8},     {4, SCAN_LEFT, 0, 1, 0},     {4, SCAN_RIGHT, 254, 3, 255},
      {4, SCAN_PGUP, 15, 1, 0},     {4, SCAN_PGUP, 100, 2, 84},  {4, SCAN_PGDN, 239, 1, 255},
      {4, SCAN_PGDN, 238, 1, 254},  {5, SCAN_LEFT, 1, 3, 0},     {5, SCAN_PGDN, 10, 1, 26},
      {6, SCAN_LEFT, 0, 1, 138},    {6, SCAN_LEFT, 10, 3, 9},    {6, SCAN_RIGHT, 138, 1, 0},
      {6, SCAN_PGUP, 10, 1, 138},   {6, SCAN_PGDN, 130, 1, 0},   {6, SCAN_PGDN, 100, 1, 116},
      {7, SCAN_RIGHT, 70, 1, 0},    {7, SCAN_LEFT, 0, 1, 70},    {7, SCAN_PGDN, 60, 1, 0},
      {7, SCAN_PGUP, 20, 1, 4},     {8, SCAN_LEFT, 0, 1, 150},   {8, SCAN_RIGHT, 150, 1, 0},
      {8, SCAN_PGUP, 40, 1, 40},    {8, SCAN_PGDN, 40, 1, 40},   {4, SCAN_PGUP, 16, 1, 0},
      {5, SCAN_RIGHT, 254, 3, 255}, {5, SCAN_PGUP, 16, 1, 0},    {5, SCAN_PGUP, 15, 1, 0},
      {5, SCAN_PGDN, 238, 1, 254},  {5, SCAN_PGDN, 239, 1, 255}, {6, SCAN_LEFT, 1, 1, 0},
      {6, SCAN_RIGHT, 137, 1, 138}, {6, SCAN_PGUP, 16, 1, 0},    {6, SCAN_PGDN, 122, 1, 138},
      {7, SCAN_LEFT, 1, 1, 0},      {7, SCAN_RIGHT, 69, 1, 70},  {7, SCAN_PGUP, 16, 1, 0},
      {7, SCAN_PGUP, 15, 1, 70},    {7, SCAN_PGDN, 54, 1, 70},   {8, SCAN_LEFT, 1, 1, 0},
      {8, SCAN_RIGHT, 149, 1, 150},
  };
  for (const Case& c : cases) {
    TitleVisit.row = c.row;
    TitleVisit.leftLatch = TitleVisit.rightLatch = TitleVisit.pgUpLatch = TitleVisit.pgDnLatch = 0;
    uint8_t* target = c.row == 4 ? &SoundVolume : c.row == 5 ? &MusicVolume : &OptionsTestCounters[c.row - 6];
    *target = static_cast<uint8_t>(c.start);
    for (int f = 0; f < c.frames; f++) {
      SetScriptedKey(c.key, true);
      OptionsFrame();
    }
    ReleaseScriptedKeys();
    OptionsFrame();
    EXPECT_EQ(*target, c.want) << "row " << c.row << " key " << c.key << " from " << c.start;
  }
}

// Up from the first row wraps to the last, EXIT AND NO SAVE, whose confirm
// goes back to the title.
TEST_F(OptionsTest, UpFromTheFirstRowWrapsToTheLast) {
  TitleVisit.row = 0;
  Frame({SCAN_UP});
  EXPECT_EQ(TitleVisit.row, 12);
  Frame({SCAN_ENTER});
  EXPECT_EQ(TitleVisit.subScreen, 0);
}

// The row cursor of each sub-screen at both ends, both ways; the joystick
// set-up with a type (every row) and without (TYPE and EXIT only).
TEST_F(OptionsTest, RowsAtBothEndsOfEachSubScreen) {
  struct Case {
    int subScreen;
    int joystickMode;
    int from;
    int key;
    int want;
  } cases[] = {
      {SUB_OPTIONS, 0, 0, SCAN_UP, 12},  {SUB_OPTIONS, 0, 0, SCAN_DOWN, 1},
      {SUB_OPTIONS, 0, 1, SCAN_UP, 0},   {SUB_OPTIONS, 0, 12, SCAN_DOWN, 0},
      {SUB_OPTIONS, 0, 12, SCAN_UP, 11}, {SUB_OPTIONS, 0, 11, SCAN_DOWN, 12},
      {SUB_JOYSTICK, 1, 0, SCAN_UP, 5},  {SUB_JOYSTICK, 1, 0, SCAN_DOWN, 1},
      {SUB_JOYSTICK, 1, 1, SCAN_UP, 0},  {SUB_JOYSTICK, 1, 5, SCAN_DOWN, 0},
      {SUB_JOYSTICK, 1, 5, SCAN_UP, 4},  {SUB_JOYSTICK, 1, 4, SCAN_DOWN, 5},
      {SUB_JOYSTICK, 0, 0, SCAN_UP, 5},  {SUB_JOYSTICK, 0, 0, SCAN_DOWN, 5},
      {SUB_JOYSTICK, 0, 5, SCAN_UP, 0},  {SUB_JOYSTICK, 0, 5, SCAN_DOWN, 0},
      {SUB_CENSOR, 0, 0, SCAN_UP, 3},    {SUB_CENSOR, 0, 0, SCAN_DOWN, 1},
      {SUB_CENSOR, 0, 1, SCAN_UP, 0},    {SUB_CENSOR, 0, 3, SCAN_DOWN, 0},
      {SUB_CENSOR, 0, 3, SCAN_UP, 2},    {SUB_CENSOR, 0, 2, SCAN_DOWN, 3},
  };
  for (const Case& c : cases) {
    TitleVisit.subScreen = c.subScreen;
    TitleVisit.row = c.from;
    TitleVisit.upLatch = TitleVisit.downLatch = 0;
    JoystickMode = c.joystickMode;
    SetScriptedKey(c.key, true);
    SubScreenFrame(c.subScreen);
    ReleaseScriptedKeys();
    FlushKeyboard();
    EXPECT_EQ(TitleVisit.row, c.want) << "sub-screen " << c.subScreen << " type " << c.joystickMode << " row "
                                      << c.from << " key " << c.key;
    EXPECT_EQ(TitleVisit.subScreen, c.subScreen);
  }
  JoystickMode = 0;
}

// Left and Right on TYPE step through the three types, wrapping at both ends.
TEST_F(OptionsTest, JoystickTypeWrapsBothWays) {
  struct Case {
    int from;
    int key;
    int want;
  } cases[] = {{0, SCAN_LEFT, 2},  {0, SCAN_RIGHT, 1}, {1, SCAN_LEFT, 0},
               {2, SCAN_RIGHT, 0}, {2, SCAN_LEFT, 1},  {1, SCAN_RIGHT, 2}};
  TitleVisit.subScreen = SUB_JOYSTICK;
  for (const Case& c : cases) {
    TitleVisit.row = 0;
    TitleVisit.leftLatch = TitleVisit.rightLatch = 0;
    JoystickMode = c.from;
    ClearPlayed();
    SetScriptedKey(c.key, true);
    JoystickFrame();
    ReleaseScriptedKeys();
    FlushKeyboard();
    EXPECT_EQ(JoystickMode, c.want) << "type " << c.from << " key " << c.key;
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{24});
  }
  JoystickMode = 0;
}

// Each censor goes on with one confirm and off with the next.
TEST_F(OptionsTest, CensorsSwitchOnAndOffAgain) {
  TitleVisit.subScreen = SUB_CENSOR;
  for (int row : {0, 1}) {
    int& censor = row == 0 ? LanguageCensor : ContentCensor;
    const int kept = censor;
    censor = 0;
    TitleVisit.row = row;
    for (int want : {1, 0}) {
      SetScriptedKey(SCAN_ENTER, true);
      CensorFrame();
      ReleaseScriptedKeys();
      CensorFrame();
      EXPECT_EQ(censor, want) << "row " << row;
    }
    censor = kept;
  }
  EXPECT_EQ(TitleVisit.subScreen, SUB_CENSOR);
}

TEST_F(OptionsTest, KeyCaptureTakesModifiersFirstAndDropsArrows) {
  // Down from row 12 wraps to the jump key's row and empties the buffer.
  TitleVisit.row = 12;
  Frame({SCAN_A, SCAN_DOWN});
  EXPECT_EQ(TitleVisit.row, 0);
  EXPECT_EQ(KeyJump, 0x78);
  // Two modifiers: left control comes before left shift.
  Frame({SCAN_LSHIFT, SCAN_LCONTROL});
  EXPECT_EQ(KeyJump, SCAN_LCONTROL);
  // A buffered arrow is taken and dropped.
  TitleVisit.row = 1;
  SetScriptedKey(SCAN_LEFT, true);
  ReleaseScriptedKeys();
  Frame({});
  EXPECT_EQ(KeyItemUse, 0x36);
  EXPECT_FALSE(KeyBufferHasKey());
  // A letter goes through the buffer.
  SetScriptedKey(SCAN_Q, true);
  ReleaseScriptedKeys();
  Frame({});
  EXPECT_EQ(KeyItemUse, SCAN_Q);
}

// The keys looked for directly, in their order: with the rest of the list
// held as well, each one is still the one taken.
TEST_F(OptionsTest, ModifiersTakenInTheirOrder) {
  const int order[] = {0x78, 0x1D, 0x38, 0x79, 0x36, 0x2A, 0x5B, 0x5C, 0x5D, 0x3A, 0x45, 0x46};
  KeyJump = SCAN_Q;  // so that right control is no confirm here
  for (size_t i = 0; i < std::size(order); i++) {
    TitleVisit.row = 1;
    KeyItemUse = SCAN_A;
    for (size_t k = i; k < std::size(order); k++) {
      SetScriptedKey(order[k], true);
    }
    OptionsFrame();
    ReleaseScriptedKeys();
    EXPECT_EQ(KeyItemUse, order[i]) << "from entry " << i;
  }
}

TEST_F(OptionsTest, EnterBecomesTheKeyOnceReleased) {
  TitleVisit.row = 2;
  Frame({SCAN_ENTER});
  EXPECT_EQ(TitleEnterLatch, -1);
  EXPECT_EQ(KeyEquip, 0x39);
  Frame({});
  EXPECT_EQ(KeyEquip, SCAN_ENTER);
}

TEST_F(OptionsTest, AModifierJumpKeyHeldOnAKeyRowAssignsNothing) {
  KeyJump = SCAN_RCONTROL;
  TitleVisit.row = 1;
  Frame({SCAN_RCONTROL});
  Frame({SCAN_RCONTROL});
  Frame({});
  EXPECT_EQ(KeyItemUse, 0x36);
}

TEST(JoystickButtons, TypeDefaultsAndOneActionPerButton) {
  struct Case {
    int mode;
    int jump, item, equip, recenter;
  } cases[] = {{1, 0x10, 0x20, 0, 0}, {2, 0x40, 0x10, 0x80, 0x20}, {0, 0x11, 0x22, 0x44, 0x88}};
  for (const Case& c : cases) {
    ButtonJump = 0x11;
    ButtonItemUse = 0x22;
    ButtonEquip = 0x44;
    ButtonRecenter = 0x88;
    JoystickMode = c.mode;
    ResetJoystickButtons();
    EXPECT_EQ(ButtonJump, c.jump) << c.mode;
    EXPECT_EQ(ButtonItemUse, c.item) << c.mode;
    EXPECT_EQ(ButtonEquip, c.equip) << c.mode;
    EXPECT_EQ(ButtonRecenter, c.recenter) << c.mode;
  }
  JoystickMode = 0;
  // Button 3 moves from jump to recenter; button 2 from item use to jump.
  ButtonJump = 0x40;
  ButtonItemUse = 0x20;
  ButtonEquip = 0x10;
  ButtonRecenter = 0x80;
  AssignJoystickButton(4, 3);
  AssignJoystickButton(1, 2);
  EXPECT_EQ(ButtonJump, 0x20);
  EXPECT_EQ(ButtonItemUse, 0);
  EXPECT_EQ(ButtonEquip, 0x10);
  EXPECT_EQ(ButtonRecenter, 0x40);
  EXPECT_EQ(JoyButtonNumber(0x80), 4);
  EXPECT_EQ(JoyButtonNumber(0x30), 0x30);
}

TEST_F(OptionsTest, JoystickRowsWithoutATypeAreTypeAndExitOnly) {
  TitleVisit.subScreen = SUB_JOYSTICK;
  TitleVisit.row = 0;
  JoystickMode = 0;
  SetScriptedKey(SCAN_DOWN, true);
  JoystickFrame();
  ReleaseScriptedKeys();
  JoystickFrame();
  EXPECT_EQ(TitleVisit.row, 5);
  SetScriptedKey(SCAN_DOWN, true);
  JoystickFrame();
  ReleaseScriptedKeys();
  EXPECT_EQ(TitleVisit.row, 0);
}

TEST_F(OptionsTest, HiddenCombinationsOnLeaving) {
  // The first: debug mode, the second ticker and the fourth item.
  memcpy(OptionsTestCounters, DebugCombination, 3);
  TitleVisit.row = 12;
  Frame({SCAN_ENTER});
  EXPECT_EQ(DebugMode, -1);
  EXPECT_EQ(TitleMenuItemCount, 4);
  EXPECT_EQ(CreditsTicker.text, DebugTickerText);
  EXPECT_TRUE(Played(81));
  EXPECT_FALSE(Played(89));
  EXPECT_EQ(TitleVisit.subScreen, SUB_TITLE);
  EXPECT_EQ(CurrentMusic, 22);

  // Already in debug mode the first does not apply and the menu sound plays.
  TitleVisit.subScreen = SUB_OPTIONS;
  TitleVisit.row = 12;
  TitleEnterLatch = 0;
  Frame({SCAN_ENTER});
  EXPECT_TRUE(Played(89));

  // The second: the hero's colours, kept in his record.
  PALETTE saved;
  memcpy(saved, SpriteRecords[0].palette, sizeof saved);
  RGB before = SpriteRecords[0].palette[41];
  memcpy(OptionsTestCounters, HeroColourCombination, 3);
  TitleVisit.subScreen = SUB_OPTIONS;
  TitleVisit.row = 12;
  TitleEnterLatch = 0;
  Frame({SCAN_ENTER});
  EXPECT_TRUE(Played(82));
  const RGB& after = SpriteRecords[0].palette[41];
  EXPECT_EQ(after.g, 0);
  EXPECT_EQ(after.r, (before.r + before.b) / 2);
  EXPECT_EQ(after.b, after.r);
  memcpy(SpriteRecords[0].palette, saved, sizeof saved);
}

TEST_F(OptionsTest, ExitAndSaveWritesTheKeysToConfig) {
  KeyJump = SCAN_A;
  KeyRecenter = SCAN_LSHIFT;
  ButtonEquip = 0x40;
  TitleVisit.row = 11;
  Frame({SCAN_ENTER});
  KeyJump = KeyRecenter = ButtonEquip = 0;
  int midi = 0;
  int digital = 0;
  ASSERT_EQ(ReadConfig(&midi, &digital), CONFIG_READ);
  EXPECT_EQ(KeyJump, SCAN_A);
  EXPECT_EQ(KeyRecenter, SCAN_LSHIFT);
  EXPECT_EQ(ButtonEquip, 0x40);

  // Without a file nothing is written, and the screen still returns once
  // its message has had a key.
  remove("config.cfg");
  TitleVisit.subScreen = SUB_OPTIONS;
  TitleVisit.row = 11;
  TitleEnterLatch = 0;
  LoadKeyScript({{0, SCAN_ENTER, true}, {1, SCAN_ENTER, false}, {3, SCAN_ESC, true}, {4, SCAN_ESC, false}});
  OptionsFrame();
  EXPECT_EQ(KeyScriptFrame(), 3);
  EXPECT_FALSE(FileExists("config.cfg"));
  EXPECT_EQ(TitleVisit.subScreen, SUB_TITLE);
}

}  // namespace
