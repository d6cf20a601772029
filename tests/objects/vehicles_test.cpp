// Vehicles: the cart's speed on slope tiles, its bounce and boarding, the
// cable car's legs and story gate, the muck patch's timeline, the hover
// column for each character.
#include "objects/vehicles.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include "level/levelfixture.h"
#include "level/levelsetup.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "objects/movementaids.h"
#include "objects/moverfixture.h"
#include "objects/playerspot.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

namespace {

class VehiclesTest : public MoverFixture {
 protected:
  void SetUp() override {
    MoverFixture::SetUp();
    DemoPlayback = -1;  // keeps the music quiet
  }
  void TearDown() override {
    DemoPlayback = 0;
    ProgressRecord.StoryBytes[1] = 0;
    MoverFixture::TearDown();
  }
  // A cart already ridden at (600, 100) at speed 1.
  int32_t RiddenCart(uint8_t p2) {
    int32_t c = Place(256, 600, 100, 0, p2);
    ObjectSlots[c].state = 2;
    ObjectSlots[c].work1 = 1;
    HotAt(0, 141);  // the cart's bottom at the feet: y stays 100
    return c;
  }
};

TEST_F(VehiclesTest, CartSpeedBySlopeTable) {
  struct Case {
    uint8_t p2, tile;
    int32_t after10, after200;  // held at 10 either way once reached
  } cases[] = {
      {0, 83, 2, 10}, {0, 86, 2, 10}, {0, 84, -1, -10}, {0, 88, -1, -10}, {1, 0, 2, 10}, {2, 83, 1, 1},
  };
  // The speed steps once every ten frames on a slope, on the tenth.
  for (const Case& c : cases) {
    ResetLevelFixture(40, 40);
    for (int col = 0; col < 40; col++) {
      SetTileAtCell(4, col, c.tile);
    }
    int32_t cart = RiddenCart(c.p2);
    for (int i = 0; i < 200; i++) {
      Run(cart);
      if (i == 8) {
        EXPECT_EQ(ObjectSlots[cart].work1, 1) << int(c.p2) << " " << int(c.tile);
      }
      if (i == 9) {
        EXPECT_EQ(ObjectSlots[cart].work1, c.after10) << int(c.p2) << " " << int(c.tile);
      }
    }
    EXPECT_EQ(ObjectSlots[cart].work1, c.after200) << int(c.p2) << " " << int(c.tile);
  }
}

TEST_F(VehiclesTest, CartBouncesOffWallsAndTakesTheSpringsSpeed) {
  int32_t cart = RiddenCart(0);
  SetTile(600 + 1 + 40, 100, 1);
  Run(cart);
  EXPECT_EQ(ObjectSlots[cart].work1, -1);
  EXPECT_EQ(TakeSounds(), std::vector<int>{26});
  SetTile(600 + 1 + 40, 100, 0);
  SpringDirection = 1;
  Run(cart);
  EXPECT_EQ(ObjectSlots[cart].work1, 10);
  EXPECT_EQ(SpringDirection, 0);
  EXPECT_EQ(CameraX, ObjectSlots[cart].x - 140);
  EXPECT_EQ(InputLockMove, -1);
  SpringDirection = 3;
  Run(cart);
  EXPECT_EQ(ObjectSlots[cart].work1, -10);
  EXPECT_EQ(SpringDirection, 0);
}

// A ridden cart bounces off a wall the moment its leading edge (x rolling
// left, x + 40 rolling right) meets the wall's first pixel, either way.
TEST_F(VehiclesTest, CartBouncesWhereItsLeadingEdgeMeetsAWall) {
  struct Case {
    int32_t x, speed, column;  // the wall's column: x 320..351 or 640..671
    int32_t bounceX;
  } cases[] = {{355, -1, 10, 351}, {597, 1, 20, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    ResetLevelFixture(40, 40);
    SetTileAtCell(3, c.column, 1);
    int32_t cart = RiddenCart(0);
    ObjectRecord& o = ObjectSlots[cart];
    o.x = c.x;
    o.work1 = c.speed;
    int runs = 0;
    while (o.work1 == c.speed && runs < 10) {
      Run(cart);
      runs++;
    }
    EXPECT_EQ(o.work1, -c.speed);
    EXPECT_EQ(o.x, c.bounceX);
    EXPECT_EQ(TakeSounds(), std::vector<int>{26});
    FreeObject(cart);
  }
}

// At the track's end the rider is thrown and handed over to the level's
// group 2, which ends the level. With nothing in that group the hand-over
// never comes: once the empty cart has rolled out of the view, either way,
// he gets up where the ride ended, shown and free to walk.
TEST_F(VehiclesTest, ARideWhoseHandOverNeverComesEndsWhereItStopped) {
  struct Case {
    bool groupTwo;  // an object carries tag 2
    int32_t speed;  // the cart's at the end: rolling right, or left to an end on the left
  } cases[] = {{false, 1}, {true, 1}, {false, -1}, {true, -1}};
  for (const Case& c : cases) {
    const bool groupTwo = c.groupTwo;
    SCOPED_TRACE(testing::Message() << groupTwo << " " << c.speed);
    ResetLevelFixture(40, 40);
    int32_t cart = RiddenCart(0);
    ObjectSlots[cart].work1 = c.speed;
    CameraX = 600 - 140;
    int32_t other = groupTwo ? Place(99, 100, 100, 2, 0) : -1;
    SetTile(600 + c.speed + 20, 140, 81);
    Run(cart);
    ASSERT_EQ(ObjectSlots[cart].state, 255);
    EXPECT_NE(PlayerBlock.Hidden, 0);
    EXPECT_EQ(InputLockMove, -1);
    for (int i = 0; i < 1000 && ObjectSlots[cart].type == 256; i++) {
      Run(cart);
    }
    ASSERT_EQ(ObjectSlots[cart].type, 0);
    EXPECT_EQ(PlayerBlock.Hidden != 0, groupTwo);
    EXPECT_EQ(InputLockMove, groupTwo ? -1 : 0);
    SetPlayerHidden(0);
    InputLockMove = 0;
    if (other >= 0) {
      FreeObject(other);
    }
  }
}

TEST_F(VehiclesTest, BoardingOneCartFreesTheOthersOfItsTag) {
  int32_t a = Place(256, 100, 100, 5, 0);
  int32_t b = Place(256, 400, 100, 5, 0);
  int32_t other = Place(256, 700, 100, 6, 0);
  for (int32_t s : {a, b, other}) {
    ObjectSlots[s].state = 1;
  }
  ObjectSlots[a].touching = -1;
  HotAt(120, 141);
  Run(a);
  EXPECT_EQ(ObjectSlots[a].state, 2);
  EXPECT_EQ(PlayerBlock.TimerMode, 2);
  EXPECT_EQ(ObjectSlots[b].type, 0);
  EXPECT_EQ(ObjectSlots[other].type, 256);
}

TEST_F(VehiclesTest, CableCarTravelsFourPixelsAFrameEitherWay) {
  ProgressRecord.StoryBytes[1] = 1;
  for (int32_t markerX : {300, -100}) {
    SCOPED_TRACE(markerX);
    int32_t car = Place(305, 100, 200, 2, 0);
    ObjectSlots[car].work1 = Place(242, markerX, 276, 2, 0);  // level with its bottom
    // It sets out, then travels five frames.
    Run(car);
    for (int i = 0; i < 5; i++) {
      Run(car);
    }
    EXPECT_EQ(ObjectSlots[car].x, markerX > 100 ? 120 : 80);
    EXPECT_EQ(ObjectSlots[car].y, 200);
    ClearObjectSlots();
  }
}

TEST_F(VehiclesTest, CableCarLegFollowsItsSlope) {
  ProgressRecord.StoryBytes[1] = 1;
  int32_t car = Place(305, 100, 200, 2, 0);
  int32_t m = Place(242, 300, 236, 2, 0);
  ObjectSlots[car].work1 = m;
  Run(car);
  EXPECT_EQ(CableSlope, -13107);
  EXPECT_EQ(ObjectSlots[car].work0, 1);
  for (int i = 0; i < 5; i++) {
    Run(car);
  }
  EXPECT_EQ(ObjectSlots[car].x, 120);
  EXPECT_EQ(ObjectSlots[car].y, 195);  // 0.8 up per frame, from the first
}

TEST_F(VehiclesTest, CableCarWaitsForItsStoryOrTriggerAndThenStopsAtTheEnd) {
  int32_t car = Place(305, 100, 200, 2, 0);
  int32_t m = Place(242, 100, 300, 2, 1);  // straight below: slope 0
  ObjectSlots[car].work1 = m;
  Run(car);
  EXPECT_EQ(ObjectSlots[car].state, 0);
  FireTrigger(2);
  Run(car);
  EXPECT_EQ(ObjectSlots[car].state, 1);
  EXPECT_EQ(CableSlope, 0);
  LeaveLevelFlag = 0;
  for (int i = 0; i < 5 && ObjectSlots[car].state != 255; i++) {
    Run(car);
  }
  EXPECT_EQ(ObjectSlots[car].state, 255);
  EXPECT_EQ(ObjectSlots[car].frame, 7);
  EXPECT_EQ(LeaveLevelFlag, 0);
}

TEST_F(VehiclesTest, MuckDissolvesUnenteredOrHoldsThePlayerUntilLeft) {
  int32_t m = Place(355, 100, 300, 0, 0);
  ObjectRecord& o = ObjectSlots[m];
  int frames = 0;
  while (o.state == 0) {
    Run(m);
    frames++;
  }
  EXPECT_EQ(frames, 10);
  for (int i = 0; i < 500; i++) {
    Run(m);
  }
  EXPECT_EQ(o.state, 2);
  for (int i = 0; i < 10 && o.type != 0; i++) {
    Run(m);
  }
  EXPECT_EQ(o.type, 0);

  int32_t n = Place(355, 100, 300, 0, 1);
  ObjectRecord& p = ObjectSlots[n];
  p.state = 1;
  p.touching = -1;
  PlayerSpeedX = 20;
  Run(n);
  EXPECT_EQ(p.state, 3);
  EXPECT_EQ(PlayerMucked, 1);
  EXPECT_EQ(PlayerSpeedX, 0);
  p.touching = 0;
  Run(n);
  EXPECT_EQ(PlayerMucked, 0);
  EXPECT_EQ(p.state, 2);
}

TEST_F(VehiclesTest, HoverColumnLiftsOnlyThePrincessUpToItsTop) {
  DemoPlayback = 0;  // the keys come from the keyboard
  int32_t h = Place(363, 300, 200, 0, 0);
  ObjectRecord& o = ObjectSlots[h];
  o.touching = -1;
  PlayerScreenY = 59;
  CameraY = 200;
  Run(h);
  EXPECT_EQ(o.state, 0);
  ActiveCharCopy = CHAR_LIRAE;
  SetScriptedKey(SCAN_UP, true);
  for (int i = 0; i < 100; i++) {
    Run(h);
  }
  EXPECT_EQ(o.state, 1);
  int32_t top = PlayerScreenY + CameraY;
  EXPECT_LE(top, 200);
  EXPECT_GE(top, 180);  // it overshoots a little and settles
  o.param2 = 1;         // no ceiling
  for (int i = 0; i < 20; i++) {
    Run(h);
  }
  EXPECT_LT(PlayerScreenY + CameraY, top - 20);
}

// Boarded as play meets it: the player walks into the cart, the draw pass
// finds the touch, and the ride sets off at a pixel a frame; a jump lifts the
// cart with the player.
TEST_F(VehiclesTest, CartBoardedInPlaySetsOffAndJumps) {
  StandPlayerAt(1000, 500);
  RunFrame();
  int32_t cart = Place(256, 980, 459, 7, 0);  // its bottom at the feet
  ObjectRecord& o = ObjectSlots[cart];
  RunFrame();
  EXPECT_EQ(o.state, 1) << "in view, waiting";
  RunFrame();
  EXPECT_EQ(o.state, 2) << "boarded on the touch the last frame drew";
  EXPECT_EQ(o.work1, 1);
  EXPECT_EQ(o.x, 981);
  EXPECT_EQ(PlayerBlock.TimerMode, 2);
  EXPECT_EQ(CameraX, 981 - 140);
  RunFrame();
  EXPECT_EQ(o.x, 982);
  EXPECT_EQ(o.y + 41, CameraY + PlayerHotY) << "its bottom at the feet";
  int32_t cameraY = CameraY;
  DemoPlayback = 0;  // the keys come from the keyboard
  SetScriptedKey(KeyJump, true);
  RunFrame();
  EXPECT_EQ(PlayerSpeedY, -5);
  EXPECT_EQ(CameraY, cameraY - 1);
  RunFrame();
  EXPECT_EQ(PlayerSpeedY, -5) << "one jump per landing";
  EXPECT_EQ(CameraY, cameraY - 1);
  PlayerBlock.TimerMode = 0;
}

// A patch nobody enters rises in 10 frames, waits 500 and dissolves in 10;
// one that the player walks into holds his feet 20 below its top, and on a
// stream carries him 4 pixels a frame.
TEST_F(VehiclesTest, MuckPatchTimesItsWaitAndHoldsThePlayerInPlay) {
  StandPlayerAt(1000, 500);
  RunFrame();
  int32_t lone = Place(355, 300, 300, 0, 0);
  ObjectRecord& o = ObjectSlots[lone];
  int frames = 0;
  while (o.state != 2 && frames < 1000) {
    RunFrame();
    frames++;
  }
  EXPECT_EQ(frames, 10 + 500);
  while (o.type == 355 && frames < 1000) {
    RunFrame();
    frames++;
  }
  EXPECT_EQ(frames, 10 + 500 + 10);

  for (int c = 0; c < 40; c++) {
    SetTileAtCell(16, c, 1);  // ground at y 512 under the stream
  }
  for (uint8_t p2 : {0, 2}) {
    SCOPED_TRACE(int(p2));
    StandPlayerAt(600, 500);
    // A drifting patch comes under the player as it finishes rising.
    int32_t m = Place(355, p2 == 2 ? 524 : 564, 488, 0, p2);
    ObjectRecord& patch = ObjectSlots[m];
    for (int f = 0; f < 12 && patch.state != 3; f++) {
      PlayerSpeedX = 20;
      RunFrame();
    }
    ASSERT_EQ(patch.state, 3);
    EXPECT_EQ(PlayerMucked, 1);
    EXPECT_EQ(PlayerSpeedX, 0);
    EXPECT_EQ(CameraY + PlayerHotY, patch.y + 20);
    int32_t x = patch.x, cameraX = CameraX;
    for (int f = 0; f < 5; f++) {
      RunFrame();
    }
    EXPECT_EQ(patch.state, 3);
    EXPECT_EQ(patch.x - x, p2 == 2 ? 20 : 0);
    EXPECT_EQ(CameraX - cameraX, p2 == 2 ? 20 : 0);
    FreeObject(m);
    PlayerMucked = 0;
  }
}

// In the column the princess floats: Up and Down speed her up two steps a
// frame, she slows by one, and the view moves by half her speed (rounded
// down) up to 3 or 4 pixels a frame either way.
TEST_F(VehiclesTest, HoverColumnSpeedsInPlay) {
  DemoPlayback = 0;  // the keys come from the keyboard
  ActiveCharCopy = CHAR_LIRAE;
  struct Case {
    int key;
    std::vector<int32_t> steps;  // CameraY moves, frame by frame
  } cases[] = {
      {SCAN_UP, {-1, -2, -2, -3, -3, -4, -3, -4}},
      {SCAN_DOWN, {1, 1, 2, 2, 3, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    StandPlayerAt(1000, 500);
    RunFrame();
    int32_t h = Place(363, 993, 400, 0, 1);  // no ceiling
    InitLevelObjects();
    RunFrame();  // drawn: the touch
    SetScriptedKey(c.key, true);
    std::vector<int32_t> steps;
    for (size_t f = 0; f < c.steps.size(); f++) {
      int32_t y = CameraY;
      RunFrame();
      steps.push_back(CameraY - y);
      EXPECT_EQ(CameraX, 993 - 153);
    }
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(ObjectSlots[h].state, 1);
    SetScriptedKey(c.key, false);
    FreeObject(h);
  }
}

}  // namespace
