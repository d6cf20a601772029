// Scene tests that drive one scene's step machine directly, frame by frame,
// on its stand-in map: messages end as soon as they start (a record of their
// numbers is kept), and the sound effects played are recorded by id.
#pragma once
#include <stdint.h>

#include <vector>

#include "frontend/scenefixture.h"
#include "media/sound.h"

class SceneStepTest : public SceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // LoadSceneMap and the engine's reset and loads before the scene.
  void BeginSceneOfMap(uint16_t mapId);

 public:
  // One frame of the step machine (with its per-frame effects); true once
  // the scene has returned.
  static bool StepOnce(const SceneDef& scene);
  // Frames until SceneStep is `step` (checked after each frame), at most cap;
  // -1 when it never was.
  static int StepUntil(const SceneDef& scene, uint8_t step, int cap);
  // Frames until the scene returns, at most cap; -1 when it did not.
  static int StepUntilEnd(const SceneDef& scene, int cap);

  static std::vector<int> Messages;  // message numbers, once per call
  static std::vector<int> Sounds;    // effect ids, in the order played
  // While set, messages never finish (RunDialogue keeps returning -1).
  static bool HoldMessages;

 private:
  SampleOutput savedOutput{};
};
