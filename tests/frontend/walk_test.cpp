// The screen loop's walk through the menus: each screen, scripted keys, and
// the OS_command it leaves behind.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>

#include "frontend/menufixture.h"
#include "frontend/stageselect.h"
#include "frontend/title.h"
#include "level/progress.h"
#include "media/midi.h"
#include "media/music.h"
#include "shell/gameconfig.h"
#include "shell/startup.h"

namespace {

void UsedSlot(int slot, const char* name) {
  memset(SaveSlots[slot], 0, SLOT_SIZE);
  memcpy(SaveSlots[slot], name, strlen(name));
  SaveSlots[slot][SLOT_LIVES] = 3;
  SaveSlots[slot][SLOT_MARKER_DIRECTION] = 2;
  SaveSlots[slot][SLOT_IN_USE] = 1;
}

struct WalkCase {
  const char* name;
  uint8_t from;
  std::function<void()> setup;
  std::vector<KeyScriptEvent> keys;
  uint8_t to;
  std::function<void()> check;
};

class ScreenWalk : public MenuTest {};

TEST_F(ScreenWalk, EachScreenLeavesForTheNextState) {
  using K = std::vector<int>;
  auto none = [] {};
  const WalkCase cases[] = {
      {"snowboard, a key", 8, none, Taps(K{SCAN_ENTER}), 0, none},
      {"snowboard, Z once completed", 8, [] { GameCompleted = -1; }, Taps(K{SCAN_Z}), 1, none},
      {"title, START", 0, none, Taps(K{SCAN_ENTER}), 7, none},
      {"title, demo at beat 89", 0, [] { MidiPos = 89; }, {}, 3, [] { EXPECT_EQ(DemoPlayback, -1); }},
      {"title, options and back, QUIT", 0, none,
       Taps(K{SCAN_DOWN, SCAN_ENTER, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN,
              SCAN_DOWN, SCAN_DOWN, SCAN_ENTER, SCAN_DOWN, SCAN_DOWN, SCAN_ENTER}),
       0,
       [] {
         EXPECT_EQ(QuitRequested, -1);
         EXPECT_EQ(TitleVisit.subScreen, SUB_TITLE);
       }},
      {"save slots, new game", 7, none, Taps(K{SCAN_ENTER, SCAN_ENTER}), 12,
       [] { EXPECT_EQ(SaveSlotIndex, 0); }},
      {"save slots, used slot", 7, [] { UsedSlot(2, "ALDA"); }, Taps(K{SCAN_DOWN, SCAN_DOWN, SCAN_ENTER}), 11,
       [] {
         EXPECT_EQ(SaveSlotIndex, 2);
         EXPECT_EQ(SlotLoaded, -1);
       }},
      {"save slots, EXIT", 7, none, Taps(K{SCAN_LEFT, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN, SCAN_ENTER}), 0, none},
      {"year-3235 intro", 12, none, {}, 3, [] { EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 1); }},
      {"NEXT STOP, CONTINUE ON", 11, [] { ProgressRecord.CurrentLevelIndex = 2; }, Taps(K{SCAN_ENTER}), 3,
       [] { EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 2); }},
      {"NEXT STOP, GO TO BASE", 11, [] { ProgressRecord.CurrentLevelIndex = 2; },
       Taps(K{SCAN_DOWN, SCAN_ENTER}), 3,
       [] {
         EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 32);
         EXPECT_EQ(BaseReturnLevel, 2);
       }},
      {"NEXT STOP, SAVE AND QUIT", 11, [] { ProgressRecord.CurrentLevelIndex = 2; },
       Taps(K{SCAN_DOWN, SCAN_DOWN, SCAN_ENTER}), 0, none},
      {"stage select, Enter", 1, none, Taps(K{SCAN_ENTER}), 3,
       [] { EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 0); }},
      {"stage select, M", 1, none, Taps(K{SCAN_M}), 6, none},
      {"stage select, S", 1, none, Taps(K{SCAN_S}), 8, none},
      {"stage select, I", 1, none, Taps(K{SCAN_I}), 12, none},
      {"stage select, Z", 1, none, Taps(K{SCAN_Z}), 0, none},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    QuitRequested = 0;
    DemoPlayback = 0;
    GameCompleted = 0;
    BaseReturnLevel = 0;
    MidiPos = -1;
    memset(SaveSlots, 0, sizeof SaveSlots);
    StageSelectState = StageSelectStateRecord{0, kStageWindow, 0, 0xFFFF, -1, {0, 0, 0}, 0, 0, 0, 0, 0};
    c.setup();
    OS_command = c.from;
    LoadKeyScript(c.keys);
    RunScreenState();
    EXPECT_EQ(OS_command, c.to);
    c.check();
    ReleaseScriptedKeys();
    StopMusic();
  }
}

}  // namespace
