// The stand-in levels of the movers: each loads with its sprite set, and its
// objects run and draw with a player walking through, alike twice from one
// seed.
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "level/levelfixture.h"
#include "level/levelstate.h"
#include "level/loadlevel.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "media/sound.h"
#include "media/sprite_fixture.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/random.h"
#include "support/headless.h"

namespace {

void NoPlay(SAMPLE*, int, int, int, int) {}
void NoStop(SAMPLE*) {}

// The level indices whose stand-in levels hold the movers.
const uint8_t MoverLevels[] = {18, 85, 49, 50, 3, 51, 52, 53, 55, 56, 102, 57, 58, 59, 60};

class MoverLevelsTest : public testing::Test {
 protected:
  std::string previous;
  SampleOutput savedOutput;
  void SetUp() override {
    ResetShellState();
    ClearSpriteRecords();
    ObjInstallBehaviours();
    UseStandInArchive();
    ResetLevelFixture(10, 10);
    PlayerBlock = PlayerBlockRecord{};
    NewGameReset = -1;
    DemoPlayback = -1;  // no loading-screen hold, no music
    char cwd[4096];
    previous = getcwd(cwd, sizeof cwd) != nullptr ? cwd : "/tmp";
    ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
    savedOutput = SampleOut;
    SampleOut = SampleOutput{NoPlay, NoStop};
  }
  void TearDown() override {
    SampleOut = savedOutput;
    ASSERT_EQ(chdir(previous.c_str()), 0);
    DemoPlayback = 0;
    InputLockAll = InputLockMove = 0;
    ResetLevelFixture(10, 10);
    ClearSpriteRecords();
    ObjInstallBehaviours();
  }

  // The level from its file, then frames of the passes with the player
  // walking right through it; a hash of the slots, map and generator each.
  std::vector<uint64_t> Play(uint8_t index, int frames) {
    ProgressRecord.CurrentLevelIndex = index;
    LoadLevel(index);
    Srand(77);
    std::vector<uint64_t> hashes;
    int32_t startY = CameraY;
    for (int f = 0; f < frames; f++) {
      CameraX = f * 4 % (CameraLimits.maxX > 0 ? CameraLimits.maxX : 1);
      CameraY = startY;
      PlayerSpeedX = 20;
      PlayerSpeedY = f % 20 < 10 ? 0 : 3;
      ObjUpdateAll();
      ObjDrawAll(-1);
      ObjDrawAll(0);
      uint64_t h = 1469598103934665603ULL;
      auto mix = [&h](int64_t v) { h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ULL; };
      for (int32_t s = 0; s < ObjectCount; s++) {
        const ObjectRecord& o = ObjectSlots[s];
        mix(o.type);
        mix(o.x);
        mix(o.y);
        mix(o.state);
        mix(o.frame);
        mix(o.work0);
        mix(o.work1);
      }
      for (int r = 0; r < MapHeight; r++) {
        for (int c = 0; c < MapWidth; c++) {
          mix(TileMap[r][c]);
        }
      }
      mix(static_cast<int64_t>(RandState));
      hashes.push_back(h);
    }
    return hashes;
  }
};

TEST_F(MoverLevelsTest, EachLevelLoadsItsMoversAndPlaysAlikeTwice) {
  for (uint8_t index : MoverLevels) {
    std::vector<uint64_t> first = Play(index, 500);
    int32_t objects = ObjectCount;
    EXPECT_GT(objects, 2) << int(index);
    std::vector<uint64_t> second = Play(index, 500);
    for (size_t f = 0; f < first.size(); f++) {
      ASSERT_EQ(first[f], second[f]) << "level " << int(index) << " frame " << f;
    }
  }
}

}  // namespace
