// The level table, entry by entry: zone, act and music of every level, the
// end marker and the unused tail.
#include <gtest/gtest.h>

#include "level/progress.h"

namespace {

constexpr int K = 254;  // keeps the playing music
constexpr int N = 255;  // no music

// Each row is zone, act and music. K (254) and N (255) are the music marks. Levels 37 and 38 have
// the same zone 28, act 5 and no music.
TEST(LevelTable, EveryEntryHasItsZoneActAndMusic) {
  const int expected[kLevelCount][3] = {
      {0, 0, 27},  {27, 0, 7},  {27, 1, 37}, {1, 0, 35},  {1, 1, 55},                // 0-4
      {2, 0, 54},  {2, 1, 7},   {2, 2, 37},  {2, 3, N},   {2, 4, N},                 // 5-9
      {2, 5, K},   {2, 6, N},   {2, 7, 48},  {2, 8, N},   {2, 9, N},                 // 10-14
      {2, 10, 14}, {2, 11, 48}, {2, 12, K},  {3, 0, 9},   {6, 0, 0},                 // 15-19
      {7, 0, 8},   {7, 1, N},   {7, 2, 7},   {7, 3, N},   {7, 4, 7},                 // 20-24
      {8, 0, 48},  {8, 1, 34},  {8, 2, 34},  {8, 3, 34},  {8, 4, N},                 // 25-29
      {8, 5, N},   {8, 6, N},   {28, 0, 59}, {28, 1, N},  {28, 2, 55},               // 30-34
      {28, 3, N},  {28, 4, 34}, {28, 5, N},  {28, 5, N},  {9, 0, N},                 // 35-39
      {9, 1, N},   {29, 0, 61}, {29, 1, 34}, {29, 2, K},  {29, 3, N},                // 40-44
      {29, 4, 41}, {30, 0, N},  {30, 1, N},  {30, 2, N},  {10, 0, 63},               // 45-49
      {10, 1, 37}, {10, 2, 37}, {10, 3, 37}, {10, 4, 37}, {4, 0, 61},                // 50-54
      {5, 0, 8},   {11, 0, 10}, {11, 1, 10}, {11, 2, 10}, {12, 0, 39},               // 55-59
      {12, 1, 39}, {12, 2, 39}, {13, 0, 21}, {13, 1, 21}, {13, 2, 55},               // 60-64
      {13, 3, 57}, {31, 0, 7},  {14, 0, 10}, {14, 1, 10}, {14, 2, 10},               // 65-69
      {14, 3, 64}, {14, 4, N},  {14, 5, 59}, {15, 0, 19}, {15, 1, 19},               // 70-74
      {15, 2, 19}, {17, 0, 4},  {17, 1, N},  {17, 2, 34}, {17, 3, 0},                // 75-79
      {17, 4, N},  {17, 5, N},  {17, 6, 4},  {18, 0, 59}, {18, 1, 65},               // 80-84
      {18, 2, 65}, {19, 0, 16}, {19, 1, 8},  {19, 2, 10}, {20, 0, 56},               // 85-89
      {20, 1, 47}, {20, 2, 56}, {21, 0, 36}, {21, 1, 2},  {21, 2, 2},                // 90-94
      {22, 0, 52}, {24, 0, 29}, {24, 1, 29}, {24, 2, 21}, {26, 0, 44},               // 95-99
      {26, 1, 55}, {16, 0, N},  {16, 1, N},  {16, 2, N},  {23, 0, 49}, {23, 1, 49},  // 100-105
  };
  // The index goes into each message, so a failure names the level whose entry differs.
  for (int i = 0; i < kLevelCount; i++) {
    const LevelEntry& e = ProgressRecord.LevelTable[i];
    EXPECT_EQ(e.zone, expected[i][0]) << "level " << i;
    EXPECT_EQ(e.act, expected[i][1]) << "level " << i;
    EXPECT_EQ(e.music, expected[i][2]) << "level " << i;
  }
}

// There are 110 entries: 106 levels, an end marker of 255 in all three fields at index 106, then
// zeros up to 109.
TEST(LevelTable, EndMarkerThenZeroTail) {
  // These are ASSERTs, so the test stops before indexing if either size changes.
  ASSERT_EQ(kLevelTableSize, 110);
  ASSERT_EQ(kLevelCount, 106);
  const LevelEntry& end = ProgressRecord.LevelTable[106];
  EXPECT_EQ(end.zone, 255);
  EXPECT_EQ(end.act, 255);
  EXPECT_EQ(end.music, 255);
  // The tail starts just past the end marker and runs to the table's last entry.
  for (int i = 107; i < kLevelTableSize; i++) {
    const LevelEntry& e = ProgressRecord.LevelTable[i];
    EXPECT_EQ(e.zone, 0) << i;
    EXPECT_EQ(e.act, 0) << i;
    EXPECT_EQ(e.music, 0) << i;
  }
}

}  // namespace
