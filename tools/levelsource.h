// The readable text form of levels and world maps, read into the contents
// of a JGA file.
//
//   # a comment
//   title TEXT          the file's title (rest of the line, may be empty)
//   flags N             level flags (decimal or 0x hex); likewise flags2,
//   spriteset N         spriteset, cellset and levelbyte
//   scroll X Y          scroll start in world pixels
//   colours R G B       signed colour offsets
//   params A B C D      the four level parameters
//   tile C N            grid character C stands for tile N ('.' is 0)
//   grid                the tile rows follow, one line each, up to "end";
//   ...                 every row as wide as the first
//   end
//   object TYPE X Y P1 P2   an object at world pixels (X, Y)
#pragma once
#include <string>

#include "level/jga.h"

// False with a reason (and its line number) when the text is not a level.
bool ParseLevelSource(const std::string& text, JgaLevel* level, std::string* error);
// Reads a source file; false with a reason naming the file.
bool LoadLevelSource(const std::string& path, JgaLevel* level, std::string* error);
