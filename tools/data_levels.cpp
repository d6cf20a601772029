// Levels and world maps of the stand-in set: written from their text form
// (data/levels) as the loose files jga/<zone code><act>.JGA, one per level
// of the level table, and the world maps jga/map01.JGA and jga/map02.JGA.
#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "frontend/names.h"
#include "level/jga.h"
#include "level/progress.h"
#include "media/sprites.h"
#include "tools/dataset.h"
#include "tools/levelsource.h"

namespace {

const std::string kLevelDir = std::string(MIREL_DATA_SOURCE_DIR) + "/levels/";

[[noreturn]] void Fail(const std::string& why) {
  fprintf(stderr, "mkdata: %s\n", why.c_str());
  exit(1);
}

JgaLevel LoadSource(const std::string& name) {
  JgaLevel level;
  std::string error;
  if (!LoadLevelSource(kLevelDir + name, &level, &error)) {
    Fail(error);
  }
  return level;
}

// Sprites stay loaded once a level's set has loaded them: an object whose
// sprite only another level's set holds would act on whether that level was
// played before. Sprites no set holds are never loaded by a level.
void CheckObjectSprites(const JgaLevel& level, const std::string& where) {
  for (const JgaObject& o : level.objects) {
    if (IsStartUpSprite(o.type) || SpriteSetHolds(level.spriteSet, o.type) || !SpriteSetHolds(-1, o.type)) {
      continue;
    }
    Fail(where + ": the object of type " + std::to_string(o.type) + " at (" + std::to_string(o.x) + ", " +
         std::to_string(o.y) + ") needs a sprite that only other sprite sets than " +
         std::to_string(level.spriteSet) + " hold");
  }
}

}  // namespace

std::string LevelFileName(int levelIndex) {
  const LevelEntry& e = ProgressRecord.LevelTable[levelIndex];
  return std::string(ZoneCodes[e.zone]) + std::to_string(e.act) + ".JGA";
}

void AddLevelData(DataSet* set) {
  std::ifstream list(kLevelDir + "levels.txt");
  if (!list) {
    Fail(kLevelDir + "levels.txt: cannot be read");
  }
  std::set<std::string> written;
  std::set<int> listed;
  std::string line;
  int number = 0;
  while (std::getline(list, line)) {
    number++;
    size_t hash = line.find('#');
    std::istringstream words(line.substr(0, hash));
    int index;
    std::string source;
    int cellset, spriteSet;
    std::string flagsText;
    if (!(words >> index)) {
      continue;
    }
    if (!(words >> source >> cellset >> spriteSet >> flagsText) || index < 0 || index >= kLevelCount ||
        cellset < 0 || cellset >= kCellsetCount || spriteSet < 0 || spriteSet > 255 ||
        !listed.insert(index).second) {
      Fail("levels.txt line " + std::to_string(number) +
           ": needs a new level index 0..105, a source, a cellset "
           "0..31, a sprite set and flags");
    }
    JgaLevel level = LoadSource(source);
    const LevelEntry& e = ProgressRecord.LevelTable[index];
    level.title = std::string(ZoneCodes[e.zone]) + std::to_string(e.act);
    level.cellset = static_cast<uint8_t>(cellset);
    level.spriteSet = static_cast<uint8_t>(spriteSet);
    level.flags = static_cast<uint8_t>(strtol(flagsText.c_str(), nullptr, 0));
    CheckObjectSprites(level, "levels.txt line " + std::to_string(number) + " (" + source + ")");
    std::string name = LevelFileName(index);
    // Two table entries may name the same zone and act, and so one file.
    if (written.insert(name).second) {
      AddFile(set, "jga/" + name, EncodeJga(level));
    }
  }
  if (static_cast<int>(listed.size()) != kLevelCount) {
    Fail("levels.txt: every level index 0..105 needs a line");
  }
  AddFile(set, "jga/map01.JGA", EncodeJga(LoadSource("map01.lvl")));
  AddFile(set, "jga/map02.JGA", EncodeJga(LoadSource("map02.lvl")));
}
