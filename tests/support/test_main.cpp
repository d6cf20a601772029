// Test entry: the headless library comes up once before any test, and every
// test starts from the game state of a fresh process, whatever ran before it.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "support/gamereset.h"
#include "support/headless.h"

namespace {

// A screen whose keys never reach its way out runs for ever on the stepped
// clock: a test still running after this long has hung, and fails the run
// at once instead of at the end of the CI's time.
constexpr unsigned kHangSeconds = 900;
// Written out whole by the signal handler, which may not format.
char HungMessage[320];

void TestHung(int) {
  ssize_t ignored = write(STDERR_FILENO, HungMessage, strlen(HungMessage));
  (void)ignored;
  _exit(1);
}

class FreshGameState : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& test) override {
    snprintf(HungMessage, sizeof HungMessage, "\nThis test still runs after %u s and is taken as hung: %s.%s\n",
             kHangSeconds, test.test_suite_name(), test.name());
    alarm(kHangSeconds);
    ResetGameState();
  }
  void OnTestEnd(const testing::TestInfo&) override { alarm(0); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  HeadlessInit();
  TakeGameStartValues();
  signal(SIGALRM, TestHung);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshGameState);
  return RUN_ALL_TESTS();
}
