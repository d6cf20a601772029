// Every stand-in level played one after another in one process, then the
// four demos: each run's frames must match the same run in a process of its
// own (the playrun program), so nothing one run leaves behind reaches the next.
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <future>
#include <string>
#include <vector>

#include "level/levelfixture.h"
#include "level/playrun.h"
#include "level/progress.h"
#include "support/headless.h"

namespace {

constexpr int kLevelFrames = 300;
constexpr int kDemoFrames = 600;
constexpr uint32_t kSeed = 5;

// Right with jumps, Up and the item key on the way: enough to reach the
// first objects, ride, break or collect something, or lose a life.
const char kWalk[] =
    "right 1-299\n"
    "jump 20-32\njump 90-102\njump 160-172\njump 230-242\n"
    "up 60-66\nup 200-206\n"
    "item 120-123\nitem 260-263\n";

struct ChainRun {
  std::string args;        // for the playrun program
  PlayRunOptions options;  // for the run in this process
  std::vector<uint64_t> chained;
};

// The frame hashes the playrun program prints for the arguments.
std::vector<uint64_t> FreshRun(const std::string& args) {
  std::string command = std::string(MIREL_PLAYRUN) + " " + args + " 2>/dev/null";
  std::vector<uint64_t> hashes;
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) {
    return hashes;
  }
  unsigned long frame = 0;
  unsigned long long hash = 0;
  while (fscanf(p, "%lu %llx", &frame, &hash) == 2) {
    hashes.push_back(hash);
  }
  pclose(p);
  return hashes;
}

TEST(StandInChain, EveryLevelThenTheDemosPlayAsInAFreshProcess) {
  ScratchDir scratch;
  const std::string keyFile = scratch.path + "/walk.keys";
  WriteWholeFile(keyFile, std::vector<uint8_t>(kWalk, kWalk + sizeof kWalk - 1));
  ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
  std::string error;
  ASSERT_TRUE(PlayRunInit(&error)) << error;
  std::vector<KeyScriptEvent> walk;
  ASSERT_TRUE(ParseKeyScript(kWalk, &walk, &error)) << error;

  std::vector<ChainRun> runs;
  for (int level = 0; level < kLevelCount; level++) {
    ChainRun r;
    r.options.level = level;
    r.options.frames = kLevelFrames;
    r.options.seed = kSeed;
    r.args = "--level " + std::to_string(level) + " --frames " + std::to_string(kLevelFrames) + " --seed " +
             std::to_string(kSeed) + " --input " + keyFile;
    runs.push_back(r);
  }
  for (int n = 1; n <= 4; n++) {
    ChainRun r;
    r.options.demo = "DEMO" + std::to_string(n) + ".DMO";
    r.options.frames = kDemoFrames;
    r.args = "--demo " + r.options.demo + " --frames " + std::to_string(kDemoFrames);
    runs.push_back(r);
  }

  // The fresh runs go on beside the chained ones, a few at a time.
  std::vector<std::future<std::vector<uint64_t>>> started;
  size_t next = 0;
  auto startSome = [&](size_t upTo) {
    for (; next < runs.size() && next < upTo; next++) {
      started.push_back(std::async(std::launch::async, FreshRun, runs[next].args));
    }
  };
  startSome(4);

  int played = 0;
  for (size_t i = 0; i < runs.size(); i++) {
    ChainRun& r = runs[i];
    r.chained = PlayRun(r.options, r.options.demo.empty() ? walk : std::vector<KeyScriptEvent>{}).hashes;
    played += r.chained.empty() ? 0 : 1;
    startSome(i + 5);
    SCOPED_TRACE(r.args);
    std::vector<uint64_t> alone = started[i].get();
    EXPECT_EQ(FirstDifference(r.chained, alone), -1)
        << "frames " << r.chained.size() << " and " << alone.size();
  }
  // Half the table are cinematic maps, which hand over before their first
  // frame; the others play.
  EXPECT_GT(played, 40);
}

}  // namespace
