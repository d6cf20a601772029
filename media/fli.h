// FLI/FLC animation player for archive entries: frames are decoded into a
// frame bitmap and copied to the caller's bitmap at the animation's own speed.
// Results use the library's FLI_OK, FLI_EOF, FLI_ERROR and FLI_NOT_OPEN.
#pragma once
#include <allegro.h>

#include <atomic>

extern int FliEntryIndex;   // the archive entry being played
extern int FliEntryOffset;  // its offset in the archive
extern int FliStatus;       // FLI_NOT_OPEN when nothing is open
extern BITMAP* FliBitmap;   // the frame bitmap, while open
extern PALETTE FliPalette;
// Rows and palette entries changed since the last copy (empty: from > to).
extern int FliBmpDirtyFrom, FliBmpDirtyTo, FliPalDirtyFrom, FliPalDirtyTo;
extern int FliFrame;               // frames read since the start (or the last rewind)
extern std::atomic<int> FliTimer;  // frame periods due

// Plays the animation of archive entry `entry` into bmp; callback (may be
// null) runs after every shown frame, and a non-zero result stops the play.
// FLI_OK at the normal end, FLI_ERROR for a bad animation, FLI_NOT_OPEN when
// the archive cannot be read, or the callback's result.
int PlayFli(int entry, BITMAP* bmp, int loop, int (*callback)());
// The player's inner steps.
int OpenFli();  // opens FliEntryIndex
int NextFliFrame(int loop);
void CloseFli();
void FliTimerCallback();
// Timer units between frames of the open animation.
long FliFramePeriod();
