// Speed of one whole level frame (player, camera, object update, every draw
// into the back buffer, palette cycling, the frame end on the stepped clock)
// on a stand-in level and on a busy one, against a plain copy of the back
// buffer as the floor.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <iterator>
#include <string>

#include "level/jga.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/playrun.h"
#include "objects/objs.h"
#include "tools/dataset.h"
#include "tools/levelsource.h"

namespace {

constexpr int kStandInLevel = 0;  // the ledges level
constexpr int kBusyLevel = 18;    // replaced by the fixture below

std::string ScratchPath;
void RemoveScratch() {
  if (!ScratchPath.empty()) {
    std::string cmd = "rm -rf '" + ScratchPath + "'";
    if (system(cmd.c_str()) != 0) {
      fprintf(stderr, "could not remove %s\n", ScratchPath.c_str());
    }
  }
}

// Once: a scratch copy of the data set with the fixture level as kBusyLevel,
// and the runner's start-up in it.
bool Prepare() {
  static bool done = false, ok = false;
  if (done) {
    return ok;
  }
  done = true;
  char dir[] = "/tmp/mirel-bench-XXXXXX";
  if (mkdtemp(dir) == nullptr) {
    return false;
  }
  ScratchPath = dir;
  atexit(RemoveScratch);
  std::string copy = std::string("cp -r '") + MIREL_GAMEDATA_DIR + "/.' '" + dir + "'";
  if (system(copy.c_str()) != 0 || chdir(dir) != 0) {
    return false;
  }
  JgaLevel level;
  std::string error;
  if (!LoadLevelSource(std::string(MIREL_DATA_SOURCE_DIR) + "/levels/fixtures/run.lvl", &level, &error) ||
      !WriteBytes("jga/" + LevelFileName(kBusyLevel), EncodeJga(level)) || !PlayRunInit(&error)) {
    fprintf(stderr, "level bench: %s\n", error.c_str());
    return false;
  }
  ok = true;
  return true;
}

void StartLevel(int index) {
  PlayRunOptions options;
  options.level = index;
  options.frames = 0;
  PlayRun(options, {});
}

// Every free slot taken: a hundred objects in the view, the rest beyond it.
// Types of sprite set 0, so that they have their frames.
void FillEverySlot() {
  static const uint16_t kTypes[] = {22, 26, 40, 41, 42, 53, 54, 81, 82, 84};
  int placed = 0;
  for (int i = 0; i < 2 * kObjectSlotCount; i++) {
    uint16_t type = kTypes[i % std::size(kTypes)];
    int32_t x, y;
    if (placed < 100) {
      x = CameraX + (i * 37) % 300;
      y = CameraY + (i * 23) % 180;
    } else {
      x = CameraX + 400 + (i % 40) * 48;
      y = CameraY - 600 + (i / 40) * 40;
    }
    if (CreateObject(x, y, type, 0, 0) < 0) {
      break;
    }
    placed++;
  }
}

void RunFrames(benchmark::State& state) {
  for (auto _ : state) {
    if (PlayLevelFrame()) {
      state.SkipWithError("the level ended");
      break;
    }
  }
}

void BM_LevelFrameStandIn(benchmark::State& state) {
  if (!Prepare()) {
    state.SkipWithError("no data set");
    return;
  }
  StartLevel(kStandInLevel);
  RunFrames(state);
}
BENCHMARK(BM_LevelFrameStandIn)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameBusy600(benchmark::State& state) {
  if (!Prepare()) {
    state.SkipWithError("no data set");
    return;
  }
  StartLevel(kBusyLevel);
  FillEverySlot();
  int used = 0;
  for (const ObjectRecord& o : ObjectSlots) {
    used += o.type != 0;
  }
  state.counters["slots"] = used;
  RunFrames(state);
}
BENCHMARK(BM_LevelFrameBusy600)->Unit(benchmark::kMicrosecond);

// The floor: the back buffer copied once.
void BM_BackBufferCopy64000(benchmark::State& state) {
  static uint8_t from[64000], to[64000];
  memset(from, 7, sizeof from);
  for (auto _ : state) {
    memcpy(to, from, sizeof to);
    benchmark::DoNotOptimize(to);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BackBufferCopy64000)->Unit(benchmark::kMicrosecond);

}  // namespace
