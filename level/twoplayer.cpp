// Two-player mode: the half-height views and the swap of the player state
// between the players' passes.
#include "level/twoplayer.h"

#include <allegro.h>

#include "media/sound.h"
#include "objects/objs.h"
#include "shell/files.h"
#include "shell/gameconfig.h"

// -1 outside two-player play. The first swap turns it to 0, and each later swap alternates 1 and
// 0.
int ObjectsEnabled = -1;
int32_t BackupsAllocated = 0;
OtherPlayerRecord OtherPlayer = {};
PlayerBlockRecord BackupA = {};

namespace {

PlayerBlockRecord BackupB = {};  // the swap's temporary

// On a failed create, the pointer is left null.
void Remake(BITMAP** bitmap, int w, int h) {
  if (*bitmap != nullptr) {
    destroy_bitmap(*bitmap);
  }
  *bitmap = create_bitmap(w, h);
  if (*bitmap != nullptr) {
    clear_bitmap(*bitmap);
  }
}

void SwapValues(int32_t* a, int32_t* b) {
  int32_t t = *a;
  *a = *b;
  *b = t;
}

}  // namespace

void SetupTwoPlayerView() {
  PlaySound(35);
  // Both bitmaps become half height for the split view.
  Remake(&buffer, 320, 100);
  Remake(&lpBack, 320, 100);
  OS_command = 3;
}

void SwapPlayerStructures() {
  if (!TwoPlayerMode) {
    return;
  }
  // Runs only on the first swap; BackupsAllocated stays -1 until ReleasePlayerStructures.
  if (BackupsAllocated == 0) {
    LogLine("Allocating structure backups\n");
    LogLine("Inserting backups into resident\n");
    // The second player starts as the princess with a copy of the rest.
    PlayerBlock.ActiveCharacter = CHAR_LIRAE;
    BackupA = PlayerBlock;
    BackupB = PlayerBlock;
    PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
    BackupsAllocated = -1;
    OtherPlayer.cameraX = CameraX;
    OtherPlayer.cameraY = CameraY;
    OtherPlayer.speedX = 0;
    OtherPlayer.speedY = 0;
    LogLine("Done.  Beginning new run.\n");
  }
  // A three-way swap through BackupB: PlayerBlock takes the waiting player's state, and BackupA
  // keeps the one just played.
  BackupB = PlayerBlock;
  PlayerBlock = BackupA;
  BackupA = BackupB;
  ObjectsEnabled = ObjectsEnabled == 0 ? 1 : 0;
  SwapValues(&CameraX, &OtherPlayer.cameraX);
  SwapValues(&CameraY, &OtherPlayer.cameraY);
  SwapValues(&PlayerSpeedX, &OtherPlayer.speedX);
  SwapValues(&PlayerSpeedY, &OtherPlayer.speedY);
  SwapValues(&StandingOnObject, &OtherPlayer.standingOnObject);
  SwapValues(&PlayerHeldByObject, &OtherPlayer.heldByObject);
}

void ReleasePlayerStructures() {
  if (!TwoPlayerMode) {
    return;
  }
  LogLine("Releasing backups\n");
  BackupA = PlayerBlockRecord{};
  BackupB = PlayerBlockRecord{};
  LogLine("Resetting lpBack\n");
  // lpBack shrinks to 1 x 1, and buffer returns to full 320 x 200.
  Remake(&lpBack, 1, 1);
  Remake(&buffer, 320, 200);
  BackupsAllocated = 0;
  ObjectsEnabled = -1;
}
