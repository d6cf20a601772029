// Stage select: the list built from the level table, moving and paging
// through it, locked zones and the sound test panel.
#include "frontend/stageselect.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "frontend/menufixture.h"
#include "frontend/names.h"
#include "level/progress.h"
#include "media/music.h"
#include "media/sound.h"
#include "shell/gameconfig.h"

namespace {

int PanelSamples = 0;

void ResetList() {
  StageSelectState = StageSelectStateRecord{0, kStageWindow, 0, 0xFFFF, -1, {0, 0, 0}, 0, 0, 0, 0, 0};
}

struct Window {
  int top, end, selected;
};
Window Now() {
  return {StageSelectState.StageListTop, StageSelectState.StageListEnd, StageSelectState.StageListSelected};
}

TEST(StageList, TheShippedTableMakes137Rows) {
  BuildStageList();
  ASSERT_EQ(StageRowCount, 137);
  int levels = 0;
  for (int r = 0; r < StageRowCount; r++) {
    if (StageListRows[r][0] != '\0') {
      EXPECT_EQ(StageRowLevel[r], levels) << "row " << r;
      levels++;
    } else {
      // A blank row stands between zones.
      ASSERT_GT(r, 0);
      if (r + 1 < StageRowCount) {
        int before = ProgressRecord.LevelTable[StageRowLevel[r - 1]].zone;
        int after = ProgressRecord.LevelTable[StageRowLevel[r + 1]].zone;
        EXPECT_NE(before, after) << "row " << r;
      }
    }
  }
  EXPECT_EQ(levels, 106);
  EXPECT_EQ(StageListRows[136][0], '\0');
  EXPECT_EQ(std::string(StageListRows[0]).substr(0, strlen(ZoneNames[0])), ZoneNames[0]);
  EXPECT_EQ(strlen(StageListRows[0]), 21u);
}

class StageListFixture : public testing::Test {
 protected:
  void SetUp() override {
    memcpy(saved, ProgressRecord.LevelTable, sizeof saved);
    ResetList();
  }
  void TearDown() override {
    memcpy(ProgressRecord.LevelTable, saved, sizeof saved);
    BuildStageList();
    ResetList();
  }
  LevelEntry saved[kLevelTableSize];
};

TEST_F(StageListFixture, ThreeLevelsMoveAndPageWithoutLeavingTheList) {
  // Zone 0 acts 0 and 1, zone 3 alone, then the end.
  LevelEntry* t = ProgressRecord.LevelTable;
  t[0] = {0, 0, 0};
  t[1] = {0, 1, 0};
  t[2] = {3, 0, 0};
  t[3] = {255, 0, 0};
  BuildStageList();
  ASSERT_EQ(StageRowCount, 5);
  EXPECT_EQ(StageListRows[0][20], '1');
  EXPECT_EQ(std::string(StageListRows[1]), std::string(20, ' ') + "2");
  EXPECT_EQ(StageListRows[2][0], '\0');
  EXPECT_EQ(StageListRows[3][20], ' ');  // a zone of one level has no act
  EXPECT_EQ(StageRowLevel[3], 2);

  struct Step {
    void (*move)();
    Window want;
  } steps[] = {
      {StageListDown, {0, 4, 1}},   {StageListDown, {0, 4, 3}}, {StageListDown, {0, 4, 0}},
      {StageListUp, {0, 4, 3}},     {StageListUp, {0, 4, 1}},   {StageListPageDown, {0, 4, 4}},
      {StageListPageUp, {0, 4, 0}},
  };
  StageSelectState.StageListEnd = 4;
  for (const Step& s : steps) {
    s.move();
    Window w = Now();
    EXPECT_EQ(w.top, s.want.top);
    EXPECT_EQ(w.end, s.want.end);
    EXPECT_EQ(w.selected, s.want.selected);
  }
}

TEST_F(StageListFixture, TheShippedListScrollsWrapsAndPages) {
  BuildStageList();
  // Down through the first window: the window follows the selection.
  for (int i = 0; i < 40; i++) {
    StageListDown();
    Window w = Now();
    ASSERT_GE(w.selected, w.top);
    ASSERT_LT(w.selected, w.end);
    ASSERT_NE(StageListRows[w.selected][0], '\0');
  }
  EXPECT_GT(Now().top, 0);
  ResetList();
  while (Now().top < 20) {
    StageListDown();
  }
  ASSERT_EQ(Now().top, 20);
  StageListPageUp();  // less than a window above: to the very top
  EXPECT_EQ(Now().top, 0);
  EXPECT_EQ(Now().selected, 0);
  EXPECT_EQ(Now().end, 21);
  ResetList();
  StageListUp();  // from the first row to the last level
  Window w = Now();
  EXPECT_EQ(w.selected, 135);
  EXPECT_EQ(w.top, 116);
  EXPECT_EQ(w.end, 137);
  StageListDown();  // and back to the top
  w = Now();
  EXPECT_EQ(w.selected, 0);
  EXPECT_EQ(w.top, 0);
  EXPECT_EQ(w.end, 21);
  StageListPageDown();
  w = Now();
  EXPECT_EQ(w.top, 21);
  EXPECT_EQ(w.end, 42);
  EXPECT_EQ(w.selected, 21);
  for (int i = 0; i < 6; i++) {
    StageListPageDown();
  }
  w = Now();
  EXPECT_EQ(w.selected, 136);  // the closing blank row
  EXPECT_EQ(w.top, 116);
  StageListPageUp();
  w = Now();
  EXPECT_EQ(w.top, 95);
  EXPECT_EQ(w.selected, 115);
}

bool BlankRow(int row) {
  return StageListRows[row][0] == '\0';
}

// The shipped list at its ends, both ways, the window at its edges, and the
// page steps at their limits: the last step that moves a whole page and the
// first that does not.
TEST_F(StageListFixture, TheShippedListAtItsEnds) {
  BuildStageList();
  const int n = StageRowCount;
  int last = n - 1;
  while (last > 0 && BlankRow(last)) {
    last--;
  }
  int beforeLast = last - 1;
  while (BlankRow(beforeLast)) {
    beforeLast--;
  }
  int second = 1;
  while (BlankRow(second)) {
    second++;
  }
  // The last level inside the first window and the first one below it.
  int inside = kStageWindow - 1;
  while (BlankRow(inside)) {
    inside--;
  }
  int below = kStageWindow;
  while (BlankRow(below)) {
    below++;
  }
  struct Case {
    const char* name;
    Window from;
    void (*move)();
    Window want;
  } cases[] = {
      {"down onto the last level", {n - 21, n, beforeLast}, StageListDown, {n - 21, n, last}},
      {"down past the last level", {n - 21, n, last}, StageListDown, {0, 21, 0}},
      {"up past the first row", {0, 21, 0}, StageListUp, {n - 21, n, last}},
      {"up onto the first row", {0, 21, second}, StageListUp, {0, 21, 0}},
      {"down inside the window", {0, 21, second}, StageListDown, {0, 21, second + 1}},
      {"down below the window", {0, 21, inside}, StageListDown, {below - 20, below + 1, below}},
      {"up above the window", {below, below + 21, below}, StageListUp, {inside, inside + 21, inside}},
      {"page up a whole page", {21, 42, 25}, StageListPageUp, {0, 21, 4}},
      {"page up short of a page", {20, 41, 25}, StageListPageUp, {0, 21, 0}},
      {"page down a whole page", {n - 43, n - 22, n - 30}, StageListPageDown, {n - 22, n - 1, n - 9}},
      {"page down short of a page", {n - 42, n - 21, n - 30}, StageListPageDown, {n - 21, n, n - 1}},
  };
  ASSERT_FALSE(BlankRow(second + 1));  // the first zone has three levels at least
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageSelectState.StageListTop = c.from.top;
    StageSelectState.StageListEnd = c.from.end;
    StageSelectState.StageListSelected = c.from.selected;
    c.move();
    Window w = Now();
    EXPECT_EQ(w.top, c.want.top);
    EXPECT_EQ(w.end, c.want.end);
    EXPECT_EQ(w.selected, c.want.selected);
  }
}

TEST(StageLocks, LockedZonesUnlessADemoPlays) {
  int locked = -1;
  int open = -1;
  for (int i = 0; i < kLevelCount; i++) {
    if (ProgressRecord.LevelTable[i].zone == 10 && locked < 0) {
      locked = i;
    }
    if (ProgressRecord.LevelTable[i].zone == 1 && open < 0) {
      open = i;
    }
  }
  ASSERT_GE(locked, 0);
  EXPECT_EQ(IsStageLocked(locked), 1);
  EXPECT_EQ(IsStageLocked(open), 0);
  DemoPlayback = -1;
  EXPECT_EQ(IsStageLocked(locked), 0);
  DemoPlayback = 0;
}

class StageSelectTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    ResetList();
  }
  void TearDown() override {
    ResetList();
    MenuTest::TearDown();
  }
  void Run(const std::vector<int>& keys) {
    ReleaseScriptedKeys();
    LoadKeyScript(Taps(keys));
    StageSelectScreen();
  }
};

// Paging decides which level Enter starts.
TEST_F(StageSelectTest, PagingChoosesTheLevelEnterStarts) {
  // The shipped list: a page down lands on row 21; nine rows down (over the
  // blank rows) is row 33; a page up keeps it 21 rows higher, on row 12,
  // the fifth level of THE FIREBALL.
  Run({SCAN_PGDN, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN,
       SCAN_DOWN, SCAN_PGUP, SCAN_ENTER});
  EXPECT_EQ(OS_command, 3);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 9);

  // 62 levels of one zone make 63 rows, three pages: the second page down
  // does not fit a page and goes to the closing row; up from there is the
  // last level.
  LevelEntry saved[kLevelTableSize];
  memcpy(saved, ProgressRecord.LevelTable, sizeof saved);
  for (int i = 0; i < 62; i++) {
    ProgressRecord.LevelTable[i] = {0, static_cast<uint8_t>(i), 0};
  }
  ProgressRecord.LevelTable[62] = {255, 255, 255};
  ResetList();
  Run({SCAN_PGDN, SCAN_PGDN, SCAN_UP, SCAN_ENTER});
  EXPECT_EQ(StageRowCount, 63);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 61);
  EXPECT_EQ(StageSelectState.StageListTop, 42);
  memcpy(ProgressRecord.LevelTable, saved, sizeof saved);
  BuildStageList();
}

TEST_F(StageSelectTest, ALockedLevelStaysAndAnOpenOneStarts) {
  BuildStageList();
  int lockedRow = -1;
  for (int r = 0; r < StageRowCount && lockedRow < 0; r++) {
    if (StageListRows[r][0] != '\0' && IsStageLocked(StageRowLevel[r])) {
      lockedRow = r;
    }
  }
  ASSERT_GT(lockedRow, 0);
  StageSelectState.StageListSelected = lockedRow;
  StageSelectState.StageListTop = lockedRow;
  StageSelectState.StageListEnd = lockedRow + kStageWindow;
  Run({SCAN_ENTER, SCAN_Z});
  EXPECT_EQ(OS_command, 0);
  EXPECT_TRUE(Played(50));
  EXPECT_EQ(GameCompleted, -1);
  EXPECT_EQ(SaveSlotIndex, 5);

  Run({SCAN_UP, SCAN_ENTER});
  EXPECT_EQ(OS_command, 3);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, StageRowLevel[StageSelectState.StageListSelected]);
  EXPECT_EQ(IsStageLocked(ProgressRecord.CurrentLevelIndex), 0);
}

TEST_F(StageSelectTest, TheTestPanelPlaysAndUnloadsWhatItLoaded) {
  using K = std::vector<int>;
  // MUSIC 1 plays song 0; 254 twice slows the song once; 253 restores it.
  Run(K{SCAN_RIGHT, SCAN_DOWN, SCAN_ENTER, SCAN_Z});
  EXPECT_EQ(CurrentMusic, 22);  // Z puts the title's song on
  EXPECT_EQ(StageSelectState.TestCounters[0], 1);
  Run(K{SCAN_RIGHT, SCAN_UP, SCAN_UP, SCAN_UP, SCAN_ENTER, SCAN_ENTER, SCAN_M});
  EXPECT_EQ(StageSelectState.TestCounters[0], 254);
  EXPECT_EQ(MusicSlowdown, -1);
  EXPECT_EQ(OS_command, 6);
  Run(K{SCAN_RIGHT, SCAN_DOWN, SCAN_ENTER, SCAN_S});
  EXPECT_EQ(MusicSlowdown, 0);
  EXPECT_EQ(OS_command, 8);

  // VOICE 41 loads voice 40 for the test and leaving unloads it.
  ASSERT_FALSE(Voices[40].loaded);
  K keys = {SCAN_RIGHT, SCAN_SPACE, SCAN_SPACE, SCAN_PGDN, SCAN_PGDN};
  for (int i = 0; i < 9; i++) {
    keys.push_back(SCAN_DOWN);
  }
  keys.push_back(SCAN_ENTER);
  keys.push_back(SCAN_I);
  ClearPlayed();
  PanelSamples = 0;
  OnSamplePlayed = [](SAMPLE* s) {
    PanelSamples++;
    EXPECT_EQ(s, Voices[40].sample);
    EXPECT_EQ(TestVoiceLoaded[40], -1);
  };
  Run(keys);
  OnSamplePlayed = nullptr;
  EXPECT_EQ(PanelSamples, 1);
  EXPECT_EQ(StageSelectState.TestCounters[2], 41);
  EXPECT_EQ(OS_command, 12);
  EXPECT_FALSE(Voices[40].loaded);

  // SOUND: a page up from 0 wraps to 240, two pages down to 16, one more
  // step to 17: effect 16 plays.
  ClearPlayed();
  Run(K{SCAN_RIGHT, SCAN_SPACE, SCAN_PGUP, SCAN_PGDN, SCAN_PGDN, SCAN_DOWN, SCAN_ENTER, SCAN_Z});
  EXPECT_EQ(StageSelectState.TestCounters[1], 17);
  EXPECT_TRUE(Played(16));

  // MUSIC 5 plays song 4.
  StageSelectState.TestCounters[0] = 5;
  Run(K{SCAN_RIGHT, SCAN_ENTER, SCAN_M});
  EXPECT_EQ(CurrentMusic, 4);
}

// The panel's counters wrap as bytes at both ends, by one and by a page;
// Space goes round the three kinds, and past VOICE is MUSIC again.
TEST_F(StageSelectTest, TestCountersWrapAtBothEnds) {
  struct Case {
    int spaces;
    int from;
    int key;
    int want;
  } cases[] = {
      {0, 0, SCAN_UP, 255},   {0, 1, SCAN_UP, 0},     {0, 255, SCAN_DOWN, 0},  {0, 254, SCAN_DOWN, 255},
      {1, 5, SCAN_PGUP, 245}, {1, 16, SCAN_PGUP, 0},  {1, 250, SCAN_PGDN, 10}, {1, 239, SCAN_PGDN, 255},
      {2, 0, SCAN_UP, 255},   {2, 255, SCAN_DOWN, 0}, {3, 0, SCAN_UP, 255},    {3, 255, SCAN_PGDN, 15},
  };
  for (const Case& c : cases) {
    const int kind = c.spaces % 3;
    SCOPED_TRACE(testing::Message() << "kind " << kind << " from " << c.from << " key " << c.key);
    for (int k = 0; k < 3; k++) {
      StageSelectState.TestCounters[k] = static_cast<uint8_t>(k == kind ? c.from : 7);
    }
    std::vector<int> keys = {SCAN_RIGHT};
    keys.insert(keys.end(), c.spaces, SCAN_SPACE);
    keys.push_back(c.key);
    keys.push_back(SCAN_Z);
    Run(keys);
    ASSERT_EQ(OS_command, 0);
    for (int k = 0; k < 3; k++) {
      EXPECT_EQ(StageSelectState.TestCounters[k], k == kind ? c.want : 7) << "counter " << k;
    }
  }
}

}  // namespace
