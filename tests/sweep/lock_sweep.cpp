// A living player must always be able to act: every playable stand-in level
// is walked as a newcomer walks it (right or left, with and without jumps,
// or jumping on the spot), then played on from one frame under different
// keys. Where every choice of keys gives the same game state, frame for
// frame, while the player lives and no results panel or message box holds
// him, the keys have stopped mattering: the player is locked for good.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/hud.h"
#include "level/player.h"
#include "level/playrun.h"
#include "level/progress.h"
#include "media/dialogue.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"

namespace {

constexpr int kWalkFrames = 1200;  // the newcomer's walk
constexpr int kAfterFrames = 900;  // then this long under each choice of keys

struct Walk {
  const char* name;
  const char* key;  // held all the way; none when empty
  bool jumps;
};
const Walk kWalks[] = {
    {"walking right", "right", false},
    {"walking left", "left", false},
    {"walking right and jumping", "right", true},
    {"walking left and jumping", "left", true},
    {"jumping on the spot", "", true},
};

// What is held after the walk: nothing, or one of these.
const char* const kAfter[] = {
    "",
    "right",
    "left",
    "up down item",
};

std::string Hold(const std::string& key, int first, int last) {
  return key + " " + std::to_string(first) + "-" + std::to_string(last) + "\n";
}

// Taps of a key from first to last, every `every` frames, each `length` long.
std::string Taps(const std::string& key, int first, int last, int every, int length) {
  std::string s;
  for (int f = first; f <= last; f += every) {
    s += Hold(key, f, std::min(f + length - 1, last));
  }
  return s;
}

std::string Script(const Walk& walk, const std::string& after) {
  const int end = kWalkFrames + kAfterFrames - 1;
  std::string s = *walk.key ? Hold(walk.key, 1, kWalkFrames - 1) : "";
  if (walk.jumps) {
    s += Taps("jump", 20, kWalkFrames - 1, 45, 16);
  }
  if (after == "right" || after == "left") {
    s += Hold(after, kWalkFrames, end);
    s += Taps("jump", kWalkFrames + 10, end, 40, 14);
  } else if (!after.empty()) {
    s += Taps("up", kWalkFrames, end, 90, 30);
    s += Taps("down", kWalkFrames + 40, end, 90, 30);
    s += Taps("item", kWalkFrames + 20, end, 90, 4);
  }
  return s;
}

class LockSweep : public testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(chdir(MIREL_GAMEDATA_DIR), 0);
    std::string error;
    ASSERT_TRUE(PlayRunInit(&error)) << error;
  }
};

TEST_P(LockSweep, TheKeysKeepMatteringWhileThePlayerLives) {
  const int level = GetParam();
  PlayRunOptions options;
  options.level = level;
  options.frames = kWalkFrames + kAfterFrames;
  options.seed = 7;
  PlayRunOptions first = options;
  first.frames = 1;
  if (PlayRun(first, {}).hashes.empty()) {
    GTEST_SKIP() << "level " << level << " starts with its scene";
  }
  for (const Walk& walk : kWalks) {
    SCOPED_TRACE(walk.name);
    std::vector<std::vector<uint64_t>> runs;
    bool ended = false;
    for (const char* after : kAfter) {
      std::vector<KeyScriptEvent> keys;
      std::string error;
      ASSERT_TRUE(ParseKeyScript(Script(walk, after), &keys, &error)) << error;
      PlayRunResult r = PlayRun(options, keys);
      if (r.levelEnded) {
        ended = true;  // an exit taken: the keys mattered, or the level is over
        break;
      }
      runs.emplace_back(r.hashes.begin() + kWalkFrames, r.hashes.end());
    }
    if (ended) {
      continue;
    }
    bool alike = true;
    for (const std::vector<uint64_t>& run : runs) {
      alike = alike && run == runs[0];
    }
    // The state the last run ended in.
    const PlayerBlockRecord& p = PlayerBlock;
    const bool lives = p.Health[ActiveCharacterIndex()] > 0 && p.Lives > 0;
    const bool shown = ResultsKind != RESULTS_NONE || DialogueBox.visible;
    EXPECT_FALSE(alike && lives && !shown)
        << "level " << level << ": after " << kWalkFrames << " frames of " << walk.name << ", the next "
        << kAfterFrames << " frames are the same whatever keys are held"
        << " (health " << p.Health[ActiveCharacterIndex()] << ", state " << int{p.PlayerState}
        << ", InputLockAll " << InputLockAll << ", InputLockMove " << InputLockMove << ", PlayerFrozen "
        << PlayerFrozen << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(StandInLevels, LockSweep, testing::Range(0, kLevelCount));

}  // namespace
