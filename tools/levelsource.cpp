// Reading the text form of levels.
#include "tools/levelsource.h"

#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "level/tilemap.h"
#include "objects/objs.h"

namespace {

// Accepts the whole word only. strtol with base 0 reads decimal, 0x hex and a leading 0 as octal,
// so "0x1F" gives 31 and "010" gives 8, while "12a" fails because end stops at 'a'. A value
// outside lo..hi, including one strtol clamps on overflow, fails and leaves *out untouched.
bool ParseNumber(const std::string& word, long lo, long hi, long* out) {
  // Without this check strtol would read "" as 0 with end already at the terminator, and an empty
  // word would pass.
  if (word.empty()) {
    return false;
  }
  char* end = nullptr;
  long v = strtol(word.c_str(), &end, 0);
  if (*end != '\0' || v < lo || v > hi) {
    return false;
  }
  *out = v;
  return true;
}

// Strips only spaces, tabs and carriage returns from both ends; a line of nothing else becomes
// empty.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) {
    return "";
  }
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

bool ParseLevelSource(const std::string& text, JgaLevel* level, std::string* error) {
  *level = JgaLevel();
  // '.' starts mapped to tile 0. A later tile line for '.' replaces it, and any repeated tile line
  // for a character overwrites the earlier one.
  std::map<char, uint8_t> legend = {{'.', 0}};
  std::vector<std::string> rows;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool inGrid = false;
  bool sawGrid = false;
  // Captures number by reference, so a failure inside the loop names the line being read, and a
  // failure after it names the last line of the text.
  auto fail = [&](const std::string& why) {
    *error = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    number++;
    // LoadLevelSource reads in binary mode, so CRLF files reach here with the CR still on each
    // line.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    // Grid lines are kept as read, not trimmed. Spaces, tabs and even a '#' become grid characters
    // that need tile lines, and a blank line becomes a zero-width row.
    if (inGrid) {
      if (Trim(line) == "end") {
        inGrid = false;
        continue;
      }
      rows.push_back(line);
      continue;
    }
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') {
      continue;
    }
    std::istringstream words(trimmed);
    std::string key;
    words >> key;
    std::vector<std::string> args;
    for (std::string w; words >> w;) {
      args.push_back(w);
    }
    // n has one slot per argument; numbers checks the count before filling it, so n[i] is read
    // only after a successful call.
    std::vector<long> n(args.size());
    auto numbers = [&](size_t count, long lo, long hi) {
      if (args.size() != count) {
        return false;
      }
      for (size_t i = 0; i < count; i++) {
        if (!ParseNumber(args[i], lo, hi, &n[i])) {
          return false;
        }
      }
      return true;
    };
    if (key == "title") {
      // Drops the five letters of the keyword and trims the rest, keeping inner spacing; a bare
      // "title" line gives an empty title.
      level->title = trimmed.size() > 5 ? Trim(trimmed.substr(5)) : "";
      if (level->title.size() > kLevelTitleMax) {
        return fail("the title is longer than 39 characters");
      }
      // The level file ends its title at 0xFF and the game copies it as a C
      // string: either byte would cut the title short or misread the file.
      if (level->title.find_first_of(std::string("\xFF\0", 2)) != std::string::npos) {
        return fail("the title holds a byte 0xFF or 0 (they end a title)");
      }
    } else if (key == "flags" || key == "flags2" || key == "spriteset" || key == "cellset" ||
               key == "levelbyte") {
      if (!numbers(1, 0, key == "cellset" ? kCellsetCount - 1 : 255)) {
        return fail(key + " needs one number (0..255; cellset 0..31)");
      }
      uint8_t v = static_cast<uint8_t>(n[0]);
      if (key == "flags") {
        level->flags = v;
      } else if (key == "flags2") {
        level->flags2 = v;
      } else if (key == "spriteset") {
        level->spriteSet = v;
      } else if (key == "cellset") {
        level->cellset = v;
      } else {
        level->levelByte = v;
      }
    } else if (key == "scroll") {
      if (!numbers(2, 0, 65535)) {
        return fail("scroll needs two numbers 0..65535");
      }
      level->scrollX = static_cast<uint16_t>(n[0]);
      level->scrollY = static_cast<uint16_t>(n[1]);
    } else if (key == "colours") {
      if (!numbers(3, -128, 127)) {
        return fail("colours needs three numbers -128..127");
      }
      for (int i = 0; i < 3; i++) {
        level->colourOffsets[i] = static_cast<int8_t>(n[i]);
      }
    } else if (key == "params") {
      if (!numbers(4, 0, 255)) {
        return fail("params needs four numbers 0..255");
      }
      for (int i = 0; i < 4; i++) {
        level->params[i] = static_cast<uint8_t>(n[i]);
      }
    } else if (key == "tile") {
      long v;
      if (args.size() != 2 || args[0].size() != 1 || !ParseNumber(args[1], 0, 255, &v)) {
        return fail("tile needs one character and a tile value 0..255");
      }
      legend[args[0][0]] = static_cast<uint8_t>(v);
    } else if (key == "grid") {
      if (sawGrid) {
        return fail("a second grid");
      }
      inGrid = sawGrid = true;
    } else if (key == "object") {
      // All five values are first read in 0..65535, then the type and the two parameters are held
      // to their narrower ranges.
      if (!numbers(5, 0, 65535) || n[0] < 1 || n[0] >= kObjectTypeCount || n[3] > 255 || n[4] > 255) {
        return fail("object needs TYPE (1..456) X Y (0..65535) P1 P2 (0..255)");
      }
      // JgaObject takes x, y, type, then the parameters, so the TYPE written first on the line
      // goes third here.
      level->objects.push_back(JgaObject{static_cast<uint16_t>(n[1]), static_cast<uint16_t>(n[2]),
                                         static_cast<uint16_t>(n[0]), static_cast<uint8_t>(n[3]),
                                         static_cast<uint8_t>(n[4])});
    } else {
      return fail("unknown keyword '" + key + "'");
    }
  }
  if (inGrid) {
    return fail("the grid has no end line");
  }
  // A grid line directly followed by end also lands here.
  if (rows.empty()) {
    return fail("no grid");
  }
  // The first row sets the width: rows "..." and ".." fail with "grid row 2 is not as wide as the
  // first".
  size_t width = rows[0].size();
  if (width < 1 || width > static_cast<size_t>(kMaxMapSize) ||
      rows.size() > static_cast<size_t>(kMaxMapSize)) {
    return fail("the grid is not within 1..650 cells each way");
  }
  level->width = static_cast<uint16_t>(width);
  level->height = static_cast<uint16_t>(rows.size());
  for (size_t r = 0; r < rows.size(); r++) {
    if (rows[r].size() != width) {
      return fail("grid row " + std::to_string(r + 1) + " is not as wide as the first");
    }
    for (char c : rows[r]) {
      auto it = legend.find(c);
      if (it == legend.end()) {
        return fail(std::string("grid character '") + c + "' has no tile line");
      }
      // Tiles are appended in row-major order, width times height in all.
      level->grid.push_back(it->second);
    }
  }
  return true;
}

bool LoadLevelSource(const std::string& path, JgaLevel* level, std::string* error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    *error = path + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << f.rdbuf();
  if (!ParseLevelSource(text.str(), level, error)) {
    *error = path + ": " + *error;
    return false;
  }
  return true;
}
