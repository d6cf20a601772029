// Shared set-up of the scene tests: the stand-in data set on the stepped
// clock (as the headless runner plays it), a scene map loaded through level
// play, and a scene run frame by frame with scripted keys, a frame cap and a
// record of the frames presented and the fades.
#pragma once
#include <gtest/gtest.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "frontend/cinematic.h"
#include "shell/input.h"

// How the first presented frame of a scene looked.
enum class SceneFade {
  kNoFrame,  // the scene returned before presenting a frame
  kFadeIn,   // black, then faded in to the scene's palette
  kNoFade,   // shown in its own colours
};

struct SceneRunResult {
  bool ended = false;   // returned within the frame cap
  int frames = 0;       // scene frames run (the returning one included)
  uint8_t command = 0;  // OS_command afterwards
  uint16_t level = 0;   // CurrentLevelIndex afterwards
  SceneFade fade = SceneFade::kNoFrame;
};

class SceneTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The level-table index of a map id, locked zones included; -1 when the
  // table has none.
  static int LevelIndexOfMap(uint16_t mapId);
  // Loads the map's level as a new game's level play does (a cinematic map
  // hands over with OS_command 4). Maps without a level-table entry borrow
  // the entry of map 2800 for the run (restored by TearDown).
  void LoadSceneMap(uint16_t mapId);
  // Gives back the level-table entry LoadSceneMap borrowed, if any.
  void RestoreBorrowedEntry();
  // RunCinematic on the loaded map, frame by frame, with the key script
  // starting at the scene's first frame, at most frameCap frames.
  SceneRunResult RunLoadedScene(const std::vector<KeyScriptEvent>& keys, int frameCap);
  // LoadSceneMap and RunLoadedScene.
  SceneRunResult RunSceneOfMap(uint16_t mapId, const std::vector<KeyScriptEvent>& keys, int frameCap);

  // Jump down on even frames and up on odd ones, for `frames` frames: it
  // dismisses every message as soon as it waits.
  static std::vector<KeyScriptEvent> JumpTaps(int frames);
  // A key held from a frame on.
  static std::vector<KeyScriptEvent> HeldFrom(int scancode, int frame);

 public:
  // What the frame end saw, in order: per presented frame, whether the
  // installed palette was all black.
  static std::vector<bool> PresentedBlack;
  // The fades run through the engine: (from black, speed).
  struct FadeCall {
    bool fromBlack;
    bool toBlack;
    int speed;
  };
  static std::vector<FadeCall> Fades;

 protected:
  std::string previousDir;
  int borrowedIndex = -1;
  uint8_t borrowedZone = 0, borrowedAct = 0;
};
