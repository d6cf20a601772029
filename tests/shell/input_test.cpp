// Key queries: the key table, the locks, the joystick bits and demo bytes.
#include <allegro.h>
#include <gtest/gtest.h>

#include <set>

#include "level/twoplayer.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "support/headless.h"

namespace {

class InputTest : public testing::Test {
 protected:
  void SetUp() override { ResetShellState(); }
  void TearDown() override { ResetShellState(); }
};

// Each pair is checked both ways, from game scancode to library key and back, so these codes and
// keys match one to one. The game codes are the ones the other tests query: 0x78 is the jump key,
// 0x36 item use, 0x39 equip and 0x0F recenter.
TEST(KeyTable, GameScancodesMapToTheLibrarysKeys) {
  struct Case {
    int scancode;
    int libraryKey;
  } cases[] = {
      {0x01, KEY_ESC},   {0x1C, KEY_ENTER},    {0x48, KEY_UP},     {0x50, KEY_DOWN},
      {0x4B, KEY_LEFT},  {0x4D, KEY_RIGHT},    {0x51, KEY_PGDN},   {0x3F, KEY_F5},
      {0x58, KEY_F12},   {0x78, KEY_RCONTROL}, {0x36, KEY_RSHIFT}, {0x39, KEY_SPACE},
      {0x0F, KEY_TAB},   {0x15, KEY_Y},        {0x2C, KEY_Z},      {0x7B, KEY_PAUSE},
      {0x1E, KEY_A},     {0x0B, KEY_0},        {0x02, KEY_1},      {0x57, KEY_F11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LibraryKeyForScan(c.scancode), c.libraryKey) << "scancode " << c.scancode;
    EXPECT_EQ(ScanForLibraryKey(c.libraryKey), c.scancode) << "scancode " << c.scancode;
  }
}

// Walks codes 1 to 123, skipping unnamed entries and code 100. Each remaining code must give a
// positive library key that no other code shares, and the reverse lookup must return the same
// code. Codes 0 and 200 are outside the table and give -1.
TEST(KeyTable, EveryNamedKeyHasOneDistinctLibraryKey) {
  std::set<int> targets;
  for (int code = 1; code <= 123; code++) {
    // KeyNames is indexed by code minus one, so code 1 is entry 0 and code 123 is the last entry.
    if (KeyNames[code - 1][0] == '\0' || code == 100) {
      continue;  // 100 names a keypad key the library cannot tell apart
    }
    int k = LibraryKeyForScan(code);
    ASSERT_GT(k, 0) << KeyNames[code - 1];
    EXPECT_TRUE(targets.insert(k).second) << "two codes map to library key " << k;
    EXPECT_EQ(ScanForLibraryKey(k), code);
  }
  EXPECT_EQ(LibraryKeyForScan(0), -1);
  EXPECT_EQ(LibraryKeyForScan(200), -1);
}

// An empty string marks a code with no key, as entry 85 shows; such codes are the ones the
// distinctness test skips.
TEST(KeyTable, KeyNamesAtTheirCodes) {
  EXPECT_STREQ(KeyNames[0x78 - 1], "RIGHT CONTROL KEY");
  EXPECT_STREQ(KeyNames[0x36 - 1], "RIGHT SHIFT KEY");
  EXPECT_STREQ(KeyNames[0x39 - 1], "SPACEBAR");
  EXPECT_STREQ(KeyNames[0x0F - 1], "TAB");
  EXPECT_STREQ(KeyNames[40 - 1], "\"");
  EXPECT_STREQ(KeyNames[100 - 1], "UNKNOWN (KEYPAD)");
  EXPECT_STREQ(KeyNames[123 - 1], "PAUSE");
  EXPECT_STREQ(KeyNames[85 - 1], "");
}

// Codes outside 1 to 123, negative ones included, read as 0, the same as a key that is up; a held
// key reads -1.
TEST_F(InputTest, OutOfRangeCodesReadUp) {
  for (int code : {0, 124, 200, 255, -1, 1000}) {
    EXPECT_EQ(IsKeyDown(code), 0) << code;
  }
}

// One row per situation: mode, locks, joystick bits, key held, query.
TEST_F(InputTest, DecisionTable) {
  // The joystick modes set JoystickPresent and the joystick bits. DEMO puts the byte in
  // DemoInputByte. The two-player modes choose keyboard or joystick through the first player's
  // InputDevice entry.
  enum Mode { KEYBOARD, JOYSTICK, DEMO, TWO_KEYBOARD, TWO_JOYSTICK };
  struct Row {
    const char* what;
    Mode mode;
    // Each lock is -1 when set and 0 when clear.
    int lockMove, lockAll;
    // In the joystick modes these are the joystick bits; in DEMO they are the demo byte.
    uint8_t bits;
    int held;  // scancode held on the keyboard, 0 none
    int query;
    // -1 when the query reads down, 0 when it reads up.
    int expect;
  } rows[] = {
      {"keyboard arrow", KEYBOARD, 0, 0, 0, SCAN_LEFT, SCAN_LEFT, -1},
      {"keyboard other key up", KEYBOARD, 0, 0, 0, SCAN_LEFT, SCAN_RIGHT, 0},
      {"move lock hides arrows", KEYBOARD, -1, 0, 0, SCAN_UP, SCAN_UP, 0},
      {"move lock hides jump", KEYBOARD, -1, 0, 0, 0x78, 0x78, 0},
      {"move lock hides item use", KEYBOARD, -1, 0, 0, 0x36, 0x36, 0},
      {"move lock keeps equip", KEYBOARD, -1, 0, 0, 0x39, 0x39, -1},
      {"move lock keeps recenter", KEYBOARD, -1, 0, 0, 0x0F, 0x0F, -1},
      {"move lock keeps enter", KEYBOARD, -1, 0, 0, SCAN_ENTER, SCAN_ENTER, -1},
      {"move lock keeps escape", KEYBOARD, -1, 0, 0, SCAN_ESC, SCAN_ESC, -1},
      {"all lock hides escape", KEYBOARD, 0, -1, 0, SCAN_ESC, SCAN_ESC, 0},
      {"joystick left bit", JOYSTICK, 0, 0, 0x01, 0, SCAN_LEFT, -1},
      {"joystick down bit", JOYSTICK, 0, 0, 0x08, 0, SCAN_DOWN, -1},
      {"joystick key still counts", JOYSTICK, 0, 0, 0, SCAN_RIGHT, SCAN_RIGHT, -1},
      {"jump button is enter", JOYSTICK, 0, 0, 0x40, 0, SCAN_ENTER, -1},
      {"jump button is jump", JOYSTICK, 0, 0, 0x40, 0, 0x78, -1},
      {"item use button", JOYSTICK, 0, 0, 0x10, 0, 0x36, -1},
      {"equip button", JOYSTICK, 0, 0, 0x20, 0, 0x39, -1},
      {"recenter button", JOYSTICK, 0, 0, 0x80, 0, 0x0F, -1},
      {"button of another action", JOYSTICK, 0, 0, 0x80, 0, 0x39, 0},
      {"joystick under all lock", JOYSTICK, 0, -1, 0x01, 0, SCAN_LEFT, 0},
      {"demo byte drives arrows", DEMO, 0, 0, 0x02, 0, SCAN_RIGHT, -1},
      // The byte holds the keys as pressed; the locks apply as in play.
      {"demo byte under all lock", DEMO, 0, -1, 0x04, 0, SCAN_UP, 0},
      {"demo byte under move lock", DEMO, -1, 0, 0x40, 0, 0x78, 0},
      {"demo equip under move lock", DEMO, -1, 0, 0x80, 0, 0x39, -1},
      {"demo ignores keyboard", DEMO, 0, 0, 0, SCAN_LEFT, SCAN_LEFT, 0},
      {"demo 0x20 is recenter", DEMO, 0, 0, 0x20, 0, 0x0F, -1},
      {"demo 0x80 is equip", DEMO, 0, 0, 0x80, 0, 0x39, -1},
      {"demo jump is enter", DEMO, 0, 0, 0x40, 0, SCAN_ENTER, -1},
      {"demo escape never", DEMO, 0, 0, 0xFF, SCAN_ESC, SCAN_ESC, 0},
      {"two-player keyboard ignores locks", TWO_KEYBOARD, -1, -1, 0, SCAN_LEFT, SCAN_LEFT, -1},
      {"two-player joystick bits", TWO_JOYSTICK, 0, 0, 0x01, 0, SCAN_LEFT, -1},
      {"two-player joystick ignores keyboard", TWO_JOYSTICK, 0, 0, 0, SCAN_LEFT, SCAN_LEFT, 0},
  };
  for (const Row& r : rows) {
    // Each row starts from a reset state, so keys, locks and flags from one row do not carry into
    // the next.
    ResetShellState();
    InputLockMove = r.lockMove;
    InputLockAll = r.lockAll;
    switch (r.mode) {
      case KEYBOARD:
        break;
      case JOYSTICK:
        JoystickPresent = -1;
        JoystickBits = r.bits;
        break;
      case DEMO:
        DemoPlayback = -1;
        // The demo byte has its own layout: 0x20 is recenter and 0x80 is equip. With the joystick
        // masks it is the other way round, 0x80 recenter and 0x20 equip.
        DemoInputByte = r.bits;
        // Configured masks must not matter in playback.
        ButtonRecenter = 0x10;
        ButtonItemUse = 0x80;
        break;
      case TWO_KEYBOARD:
      case TWO_JOYSTICK:
        TwoPlayerMode = -1;
        // With ObjectsEnabled at -1 the first player's pass reads InputDevice[1], where 1 means
        // joystick and 0 means keyboard.
        ObjectsEnabled = -1;  // first player's pass: entry 1
        InputDevice[1] = r.mode == TWO_JOYSTICK ? 1 : 0;
        JoystickBits = r.bits;
        break;
    }
    if (r.held != 0) {
      SetScriptedKey(r.held, true);
    }
    EXPECT_EQ(IsKeyDown(r.query), r.expect) << r.what;
  }
  // The rows overwrite InputDevice[1], so both entries are put back to 0 (keyboard) and 1
  // (joystick), as SecondPlayerPassUsesEntryZero also does.
  InputDevice[0] = 0;
  InputDevice[1] = 1;
}

TEST_F(InputTest, ZeroButtonMaskNeverCounts) {
  JoystickPresent = -1;
  // With the jump mask at 0, bits 0xF0 include 0x40, the jump button in the decision table, yet
  // neither jump nor enter reads down.
  ButtonJump = 0;
  JoystickBits = 0xF0;
  EXPECT_EQ(IsKeyDown(0x78), 0);
  EXPECT_EQ(IsKeyDown(SCAN_ENTER), 0);
}

TEST_F(InputTest, SecondPlayerPassUsesEntryZero) {
  TwoPlayerMode = -1;
  // With ObjectsEnabled at 0 the second player's pass reads InputDevice[0]. That entry is set to
  // joystick here, so bit 0x02 reads as right.
  ObjectsEnabled = 0;
  InputDevice[0] = 1;
  InputDevice[1] = 0;
  JoystickBits = 0x02;
  EXPECT_EQ(IsKeyDown(SCAN_RIGHT), -1);
  ObjectsEnabled = -1;
  InputDevice[0] = 0;
  InputDevice[1] = 1;
}

// Every input byte captured from held keys replays as the same keys.
TEST_F(InputTest, DemoByteRoundTrip) {
  // keys[bit] is the key each demo bit stands for: bits 0 to 3 are the arrows, then item use,
  // recenter, jump and equip. Each of the 256 bytes is captured into store[1] at frame counter 1.
  // It is then replayed with every key released, so the result can only come from the byte.
  const int keys[8] = {SCAN_LEFT, SCAN_RIGHT, SCAN_UP, SCAN_DOWN, 0x36, 0x0F, 0x78, 0x39};
  uint8_t store[4] = {0, 0, 0, 0};
  for (int byte = 0; byte < 256; byte++) {
    ResetShellState();
    for (int bit = 0; bit < 8; bit++) {
      SetScriptedKey(keys[bit], (byte >> bit) & 1);
    }
    DemoBuffer = store;
    DemoBufferLength = 4;
    DemoFrameCounter = 1;
    CaptureDemoInput();
    ASSERT_EQ(store[1], byte);
    ReleaseScriptedKeys();
    DemoPlayback = -1;
    DemoInputByte = store[1];
    for (int bit = 0; bit < 8; bit++) {
      EXPECT_EQ(IsKeyDown(keys[bit]), ((byte >> bit) & 1) ? -1 : 0) << byte << " bit " << bit;
    }
  }
}

TEST_F(InputTest, CaptureStopsAtTheBufferEnd) {
  uint8_t store[3] = {7, 7, 7};
  DemoBuffer = store;
  DemoBufferLength = 2;
  SetScriptedKey(SCAN_LEFT, true);
  // Capture writes only while DemoFrameCounter is below DemoBufferLength. At 2 with a length of 2,
  // store[2] keeps its 7; at 1, the held left key lands as DEMO_LEFT.
  DemoFrameCounter = 2;
  CaptureDemoInput();
  EXPECT_EQ(store[2], 7);
  DemoFrameCounter = 1;
  CaptureDemoInput();
  EXPECT_EQ(store[1], DEMO_LEFT);
}

// A frame may lift a lock and read the keys (the dying player's key wait), so
// the byte holds the keys as pressed, and the locks are left as they were.
TEST_F(InputTest, CaptureTakesTheKeysAsPressed) {
  uint8_t store[2] = {0, 0};
  DemoBuffer = store;
  DemoBufferLength = 2;
  DemoFrameCounter = 1;
  SetScriptedKey(SCAN_LEFT, true);
  SetScriptedKey(0x39, true);
  InputLockMove = -1;
  InputLockAll = -1;
  // Both locks are set here, yet the captured byte still shows left and equip as pressed.
  CaptureDemoInput();
  EXPECT_EQ(store[1], DEMO_LEFT | DEMO_EQUIP);
  EXPECT_EQ(InputLockMove, -1);
  EXPECT_EQ(InputLockAll, -1);
}

TEST_F(InputTest, KeyScriptAdvancesPerFrame) {
  // Entries are frame, key and pressed. Frame 0 applies at load, and each advance moves one frame.
  // A stays down after the first advance; on the second it goes up and B goes down.
  LoadKeyScript({{0, SCAN_A, true}, {2, SCAN_A, false}, {2, SCAN_B, true}});
  EXPECT_EQ(IsKeyDown(SCAN_A), -1);
  AdvanceKeyScript();
  EXPECT_EQ(IsKeyDown(SCAN_A), -1);
  AdvanceKeyScript();
  EXPECT_EQ(IsKeyDown(SCAN_A), 0);
  EXPECT_EQ(IsKeyDown(SCAN_B), -1);
}

TEST_F(InputTest, JoystickSetUpWithoutStick) {
  // With JoystickMode 0, InitJoystick leaves both JoystickPresent and JoystickFirstInit at 0.
  JoystickMode = 0;
  InitJoystick();
  EXPECT_EQ(JoystickPresent, 0);
  EXPECT_EQ(JoystickFirstInit, 0);
}

}  // namespace
