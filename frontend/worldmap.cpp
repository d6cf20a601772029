// The world-map screen: opening a map, the marker walking its paths, the
// camera, choosing a node's level, map warps and the debug keys.
#include "frontend/worldmap.h"

#include <allegro.h>
#include <stdio.h>

#include "frontend/saveslots.h"
#include "level/jga.h"
#include "level/levelsetup.h"
#include "level/loadlevel.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "media/background.h"
#include "media/music.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/mapobjects.h"
#include "objects/objs.h"
#include "platform/console.h"
#include "platform/timer.h"
#include "shell/files.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/text.h"

namespace {

enum : int {
  MUSIC_MAP = 54,
  SPRITE_HERO_MARKER = 175,
  SPRITE_ARROW = 178,
  SPRITE_NODE = 179,
  BACKGROUND_BLANK = 255,
  START_SCREEN_X = 145,
  START_SCREEN_Y = 75,
  PROBE_X = 14,  // the marker's probe point from its corner
  PROBE_Y = 44,
};

// Cycles through 0..29. DrawArrows shows arrow frame 1 for values 0..14 and frame 0 for 15..29,
// which makes the arrows blink.
uint8_t BlinkCounter30 = 0;
// Only WorldMapScreen sets this, to -1 when the jump key is already down on entry. The frame loop
// clears it once the key is released, so a held press can't choose a node.
int32_t MapJumpLatch = 0;
// The save on opening the map failed: told over the map's first frame.
bool MapSaveFailed = false;

// Offset of a world coordinate from the centre of its tile, -16..15.
int32_t CentreOffset(int32_t world) {
  // TileSize must be a power of two. With a 32-pixel tile, world 70 gives 6 - 16 = -10, and world
  // 80 gives 0, the centre.
  return (world & (TileSize - 1)) - TileSize / 2;
}

// high is applied first, so if low exceeds high the result is low.
int32_t ClampTo(int32_t v, int32_t low, int32_t high) {
  if (v > high) {
    v = high;
  }
  return v < low ? low : v;
}

// Polls every millisecond until the key is up.
void WaitReleased(int scan) {
  while (KeyboardState(scan)) {
    RestMs(1);
  }
}

[[noreturn]] void MapFailed(const char* path, bool noStart) {
  char text[200];
  if (noStart) {
    snprintf(text, sizeof text, "Load map: FATAL: %s has no start object for the marker!\n\n", path);
  } else {
    snprintf(text, sizeof text, "Load map: FATAL: %s failed to load properly!\n\n", path);
  }
  FatalExit(text);
}

void ClearSavedState() {
  ProgressRecordFields& g = ProgressRecord;
  g.SavedCameraX = g.SavedCameraY = 0;
  g.SavedMarkerX = g.SavedMarkerY = 0;
  g.SavedMarkerDir = 0;
  // 255 serves as "no saved map": OpenWorldMap restores the saved camera and marker only when this
  // equals WorldMapNumber.
  g.SavedStateMap = 255;
}

// Maps a start object's param2 to the marker's first direction; 0 and any value above 3 give down.
uint8_t DirectionFromStart(uint8_t p2) {
  switch (p2) {
    case 1:
      return DIR_UP;
    case 2:
      return DIR_RIGHT;
    case 3:
      return DIR_LEFT;
    default:
      return DIR_DOWN;  // 0, and anything unknown
  }
}

// Arrow keys whose exits the mask allows; the last one pressed in the order
// left, right, up, down wins.
void TakeArrowKeys(uint8_t mask) {
  struct Arrow {
    int scan;
    uint8_t exit, dir;
  };
  const Arrow arrows[] = {
      {SCAN_LEFT, EXIT_LEFT, DIR_LEFT},
      {SCAN_RIGHT, EXIT_RIGHT, DIR_RIGHT},
      {SCAN_UP, EXIT_UP, DIR_UP},
      {SCAN_DOWN, EXIT_DOWN, DIR_DOWN},
  };
  for (const Arrow& a : arrows) {
    if ((mask & a.exit) && IsKeyDown(a.scan)) {
      MapMarker.direction = a.dir;
      MapMarker.moving = 1;
    }
  }
}

// One pixel along the direction; near the middle of the view the camera
// moves instead while it can.
void MoveMarker() {
  int32_t dx = 0, dy = 0;
  switch (MapMarker.direction) {
    case DIR_RIGHT:
      dx = 1;
      break;
    case DIR_LEFT:
      dx = -1;
      break;
    case DIR_DOWN:
      dy = 1;
      break;
    case DIR_UP:
      dy = -1;
      break;
    default:
      break;
  }
  // The marker moves on screen until it passes the centre, then the camera scrolls. For example,
  // walking right, the marker moves up to x = 161; from then on CameraX rises until maxX, and
  // after that the marker moves again.
  if ((dx < 0 && PlayerScreenX <= 159 && CameraX > 0) ||
      (dx > 0 && PlayerScreenX > 160 && CameraX < CameraLimits.maxX)) {
    CameraX += dx;
  } else {
    PlayerScreenX += dx;
  }
  if ((dy > 0 && PlayerScreenY > 100 && CameraY < CameraLimits.maxY) ||
      (dy < 0 && PlayerScreenY <= 99 && CameraY > 0)) {
    CameraY += dy;
  } else {
    PlayerScreenY += dy;
  }
  // The clamp also holds the camera inside 0..max.
  CameraX = ClampTo(CameraX, 0, CameraLimits.maxX);
  CameraY = ClampTo(CameraY, 0, CameraLimits.maxY);
}

void DrawArrows() {
  // The arrows are centred 6 and 28 pixels from the marker's corner. Each exit in MarkerMask draws
  // one arrow 16 pixels out, rotated in quarter turns on a 256-step circle.
  const int32_t px = PlayerScreenX + 6;
  const int32_t py = PlayerScreenY + 28;
  struct Arrow {
    uint8_t exit;
    int32_t dx, dy, angle;
  };
  const Arrow arrows[] = {
      {EXIT_LEFT, -16, 0, 192},
      {EXIT_RIGHT, 16, 0, 64},
      {EXIT_UP, 0, -16, 0},
      {EXIT_DOWN, 0, 16, 128},
  };
  SpriteRecord& r = SpriteRecords[SPRITE_ARROW];
  for (const Arrow& a : arrows) {
    if (ProgressRecord.MarkerMask & a.exit) {
      r.x = px + a.dx;
      r.y = py + a.dy;
      r.angle = a.angle;
      r.drawFlags = 0;
      r.frame = BlinkCounter30 <= 14 ? 1 : 0;
      DrawSprite(SPRITE_ARROW);
    }
  }
  // Resets the angle so other draws of this sprite record are not rotated.
  r.angle = 0;
}

void DebugInfo() {
  char line[96];
  int32_t stepX = 0, stepY = 0;
  if (MapMarker.moving) {
    // The step is worked out from the direction only for the debug display.
    stepX = MapMarker.direction == DIR_RIGHT ? 1 : MapMarker.direction == DIR_LEFT ? -1 : 0;
    stepY = MapMarker.direction == DIR_DOWN ? 1 : MapMarker.direction == DIR_UP ? -1 : 0;
  }
  snprintf(line, sizeof line, "MX: %d  MY: %d  ST: %d  MVX: %d  MVY: %d", CameraX, CameraY, MapMarker.moving,
           stepX, stepY);
  DrawSpriteText(0, 0, line, 0);
  const ProgressRecordFields& g = ProgressRecord;
  snprintf(line, sizeof line, "TOFX: %d  TOFY: %d  DIR: %d  M: %d  OM: %d", g.MarkerOffsetX, g.MarkerOffsetY,
           MapMarker.direction, g.WorldMapNumber, g.SavedStateMap);
  DrawSpriteText(0, 8, line, 0);
}

// Every end of the screen but the fatal one.
bool EndScreen() {
  // Clears the pending failure flag because the failure is reported here. The function always
  // returns true, so callers return its result to end WorldMapScreen's loop.
  MapSaveFailed = false;
  if (!WriteSaveSlot()) {
    ReportSaveFailure();
  }
  return true;
}

}  // namespace

// For straight and corner tiles, returns the direction, possibly turned. For junctions and nodes,
// returns an exit mask when the probe is at the tile's centre and 0 elsewhere; WorldMapFrame keeps
// the marker walking on values up to 15.
uint8_t MapPathStep(uint8_t tile) {
  ProgressRecordFields& g = ProgressRecord;
  // The point GetTileOnScreen read, through the camera it used.
  int32_t cx = ClampTo(CameraX, CameraLimits.minX, CameraLimits.maxX);
  int32_t cy = ClampTo(CameraY, CameraLimits.minY, CameraLimits.maxY);
  g.MarkerOffsetX = CentreOffset(LastProbeX + cx);
  g.MarkerOffsetY = CentreOffset(LastProbeY + cy);
  // Corners turn only on the centre line. For example, on TILE_LEFT_UP while heading right, the
  // marker keeps going right until MarkerOffsetX reaches 0 and then turns up.
  const bool column = g.MarkerOffsetX == 0;
  const bool row = g.MarkerOffsetY == 0;
  const bool centre = column && row;
  uint8_t& dir = MapMarker.direction;
  switch (tile) {
    case TILE_UP_DOWN:
    case TILE_LEFT_RIGHT:
      return dir;
    case TILE_LEFT_UP:
      if (dir == DIR_RIGHT && column) {
        dir = DIR_UP;
      } else if (dir == DIR_DOWN && row) {
        dir = DIR_LEFT;
      }
      return dir;
    case TILE_RIGHT_UP:
      if (dir == DIR_LEFT && column) {
        dir = DIR_UP;
      } else if (dir == DIR_DOWN && row) {
        dir = DIR_RIGHT;
      }
      return dir;
    case TILE_RIGHT_DOWN:
      if (dir == DIR_UP && row) {
        dir = DIR_RIGHT;
      } else if (dir == DIR_LEFT && column) {
        dir = DIR_DOWN;
      }
      return dir;
    case TILE_LEFT_DOWN:
      if (dir == DIR_UP && row) {
        dir = DIR_LEFT;
      } else if (dir == DIR_RIGHT && column) {
        dir = DIR_DOWN;
      }
      return dir;
    case TILE_JUNCTION_UDL:
      return centre ? 0x70 : 0;
    case TILE_JUNCTION_ULR:
      return centre ? 0xD0 : 0;
    case TILE_JUNCTION_UDR:
      return centre ? 0xB0 : 0;
    case TILE_JUNCTION_DLR:
      return centre ? 0xE0 : 0;
    case TILE_CROSSING:
      return centre ? 0xF0 : 0;
    case TILE_NODE_UP_DOWN:
      // At a node's centre this returns EXIT_DOWN when heading up and EXIT_UP otherwise.
      return centre ? (dir == DIR_UP ? EXIT_DOWN : EXIT_UP) : 0;
    case TILE_NODE_LEFT_RIGHT:
      return centre ? (dir == DIR_LEFT ? EXIT_RIGHT : EXIT_LEFT) : 0;
    default:
      // Any other tile returns 0, so the marker walks on.
      return 0;
  }
}

void DrawMapMarker() {
  MapMarkerRecord& m = MapMarker;
  ProgressRecordFields& g = ProgressRecord;
  // A nonzero character selects the next sprite id.
  int id = SPRITE_HERO_MARKER + (m.character != 0 ? 1 : 0);
  SpriteRecord& r = SpriteRecords[id];
  PlayerWidth = r.w;
  PlayerHeight = r.h;
  const bool vertical = m.direction == DIR_UP || m.direction == DIR_DOWN;
  int32_t frame;
  if (!m.moving) {
    g.MapWalkFrame = 0;
    g.MapWalkTick = 0;
    // Standing frames are 8 facing up, 0 facing down and 16 facing sideways.
    frame = m.direction == DIR_UP ? 8 : m.direction == DIR_DOWN ? 0 : 16;
  } else {
    g.MapWalkTick++;
    // The walk frame advances every 5 ticks.
    if (g.MapWalkTick > 4) {
      g.MapWalkTick = 0;
      g.MapWalkFrame++;
    }
    // Walking frames cycle 1..7 vertically and 1..8 sideways, so frame 0 appears only when
    // standing. Walking sideways therefore shows frames 17..24.
    if (g.MapWalkFrame > (vertical ? 7 : 8)) {
      g.MapWalkFrame = 1;
    }
    frame = m.direction == DIR_UP     ? 8 + g.MapWalkFrame
            : m.direction == DIR_DOWN ? g.MapWalkFrame
                                      : 16 + g.MapWalkFrame;
  }
  r.frame = frame;
  r.x = PlayerScreenX;
  r.y = PlayerScreenY;
  // Sideways frames are drawn mirrored when facing right.
  r.drawFlags = m.direction == DIR_RIGHT ? DRAW_MIRROR_X : 0;
  DrawSprite(id);
}

void DrawMapCaption() {
  DrawSpriteText(0, 0, ProgressRecord.MapCaption, 0);
}

void RestoreBuiltPaths() {
  for (int32_t slot = 0; slot < ObjectCount && slot < kObjectSlotCount; slot++) {
    ObjectRecord& o = ObjectSlots[slot];
    // A path builder whose EventFlags entry, indexed by its param2, is set is put back into its
    // built state each time the map opens.
    if (o.type == T_MAP_PATH_BUILDER && ProgressRecord.EventFlags[o.param2] != 0) {
      o.state = 1;
    }
  }
}

void MarkMapNodeTiles() {
  for (int32_t slot = 0; slot < ObjectCount && slot < kObjectSlotCount; slot++) {
    const ObjectRecord& o = ObjectSlots[slot];
    if (o.type != T_MAP_NODE) {
      continue;
    }
    // The +16 probes the tile under the node's object. Only straight path tiles become node tiles,
    // which is what MapPathStep stops on.
    uint8_t t = GetTile(o.x + 16, o.y + 16);
    if (t == TILE_UP_DOWN) {
      SetTile(o.x + 16, o.y + 16, TILE_NODE_UP_DOWN);
    } else if (t == TILE_LEFT_RIGHT) {
      SetTile(o.x + 16, o.y + 16, TILE_NODE_LEFT_RIGHT);
    }
  }
}

void CompleteMapSpot(uint8_t key) {
  for (int32_t slot = 0; slot < ObjectCount && slot < kObjectSlotCount; slot++) {
    ObjectRecord& o = ObjectSlots[slot];
    // param1 is the matching key; empty slots (type 0) are skipped.
    if (o.type == 0 || o.param1 != key) {
      continue;
    }
    // Node 0 keeps no state (its byte would lie before the array).
    if (o.type == T_MAP_NODE && o.param2 != 0) {
      // Records which marker character finished the node: 1 for character 0, 2 for any other. For
      // example, param2 3 with character 1 sets bit 2 of NodeStates[2].
      ProgressRecord.NodeStates[o.param2 - 1] |= MapMarker.character != 0 ? 2 : 1;
    } else if (o.type == T_MAP_PATH_BUILDER && o.state == 0) {
      o.state = 1;
    }
  }
}

void OpenWorldMap() {
  ProgressRecordFields& g = ProgressRecord;
  InitSprite(SPRITE_HERO_MARKER);
  InitSprite(SPRITE_HERO_MARKER + 1);
  InitSprite(SPRITE_ARROW);
  LastLevelIndex = 0xFFFF;
  SameLevel = 0;
  MapCharacterChosen = -1;

  // Map objects land in their file's order, in slots 0, 1, 2 ...: the passes
  // and the drawing follow it, and no pass runs slots beyond ObjectCount.
  ReuseSlots = 0;
  ResetOpenSlots();
  char path[24];
  // WorldMapNumber 0 gives "JGA\map01.JGA".
  snprintf(path, sizeof path, "JGA\\map%02d.JGA", g.WorldMapNumber + 1);
  int result = LoadJga(path);
  if (result != JGA_OK) {
    if (result == JGA_BAD_FILE) {
      // Only a bad-file error logs JgaErrorText before the fatal message.
      LogLinef("%s\n", JgaErrorText);
    }
    MapFailed(path, false);
  }

  StopAllSounds();
  int32_t start = FindLinkedObject(-1, T_MAP_START, g.MapEntryKey);
  if (start < 0) {
    // No start for this key: the map's first start object.
    for (int32_t slot = 0; slot < ObjectCount && slot < kObjectSlotCount; slot++) {
      if (ObjectSlots[slot].type == T_MAP_START) {
        start = slot;
        break;
      }
    }
  }
  if (start < 0) {
    MapFailed(path, true);
  }
  // WorldMapFrame compares this with MapEntryKey to detect a map warp.
  g.MapLoadedKey = g.MapEntryKey;

  // The saved camera and marker are used only when returning to the map the level was chosen from.
  if (g.WorldMapNumber == g.SavedStateMap) {
    CameraX = g.SavedCameraX;
    CameraY = g.SavedCameraY;
    PlayerScreenX = g.SavedMarkerX;
    PlayerScreenY = g.SavedMarkerY;
    MapMarker.direction = g.SavedMarkerDir;
  } else {
    const ObjectRecord& s = ObjectSlots[start];
    // For example, a start at (100, 300) gives CameraY 220, PlayerScreenX 102 and PlayerScreenY
    // 300 - 248 = 52. CameraX keeps its current value.
    CameraY = s.y > 100 ? s.y - 80 : 0;
    PlayerScreenX = s.x + 2;
    PlayerScreenY = s.y - (CameraY + 28);
    MapMarker.direction = DirectionFromStart(s.param2);
    MapMarker.moving = 1;
  }

  InitSprite(SPRITE_NODE);
  LoadBackground(BACKGROUND_BLANK);
  RestoreBuiltPaths();
  // A spot completed since the last map opening is applied once here and then cleared.
  if (MapMarker.pendingKey != 0) {
    CompleteMapSpot(MapMarker.pendingKey);
    MapMarker.pendingKey = 0;
  }
  MapObjectsUpdate();
  MapObjectsUpdate();
  MarkMapNodeTiles();
  MapSaveFailed = !WriteSaveSlot();
}

bool WorldMapFrame() {
  ProgressRecordFields& g = ProgressRecord;
  MapMarkerRecord& m = MapMarker;
  // Clamped so DrawMapMarker's sprite id stays at one of its two markers.
  if (m.character > 1) {
    m.character = 1;
  }
  // 1-2. The tile under the marker, then the map's objects.
  BlinkCounter30 = BlinkCounter30 >= 29 ? 0 : BlinkCounter30 + 1;
  // The probe point is fixed relative to the marker's corner. MapPathStep can turn
  // MapMarker.direction before MoveMarker uses it.
  g.MarkerMask = MapPathStep(GetTileOnScreen(PlayerScreenX + PROBE_X, PlayerScreenY + PROBE_Y));
  // These are cleared before MapObjectsUpdate so they hold only what this frame's update writes.
  g.MapCaption[0] = '\0';
  g.MapNodeLevel = 0;
  MapObjectsUpdate();

  // 3-5. Walk on, or stop where the paths part and take an allowed arrow.
  if (g.MarkerMask <= 15) {
    m.moving = 1;
  } else {
    m.moving = 0;
    TakeArrowKeys(g.MarkerMask);
  }
  if (m.moving) {
    MoveMarker();
  }

  // 6. The node's level.
  bool jump = IsKeyDown(KeyJump) != 0;
  if (!jump) {
    MapJumpLatch = 0;
  }
  // Needs a fresh press and a node level set by this frame's object update.
  if (jump && !MapJumpLatch && g.MapNodeLevel != 0) {
    FadeOutClear();
    StopMusic();
    OS_command = 3;
    // The saved map and position let OpenWorldMap put the marker back here after the level.
    g.SavedStateMap = g.WorldMapNumber;
    g.CurrentLevelIndex = static_cast<uint16_t>(g.MapNodeLevel);
    g.SavedCameraX = CameraX;
    g.SavedCameraY = CameraY;
    g.SavedMarkerX = PlayerScreenX;
    g.SavedMarkerY = PlayerScreenY;
    g.SavedMarkerDir = m.direction;
    return EndScreen();
  }

  // 7. Debug keys.
  if (DebugMode) {
    if (KeyboardState(SCAN_F11)) {
      // Waiting for release makes one F11 press toggle the character once.
      m.character = m.character != 0 ? 0 : 1;
      WaitReleased(SCAN_F11);
    }
    if (KeyboardState(SCAN_F7)) {
      // Repeats on every frame while F7 is held.
      CompleteMapSpot(1);
    }
    // Holding P stalls the loop until P is released.
    WaitReleased(SCAN_P);
  }

  // 8. Drawing.
  DrawBackground();
  DrawTileMap();
  // The object passes with -1 and 0 are drawn before and after the marker respectively.
  ObjDrawAll(-1);
  DrawMapMarker();
  ObjDrawAll(0);
  DrawArrows();
  DrawMapCaption();

  // 9. Debug keys that draw or open the map again.
  if (DebugMode) {
    if (KeyboardState(SCAN_F2)) {
      DrawPaletteSwatch();
    }
    if (KeyboardState(SCAN_F6)) {
      WriteRestartStatus(2);
      return EndScreen();
    }
    if (KeyboardState(SCAN_F8)) {
      // Sets event flags 0-5 and the listed node states to both bits, then reopens the map so path
      // builders and node tiles pick them up.
      for (int i = 0; i <= 5; i++) {
        g.EventFlags[i] = 1;
      }
      for (int i : {0, 1, 2, 4, 5, 6, 7, 8}) {
        g.NodeStates[i] = 3;
      }
      OpenWorldMap();
    }
    if (KeyboardState(SCAN_F10)) {
      DebugInfo();
    }
  }

  // 10. A map warp: the new map at its start, the music going on.
  if (g.MapEntryKey != g.MapLoadedKey) {
    // Clearing the saved state makes the new map start at its start object; OpenWorldMap plays no
    // music, so the current track continues.
    ClearSavedState();
    OpenWorldMap();
  }

  // 11.
  if (MapSaveFailed) {
    // The failure flag is reported once, after the first frame has drawn.
    MapSaveFailed = false;
    ReportSaveFailure();
  }
  PresentFrame();
  if (DebugMode && IsKeyDown(SCAN_ESC)) {
    QuitRequested = -1;
    return EndScreen();
  }
  // Z goes to OS_command 1 only once the game is completed or in debug mode.
  if (IsKeyDown(SCAN_Z) && (GameCompleted || DebugMode)) {
    OS_command = 1;
    return EndScreen();
  }
  return false;
}

void WorldMapScreen() {
  PlayerScreenX = START_SCREEN_X;
  PlayerScreenY = START_SCREEN_Y;
  PlayMusic(MUSIC_MAP);
  OpenWorldMap();
  // A press that began before the map does not choose a node.
  MapJumpLatch = IsKeyDown(KeyJump) ? -1 : 0;
  BlinkCounter30 = 0;
  // Runs until a frame returns true, which only EndScreen's callers do.
  while (!WorldMapFrame()) {
  }
}
