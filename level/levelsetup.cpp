// Per-type level set-up: each object type's box extensions, ranges, linked
// partners, tiles, companion objects, random phases and hidden flags, applied
// once in slot order right after the level file; and the level background.
#include "level/levelsetup.h"

#include <allegro.h>

#include <iterator>

#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/files.h"
#include "shell/random.h"

namespace {

// Every Link to kMarker searches for type 242 with the linking object's param1 as the tag, so an
// object and its marker must share a tag.
constexpr uint16_t kMarker = 242;  // waypoint marker: start points and paths
constexpr uint8_t kHiddenFlag = DRAW_HIDDEN;
// The state given to objects that start stopped: case 22 with param2 254 or 255, and the types
// sent through StopWhileToggled.
constexpr uint8_t kStopped = 255;

// c x r cells of tile n from the object's top-left corner.
void TileBlock(const ObjectRecord& o, int c, int r, uint8_t n) {
  // Rows are the outer loop and columns the inner one. Each SetTile gets a point 16 pixels right
  // and down of its cell's corner, so a 4 x 3 block is twelve calls starting at (x + 16, y + 16).
  for (int j = 0; j < r; j++) {
    for (int i = 0; i < c; i++) {
      SetTile(o.x + TileSize * i + 16, o.y + TileSize * j + 16, n);
    }
  }
}

int32_t Link(int32_t self, uint16_t type, uint8_t tag) {
  return FindLinkedObject(self, type, tag);
}

void StopWhileToggled(ObjectRecord& o) {
  // ResetLevelState sets TriggerToggle to -1 for its one toggled level and to 0 otherwise, so
  // these objects start in kStopped on that level and as loaded elsewhere.
  if (TriggerToggle != 0) {
    o.state = kStopped;
  }
}

void SetUpLift(int32_t slot, ObjectRecord& o) {
  // A param2 of 128 resizes the shared sprite record 32 to 128 x 96, and anything drawn with that
  // record sees the change. Any other value stamps 4 x 3 cells of tile 3 instead.
  if (o.param2 == 128) {
    SpriteRecords[32].w = 128;
    SpriteRecords[32].h = 96;
  } else {
    TileBlock(o, 4, 3, 3);
  }
  // The partner is a type-33 object with the same tag. When one is found, the link is made both
  // ways by writing this slot into the partner's work2; with none, work2 holds -1 and no back link
  // is written.
  o.work2 = Link(slot, 33, o.param1);
  if (o.work2 >= 0) {
    ObjectSlots[o.work2].work2 = slot;
  }
}

void SetUpLiftCabin(ObjectRecord& o) {
  if (o.param2 == 128) {
    SpriteRecords[33].w = 16;
    SpriteRecords[33].h = 96;
  }
  // The travel range runs 96 pixels up from the loaded y: y = 400 gives work0 = 304 and work1 =
  // 400. Type 32 also comes here after SetUpLift, so it gets the same range and, with param2 128,
  // also resizes record 33.
  o.work0 = o.y - 96;
  o.work1 = o.y;
}

void SetUpTileCopier(int32_t slot, ObjectRecord& o) {
  // Both parts are found by this object's tag. Either one missing ends the program, so the
  // extension reads below never index with -1.
  o.work0 = Link(slot, 266, o.param1);
  o.work1 = Link(slot, 267, o.param1);
  if (o.work0 < 0 || o.work1 < 0) {
    FatalExit("Bad SUPERMASK detected: Missing sub 1 or 2!\n");
  }
  // The box grows by one 32-pixel cell less than each part's param2: param2 4 on the type-267 part
  // gives extRight 96.
  o.extRight = static_cast<int16_t>((ObjectSlots[o.work1].param2 - 1) * 32);
  o.extBottom = static_cast<int16_t>((ObjectSlots[o.work0].param2 - 1) * 32);
}

void SetUpElevatorDoor(int32_t slot, ObjectRecord& o) {
  // Snaps the position down to the 32-pixel grid before anything uses it: x = 77 becomes 64, so
  // the stamped tiles, work0 and the created panel all line up on cells.
  o.x = (o.x >> 5) << 5;
  o.y = (o.y >> 5) << 5;
  TileBlock(o, 3, 3, 42);
  if (o.param2 == 1) {
    o.frame = 1;
  }
  o.work0 = o.x;
  // Only param2 0 draws from the bottom-right; any other value draws from the top-left.
  o.drawFlags = o.param2 == 0 ? DRAW_BOTTOM_RIGHT : DRAW_TOP_LEFT;
  if (o.param2 == 0) {
    // The left panel links its elevator and creates its right panel, which
    // this same pass sets up when it reaches the new slot.
    o.work2 = Link(slot, o.type, o.param1);
    // The new panel lands 32 pixels to the right, and its slot goes into work1.
    o.work1 = CreateObject(o.x + 32, o.y, o.type, 0, 1);
    o.extRight = 32;
  }
  o.overrideWidth = 96;
  o.overrideHeight = 96;
}

// Still, tilted to its side (param2 1 and 3 swing back first), with its box
// over the whole swing. Here rather than on its first frame: its group may
// fire before it ever runs.
void SetUpSwingingGate(ObjectRecord& o) {
  // param2 1 and 3 start at angle 31 with work4 set; every other value starts at 224 with work4 as
  // loaded.
  if (o.param2 == 1 || o.param2 == 3) {
    o.angle = 31;
    o.work4 = 1;
  } else {
    o.angle = 224;
  }
  o.extLeft = o.extRight = 32;
  o.extTop = o.extBottom = 160;
  o.state = 1;
}

// Step per frame of the moving hazard: 4 in the direction of param2.
void SetUpMovingHazard(ObjectRecord& o) {
  // Allegro angles run 256 to a full turn, and work0 and work1 are the sine and cosine of param2
  // scaled by 4. For example, param2 0 gives work0 0 and work1 4, and param2 64 gives work0 4 and
  // work1 0.
  o.angle = o.param2;
  fixed a = itofix(o.param2);
  o.work0 = fixtoi(fixmul(itofix(4), fixsin(a)));
  o.work1 = fixtoi(fixmul(itofix(4), fixcos(a)));
}

void SetUpObject(int32_t slot) {
  ObjectRecord& o = ObjectSlots[slot];
  // Read once per object. CopyLevelFlags has already run, so this reflects the map choice or the
  // level header's start flag.
  bool zovak = PlayerBlock.ActiveCharacter == CHAR_ZOVAK;
  switch (o.type) {
    case 4:
    case 14:
    case 89:
    case 91:
    case 138:
    case 196:
    case 218:
    case 241:
    case 245:
    case 248:
    case 379:
    case 429:
    case 450:
      o.drawFlags = kHiddenFlag;
      break;
    case 3:
      o.extBottom = 64;
      o.extRight = 64;
      o.drawFlags = kHiddenFlag;
      break;
    case 12:
      o.extBottom = 32;
      // The crate's contents depend on who plays.
      if (o.param2 == 5 && zovak) {
        // Values 4 and 5 are swapped to match the player: 5 becomes 4 when Zovak plays and 4
        // becomes 5 otherwise.
        o.param2 = 4;
      } else if (o.param2 == 4 && !zovak) {
        o.param2 = 5;
      }
      break;
    case 13:
      // The partner is another type 13 with the same tag. FindLinkedObject skips this slot, and
      // when three or more share a tag each one gets the lowest other slot.
      o.work0 = Link(slot, 13, o.param1);
      break;
    case 17:
      if (o.param2 == 1) {
        o.extRight = 32;
        o.angle = 64;
      } else if (o.param2 == 2) {
        o.angle = 128;
      } else if (o.param2 == 3) {
        o.extLeft = 32;
        o.angle = 192;
      }
      break;
    case 18:
    case 203:
      // Neighbouring segments by tag; the tag arithmetic wraps in a byte.
      o.work0 = Link(slot, o.type, static_cast<uint8_t>(o.param1 + 1));
      // Tag 255 finds its next segment at tag 0, and tag 0 finds its previous one at 255. A
      // segment with no neighbour on a side keeps -1 there.
      o.work1 = Link(slot, o.type, static_cast<uint8_t>(o.param1 - 1));
      o.drawFlags = kHiddenFlag;
      break;
    case 19:
      // param1 counts extra cells, so param1 2 gives extRight 96; work0 keeps the loaded x.
      o.extRight = static_cast<int16_t>(o.param1 * 32 + 32);
      o.extTop = 32;
      o.work0 = o.x;
      break;
    case 22:
      // Only 254 (mirrored) and 255 (not mirrored) start stopped; other param2 values leave the
      // draw flags and state as loaded.
      if (o.param2 == 254 || o.param2 == 255) {
        o.drawFlags = o.param2 == 254 ? DRAW_MIRROR_X : 0;
        o.state = kStopped;
      }
      break;
    case 26:
    case 53:
    case 54:
      o.extRight = static_cast<int16_t>(32 * o.param1);
      break;
    case 31:
    case 69:
    case 268:
    case 374:
    case 417:
      o.extLeft = 24;
      o.extRight = 48;
      // Type 69 gets a 128-pixel range above its loaded y; the other four types get 96.
      o.work0 = o.y - (o.type == 69 ? 128 : 96);
      o.work1 = o.y;
      break;
    case 32:
      SetUpLift(slot, o);
      SetUpLiftCabin(o);
      break;
    case 33:
      SetUpLiftCabin(o);
      // Closed, with the wider box: it works before its door ever opens,
      // and a trigger that comes first finds it so.
      o.state = 4;
      o.extRight = 32;
      break;
    case 35:
      // param1 and param2 size the box in cells, and work0..work3 hold two corners. For example,
      // param1 2 and param2 1 give extRight 128, extBottom 96 and corners (x - 29, y + 9) and (x +
      // 35, y + 41).
      o.extRight = static_cast<int16_t>(o.param1 * 32 + 64);
      o.extBottom = static_cast<int16_t>(o.param2 * 32 + 64);
      o.work0 = o.x - 29;
      o.work1 = o.y + 9;
      o.work2 = o.x + o.param1 * 32 - 29;
      o.work3 = o.y + o.param2 * 32 + 9;
      StopWhileToggled(o);
      break;
    case 36:
      o.extRight = static_cast<int16_t>(32 * o.param1);
      o.extBottom = 47;
      [[fallthrough]];
    case 37:
    case 92:
      StopWhileToggled(o);
      break;
    case 40:
    case 395:
      // param2 2 gives a range along x and 3 a range along y, param1 cells long: param1 3 from x =
      // 100 gives 100..196. Other values leave work1 and work2 as loaded.
      if (o.param2 == 2) {
        o.work1 = o.x;
        o.work2 = o.x + o.param1 * 32;
      } else if (o.param2 == 3) {
        o.work1 = o.y;
        o.work2 = o.y + o.param1 * 32;
      }
      break;
    case 64:
      if (o.param2 == 1) {
        o.frame = 2;
        o.drawFlags = DRAW_MIRROR_X;
      } else if (o.param2 == 2) {
        o.frame = 4;
      }
      break;
    case 66:
      // Links a type-65 object by the fixed tag 10, not by this object's own param1.
      o.work0 = Link(slot, 65, 10);
      break;
    case 72:
      o.work1 = o.x - 320;
      o.work2 = o.x;
      break;
    case 78:
      o.extLeft = 16;
      o.extRight = 16;
      break;
    case 80:
      o.work1 = o.y;
      o.work2 = o.x;
      break;
    case 81:
    case 351:
      o.extLeft = 24;
      o.extRight = 24;
      // A param2 above 9 marks the object mirrored and has 10 taken off before it becomes the
      // state. So 12 gives work0 1 and state 2, while 2 gives state 2 with work0 as loaded.
      if (o.param2 > 9) {
        o.work0 = 1;  // mirrored
        o.param2 -= 10;
      }
      o.state = o.param2;
      break;
    case 84:
    case 90:
    case 269:
    case 416:
      o.extBottom = 64;
      break;
    case 93:
      // Only values 10..253 are shifted: 13 becomes 3 with extRight 96. Values below 10, and 254
      // and 255, keep param2 and the loaded extRight.
      if (o.param2 >= 10 && o.param2 < 254) {
        o.param2 -= 10;
        o.extRight = static_cast<int16_t>(o.param2 * 32);
      }
      o.drawFlags = kHiddenFlag;
      break;
    case 111:
      if (o.param2 > 1) {
        o.work0 = 1;
      }
      break;
    case 128:
    case 133:
    case 363:
      o.extLeft = 24;
      o.extRight = 24;
      break;
    case 134:
      o.extRight = static_cast<int16_t>(o.param1 * 32 + 32);
      o.extTop = 32;
      // Reads the map at set-up time, after any tiles stamped by lower slots in this pass, so the
      // stored tile depends on slot order.
      o.work0 = GetTile(o.x + 16, o.y - 16);
      o.drawFlags = kHiddenFlag;
      break;
    case 135:
      o.extBottom = 64;
      o.drawFlags = kHiddenFlag;
      break;
    case 142:
      o.extRight = 255;
      break;
    case 151:
      o.extRight = static_cast<int16_t>(o.param2 * 32);
      o.drawFlags = kHiddenFlag;
      break;
    case 173:
      o.work2 = o.param2 * 32;
      break;
    case 193:
      o.extBottom = 16;
      o.extRight = static_cast<int16_t>(o.param2 * 16);
      o.drawFlags = kHiddenFlag;
      break;
    case 194:
    case 195:
      // Bit 0 of param2 mirrors the object and the remaining bits pick the frame: param2 5 gives
      // frame 2, mirrored.
      o.frame = o.param2 >> 1;
      if (o.param2 & 1) {
        o.drawFlags = DRAW_MIRROR_X;
      }
      break;
    case 200:
      o.extBottom = 16;
      [[fallthrough]];
    case 356:
      // Type 200 also gets extBottom 16 before sharing this width rule, where param2 3 gives 192.
      o.extRight = static_cast<int16_t>(o.param2 * 64);
      break;
    case 204:
      o.extBottom = 64;
      o.extTop = 224;
      o.extLeft = 32;
      o.extRight = 32;
      break;
    case 206:
    case 319:
      o.extRight = static_cast<int16_t>(o.param2 * 32);
      break;
    case 207:
      if (o.param2 == 1) {
        o.frame = 5;
      }
      break;
    case 210:
      o.extRight = static_cast<int16_t>(o.param2 * 32);
      o.extBottom = 32;
      break;
    case 214:
      o.drawFlags = o.param2 == 0 ? 0 : DRAW_MIRROR_Y;
      o.extLeft = 8;
      o.extRight = 8;
      if (o.param2 == 1) {
        o.y += 44;
      }
      break;
    case 215:
      o.drawFlags = o.param2 & 3;
      break;
    case 216:
      if (o.param2 == 1) {
        o.extLeft = 32;
        o.extRight = 32;
        SetTile(o.x + 16, o.y + 16, 75);
        SetTile(o.x + 48, o.y + 16, 76);
      }
      break;
    case 229:
      TileBlock(o, 4, 4, 16);
      o.extBottom = 32;
      break;
    case 232:
      if (o.param2 == 1) {
        o.drawFlags = DRAW_MIRROR_Y;
      } else {
        TileBlock(o, 4, 2, 16);
      }
      break;
    case 233:
      // Each Rand call advances the sequence, so these phases depend on every earlier draw,
      // including those made for lower slots in this pass.
      o.frame = Rand() % 4;
      o.tick = static_cast<uint8_t>(Rand() % 3);
      break;
    case 234:
      o.extLeft = 32;
      o.extRight = 32;
      break;
    case 242:
      o.drawFlags = kHiddenFlag;
      // The hero's start point; the princess keeps it as a plain marker.
      if (o.param2 == 255 && zovak) {
        // Moves the camera to this start point and frees the slot. With several such markers the
        // highest slot wins, and the break keeps the freed record from being touched again.
        CameraX = o.x;
        CameraY = o.y;
        FreeObject(slot);
      }
      break;
    case 249:
      if (o.param2 == 3) {
        o.state = 1;
        o.frame = 1;
      }
      break;
    case 250:
      o.work2 = Link(slot, kMarker, o.param1);
      o.extBottom = 32;
      break;
    case 258: {
      o.extLeft = 197;
      o.extBottom = 32;
      // Its arms come after the level file's objects, so they are the next
      // two slots only for the file's last object: the boss keeps their slots.
      int32_t x = o.x;
      int32_t y = o.y;
      // Both arms are type 262, so SetUpSwingingGate sets them up when the pass reaches their
      // slots. work0 keeps the slot of the arm at x + 70 and work5 the one at x + 120.
      o.work0 = CreateObject(x + 70, y + 54, 262, 255, 1);
      o.work5 = CreateObject(x + 120, y + 54, 262, 255, 0);
      break;
    }
    case 262:
      SetUpSwingingGate(o);
      break;
    case 263:
      o.work1 = Link(slot, kMarker, o.param1);
      o.work2 = o.x;
      o.work3 = o.y;
      break;
    case 264:
      if (o.param2 == 2) {
        o.extBottom = 96;
      }
      o.angle = Rand() % 256;
      break;
    case 265:
      SetUpTileCopier(slot, o);
      break;
    case 270:
      o.extBottom = 1;
      break;
    case 290:
      o.extTop = static_cast<int16_t>(o.param2 * 17);
      break;
    case 293:
    case 294:
      if (o.param2 == 255) {
        o.drawFlags = DRAW_MIRROR_X;
        if (o.type == 294) {
          o.frame = 1;
        }
      }
      break;
    case 298:
      o.work0 = 1;
      [[fallthrough]];
    case 295:
    case 296:
    case 297:
    case 299:
      o.extLeft = 32;
      o.extRight = 32;
      break;
    case 302:
      o.drawFlags = DRAW_TRANSLUCENT;
      break;
    case 305:
      o.work1 = Link(slot, kMarker, o.param1);
      break;
    case 307:
      o.work2 = o.x;
      o.work1 = Link(slot, kMarker, o.param1);
      break;
    case 309:
      o.work1 = Link(slot, 309, o.param1);
      if (o.param2 == 1) {
        o.frame = 2;
      }
      break;
    case 310: {
      int32_t x = o.x;
      int32_t y = o.y;
      CreateObject(x + 9, y + 28, 311, 0, 0);
      break;
    }
    case 312:
    case 316:
    case 317:
    case 376:
      o.frame = o.param2 >> 1;
      // Bit 0 of param2 becomes the draw flags as it stands; the remaining bits become the frame.
      o.drawFlags = o.param2 & 1;
      break;
    case 314:
      o.extBottom = 48;
      break;
    case 333:
      o.extBottom = 101;
      break;
    case 348:
      o.work0 = o.param2 & 1;
      break;
    case 350:
      o.work0 = o.y;
      break;
    case 364:
      o.frame = Rand() % 4;
      if (o.param2 != 0) {
        o.drawFlags = DRAW_MIRROR_X;
      }
      break;
    case 366:
      o.work0 = o.x;
      o.work1 = o.y + 46;
      break;
    case 368:
      // The position is copied into Allegro 16.16 fixed point, so x = 3 is stored as 196608. work2
      // is 80 for param2 0 and 170 for any other value.
      o.work0 = itofix(o.x);
      o.work1 = itofix(o.y);
      o.work2 = o.param2 == 0 ? 80 : 170;
      break;
    case 384:
      SetUpMovingHazard(o);
      break;
    case 385:
      o.state = 128;
      break;
    case 390:
      o.extLeft = 14;
      o.extRight = 14;
      break;
    case 392: {
      int32_t marker = Link(slot, kMarker, o.param1);
      o.work0 = marker;
      o.work1 = marker;
      // With a marker found, the object starts on it. Without one, both work fields hold -1 and
      // the loaded position stays.
      if (marker >= 0) {
        o.x = ObjectSlots[marker].x;
        o.y = ObjectSlots[marker].y;
      }
      o.extBottom = 64;
      break;
    }
    case 393:
      o.extBottom = 63;
      o.extLeft = 24;
      o.extRight = 24;
      o.tick = o.param2;
      break;
    case 397:
    case 398:
    case 431:
      o.frame = o.param2;
      break;
    case 400:
      o.work4 = o.x;
      o.work5 = Link(slot, kMarker, o.param1);
      break;
    case 413:
      o.state = 128;
      o.work1 = Link(slot, kMarker, o.param1);
      break;
    case 418:
    case 420:
      SetUpElevatorDoor(slot, o);
      break;
    case 419:
      o.extBottom = 56;
      break;
    case 425:
      o.tick = o.param2;
      break;
    case 428:
      // Values of 100 or more have 100 taken off, so 105 gives a tick of 5 and 42 stays 42.
      o.tick = o.param2 >= 100 ? o.param2 - 100 : o.param2;
      break;
    case 452:
      o.extLeft = 159;
      o.extRight = 159;
      break;
    default:
      break;  // left as the file made it
  }
}

struct BackgroundRange {
  int16_t first, last;  // map ids
  uint8_t background;
};

// clang-format off
constexpr BackgroundRange kBackgrounds[] = {
    {100, 101, 0}, {206, 206, 0}, {212, 212, 0}, {802, 803, 0}, {805, 805, 0}, {1000, 1000, 0},
    {300, 300, 1}, {1404, 1404, 1}, {2800, 2800, 1}, {2806, 2806, 1},
    {200, 200, 2}, {209, 209, 2},
    {201, 201, 3}, {204, 204, 3},
    {202, 202, 4},
    {203, 203, 5}, {205, 205, 5},
    {207, 207, 6},
    {208, 208, 7},
    {210, 210, 9}, {701, 702, 9}, {704, 704, 9}, {1701, 1701, 9}, {1704, 1704, 9},
    {211, 211, 10}, {800, 801, 10}, {3002, 3002, 10},
    {700, 700, 11}, {703, 703, 11},
    {900, 901, 12},
    {0, 0, 13}, {1403, 1403, 13},
    {1300, 1303, 14},
    {1200, 1202, 16},
    {2902, 2902, 17},
    {2901, 2901, 18},
    {3000, 3000, 19},
    {2903, 2903, 20}, {3001, 3001, 20},
    {3100, 3100, 21},
    {2402, 2402, 22}, {2900, 2900, 22},
    {1400, 1402, 23},
    {1405, 1405, 25}, {1700, 1700, 25}, {1702, 1703, 25}, {1705, 1706, 25},
    {2102, 2102, 26},
    {2000, 2002, 27},
    {2400, 2400, 28},
    {1900, 1901, 29},
    {1001, 1003, 30}, {2200, 2200, 30},
    {2401, 2401, 32},
    {1800, 1801, 33},
    {1100, 1100, 34},
    {2301, 2301, 35},
    {2600, 2600, 36},
    {2601, 2601, 37},
    {2700, 2700, 38},
    {2701, 2701, 39},
};
// clang-format on

constexpr int kNoBackground = 255;

}  // namespace

void InitLevelObjects() {
  // Objects created on the way take the next slots and are set up in turn.
  for (int32_t slot = 0; slot < ObjectCount && slot < kObjectSlotCount; slot++) {
    // ObjectCount is read on each pass of the loop, so slots that CreateObject adds during set-up
    // are reached while they stay under kObjectSlotCount. Type 0 marks an empty slot and is
    // skipped.
    if (ObjectSlots[slot].type != 0) {
      SetUpObject(slot);
    }
  }
}

int32_t FindLinkedObject(int32_t self, uint16_t type, uint8_t tag) {
  for (int32_t slot = 0; slot < ObjectCount && slot < kObjectSlotCount; slot++) {
    const ObjectRecord& o = ObjectSlots[slot];
    // A linear scan from slot 0, so the lowest matching slot wins. Only slots under ObjectCount
    // are searched, and self is skipped so an object never links to itself.
    if (slot != self && o.type == type && o.param1 == tag) {
      return slot;
    }
  }
  return -1;
}

int LevelBackground() {
  // LoadLevel has already stored the new level's index here before it calls this.
  uint16_t level = ProgressRecord.CurrentLevelIndex;
  // An index past LevelTable returns kNoBackground, as does a map id that no row covers.
  if (level >= std::size(ProgressRecord.LevelTable)) {
    return kNoBackground;
  }
  const LevelEntry& e = ProgressRecord.LevelTable[level];
  // The map id is zone times 100 plus act, matched against the rows in order, and the first hit
  // wins. For example, zone 17, act 2 gives 1702, which falls in 1702..1703 and returns 25.
  int mapId = e.zone * 100 + e.act;
  for (const BackgroundRange& r : kBackgrounds) {
    if (mapId >= r.first && mapId <= r.last) {
      return r.background;
    }
  }
  return kNoBackground;
}
