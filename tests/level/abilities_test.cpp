// The characters' moves: the roll and the spin, the shields' air moves, the
// hero's items, the princess's weapons and ammunition, and her ledges.
#include "level/abilities.h"

#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <string>

#include "level/camera.h"
#include "level/hud.h"
#include "level/levelfixture.h"
#include "level/levelstate.h"
#include "level/loadlevel.h"
#include "level/player.h"
#include "level/player_fixture.h"
#include "level/playerdraw.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "media/sound.h"
#include "objects/movementaids.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"

namespace {

class AbilityTest : public PlayerServicesTest {
 protected:
  void SetUp() override {
    PlayerServicesTest::SetUp();
    for (int id : {25, 153, 235, 434, 435}) {
      FakeLoadSprite(id);
    }
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    CameraOverrun = CameraOverrunRecord{};
    ItemLatch = 0;
    JumpLatch = 0;
    PlayerHeight = 82;
    ReuseSlots = -1;
  }
  void TearDown() override {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ItemLatch = 0;
    JumpLatch = 0;
    Sfx63Frequency = 0;
    HudItemIcon = 0;
    RandState = 1;
    PlayerServicesTest::TearDown();
  }
  static void Keys(std::initializer_list<int> down) {
    ReleaseScriptedKeys();
    for (int k : down) {
      SetScriptedKey(k, true);
    }
  }
  static int Shots() {
    int n = 0;
    for (const ProjectileSlot& p : ProjectileSlots) {
      n += p.type != 0;
    }
    return n;
  }
};

TEST_F(AbilityTest, SpinChargeDrainsAndReleasesByItsSize) {
  PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
  for (int i = 0; i < 25; i++) {
    SpinChargePress();
  }
  EXPECT_EQ(PlayerBlock.SpinCharge, 2000);
  // Crouched and waiting: the charge drains by one a frame and sets the pitch.
  Keys({SCAN_DOWN});
  AbilityStep();
  AbilityStep();
  EXPECT_EQ(PlayerBlock.SpinCharge, 1998);
  EXPECT_EQ(Sfx63Frequency, 2999);
  EXPECT_EQ(PlayerBlock.PlayerState, 13);

  // Released: 80 + (charge / 4) / 25, after this frame's drain.
  struct Case {
    uint16_t charge;
    uint8_t facing;
    int32_t speed;
    int8_t animSpeed;
  } cases[] = {{101, 1, 81, 4}, {504, 1, 85, 0}, {500, 1, 84, 1}, {2000, 0, -99, -14}};
  Keys({});
  for (const Case& c : cases) {
    Events.clear();
    PlayerBlock.SpinCharge = c.charge;
    PlayerBlock.Facing = c.facing;
    PlayerSpeedX = PlayerSpeedY = 0;
    PlayerBlock.PlayerState = 13;
    AbilityStep();
    EXPECT_EQ(PlayerSpeedX, c.speed) << c.charge;
    EXPECT_EQ(PlayerBlock.AnimSpeed, c.animSpeed) << c.charge;
    EXPECT_EQ(PlayerBlock.SpinCharge, 0);
    EXPECT_EQ(PlayerBlock.PlayerState, 3);
    EXPECT_EQ(Joined(), "s72");
  }
  EXPECT_EQ(Sfx63Frequency, 1000 + 2000);
  AbilityStep();
  EXPECT_EQ(Sfx63Frequency, 1000);
}

TEST_F(AbilityTest, DownRollsAboveTwentyAndCrouchesOnlyStandingStill) {
  struct Case {
    int32_t speedX;
    uint8_t groundClass;
    uint8_t state;
    const char* sound;
  } cases[] = {{21, 0, 3, "s8"}, {-21, 0, 3, "s8"}, {20, 0, 1, ""}, {0, 0, 13, ""}, {20, 2, 13, ""}};
  PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
  Keys({SCAN_DOWN});
  for (const Case& c : cases) {
    Events.clear();
    PlayerBlock.PlayerState = 1;
    PlayerBlock.GroundClass = c.groundClass;
    PlayerSpeedX = c.speedX;
    PlayerSpeedY = 0;
    AbilityStep();
    EXPECT_EQ(PlayerBlock.PlayerState, c.state) << c.speedX;
    EXPECT_EQ(Joined(), c.sound) << c.speedX;
  }
}

TEST_F(AbilityTest, ShieldAirMoves) {
  PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
  // Fire: one dash per flight, level and fast.
  PlayerBlock.ShieldType = SHIELD_FIRE;
  PlayerBlock.Facing = 0;
  PlayerSpeedY = 6;
  Keys({KeyJump});
  ShieldAirMoves();
  EXPECT_EQ(PlayerSpeedX, -80);
  EXPECT_EQ(PlayerSpeedY, 1);
  EXPECT_EQ(PlayerBlock.DashUsed, -1);
  Keys({});
  ShieldAirMoves();
  Keys({KeyJump});
  PlayerSpeedX = 40;
  ShieldAirMoves();
  EXPECT_EQ(PlayerSpeedX, 40);

  // Water: a dive down, with sound.
  PlayerBlock.ShieldType = SHIELD_WATER;
  Keys({});
  ShieldAirMoves();
  Keys({KeyJump});
  Events.clear();
  ShieldAirMoves();
  EXPECT_EQ(PlayerSpeedY, 30);
  EXPECT_EQ(PlayerBlock.WaterBounce, -1);
  EXPECT_EQ(Joined(), "s11");

  // Lightning: a second jump and four sparks in order.
  PlayerBlock.ShieldType = SHIELD_LIGHTNING;
  PlayerBlock.WaterBounce = 0;
  TileUnderFeet = 0;
  Keys({});
  ShieldAirMoves();
  Keys({KeyJump});
  Events.clear();
  ShieldAirMoves();
  EXPECT_EQ(PlayerBlock.DoubleJumpUsed, -1);
  EXPECT_LT(PlayerSpeedY, 0);
  const int32_t speeds[4][2] = {{-3, -3}, {3, -3}, {-3, 3}, {3, 3}};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(ProjectileSlots[i].type, 153);
    EXPECT_EQ(ProjectileSlots[i].x, PlayerScreenX + 36);
    EXPECT_EQ(ProjectileSlots[i].y, PlayerScreenY + 45);
    EXPECT_EQ(ProjectileSlots[i].vx, speeds[i][0]);
    EXPECT_EQ(ProjectileSlots[i].vy, speeds[i][1]);
  }
  EXPECT_NE(Joined().find("s16"), std::string::npos);
}

// The double jump's sparks leave from where the hero is drawn, also while
// the camera lies beyond a scroll limit (the previous frame recorded it).
TEST_F(AbilityTest, DoubleJumpSparksStartAtTheDrawnHero) {
  const CameraLimitsRecord limits = CameraLimits;
  CameraLimits.minX = 200;
  CameraLimits.maxX = 2000;
  CameraLimits.minY = 0;
  CameraLimits.maxY = 1000;
  struct Case {
    const char* what;
    int32_t cameraX, cameraY;
    int32_t drawnCameraX, drawnCameraY;  // the camera the frame is drawn with
  } cases[] = {
      {"within the limits", 1000, 400, 1000, 400},
      {"left of min x", 150, 400, 200, 400},
      {"right of max x", 2100, 400, 2000, 400},
      {"above min y", 1000, -40, 1000, 0},
      {"below max y", 1000, 1090, 1000, 1000},
      {"both", 2100, 1090, 2000, 1000},
  };
  PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
  PlayerBlock.ShieldType = SHIELD_LIGHTNING;
  TileUnderFeet = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    CameraX = c.cameraX;
    CameraY = c.cameraY;
    // The previous frame: placed, clamped for drawing, unclamped.
    PlacePlayerOnScreen();
    CameraAfterMotion();
    UnclampCamera();
    ASSERT_EQ(CameraX, c.cameraX);
    ASSERT_EQ(CameraY, c.cameraY);
    PlayerBlock.DoubleJumpUsed = 0;
    JumpLatch = 0;
    Keys({KeyJump});
    ShieldAirMoves();
    for (int i = 0; i < 4; i++) {
      EXPECT_EQ(ProjectileSlots[i].type, 153);
      EXPECT_EQ(ProjectileSlots[i].x, c.drawnCameraX + PlayerScreenX + 36);
      EXPECT_EQ(ProjectileSlots[i].y, c.drawnCameraY + PlayerScreenY + 45);
    }
    EXPECT_EQ(CameraX, c.cameraX);
    EXPECT_EQ(CameraY, c.cameraY);
  }
  CameraLimits = limits;
  CameraOverrun = CameraOverrunRecord{};
}

// The view looks back down to the top limit, y 0, in the frame the hero
// double-jumps, with last frame's overrun above the limit still noted: the
// sparks' clamp and its undo leave the camera, and so the hero, at y 0.
TEST_F(AbilityTest, ADoubleJumpAsTheViewReturnsToTheTopLimitLeavesTheHeroThere) {
  const CameraLimitsRecord limits = CameraLimits;
  CameraLimits = {0, 0, 2000, 1000};
  PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
  PlayerBlock.ShieldType = SHIELD_LIGHTNING;
  TileUnderFeet = 0;
  CameraX = 1000;
  CameraY = -1;
  LookMode = 3;
  LookOffset = 1;
  // Last frame: placed, clamped for drawing, unclamped.
  CameraAfterMotion();
  UnclampCamera();
  ASSERT_EQ(CameraY, -1);
  // This frame: the look returns the view to the limit, then the jump.
  PlacePlayerOnScreen();
  ASSERT_EQ(CameraY, 0);
  ASSERT_EQ(LookOffset, 0);
  const int screenY = PlayerScreenY;
  PlayerBlock.DoubleJumpUsed = 0;
  JumpLatch = 0;
  Keys({KeyJump});
  ShieldAirMoves();
  EXPECT_EQ(PlayerBlock.DoubleJumpUsed, -1);
  EXPECT_EQ(CameraX, 1000);
  EXPECT_EQ(CameraY, 0);
  EXPECT_EQ(PlayerScreenY, screenY);
  LookMode = 0;
  CameraLimits = limits;
  CameraOverrun = CameraOverrunRecord{};
}

// Every user of the clamp pair, where the coordinate it clamps or puts back
// is exactly 0 with an overrun noted: each puts back exactly what it moved.
// The play loop's own undo after the draws ends every row.
TEST_F(AbilityTest, EachUserOfTheCameraClampPutsBackAPlaceOfZero) {
  const CameraLimitsRecord limits = CameraLimits;
  FakeLoadSprite(1);
  struct Case {
    const char* user;
    CameraLimitsRecord limits;
    int32_t cameraX, cameraY;
    CameraOverrunRecord overrun;
    std::function<void()> run;
    int32_t afterX, afterY;
  } cases[] = {
      // Clamped, then put back: the view stands at 0, last frame's overrun noted.
      {"the double jump's sparks", {0, 0, 2000, 1000}, 1000, 0, {0, -1, false, true},
       [] { DoubleJumpEffect(); }, 1000, 0},
      {"the items step", {0, 0, 2000, 1000}, 0, 500, {-5, 0, true, false},
       [] { AbilityStep(); }, 0, 500},
      // Clamped by the play loop, then moved: 0 is where the real camera ends.
      {"the play loop's draw", {100, 0, 2000, 1000}, 0, 500, {}, [] { CameraAfterMotion(); }, 0, 500},
      {"the ledge climb's first step", {0, 100, 2000, 1000}, 500, 100, {0, 35, false, true},
       [] {
         PlayerBlock.ActiveCharacter = CHAR_LIRAE;
         PlayerBlock.PlayerState = 21;
         PlayerBlock.LiraePoseCounter = 0;
         PoseLirae();
       },
       500, 0},
      {"a spring's push to the right", {100, 0, 2000, 1000}, 100, 500, {-16, 0, true, false},
       [] {
         ObjectSlots[0] = ObjectRecord{};
         ObjectSlots[0].type = 17;
         ObjectSlots[0].state = 2;
         ObjectSlots[0].param2 = 1;
         CurrentObject = 0;
         ObjSpringRun();
         ObjectSlots[0] = ObjectRecord{};
       },
       0, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
    CameraLimits = c.limits;
    CameraX = c.cameraX;
    CameraY = c.cameraY;
    CameraOverrun = c.overrun;
    c.run();
    UnclampCamera();
    EXPECT_EQ(CameraX, c.afterX);
    EXPECT_EQ(CameraY, c.afterY);
  }
  PlayerBlock.PlayerState = 0;
  PlayerSpeedX = PlayerSpeedY = 0;
  SpringDirection = 0;
  CameraLimits = limits;
  CameraOverrun = CameraOverrunRecord{};
}

TEST_F(AbilityTest, WeaponShotsByPoseFacingAndGravity) {
  // The player is drawn at (64, 64), the camera at 0.
  struct Case {
    uint8_t weapon;
    const char* pose;  // "stand", "up", "crouch", "low" (crouched under a low ceiling)
    uint8_t facing;
    int32_t reversed;
    int32_t sprite, x, y, vx, vy, mode;
  } cases[] = {
      {1, "stand", 1, 0, 25, 103, 115, 10, 0, 0},  {1, "stand", 0, 0, 25, 74, 115, -10, 0, 0},
      {1, "up", 1, 0, 25, 93, 94, 0, -10, 2},      {1, "up", 0, -1, 25, 81, 104, 0, 10, 2},
      {1, "crouch", 0, 0, 25, 58, 103, -10, 0, 0}, {2, "crouch", 1, 0, 235, 121, 113, 10, 0, 0},
      {2, "low", 1, 0, 235, 121, 145, 10, 0, 0},   {2, "stand", 0, -1, 235, 44, 100, -10, 0, 0},
      {2, "up", 1, 0, 235, 81, 89, 0, -10, 1},     {3, "stand", 1, 0, 434, 123, 115, 5, 0, 0},
      {3, "up", 1, -1, 434, 81, 89, 0, -5, 1},     {3, "crouch", 0, -1, 434, 38, 81, -5, 0, 0},
  };
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  for (const Case& c : cases) {
    std::string pose = c.pose;
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    PlayerBlock.EquippedWeapon = c.weapon;
    PlayerBlock.Ammo[c.weapon - 1] = 50;
    PlayerBlock.ItemCooldown = 0;
    PlayerBlock.Facing = c.facing;
    PlayerBlock.ReversedGravity = c.reversed;
    PlayerBlock.GroundClass = pose == "low" ? 2 : 0;
    PlayerBlock.PlayerState = 0;
    PlayerSpeedX = PlayerSpeedY = 0;
    if (pose == "up") {
      Keys({KeyItemUse, SCAN_UP});
    } else if (pose == "crouch") {
      Keys({KeyItemUse, SCAN_DOWN});
    } else {
      Keys({KeyItemUse});
    }
    AbilityStep();
    const ProjectileSlot& s = ProjectileSlots[0];
    const std::string at = std::to_string(c.weapon) + " " + pose + " f" + std::to_string(c.facing);
    EXPECT_EQ(s.type, c.sprite) << at;
    EXPECT_EQ(s.x, c.x) << at;
    EXPECT_EQ(s.y, c.y) << at;
    EXPECT_EQ(s.vx, c.vx) << at;
    EXPECT_EQ(s.vy, c.vy) << at;
    if (c.sprite != 235 || c.mode != 1) {
      EXPECT_EQ(s.frame, c.mode) << at;  // the spawn keeps the mode as the frame
    }
    EXPECT_EQ(PlayerBlock.ItemCooldown, c.weapon == 1 ? 20 : (c.weapon == 2 ? 15 : 3)) << at;
  }
}

// The weapon table whole: every weapon, pose, facing and gravity. The player
// is drawn at (64, 64), the camera at 0, so a shot starts at (64, 64) plus
// the muzzle place of the pose (standing 39 right, 10 left, 56 down, 31
// reversed; upward -5, 5, -10, 0; crouching 5, -6, 22, 0; 32 lower under a
// low ceiling) plus the weapon's own offset.
TEST_F(AbilityTest, EveryWeaponShotOfTheTable) {
  struct Row {
    uint8_t weapon;
    uint32_t seed;  // the ion's two draws from it: its mode, then its spread
    int32_t sprite;
    int32_t cooldown;        // left after the shot's frame
    int32_t sx[2], sy;       // standing: x facing right, left
    int32_t ux[2], uy;       // upward
    int32_t kx[2], ky;       // crouching
    int32_t vx;              // standing and crouching facing right; left the opposite
    int32_t upVy[2];         // upward: normal gravity, reversed
    int32_t frame, upFrame;  // the mode each shot keeps as its frame
  } rows[] = {
      {1, 0, 25, 20, {0, 0}, -5, {34, 12}, 40, {32, 0}, 17, 10, {-10, 10}, 0, 2},  // ray gun
      // Laser rifle: its upward mode 1 turns the shot, which then shows frame 0.
      {2, 0, 235, 15, {20, -30}, 5, {22, 4}, 35, {52, -20}, 27, 10, {-10, 10}, 0, 0},
      {3, 0, 434, 3, {20, -30}, -5, {22, 4}, 25, {52, -20}, 17, 5, {-5, -5}, 0, 1},  // flamethrower
      // Ion blaster: its cooldown of 20 is set and counted down in the same
      // frame; seed 77 draws mode 1 and a spread of 8, seed 1 mode 0 and 9.
      {4, 77, 435, 19, {20, -30}, 0, {22, 4}, 30, {52, -20}, 22, 18, {-18, 18}, 1, 1},
      {4, 1, 435, 19, {20, -30}, 0, {22, 4}, 30, {52, -20}, 22, 19, {-19, 19}, 0, 0},
  };
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  for (const Row& t : rows) {
    for (const char* pose : {"stand", "up", "crouch", "low"}) {
      for (uint8_t f : {0, 1}) {
        for (int32_t reversed : {0, -1}) {
          const std::string p = pose;
          SCOPED_TRACE(testing::Message() << "weapon " << int(t.weapon) << " seed " << t.seed << " " << p
                                          << " facing " << int(f) << " reversed " << reversed);
          memset(ProjectileSlots, 0, sizeof ProjectileSlots);
          PlayerBlock.EquippedWeapon = t.weapon;
          PlayerBlock.Ammo[t.weapon - 1] = 50;
          PlayerBlock.ItemCooldown = 0;
          PlayerBlock.Facing = f;
          PlayerBlock.ReversedGravity = reversed;
          PlayerBlock.GroundClass = p == "low" ? 2 : 0;
          PlayerBlock.PlayerState = 0;
          PlayerSpeedX = PlayerSpeedY = 0;
          if (p == "stand") {
            Keys({KeyItemUse});
          } else if (p == "up") {
            Keys({KeyItemUse, SCAN_UP});
          } else {
            Keys({KeyItemUse, SCAN_DOWN});
          }
          Srand(t.seed);
          AbilityStep();
          const int side = f ? 0 : 1;
          int32_t x, y, vx = 0, vy = 0, frame = t.frame;
          if (p == "stand") {
            x = 64 + (f ? 39 : 10) + t.sx[side];
            y = 64 + (reversed ? 31 : 56) + t.sy;
            vx = f ? t.vx : -t.vx;
          } else if (p == "up") {
            x = 64 + (f ? -5 : 5) + t.ux[side];
            y = 64 + (reversed ? 0 : -10) + t.uy;
            vy = t.upVy[reversed ? 1 : 0];
            frame = t.upFrame;
          } else {
            x = 64 + (f ? 5 : -6) + t.kx[side];
            y = 64 + (reversed ? 0 : 22) + t.ky + (p == "low" ? 32 : 0);
            vx = f ? t.vx : -t.vx;
          }
          const ProjectileSlot& s = ProjectileSlots[0];
          EXPECT_EQ(s.type, t.sprite);
          EXPECT_EQ(s.x, x);
          EXPECT_EQ(s.y, y);
          EXPECT_EQ(s.vx, vx);
          EXPECT_EQ(s.vy, vy);
          EXPECT_EQ(s.frame, frame);
          EXPECT_EQ(PlayerBlock.ItemCooldown, t.cooldown);
        }
      }
    }
  }
}

TEST_F(AbilityTest, IonDrawsModeThenSpeedAndLastsOneChargePerFrame) {
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  PlayerBlock.EquippedWeapon = 4;
  PlayerBlock.Ammo[3] = 2000;
  PlayerBlock.Facing = 0;
  Keys({KeyItemUse});
  Srand(11);
  int32_t mode = Rand() % 2;
  int32_t spread = Rand() % 10;
  Srand(11);
  AbilityStep();
  EXPECT_EQ(ProjectileSlots[0].type, 435);
  EXPECT_EQ(ProjectileSlots[0].vx, -10 - spread);
  EXPECT_EQ(ProjectileSlots[0].x, 64 + 10 - 30);
  EXPECT_EQ(ProjectileSlots[0].y, 64 + 56);
  EXPECT_EQ(ProjectileSlots[0].frame, mode);  // the ion keeps its mode as its frame
  int frames = 1;
  int sounds = 0;
  while (PlayerBlock.EquippedWeapon == 4 && frames < 3000) {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    Events.clear();
    AbilityStep();
    frames++;
    sounds += Joined().find("s132") != std::string::npos;
    EXPECT_EQ(Shots(), 1) << frames;
  }
  EXPECT_EQ(frames, 2000);
  EXPECT_EQ(sounds, 99);  // every 20 frames after the first
  EXPECT_EQ(PlayerBlock.Ammo[0], 1);
  EXPECT_EQ(HudItemIcon, 14);
}

TEST_F(AbilityTest, LastLaserShotFiresThenTheRayGunIsBack) {
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  PlayerBlock.EquippedWeapon = 2;
  PlayerBlock.Ammo[1] = 1;
  PlayerBlock.ItemActive = 1;
  Keys({KeyItemUse});
  AbilityStep();
  EXPECT_EQ(ProjectileSlots[0].type, 235);
  EXPECT_EQ(PlayerBlock.EquippedWeapon, 1);
  EXPECT_EQ(PlayerBlock.Ammo[0], 1);
  EXPECT_EQ(PlayerBlock.Ammo[1], 0);
  EXPECT_EQ(PlayerBlock.ItemActive, 0);
  EXPECT_EQ(HudItemIcon, 14);
  EXPECT_EQ(HudIconX, 8);
  // The cooldown counts down before the next shot.
  for (int i = 0; i < 15; i++) {
    AbilityStep();
  }
  EXPECT_EQ(Shots(), 1);
  AbilityStep();
  EXPECT_EQ(ProjectileSlots[1].type, 25);
}

TEST_F(AbilityTest, AntigravityUsesAUnitAtOnceThenEvery120Frames) {
  PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
  PlayerBlock.EquippedItem = 1;
  PlayerBlock.ItemCounts[0] = 2;
  CameraY = 400;
  PlayerSpeedY = 7;
  Keys({KeyItemUse});
  AbilityStep();
  EXPECT_EQ(PlayerBlock.ItemActive, 1);
  EXPECT_EQ(PlayerBlock.ReversedGravity, -1);
  EXPECT_EQ(PlayerSpeedY, -7);
  EXPECT_EQ(PlayerBlock.ItemCounts[0], 1);
  // Held: no second switch until the key is let go.
  for (int i = 1; i < 120; i++) {
    AbilityStep();
  }
  EXPECT_EQ(PlayerBlock.ItemCounts[0], 1);
  Keys({});
  Events.clear();
  AbilityStep();  // frame 121: the last unit
  EXPECT_EQ(PlayerBlock.ItemCounts[0], 0);
  EXPECT_EQ(PlayerBlock.EquippedItem, 0);
  EXPECT_EQ(PlayerBlock.ReversedGravity, 0);
  EXPECT_EQ(Joined(), "s0");

  // At the map top it switches off again in the same frame.
  PlayerBlock.EquippedItem = 1;
  PlayerBlock.ItemCounts[0] = 3;
  PlayerBlock.ItemCooldown = 0;
  CameraY = 0;
  Keys({KeyItemUse});
  AbilityStep();
  EXPECT_EQ(PlayerBlock.ItemActive, 0);
  EXPECT_EQ(PlayerBlock.ReversedGravity, 0);
  EXPECT_EQ(PlayerBlock.ItemCounts[0], 3);
}

// The princess's last weapon stays recorded while the hero plays; his
// anti-gravity counts on the same cooldown and must not read it as her
// blaster firing on.
TEST_F(AbilityTest, AntigravityStaysOnUntilTheNextPress) {
  for (uint8_t weapon : {0, 1, 4}) {
    SCOPED_TRACE(int{weapon});
    PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
    PlayerBlock.EquippedItem = 1;
    PlayerBlock.EquippedWeapon = weapon;
    PlayerBlock.ItemCounts[0] = 5;
    PlayerBlock.ItemActive = 0;
    PlayerBlock.ItemCooldown = 0;
    PlayerBlock.ReversedGravity = 0;
    ItemLatch = 0;
    CameraY = 400;
    Keys({KeyItemUse});
    AbilityStep();
    Keys({});
    for (int frame = 1; frame <= 300; frame++) {
      AbilityStep();
      ASSERT_EQ(PlayerBlock.ItemActive, 1) << frame;
    }
    EXPECT_EQ(PlayerBlock.ReversedGravity, -1);
    EXPECT_EQ(PlayerBlock.ItemCounts[0], 2);  // frames 0, 120 and 240
    Keys({KeyItemUse});
    AbilityStep();
    EXPECT_EQ(PlayerBlock.ItemActive, 0);
    EXPECT_EQ(PlayerBlock.ReversedGravity, 0);
  }
}

TEST_F(AbilityTest, ExplosiveDeviceOnePerPress) {
  PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
  PlayerBlock.EquippedItem = 2;
  PlayerBlock.ItemCounts[1] = 2;
  Keys({KeyItemUse});
  AbilityStep();
  AbilityStep();
  EXPECT_EQ(ObjectSlots[0].type, 197);
  EXPECT_EQ(ObjectSlots[0].x, 64 + 23);
  EXPECT_EQ(ObjectSlots[0].param2, 1);
  EXPECT_EQ(ObjectSlots[1].type, 0);
  Keys({});
  AbilityStep();
  Keys({KeyItemUse});
  AbilityStep();
  EXPECT_EQ(ObjectSlots[1].type, 197);
  EXPECT_EQ(PlayerBlock.EquippedItem, 0);
}

TEST_F(AbilityTest, LedgeGrabHangAndClimb) {
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  PlayerWidth = 40;
  // Facing right the probe is x 99; the wall's top cell is at y 96..127.
  SetTile(99, 106, 1);
  PlayerBlock.Facing = 1;
  PlayerBlock.PlayerState = 4;
  CameraX = 40;
  LedgeGrab();
  EXPECT_EQ(PlayerBlock.PlayerState, 20);
  EXPECT_EQ(CameraX, 48);
  CameraX = 0;
  // A cell above the edge: no ledge.
  SetTile(99, 74, 1);
  PlayerBlock.PlayerState = 4;
  LedgeGrab();
  EXPECT_EQ(PlayerBlock.PlayerState, 4);
  SetTile(99, 74, 0);
  // Facing left the probe is x 69.
  SetTile(69, 106, 1);
  PlayerBlock.Facing = 0;
  LedgeGrab();
  EXPECT_EQ(PlayerBlock.PlayerState, 20);

  // Hanging, the hands at the wall's top pixel row: up climbs, down with the
  // arrow away from the wall lets go.
  PlayerScreenY = 54;
  struct Case {
    std::initializer_list<int> keys;
    uint8_t state;
  } cases[] = {{{SCAN_UP}, 21}, {{SCAN_DOWN, SCAN_RIGHT}, 4}, {{SCAN_DOWN, SCAN_LEFT}, 20}, {{}, 20}};
  for (const Case& c : cases) {
    Keys(c.keys);
    PlayerBlock.PlayerState = 20;
    Events.clear();
    LedgeHang();
    EXPECT_EQ(PlayerBlock.PlayerState, c.state);
    EXPECT_EQ(TileUnderFeet, 1);
  }
  EXPECT_EQ(VoicesPlayed(), std::vector<int>{});
  Keys({SCAN_UP});
  PlayerBlock.PlayerState = 20;
  LedgeHang();
  EXPECT_EQ(VoicesPlayed(), std::vector<int>{23});
  // The wall gone: she falls.
  SetTile(69, 106, 0);
  PlayerBlock.PlayerState = 20;
  LedgeHang();
  EXPECT_EQ(PlayerBlock.PlayerState, 4);
}

// A ledge is grabbed when the wall is solid 42 pixels below her top and
// free 32 pixels above that: the edges of both.
TEST_F(AbilityTest, LedgeGrabFeelsFortyTwoDownAndThirtyTwoAbove) {
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  PlayerBlock.Facing = 1;
  PlayerWidth = 40;
  struct Case {
    int32_t screenY;
    int lastWallY;  // the wall fills the probe column from y 96 to here
    uint8_t state;
  } cases[] = {{54, 127, 20}, {53, 127, 4}, {85, 127, 20}, {86, 159, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screenY);
    for (int y = 96; y <= c.lastWallY; y += 32) {
      SetTile(99, y, 1);
    }
    CameraX = CameraY = 0;
    PlayerScreenY = c.screenY;
    PlayerBlock.PlayerState = 4;
    LedgeGrab();
    EXPECT_EQ(PlayerBlock.PlayerState, c.state);
    for (int y = 96; y <= c.lastWallY; y += 32) {
      SetTile(99, y, 0);
    }
  }
}

TEST_F(AbilityTest, HangFollowsTheWallDownOneCell) {
  // The hands (screen y 54 + 42) above the wall's top, which lies within
  // the 31 rows below them: she moves down 31, and the probe, which reads
  // the view where the camera stops, sets the hands on the top.
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  PlayerBlock.Facing = 1;
  PlayerWidth = 40;
  PlayerScreenY = 54;
  SetTile(99, 128, 1);  // the wall's top at world y 128, in the probe's column
  const CameraLimitsRecord limits = CameraLimits;
  struct Case {
    int32_t maxY;  // the camera's lower limit
    int32_t cameraY;
  } cases[] = {
      {2000, 32},  // free: the hands end on the top (128 - 96)
      {10, 41},    // standing at the limit: the probe sees no ground, 31 it is
      {35, 35},    // stopped short: 31, then both probes lift by what they see
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxY);
    CameraX = 0;
    CameraY = 10;
    CameraLimits.maxY = c.maxY;
    PlayerSpeedY = 0;
    PlayerBlock.PlayerState = 20;
    Keys({});
    LedgeHang();
    EXPECT_EQ(CameraY, c.cameraY);
    EXPECT_EQ(PlayerBlock.PlayerState, 20);
    EXPECT_EQ(PlayerSpeedY, 0);
  }
  CameraLimits = limits;
}

}  // namespace
