// The scenes of zones 1, 7 and 8.
// Stand-ins until the scenes are written: each hands over at once the way
// its scene ends, and the scenes that hold their last step hold.
#include "frontend/scenes.h"

namespace {

// Stand-in: ends at once with the scene's hand-over.
void StandIn0700() {
  SceneEndToMap(701);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0701() {
  SceneEndToMap(101);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0101() {
  SceneEndToMap(800);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0702() {
  SceneEndToMap(801);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0800() {
  SceneEndToMap(702);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0801() {
  SceneEndToMap(802);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0802() {
  SceneEndToMap(300);
}

// Stand-in: holds, as the scene's last step does.
void StandIn0703() {}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0803() {
  SceneEndToMap(804);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0804() {
  SceneEndToMap(704);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0704() {
  SceneEndToMap(805);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0805() {
  SceneEndToMap(806);
}

// Stand-in: ends at once with the scene's hand-over.
void StandIn0806() {
  SceneEndToMap(1300);
}

}  // namespace

const SceneDef kScene0700 = {StandIn0700, 1, 0, nullptr};
const SceneDef kScene0701 = {StandIn0701, 1, 0, nullptr};
const SceneDef kScene0101 = {StandIn0101, 2, 0, nullptr};
const SceneDef kScene0702 = {StandIn0702, 2, 0, nullptr};
const SceneDef kScene0800 = {StandIn0800, 2, 0, nullptr};
const SceneDef kScene0801 = {StandIn0801, -1, 0, nullptr};
const SceneDef kScene0802 = {StandIn0802, 3, 0, nullptr};
const SceneDef kScene0703 = {StandIn0703, -1, 0, nullptr};
const SceneDef kScene0803 = {StandIn0803, 4, 0, nullptr};
const SceneDef kScene0804 = {StandIn0804, 4, 0, nullptr};
const SceneDef kScene0704 = {StandIn0704, -1, 0, nullptr};
const SceneDef kScene0805 = {StandIn0805, 4, 0, nullptr};
const SceneDef kScene0806 = {StandIn0806, 4, 0, nullptr};
