// Scene tests that drive one scene's step machine directly.
#include "frontend/scenestepfixture.h"

#include "support/headless.h"

// Shared by every test of this fixture; SetUp clears all three so no record carries over from the
// test before.
std::vector<int> SceneStepTest::Messages;
std::vector<int> SceneStepTest::Sounds;
bool SceneStepTest::HoldMessages = false;

namespace {

// Records the message on every call, so a held message shows up once per frame; returns 0 to end
// it at once, or -1 while HoldMessages is set.
int32_t InstantDialogue(int32_t message, int32_t) {
  SceneStepTest::Messages.push_back(message);
  return SceneStepTest::HoldMessages ? -1 : 0;
}

void RecordPlay(SAMPLE* s, int, int, int, int) {
  // Only samples that SoundEffectOf maps to an id of 0 or more are recorded; any other sample is
  // skipped.
  if (int id = SoundEffectOf(s); id >= 0) {
    SceneStepTest::Sounds.push_back(id);
  }
}

void RecordStop(SAMPLE*) {}

}  // namespace

void SceneStepTest::SetUp() {
  SceneTest::SetUp();
  CinematicHooks.dialogue = InstantDialogue;
  savedOutput = SampleOut;
  SampleOut = SampleOutput{RecordPlay, RecordStop};
  Messages.clear();
  Sounds.clear();
  HoldMessages = false;
}

void SceneStepTest::TearDown() {
  SampleOut = savedOutput;
  HoldMessages = false;
  SceneTest::TearDown();
}

void SceneStepTest::BeginSceneOfMap(uint16_t mapId) {
  LoadSceneMap(mapId);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(BeginCinematic());
  // Cleared after BeginCinematic, so messages and sounds from loading are not counted.
  Messages.clear();
  Sounds.clear();
}

bool SceneStepTest::StepOnce(const SceneDef& scene) {
  // Reset before each frame, so the result reflects this frame alone.
  SceneEnded = 0;
  scene.step();
  return SceneEnded != 0;
}

int SceneStepTest::StepUntil(const SceneDef& scene, uint8_t step, int cap) {
  for (int n = 1; n <= cap; n++) {
    // A scene that returns before reaching the step gives -1.
    if (StepOnce(scene)) {
      return -1;
    }
    // Checked only after a frame, so at least one frame always runs, even when SceneStep already
    // equals step; the count is 1-based.
    if (SceneStep == step) {
      return n;
    }
  }
  return -1;
}

int SceneStepTest::StepUntilEnd(const SceneDef& scene, int cap) {
  for (int n = 1; n <= cap; n++) {
    if (StepOnce(scene)) {
      return n;
    }
  }
  return -1;
}
