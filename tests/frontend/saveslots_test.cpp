// Save-slot screen: slot commands on an in-memory image, name entry, a new
// game, and what reaches the save file.
#include "frontend/saveslots.h"

#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "frontend/menufixture.h"
#include "level/player.h"
#include "level/progress.h"
#include "media/palette.h"
#include "media/sprites.h"
#include "shell/files.h"
#include "shell/gameconfig.h"

namespace {

class SaveSlotTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    Fill(0, "ALDA", 0x11);
    Fill(2, "BRAM", 0x22);
    WriteSaveImage(SaveSlots);
    memcpy(start, SaveSlots, sizeof start);
  }
  static void Fill(int slot, const char* name, uint8_t body) {
    memset(SaveSlots[slot], body, SLOT_SIZE);
    memset(SaveSlots[slot], 0, 10);
    memcpy(SaveSlots[slot], name, strlen(name));
    SaveSlots[slot][SLOT_IN_USE] = 1;
  }
  void Run(const std::vector<int>& keys) {
    ReleaseScriptedKeys();
    LoadKeyScript(Taps(keys));
    SaveSlotScreen();
  }
  static std::string Name(int slot) {
    return std::string(reinterpret_cast<const char*>(SaveSlots[slot]), 10);
  }
  static bool SameSlot(const uint8_t* a, const uint8_t* b) { return memcmp(a, b, SLOT_SIZE) == 0; }
  static std::vector<uint8_t> FileSlot(int slot) {
    std::vector<uint8_t> file = ReadWholeFile("mirel.sav");
    EXPECT_EQ(file.size(), 5120u);
    return std::vector<uint8_t>(file.begin() + slot * SLOT_SIZE, file.begin() + (slot + 1) * SLOT_SIZE);
  }
  uint8_t start[5][1024];
};

constexpr int L = SCAN_LEFT, R = SCAN_RIGHT, U = SCAN_UP, D = SCAN_DOWN, E = SCAN_ENTER, B = SCAN_BACKSPACE;

TEST_F(SaveSlotTest, SlotCommands) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::vector<int> changed;  // slots that differ afterwards
    int copyOf[5];             // slot whose starting bytes each slot holds, -1 zeroed
    bool sound50;
  } cases[] = {
      {"copy 0 to 3", {L, E, E, D, D, D, E, D, D, D, E}, {3}, {0, 1, 2, 0, 4}, false},
      {"copy onto itself, then to 1", {L, E, E, E, D, E, D, D, D, E}, {1}, {0, 0, 2, 3, 4}, true},
      {"copy from an empty slot", {L, E, D, E, D, D, D, E}, {}, {0, 1, 2, 3, 4}, true},
      {"erase, NO", {L, D, D, E, E, E, D, E}, {}, {0, 1, 2, 3, 4}, true},
      // As a new user answers: asked about the third slot, Down (as the quit
      // box's NO), then Left and Enter. The slot asked about is the one erased.
      {"erase the third, Down, YES", {L, D, D, E, D, D, E, D, L, E, D, E}, {2}, {0, 1, -1, 3, 4}, false},
      {"erase the first, Up, Down, YES", {L, D, D, E, E, U, D, D, L, E, D, E}, {0}, {-1, 1, 2, 3, 4}, false},
      {"erase an empty slot", {L, D, D, E, D, E, D, E}, {}, {0, 1, 2, 3, 4}, true},
      {"rename an empty slot", {L, D, E, D, E, D, D, E}, {}, {0, 1, 2, 3, 4}, true},
      // The answer stops at YES and at NO; the slot choice at the first slot.
      {"erase, Right past NO", {L, D, D, E, E, R, E, D, E}, {}, {0, 1, 2, 3, 4}, true},
      {"erase, Left to YES", {L, D, D, E, E, L, E, D, E}, {0}, {-1, 1, 2, 3, 4}, false},
      {"erase, Left past YES", {L, D, D, E, E, L, L, E, D, E}, {0}, {-1, 1, 2, 3, 4}, false},
      {"erase, YES and back to NO", {L, D, D, E, E, L, R, E, D, E}, {}, {0, 1, 2, 3, 4}, true},
      {"erase, Up past the first slot, YES", {L, D, D, E, U, E, L, E, D, E}, {0}, {-1, 1, 2, 3, 4}, false},
      {"copy 2 up past the first slot", {L, E, D, D, E, U, U, U, E, D, D, D, E}, {0}, {2, 1, 2, 3, 4}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    memcpy(SaveSlots, start, sizeof start);
    WriteSaveImage(SaveSlots);
    ClearPlayed();
    Run(c.keys);
    EXPECT_EQ(OS_command, 0);
    for (int i = 0; i < 5; i++) {
      if (c.copyOf[i] >= 0) {
        EXPECT_TRUE(SameSlot(SaveSlots[i], start[c.copyOf[i]])) << "slot " << i;
      } else {
        EXPECT_EQ(SaveSlots[i][0] + SaveSlots[i][500] + SaveSlots[i][SLOT_IN_USE], 0) << "slot " << i;
      }
      // EXIT writes the file whatever slot is chosen.
      EXPECT_TRUE(SameSlot(FileSlot(i).data(), SaveSlots[i])) << "file slot " << i;
    }
    EXPECT_EQ(Played(50), c.sound50);
    EXPECT_EQ(SpriteRecords[192].frame, 0);
  }
}

// The question's YES and NO boxes are clear of the mode banner above the
// slots: inside each the picture's label shows, and none of the banner.
TEST_F(SaveSlotTest, TheQuestionsBoxesAreClearOfTheBanner) {
  std::vector<KeyScriptEvent> script = Taps({L, D, D, E, E});  // ERASE the first slot: YES or NO?
  script.push_back({12, SCAN_F12, true});
  script.push_back({13, SCAN_F12, false});
  for (const KeyScriptEvent& k : Taps({E, D, E}, 15)) {  // NO, then EXIT
    script.push_back(k);
  }
  ReleaseScriptedKeys();
  LoadKeyScript(script);
  SaveSlotScreen();
  EXPECT_TRUE(SameSlot(SaveSlots[0], start[0]));
  PALETTE pal;
  BITMAP* shot = load_pcx("screen00.pcx", pal);
  ASSERT_NE(shot, nullptr);
  const SpriteDef& banner = SpriteDefs[192];
  for (int box = 0; box < 2; box++) {
    int label = 0;
    int covered = 0;
    for (int y = 10; y <= 22; y++) {
      for (int x = 219 + 29 * box; x <= 244 + 29 * box; x++) {
        int c = getpixel(shot, x, y);
        label += c == 255;
        covered += c >= banner.firstColour && c <= banner.firstColour + 15;
      }
    }
    EXPECT_GT(label, 0) << (box == 0 ? "YES" : "NO");
    EXPECT_EQ(covered, 0) << (box == 0 ? "YES" : "NO");
  }
  destroy_bitmap(shot);
}

// Continuing a slot that cannot start a game (the fixture's garbage, or a
// saved game whose hero has no health) is refused as the screen refuses a
// choice: sound 50, nothing loaded, and the screen stays for the next one.
TEST_F(SaveSlotTest, ASlotThatCannotStartAGameIsRefused) {
  FillUsedSlot(1, "CARA", 3);
  ASSERT_EQ(SaveSlotFault(SaveSlots[1]), nullptr);
  SaveSlots[1][SLOT_MAX_HEALTH + 1] = 0;
  for (int slot : {0, 1}) {
    SCOPED_TRACE(slot);
    ClearPlayed();
    std::vector<int> keys(slot, D);
    for (int k : {E, L, D, D, D, E}) {  // continue, then EXIT
      keys.push_back(k);
    }
    Run(keys);
    EXPECT_EQ(OS_command, 0);
    EXPECT_TRUE(Played(50));
    EXPECT_EQ(SlotLoaded, 0);
  }
}

TEST_F(SaveSlotTest, DownStopsAtTheLastRowOfEachColumn) {
  // Six downs in the slots reach slot 4 and stay: the copy lands there.
  Run({L, E, E, D, D, D, D, D, D, E, D, D, D, E});
  EXPECT_EQ(OS_command, 0);
  for (int i = 0; i < 5; i++) {
    EXPECT_TRUE(SameSlot(SaveSlots[i], start[i == 4 ? 0 : i])) << "slot " << i;
  }
  // Five downs in the commands stop on EXIT, with a sound for each move only.
  memcpy(SaveSlots, start, sizeof start);
  ClearPlayed();
  Run({L, D, D, D, D, D, E});
  EXPECT_EQ(OS_command, 0);
  int moves = 0;
  for (int id : SoundsPlayed()) {
    moves += id == 24;
  }
  EXPECT_EQ(moves, 1 + 3);  // to the commands, then three rows down
}

// The last slot is one like the others: its name and date show, it is
// continued, and a new game prepared in it stays off disk.
TEST_F(SaveSlotTest, TheLastSlotIsOneLikeTheOthers) {
  // The screenshot of the screen's second frame; then the keys are played.
  auto SecondFrameThen = [](const std::vector<int>& keys) {
    std::vector<KeyScriptEvent> script = {{2, SCAN_F12, true}, {3, SCAN_F12, false}};
    for (const KeyScriptEvent& k : Taps(keys, 5)) {
      script.push_back(k);
    }
    ReleaseScriptedKeys();
    LoadKeyScript(script);
    SaveSlotScreen();
    PALETTE pal;
    BITMAP* shot = load_pcx("screen00.pcx", pal);
    unlink("screen00.pcx");
    return shot;
  };
  BITMAP* empty = SecondFrameThen({L, D, D, D, E});  // EXIT
  ASSERT_NE(empty, nullptr);
  FillUsedSlot(4, "EDDA", 7);
  // Continue the last slot; the second confirm only ends a name entry that a
  // slot taken for empty would begin.
  BITMAP* used = SecondFrameThen({D, D, D, D, E, E});
  ASSERT_NE(used, nullptr);
  EXPECT_EQ(OS_command, 11);
  EXPECT_EQ(SaveSlotIndex, 4);
  EXPECT_EQ(SlotLoaded, -1);
  EXPECT_EQ(PlayerBlock.Lives, 7);
  int changed = 0;
  for (int y = 32 * 4 + 33; y < 32 * 4 + 41; y++) {
    for (int x = 130; x < 320; x++) {
      changed += getpixel(empty, x, y) != getpixel(used, x, y);
    }
  }
  EXPECT_GT(changed, 0) << "the last slot's name and date are not drawn";
  destroy_bitmap(empty);
  destroy_bitmap(used);

  memset(SaveSlots[4], 0, SLOT_SIZE);
  WriteSaveImage(SaveSlots);
  std::vector<uint8_t> onDisk = ReadWholeFile("mirel.sav");
  Run({D, D, D, D, E, E});  // a new game under the offered name
  EXPECT_EQ(OS_command, 12);
  EXPECT_EQ(Name(4), std::string("PLAYER 5\0\0", 10));
  Run({L, D, D, D, E});  // EXIT writes the file
  std::vector<uint8_t> fileSlot4 = FileSlot(4);
  EXPECT_TRUE(std::equal(fileSlot4.begin(), fileSlot4.end(), onDisk.begin() + 4 * SLOT_SIZE));
}

// Both columns stop at their ends, and so do the columns themselves: a move
// lights the row and plays its sound, a push past an end does neither. ESC
// (debug mode) leaves where the keys stopped.
TEST_F(SaveSlotTest, EachColumnStopsAtBothEnds) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int column;  // 0 commands, 1 slots
    int row;
    int moves;  // sounds 24
  } cases[] = {
      {"slots: up past the first", {U}, 1, 0, 0},
      {"slots: down from the first", {D}, 1, 1, 1},
      {"slots: up onto the first", {D, U}, 1, 0, 2},
      {"slots: down onto the last", {D, D, D, D}, 1, 4, 4},
      {"slots: down past the last", {D, D, D, D, D}, 1, 4, 4},
      {"slots: up from the last", {D, D, D, D, U}, 1, 3, 5},
      {"commands: up past COPY", {L, U}, 0, 0, 1},
      {"commands: down from COPY", {L, D}, 0, 1, 2},
      {"commands: up onto COPY", {L, D, U}, 0, 0, 3},
      {"commands: down onto EXIT", {L, D, D, D}, 0, 3, 4},
      {"commands: down past EXIT", {L, D, D, D, D}, 0, 3, 4},
      {"commands: up from EXIT", {L, D, D, D, U}, 0, 2, 5},
      {"right past the slots", {R}, 1, 0, 0},
      {"left past the commands", {L, L}, 0, 0, 1},
      {"right back to the slots", {L, R}, 1, 0, 2},
      {"right past the slots again", {L, R, R}, 1, 0, 2},
  };
  DebugMode = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearPlayed();
    std::vector<KeyScriptEvent> keys = Taps(c.keys);
    keys.push_back({20, SCAN_ESC, true});
    ReleaseScriptedKeys();
    LoadKeyScript(keys);
    QuitRequested = 0;
    SaveSlotScreen();
    ASSERT_EQ(QuitRequested, -1);
    // The column's rows are palette entries, the lit one green.
    const int first = c.column == 0 ? 198 : 203;
    const int rows = c.column == 0 ? 4 : 5;
    for (int i = 0; i < rows; i++) {
      EXPECT_EQ(InstalledPalette[first + i].g, i == c.row ? 63 : 29) << "row " << i;
    }
    int moves = 0;
    for (int id : SoundsPlayed()) {
      moves += id == 24;
    }
    EXPECT_EQ(moves, c.moves);
  }
  QuitRequested = 0;
  DebugMode = 0;
}

TEST_F(SaveSlotTest, RenameKeepsTheRestOfTheSlot) {
  Run({L, D, E, E, B, SCAN_X, E, D, D, E});
  EXPECT_EQ(Name(0), std::string("ALDX\0\0\0\0\0\0", 10));
  EXPECT_EQ(memcmp(SaveSlots[0] + 10, start[0] + 10, SLOT_SIZE - 10), 0);
}

TEST_F(SaveSlotTest, AConfirmHeldOnArrivalDoesNothing) {
  ReleaseScriptedKeys();
  std::vector<KeyScriptEvent> keys = {{0, E, true}, {3, E, false}};
  for (const KeyScriptEvent& k : Taps({L, D, D, D, E}, 4)) {
    keys.push_back(k);
  }
  LoadKeyScript(keys);
  SaveSlotScreen();
  EXPECT_EQ(OS_command, 0);
}

TEST_F(SaveSlotTest, NewGameTakesTheTypedNameAndStaysOffDisk) {
  // An old game's leftovers in a slot that looks empty.
  memset(SaveSlots[1], 0xEE, SLOT_SIZE);
  SaveSlots[1][0] = 0;
  SaveSlots[1][SLOT_IN_USE] = 0;
  WriteSaveImage(SaveSlots);
  std::vector<uint8_t> onDisk = ReadWholeFile("mirel.sav");
  ProgressRecord.EventFlags[7] = 1;
  CompanionActive = 1;
  // "PLAYER 2", nine backspaces (one on the empty name), then typed keys:
  // the tab is refused, letters go upper case, the eleventh character is dropped.
  std::vector<int> keys = {D, E};
  for (int i = 0; i < 9; i++) {
    keys.push_back(B);
  }
  for (int k : {SCAN_A, SCAN_TAB, SCAN_B, SCAN_MINUS, SCAN_COLON, SCAN_1, SCAN_2, SCAN_3, SCAN_4, SCAN_5,
                SCAN_6, SCAN_7}) {
    keys.push_back(k);
  }
  keys.push_back(E);
  Run(keys);
  EXPECT_EQ(OS_command, 12);
  EXPECT_EQ(SaveSlotIndex, 1);
  EXPECT_EQ(Name(1), "AB-;123456");
  // 1 December 1996 on the test clock.
  EXPECT_EQ(SaveSlots[1][SLOT_DATE], 11);
  EXPECT_EQ(SaveSlots[1][SLOT_DATE + 1], 0);
  EXPECT_EQ(SaveSlots[1][SLOT_DATE + 2], 16);
  for (int i = SLOT_DATE + 3; i < SLOT_SIZE; i++) {
    ASSERT_EQ(SaveSlots[1][i], 0) << "byte " << i;
  }
  EXPECT_EQ(ProgressRecord.EventFlags[7], 0);
  EXPECT_EQ(CompanionActive, 0);
  EXPECT_EQ(SpecialNameMode, 0);
  EXPECT_EQ(VoicesPlayed(), std::vector<int>{3});
  EXPECT_EQ(ReadWholeFile("mirel.sav"), onDisk);

  // A later visit that writes the file keeps the pending slot's file bytes.
  Run({L, E, E, D, D, D, E, D, D, D, E});
  EXPECT_EQ(OS_command, 0);
  EXPECT_EQ(Name(1), "AB-;123456");
  std::vector<uint8_t> fileSlot1 = FileSlot(1);
  EXPECT_TRUE(std::equal(fileSlot1.begin(), fileSlot1.end(), onDisk.begin() + SLOT_SIZE));
  EXPECT_TRUE(SameSlot(FileSlot(3).data(), start[0]));
}

TEST_F(SaveSlotTest, AnEmptyNameIsRefusedAndTheSpecialNameIsSeen) {
  std::vector<int> keys = {D, E};
  for (int i = 0; i < 8; i++) {
    keys.push_back(B);
  }
  keys.push_back(E);  // refused: the entry goes on
  for (int k : {SCAN_N, SCAN_I, SCAN_G, SCAN_H, SCAN_T, SCAN_O, SCAN_W, SCAN_L}) {
    keys.push_back(k);
  }
  keys.push_back(E);
  Run(keys);
  EXPECT_EQ(OS_command, 12);
  EXPECT_TRUE(Played(50));
  EXPECT_EQ(Name(1), std::string("NIGHTOWL\0\0", 10));
  EXPECT_EQ(SpecialNameMode, 1);
  EXPECT_TRUE(Played(0));
  SpecialNameMode = 0;
}

}  // namespace
