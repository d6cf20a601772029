// The save-slot record: its byte layout, round trip, merge rules and the
// refusal of slots that name nothing the game has.
#include "level/progress.h"

#include <gtest/gtest.h>
#include <string.h>

#include <utility>
#include <vector>

#include "level/player.h"
#include "shell/files.h"
#include "shell/gameconfig.h"
#include "support/headless.h"

namespace {

class ProgressTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    memset(SaveSlots, 0, sizeof SaveSlots);
    Clear();
  }
  void TearDown() override {
    Clear();
    memset(SaveSlots, 0, sizeof SaveSlots);
    ResetShellState();
  }
  // The game's progress and player values, not the save slots.
  static void Clear() {
    PlayerBlock = PlayerBlockRecord{};
    NextLevelScore[0] = NextLevelScore[1] = 0;
    memset(ProgressRecord.EventFlags, 0, sizeof ProgressRecord.EventFlags);
    memset(ProgressRecord.NodeStates, 0, sizeof ProgressRecord.NodeStates);
    memset(ProgressRecord.StoryBytes, 0, sizeof ProgressRecord.StoryBytes);
    ProgressRecord.CurrentLevelIndex = 0;
    ProgressRecord.SavedMarkerDir = 0;
    MapMarker = {0, 0, 2, 0};
    BaseReturnLevel = 0;
    CompanionActive = 0;
    TeleportersLinked = 0;
    SlotLoaded = 0;
  }
  ScratchDir dir;
};

// A game in which every saved value differs.
void SetDistinctGame() {
  PlayerBlockRecord& p = PlayerBlock;
  ProgressRecord.EventFlags[0] = 1;
  ProgressRecord.EventFlags[9] = 7;
  ProgressRecord.EventFlags[255] = 1;
  ProgressRecord.NodeStates[0] = 1;
  ProgressRecord.NodeStates[1] = 2;
  ProgressRecord.NodeStates[2] = 3;
  ProgressRecord.NodeStates[255] = 2;
  p.Score[0] = 0x01020304;
  p.Score[1] = 0x05060708;
  p.NextLifeScore[0] = 50000;
  p.NextLifeScore[1] = 100000;
  p.Lives = 7;
  p.MaxHealth[0] = 25;
  p.MaxHealth[1] = 0x0102;
  p.PlayerLevel[0] = 3;
  p.PlayerLevel[1] = 99;
  for (int i = 0; i < 8; i++) {
    p.ItemCounts[i] = static_cast<uint16_t>(0x1100 + i);
    p.Ammo[i] = static_cast<uint16_t>(0x2200 + i);
    p.StoredItems[i] = static_cast<uint16_t>(0x3300 + i);
  }
  NextLevelScore[0] = 8670;
  NextLevelScore[1] = 0x0A0B0C0D;
  p.AttackPower = 0x42;
  BaseReturnLevel = 62;  // zone 13 act 0
  MapMarker.character = 1;
  MapMarker.direction = 8;
  for (int i = 0; i < 10; i++) {
    ProgressRecord.StoryBytes[i] = static_cast<uint8_t>(0xA0 + i);
  }
  p.Rings = 300;
  CompanionActive = 1;
  TeleportersLinked = 5;
}

// The stored image of that game's slot, over a slot whose bytes were all
// 0xEE outside the two flag areas: the gaps are never written.
std::vector<uint8_t> StoredImage() {
  std::vector<uint8_t> img(1024, 0xEE);
  memset(&img[16], 0, 32);
  memset(&img[129], 0, 64);
  const std::vector<std::pair<int, std::vector<uint8_t>>> runs = {
      {13, {0, 0, 0}},
      {16, {0x01, 0x02}},
      {47, {0x80}},
      {48, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
      {56, {0x00, 0x00, 0xC3, 0x50, 0x00, 0x01, 0x86, 0xA0}},
      {64, {0x07, 0x00, 0x19, 0x01, 0x02, 0x03, 0x63}},
      {71, {0x11, 0, 0x11, 1, 0x11, 2, 0x11, 3, 0x11, 4, 0x11, 5, 0x11, 6, 0x11, 7}},
      {87, {0x22, 0, 0x22, 1, 0x22, 2, 0x22, 3, 0x22, 4, 0x22, 5, 0x22, 6, 0x22, 7}},
      {103, {0x33, 0, 0x33, 1, 0x33, 2, 0x33, 3, 0x33, 4, 0x33, 5, 0x33, 6, 0x33, 7}},
      {121, {0x00, 0x00, 0x21, 0xDE, 0x0A, 0x0B, 0x0C, 0x42}},
      {129, {0x39}},
      {192, {0x80}},
      {195, {13, 0}},
      {204, {1, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 8, 0x01, 0x2C, 0x01, 0x2C, 1, 5}},
      {1023, {1}},
  };
  for (const auto& run : runs) {
    memcpy(&img[run.first], run.second.data(), run.second.size());
  }
  return img;
}

TEST_F(ProgressTest, SlotLayoutMatchesTheStoredImage) {
  SetDistinctGame();
  SaveSlotIndex = 2;
  memset(SaveSlots[2], 0xEE, 1024);
  memset(&SaveSlots[2][16], 0, 32);
  memset(&SaveSlots[2][129], 0, 64);
  WriteSaveSlot();
  std::vector<uint8_t> slot(SaveSlots[2], SaveSlots[2] + 1024);
  std::vector<uint8_t> expect = StoredImage();
  for (int i = 0; i < 1024; i++) {
    EXPECT_EQ(slot[i], expect[i]) << "byte " << i;
  }
  // The whole file was written, the other slots as they were.
  std::vector<uint8_t> file = ReadWholeFile("mirel.sav");
  ASSERT_EQ(file.size(), 5120u);
  EXPECT_TRUE(std::equal(slot.begin(), slot.end(), file.begin() + 2048));
  EXPECT_EQ(file[0], 0);
}

TEST_F(ProgressTest, SlotRoundTrip) {
  SetDistinctGame();
  SaveSlotIndex = 1;
  WriteSaveSlot();
  PlayerBlockRecord saved = PlayerBlock;
  uint8_t story[10];
  memcpy(story, ProgressRecord.StoryBytes, sizeof story);
  Clear();
  SaveSlotIndex = 1;
  ASSERT_TRUE(ReadSaveSlot());
  const PlayerBlockRecord& p = PlayerBlock;
  EXPECT_EQ(p.Score[0], saved.Score[0]);
  EXPECT_EQ(p.Score[1], saved.Score[1]);
  EXPECT_EQ(p.NextLifeScore[1], 100000);
  EXPECT_EQ(p.Lives, 7);
  EXPECT_EQ(p.MaxHealth[1], 0x0102);
  EXPECT_EQ(p.PlayerLevel[1], 99);
  EXPECT_EQ(memcmp(p.ItemCounts, saved.ItemCounts, sizeof p.ItemCounts), 0);
  EXPECT_EQ(memcmp(p.Ammo, saved.Ammo, sizeof p.Ammo), 0);
  EXPECT_EQ(memcmp(p.StoredItems, saved.StoredItems, sizeof p.StoredItems), 0);
  EXPECT_EQ(NextLevelScore[0], 8670);
  // The attack power shares the second score's low byte.
  EXPECT_EQ(p.AttackPower, 0x42);
  EXPECT_EQ(NextLevelScore[1], 0x0A0B0C42);
  EXPECT_EQ(p.Rings, 300);
  EXPECT_EQ(ProgressRecord.EventFlags[9], 1);
  EXPECT_EQ(ProgressRecord.EventFlags[10], 0);
  EXPECT_EQ(ProgressRecord.NodeStates[2], 3);
  EXPECT_EQ(ProgressRecord.NodeStates[255], 2);
  EXPECT_EQ(memcmp(ProgressRecord.StoryBytes, story, sizeof story), 0);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 62);
  EXPECT_EQ(MapMarker.character, 1);
  EXPECT_EQ(MapMarker.direction, 8);
  EXPECT_EQ(ProgressRecord.SavedMarkerDir, 8);
  EXPECT_EQ(CompanionActive, 1);
  EXPECT_EQ(TeleportersLinked, 5);
  EXPECT_EQ(SlotLoaded, -1);
  // Not saved: health, cards, shields.
  EXPECT_EQ(p.Health[0], 0);
}

TEST_F(ProgressTest, SavesNeverClearABit) {
  SaveSlotIndex = 0;
  SaveSlots[0][16] = 0x08;   // flag 3 from an older save
  SaveSlots[0][129] = 0x02;  // node 0 finished with the princess
  ProgressRecord.EventFlags[4] = 1;
  ProgressRecord.NodeStates[0] = 1;
  WriteSaveSlot();
  EXPECT_EQ(SaveSlots[0][16], 0x18);
  EXPECT_EQ(SaveSlots[0][129], 0x03);
}

TEST_F(ProgressTest, NoChosenSlotWritesNothing) {
  SetDistinctGame();
  SaveSlotIndex = 5;
  WriteSaveSlot();
  for (int s = 0; s < 5; s++) {
    for (int i = 0; i < 1024; i++) {
      ASSERT_EQ(SaveSlots[s][i], 0);
    }
  }
  EXPECT_FALSE(FileExists("mirel.sav"));
  EXPECT_FALSE(ReadSaveSlot());
  EXPECT_EQ(SlotLoaded, 0);
}

TEST_F(ProgressTest, LoadingAnotherSlotDropsTheFormerGamesProgress) {
  // Slot A: flags 1 and 2, node 0; slot B: flag 7, node 5. Both saved by a
  // game under way, whose characters have health.
  PlayerBlock.MaxHealth[0] = PlayerBlock.MaxHealth[1] = 25;
  ProgressRecord.EventFlags[1] = ProgressRecord.EventFlags[2] = 1;
  ProgressRecord.NodeStates[0] = 1;
  SaveSlotIndex = 0;
  WriteSaveSlot();
  Clear();
  PlayerBlock.MaxHealth[0] = PlayerBlock.MaxHealth[1] = 25;
  ProgressRecord.EventFlags[7] = 1;
  ProgressRecord.NodeStates[5] = 2;
  SaveSlotIndex = 1;
  WriteSaveSlot();
  Clear();
  SaveSlotIndex = 0;
  ASSERT_TRUE(ReadSaveSlot());
  SaveSlotIndex = 1;
  ASSERT_TRUE(ReadSaveSlot());
  EXPECT_EQ(ProgressRecord.EventFlags[1], 0);
  EXPECT_EQ(ProgressRecord.EventFlags[2], 0);
  EXPECT_EQ(ProgressRecord.NodeStates[0], 0);
  EXPECT_EQ(ProgressRecord.EventFlags[7], 1);
  EXPECT_EQ(ProgressRecord.NodeStates[5], 2);
  // And B's next save carries none of A's.
  WriteSaveSlot();
  EXPECT_EQ(SaveSlots[1][16], 0x80);
}

// A slot that names no level, character or direction, or that gives a
// character no health to start a level with, cannot start a game.
TEST_F(ProgressTest, SlotsThatCannotStartAGameAreRefused) {
  struct Case {
    const char* what;
    int offset;
    std::vector<uint8_t> value;
  } cases[] = {
      {"end of the level table", 195, {255}},
      {"zone 40", 195, {40}},
      {"act not in the table", 196, {77}},
      {"marker character 2", 204, {2}},
      {"marker direction 0", 215, {0}},
      {"marker direction 3", 215, {3}},
      {"marker direction 16", 215, {16}},
      {"hero's max health 0", SLOT_MAX_HEALTH, {0, 0}},
      {"princess's max health 0", SLOT_MAX_HEALTH + 2, {0, 0}},
  };
  SetDistinctGame();
  SaveSlotIndex = 3;
  WriteSaveSlot();
  Clear();
  PlayerBlock.Lives = 2;
  for (const Case& c : cases) {
    std::vector<uint8_t> keep(SaveSlots[3] + c.offset, SaveSlots[3] + c.offset + c.value.size());
    memcpy(SaveSlots[3] + c.offset, c.value.data(), c.value.size());
    EXPECT_NE(SaveSlotFault(SaveSlots[3]), nullptr) << c.what;
    EXPECT_FALSE(ReadSaveSlot()) << c.what;
    EXPECT_EQ(PlayerBlock.Lives, 2) << c.what;
    EXPECT_EQ(SlotLoaded, 0) << c.what;
    memcpy(SaveSlots[3] + c.offset, keep.data(), keep.size());
  }
  // The same slot whole; with no lives (a level start gives three) or the
  // least health there is; and a locked zone's level (resumes at level 0).
  EXPECT_TRUE(ReadSaveSlot());
  SaveSlots[3][SLOT_LIVES] = 0;
  SaveSlots[3][SLOT_MAX_HEALTH] = 0;
  SaveSlots[3][SLOT_MAX_HEALTH + 1] = 1;
  EXPECT_TRUE(ReadSaveSlot());
  SaveSlots[3][195] = 10;
  EXPECT_TRUE(ReadSaveSlot());
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 0);
}

// Every base-return level the writer takes must read back: entries past the
// levels (the table's end marker and spares) are stored as level 0.
TEST_F(ProgressTest, EveryWrittenSlotLoads) {
  SetDistinctGame();
  SaveSlotIndex = 2;
  for (int base : {0, kLevelCount - 1, kLevelCount, kLevelTableSize - 1, kLevelTableSize, -1}) {
    BaseReturnLevel = base;
    WriteSaveSlot();
    EXPECT_EQ(SaveSlotFault(SaveSlots[2]), nullptr) << base;
    EXPECT_TRUE(ReadSaveSlot()) << base;
  }
}

// A game of its own for each slot: every saved value differs from slot to
// slot and from the other fields.
void SetGameForSlot(int k) {
  PlayerBlockRecord& p = PlayerBlock;
  ProgressRecord.EventFlags[8 * k + 1] = 1;  // one flag in a byte of its own
  ProgressRecord.EventFlags[255 - k] = 1;
  ProgressRecord.NodeStates[4 * k + 3] = static_cast<uint8_t>(1 + k % 3);
  ProgressRecord.NodeStates[255 - k] = 2;
  for (int c = 0; c < 2; c++) {
    p.Score[c] = 0x01020304 * (k + 1) + c;
    p.NextLifeScore[c] = 50000 * (k + 2) + c;
    p.MaxHealth[c] = static_cast<uint16_t>(0x0100 * (k + 1) + 25 + c);
    p.PlayerLevel[c] = static_cast<uint8_t>(10 * k + c + 1);
  }
  p.Lives = static_cast<uint8_t>(90 + k);
  for (int i = 0; i < 8; i++) {
    p.ItemCounts[i] = static_cast<uint16_t>(0x1100 * (k + 1) + i);
    p.Ammo[i] = static_cast<uint16_t>(0x2200 * (k + 1) + i);
    p.StoredItems[i] = static_cast<uint16_t>(0x3300 * (k + 1) + i);
  }
  p.AttackPower = static_cast<uint8_t>(0x40 + k);
  NextLevelScore[0] = 8670 + k;
  NextLevelScore[1] = 0x0A0B0C00 + p.AttackPower;  // its low byte is the attack power
  // Levels of unlocked zones, each the only entry of its zone and act.
  const int bases[5] = {3, 20, 62, 45, 105};
  BaseReturnLevel = bases[k];
  MapMarker.character = static_cast<uint8_t>(k % 2);
  MapMarker.direction = static_cast<uint8_t>(1 << (k % 4));
  for (int i = 0; i < 10; i++) {
    ProgressRecord.StoryBytes[i] = static_cast<uint8_t>(0x10 * k + i);
  }
  p.Rings = static_cast<uint16_t>(9990 + k);
  CompanionActive = static_cast<uint8_t>(k % 2);
  TeleportersLinked = static_cast<uint8_t>(k + 1);
}

// Each of the five slots, the last too, is written into its own 1024 bytes of
// the file and comes back whole through the file and the slot reader.
TEST_F(ProgressTest, EverySlotRoundTripsThroughTheFile) {
  for (int k = 0; k < 5; k++) {
    Clear();
    SetGameForSlot(k);
    SaveSlotIndex = static_cast<uint8_t>(k);
    ASSERT_TRUE(WriteSaveSlot()) << "slot " << k;
  }
  std::vector<uint8_t> file = ReadWholeFile("mirel.sav");
  ASSERT_EQ(file.size(), 5120u);
  for (int k = 0; k < 5; k++) {
    EXPECT_TRUE(std::equal(SaveSlots[k], SaveSlots[k] + 1024, file.begin() + 1024 * k)) << "slot " << k;
    EXPECT_EQ(file[1024 * k + SLOT_IN_USE], 1) << "slot " << k;
  }
  memset(SaveSlots, 0xEE, sizeof SaveSlots);
  OpenSaveFile();
  for (int k = 0; k < 5; k++) {
    SCOPED_TRACE(testing::Message() << "slot " << k);
    Clear();
    SetGameForSlot(k);
    const PlayerBlockRecord want = PlayerBlock;
    const int32_t wantNextLevel[2] = {NextLevelScore[0], NextLevelScore[1]};
    const ProgressRecordFields wantProgress = ProgressRecord;
    const MapMarkerRecord wantMarker = MapMarker;
    const uint8_t wantCompanion = CompanionActive, wantTeleporters = TeleportersLinked;
    const int base = BaseReturnLevel;
    Clear();
    SaveSlotIndex = static_cast<uint8_t>(k);
    ASSERT_TRUE(ReadSaveSlot());
    const PlayerBlockRecord& p = PlayerBlock;
    for (int c = 0; c < 2; c++) {
      EXPECT_EQ(p.Score[c], want.Score[c]);
      EXPECT_EQ(p.NextLifeScore[c], want.NextLifeScore[c]);
      EXPECT_EQ(p.MaxHealth[c], want.MaxHealth[c]);
      EXPECT_EQ(p.PlayerLevel[c], want.PlayerLevel[c]);
      EXPECT_EQ(NextLevelScore[c], wantNextLevel[c]);
    }
    EXPECT_EQ(p.Lives, want.Lives);
    EXPECT_EQ(memcmp(p.ItemCounts, want.ItemCounts, sizeof p.ItemCounts), 0);
    EXPECT_EQ(memcmp(p.Ammo, want.Ammo, sizeof p.Ammo), 0);
    EXPECT_EQ(memcmp(p.StoredItems, want.StoredItems, sizeof p.StoredItems), 0);
    EXPECT_EQ(p.AttackPower, want.AttackPower);
    EXPECT_EQ(p.Rings, want.Rings);
    EXPECT_EQ(memcmp(ProgressRecord.EventFlags, wantProgress.EventFlags, 256), 0);
    EXPECT_EQ(memcmp(ProgressRecord.NodeStates, wantProgress.NodeStates, 256), 0);
    EXPECT_EQ(memcmp(ProgressRecord.StoryBytes, wantProgress.StoryBytes, 10), 0);
    EXPECT_EQ(ProgressRecord.CurrentLevelIndex, base);
    EXPECT_EQ(MapMarker.character, wantMarker.character);
    EXPECT_EQ(MapMarker.direction, wantMarker.direction);
    EXPECT_EQ(ProgressRecord.SavedMarkerDir, wantMarker.direction);
    EXPECT_EQ(CompanionActive, wantCompanion);
    EXPECT_EQ(TeleportersLinked, wantTeleporters);
    EXPECT_EQ(SlotLoaded, -1);
  }
}

// No slot chosen is any index past the last: nothing is written or read.
TEST_F(ProgressTest, IndicesPastTheLastSlotChooseNone) {
  SetDistinctGame();
  for (uint8_t index : {5, 6, 255}) {
    SCOPED_TRACE(testing::Message() << "index " << int{index});
    SaveSlotIndex = index;
    EXPECT_TRUE(WriteSaveSlot());
    EXPECT_TRUE(WriteSaveFile());
    EXPECT_FALSE(ReadSaveSlot());
    EXPECT_EQ(SlotLoaded, 0);
  }
  for (int k = 0; k < 5; k++) {
    EXPECT_EQ(SaveSlots[k][SLOT_IN_USE], 0) << "slot " << k;
  }
  EXPECT_FALSE(FileExists("mirel.sav"));
}

}  // namespace
