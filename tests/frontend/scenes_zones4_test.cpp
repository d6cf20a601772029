// The scenes of zones 4, 14, 16, 17, 21, 23 and 26 on their stand-in maps:
// the shop's keys, map 400 once and then straight back, map 1600's branch
// on the story flag, the hop of map 2601 and the exact cue of map 2301.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/scenefixture.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "media/sound.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"

namespace {

std::vector<int32_t> Messages;  // every message the scene asked for, once each

// Dismisses every message at once.
int32_t QuickDialogue(int32_t message, int32_t) {
  if (Messages.empty() || Messages.back() != message) {
    Messages.push_back(message);
  }
  return 0;
}

SAMPLE FakeRefusal;
int Refusals = 0;
void CountPlay(SAMPLE* s, int, int, int, int) {
  if (s == &FakeRefusal) {
    Refusals++;
  }
}
void NoStop(SAMPLE*) {}

class Zones4Scenes : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Messages.clear();
    ScriptCue = ScriptCue2 = 0;
  }
  void TearDown() override {
    ContinueFlag = 0;
    ProgressRecord.StoryBytes[1] = 0;
    SceneTest::TearDown();
  }
  // Loads the map and starts its scene with the quick dialogue.
  void Start(uint16_t map) {
    LoadSceneMap(map);
    InputLockAll = 0;
    ASSERT_TRUE(BeginCinematic());
    CinematicHooks.dialogue = QuickDialogue;
  }
  // Frames until the scene returns or reaches the step; true when it returned.
  bool RunUntilStep(int step, int cap = 2000) {
    for (int n = 0; n < cap; n++) {
      if (SceneStep == step) {
        return false;
      }
      if (CinematicFrame()) {
        return true;
      }
    }
    ADD_FAILURE() << "step " << step << " not reached, at " << int(SceneStep);
    return false;
  }
  static int32_t SelectedRow() {
    for (int row = 0; row < 10; row++) {
      if (getpixel(buffer, 4, 16 * row + 28) == 69) {
        return row;
      }
    }
    return -1;
  }
  // A key down for one frame and up for the next.
  void Tap(int scancode) {
    SetScriptedKey(scancode, true);
    CinematicFrame();
    SetScriptedKey(scancode, false);
    CinematicFrame();
  }
};

TEST_F(Zones4Scenes, ShopMovesWithinItsRowsAndOnlyRefuses) {
  Start(1706);
  SampleSlot saved = SoundEffects[50];
  SampleOutput savedOut = SampleOut;
  SoundEffects[50] = {&FakeRefusal, 1};
  SampleOut = SampleOutput{CountPlay, NoStop};
  Refusals = 0;
  PlayerBlock.Rings = 150;

  CinematicFrame();
  CinematicFrame();
  EXPECT_EQ(SelectedRow(), 0);
  // A held key moves one row.
  SetScriptedKey(SCAN_DOWN, true);
  for (int i = 0; i < 5; i++) {
    CinematicFrame();
  }
  SetScriptedKey(SCAN_DOWN, false);
  CinematicFrame();
  EXPECT_EQ(SelectedRow(), 1);
  // Enough rings for the ray gun: nothing happens.
  Tap(SCAN_ENTER);
  EXPECT_EQ(Refusals, 0);
  for (int i = 0; i < 12; i++) {
    Tap(SCAN_DOWN);
  }
  EXPECT_EQ(SelectedRow(), 9);
  for (int i = 0; i < 12; i++) {
    Tap(SCAN_UP);
  }
  EXPECT_EQ(SelectedRow(), 0);
  // Too few for the laser rifle: one refusal however long Enter is held.
  SetScriptedKey(SCAN_ENTER, true);
  for (int i = 0; i < 4; i++) {
    CinematicFrame();
  }
  SetScriptedKey(SCAN_ENTER, false);
  CinematicFrame();
  EXPECT_EQ(Refusals, 1);
  EXPECT_EQ(SceneStep, 1);  // the shop has no way out

  SoundEffects[50] = saved;
  SampleOut = savedOut;
  PlayerBlock.Rings = 0;
  EndCinematic();
}

TEST_F(Zones4Scenes, Map400PlaysOnceThenHandsStraightBack) {
  Start(400);
  ProgressRecord.StoryBytes[1] = 0;
  EXPECT_TRUE(RunUntilStep(99));
  EXPECT_EQ(ContinueFlag, -1);
  EXPECT_EQ(OS_command, 3);
  EXPECT_NE(ProgressRecord.StoryBytes[1] & 4, 0);
  // 268 once the phantom stands and raises the cue, then 269.
  EXPECT_EQ(Messages, std::vector<int32_t>({268, 269}));
  EndCinematic();

  ContinueFlag = 0;
  Messages.clear();
  Start(400);
  ProgressRecord.StoryBytes[1] = 4;
  EXPECT_TRUE(CinematicFrame());
  EXPECT_EQ(ContinueFlag, -1);
  EXPECT_EQ(OS_command, 3);
  EXPECT_TRUE(Messages.empty());
  EndCinematic();
}

TEST_F(Zones4Scenes, Map1600BranchesOnTheStoryFlag) {
  struct Case {
    uint8_t story;
    std::vector<int32_t> messages;
  } cases[] = {
      {8, {276, 277, 278, 280, 281, 282, 283, 285, 286, 287, 288, 289, 290, 291, 292}},
      {0, {276, 277, 278, 280, 281, 282, 284, 285, 287, 288, 289, 290, 291, 292}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.story));
    Messages.clear();
    Start(1600);
    ProgressRecord.StoryBytes[1] = c.story;
    EXPECT_FALSE(RunUntilStep(29, 3000));
    EXPECT_EQ(Messages, c.messages);
    EndCinematic();
  }
}

TEST_F(Zones4Scenes, Map2601HopsBackToItsGround) {
  Start(2601);
  EXPECT_FALSE(RunUntilStep(2));
  ScriptCue = 1;  // the crash lander's landing
  EXPECT_FALSE(RunUntilStep(6));
  const int32_t x = CinematicActors.x[0];
  const int32_t y = CinematicActors.y[0];
  EXPECT_FALSE(RunUntilStep(7));
  // Twenty frames of (counter - 10) halved toward minus infinity sum to 0;
  // halving toward zero would leave the hero 5 pixels low.
  EXPECT_EQ(CinematicActors.y[0], y);
  EXPECT_EQ(CinematicActors.x[0], x + 80);
  EndCinematic();
}

TEST_F(Zones4Scenes, Map2301StartsOnACueOfExactlyOne) {
  Start(2301);
  for (int i = 0; i < 5; i++) {
    ScriptCue = -1;
    CinematicFrame();
  }
  EXPECT_EQ(SceneStep, 1);
  ScriptCue = 1;
  CinematicFrame();
  EXPECT_EQ(SceneStep, 2);
  EndCinematic();
}

TEST_F(Zones4Scenes, Map1701DriftsDownThenLeftByTwoDrawsAFrame) {
  Start(1701);
  EXPECT_FALSE(RunUntilStep(2));
  // The same draws, replayed from the generator's state at the drift's start:
  // y by a draw of 0..2, then x by 3 and a second draw, until x <= 160.
  uint64_t saved = RandState;
  std::vector<std::pair<int32_t, int32_t>> want;
  int32_t x = CinematicActors.x[2];
  int32_t y = CinematicActors.y[2];
  do {
    const int32_t down = Rand() % 3;
    y += down;
    const int32_t left = Rand() % 3;
    x = x - 3 - left;
    want.push_back({x, y});
  } while (x > 160);
  RandState = saved;
  std::vector<std::pair<int32_t, int32_t>> got;
  while (SceneStep == 2) {
    CinematicFrame();
    got.push_back({CinematicActors.x[2], CinematicActors.y[2]});
  }
  EXPECT_EQ(got, want);
  EXPECT_GE(want.size(), 32u);  // 160 pixels at 3 to 5 a frame
  EndCinematic();
}

}  // namespace
