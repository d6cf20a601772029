// The player's state record and globals.
#include "level/player.h"

// Defines the storage for the player globals. All are zero at start except where a value is given:
// the screen position, the unsteered ride angle and the camera limits.
PlayerBlockRecord PlayerBlock = {};

CameraLimitsRecord CameraLimits = {0, 0, 0, 0};

int CameraX = 0, CameraY = 0;
int32_t PlayerSpeedX = 0, PlayerSpeedY = 0;
// Starts at CHAR_ZOVAK's anchor, (120, 59).
int32_t PlayerScreenX = PlayerAnchorX[CHAR_ZOVAK], PlayerScreenY = PlayerAnchorY[CHAR_ZOVAK];
int32_t PlayerWidth = 0, PlayerHeight = 0;
int32_t CheckpointX = 0, CheckpointY = 0;
uint8_t BlinkCounter = 0;
int32_t NextLevelScore[2] = {0, 0};
uint8_t TileUnderFeet = 0;
int32_t GravityStep = 0;
int32_t JumpLatch = 0;
int32_t SkidSoundLatch = 0;
int32_t BlockedByWall = 0;
int32_t UnderwaterFlag = 0;
int32_t ScrollBoundActive = 0;

int32_t RideVX = 0, RideVY = 0;
int32_t RideFixX = 0, RideFixY = 0;
int32_t RideDirX = 0, RideDirY = 0;
uint16_t RideAngle = 256;
int32_t RideSpeedFactor = 0;

int32_t PlayerDown = 0, PlayerLowHealth = 0, PlayerAttackPower = 0, PlayerInvincible = 0, PlayerAttacking = 0;
uint8_t ActiveCharCopy = 0;
uint8_t PlayerShieldCopy = 0;
uint8_t StoredShieldCounts[4] = {0, 0, 0, 0};

int32_t PlayerSupported = 0;

uint8_t DeathFadeActive = 0, DeathFadeStep = 0;
int32_t DeathKeyLatch = 0, DeathKeyHeld = 0;
