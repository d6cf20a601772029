// Blocks as play meets them: the player walks into them or lands on them
// where the draw pass finds the touch, and whole frames of the passes run.
// How far a push moves a crate, the depths they hold the player at, the
// floor switch held and let go, the float that carries the player.
#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/levelsetup.h"
#include "level/player.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "objects/blocks.h"
#include "objects/moverfixture.h"
#include "objects/playerspot.h"

namespace {

class BlockPlayTest : public MoverFixture {
 protected:
  void SetUp() override {
    MoverFixture::SetUp();
    PushSoundCounter = PushSoundCounter2 = 0;
    SwitchBlockHeld = SwitchBlockHeldNow = 0;
    TriggerToggle = 0;
    for (int c = 0; c < 40; c++) {
      SetTileAtCell(20, c, 1);  // the ground at y 640
    }
  }
  void TearDown() override {
    PushSoundCounter = PushSoundCounter2 = 0;
    MoverFixture::TearDown();
  }
};

// Walked into, the crate goes a pixel a frame ahead of the player, with the
// push sound on the first frame of every 35; landed on, it holds the player
// 26 below its top.
TEST_F(BlockPlayTest, PushCrateMovesAPixelAFrameAndHoldsThePlayerOnTop) {
  StandPlayerAt(1000, 620);
  RunFrame();
  int32_t c = Place(128, 1030, 544, 0, 0);  // on the ground, just ahead
  InitLevelObjects();
  const ObjectRecord& o = ObjectSlots[c];
  int firstPush = 0;
  std::vector<int> sounds;
  for (int f = 1; f <= 45; f++) {
    int32_t x = o.x;
    PlayerSpeedX = 10;
    CameraX += 2;  // walking right
    RunFrame();
    if (o.x != x) {
      EXPECT_EQ(o.x - x, 1) << f;
      firstPush = firstPush == 0 ? f : firstPush;
    } else {
      EXPECT_EQ(firstPush, 0) << f << ": a push on every frame once it starts";
    }
    for (int id : TakeSounds()) {
      if (id == 36) {
        sounds.push_back(f);
      }
    }
  }
  ASSERT_GT(firstPush, 0);
  EXPECT_EQ(o.x, 1030 + 46 - firstPush);
  EXPECT_EQ(CameraX + PlayerHotX, o.x - 24) << "held at its side";
  EXPECT_EQ(sounds, (std::vector<int>{firstPush, firstPush + 35}));

  PlayerSpeedX = 0;
  StandPlayerAt(o.x + 32, o.y + 10);
  for (int f = 0; f < 3; f++) {
    PlayerSpeedY = 3;
    RunFrame();
  }
  EXPECT_EQ(CameraY + PlayerHotY, o.y + 26);
  EXPECT_EQ(StandingOnObject, -1);
}

// Stood on, the floor switch fires its group and holds the player 112 below
// its top; stepped off, it fires again.
TEST_F(BlockPlayTest, FloorSwitchPressedAndLetGoInPlay) {
  StandPlayerAt(1000, 624);
  RunFrame();
  int32_t sw = Place(130, 936, 508, 9, 0);
  int32_t companion = Place(130, 2000, 508, 9, 1);
  InitLevelObjects();
  RunFrame();
  PlayerSpeedY = 0;  // standing on it
  RunFrame();
  EXPECT_EQ(ObjectSlots[sw].state, 1);
  EXPECT_EQ(ObjectSlots[companion].state, 1) << "its group fired";
  RunFrame();
  EXPECT_EQ(CameraY + PlayerHotY, 508 + 112);
  StandPlayerAt(1200, 620);
  RunFrame();
  RunFrame();
  EXPECT_EQ(ObjectSlots[sw].state, 0);
  EXPECT_EQ(ObjectSlots[companion].state, 0) << "its group fired again";
}

// Landed on, the wide sinking block holds the player on its top and carries
// him 3 pixels a frame as it drifts on the lava.
TEST_F(BlockPlayTest, WideSinkingBlockCarriesThePlayerAsItDrifts) {
  ResetLevelFixture(80, 40);
  Cellset = 7;  // tile 2 is lava
  for (int r = 19; r < 22; r++) {
    for (int c = 0; c < 80; c++) {
      SetTileAtCell(r, c, 2);
    }
  }
  StandPlayerAt(1000, 600);
  RunFrame();
  int32_t b = Place(385, 952, 597, 0, 0);  // resting on the lava at y 608
  InitLevelObjects();
  const ObjectRecord& o = ObjectSlots[b];
  for (int f = 0; f < 3; f++) {
    PlayerSpeedY = 3;
    RunFrame();
  }
  ASSERT_NE(o.state, 128) << "woken by the landing";
  for (int f = 0; f < 5; f++) {
    int32_t x = o.x, cameraX = CameraX;
    PlayerSpeedY = 3;
    RunFrame();
    EXPECT_EQ(o.x - x, 3) << f;
    EXPECT_EQ(CameraX - cameraX, 3) << f << ": carried along";
    EXPECT_EQ(CameraY + PlayerHotY, o.y) << f;
  }
}

}  // namespace
