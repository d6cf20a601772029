// The runner with a scene first: the shack's map hands over to its scene
// before any frame of play, and its key script counts from the scene's
// hand-over back to level play. The README's story command lines are run as
// the README gives them.
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

#include "frontend/cinematic.h"
#include "level/playrun.h"
#include "support/headless.h"

namespace {

constexpr int kShackLevel = 26;
constexpr int kFrames = 3000;

std::string SourceFile(const std::string& name) {
  std::vector<uint8_t> bytes = ReadWholeFile(std::string(MIREL_DATA_SOURCE_DIR) + "/" + name);
  return std::string(bytes.begin(), bytes.end());
}

// The story plays SHACK1 between the two parts of map 801's scene and leaves
// it when the gunship hands play back to the scene's second part.
TEST(PlayRunScene, TheShacksScriptPlaysFromTheScenesHandOverToTheGunship) {
  ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
  std::string error;
  ASSERT_TRUE(PlayRunInit(&error)) << error;
  std::vector<KeyScriptEvent> keys;
  ASSERT_TRUE(ParseKeyScript(SourceFile("story/shack1.keys"), &keys, &error)) << error;
  PlayRunOptions options;
  options.level = kShackLevel;
  options.frames = kFrames;
  options.seed = 7;
  options.scene = true;

  PlayRunResult run = PlayRun(options, keys);
  EXPECT_TRUE(run.sceneHandedBack);
  EXPECT_GT(run.sceneFrames, 0);
  ASSERT_TRUE(run.levelEnded) << "the gunship never took the scene on";
  EXPECT_EQ(run.nextCommand, 4);
  EXPECT_EQ(SceneResumeMarker, 0xFFFF);
  const std::vector<uint64_t> firstHashes = run.hashes;

  // Again in the same process: the gunship's hand-over of the run before
  // must not start the scene at its second part.
  PlayRunResult again = PlayRun(options, keys);
  EXPECT_TRUE(again.sceneHandedBack);
  EXPECT_EQ(again.hashes, firstHashes);

  // Standing still, the player never meets the gunship: the end is the
  // script's doing.
  PlayRunResult idle = PlayRun(options, {});
  EXPECT_TRUE(idle.sceneHandedBack);
  EXPECT_FALSE(idle.levelEnded);
  EXPECT_EQ(idle.hashes.size(), static_cast<size_t>(kFrames));
}

// Each playrun command line of the README that plays a story script, run in
// the data directory as it is written there, plays its level to the level's
// end.
TEST(PlayRunScene, TheReadmesStoryCommandLinesPlayToTheLevelsEnd) {
  const std::string readme = SourceFile("../README.md");
  ASSERT_FALSE(readme.empty());
  // The README runs them in a build's data directory, two folders under the checkout.
  if (!FileExists(GameDataDir() + "/../../../data/story/shack1.keys")) {
    GTEST_SKIP() << "the build is not two folders under the checkout";
  }
  const std::regex line(R"(`(?:\.\./)?playrun (--level [^`#\n]*data/story/[^`#\n]*)`)");
  int found = 0;
  for (std::sregex_iterator m(readme.begin(), readme.end(), line), end; m != end; ++m) {
    const std::string args = (*m)[1];
    SCOPED_TRACE(args);
    found++;
    std::string command = "cd " + GameDataDir() + " && " + MIREL_PLAYRUN + " " + args + " 2>&1 >/dev/null";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char closing[256] = "";
    bool read = fgets(closing, sizeof closing, p) != nullptr;
    pclose(p);
    ASSERT_TRUE(read) << "no closing line: the level was not left";
    EXPECT_TRUE(std::string(closing).starts_with("playrun: the level ended after frame")) << closing;
  }
  EXPECT_GE(found, 2);
}

}  // namespace
