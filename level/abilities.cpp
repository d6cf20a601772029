// The characters' own moves: the hero's roll and spin, the shields' air moves,
// the hero's items, the princess's crouch, swimming, ledges and weapons.
#include "level/abilities.h"

#include <iterator>

#include "level/camera.h"
#include "level/hud.h"
#include "level/levelstate.h"
#include "level/loadlevel.h"
#include "level/motion.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "media/sound.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"

int32_t ItemLatch = 0;
// FireWeapon picks x entries by facing (f) and y entries by gravity (r). For example, standing,
// facing left, with reversed gravity it takes MuzzleOffsets[1] = 10 and MuzzleOffsets[3] = 31.
const int8_t MuzzleOffsets[12] = {39, 10, 56, 31, -5, 5, -10, 0, 5, -6, 22, 0};

namespace {

enum AbilityState : uint8_t {
  ST_BALL = 3,
  ST_AIR = 4,
  ST_CROUCH = 13,
  ST_HANG = 20,
  ST_CLIMB = 21,
  ST_LIRAE_CROUCH = 22,
  ST_SWIM = 44,
};

enum Item : uint8_t { ITEM_ANTIGRAVITY = 1, ITEM_EXPLOSIVE = 2 };
// These are the EquippedWeapon values. kWeapons and Ammo are indexed by weapon minus one, and
// PrincessWeapons fires nothing for a value outside 1..4.
enum Weapon : uint8_t { WEAPON_RAY = 1, WEAPON_LASER = 2, WEAPON_FLAME = 3, WEAPON_ION = 4 };

constexpr uint16_t kExplosiveObject = 197;
constexpr uint16_t kSparkType = 153;
constexpr uint8_t kAntigravityFrames = 120;  // one unit lasts this long
// Each SpinChargePress adds 100 up to this, so twenty presses fill it.
constexpr uint16_t kSpinChargeMax = 2000;
constexpr int32_t kRayGunIcon = 14;

// Offsets of one weapon's shot from the muzzle place, by pose.
struct WeaponShot {
  int32_t sprite;
  uint8_t cooldown;
  int8_t standX[2], standY;  // [0] facing right
  int8_t upX[2], upY;
  int8_t crouchX[2], crouchY;
};
constexpr WeaponShot kWeapons[4] = {
    {25, 20, {0, 0}, -5, {34, 12}, 40, {32, 0}, 17},
    {235, 15, {20, -30}, 5, {22, 4}, 35, {52, -20}, 27},
    {434, 3, {20, -30}, -5, {22, 4}, 25, {52, -20}, 17},
    {435, 20, {20, -30}, 0, {22, 4}, 30, {52, -20}, 22},
};

bool Solid(int32_t x, int32_t y) {
  return IsSolidTile(GetTileOnScreen(x, y)) != 0;
}

// A jump-key press, latched until the key is let go.
bool JumpPressed() {
  if (!IsKeyDown(KeyJump)) {
    JumpLatch = 0;
    return false;
  }
  if (JumpLatch) {
    return false;
  }
  // The -1 holds until the key is let go, so holding jump gives one true per press. JumpLatch is a
  // global that ResetDemoCarryOver also clears.
  JumpLatch = -1;
  return true;
}

// The first matching case wins. Down at a speed beyond 20 starts a roll, and down while still
// crouches. Letting go of down with a charge and no vertical speed launches the charged roll. The
// charge decays by one each frame, and sound 63's pitch follows it.
void HeroGroundMoves() {
  PlayerBlockRecord& p = PlayerBlock;
  if (p.SpinCharge != 0) {
    Sfx63Frequency = static_cast<uint16_t>(p.SpinCharge + 1000);
    p.SpinCharge--;
  } else {
    Sfx63Frequency = 1000;
  }
  bool down = IsKeyDown(SCAN_DOWN) != 0;
  if (down && (PlayerSpeedX > 20 || PlayerSpeedX < -20) && p.PlayerState != ST_BALL) {
    PlaySound(8);
    p.PlayerState = ST_BALL;
  } else if (down && PlayerSpeedX == 0 && PlayerSpeedY == 0) {
    p.PlayerState = ST_CROUCH;
  } else if (!down && p.SpinCharge != 0 && PlayerSpeedY == 0) {
    PlaySound(72);
    // A charge of 1000 gives 1000/4/25 = 10, so speed 90 and AnimSpeed -5. A full 2000 gives speed
    // 100 and AnimSpeed -15. Facing 0 is left, so the speed is negated there.
    int32_t boost = (p.SpinCharge / 4) / 25;
    PlayerSpeedX = 80 + boost;
    if (p.Facing == 0) {
      PlayerSpeedX = -PlayerSpeedX;
    }
    p.AnimSpeed = static_cast<int8_t>(5 - boost);
    p.SpinCharge = 0;
    p.PlayerState = ST_BALL;
  }
  if (p.GroundClass == 2 && p.PlayerState != ST_BALL) {
    p.PlayerState = ST_CROUCH;
  }
}

// The crouch needs no vertical speed and no ledge state. While crouched, her speed is clamped: 40
// becomes 5, or 25 when invincible. The swim test needs vertical speed, so it never undoes a
// crouch from the same frame.
void PrincessGroundMoves() {
  PlayerBlockRecord& p = PlayerBlock;
  bool down = IsKeyDown(SCAN_DOWN) != 0;
  if ((down || p.GroundClass != 0) && PlayerSpeedY == 0 && p.PlayerState != ST_HANG &&
      p.PlayerState != ST_CLIMB) {
    p.PlayerState = ST_LIRAE_CROUCH;
    int32_t limit = PlayerInvincible ? 25 : 5;
    if (PlayerSpeedX > limit) {
      PlayerSpeedX = limit;
    } else if (PlayerSpeedX < -limit) {
      PlayerSpeedX = -limit;
    }
  }
  if (UnderwaterFlag && PlayerSpeedY != 0) {
    p.PlayerState = ST_SWIM;
  }
}

// Uses one unit; true when it was the last. A count already at 0 stays 0.
bool UseUnit(uint16_t* count) {
  if (*count > 0) {
    (*count)--;
  }
  return *count == 0;
}

// Vertical speed is negated both ways, so the current motion mirrors. Switching on sets gravity
// opposite to the level's flag (a nonzero flag gives 0, else -1); switching off restores the flag.
void SetAntigravity(bool on) {
  PlayerBlockRecord& p = PlayerBlock;
  p.ItemActive = on ? 1 : 0;
  PlayerSpeedY = -PlayerSpeedY;
  if (on) {
    p.ReversedGravity = p.LevelFlagGravity ? 0 : -1;
  } else {
    p.ReversedGravity = p.LevelFlagGravity;
  }
}

void HeroItems() {
  PlayerBlockRecord& p = PlayerBlock;
  bool press = false;
  // ItemLatch makes CanUseItem act once per press.
  if (!CanUseItem()) {
    ItemLatch = 0;
  } else if (!ItemLatch) {
    ItemLatch = -1;
    press = true;
  }
  if (press && p.EquippedItem == ITEM_ANTIGRAVITY) {
    SetAntigravity(p.ItemActive == 0);
  } else if (press && p.EquippedItem == ITEM_EXPLOSIVE) {
    // The explosive is placed in level coordinates, camera plus screen place, with the camera
    // clamped by AbilityStep.
    CreateObject(CameraX + PlayerScreenX + 23, CameraY + PlayerScreenY + 40, kExplosiveObject, 0, 1);
    if (UseUnit(&p.ItemCounts[ITEM_EXPLOSIVE - 1])) {
      HudItemIcon = 0;
      p.ItemActive = 0;
      p.EquippedItem = 0;
    }
  }
  if (p.EquippedItem != ITEM_ANTIGRAVITY || !p.ItemActive) {
    return;
  }
  // Reaching the top of the level switches antigravity off without using a unit.
  if (CameraY <= 0) {
    SetAntigravity(false);
    return;
  }
  // A unit is taken whenever the countdown is at 0, and 120 frames pass before the next. An
  // activation with the countdown at 0 therefore pays one unit at once. The last unit drops the
  // item and restores the level's gravity.
  if (p.ItemCooldown == 0) {
    p.ItemCooldown = kAntigravityFrames;
    if (UseUnit(&p.ItemCounts[ITEM_ANTIGRAVITY - 1])) {
      HudItemIcon = 0;
      p.ItemActive = 0;
      p.ReversedGravity = p.LevelFlagGravity;
      p.EquippedItem = 0;
      PlaySound(0);
    }
  }
  p.ItemCooldown--;
}

// One shot of weapon w (1..4) in the pose of this frame.
void FireWeapon(uint8_t w) {
  const PlayerBlockRecord& p = PlayerBlock;
  const WeaponShot& s = kWeapons[w - 1];
  const int f = p.Facing == 1 ? 0 : 1;  // MuzzleOffsets pair index: right first
  const int r = p.ReversedGravity ? 1 : 0;
  const int32_t X = PlayerScreenX;
  const int32_t Y = PlayerScreenY;
  int32_t x, y, vx, vy, mode;
  if (w == WEAPON_ION) {
    // Two draws per ion, the mode first: replays depend on the order.
    mode = Rand() % 2;
  }
  int32_t spread = 0;
  if (w == WEAPON_ION) {
    spread = Rand() % 10;
  }
  const int32_t along = w == WEAPON_FLAME ? 5 : 10 + spread;
  // Positions are in level coordinates: screen place, plus muzzle offset, plus camera, plus the
  // weapon's pose offset. For example, the ray standing, facing right, with normal gravity fires
  // from X + 39 + CameraX, Y + 56 - 5 + CameraY.
  if (p.PlayerState == ST_LIRAE_CROUCH) {
    x = X + MuzzleOffsets[8 + f] + CameraX + s.crouchX[f];
    y = Y + MuzzleOffsets[10 + r] + CameraY + s.crouchY;
    if (p.GroundClass == 2) {
      y += 32;
    }
    vx = f == 0 ? along : -along;
    vy = 0;
    if (w != WEAPON_ION) {
      mode = 0;
    }
  } else if (IsKeyDown(SCAN_UP) && PlayerSpeedY == 0) {
    x = X + MuzzleOffsets[4 + f] + CameraX + s.upX[f];
    y = Y + MuzzleOffsets[6 + r] + CameraY + s.upY;
    vx = 0;
    if (w == WEAPON_FLAME) {
      vy = -5;  // upwards also with reversed gravity
    } else {
      vy = r ? along : -along;
    }
    if (w != WEAPON_ION) {
      mode = w == WEAPON_RAY ? 2 : 1;
    }
  } else {
    x = X + MuzzleOffsets[0 + f] + CameraX + s.standX[f];
    y = Y + MuzzleOffsets[2 + r] + CameraY + s.standY;
    vx = f == 0 ? along : -along;
    vy = 0;
    if (w != WEAPON_ION) {
      mode = 0;
    }
  }
  SpawnProjectile(x, y, s.sprite, vx, vy, mode);
}

// Uses one unit of the weapon's ammunition; the last one reverts to the ray
// gun before the shot, which still fires with this weapon.
void UseAmmo(uint8_t w) {
  PlayerBlockRecord& p = PlayerBlock;
  // The ray gun never spends ammunition. Reaching 0 on any other weapon switches back to the ray.
  if (w != WEAPON_RAY && UseUnit(&p.Ammo[w - 1])) {
    RevertToBasicWeapon();
    p.ItemActive = 0;
  }
}

// Non-ion weapons count their cooldown down every frame and fire when it is 0 and CanUseItem is
// true, so a held laser (15) fires once every 16 frames. The ion fires and spends ammunition every
// held frame. Its cooldown only repeats sound 132 every 20 frames, and a release zeroes it so the
// next press sounds at once.
void PrincessWeapons() {
  PlayerBlockRecord& p = PlayerBlock;
  const uint8_t w = p.EquippedWeapon;
  if (w < WEAPON_RAY || w > WEAPON_ION) {
    return;
  }
  if (w != WEAPON_ION) {
    if (p.ItemCooldown != 0) {
      p.ItemCooldown--;
    } else if (CanUseItem()) {
      p.ItemCooldown = kWeapons[w - 1].cooldown;
      UseAmmo(w);
      FireWeapon(w);
    }
    return;
  }
  if (!CanUseItem()) {
    p.ItemCooldown = 0;
    return;
  }
  if (p.ItemCooldown == 0) {
    PlaySound(132);
    p.ItemCooldown = kWeapons[WEAPON_ION - 1].cooldown;
  }
  p.ItemCooldown--;
  UseAmmo(w);
  FireWeapon(w);
}

// The wall probe's x in front of her.
int32_t LedgeX(bool upper) {
  if (PlayerBlock.Facing == 0) {
    // Facing left, the probe sits 5 pixels into the sprite, or 6 for the upper probe. Facing
    // right, both sit 5 pixels inside the right edge.
    return PlayerScreenX + (upper ? 6 : 5);
  }
  return PlayerScreenX + PlayerWidth - 5;
}

}  // namespace

void RevertToBasicWeapon() {
  PlayerBlockRecord& p = PlayerBlock;
  HudItemIcon = kRayGunIcon;
  p.EquippedWeapon = WEAPON_RAY;
  p.Ammo[WEAPON_RAY - 1] = 1;
  HudIconX = 8;
  HudIconY = 9;
  HudIconFrame = 0;
}

void SpinChargePress() {
  PlayerBlockRecord& p = PlayerBlock;
  PlaySound(63);
  p.SpinCharge =
      static_cast<uint16_t>(p.SpinCharge + 100 > kSpinChargeMax ? kSpinChargeMax : p.SpinCharge + 100);
  if (LookOffset != 0) {
    LookMode = 3;
  }
}

void DoubleJumpEffect() {
  static constexpr int32_t kSparkSpeeds[4][2] = {{-3, -3}, {3, -3}, {-3, 3}, {3, 3}};
  PlaySound(16);
  // The sparks start where the player is drawn: with the camera clamped to
  // the side it overran, across and up or down.
  ClampCamera();
  for (const auto& v : kSparkSpeeds) {
    SpawnProjectile(CameraX + 36 + PlayerScreenX, CameraY + PlayerScreenY + 45, kSparkType, v[0], v[1], 0);
  }
  UnclampCamera();
  PlayerBlock.DoubleJumpUsed = -1;
}

void ShieldAirMoves() {
  PlayerBlockRecord& p = PlayerBlock;
  // The first matching shield wins. The fire dash and the water bounce each set their flag to -1,
  // so each happens once until the flag is cleared. Underwater, the princess always strokes
  // through PlayerJump.
  if ((p.ShieldType == SHIELD_LIGHTNING && !p.DoubleJumpUsed) ||
      (p.ActiveCharacter == CHAR_LIRAE && UnderwaterFlag)) {
    PlayerJump();
  } else if (p.ShieldType == SHIELD_FIRE && !p.DashUsed) {
    if (JumpPressed()) {
      p.DashUsed = -1;
      PlayerSpeedX = p.Facing == 1 ? 80 : -80;
      PlayerSpeedY = 1;
    }
  } else if (p.ShieldType == SHIELD_WATER && !p.WaterBounce) {
    if (JumpPressed()) {
      p.WaterBounce = -1;
      PlayerSpeedY = 30;
      PlaySound(11);
    }
  }
}

// Ground moves run first, so a crouch set this frame decides the weapon's pose. Items and weapons
// run with the camera clamped, so their spawn places use the drawn camera.
void AbilityStep() {
  if (PlayerBlock.ActiveCharacter == CHAR_ZOVAK) {
    HeroGroundMoves();
  } else {
    PrincessGroundMoves();
  }
  ClampCamera();
  if (PlayerBlock.ActiveCharacter == CHAR_ZOVAK) {
    HeroItems();
  } else {
    PrincessWeapons();
  }
  UnclampCamera();
}

void LedgeGrab() {
  PlayerBlockRecord& p = PlayerBlock;
  if (p.PlayerState == ST_HANG || p.PlayerState == ST_CLIMB || p.Health[CHAR_LIRAE] == 0 || PlayerSupported ||
      UnderwaterFlag) {
    return;
  }
  // A grab needs a wall in front at Y + 42 and no wall 32 higher, at Y + 10.
  if (!Solid(LedgeX(false), PlayerScreenY + 42) || Solid(LedgeX(true), PlayerScreenY + 42 - 32)) {
    return;
  }
  ClampCamera();
  // This snaps the camera to a 32-pixel cell. x goes to the cell's centre (100 becomes 112) unless
  // it is left of the limit, and y goes to the cell's top (75 becomes 64).
  if (CameraX >= CameraLimits.minX) {
    CameraX = (CameraX / 32) * 32 + 16;
  }
  CameraY = (CameraY / 32) * 32;
  p.PlayerState = ST_HANG;
  UnclampCamera();
}

void LedgeHang() {
  PlayerBlockRecord& p = PlayerBlock;
  if (p.PlayerState == ST_CLIMB) {
    // The drawing code runs the climb and ends it.
    TileUnderFeet = 1;
    return;
  }
  const int32_t x = LedgeX(false);
  const int32_t Y = PlayerScreenY;
  if (!Solid(x, Y + 42)) {
    // With no wall at Y + 42 but one at Y + 73, she is lowered by one cell. With no wall at
    // either, she drops into the air state.
    if (Solid(x, Y + 73)) {
      // She follows the wall down one cell.
      CameraY += 31;
      ProbePlayerVertical(&PlayerSpeedY, Y + 42);
      CameraY += PlayerSpeedY;
      PlayerSpeedY = 0;
    } else {
      p.PlayerState = ST_AIR;
      return;
    }
  }
  // With a wall at Y + 41 too, she is settled by the speed ProbePlayerVertical gives for Y + 42,
  // and no key is read this frame.
  if (Solid(x, Y + 41)) {
    ProbePlayerVertical(&PlayerSpeedY, Y + 42);
    CameraY += PlayerSpeedY;
    PlayerSpeedY = 0;
    return;
  }
  TileUnderFeet = 1;
  // The away key is the one opposite her facing. Down with it lets go, and up starts the climb.
  bool away = p.Facing == 0 ? IsKeyDown(SCAN_RIGHT) != 0 : IsKeyDown(SCAN_LEFT) != 0;
  if (IsKeyDown(SCAN_DOWN) && away) {
    p.PlayerState = ST_AIR;
  } else if (IsKeyDown(SCAN_UP)) {
    PlayVoice(23);
    p.PlayerState = ST_CLIMB;
  }
}
