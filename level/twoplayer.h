// Two-player mode: the split view, the pass marker and the player-state swap
// between the two players' passes.
#pragma once
#include <stdint.h>

#include "level/player.h"

// -1 in one-player play; in two-player mode 1 (or -1 on the very first pass)
// during the first player's passes and 0 during the second's. Behaviours run
// only while it is non-zero.
extern int ObjectsEnabled;
// -1 once the two player-block backups exist.
extern int32_t BackupsAllocated;

// What the inactive player keeps between passes.
struct OtherPlayerRecord {
  int32_t cameraX, cameraY;
  int32_t speedX, speedY;
  int32_t standingOnObject, heldByObject;
};
extern OtherPlayerRecord OtherPlayer;
// The inactive player's block, from the first swap of a level to its exit.
extern PlayerBlockRecord BackupA;

// The two-player set-up screen: half-height buffer and back buffer, then
// level play.
void SetupTwoPlayerView();
// Between the two players' passes (two-player mode only): swaps the player
// blocks, cameras, speeds and standing flags and flips the pass marker.
void SwapPlayerStructures();
// At the level exit (two-player mode only): frees the backups and restores
// the one-player bitmaps and pass marker.
void ReleasePlayerStructures();
