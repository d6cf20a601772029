// The stand-in boss levels, played through the real play loop for 3,000
// frames with a scripted fight: each boss is beaten by a given frame, and a
// second run from the same seed matches the first frame by frame.
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/levelfixture.h"
#include "level/playrun.h"
#include "objects/objs.h"
#include "support/headless.h"

namespace {

constexpr int kFrames = 3000;

struct BossRun {
  int level;
  uint16_t type;
  int beatenBy;  // frame by which the boss is beaten
  const char* keys;
};

// "KEY A-B/P:L" holds the key for L frames every P frames from A to B.
const BossRun kRuns[] = {
    // The hero jumps at the triad as it sweeps, steps back, follows it home
    // and stays clear of the exit once it bursts.
    {79, 258, 3000, "right 1-400\njump 300-2999/40:12\nleft 700-760\nright 900-2300\n"},
    // The crate at the start holds the super form (it drains the hero's
    // health, so he falls long after the fight and the level starts again).
    // The phantom, woken by the triggers he stands on, comes to him.
    {83, 333, 1000, "jump 5-12\njump 100-2999/20:8\n"},
    // He flies into the arena and meets its boss there.
    {84, 452, 1000, "jump 5-12\nright 60-160\njump 150-2999/25:8\n"},
};

std::string Expand(const std::string& text) {
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    std::string line = text.substr(pos, end - pos);
    pos = end == std::string::npos ? text.size() : end + 1;
    if (line.find('/') == std::string::npos) {
      out += line + "\n";
      continue;
    }
    char key[16];
    int a = 0, b = 0, p = 1, l = 1;
    sscanf(line.c_str(), "%15s %d-%d/%d:%d", key, &a, &b, &p, &l);
    for (int f = a; f <= b; f += p) {
      out += std::string(key) + " " + std::to_string(f) + "-" + std::to_string(std::min(f + l - 1, b)) + "\n";
    }
  }
  return out;
}

// Beaten: the triad and the arena boss free themselves; the phantom stays, inert.
bool Beaten(uint16_t type) {
  int s = FirstSlotOfType(type);
  return type == 333 ? s >= 0 && ObjectSlots[s].state == 255 : s < 0;
}

TEST(StandInBossLevels, ScriptedFightsBeatEachBossAlikeTwice) {
  ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
  std::string error;
  ASSERT_TRUE(PlayRunInit(&error)) << error;
  for (const BossRun& r : kRuns) {
    SCOPED_TRACE(r.level);
    std::vector<KeyScriptEvent> keys;
    ASSERT_TRUE(ParseKeyScript(Expand(r.keys), &keys, &error)) << error;
    PlayRunOptions options;
    options.level = r.level;
    options.frames = kFrames;
    options.seed = 11;

    // Without the fight the boss is still there at the end.
    PlayRun(options, {});
    EXPECT_GE(FirstSlotOfType(r.type), 0);
    EXPECT_FALSE(Beaten(r.type));

    PlayRunOptions fight = options;
    fight.frames = r.beatenBy;
    PlayRunResult upTo = PlayRun(fight, keys);
    EXPECT_FALSE(upTo.levelEnded);
    EXPECT_TRUE(Beaten(r.type));

    PlayRunResult first = PlayRun(options, keys);
    PlayRunResult second = PlayRun(options, keys);
    ASSERT_EQ(first.hashes.size(), static_cast<size_t>(kFrames));
    ASSERT_EQ(second.hashes.size(), first.hashes.size());
    EXPECT_TRUE(std::equal(upTo.hashes.begin(), upTo.hashes.end(), first.hashes.begin()));
    for (size_t f = 0; f < first.hashes.size(); f++) {
      if (first.hashes[f] != second.hashes[f]) {
        ADD_FAILURE() << "first difference at frame " << f;
        break;
      }
    }
  }
}

}  // namespace
