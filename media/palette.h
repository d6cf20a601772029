// The one way palettes reach the library: the raw component bytes are kept
// for read-back, and the library gets each component masked to 6 bits as the
// VGA did (larger components crash the library's table builders).
#pragma once
#include <allegro.h>

extern PALETTE InstalledPalette;  // raw bytes of the last install

void InstallPalette(const RGB* pal);
void InstallPaletteRange(const RGB* pal, int from, int to);
void InstallColour(int index, RGB colour);
// The last install as the library shows it: each component's 6 bits, as a
// read-back of the VGA palette gave them.
void ShownPalette(RGB* out);
// The shown colours darkened by 32, all but the sprite font's 64..79: the
// picture behind a yes/no question.
void QuestionPalette(RGB* out);
