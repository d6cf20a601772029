// The blocking screens: the status screen's cursor, equipping and stored
// items, the quit box, the talk wait and the automap, driven by key scripts.
#include "level/status.h"

#include <gtest/gtest.h>

#include "level/hud.h"
#include "level/levelfixture.h"
#include "level/loadlevel.h"
#include "level/player.h"
#include "level/player_fixture.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "media/dialogue.h"
#include "media/midi.h"
#include "media/sprites.h"
#include "objects/talk.h"
#include "objects/vehicles.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

namespace {

class StatusTest : public PlayerServicesTest {
 protected:
  void SetUp() override {
    PlayerServicesTest::SetUp();
    StatusCursor = 0;
    StatusBlink = 0;
    PlayerMucked = 0;
    ProgressRecord.StoryBytes[0] = 0;
    InputLockAll = 0;
  }
  void TearDown() override {
    StatusCursor = 0;
    ProgressRecord.StoryBytes[0] = 0;
    TalkRequest = 0;
    TalkMessages[0] = 0;
    InputLockAll = 0;
    UseScriptedKeys(true);
    PlayerServicesTest::TearDown();
  }
  // Opens the status screen with the given key events; the equip key closes
  // it from frame `closeAt` (held, so a wrong script still ends).
  static void RunStatus(std::vector<KeyScriptEvent> events, int closeAt = 40) {
    UseScriptedKeys(true);
    events.push_back({closeAt, KeyEquip, true});
    LoadKeyScript(events);
    Events.clear();
    ShowStatusScreen();
  }
  static int Count(const std::string& event) {
    int n = 0;
    for (const std::string& e : Events) {
      n += e == event;
    }
    return n;
  }
};

TEST_F(StatusTest, CursorMovesAndWraps) {
  struct Case {
    uint8_t from;
    int key;
    uint8_t to;
  } cases[] = {
      {8, SCAN_UP, 0},   {8, SCAN_DOWN, 0},  {3, SCAN_DOWN, 11}, {15, SCAN_RIGHT, 0},
      {0, SCAN_LEFT, 0}, {7, SCAN_RIGHT, 8}, {8, SCAN_LEFT, 7},
  };
  for (const Case& c : cases) {
    StatusCursor = c.from;
    RunStatus({{20, c.key, true}, {21, c.key, false}});
    EXPECT_EQ(StatusCursor, c.to) << int(c.from) << " " << c.key;
    EXPECT_EQ(Count("s24"), 1);
    EXPECT_EQ(Count("s110"), 2);  // opening and closing
  }
}

TEST_F(StatusTest, ArrowHeldOnOpeningWaitsForItsRelease) {
  SetScriptedKey(SCAN_RIGHT, true);
  RunStatus(
      {{0, SCAN_RIGHT, true}, {25, SCAN_RIGHT, false}, {27, SCAN_RIGHT, true}, {28, SCAN_RIGHT, false}});
  EXPECT_EQ(StatusCursor, 1);
}

TEST_F(StatusTest, StoredItemsCapsShieldsAndFruit) {
  PlayerBlockRecord& p = PlayerBlock;
  p.ActiveCharacter = CHAR_ZOVAK;
  p.StoredItems[0] = 5;  // fire shield
  p.StoredItems[2] = 1;  // water shield
  p.StoredItems[4] = 2;  // weak fruit
  UnderwaterFlag = -1;
  // Under water the fire shield is refused.
  StatusCursor = 8;
  RunStatus({{20, SCAN_ENTER, true}, {22, SCAN_ENTER, false}});
  EXPECT_EQ(p.StoredItems[0], 3);
  EXPECT_EQ(p.ShieldType, SHIELD_NONE);
  EXPECT_EQ(Count("s50"), 1);
  // The water shield is fine; choosing it again while worn does nothing.
  StatusCursor = 10;
  RunStatus(
      {{20, SCAN_ENTER, true}, {21, SCAN_ENTER, false}, {23, SCAN_ENTER, true}, {24, SCAN_ENTER, false}});
  EXPECT_EQ(p.ShieldType, SHIELD_WATER);
  EXPECT_EQ(p.StoredItems[2], 0);
  EXPECT_EQ(Count("s5"), 1);
  // A fruit at full health is still used up; Enter held uses only one.
  UnderwaterFlag = 0;
  StatusCursor = 12;
  RunStatus({{20, SCAN_ENTER, true}, {30, SCAN_ENTER, false}});
  EXPECT_EQ(p.StoredItems[4], 1);
  EXPECT_EQ(p.Health[0], p.MaxHealth[0]);
}

TEST_F(StatusTest, EquippingEndsAntigravityAndSetsTheHudIcon) {
  PlayerBlockRecord& p = PlayerBlock;
  p.ActiveCharacter = CHAR_ZOVAK;
  p.ItemCounts[0] = 2;
  p.ItemCounts[1] = 1;
  p.EquippedItem = 1;
  p.ItemActive = 1;
  p.ReversedGravity = -1;
  p.ItemCooldown = 50;
  StatusCursor = 0;
  RunStatus({{20, SCAN_ENTER, true}, {21, SCAN_ENTER, false}});
  EXPECT_EQ(p.ReversedGravity, -1);  // the equipped slot: nothing
  StatusCursor = 1;
  RunStatus({{20, SCAN_ENTER, true}, {21, SCAN_ENTER, false}});
  EXPECT_EQ(p.EquippedItem, 2);
  EXPECT_EQ(p.ItemActive, 0);
  EXPECT_EQ(p.ReversedGravity, 0);
  EXPECT_EQ(p.ItemCooldown, 0);
  EXPECT_EQ(HudItemIcon, ItemIconSprites[1]);
  EXPECT_EQ(HudIconX, -1);
  EXPECT_EQ(HudIconY, 8);
  EXPECT_EQ(Count("s31"), 1);
  // An empty slot cannot be equipped.
  StatusCursor = 2;
  RunStatus({{20, SCAN_ENTER, true}, {21, SCAN_ENTER, false}});
  EXPECT_EQ(p.EquippedItem, 2);
}

// A count in a first-row slot without an icon (items 3-8, weapons 5-8, as a
// saved game may hold) draws its count and leaves the hero's own sprite
// record (sprite 0) where the play loop put it.
TEST_F(StatusTest, FirstRowSlotWithoutAnIconLeavesTheHeroAlone) {
  struct Case {
    const char* what;
    int32_t character;
    int slot;
  } cases[] = {{"hero's item 3", CHAR_ZOVAK, 2},
               {"hero's item 8", CHAR_ZOVAK, 7},
               {"princess's weapon 6", CHAR_LIRAE, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerBlockRecord& p = PlayerBlock;
    p.ActiveCharacter = c.character;
    (c.character == CHAR_ZOVAK ? p.ItemCounts : p.Ammo)[c.slot] = 2;
    SpriteRecords[0].x = 120;
    SpriteRecords[0].y = 59;
    SpriteRecords[0].frame = 7;
    SpriteRecords[0].drawFlags = 1;  // facing left
    RunStatus({}, 20);
    EXPECT_EQ(SpriteRecords[0].x, 120);
    EXPECT_EQ(SpriteRecords[0].y, 59);
    EXPECT_EQ(SpriteRecords[0].frame, 7);
    EXPECT_EQ(SpriteRecords[0].drawFlags, 1);
    (c.character == CHAR_ZOVAK ? p.ItemCounts : p.Ammo)[c.slot] = 0;
  }
}

TEST_F(StatusTest, RingsLeaveASavedMark) {
  PlayerBlock.Rings = 3;
  RunStatus({}, 20);
  EXPECT_EQ(ProgressRecord.StoryBytes[0] & 1, 1);
}

TEST_F(StatusTest, QuitBoxAnswers) {
  UseScriptedKeys(true);
  SetScriptedKey(KeyJump, true);
  int before = KeyScriptFrame();
  EXPECT_EQ(ConfirmQuit(), 1);  // held on opening: yes at once
  EXPECT_EQ(KeyScriptFrame(), before);
  UseScriptedKeys(true);
  LoadKeyScript({{2, SCAN_DOWN, true}, {3, SCAN_DOWN, false}, {5, SCAN_ENTER, true}});
  Events.clear();
  EXPECT_EQ(ConfirmQuit(), 0);
  EXPECT_EQ(Count("s24"), 1);
}

TEST_F(StatusTest, TalkWaitRunsTheMessageAndUnlocks) {
  DialogueMessages[9] = "~?0RHI";
  TalkMessages[0] = 9;
  TalkRequest = 1;
  ResetDialogue();
  UseScriptedKeys(true);
  LoadKeyScript({{10, KeyJump, true}});
  WaitDialogue();
  EXPECT_EQ(TalkRequest, 0);
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_FALSE(DialogueBox.visible);
  DialogueMessages[9] = DialogueMessages[8];
}

TEST_F(StatusTest, AutomapScrollsAndWaitsForAFreshRecentrePress) {
  ResetLevelFixture(120, 120);
  CameraX = 800;
  CameraY = 600;
  UseScriptedKeys(true);
  LoadKeyScript({{0, KeyRecenter, true},
                 {0, SCAN_RIGHT, true},
                 {3, SCAN_RIGHT, false},
                 {5, KeyRecenter, false},
                 {7, KeyRecenter, true}});
  ShowAutomapScreen();
  EXPECT_EQ(KeyScriptFrame(), 7);
  EXPECT_EQ(AutomapX, 400 + 3);  // 16 pixels a cell, then a pixel a frame
  EXPECT_EQ(AutomapY, 300);
  EXPECT_EQ(Joined().find("s111") != std::string::npos, true);
}

}  // namespace

namespace {

TEST_F(StatusTest, GameOverWaitsForAFreshKeyOrTheMusicsEnd) {
  UseScriptedKeys(true);
  // A key held from the dying state does not end it; a new press does.
  MidiPos = 5;
  DeathKeyLatch = -1;
  LoadKeyScript({{0, KeyJump, true}, {3, KeyJump, false}, {6, KeyJump, true}});
  int before = KeyScriptFrame();
  ShowGameOver();
  EXPECT_EQ(KeyScriptFrame() - before, 6);
  EXPECT_EQ(DeathKeyLatch, 0);
  EXPECT_EQ(Count("s84"), 0);  // the picture waits for beat 16
  // Past beat 16 the picture shows once with its sound and voice; a finished
  // song ends the screen by itself.
  UseScriptedKeys(true);
  MidiPos = -20;
  Events.clear();
  ShowGameOver();
  EXPECT_EQ(Count("s84"), 0);
  MidiPos = 17;
  UseScriptedKeys(true);
  LoadKeyScript({{4, KeyJump, true}});
  Events.clear();
  ShowGameOver();
  EXPECT_EQ(Count("s84"), 1);
  EXPECT_EQ(Count("v19"), 1);
  MidiPos = -1;
}

}  // namespace
