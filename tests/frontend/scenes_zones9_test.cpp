// The tomb chain's scenes: map 2902's lamp flicker from a fixed seed, the
// wrapping counters of maps 208 and 2900, map 2900 leaving a message early,
// and the content censor's cuts in maps 2903 and 3001.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "frontend/scenefixture.h"
#include "frontend/scenes.h"
#include "level/player.h"
#include "level/progress.h"
#include "media/dialogue.h"
#include "media/palette.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/random.h"

namespace {

// A dialogue that never ends: the steps that wait on a message stay put.
int32_t EndlessDialogue(int32_t, int32_t) {
  return -1;
}

// A dialogue that ends each message on its third frame and notes the
// messages asked for, in order.
std::vector<int32_t> MessagesAsked;
int32_t ShortDialogue(int32_t message, int32_t) {
  static int32_t current = -1;
  static int calls = 0;
  if (message != current) {
    current = message;
    calls = 0;
    MessagesAsked.push_back(message);
  }
  if (++calls < 3) {
    return -1;
  }
  current = -1;
  return 0;
}

class Zones9Scenes : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    MessagesAsked.clear();
  }
  void TearDown() override {
    ContentCensor = 1;
    SceneTest::TearDown();
  }
};

TEST_F(Zones9Scenes, LampsFlickerEverySeventhFrameWithinTheColourRange) {
  CinematicHooks.dialogue = EndlessDialogue;
  // Red near the bottom, green near the top: the draws of seed 7 (8, -4, -1,
  // -3) push both past the range.
  InstalledPalette[211] = RGB{2, 61, 30, 0};
  InstalledPalette[205] = RGB{40, 0, 63, 0};
  InstalledPalette[198] = RGB{63, 5, 0, 0};
  Srand(7);
  SceneStep = 0;
  struct Lamps {
    RGB e211, e205, e198;
  };
  const Lamps kAfter[] = {
      {{10, 63, 30, 0}, {48, 8, 63, 0}, {63, 13, 0, 0}},
      {{0, 57, 30, 0}, {36, 0, 63, 0}, {59, 1, 0, 0}},
      {{1, 60, 30, 0}, {39, 0, 63, 0}, {62, 4, 0, 0}},
      {{0, 58, 30, 0}, {37, 0, 63, 0}, {60, 2, 0, 0}},
  };
  auto same = [](const RGB& a, const RGB& b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  Lamps now{InstalledPalette[211], InstalledPalette[205], InstalledPalette[198]};
  for (int frame = 1; frame <= 28; frame++) {
    kScene2902.step();
    if (frame % 7 == 0) {
      now = kAfter[frame / 7 - 1];
    }
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    EXPECT_TRUE(same(InstalledPalette[211], now.e211));
    EXPECT_TRUE(same(InstalledPalette[205], now.e205));
    EXPECT_TRUE(same(InstalledPalette[198], now.e198));
  }
  EXPECT_EQ(SceneStep, 1);  // still on its first message
}

TEST_F(Zones9Scenes, CountersWrapThroughZeroBeforeTheyMatch) {
  struct Case {
    const SceneDef* scene;
    uint8_t step, counter, next;
    int counted;  // frames that count; the step completes in the frame after
  } cases[] = {
      {&kScene0208, 2, 220, 3, 61},
      {&kScene2900, 5, 159, 6, 122},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << int(c.step));
    SceneStep = c.step;
    SceneCounter = c.counter;
    int frames = 0;
    while (SceneStep == c.step && frames < 1000) {
      c.scene->step();
      frames++;
    }
    EXPECT_EQ(SceneStep, c.next);
    EXPECT_EQ(frames, c.counted + 1);
  }
}

TEST_F(Zones9Scenes, TombSceneLeavesAMessageOnceTheHeroStandsStill) {
  LoadSceneMap(2900);
  ASSERT_FALSE(HasFatalFailure());
  CameraX = 640;
  CinematicActors.anim[0] = 0;
  SpriteRecords[0].frame = 0;
  SceneStep = 9;
  // Message 186 is half typed when the hero has turned back and stands.
  for (int i = 0; i < 5; i++) {
    ASSERT_EQ(RunDialogue(186, 5), -1);
  }
  ASSERT_NE(DialogueBox.visible, 0);
  kScene2900.step();  // typing on; the effect moves on to step 12
  EXPECT_EQ(SceneStep, 12);
  kScene2900.step();
  EXPECT_EQ(SceneStep, 13);
  kScene2900.step();  // the box is cleared for the next message
  EXPECT_EQ(SceneStep, 14);
  EXPECT_EQ(DialogueBox.visible, 0);
  EXPECT_NE(DialogueBox.startNew, 0);
}

TEST_F(Zones9Scenes, ContentCensorCutsTheScenes) {
  struct Case {
    uint16_t map, next;
    int censor;
    std::vector<int32_t> asked;
  } cases[] = {
      {2903, 2904, 1, {169, 164, 165}},
      {2903, 2904, 0, {169, 164, 165, 166, 167}},
      {3001, 3002, 1, {}},
      {3001, 3002, 0, {230, 231}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "map " << c.map << " censor " << c.censor);
    LoadSceneMap(c.map);
    ASSERT_FALSE(HasFatalFailure());
    ContentCensor = c.censor;
    CinematicHooks.dialogue = ShortDialogue;
    MessagesAsked.clear();
    ASSERT_TRUE(BeginCinematic());
    bool ended = false;
    for (int n = 0; n < 2000 && !ended; n++) {
      // What the scene's actors raise at the ends of their moves.
      ScriptCue = -1;
      ScriptCue2 = -1;
      ended = CinematicFrame();
    }
    EndCinematic();
    EXPECT_TRUE(ended);
    EXPECT_EQ(OS_command, 3);
    EXPECT_EQ(ProgressRecord.CurrentLevelIndex, FindLevel(c.next));
    EXPECT_EQ(MessagesAsked, c.asked);
  }
}

}  // namespace
