// Path helper: DOS-style names onto the working directory, case-insensitively.
#include "platform/path.h"

#include <dirent.h>
#include <errno.h>
#include <stdio.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Finds the entry of dir named like part in any letter case.
bool MatchInDirectory(const std::string& dir, const std::string& part, std::string* found) {
  // An empty directory means the working directory, which is where a relative path's first part is
  // looked up.
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) {
    return false;
  }
  bool ok = false;
  // The first entry equal to part in any case wins. If two names differ only in case, readdir's
  // order decides which one is used.
  while (dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, part.c_str()) == 0) {
      *found = e->d_name;
      ok = true;
      break;
    }
  }
  closedir(d);
  return ok;
}

}  // namespace

std::string ResolveDataPath(const char* name) {
  std::string path(name);
  for (char& c : path) {
    if (c == '\\') {
      c = '/';
    }
  }
  // A name that exists as written is returned unchanged, with no directory scans.
  if (Exists(path)) {
    return path;
  }
  std::string out;
  size_t start = 0;
  if (!path.empty() && path[0] == '/') {
    out = "/";
    start = 1;
  }
  // Worked case: "JGA\map01.JGA" becomes "JGA/map01.JGA". If only "jga/MAP01.jga" exists, "JGA"
  // matches "jga", giving "jga/", and then "map01.JGA" matches "MAP01.jga".
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    bool last = slash == std::string::npos;
    std::string part = path.substr(start, last ? std::string::npos : slash - start);
    // Empty parts from doubled or trailing slashes add nothing, so "a//b" comes out as "a/b".
    if (!part.empty()) {
      std::string candidate = out + part;
      std::string found;
      // A part with no match is kept as written, and later parts are joined under it, so the
      // result can name a file to be created.
      if (!Exists(candidate) && MatchInDirectory(out, part, &found)) {
        candidate = out + found;
      }
      out = candidate;
      if (!last) {
        out += '/';
      }
    }
    if (last) {
      break;
    }
    start = slash + 1;
  }
  return out;
}

FILE* OpenDataFile(const char* name, const char* mode) {
  return fopen(ResolveDataPath(name).c_str(), mode);
}

bool DataFileExists(const char* name) { return Exists(ResolveDataPath(name)); }

bool ReadDataFile(const char* name, std::vector<uint8_t>* out) {
  out->clear();
  FILE* f = OpenDataFile(name, "rb");
  if (f == nullptr) {
    return false;
  }
  uint8_t chunk[8192];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) {
    out->insert(out->end(), chunk, chunk + n);
  }
  // The loop ends on both end of file and a read error; ferror tells them apart. On failure out
  // keeps the bytes read so far.
  bool ok = ferror(f) == 0;
  fclose(f);
  return ok;
}

long DataFileSize(const char* name) {
  struct stat st;
  if (stat(ResolveDataPath(name).c_str(), &st) != 0) {
    return -1;
  }
  return static_cast<long>(st.st_size);
}

bool WriteFileAtomic(const char* name, const void* data, size_t size) {
  std::string path = ResolveDataPath(name);
  std::string temp = path + ".tmp";
  FILE* f = fopen(temp.c_str(), "wb");
  if (f == nullptr) {
    return false;
  }
  bool ok = fwrite(data, 1, size, f) == size;
  // Each step runs even after an earlier one failed, so the file is always closed and ok collects
  // every failure.
  ok = (fflush(f) == 0) && ok;
  ok = (fsync(fileno(f)) == 0) && ok;
  ok = (fclose(f) == 0) && ok;
  if (ok) {
    ok = rename(temp.c_str(), path.c_str()) == 0;
  }
  if (!ok) {
    int err = errno;  // the failure's reason, not the clean-up's
    unlink(temp.c_str());
    errno = err;
  }
  return ok;
}

bool MoveAsideAsBad(const char* name, std::string* keptAs) {
  std::string stem(name);
  size_t dot = stem.rfind('.');
  // Only a dot after the last separator starts an extension. So "mirel.jgc" first tries
  // "mirel00.bad", while "saves.d/mirel" keeps its whole name as the stem.
  if (dot != std::string::npos && stem.find_first_of("/\\", dot) == std::string::npos) {
    stem.resize(dot);
  }
  for (int n = 0; n < 100; n++) {
    char number[8];
    snprintf(number, sizeof number, "%02d", n);
    std::string candidate = stem + number + ".bad";
    // lstat: a link by that name, even a broken one, is not replaced.
    struct stat st;
    if (lstat(ResolveDataPath(candidate.c_str()).c_str(), &st) != 0) {
      *keptAs = candidate;
      return rename(ResolveDataPath(name).c_str(), ResolveDataPath(candidate.c_str()).c_str()) == 0;
    }
  }
  return false;
}
