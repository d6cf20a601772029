// The demos of the stand-in data set: recorded by the builder from the key
// scripts in data/demos, they replay with the state of every frame as it was
// while recording, also after other play and after a normal play of the
// same level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "level/levelfixture.h"
#include "level/player.h"
#include "level/playrun.h"
#include "support/headless.h"

namespace {

struct DemoLine {
  std::string file;
  PlayRunOptions options;
  std::vector<KeyScriptEvent> keys;
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

std::vector<DemoLine> ReadDemoList() {
  const std::string dir = std::string(MIREL_DATA_SOURCE_DIR) + "/demos/";
  std::vector<DemoLine> demos;
  std::istringstream lines(ReadText(dir + "demos.txt"));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line.substr(0, line.find('#')));
    DemoLine d;
    std::string keys, error;
    if (!(words >> d.file >> d.options.level >> d.options.seed >> d.options.frames >> keys)) {
      continue;
    }
    EXPECT_TRUE(ParseKeyScript(ReadText(dir + keys), &d.keys, &error)) << keys << ": " << error;
    demos.push_back(d);
  }
  return demos;
}

}  // namespace

TEST(StandInDemos, ReplayAsRecordedAfterAnyPlay) {
  ScratchDir scratch;
  const std::string recorded = scratch.path + "/REC.DMO";
  ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
  std::string error;
  ASSERT_TRUE(PlayRunInit(&error)) << error;
  std::vector<DemoLine> demos = ReadDemoList();
  ASSERT_EQ(demos.size(), 4u);
  bool hurt = false;
  bool scored = false;
  bool checkpointLife = false;

  for (size_t n = 0; n < demos.size(); n++) {
    const DemoLine& d = demos[n];
    SCOPED_TRACE(d.file);
    EXPECT_EQ(d.file, "DEMO" + std::to_string(n + 1) + ".DMO");
    EXPECT_GE(d.options.frames, 2000);

    // Recording again gives the data set's file, byte for byte; the level
    // outlasts the recording.
    PlayRunOptions record = d.options;
    record.record = recorded;
    PlayRunResult rec = PlayRun(record, d.keys);
    ASSERT_FALSE(rec.levelEnded);
    // Between them the demos show a hurt or a lost life.
    hurt = hurt || PlayerBlock.Lives < 3 || PlayerBlock.Health[0] < PlayerBlock.MaxHealth[0];
    // They collect, and one loses a life after a checkpoint and plays on
    // from it (a demo's later loads keep the checkpoint).
    scored = scored || PlayerBlock.Score[0] > 0;
    checkpointLife = checkpointLife || (rec.livesLost > 0 && CheckpointX != 0);
    ASSERT_EQ(rec.hashes.size(), static_cast<size_t>(d.options.frames));
    EXPECT_EQ(ReadWholeFile(recorded), ReadWholeFile(d.file));

    PlayRunOptions play;
    play.demo = d.file;
    // Fresh after the recording, after another demo's level played normally,
    // and right after a normal play of the same level with the same keys.
    const DemoLine& other = demos[(n + 1) % demos.size()];
    for (int order = 0; order < 3; order++) {
      SCOPED_TRACE(order);
      if (order > 0) {
        const DemoLine& before = order == 1 ? other : d;
        PlayRun(before.options, before.keys);
      }
      PlayRunResult replay = PlayRun(play, {});
      EXPECT_TRUE(replay.levelEnded) << "the demo ends by its length";
      EXPECT_EQ(FirstDifference(rec.hashes, replay.hashes), -1);
    }
  }
  EXPECT_TRUE(hurt);
  EXPECT_TRUE(scored);
  EXPECT_TRUE(checkpointLife);
}

// A dying player left alone waits on the song: the recording must hear the
// song the playback hears, or the two part when the dying song ends. Under
// the title song the wait lasts until a key gives the life up.
TEST(StandInDemos, ADeathLeftAloneReplays) {
  ScratchDir scratch;
  ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
  std::string error;
  ASSERT_TRUE(PlayRunInit(&error)) << error;
  std::vector<KeyScriptEvent> keys;
  // Into the first pit; left alone dying for over a thousand frames.
  ASSERT_TRUE(ParseKeyScript("right 1-60\njump 1200-1203\n", &keys, &error)) << error;
  PlayRunOptions record;
  record.level = 61;
  record.seed = 5;
  record.frames = 1500;
  record.record = scratch.path + "/DEATH.DMO";
  PlayRunResult rec = PlayRun(record, keys);
  ASSERT_EQ(rec.hashes.size(), 1500u);
  EXPECT_EQ(rec.livesLost, 1) << "the key gives the life up";
  PlayRunOptions play;
  play.demo = record.record;
  PlayRunResult replay = PlayRun(play, {});
  EXPECT_EQ(FirstDifference(rec.hashes, replay.hashes), -1);
  EXPECT_EQ(replay.livesLost, 1);
}
