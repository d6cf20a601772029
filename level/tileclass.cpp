// Tile classes: the solid tiles of each cellset and the hazard tiles.
#include "level/tileclass.h"

#include <iterator>

#include "level/jga.h"
#include "level/player.h"
#include "objects/objs.h"

namespace {

struct TileRange {
  uint8_t first, last;
};

struct CellsetSolids {
  uint8_t cellset;
  TileRange ranges[8];  // unused entries are {0, 0}
};

// Tile 1 is solid everywhere and is not listed; cellsets missing here (3, 8,
// 11, 20) have no other solid tile. The hazard tiles follow their own rule.
const CellsetSolids kSolids[] = {
    {0, {{2, 9}, {11, 12}, {17, 20}, {35, 35}, {64, 71}, {73, 73}}},
    {1, {{4, 10}, {17, 19}, {30, 47}, {54, 54}}},
    {2, {{27, 29}, {52, 52}}},
    {4, {{11, 40}, {69, 70}, {75, 76}}},
    {5, {{2, 13}}},
    {6, {{11, 20}, {26, 29}}},
    {7, {{9, 11}}},
    {9, {{2, 12}, {31, 33}, {37, 40}, {47, 47}, {49, 50}}},
    {10, {{2, 2}, {5, 8}, {24, 25}}},
    {12, {{5, 7}, {10, 11}, {40, 41}}},
    {13, {{2, 4}}},
    {14, {{17, 19}, {22, 22}, {25, 25}, {30, 31}, {36, 37}, {43, 46}}},
    {15, {{2, 9}}},
    {16, {{9, 10}}},
    {17, {{3, 33}}},
    {18, {{2, 14}, {21, 25}, {34, 34}}},
    {19, {{44, 47}}},
    {21, {{11, 40}, {45, 48}}},
    {22, {{2, 2}, {9, 12}, {23, 23}}},
    {23, {{17, 20}, {22, 41}}},
    {24, {{2, 6}, {8, 10}, {18, 18}, {26, 31}}},
    {25, {{2, 7}, {9, 10}}},
    {26, {{2, 8}, {14, 15}}},
    {27, {{2, 2}}},
    {28, {{2, 6}, {16, 19}, {34, 35}, {38, 38}, {40, 40}}},
    {29, {{2, 4}}},
    {30, {{3, 8}, {11, 12}, {29, 29}, {31, 31}}},
    {31, {{2, 8}, {17, 20}}},
};

// The fire shield or any invincibility lets the player stand on hazard tiles.
bool PlayerProtected() {
  return PlayerBlock.ShieldType == SHIELD_FIRE || PlayerBlock.InvincibleTimer != 0;
}

}  // namespace

int IsSolidTile(uint8_t tile) {
  if (tile == 1) {
    return -1;
  }
  if (tile == 0) {
    return 0;
  }
  if (Cellset == 1 && tile == 14) {
    // Objects always fall through it.
    return PlayerProtected() && !ObjectPassActive ? -1 : 0;
  }
  if (Cellset == 7 && tile == 2) {
    return PlayerProtected() ? -1 : 0;
  }
  for (const CellsetSolids& c : kSolids) {
    if (c.cellset != Cellset) {
      continue;
    }
    for (const TileRange& r : c.ranges) {
      if (r.first != 0 && tile >= r.first && tile <= r.last) {
        return -1;
      }
    }
    return 0;
  }
  return 0;
}

int IsHazardTile(uint8_t tile) {
  if (Cellset == 1) {
    return tile == 14 ? -1 : 0;
  }
  if (Cellset == 7) {
    return tile == 2 || tile == 18 || tile == 19 ? -1 : 0;
  }
  return 0;
}
