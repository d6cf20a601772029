// The stand-in story levels played through the real play loop with a scripted
// walk and the switch groups fired in place of the scenes: twice from one seed
// the state must match every frame, and each level must end the way its story
// objects lead out of it.
#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "level/playrun.h"
#include "level/progress.h"
#include "support/headless.h"

namespace {

constexpr int kFrames = 3000;

struct StoryRun {
  int level;
  std::string keys;
  std::vector<std::pair<int, int>> fires;  // (frame, group)
  int nextCommand;                         // the screen it leads to
  int nextLevel;                           // -1: not looked at
};

// Walking right in short legs; in each stop the item key (talks to signs
// and people) and then the jump key (turns the dialogue's pages).
std::string Walk(int from, int leg) {
  std::string s;
  auto add = [&s](const char* key, int first, int last) {
    s += std::string(key) + " " + std::to_string(first) + "-" + std::to_string(last) + "\n";
  };
  for (int f = from; f < kFrames; f += leg + 30) {
    add("right", f, f + leg - 1);
    add("item", f + leg + 2, f + leg + 5);
    add("jump", f + leg + 15, f + leg + 18);
  }
  return s;
}

const StoryRun kRuns[] = {
    // The story level: ally poses, a drifter, the cue holder, the partner's
    // lines; the cinematic trigger at the right end hands over to the scene.
    {86,
     Walk(200, 16),
     {{100, 10}, {200, 10}, {300, 11}, {400, 10}, {500, 12}, {900, 20}, {1500, 20}},
     4,
     -1},
    // The storm hands over to the scene.
    {87, Walk(1, 30), {}, 4, -1},
    // The station, its pursuer, the lander and the machine; each capsule
    // leads through the NEXT STOP menu to the level its header names.
    {88, "right 1-200\nleft 300-400\n", {{200, 40}, {300, 41}, {400, 41}, {2400, 42}}, 11, 19},
    {88, "right 1-200\n", {{2000, 43}}, 11, 62},
};

TEST(StoryLevels, RunsReplayAlikeAndLeaveThroughTheirStoryObjects) {
  ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
  std::string error;
  ASSERT_TRUE(PlayRunInit(&error)) << error;
  for (const StoryRun& r : kRuns) {
    SCOPED_TRACE(r.level);
    std::vector<KeyScriptEvent> keys;
    ASSERT_TRUE(ParseKeyScript(r.keys, &keys, &error)) << error;
    PlayRunOptions options;
    options.level = r.level;
    options.frames = kFrames;
    options.seed = 7;
    options.fires = r.fires;
    PlayRunResult first = PlayRun(options, keys);
    EXPECT_TRUE(first.levelEnded);
    EXPECT_LT(first.hashes.size(), static_cast<size_t>(kFrames));
    EXPECT_EQ(first.nextCommand, r.nextCommand);
    if (r.nextLevel >= 0) {
      EXPECT_EQ(ProgressRecord.CurrentLevelIndex, r.nextLevel);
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

TEST(StoryLevels, GroupFiringsAreReadInTheirOrder) {
  auto parse = [](std::vector<std::string> extra, PlayRunOptions* o, std::string* error) {
    std::vector<std::string> args = {"playrun", "--level", "86", "--frames", "10"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) {
      argv.push_back(a.data());
    }
    bool help = false;
    return ParsePlayRunArgs(static_cast<int>(argv.size()), argv.data(), o, &help, error);
  };
  PlayRunOptions o;
  std::string error;
  ASSERT_TRUE(parse({"--fire", "5:10", "--fire", "5:11", "--fire", "0:255"}, &o, &error)) << error;
  EXPECT_EQ(o.fires, (std::vector<std::pair<int, int>>{{5, 10}, {5, 11}, {0, 255}}));
  for (const char* bad : {"5", "5:256", "x:1", ":3", "4:", "-1:2"}) {
    PlayRunOptions refused;
    EXPECT_FALSE(parse({"--fire", bad}, &refused, &error)) << bad;
  }
  PlayRunOptions missing;
  EXPECT_FALSE(parse({"--fire"}, &missing, &error));
  EXPECT_NE(strstr(PlayRunHelp, "--fire"), nullptr);
}

}  // namespace
