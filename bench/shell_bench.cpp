// Speed of the shell's per-frame and per-lookup work.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include "media/jexglob.h"
#include "shell/input.h"
#include "tools/dataset.h"

namespace {

void SetUpLibrary() {
  static bool done = false;
  if (!done) {
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
    UseScriptedKeys(true);
    done = true;
  }
}

// A full directory; the lookup scans from the start, so the last name is the
// slowest case.
void BM_GetPosForNameLastOf2000(benchmark::State& state) {
  SetUpLibrary();
  std::vector<ArchiveEntry> entries;
  for (int i = 0; i < 2000; i++) {
    char name[9];
    snprintf(name, sizeof name, "E%07d", i);
    entries.push_back({name, {1}});
  }
  char path[] = "/tmp/mirel-bench-XXXXXX";
  int fd = mkstemp(path);
  close(fd);
  WriteBytes(path, BuildArchive(entries));
  LoadJexglob(path);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetPosForName("e0001999"));
  }
  unlink(path);
}
BENCHMARK(BM_GetPosForNameLastOf2000);

void BM_IsKeyDown(benchmark::State& state) {
  SetUpLibrary();
  SetScriptedKey(SCAN_LEFT, true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(IsKeyDown(SCAN_LEFT));
    benchmark::DoNotOptimize(IsKeyDown(SCAN_RIGHT));
  }
}
BENCHMARK(BM_IsKeyDown);

}  // namespace

BENCHMARK_MAIN();
