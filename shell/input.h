// Input: the one key query of the game, the joystick and the demo input byte.
// Key codes everywhere are the game's scancodes (1..123, PC set 1 plus
// 0x78-0x7B); only this module knows the library's own key numbers.
#pragma once
#include <stdint.h>

#include <vector>

enum ScanCode : int {
  SCAN_ESC = 0x01, SCAN_1 = 0x02, SCAN_2 = 0x03, SCAN_3 = 0x04, SCAN_4 = 0x05,
  SCAN_5 = 0x06, SCAN_6 = 0x07, SCAN_7 = 0x08, SCAN_8 = 0x09, SCAN_9 = 0x0A,
  SCAN_0 = 0x0B, SCAN_MINUS = 0x0C, SCAN_EQUALS = 0x0D, SCAN_BACKSPACE = 0x0E,
  SCAN_TAB = 0x0F, SCAN_Q = 0x10, SCAN_W = 0x11, SCAN_E = 0x12, SCAN_R = 0x13,
  SCAN_T = 0x14, SCAN_Y = 0x15, SCAN_U = 0x16, SCAN_I = 0x17, SCAN_O = 0x18,
  SCAN_P = 0x19, SCAN_OPENBRACE = 0x1A, SCAN_CLOSEBRACE = 0x1B, SCAN_ENTER = 0x1C,
  SCAN_LCONTROL = 0x1D, SCAN_A = 0x1E, SCAN_S = 0x1F, SCAN_D = 0x20, SCAN_F = 0x21,
  SCAN_G = 0x22, SCAN_H = 0x23, SCAN_J = 0x24, SCAN_K = 0x25, SCAN_L = 0x26,
  SCAN_COLON = 0x27, SCAN_QUOTE = 0x28, SCAN_TILDE = 0x29, SCAN_LSHIFT = 0x2A,
  SCAN_BACKSLASH = 0x2B, SCAN_Z = 0x2C, SCAN_X = 0x2D, SCAN_C = 0x2E, SCAN_V = 0x2F,
  SCAN_B = 0x30, SCAN_N = 0x31, SCAN_M = 0x32, SCAN_COMMA = 0x33, SCAN_STOP = 0x34,
  SCAN_SLASH = 0x35, SCAN_RSHIFT = 0x36, SCAN_ASTERISK = 0x37, SCAN_ALT = 0x38,
  SCAN_SPACE = 0x39, SCAN_CAPSLOCK = 0x3A, SCAN_F1 = 0x3B, SCAN_F2 = 0x3C,
  SCAN_F3 = 0x3D, SCAN_F4 = 0x3E, SCAN_F5 = 0x3F, SCAN_F6 = 0x40, SCAN_F7 = 0x41,
  SCAN_F8 = 0x42, SCAN_F9 = 0x43, SCAN_F10 = 0x44, SCAN_NUMLOCK = 0x45,
  SCAN_SCRLOCK = 0x46, SCAN_HOME = 0x47, SCAN_UP = 0x48, SCAN_PGUP = 0x49,
  SCAN_MINUS_PAD = 0x4A, SCAN_LEFT = 0x4B, SCAN_5_PAD = 0x4C, SCAN_RIGHT = 0x4D,
  SCAN_PLUS_PAD = 0x4E, SCAN_END = 0x4F, SCAN_DOWN = 0x50, SCAN_PGDN = 0x51,
  SCAN_INSERT = 0x52, SCAN_DEL = 0x53, SCAN_PRTSCR = 0x54, SCAN_F11 = 0x57,
  SCAN_F12 = 0x58, SCAN_LWIN = 0x5B, SCAN_RWIN = 0x5C, SCAN_MENU = 0x5D,
  SCAN_RCONTROL = 0x78, SCAN_ALTGR = 0x79, SCAN_SLASH_PAD = 0x7A, SCAN_PAUSE = 0x7B,
};
constexpr int kScanCodeCount = 124;  // codes 0..123; 0 is no key

// The demo input byte's bits (fixed, whatever buttons are configured).
enum DemoBit : uint8_t {
  DEMO_LEFT = 0x01, DEMO_RIGHT = 0x02, DEMO_UP = 0x04, DEMO_DOWN = 0x08,
  DEMO_ITEMUSE = 0x10, DEMO_RECENTER = 0x20, DEMO_JUMP = 0x40, DEMO_EQUIP = 0x80,
};

// Key names by scancode - 1, for the options screen and text substitution.
extern const char* const KeyNames[123];

// -1 when the key counts as down, else 0.
int IsKeyDown(int scancode);
void PollJoystick();
void InitJoystick();
void CaptureDemoInput();

// The library's key number for a scancode (the main key), or -1.
int LibraryKeyForScan(int scancode);
// The scancode for a library key number (keypad twins give the main code), or 0.
int ScanForLibraryKey(int libraryKey);
// Raw keyboard state of a scancode: -1 down, 0 up.
int KeyboardState(int scancode);

// The key buffer: keys in the order they were typed (the keyboard's queue,
// or in scripted runs one entry per scripted key-down).
void FlushKeyboard();
bool KeyBufferHasKey();
// Takes the next buffered key: its game scancode (0 when it has none) and
// its character (0 when it types none). False when the buffer is empty.
bool ReadBufferedKey(int* scancode, int* character);

// Menu keys act once per press: true when down and the latch was clear
// (the latch is then set; it clears when the key is up).
bool PressedOnce(int down, int* latch);

// Scripted keys for headless runs: the keyboard state comes from here.
struct KeyScriptEvent {
  int frame;  // frame number at which the change takes effect (first frame is 0)
  int scancode;
  bool down;
};
void UseScriptedKeys(bool on);
void SetScriptedKey(int scancode, bool down);
void ReleaseScriptedKeys();
void LoadKeyScript(const std::vector<KeyScriptEvent>& events);
// Called once per frame by the frame end: moves the script to the next frame.
void AdvanceKeyScript();
int KeyScriptFrame();
