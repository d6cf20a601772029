// Shared set-up of the fuzz targets.
#include "fuzz/fuzz_support.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "media/jexglob.h"
#include "support/headless.h"
#include "tools/dataset.h"

void FuzzInit() {
  // This static flag keeps one headless library and one scratch directory for every run in the
  // process.
  static bool done = false;
  if (done) {
    return;
  }
  done = true;
  HeadlessInit();
  ResetShellState();
  // The readers' console messages would drown the fuzzer's own output.
  if (freopen("/dev/null", "w", stdout) == nullptr) {
    abort();
  }
  // mkdtemp fills in the XXXXXX in place, so the template must be a writable array; after chdir,
  // every relative file name lands in it.
  char dir[] = "/tmp/mirel-fuzz-XXXXXX";
  if (mkdtemp(dir) == nullptr || chdir(dir) != 0) {
    abort();
  }
}

void WriteFuzzFile(const char* name, const uint8_t* data, size_t size) {
  FILE* f = fopen(name, "wb");
  if (f == nullptr) {
    abort();
  }
  // With size 0 the write is skipped and an empty file results; a short write aborts, so no target
  // reads a cut input.
  if (size > 0 && fwrite(data, 1, size, f) != size) {
    abort();
  }
  // Closing flushes the bytes before a reader opens the file by name.
  fclose(f);
}

int UseFuzzArchive(const char* entryName, const uint8_t* data, size_t size) {
  std::vector<ArchiveEntry> entries = {{entryName, std::vector<uint8_t>(data, data + size)}};
  std::vector<uint8_t> archive = BuildArchive(entries);
  WriteFuzzFile("MIREL.JGC", archive.data(), archive.size());
  if (LoadJexglob("MIREL.JGC") != JEXGLOB_OK) {
    abort();
  }
  // The built archive holds this one entry only, so its index is 0.
  return 0;
}
