// World-map objects: the map's own object pass, the level nodes, the path
// builders and the map warps.
#include "objects/mapobjects.h"

#include <stdio.h>

#include <iterator>

#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/doors.h"
#include "objects/environment.h"
#include "objects/objs.h"

const char* const MapNodeNames[kMapNodeNameCount] = {
    "",
    "TREES OVER A TUNNEL",
    "WATERHOLE / LOG 'N ROLL",
    "BOSS: THE MAULER",
    "THE BASE",
    "TOP O' THE FOREST",
    "THE OL' TRASH HEAP",
    "TIRE FIRE",
    "BOSS: THE SCRAPHEAP KING",  // the title of that boss's level
    "BOP 'TILL YOU DROP",
};

// clang-format off
const uint16_t MapPathTable[kMapPathCount][kMapPathSteps] = {
    {0x000A, 0x8008, 0x080A, 0x8008, 0x0806},                  // 0 down and right in steps
    {0x0006, 0x0806, 0x0806},                                  // 1 right
    {0x000E, 0x8005, 0x8005, 0x8005, 0x8005, 0x8005},          // 2 a junction, then down
    {0x000A, 0x8007, 0x0109, 0x8005},                          // 3 down, left, down
    {0x0008, 0x0806, 0x0806},                                  // 4 up from the left, then right
    {0x000C, 0x1009, 0x0806, 0x0806, 0x0806},                  // 5 a junction, up, then right
};
// clang-format on

namespace {

enum : uint8_t {
  SOUND_PATH_DONE = 0,
  SOUND_PATH_TILE = 24,
};

enum NodeState : uint8_t { NODE_NEW = 0, NODE_READY = 1 };

enum BuilderState : uint8_t {
  BUILD_WAITING = 0,
  BUILD_START = 1,
  BUILD_SLOW = 2,  // a tile every fifth frame
  BUILD_DONE = 3,
  BUILD_AT_ONCE = 4,  // a path built on an earlier visit
};

// A nibble of a path step as a move in tiles.
int32_t StepMove(int nibble) {
  return nibble < 8 ? -nibble : nibble - 7;
}

bool IsBossLevel(int32_t level) {
  if (level < 0 || level >= static_cast<int32_t>(std::size(ProgressRecord.LevelTable))) {
    return false;
  }
  const LevelEntry& e = ProgressRecord.LevelTable[level];
  if (e.zone == 13 && e.act == 2) {
    return true;
  }
  return e.zone == 14 && e.act == 2;
}

// Node numbers that name a level; the others (0, above 9) stand for nothing.
bool KnownNode(uint8_t node) {
  return node >= 1 && node < kMapNodeNameCount;
}

void LayPathStep(ObjectRecord& o) {
  // A path of ten steps ends after its tenth (step 10 would be the next path).
  if (o.work2 < 0 || o.work2 >= kMapPathSteps) {
    o.state = BUILD_DONE;
    return;
  }
  uint16_t step = MapPathTable[o.param2][o.work2];
  int high = step >> 8;
  o.work0 += StepMove(high & 15) * TileSize;
  o.work1 += StepMove(high >> 4) * TileSize;
  SetTile(o.work0, o.work1, static_cast<uint8_t>(step & 0xFF));
  o.work2++;
  if (o.work2 >= kMapPathSteps || MapPathTable[o.param2][o.work2] == 0) {
    if (o.state != BUILD_AT_ONCE) {
      PlaySound(SOUND_PATH_DONE);
    }
    ProgressRecord.EventFlags[o.param2] = 1;
    o.state = BUILD_DONE;
  }
}

}  // namespace

const char* MapNodeCaption(uint8_t node) {
  return node < kMapNodeNameCount ? MapNodeNames[node] : "";
}

void MapObjectsUpdate() {
  VisibleCount = 0;
  VisibleList[0] = -1;
  for (int32_t slot = 0; slot < ObjectCount && slot < kObjectSlotCount; slot++) {
    ObjectRecord& o = ObjectSlots[slot];
    if (o.type == 0 || o.type >= kObjectTypeCount) {
      continue;
    }
    if (o.type == T_MAP_START) {
      o.type = 0;
      continue;
    }
    o.onScreen = 0;
    int32_t sx = o.x - CameraX;
    int32_t sy = o.y - CameraY;
    const SpriteRecord& r = SpriteRecords[o.type];
    // Unlike the level pass: no left and top widening, a fixed bottom bound.
    if (r.leftLimit - o.extRight < sx && r.topLimit - o.extBottom < sy && sx < ObjViewWidth && sy <= 199) {
      AddVisibleObject(slot);
    }
    CurrentObject = slot;
    if (!o.onScreen) {
      o.touching = 0;
    }
    switch (o.type) {
      case T_MAP_NODE:
        MapNodeRun();
        break;
      case T_MAP_PATH_BUILDER:
        MapPathBuildRun();
        break;
      case T_MAP_WARP:
        MapWarpRun();
        break;
      case T_MUSIC_ZONE:
        ObjMusicZoneRun();
        break;
      default:
        break;
    }
  }
  CurrentObject = -1;
}

void MapNodeRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  ProgressRecordFields& g = ProgressRecord;
  uint8_t under = GetTile(o.x + 16, o.y + 16);
  if (under == TILE_UP_DOWN) {
    SetTile(o.x + 16, o.y + 16, TILE_NODE_UP_DOWN);
  } else if (under == TILE_LEFT_RIGHT) {
    SetTile(o.x + 16, o.y + 16, TILE_NODE_LEFT_RIGHT);
  }

  if (o.state == NODE_NEW) {
    // Nodes without a number of their own have no level and keep no state.
    o.work0 = KnownNode(o.param2) ? FindLevel(ExitMapTable[o.param2]) : 0;
    if (KnownNode(o.param2) && g.NodeStates[o.param2 - 1] != 0) {
      o.frame = g.NodeStates[o.param2 - 1];
      if (IsBossLevel(o.work0)) {
        o.work0 = kBossCleared;
      }
    }
    o.state = NODE_READY;
  }

  if (!o.touching || g.MarkerOffsetX != 0 || g.MarkerOffsetY != 0) {
    return;
  }
  if (o.work0 == kBossCleared) {
    snprintf(g.MapCaption, sizeof g.MapCaption, "%s", "BOSS LEVEL CLEARED!");
    g.MapNodeLevel = 0;
  } else {
    snprintf(g.MapCaption, sizeof g.MapCaption, "%s", MapNodeCaption(o.param2));
    g.MapNodeLevel = o.work0;
  }
  uint8_t dir = MapMarker.direction;
  if (o.frame == 0) {
    // Nobody has finished it: the marker may only go back.
    if (dir & DIR_UP) {
      g.MarkerMask = EXIT_DOWN;
    }
    if (dir & DIR_DOWN) {
      g.MarkerMask = EXIT_UP;
    }
    if (dir & DIR_LEFT) {
      g.MarkerMask = EXIT_RIGHT;
    }
    if (dir & DIR_RIGHT) {
      g.MarkerMask = EXIT_LEFT;
    }
  } else {
    if (dir & (DIR_UP | DIR_DOWN)) {
      g.MarkerMask = EXIT_UP | EXIT_DOWN;
    }
    if (dir & (DIR_LEFT | DIR_RIGHT)) {
      g.MarkerMask = EXIT_LEFT | EXIT_RIGHT;
    }
  }
}

void MapPathBuildRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  switch (o.state) {
    case BUILD_START:
      o.work0 = o.x + 16;
      o.work1 = o.y + 16;
      o.state = ProgressRecord.EventFlags[o.param2] ? BUILD_AT_ONCE : BUILD_SLOW;
      break;
    case BUILD_SLOW:
      o.tick++;
      if (o.tick <= 4) {
        break;
      }
      o.tick = 0;
      PlaySound(SOUND_PATH_TILE);
      LayPathStep(o);
      break;
    case BUILD_AT_ONCE:
      while (o.state == BUILD_AT_ONCE) {
        LayPathStep(o);
      }
      break;
    default:
      break;
  }
}

void MapWarpRun() {
  const ObjectRecord& o = ObjectSlots[CurrentObject];
  if (o.touching) {
    ProgressRecord.MapEntryKey = o.param1;
    ProgressRecord.WorldMapNumber = o.param2;
  }
}
