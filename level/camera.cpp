// Camera: look, sway, the player's place on the screen and the clamp for
// drawing. The player stands still on the screen; the camera is the player.
#include "level/camera.h"

#include "level/levelstate.h"
#include "level/player.h"
#include "media/sprites.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

uint8_t LookMode = 0;
int8_t LookOffset = 0;
int8_t FootOffset = 0;
int8_t SwayOffset = 0;
int8_t LookSwayBefore = 0;
int32_t RecenterLatch = 0;
uint8_t LookReset = 0;

namespace {

enum LookModeValue : uint8_t { LOOK_NONE = 0, LOOK_UP = 1, LOOK_DOWN = 2, LOOK_RETURN = 3 };

constexpr int8_t kLookUpMost = 47;
constexpr int8_t kLookDownMost = -52;

bool HighResLevel() {
  return HighResMode && OS_command == 3;
}

// Kept to 16 bits, as the overrun words are.
int16_t Overrun(int32_t camera, int32_t lo, int32_t hi) {
  if (camera < lo) {
    return static_cast<int16_t>(lo - camera);
  }
  if (camera >= hi) {
    return static_cast<int16_t>(hi - camera);
  }
  return 0;
}

// The active character's place and size on the screen for a camera that
// overruns the limits by (ox, oy); the character's sprite takes the place.
void SetScreenPlace(int16_t ox, int16_t oy, int8_t sway) {
  int c = ActiveCharacterIndex();
  PlayerScreenX = PlayerAnchorX[c] - ox;
  PlayerScreenY = LookOffset + PlayerAnchorY[c] - oy + sway;
  PlayerWidth = SpriteRecords[c].w;
  PlayerHeight = SpriteRecords[c].h;
  if (TwoPlayerMode) {
    // The view is drawn at half scale there.
    PlayerScreenX *= 2;
  }
  if (HighResMode) {
    PlayerScreenX += 160;
    PlayerScreenY += 100;
  }
  SpriteRecords[c].x = PlayerScreenX;
  SpriteRecords[c].y = PlayerScreenY;
}

}  // namespace

void PlacePlayerOnScreen() {
  PlayerBlockRecord& p = PlayerBlock;
  int16_t ox = Overrun(CameraX, CameraLimits.minX, CameraLimits.maxX);
  int16_t oy = Overrun(CameraY, CameraLimits.minY, CameraLimits.maxY);

  // Look.
  if (LookReset && (LookMode == LOOK_UP || LookMode == LOOK_DOWN || LookOffset != 0)) {
    LookMode = LOOK_RETURN;
  }
  LookSwayBefore = static_cast<int8_t>(LookOffset + SwayOffset);
  if ((ox != 0 || oy != 0) && (LookMode == LOOK_UP || LookMode == LOOK_DOWN)) {
    LookMode = LOOK_RETURN;
  }
  if (LookMode == LOOK_UP || (LookMode == LOOK_RETURN && LookOffset < 0)) {
    if (LookOffset <= kLookUpMost - 1) {
      LookOffset++;
      CameraY--;
    }
  }
  if (LookMode == LOOK_DOWN || (LookMode == LOOK_RETURN && LookOffset > 0)) {
    if (LookOffset > kLookDownMost) {
      LookOffset--;
      CameraY++;
    }
  }
  if (LookMode == LOOK_RETURN && LookOffset == 0) {
    LookMode = LOOK_NONE;
  }

  // Sway.
  SwayOffset = 0;
  if (p.SwayAmplitude != 0) {
    p.SwayPhase ^= 1;
    SwayOffset = p.SwayPhase ? p.SwayAmplitude : static_cast<int8_t>(-p.SwayAmplitude);
  }
  CameraY -= SwayOffset;

  SetScreenPlace(ox, oy, SwayOffset);
}

void PlacePlayerAtLevelStart() {
  // Neither look nor sway yet: the level state has cleared them.
  SetScreenPlace(Overrun(CameraX, CameraLimits.minX, CameraLimits.maxX),
                 Overrun(CameraY, CameraLimits.minY, CameraLimits.maxY), 0);
}

void RecenterKeyStep() {
  if (IsKeyDown(KeyRecenter)) {
    if (!RecenterLatch) {
      LookMode = LOOK_RETURN;
    }
  } else {
    RecenterLatch = 0;
  }
}

int32_t CameraReachX() {
  return HighResLevel() ? 320 : 160;
}

void CameraAfterMotion() {
  int32_t reach = CameraReachX();
  if (CameraX < CameraLimits.minX - reach) {
    PlayerSpeedX = 0;
    CameraX = CameraLimits.minX - reach;
  }
  if (CameraX >= CameraLimits.maxX + reach) {
    PlayerSpeedX = 0;
    CameraX = CameraLimits.maxX + reach - 1;
  }

  NoteCameraOverrun();

  PlayerSupported = 0;
}

void UpdateFootOffset() {
  FootOffset = static_cast<int8_t>(LookSwayBefore - LookOffset - SwayOffset);
}

void LookRequest() {
  if (PlayerSpeedX != 0 || PlayerSpeedY != 0 || LookMode == LOOK_RETURN || PlayerBlock.SpinCharge != 0) {
    return;
  }
  if (IsKeyDown(SCAN_UP) && CameraY > CameraLimits.minY) {
    LookMode = LOOK_UP;
  } else if (IsKeyDown(SCAN_DOWN) && CameraY < CameraLimits.maxY) {
    LookMode = LOOK_DOWN;
  } else {
    LookMode = LOOK_NONE;
  }
}
