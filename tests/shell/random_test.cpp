// The game's generator against values worked out by hand from its formula.
#include "shell/random.h"

#include <gtest/gtest.h>

TEST(RandomTest, SequenceFromTheStartStateAndFromASeed) {
  RandState = 1;
  const int32_t fromOne[] = {262236772, 208042609, 800207362, 428428949, 47718728};
  for (int32_t v : fromOne) {
    EXPECT_EQ(Rand(), v);
  }
  Srand(12345);
  EXPECT_EQ(RandState, 12345u);
  EXPECT_EQ(Rand(), 1055101097);
  EXPECT_EQ(Rand(), 1250186417);
  EXPECT_EQ(Rand(), 447582592);
  EXPECT_EQ(RandState, 0x087355B230193BA4ULL);
  // A seed fills only the lower half of the state.
  Srand(0xFFFFFFFFu);
  EXPECT_EQ(RandState, 0xFFFFFFFFULL);
  RandState = 1;
}
