// The launcher token and the command-line switches.
#pragma once

enum OptionCode {
  OPTION_VSYNC = 3,
  OPTION_FPS = 4,
  OPTION_LOG = 5,
  OPTION_HELIUM = 11,
  OPTION_IDIOT = 13,
  OPTION_CDPLAY = 14,
  OPTION_INVALID = 255,
};

// The switch's code (1..17), or 255 when the argument selects none.
int ParseOption(const char* argument);
// True when the first argument is the launcher's token.
bool LauncherTokenOk(int argc, char** argv);
// Parses arguments 2.. when 2 < argc <= 254; each switch acts at once. An
// invalid one ends the program through the shell message.
void ParseSwitches(int argc, char** argv);
