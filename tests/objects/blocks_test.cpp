// Blocks and breakables: debris and particles in the generator's order, the
// crate's contents, the push crate's break and float, the switch block's
// hold in both slot orders, the settling glass pane, the push block's swap,
// the sinking blocks on liquid.
#include "objects/blocks.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>

#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "objects/moverfixture.h"
#include "shell/random.h"

namespace {

class BlocksTest : public MoverFixture {
 protected:
  void SetUp() override {
    MoverFixture::SetUp();
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    SwitchBlockHeld = SwitchBlockHeldNow = 0;
  }
  void TearDown() override {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    PlayerInvincible = 0;
    MoverFixture::TearDown();
  }
  void Floor(int row, uint8_t tile) {
    for (int c = 0; c < 40; c++) {
      SetTileAtCell(row, c, tile);
    }
  }
};

TEST_F(BlocksTest, PushCrateLandsAndBreaksIntoDebrisDrawnInOrder) {
  Floor(10, 1);  // y 320
  int32_t c = Place(128, 100, 220, 0, 0);
  ObjectRecord& o = ObjectSlots[c];
  o.work0 = 12;  // falling: the next step of 6 reaches the floor
  Srand(1234);
  Run(c);
  EXPECT_EQ(o.state, 255);
  EXPECT_EQ(o.frame, 1);
  EXPECT_EQ(o.y + 96, 320);
  EXPECT_EQ(TakeSounds(), std::vector<int>{117});
  Srand(1234);
  for (int i = 0; i < 30; i++) {
    Rand();  // the mode
    int32_t r2 = Rand();
    int32_t r3 = Rand();
    const ProjectileSlot& p = ProjectileSlots[i];
    ASSERT_EQ(p.type, 131) << i;
    EXPECT_EQ(p.x, 108);
    EXPECT_EQ(p.y, 320);
    EXPECT_EQ(p.vx, 3 - r3 % 6) << i;
    EXPECT_EQ(p.vy, -(r2 % 4) - 8) << i;
  }
  EXPECT_EQ(ProjectileSlots[30].type, 0);
}

TEST_F(BlocksTest, BreakableBlockParticlesTakeFiveDrawsEach) {
  int32_t b = Place(216, 320, 100, 0, 1);
  ObjectSlots[b].hitByShot = 1;
  Srand(99);
  Run(b);
  EXPECT_EQ(ObjectSlots[b].type, 0);
  EXPECT_EQ(GetTile(336, 116), 71);
  EXPECT_EQ(GetTile(368, 116), 72);
  Srand(99);
  for (int i = 0; i < 15; i++) {
    Rand();
    int32_t r2 = Rand();
    int32_t r3 = Rand();
    int32_t r4 = Rand();
    int32_t r5 = Rand();
    const ProjectileSlot& p = ProjectileSlots[i];
    ASSERT_EQ(p.type, -2) << i;
    EXPECT_EQ(p.x, 320 + r5 % 64) << i;
    EXPECT_EQ(p.y, 100 + r4 % 32) << i;
    EXPECT_EQ(p.vx, r3 % 2 - 5) << i;
    EXPECT_EQ(p.vy, r2 % 4 - 2) << i;
  }
}

TEST_F(BlocksTest, CrateReleasesItsContentsUnlessThePlayerRises) {
  int32_t c = Place(12, 100, 100, 3, 4);
  ObjectRecord& o = ObjectSlots[c];
  o.touching = -1;
  PlayerInvincible = -1;
  PlayerSpeedY = -4;
  Run(c);
  EXPECT_EQ(o.frame, 0);
  EXPECT_EQ(o.hitPoints, 1);
  PlayerSpeedY = 0;
  Run(c);
  EXPECT_EQ(o.frame, 1);
  int32_t box = -1;
  for (int32_t s = 0; s < ObjectCount; s++) {
    if (ObjectSlots[s].type == 125) {
      box = s;
    }
  }
  ASSERT_GE(box, 0);
  EXPECT_EQ(ObjectSlots[box].x, 106);
  EXPECT_EQ(ObjectSlots[box].y, 107);
  EXPECT_EQ(ObjectSlots[box].param1, 3);
  EXPECT_EQ(ObjectSlots[box].param2, 4);
  // A loose crate goes altogether.
  int32_t loose = Place(12, 200, 100, 255, 2);
  ObjectSlots[loose].touching = -1;
  Floor(4, 1);
  Run(loose);
  EXPECT_EQ(ObjectSlots[loose].type, 0);
}

TEST_F(BlocksTest, PushCrateMovesWithThePushAndFloatsOnLava) {
  Floor(10, 1);
  int32_t c = Place(128, 100, 224, 0, 0);  // resting on the floor
  ObjectRecord& o = ObjectSlots[c];
  o.touching = -1;
  HotAt(90, 300);
  PlayerSpeedX = 10;
  Run(c);
  EXPECT_EQ(o.x, 101);
  EXPECT_EQ(PlayerPushing, -1);
  EXPECT_EQ(TakeSounds(), std::vector<int>{36});

  Cellset = 7;  // tile 2 is lava
  ResetLevelFixture(40, 40);
  Cellset = 7;
  Floor(10, 2);
  int32_t f = Place(128, 100, 200, 0, 0);
  ObjectRecord& g = ObjectSlots[f];
  for (int i = 0; i < 40 && g.state == 0; i++) {
    Run(f);
  }
  EXPECT_EQ(g.state, 1);
  EXPECT_EQ(TakeSounds().back(), 95);
  g.touching = -1;
  HotAt(130, 230);
  int32_t x = g.x, camera = CameraX;
  Run(f);
  EXPECT_EQ(g.x, x + 2);
  EXPECT_EQ(CameraX, camera + 2);
  EXPECT_EQ(StandingOnObject, -1);
}

TEST_F(BlocksTest, CompanionHoldsTheFloorSwitchInEitherSlotOrder) {
  for (bool switchFirst : {true, false}) {
    ResetLevelFixture(40, 40);
    SwitchBlockHeld = SwitchBlockHeldNow = 0;
    int32_t first = Place(130, switchFirst ? 0 : 150, 29, 7, switchFirst ? 0 : 1);
    int32_t second = Place(130, switchFirst ? 150 : 0, 29, 7, switchFirst ? 1 : 0);
    ObjectRecord& sw = ObjectSlots[switchFirst ? first : second];
    ObjectRecord& comp = ObjectSlots[switchFirst ? second : first];
    HotAt(60, 141);
    auto frame = [&](bool onSwitch, bool onCompanion) {
      sw.touching = onSwitch ? -1 : 0;
      comp.touching = onCompanion ? -1 : 0;
      PlayerSpeedY = 0;
      ObjUpdateAll();
    };
    frame(true, false);
    EXPECT_EQ(sw.state, 1);
    EXPECT_EQ(comp.state, 1);  // the switch's trigger raised it
    frame(true, true);
    frame(false, true);
    frame(false, true);
    EXPECT_EQ(sw.state, 1) << switchFirst;
    frame(false, false);
    EXPECT_EQ(sw.state, 1) << switchFirst;
    frame(false, false);
    EXPECT_EQ(sw.state, 0) << switchFirst;
    EXPECT_EQ(comp.state, 0) << switchFirst;  // released: lowered again
  }
}

TEST_F(BlocksTest, SettlingGlassIsLiftedOntoTheGroundAndNeverBreaks) {
  Floor(10, 1);
  int32_t g = Place(133, 100, 240, 0, 127);  // bottom at 336, in the floor
  ObjectRecord& o = ObjectSlots[g];
  o.touching = -1;
  PlayerInvincible = -1;
  Run(g);
  EXPECT_EQ(o.y + 96, 320);
  Run(g);
  EXPECT_EQ(o.type, 133);
  EXPECT_EQ(o.state, 0);
  EXPECT_EQ(o.hitPoints, 1);
}

TEST_F(BlocksTest, LargePushBlockOnTileSixteenTurnsSmall) {
  SetTile(100, 100, 16);
  int32_t b = Place(226, 100, 100, 0, 0);
  Run(b);
  EXPECT_EQ(ObjectSlots[b].type, 0);
  int32_t small = ObjectCount - 1;
  EXPECT_EQ(ObjectSlots[small].type, 231);
  EXPECT_EQ(ObjectSlots[small].x, 100);
  EXPECT_EQ(ObjectSlots[small].y, 100);
}

TEST_F(BlocksTest, SinkingBlocksFloatUpAndOnlyTheWideOneCarries) {
  for (uint16_t type : {217, 385}) {
    ResetLevelFixture(40, 40);
    Cellset = type == 217 ? 0 : 7;  // where tile 2 is lava, not ground
    uint8_t liquid = type == 217 ? 77 : 2;
    for (int r = 5; r < 10; r++) {
      for (int c = 0; c < 40; c++) {
        SetTileAtCell(r, c, liquid);
      }
    }
    int32_t b = Place(type, 100, 170, 0, 0);  // deep in the liquid
    ObjectRecord& o = ObjectSlots[b];
    o.state = 0;
    for (int i = 0; i < 30; i++) {
      Run(b);
    }
    EXPECT_EQ(o.y, 144) << type;  // floated up to the surface at 160
    EXPECT_EQ(o.x, 190) << type;
    o.touching = -1;
    HotAt(120, 144);
    int32_t camera = CameraX;
    Run(b);
    EXPECT_EQ(CameraX - camera, type == 385 ? 3 : 0) << type;
  }
}

}  // namespace
