// Bridges, gates and terrain: objects that change the level itself.
// Types: 134 tile bridge, 151 floor limit, 173 and 174 lava pillar, 245
// scroll bound, 249 lamp post, 262 swinging gate, 265 tile copier, 369
// sagging bridge segment.
#include "objects/terrain.h"

#include "level/levelsetup.h"
#include "level/player.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "media/sound.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"

uint8_t NextFTB = 0;
int16_t BottomLimitOverride = 0;

namespace {

constexpr uint16_t kMarkerType = 242;
constexpr uint16_t kSagType = 369;
constexpr int kBlockBytes = 32;  // one FTBs block; a longer row lifts only these cells

// Touching counts only while the player falls or stands still (PlayerSpeedY at or above 0), so a
// player rising through the object from below is not caught.
bool StandRule(const ObjectRecord& o) {
  return o.touching && PlayerSpeedY >= 0;
}

// The row covers param1 + 1 cells, capped at the block size: a param1 of 5 gives 6 cells, a param1
// of 40 gives 32.
int BridgeCells(const ObjectRecord& o) {
  return o.param1 + 1 < kBlockBytes ? o.param1 + 1 : kBlockBytes;
}

// Saves the row's tiles in the next byte block and fills the map with the
// fill tile; the draw pass shows the saved tiles meanwhile.
void LiftRow(ObjectRecord& o) {
  // With no block here, the map is still filled, but nothing is saved, and PutRowBack later leaves
  // the fill in place.
  uint8_t* block = FTBs[NextFTB];
  for (int i = 0; i < BridgeCells(o); i++) {
    int32_t cx = o.x + 16 + TileSize * i;
    if (block != nullptr) {
      block[i] = GetTile(cx, o.y + 16);
    }
    SetTile(cx, o.y + 16, static_cast<uint8_t>(o.work0));
  }
  // work2 remembers which block holds this row, so PutRowBack reads it even after NextFTB has
  // moved on; once 256 rows have been lifted, a later bridge reuses the block.
  o.work2 = NextFTB;
  NextFTB++;  // wraps after 256
}

void PutRowBack(const ObjectRecord& o) {
  const uint8_t* block = FTBs[o.work2 & 255];
  if (block == nullptr) {
    return;
  }
  for (int i = 0; i < BridgeCells(o); i++) {
    SetTile(o.x + 16 + TileSize * i, o.y + 16, block[i]);
  }
}

void CopyBlock(const ObjectRecord& o, const ObjectRecord& src, int rows, int cols) {
  for (int i = 0; i < rows; i++) {
    for (int j = 0; j < cols; j++) {
      SetTile(o.x + TileSize * j, o.y + TileSize * i, GetTile(src.x + TileSize * j, src.y + TileSize * i));
    }
  }
}

// Applies fn to each segment k steps away along the links (k from 1),
// following next (work2) or previous (work3) links to the bridge's end.
template <typename Fn>
void AlongLinks(const ObjectRecord& o, Fn fn) {
  for (int dir = 0; dir < 2; dir++) {
    ObjectRecord* s = StoredObject(dir == 0 ? o.work2 : o.work3, kSagType);
    // Each walk stops after kObjectSlotCount - 1 steps, so a chain whose links form a loop cannot
    // keep it running.
    for (int k = 1; s != nullptr && k < kObjectSlotCount; k++) {
      fn(*s, k);
      s = StoredObject(dir == 0 ? s->work2 : s->work3, kSagType);
    }
  }
}

// Each segment below param1 8 creates the next one 32 px to its right, passing param1 + 1 and a
// depth as param2, so a first segment builds a chain of nine. The depth rises and falls along the
// chain: param1 0..3 gives 2, 4, 6, 8 and param1 4..7 gives 8, 6, 4, 2.
void SetUpSagSegment(int32_t slot, ObjectRecord& o) {
  o.extBottom = 24;
  o.work1 = o.y;
  o.state = 1;
  if (o.param1 == 0) {
    o.work3 = -1;  // the first segment has no back link
  }
  o.work2 = -1;
  if (o.param1 > 7) {
    return;
  }
  uint8_t depth = static_cast<uint8_t>(o.param1 <= 3 ? 2 * o.param1 + 2 : 16 - 2 * o.param1);
  int32_t x = o.x;
  int32_t y = o.y;
  uint8_t next = static_cast<uint8_t>(o.param1 + 1);
  int32_t n = CreateObject(x + 32, y, kSagType, next, depth);
  // With no free slot, the chain ends at this segment, with work2 left at -1.
  if (n < 0) {
    return;
  }
  ObjectSlots[slot].work2 = n;
  ObjectSlots[n].work3 = slot;
  ObjectSlots[n].work2 = -1;
}

}  // namespace

void ObjTileBridgeRun() {
  ObjectRecord& o = Self();
  // Types 1 and 2 lift their row at once and carry the player. Type 2 also puts the tiles back and
  // is removed when stood on.
  if (o.param2 == 1 || o.param2 == 2) {
    if (o.state == 0) {
      LiftRow(o);
      o.state = 1;
    }
    if (StandRule(o)) {
      StandOnObject(0);
      if (o.param2 == 2) {
        PutRowBack(o);
        FreeObject(CurrentObject);
      }
    }
    return;
  }
  if (o.param2 != 0) {
    return;
  }
  if (o.state == 0) {
    if (o.touching) {
      PlaySound(95);
      o.state = 1;
    }
  } else if (o.state == 1) {
    LiftRow(o);
    o.state = 2;
  } else {
    // Once lifted, a falling bridge sinks 2 px per frame, and its row keeps the fill tile from
    // work0.
    o.y += 2;
    if (StandRule(o)) {
      StandOnObject(0);
    }
    if (IsHazardTile(GetTile(o.x, o.y))) {
      FreeObject(CurrentObject);
    }
  }
}

void ObjSagBridgeRun() {
  ObjectRecord& o = Self();
  int32_t slot = CurrentObject;
  if (o.state == 0) {
    SetUpSagSegment(slot, o);
  }
  ObjectRecord& s = ObjectSlots[slot];
  // An end segment lacks one link, so it never starts a sag itself, but an inner one can still
  // move it.
  bool inner = StoredObject(s.work2, kSagType) != nullptr && StoredObject(s.work3, kSagType) != nullptr;
  if (s.state == 1 && s.touching && inner) {
    PlaySound(15);
    // work0 is the speed and work4 the depth. A segment k links away gets depth - k, so at k =
    // depth it does not move. A negative value would lift it above work1, where it snaps back at
    // once.
    s.work0 = s.work4 = s.param2;
    s.state = 2;
    int32_t depth = s.param2;
    AlongLinks(s, [depth](ObjectRecord& n, int k) {
      n.work0 = n.work4 = depth - k;
      n.state = 4;
    });
  } else if (s.state == 2 && !s.touching) {
    s.work0 -= s.work4;
    s.state = 3;
    AlongLinks(s, [](ObjectRecord& n, int) {
      n.work0 -= n.work4;
      n.state = 3;
    });
  }
  // A depth of 4 sinks the segment 4+3+2+1 = 10 px. On release, work0 becomes -4 and it rises
  // 4+3+2, then 1 px per frame until it passes work1, where it snaps back.
  if (s.work0 != 0) {
    s.y += s.work0;
    if (s.work0 > 0) {
      s.work0--;
    } else if (s.work0 < -1) {
      s.work0++;
    }
    if (s.y < s.work1) {
      s.y = s.work1;
      s.state = 1;
      s.work0 = 0;
    }
  }
  if (StandRule(s)) {
    StandOnObject(0);
  }
}

void ObjTileCopierRun() {
  ObjectRecord& o = Self();
  const ObjectRecord* sub1 = StoredObject(o.work0, 266);
  const ObjectRecord* sub2 = StoredObject(o.work1, 267);
  if (sub1 == nullptr || sub2 == nullptr) {
    return;
  }
  // Rows come from the type 266 helper and columns from the type 267 helper; both copies use this
  // size. Touching swaps in the second block, and leaving brings the first back.
  int rows = sub1->param2;
  int cols = sub2->param2;
  if (o.state == 0) {
    CopyBlock(o, *sub1, rows, cols);
    o.state = 1;
  } else if (o.state == 2) {
    CopyBlock(o, *sub2, rows, cols);
    o.state = 3;
  }
  if (o.touching && o.state == 1) {
    o.state = 2;
  } else if (!o.touching && o.state == 3) {
    o.state = 0;
  }
}

void ObjLavaPillarRun() {
  ObjectRecord& o = Self();
  // Type 173 plays frames 0..3, one every 6 ticks, then turns into 174, which rises. Type 174
  // sinks again, turns back into 173 and plays the frames in reverse, so one slot takes turns
  // between both branches.
  if (o.type == 173) {
    if (o.state == 0) {
      if (o.onScreen) {
        PlaySound(56);
        o.state = 1;
      }
    } else if (o.state == 1) {
      o.tick++;
      if (o.tick >= 6) {
        o.tick = 0;
        o.frame++;
        if (o.frame > 3) {
          o.frame = 0;
          o.state = 0;
          o.type = 174;
        }
      }
    } else if (o.state == 2) {
      o.tick++;
      if (o.tick >= 6) {
        o.tick = 0;
        if (o.frame > 0) {
          o.frame--;
        }
        if (o.frame == 0) {
          o.state = 0;
        }
      }
    }
    return;
  }
  o.tick++;
  if (o.tick >= 15) {
    o.tick = 0;
    o.frame ^= 1;
  }
  if (o.work0 == 0) {
    o.y -= 4;
    o.work1 += 4;
    if (o.work1 > 32) {
      // Above 32 px of height, the two tiles under the top are written again on every rising
      // frame.
      SetTile(o.x + 31, o.y + 32, 18);
      SetTile(o.x + 63, o.y + 32, 19);
    }
    if (o.work1 >= o.work2) {
      o.work0 = 1;
    }
  } else {
    o.y += 4;
    o.work1 -= 4;
    SetTile(o.x + 31, o.y, 0);
    SetTile(o.x + 63, o.y, 0);
    if (o.work1 <= 0) {
      o.type = 173;
      o.state = 2;
      o.frame = 3;
      o.work0 = 0;  // rises again next time
    }
  }
  // Only an invincible player, or one with the fire shield, can stand on the column.
  if (StandRule(o) && (PlayerInvincible || PlayerShieldCopy == SHIELD_FIRE)) {
    StandOnObject(8);
  }
}

void ObjSwingingGateRun() {
  ObjectRecord& o = Self();
  // The level set-up tilts it and gives it its box.
  if (o.state == 2) {
    // The 8-bit angle swings one step per frame between 223 (-33) and 32, and work4 holds the
    // direction.
    if (o.work4 == 1) {
      o.angle = (o.angle + 1) & 255;
      if (o.angle == 32) {
        o.work4 = 0;
      }
    } else {
      o.angle = (o.angle - 1) & 255;
      if (o.angle == 223) {
        o.work4 = 1;
      }
    }
  }
  if (o.touching) {
    PushOutSides(16);
    CameraX -= 1;
  }
}

void ObjTileSwitchRun() {
  ObjectRecord& o = Self();
  // State 2 comes from outside this code. Otherwise the switch lights the first time it is on
  // screen with the player's hot spot at or right of its x, but param2 2 never lights by itself.
  bool light = o.state == 2 || (o.state == 0 && o.onScreen && o.param2 != 2 && PlayerHotX + CameraX >= o.x);
  if (light) {
    PlaySound(76);
    if (o.param2 == 1) {
      SetTile(o.x - 8, o.y - 8, 30);
      SetTile(o.x + 8, o.y - 8, 31);
      SetTile(o.x - 8, o.y + 8, 32);
      SetTile(o.x + 8, o.y + 8, 33);
    }
    o.state = 1;
    return;
  }
  if (o.state == 1) {
    o.tick++;
    if (o.tick >= 7) {
      o.tick = 0;
      // After lighting, the frames run 1..4, one step every 7 frames.
      o.frame = o.frame >= 4 ? 1 : o.frame + 1;
    }
  }
}

void ObjFloorLimitRun() {
  ObjectRecord& o = Self();
  if (o.state == 0) {
    if (o.touching) {
      // The old bottom limit is saved and the current view becomes the floor. Once the camera is
      // back above that floor, the saved limit returns and the object waits for another touch.
      o.work0 = CameraLimits.maxY;
      CameraLimits.maxY = CameraY;
      o.state = 1;
    }
  } else if (CameraY < CameraLimits.maxY) {
    CameraLimits.maxY = o.work0;
    o.state = 0;
  }
}

void ObjScrollBoundRun() {
  ObjectRecord& o = Self();
  int32_t slot = CurrentObject;
  if (o.param2 == 255) {
    return;  // only its switch group acts
  }
  if (o.state == 0) {
    o.work0 = CameraLimits.maxX;
    o.work1 = CameraLimits.maxY;
    o.work2 = FindLinkedObject(slot, kMarkerType, o.param1);
    // Its first frame saves the limits and looks up the end marker linked by param1.
    ScrollBoundActive = -1;
    o.state = 1;
  } else {
    PlayerSupported = -1;
  }
  if (BottomLimitOverride != 0) {
    o.work1 = BottomLimitOverride;
    BottomLimitOverride = 0;
  }
  if (o.param2 != 0 || o.work1 <= 200) {
    return;  // without an end marker the bound stops at the top
  }
  // The bottom limit climbs 1 px per frame, from a work1 of 1000 to 999 and so on. At the limit,
  // or when the active character has no health left, the camera is pushed up with it. The bound is
  // removed when the limit reaches the marker's y.
  o.work1--;
  CameraLimits.maxY = o.work1;
  if (CameraY >= CameraLimits.maxY || PlayerBlock.Health[PlayerBlock.ActiveCharacter & 1] == 0) {
    CameraY -= 1;
  }
  const ObjectRecord* end = StoredObject(o.work2, kMarkerType);
  if (end != nullptr && CameraLimits.maxY <= end->y) {
    FreeObject(slot);
  }
}
