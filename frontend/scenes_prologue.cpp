// The scenes of the prologue: maps 2700, 2701, 200 to 206 and 210 to 212.
// Stand-ins until the scenes are written: each hands over at once the way
// its scene ends, and the scenes that hold their last step hold.
#include "frontend/scenes.h"

namespace {

// Stand-in: ends at once with the scene's hand-over.
void StandIn2700() {
  SceneEndToMap(2701);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn2701() {
  SceneEndToMap(200);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0200() {
  SceneEndToMap(201);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0201() {
  SceneEndToMap(202);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0202() {
  SceneEndToMap(203);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0203() {
  SceneEndToMap(204);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0204() {
  SceneEndToMap(205);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0205() {
  SceneEndToMap(206);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0206() {
  SceneEndToMap(210);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0210() {
  SceneEndToMap(211);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0211() {
  SceneEndToMap(212);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0212() {
  SceneEndToMap(100);
}

}  // namespace

const SceneDef kScene2700 = {StandIn2700, -1, 0, nullptr};
const SceneDef kScene2701 = {StandIn2701, -1, 0, nullptr};
const SceneDef kScene0200 = {StandIn0200, 0, kSceneNoFadeHook, nullptr};
const SceneDef kScene0201 = {StandIn0201, 0, 0, nullptr};
const SceneDef kScene0202 = {StandIn0202, 0, 0, nullptr};
const SceneDef kScene0203 = {StandIn0203, 0, 0, nullptr};
const SceneDef kScene0204 = {StandIn0204, 0, 0, nullptr};
const SceneDef kScene0205 = {StandIn0205, 0, 0, nullptr};
const SceneDef kScene0206 = {StandIn0206, 0, 0, nullptr};
const SceneDef kScene0210 = {StandIn0210, 0, 0, nullptr};
const SceneDef kScene0211 = {StandIn0211, 0, 0, nullptr};
const SceneDef kScene0212 = {StandIn0212, 0, 0, nullptr};
