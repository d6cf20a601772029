// Writing the archive and the loose files of the stand-in data set.
#include "tools/dataset.h"

#include <ctype.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include "platform/path.h"
#include "tools/media_writers.h"

namespace {

// Creates every directory prefix that ends at a '/', shortest first, so "out/cdaudio/track02.wav"
// makes "out" and then "out/cdaudio". Starting at index 1 means a leading '/' never asks mkdir for
// an empty path. A directory that already exists counts as success.
bool MakeParents(const std::string& path) {
  for (size_t i = 1; i < path.size(); i++) {
    if (path[i] == '/') {
      std::string dir = path.substr(0, i);
      if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
        return false;
      }
    }
  }
  return true;
}

enum class Existing { NONE, KEPT, MOVED_ASIDE, STUCK };

// What becomes of the player's file already at path: kept when the game can
// read it; moved aside whole under the first free NAMEnn.bad when it cannot,
// so that the folder works again and nothing of it is lost.
Existing KeepExisting(const std::string& path, size_t keepFrom, std::string* keptAs) {
  // Only a missing file (ENOENT) needs nothing done. Any other open failure falls through to the
  // move aside.
  FILE* f = OpenDataFile(path.c_str(), "rb");
  if (f == nullptr && errno == ENOENT) {
    return Existing::NONE;
  }
  if (f != nullptr) {
    std::vector<uint8_t> head(keepFrom);
    size_t got = fread(head.data(), 1, head.size(), f);
    fclose(f);
    // Only the first keepFrom bytes are read, so a longer file is still kept. A shorter one is
    // moved aside.
    if (got == keepFrom) {
      return Existing::KEPT;
    }
  }
  return MoveAsideAsBad(path.c_str(), keptAs) ? Existing::MOVED_ASIDE : Existing::STUCK;
}

}  // namespace

std::vector<uint8_t> BuildArchive(const std::vector<ArchiveEntry>& entries) {
  std::vector<uint8_t> out = {'J', 'E', 'X', 'G', 'L', 'O', 'B'};
  // The header holds the last index, not the count: three entries store 2.
  uint16_t last = static_cast<uint16_t>(entries.empty() ? 0 : entries.size() - 1);
  PutLE16(&out, last);
  // Data starts after the 7-byte magic, the 2-byte index and 16 bytes per record. With three
  // entries the first data offset is 7 + 2 + 48 = 57.
  uint32_t offset = static_cast<uint32_t>(out.size() + 16 * entries.size());
  if (entries.empty()) {
    // Last index 0 still means one record: an empty one ends the directory.
    out.resize(out.size() + 16, 0);
  }
  for (const ArchiveEntry& e : entries) {
    char name[8] = {0};
    // Longer names are cut to 8 bytes and shorter ones zero-padded. A full 8-byte name has no
    // terminator.
    memcpy(name, e.name.data(), e.name.size() < 8 ? e.name.size() : 8);
    out.insert(out.end(), name, name + 8);
    PutLE32(&out, offset);
    PutLE32(&out, static_cast<uint32_t>(e.bytes.size()));
    // Offsets accumulate, so each entry's bytes must be appended in this same order by the loop
    // below.
    offset += static_cast<uint32_t>(e.bytes.size());
  }
  for (const ArchiveEntry& e : entries) {
    out.insert(out.end(), e.bytes.begin(), e.bytes.end());
  }
  return out;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (!MakeParents(path)) {
    return false;
  }
  FILE* f = fopen(path.c_str(), "wb");
  if (f == nullptr) {
    return false;
  }
  bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose runs even after a short write. Success needs both a full write and a clean close, since
  // buffered bytes can still fail at close.
  return fclose(f) == 0 && ok;
}

bool WriteDataSet(const DataSet& set, const std::string& dir) {
  // The archive is written first; if it fails, no loose file is touched.
  if (!WriteBytes(dir + "/MIREL.JGC", BuildArchive(set.entries))) {
    return false;
  }
  for (const LooseFile& f : set.files) {
    std::string path = dir + "/" + f.path;
    if (f.keepFrom > 0) {
      std::string keptAs;
      switch (KeepExisting(path, f.keepFrom, &keptAs)) {
        case Existing::KEPT:
          // Skipping the write leaves the player's readable file untouched.
          continue;
        case Existing::MOVED_ASIDE:
          fprintf(stderr, "mkdata: %s is too short or cannot be read, so the game would refuse it; kept as %s "
                  "and a new one written\n",
                  path.c_str(), keptAs.c_str());
          break;
        case Existing::STUCK:
          fprintf(stderr, "mkdata: %s is too short or cannot be read, and could not be moved aside; left as it is\n",
                  path.c_str());
          // Stops at once, so later loose files are not written.
          return false;
        case Existing::NONE:
          break;
      }
    }
    if (!WriteBytes(path, f.bytes)) {
      return false;
    }
  }
  return true;
}

std::string EntryName(const char* base) {
  std::string name;
  for (int i = 0; base[i] != '\0' && i < 8; i++) {
    // The unsigned char cast keeps toupper defined for bytes above 127.
    name += static_cast<char>(toupper(static_cast<unsigned char>(base[i])));
  }
  return name;
}

void AddEntry(DataSet* set, const std::string& name, std::vector<uint8_t> bytes) {
  // Entries land in call order, which becomes the archive's directory order.
  set->entries.push_back(ArchiveEntry{name, std::move(bytes)});
}

void AddFile(DataSet* set, const std::string& path, std::vector<uint8_t> bytes) {
  set->files.push_back(LooseFile{path, std::move(bytes)});
}

void AddPlayerFile(DataSet* set, const std::string& path, std::vector<uint8_t> bytes, size_t keepFrom) {
  set->files.push_back(LooseFile{path, std::move(bytes), keepFrom});
}
