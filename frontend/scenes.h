// The scenes by map id, one SceneDef each; the engine's dispatch table in
// frontend/cinematic.cpp names them.
#pragma once

#include "frontend/cinematic.h"

// The prologue (frontend/scenes_prologue.cpp).
extern const SceneDef kScene2700;
// The four digits of each name are the map id the scene runs on; for example, kScene2701 is map
// 2701 and kScene0200 is map 200.
extern const SceneDef kScene2701;
extern const SceneDef kScene0200;
extern const SceneDef kScene0201;
extern const SceneDef kScene0202;
extern const SceneDef kScene0203;
extern const SceneDef kScene0204;
extern const SceneDef kScene0205;
extern const SceneDef kScene0206;
extern const SceneDef kScene0210;
extern const SceneDef kScene0211;
extern const SceneDef kScene0212;

// Zones 1, 7 and 8 (frontend/scenes_zones1.cpp).
extern const SceneDef kScene0700;
// The order within a group is not numeric (0101 sits between 0701 and 0702), so a scene is reached
// through the dispatch table, not by its place here.
extern const SceneDef kScene0701;
extern const SceneDef kScene0101;
extern const SceneDef kScene0702;
extern const SceneDef kScene0800;
extern const SceneDef kScene0801;
extern const SceneDef kScene0802;
extern const SceneDef kScene0703;
extern const SceneDef kScene0803;
extern const SceneDef kScene0804;
extern const SceneDef kScene0704;
extern const SceneDef kScene0805;
extern const SceneDef kScene0806;

// Zones 9, 29 and 31 and maps 207 to 209 (frontend/scenes_zones9.cpp).
extern const SceneDef kScene0900;
// The first two digits give the zone, so kScene2900 to kScene2904 are zone 29 and kScene3100 is
// zone 31, while 0207 to 0209 keep the digits of maps 207 to 209.
extern const SceneDef kScene2900;
extern const SceneDef kScene0207;
extern const SceneDef kScene0208;
extern const SceneDef kScene0209;
extern const SceneDef kScene2901;
extern const SceneDef kScene2902;
extern const SceneDef kScene2903;
extern const SceneDef kScene2904;
extern const SceneDef kScene0901;
extern const SceneDef kScene3100;

// The base, the profile screen and the story's end (frontend/scenes_base.cpp).
extern const SceneDef kScene1404;
// Of the definitions in frontend/scenes_base.cpp, only kScene2800 and kScene2806 have an overlay
// function; all the others pass nullptr.
extern const SceneDef kScene2801;
extern const SceneDef kScene2803;
extern const SceneDef kScene3000;
extern const SceneDef kScene2804;
extern const SceneDef kScene3001;
extern const SceneDef kScene3002;
extern const SceneDef kScene2805;
extern const SceneDef kScene2800;
extern const SceneDef kScene2806;
extern const SceneDef kScene2807;

// Zones 4, 14, 16, 17, 21, 23 and 26 (frontend/scenes_zones4.cpp).
extern const SceneDef kScene1405;
extern const SceneDef kScene1701;
extern const SceneDef kScene1702;
extern const SceneDef kScene1704;
extern const SceneDef kScene1705;
extern const SceneDef kScene1706;
extern const SceneDef kScene1600;
extern const SceneDef kScene2102;
extern const SceneDef kScene2301;
extern const SceneDef kScene2601;
extern const SceneDef kScene0400;
