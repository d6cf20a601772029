// World-map objects: the pass that runs them in place of the level pass, the
// level nodes, the path builders and the map warps.
//   175 the map's start object (emptied by the pass)
//   179 level node
//   191 path builder
//   274 map warp
//   89 music zone (the environment family's routine)
#pragma once
#include <stdint.h>

enum MapObjectType : uint16_t {
  T_MAP_START = 175,
  T_MAP_NODE = 179,
  T_MAP_PATH_BUILDER = 191,
  T_MAP_WARP = 274,
  T_MUSIC_ZONE = 89,
};

// Marker direction bits, and the exits of a direction mask; shared by the
// map screen's marker and the map objects.
enum MapDirection : uint8_t {
  DIR_UP = 1,
  DIR_DOWN = 2,
  DIR_LEFT = 4,
  DIR_RIGHT = 8,
  EXIT_UP = 0x10,
  EXIT_DOWN = 0x20,
  EXIT_LEFT = 0x40,
  EXIT_RIGHT = 0x80,
};

// Path tiles of the map cellset.
enum MapPathTile : uint8_t {
  TILE_UP_DOWN = 5,
  TILE_LEFT_RIGHT = 6,
  TILE_LEFT_UP = 7,
  TILE_RIGHT_UP = 8,
  TILE_RIGHT_DOWN = 9,
  TILE_LEFT_DOWN = 10,
  TILE_JUNCTION_UDL = 11,
  TILE_JUNCTION_ULR = 12,
  TILE_JUNCTION_UDR = 13,
  TILE_JUNCTION_DLR = 14,
  TILE_CROSSING = 15,
  TILE_NODE_UP_DOWN = 16,
  TILE_NODE_LEFT_RIGHT = 17,
};

// The level node's work0 for a finished boss level: nothing to enter.
constexpr int32_t kBossCleared = 65535;

// Node captions by node number; 0 and numbers above 9 have none.
constexpr int kMapNodeNameCount = 10;
extern const char* const MapNodeNames[kMapNodeNameCount];
// The caption of node n; the empty text for nodes without one.
const char* MapNodeCaption(uint8_t node);

// Paths of ten steps by path number: the low byte the tile to write, the
// high byte the move to it in tiles (low nibble x, high nibble y; 0..7 mean
// 0, -1 .. -7, 8..15 mean +1 .. +8). A path ends at its first zero step.
constexpr int kMapPathCount = 256;
constexpr int kMapPathSteps = 10;
extern const uint16_t MapPathTable[kMapPathCount][kMapPathSteps];

// The world map's object pass, once per frame in place of ObjUpdateAll.
void MapObjectsUpdate();
void MapNodeRun();
void MapPathBuildRun();
void MapWarpRun();
