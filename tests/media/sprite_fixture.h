// Small fixture archives for the media tests: sprite sheets laid out as the
// sprite table says, painted per frame, pictures, and the archive they go in.
#pragma once
#include <allegro.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/dataset.h"

using FramePainter = std::function<void(BITMAP* sheet, int frame, int x, int y, int w, int h)>;

// Entry i is grey i / 4: the fixtures' palette when none is given.
void GreyRamp(RGB* pal);
// Every frame filled with colour frame + 1.
void PaintSolid(BITMAP* sheet, int frame, int x, int y, int w, int h);

// The sheet of a sprite id as a PCX entry with the given palette (or a grey
// ramp when none is given).
ArchiveEntry SheetEntry(int id, const FramePainter& paint, const RGB* pal = nullptr);
// A background picture of w x h, pixel (x, y) = colour(x, y).
ArchiveEntry PictureEntry(const std::string& name, int w, int h, const std::function<int(int, int)>& colour,
                          const RGB* pal = nullptr);
// Writes MIREL.JGC into the current directory and loads its directory.
void UseArchive(const std::vector<ArchiveEntry>& entries);
// Loads the directory of the stand-in data set, with its sound effects.
void UseStandInArchive();
// The stand-in data set's songs, played to no output, so that PlayMusic
// really loads them; and back to no song loaded.
void UseStandInSongs();
void DropStandInSongs();
