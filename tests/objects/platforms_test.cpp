// Platforms and lifts: ranges and carrying, the falling platform, the
// elevator's keys, card lock, shaft and call, the transfer pair, the crusher's
// hurt zone, the crusher lift, the shuttle and its rider, the seesaw.
#include "objects/platforms.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>

#include "level/loadlevel.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/tilemap.h"
#include "objects/moverfixture.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

namespace {

using PlatformsTest = MoverFixture;

TEST_F(PlatformsTest, RangePlatformTurnsAtBothEndsAndCarriesItsRider) {
  int32_t p = Place(40, 100, 200, 3, 2);
  ObjectRecord& o = ObjectSlots[p];
  o.work1 = 100;
  o.work2 = 196;
  o.touching = -1;
  int32_t lo = o.x, hi = o.x;
  for (int i = 0; i < 200; i++) {
    int32_t x = o.x, camera = CameraX;
    Run(p);
    ASSERT_EQ(o.x - x, CameraX - camera) << i;
    ASSERT_EQ(o.x - x == 2 || o.x - x == -2, true) << i;
    lo = std::min(lo, o.x);
    hi = std::max(hi, o.x);
  }
  EXPECT_EQ(lo, 100);
  EXPECT_EQ(hi, 196);
}

TEST_F(PlatformsTest, FallingPlatformLocksInputUntilItLandsAndPuffsAway) {
  for (int c = 0; c < 40; c++) {
    SetTileAtCell(20, c, 1);
  }
  int32_t p = Place(40, 100, 400, 0, 5);
  ObjectRecord& o = ObjectSlots[p];
  o.touching = -1;
  Run(p);
  EXPECT_EQ(InputLockAll, -1);
  EXPECT_EQ(o.state, 250);
  int frames = 0;
  while (o.state == 250 && frames < 100) {
    EXPECT_EQ(InputLockAll, -1);
    Run(p);
    frames++;
  }
  EXPECT_EQ(o.state, 251);
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_GE(o.y + 32, 640);
  for (int i = 0; i < 99; i++) {
    Run(p);
  }
  EXPECT_EQ(o.type, 40);
  Run(p);
  EXPECT_EQ(o.type, 0);
}

class ElevatorTest : public MoverFixture {
 protected:
  void SetUp() override {
    MoverFixture::SetUp();
    ElevatorStopTile = 53;
    memset(PlayerBlock.AccessCards, 0, sizeof PlayerBlock.AccessCards);
    HudMessageTimer = 0;
  }
  // An elevator at (100, 320) with the player standing in it.
  int32_t Cabin(uint8_t p2) {
    int32_t e = Place(15, 100, 320, 0, p2);
    ObjectSlots[e].touching = -1;
    HotAt(150, 320 + 112);
    return e;
  }
};

TEST_F(ElevatorTest, CardLockRefusesAndBeepsOncePerPress) {
  int32_t e = Cabin(2);
  SetTile(116, 320, 53);
  SetScriptedKey(SCAN_UP, true);
  for (int i = 0; i < 3; i++) {
    Run(e);
  }
  EXPECT_EQ(ObjectSlots[e].y, 320);
  EXPECT_STREQ(HudMessageText, "ACCESS CARD LEVEL 2 REQUIRED TO OPERATE");
  EXPECT_EQ(TakeSounds(), std::vector<int>{50});
  SetScriptedKey(SCAN_UP, false);
  Run(e);
  SetScriptedKey(SCAN_UP, true);
  Run(e);
  EXPECT_EQ(TakeSounds(), std::vector<int>{50});
  // With the card it goes.
  PlayerBlock.AccessCards[1] = -1;
  Run(e);
  EXPECT_EQ(ObjectSlots[e].y, 316);
}

TEST_F(ElevatorTest, UpKeyDrivesItWhileTheProbeIsInTheShaft) {
  int32_t e = Cabin(0);
  for (int y = 256; y < 352; y += 32) {
    SetTile(116, y, 53);  // its own shaft cell and two above
  }
  SetScriptedKey(SCAN_UP, true);
  for (int i = 0; i < 40; i++) {
    Run(e);
    HotAt(150, ObjectSlots[e].y + 112);
  }
  EXPECT_EQ(ObjectSlots[e].y, 252);  // the probe at 252 left the shaft
  EXPECT_EQ(ObjectSlots[e].state, 1);
  SetScriptedKey(SCAN_UP, false);
  Run(e);
  EXPECT_EQ(ObjectSlots[e].state, 0);
  std::vector<int> sounds = TakeSounds();
  EXPECT_EQ(sounds.front(), 59);
  EXPECT_EQ(sounds.back(), 60);
}

TEST_F(ElevatorTest, CalledElevatorStopsAtTheFirstStepReachingItsGoal) {
  int32_t e = Place(412, 100, 320, 0, 0);
  ObjectRecord& o = ObjectSlots[e];
  o.state = 32;
  o.work4 = 310;
  o.work5 = 0;
  Run(e);
  EXPECT_EQ(o.state, 33);
  Run(e);
  Run(e);
  EXPECT_EQ(o.state, 33);
  Run(e);
  EXPECT_EQ(o.y, 308);
  EXPECT_EQ(o.state, 0);
}

TEST_F(PlatformsTest, TransferPairMovesThePlayerBothWaysAndUnpairedNoOne) {
  int32_t door = Place(32, 400, 300, 7, 0);
  int32_t exit = Place(33, 1200, 500, 7, 0);
  ObjectSlots[door].work2 = exit;
  ObjectSlots[exit].work2 = door;
  ObjectSlots[door].state = 2;
  ObjectSlots[door].touching = -1;
  SetScriptedKey(SCAN_UP, true);
  Run(door);
  EXPECT_EQ(CameraX, 1200 - 64);
  EXPECT_EQ(CameraY, 545);
  EXPECT_EQ(ObjectSlots[door].touching, 0);
  EXPECT_EQ(ObjectSlots[door].state, 3);  // its trigger closes the pair

  ObjectSlots[exit].state = 4;
  ObjectSlots[exit].touching = -1;
  Run(exit);
  EXPECT_EQ(CameraX, 320);
  EXPECT_EQ(CameraY, 255);

  // Without its partner a door stays a door.
  ObjectSlots[door].state = 2;
  ObjectSlots[door].touching = -1;
  ObjectSlots[door].work2 = -1;
  CameraX = CameraY = 0;
  Run(door);
  EXPECT_EQ(CameraX, 0);
  EXPECT_EQ(ObjectSlots[door].state, 2);
}

TEST_F(PlatformsTest, CrusherHurtsOnlyUnderItsLowerHalfWhileDropping) {
  struct Case {
    int32_t depth;
    uint8_t state;
    bool hurt, stand;
  } cases[] = {
      {49, 2, true, false}, {49, 1, false, false},  {48, 2, false, true},
      {10, 1, false, true}, {60, 255, false, true},
  };
  for (const Case& c : cases) {
    int32_t k = Place(92, 100, 300, 0, 0);
    ObjectRecord& o = ObjectSlots[k];
    o.state = c.state;
    o.work0 = c.state == 2 ? 1000 : 0;  // far from turning
    o.extBottom = 32;
    o.touching = -1;
    int32_t next = o.y + (c.state == 2 ? 12 : c.state == 1 ? -2 : 0);
    HotAt(130, next + c.depth);
    PlayerSpeedY = 3;
    PlayerSpeedX = 10;
    StandingOnObject = 0;
    Run(k);
    EXPECT_EQ(PlayerSpeedX == 0, c.hurt) << c.depth << " " << int(c.state);
    EXPECT_EQ(StandingOnObject == -1, c.stand) << c.depth << " " << int(c.state);
    FreeObject(k);
  }
}

TEST_F(PlatformsTest, CrusherLiftWallsItsTrailAndGoesAtItsLastMarker) {
  int32_t lift = Place(413, 64, 320, 4, 0);
  int32_t m1 = Place(242, 160, 320, 4, 0);
  Place(242, 160, 320, 9, 0);  // another key
  ObjectRecord& o = ObjectSlots[lift];
  o.work1 = m1;
  o.state = 0;
  Run(lift);
  EXPECT_EQ(GetTile(64, 336), 2);
  EXPECT_EQ(GetTile(64, 400), 2);
  for (int i = 0; i < 30 && o.type != 0; i++) {
    Run(lift);
  }
  EXPECT_EQ(GetTile(128, 336), 2);  // the trail behind it
  EXPECT_EQ(o.type, 0);
}

TEST_F(PlatformsTest, ShuttleCarriesABlockAndWaitsWithoutItsMarker) {
  int32_t m = Place(242, 100, 200, 3, 0);
  int32_t s = Place(263, 300, 100, 3, 0);
  ObjectRecord& o = ObjectSlots[s];
  o.work1 = m;
  o.work2 = 300;
  o.work3 = 100;
  int32_t block = Place(231, 0, 0, 0, 0);
  for (int i = 0; i < 80 && o.state < 2; i++) {
    Run(s);
  }
  EXPECT_EQ(o.x, 100);
  EXPECT_EQ(o.y, 200);
  Run(s);
  EXPECT_EQ(ShuttleActiveType, 263);
  ObjectSlots[block].x = o.x + 30;
  ObjectSlots[block].y = o.y + 20;
  Run(block);
  EXPECT_EQ(ObjectSlots[block].x, o.x + 43 - 16);
  EXPECT_EQ(ObjectSlots[block].y, o.y + 16);

  int32_t lone = Place(263, 500, 100, 8, 0);
  ObjectSlots[lone].work1 = -1;
  Run(lone);
  EXPECT_EQ(ObjectSlots[lone].x, 500);
}

TEST_F(PlatformsTest, SeesawThrowsThePlayerAsFastAsItLanded) {
  int32_t s = Place(195, 100, 300, 0, 0);
  ObjectRecord& o = ObjectSlots[s];
  o.touching = -1;
  HotAt(130, 305);  // 110 from the pivot end
  PlayerSpeedY = 15;
  Run(s);
  EXPECT_EQ(o.state, 1);
  EXPECT_EQ(o.angle, 244);
  EXPECT_EQ(TakeSounds(), std::vector<int>{118});
  o.touching = 0;
  int frames = 0;
  while (o.state == 1 && frames < 10) {
    Run(s);
    frames++;
  }
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(PlayerSpeedY, -15);
  EXPECT_EQ(TakeSounds(), std::vector<int>{65});
}

}  // namespace
