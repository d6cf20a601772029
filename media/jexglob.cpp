// Archive directory and bounded entry streams.
#include "media/jexglob.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "media/bytereader.h"
#include "platform/console.h"
#include "platform/path.h"
#include "shell/files.h"

// Filled by LoadJexglob. A record whose name starts with NUL is unused, and GetPosForName stops
// searching at the first such record.
JexGlobRecord JexGlobDirectory[kJexGlobMaxEntries];
uint8_t JexGlobError = 0;
// Filled by LoadRotationTable with the first 512 bytes of its entry.
int8_t RotationTable[512];

namespace {

// ReadArchiveEntry reopens the file by this path on every call, so entries are read from the same
// file that LoadJexglob checked.
std::string ArchivePath;  // the archive as LoadJexglob resolved it
// The end bound that each entry's offset + size is checked against.
long ArchiveSize = 0;
// Index of the record that failed the bounds check, for ReportJexglobError; -1 when no record
// failed.
int BadEntryIndex = -1;

// Stream over bytes held in memory; the stream owns them.
struct EntryStream {
  std::vector<uint8_t> bytes;
  size_t pos = 0;
};

// Runs when the PACKFILE is closed and frees the stream with its bytes. After a successful
// pack_fopen_vtable, the caller must not delete the stream itself.
int StreamClose(void* user) {
  delete static_cast<EntryStream*>(user);
  return 0;
}
// Returns a byte 0..255, or EOF once every byte has been read.
int StreamGetc(void* user) {
  EntryStream* s = static_cast<EntryStream*>(user);
  return s->pos < s->bytes.size() ? s->bytes[s->pos++] : EOF;
}
// Only steps the position back one byte and returns c. At position 0 there is nothing to step back
// over, so it returns EOF.
int StreamUngetc(int c, void* user) {
  EntryStream* s = static_cast<EntryStream*>(user);
  if (s->pos == 0) {
    return EOF;
  }
  s->pos--;
  return c;
}
// Copies min(n, bytes left). Example: 100 bytes, pos 90, n 20 gives take 10, and pos ends at 100.
long StreamRead(void* p, long n, void* user) {
  EntryStream* s = static_cast<EntryStream*>(user);
  if (n <= 0) {
    return 0;
  }
  size_t left = s->bytes.size() - s->pos;
  size_t take = static_cast<size_t>(n) < left ? static_cast<size_t>(n) : left;
  if (take == 0) {
    return 0;  // an empty entry has no buffer to copy from
  }
  memcpy(p, s->bytes.data() + s->pos, take);
  s->pos += take;
  return static_cast<long>(take);
}
// The stream is read-only: putc fails with EOF and write reports 0 bytes.
int StreamPutc(int, void*) { return EOF; }
long StreamWrite(const void*, long, void*) { return 0; }
// Relative and forward only. An offset that is negative or past the end leaves the position at the
// end and fails. Example: size 50, pos 40: offset 10 gives pos 50 and 0; offset 11 gives pos 50
// and -1.
int StreamSeek(void* user, int offset) {
  EntryStream* s = static_cast<EntryStream*>(user);
  if (offset < 0 || static_cast<size_t>(offset) > s->bytes.size() - s->pos) {
    s->pos = s->bytes.size();
    return -1;
  }
  s->pos += static_cast<size_t>(offset);
  return 0;
}
int StreamEof(void* user) {
  EntryStream* s = static_cast<EntryStream*>(user);
  return s->pos >= s->bytes.size();
}
int StreamError(void*) { return 0; }

// The pointers follow the order of the PACKFILE_VTABLE fields: close, getc, ungetc, read, putc,
// write, seek, eof, error.
const PACKFILE_VTABLE kEntryVtable = {
    StreamClose, StreamGetc, StreamUngetc, StreamRead, StreamPutc,
    StreamWrite, StreamSeek, StreamEof,    StreamError,
};

// True for an index inside the directory whose record has a non-empty name.
bool RecordInUse(int index) {
  return index >= 0 && index < kJexGlobMaxEntries && JexGlobDirectory[index].name[0] != '\0';
}

// Checks the PCX header before the library's loader sees the data, so that a
// damaged image is refused instead of giving a huge or negative bitmap.
bool PcxHeaderSane(const std::vector<uint8_t>& bytes) {
  // Reads byte 3 (bits per plane), then the window xmin, ymin, xmax, ymax. It skips 53 bytes to
  // reach planes at offset 65 and bytes per line at 66.
  ByteReader r(bytes.data(), bytes.size());
  if (!r.Skip(3)) return false;
  uint8_t bitsPerPlane = r.U8();
  int xmin = r.U16LE(), ymin = r.U16LE(), xmax = r.U16LE(), ymax = r.U16LE();
  r.Skip(4 + 48 + 1);
  uint8_t planes = r.U8();
  int bytesPerLine = r.U16LE();
  // A full PCX header is 128 bytes, so a shorter entry is refused even if these fields could be
  // read.
  if (r.error || bytes.size() < 128) return false;
  // The window is inclusive. Example: xmin 0, xmax 319 gives width 320.
  int width = xmax - xmin + 1;
  int height = ymax - ymin + 1;
  return bitsPerPlane == 8 && (planes == 1 || planes == 3) && width >= 1 && width <= 4096 &&
         height >= 1 && height <= 4096 && bytesPerLine >= width && bytesPerLine <= 8192;
}

// The game draws 8-bit bitmaps: a 24-bit image comes from the loader with
// the 3-3-2 palette, and each pixel takes its nearest colour there.
BITMAP* InPaletteColours(BITMAP* truecolour, const RGB* palette) {
  // Allegro's depth-converting blit picks each pixel's 8-bit index through the global rgb_map. A
  // table built from this palette is swapped in for the blit, and the previous map is restored.
  // The true-colour bitmap is destroyed in every case, so the caller gets null if the 8-bit bitmap
  // cannot be created.
  BITMAP* bmp = create_bitmap_ex(8, truecolour->w, truecolour->h);
  if (bmp != nullptr) {
    RGB_MAP* map = new RGB_MAP;
    create_rgb_table(map, palette, nullptr);
    RGB_MAP* previous = rgb_map;
    rgb_map = map;
    blit(truecolour, bmp, 0, 0, 0, 0, truecolour->w, truecolour->h);
    rgb_map = previous;
    delete map;
  }
  destroy_bitmap(truecolour);
  return bmp;
}

}  // namespace

// Archive layout: the 7-byte magic, a little-endian 16-bit last index, then (last+1) records of 16
// bytes each: an 8-byte name, a 32-bit offset and a 32-bit size. Every result is also stored in
// JexGlobError.
uint8_t LoadJexglob(const char* name) {
  BadEntryIndex = -1;
  ArchivePath = ResolveDataPath(name);
  FILE* f = fopen(ArchivePath.c_str(), "rb");
  if (f == nullptr) {
    return JexGlobError = JEXGLOB_CANT_OPEN;
  }
  fseek(f, 0, SEEK_END);
  ArchiveSize = ftell(f);
  fseek(f, 0, SEEK_SET);
  char magic[7];
  if (fread(magic, 1, 7, f) != 7 || memcmp(magic, "JEXGLOB", 7) != 0) {
    fclose(f);
    return JexGlobError = JEXGLOB_BAD_MAGIC;
  }
  // Cleared before reading, so records above the last index stay unused.
  memset(JexGlobDirectory, 0, sizeof JexGlobDirectory);
  uint8_t countBytes[2];
  if (fread(countBytes, 1, 2, f) != 2) {
    fclose(f);
    return JexGlobError = JEXGLOB_SHORT_DIRECTORY;
  }
  // The stored value is the last index, not the count. Example: 2 means records 0..2, 48 bytes.
  // Index 2000 or above cannot fit in the table.
  int last = countBytes[0] | countBytes[1] << 8;
  if (last >= kJexGlobMaxEntries) {
    fclose(f);
    return JexGlobError = JEXGLOB_TOO_MANY;
  }
  // The size is computed in size_t; at most 2000 × 16 bytes.
  std::vector<uint8_t> dir(static_cast<size_t>(last + 1) * 16);
  size_t got = fread(dir.data(), 1, dir.size(), f);
  fclose(f);
  if (got != dir.size()) {
    memset(JexGlobDirectory, 0, sizeof JexGlobDirectory);
    return JexGlobError = JEXGLOB_SHORT_DIRECTORY;
  }
  ByteReader r(dir.data(), dir.size());
  for (int i = 0; i <= last; i++) {
    JexGlobRecord& rec = JexGlobDirectory[i];
    r.Bytes(rec.name, 8);
    rec.offset = r.S32LE();
    rec.size = r.S32LE();
    // Every entry must lie inside the file: readers trust offset and size.
    if (rec.name[0] != '\0' &&
        (rec.offset < 0 || rec.size < 0 ||
         static_cast<long long>(rec.offset) + rec.size > ArchiveSize)) {
      // Kept for ReportJexglobError, which prints this record's name.
      BadEntryIndex = i;
      return JexGlobError = JEXGLOB_BAD_ENTRY;
    }
  }
  return JexGlobError = JEXGLOB_OK;
}

void ReportJexglobError() {
  // The texts are indexed by error code - 1, in the order of codes 1..5.
  static const char* const kTexts[] = {
      "Could not open JEXGLOB",
      "File is not a JEXGLOB",
      "JEXGLOB table maxed out -- unsupported number of entries found!",
      "JEXGLOB directory runs past the end of the file",
      "JEXGLOB entry lies outside the file",
  };
  if (JexGlobError >= 1 && JexGlobError <= 5) {
    ConsolePrintf("%s (%d)\n\n", kTexts[JexGlobError - 1], JexGlobError);
  } else {
    ConsolePrintf("Undefined error (%d)\n\n", JexGlobError);
  }
  if (JexGlobError == JEXGLOB_BAD_ENTRY && BadEntryIndex >= 0) {
    // %.8s is needed because a name that fills all 8 bytes has no terminating NUL.
    ConsolePrintf("Entry %d (\"%.8s\")\n", BadEntryIndex, JexGlobDirectory[BadEntryIndex].name);
  }
  ConsolePrintf("Archive: %s\n", ArchivePath.c_str());
}

// The key is built like a stored name: upper case, cut to 8 characters, NUL-padded. Example:
// "loading" becomes "LOADING\0". The search stops at the first unused record. A name that is not
// found shuts Allegro down and exits, so the function returns only a valid index.
int GetPosForName(const char* name) {
  char key[8] = {0};
  char upper[64];
  snprintf(upper, sizeof upper, "%s", name);
  for (char* p = upper; *p; p++) {
    *p = static_cast<char>(toupper(static_cast<unsigned char>(*p)));
  }
  for (int i = 0; i < 8 && upper[i] != '\0'; i++) {
    key[i] = upper[i];
  }
  for (int i = 0; i < kJexGlobMaxEntries; i++) {
    if (JexGlobDirectory[i].name[0] == '\0') {
      break;
    }
    if (memcmp(JexGlobDirectory[i].name, key, 8) == 0) {
      return i;
    }
  }
  allegro_exit();
  ConsolePrintf("jexglob: GetPosForName\nFATAL ERROR: ENTRY \"%s\" WAS NOT FOUND!!\n\n", upper);
  exit(1);
}

// Reopens the archive and reads the entry into out. On any failure, out is left empty. A size-0
// entry skips fread and succeeds with an empty vector.
bool ReadArchiveEntry(int index, std::vector<uint8_t>* out) {
  out->clear();
  if (!RecordInUse(index)) {
    return false;
  }
  const JexGlobRecord& rec = JexGlobDirectory[index];
  FILE* f = fopen(ArchivePath.c_str(), "rb");
  if (f == nullptr) {
    return false;
  }
  out->resize(static_cast<size_t>(rec.size));
  bool ok = fseek(f, rec.offset, SEEK_SET) == 0 &&
            (out->empty() || fread(out->data(), 1, out->size(), f) == out->size());
  fclose(f);
  if (!ok) {
    out->clear();
  }
  return ok;
}

PACKFILE* OpenArchiveEntry(int index) {
  // The whole entry is read into memory. Once pack_fopen_vtable succeeds, the PACKFILE owns s and
  // frees it on pack_fclose.
  EntryStream* s = new EntryStream;
  if (!ReadArchiveEntry(index, &s->bytes)) {
    delete s;
    return nullptr;
  }
  PACKFILE* pf = pack_fopen_vtable(&kEntryVtable, s);
  if (pf == nullptr) {
    delete s;
  }
  return pf;
}

// palette may be null; a local palette is then used and discarded. An image whose header fails
// PcxHeaderSane returns null before the loader reads it.
BITMAP* LoadPcxEntry(int index, RGB* palette) {
  EntryStream* s = new EntryStream;
  if (!ReadArchiveEntry(index, &s->bytes)) {
    delete s;
    return nullptr;
  }
  if (!PcxHeaderSane(s->bytes)) {
    ConsolePrintf("Image \"%.8s\" is not an 8-bit or 24-bit PCX image of at most 4096x4096\n",
                  JexGlobDirectory[index].name);
    LogLinef("Image \"%.8s\" refused: not an 8-bit or 24-bit PCX image\n", JexGlobDirectory[index].name);
    delete s;
    return nullptr;
  }
  PACKFILE* pf = pack_fopen_vtable(&kEntryVtable, s);
  if (pf == nullptr) {
    delete s;
    return nullptr;
  }
  PALETTE own;
  RGB* pal = palette != nullptr ? palette : own;
  BITMAP* bmp = load_pcx_pf(pf, pal);
  // Frees the stream through StreamClose, so s must not be touched after this.
  pack_fclose(pf);
  // A 24-bit image is reduced to 8 bits using the palette the loader filled.
  if (bmp != nullptr && bitmap_color_depth(bmp) != 8) {
    bmp = InPaletteColours(bmp, pal);
  }
  return bmp;
}

void LoadRotationTable(int index) {
  std::vector<uint8_t> bytes;
  // The player drawing reads both halves for every angle: a short table is refused.
  if (!ReadArchiveEntry(index, &bytes) || bytes.size() < sizeof RotationTable) {
    FatalExit("FATAL ERROR: ZROTTABL is shorter than 512 bytes!\n");
  }
  memcpy(RotationTable, bytes.data(), sizeof RotationTable);
}

// Takes the part after the last slash or backslash and drops everything from its last dot.
// Example: "dir/a.b.gfx" gives "a.b". The result is cut to 31 characters, then to outSize - 1.
void GfxEntryName(const char* path, char* out, int outSize) {
  const char* base = path;
  for (const char* p = path; *p; p++) {
    if (*p == '\\' || *p == '/') {
      base = p + 1;
    }
  }
  char name[32];
  snprintf(name, sizeof name, "%s", base);
  char* dot = strrchr(name, '.');
  if (dot != nullptr) {
    *dot = '\0';
  }
  snprintf(out, static_cast<size_t>(outSize), "%s", name);
}

// Because GetPosForName exits on an unknown name, only a missing entry ends the program here. A
// damaged image returns null.
BITMAP* LoadGfx(const char* path, RGB* palette) {
  char name[32];
  GfxEntryName(path, name, sizeof name);
  LogLine(name);
  return LoadPcxEntry(GetPosForName(name), palette);
}
