// Platforms and lifts as play meets them: the player stands where the draw
// pass finds the touch, and whole frames of the passes run. The depths they
// hold the player at, the speeds they carry at, the rhythm of the crusher
// and the blows that hurt.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "level/levelfixture.h"
#include "level/levelsetup.h"
#include "level/loadlevel.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "objects/moverfixture.h"
#include "objects/platforms.h"
#include "objects/playerspot.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

namespace {

class PlatformPlayTest : public MoverFixture {
 protected:
  void SetUp() override {
    MoverFixture::SetUp();
    kept_.emplace();
    ReadyHero();
    TriggerToggle = 0;
  }
  void TearDown() override {
    kept_.reset();
    MoverFixture::TearDown();
  }
  // The player falling onto whatever holds him: frames with the speed
  // gravity would give.
  void Fall(int frames) {
    for (int f = 0; f < frames; f++) {
      PlayerSpeedY = 3;
      RunFrame();
    }
  }

 private:
  std::optional<KeepPlayer> kept_;
};

// Each surface holds a player landing on it at its own depth below its top.
TEST_F(PlatformPlayTest, SurfacesHoldTheLandingPlayerAtTheirDepth) {
  struct Case {
    const char* name;
    uint16_t type;
    uint8_t param2;
    int32_t along, depth;  // where the hot spot meets it, from its top-left
  } cases[] = {
      {"fixed platform", 40, 0, 64, 0},   {"deep fixed platform", 395, 0, 64, 24},
      {"stand-on row", 193, 4, 30, 0},    {"deep stand-on surface", 376, 0, 40, 24},
      {"cannon platform", 428, 0, 50, 0}, {"crusher top", 92, 0, 32, 0},
      {"ledge top", 194, 0, 16, 5},       {"ledge hung from", 194, 0, 16, 107},
      {"step tread", 289, 0, 77, 92},     {"seesaw board", 195, 2, 100, 10},
      {"elevator", 15, 0, 64, 112},       {"small elevator", 412, 0, 64, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandPlayerAt(1000, 600);
    RunFrame();
    int32_t slot = Place(c.type, 1000 - c.along, 600 - c.depth - 2, 0, c.param2);
    InitLevelObjects();
    const ObjectRecord& o = ObjectSlots[slot];
    Fall(4);
    EXPECT_EQ(CameraY + PlayerHotY, o.y + c.depth);
    EXPECT_EQ(PlayerSpeedY, 0);
    EXPECT_EQ(StandingOnObject, -1);
    FreeObject(slot);
  }
}

// The crusher rises 96 pixels at 2 a frame and drops them at 12: it lands
// every 56 frames, and a player under its lower half as it drops is crushed.
TEST_F(PlatformPlayTest, CrusherLandsEveryFiftySixFramesAndCrushesThePlayerUnderIt) {
  StandPlayerAt(1032, 700);
  RunFrame();
  Place(92, 1000, 600, 0, 0);
  InitLevelObjects();
  std::vector<int> landings;
  int crushed = -1;
  for (int f = 1; f <= 120; f++) {
    RunFrame();
    for (int id : TakeSounds()) {
      if (id == 96) {
        landings.push_back(f);
      }
    }
    if (crushed < 0 && PlayerBlock.Health[0] == 0) {
      crushed = f;
    }
  }
  EXPECT_EQ(landings, (std::vector<int>{56, 112}));
  EXPECT_EQ(crushed, 55) << "the frame before it lands";
  EXPECT_EQ(PlayerSpeedX, 0);
}

// The crusher lift, once its group starts it, throws a player it touches up
// at 2, locks the input and takes 20 health; it runs 4 pixels a frame.
TEST_F(PlatformPlayTest, CrusherLiftHurtsTwentyAndRunsFourAFrame) {
  StandPlayerAt(1000, 700);
  RunFrame();
  int32_t lift = Place(413, 900, 620, 6, 0);
  Place(242, 1400, 620, 6, 0);
  InitLevelObjects();
  const ObjectRecord& o = ObjectSlots[lift];
  RunFrame();
  EXPECT_EQ(o.x, 900) << "waits for its group";
  FireTrigger(6);
  RunFrame();  // sets out
  int32_t x = o.x;
  RunFrame();
  EXPECT_EQ(o.x - x, 4);
  int frames = 0;
  while (PlayerBlock.Health[0] == 60 && frames < 50) {
    InputLockAll = 0;
    RunFrame();
    frames++;
  }
  EXPECT_EQ(PlayerBlock.Health[0], 40);
  // Held against it while the hit blinks: thrown up, stopped, not hurt again.
  PlayerSpeedX = 10;
  RunFrame();
  EXPECT_EQ(PlayerBlock.Health[0], 40);
  EXPECT_EQ(PlayerSpeedY, -2);
  EXPECT_EQ(PlayerSpeedX, 0);
  EXPECT_EQ(InputLockAll, -1);
  InputLockAll = 0;
  // One with its marker to the left runs left as fast.
  int32_t back = Place(413, 2000, 200, 8, 0);
  Place(242, 1500, 200, 8, 0);
  InitLevelObjects();
  FireTrigger(8);
  RunFrame();
  x = ObjectSlots[back].x;
  RunFrame();
  EXPECT_EQ(ObjectSlots[back].x - x, -4);
}

// Stood on, a falling platform drops ever faster, at most 20 a frame.
TEST_F(PlatformPlayTest, FallingPlatformFallsAtMostTwentyAFrame) {
  for (int c = 0; c < 40; c++) {
    SetTileAtCell(38, c, 1);  // ground at y 1216
  }
  StandPlayerAt(1000, 100);
  RunFrame();
  int32_t p = Place(40, 936, 98, 0, 5);
  const ObjectRecord& o = ObjectSlots[p];
  Fall(2);
  ASSERT_EQ(o.state, 250);
  int32_t fastest = 0;
  for (int f = 0; f < 200 && o.state == 250; f++) {
    int32_t y = o.y;
    RunFrame();
    fastest = std::max(fastest, o.y - y);
  }
  EXPECT_EQ(o.state, 251);
  EXPECT_EQ(fastest, 20);
  InputLockAll = 0;
}

// Up drives a standing player's elevator 4 pixels a frame, the fast one 16.
TEST_F(PlatformPlayTest, ElevatorCarriesItsRiderByItsStep) {
  uint8_t stopTile = ElevatorStopTile;
  ElevatorStopTile = 53;
  for (int y = 0; y < 1280; y += 32) {
    SetTile(1016, y, 53);  // the shaft
  }
  for (uint8_t p2 : {0, 5}) {
    SCOPED_TRACE(int(p2));
    StandPlayerAt(1064, 900);
    RunFrame();
    int32_t e = Place(15, 1000, 900 - 112, 0, p2);
    const ObjectRecord& o = ObjectSlots[e];
    Fall(2);
    SetScriptedKey(SCAN_UP, true);
    for (int f = 0; f < 3; f++) {
      int32_t y = o.y, cameraY = CameraY;
      RunFrame();
      EXPECT_EQ(y - o.y, p2 == 5 ? 16 : 4) << f;
      EXPECT_EQ(cameraY - CameraY, y - o.y) << f;
    }
    SetScriptedKey(SCAN_UP, false);
    RunFrame();
    FreeObject(e);
  }
  ElevatorStopTile = stopTile;
}

// Its group opens the transfer door 6 pixels a frame; Up in the open door
// puts the player at the exit, and the pair closes as fast.
TEST_F(PlatformPlayTest, TransferDoorOpensInSixteenFramesAndSendsThePlayerOn) {
  StandPlayerAt(1064, 700);
  RunFrame();
  int32_t door = Place(32, 1000, 604, 4, 1);
  int32_t exit = Place(33, 2000, 300, 4, 0);
  InitLevelObjects();
  const ObjectRecord& d = ObjectSlots[door];
  FireTrigger(4);
  int frames = 0;
  while (d.state != 2 && frames < 50) {
    RunFrame();
    frames++;
  }
  EXPECT_EQ(frames, 16);
  EXPECT_EQ(d.y, 604 - 96);
  EXPECT_EQ(ObjectSlots[exit].y, 300 - 96) << "the exit opened with it";
  RunFrame();  // the open door reaches down over the player
  SetScriptedKey(SCAN_UP, true);
  RunFrame();
  SetScriptedKey(SCAN_UP, false);
  EXPECT_EQ(CameraX, 2000 - 256);
  EXPECT_EQ(CameraY, 300 - 96 + 45);
  EXPECT_EQ(d.state, 3);
  frames = 0;
  while (d.state != 4 && frames < 50) {
    RunFrame();
    frames++;
  }
  EXPECT_EQ(frames, 16);
  EXPECT_EQ(ObjectSlots[exit].state, 4);
}

// Unladen, the claw goes round its path at 5 pixels a frame: right, down,
// up, left. (Its touch is the chain platform's own test, not the box.)
TEST_F(PlatformPlayTest, CraneClawGoesRoundItsPathAtFiveAFrame) {
  int32_t c = Place(35, 200, 300, 2, 2);
  InitLevelObjects();
  const ObjectRecord& o = ObjectSlots[c];
  std::vector<std::pair<int32_t, int32_t>> steps;
  for (int f = 0; f < 60; f++) {
    int32_t x = o.x, y = o.y;
    Run(c);
    std::pair<int32_t, int32_t> step{o.x - x, o.y - y};
    if (steps.empty() || steps.back() != step) {
      steps.push_back(step);
    }
  }
  EXPECT_EQ(steps, (std::vector<std::pair<int32_t, int32_t>>{{5, 0}, {0, 5}, {0, -5}, {-5, 0}, {5, 0}}));
}

// Where the claw turns, twice round its path: its right end (x + 2 tiles - 29)
// and its bottom (y + 3 tiles + 9) lie a whole number of steps away and it
// turns exactly there; its top (y + 9) and its left end (x - 29) it passes by
// the rest of a step.
TEST_F(PlatformPlayTest, CraneClawTurnsAtTheEndsOfItsPath) {
  int32_t c = Place(35, 200, 300, 2, 3);
  InitLevelObjects();
  const ObjectRecord& o = ObjectSlots[c];
  std::vector<std::pair<int32_t, int32_t>> turns;
  std::pair<int32_t, int32_t> last{0, 0};
  for (int f = 0; f < 140; f++) {
    int32_t x = o.x, y = o.y;
    Run(c);
    std::pair<int32_t, int32_t> step{o.x - x, o.y - y};
    if (last != std::pair<int32_t, int32_t>{0, 0} && step != last) {
      turns.emplace_back(x, y);
    }
    last = step;
  }
  EXPECT_EQ(
      turns,
      (std::vector<std::pair<int32_t, int32_t>>{
          {235, 300}, {235, 405}, {235, 305}, {170, 305}, {235, 305}, {235, 405}, {235, 305}, {170, 305}}));
}

// Started by its group, the shuttle runs its route at 4 pixels a frame with
// the player standing on it: left to its marker (carrying him), down to the
// marker's height, 10 frames' wait, up, right home (carrying him), 10
// frames' wait and one to turn.
TEST_F(PlatformPlayTest, ShuttleCarriesItsRiderRoundItsRoute) {
  StandPlayerAt(1000, 600);
  RunFrame();
  int32_t s = Place(263, 957, 600, 3, 1);
  Place(242, 757, 700, 3, 0);
  InitLevelObjects();
  const ObjectRecord& o = ObjectSlots[s];
  RunFrame();
  RunFrame();
  EXPECT_EQ(o.x, 957) << "waits for its group";
  FireTrigger(3);
  struct Leg {
    int32_t dx, dy, carried;
    int frames;
    bool operator==(const Leg&) const = default;
  };
  std::vector<Leg> legs;
  for (int f = 0; f < 172; f++) {
    int32_t x = o.x, y = o.y, cameraX = CameraX;
    RunFrame();
    Leg step{o.x - x, o.y - y, CameraX - cameraX, 1};
    if (!legs.empty() && legs.back().dx == step.dx && legs.back().dy == step.dy &&
        legs.back().carried == step.carried) {
      legs.back().frames++;
    } else {
      legs.push_back(step);
    }
    ASSERT_EQ(CameraY + PlayerHotY, o.y) << f << ": standing on it";
  }
  EXPECT_EQ(legs, (std::vector<Leg>{{-4, 0, -4, 50},
                                    {0, 4, 0, 25},
                                    {0, 0, 0, 10},
                                    {0, -4, 0, 25},
                                    {4, 0, 4, 50},
                                    {0, 0, 0, 11},
                                    {-4, 0, -4, 1}}));
  ShuttleActiveType = 0;
}

// The seesaw's boards hold a player within 80, 46 or 119 pixels of their
// pivot end by size; the catapult tilts only for a landing faster than 9
// more than 100 pixels out.
TEST_F(PlatformPlayTest, SeesawReachAndHardLandingInPlay) {
  struct Case {
    uint8_t p2;
    int32_t along, speed;
    bool stands, tilts;
  } cases[] = {
      {2, 60, 3, true, false},  {2, 59, 3, false, false}, {4, 94, 3, true, false},
      {4, 93, 3, false, false}, {6, 21, 3, true, false},  {6, 20, 3, false, false},
      {0, 39, 10, true, true},  {0, 40, 15, true, false}, {0, 39, 9, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.p2) << " at " << c.along << " speed " << c.speed);
    StandPlayerAt(1000, 600);
    RunFrame();
    int32_t s = Place(195, 1000 - c.along, 588, 0, c.p2);
    InitLevelObjects();
    RunFrame();
    PlayerSpeedY = c.speed;
    int32_t cameraY = CameraY;
    RunFrame();
    if (c.stands) {
      EXPECT_EQ(CameraY + PlayerHotY, 588 + 10);
    } else {
      EXPECT_EQ(CameraY, cameraY);
    }
    EXPECT_EQ(ObjectSlots[s].state, c.tilts ? 1 : 0);
    TakeSounds();
    FreeObject(s);
  }
}

// A rider is carried by the platform's own motion: 2 pixels a frame on the
// range platform, and along the swing of the pendulum, on whose round top
// he keeps his place.
TEST_F(PlatformPlayTest, MovingPlatformsCarryTheirRiderInPlay) {
  for (uint16_t type : {40, 368}) {
    SCOPED_TRACE(type);
    ResetLevelFixture(80, 40);
    StandPlayerAt(1000, 600);
    RunFrame();
    int32_t p = type == 40 ? Place(40, 936, 598, 3, 2) : Place(368, 968, 486, 0, 0);
    InitLevelObjects();
    const ObjectRecord& o = ObjectSlots[p];
    if (type == 368) {
      Run(p);  // on its arc: the player lands on the middle of its top
      StandPlayerAt(o.x + 32, o.y + 2);
    }
    Fall(2);
    int32_t start = o.x;
    for (int f = 0; f < 60; f++) {
      int32_t x = o.x, cameraX = CameraX;
      PlayerSpeedY = 3;
      RunFrame();
      EXPECT_EQ(CameraX - cameraX, o.x - x) << f;
      if (type == 40) {
        EXPECT_EQ(std::abs(o.x - x), 2) << f;
        EXPECT_EQ(CameraY + PlayerHotY, o.y) << f;
      } else {
        EXPECT_EQ(CameraX + PlayerHotX, o.x + 32) << f;
        EXPECT_EQ(CameraY + PlayerHotY, o.y) << f << ": on the top of the round";
      }
    }
    EXPECT_NE(o.x, start) << "it moved";
  }
}

}  // namespace
