// The scenes of the base, the profile screen and the story's end.
// Stand-ins until the scenes are written: each hands over at once the way
// its scene ends, and the scenes that hold their last step hold.
#include "frontend/scenes.h"
#include "media/background.h"

namespace {

// Stand-in: ends at once with the scene's hand-over.
void StandIn1404() {
  SceneEndToMap(2801);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn2801() {
  SceneEndToMap(2803);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn2803() {
  SceneEndToMap(3000);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn3000() {
  SceneEndToMap(2804);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn2804() {
  SceneEndToMap(3001);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn3001() {
  SceneEndToMap(3002);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn3002() {
  SceneEndToMap(2805);
}

// Stand-in: the ending pictures at once.
void StandIn2805() {
  FadeOutClear();
  SceneReturn(5);
}

// Stand-in: OUTTA HERE at once.
void StandIn2800() {
  SceneReturn(11);
  FadeOutClear();
}

// Stand-in: holds, as the scene's last step does.
void StandIn2806() {}

// Stand-in: holds, as the scene's last step does.
void StandIn2807() {}

}  // namespace

const SceneDef kScene1404 = {StandIn1404, -1, 0, nullptr};
const SceneDef kScene2801 = {StandIn2801, -1, 0, nullptr};
const SceneDef kScene2803 = {StandIn2803, -1, 0, nullptr};
const SceneDef kScene3000 = {StandIn3000, 4, 0, nullptr};
const SceneDef kScene2804 = {StandIn2804, -1, 0, nullptr};
const SceneDef kScene3001 = {StandIn3001, 5, 0, nullptr};
const SceneDef kScene3002 = {StandIn3002, -1, 0, nullptr};
const SceneDef kScene2805 = {StandIn2805, -1, 0, nullptr};
const SceneDef kScene2800 = {StandIn2800, -1, 0, nullptr};
const SceneDef kScene2806 = {StandIn2806, -1, 0, nullptr};
const SceneDef kScene2807 = {StandIn2807, -1, 0, nullptr};
