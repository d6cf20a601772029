// Test entry: the headless library comes up once before any test.
#include <gtest/gtest.h>

#include "support/headless.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  HeadlessInit();
  return RUN_ALL_TESTS();
}
