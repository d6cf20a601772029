// The player step against small tile maps: running, jumping, falling,
// landing, walls, hazards, water, dying and the launch flight.
#include "level/motion.h"

#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/camera.h"
#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/levelstate.h"
#include "level/loadlevel.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sprite_fixture.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"
#include "support/headless.h"

namespace {

constexpr int kFloorRow = 15;
constexpr int kFloorTop = kFloorRow * 32;
// Feet on the screen: the hero's anchor 59 + height 82, the princess's 49 + 102.
constexpr int kHeroStandY = kFloorTop - 141;
constexpr int kLiraeStandY = kFloorTop - 151;

class MotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessInit();
    ResetShellState();
    FakeLoadLevelSprites();
    ResetLevelFixture(200, 60);
    PlayerBlock = PlayerBlockRecord{};
    PlayerBlock.MaxHealth[0] = PlayerBlock.Health[0] = 25;
    PlayerBlock.MaxHealth[1] = PlayerBlock.Health[1] = 45;
    PlayerBlock.Lives = 3;
    PlayerBlock.Facing = 1;
    PlayerSpeedX = PlayerSpeedY = 0;
    GravityStep = JumpLatch = SkidSoundLatch = BlockedByWall = 0;
    UnderwaterFlag = ScrollBoundActive = 0;
    StandingOnObject = PlayerHeldByObject = WaterSurfaceTouched = 0;
    SlopeChainHead = -1;
    PlayerFrozen = 0;
    RideVX = RideVY = 0;
    RideAngle = 256;
    LookMode = 0;
    LookOffset = SwayOffset = FootOffset = 0;
    LookReset = 0;
    RecenterLatch = 0;
    CameraOverrun = CameraOverrunRecord{};
    DeathFadeActive = DeathFadeStep = 0;
    DeathKeyLatch = DeathKeyHeld = 0;
    PlayerDown = 0;
    GameOverPending = 0;
    HudMessageTimer = 0;
    HurtKind = 0;
    BlinkCounter = 0;
    InputLockAll = InputLockMove = 0;
    for (int c = 0; c < 2; c++) {
      SpriteRecords[c].angle = 0;
      SpriteRecords[c].frame = 0;
    }
    ReleaseScriptedKeys();
    Floor(kFloorRow, 0, 199);
  }

  void TearDown() override { ReleaseScriptedKeys(); }

  static void Floor(int row, int c0, int c1, uint8_t tile = 1) {
    for (int c = c0; c <= c1; c++) {
      SetTileAtCell(row, c, tile);
    }
  }

  // The loop's frame around the motion: clamp for drawing, then undo.
  static void Frame() {
    PlayerMotion();
    CameraAfterMotion();
    UnclampCamera();
  }

  // A row of its own: a fresh fixture about to load level 0 as a new level,
  // with the stand-in archive after the shell reset, so that the level's
  // effects are this archive's.
  void FreshBeforeLevelZero() {
    SetUp();
    UseStandInArchive();
    ProgressRecord.CurrentLevelIndex = 0;
    LastLevelIndex = 0;
    NewGameReset = 0;
  }

  static void Stand(int character, int x = 1000) {
    PlayerBlock.ActiveCharacter = character;
    CameraX = x;
    CameraY = character == CHAR_ZOVAK ? kHeroStandY : kLiraeStandY;
  }
};

TEST_F(MotionTest, RunningReachesTopSpeedAndMovesAFifthOfIt) {
  struct Case {
    const char* name;
    int character;
    int16_t invincible;
    int top;
  };
  const Case cases[] = {{"hero", CHAR_ZOVAK, 0, 40},
                        {"princess", CHAR_LIRAE, 0, 20},
                        {"invincible hero", CHAR_ZOVAK, 100, 80},
                        {"invincible princess", CHAR_LIRAE, 100, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Stand(c.character);
    PlayerBlock.InvincibleTimer = c.invincible;
    MidiPos = 100;  // the invincibility song plays on
    SetScriptedKey(SCAN_RIGHT, true);
    int x0 = CameraX;
    for (int f = 1; f <= 10; f++) {
      Frame();
    }
    // Speeds 1..10 move 0,0,0,0,1,1,1,1,1,2 pixels: truncated fifths.
    EXPECT_EQ(CameraX - x0, 7);
    for (int f = 11; f <= c.top; f++) {
      Frame();
    }
    EXPECT_EQ(PlayerSpeedX, c.top);
    EXPECT_EQ(PlayerBlock.PlayerState, 1);
    EXPECT_EQ(PlayerBlock.Facing, 1);
    int before = CameraX;
    Frame();
    Frame();
    EXPECT_EQ(PlayerSpeedX, c.top);
    EXPECT_EQ(CameraX - before, 2 * c.top / 5);
    EXPECT_EQ(CameraY, c.character == CHAR_ZOVAK ? kHeroStandY : kLiraeStandY);
    MidiPos = -1;
  }
}

TEST_F(MotionTest, ReleasingSlowsByOneAndStops) {
  Stand(CHAR_ZOVAK);
  PlayerSpeedX = 3;
  Frame();
  EXPECT_EQ(PlayerSpeedX, 2);
  EXPECT_EQ(PlayerBlock.PlayerState, 1);
  Frame();
  Frame();
  EXPECT_EQ(PlayerSpeedX, 0);
  EXPECT_EQ(PlayerBlock.PlayerState, 0);
}

TEST_F(MotionTest, RollOnTheGroundSlowsOnlyOnEvenHeroFrames) {
  Stand(CHAR_ZOVAK);
  const struct {
    int frame;
    int expected;
  } cases[] = {{0, 29}, {1, 30}, {52, 29}, {53, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    PlayerBlock.PlayerState = 3;
    PlayerSpeedX = 30;
    CameraX = 1000;
    SpriteRecords[0].frame = c.frame;
    Frame();
    EXPECT_EQ(PlayerSpeedX, c.expected);
    EXPECT_EQ(PlayerBlock.PlayerState, 3);
  }
}

TEST_F(MotionTest, HeroJumpRisesTwoHundredFortyAndLandsOnTheFloor) {
  Stand(CHAR_ZOVAK);
  SetScriptedKey(KeyJump, true);
  std::vector<int> speeds, ys;
  for (int f = 1; f <= 5; f++) {
    Frame();
    speeds.push_back(PlayerSpeedY);
    ys.push_back(CameraY);
  }
  EXPECT_EQ(speeds, (std::vector<int>{-15, -15, -14, -14, -13}));
  int y = kHeroStandY;
  EXPECT_EQ(ys, (std::vector<int>{y - 15, y - 30, y - 44, y - 58, y - 71}));
  EXPECT_EQ(PlayerBlock.PlayerState, 3);

  // Held key: one jump per press. The speed never rests at 0 in the air.
  int top = CameraY, topFrame = 5, landed = 0;
  for (int f = 6; f <= 90 && !landed; f++) {
    Frame();
    if (CameraY < top) {
      top = CameraY;
      topFrame = f;
    }
    if (PlayerSpeedY == 0) {
      landed = f;
    }
  }
  EXPECT_EQ(top, kHeroStandY - 240);
  EXPECT_EQ(topFrame, 30);
  ASSERT_GT(landed, 0);
  EXPECT_EQ(CameraY, kHeroStandY);
  EXPECT_EQ(PlayerBlock.PlayerState, 0);

  // Released and pressed again: a second jump.
  SetScriptedKey(KeyJump, false);
  Frame();
  SetScriptedKey(KeyJump, true);
  Frame();
  EXPECT_EQ(PlayerSpeedY, -15);
}

TEST_F(MotionTest, JumpApexAndLandingByCharacter) {
  const struct {
    const char* name;
    int character;
    int16_t invincible;
    int rise;
    int apexFrame;
  } cases[] = {
      {"hero", CHAR_ZOVAK, 0, 240, 30},
      {"princess", CHAR_LIRAE, 0, 110, 20},
      {"invincible princess", CHAR_LIRAE, 100, 420, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Stand(c.character);
    int ground = CameraY;
    PlayerBlock.InvincibleTimer = c.invincible;
    MidiPos = 100;
    SetScriptedKey(KeyJump, true);
    int top = CameraY, topFrame = 0;
    // The speed is 0 only once the player stands again.
    for (int f = 1; f <= 200; f++) {
      Frame();
      if (CameraY < top) {
        top = CameraY;
        topFrame = f;
      }
      if (PlayerSpeedY == 0) {
        break;
      }
    }
    EXPECT_EQ(ground - top, c.rise);
    EXPECT_EQ(topFrame, c.apexFrame);
    EXPECT_EQ(CameraY, ground);
    EXPECT_EQ(PlayerBlock.PlayerState, 0);
    MidiPos = -1;
  }
}

TEST_F(MotionTest, JumpSpeedsByCharacterWaterAndInvincibility) {
  const struct {
    const char* name;
    int character;
    int water;
    int surface;
    int16_t invincible;
    int speed;
    int state;
  } cases[] = {
      {"hero", CHAR_ZOVAK, 0, 0, 0, -15, 3},
      {"hero invincible", CHAR_ZOVAK, 0, 0, 100, -20, 3},
      {"hero in water", CHAR_ZOVAK, -1, 0, 0, -10, 3},
      {"hero in water invincible", CHAR_ZOVAK, -1, 0, 100, -12, 3},
      // Her jump sets no state: walking finds her airborne.
      {"princess", CHAR_LIRAE, 0, 0, 0, -10, 4},
      {"princess invincible", CHAR_LIRAE, 0, 0, 100, -20, 4},
      // In water, moving up or down, she swims.
      {"princess stroke", CHAR_LIRAE, -1, 0, 0, -5, 44},
      {"princess at the water line", CHAR_LIRAE, -1, -1, 0, -10, 44},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Stand(c.character);
    UnderwaterFlag = c.water;
    WaterSurfaceTouched = c.surface;
    PlayerBlock.InvincibleTimer = c.invincible;
    MidiPos = 100;
    SetScriptedKey(KeyJump, true);
    PlayerMotion();
    EXPECT_EQ(PlayerSpeedY, c.speed);
    EXPECT_EQ(PlayerBlock.PlayerState, c.state);
    MidiPos = -1;
  }
}

TEST_F(MotionTest, GravityInWaterEveryFourthFrameUpToTwo) {
  Stand(CHAR_ZOVAK);
  CameraY = 100;  // in the air
  UnderwaterFlag = -1;
  std::vector<int> speeds;
  for (int f = 0; f < 12; f++) {
    Frame();
    speeds.push_back(PlayerSpeedY);
  }
  // Walked off with speed 0: the first gravity step comes on the fourth frame.
  EXPECT_EQ(speeds, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2}));
  EXPECT_EQ(PlayerBlock.PlayerState, 4);
}

TEST_F(MotionTest, LongFallYellsHurtsAndShowsAText) {
  // Floor at row 55: a fall of about 1000 pixels from the top of the map.
  SetUp();
  for (int c = 0; c < 200; c++) {
    SetTileAtCell(kFloorRow, c, 0);
  }
  Floor(55, 0, 199);
  Stand(CHAR_ZOVAK);
  CameraY = 0;
  PlayerSpeedY = 1;
  Srand(1234);
  uint64_t seed = RandState;
  int maxFall = 0;
  int landFrame = 0;
  bool hurtOnLanding = false;
  bool yelled = false;
  for (int f = 1; f <= 200 && !landFrame; f++) {
    Frame();
    // The landing's knock-back starts a new fall, which clears the flag again.
    yelled = yelled || PlayerBlock.FallYellDone == 1;
    if (PlayerBlock.FallDistance > maxFall) {
      maxFall = PlayerBlock.FallDistance;
    }
    // The landing frame leaves the kind of hurt set; the next one clears it.
    hurtOnLanding = hurtOnLanding || (HurtKind == 3 && HudMessageTimer == 340);
    if (PlayerSpeedY == 0) {
      landFrame = f;
    }
  }
  EXPECT_TRUE(hurtOnLanding);
  ASSERT_GT(landFrame, 0);
  EXPECT_GT(maxFall, 24);
  EXPECT_TRUE(yelled);
  EXPECT_EQ(CameraY, 55 * 32 - 141);
  RandState = seed;
  EXPECT_STREQ(HudMessageText, FallTexts[Rand() % 3]);
}

TEST_F(MotionTest, LandingCostsHalfTheFallBeyondTwenty) {
  // At terminal speed (20) each frame adds one pixel of excess; the landing
  // frame adds its own before the cost is taken.
  const struct {
    int character;
    int excess;  // before the fall below
    int height;  // feet above the floor
    uint16_t health;
  } cases[] = {
      {CHAR_ZOVAK, 23, 10, 25},   // 24 in all: no harm
      {CHAR_ZOVAK, 24, 10, 23},   // 25: (25 - 20) / 2
      {CHAR_ZOVAK, 25, 10, 22},   // 26
      {CHAR_ZOVAK, 26, 20, 22},   // 27, landing from the full step
      {CHAR_ZOVAK, 39, 10, 15},   // 40
      {CHAR_ZOVAK, 68, 10, 1},    // 69
      {CHAR_ZOVAK, 69, 10, 0},    // 70: exactly the health left
      {CHAR_ZOVAK, 89, 10, 0},    // more than that
      {CHAR_LIRAE, 29, 10, 40},   // 30, of her 45
      {CHAR_ZOVAK, 0, 480, 25},   // 24 frames of the full speed
      {CHAR_ZOVAK, 0, 481, 23},   // one more
      {CHAR_ZOVAK, 0, 600, 20},   // 30 frames
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "excess " << c.excess << " height " << c.height);
    SetUp();
    BlinkCounter = 0;
    PlayerBlock.Lives = 1;  // a fatal landing then only takes the last life: nothing reloads
    Stand(c.character);
    const int standY = c.character == CHAR_ZOVAK ? kHeroStandY : kLiraeStandY;
    CameraY = standY - c.height;
    PlayerSpeedY = 20;
    PlayerBlock.FallDistance = static_cast<uint16_t>(c.excess);
    const uint16_t before = PlayerBlock.Health[c.character];
    bool landed = false;
    for (int f = 0; f < 40 && !landed; f++) {
      Frame();
      landed = CameraY == standY || PlayerSpeedY <= 0;
    }
    ASSERT_TRUE(landed);
    EXPECT_EQ(PlayerBlock.Health[c.character], c.health);
    const bool hurt = c.health != before;
    EXPECT_EQ(HudMessageTimer, hurt ? 340 : 0);
    // The dying state clears the blink at once.
    EXPECT_EQ(BlinkCounter, hurt && c.health != 0 ? 128 : 0);
    BlinkCounter = 0;
    InputLockAll = 0;  // the dying state locks the input
  }
}

TEST_F(MotionTest, ShortFallOrWaterBounceHasNoYellNorText) {
  const struct {
    const char* name;
    int startY;
    int bounce;
  } cases[] = {{"short fall", kHeroStandY - 300, 0},
               {"long dive with the water shield", kHeroStandY - 1200, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Stand(CHAR_ZOVAK);
    CameraY = c.startY;
    PlayerBlock.WaterBounce = c.bounce;
    for (int f = 0; f < 150 && CameraY != kHeroStandY; f++) {
      Frame();
    }
    EXPECT_EQ(CameraY, kHeroStandY);
    EXPECT_EQ(PlayerBlock.FallYellDone, 0);
    EXPECT_EQ(HudMessageTimer, 0);
  }
}

TEST_F(MotionTest, WaterBounceLandingGoesBackUp) {
  Stand(CHAR_ZOVAK);
  CameraY = kHeroStandY - 100;
  PlayerBlock.WaterBounce = -1;
  PlayerSpeedY = 20;
  int f = 0;
  while (PlayerBlock.WaterBounce && f++ < 50) {
    Frame();
  }
  EXPECT_EQ(PlayerBlock.WaterBounce, 0);
  EXPECT_EQ(PlayerSpeedY, -15);
}

TEST_F(MotionTest, FeetInsideTheGroundAreLiftedUnlessTooDeep) {
  // The lift probe reads the screen, whose top row it repeats above the
  // screen: a surface above the view is never found and the player is moved
  // 16000 down, out of the level.
  for (int r = kFloorRow; r < kFloorRow + 13; r++) {
    Floor(r, 0, 199);
  }
  const struct {
    int depth;  // feet below the floor top
    int expected;
  } cases[] = {{1, kHeroStandY}, {20, kHeroStandY}, {140, kHeroStandY}, {141, kHeroStandY + 141 + 16000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    Stand(CHAR_ZOVAK);
    CameraY = kHeroStandY + c.depth;
    CameraLimits.maxY = 20000;
    PlayerSpeedY = 0;
    PlayerMotion();
    EXPECT_EQ(CameraY, c.expected);
    EXPECT_EQ(PlayerSpeedY, 0);
  }
}

TEST_F(MotionTest, ReversedGravityFallsUpAndLandsOnTheCeiling) {
  Floor(5, 0, 199);  // world rows 160..191; the hero's feet are the sprite's top
  Stand(CHAR_ZOVAK);
  PlayerBlock.ReversedGravity = ReversedGravityCopy = 1;
  CameraY = 300;
  for (int f = 0; f < 60 && !(PlayerSpeedY == 0 && CameraY < 300); f++) {
    Frame();
  }
  EXPECT_EQ(CameraY + 59, 191);
  EXPECT_EQ(PlayerSpeedY, 0);
  // A jump goes down the screen.
  SetScriptedKey(KeyJump, true);
  Frame();
  EXPECT_EQ(PlayerSpeedY, -15);
  EXPECT_EQ(CameraY + 59, 191 + 15);
}

TEST_F(MotionTest, ReversedGravityLiftAddsTheShortenedSpeedAsItComes) {
  // Feet 5 pixels inside the ceiling: the lift's speed is added unmirrored,
  // so the player goes 5 deeper instead of out.
  Floor(5, 0, 199);
  Stand(CHAR_ZOVAK);
  PlayerBlock.ReversedGravity = ReversedGravityCopy = 1;
  CameraY = 186 - 59;
  PlayerMotion();
  EXPECT_EQ(CameraY, 186 - 59 - 5);
  EXPECT_EQ(PlayerSpeedY, 0);
}

TEST_F(MotionTest, HeadBumpTurnsTheRiseIntoAFall) {
  Stand(CHAR_ZOVAK);
  Floor(kFloorRow - 5, 0, 199);  // a ceiling 160 pixels above the floor
  SetScriptedKey(KeyJump, true);
  int f = 0;
  while (PlayerSpeedY <= 0 && f++ < 30) {
    Frame();
  }
  EXPECT_EQ(PlayerSpeedY, 1);
  // The head (y + 8) reached the ceiling's bottom row.
  EXPECT_LE(CameraY + 59 + 8 - 15, (kFloorRow - 4) * 32);
}

TEST_F(MotionTest, WallStopsAndSnapsTheCamera) {
  const struct {
    int cameraX;
    int minX;
    int expected;
  } cases[] = {{1000, 0, 1008}, {1010, 0, 1008}, {-40, -100, -16}, {-40, 0, -40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cameraX);
    SetUp();
    Stand(CHAR_ZOVAK, c.cameraX);
    CameraLimits.minX = c.minX;
    PlayerBlock.Facing = 1;
    PlayerSpeedX = 0;
    // A wall 31 pixels right of the centre column, 16 above the feet.
    PlacePlayerOnScreen();
    int wallX = CameraLimits.minX > c.cameraX ? CameraLimits.minX : c.cameraX;
    wallX += PlayerScreenX + PlayerWidth / 2 + 31;
    SetTile(wallX, kFloorTop - 16, 1);
    PlayerMotion();
    EXPECT_EQ(BlockedByWall, -1);
    EXPECT_EQ(PlayerSpeedX, 0);
    EXPECT_EQ(CameraX, c.expected);
  }
}

// Down held, the princess crawls: her speed is held within 5, or 25 while
// invincible, after this frame's friction.
TEST_F(MotionTest, PrincessCrawlsWithinFiveOrTwentyFiveInvincible) {
  const struct {
    int16_t invincible;
    int speed, after;
  } cases[] = {{0, 30, 5}, {0, -30, -5}, {0, 4, 3}, {100, 30, 25}, {100, -40, -25}, {100, 20, 19}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "invincible " << c.invincible << " speed " << c.speed);
    SetUp();
    Stand(CHAR_LIRAE);
    PlayerBlock.InvincibleTimer = c.invincible;
    MidiPos = 100;  // the invincibility song plays on
    PlayerSpeedX = c.speed;
    SetScriptedKey(SCAN_DOWN, true);
    Frame();
    EXPECT_EQ(PlayerBlock.PlayerState, 22);
    EXPECT_EQ(PlayerSpeedX, c.after);
    MidiPos = -1;
  }
}

// The wall test feels 31 pixels ahead of the centre column: a wall cell that
// begins there stops the hero, one a pixel further does not.
TEST_F(MotionTest, WallsAreFeltThirtyOnePixelsAhead) {
  const struct {
    uint8_t facing;
    int gap;
    int32_t blocked;
  } cases[] = {{1, 31, -1}, {1, 32, 0}, {0, 31, -1}, {0, 32, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << int{c.facing} << " gap " << c.gap);
    SetUp();
    Stand(CHAR_ZOVAK);
    PlayerBlock.Facing = c.facing;
    PlacePlayerOnScreen();
    // The camera moved so that the wall's nearest column lies `gap` pixels off.
    int centre = CameraX + PlayerScreenX + PlayerWidth / 2;
    int nearest = c.facing == 1 ? centre + c.gap : centre - c.gap;
    int shift = c.facing == 1 ? (32 - nearest % 32) % 32 : (31 - nearest % 32 + 32) % 32;
    CameraX += shift;
    SetTile(nearest + shift, kFloorTop - 16, 1);
    PlayerMotion();
    EXPECT_EQ(BlockedByWall, c.blocked);
  }
}

// In water the speed is held within 20 either way, whatever the run brought.
TEST_F(MotionTest, InWaterTheSpeedStaysWithinTwenty) {
  const struct {
    int speed, key, after;
  } cases[] = {{40, SCAN_RIGHT, 20}, {-40, SCAN_LEFT, -20}, {20, SCAN_RIGHT, 20}, {15, SCAN_RIGHT, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    SetUp();
    Stand(CHAR_ZOVAK);
    UnderwaterFlag = -1;
    PlayerSpeedX = c.speed;
    SetScriptedKey(c.key, true);
    Frame();
    EXPECT_EQ(PlayerSpeedX, c.after);
  }
}

TEST_F(MotionTest, LookAheadTakesTheSpeedAsPixels) {
  // A wall 34 pixels ahead of the centre column: beyond the wall test's 31,
  // but within a look-ahead of the speed in fifths read as whole pixels.
  const struct {
    int speed;
    int cameraAfter;
    int speedAfter;
  } cases[] = {{40, 990 + 8, 0}, {20, 990 + 21 / 5, 21}, {-40, 990 - 8, -40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    SetUp();
    Stand(CHAR_ZOVAK, 990);  // centre column at world x 1150
    SetTileAtCell(kFloorRow - 1, 1184 / 32, 1);
    PlayerSpeedX = c.speed;
    PlayerBlock.Facing = c.speed > 0 ? 1 : 0;
    SetScriptedKey(c.speed > 0 ? SCAN_RIGHT : SCAN_LEFT, true);
    PlayerMotion();
    EXPECT_EQ(BlockedByWall, 0);
    EXPECT_EQ(CameraX, c.cameraAfter);
    EXPECT_EQ(PlayerSpeedX, c.speedAfter);
  }
}

TEST_F(MotionTest, IsWallAheadProbesByMotionAndGroundClass) {
  // Probe rows above the feet: 16/48/80 standing, 16/48 low, 16/40/64 in the air.
  const struct {
    const char* name;
    int speedY;
    uint8_t groundClass;
    int held;
    int above;  // pixels above the feet of the solid pixel
    int expected;
  } cases[] = {
      // Feet at a cell boundary: 16 is the cell above, 40..64 the next, 80 the third.
      {"standing, knee", 0, 0, 0, 16, 1},
      {"standing, head", 0, 0, 0, 80, 1},
      {"standing, above", 0, 0, 0, 112, 0},
      {"standing, held", 0, 0, -1, 16, 0},
      {"low, 48", 0, 1, 0, 48, 1},
      {"low, 80", 0, 1, 0, 80, 0},
      {"low, held still probes", 0, 1, -1, 16, 1},
      {"air, 40", 5, 0, 0, 40, 1},
      {"air, 80", 5, 0, 0, 80, 0},
      {"air, 64", -5, 0, 0, 64, 1},
      {"air, held", 5, 0, -1, 16, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Stand(CHAR_ZOVAK);
    PlacePlayerOnScreen();
    PlayerSpeedY = c.speedY;
    PlayerBlock.GroundClass = c.groundClass;
    PlayerHeldByObject = c.held;
    int x = CameraX + PlayerScreenX + PlayerWidth / 2 + 20;
    int y = CameraY + PlayerScreenY + PlayerHeight - c.above;
    TileMap[y >> 5][x >> 5] = 1;
    EXPECT_EQ(IsWallAhead(20), c.expected);
  }
}

// On the ground each probe stands at its exact height above the feet: a wall
// cell whose lowest or highest row is at that height is felt.
TEST_F(MotionTest, GroundWallProbesAtTheirExactHeights) {
  const struct {
    uint8_t groundClass;
    int height;
  } probes[] = {{0, 16}, {0, 48}, {0, 80}, {1, 16}, {1, 48}};
  for (const auto& c : probes) {
    for (int row : {0, 31}) {
      SCOPED_TRACE(testing::Message() << "class " << int{c.groundClass} << " height " << c.height << " row " << row);
      SetUp();
      Stand(CHAR_ZOVAK);
      PlacePlayerOnScreen();
      PlayerSpeedY = 0;
      PlayerBlock.GroundClass = c.groundClass;
      // Raised off the floor so that the probe meets the row asked for.
      int probeY = CameraY + PlayerScreenY + PlayerHeight - c.height;
      CameraY -= (probeY % 32 - row + 32) % 32;
      probeY = CameraY + PlayerScreenY + PlayerHeight - c.height;
      int x = CameraX + PlayerScreenX + PlayerWidth / 2 + 20;
      TileMap[probeY >> 5][x >> 5] = 1;
      EXPECT_EQ(IsWallAhead(20), 1);
    }
  }
}

TEST_F(MotionTest, ConveyorsAndHazardsByCellset) {
  const struct {
    const char* name;
    uint8_t cellset;
    uint8_t tile;
    uint8_t shield;
    int16_t invincible;
    int dx;
    bool dies;
  } cases[] = {
      {"cellset 9 tile 9", 9, 9, 0, 0, 4, false},
      {"cellset 9 tile 11", 9, 11, 0, 0, 4, false},
      {"cellset 9 tile 12", 9, 12, 0, 0, 4, false},
      {"cellset 9 tile 10", 9, 10, 0, 0, 0, false},
      {"cellset 16 tile 10", 16, 10, 0, 0, 4, false},
      {"cellset 16 tile 9", 16, 9, 0, 0, -4, false},
      {"cellset 0 tile 9", 0, 9, 0, 0, 0, false},
      {"hazard", 1, 14, 0, 0, 0, true},
      {"hazard, fire shield", 1, 14, SHIELD_FIRE, 0, 0, false},
      {"hazard, water shield", 1, 14, SHIELD_WATER, 0, 0, true},
      {"hazard, invincible", 1, 14, 0, 100, 0, false},
      {"hazard, permanent invincibility", 1, 14, 0, 32700, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The last life: dying ends in the game over, not a reload under the test.
    PlayerBlock.Lives = 1;
    Cellset = c.cellset;
    Floor(kFloorRow, 0, 199, c.tile);
    Stand(CHAR_ZOVAK);
    PlayerBlock.ShieldType = c.shield;
    PlayerBlock.InvincibleTimer = c.invincible;
    MidiPos = 100;
    PlayerMotion();
    if (!c.dies) {
      EXPECT_EQ(CameraX, 1000 + c.dx);
    }
    EXPECT_EQ(PlayerBlock.Health[0] == 0, c.dies);
    EXPECT_EQ(PlayerBlock.Hidden, c.dies ? -1 : 0);
    bool burning = false;
    for (const ObjectRecord& o : ObjectSlots) {
      burning = burning || o.type == 414;
    }
    EXPECT_EQ(burning, c.dies);
    MidiPos = -1;
  }
}

TEST_F(MotionTest, FallingOutOfTheLevel) {
  const struct {
    const char* name;
    int16_t invincible;
    int reversed;
    int health;
    int speedY;
  } cases[] = {{"dies", 0, 0, 0, 5},
               {"bounced back by permanent invincibility", 32700, 0, 25, -15},
               {"the last timed value dies", 32670, 0, 0, 5},
               {"the first permanent value bounces", 32671, 0, 25, -15},
               {"reversed gravity does not fall out", 0, -1, 25, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PlayerBlock.Lives = 1;  // no reload under the test
    Stand(CHAR_ZOVAK);
    CameraY = CameraLimits.maxY + 100;
    PlayerBlock.InvincibleTimer = c.invincible;
    PlayerBlock.ReversedGravity = c.reversed;
    PlayerSpeedY = 5;
    PlayerMotion();
    EXPECT_EQ(PlayerBlock.Health[0], c.health);
    EXPECT_EQ(PlayerSpeedY, c.speedY);
  }
}

TEST_F(MotionTest, SkidTurnsAroundWithOneSound) {
  Stand(CHAR_ZOVAK);
  PlayerSpeedX = 40;
  SpriteRecords[0].frame = 60;
  SetScriptedKey(SCAN_LEFT, true);
  Frame();
  EXPECT_EQ(PlayerBlock.PlayerState, 47);
  EXPECT_EQ(PlayerSpeedX, 39);
  EXPECT_EQ(PlayerBlock.AnimSpeed, 39 >> 2);
  EXPECT_EQ(SpriteRecords[0].frame, 50);
  EXPECT_EQ(SkidSoundLatch, -1);
  EXPECT_EQ(PlayerBlock.Facing, 1);  // still facing the run
  for (int f = 0; f < 19; f++) {
    Frame();
  }
  EXPECT_EQ(PlayerSpeedX, 20);
  EXPECT_EQ(PlayerBlock.PlayerState, 1);
  EXPECT_EQ(PlayerBlock.Facing, 0);
  EXPECT_EQ(SkidSoundLatch, 0);
}

// The skid needs a speed above 20 after this frame's push against the run.
TEST_F(MotionTest, SkidOnlyAboveTwentyAfterThePush) {
  const struct {
    int speed;
    int key;
    uint8_t state, facing;
  } cases[] = {
      {22, SCAN_LEFT, 47, 1}, {21, SCAN_LEFT, 1, 0}, {-22, SCAN_RIGHT, 47, 0}, {-21, SCAN_RIGHT, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    SetUp();
    Stand(CHAR_ZOVAK);
    PlayerSpeedX = c.speed;
    PlayerBlock.Facing = c.speed > 0 ? 1 : 0;
    SetScriptedKey(c.key, true);
    Frame();
    EXPECT_EQ(PlayerBlock.PlayerState, c.state);
    EXPECT_EQ(PlayerBlock.Facing, c.facing);
    EXPECT_EQ(SkidSoundLatch, c.state == 47 ? -1 : 0);
  }
}

TEST_F(MotionTest, DyingLosesALifeOnAKeyOrTheSongsEnd) {
  const struct {
    const char* name;
    uint8_t lives;
    int midiPos;
    bool key;
    int latch;
    int lockAfter;  // InputLockAll: 0 when the life was lost
    uint8_t livesAfter;
  } cases[] = {
      {"song plays, no key", 3, 50, false, 0, -1, 3},
      {"key pressed after the death", 3, 50, true, 0, 0, 2},
      {"key pressed before the song's second beat", 3, 1, true, 0, -1, 3},
      {"key pressed on the second beat", 3, 2, true, 0, 0, 2},
      {"key still held from the death", 3, 50, true, 1, -1, 3},
      {"song ended", 3, -1, false, 0, 0, 2},
      {"song ended, two lives", 2, -1, false, 0, 0, 1},
      {"last life", 1, 50, false, 0, -1, 0},
  };
  // A lost life reloads the level: the stand-in archive and a fixture level.
  UseStandInArchive();
  ScratchDir dir;
  InstallFixtureLevel(0, "run.lvl");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The level plays already: a lost life reloads it as the same level.
    ProgressRecord.CurrentLevelIndex = 0;
    LastLevelIndex = 0;
    NewGameReset = 0;
    Stand(CHAR_ZOVAK);
    PlayerBlock.Lives = c.lives;
    PlayerBlock.Health[0] = 0;
    DeathKeyLatch = c.latch;
    MidiPos = c.midiPos;
    CurrentMusic = 40;  // the dying song plays
    SetScriptedKey(KeyItemUse, c.key);
    PlayerMotion();
    if (c.livesAfter == c.lives) {
      EXPECT_EQ(PlayerBlock.PlayerState, 7);  // still dying; a reload starts afresh
    }
    EXPECT_EQ(InputLockAll, c.lockAfter);
    EXPECT_EQ(PlayerBlock.Lives, c.livesAfter);
    MidiPos = -1;
  }
}

// A level sent back to itself in the middle of a launch flight (thrown
// straight up) starts on foot, where a fresh start of it does.
TEST_F(MotionTest, ALevelLeftInFlightStartsOnFoot) {
  ScratchDir dir;
  InstallFixtureLevel(0, "run.lvl");
  int fresh[2] = {0, 0};
  for (bool flying : {false, true}) {
    SCOPED_TRACE(flying ? "left in flight" : "fresh");
    FreshBeforeLevelZero();
    if (flying) {
      RideFixX = 1000 << 16;
      RideFixY = 300 << 16;
      RideVY = -(4 << 16);
      Frame();
      ASSERT_EQ(CameraY, 296);
    }
    LoadLevel(0);
    Frame();
    EXPECT_NE(PlayerBlock.PlayerState, 3);
    if (!flying) {
      fresh[0] = CameraX;
      fresh[1] = CameraY;
    } else {
      EXPECT_EQ(CameraX, fresh[0]);
      EXPECT_EQ(CameraY, fresh[1]);
    }
  }
}

// A level left while the camera lies beyond its lower limit (the exit sits
// low): the next level's first shot leaves the princess where a fresh start's
// does.
TEST_F(MotionTest, TheFirstShotOfALevelLeavesThePrincess) {
  ScratchDir dir;
  InstallFixtureLevel(0, "run.lvl");
  int fresh = 0;
  for (bool low : {false, true}) {
    SCOPED_TRACE(low ? "left low" : "fresh");
    FreshBeforeLevelZero();
    Stand(CHAR_LIRAE);
    PlayerBlock.EquippedWeapon = 1;
    PlayerBlock.Ammo[0] = 1;
    // The last frame of the level before, in the air either way.
    CameraY = low ? CameraLimits.maxY + 50 : 100;
    Frame();
    ASSERT_EQ(CameraOverrun.y != 0, low);
    // Chosen on the world map with the princess.
    MapCharacterChosen = -1;
    MapMarker.character = CHAR_LIRAE;
    LoadLevel(0);
    ASSERT_EQ(PlayerBlock.ActiveCharacter, CHAR_LIRAE);
    FakeLoadSprite(25);
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    SetScriptedKey(KeyItemUse, true);
    Frame();
    ASSERT_EQ(ProjectileSlots[0].type, 25);
    if (!low) {
      fresh = ProjectileSlots[0].y - CameraY;
    } else {
      EXPECT_EQ(ProjectileSlots[0].y - CameraY, fresh);
    }
  }
}

// Landing gives the shield's air move back: every flight has its own.
TEST_F(MotionTest, EveryFlightHasItsOwnShieldMove) {
  const struct {
    const char* name;
    uint8_t shield;
    int speedX, speedY;  // right after the move
  } cases[] = {{"double jump", SHIELD_LIGHTNING, 0, -15}, {"fire dash", SHIELD_FIRE, 79, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Stand(CHAR_ZOVAK);
    PlayerBlock.ShieldType = c.shield;
    for (int flight = 1; flight <= 2; flight++) {
      SCOPED_TRACE(flight);
      // Take off, then the move on the way up.
      SetScriptedKey(KeyJump, true);
      Frame();
      SetScriptedKey(KeyJump, false);
      Frame();
      ASSERT_LT(PlayerSpeedY, 0);
      SetScriptedKey(KeyJump, true);
      Frame();
      SetScriptedKey(KeyJump, false);
      EXPECT_EQ(PlayerSpeedX, c.speedX);
      EXPECT_EQ(PlayerSpeedY, c.speedY);
      for (int f = 0; f < 100 && (CameraY != kHeroStandY || PlayerSpeedY != 0); f++) {
        Frame();
      }
      ASSERT_EQ(CameraY, kHeroStandY);
      ASSERT_EQ(PlayerSpeedY, 0);
    }
  }
}

// A life lost in the air in the middle of a shield move: the reloaded level
// starts without it. The hero falls from the start without attacking and
// lands without a bounce, and walks on his first frame.
TEST_F(MotionTest, ALifeLostMidMoveReloadsWithoutTheMove) {
  const struct {
    const char* name;
    uint8_t shield;
  } cases[] = {{"lightning double jump", SHIELD_LIGHTNING},
               {"fire dash", SHIELD_FIRE},
               {"water bounce", SHIELD_WATER}};
  ScratchDir dir;
  InstallFixtureLevel(0, "run.lvl");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FreshBeforeLevelZero();
    Stand(CHAR_ZOVAK);
    CameraY -= 100;
    PlayerBlock.ShieldType = c.shield;
    SetScriptedKey(KeyJump, true);
    Frame();
    SetScriptedKey(KeyJump, false);
    const PlayerBlockRecord& p = PlayerBlock;
    ASSERT_NE(p.DoubleJumpUsed | p.DashUsed | p.WaterBounce, 0);
    // Downed there, after the dying song: the life is lost and the level reloads.
    KillPlayer();
    MidiPos = -1;
    Frame();
    ASSERT_EQ(p.Lives, 2);

    SetScriptedKey(SCAN_RIGHT, true);
    Frame();
    SetScriptedKey(SCAN_RIGHT, false);
    EXPECT_EQ(PlayerSpeedX, 1);
    int attacking = PlayerAttacking;
    int lowestSpeed = PlayerSpeedY;
    for (int f = 0; f < 80; f++) {
      Frame();
      attacking |= PlayerAttacking;
      lowestSpeed = std::min(lowestSpeed, PlayerSpeedY);
    }
    EXPECT_EQ(attacking, 0);
    EXPECT_GE(lowestSpeed, 0);  // no rise: neither a jump nor a bounce
    EXPECT_EQ(PlayerSpeedY, 0);
    EXPECT_EQ(p.Health[0], 25);
  }
}

// The copies the objects read: low below a quarter of the maximum, reached
// by a hit.
TEST_F(MotionTest, LowHealthIsPublishedBelowAQuarterOfTheMaximum) {
  const struct {
    int character;
    uint16_t max, damage;
    int32_t low, down;
  } cases[] = {
      {CHAR_ZOVAK, 25, 19, 0, 0},  {CHAR_ZOVAK, 25, 20, -1, 0},  {CHAR_ZOVAK, 25, 25, -1, -1},
      {CHAR_LIRAE, 45, 34, 0, 0},  {CHAR_LIRAE, 45, 35, -1, 0},  {CHAR_ZOVAK, 29, 22, 0, 0},
      {CHAR_ZOVAK, 29, 23, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.character << " max " << c.max << " hit " << c.damage);
    SetUp();
    PlayerBlock.Lives = 1;  // a hit that downs him ends in the game over, not a reload
    Stand(c.character);
    PlayerBlock.MaxHealth[c.character] = PlayerBlock.Health[c.character] = c.max;
    HurtPlayer(c.damage);
    Frame();
    EXPECT_EQ(PlayerLowHealth, c.low);
    EXPECT_EQ(PlayerDown, c.down);
  }
}

TEST_F(MotionTest, KillPlayer) {
  Stand(CHAR_LIRAE);
  SetScriptedKey(KeyJump, true);
  KillPlayer();
  EXPECT_EQ(PlayerBlock.Health[1], 0);
  EXPECT_EQ(PlayerBlock.Health[0], 25);
  EXPECT_EQ(PlayerBlock.Hidden, -1);
  EXPECT_EQ(DeathKeyLatch, 1);

  SetUp();
  PlayerBlock.InvincibleTimer = -1;
  KillPlayer();
  EXPECT_EQ(PlayerBlock.Health[0], 25);
  EXPECT_EQ(PlayerBlock.Hidden, 0);
}

TEST_F(MotionTest, InvincibilityBands) {
  const struct {
    const char* name;
    int16_t timer;
    int midiPos;
    int16_t after;
    int health;
    int attacking;
  } cases[] = {
      {"ends now", -1, 10, 0, 25, 0},
      {"song plays", 100, 10, 100, 25, -1},
      {"song ended", 100, -1, 0, 25, 0},
      {"the last timed value ends with the song", 32670, -1, 0, 25, 0},
      {"the first permanent value outlasts it", 32671, -1, 32672, 25, -1},
      {"permanent counts up", 32700, 10, 32701, 25, -1},
      {"one short of a point", 32765, 10, 32766, 25, -1},
      {"permanent takes a point", 32766, 10, 32671, 24, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Stand(CHAR_ZOVAK);
    PlayerBlock.InvincibleTimer = c.timer;
    MidiPos = c.midiPos;
    PlayerMotion();
    EXPECT_EQ(PlayerBlock.InvincibleTimer, c.after);
    EXPECT_EQ(PlayerBlock.Health[0], c.health);
    EXPECT_EQ(PlayerAttacking, c.attacking);
    MidiPos = -1;
  }
  // The last point of health ends permanent invincibility.
  SetUp();
  Stand(CHAR_ZOVAK);
  PlayerBlock.Health[0] = 1;
  PlayerBlock.InvincibleTimer = 32766;
  PlayerMotion();
  EXPECT_EQ(PlayerBlock.Health[0], 0);
  EXPECT_EQ(PlayerBlock.InvincibleTimer, 0);
}

TEST_F(MotionTest, DeathFadeKnocksBackAndBrightens) {
  Stand(CHAR_ZOVAK);
  PALETTE pal;
  for (int i = 0; i < PAL_SIZE; i++) {
    pal[i] = RGB{10, 59, 63, 0};
  }
  InstallPalette(pal);
  DeathFadeActive = 1;
  Srand(77);
  uint64_t seed = RandState;
  PlayerMotion();
  RandState = seed;
  int32_t r = Rand() % 80;
  EXPECT_EQ(PlayerBlock.PlayerState, 9);
  EXPECT_EQ(PlayerSpeedY, -20);
  EXPECT_EQ(PlayerSpeedX, r - 40);
  EXPECT_EQ(DeathFadeStep, 1);
  PlayerMotion();
  EXPECT_EQ(InstalledPalette[5].r, 11);
  EXPECT_EQ(InstalledPalette[5].g, 60);
  EXPECT_EQ(InstalledPalette[5].b, 60);  // capped at 60
  EXPECT_EQ(GameOverPending, 0);

  PlayerBlock.Lives = 1;
  DeathFadeStep = 59;
  PlayerMotion();
  EXPECT_EQ(GameOverPending, -1);
}

TEST_F(MotionTest, LaunchFlightMovesTheCameraAndSteers) {
  PlayerBlock.PlayerState = 0;
  RideFixX = 100 << 16;
  RideFixY = 200 << 16;
  RideVX = 0x18000;  // 1.5 pixels
  RideVY = -0x8000;  // -0.5
  RideAngle = 256;
  PlayerMotion();
  EXPECT_EQ(PlayerBlock.PlayerState, 3);
  EXPECT_EQ(CameraX, 102);  // 101.5 rounds up
  EXPECT_EQ(CameraY, 200);  // 199.5 rounds up
  EXPECT_EQ(Debug0, 256);
  EXPECT_EQ(RideVX, 0x18000);  // not steered

  RideAngle = 200;
  RideDirX = 0x10000;
  RideDirY = 0x20000;
  PlayerSpeedX = 9;
  PlayerMotion();
  EXPECT_EQ(PlayerSpeedX, 10);
  EXPECT_EQ(RideSpeedFactor, 3);
  EXPECT_EQ(RideVX, 0x30000);
  EXPECT_EQ(RideVY, -0x60000);

  // Falling speed: a factor of 0 leaves the velocity alone.
  RideAngle = 10;
  PlayerSpeedX = -9;
  PlayerMotion();
  EXPECT_EQ(PlayerSpeedX, -10);
  EXPECT_EQ(RideSpeedFactor, -1);
  PlayerSpeedX = -5;
  PlayerMotion();
  EXPECT_EQ(RideSpeedFactor, 0);
  EXPECT_EQ(RideVX, -0x10000);
}

// A steered flight speeds up while the angle is 193 to 255 and slows
// otherwise, within -40..40.
TEST_F(MotionTest, SteeredFlightSpeedsWithinForty) {
  const struct {
    uint16_t angle;
    int speed, after;
  } cases[] = {{193, 39, 40}, {255, 40, 40}, {192, 0, -1}, {0, -39, -40}, {100, -40, -40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "angle " << c.angle << " speed " << c.speed);
    SetUp();
    RideVX = RideDirX = 0x10000;
    RideDirY = 0;
    RideAngle = c.angle;
    PlayerSpeedX = c.speed;
    PlayerMotion();
    EXPECT_EQ(PlayerSpeedX, c.after);
  }
}

TEST_F(MotionTest, DebugScrollAndFrozenPlayerSkipTheStep) {
  Stand(CHAR_ZOVAK);
  DebugMode = -1;
  SetScriptedKey(SCAN_G, true);
  SetScriptedKey(SCAN_RIGHT, true);
  SetScriptedKey(SCAN_UP, true);
  PlayerMotion();
  EXPECT_EQ(CameraX, 1005);
  EXPECT_EQ(CameraY, kHeroStandY - 5);
  EXPECT_EQ(PlayerSpeedX, 0);
  DebugMode = 0;

  SetUp();
  Stand(CHAR_LIRAE);
  CameraY = 100;  // in the air, but frozen
  PlayerFrozen = -1;
  PlayerMotion();
  EXPECT_EQ(CameraY, 100);
  EXPECT_EQ(ActiveCharCopy, 1);
  PlayerFrozen = 0;
}

}  // namespace
