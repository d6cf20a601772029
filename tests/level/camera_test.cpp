// The camera: look up and down, sway, the player's screen position and the
// clamp for drawing at the level's edges.
#include "level/camera.h"

#include <gtest/gtest.h>

#include "level/levelfixture.h"
#include "level/levelstate.h"
#include "level/player.h"
#include "level/tilemap.h"
#include "media/sprites.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "support/headless.h"

namespace {

// Every camera test starts from the same state: the camera at (1000, 500), well inside the
// fixture's limits so no edge rule applies, with no look, sway, foot offset, overrun or recenter
// latch. Scripted keys are released both before and after each test, so a test that fails while a
// key is held cannot leak that key into the next one.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessInit();
    ResetShellState();
    FakeLoadLevelSprites();
    ResetLevelFixture(100, 50);  // limits 0..2880 x 0..1400
    PlayerBlock = PlayerBlockRecord{};
    PlayerSpeedX = PlayerSpeedY = 0;
    LookMode = 0;
    LookOffset = SwayOffset = FootOffset = LookSwayBefore = 0;
    LookReset = 0;
    RecenterLatch = 0;
    CameraOverrun = CameraOverrunRecord{};
    PlayerSupported = 0;
    CameraX = 1000;
    CameraY = 500;
    ReleaseScriptedKeys();
  }
  void TearDown() override { ReleaseScriptedKeys(); }

  // The player's feet in the world: what looking must not move.
  static int WorldFeet() { return CameraY + PlayerScreenY + PlayerHeight; }

  // Places the player before asking for a look, the per-frame order every looking test repeats, so
  // each request sees the offset and camera place left by this frame's placement.
  static void LookFrame() {
    PlacePlayerOnScreen();
    LookRequest();
  }
};

// The hero in two-player mode moves from x 120 to 240. The princess at high resolution moves by
// 160 across (128 to 288) and 100 down (49 to 149). Size does not change with mode, and the active
// character's sprite record gets the same x and y as the screen position.
TEST_F(CameraTest, ScreenPositionByCharacterAndMode) {
  const struct {
    const char* name;
    int character;
    int twoPlayer;
    int highRes;
    int x, y, w, h;
  } cases[] = {
      {"hero", CHAR_ZOVAK, 0, 0, 120, 59, 80, 82},
      {"princess", CHAR_LIRAE, 0, 0, 128, 49, 64, 102},
      {"hero, two players", CHAR_ZOVAK, -1, 0, 240, 59, 80, 82},
      {"princess, high resolution", CHAR_LIRAE, 0, 1, 288, 149, 64, 102},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerBlock.ActiveCharacter = c.character;
    TwoPlayerMode = c.twoPlayer;
    HighResMode = c.highRes;
    PlacePlayerOnScreen();
    EXPECT_EQ(PlayerScreenX, c.x);
    EXPECT_EQ(PlayerScreenY, c.y);
    EXPECT_EQ(PlayerWidth, c.w);
    EXPECT_EQ(PlayerHeight, c.h);
    EXPECT_EQ(SpriteRecords[c.character].x, c.x);
    EXPECT_EQ(SpriteRecords[c.character].y, c.y);
  }
  // These are globals, so they are put back for later tests.
  TwoPlayerMode = 0;
  HighResMode = 0;
}

// Each frame of looking up moves CameraY and PlayerScreenY by the same amount in opposite
// directions, so their sum stays fixed. After 60 frames the offset has stopped at 47: 453 + 106 =
// 500 + 59.
TEST_F(CameraTest, LookingUpMovesTheViewNotThePlayer) {
  PlacePlayerOnScreen();
  int feet = WorldFeet();
  SetScriptedKey(SCAN_UP, true);
  for (int f = 0; f < 60; f++) {
    LookFrame();
    EXPECT_EQ(WorldFeet(), feet);
  }
  EXPECT_EQ(LookOffset, 47);
  EXPECT_EQ(CameraY, 500 - 47);
  EXPECT_EQ(PlayerScreenY, 59 + 47);

  // Released: the view stays until a return is asked for.
  SetScriptedKey(SCAN_UP, false);
  for (int f = 0; f < 5; f++) {
    LookFrame();
  }
  EXPECT_EQ(LookMode, 0);
  EXPECT_EQ(LookOffset, 47);

  // Recenter: back one pixel a frame, then mode 0.
  SetScriptedKey(KeyRecenter, true);
  RecenterKeyStep();
  SetScriptedKey(KeyRecenter, false);
  EXPECT_EQ(LookMode, 3);
  for (int f = 0; f < 47; f++) {
    LookFrame();
    RecenterKeyStep();
    EXPECT_EQ(WorldFeet(), feet);
  }
  EXPECT_EQ(LookOffset, 0);
  EXPECT_EQ(LookMode, 0);
  EXPECT_EQ(CameraY, 500);
}

// Looking down goes further than looking up. The offset stops at -52, which moves the camera down
// to 552.
TEST_F(CameraTest, LookingDownReachesMinus52AndStaysWhileWalking) {
  SetScriptedKey(SCAN_DOWN, true);
  for (int f = 0; f < 60; f++) {
    LookFrame();
  }
  EXPECT_EQ(LookOffset, -52);
  EXPECT_EQ(CameraY, 552);
  // Moving does not change the mode by itself.
  PlayerSpeedX = 10;
  SetScriptedKey(SCAN_DOWN, false);
  LookFrame();
  EXPECT_EQ(LookMode, 2);
  EXPECT_EQ(LookOffset, -52);
  // An object asks for the view centred.
  LookReset = 1;
  PlacePlayerOnScreen();
  EXPECT_EQ(LookMode, 3);
  EXPECT_EQ(LookOffset, -51);
}

// A look is granted only when the player stands still on the ground, has no spin charge and the
// camera has room in that direction. A running return (mode 3) is never replaced by a new request.
// Horizontal movement keeps whatever mode is already set. An up look that meets the top limit at
// CameraY 0 is dropped to mode 0.
TEST_F(CameraTest, LookRequestNeedsStillnessAndRoom) {
  const struct {
    const char* name;
    int speedX, speedY;
    uint16_t spin;
    uint8_t mode;
    int cameraY;
    int key;
    uint8_t expected;
  } cases[] = {
      {"up", 0, 0, 0, 0, 500, SCAN_UP, 1},
      {"down", 0, 0, 0, 0, 500, SCAN_DOWN, 2},
      {"none", 0, 0, 0, 2, 500, 0, 0},
      {"moving keeps the mode", 5, 0, 0, 2, 500, SCAN_UP, 2},
      {"in the air", 0, -3, 0, 0, 500, SCAN_UP, 0},
      {"spin charge", 0, 0, 100, 0, 500, SCAN_UP, 0},
      {"returning", 0, 0, 0, 3, 500, SCAN_UP, 3},
      {"up at the top limit", 0, 0, 0, 1, 0, SCAN_UP, 0},
      {"down at the bottom limit", 0, 0, 0, 0, 1400, SCAN_DOWN, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case releases the previous case's key so that only its own key is down.
    ReleaseScriptedKeys();
    PlayerSpeedX = c.speedX;
    PlayerSpeedY = c.speedY;
    PlayerBlock.SpinCharge = c.spin;
    LookMode = c.mode;
    CameraY = c.cameraY;
    if (c.key) {
      SetScriptedKey(c.key, true);
    }
    LookRequest();
    EXPECT_EQ(LookMode, c.expected);
  }
}

// A latch of -1 swallows the recenter press. One release clears the latch, and only the next press
// starts the return.
TEST_F(CameraTest, RecenterLatchFromTheAutomapHoldsUntilReleased) {
  LookMode = 1;
  RecenterLatch = -1;
  SetScriptedKey(KeyRecenter, true);
  RecenterKeyStep();
  EXPECT_EQ(LookMode, 1);
  SetScriptedKey(KeyRecenter, false);
  RecenterKeyStep();
  EXPECT_EQ(RecenterLatch, 0);
  SetScriptedKey(KeyRecenter, true);
  RecenterKeyStep();
  EXPECT_EQ(LookMode, 3);
}

// The camera here is 50 left of the level. The sprite moves by the same 50, from column 120 to 70.
// The 50 below the bottom limit is added to the screen Y, together with the look offset, which has
// just dropped to 9 because the edge forced a return.
TEST_F(CameraTest, BeyondTheLimitsTheSpriteMovesAndLookReturns) {
  // Left of the level: the hero is drawn left of column 120.
  CameraX = -50;
  CameraY = 1450;  // 50 below the bottom limit
  LookMode = 1;
  LookOffset = 10;
  PlacePlayerOnScreen();
  EXPECT_EQ(PlayerScreenX, 70);
  EXPECT_EQ(LookMode, 3);  // the look gives way at an edge
  EXPECT_EQ(LookOffset, 9);
  EXPECT_EQ(PlayerScreenY, 9 + 59 + 50);

  // A camera 30 beyond the right limit puts the hero 30 right of column 120.
  CameraX = 2880 + 30;
  PlacePlayerOnScreen();
  EXPECT_EQ(PlayerScreenX, 150);
}

// CameraAfterMotion clamps the camera into the limits and keeps the real place in CameraOverrun,
// which UnclampCamera then restores. A horizontal overrun is capped at 160 to the left (-200
// becomes -160) and 159 to the right (3100 becomes 3039), and a capped overrun also zeroes the
// horizontal speed. A vertical overrun is kept uncapped: 1500 stays 1500.
TEST_F(CameraTest, ClampForDrawingAndHorizontalBounds) {
  const struct {
    const char* name;
    int x, y;
    int speedX;
    int clampedX, clampedY;
    int16_t overrunX, overrunY;
    int speedAfter;
    int restoredX;
  } cases[] = {
      {"inside", 1000, 500, 7, 1000, 500, 0, 0, 7, 1000},
      {"left edge", -100, 500, -7, 0, 500, -100, 0, -7, -100},
      {"at most 160 beyond", -200, 500, -7, 0, 500, -160, 0, 0, -160},
      {"right edge", 3000, -20, 7, 2880, 0, 3000, -20, 7, 3000},
      {"at most 159 beyond on the right", 3100, 1500, 7, 2880, 1400, 3039, 1500, 0, 3039},
      {"exactly on the upper limit", 2880, 1400, 7, 2880, 1400, 2880, 1400, 7, 2880},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CameraX = c.x;
    CameraY = c.y;
    PlayerSpeedX = c.speedX;
    // Set before every call to show that CameraAfterMotion clears it in every case.
    PlayerSupported = -1;
    CameraAfterMotion();
    EXPECT_EQ(CameraX, c.clampedX);
    EXPECT_EQ(CameraY, c.clampedY);
    EXPECT_EQ(CameraOverrun.x, c.overrunX);
    EXPECT_EQ(CameraOverrun.y, c.overrunY);
    EXPECT_EQ(PlayerSpeedX, c.speedAfter);
    EXPECT_EQ(PlayerSupported, 0);
    UnclampCamera();
    EXPECT_EQ(CameraX, c.restoredX);
  }
}

TEST_F(CameraTest, AnOverrunToPlaceZeroIsPutBack) {
  // A real camera place of exactly 0 beyond a positive limit is a place, not
  // "no overrun": the undo puts the camera back there.
  CameraLimits.minX = 100;
  CameraX = 0;
  CameraAfterMotion();
  EXPECT_EQ(CameraX, 100);
  EXPECT_TRUE(CameraOverrun.heldX);
  UnclampCamera();
  EXPECT_EQ(CameraX, 0);
  // Back within the limits the next frame, nothing is noted.
  CameraX = 500;
  CameraAfterMotion();
  // Once the camera is back inside the limits, nothing is held. The later unclamp therefore leaves
  // a camera that has moved since (here to 700) where it is.
  EXPECT_FALSE(CameraOverrun.heldX);
  CameraX = 700;
  UnclampCamera();
  EXPECT_EQ(CameraX, 700);
}

// With an amplitude of 3, the sway flips sign on every placement. The camera takes the sway only
// on frames where it is positive (497), and is back at 500 on the negative ones.
TEST_F(CameraTest, SwayAlternatesAndFootOffsetFollows) {
  PlayerBlock.SwayAmplitude = 3;
  std::vector<int> sway, cameraY, foot;
  for (int f = 0; f < 4; f++) {
    PlacePlayerOnScreen();
    UpdateFootOffset();
    sway.push_back(SwayOffset);
    cameraY.push_back(CameraY);
    foot.push_back(FootOffset);
  }
  EXPECT_EQ(sway, (std::vector<int>{3, -3, 3, -3}));
  EXPECT_EQ(cameraY, (std::vector<int>{497, 500, 497, 500}));
  EXPECT_EQ(foot, (std::vector<int>{-3, 6, -6, 6}));
  // The player's screen position carries the sway too.
  EXPECT_EQ(PlayerScreenY, 59 - 3);
}

}  // namespace
