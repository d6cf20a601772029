// The front end's fixed tables, entry by entry: zone codes and names, level
// titles, the skip targets and each scene's skip group, the locked zones.
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

#include "frontend/cinematic.h"
#include "frontend/names.h"
#include "frontend/stageselect.h"
#include "level/progress.h"

namespace {

// Each of the kZoneCount zones is checked for both its short code and its full name, so a shifted
// or swapped row fails at the zone number it reaches.
TEST(FrontendTables, ZoneCodesAndNames) {
  // clang-format off
  const char* const expected[kZoneCount][2] = {
      {"CRISPY", "A BIT CRISPY"},          {"SEWER", "SEWER PATROL"},           // 0, 1
      {"FIREBA", "THE FIREBALL"},          {"CLEAR", "CLEAR IT OUT"},           // 2, 3
      {"HAUNT", "HAUNTED MANSION"},        {"FREEZE", "THE FREEZER"},           // 4, 5
      {"TUTOR", "TRAINING LEVEL"},         {"CHILLY", "A CHILLY KORVATCH"},     // 6, 7
      {"SHACK", "WELCOME HOME"},           {"FRUIN", "FERNHAVE RUIN"},          // 8, 9
      {"KORBRG", "KORVATCHBURG"},          {"SWAMP", "THE GREAT SWAMP"},        // 10, 11
      {"VOLCNO", "COMBUSTION CRAZINESS"},  {"GFORST", "GREAT DEAD FOREST"},     // 12, 13
      {"REFUSE", "REFUSE JUNK"},           {"LUCIDR", "LUCID RESERVOIR"},       // 14, 15
      {"ZOVAK2", "ZOVAK-2"},               {"KUMQUT", "KUMQUAT VILLAGE"},       // 16, 17
      {"SKYFRT", "SKY FORTRESS"},          {"CICEBG", "PHROST BYTE"},           // 18, 19
      {"TANGLE", "TANGLED JUNGLE"},        {"CRAZYC", "CRAZY CLOCKWORK"},       // 20, 21
      {"CONTRV", "METALLIC CONTRIVANCE"},  {"CORUPT", "CORRUPT CORPORATION"},   // 22, 23
      {"HIGHLN", "AIRY HIGHLANDS"},        {"CANOPY", "ZOVAKNLI"},              // 24, 25
      {"BADLAN", "THE BADLANDS"},          {"NEWBEG", "A NEW BEGINNING"},       // 26, 27
      {"BASE", "THE BASE"},                {"FTOMB", "OSK'S TOMB"},             // 28, 29
      {"LFATE", "LIRAE'S FATE"},           {"PLMLIE", "PLIMBOT'S LIE"},         // 30, 31
  };
  // clang-format on
  for (int z = 0; z < kZoneCount; z++) {
    // A null entry stops the test here instead of going on to compare strings.
    ASSERT_NE(ZoneCodes[z], nullptr) << z;
    ASSERT_NE(ZoneNames[z], nullptr) << z;
    EXPECT_STREQ(ZoneCodes[z], expected[z][0]) << "zone " << z;
    EXPECT_STREQ(ZoneNames[z], expected[z][1]) << "zone " << z;
  }
}

// The expected titles are built from two sources: hand-written entries in the map and numbered
// runs added below. Any level below kLevelCount that neither source names must have an empty
// title.
TEST(FrontendTables, LevelTitles) {
  std::map<int, std::string> titles = {
      {0, "ALRIGHT, WHO'S THE GOOF?"},
      {20, "\"WELCOME TO THE FUTURE, ZOVAK\""},
      {23, "ZOVAK-2 INVADES - FAULTY PORTAL FUN"},
      {28, "DESTINATION - GREAT DEAD FOREST"},
      {39, "OSK'S BACK"},
      {54, "HAUNTED MANSION - FIND LIRAE/TREASURE"},
      {55, "THE FREEZER"},
      {62, "TREES OVER A TUNNEL"},
      {63, "THE WATERHOLE"},
      {64, "BOSS: THE MAULER"},
      {65, "TOP O' THE FOREST"},
      {67, "THE OL' TRASH HEAP"},
      {68, "TIRE FIRE"},
      {70, "BOP 'TILL YOU DROP"},
      {71, "YOU'LL BE SAVING THERE"},
      {76, "KUMQUAT VILLAGE"},
      {86, "FROZEN TUNDRA IN THE WRONG PLACE"},
      {87, "THE FREEZER BETA"},
      {92, "A GRAND CLOCKTOWER"},
      {95, "TOWERING PERILS"},
      {99, "BADLANDS 1"},
      {100, "BADLANDS 2"},
  };
  // The numbered runs: first level, name, how many.
  const struct {
    int first;
    const char* name;
    int count;
  } runs[] = {{49, "KORVATCHBURG", 5},    {56, "THE GREAT SWAMP", 3}, {59, "COMBUSTION CRAZINESS", 3},
              {73, "LUCID RESERVOIR", 3}, {89, "TANGLED JUNGLE", 3},  {96, "AIRY HIGHLANDS", 3}};
  // Each run expands into count consecutive levels. For example, {49, "KORVATCHBURG", 5} gives
  // level 49 "KORVATCHBURG 1" through level 53 "KORVATCHBURG 5".
  for (const auto& r : runs) {
    for (int k = 0; k < r.count; k++) {
      titles[r.first + k] = std::string(r.name) + " " + std::to_string(k + 1);
    }
  }
  // These three levels are only required to be non-null in the loop; their wording is checked only
  // by shape after it.
  const int free[] = {69, 83, 88};  // worded by the game, checked by their form below
  for (int i = 0; i < kLevelTitleCount; i++) {
    // Slots from kLevelCount up to kLevelTitleCount - 1 are spare and must stay null.
    if (i >= kLevelCount) {
      EXPECT_EQ(LevelTitles[i], nullptr) << "level " << i;
      continue;
    }
    ASSERT_NE(LevelTitles[i], nullptr) << "level " << i;
    bool worded = i == free[0] || i == free[1] || i == free[2];
    if (worded) {
      continue;
    }
    auto t = titles.find(i);
    // A level missing from the map is compared with "", so an unexpected title on an unlisted
    // level fails.
    EXPECT_STREQ(LevelTitles[i], t == titles.end() ? "" : t->second.c_str()) << "level " << i;
  }
  // 69: "BOSS: " and the boss's name; 88: two words naming that boss, ending in
  // a question mark; 83: three words.
  auto words = [](const std::string& s) {
    // This counts the starts of words: a non-space character at position 0 or right after a space.
    // "A  B C" gives 3, and leading or doubled spaces add nothing.
    int n = 0;
    for (size_t i = 0; i < s.size(); i++) {
      n += s[i] != ' ' && (i == 0 || s[i - 1] == ' ');
    }
    return n;
  };
  std::string boss = LevelTitles[69];
  // Requiring more than six characters makes sure the boss name taken after "BOSS: " is not empty.
  ASSERT_GT(boss.size(), strlen("BOSS: "));
  EXPECT_EQ(boss.substr(0, 6), "BOSS: ");
  std::string name = boss.substr(6);
  std::string question = LevelTitles[88];
  EXPECT_EQ(words(question), 2) << question;
  EXPECT_EQ(question.back(), '?') << question;
  // With the '?' removed, the question's two words must appear inside the boss name from level 69.
  // For example, a question "AB CD?" needs "AB CD" somewhere in that name.
  EXPECT_NE(name.find(question.substr(0, question.size() - 1)), std::string::npos)
      << name << " / " << question;
  EXPECT_EQ(words(LevelTitles[83]), 3) << LevelTitles[83];
}

// The skip table holds one target per group, 0 through 6. Its size is asserted first so that the
// loop cannot read past its end.
TEST(FrontendTables, SkipTargets) {
  const uint16_t expected[] = {100, 101, 801, 300, 1300, 3002, 1400};  // groups 0-6
  ASSERT_EQ(std::size(CinematicSkipTable), std::size(expected));
  for (size_t g = 0; g < std::size(expected); g++) {
    EXPECT_EQ(CinematicSkipTable[g], expected[g]) << "group " << g;
  }
}

// Each map must have a scene, and that scene's skipGroup must match; kNone (-1) marks a scene
// without a skip group.
TEST(FrontendTables, EveryScenesSkipGroup) {
  constexpr int kNone = -1;
  // clang-format off
  const struct {
    uint16_t map;
    int group;
  } scenes[] = {
      // The prologue.
      {2700, kNone}, {2701, kNone}, {200, 0}, {201, 0}, {202, 0}, {203, 0}, {204, 0}, {205, 0},
      {206, 0}, {210, 0}, {211, 0}, {212, 0},
      // Zones 1, 7 and 8.
      {700, 1}, {701, 1}, {101, 2}, {702, 2}, {800, 2}, {801, kNone}, {802, 3}, {703, kNone},
      {803, 4}, {804, 4}, {704, kNone}, {805, 4}, {806, 4},
      // Zones 9, 29 and 31, maps 207 to 209.
      {900, 6}, {2900, 6}, {207, kNone}, {208, kNone}, {209, kNone}, {2901, 6}, {2902, 6},
      {2903, 6}, {2904, 6}, {901, 6}, {3100, 6},
      // The base and the story's end.
      {1404, kNone}, {2801, kNone}, {2803, kNone}, {3000, 4}, {2804, kNone}, {3001, 5},
      {3002, kNone}, {2805, kNone}, {2800, kNone}, {2806, kNone}, {2807, kNone},
      // Zones 4, 14, 16, 17, 21, 23 and 26: none can be skipped.
      {1405, kNone}, {1701, kNone}, {1702, kNone}, {1704, kNone}, {1705, kNone}, {1706, kNone},
      {1600, kNone}, {2102, kNone}, {2301, kNone}, {2601, kNone}, {400, kNone},
  };
  // clang-format on
  ASSERT_EQ(std::size(scenes), 58u);
  // The count of 58 is asserted first, so dropping or adding a row by accident fails on its own.
  for (const auto& s : scenes) {
    const SceneDef* scene = SceneForMap(s.map);
    // The scene pointer is asserted before skipGroup is read through it.
    ASSERT_NE(scene, nullptr) << "map " << s.map;
    EXPECT_EQ(scene->skipGroup, s.group) << "map " << s.map;
  }
}

// Only entry 0 of the level table is used. Its zone is set to each zone in turn, and
// IsStageLocked(0) must return 1 for zones in the locked list and 0 for all others.
TEST(FrontendTables, LockedZones) {
  const int locked[] = {4, 5, 10, 11, 12, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 26};
  // The entry is copied here and restored afterwards, so tests that run later see the table
  // unchanged.
  const LevelEntry saved = ProgressRecord.LevelTable[0];
  for (int z = 0; z < kZoneCount; z++) {
    // The cast is lossless because zone numbers run from 0 to kZoneCount - 1 (31).
    ProgressRecord.LevelTable[0].zone = static_cast<uint8_t>(z);  // borrowed for each zone
    bool want = std::find(std::begin(locked), std::end(locked), z) != std::end(locked);
    EXPECT_EQ(IsStageLocked(0), want ? 1 : 0) << "zone " << z;
  }
  ProgressRecord.LevelTable[0] = saved;
}

}  // namespace
