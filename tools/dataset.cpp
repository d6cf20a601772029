// Writing the archive and the loose files of the stand-in data set.
#include "tools/dataset.h"

#include <ctype.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include "tools/media_writers.h"

namespace {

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

}  // namespace

std::vector<uint8_t> BuildArchive(const std::vector<ArchiveEntry>& entries) {
  std::vector<uint8_t> out = {'J', 'E', 'X', 'G', 'L', 'O', 'B'};
  uint16_t last = static_cast<uint16_t>(entries.empty() ? 0 : entries.size() - 1);
  PutLE16(&out, last);
  uint32_t offset = static_cast<uint32_t>(out.size() + 16 * entries.size());
  if (entries.empty()) {
    // Last index 0 still means one record: an empty one ends the directory.
    out.resize(out.size() + 16, 0);
  }
  for (const ArchiveEntry& e : entries) {
    char name[8] = {0};
    memcpy(name, e.name.data(), e.name.size() < 8 ? e.name.size() : 8);
    out.insert(out.end(), name, name + 8);
    PutLE32(&out, offset);
    PutLE32(&out, static_cast<uint32_t>(e.bytes.size()));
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
  return fclose(f) == 0 && ok;
}

bool WriteDataSet(const DataSet& set, const std::string& dir) {
  if (!WriteBytes(dir + "/MIREL.JGC", BuildArchive(set.entries))) {
    return false;
  }
  for (const LooseFile& f : set.files) {
    if (!WriteBytes(dir + "/" + f.path, f.bytes)) {
      return false;
    }
  }
  return true;
}

std::string EntryName(const char* base) {
  std::string name;
  for (int i = 0; base[i] != '\0' && i < 8; i++) {
    name += static_cast<char>(toupper(static_cast<unsigned char>(base[i])));
  }
  return name;
}

void AddEntry(DataSet* set, const std::string& name, std::vector<uint8_t> bytes) {
  set->entries.push_back(ArchiveEntry{name, std::move(bytes)});
}

void AddFile(DataSet* set, const std::string& path, std::vector<uint8_t> bytes) {
  set->files.push_back(LooseFile{path, std::move(bytes)});
}
