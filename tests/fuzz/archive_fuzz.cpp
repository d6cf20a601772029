// The archive: its directory, then every entry through both entry readers.
#include <allegro.h>

#include <vector>

#include "fuzz/fuzz_support.h"
#include "media/jexglob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInit();
  WriteFuzzFile("MIREL.JGC", data, size);
  // The input itself is the whole archive file, so a directory that fails to load is reported and
  // ends the run with no entry read.
  if (LoadJexglob("MIREL.JGC") != JEXGLOB_OK) {
    ReportJexglobError();
    return 0;
  }
  // Entries are walked up to the first empty name, and never past kJexGlobMaxEntries when every
  // slot is filled.
  for (int i = 0; i < kJexGlobMaxEntries && JexGlobDirectory[i].name[0] != '\0'; i++) {
    std::vector<uint8_t> bytes;
    ReadArchiveEntry(i, &bytes);
    PACKFILE* pf = OpenArchiveEntry(i);
    if (pf != nullptr) {
      uint8_t chunk[64];
      // One single-byte read comes first, then 64-byte blocks until pack_fread returns nothing, so
      // both read paths reach each entry's end.
      pack_getc(pf);
      while (pack_fread(chunk, sizeof chunk, pf) > 0) {
      }
      pack_fclose(pf);
    }
  }
  return 0;
}
