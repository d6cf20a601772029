// The resource archive MIREL.JGC: its directory, name lookup and entry readers.
#pragma once
#include <allegro.h>
#include <stdint.h>

#include <vector>

struct JexGlobRecord {
  char name[8];  // upper case, NUL-padded
  int32_t offset;
  int32_t size;
};
constexpr int kJexGlobMaxEntries = 2000;

enum JexGlobErrorCode : uint8_t {
  JEXGLOB_OK = 0,
  JEXGLOB_CANT_OPEN = 1,
  JEXGLOB_BAD_MAGIC = 2,
  JEXGLOB_TOO_MANY = 3,
  JEXGLOB_SHORT_DIRECTORY = 4,  // the directory runs past the end of the file
  JEXGLOB_BAD_ENTRY = 5,        // an entry lies outside the file
};

extern JexGlobRecord JexGlobDirectory[kJexGlobMaxEntries];
extern uint8_t JexGlobError;
extern int8_t RotationTable[512];  // 256 dx, then 256 dy, by rotation index

uint8_t LoadJexglob(const char* name);
void ReportJexglobError();
// Directory index of the entry; a missing name ends the program.
int GetPosForName(const char* name);
// The entry's bytes; false when the index is not a loaded entry or the
// archive cannot be read.
bool ReadArchiveEntry(int index, std::vector<uint8_t>* out);
// A read stream over exactly the entry's bytes, or null.
PACKFILE* OpenArchiveEntry(int index);
BITMAP* LoadPcxEntry(int index, RGB* palette);
// The 512-byte rotation table; a missing or shorter entry is fatal.
void LoadRotationTable(int index);
BITMAP* LoadGfx(const char* path, RGB* palette);
// The entry name LoadGfx looks up for a path ("gfx\loading.gfx" -> "loading").
void GfxEntryName(const char* path, char* out, int outSize);
