// Solid and hazard tiles by cellset.
#include "level/tileclass.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include "level/jga.h"
#include "level/player.h"
#include "objects/objs.h"

namespace {

// Fixture that resets every global the tile checks read, so each case's cellset, shield,
// invincibility and object pass do not carry into the next test.
class TileClassTest : public testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  // Called from both SetUp and TearDown, so a test that fails midway still leaves no shield, timer
  // or object pass behind for later tests.
  static void Clear() {
    Cellset = 0;
    PlayerBlock.ShieldType = SHIELD_NONE;
    PlayerBlock.InvincibleTimer = 0;
    ObjectPassActive = 0;
  }
};

// The edges of every cellset's solid ranges: the first and last value of a
// range and the values just outside it.
TEST_F(TileClassTest, SolidTilesByCellset) {
  struct Case {
    uint8_t cellset;
    // Space-separated "tile:flag" pairs; flag 1 expects IsSolidTile to return -1 and flag 0
    // expects 0, so the 0/1 is mapped before comparing.
    const char* solid;  // "tile:0/1,..." pairs
  };
  // Cellset 200 lies beyond the numbered cellsets and is expected to make only tile 1 solid.
  const Case cases[] = {
      {0, "0:0 1:1 9:1 10:0 11:1 12:1 13:0 16:0 17:1 20:1 21:0 34:0 35:1 36:0 63:0 64:1 71:1 72:0 73:1 74:0"},
      {1, "2:0 3:0 4:1 10:1 11:0 16:0 17:1 19:1 20:0 29:0 30:1 47:1 48:0 53:0 54:1 55:0"},
      {2, "2:0 26:0 27:1 29:1 30:0 52:1 53:0"},
      {3, "1:1 2:0 100:0"},
      {4, "10:0 11:1 40:1 41:0 69:1 70:1 71:0 75:1 76:1 77:0"},
      {5, "13:1 14:0"},
      {6, "10:0 11:1 20:1 21:0 26:1 29:1 30:0"},
      {7, "8:0 9:1 11:1 12:0 3:0"},
      {8, "1:1 2:0"},
      {9, "12:1 13:0 30:0 31:1 33:1 34:0 36:0 37:1 40:1 41:0 46:0 47:1 48:0 49:1 50:1 51:0"},
      {10, "2:1 3:0 4:0 5:1 8:1 9:0 24:1 25:1 26:0"},
      {11, "1:1 2:0"},
      {12, "4:0 5:1 7:1 8:0 10:1 11:1 12:0 40:1 41:1 42:0"},
      {13, "4:1 5:0"},
      {14, "16:0 17:1 19:1 20:0 22:1 23:0 25:1 26:0 30:1 31:1 32:0 36:1 37:1 38:0 43:1 46:1 47:0"},
      {15, "9:1 10:0"},
      {16, "8:0 9:1 10:1 11:0"},
      {17, "2:0 3:1 33:1 34:0"},
      {18, "14:1 15:0 20:0 21:1 25:1 26:0 34:1 35:0"},
      {19, "43:0 44:1 47:1 48:0"},
      {20, "1:1 2:0"},
      {21, "11:1 40:1 41:0 44:0 45:1 48:1 49:0"},
      {22, "2:1 3:0 9:1 12:1 13:0 23:1 24:0"},
      {23, "16:0 17:1 20:1 21:0 22:1 41:1 42:0"},
      {24, "6:1 7:0 8:1 10:1 11:0 18:1 19:0 25:0 26:1 31:1 32:0"},
      {25, "7:1 8:0 9:1 10:1 11:0"},
      {26, "8:1 9:0 13:0 14:1 15:1 16:0"},
      {27, "2:1 3:0"},
      {28, "6:1 7:0 15:0 16:1 19:1 20:0 34:1 35:1 36:0 38:1 39:0 40:1 41:0"},
      {29, "4:1 5:0"},
      {30, "2:0 3:1 8:1 9:0 11:1 12:1 13:0 29:1 30:0 31:1 32:0"},
      {31, "8:1 9:0 17:1 20:1 21:0"},
      {32, "1:1 2:0"},
      {200, "0:0 1:1 2:0 255:0"},
  };
  for (const Case& c : cases) {
    Cellset = c.cellset;
    int tile, solid, used;
    // %n stores how many characters the pair used, so p steps to the next pair; %d skips the
    // leading space. The loop stops once fewer than two fields match, at the string's end. For
    // "0:0 1:1" the first pass reads 0 and 0 with used 3, and the second reads " 1:1".
    for (const char* p = c.solid; sscanf(p, "%d:%d%n", &tile, &solid, &used) == 2; p += used) {
      EXPECT_EQ(IsSolidTile(static_cast<uint8_t>(tile)), solid ? -1 : 0)
          << "cellset " << int(c.cellset) << " tile " << tile;
    }
  }
}

// Every tile value of every cellset, unprotected: the whole solid table.
TEST_F(TileClassTest, EveryTileOfEveryCellset) {
  // Comma-separated tile values and inclusive ranges; tiles not listed are expected to be
  // non-solid.
  const char* const solid[32] = {
      "1-9,11,12,17-20,35,64-71,73",      // 0
      "1,4-10,17-19,30-47,54",            // 1 (14 only under the hazard rule)
      "1,27-29,52",                       // 2
      "1",                                // 3
      "1,11-40,69,70,75,76",              // 4
      "1-13",                             // 5
      "1,11-20,26-29",                    // 6
      "1,9-11",                           // 7 (2 only under the hazard rule)
      "1",                                // 8
      "1-12,31-33,37-40,47,49,50",        // 9
      "1,2,5-8,24,25",                    // 10
      "1",                                // 11
      "1,5-7,10,11,40,41",                // 12
      "1-4",                              // 13
      "1,17-19,22,25,30,31,36,37,43-46",  // 14
      "1-9",                              // 15
      "1,9,10",                           // 16
      "1,3-33",                           // 17
      "1-14,21-25,34",                    // 18
      "1,44-47",                          // 19
      "1",                                // 20
      "1,11-40,45-48",                    // 21
      "1,2,9-12,23",                      // 22
      "1,17-20,22-41",                    // 23
      "1-6,8-10,18,26-31",                // 24
      "1-7,9,10",                         // 25
      "1-8,14,15",                        // 26
      "1,2",                              // 27
      "1-6,16-19,34,35,38,40",            // 28
      "1-4",                              // 29
      "1,3-8,11,12,29,31",                // 30
      "1-8,17-20",                        // 31
  };
  // Cellsets 32 to 39 have no row, so each is expected to make only tile 1 solid.
  for (int cellset = 0; cellset < 40; cellset++) {
    bool want[256] = {};
    const char* p = cellset < 32 ? solid[cellset] : "1";
    int first, last, used;
    while (*p != '\0') {
      // A range is tried first. A lone number makes this return 1, because the '-' fails to match,
      // and the single form is read instead. The ASSERT ends the test on an entry that is neither.
      // For "17-20,35" the first pass gives 17 to 20 with used 5.
      if (sscanf(p, "%d-%d%n", &first, &last, &used) != 2) {
        ASSERT_EQ(sscanf(p, "%d%n", &first, &used), 1) << p;
        last = first;
      }
      for (int t = first; t <= last; t++) {
        want[t] = true;
      }
      p += used;
      // Skips at most one comma; the last entry has none, so p lands on the terminator and the
      // loop ends.
      p += *p == ',';
    }
    Cellset = static_cast<uint8_t>(cellset);
    for (int tile = 0; tile < 256; tile++) {
      EXPECT_EQ(IsSolidTile(static_cast<uint8_t>(tile)), want[tile] ? -1 : 0)
          << "cellset " << cellset << " tile " << tile;
    }
  }
}

// Hazard tiles are cellset 1 tile 14 and cellset 7 tiles 2, 18 and 19. In the rows below they turn
// solid only with a fire shield or a nonzero invincibility timer. An active object pass undoes
// that for cellset 1 tile 14 but not for cellset 7 tile 2, while tiles 18 and 19 stay passable
// even with both set.
TEST_F(TileClassTest, HazardTilesAndWhenTheyCarry) {
  struct Case {
    uint8_t cellset, tile;
    uint8_t shield;
    int16_t invincible;
    // Nonzero while objects rather than the player are being moved; the rows use -1.
    int32_t objectPass;
    int solid;
  } cases[] = {
      {1, 14, SHIELD_NONE, 0, 0, 0},      {1, 14, SHIELD_FIRE, 0, 0, -1},
      {1, 14, SHIELD_NONE, 200, 0, -1},   {1, 14, SHIELD_NONE, -1, 0, -1},
      {1, 14, SHIELD_FIRE, 0, -1, 0},  // objects fall through
      {1, 14, SHIELD_LIGHTNING, 0, 0, 0}, {1, 14, SHIELD_WATER, 0, 0, 0},
      {1, 14, SHIELD_NUCLEAR, 0, 0, 0},   {7, 2, SHIELD_NONE, 0, 0, 0},
      {7, 2, SHIELD_FIRE, 0, 0, -1},      {7, 2, SHIELD_FIRE, 0, -1, -1},  // for everyone
      {7, 2, SHIELD_NONE, 5, -1, -1},     {7, 2, SHIELD_WATER, 0, 0, 0},
      {7, 18, SHIELD_FIRE, 1, 0, 0},      {7, 19, SHIELD_FIRE, 1, 0, 0},
      {0, 14, SHIELD_FIRE, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Cellset = c.cellset;
    PlayerBlock.ShieldType = c.shield;
    PlayerBlock.InvincibleTimer = c.invincible;
    ObjectPassActive = c.objectPass;
    EXPECT_EQ(IsSolidTile(c.tile), c.solid)
        << int(c.cellset) << "/" << int(c.tile) << " shield " << int(c.shield) << " inv " << c.invincible
        << " pass " << c.objectPass;
  }
  // Drops the last case's shield, timer and pass, so IsHazardTile is checked under the reset
  // state.
  Clear();
  struct Hazard {
    uint8_t cellset, tile;
    int hazard;
  } hazards[] = {
      {1, 14, -1}, {1, 13, 0}, {1, 2, 0},  {7, 2, -1}, {7, 18, -1},  {7, 19, -1},
      {7, 17, 0},  {7, 20, 0}, {0, 14, 0}, {9, 2, 0},  {200, 14, 0},
  };
  // The same tile number can be a hazard in one cellset only: 14 is one in cellset 1 but not in 0
  // or 200, and 2 in cellset 7 but not in 1 or 9.
  for (const Hazard& h : hazards) {
    Cellset = h.cellset;
    EXPECT_EQ(IsHazardTile(h.tile), h.hazard) << int(h.cellset) << "/" << int(h.tile);
  }
}

}  // namespace
