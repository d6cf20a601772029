// The object system's fixed tables, entry by entry: start hit points and
// armour, which types run a routine of their own, the exit pads'
// destinations and the spawner's rows.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "level/levelfixture.h"
#include "media/sprites.h"
#include "objects/behaviours.h"
#include "objects/doors.h"
#include "objects/objs.h"
#include "support/headless.h"

namespace {

// Each test starts from a reset shell and a 10 by 10 level, and leaves the level reset the same
// way.
class ObjectTables : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    ResetLevelFixture(10, 10);
  }
  void TearDown() override { ResetLevelFixture(10, 10); }
};

// Every type except 0 is created at 0,0 with zero params. Types absent from the map must start
// with 0 hit points and 0 armour.
TEST_F(ObjectTables, StartHitPointsAndArmourOfEveryType) {
  std::map<int, std::pair<int, int>> health;
  // These types start with 1 hit point and no armour.
  for (int t : {12, 22, 23, 94, 133, 184, 250, 314, 334}) {
    health[t] = {1, 0};
  }
  health[72] = health[237] = {20, 0};
  health[74] = {250, 25};
  health[80] = {60, 0};
  health[98] = {10, 0};
  health[111] = {15, 0};
  health[140] = {50, 4};
  health[234] = {7, 0};
  health[243] = {40, 0};
  health[258] = {75, 0};
  health[270] = {5, 0};
  health[330] = {10, 2};
  health[333] = {45, 2};
  health[348] = {20, 4};
  health[438] = {45, 1};
  health[439] = {85, 4};
  health[452] = {45, 3};
  for (int type = 1; type < kObjectTypeCount; type++) {
    int32_t slot = CreateObject(0, 0, static_cast<uint16_t>(type), 0, 0);
    // A negative slot means CreateObject produced no object for this type.
    ASSERT_GE(slot, 0) << type;
    auto h = health.find(type);
    std::pair<int, int> want = h == health.end() ? std::pair<int, int>{0, 0} : h->second;
    EXPECT_EQ(ObjectSlots[slot].hitPoints, want.first) << "type " << type;
    EXPECT_EQ(ObjectSlots[slot].armour, want.second) << "type " << type;
  }
}

// Every sprite type, including 0, either has a behaviour installed or is ObjNoBehaviour. A type
// counts as having a routine exactly when it appears in this list.
TEST_F(ObjectTables, TypesWithARoutineOfTheirOwn) {
  const int own[] = {
      3,   17,  18,  36,  37,  141, 315, 200, 356, 203, 204, 241, 264, 394, 407,            // movement aids
      15,  412, 32,  33,  35,  40,  395, 92,  193, 194, 195, 263, 289, 316, 317, 368, 376,  // platforms
      413, 428,                                                                             // and lifts
      4,   12,  88,  128, 130, 133, 216, 217, 385, 224, 225, 226, 231, 360,                 // blocks
      134, 151, 173, 174, 245, 249, 262, 265, 369,                                          // terrain
      256, 305, 355, 363,                                                                   // vehicles
      14,  77,  83,  125, 142, 197, 236, 272, 431,                                          // pickups
      13,  31,  268, 374, 417, 69,  78,  81,  82,  351, 352, 84,  90,  269, 416, 91,  93,   // doors and
      152, 199, 218, 371, 410, 429, 450,                                                    // switches
      19,  41,  54,  74,  170, 172, 214, 229, 233, 234, 384, 386, 387, 388, 390, 392, 393,  // hazards
      400, 425,                                                                             // and traps
      22,  23,  98,  111, 187, 206, 237, 270, 348, 419,                                     // enemies on foot
      89,  135, 196, 210, 248, 254, 255,                                                    // environment
      2,   26,  53,  67,  129, 186, 207, 209, 302, 318, 319, 350, 359, 366, 381, 426,       // decoration
      94,  184, 313, 250, 314, 330, 334,                                                    // flyers
      309, 418, 420,                                                                        // warp doors
      72,  80,  243, 438, 439,                                                              // bosses
      1,   65,  66,  110, 146, 167, 208, 219, 220, 293, 307, 401, 402, 403, 405,            // scene actors
      113, 188, 285, 414, 415, 430, 436, 437,                                               // effect actors
      138, 140, 148, 421, 422, 423, 424,                                                    // story exits
      139, 166, 257, 281, 291, 295, 296, 297, 298, 299,                                     // talk
      258, 333, 452,                                                                        // story bosses
  };
  std::set<int> types(std::begin(own), std::end(own));
  // The set drops duplicates, so this checks that the list names 204 distinct types.
  ASSERT_EQ(types.size(), 204u);
  // Behaviours are installed first, so SpriteRecords holds the routines before they are compared.
  ObjInstallBehaviours();
  for (int type = 0; type < kSpriteCount; type++) {
    bool hasOwn = SpriteRecords[type].behaviour != ObjNoBehaviour;
    EXPECT_EQ(hasOwn, types.count(type) != 0) << "type " << type;
  }
}

// ExitMapTable must have exactly these ten entries in order. SpawnTable rows are checked field by
// field against the expected list.
TEST_F(ObjectTables, ExitMapsAndSpawnerRows) {
  const uint16_t exits[] = {700, 1300, 1301, 1302, 2800, 1303, 1400, 1401, 1402, 1403};
  ASSERT_EQ(std::size(ExitMapTable), std::size(exits));
  for (size_t i = 0; i < std::size(exits); i++) {
    EXPECT_EQ(ExitMapTable[i], exits[i]) << "exit " << i;
  }
  struct Row {
    int type, param1, param2;
  };
  std::vector<Row> rows = {{23, 1, 0},  {23, 2, 0},  {217, 0, 0}, {17, 0, 0},
                           {224, 0, 0}, {225, 0, 0}, {226, 0, 0}};
  for (int p2 = 1; p2 <= 9; p2++) {
    rows.push_back({233, 0, p2});  // 7..15
  }
  for (const Row& r : {Row{245, 2, 0}, Row{243, 3, 0}, Row{231, 0, 0}, Row{281, 0, 0}, Row{138, 0, 1},
                       Row{91, 0, 7}, Row{243, 0, 1}}) {
    rows.push_back(r);  // 16..22
  }
  // The expected list is 7 + 9 + 7 = 23 rows. SpawnTable must have exactly that many.
  ASSERT_EQ(rows.size(), std::size(SpawnTable));
  for (size_t i = 0; i < rows.size(); i++) {
    EXPECT_EQ(SpawnTable[i].type, rows[i].type) << "row " << i;
    EXPECT_EQ(SpawnTable[i].param1, rows[i].param1) << "row " << i;
    EXPECT_EQ(SpawnTable[i].param2, rows[i].param2) << "row " << i;
  }
}

}  // namespace
