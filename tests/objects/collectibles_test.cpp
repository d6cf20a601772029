// Pickups: item-box contents, the ring row, the placed charge, ammunition,
// cards, fruit, the power ring, the rifle and the tutorial item.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "level/pickups.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "media/dialogue.h"
#include "objects/familyfixture.h"
#include "objects/objs.h"
#include "objects/playerspot.h"
#include "shell/gameconfig.h"

namespace {

using PickupTest = FamilyTest;

// Each case puts a contents byte in the item box's last Make argument and runs the box until the
// HUD message appears. The message must take 24 runs, and the box must not reach state 255 before
// it. Contents 4 and 5 both give a life with sound 81. Contents 7 and 8 leave only the bare prefix
// and play nothing.
TEST_F(PickupTest, ItemBoxContentsRiseThenGiveWithoutATouch) {
  struct Case {
    uint8_t contents, param1;
    const char* text;
    std::vector<int> sounds;
  } cases[] = {
      {0, 0, "PICKED UP A FIRE SHIELD", {0}},
      {2, 0, "PICKED UP A WATER SHIELD", {0}},
      {3, 0, "PICKED UP A NUCLEAR SHIELD", {0}},
      {4, 0, "PICKED UP AN EXTRA LIFE!", {81}},
      {5, 0, "PICKED UP AN EXTRA LIFE!", {81}},
      {6, 4, "PICKED UP ZOVAK SHOE CHARGE-UP (+5)", {0}},
      {7, 0, "PICKED UP ", {}},
      {8, 0, "PICKED UP ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents);
    // Clearing the message matters because the loop below stops on a non-empty message, and a
    // leftover one from the previous case would end it at once.
    HudMessageText[0] = '\0';
    Events.clear();
    int32_t slot = Make(125, 300, 500, c.param1, c.contents);
    int runs = 0;
    // The bound of 100 makes a box that never gives its contents fail the run count instead of
    // hanging the test.
    while (HudMessageText[0] == '\0' && runs < 100) {
      // State 255 marks a box whose contents were given, so it must not appear while the message
      // is still empty.
      EXPECT_EQ(ObjectSlots[slot].state == 255, false);
      Run(slot);
      runs++;
    }
    const ObjectRecord& o = ObjectSlots[slot];
    EXPECT_EQ(runs, 24) << "8 a frame, a pixel slower every second frame";
    EXPECT_EQ(std::string(HudMessageText), c.text);
    EXPECT_EQ(Played(), c.sounds);
    // Together with the next check, this puts y in 429..436 after starting at 500.
    EXPECT_LE(o.y, 436);  // risen 64 pixels
    EXPECT_GT(o.y, 436 - 8);
    EXPECT_EQ(o.frame, c.contents);
    EXPECT_EQ(o.state, 255);
    EXPECT_EQ(o.touching, 0);
    // It stays a moment at the top, then goes.
    for (int i = 1; i < 25; i++) {
      Run(slot);
    }
    EXPECT_EQ(o.type, 125);
    Run(slot);
    EXPECT_EQ(o.type, 0);
  }
}

// The row's param2 holds one bit per 32-pixel column, and the hot spot takes the bit under it.
// With 5: offsets 0..31 clear bit 0 and leave 4; 32..63 find bit 1 unset and leave 5; 64..95 clear
// bit 2 and leave 1. Offsets outside 0..95, and y outside 43..125, take nothing.
TEST_F(PickupTest, RingRowGivesTheRingUnderTheHotSpot) {
  PlayerHotX = 160;
  struct Case {
    int offset;  // hot spot right of the row's x
    int32_t y;
    uint8_t left;
  } cases[] = {
      {0, 100, 4},   {31, 100, 4}, {32, 100, 5}, {63, 100, 5}, {64, 100, 1}, {95, 100, 1}, {-1, 100, 5},
      {256, 100, 5}, {0, 42, 5},   {0, 43, 4},   {0, 125, 4},  {0, 126, 5},  // the centre line below the
                                                                             // player's feet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    SCOPED_TRACE(c.y);
    Events.clear();
    // The row's x is 160 - offset, so the hot spot at 160 lies offset pixels right of the row.
    int32_t slot = Make(142, 160 - c.offset, c.y, 0, 5);
    Touch(slot);
    Run(slot);
    EXPECT_EQ(ObjectSlots[slot].param2, c.left);
    // Sound 0 plays only when a bit was actually cleared.
    EXPECT_EQ(Played(), c.left == 5 ? std::vector<int>{} : std::vector<int>{0});
    // Each case frees its slot, so the next Make starts from a fresh record.
    FreeObject(slot);
  }
  // Both rings taken one per frame; the empty row then goes.
  ProgressRecord.StoryBytes[0] = 0;
  int32_t slot = Make(142, 160, 100, 0, 5);
  Touch(slot);
  Run(slot);
  // Taking the first ring from this row sets bit 0 of StoryBytes[0], which was zeroed just before.
  EXPECT_EQ(ProgressRecord.StoryBytes[0] & 1, 1);
  // Moving the row 64 left puts the hot spot over the third column, so bit 2 of the remaining 4 is
  // taken and param2 drops to 0.
  ObjectSlots[slot].x -= 64;
  Run(slot);
  EXPECT_EQ(ObjectSlots[slot].param2, 0);
  EXPECT_EQ(ObjectSlots[slot].type, 142);
  // A row whose param2 has reached 0 is freed on the following run.
  Run(slot);
  EXPECT_EQ(ObjectSlots[slot].type, 0);
  // Off screen nothing is collected.
  slot = Make(142, 160, 100, 0, 1);
  // No Touch is made here, and the row's single ring must survive a run while onScreen is 0.
  ObjectSlots[slot].onScreen = 0;
  Run(slot);
  EXPECT_EQ(ObjectSlots[slot].param2, 1);
}

// The charge falls, stops on the tiles, beeps with sound 87 at runs 20, 60 and 100 (40 apart), and
// plays 88 at run 140. At run 200 it plays 79 and is replaced by projectile 198, placed 51 left of
// and 36 above its last position.
TEST_F(PickupTest, PlacedChargeFallsBeepsThreeTimesAndExplodes) {
  // Solid ground in the cell row from y 288.
  for (int x = 0; x < 400; x += 32) {
    SetTile(x, 300, 1);
  }
  int32_t slot = Make(197, 100, 100, 0, 1);
  std::vector<std::pair<int, int>> sounds;  // (run, sound)
  int32_t lastY = 0;
  int run = 1;
  // The loop also stops once the charge's type changes, so run ends one past the run that freed
  // it; hence run - 1.
  for (; run <= 300 && ObjectSlots[slot].type == 197; run++) {
    Events.clear();
    // y is read before each Run, so after the loop it holds the resting position from the last
    // frame the charge existed.
    lastY = ObjectSlots[slot].y;
    Run(slot);
    for (int id : Played()) {
      sounds.push_back({run, id});
    }
  }
  // Three beeps, the final tone, then the blast (the explosion shot sounds as it starts).
  std::vector<std::pair<int, int>> expected = {{20, 87}, {60, 87}, {100, 87}, {140, 88}, {200, 79}};
  EXPECT_EQ(sounds, expected);
  EXPECT_EQ(run - 1, 200);  // freed 60 frames after the last tone
  // Resting with the probe point inside the solid row.
  EXPECT_GE(lastY + 12, 288);
  EXPECT_LT(lastY + 12 - 20, 288);
  const ProjectileSlot& p = ProjectileSlots[0];
  EXPECT_EQ(p.type, 198);
  EXPECT_EQ(p.x, 100 - 51);
  EXPECT_EQ(p.y, lastY - 36);
}

// The ground at y 1200 lies far below the start at 0, so the charge falls long enough to reach its
// greatest per-frame step.
TEST_F(PickupTest, PlacedChargeFallsAtMostTwentyAFrame) {
  for (int x = 0; x < 400; x += 32) {
    SetTile(x, 1200, 1);
  }
  int32_t slot = Make(197, 100, 0, 0, 1);
  int32_t fastest = 0;
  for (int f = 0; f < 150; f++) {
    int32_t y = ObjectSlots[slot].y;
    Run(slot);
    if (ObjectSlots[slot].type != 197) {
      break;
    }
    fastest = std::max(fastest, ObjectSlots[slot].y - y);
  }
  EXPECT_EQ(fastest, 20);
}

// param2 2 makes a placed charge and 0 makes a pickup. While Lirae plays, the pickup stays and the
// charge is freed on its first run. While Zovak plays, the charge runs and its param2 becomes 1.
TEST_F(PickupTest, ExplosiveDependsOnWhoPlays) {
  int32_t charge = Make(197, 100, 100, 0, 2);
  int32_t pickup = Make(197, 200, 100, 0, 0);
  ActiveCharCopy = CHAR_LIRAE;
  Touch(pickup);
  Run(pickup);
  Run(charge);
  EXPECT_EQ(ObjectSlots[pickup].type, 197);  // the princess cannot take it
  EXPECT_EQ(ObjectSlots[charge].type, 0);    // nor does her level hold the charge
  ActiveCharCopy = CHAR_ZOVAK;
  charge = Make(197, 100, 100, 0, 2);
  Run(charge);
  EXPECT_EQ(ObjectSlots[charge].param2, 1);
  // No second Touch is made: the touch from Lirae's turn still gives the pickup once Zovak plays.
  Run(pickup);
  EXPECT_EQ(std::string(HudMessageText), "ZOVAK PICKED UP AN EXPLOSIVE!");
  EXPECT_EQ(Played(), std::vector<int>{80});
  EXPECT_EQ(ObjectSlots[pickup].type, 0);
}

TEST_F(PickupTest, AmmoCardsAndFruitByKind) {
  struct Case {
    uint16_t type;
    uint8_t param2;
    const char* text;
    std::vector<int> sounds;
    bool stays;
  } cases[] = {
      {431, 0, "PICKED UP LASER CHARGE PACK (+7)", {0}, false},
      {431, 2, "PICKED UP ION CHARGE PACK (+50)", {0}, false},
      {431, 3, "PICKED UP ", {0}, false},
      {431, 7, "??? UNKNOWN AMMO PICKUP ???", {}, true},
      {83, 1, "PICKED UP LEVEL 2 ACCESS CARD!", {81}, false},
      {83, 3, "", {}, true},
      {272, 3, "PICKED UP HEALTH FRUIT (75%)", {0}, true},
      {272, 5, "", {}, true},
  };
  for (const Case& c : cases) {
    // The trace key joins type and kind, so type 431 with param2 7 shows as 431007.
    SCOPED_TRACE(c.type * 1000 + c.param2);
    HudMessageText[0] = '\0';
    Events.clear();
    int32_t slot = Make(c.type, 100, 100, 0, c.param2);
    Run(slot);
    EXPECT_EQ(std::string(HudMessageText), "");  // nothing until touched
    Touch(slot);
    Run(slot);
    EXPECT_EQ(std::string(HudMessageText), c.text);
    EXPECT_EQ(Played(), c.sounds);
    EXPECT_EQ(ObjectSlots[slot].type != 0, c.stays);
    FreeObject(slot);
  }
  // A picked plant stays and no longer reacts.
  int32_t plant = Make(272, 100, 100, 0, 2);
  Touch(plant);
  Run(plant);
  EXPECT_EQ(ObjectSlots[plant].param2, 0);
  Events.clear();
  Run(plant);
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(ObjectSlots[plant].type, 272);
}

// A fruit of size s adds one to StoredItems[s + 3], so size 1 counts in index 4 and size 4 in
// index 7. Every other counter keeps the value seeded below.
TEST_F(PickupTest, FruitGoesIntoTheStoredCounterOfItsSize) {
  uint16_t kept[std::size(PlayerBlock.StoredItems)];
  // PlayerBlock is shared state, so its counters are saved here and copied back at the end.
  std::copy(std::begin(PlayerBlock.StoredItems), std::end(PlayerBlock.StoredItems), kept);
  for (uint8_t size = 1; size <= 4; size++) {
    SCOPED_TRACE(size);
    // Counters as earlier pickups left them.
    for (size_t i = 0; i < std::size(PlayerBlock.StoredItems); i++) {
      PlayerBlock.StoredItems[i] = static_cast<uint16_t>(i + 1);
    }
    int32_t plant = Make(272, 100, 100, 0, size);
    Touch(plant);
    Run(plant);
    Run(plant);  // picked: a second touch gives nothing
    for (size_t i = 0; i < std::size(PlayerBlock.StoredItems); i++) {
      EXPECT_EQ(PlayerBlock.StoredItems[i], i + 1 + (i == size + 3u ? 1 : 0)) << i;
    }
    FreeObject(plant);
  }
  std::copy(std::begin(kept), std::end(kept), PlayerBlock.StoredItems);
}

// A power ring touched by Lirae shows a message, plays 69, leaves PowerRingRequest at 0 and is
// freed. Touched by Zovak, it sets PowerRingRequest to -1. The rifle is taken only on touch, and
// taking it sets bit 8 of StoryBytes[0].
TEST_F(PickupTest, PowerRingAndRifleByCharacter) {
  ActiveCharCopy = CHAR_LIRAE;
  PowerRingRequest = 0;
  int32_t ring = Make(77, 100, 100, 0, 0);
  Touch(ring);
  Run(ring);
  EXPECT_EQ(std::string(HudMessageText), "RINGS ONLY WORK FOR ZOVAK");
  EXPECT_EQ(Played(), std::vector<int>{69});
  EXPECT_EQ(PowerRingRequest, 0);
  EXPECT_EQ(ObjectSlots[ring].type, 0);

  int32_t rifle = Make(236, 100, 100, 0, 0);
  Run(rifle);
  EXPECT_EQ(ObjectSlots[rifle].type, 236);
  Touch(rifle);
  Run(rifle);
  EXPECT_EQ(std::string(HudMessageText), "PICKED UP LASER RIFLE");
  EXPECT_EQ(ProgressRecord.StoryBytes[0] & 8, 8);
  EXPECT_EQ(ObjectSlots[rifle].type, 0);
  // Never again for her, never for him.
  rifle = Make(236, 100, 100, 0, 0);
  // With bit 8 already set, a new rifle is freed on its first run without a touch.
  Run(rifle);
  EXPECT_EQ(ObjectSlots[rifle].type, 0);
  ProgressRecord.StoryBytes[0] = 0;
  ActiveCharCopy = CHAR_ZOVAK;
  // Under Zovak the rifle is freed on its first run even with StoryBytes[0] cleared.
  rifle = Make(236, 100, 100, 0, 0);
  Run(rifle);
  EXPECT_EQ(ObjectSlots[rifle].type, 0);

  ring = Make(77, 100, 100, 0, 0);
  Touch(ring);
  Run(ring);
  EXPECT_EQ(PowerRingRequest, -1);
  EXPECT_EQ(ObjectSlots[ring].type, 0);
  PowerRingRequest = 0;
}

// With InputLockAll set, the item's first run puts it in state 1 and keeps it. Once DemoPlayback
// is set, the next run frees it, clears InputLockAll and leaves bit 4 of StoryBytes[0] unset.
TEST_F(PickupTest, TutorialItemInPlayAndInADemo) {
  int32_t item = Make(14, 100, 100, 0, 0);
  InputLockAll = -1;
  Run(item);
  EXPECT_EQ(ObjectSlots[item].state, 1);  // showing its message
  EXPECT_EQ(ObjectSlots[item].type, 14);
  DemoPlayback = -1;
  Run(item);
  EXPECT_EQ(ObjectSlots[item].type, 0);
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_EQ(ProgressRecord.StoryBytes[0] & 4, 0);  // not seen: shown again next game
  DemoPlayback = 0;
  // Once seen, a level's item goes on its first run.
  ProgressRecord.StoryBytes[0] = 4;
  item = Make(14, 100, 100, 0, 0);
  Run(item);
  EXPECT_EQ(ObjectSlots[item].type, 0);
}

}  // namespace

// What each pickup gives, met as in play: the player walks onto it (or breaks
// the crate that holds it) and the passes run; the draw pass finds the touch.
TEST_F(PickupTest, WhatEachPickupGivesThePlayer) {
  // The Counter value picks which PlayerBlock field the count lambda reads. POINTS reads as 0, so
  // those cases check only the score. CARDS reads 0 or 1, so a card gains exactly 1.
  enum Counter { POINTS, AMMO, ITEMS, STORED, LIVES, RINGS, CARDS, POWER };
  struct Case {
    const char* name;
    uint16_t type;
    uint8_t param1, param2, character;
    Counter counter;
    int index, gain;
    int32_t points;
  } cases[] = {
      {"fire shield in a crate", 12, 0, 0, CHAR_ZOVAK, STORED, 0, 1, 10},
      {"water shield in a crate", 12, 0, 2, CHAR_LIRAE, STORED, 2, 1, 10},
      {"extra life in a crate", 12, 0, 4, CHAR_ZOVAK, LIVES, 0, 1, 0},
      {"shoe charge-up in a crate", 12, 4, 6, CHAR_ZOVAK, ITEMS, 0, 5, 10},
      {"ring of a row", 142, 0, 1, CHAR_ZOVAK, RINGS, 0, 1, 0},
      {"power ring for the hero", 77, 0, 0, CHAR_ZOVAK, POWER, 0, 1, 0},
      {"power ring for the princess", 77, 0, 0, CHAR_LIRAE, POINTS, 0, 0, 1000},
      {"access card", 83, 0, 1, CHAR_ZOVAK, CARDS, 1, 1, 0},
      {"laser rifle", 236, 0, 0, CHAR_LIRAE, AMMO, 1, 25, 500},
      {"laser charge pack", 431, 0, 0, CHAR_LIRAE, AMMO, 1, 7, 0},
      {"fuel cell", 431, 0, 1, CHAR_LIRAE, AMMO, 2, 5, 0},
      {"ion charge pack", 431, 0, 2, CHAR_LIRAE, AMMO, 3, 50, 0},
      {"health fruit", 272, 0, 3, CHAR_LIRAE, STORED, 6, 1, 0},
      {"explosive", 197, 0, 0, CHAR_ZOVAK, ITEMS, 1, 1, 0},
      {"tutorial item, a unit each of 40 frames", 14, 0, 0, CHAR_LIRAE, AMMO, 0, 40, 0},
  };
  auto count = [](Counter c, int i) -> int32_t {
    const PlayerBlockRecord& p = PlayerBlock;
    switch (c) {
      case AMMO:
        return p.Ammo[i];
      case ITEMS:
        return p.ItemCounts[i];
      case STORED:
        return p.StoredItems[i];
      case LIVES:
        return p.Lives;
      case RINGS:
        return p.Rings;
      case CARDS:
        return p.AccessCards[i] != 0;
      case POWER:
        return p.InvincibleTimer;
      default:
        return 0;
    }
  };
  // Every case restarts from this snapshot, so gains from earlier cases cannot leak into later
  // ones.
  PlayerBlockRecord kept = PlayerBlock;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearObjectSlots();
    PlayerBlock = kept;
    // Both the block's active character and the copy are set, since the pickups read
    // ActiveCharCopy.
    PlayerBlock.ActiveCharacter = ActiveCharCopy = c.character;
    PlayerBlock.InvincibleTimer = 0;
    PlayerBlock.Lives = 3;
    PlayerBlock.Score[c.character] = 0;
    PowerRingRequest = 0;
    ProgressRecord.StoryBytes[0] = 0;
    // The hero breaks crates by attacking them; a pickup lies at his feet.
    PlayerAttacking = c.type == 12 ? -1 : 0;
    PlayerAttackPower = 5;
    StandPlayerAt(1000, 500);
    RunFrame();  // the frame before: the player is there
    SizeFromTable(c.type);
    // The sprite size loaded from the table is used to centre the object on the point where the
    // player stands.
    int32_t x = 1000 - SpriteDefs[c.type].w / 2;
    int32_t y = 500 - SpriteDefs[c.type].h / 2;
    if (c.type == 142) {
      x = 1000 - 8;  // the first ring's middle over the hot spot
      y = 500 - 40;
    }
    Make(c.type, x, y, c.param1, c.param2);
    SetUpAll();
    int32_t before = count(c.counter, c.index);
    for (int f = 0; f < 40; f++) {
      RunFrame();
    }
    // 40 frames are run, and the gain is read as the field's change over them.
    EXPECT_EQ(count(c.counter, c.index) - before, c.gain);
    // The score was zeroed before, so this is the score from this pickup alone: 10 for shields and
    // the charge-up, 500 for the rifle, 1000 for Lirae's ring.
    EXPECT_EQ(PlayerBlock.Score[c.character], c.points);
  }
  // Attack, power-ring, input-lock and dialogue state are global, so they are reset for the tests
  // that follow.
  PlayerAttacking = 0;
  PlayerAttackPower = 0;
  PowerRingRequest = 0;
  InputLockAll = 0;
  ResetDialogue();
  PlayerBlock = kept;
}
