// The stand-in boss levels, played through the real play loop for 3,000
// frames from one seed with scripted keys: each boss is fought to its
// defeat (the reflector, which outlasts a run, until it has been hurt), and
// a second run matches the first frame by frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "level/hud.h"
#include "level/player.h"
#include "level/playrun.h"
#include "objects/objs.h"
#include "support/headless.h"

namespace {

constexpr int kFrames = 3000;

// What becomes of the bosses by the check frame.
enum Outcome { GONE, INERT, HURT };

struct BossLevel {
  int level;
  std::string keys;
  std::vector<uint16_t> bosses;  // types fought
  Outcome outcome;
  int checkFrame;
};

std::string Jumps(int first, int last, int every, int length) {
  std::string s;
  for (int f = first; f + length <= last; f += every) {
    s += "jump " + std::to_string(f) + "-" + std::to_string(f + length - 1) + "\n";
  }
  return s;
}

// The key scripts count every frame shown, the status screen's too.
const BossLevel kLevels[] = {
    // The princess takes her gun from the status screen, lures the walker
    // out, backs off beyond its left turn and shoots crouching.
    {73,
     "enter 30-32\nenter 60-62\nenter 90-92\nequip 105-107\nenter 130-132\nequip 140-142\n"
     "right 161-245\nleft 246-360\nright 361-362\ndown 365-2999\nitem 365-2999\n",
     {72},
     GONE,
     kFrames},
    // The hero jumps at the flyer whenever it passes.
    {74, Jumps(5, kFrames, 30, 12), {80}, GONE, kFrames},
    // The hero puts on the stored fire shield and steps out from under the
    // reflector's landing: its volley comes back at it. Forty such hits take
    // far longer than one run, so the check is early.
    {75, "equip 30-32\ndown 50-52\nenter 55-57\nequip 65-67\nright 140-166\n", {243}, HURT, 300},
    // The hero waits, breaks the crate under him for the super form (it
    // costs a health point every 96 frames), runs through the turrets and
    // jumps at the bomber that follows him.
    {76,
     "jump 650-661\nright 700-790\nright 1100-1135\n" + Jumps(950, 1090, 30, 12),
     {438, 439, 438},
     INERT,
     kFrames},
};

// Slots of the objects of the type, in slot order.
std::vector<int32_t> Find(uint16_t type) {
  std::vector<int32_t> found;
  for (int32_t s = 0; s < ObjectCount; s++) {
    if (ObjectSlots[s].type == type) {
      found.push_back(s);
    }
  }
  return found;
}

void CheckOutcome(const BossLevel& b) {
  std::vector<uint16_t> types = b.bosses;
  for (size_t i = 0; i < types.size(); i++) {
    uint16_t type = types[i];
    SCOPED_TRACE(type);
    std::vector<int32_t> slots = Find(type);
    switch (b.outcome) {
      case GONE:
        EXPECT_TRUE(slots.empty()) << "still there";
        EXPECT_EQ(BossBarMode, 0) << "the bar stays";
        break;
      case INERT:
        ASSERT_FALSE(slots.empty());
        for (int32_t s : slots) {
          EXPECT_EQ(ObjectSlots[s].state, 250) << "slot " << s;
        }
        EXPECT_EQ(PlayerBlock.BossBarValue, 0);
        break;
      case HURT:
        ASSERT_EQ(slots.size(), 1u);
        EXPECT_LT(ObjectSlots[slots[0]].hitPoints, 40);
        EXPECT_EQ(PlayerBlock.BossBarValue, ObjectSlots[slots[0]].hitPoints);
        break;
    }
  }
}

TEST(BossLevels, EachBossFoughtToDefeatAndTheRunsMatch) {
  ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
  std::string error;
  ASSERT_TRUE(PlayRunInit(&error)) << error;
  for (const BossLevel& b : kLevels) {
    SCOPED_TRACE(b.level);
    std::vector<KeyScriptEvent> keys;
    ASSERT_TRUE(ParseKeyScript(b.keys, &keys, &error)) << error;
    PlayRunOptions options;
    options.level = b.level;
    options.seed = 9;
    options.frames = kFrames;
    PlayRunResult first = PlayRun(options, keys);
    EXPECT_FALSE(first.levelEnded);
    ASSERT_EQ(first.hashes.size(), static_cast<size_t>(kFrames));
    if (b.checkFrame == kFrames) {
      CheckOutcome(b);
    } else {
      PlayRunOptions early = options;
      early.frames = b.checkFrame;
      PlayRun(early, keys);
      CheckOutcome(b);
    }

    PlayRunResult second = PlayRun(options, keys);
    ASSERT_EQ(second.hashes.size(), first.hashes.size());
    for (size_t f = 0; f < first.hashes.size(); f++) {
      if (first.hashes[f] != second.hashes[f]) {
        ADD_FAILURE() << "first difference at frame " << f;
        break;
      }
    }
  }
}

}  // namespace
