// Platforms and lifts: ranges and carrying, the falling platform, the
// elevator's keys, card lock, shaft and call, the transfer pair, the crusher's
// hurt zone, the crusher lift, the shuttle and its rider, the seesaw.
#include "objects/platforms.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "level/levelsetup.h"
#include "level/loadlevel.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "objects/moverfixture.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

namespace {

class PlatformsTest : public MoverFixture {
 protected:
  // A crusher lift at (x, y) set off toward its marker of key 4 at (mx, y);
  // the marker's slot in *marker.
  int32_t StartedLift(int32_t x, int32_t y, int32_t mx, int32_t* marker) {
    int32_t lift = Place(413, x, y, 4, 0);
    *marker = Place(242, mx, y, 4, 0);
    ObjectSlots[lift].work1 = *marker;
    ObjectSlots[lift].state = 0;
    return lift;
  }
};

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
  struct Case {
    int32_t goal, below;  // where it is called to, and whether below it
    int32_t stop;
    int steps;
  } cases[] = {{310, 0, 308, 3}, {312, 0, 312, 2}, {330, 1, 332, 3}, {328, 1, 328, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goal);
    int32_t e = Place(412, 100, 320, 0, 0);
    ObjectRecord& o = ObjectSlots[e];
    o.state = 32;
    o.work4 = c.goal;
    o.work5 = c.below;
    Run(e);
    EXPECT_EQ(o.state, 33);
    for (int step = 1; step < c.steps; step++) {
      Run(e);
      EXPECT_EQ(o.state, 33);
    }
    Run(e);
    EXPECT_EQ(o.y, c.stop);
    EXPECT_EQ(o.state, 0);
    FreeObject(e);
  }
}

// Driven by the keys or called, the fast elevator's start, run and stop
// sounds all play higher; the others' at the recorded pitch.
TEST_F(ElevatorTest, FastElevatorSoundsHigherFromStartToStop) {
  struct Case {
    uint8_t p2;
    int frequency;
  } cases[] = {{5, 1500}, {0, 1000}};
  for (int y = 192; y < 352; y += 32) {
    SetTile(116, y, 53);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.p2));
    int32_t e = Cabin(c.p2);
    ObjectRecord& o = ObjectSlots[e];
    SetScriptedKey(SCAN_UP, true);
    Run(e);
    Run(e);
    SetScriptedKey(SCAN_UP, false);
    Run(e);
    ASSERT_EQ(o.state, 0);
    ASSERT_LT(o.y, 320);
    o.touching = 0;
    o.state = 32;
    o.work4 = 320;
    o.work5 = 1;
    for (int i = 0; i < 20 && o.state != 0; i++) {
      Run(e);
    }
    ASSERT_EQ(o.state, 0);
    std::vector<int> ids;
    for (const HeardSound& h : TakeSoundsWithFrequency()) {
      ids.push_back(h.id);
      EXPECT_EQ(h.frequency, c.frequency) << h.id;
    }
    EXPECT_EQ(ids, (std::vector<int>{59, 58, 60, 59, 58, 60}));
    FreeObject(e);
  }
}

// Called from its own height, whichever way the last call sent it: it stays,
// however often it is called.
TEST_F(ElevatorTest, CalledFromItsOwnHeightItStaysPut) {
  struct Case {
    uint16_t type;
    int32_t lastCaller;  // the call before sets its direction
  } cases[] = {{15, 100}, {15, 600}, {412, 100}, {412, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.lastCaller);
    int32_t e = Place(c.type, 100, 320, 7, 0);
    int32_t caller = Place(84, 400, c.lastCaller, 0, 0);
    ObjectRecord& o = ObjectSlots[e];
    CurrentObject = caller;
    FireTrigger(7);
    CurrentObject = -1;
    o.state = 0;  // the lift never went: only its direction stays
    ObjectSlots[caller].y = 320;
    for (int call = 0; call < 5; call++) {
      CurrentObject = caller;
      FireTrigger(7);
      CurrentObject = -1;
      Run(e);
      Run(e);
      EXPECT_EQ(o.state, 0) << call;
      EXPECT_EQ(o.y, 320) << call;
    }
    FreeObject(e);
    FreeObject(caller);
  }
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
  KeepPlayer keep;
  struct Case {
    int32_t depth;
    uint8_t state;
    int32_t speedY;
    bool hurt, stand;
  } cases[] = {
      {49, 2, 3, true, false}, {49, 2, -3, true, false}, {49, 1, 3, false, false},
      {48, 2, 3, false, true}, {10, 1, 3, false, true},  {60, 255, 3, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.depth << " state " << int(c.state) << " speed " << c.speedY);
    ReadyHero();
    int32_t k = Place(92, 100, 300, 0, 0);
    ObjectRecord& o = ObjectSlots[k];
    o.state = c.state;
    o.work0 = c.state == 2 ? 1000 : 0;  // far from turning
    o.extBottom = 32;
    o.touching = -1;
    int32_t next = o.y + (c.state == 2 ? 12 : c.state == 1 ? -2 : 0);
    HotAt(130, next + c.depth);
    PlayerSpeedY = c.speedY;
    PlayerSpeedX = 10;
    StandingOnObject = 0;
    Run(k);
    EXPECT_EQ(PlayerBlock.Health[0], c.hurt ? 0 : 60);
    EXPECT_EQ(PlayerSpeedX, c.hurt ? 0 : 10);
    if (c.hurt) {
      EXPECT_EQ(PlayerSpeedY, 3);
    }
    EXPECT_EQ(StandingOnObject == -1, c.stand);
    if (c.stand) {
      EXPECT_EQ(PlayerHotY + CameraY, o.y);
    }
    FreeObject(k);
  }
  // A shield takes the blow instead.
  ReadyHero();
  PlayerBlock.ShieldType = SHIELD_FIRE;
  int32_t k = Place(92, 100, 300, 0, 0);
  ObjectSlots[k].state = 2;
  ObjectSlots[k].work0 = 1000;
  ObjectSlots[k].touching = -1;
  HotAt(130, 312 + 60);
  Run(k);
  EXPECT_EQ(PlayerBlock.ShieldType, SHIELD_NONE);
  EXPECT_EQ(PlayerBlock.Health[0], 60);
}

TEST_F(PlatformsTest, CrusherLiftWallsItsTrailAndGoesAtItsLastMarker) {
  int32_t m1;
  int32_t lift = StartedLift(64, 320, 160, &m1);
  Place(242, 160, 320, 9, 0);  // another key
  ObjectRecord& o = ObjectSlots[lift];
  Run(lift);
  EXPECT_EQ(GetTile(64, 336), 2);
  EXPECT_EQ(GetTile(64, 400), 2);
  for (int i = 0; i < 30 && o.type != 0; i++) {
    Run(lift);
  }
  EXPECT_EQ(GetTile(128, 336), 2);  // the trail behind it
  EXPECT_EQ(o.type, 0);
}

// The lift's touch locks every key while it holds the player, and only so
// long: walking into it from behind must not leave a living player with
// nothing he can do, not even quit. Another's lock is not its to lift, and a
// dying player's stays the dying state's.
TEST_F(PlatformsTest, CrusherLiftLocksTheKeysOnlyWhileItHoldsThePlayer) {
  struct Case {
    const char* what;
    bool touched;     // it holds him first
    uint16_t health;  // before its hurt
    bool lastMarker;  // it ends its route while it holds him
    int lockAfter;    // InputLockAll once he is out of it
  };
  const Case kCases[] = {
      {"let go", true, 60, false, 0},
      {"gone at its last marker", true, 60, true, 0},
      {"let go of a dying player", true, 20, false, -1},
      {"another's lock", false, 60, false, -1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    KeepPlayer keep;
    ReadyHero();
    PlayerBlock.Health[0] = c.health;
    int32_t m;
    int32_t lift = StartedLift(64, 320, 400, &m);
    ObjectRecord& o = ObjectSlots[lift];
    Run(lift);
    InputLockAll = -1;  // another's, where the lift never held him
    if (c.touched) {
      InputLockAll = 0;
      o.touching = -1;
      Run(lift);
      EXPECT_EQ(InputLockAll, -1);
      EXPECT_EQ(PlayerBlock.Health[0], c.health - 20);
      Run(lift);  // still held, and blinking: it lifts him, the lock stays
      EXPECT_EQ(InputLockAll, -1);
      EXPECT_EQ(PlayerSpeedX, 0);
      EXPECT_EQ(PlayerSpeedY, -2);
    }
    if (c.lastMarker) {
      o.x = 400;  // still holding him as it goes
    } else {
      o.touching = 0;
    }
    Run(lift);
    EXPECT_EQ(InputLockAll, c.lockAfter);
    EXPECT_EQ(o.type == 0, c.lastMarker);
    Run(lift);
    EXPECT_EQ(InputLockAll, c.lockAfter);
    InputLockAll = 0;
    FreeObject(lift);
    FreeObject(m);
  }
}

// The wall it lays behind it leaves open the cells the player is in: walked
// into from behind, it would otherwise wall him in where he stands.
TEST_F(PlatformsTest, CrusherLiftLaysNoWallOverThePlayer) {
  // The player's sprite covers columns 3..6 and rows 1..4; the trail lays rows 2..4.
  int32_t m;
  int32_t lift = StartedLift(64, 64, 400, &m);
  ObjectRecord& o = ObjectSlots[lift];
  for (int i = 0; i < 200 && o.type != 0; i++) {
    Run(lift);
  }
  ASSERT_EQ(o.type, 0);
  for (int row = 2; row <= 4; row++) {
    for (int column = 2; column <= 12; column++) {
      bool player = column >= 3 && column <= 6;
      EXPECT_EQ(GetTile(column * 32 + 8, row * 32 + 8), player ? 0 : 2) << row << ", " << column;
    }
  }
  FreeObject(m);
}

// The marker it travels to is freed, or its slot given to another object, in
// mid-leg: that ends the route as the last marker does.
TEST_F(PlatformsTest, CrusherLiftWhoseMarkerIsGoneEndsItsRoute) {
  for (bool reused : {false, true}) {
    SCOPED_TRACE(reused);
    int32_t m;
    int32_t lift = StartedLift(64, 320, 400, &m);
    ObjectRecord& o = ObjectSlots[lift];
    for (int i = 0; i < 3; i++) {
      Run(lift);
    }
    ASSERT_EQ(o.state, 1);
    ReuseSlots = -1;
    ResetOpenSlots();
    FreeObject(m);
    if (reused) {
      ASSERT_EQ(Place(40, 0, 0, 0, 0), m);
    }
    ReuseSlots = 0;
    Run(lift);
    EXPECT_EQ(o.type, 0) << "it went on for ever";
    EXPECT_EQ(ObjectSlots[m].type, reused ? 40 : 0);
    FreeObject(lift);
    FreeObject(m);
  }
}

// A leg one pixel across and 9000 down or up: the fixed-point height holds at
// its limit instead of wrapping to the other side, and the route goes on.
TEST_F(PlatformsTest, SteepLegsMoveTheRightWayAndTheRouteGoesOn) {
  struct Case {
    uint16_t type;
    int32_t drop;
    int32_t bottom;  // from y to the edge that follows the markers
  } cases[] = {{305, 9000, 76}, {305, -9000, 76}, {413, 9000, 0}, {413, -9000, 0}};
  uint8_t key = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.drop);
    key++;
    int32_t v = Place(c.type, 100, 200, key, 0);
    int32_t steep = Place(242, 101, 200 + c.bottom + c.drop, key, 0);
    Place(242, 300, 200, key, 0);
    ObjectRecord& o = ObjectSlots[v];
    o.work1 = steep;
    o.work2 = 1;  // the cable car runs after its trigger
    o.state = 0;
    Run(v);
    int32_t edge = o.y + c.bottom;
    if (c.drop > 0) {
      EXPECT_GE(edge, ObjectSlots[steep].y) << "went up instead";
    } else {
      EXPECT_LE(edge, ObjectSlots[steep].y) << "went down instead";
    }
    int frames = 0;
    while (o.type == c.type && o.state != 255 && frames < 200) {
      Run(v);
      frames++;
    }
    EXPECT_LT(frames, 200) << "the route never ended";
    FreeObject(v);
  }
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
  // The board swings back 5 a frame: a hard landing takes longer to throw.
  struct Case {
    uint8_t p2;  // odd: mirrored, the tilt the other way
    int32_t hotX, speed;
    int32_t angle;
    int frames;
  } cases[] = {{0, 130, 15, 244, 3}, {0, 130, 40, 194, 13}, {1, 210, 15, 12, 3}, {1, 210, 40, 62, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.p2} << " speed " << c.speed);
    int32_t s = Place(195, 100, 300, 0, c.p2);
    InitLevelObjects();
    ObjectRecord& o = ObjectSlots[s];
    o.touching = -1;
    HotAt(c.hotX, 305);  // 110 from the pivot end
    PlayerSpeedY = c.speed;
    Run(s);
    EXPECT_EQ(o.state, 1);
    EXPECT_EQ(o.angle, c.angle);
    EXPECT_EQ(TakeSounds(), std::vector<int>{118});
    o.touching = 0;
    int frames = 0;
    while (o.state == 1 && frames < 20) {
      Run(s);
      frames++;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(PlayerSpeedY, -c.speed);
    EXPECT_EQ(TakeSounds(), std::vector<int>{65});
    FreeObject(s);
  }
}

TEST_F(PlatformsTest, WallAndLiftPlatformsTurnAtTheirEndsAndCarryTheRider) {
  // Walls in columns 4 and 15 at the height the platform looks.
  SetTileAtCell(9, 4, 1);
  SetTileAtCell(9, 15, 1);
  int32_t side = Place(40, 200, 300, 0, 1);
  int32_t lift = Place(395, 600, 300, 2, 3);
  InitLevelObjects();
  struct Case {
    int32_t slot;
    int16_t stand;
    int32_t lo, hi;
    bool horizontal;
  } cases[] = {{side, 0, 158, 352, true}, {lift, 24, 300, 364, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ObjectSlots[c.slot].type);
    ObjectRecord& o = ObjectSlots[c.slot];
    o.touching = -1;
    HotAt(o.x + 64, o.y + 2);
    int32_t lo = c.horizontal ? o.x : o.y, hi = lo;
    for (int i = 0; i < 300; i++) {
      int32_t x = o.x, y = o.y, cx = CameraX;
      PlayerSpeedY = 1;
      Run(c.slot);
      ASSERT_EQ(CameraX - cx, o.x - x) << i;
      ASSERT_EQ(PlayerHotY + CameraY, o.y + c.stand) << i;
      ASSERT_EQ(std::abs(c.horizontal ? o.x - x : o.y - y), 2) << i;
      lo = std::min(lo, c.horizontal ? o.x : o.y);
      hi = std::max(hi, c.horizontal ? o.x : o.y);
    }
    EXPECT_EQ(lo, c.lo);
    EXPECT_EQ(hi, c.hi);
    // A rider jumping off is left behind.
    int32_t cx = CameraX, cy = CameraY;
    PlayerSpeedY = -5;
    Run(c.slot);
    EXPECT_EQ(CameraX, cx);
    EXPECT_EQ(CameraY, cy);
  }
}

TEST_F(ElevatorTest, EveryCardLevelWantsItsOwnCard) {
  struct Case {
    uint8_t level;
    std::vector<int> cards;
    bool goes;
    const char* text;
  } cases[] = {
      {1, {}, false, "ACCESS CARD LEVEL 1 REQUIRED TO OPERATE"},
      {1, {0}, true, ""},
      {3, {0, 1}, false, "ACCESS CARD LEVEL 3 REQUIRED TO OPERATE"},
      {3, {2}, true, ""},
      // No fourth card exists: such an elevator never runs.
      {4, {0, 1, 2}, false, "ACCESS CARD LEVEL 1 TO OPERATE"},
      {0, {}, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.level));
    memset(PlayerBlock.AccessCards, 0, sizeof PlayerBlock.AccessCards);
    for (int card : c.cards) {
      PlayerBlock.AccessCards[card] = -1;
    }
    HudMessageText[0] = '\0';
    CameraY = 0;
    int32_t e = Cabin(c.level);
    SetTile(116, 320, 53);
    SetScriptedKey(SCAN_UP, true);
    Run(e);
    SetScriptedKey(SCAN_UP, false);
    EXPECT_EQ(ObjectSlots[e].y, c.goes ? 316 : 320);
    EXPECT_EQ(CameraY, c.goes ? -4 : 0);
    EXPECT_STREQ(HudMessageText, c.text);
    std::vector<int> sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 50), c.goes ? 0 : 1);
    FreeObject(e);
  }
  memset(PlayerBlock.AccessCards, 0, sizeof PlayerBlock.AccessCards);
}

TEST_F(PlatformsTest, CraneClawCatchesThePlayerAndLetsGoAtItsLeftEnd) {
  TriggerToggle = 0;
  int32_t c = Place(35, 200, 300, 3, 2);
  InitLevelObjects();
  ObjectRecord& o = ObjectSlots[c];
  // Its path: x 171..267, y 309..373.
  auto draw = [&](bool touch) {
    o.touching = touch ? -1 : 0;
    if (touch) {
      o.work4 = o.x;
      o.work5 = o.y;
    }
  };
  Run(c);
  Run(c);
  EXPECT_EQ(o.x, 210);
  EXPECT_EQ(o.state, 0);
  // Caught on its way right: carried back to the left end.
  draw(true);
  PlayerSpeedX = 20;
  PlayerSpeedY = 4;
  Run(c);
  EXPECT_EQ(o.state, 5);
  EXPECT_EQ(PlayerSpeedX, 0);
  EXPECT_EQ(PlayerSpeedY, 1);
  EXPECT_EQ(CameraX, 210 - 128);
  EXPECT_EQ(CameraY, 300 - 23);
  int frames = 0;
  while (o.state == 5 && frames < 50) {
    draw(true);
    PlayerSpeedX = 30;  // the player struggles
    int32_t hung = o.work4;
    Run(c);
    if (o.state == 5) {
      EXPECT_EQ(CameraX, hung - 128) << frames;
      EXPECT_EQ(PlayerSpeedX, 0) << frames;
      EXPECT_EQ(PlayerSpeedY, 1) << frames;
    }
    frames++;
  }
  EXPECT_EQ(o.state, 6);
  EXPECT_LE(o.x, 171);
  EXPECT_GT(o.x, 171 - 5);
  // Let go: the player is its own again, and the claw waits for it to leave.
  draw(true);
  CameraX = 999;
  PlayerSpeedX = 30;
  Run(c);
  EXPECT_EQ(o.state, 6);
  EXPECT_EQ(CameraX, 999);
  EXPECT_EQ(PlayerSpeedX, 30);
  draw(false);
  Run(c);
  EXPECT_EQ(o.state, 0);

  // Caught on its way down: hauled up, then along to the left end.
  while (o.state == 0) {
    draw(false);
    Run(c);
  }
  EXPECT_EQ(o.state, 1);
  draw(true);
  Run(c);
  EXPECT_EQ(o.state, 4);
  EXPECT_EQ(CameraY, o.work5 - 23);
  EXPECT_EQ(CameraX, o.work4 - 128);
  frames = 0;
  while (o.state != 6 && frames < 100) {
    draw(true);
    Run(c);
    frames++;
  }
  EXPECT_EQ(o.state, 6);
  EXPECT_LE(o.y, 309);
}

TEST_F(PlatformsTest, PendulumSwingsThroughItsArcAndCarriesItsRider) {
  int32_t p = Place(368, 500, 300, 0, 0);
  InitLevelObjects();
  ObjectRecord& o = ObjectSlots[p];
  // From angle 80 it swings out to 170 and back, 112 from the pivot.
  int32_t minX = 10000, maxX = -10000, minY = 10000, maxY = -10000;
  int32_t camera = CameraX;
  for (int i = 0; i < 1000; i++) {
    Run(p);
    minX = std::min(minX, o.x);
    maxX = std::max(maxX, o.x);
    minY = std::min(minY, o.y);
    maxY = std::max(maxY, o.y);
  }
  EXPECT_EQ(maxX, 500 + 103);  // angle 80
  EXPECT_EQ(minX, 500 - 96);   // angle 170
  EXPECT_EQ(maxY, 300 + 112);  // hanging straight down
  EXPECT_EQ(minY, 300 + 43);
  EXPECT_EQ(CameraX, camera);  // no rider, no carrying

  // A rider keeps its place along the round top.
  struct Case {
    int32_t along, depth;
  } cases[] = {{32, 0}, {16, 11}, {48, 11}, {0, 37}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.along);
    o.touching = -1;
    for (int i = 0; i < 3; i++) {
      HotAt(o.x + c.along, o.y + 5);
      PlayerSpeedY = 2;
      Run(p);
      EXPECT_EQ(PlayerHotX + CameraX, o.x + c.along) << i;
      EXPECT_EQ(PlayerHotY + CameraY, o.y + c.depth) << i;
      EXPECT_EQ(PlayerSpeedY, 0) << i;
    }
  }
  // Rising past it: neither carried nor stood.
  HotAt(o.x + 32, o.y + 5);
  int32_t cx = CameraX, cy = CameraY;
  PlayerSpeedY = -3;
  Run(p);
  EXPECT_EQ(CameraX, cx);
  EXPECT_EQ(CameraY, cy);
}

TEST_F(PlatformsTest, CannonPlatformFiresEveryHundredFramesFromItsPhase) {
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  struct Case {
    uint8_t p2;
    int firstShot;
    int32_t vx;
  } cases[] = {{130, 70, 15}, {30, 70, -15}, {100, 100, 15}, {99, 1, -15}};
  auto shots = [] {
    int n = 0;
    for (const ProjectileSlot& s : ProjectileSlots) {
      n += s.type == 427;
    }
    return n;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.p2));
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    int32_t k = Place(428, 300, 200, 0, c.p2);
    InitLevelObjects();
    ObjectSlots[k].onScreen = -1;
    for (int i = 1; i < c.firstShot; i++) {
      Run(k);
    }
    EXPECT_EQ(shots(), 0);
    Run(k);
    ASSERT_EQ(shots(), 1);
    EXPECT_EQ(ProjectileSlots[0].x, 300);
    EXPECT_EQ(ProjectileSlots[0].y, 201);
    EXPECT_EQ(ProjectileSlots[0].vx, c.vx);
    EXPECT_EQ(ProjectileSlots[0].vy, 0);
    // Off screen it keeps its beat without firing.
    ObjectSlots[k].onScreen = 0;
    for (int i = 0; i < 100; i++) {
      Run(k);
    }
    EXPECT_EQ(shots(), 1);
    ObjectSlots[k].onScreen = -1;
    for (int i = 0; i < 99; i++) {
      Run(k);
    }
    EXPECT_EQ(shots(), 1);
    Run(k);
    EXPECT_EQ(shots(), 2);
    FreeObject(k);
  }
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
}

TEST_F(PlatformsTest, FlatTopsAndTheCannonHoldAPlayerLandingOnThem) {
  struct Case {
    uint16_t type;
    int32_t surface;
  } cases[] = {{193, 0}, {376, 24}, {428, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CameraY = 0;
    int32_t t = Place(c.type, 300, 200, 0, 4);
    ObjectRecord& o = ObjectSlots[t];
    o.touching = -1;
    HotAt(320, 200 + c.surface + 6);
    PlayerSpeedY = -2;  // rising through
    Run(t);
    EXPECT_EQ(CameraY, 0);
    EXPECT_EQ(PlayerSpeedY, -2);
    PlayerSpeedY = 7;  // falling onto it
    Run(t);
    EXPECT_EQ(PlayerHotY + CameraY, 200 + c.surface);
    EXPECT_EQ(PlayerSpeedY, 0);
    EXPECT_EQ(StandingOnObject, -1);
    StandingOnObject = 0;
    FreeObject(t);
  }
}

TEST_F(PlatformsTest, StepHoldsThePlayerOnlyOverItsTread) {
  // A step at (300, 200); the hot spot at (300 + dx, 200 + dy).
  struct Case {
    int32_t dx, dy, speed;
    bool stands;
  } cases[] = {
      {61, 100, 3, true},  {93, 91, 3, true},  {77, 120, 0, true},   {60, 100, 3, false},
      {94, 100, 3, false}, {77, 90, 3, false}, {77, 100, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " speed " << c.speed);
    CameraX = CameraY = 0;
    int32_t s = Place(289, 300, 200);
    ObjectSlots[s].touching = -1;
    HotAt(300 + c.dx, 200 + c.dy);
    PlayerSpeedY = c.speed;
    Run(s);
    EXPECT_EQ(PlayerHotY + CameraY, c.stands ? 292 : 200 + c.dy);
    FreeObject(s);
  }
}

TEST_F(PlatformsTest, LedgeHangsAPlayerFromBelowAndHoldsOneOnTop) {
  struct Case {
    int32_t dy, speed;
    int32_t held;  // -1: not held
  } cases[] = {{60, -6, 107}, {40, 2, 107}, {10, 3, 5}, {32, 0, 5}, {10, -4, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dy << " speed " << c.speed);
    CameraX = CameraY = 0;
    int32_t l = Place(194, 300, 200);
    ObjectRecord& o = ObjectSlots[l];
    o.touching = -1;
    HotAt(316, 200 + c.dy);
    PlayerSpeedY = c.speed;
    Run(l);
    Run(l);
    EXPECT_EQ(PlayerHotY + CameraY, c.held < 0 ? 200 + c.dy : 200 + c.held);
    FreeObject(l);
  }
  // Jumping off the top lets go; so does stepping away.
  CameraX = CameraY = 0;
  int32_t l = Place(194, 300, 200);
  ObjectRecord& o = ObjectSlots[l];
  o.touching = -1;
  HotAt(316, 210);
  PlayerSpeedY = 3;
  Run(l);
  Run(l);
  PlayerSpeedY = -8;
  int32_t cy = CameraY;
  Run(l);
  EXPECT_EQ(CameraY, cy);
  EXPECT_EQ(PlayerSpeedY, -8);
  EXPECT_EQ(o.state, 0);
  HotAt(316, 260);  // a hanging player
  PlayerSpeedY = 0;
  Run(l);
  Run(l);
  EXPECT_EQ(PlayerHotY + CameraY, 307);
  o.touching = 0;
  Run(l);
  EXPECT_EQ(o.state, 0);
}

TEST_F(PlatformsTest, OneWayPlatformsLetThePlayerUpThroughAndHoldItFromAbove) {
  struct Case {
    uint16_t type;
    int32_t surface;
    int32_t insideBelow;  // in the box, more than 32 below the surface
  } cases[] = {{316, 0, 50}, {317, 48, 81}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CameraX = CameraY = 0;
    int32_t w = Place(c.type, 300, 200, 0, 0);
    ObjectRecord& o = ObjectSlots[w];
    auto frame = [&](int32_t dy, int32_t speed, bool touch) {
      o.touching = touch ? -1 : 0;
      HotAt(310, 200 + dy);
      PlayerSpeedY = speed;
      Run(w);
    };
    // Jumping up through it from below: never held.
    frame(c.insideBelow + 10, -10, true);
    frame(c.insideBelow, -6, true);
    frame(c.surface + 4, -3, true);
    EXPECT_EQ(PlayerSpeedY, -3);
    EXPECT_EQ(PlayerHotY + CameraY, 200 + c.surface + 4);
    // Over it at the top of the jump, then falling back onto it.
    frame(-20, 0, false);
    frame(c.surface + 6, 4, true);
    EXPECT_EQ(PlayerHotY + CameraY, 200 + c.surface);
    EXPECT_EQ(PlayerSpeedY, 0);
    frame(c.surface, 1, true);
    EXPECT_EQ(PlayerHotY + CameraY, 200 + c.surface);
    // Stepping off: it has to be armed again from above.
    frame(c.surface, 1, false);
    frame(c.insideBelow, 0, true);  // the top of a jump inside it
    frame(c.insideBelow + 2, 2, true);
    EXPECT_EQ(PlayerHotY + CameraY, 200 + c.insideBelow + 2);
    EXPECT_EQ(PlayerSpeedY, 2);
    FreeObject(w);
  }
}

}  // namespace
