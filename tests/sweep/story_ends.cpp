// Every level the story plays, walked as a newcomer walks it and in seeded
// random ways: wherever a walk leaves the level, it must go where the story
// goes on from there, or to the game over. A level with a second way out
// (an exit beyond the one the story takes) would play the story again, or
// skip it, with nothing saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "level/player.h"
#include "level/playrun.h"
#include "level/progress.h"
#include "objects/objs.h"
#include "sweep/walks.h"

namespace {

constexpr uint32_t kGameSeed = 7;
constexpr int kWalkFrames = 2400;  // long enough to cross any of these levels both ways
constexpr uint32_t kRandomWalks = 48;

struct StoryLevel {
  const char* name;
  uint16_t map;       // the level
  bool scene;         // a scene's map: its scene first, then the play it hands back
  int character;      // as NEXT STOP starts it (-1: as its file says)
  uint8_t nextScreen;  // where the story goes on
  uint16_t nextMap;
};

// The story from a new game to its end: the levels to the first NEXT STOP,
// then the refuse zone after CONTINUE ON, with the hero, or with the princess
// once the base has switched them.
const StoryLevel kStoryLevels[] = {
    {"SEWER0", 100, false, -1, 3, 700},       // on to the scenes of zones 7, 1 and 8
    {"SHACK1", 801, true, -1, 4, 801},        // back to its scene's second part
    {"CLEAR0", 300, false, -1, 3, 600},       // on to the training level
    {"TUTOR0", 600, false, -1, 11, 1400},     // NEXT STOP, before REFUSE0
    {"REFUSE0", 1400, false, 0, 3, 1401},     //
    {"REFUSE1", 1401, false, 0, 3, 1402},     //
    {"REFUSE2", 1402, false, 0, 3, 1403},     //
    {"REFUSE3", 1403, false, 0, 3, 1404},     // on to the closing scenes
    {"REFUSE0 (princess)", 1400, false, 1, 3, 1401},
    {"REFUSE1 (princess)", 1401, false, 1, 3, 1402},
    {"REFUSE2 (princess)", 1402, false, 1, 3, 1403},
    {"REFUSE3 (princess)", 1403, false, 1, 3, 1404},
};

void PrintTo(const StoryLevel& s, std::ostream* os) {
  *os << s.name;
}

class StoryEnds : public testing::TestWithParam<StoryLevel> {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(chdir(MIREL_GAMEDATA_DIR), 0);
    std::string error;
    ASSERT_TRUE(PlayRunInit(&error)) << error;
  }
};

// Plays the walk and says what is wrong with where it ended, or nothing.
std::string WrongEnd(const StoryLevel& s, const Script& keys) {
  PlayRunOptions options;
  options.level = FindLevel(s.map);
  options.frames = kWalkFrames;
  options.seed = kGameSeed;
  options.scene = s.scene;
  options.character = s.character;
  const PlayRunResult r = PlayRun(options, Events(keys));
  if (s.scene && !r.sceneHandedBack) {
    return "the scene never handed play back";
  }
  if (!r.levelEnded) {
    return "";
  }
  const uint16_t next = ProgressRecord.CurrentLevelIndex;
  if (r.nextCommand == s.nextScreen && next == FindLevel(s.nextMap)) {
    return "";
  }
  if (r.nextCommand == 0 && PlayerBlock.Lives == 0) {
    return "";  // the game over
  }
  return "it ended after frame " + std::to_string(r.hashes.size() - 1) + " into screen " +
         std::to_string(r.nextCommand) + " with level " + std::to_string(next) + ", not screen " +
         std::to_string(s.nextScreen) + " with level " + std::to_string(FindLevel(s.nextMap));
}

std::string Replay(const StoryLevel& s, const Script& keys) {
  return "\nPlay it again with: playrun --level " + std::to_string(FindLevel(s.map)) + " --frames " +
         std::to_string(kWalkFrames) + " --seed " + std::to_string(kGameSeed) +
         (s.scene ? " --scene" : "") +
         (s.character >= 0 ? " --character " + std::to_string(s.character) : "") +
         " --input FILE, FILE holding:\n" + Text(keys);
}

TEST_P(StoryEnds, EveryWayOutLeadsWhereTheStoryGoesOn) {
  const StoryLevel& s = GetParam();
  for (const Walk& walk : kWalks) {
    const Script keys = FixedWalk(walk, kWalkFrames);
    const std::string wrong = WrongEnd(s, keys);
    EXPECT_EQ(wrong, "") << s.name << ", " << walk.name << Replay(s, keys);
  }
  for (uint32_t seed = 1; seed <= kRandomWalks; seed++) {
    const Script keys = RandomWalk(seed, kWalkFrames);
    const std::string wrong = WrongEnd(s, keys);
    EXPECT_EQ(wrong, "") << s.name << ", random walk seed " << seed << Replay(s, keys);
  }
}

INSTANTIATE_TEST_SUITE_P(Story, StoryEnds, testing::ValuesIn(kStoryLevels),
                         [](const testing::TestParamInfo<StoryLevel>& info) {
                           std::string name = info.param.name;
                           std::string id;
                           for (char c : name) {
                             if (isalnum(static_cast<unsigned char>(c))) {
                               id += c;
                             }
                           }
                           return id;
                         });

}  // namespace
