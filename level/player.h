// The player: its state record, the camera (which is also the player's world
// position) and the player globals that the player step, the objects and the
// level routines share.
#pragma once
#include <stdint.h>


// Playable characters; arrays marked [2] are indexed by ActiveCharacter.
enum Character : int32_t { CHAR_ZOVAK = 0, CHAR_LIRAE = 1 };

// Values of PlayerBlock.ShieldType.
enum ShieldKind : uint8_t {
  SHIELD_NONE = 0,
  SHIELD_FIRE = 1,
  SHIELD_LIGHTNING = 2,
  SHIELD_WATER = 3,
  SHIELD_NUCLEAR = 4
};

// The active player's state. Copied whole by the two-player swap; the save
// slot stores its lasting fields one by one. Written by the player step and
// by the player services (pickups, damage, HUD, abilities, the level reset).
struct PlayerBlockRecord {
  int32_t ActiveCharacter;  // Character
  int32_t ReversedGravity;  // non-zero: gravity points up
  int32_t TimerMode;        // HUD timer: 0 none, -1 counting down, 2 counting up
  int32_t Score[2];
  int32_t NextLifeScore[2];
  uint8_t Lives;
  uint16_t Health[2];  // 0 = down
  uint16_t MaxHealth[2];
  uint16_t BossBarValue, BossBarMax;
  uint8_t PlayerState;
  uint8_t Air, AirMax;
  int32_t Hidden;  // carried or swallowed by an object: not drawn, out of play
  uint8_t Facing;  // 0 left, 1 right
  int8_t AnimSpeed;
  uint8_t ZovakAnimTick, ZovakPoseCounter, LiraeAnimTick, LiraePoseCounter;
  uint8_t ShieldType;  // ShieldKind
  uint8_t AttackPower;
  int16_t InvincibleTimer;
  int32_t LevelFlagNoCompanion;
  uint16_t LevelByteCopy;
  int32_t LevelFlagRain;
  int32_t LevelFlagCinematic;
  int32_t LevelFlagGravity;
  int32_t LevelFlagNoItems;
  uint8_t PlayerLevel[2];
  uint16_t Ammo[8];         // Lirae's ammunition by weapon number - 1
  uint16_t ItemCounts[8];   // Zovak's items by item number - 1
  uint16_t StoredItems[8];  // four shields, three health fruits, one unused
  uint8_t EquippedItem;
  uint8_t EquippedWeapon;
  uint8_t ItemCooldown;
  uint8_t ItemActive;
  int32_t DoubleJumpUsed;
  int32_t DashUsed;
  int32_t WaterBounce;
  uint16_t SpinCharge;
  int32_t AccessCards[3];
  uint8_t GroundClass;  // 0 normal, 1 low, 2 squeezed under a ceiling
  uint16_t Rings;
  uint16_t RingsCollected;
  uint16_t FallDistance;
  uint8_t FallYellDone;
  int8_t SwayAmplitude;
  uint8_t SwayPhase;
};
extern PlayerBlockRecord PlayerBlock;
// The active character's index in the per-character arrays, which is also the
// sprite it is drawn with: 0 the hero, 1 the princess.
inline int ActiveCharacterIndex() {
  return PlayerBlock.ActiveCharacter == CHAR_LIRAE ? CHAR_LIRAE : CHAR_ZOVAK;
}

// The view's top-left corner in world pixels, and so the player's world
// position. Written by the player step, the camera code, the level loader and
// reset, objects that carry or push the player, scenes and the world map.
extern int CameraX, CameraY;
// The scroll limits of the view. The tile map sets maxX and maxY; the level
// reset zeroes minX and minY; objects and the play loop move all four.
struct CameraLimitsRecord {
  int32_t minX, minY, maxX, maxY;
};
extern CameraLimitsRecord CameraLimits;

// Fifths of a pixel per frame, and pixels per frame (positive: falling with
// normal gravity). Also written by objects, pickups, abilities and the reset.
extern int32_t PlayerSpeedX, PlayerSpeedY;
// The player sprite on the screen (set each frame by the camera code).
extern int32_t PlayerScreenX, PlayerScreenY, PlayerWidth, PlayerHeight;
// Where each character stands on the screen while the camera is inside its
// limits (before the look); the place starts at the hero's, so that a scene
// shown before any level has been played finds him there.
constexpr int32_t PlayerAnchorX[2] = {120, 128};
constexpr int32_t PlayerAnchorY[2] = {59, 49};
extern int32_t CheckpointX, CheckpointY;  // written by the level loader and the checkpoint
extern uint8_t BlinkCounter;              // post-hit flashing; also written by pickups
extern int32_t NextLevelScore[2];         // beside the block; written by the HUD
extern uint8_t TileUnderFeet;
extern int32_t GravityStep;
extern int32_t JumpLatch;
extern int32_t SkidSoundLatch;
extern int32_t BlockedByWall;
extern int32_t UnderwaterFlag;     // written by the water-line object
extern int32_t ScrollBoundActive;  // written by the scroll bound object

// The launch flight (16.16 fixed point), started and ended by the launchers.
extern int32_t RideVX, RideVY;  // both 0: no flight
extern int32_t RideFixX, RideFixY;
extern int32_t RideDirX, RideDirY;
extern uint16_t RideAngle;  // 256: not steered
extern int32_t RideSpeedFactor;

// Per-frame copies the player step publishes for the objects.
extern int32_t PlayerDown, PlayerLowHealth, PlayerAttackPower, PlayerInvincible, PlayerAttacking;
extern uint8_t ActiveCharCopy;
extern uint8_t PlayerShieldCopy;
extern uint8_t StoredShieldCounts[4];

// Flags objects raise for the player; the object update pass clears them.
extern int32_t PlayerSupported;

// The death fade (started by a debug key, cleared by the level reset).
extern uint8_t DeathFadeActive, DeathFadeStep;
extern int32_t DeathKeyLatch, DeathKeyHeld;
