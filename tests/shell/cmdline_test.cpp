// The launcher token and the switches.
#include <gtest/gtest.h>

#include <string>

#include "media/sound.h"
#include "shell/cmdline.h"
#include "shell/files.h"
#include "shell/gameconfig.h"
#include "support/headless.h"

namespace {

// ParseOption accepts a leading '-' or '/', ignores case and needs the whole rest to match a known
// switch, as "-fpsx" and "-f ps" show. Any other argument gives 255. Stdout is captured because a
// rejected argument can print a notice.
TEST(ParseOption, Table) {
  struct Case {
    const char* argument;
    int code;
  } cases[] = {
      {"-fps", 4},      {"/FPS", 4},       {"-FpS", 4},        {"-vsync", 3},
      {"-log", 5},      {"-he", 11},       {"-imanidiot", 13}, {"/CDPLAY", 14},
      {"--fps", 255},   {"-fpsx", 255},    {"-", 255},         {"fps", 255},
      {"", 255},        {"-f ps", 255},    {"- fps", 255},     {"-debug", 255},
  };
  testing::internal::CaptureStdout();
  for (const Case& c : cases) {
    EXPECT_EQ(ParseOption(c.argument), c.code) << c.argument;
  }
  testing::internal::GetCapturedStdout();
}

// A 200-character argument is rejected with 255. Appending zero spaces leaves exactly "-fps",
// which still maps to 4.
TEST(ParseOption, LongArgumentsAreInvalid) {
  std::string longOne = "-" + std::string(200, 'f');
  EXPECT_EQ(ParseOption(longOne.c_str()), 255);
  std::string justFits = "-fps" + std::string(0, ' ');
  EXPECT_EQ(ParseOption(justFits.c_str()), 4);
}

// The notice is printed to stdout exactly as shown, with no trailing newline.
TEST(ParseOption, MissingDashPrintsTheNotice) {
  testing::internal::CaptureStdout();
  ParseOption("fps");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Parameter not preceded by a \"-\" or a \"/\"!");
}

// The token must be argv[1] and equal "ZMOS" exactly: a lowercase or longer token fails, and so
// does an argc of 1.
TEST(LauncherToken, ExactAndCaseSensitive) {
  char prog[] = "mirel", good[] = "ZMOS", lower[] = "zmos", longer[] = "ZMOSX";
  char* withGood[] = {prog, good};
  char* withLower[] = {prog, lower};
  char* withLonger[] = {prog, longer};
  char* alone[] = {prog};
  EXPECT_TRUE(LauncherTokenOk(2, withGood));
  EXPECT_FALSE(LauncherTokenOk(2, withLower));
  EXPECT_FALSE(LauncherTokenOk(2, withLonger));
  EXPECT_FALSE(LauncherTokenOk(1, alone));
}

// Switches are read from argv[2] on, after the token. "-fps" sets ShowFps to -1, "/LOG" enables
// logging and writes the header to log.txt inside the scratch directory, and "-he" sets
// VoiceFrequency to 2000, which is put back by hand afterwards.
TEST(ParseSwitches, EffectsInOrder) {
  ScratchDir dir;
  ResetShellState();
  char prog[] = "mirel", token[] = "ZMOS", fps[] = "-fps", log[] = "/LOG", he[] = "-he";
  char* argv[] = {prog, token, fps, log, he};
  ParseSwitches(5, argv);
  EXPECT_EQ(ShowFps, -1);
  EXPECT_EQ(LogEnabled, -1);
  EXPECT_EQ(VoiceFrequency, 2000);
  std::vector<uint8_t> log_text = ReadWholeFile("log.txt");
  EXPECT_EQ(std::string(log_text.begin(), log_text.end()),
            "-------------------\nBeginning new logfile\n-------------------\n");
  VoiceFrequency = 1000;
  ResetShellState();
}

// With an argc of 255 no switch is parsed, so ShowFps stays 0; with 254 the "-fps" switches take
// effect.
TEST(ParseSwitches, NotParsedAboveTheArgumentLimit) {
  ResetShellState();
  std::vector<std::string> args(255, "-fps");
  args[0] = "mirel";
  args[1] = "ZMOS";
  std::vector<char*> argv;
  for (std::string& a : args) {
    argv.push_back(a.data());
  }
  ParseSwitches(255, argv.data());
  EXPECT_EQ(ShowFps, 0);
  ParseSwitches(254, argv.data());
  EXPECT_EQ(ShowFps, -1);
  ResetShellState();
}

// The death test runs in a child process; dup2 sends its stdout to stderr, where the exit message
// is matched. The "%s" in the argument must be printed literally, and the process must exit with
// code 1.
TEST(ParseSwitches, InvalidSwitchEndsWithTheMessage) {
  char prog[] = "mirel", token[] = "ZMOS", bad[] = "-Debug%s";
  char* argv[] = {prog, token, bad};
  EXPECT_EXIT(
      {
        dup2(2, 1);
        ParseSwitches(3, argv);
      },
      testing::ExitedWithCode(1), "Invalid param \"-Debug%s\"!");
}

}  // namespace
