// The blocking screens: the status screen's cursor, equipping and stored
// items, the quit box, the talk wait and the automap, driven by key scripts.
#include "level/status.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "level/hud.h"
#include "level/levelfixture.h"
#include "level/levelstate.h"
#include "level/loadlevel.h"
#include "level/player.h"
#include "level/player_fixture.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "media/dialogue.h"
#include "media/midi.h"
#include "media/palette.h"
#include "media/sprites.h"
#include "objects/talk.h"
#include "objects/vehicles.h"
#include "platform/timer.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/text.h"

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
    // Air for the screens under water: the three-second air tick must not
    // drown the player whatever the seconds counter holds.
    PlayerBlock.Air = PlayerBlock.AirMax = 200;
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

  // What a presented frame showed, by key-script frame.
  struct Snap {
    std::vector<uint8_t> pixels;  // 320 x 200
    PALETTE palette;
    struct Placed {
      int x, y, frame;
    };
    std::vector<Placed> sprites;  // each sprite record's last placement
  };
  static std::map<int, Snap> Snaps;
  static void TakeSnap() {
    Snap& s = Snaps[KeyScriptFrame()];
    s.pixels.resize(320 * 200);
    for (int y = 0; y < 200; y++) {
      for (int x = 0; x < 320; x++) {
        s.pixels[y * 320 + x] = static_cast<uint8_t>(getpixel(buffer, x, y));
      }
    }
    get_palette(s.palette);
    s.sprites.clear();
    for (const SpriteRecord& r : SpriteRecords) {
      s.sprites.push_back({r.x, r.y, r.frame});
    }
  }
  static const Snap& SnapAt(int frame) {
    auto it = Snaps.find(frame);
    EXPECT_NE(it, Snaps.end()) << "no picture of frame " << frame;
    static const Snap kNone{std::vector<uint8_t>(320 * 200, 0), {}, std::vector<Snap::Placed>(kSpriteCount)};
    return it != Snaps.end() ? it->second : kNone;
  }
  // The status screen over a plain frame of colour kBack, with the sprite
  // font loaded and every other picture of the screen left out, so that
  // texts and placements stand alone.
  static constexpr int kBack = 200;
  static void PlainStatusSprites() {
    for (int id : {8, 9, 10, 11}) {
      FakeLoadSprite(id);
    }
    for (int id : {14, 27, 28, 55, 56, 83, 96, 125, 142, 197, 236, 273, 432, 433}) {
      SpriteRecord& r = SpriteRecords[id];
      FreeSpriteFrames(&r);
      ObjectBehaviour keep = r.behaviour;
      r = SpriteRecord{};
      r.behaviour = keep;
      r.x = -1000;
    }
    clear_to_color(buffer, kBack);
  }
  // True when the text drawn at (x, y) is on the frame, glyph for glyph.
  static bool ShowsText(const Snap& s, int x, int y, const char* text, int highlight = 1) {
    BITMAP* ref = create_bitmap(320, 200);
    clear_to_color(ref, 255);
    BITMAP* keep = buffer;
    buffer = ref;
    DrawSpriteText(x, y, text, highlight);
    buffer = keep;
    int glyphPixels = 0;
    bool same = true;
    for (int py = 0; py < 200 && same; py++) {
      for (int px = 0; px < 320; px++) {
        int c = getpixel(ref, px, py);
        if (c != 255) {
          glyphPixels++;
          same = same && s.pixels[py * 320 + px] == c;
        }
      }
    }
    destroy_bitmap(ref);
    return same && glyphPixels > 0;
  }
  // True when the rectangle shows nothing but the frozen frame.
  static bool Blank(const Snap& s, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; y++) {
      for (int x = x0; x <= x1; x++) {
        if (s.pixels[y * 320 + x] != kBack) {
          return false;
        }
      }
    }
    return true;
  }
};

std::map<int, StatusTest::Snap> StatusTest::Snaps;

// The panel stands at y 30 from frame 16 on.
constexpr int kPanelY = 30;

TEST_F(StatusTest, CursorMovesAndWraps) {
  struct Case {
    uint8_t from;
    int key;
    uint8_t to;
  } cases[] = {
      {8, SCAN_UP, 0},    {8, SCAN_DOWN, 0},  {3, SCAN_DOWN, 11},   {15, SCAN_RIGHT, 0}, {0, SCAN_LEFT, 0},
      {7, SCAN_RIGHT, 8}, {8, SCAN_LEFT, 7},  {14, SCAN_RIGHT, 15}, {15, SCAN_LEFT, 14}, {15, SCAN_UP, 7},
      {15, SCAN_DOWN, 7}, {1, SCAN_LEFT, 0},  {0, SCAN_RIGHT, 1},   {0, SCAN_UP, 8},     {0, SCAN_DOWN, 8},
      {7, SCAN_UP, 15},   {7, SCAN_DOWN, 15}, {7, SCAN_LEFT, 6},    {8, SCAN_RIGHT, 9},
  };
  for (const Case& c : cases) {
    StatusCursor = c.from;
    RunStatus({{20, c.key, true}, {21, c.key, false}});
    EXPECT_EQ(StatusCursor, c.to) << int(c.from) << " " << c.key;
    EXPECT_EQ(Count("s24"), 1);
    EXPECT_EQ(Count("s110"), 2);  // opening and closing
  }
}

// The cursor stays where it was left within a level; the next level opens
// the screen on the first slot again.
TEST_F(StatusTest, EachLevelOpensOnTheFirstSlot) {
  PlayerBlockRecord& p = PlayerBlock;
  p.ActiveCharacter = CHAR_ZOVAK;
  p.ItemCounts[0] = 1;
  p.ItemCounts[1] = 1;
  RunStatus({{20, SCAN_RIGHT, true}, {21, SCAN_RIGHT, false}});
  RunStatus({{20, SCAN_ENTER, true}, {21, SCAN_ENTER, false}});
  EXPECT_EQ(p.EquippedItem, 2);
  ResetLevelState();
  RunStatus({{20, SCAN_ENTER, true}, {21, SCAN_ENTER, false}});
  EXPECT_EQ(p.EquippedItem, 1);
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

TEST_F(StatusTest, PanelSlidesInTenAFrameAndOutAfterTheEquipKey) {
  Snaps.clear();
  {
    FrameWatch watch(TakeSnap);
    RunStatus({}, 20);
  }
  // Frames 0..34 are shown; the one that would stand at 180 is not.
  EXPECT_EQ(KeyScriptFrame(), 35);
  // (A tick left pending by an earlier fade lets frame 0, and maybe 1, pass unwatched.)
  for (int k = 2; k <= 34; k++) {
    int want = k <= 16 ? 190 - 10 * k : k <= 20 ? 30 : 30 + 10 * (k - 20);
    EXPECT_EQ(SnapAt(k).sprites[27].y, want) << "frame " << k;
    EXPECT_EQ(SnapAt(k).sprites[27].x, 19) << "frame " << k;
  }
  EXPECT_EQ(Count("s110"), 2);
  Snaps.clear();
}

TEST_F(StatusTest, CharacterTextsAndTheLastLevel) {
  struct Case {
    int character;
    uint8_t level;
    const char* lv;
    const char* spow;  // nullptr: none
    const char* next;  // nullptr: neither line
  } cases[] = {
      {CHAR_ZOVAK, 4, "LV: 5", "SPOW: 3", "+1234"},
      {CHAR_LIRAE, 4, "LV: 5", nullptr, "+1234"},
      {CHAR_ZOVAK, 98, "LV: 99", "SPOW: 3", "+1234"},
      {CHAR_ZOVAK, 99, "LV: 100", "SPOW: 3", nullptr},
      {CHAR_LIRAE, 99, "LV: 100", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.character << " level " << int{c.level});
    PlainStatusSprites();
    PlayerBlockRecord& p = PlayerBlock;
    p.ActiveCharacter = c.character;
    p.PlayerLevel[c.character] = c.level;
    p.AttackPower = 3;
    p.Score[c.character] = 8766;
    NextLevelScore[c.character] = 10000;
    p.Health[c.character] = 17;
    p.MaxHealth[c.character] = 30;
    Snaps.clear();
    {
      FrameWatch watch(TakeSnap);
      RunStatus({}, 20);
    }
    const Snap& s = SnapAt(18);
    const int P = kPanelY;
    EXPECT_TRUE(ShowsText(s, 33, P + 99, c.lv));
    EXPECT_TRUE(ShowsText(s, 33, P + 107, "17/30"));
    if (c.spow != nullptr) {
      EXPECT_TRUE(ShowsText(s, 33, P + 115, c.spow));
    } else {
      EXPECT_TRUE(Blank(s, 19, P + 115, 140, P + 122));
    }
    if (c.next != nullptr) {
      EXPECT_TRUE(ShowsText(s, 33, P + 147, c.next));
      EXPECT_TRUE(ShowsText(s, 33, P + 155, "FOR NEXT"));
    } else {
      EXPECT_TRUE(Blank(s, 19, P + 140, 140, P + 165));
    }
    NextLevelScore[c.character] = 0;
  }
  Snaps.clear();
}

TEST_F(StatusTest, LowHealthBlinksOnBitThree) {
  struct Case {
    uint16_t health, max;
    bool blinks;
  } cases[] = {{5, 40, true}, {9, 40, true}, {10, 40, false}, {8, 39, true}, {9, 39, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.health << "/" << c.max);
    PlainStatusSprites();
    PlayerBlock.Health[0] = c.health;
    PlayerBlock.MaxHealth[0] = c.max;
    StatusBlink = 0;
    Snaps.clear();
    {
      FrameWatch watch(TakeSnap);
      RunStatus({}, 45);
    }
    const std::string text = std::to_string(c.health) + "/" + std::to_string(c.max);
    // Frame k draws with the blink counter at k.
    for (int k = 16; k <= 44; k++) {
      bool shown = ShowsText(SnapAt(k), 33, kPanelY + 107, text.c_str());
      EXPECT_EQ(shown, !c.blinks || (k & 8) != 0) << "frame " << k;
    }
  }
  Snaps.clear();
}

TEST_F(StatusTest, FirstRowOfEachCharacter) {
  PlayerBlockRecord& p = PlayerBlock;
  // The princess: weapons 1, 2 and 4; the second equipped; no count for
  // the ray gun.
  PlainStatusSprites();
  p.ActiveCharacter = CHAR_LIRAE;
  p.Ammo[0] = 1;
  p.Ammo[1] = 25;
  p.Ammo[3] = 2000;
  p.EquippedWeapon = 2;
  StatusBlink = 30;  // the cursor box is not drawn: the slot box's last place is the mark
  Snaps.clear();
  {
    FrameWatch watch(TakeSnap);
    RunStatus({}, 20);
  }
  const Snap& s = SnapAt(18);
  const int P = kPanelY;
  const struct {
    int sprite, x, y;
  } icons[] = {{14, 33 + 8, P + 12 + 9}, {236, 65 - 1, P + 12 - 16}, {433, 129 - 1, P + 12 - 16}};
  for (const auto& icon : icons) {
    EXPECT_EQ(s.sprites[icon.sprite].x, icon.x) << icon.sprite;
    EXPECT_EQ(s.sprites[icon.sprite].y, icon.y) << icon.sprite;
    EXPECT_EQ(s.sprites[icon.sprite].frame, 0) << icon.sprite;
  }
  EXPECT_EQ(s.sprites[432].x, -1000);  // no flame fuel: no icon
  EXPECT_EQ(s.sprites[28].x, 65);
  EXPECT_EQ(s.sprites[28].y, P + 12);
  EXPECT_EQ(s.sprites[28].frame, 1);
  EXPECT_TRUE(ShowsText(s, 65, P + 36, "25"));
  EXPECT_TRUE(ShowsText(s, 129, P + 36, "2000"));
  EXPECT_TRUE(Blank(s, 19, P + 36, 64, P + 42));
  EXPECT_TRUE(Blank(s, 97, P + 36, 128, P + 42));

  // The hero: every count, right of the icon.
  PlainStatusSprites();
  p.ActiveCharacter = CHAR_ZOVAK;
  p.ItemCounts[0] = 1;
  p.ItemCounts[1] = 7;
  p.EquippedItem = 1;
  Snaps.clear();
  {
    FrameWatch watch(TakeSnap);
    RunStatus({}, 20);
  }
  const Snap& h = SnapAt(18);
  EXPECT_EQ(h.sprites[ItemIconSprites[0]].x, 33 + 8);
  EXPECT_EQ(h.sprites[ItemIconSprites[0]].y, P + 12 + 9);
  EXPECT_EQ(h.sprites[ItemIconSprites[1]].x, 65 - 1);
  EXPECT_EQ(h.sprites[ItemIconSprites[1]].y, P + 12 + 8);
  EXPECT_EQ(h.sprites[28].x, 33);
  EXPECT_EQ(h.sprites[28].frame, 1);
  EXPECT_TRUE(ShowsText(h, 49, P + 36, "1"));
  EXPECT_TRUE(ShowsText(h, 81, P + 36, "7"));
  Snaps.clear();
}

TEST_F(StatusTest, SecondRowUsesAndRefusals) {
  enum { UNDER_WATER = 1, NO_ITEMS = 2 };
  struct Case {
    const char* name;
    uint8_t cursor;
    int flags;
    uint16_t health;  // of 46
    bool refused;
    uint8_t shield;
    uint16_t healthAfter;
    const char* sound;
  } cases[] = {
      {"fire shield", 8, 0, 46, false, SHIELD_FIRE, 46, "s76"},
      {"lightning shield", 9, 0, 46, false, SHIELD_LIGHTNING, 46, "s43"},
      {"lightning shield under water", 9, UNDER_WATER, 46, true, SHIELD_NONE, 46, "s50"},
      {"water shield under water", 10, UNDER_WATER, 46, false, SHIELD_WATER, 46, "s5"},
      {"nuclear shield under water", 11, UNDER_WATER, 46, false, SHIELD_NUCLEAR, 46, "s12"},
      {"fire shield, no items", 8, NO_ITEMS, 46, true, SHIELD_NONE, 46, "s50"},
      {"lightning shield, no items", 9, NO_ITEMS, 46, true, SHIELD_NONE, 46, "s50"},
      {"water shield, no items", 10, NO_ITEMS, 46, true, SHIELD_NONE, 46, "s50"},
      {"nuclear shield, no items", 11, NO_ITEMS, 46, true, SHIELD_NONE, 46, "s50"},
      {"weak fruit", 12, 0, 1, false, SHIELD_NONE, 1 + 11, nullptr},
      {"normal fruit", 13, 0, 1, false, SHIELD_NONE, 1 + 23, nullptr},
      {"premium fruit", 14, 0, 1, false, SHIELD_NONE, 1 + 33, nullptr},  // 3 x (46 / 4)
      {"premium fruit, no items", 14, NO_ITEMS, 1, false, SHIELD_NONE, 1 + 33, nullptr},
      {"normal fruit near the top", 13, 0, 40, false, SHIELD_NONE, 46, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerBlockRecord& p = PlayerBlock;
    p.ActiveCharacter = CHAR_ZOVAK;
    p.ShieldType = SHIELD_NONE;
    p.MaxHealth[0] = 46;
    p.Health[0] = c.health;
    p.StoredItems[c.cursor - 8] = 1;
    p.LevelFlagNoItems = c.flags & NO_ITEMS ? -1 : 0;
    UnderwaterFlag = c.flags & UNDER_WATER ? -1 : 0;
    StatusCursor = c.cursor;
    RunStatus({{20, SCAN_ENTER, true}, {22, SCAN_ENTER, false}});
    EXPECT_EQ(p.StoredItems[c.cursor - 8], c.refused ? 1 : 0);
    EXPECT_EQ(p.ShieldType, c.shield);
    EXPECT_EQ(p.Health[0], c.healthAfter);
    if (c.sound != nullptr) {
      EXPECT_EQ(Count(c.sound), 1);
    }
    EXPECT_EQ(Count("s50"), c.refused ? 1 : 0);
    p.StoredItems[c.cursor - 8] = 0;
  }
  PlayerBlock.LevelFlagNoItems = 0;
  UnderwaterFlag = 0;
}

TEST_F(StatusTest, QuitBoxDarkensAllButTheFontColours) {
  PALETTE pal;
  for (int i = 0; i < PAL_SIZE; i++) {
    pal[i] = RGB{40, 33, static_cast<unsigned char>(i % 2 == 0 ? 32 : 63), 0};
  }
  InstallPalette(pal);
  UseScriptedKeys(true);
  LoadKeyScript({{4, SCAN_DOWN, true}, {5, SCAN_DOWN, false}, {6, SCAN_ENTER, true}});
  Snaps.clear();
  {
    FrameWatch watch(TakeSnap);
    EXPECT_EQ(ConfirmQuit(), 0);
  }
  for (int frame : {2, 5}) {
    const Snap& s = SnapAt(frame);
    for (int i = 0; i < PAL_SIZE; i++) {
      const bool kept = i >= 64 && i <= 79;
      const RGB want = kept ? pal[i] : RGB{8, 1, static_cast<unsigned char>(i % 2 == 0 ? 0 : 31), 0};
      ASSERT_EQ(s.palette[i].r, want.r) << "frame " << frame << " entry " << i;
      ASSERT_EQ(s.palette[i].g, want.g) << "frame " << frame << " entry " << i;
      ASSERT_EQ(s.palette[i].b, want.b) << "frame " << frame << " entry " << i;
    }
  }
  // Put back on leaving.
  PALETTE after;
  get_palette(after);
  for (int i = 0; i < PAL_SIZE; i++) {
    ASSERT_EQ(after[i].r, pal[i].r) << i;
    ASSERT_EQ(after[i].b, pal[i].b) << i;
  }
  Snaps.clear();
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

// Opened during a ride that holds the move keys, the box still answers NO
// with the arrows and the jump key; the hold is there again afterwards.
TEST_F(StatusTest, QuitBoxAnswersNoWhileARideHoldsTheMoveKeys) {
  InputLockMove = -1;
  UseScriptedKeys(true);
  LoadKeyScript({{2, SCAN_DOWN, true}, {3, SCAN_DOWN, false}, {5, KeyJump, true}, {8, SCAN_ENTER, true}});
  EXPECT_EQ(ConfirmQuit(), 0);
  EXPECT_EQ(InputLockMove, -1);
  InputLockMove = 0;
}

// The two answers are the box's ends: Up on YES and Down on NO do nothing and
// sound nothing.
TEST_F(StatusTest, QuitBoxStopsAtYesAndAtNo) {
  constexpr int U = SCAN_UP, D = SCAN_DOWN;
  struct Case {
    std::vector<int> keys;
    int answer;
    int moves;
  } cases[] = {
      {{}, 1, 0}, {{U}, 1, 0}, {{D}, 0, 1}, {{D, D}, 0, 1}, {{D, U}, 1, 2}, {{D, U, U}, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keys.size() << " taps");
    std::vector<KeyScriptEvent> events;
    int frame = 2;
    for (int k : c.keys) {
      events.push_back({frame, k, true});
      events.push_back({frame + 1, k, false});
      frame += 2;
    }
    events.push_back({frame, SCAN_ENTER, true});
    UseScriptedKeys(true);
    LoadKeyScript(events);
    Events.clear();
    EXPECT_EQ(ConfirmQuit(), c.answer);
    EXPECT_EQ(Count("s24"), c.moves);
  }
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

// The automap's view stops at the world's scroll limits on all four sides:
// an arrow held three frames from the edge, or one frame from a pixel short
// of it, ends on the edge.
TEST_F(StatusTest, AutomapStopsAtEachEdge) {
  ResetLevelFixture(120, 120);
  const int32_t maxX = CameraLimits.maxX;
  const int32_t maxY = CameraLimits.maxY;
  ASSERT_GT(maxX, 100);
  ASSERT_GT(maxY, 100);
  struct Case {
    int32_t x, y;  // the view on opening
    int key;
    int frames;
    int32_t wantX, wantY;
  } cases[] = {
      {0, 50, SCAN_LEFT, 3, 0, 50},        {1, 50, SCAN_LEFT, 1, 0, 50},
      {maxX, 50, SCAN_RIGHT, 3, maxX, 50}, {maxX - 1, 50, SCAN_RIGHT, 1, maxX, 50},
      {50, 0, SCAN_UP, 3, 50, 0},          {50, 1, SCAN_UP, 1, 50, 0},
      {50, maxY, SCAN_DOWN, 3, 50, maxY},  {50, maxY - 1, SCAN_DOWN, 1, 50, maxY},
      {0, 50, SCAN_RIGHT, 1, 1, 50},       {maxX, 50, SCAN_LEFT, 1, maxX - 1, 50},
      {50, 0, SCAN_DOWN, 1, 50, 1},        {50, maxY, SCAN_UP, 1, 50, maxY - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.x << "," << c.y << " key " << c.key);
    CameraX = c.x * 2;
    CameraY = c.y * 2;
    UseScriptedKeys(true);
    LoadKeyScript({{1, c.key, true}, {1 + c.frames, c.key, false}, {4 + c.frames, KeyRecenter, true}});
    ShowAutomapScreen();
    EXPECT_EQ(AutomapX, c.wantX);
    EXPECT_EQ(AutomapY, c.wantY);
  }
  CameraX = CameraY = 0;
}

}  // namespace

namespace {

// The game over's song ends on frame 10 of a run; the screen sees it on the
// next frame.
void EndTheSongOnFrameTen() {
  if (KeyScriptFrame() >= 10) {
    MidiPos = -1;
  }
}

// The picture waits until the song has passed beat 16; a key counts from
// beat 2 on.
TEST_F(StatusTest, GameOverPictureAndKeysFollowTheSongsBeat) {
  struct Case {
    int beat;
    int pictures;
    int endsOn;
  } cases[] = {{16, 0, 4}, {17, 1, 4}, {1, 0, 11}, {2, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beat);
    UseScriptedKeys(true);
    StopMidi();  // the last run's title song: the beat stands still here
    MidiPos = c.beat;
    DeathKeyLatch = 0;
    LoadKeyScript({{4, KeyJump, true}});
    Events.clear();
    const int tick = TickFlag;
    {
      FrameWatch watch(EndTheSongOnFrameTen);
      ShowGameOver();
    }
    TickFlag = tick;
    EXPECT_EQ(KeyScriptFrame(), c.endsOn);
    EXPECT_EQ(Count("s84"), c.pictures);
  }
  MidiPos = -1;
}

TEST_F(StatusTest, GameOverBlackensTheTopColoursWhenTheFrameHasSlidTwoHundredRows) {
  PALETTE pal;
  for (int i = 0; i < PAL_SIZE; i++) {
    pal[i] = RGB{30, 30, 30, 0};
  }
  InstallPalette(pal);
  UseScriptedKeys(true);
  MidiPos = 5;  // before the picture's beat; keys count
  DeathKeyLatch = 0;
  LoadKeyScript({{205, KeyJump, true}});
  Snaps.clear();
  const int tick = TickFlag;
  {
    FrameWatch watch(TakeSnap);
    ShowGameOver();
  }
  TickFlag = tick;  // the closing fade's clock steps leave a tick behind
  EXPECT_EQ(KeyScriptFrame(), 205);
  // Red all along (the grey made red), entries 192..255 black from the
  // frame on which the counter stands at -120.
  // (The opening fade leaves the clock's tick set: frame 0 and maybe 1 pass unwatched.)
  for (int k = 2; k <= 204; k++) {
    const Snap& s = SnapAt(k);
    EXPECT_EQ(s.palette[191].r, 30) << "frame " << k;
    EXPECT_EQ(s.palette[191].g, 0) << "frame " << k;
    EXPECT_EQ(s.palette[192].r, k >= 200 ? 0 : 30) << "frame " << k;
    EXPECT_EQ(s.palette[255].r, k >= 200 ? 0 : 30) << "frame " << k;
  }
  MidiPos = -1;
  Snaps.clear();
}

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
