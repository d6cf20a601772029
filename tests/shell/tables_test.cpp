// The shell's fixed tables, entry by entry: the sound driver ids by
// configuration byte, the joystick types, and the key names by scancode.
#include <allegro.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shell/gameconfig.h"
#include "shell/input.h"

namespace {

// DigitalDriverIds and MidiDriverIds are indexed by the configuration byte, so index 0 expects 0
// (no driver id) in both tables and each later index expects the AL_ID packed from four
// characters.
TEST(ShellTables, DriverIdsByConfigurationByte) {
  const uint32_t digital[] = {0,
                              AL_ID('S', 'B', '1', '0'),
                              AL_ID('S', 'B', '1', '5'),
                              AL_ID('S', 'B', '2', '0'),
                              AL_ID('S', 'B', 'P', ' '),
                              AL_ID('S', 'B', '1', '6'),
                              AL_ID('E', 'S', 'S', ' '),
                              AL_ID('E', 'S', 'C', ' ')};
  const uint32_t midi[] = {0,
                           AL_ID('O', 'P', 'L', ' '),
                           AL_ID('O', 'P', 'L', '2'),
                           AL_ID('O', 'P', 'L', 'X'),
                           AL_ID('O', 'P', 'L', '3'),
                           AL_ID('S', 'B', ' ', ' '),
                           AL_ID('M', 'P', 'U', ' '),
                           AL_ID('A', 'W', 'E', ' '),
                           AL_ID('C', 'D', 'A', 'T'),
                           AL_ID('D', 'I', 'G', 'I')};
  // Sizes are asserted first, so the loops below never read past either table, and an extra or
  // missing entry stops the test here.
  ASSERT_EQ(std::size(DigitalDriverIds), std::size(digital));
  ASSERT_EQ(std::size(MidiDriverIds), std::size(midi));
  for (size_t i = 0; i < std::size(digital); i++) {
    // The streamed index names the configuration byte whose id differs.
    EXPECT_EQ(DigitalDriverIds[i], digital[i]) << "digital " << i;
  }
  for (size_t i = 0; i < std::size(midi); i++) {
    EXPECT_EQ(MidiDriverIds[i], midi[i]) << "midi " << i;
  }
}

// Checks modes 0 to 2 only: at each mode the id and the display name must agree, and mode 0 has id
// 0 and the name "NO JOYSTICK".
TEST(ShellTables, JoystickTypes) {
  const uint32_t ids[] = {0, AL_ID('S', 'T', 'D', ' '), AL_ID('4', 'B', 'U', 'T')};
  const char* const names[] = {"NO JOYSTICK", "2-BUTTON", "4-BUTTON"};
  for (int mode = 0; mode < 3; mode++) {
    EXPECT_EQ(JoystickTypeIds[mode], ids[mode]) << mode;
    EXPECT_STREQ(JoystickTypeNames[mode], names[mode]) << mode;
  }
}

// The expected name of each scancode from 1 to 123 is built up from the explicit entries, the
// letter and digit runs and F1 to F10; a scancode absent from the map must have an empty name.
TEST(ShellTables, KeyNamesByScancode) {
  // clang-format off
  std::map<int, std::string> names = {
      {1, "ESCAPE"},         {12, "DASH"},           {13, "EQUAL"},           {14, "BACKSPACE"},
      {15, "TAB"},           {26, "OPEN BRACE"},     {27, "CLOSE BRACE"},     {28, "ENTER"},
      {29, "LEFT CONTROL KEY"}, {39, ":"},           {40, "\""},              {41, "TILDE"},
      {42, "LEFT SHIFT KEY"},   {43, "BACKSLASH"},   {51, "COMMA"},           {52, "DOT"},
      {53, "SLASH"},         {54, "RIGHT SHIFT KEY"}, {55, "*"},              {56, "LEFT ALT"},
      {57, "SPACEBAR"},      {58, "CAPS LOCK"},      {69, "NUM LOCK"},        {70, "SCROLL LOCK"},
      {71, "HOME"},          {72, "UP ARROW"},       {73, "PAGE UP"},         {74, "MINUS (NUMPAD)"},
      {75, "LEFT ARROW"},    {76, "NUMPAD 5"},       {77, "RIGHT ARROW"},     {78, "PLUS (NUMPAD)"},
      {79, "END"},           {80, "DOWN ARROW"},     {81, "PAGE DOWN"},       {82, "INSERT"},
      {83, "DELETE"},        {84, "PRINTSCREEN"},    {87, "F11"},             {88, "F12"},
      {91, "LEFT WIN95 KEY"}, {92, "RIGHT WIN95 KEY"}, {93, "WIN95 MENU KEY"}, {100, "UNKNOWN (KEYPAD)"},
      {120, "RIGHT CONTROL KEY"}, {121, "RIGHT ALT KEY"}, {122, "SLASH (NUMPAD)"}, {123, "PAUSE"},
  };
  // clang-format on
  // The runs: first scancode and its characters, one key each.
  const struct {
    int first;
    const char* keys;
  } runs[] = {{2, "1234567890"}, {16, "QWERTYUIOP"}, {30, "ASDFGHJKL"}, {44, "ZXCVBNM"}};
  // Example: the run {16, "QWERTYUIOP"} sets 16 to "Q" through 25 to "P"; the digits cover 2 to
  // 11, and the other runs cover 30 to 38 and 44 to 50.
  for (const auto& r : runs) {
    for (int k = 0; r.keys[k] != '\0'; k++) {
      names[r.first + k] = std::string(1, r.keys[k]);
    }
  }
  // f = 1 gives scancode 59 "F1" and f = 10 gives 68 "F10"; F11 and F12 sit apart at 87 and 88 in
  // the map.
  for (int f = 1; f <= 10; f++) {
    names[58 + f] = "F" + std::to_string(f);  // 59..68
  }
  // KeyNames starts at scancode 1, so scancode 123 reads KeyNames[122].
  for (int code = 1; code <= 123; code++) {
    auto n = names.find(code);
    // An unnamed scancode must hold an empty string rather than null; the ASSERT also stops the
    // STREQ below from being handed a null pointer.
    ASSERT_NE(KeyNames[code - 1], nullptr) << code;
    EXPECT_STREQ(KeyNames[code - 1], n == names.end() ? "" : n->second.c_str()) << "scancode " << code;
  }
}

}  // namespace
