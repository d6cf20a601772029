// Switch parsing: "-" or "/" then a word, in any letter case.
#include "shell/cmdline.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include "media/sound.h"
#include "platform/console.h"
#include "shell/files.h"
#include "shell/gameconfig.h"
#include "shell/startup.h"

namespace {

// Codes 1..17 in compare order; the entries without a word never match.
const char* const kSwitchWords[17] = {
    "", "", "vsync", "fps", "log", "", "", "", "", "", "he", "", "imanidiot", "cdplay", "", "", "",
};

}  // namespace

// Returns the matching word's index plus one, so the codes line up with OptionCode: "vsync" at
// index 2 gives 3 (OPTION_VSYNC) and "he" at index 10 gives 11 (OPTION_HELIUM).
int ParseOption(const char* argument) {
  char work[96];
  // Only the first character is checked here; what follows it is the word.
  if (argument[0] != '-' && argument[0] != '/') {
    ConsolePrint("Parameter not preceded by a \"-\" or a \"/\"!");
    return OPTION_INVALID;
  }
  // The working buffer holds 95 characters; a longer argument is no switch.
  if (strlen(argument) >= sizeof work) {
    return OPTION_INVALID;
  }
  snprintf(work, sizeof work, "%s", argument);
  // The "-" or "/" is overwritten, so the word to compare starts at work + 1.
  work[0] = ' ';
  // Lower-casing makes "-VSYNC" and "/vsync" both match "vsync"; the whole word must match, so
  // "-fpsx" matches nothing.
  for (char* p = work + 1; *p; p++) {
    *p = static_cast<char>(tolower(static_cast<unsigned char>(*p)));
  }
  for (int i = 0; i < 17; i++) {
    // Without the empty-entry test, a bare "-" (an empty word) would equal the first empty entry
    // and return 1.
    if (kSwitchWords[i][0] != '\0' && work[0] == ' ' && strcmp(work + 1, kSwitchWords[i]) == 0) {
      return i + 1;
    }
  }
  return OPTION_INVALID;
}

bool LauncherTokenOk(int argc, char** argv) {
  return argc >= 2 && strcmp(argv[1], LauncherToken) == 0;
}

void ParseSwitches(int argc, char** argv) {
  // argv[1] holds the launcher token, so switches start at argv[2]; with more than 254 arguments
  // none is read.
  if (argc <= 2 || argc > 254) {
    return;
  }
  for (int i = 2; i < argc; i++) {
    switch (ParseOption(argv[i])) {
      case OPTION_VSYNC:
        // 0 makes PresentFrame wait for the vertical retrace.
        NoVsync = 0;
        ShellMessage(
            "* NOTICE ON VSYNC *\n\nIn a word, it sucks. :)\nYou're more likely to experience\n"
            "major slowdown then any desireable\nresult.  :P",
            0);
        break;
      case OPTION_FPS:
        ShellLine("Display FPS ON");
        ShowFps = -1;
        break;
      case OPTION_LOG:
        LogEnabled = -1;
        ShellLine("Debug log file LOG.TXT\n");
        LogLine("-------------------\nBeginning new logfile\n-------------------\n");
        break;
      case OPTION_HELIUM:
        ShellLine("Helium");
        VoiceFrequency = 2000;
        break;
      case OPTION_IDIOT:
        ShellLine("Idiot Mode Restart");
        IdiotRestart = -1;
        break;
      case OPTION_CDPLAY:
        ShellLine("CD-ROM Audio Track Play override");
        CdAudioMode = -1;
        break;
      // Reached by OPTION_INVALID and by any code without a case; the argument is cut to 120
      // characters to fit the 160-byte text.
      default: {
        char text[160];
        snprintf(text, sizeof text, "Invalid param \"%.120s\"!", argv[i]);
        ShellMessage(text, 1);
        break;
      }
    }
  }
}
