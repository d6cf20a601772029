// The shell screen and the screen loop's dispatch.
#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include "frontend/title.h"
#include "level/levelstate.h"
#include "objects/objs.h"
#include "shell/files.h"
#include "shell/gameconfig.h"
#include "shell/startup.h"
#include "support/headless.h"

namespace {

TEST(ShellBar, ColumnColoursRunUpSixteenSteps) {
  clear_bitmap(screen);
  // From x 0 to 100 the column colour climbs from the base to base plus 16: column 50 is 200, 99
  // is 207 and 100 is 208. Nothing is drawn past the right end or below y plus 10.
  DrawShellBar(0, 100, 20, "", 192);
  EXPECT_EQ(getpixel(screen, 0, 20), 192);
  EXPECT_EQ(getpixel(screen, 50, 25), 192 + 8);
  EXPECT_EQ(getpixel(screen, 99, 30), 192 + 15);
  EXPECT_EQ(getpixel(screen, 100, 30), 192 + 16);
  EXPECT_EQ(getpixel(screen, 101, 30), 0);
  EXPECT_EQ(getpixel(screen, 10, 31), 0);  // y to y + 10
}

TEST(ShellBar, EmptyBarIsOneColumnOfTheBaseColour) {
  clear_bitmap(screen);
  // With both ends at 40 only that one column is drawn, in the base colour, and column 41 stays 0.
  DrawShellBar(40, 40, 50, "\r0%", 208);
  EXPECT_EQ(getpixel(screen, 40, 55), 208);
  EXPECT_EQ(getpixel(screen, 41, 55), 0);
}

TEST(ShellBar, TextIsCentred) {
  clear_bitmap(screen);
  DrawShellBar(0, 320, 0, "Zovak Mirel Operating System v0.92.5", 224);
  // 36 characters of 8 pixels centred on 160: columns 16..303.
  bool white = false;
  // A white pixel must appear in column 17 or 18, and none in column 12 or 306, just outside the
  // 16 to 303 span.
  for (int y = 1; y < 9; y++) {
    white = white || getpixel(screen, 17, y) == 255 || getpixel(screen, 18, y) == 255;
  }
  EXPECT_TRUE(white);
  for (int y = 1; y < 9; y++) {
    EXPECT_NE(getpixel(screen, 12, y), 255);
    EXPECT_NE(getpixel(screen, 306, y), 255);
  }
}

TEST(ShellMessage, FramedBoxAndExit) {
  clear_bitmap(screen);
  testing::internal::CaptureStdout();
  // The text is printed with a newline and framed in white from (16,16) to (304,72), filled with
  // 207. A nonzero second argument exits with code 1; dup2 sends stdout to stderr, where
  // EXPECT_EXIT matches the text.
  ShellMessage("one\ntwo", 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "one\ntwo\n");
  EXPECT_EQ(getpixel(screen, 16, 16), 255);
  EXPECT_EQ(getpixel(screen, 304, 72), 255);  // 10n + 62 with n = 1
  EXPECT_EQ(getpixel(screen, 20, 70), 207);
  EXPECT_EQ(getpixel(screen, 20, 73), 0);
  EXPECT_EXIT(
      {
        dup2(2, 1);
        ShellMessage("Hey!  Please run ZOVAK.EXE!", 1);
      },
      testing::ExitedWithCode(1), "Hey!  Please run ZOVAK.EXE!");
}

// Calls counts visits per screen number, one entry for each of the 13 ScreenRoutines slots saved
// below.
int Calls[13];
int NewGameSeen = 0;
// Each replacement routine counts its visit and sets the next screen: 0 goes to 2, 3 to 2, 5 to 99
// and 8 to 0. Screen 8 also checks that the locks, editor mode and frozen flag were cleared before
// it ran.
void Screen0() { Calls[0]++; NewGameSeen = NewGameReset; OS_command = 2; }
void Screen3() { Calls[3]++; EXPECT_EQ(DemoFrameCounter, 0); OS_command = 2; }
void Screen5() { Calls[5]++; OS_command = 99; }
void Screen8() {
  Calls[8]++;
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_EQ(InputLockMove, 0);
  EXPECT_EQ(EditorMode, 0);
  EXPECT_EQ(PlayerFrozen, 0);
  OS_command = 0;
}

class ScreenLoopTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    // The real routine table is copied aside before entries 0, 3, 5 and 8 are replaced, and
    // TearDown copies it back and sets OS_command to 8.
    memcpy(saved, ScreenRoutines, sizeof saved);
    memset(Calls, 0, sizeof Calls);
    ScreenRoutines[0] = Screen0;
    ScreenRoutines[3] = Screen3;
    ScreenRoutines[5] = Screen5;
    ScreenRoutines[8] = Screen8;
    InvalidCommandSeen = 0;
  }
  void TearDown() override {
    memcpy(ScreenRoutines, saved, sizeof saved);
    ResetShellState();
    OS_command = 8;
    InvalidCommandSeen = 0;
  }
  void (*saved[13])();
  ScratchDir dir;
};

TEST_F(ScreenLoopTest, RunsScreensUntilQuitAndLogsEachChange) {
  LogEnabled = -1;
  OS_command = 8;
  InputLockAll = InputLockMove = EditorMode = PlayerFrozen = -1;
  // Starting at 8 with all four flags set, the loop runs 8 and then 0, then stops with
  // QuitRequested at -1. Each change is logged as a banner with the number in three digits, and
  // the whole text is compared exactly.
  RunScreenLoop();
  EXPECT_EQ(Calls[8], 1);
  EXPECT_EQ(Calls[0], 1);
  EXPECT_EQ(QuitRequested, -1);
  std::vector<uint8_t> log = ReadWholeFile("log.txt");
  std::string text(log.begin(), log.end());
  EXPECT_EQ(text,
            "\n\n*****\nOS_command SENT & RECIEVED -- CHANGING LOOP TO 008\n*****\n\n"
            "\n\n*****\nOS_command SENT & RECIEVED -- CHANGING LOOP TO 000\n*****\n\n"
            "\n\n*****\nOS_command SENT & RECIEVED -- CHANGING LOOP TO 002\n*****\n\n");
}

TEST_F(ScreenLoopTest, LevelPlayStartsItsDemoCounterAtZero) {
  OS_command = 3;
  DemoFrameCounter = 77;
  // Screen 3's routine finds DemoFrameCounter at 0 even though it was 77.
  RunScreenState();
  EXPECT_EQ(Calls[3], 1);
}

TEST_F(ScreenLoopTest, TitleAsksForANewGame) {
  OS_command = 0;
  NewGameReset = 0;
  RunScreenState();
  EXPECT_EQ(Calls[0], 1);
  EXPECT_EQ(NewGameSeen, -1);
  NewGameReset = 0;
}

TEST_F(ScreenLoopTest, EndingLeadsToTheTitleWithFourItems) {
  OS_command = 5;
  TitleMenuItemCount = 3;
  GameCompleted = 0;
  // The ending screen's 99 is replaced by 0, TitleMenuItemCount goes from 3 to 4, and
  // GameCompleted is set.
  RunScreenState();
  EXPECT_EQ(Calls[5], 1);
  EXPECT_EQ(OS_command, 0);
  EXPECT_EQ(TitleMenuItemCount, 4);
  EXPECT_EQ(GameCompleted, -1);
}

TEST_F(ScreenLoopTest, State255IsLevelPlayAfterStartUp) {
  PrefabLoaded = -1;
  OS_command = 255;
  // With PrefabLoaded set, 255 becomes 3 and no quit is requested.
  RunScreenState();
  EXPECT_EQ(OS_command, 3);
  EXPECT_EQ(QuitRequested, 0);
}

TEST_F(ScreenLoopTest, InvalidValueEndsTheLoop) {
  // 13 is one past the table's last slot, 12. Each of these values stops the loop, is recorded,
  // and requests a quit.
  for (int value : {13, 0x0D + 16, 254}) {
    ResetShellState();
    InvalidCommandSeen = 0;
    OS_command = static_cast<uint8_t>(value);
    RunScreenLoop();
    EXPECT_EQ(InvalidCommandSeen, -1);
    EXPECT_EQ(InvalidCommandValue, value);
    EXPECT_EQ(QuitRequested, -1);
  }
}

TEST_F(ScreenLoopTest, InvalidValueIsReportedAfterShutDown) {
  OS_command = 0x0D;
  // The invalid value is reported only by ShutDown, as two hex digits, with exit code 1.
  RunScreenLoop();
  EXPECT_EXIT(
      {
        dup2(2, 1);
        exit(ShutDown());
      },
      testing::ExitedWithCode(1), "FATAL ERROR: Invalid OS_command 0D!!!\n");
}

TEST_F(ScreenLoopTest, EditorStubEndsTheProgram) {
  OS_command = 10;
  // Screen 10 prints the message and exits with code 1.
  EXPECT_EXIT(
      {
        dup2(2, 1);
        RunScreenState();
      },
      testing::ExitedWithCode(1), "JexGridEdit is NOT AVAILABLE in release versions!\n");
}

}  // namespace
