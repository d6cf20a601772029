// The scenes of zones 9, 29 and 31 and of maps 207 to 209.
// Stand-ins until the scenes are written: each hands over at once the way
// its scene ends, and the scenes that hold their last step hold.
#include "frontend/scenes.h"

namespace {

// Stand-in: ends at once with the scene's hand-over.
void StandIn0900() {
  SceneEndToMap(2900);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn2900() {
  SceneEndToMap(207);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0207() {
  SceneEndToMap(208);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0208() {
  SceneEndToMap(209);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0209() {
  SceneEndToMap(2901);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn2901() {
  SceneEndToMap(2902);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn2902() {
  SceneEndToMap(2903);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn2903() {
  SceneEndToMap(2904);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn2904() {
  SceneEndToMap(901);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0901() {
  SceneEndToMap(3100);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn3100() {
  SceneEndToMap(1400);
}

}  // namespace

const SceneDef kScene0900 = {StandIn0900, 6, 0, nullptr};
const SceneDef kScene2900 = {StandIn2900, 6, 0, nullptr};
const SceneDef kScene0207 = {StandIn0207, -1, 0, nullptr};
const SceneDef kScene0208 = {StandIn0208, -1, 0, nullptr};
const SceneDef kScene0209 = {StandIn0209, -1, 0, nullptr};
const SceneDef kScene2901 = {StandIn2901, 6, 0, nullptr};
const SceneDef kScene2902 = {StandIn2902, 6, 0, nullptr};
const SceneDef kScene2903 = {StandIn2903, 6, 0, nullptr};
const SceneDef kScene2904 = {StandIn2904, 6, 0, nullptr};
const SceneDef kScene0901 = {StandIn0901, 6, 0, nullptr};
const SceneDef kScene3100 = {StandIn3100, 6, 0, nullptr};
