// The stand-in levels of the object families, played through the real play
// loop for 3,000 frames with a scripted walk (jumps, Up and the item key on
// the way), twice from one seed: the state must match every frame, and the
// walk must really reach the level's objects -- the slots it rides, pushes,
// breaks, opens or collects end unlike those of a run without keys.
#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/levelpalette.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playrun.h"
#include "level/progress.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "support/headless.h"

namespace {

constexpr int kFrames = 3000;

struct LevelRun {
  int level;
  int leg;                   // frames per walk to the right
  int back;                  // extra frames on each walk back
  std::vector<int> touched;  // slots the walk must change
};

// Legs short enough to stay clear of each level's exit.
const LevelRun kRuns[] = {
    {18, 150, 0, {0, 1, 2}},  // past the launch stop: the transfer pair used, the claw
    {85, 100, 0, {4}},        // the falling platform
    {3, 100, 0, {3}},         // the trigger starting the crusher lift
    {49, 100, 0, {6}},        // the crumbling floor breaks and falls
    {50, 250, 40, {3, 5}},    // push blocks pushed
    {51, 100, 0, {1}},        // the claw
    {52, 100, 0, {}},
    {53, 100, 0, {1, 2}},               // both one-way platforms
    {55, 150, 0, {5, 6, 7, 8, 9, 10}},  // the bridge sags under the player
    {56, 100, 0, {4}},                  // the trigger calling the cable car
    {57, 100, 0, {0}},                  // the elevator its trigger calls
    {58, 100, 0, {}},
    {59, 100, 0, {0, 1}},            // lamps lit in passing
    {60, 100, 0, {0}},               // the gate its trigger starts
    {102, 100, 0, {1}},              // stuck in the muck
    {19, 100, 10, {0, 20, 29, 30}},  // a crate, the tutorial item, checkpoint, hint
    {34, 100, 0, {0}},               // a power door opened
    {62, 200, 0, {2}},               // the power door
    {63, 100, 0, {}},
    {64, 100, 0, {1}},  // a counting prop fired
    {65, 100, 0, {}},
};

std::string WalkScript(const LevelRun& r) {
  std::string s;
  auto add = [&s](const char* key, int first, int last) {
    if (first <= last && first < kFrames) {
      s += std::string(key) + " " + std::to_string(first) + "-" +
           std::to_string(std::min(last, kFrames - 1)) + "\n";
    }
  };
  for (int f = 1; f < kFrames; f += 2 * r.leg + r.back) {
    add("right", f, f + r.leg - 1);
    add("left", f + r.leg, f + 2 * r.leg + r.back - 1);
  }
  for (int f = 30; f < kFrames; f += 70) add("jump", f, f + 12);
  for (int f = 160; f < kFrames; f += 150) add("up", f, f + 8);
  for (int f = 90; f < kFrames; f += 200) add("item", f, f + 3);
  return s;
}

bool SameSlot(const ObjectRecord& a, const ObjectRecord& b) {
  return a.type == b.type && a.x == b.x && a.y == b.y && a.state == b.state;
}

TEST(StandInLevelRuns, ScriptedWalksReplayAlikeAndReachTheObjects) {
  ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
  std::string error;
  ASSERT_TRUE(PlayRunInit(&error)) << error;
  for (const LevelRun& r : kRuns) {
    SCOPED_TRACE(r.level);
    std::vector<KeyScriptEvent> keys;
    ASSERT_TRUE(ParseKeyScript(WalkScript(r), &keys, &error)) << error;
    PlayRunOptions options;
    options.level = r.level;
    options.frames = kFrames;
    options.seed = 7;

    PlayRunResult idle = PlayRun(options, {});
    std::vector<ObjectRecord> still(ObjectSlots, ObjectSlots + ObjectCount);

    PlayRunResult first = PlayRun(options, keys);
    EXPECT_FALSE(first.levelEnded);
    ASSERT_EQ(first.hashes.size(), static_cast<size_t>(kFrames));
    for (int s : r.touched) {
      ASSERT_LT(static_cast<size_t>(s), still.size());
      EXPECT_FALSE(SameSlot(ObjectSlots[s], still[s])) << "slot " << s << " untouched by the walk";
    }
    EXPECT_NE(first.hashes, idle.hashes);

    PlayRunResult second = PlayRun(options, keys);
    ASSERT_EQ(second.hashes.size(), first.hashes.size());
    for (size_t f = 0; f < first.hashes.size(); f++) {
      if (first.hashes[f] != second.hashes[f]) {
        ADD_FAILURE() << "first difference at frame " << f;
        break;
      }
    }
  }
}

// SEWER0, the first level a new game plays, loaded as a run of it starts:
// the options play it on seed 7.
void LoadTheFirstLevel(PlayRunOptions* options) {
  ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
  std::string error;
  ASSERT_TRUE(PlayRunInit(&error)) << error;
  options->level = 3;
  options->frames = 0;
  options->seed = 7;
  PlayRun(*options, {});
}

// The crusher lift's slot in the level as it stands before its first frame;
// -1 when it holds none.
int32_t CrusherLiftSlot() {
  return FirstSlotOfType(413);
}

// Every playable level that holds a crusher lift: the cells its wall takes
// while it runs its route are solid in that level, so a wall the player sees
// is one he meets.
TEST(StandInLevelRuns, EveryCrusherLiftLaysAWallThatIsSolidInItsLevel) {
  ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
  std::string error;
  ASSERT_TRUE(PlayRunInit(&error)) << error;
  static uint8_t before[kMapStride][kMapStride];
  int lifts = 0;
  for (int level = 0; level < kLevelCount; level++) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    PlayRunOptions options;
    options.level = level;
    options.frames = 0;
    options.seed = 7;
    PlayRun(options, {});
    int32_t lift = CrusherLiftSlot();
    if (lift < 0) {
      continue;
    }
    memcpy(before, TileMap, sizeof before);
    // Its group fired at once; the player waits where the level starts him.
    options.frames = 600;
    options.fires = {{0, ObjectSlots[lift].param1}};
    PlayRunResult run = PlayRun(options, {});
    if (run.hashes.empty()) {
      continue;  // a scene's map hands over before its first frame
    }
    lifts++;
    int laid = 0;
    int open = 0;
    std::string first;
    for (int row = 0; row < MapHeight; row++) {
      for (int col = 0; col < MapWidth; col++) {
        const uint8_t tile = TileMap[row][col];
        if (tile == before[row][col] || tile == 0) {
          continue;
        }
        laid++;
        if (IsSolidTile(tile) == 0 && open++ == 0) {
          first =
              "cell (" + std::to_string(col) + ", " + std::to_string(row) + "), tile " + std::to_string(tile);
        }
      }
    }
    EXPECT_GT(laid, 0) << "the lift laid no wall";
    EXPECT_EQ(open, 0) << open << " of its " << laid << " wall cells are open in cellset " << int(Cellset)
                       << ", the first " << first;
  }
  EXPECT_GT(lifts, 0);
}

// A newcomer in SEWER0 walks right without jumping: the crusher lift sets
// off ahead of him and its wall stops him where it stands. A jump takes him
// onto it, and along its top he catches up with the lift: it hurts and holds
// him, and once it has let him go his keys work again: he jumps on, runs
// off the wall and over the pit to the level exit, and Escape's quit box
// ends the game.
TEST(StandInLevelRuns, TheCrusherLiftsWallStopsTheWalkAndItsHoldLeavesThePlayerFree) {
  PlayRunOptions options;
  ASSERT_NO_FATAL_FAILURE(LoadTheFirstLevel(&options));
  int32_t lift = CrusherLiftSlot();
  ASSERT_GE(lift, 0);
  const int32_t wallX = ObjectSlots[lift].x / TileSize * TileSize;  // the cell its wall starts in
  options.frames = 1200;
  const int character = ActiveCharacterIndex();

  PlayRunResult walk = PlayRun(options, ScriptKeys("right 1-300\n"));
  ASSERT_EQ(walk.hashes.size(), 1200u);
  EXPECT_EQ(walk.livesLost, 0);
  EXPECT_EQ(PlayerBlock.Health[character], PlayerBlock.MaxHealth[character]) << "the lift touched him";
  EXPECT_LT(PlayerHotX + CameraX, wallX) << "he walked into the wall";

  const std::string caught = "right 1-139\njump 30-55\n";
  PlayRunResult held = PlayRun(options, ScriptKeys(caught));
  ASSERT_EQ(held.hashes.size(), 1200u);
  EXPECT_GT(PlayerBlock.Health[character], 0);
  EXPECT_LT(PlayerBlock.Health[character], PlayerBlock.MaxHealth[character]) << "the lift never touched him";
  EXPECT_EQ(held.livesLost, 0);
  EXPECT_EQ(InputLockAll, 0);

  PlayRunResult jump = PlayRun(options, ScriptKeys(caught + "jump 800-830\n"));
  ASSERT_EQ(jump.hashes.size(), 1200u);
  EXPECT_EQ(jump.hashes[799], held.hashes[799]);
  EXPECT_NE(jump.hashes[810], held.hashes[810]) << "the keys do nothing";

  PlayRunResult onward =
      PlayRun(options, ScriptKeys("right 1-900\njump 30-55\njump 160-185\njump 300-325\n"));
  EXPECT_LT(PlayerBlock.Health[character], PlayerBlock.MaxHealth[character]) << "the lift never touched him";
  EXPECT_TRUE(onward.levelEnded) << "walled in";
  EXPECT_EQ(onward.nextCommand, 3);

  PlayRunResult quit = PlayRun(options, ScriptKeys(caught + "esc 900-901\nenter 900-901\n"));
  EXPECT_TRUE(quit.levelEnded) << "Escape does nothing";
  EXPECT_EQ(quit.nextCommand, 0);
}

// SEWER0's pit is the first a new game meets, and a newcomer jumps it as
// he runs: a jump started on any of the last 22 frames (a third of a
// second) before its edge, tapped or held for half a second, carries him
// over it and on to the exit. Running on without a jump he falls in.
TEST(StandInLevelRuns, ARunningJumpFromAnyOfTheLastThirdOfASecondClearsTheFirstLevelsPit) {
  PlayRunOptions options;
  ASSERT_NO_FATAL_FAILURE(LoadTheFirstLevel(&options));
  // The pit: the open cells of the bottom row around the lava pillar.
  const int32_t pillar = FirstSlotOfType(173);
  ASSERT_GE(pillar, 0);
  const int bottom = MapHeight - 1;
  int left = ObjectSlots[pillar].x / TileSize;
  int right = left;
  ASSERT_EQ(TileMap[bottom][left], 0) << "the lava pillar stands over ground";
  while (left > 0 && TileMap[bottom][left - 1] == 0) {
    left--;
  }
  while (right + 1 < MapWidth && TileMap[bottom][right + 1] == 0) {
    right++;
  }
  const int32_t edge = left * TileSize;

  // The story's way up to the pit: onto the crusher lift's wall, along it
  // after the lift, up its steps and on right, with no jump over the pit.
  const std::string toThePit = "right 1-60\njump 25-50\nright 110-1199\njump 148-173\n";
  std::vector<int32_t> x;
  options.frames = 1200;
  options.watch = [&x](int, uint64_t) {
    x.push_back(HotWorldX());
    return true;
  };
  PlayRunResult walk = PlayRun(options, ScriptKeys(toThePit));
  options.watch = nullptr;
  EXPECT_EQ(walk.livesLost, 1) << "he ran on into the pit and lived";
  EXPECT_FALSE(walk.levelEnded);
  // The last frame that starts with him short of the edge.
  int last = -1;
  for (size_t f = 1; f < x.size() && x[f - 1] < edge; f++) {
    last = static_cast<int>(f);
  }
  ASSERT_GE(last, 200) << "the walk never reached the pit";

  constexpr int kWindow = 22;
  const int holds[] = {6, 33};  // a tap, half a second
  options.frames = last + 150;
  for (int hold : holds) {
    for (int start = last - kWindow + 1; start <= last; start++) {
      SCOPED_TRACE(testing::Message() << "jump " << start << "-" << start + hold - 1 << " from x "
                                      << x[start - 1] << ", the edge at " << edge);
      PlayRunResult run = PlayRun(options, ScriptKeys(toThePit + "jump " + std::to_string(start) + "-" +
                                                      std::to_string(start + hold - 1) + "\n"));
      EXPECT_TRUE(run.levelEnded && run.livesLost == 0 && run.firstDownFrame < 0)
          << "down at frame " << run.firstDownFrame << ", the exit " << (run.levelEnded ? "" : "not ")
          << "reached";
    }
  }
}

// A newcomer zigzagging in the training level (right and left every 30
// frames, jumping every 40) comes down on the edge of the teleporter at the
// level's left end: its teleport starts, he drops off the pad, and with him
// off it the teleport ends a second later. His keys work again.
TEST(StandInLevelRuns, DroppingOffATeleporterMidTeleportGivesTheKeysBack) {
  ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
  std::string error;
  ASSERT_TRUE(PlayRunInit(&error)) << error;
  std::string zigzag;
  for (int f = 15, leg = 0; f < 300; f += 30, leg++) {
    zigzag += std::string(leg % 2 == 0 ? "right " : "left ") + std::to_string(f) + "-" +
              std::to_string(f + 29) + "\n";
  }
  for (int f = 1; f < 300; f += 40) {
    zigzag += "jump " + std::to_string(f) + "-" + std::to_string(f + 9) + "\n";
  }
  PlayRunOptions options;
  options.level = 19;
  options.seed = 7;
  auto run = [&options](int frames, const std::string& script) {
    options.frames = frames;
    return PlayRun(options, ScriptKeys(script));
  };
  constexpr int32_t kPad = 21;  // the pad at (32, 384)

  run(240, zigzag);
  ASSERT_EQ(ObjectSlots[kPad].type, 13);
  ASSERT_EQ(ObjectSlots[kPad].x, 32);
  EXPECT_EQ(ObjectSlots[kPad].state, 1) << "the walk no longer meets the pad";
  EXPECT_EQ(ObjectSlots[kPad].touching, 0) << "he is still on the pad";
  EXPECT_EQ(InputLockAll, -1);

  PlayRunResult stay = run(700, zigzag);
  ASSERT_EQ(stay.hashes.size(), 700u);
  EXPECT_EQ(stay.livesLost, 0);
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_EQ(TeleportActive, 0);
  EXPECT_EQ(OverlayX, 0);
  PlayRunResult walk = run(700, zigzag + "right 400-699\njump 450-460\n");
  ASSERT_EQ(walk.hashes.size(), 700u);
  EXPECT_EQ(walk.hashes[399], stay.hashes[399]);
  EXPECT_NE(walk.hashes[420], stay.hashes[420]) << "the keys do nothing";
}

}  // namespace
