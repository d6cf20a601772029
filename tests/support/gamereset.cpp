// The game state of a fresh process, put back between tests.
#include "support/gamereset.h"

#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "media/midi.h"
#include "media/sprites.h"
#include "shell/input.h"
#include "support/gameglobals.h"

namespace {

std::vector<std::vector<unsigned char>> StartValues;
std::string StartDirectory;

// Made once at start-up and kept: a test that swaps one puts it back itself.
bool KeptForTheRun(const char* name) {
  return strcmp(name, "buffer") == 0 || strcmp(name, "lpBack") == 0;
}

}  // namespace

void TakeGameStartValues() {
  char cwd[4096];
  StartDirectory = getcwd(cwd, sizeof cwd) != nullptr ? cwd : "/tmp";
  StartValues.assign(kGameGlobalCount, {});
  for (size_t i = 0; i < kGameGlobalCount; i++) {
    const GameGlobal& g = kGameGlobals[i];
    if (g.size != 0) {
      StartValues[i].resize(g.size);
      g.save(StartValues[i].data());
    }
  }
}

void ResetGameState() {
  if (chdir(StartDirectory.c_str()) != 0) {
    abort();
  }
  StopMidi();
  ReleaseScriptedKeys();
  LoadKeyScript({});
  // Frees the frames of every sprite a test loaded; the records start empty.
  ClearSpriteRecords();
  for (size_t i = 0; i < kGameGlobalCount; i++) {
    const GameGlobal& g = kGameGlobals[i];
    if (g.size != 0 && !KeptForTheRun(g.name)) {
      g.restore(StartValues[i].data());
    }
  }
}
