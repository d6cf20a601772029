// Warp doors and elevator doors: one warp per press, a locked partner that
// opens, the elevator's ride timeline and its unpaired and right-panel forms.
#include <gtest/gtest.h>

#include <vector>

#include "level/pickups.h"
#include "level/player.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "objects/familyfixture.h"
#include "objects/objs.h"
#include "objects/playerspot.h"
#include "shell/gameconfig.h"

namespace {

class WarpTest : public FamilyTest {
 protected:
  // One update of every object in slot order.
  void RunAll() {
    for (int32_t s = 0; s < ObjectCount; s++) {
      if (ObjectSlots[s].type != 0 && SpriteRecords[ObjectSlots[s].type].behaviour != nullptr) {
        Run(s);
      }
    }
  }
};

TEST_F(WarpTest, OneWarpPerPressAndBack) {
  int32_t a = Make(309, 400, 300, 2, 1);
  int32_t b = Make(309, 1000, 600, 2, 1);
  SetUpAll();
  EXPECT_EQ(ObjectSlots[a].frame, 2);
  Touch(a);
  Touch(b);  // the player lands in the partner's doorway
  CameraX = CameraY = 0;
  HoldUp(true);
  Run(a);
  EXPECT_EQ(CameraX, 1000 - 125);
  EXPECT_EQ(CameraY, 600 - 57);
  for (int i = 0; i < 10; i++) {
    Run(a);
    Run(b);
  }
  EXPECT_EQ(CameraX, 1000 - 125);  // still held: no warp back
  HoldUp(false);
  Run(a);
  Run(b);
  HoldUp(true);
  Run(b);
  EXPECT_EQ(CameraX, 400 - 125);
  EXPECT_EQ(CameraY, 300 - 57);
}

TEST_F(WarpTest, LockedPartnerOpensInTwentyFrames) {
  int32_t a = Make(309, 400, 300, 2, 1);
  int32_t locked = Make(309, 1000, 600, 2, 0);
  int32_t mirror = Make(309, 1400, 600, 2, 2);  // shows its partner's frame
  SetUpAll();
  Touch(locked);
  HoldUp(true);
  Run(locked);
  EXPECT_EQ(CameraX, 0);  // locked: goes nowhere
  Touch(a);
  Run(a);
  EXPECT_EQ(ObjectSlots[locked].state, 1);
  for (int i = 0; i < 19; i++) {
    Run(locked);
  }
  EXPECT_EQ(ObjectSlots[locked].frame, 1);
  EXPECT_EQ(ObjectSlots[locked].param2, 0);
  Run(locked);
  EXPECT_EQ(ObjectSlots[locked].frame, 2);
  EXPECT_EQ(ObjectSlots[locked].param2, 1);
  EXPECT_EQ(ObjectSlots[locked].state, 0);
  ObjectSlots[a].frame = 1;
  Run(mirror);
  EXPECT_EQ(ObjectSlots[mirror].frame, 1);
  // A door alone carries no one.
  int32_t lone = Make(309, 2000, 600, 7, 1);
  SetUpAll();
  CameraX = CameraY = 0;
  HoldUp(false);
  Run(lone);
  HoldUp(true);
  Touch(lone);
  Run(lone);
  EXPECT_EQ(CameraX, 0);
}

TEST_F(WarpTest, ElevatorRideTimeline) {
  int32_t left = Make(418, 320, 320, 3, 0);
  int32_t partner = Make(418, 960, 1024, 3, 0);
  SetUpAll();
  int32_t right = ObjectSlots[left].work1;
  int32_t partnerRight = ObjectSlots[partner].work1;
  ASSERT_GT(right, partner);
  EXPECT_EQ(GetTile(320 + 16, 320 + 16), 42);
  EXPECT_EQ(GetTile(320 + 80, 320 + 80), 42);
  CameraX = 100;
  CameraY = 200;
  Touch(left);
  HoldUp(true);
  std::vector<int> cameraMoves;
  int hiddenFrom = 0;
  for (int frame = 1; frame <= 250; frame++) {
    int32_t cx = CameraX;
    RunAll();
    if (CameraX != cx) {
      cameraMoves.push_back(frame);
    }
    if (PlayerBlock.Hidden && hiddenFrom == 0) {
      hiddenFrom = frame;
    }
    const ObjectRecord& l = ObjectSlots[left];
    const ObjectRecord& r = ObjectSlots[right];
    if (frame == 1) {
      EXPECT_EQ(l.state, 1);
      EXPECT_EQ(InputLockAll, -1);
      EXPECT_EQ(Played(), std::vector<int>{64});
    }
    if (frame == 25) {
      EXPECT_EQ(l.overrideWidth, 48);  // halfway open
      EXPECT_EQ(r.x, 320 + 32 + 50);   // the right panel leads by a frame
    }
    if (frame == 49) {
      EXPECT_EQ(l.state, 2);
      EXPECT_EQ(l.overrideWidth, 0);
      EXPECT_EQ(l.param2, 2);  // now drawn over the player
      EXPECT_EQ(r.param2, 3);
      EXPECT_EQ(r.x, 320 + 32 + 94);
    }
    if (frame == 97) {
      EXPECT_EQ(l.state, 3);
      EXPECT_EQ(r.state, 0);
      EXPECT_EQ(r.param2, 1);
      EXPECT_EQ(r.x, 320 + 32);
      EXPECT_EQ(InputLockAll, -1);
    }
    if (frame == 98) {
      EXPECT_EQ(CameraX, 960 - 112);
      EXPECT_EQ(CameraY, 1024 - 52);
      EXPECT_EQ(PlayerBlock.Hidden, 0);
      EXPECT_EQ(InputLockAll, 0);
      EXPECT_EQ(ObjectSlots[partner].state, 4);
      EXPECT_EQ(ObjectSlots[partnerRight].state, 4);
      EXPECT_EQ(ObjectSlots[partnerRight].param2, 3);
    }
    Touch(left, false);
  }
  EXPECT_EQ(cameraMoves, std::vector<int>{98});
  EXPECT_EQ(hiddenFrom, 97);
  for (int32_t s : {left, right, partner, partnerRight}) {
    EXPECT_EQ(ObjectSlots[s].state, 0);
    EXPECT_EQ(ObjectSlots[s].param2 & 2, 0);
  }
}

TEST_F(WarpTest, ElevatorWaitsForADownPlayer) {
  int32_t left = Make(418, 320, 320, 3, 0);
  Make(418, 960, 1024, 3, 0);
  SetUpAll();
  FireTrigger(3);  // a fired door carries the player from wherever
  PlayerDown = -1;
  for (int i = 0; i < 200; i++) {
    RunAll();
  }
  EXPECT_EQ(ObjectSlots[left].state, 3);
  EXPECT_EQ(CameraX, 0);
  PlayerDown = 0;
  RunAll();
  EXPECT_EQ(CameraX, 960 - 112);
}

TEST_F(WarpTest, RightPanelsAndUnpairedDoorsCarryNoOne) {
  // A sentinel in slot 0: a link read from a right panel would land here.
  int32_t sentinel = Make(20, 5000, 5000, 1, 0);
  ASSERT_EQ(sentinel, 0);
  int32_t lone = Make(420, 320, 320, 9, 0);
  SetUpAll();
  int32_t right = ObjectSlots[lone].work1;
  CameraX = 100;
  CameraY = 200;
  FireTrigger(0);  // right panels carry tag 0
  FireTrigger(9);
  EXPECT_EQ(ObjectSlots[right].state, 1);
  EXPECT_EQ(ObjectSlots[lone].state, 1);
  for (int i = 0; i < 300; i++) {
    RunAll();
    EXPECT_EQ(CameraX, 100);
    EXPECT_EQ(CameraY, 200);
    EXPECT_EQ(PlayerBlock.Hidden, 0);
  }
  EXPECT_EQ(ObjectSlots[right].state, 0);
  EXPECT_EQ(ObjectSlots[right].param2, 1);
  EXPECT_EQ(ObjectSlots[lone].state, 0);
  EXPECT_EQ(ObjectSlots[lone].param2, 0);
  EXPECT_EQ(ObjectSlots[0].state, 0);
  EXPECT_EQ(ObjectSlots[0].param2, 0);
  // Entered with Up, an unpaired door does not open.
  Touch(lone);
  HoldUp(true);
  RunAll();
  EXPECT_EQ(ObjectSlots[lone].state, 0);
  EXPECT_EQ(InputLockAll, 0);
}

// Met as play meets them: Up in a warp door puts the player 125 left of and
// 57 above its partner, where he stands in that doorway; the elevator door
// takes him in over 48 frames, closes over 48 and lets him out 112 left of
// and 52 above its partner.
TEST_F(WarpTest, WarpAndElevatorDoorsMetInPlay) {
  SizeFromTable(309);
  SizeFromTable(418);
  StandPlayerAt(1000, 600);
  RunFrame();
  int32_t a = Make(309, 968, 510, 2, 1);
  int32_t b = Make(309, 2000, 800, 2, 1);
  SetUpAll();
  RunFrame();
  HoldUp(true);
  RunFrame();
  EXPECT_EQ(CameraX, 2000 - 125);
  EXPECT_EQ(CameraY, 800 - 57);
  for (int f = 0; f < 5; f++) {
    RunFrame();
  }
  EXPECT_EQ(CameraX, 2000 - 125) << "one warp per press";
  EXPECT_NE(ObjectSlots[b].touching, 0);
  HoldUp(false);
  RunFrame();
  HoldUp(true);
  RunFrame();
  EXPECT_EQ(CameraX, 968 - 125) << "and back";
  HoldUp(false);
  FreeObject(a);
  FreeObject(b);

  StandPlayerAt(3048, 690);
  RunFrame();
  int32_t left = Make(418, 3000, 608, 3, 0);
  int32_t partner = Make(418, 4000, 1024, 3, 0);
  SetUpAll();
  RunFrame();  // drawn: the touch
  HoldUp(true);
  int frames = 0, hiddenAt = 0;
  while (CameraX == 3048 - 160 && frames < 200) {
    RunFrame();
    frames++;
    if (hiddenAt == 0 && PlayerBlock.Hidden) {
      hiddenAt = frames;
    }
  }
  HoldUp(false);
  EXPECT_EQ(hiddenAt, 48 + 48 + 1);
  EXPECT_EQ(frames, 48 + 48 + 2);
  EXPECT_EQ(CameraX, ObjectSlots[partner].x - 112);
  EXPECT_EQ(CameraY, ObjectSlots[partner].y - 52);
  EXPECT_EQ(PlayerBlock.Hidden, 0);
  EXPECT_EQ(ObjectSlots[left].state, 0);
  InputLockAll = 0;
}

}  // namespace
