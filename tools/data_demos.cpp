// The attract-mode demos of the stand-in set: each is a level played from a
// readable key script (data/demos) by the headless runner, recorded into the
// data directory. The stepped clock and fixed seeds make the files the same
// on every build.
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "level/playrun.h"
#include "tools/dataset.h"

namespace {

const std::string kDemoDir = std::string(MIREL_DATA_SOURCE_DIR) + "/demos/";

bool ReadText(const std::string& path, std::string* text) {
  std::ifstream in(path);
  if (!in) {
    return false;
  }
  std::stringstream all;
  all << in.rdbuf();
  *text = all.str();
  return true;
}

}  // namespace

bool RecordDemos(const std::string& dir, std::string* error) {
  std::string list;
  if (!ReadText(kDemoDir + "demos.txt", &list)) {
    *error = kDemoDir + "demos.txt: cannot be read";
    return false;
  }
  char here[4096];
  if (getcwd(here, sizeof here) == nullptr || chdir(dir.c_str()) != 0) {
    *error = "cannot enter " + dir;
    return false;
  }
  bool ok = PlayRunInit(error);
  std::istringstream lines(list);
  std::string line;
  int number = 0;
  while (ok && std::getline(lines, line)) {
    number++;
    std::istringstream words(line.substr(0, line.find('#')));
    std::string file, keysName;
    PlayRunOptions options;
    if (!(words >> file)) {
      continue;
    }
    if (!(words >> options.level >> options.seed >> options.frames >> keysName) || options.level < 0 ||
        options.frames <= 0) {
      *error = "demos.txt line " + std::to_string(number) + ": needs FILE LEVEL SEED FRAMES KEYS";
      ok = false;
      break;
    }
    std::string text;
    std::vector<KeyScriptEvent> keys;
    if (!ReadText(kDemoDir + keysName, &text) || !ParseKeyScript(text, &keys, error)) {
      *error = keysName + ": " + (error->empty() ? "cannot be read" : *error);
      ok = false;
      break;
    }
    options.record = file;
    PlayRunResult result = PlayRun(options, keys);
    // A demo ends by its length, so the level must outlast the recording.
    if (result.levelEnded) {
      *error = file + ": the level ended after " + std::to_string(result.hashes.size()) + " of " +
               std::to_string(options.frames) + " frames";
      ok = false;
    }
  }
  if (chdir(here) != 0 && ok) {
    *error = "cannot return to " + std::string(here);
    ok = false;
  }
  return ok;
}
