// Blocks as play meets them: the player walks into them or lands on them
// where the draw pass finds the touch, and whole frames of the passes run.
// How far a push moves a crate, the depths they hold the player at, the
// floor switch held and let go, the float that carries the player.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/levelsetup.h"
#include "level/player.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "objects/blocks.h"
#include "objects/motionchecks.h"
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
    int32_t x = o.x, y = o.y, cameraX = CameraX;
    PlayerSpeedY = 3;
    RunFrame();
    EXPECT_EQ(o.x - x, 3) << f;
    EXPECT_EQ(CameraX - cameraX, 3) << f << ": carried along";
    EXPECT_EQ(CameraY + PlayerHotY, o.y) << f;
    EXPECT_EQ(y - o.y, y >= 593 ? 1 : 0) << f << ": floats up a pixel a frame";
  }
  EXPECT_EQ(o.y, 592) << "floating at the surface";
}

// Each block holds a player landing on it at its own depth below its top:
// the item crate 2, the push crate 26 (also afloat on lava), the floor
// switch's companion once raised 112, the small sinking block 0.
TEST_F(BlockPlayTest, BlocksHoldTheLandingPlayerAtTheirDepth) {
  struct Case {
    const char* name;
    uint16_t type;
    uint8_t param1, param2, state;
    int32_t y, depth;
    uint8_t cellset, ground;  // the tiles under it, at y 640
  } cases[] = {
      {"item crate", 12, 0, 1, 0, 596, 2, 0, 1},
      {"push crate", 128, 0, 0, 0, 572, 26, 0, 1},
      {"push crate afloat", 128, 0, 0, 1, 572, 26, 7, 2},  // tile 2 of set 7 is lava
      {"raised companion block", 130, 9, 1, 1, 486, 112, 0, 1},
      {"small sinking block", 217, 0, 0, 0, 598, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetLevelFixture(80, 40);
    Cellset = c.cellset;
    for (int col = 0; col < 80; col++) {
      SetTileAtCell(20, col, c.ground);
    }
    StandPlayerAt(1000, 600);
    RunFrame();
    int32_t slot = Place(c.type, 980, c.y, c.param1, c.param2);
    InitLevelObjects();
    ObjectSlots[slot].state = c.state;
    for (int f = 0; f < 3; f++) {
      PlayerSpeedY = 3;
      RunFrame();
    }
    EXPECT_EQ(CameraY + PlayerHotY, ObjectSlots[slot].y + c.depth);
    EXPECT_EQ(StandingOnObject, -1);
    if (c.type == 128) {
      EXPECT_EQ(ObjectSlots[slot].state, c.state) << "still resting, or still afloat";
    }
  }
}

// A player inside the glass pane or the floor switch (not standing on it) is
// put out of the side he came from: left of its middle (8 or 64 pixels in)
// moving right, out on the left; right of it moving left, out on the right.
TEST_F(BlockPlayTest, GlassAndSwitchPutThePlayerOutByTheirMiddle) {
  struct Case {
    uint16_t type;
    int32_t along, speed, hotAfter;  // from its x
  } cases[] = {
      {133, 7, 6, -24}, {133, 8, 6, 8},   {133, 9, -6, 16 + 24}, {133, 8, -6, 8},
      {130, 63, 6, 0},  {130, 64, 6, 64}, {130, 65, -6, 128},    {130, 64, -6, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " at " << c.along << " speed " << c.speed);
    StandPlayerAt(1000, 600);
    RunFrame();
    int32_t slot = Place(c.type, 1000 - c.along, 540, 9, 0);
    InitLevelObjects();
    RunFrame();
    PlayerSpeedX = c.speed;
    PlayerSpeedY = 4;  // not standing on it
    RunFrame();
    EXPECT_EQ(CameraX + PlayerHotX, 1000 - c.along + c.hotAfter);
    FreeObject(slot);
  }
  PlayerSpeedX = PlayerSpeedY = 0;
}

// A loose crate drops 2 pixels a frame until the ground is under it; a small
// sinking block falls ever faster, at most 20 a frame.
TEST_F(BlockPlayTest, LooseCrateAndSinkingBlockFallSpeeds) {
  int32_t crate = Place(12, 300, 500, 255, 0);
  InitLevelObjects();
  std::vector<int32_t> steps;
  for (int f = 0; f < 80; f++) {
    int32_t y = ObjectSlots[crate].y;
    Run(crate);
    steps.push_back(ObjectSlots[crate].y - y);
  }
  EXPECT_EQ(std::vector<int32_t>(steps.begin(), steps.begin() + 54), std::vector<int32_t>(54, 2));
  EXPECT_EQ(ObjectSlots[crate].y + 32, 608 + 32) << "down to the ground at 640";

  int32_t block = Place(217, 600, 0, 0, 0);
  int32_t fastest = 0;
  for (int f = 0; f < 100 && ObjectSlots[block].state != 255; f++) {
    int32_t y = ObjectSlots[block].y;
    Run(block);
    fastest = std::max(fastest, ObjectSlots[block].y - y);
  }
  EXPECT_EQ(fastest, 20);

  // The push crate and a push block dropped with nothing below: faster by a
  // pixel every second frame up to 20 a frame, and held there.
  for (uint16_t type : {128, 231}) {
    SCOPED_TRACE(type);
    int32_t s = Place(type, 900, -600, 0, 0);  // far above the ground at 640
    std::vector<int32_t> falls;
    for (int f = 0; f < 60; f++) {
      int32_t y = ObjectSlots[s].y;
      Run(s);
      falls.push_back(ObjectSlots[s].y - y);
    }
    ExpectTopHeldFrom(falls, 20, 45);
  }
}

}  // namespace
