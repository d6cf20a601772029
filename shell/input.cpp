// Key queries merged from keyboard, joystick, demo playback and the input locks.
#include "shell/input.h"

#include <allegro.h>
#include <stdio.h>

#include <deque>
#include <iterator>

#include "level/twoplayer.h"
#include "shell/gameconfig.h"

// Indexed by scancode minus one, so entry 0 names SCAN_ESC and entry 122 names SCAN_PAUSE (0x7B).
// Empty strings sit at the codes that have no key in the enum.
const char* const KeyNames[123] = {
    "ESCAPE", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "DASH", "EQUAL", "BACKSPACE",
    "TAB", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "OPEN BRACE", "CLOSE BRACE",
    "ENTER", "LEFT CONTROL KEY", "A", "S", "D", "F", "G", "H", "J", "K", "L", ":", "\"",
    "TILDE", "LEFT SHIFT KEY", "BACKSLASH", "Z", "X", "C", "V", "B", "N", "M", "COMMA", "DOT",
    "SLASH", "RIGHT SHIFT KEY", "*", "LEFT ALT", "SPACEBAR", "CAPS LOCK", "F1", "F2", "F3",
    "F4", "F5", "F6", "F7", "F8", "F9", "F10", "NUM LOCK", "SCROLL LOCK", "HOME", "UP ARROW",
    "PAGE UP", "MINUS (NUMPAD)", "LEFT ARROW", "NUMPAD 5", "RIGHT ARROW", "PLUS (NUMPAD)",
    "END", "DOWN ARROW", "PAGE DOWN", "INSERT", "DELETE", "PRINTSCREEN", "", "", "F11", "F12",
    "", "", "LEFT WIN95 KEY", "RIGHT WIN95 KEY", "WIN95 MENU KEY", "", "", "", "", "", "",
    "UNKNOWN (KEYPAD)", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "RIGHT CONTROL KEY", "RIGHT ALT KEY", "SLASH (NUMPAD)", "PAUSE",
};

namespace {

// Scancode to the library's key numbers: the main key and, for the keys that
// the keypad doubled on the PC, the keypad twin (0 none).
struct KeyMap {
  // Game scancode from the ScanCode enum.
  int scancode;
  int main;
  // Library key number of the keypad twin, or 0 for keys that have none.
  int twin;
};
// Searched linearly, both by scancode and by library key. Scancodes absent from it, such as 0x55
// and 0x56, always read as up.
const KeyMap kKeyMap[] = {
    {SCAN_ESC, KEY_ESC, 0}, {SCAN_1, KEY_1, 0}, {SCAN_2, KEY_2, 0}, {SCAN_3, KEY_3, 0},
    {SCAN_4, KEY_4, 0}, {SCAN_5, KEY_5, 0}, {SCAN_6, KEY_6, 0}, {SCAN_7, KEY_7, 0},
    {SCAN_8, KEY_8, 0}, {SCAN_9, KEY_9, 0}, {SCAN_0, KEY_0, 0}, {SCAN_MINUS, KEY_MINUS, 0},
    {SCAN_EQUALS, KEY_EQUALS, 0}, {SCAN_BACKSPACE, KEY_BACKSPACE, 0}, {SCAN_TAB, KEY_TAB, 0},
    {SCAN_Q, KEY_Q, 0}, {SCAN_W, KEY_W, 0}, {SCAN_E, KEY_E, 0}, {SCAN_R, KEY_R, 0},
    {SCAN_T, KEY_T, 0}, {SCAN_Y, KEY_Y, 0}, {SCAN_U, KEY_U, 0}, {SCAN_I, KEY_I, 0},
    {SCAN_O, KEY_O, 0}, {SCAN_P, KEY_P, 0}, {SCAN_OPENBRACE, KEY_OPENBRACE, 0},
    {SCAN_CLOSEBRACE, KEY_CLOSEBRACE, 0}, {SCAN_ENTER, KEY_ENTER, KEY_ENTER_PAD},
    {SCAN_LCONTROL, KEY_LCONTROL, 0}, {SCAN_A, KEY_A, 0}, {SCAN_S, KEY_S, 0},
    {SCAN_D, KEY_D, 0}, {SCAN_F, KEY_F, 0}, {SCAN_G, KEY_G, 0}, {SCAN_H, KEY_H, 0},
    {SCAN_J, KEY_J, 0}, {SCAN_K, KEY_K, 0}, {SCAN_L, KEY_L, 0}, {SCAN_COLON, KEY_COLON, 0},
    {SCAN_QUOTE, KEY_QUOTE, 0}, {SCAN_TILDE, KEY_TILDE, 0}, {SCAN_LSHIFT, KEY_LSHIFT, 0},
    {SCAN_BACKSLASH, KEY_BACKSLASH, KEY_BACKSLASH2}, {SCAN_Z, KEY_Z, 0}, {SCAN_X, KEY_X, 0},
    {SCAN_C, KEY_C, 0}, {SCAN_V, KEY_V, 0}, {SCAN_B, KEY_B, 0}, {SCAN_N, KEY_N, 0},
    {SCAN_M, KEY_M, 0}, {SCAN_COMMA, KEY_COMMA, 0}, {SCAN_STOP, KEY_STOP, 0},
    {SCAN_SLASH, KEY_SLASH, 0}, {SCAN_RSHIFT, KEY_RSHIFT, 0},
    {SCAN_ASTERISK, KEY_ASTERISK, 0}, {SCAN_ALT, KEY_ALT, 0}, {SCAN_SPACE, KEY_SPACE, 0},
    {SCAN_CAPSLOCK, KEY_CAPSLOCK, 0}, {SCAN_F1, KEY_F1, 0}, {SCAN_F2, KEY_F2, 0},
    {SCAN_F3, KEY_F3, 0}, {SCAN_F4, KEY_F4, 0}, {SCAN_F5, KEY_F5, 0}, {SCAN_F6, KEY_F6, 0},
    {SCAN_F7, KEY_F7, 0}, {SCAN_F8, KEY_F8, 0}, {SCAN_F9, KEY_F9, 0}, {SCAN_F10, KEY_F10, 0},
    {SCAN_NUMLOCK, KEY_NUMLOCK, 0}, {SCAN_SCRLOCK, KEY_SCRLOCK, 0},
    {SCAN_HOME, KEY_HOME, KEY_7_PAD}, {SCAN_UP, KEY_UP, KEY_8_PAD},
    {SCAN_PGUP, KEY_PGUP, KEY_9_PAD}, {SCAN_MINUS_PAD, KEY_MINUS_PAD, 0},
    {SCAN_LEFT, KEY_LEFT, KEY_4_PAD}, {SCAN_5_PAD, KEY_5_PAD, 0},
    {SCAN_RIGHT, KEY_RIGHT, KEY_6_PAD}, {SCAN_PLUS_PAD, KEY_PLUS_PAD, 0},
    {SCAN_END, KEY_END, KEY_1_PAD}, {SCAN_DOWN, KEY_DOWN, KEY_2_PAD},
    {SCAN_PGDN, KEY_PGDN, KEY_3_PAD}, {SCAN_INSERT, KEY_INSERT, KEY_0_PAD},
    {SCAN_DEL, KEY_DEL, KEY_DEL_PAD}, {SCAN_PRTSCR, KEY_PRTSCR, 0}, {SCAN_F11, KEY_F11, 0},
    {SCAN_F12, KEY_F12, 0}, {SCAN_LWIN, KEY_LWIN, 0}, {SCAN_RWIN, KEY_RWIN, 0},
    {SCAN_MENU, KEY_MENU, 0}, {SCAN_RCONTROL, KEY_RCONTROL, 0}, {SCAN_ALTGR, KEY_ALTGR, 0},
    {SCAN_SLASH_PAD, KEY_SLASH_PAD, 0}, {SCAN_PAUSE, KEY_PAUSE, 0},
};

// Returns the first entry for the scancode, or null when the code has no entry.
const KeyMap* MapFor(int scancode) {
  for (const KeyMap& m : kKeyMap) {
    if (m.scancode == scancode) {
      return &m;
    }
  }
  return nullptr;
}

// While true, key state and the key buffer come from the script state below and never from the
// library's keyboard.
bool ScriptedKeys = false;
// One held flag per scancode. It changes only through SetScriptedKey and ReleaseScriptedKeys.
uint8_t ScriptKeyHeld[kScanCodeCount];
// ScriptNext indexes the first event not yet applied; ScriptFrame is the current scripted frame.
std::vector<KeyScriptEvent> Script;
size_t ScriptNext = 0;
int ScriptFrame = 0;

struct BufferedKey {
  int scancode;
  int character;
};
// Scripted counterpart of the keyboard queue: SetScriptedKey fills it and ReadBufferedKey drains
// it.
std::deque<BufferedKey> ScriptBuffer;

// What an unshifted key types, for the scripted key buffer.
int ScanCharacter(int scancode) {
  static const char kLetters[] = "qwertyuiop";
  static const char kHome[] = "asdfghjkl";
  static const char kBottom[] = "zxcvbnm";
  // Scancodes run along the keyboard rows, so each row maps by offset from its first key. SCAN_0
  // follows SCAN_9, which is why it is handled in the switch.
  if (scancode >= SCAN_1 && scancode <= SCAN_9) {
    return '1' + (scancode - SCAN_1);
  }
  if (scancode >= SCAN_Q && scancode <= SCAN_P) {
    // Example: SCAN_E (0x12) minus SCAN_Q (0x10) is index 2, giving 'e'.
    return kLetters[scancode - SCAN_Q];
  }
  if (scancode >= SCAN_A && scancode <= SCAN_L) {
    return kHome[scancode - SCAN_A];
  }
  if (scancode >= SCAN_Z && scancode <= SCAN_M) {
    return kBottom[scancode - SCAN_Z];
  }
  switch (scancode) {
    case SCAN_0: return '0';
    case SCAN_MINUS: return '-';
    case SCAN_EQUALS: return '=';
    // Control keys give their ASCII control codes: backspace 8, tab 9, enter 13, escape 27.
    case SCAN_BACKSPACE: return 8;
    case SCAN_TAB: return 9;
    case SCAN_ENTER: return 13;
    case SCAN_ESC: return 27;
    case SCAN_COLON: return ';';
    case SCAN_QUOTE: return '\'';
    case SCAN_COMMA: return ',';
    case SCAN_STOP: return '.';
    case SCAN_SLASH: return '/';
    case SCAN_ASTERISK: return '*';
    case SCAN_SPACE: return ' ';
    case SCAN_PLUS_PAD: return '+';
    case SCAN_MINUS_PAD: return '-';
    // Keys that type nothing, such as F1, still enter the scripted buffer, with character 0.
    default: return 0;
  }
}

void ApplyScriptEvents() {
  // Applies every event due at or before the current frame. The loop stops at the first event
  // still in the future, so events must be sorted by frame.
  while (ScriptNext < Script.size() && Script[ScriptNext].frame <= ScriptFrame) {
    SetScriptedKey(Script[ScriptNext].scancode, Script[ScriptNext].down);
    ScriptNext++;
  }
}

bool IsArrow(int k) { return k == SCAN_LEFT || k == SCAN_RIGHT || k == SCAN_UP || k == SCAN_DOWN; }

// Step 6 of the query: the joystick bits (or the demo byte) against key k.
int JoystickState(int k, uint8_t bits, bool demoLayout) {
  // The directions test the DEMO_ bits in both layouts because PollJoystick stores the stick axes
  // in those same bits.
  if (((bits & DEMO_LEFT) && k == SCAN_LEFT) || ((bits & DEMO_RIGHT) && k == SCAN_RIGHT) ||
      ((bits & DEMO_UP) && k == SCAN_UP) || ((bits & DEMO_DOWN) && k == SCAN_DOWN)) {
    return -1;
  }
  // A demo byte uses the fixed DEMO_ bits, while live joystick bits use the configured button
  // masks.
  int itemUse = demoLayout ? DEMO_ITEMUSE : ButtonItemUse;
  int recenter = demoLayout ? DEMO_RECENTER : ButtonRecenter;
  int jump = demoLayout ? DEMO_JUMP : ButtonJump;
  int equip = demoLayout ? DEMO_EQUIP : ButtonEquip;
  // A mask of 0 means the action has no button: it never matches.
  if ((bits & itemUse) && k == KeyItemUse) {
    return -1;
  }
  if ((bits & recenter) && k == KeyRecenter) {
    return -1;
  }
  // The jump button also confirms menus, which test Enter.
  if ((bits & jump) && (k == KeyJump || k == SCAN_ENTER)) {
    return -1;
  }
  if ((bits & equip) && k == KeyEquip) {
    return -1;
  }
  return 0;
}

}  // namespace

int LibraryKeyForScan(int scancode) {
  const KeyMap* m = MapFor(scancode);
  return m != nullptr ? m->main : -1;
}

int ScanForLibraryKey(int libraryKey) {
  for (const KeyMap& m : kKeyMap) {
    if (m.main == libraryKey || (m.twin != 0 && m.twin == libraryKey)) {
      return m.scancode;
    }
  }
  return 0;
}

int KeyboardState(int scancode) {
  // Code 0 and codes beyond 123 are no key.
  if (scancode <= 0 || scancode >= kScanCodeCount) {
    return 0;
  }
  if (ScriptedKeys) {
    // This path never touches the library, so scripted runs work before install_keyboard.
    return ScriptKeyHeld[scancode] ? -1 : 0;
  }
  const KeyMap* m = MapFor(scancode);
  // Until install_keyboard runs, keyboard_driver is null and the library's key array is not live.
  if (m == nullptr || keyboard_driver == nullptr) {
    return 0;
  }
  if (keyboard_needs_poll()) {
    poll_keyboard();
  }
  // A doubled key counts as down through either twin. For example, SCAN_HOME is down while
  // KEY_HOME or KEY_7_PAD is.
  return (key[m->main] || (m->twin != 0 && key[m->twin])) ? -1 : 0;
}

int IsKeyDown(int scancode) {
  // Only the low byte is used as the scancode. A result above 123 reads as up in KeyboardState.
  int k = scancode & 0xFF;
  bool joystick = false;
  if (DemoPlayback) {
    // The bytes hold the keys as pressed; the locks apply as they did live.
    if ((InputLockMove && (IsArrow(k) || k == KeyJump || k == KeyItemUse)) || InputLockAll) {
      return 0;
    }
    // Playback overwrites JoystickBits with the recorded byte, and the keyboard is not read at all
    // in this mode.
    JoystickBits = DemoInputByte;
    joystick = true;
  } else if (TwoPlayerMode) {
    // The first player's passes use entry 1, the second player's entry 0.
    int device = InputDevice[ObjectsEnabled != 0 ? 1 : 0];
    // Device 0 reads only the keyboard; any other device reads only the joystick bits. The input
    // locks are not checked in two-player mode.
    if (device == 0) {
      return KeyboardState(k);
    }
    joystick = true;
  } else {
    if (InputLockMove &&
        (IsArrow(k) || k == KeyJump || k == KeyItemUse)) {
      return 0;
    }
    if (InputLockAll) {
      return 0;
    }
    // With a joystick present, a key counts as down from either the stick or the keyboard.
    if (!JoystickPresent) {
      return KeyboardState(k);
    }
    joystick = true;
  }
  if (joystick && JoystickState(k, JoystickBits, DemoPlayback != 0)) {
    return -1;
  }
  if (DemoPlayback || TwoPlayerMode) {
    return 0;
  }
  return KeyboardState(k);
}

void PollJoystick() {
  poll_joystick();
  // The bits are rebuilt from zero on each poll, so with no joystick they stay clear.
  JoystickBits = 0;
  if (num_joysticks < 1) {
    return;
  }
  const JOYSTICK_INFO& j = joy[0];
  if (j.num_sticks > 0) {
    const JOYSTICK_STICK_INFO& s = j.stick[0];
    // Axis 0 sets the left and right bits and axis 1 sets up and down, in the same positions as
    // DEMO_LEFT to DEMO_DOWN.
    if (s.num_axis > 0 && s.axis[0].d1) JoystickBits |= 0x01;
    if (s.num_axis > 0 && s.axis[0].d2) JoystickBits |= 0x02;
    if (s.num_axis > 1 && s.axis[1].d1) JoystickBits |= 0x04;
    if (s.num_axis > 1 && s.axis[1].d2) JoystickBits |= 0x08;
  }
  for (int b = 0; b < 4 && b < j.num_buttons; b++) {
    if (j.button[b].b) {
      // Buttons 0 to 3 take bits 0x10 to 0x80; any further buttons are ignored.
      JoystickBits |= static_cast<uint8_t>(0x10 << b);
    }
  }
}

void InitJoystick() {
  // The first call has no driver to remove; every later call removes the previous driver first.
  if (JoystickFirstInit) {
    JoystickFirstInit = 0;
  } else {
    remove_joystick();
  }
  // A mode outside the table, or one whose id is 0, means no joystick, and no driver is installed.
  if (JoystickMode < 0 || JoystickMode >= static_cast<int>(std::size(JoystickTypeIds)) ||
      JoystickTypeIds[JoystickMode] == 0) {
    JoystickPresent = 0;
    return;
  }
  // The two DOS driver ids have no Linux twin: the library finds the stick.
  if (install_joystick(JOY_TYPE_AUTODETECT) != 0) {
    snprintf(JoystickMessage, sizeof JoystickMessage, "ERROR: %s", allegro_error);
    JoystickPresent = 0;
    return;
  }
  if (num_joysticks < 1) {
    snprintf(JoystickMessage, sizeof JoystickMessage, "%s", "JOYSTICK NOT FOUND!");
    JoystickPresent = 0;
  } else {
    // -1 is the true value these flags use throughout.
    JoystickPresent = -1;
    snprintf(JoystickMessage, sizeof JoystickMessage, "%s", "JOYSTICK INIT OK");
  }
}

void CaptureDemoInput() {
  // The keys as pressed, not as the locks let the game see them: a frame may
  // lift a lock and read them, and playback locks them again as play did.
  const int lockMove = InputLockMove;
  const int lockAll = InputLockAll;
  // The locks are cleared so IsKeyDown reports the keys as pressed. Both are restored before the
  // function returns.
  InputLockMove = InputLockAll = 0;
  uint8_t bits = 0;
  if (IsKeyDown(SCAN_LEFT)) bits |= DEMO_LEFT;
  if (IsKeyDown(SCAN_RIGHT)) bits |= DEMO_RIGHT;
  if (IsKeyDown(SCAN_UP)) bits |= DEMO_UP;
  if (IsKeyDown(SCAN_DOWN)) bits |= DEMO_DOWN;
  if (IsKeyDown(KeyItemUse)) bits |= DEMO_ITEMUSE;
  if (IsKeyDown(KeyRecenter)) bits |= DEMO_RECENTER;
  if (IsKeyDown(KeyJump)) bits |= DEMO_JUMP;
  if (IsKeyDown(KeyEquip)) bits |= DEMO_EQUIP;
  InputLockMove = lockMove;
  InputLockAll = lockAll;
  // The demo buffer is finite: frames past its end are not stored.
  if (DemoBuffer != nullptr && DemoFrameCounter >= 0 && DemoFrameCounter < DemoBufferLength) {
    DemoBuffer[DemoFrameCounter] = bits;
  }
}

void FlushKeyboard() {
  int scancode = 0;
  int character = 0;
  // Drains through ReadBufferedKey, so it empties whichever buffer is active, scripted or library.
  while (ReadBufferedKey(&scancode, &character)) {
  }
}

bool KeyBufferHasKey() {
  if (ScriptedKeys) {
    return !ScriptBuffer.empty();
  }
  return keyboard_driver != nullptr && keypressed();
}

bool ReadBufferedKey(int* scancode, int* character) {
  if (ScriptedKeys) {
    if (ScriptBuffer.empty()) {
      return false;
    }
    *scancode = ScriptBuffer.front().scancode;
    *character = ScriptBuffer.front().character;
    ScriptBuffer.pop_front();
    return true;
  }
  if (keyboard_driver == nullptr || !keypressed()) {
    return false;
  }
  // readkey packs the library key number into the high byte and the character into the low byte. A
  // key missing from kKeyMap comes back as scancode 0.
  int k = readkey();
  *scancode = ScanForLibraryKey(k >> 8);
  *character = k & 0xFF;
  return true;
}

void UseScriptedKeys(bool on) {
  // Switching either way drops held keys, the buffer and the script. A script must therefore be
  // loaded after this call, not before.
  ScriptedKeys = on;
  ReleaseScriptedKeys();
  ScriptBuffer.clear();
  Script.clear();
  ScriptNext = 0;
  ScriptFrame = 0;
}

void SetScriptedKey(int scancode, bool down) {
  if (scancode > 0 && scancode < kScanCodeCount) {
    // Shift, control, alt, the lock keys and the Windows keys type nothing.
    static const int kSilent[] = {SCAN_RCONTROL, SCAN_LCONTROL, SCAN_ALT,    SCAN_ALTGR,
                                  SCAN_RSHIFT,   SCAN_LSHIFT,   SCAN_LWIN,   SCAN_RWIN,
                                  SCAN_MENU,     SCAN_CAPSLOCK, SCAN_NUMLOCK, SCAN_SCRLOCK};
    bool silent = false;
    for (int k : kSilent) {
      silent = silent || k == scancode;
    }
    // Only a change from up to down queues a key, so a repeated down event for a held key adds
    // nothing. Silent keys still update their held flag.
    if (down && !ScriptKeyHeld[scancode] && !silent) {
      ScriptBuffer.push_back(BufferedKey{scancode, ScanCharacter(scancode)});
    }
    ScriptKeyHeld[scancode] = down ? 1 : 0;
  }
}

void ReleaseScriptedKeys() {
  for (uint8_t& held : ScriptKeyHeld) {
    held = 0;
  }
}

void LoadKeyScript(const std::vector<KeyScriptEvent>& events) {
  Script = events;
  ScriptNext = 0;
  ScriptFrame = 0;
  // Events for frame 0 take effect at once, before the first AdvanceKeyScript.
  ApplyScriptEvents();
}

void AdvanceKeyScript() {
  if (!ScriptedKeys) {
    return;
  }
  // The frame keeps counting after the last event, so KeyScriptFrame keeps rising while scripted
  // keys are on.
  ScriptFrame++;
  ApplyScriptEvents();
}

int KeyScriptFrame() { return ScriptFrame; }

bool PressedOnce(int down, int* latch) {
  // Releasing the key clears the latch. While the key stays held, every call after the first true
  // returns false.
  if (!down) {
    *latch = 0;
    return false;
  }
  if (*latch) {
    return false;
  }
  *latch = -1;
  return true;
}
