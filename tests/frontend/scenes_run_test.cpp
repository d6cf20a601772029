// Every scene from its start to its hand-over, headless on the stand-in
// data set: one row per map id with how it is driven and what it leads to.
#include <gtest/gtest.h>

#include "frontend/scenefixture.h"
#include "level/progress.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"

namespace {

enum class Drive {
  kAlone,   // no keys: the scene ends by itself (or by its map's cues)
  kJump,    // Jump tapped every other frame dismisses the messages
  kDebugZ,  // debug mode with Z held from frame 2: the scenes that hold
  // The base menu on a later visit: Down, Down, Enter (OUTTA HERE).
  kMenuOut,
};

constexpr int32_t kSame = -1;  // the level index stays the scene's own

struct SceneRow {
  uint16_t map;
  Drive drive;
  int frameCap;
  uint8_t command;  // OS_command after the scene
  int32_t nextMap;  // CurrentLevelIndex is FindLevel(nextMap), or kSame
  SceneFade fade;   // the first presented frame
};

// clang-format off
const SceneRow kRows[] = {
    {2700, Drive::kJump, 600, 3, 2701, SceneFade::kFadeIn},
    {2701, Drive::kJump, 2200, 3, 200, SceneFade::kFadeIn},
    {200, Drive::kJump, 1900, 3, 201, SceneFade::kNoFade},
    {201, Drive::kJump, 700, 3, 202, SceneFade::kFadeIn},
    {202, Drive::kJump, 1600, 3, 203, SceneFade::kFadeIn},
    {203, Drive::kJump, 1500, 3, 204, SceneFade::kFadeIn},
    {204, Drive::kJump, 1000, 3, 205, SceneFade::kFadeIn},
    {205, Drive::kJump, 1100, 3, 206, SceneFade::kFadeIn},
    {206, Drive::kJump, 1300, 3, 210, SceneFade::kFadeIn},
    {210, Drive::kJump, 200, 3, 211, SceneFade::kFadeIn},
    {211, Drive::kJump, 400, 3, 212, SceneFade::kFadeIn},
    {212, Drive::kJump, 1100, 3, 100, SceneFade::kFadeIn},
    {700, Drive::kJump, 800, 3, 701, SceneFade::kFadeIn},
    {701, Drive::kJump, 900, 3, 101, SceneFade::kFadeIn},
    {101, Drive::kJump, 4400, 3, 800, SceneFade::kNoFade},
    {702, Drive::kJump, 200, 3, 801, SceneFade::kFadeIn},
    {800, Drive::kJump, 400, 3, 702, SceneFade::kFadeIn},
    {801, Drive::kJump, 1100, 3, kSame, SceneFade::kFadeIn},
    {802, Drive::kJump, 200, 3, 300, SceneFade::kFadeIn},
    {703, Drive::kDebugZ, 10, 1, kSame, SceneFade::kFadeIn},
    {803, Drive::kJump, 600, 3, 804, SceneFade::kFadeIn},
    {804, Drive::kJump, 300, 3, 704, SceneFade::kFadeIn},
    {704, Drive::kJump, 100, 3, 805, SceneFade::kFadeIn},
    {805, Drive::kJump, 1000, 3, 806, SceneFade::kFadeIn},
    {806, Drive::kJump, 600, 3, 1300, SceneFade::kFadeIn},
    {900, Drive::kJump, 1500, 3, 2900, SceneFade::kFadeIn},
    {2900, Drive::kJump, 3000, 3, 207, SceneFade::kNoFade},
    {207, Drive::kJump, 600, 3, 208, SceneFade::kFadeIn},
    {208, Drive::kJump, 1500, 3, 209, SceneFade::kFadeIn},
    {209, Drive::kJump, 1000, 3, 2901, SceneFade::kFadeIn},
    {2901, Drive::kJump, 300, 3, 2902, SceneFade::kFadeIn},
    {2902, Drive::kJump, 2000, 3, 2903, SceneFade::kFadeIn},
    {2903, Drive::kJump, 2000, 3, 2904, SceneFade::kFadeIn},
    {2904, Drive::kJump, 300, 3, 901, SceneFade::kFadeIn},
    {901, Drive::kJump, 1500, 3, 3100, SceneFade::kFadeIn},
    {3100, Drive::kJump, 1000, 3, 1400, SceneFade::kFadeIn},
    {1404, Drive::kJump, 2000, 3, 2801, SceneFade::kFadeIn},
    {2801, Drive::kJump, 300, 3, 2803, SceneFade::kFadeIn},
    {2803, Drive::kJump, 600, 3, 3000, SceneFade::kNoFade},
    {3000, Drive::kJump, 2000, 3, 2804, SceneFade::kFadeIn},
    {2804, Drive::kJump, 300, 3, 3001, SceneFade::kFadeIn},
    {3001, Drive::kJump, 600, 3, 3002, SceneFade::kFadeIn},
    {3002, Drive::kJump, 600, 3, 2805, SceneFade::kFadeIn},
    {2805, Drive::kJump, 1500, 5, kSame, SceneFade::kFadeIn},
    {2800, Drive::kMenuOut, 100, 11, kSame, SceneFade::kFadeIn},
    {2806, Drive::kDebugZ, 10, 1, kSame, SceneFade::kFadeIn},
    {2807, Drive::kDebugZ, 10, 1, kSame, SceneFade::kFadeIn},
    {1405, Drive::kJump, 3000, 3, 1701, SceneFade::kFadeIn},
    {1701, Drive::kJump, 600, 3, 703, SceneFade::kFadeIn},
    {1702, Drive::kJump, 20, 3, 1703, SceneFade::kFadeIn},
    {1704, Drive::kDebugZ, 10, 1, kSame, SceneFade::kFadeIn},
    {1705, Drive::kDebugZ, 10, 1, kSame, SceneFade::kFadeIn},
    {1706, Drive::kDebugZ, 10, 1, kSame, SceneFade::kFadeIn},
    {1600, Drive::kDebugZ, 10, 1, kSame, SceneFade::kFadeIn},
    {2102, Drive::kDebugZ, 10, 1, kSame, SceneFade::kNoFade},
    {2301, Drive::kDebugZ, 10, 1, kSame, SceneFade::kFadeIn},
    {2601, Drive::kDebugZ, 10, 1, kSame, SceneFade::kNoFade},
    {400, Drive::kJump, 600, 3, kSame, SceneFade::kNoFade},
};
// clang-format on

class ScenesRun : public SceneTest {};

TEST_F(ScenesRun, EverySceneReachesItsHandOver) {
  for (const SceneRow& row : kRows) {
    SCOPED_TRACE(testing::Message() << "map " << row.map);
    LoadSceneMap(row.map);
    ASSERT_FALSE(HasFatalFailure());
    uint16_t own = ProgressRecord.CurrentLevelIndex;
    std::vector<KeyScriptEvent> keys;
    // The whole scenes: the content censor's cuts have tests of their own.
    ContentCensor = 0;
    if (row.drive == Drive::kJump) {
      keys = JumpTaps(row.frameCap);
    } else if (row.drive == Drive::kMenuOut) {
      ProgressRecord.StoryBytes[0] |= 0x80;
      keys = {{2, SCAN_DOWN, true},  {3, SCAN_DOWN, false}, {4, SCAN_DOWN, true},
              {5, SCAN_DOWN, false}, {6, SCAN_ENTER, true}, {7, SCAN_ENTER, false}};
    } else if (row.drive == Drive::kDebugZ) {
      DebugMode = -1;
      keys = HeldFrom(SCAN_Z, 2);
    }
    SceneRunResult r = RunLoadedScene(keys, row.frameCap);
    DebugMode = 0;
    ContentCensor = 1;
    EXPECT_TRUE(r.ended) << "held at step " << int(SceneStep);
    EXPECT_EQ(r.command, row.command);
    uint16_t level = row.nextMap == kSame ? own : static_cast<uint16_t>(FindLevel(row.nextMap));
    EXPECT_EQ(r.level, level);
    EXPECT_EQ(r.fade, row.fade);
    RestoreBorrowedEntry();
  }
}

}  // namespace
