// NEXT STOP menu: rows in and out of the base, the cursor, and the level
// remembered across a visit to the base.
#include "frontend/nextstop.h"

#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "frontend/menufixture.h"
#include "level/loadlevel.h"
#include "level/progress.h"
#include "media/music.h"
#include "shell/gameconfig.h"

namespace {

TEST(NextStopRows, TheBaseZonesSkipGoToBase) {
  struct Case {
    int row, delta;
    bool inBase;
    int want;
  } cases[] = {{0, 1, false, 1},  {1, 1, false, 2}, {2, 1, false, 2}, {2, -1, false, 1}, {1, -1, false, 0},
               {0, -1, false, 0}, {0, 1, true, 2},  {2, -1, true, 0}, {2, 1, true, 2},   {0, -1, true, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(NextStopRowStep(c.row, c.delta, c.inBase), c.want)
        << c.row << " " << c.delta << " " << c.inBase;
  }
}

TEST(NextStopCursor, HeroSkipsToTwentyAndPrincessRunsTwelve) {
  struct Case {
    int character, frame, next;
  } cases[] = {{0, 1, 2}, {0, 8, 20}, {0, 20, 21}, {0, 23, 1}, {1, 1, 2}, {1, 11, 12}, {1, 12, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(NextStopCursorFrame(c.character, c.frame), c.next) << c.character << " " << c.frame;
  }
}

class NextStopTest : public MenuTest {
 protected:
  void Run(const std::vector<int>& keys) {
    ReleaseScriptedKeys();
    LoadKeyScript(Taps(keys));
    NextStopMenu();
  }
};

TEST_F(NextStopTest, TheBaseVisitRemembersTheLevelThroughTheSave) {
  const int level = 2;
  const LevelEntry& entry = ProgressRecord.LevelTable[level];
  SaveSlotIndex = 0;
  BaseReturnLevel = 0;
  MapCharacterChosen = 0;
  ProgressRecord.CurrentLevelIndex = level;
  Run({SCAN_DOWN, SCAN_ENTER});
  EXPECT_EQ(OS_command, 3);
  EXPECT_EQ(BaseReturnLevel, level);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 32);
  EXPECT_EQ(MapCharacterChosen, -1);
  EXPECT_EQ(SaveSlots[0][SLOT_BASE_RETURN], entry.zone);
  EXPECT_EQ(SaveSlots[0][SLOT_BASE_RETURN + 1], entry.act);

  // Back from the base: the remembered level, which is then cleared; SAVE AND
  // QUIT stores it as the level to resume.
  memset(SaveSlots[0], 0, SLOT_SIZE);
  Run({SCAN_DOWN, SCAN_DOWN, SCAN_ENTER});
  EXPECT_EQ(OS_command, 0);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, level);
  EXPECT_EQ(BaseReturnLevel, 0);
  EXPECT_EQ(SaveSlots[0][SLOT_BASE_RETURN], entry.zone);
  EXPECT_EQ(SaveSlots[0][SLOT_BASE_RETURN + 1], entry.act);
  std::vector<uint8_t> file = ReadWholeFile("mirel.sav");
  ASSERT_EQ(file.size(), 5120u);
  EXPECT_EQ(memcmp(file.data(), SaveSlots[0], SLOT_SIZE), 0);
  EXPECT_EQ(CurrentMusic, 22);
}

// The cursor stops at both ends, in and out of the base: each move plays
// sound 24, a push past an end plays nothing.
TEST_F(NextStopTest, TheCursorStopsAtBothEnds) {
  constexpr int U = SCAN_UP, D = SCAN_DOWN;
  int outside = -1;
  int base = -1;
  for (int i = 0; i < kLevelCount; i++) {
    int zone = ProgressRecord.LevelTable[i].zone;
    if (zone == 1 && outside < 0) {
      outside = i;
    }
    if (zone == 8 && base < 0) {
      base = i;
    }
  }
  ASSERT_GE(outside, 0);
  ASSERT_GE(base, 0);
  struct Case {
    bool inBase;
    std::vector<int> keys;
    int row;
    int moves;
  } cases[] = {
      {false, {U}, 0, 0},       {false, {D}, 1, 1},       {false, {D, U}, 0, 2}, {false, {D, D}, 2, 2},
      {false, {D, D, D}, 2, 2}, {false, {D, D, U}, 1, 3}, {true, {U}, 0, 0},     {true, {D}, 2, 1},
      {true, {D, D}, 2, 1},     {true, {D, U}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.inBase ? "base, " : "zone 1, ") << c.keys.size() << " taps");
    const int level = c.inBase ? base : outside;
    ProgressRecord.CurrentLevelIndex = static_cast<uint16_t>(level);
    SaveSlotIndex = 0;
    BaseReturnLevel = 0;
    ClearPlayed();
    std::vector<int> keys = c.keys;
    keys.push_back(SCAN_ENTER);
    Run(keys);
    // Row 2 goes to the title; row 1 to the base, remembering the level.
    const int row = OS_command == 0 ? 2 : BaseReturnLevel == level ? 1 : 0;
    EXPECT_EQ(row, c.row);
    int moves = 0;
    for (int id : SoundsPlayed()) {
      moves += id == 24;
    }
    EXPECT_EQ(moves, c.moves);
    BaseReturnLevel = 0;
  }
}

TEST_F(NextStopTest, InTheBaseOneDownReachesSaveAndQuit) {
  // Zones 7, 8 and 9 are the base: no GO TO BASE row, the character stays
  // chosen. Zones 6 and 10 are not.
  struct Case {
    uint8_t zone;
    bool base;
  } cases[] = {{6, false}, {7, true}, {8, true}, {9, true}, {10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.zone});
    int level = -1;
    for (int i = 0; i < kLevelCount && level < 0; i++) {
      if (ProgressRecord.LevelTable[i].zone == c.zone) {
        level = i;
      }
    }
    ASSERT_GE(level, 0);
    ProgressRecord.CurrentLevelIndex = static_cast<uint16_t>(level);
    SaveSlotIndex = 0;
    BaseReturnLevel = 0;
    MapCharacterChosen = 0;
    Run({SCAN_DOWN, SCAN_ENTER});
    EXPECT_EQ(OS_command, c.base ? 0 : 3);
    EXPECT_EQ(MapCharacterChosen, c.base ? 0 : -1);
    EXPECT_EQ(BaseReturnLevel, c.base ? 0 : level);
    BaseReturnLevel = 0;
  }
}

}  // namespace
