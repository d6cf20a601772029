// Test entry: the headless library comes up once before any test, and every
// test starts from the game state of a fresh process, whatever ran before it.
#include <gtest/gtest.h>

#include "support/gamereset.h"
#include "support/headless.h"

namespace {

class FreshGameState : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { ResetGameState(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  HeadlessInit();
  TakeGameStartValues();
  testing::UnitTest::GetInstance()->listeners().Append(new FreshGameState);
  return RUN_ALL_TESTS();
}
