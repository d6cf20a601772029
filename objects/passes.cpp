// The per-frame object passes: the update pass that runs every behaviour in
// slot order and lists the visible objects, and the two draw passes that draw
// them around the player and test the player's hot spot against their boxes.
#include <allegro.h>

#include <iterator>

#include "frontend/cinematic.h"
#include "level/jga.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "level/twoplayer.h"
#include "media/background.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "objects/storybosses.h"
#include "shell/gameconfig.h"
#include "shell/random.h"

// Runs and draws the level objects once per frame around the player. ObjUpdateAll clears the
// per-frame contact flags, runs every slot's behaviour in slot order, marks explosion hits and
// fills VisibleList with the slots whose extended box reaches into the view. ObjDrawAll then walks
// that list twice: pass -1 before the player draws every listed object, and pass 0 after the
// player draws them again except the types StaysBehind keeps at the back, then empties the list.
// Sprite records are shared by all objects of a type, so each object writes its own place, frame,
// flags and angle into its record just before drawing, and each pass ends an object's turn by
// setting its touching flag from the player's hot spot.
int32_t StandingOnObject = 0;
int32_t PlayerHeldByObject = 0;
int32_t WaterSurfaceTouched = 0;
int32_t SlopeChainHead = -1;
int32_t SlopeContact = 0;
int32_t PlayerPushing = 0;
uint8_t ObjectFrameCycle = 0;
int32_t ScriptCue = 0;
int32_t ScriptCue2 = 0;
int32_t ScriptCue3 = 0;
int32_t ObjectHitFlag = 0;
int32_t SwitchBlockHeld = 0;
int32_t SwitchBlockHeldNow = 0;
// Only entry 0 starts as the -1 end mark; the end mark is kept at VisibleCount by
// AddVisibleObject, so the zeroed rest is never read as entries.
int32_t VisibleList[kVisibleListSize] = {-1};
uint8_t VisibleCount = 0;
int32_t PlayerHotX = 0;
int32_t PlayerHotY = 0;

namespace {

// Object types with a drawing of their own.
enum DrawType : uint16_t {
  T_CRATE = 12,
  T_SLOPE = 18,
  T_LIQUID_STRIP = 19,
  T_SPINNER = 26,
  T_LIFT_A = 32,
  T_LIFT_B = 33,
  T_CHAIN_PLATFORM = 35,
  T_CONVEYOR = 36,
  T_ELECTRIC_A = 53,
  T_ELECTRIC_B = 54,
  T_BOSS_72 = 72,
  T_NPC_STATE = 74,
  T_COLUMN_88 = 88,
  T_ROW_93 = 93,
  T_NPC_FRAMES = 140,
  T_TILE_BRIDGE = 134,
  T_RING_ROW = 142,
  T_ACTOR_146 = 146,
  T_STORY_148 = 148,
  T_ROW_151 = 151,
  T_HIDDEN_152 = 152,
  T_ACTOR_188 = 188,
  T_ROW_193 = 193,
  T_SLOW_STRIP = 200,
  T_ROW_206 = 206,
  T_WATER_LINE = 210,
  T_OVERLAP_214 = 214,
  T_OVERLAP_216 = 216,
  T_TRAP_229 = 229,
  T_FLYER_250 = 250,
  T_HIDDEN_252 = 252,
  T_HIDDEN_253 = 253,
  T_BOSS_TRIAD = 258,
  T_ARM_262 = 262,
  T_ITEM_272 = 272,
  T_STACK_290 = 290,
  T_PARTNER = 291,
  T_ROW_319 = 319,
  T_FLYER_330 = 330,
  T_SLOW_STRIP_B = 356,
  T_BOSS_452 = 452,
};

// Types drawn only in the first pass, so that they stay behind the player.
const uint16_t kBehindTypes[] = {
    15,  32,  64,  65,  74,  82,  84,  90,  110, 113, 127, 129, 143, 146, 148, 179, 180,
    197, 217, 219, 220, 224, 225, 226, 227, 231, 243, 249, 252, 253, 256, 258, 262, 269,
    282, 285, 286, 287, 290, 293, 294, 295, 296, 297, 298, 299, 303, 304, 309, 312, 318,
    336, 348, 349, 352, 359, 366, 367, 368, 410, 416, 423, 424, 426, 456,
};

// Listed types always stay behind; a few others depend on param2, e.g. type 215 with param2 4
// stays behind while param2 5 is drawn in front as well.
bool StaysBehind(const ObjectRecord& o) {
  for (uint16_t t : kBehindTypes) {
    if (t == o.type) {
      return true;
    }
  }
  switch (o.type) {
    case 132:
    case 182:
      return o.param2 == 1;
    case 215:
      return o.param2 % 2 == 0;
    case 111:
    case 233:
      return o.param2 == 255;
    case 317:
    case 418:
    case 420:
      return o.param2 <= 1;
    default:
      return false;
  }
}

// The view the on-screen test and the row drawers clip against: 640x100 in two-player mode,
// 640x400 in high resolution when OS_command is 3, otherwise 320x200.
void SetViewSize() {
  if (TwoPlayerMode) {
    ObjViewWidth = 640;
    ObjViewHeight = 100;
  } else if (HighResMode && OS_command == 3) {
    ObjViewWidth = 640;
    ObjViewHeight = 400;
  } else {
    ObjViewWidth = 320;
    ObjViewHeight = 200;
  }
}

// The last overlapping explosion of the queue marks the object hit.
void TestExplosions(ObjectRecord& o, int32_t sx, int32_t sy) {
  // The count is capped at the queue's size, so an ExplosionCount larger than the queue only reads
  // entries that exist.
  int count = ExplosionCount < std::size(ExplosionQueue) ? ExplosionCount : std::size(ExplosionQueue);
  for (int i = 0; i < count; i++) {
    const ExplosionEntry& e = ExplosionQueue[i];
    if (e.type <= 0 || e.type >= kSpriteCount) {
      continue;
    }
    // Both shared records are moved to screen places because SpritesOverlap compares sprite
    // records; the object's record is placed again before it is drawn.
    SpriteRecords[o.type].x = sx;
    SpriteRecords[o.type].y = sy;
    SpriteRecords[e.type].x = e.x - CameraX;
    SpriteRecords[e.type].y = e.y - CameraY;
    if (SpritesOverlap(e.type, o.type, 0, 0)) {
      o.hitByShot = e.type;
    }
  }
}

bool OnScreen(const ObjectRecord& o, int32_t sx, int32_t sy) {
  const SpriteRecord& r = SpriteRecords[o.type];
  // The ext fields loosen the bounds: sx must lie above the sprite's leftLimit minus extRight and
  // below the view width plus extLeft, and likewise for y with topLimit, extBottom and extTop.
  if (r.leftLimit - o.extRight < sx && r.topLimit - o.extBottom < sy && sx < ObjViewWidth + o.extLeft &&
      sy < ObjViewHeight + o.extTop) {
    return true;
  }
  // The chain platform's chain reaches up into the view from below.
  return o.type == T_CHAIN_PLATFORM && sy > ObjViewHeight;
}

// The look of parametrised objects in the editor, which runs no behaviours.
void EditorPreview(ObjectRecord& o) {
  // Runs in place of the behaviours while editing, each frame, and only sets look fields from the
  // params.
  int p1 = o.param1;
  int p2 = o.param2;
  switch (o.type) {
    case 17:
      if (p2 <= 3) {
        // Angles use 256 steps per turn, so p2 0..3 gives 0, 64, 128 or 192; a larger p2 leaves
        // the angle as it was.
        o.angle = p2 * 64;
      }
      break;
    case 18:
    case 397:
    case 398:
    case 431:
    case 83:
    case 141:
    case 315:
    case 418:
      o.frame = p2;
      break;
    case 26:
      o.angle = p2;
      o.extRight = p1 * 32;
      break;
    case 36:
    case 53:
    case 54:
    case 19:
    case 134:
      o.extRight = p1 * 32;
      break;
    case 35:
      o.extRight = p1 * 32;
      o.extBottom = p2 * 32;
      break;
    case 67:
      if (p2 == 1) {
        o.frame = 1;
      }
      break;
    case 65:
      if (p2 == 1) {
        o.frame = 5;
      }
      break;
    case 66:
      if (p2 == 1) {
        o.frame = 9;
      } else if (p2 == 2) {
        o.frame = 7;
      }
      break;
    case 88:
      o.extBottom = p2 * 64;
      break;
    case 111:
      o.frame = p2 % 2 == 1 ? 3 : 0;
      o.drawFlags = p2 <= 1 ? 1 : 0;
      break;
    case 129:
      o.frame = p2;
      o.drawFlags = p1 != 0 ? 1 : 0;
      break;
    case 133:
      if (p2 == 1) {
        o.drawFlags = 1;
      }
      break;
    case 93:
      if (p2 >= 10 && p2 <= 254) {
        // For example p2 12 gives extRight 64; the same p2 draws 3 copies in DrawPartsAfter.
        o.extRight = (p2 - 10) * 32;
      }
      break;
    case 138: {
      // A new random height within 200 pixels below the camera top on every call, so the preview
      // jumps each frame.
      int32_t r = Rand();
      o.y = CameraY + r % 200;
      break;
    }
    case 142:
      o.extRight = 256;
      break;
    case 151:
    case 206:
    case 210:
    case 319:
      o.extRight = p2 * 32;
      break;
    case 193:
      o.extRight = p2 * 16;
      break;
    case 194:
    case 195:
      o.frame = p2 / 2;
      o.drawFlags = p2 % 2 == 1 ? 1 : 0;
      break;
    case 200:
    case 356:
      o.extRight = p2 * 64;
      break;
    case 203:
    case 215:
      o.drawFlags = p2 & 3;
      break;
    case 214:
      o.drawFlags = p2 != 0 ? 2 : 0;
      break;
    case 218:
      // The frame flips once every p2 calls; with p2 0 the byte tick only matches again when it
      // wraps, so the flip comes every 256 calls.
      o.tick++;
      if (o.tick == p2) {
        o.tick = 0;
        o.frame = o.frame == 0 ? 1 : 0;
      }
      break;
    case 232:
      o.drawFlags = p2 == 1 ? 2 : 0;
      break;
    case 3:
    case 384:
      o.angle = p2;
      break;
    case 290:
      o.extTop = p2 * 17;
      break;
    case 312:
    case 316:
    case 317:
    case 376:
      o.frame = p2 / 2;
      o.drawFlags = p2 & 1;
      break;
    case 330:
    case 364:
      o.drawFlags = p2 != 0 ? 1 : 0;
      o.work0 = p2 != 0 ? 1 : 0;
      break;
    default:
      break;
  }
}

// Nearest integer of n times the library's sine or cosine, halves upwards.
int32_t ScaledSin(int32_t n, int32_t angle) {
  // Traced: n 16 and angle 64 give a sine of 1.0 and so 16; masking with 255 keeps any angle,
  // negative ones too, within one turn.
  return fixtoi(fixsin(itofix(angle & 255)) * n);
}
int32_t ScaledCos(int32_t n, int32_t angle) {
  return fixtoi(fixcos(itofix(angle & 255)) * n);
}

// Angles index the jaw path modulo a full turn, so a bad work word stays in it.
int TriadIndex(int32_t angle) {
  // The mask works as a modulo only while kTriadPathSize is a power of two; a work word of -1
  // gives kTriadPathSize - 1.
  return angle & (kTriadPathSize - 1);
}

void Place(int id, int32_t x, int32_t y) {
  SpriteRecords[id].x = x;
  SpriteRecords[id].y = y;
}

void DrawAt(int id, int32_t x, int32_t y) {
  Place(id, x, y);
  DrawSprite(id);
}

void DrawFrameAt(int id, int32_t x, int32_t y, int32_t frame) {
  SpriteRecords[id].frame = frame;
  DrawAt(id, x, y);
}

void DrawFrameFlagsAt(int id, int32_t x, int32_t y, int32_t frame, uint8_t flags) {
  SpriteRecords[id].drawFlags = flags;
  DrawFrameAt(id, x, y, frame);
}

// The back-buffer colour under the hot spot (-1 outside the buffer).
int32_t ColourUnderHotSpot() {
  return getpixel(buffer, PlayerHotX, PlayerHotY);
}

// A row of count copies of the sprite from screen (sx, sy), step pixels
// apart, only those inside the view; frameOf(i, x) may set copy i's frame.
template <typename FrameOf>
void DrawRow(int id, int32_t sx, int32_t sy, int count, int step, int32_t leftMost, FrameOf frameOf) {
  // Copies left of leftMost are skipped, and the first copy past the right edge is still drawn
  // before the loop ends.
  for (int i = 0; i < count; i++) {
    int32_t cx = sx + i * step;
    if (cx < leftMost) {
      continue;
    }
    frameOf(i, cx);
    DrawAt(id, cx, sy);
    if (cx > ObjViewWidth) {
      break;
    }
  }
}

void DrawPlainRow(int id, int32_t sx, int32_t sy, int count, int step) {
  // A step of 16 still lets copies start a whole tile left of the view, so a half-tile row does
  // not pop in at the left edge.
  int32_t leftMost = step == 16 ? -TileSize : -step;
  DrawRow(id, sx, sy, count, step, leftMost, [](int, int32_t) {});
}

void DrawColumn(int id, int32_t sx, int32_t sy, int count, int step) {
  for (int i = 0; i < count; i++) {
    int32_t cy = sy + i * step;
    if (cy < -step) {
      continue;
    }
    DrawAt(id, sx, cy);
    if (cy > ObjViewHeight) {
      break;
    }
  }
}

// The tiles a lifted tile bridge keeps in its byte block, drawn where the
// map now holds the fill tile.
void DrawSavedTiles(const ObjectRecord& o, int32_t sx, int32_t sy) {
  // The work word picks one of 256 byte blocks; a missing block draws nothing.
  const uint8_t* block = FTBs[o.work2 & 255];
  if (block == nullptr) {
    return;
  }
  int id = CellsetSprites[Cellset % kCellsetCount];
  // A block holds 32 tiles; a longer row shows only those.
  int count = o.param1 + 1 < 32 ? o.param1 + 1 : 32;
  // Each saved byte is a tile number, drawn as frame number minus 1; e.g. param1 40 would ask for
  // 41 tiles and gets 32.
  DrawRow(id, sx, sy, count, TileSize, -TileSize,
          [&](int i, int32_t) { SpriteRecords[id].frame = block[i] - 1; });
}

// Parts drawn before the main sprite.
void DrawPartsBefore(ObjectRecord& o, int id, int32_t sx, int32_t sy) {
  switch (o.type) {
    case T_ACTOR_188:
      // The part goes left or right of the body by work0 and is mirrored when work0 is 0; the
      // flags set here on the object only reach the main sprite on the next draw, since its record
      // took o.drawFlags before this call.
      DrawFrameFlagsAt(189, o.work0 ? sx - 30 : sx + 131, sy + 38, o.work4, o.work0 == 0 ? DRAW_MIRROR_X : 0);
      o.drawFlags = o.work0 == 0 ? 1 : 0;
      break;
    case T_FLYER_330:
      DrawFrameFlagsAt(331, o.work0 == 0 ? sx - 15 : sx + 60, sy - 8, o.work4,
                       o.work0 == 0 ? DRAW_MIRROR_X : 0);
      break;
    case T_TRAP_229:
      DrawAt(230, sx + 9, sy + 72 - o.work4);
      break;
    case T_BOSS_TRIAD: {
      int a = TriadIndex(o.work1);
      SpriteRecords[259].angle = a;
      DrawAt(259, sx + TriadPathX[a] - 32, sy + TriadPathY[a] - 32);
      // The colour under the hot spot once this jaw is drawn; DrawPartsAfter overwrites it after
      // the second jaw, so the later value is the one kept.
      o.work3 = ColourUnderHotSpot();
      break;
    }
    case T_ARM_262: {
      // The main record is moved before DrawMain draws it: angle 64 gives s 16 and c 0, so the
      // body shifts 16 pixels left and the arm hangs 70 pixels lower.
      int32_t s = ScaledSin(16, o.angle);
      int32_t c = ScaledCos(30, o.angle);
      SpriteRecord& main = SpriteRecords[id];
      main.x -= s;
      main.y += c;
      int32_t ax = main.x - s;
      int32_t ay = main.y + 70 - c;
      DrawAt(261, ax, ay);
      // rest is 1 for param2 above 1, else 0; while work4 equals it the lower piece sits at a
      // fixed 20 below the arm instead of swinging with the cosine.
      int32_t rest = o.param2 > 1 ? 1 : 0;
      DrawAt(260, ax - 14, o.work4 == rest ? ay + 36 - 16 : ay + 36 - c);
      break;
    }
    case T_BOSS_452: {
      bool left = o.work0 == 1;
      SpriteRecords[453].drawFlags = o.drawFlags;
      SpriteRecords[454].drawFlags = o.drawFlags;
      SpriteRecords[455].drawFlags = o.drawFlags;
      DrawFrameAt(453, left ? sx + 11 : sx + 96, sy + 25, o.work2);
      DrawFrameAt(454, left ? sx + 92 : sx + 9, sy + 38, o.work1);
      int32_t s = ScaledSin(50, o.work5);
      int32_t c = ScaledCos(69, o.work5);
      // Facing left uses work5 as the arm's angle and swings it out to the left; facing right
      // mirrors both the angle and the sideways offset.
      SpriteRecords[455].angle = left ? o.work5 : -o.work5;
      DrawAt(455, left ? sx - 140 + s : sx + 145 - s, sy - 61 + c);
      // The arm is drawn in colours 96 and 99: a hit is a pixel of it on the player.
      for (int32_t y = PlayerScreenY; y <= PlayerScreenY + PlayerHeight; y += 5) {
        int colour = getpixel(buffer, PlayerHotX, y);
        if (colour == 96 || colour == 99) {
          o.work3 = 1;
          break;
        }
      }
      break;
    }
    default:
      break;
  }
}

// Parts and rows drawn after the contact test.
void DrawPartsAfter(ObjectRecord& o, int32_t sx, int32_t sy) {
  int p1 = o.param1;
  int p2 = o.param2;
  switch (o.type) {
    case T_CRATE:
      // The contents icon shows only while tick is 0..3, with param2 choosing its frame.
      if (o.tick <= 3) {
        DrawFrameAt(125, sx + 7, sy + 6, p2);  // the contents icon
      }
      break;
    case T_LIQUID_STRIP: {
      int id = CellsetSprites[Cellset % kCellsetCount];
      // Tile 0 gives frame -1, which draws nothing.
      DrawRow(id, sx, sy, p1 + 1, TileSize, -TileSize, [&](int, int32_t cx) {
        // Each copy shows the map tile under its middle point, 16 pixels in, animated as the map's
        // own tiles are.
        int tile = GetTileOnScreen(cx + 16, sy + 16);
        SpriteRecords[id].frame = AnimateTile(tile - 1);
      });
      break;
    }
    case T_SPINNER:
    case T_ELECTRIC_A:
    case T_ELECTRIC_B:
      SpriteRecords[o.type].frame = o.frame;
      DrawPlainRow(o.type, sx, sy, p1 + 1, TileSize);
      break;
    case T_CONVEYOR:
      // The two belts: the upper one and, 47 pixels lower, the lower one running back.
      for (int i = 0; i < p1 + 1; i++) {
        int32_t cx = sx + i * TileSize;
        if (cx < -TileSize) {
          continue;
        }
        DrawFrameAt(T_CONVEYOR, cx, sy, o.frame);
        // The lower belt's frame runs mirrored, e.g. upper frame 1 shows lower frame 3, so it
        // appears to move the other way.
        DrawFrameAt(T_CONVEYOR, cx, sy + 47, 4 - o.frame);
        if (cx > ObjViewWidth) {
          break;
        }
      }
      break;
    case T_BOSS_72:
      DrawFrameAt(87, o.work0 ? sx + 122 : sx + 51, sy + 31, 0);
      DrawFrameAt(87, o.work0 ? sx + 74 : sx + 99, sy + 35, 1);
      // The three parts swap sides by work0; the third shows frame 3 only in state 7.
      DrawFrameAt(87, o.work0 ? sx + 166 : sx + 7, sy + 28, o.state == 7 ? 3 : 2);
      break;
    case T_COLUMN_88:
      DrawColumn(T_COLUMN_88, sx, sy, p2 + 1, 64);
      break;
    case T_TILE_BRIDGE:
      if (EditorMode) {
        DrawPlainRow(T_TILE_BRIDGE, sx, sy, p1 + 1, TileSize);
      } else if ((p2 == 0 && o.state == 2) || ((p2 == 1 || p2 == 2) && o.state == 1)) {
        DrawSavedTiles(o, sx, sy);
      }
      break;
    case T_RING_ROW:
      for (int i = 0; i < 8; i++) {
        // Each set bit of param2 puts a ring at that one of 8 places, e.g. param2 5 puts rings at
        // places 0 and 2.
        if (p2 & (1 << i)) {
          DrawFrameAt(T_RING_ROW, sx + i * TileSize + 8, sy, o.frame);
        }
      }
      break;
    case T_STORY_148:
      if (o.frame == 2) {
        DrawFrameAt(149, sx + 6, sy + 8, o.work0);
      }
      break;
    case T_ACTOR_188:
      SpriteRecords[190].drawFlags = o.drawFlags;
      DrawAt(190, o.work0 ? sx + 35 : sx + 48, sy - 42);
      break;
    case T_ROW_193:
      DrawPlainRow(T_ROW_193, sx, sy, p2 + 1, 16);
      break;
    case T_SLOW_STRIP:
    case T_SLOW_STRIP_B:
      DrawPlainRow(o.type, sx, sy, p2 + 1, 64);
      break;
    case T_ROW_206:
    case T_WATER_LINE:
    case T_ROW_319:
      DrawPlainRow(o.type, sx, sy, p2 + 1, 32);
      break;
    case T_OVERLAP_214:
    case T_OVERLAP_216:
      // These touch by their pixels' box, not the extended one.
      if ((o.type == T_OVERLAP_214 && p2 != 1) ||
          (o.type == T_OVERLAP_216 && p2 != 0 && !(p2 == 1 && !PlayerAttacking))) {
        // The sprite of whoever plays: the hero's keeps the place he was
        // last drawn at while the princess plays.
        o.touching = SpritesOverlap(ActiveCharacterIndex(), o.type, 0, 0) ? -1 : 0;
      }
      break;
    case T_FLYER_250:
      // work1 0..3 picks the frame directly; 4..7 plays back as 7 - work1 flipped vertically, e.g.
      // work1 5 shows frame 2 upside down.
      if (o.work1 <= 3) {
        DrawFrameFlagsAt(251, o.work0 == 0 ? sx + 61 : sx - 35, sy - 4, o.work1, o.drawFlags);
      } else {
        DrawFrameFlagsAt(251, o.work0 == 0 ? sx + 61 : sx - 35, sy - 4, 7 - o.work1,
                         o.drawFlags | DRAW_MIRROR_Y);
      }
      break;
    case T_BOSS_TRIAD: {
      int a = TriadIndex(o.work2);
      SpriteRecords[259].angle = a;
      DrawAt(259, sx + TriadPathX[a] + 38, sy + TriadPathY[a] - 20);
      o.work3 = ColourUnderHotSpot();
      break;
    }
    case T_ITEM_272:
      if (p2 != 0) {
        DrawFrameAt(273, sx + 44, sy + 24, p2 - 1);
      }
      break;
    case T_STACK_290:
      // param2 copies are stacked 17 pixels apart upwards; copies below the view are not drawn and
      // the stack stops past the top.
      for (int i = 1; i <= p2; i++) {
        int32_t cy = sy - 17 * i;
        if (cy <= ObjViewHeight) {
          DrawAt(T_STACK_290, sx, cy);
        }
        if (cy < -TileSize) {
          break;
        }
      }
      break;
    case T_PARTNER:
      if (o.state == 3) {
        // In state 3 the active character's sprite is drawn again at the world point held in work1
        // and work2.
        DrawAt(ActiveCharacterIndex(), o.work1 - CameraX, o.work2 - CameraY);
      }
      break;
    case T_FLYER_330: {
      uint8_t mirror = o.work0 != 0 ? DRAW_MIRROR_X : 0;
      // The side opposite to the copy drawn before the body, with the mirroring reversed, so the
      // pair frames the body; the lower piece runs at half the frame rate of the upper one.
      DrawFrameFlagsAt(331, o.work0 == 0 ? sx + 60 : sx - 15, sy - 8, o.work4, mirror);
      DrawFrameFlagsAt(332, o.work0 == 0 ? sx + 92 : sx - 14, sy + 81, o.work4 / 2, mirror);
      break;
    }
    case T_BOSS_452:
      SpriteRecords[453].drawFlags = o.drawFlags;
      SpriteRecords[454].drawFlags = o.drawFlags;
      // Drawn again in front of the body, with the frames of the two parts swapped relative to the
      // copies drawn behind it.
      DrawFrameAt(453, o.work0 == 1 ? sx - 21 : sx + 128, sy + 25, o.work1);
      DrawFrameAt(454, o.work0 == 1 ? sx + 60 : sx + 41, sy + 38, o.work2);
      break;
    case T_CHAIN_PLATFORM:
      if (EditorMode) {
        DrawAt(34, sx - 29, sy + 9);
        // The editor shows the chain's anchor at the start and p1 tiles across and p2 tiles down
        // from it.
        DrawAt(34, sx + p1 * TileSize - 29, sy + p2 * TileSize + 9);
      }
      break;
    case T_ROW_93:
      if (EditorMode && p2 >= 10 && p2 <= 253) {
        DrawPlainRow(T_ROW_93, sx, sy, p2 - 9, TileSize);
      }
      break;
    case T_ROW_151:
      if (EditorMode) {
        DrawPlainRow(T_ROW_151, sx, sy, p2 + 1, TileSize);
      }
      break;
    default:
      break;
  }
}

// The platform on its chain: platform, links up to the anchor, the anchor;
// it touches by the player's sprite against the platform.
void DrawChainPlatform(ObjectRecord& o, int32_t sx, int32_t sy, bool drawn) {
  if (drawn) {
    int32_t cx = sx + 29;
    int32_t anchorY = o.work1 - CameraY;
    SpriteRecords[35].frame = 1;
    int32_t linkY = sy;
    // Links below the view are skipped in one step; those above it end the chain.
    if (linkY > ObjViewHeight && linkY > anchorY) {
      // Traced with a view height of 200, sy 300 and anchorY 50: skip is (300 - 200) / 23 = 4, so
      // the first drawn link is at 208.
      int32_t skip = (linkY - (anchorY > ObjViewHeight ? anchorY : ObjViewHeight)) / 23;
      linkY -= skip * 23;
    }
    // Links end once they are a full link above the view's top or reach the anchor, whichever
    // comes first.
    int32_t top = -SpriteRecords[35].h - 23;
    for (; linkY > anchorY && linkY > top; linkY -= 23) {
      DrawAt(35, cx, linkY);
    }
    DrawFrameAt(34, sx, sy + 10, o.state > 1 ? 1 : 0);
    DrawFrameAt(35, cx, anchorY, 0);
  } else {
    // An undrawn platform still gets its record placed so the overlap test below uses its current
    // place.
    Place(34, sx, sy + 10);
  }
  if (SpritesOverlap(ActiveCharacterIndex(), 34, 0, 24)) {
    o.touching = -1;
    // The object's world place at the time of touching is kept in work4 and work5.
    o.work4 = o.x;
    o.work5 = o.y;
  } else {
    o.touching = 0;
  }
}

// Whether the draw rules show the object at all (hidden ones still touch).
bool IsDrawn(const ObjectRecord& o) {
  // Hidden objects skip only drawing; the box test in ObjDrawAll still sets their touching flag.
  if ((o.drawFlags & DRAW_HIDDEN) && !EditorMode) {
    return false;
  }
  switch (o.type) {
    case T_SLOPE:
      return o.param2 != 255;
    case T_LIQUID_STRIP:
    case T_RING_ROW:
      return false;  // only their parts
    case T_STORY_148:
      return EditorMode || o.state > 1;
    case T_ACTOR_146:
      return o.param2 != 0 && o.state == 0;
    case T_HIDDEN_152:
      return EditorMode != 0;
    default:
      return true;
  }
}

// Special cases drawn instead of the plain sprite; true when handled.
bool DrawSpecial(const ObjectRecord& o) {
  switch (o.type) {
    case T_NPC_STATE:
      // These animate their own frames from o.frame, which is why ObjDrawAll leaves their record's
      // frame alone.
      AnimateNpcState(o.frame);
      return true;
    case T_NPC_FRAMES:
      AnimateNpcFrames(o.frame);
      return true;
    case T_ROW_193:
    case T_SLOW_STRIP:
    case T_ROW_206:
    case T_SLOW_STRIP_B:
      return true;  // only as rows
    case T_HIDDEN_252:
    case T_HIDDEN_253:
      return o.state == 0 && o.param2 == 0;
    case T_LIFT_A:
    case T_LIFT_B:
      // A lift with param2 128 is drawn as nothing at all.
      return o.param2 == 128;
    default:
      return false;
  }
}

void DrawMain(ObjectRecord& o, int id, int32_t sx, int32_t sy) {
  DrawPartsBefore(o, id, sx, sy);
  SpriteRecord& r = SpriteRecords[id];
  // A partial draw shrinks the shared record for this one object only.
  bool partial = (o.drawFlags & (DRAW_BOTTOM_RIGHT | DRAW_TOP_LEFT)) != 0;
  if (partial) {
    o.savedWidth = static_cast<uint16_t>(r.w);
    o.savedHeight = static_cast<uint16_t>(r.h);
    // The restored size is what the box test after DrawMain reads, so a partial draw never shrinks
    // the touch box.
    r.w = o.overrideWidth;
    r.h = o.overrideHeight;
  }
  DrawSprite(id);
  if (partial) {
    r.w = o.savedWidth;
    r.h = o.savedHeight;
  }
}

}  // namespace

void AddVisibleObject(int32_t slot) {
  // A full list or a slot outside the array is ignored and that object stays off screen for the
  // frame.
  if (VisibleCount >= kVisibleListSize || slot < 0 || slot >= kObjectSlotCount) {
    return;
  }
  VisibleList[VisibleCount] = slot;
  ObjectSlots[slot].onScreen = -1;
  VisibleCount++;
  if (VisibleCount < kVisibleListSize) {
    VisibleList[VisibleCount] = -1;
  }
}

void ObjUpdateAll() {
  VisibleCount = 0;
  VisibleList[0] = -1;
  WaterSurfaceTouched = 0;
  PlayerHeldByObject = 0;
  StandingOnObject = 0;
  SlopeChainHead = -1;
  SlopeContact = 0;
  // Traced: 9 wraps to 0, so each value recurs every tenth pass.
  ObjectFrameCycle = ObjectFrameCycle >= 9 ? 0 : ObjectFrameCycle + 1;
  ObjectPassActive = -1;
  PlayerPushing = 0;
  SetViewSize();

  // ObjectCount is read again on every step: objects created during the pass
  // above the count run in this same pass.
  for (int32_t slot = 0; slot < ObjectCount && slot < kObjectSlotCount; slot++) {
    ObjectRecord& o = ObjectSlots[slot];
    if (o.type == 0 || o.type >= kObjectTypeCount) {
      continue;
    }
    // Cleared first so that only this frame's on-screen test can mark it again through
    // AddVisibleObject.
    o.onScreen = 0;
    int32_t sx = o.x - CameraX;
    int32_t sy = o.y - CameraY;
    TestExplosions(o, sx, sy);
    if (OnScreen(o, sx, sy)) {
      AddVisibleObject(slot);
    }
    // With objects off, the slot is still tested for explosions and listed for drawing, but no
    // behaviour runs.
    if (!ObjectsEnabled) {
      continue;
    }
    CurrentObject = slot;
    if (EditorMode) {
      EditorPreview(o);
      continue;
    }
    if (!o.onScreen || PlayerFrozen) {
      // Only the draw passes set touching, and they skip unlisted objects; clearing it here keeps
      // an off-screen or frozen object from acting on an old contact.
      o.touching = 0;
    }
    // The behaviour may free this slot: nothing of it is read afterwards.
    ObjectBehaviour run = SpriteRecords[o.type].behaviour;
    if (run != nullptr) {
      run();
    }
    // Reset after each behaviour so a pitch one behaviour sets does not carry over to the next
    // slot's sounds.
    SfxFrequency = 1000;
  }
  CurrentObject = -1;

  ObjectPassActive = 0;
  // The held flag is dropped only after a whole pass in which no block raised SwitchBlockHeldNow;
  // then that per-pass flag starts again from 0.
  if (SwitchBlockHeldNow == 0) {
    SwitchBlockHeld = 0;
  }
  SwitchBlockHeldNow = 0;
}

void SetPlayerHotSpot() {
  PlayerHotX = PlayerScreenX + PlayerWidth / 2;
  // Traced: a sprite 20 wide at screen x 100 and y 50, 40 high, gives the hot spot 110, 90, or
  // 110, 50 with reversed gravity.
  PlayerHotY = PlayerBlock.ReversedGravity ? PlayerScreenY : PlayerScreenY + PlayerHeight;
}

void ObjDrawAll(int32_t pass) {
  SetPlayerHotSpot();

  for (int i = 0; i < kVisibleListSize && VisibleList[i] != -1; i++) {
    int32_t slot = VisibleList[i];
    if (slot < 0 || slot >= kObjectSlotCount) {
      continue;
    }
    ObjectRecord& o = ObjectSlots[slot];
    if (o.type == 0 || o.type >= kObjectTypeCount) {
      continue;
    }
    // Pass -1 draws every listed object; pass 0 redraws only those not kept behind, which puts
    // them over the player.
    if (pass == 0 && StaysBehind(o)) {
      continue;
    }
    bool drawn = IsDrawn(o);
    int id = o.type;
    if (id == T_PARTNER && !EditorMode) {
      // Outside the editor the partner borrows a player sprite, 1 or 0 by the active character.
      id = PlayerBlock.ActiveCharacter == CHAR_ZOVAK ? 1 : 0;
    }
    int32_t sx = o.x - CameraX;
    int32_t sy = o.y - CameraY;
    SpriteRecord& r = SpriteRecords[id];
    r.x = sx;
    r.y = sy;
    if (o.type != T_NPC_STATE && o.type != T_NPC_FRAMES) {
      r.frame = o.frame;
    }
    r.drawFlags = o.drawFlags;
    r.angle = o.angle;

    if (o.type == T_CHAIN_PLATFORM && !EditorMode) {
      DrawChainPlatform(o, sx, sy, drawn);
      // The chain platform does its own touch test, so it skips the box test and the later parts.
      continue;
    }
    if (drawn && !DrawSpecial(o)) {
      DrawMain(o, id, sx, sy);
    }

    int32_t w = r.w;
    int32_t h = r.h;
    // The bounds are inclusive and widened by the ext fields: with sx 100, width 32 and extRight
    // 64 any hot x from 100 to 196 counts.
    bool inX = PlayerHotX >= sx - o.extLeft && PlayerHotX <= sx + w + o.extRight;
    bool inY = PlayerHotY >= sy - o.extTop && PlayerHotY <= sy + h + o.extBottom;
    o.touching = inX && inY ? -1 : 0;

    if (i == kVisibleListSize - 1) {
      break;  // the last entry's parts are left out
    }
    DrawPartsAfter(o, sx, sy);
  }

  if (pass == 0) {
    // Pass 0 empties the list for the next update pass; VisibleCount itself is reset there.
    VisibleList[0] = -1;
  }
}
