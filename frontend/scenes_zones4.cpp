// The scenes of zones 4, 14, 16, 17, 21, 23 and 26.
// Stand-ins until the scenes are written: each hands over at once the way
// its scene ends, and the scenes that hold their last step hold.
#include "frontend/scenes.h"
#include "level/playlevel.h"

namespace {

// Stand-in: ends at once with the scene's hand-over.
void StandIn1405() {
  SceneEndToMap(1701);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn1701() {
  SceneEndToMap(703);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn1702() {
  SceneEndToMap(1703);
}

// Stand-in: holds, as the scene's last step does.
void StandIn1704() {}

// Stand-in: holds, as the scene's last step does.
void StandIn1705() {}

// Stand-in: holds, as the scene's last step does.
void StandIn1706() {}

// Stand-in: holds, as the scene's last step does.
void StandIn1600() {}

// Stand-in: holds, as the scene's last step does.
void StandIn2102() {}

// Stand-in: holds, as the scene's last step does.
void StandIn2301() {}

// Stand-in: holds, as the scene's last step does.
void StandIn2601() {}

// Stand-in: straight back to the level.
void StandIn0400() {
  ContinueFlag = -1;
  SceneReturn(3);
}

}  // namespace

const SceneDef kScene1405 = {StandIn1405, -1, 0, nullptr};
const SceneDef kScene1701 = {StandIn1701, -1, 0, nullptr};
const SceneDef kScene1702 = {StandIn1702, -1, 0, nullptr};
const SceneDef kScene1704 = {StandIn1704, -1, 0, nullptr};
const SceneDef kScene1705 = {StandIn1705, -1, 0, nullptr};
const SceneDef kScene1706 = {StandIn1706, -1, 0, nullptr};
const SceneDef kScene1600 = {StandIn1600, -1, 0, nullptr};
const SceneDef kScene2102 = {StandIn2102, -1, 0, nullptr};
const SceneDef kScene2301 = {StandIn2301, -1, 0, nullptr};
const SceneDef kScene2601 = {StandIn2601, -1, 0, nullptr};
const SceneDef kScene0400 = {StandIn0400, -1, 0, nullptr};
