// The story phantom on its own map (400): the scene that wakes it is not in
// this build, so the test fires its group as the scene would, on a first
// visit step by step, on a later one (story value 4) only the last step.
#include <gtest/gtest.h>

#include "level/hud.h"
#include "level/levelfixture.h"
#include "level/levelstate.h"
#include "level/loadlevel.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "level/triggers.h"
#include "media/jexglob.h"
#include "media/music.h"
#include "media/sprite_fixture.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "support/headless.h"

namespace {

constexpr uint8_t kMap400Level = 54;  // zone 4 act 0
constexpr uint8_t kTag = 9;

class PhantomSceneTest : public testing::Test {
 protected:
  ScratchDir* dir = nullptr;
  void SetUp() override {
    ResetShellState();
    ClearSpriteRecords();
    ObjInstallBehaviours();
    UseStandInArchive();
    MusicBase = GetPosForName("MUZIC00");
    ResetLevelFixture(10, 10);
    PlayerBlock = PlayerBlockRecord{};
    NewGameReset = -1;
    SlotLoaded = 0;
    ClearPersistentList();
    LastLevelIndex = 0xFFFF;
    ContinueFlag = 0;
    ReleaseScriptedKeys();
    LoadKeyScript({});
    dir = new ScratchDir;
    InstallFixtureLevel(kMap400Level, "phantom400.lvl");
  }
  void TearDown() override {
    delete dir;
    ReleaseScriptedKeys();
    ResetShellState();
    ResetLevelFixture(10, 10);
    ClearSpriteRecords();
    ObjInstallBehaviours();
    ClearPersistentList();
    LastLevelIndex = 0xFFFF;
    ProgressRecord.StoryBytes[1] = 0;
  }
  int Phantom() const {
    for (int s = 0; s < ObjectCount; s++) {
      if (ObjectSlots[s].type == 333) {
        return s;
      }
    }
    return -1;
  }
};

TEST_F(PhantomSceneTest, TheScenesGroupFiringsStartTheFight) {
  struct Case {
    uint8_t story;  // story byte 1
    uint8_t waiting;
    int firings;
  } cases[] = {{0, 0, 5}, {4, 4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    ProgressRecord.CurrentLevelIndex = kMap400Level;
    ASSERT_TRUE(StartLevelPlay(77));
    ProgressRecord.StoryBytes[1] = c.story;
    ASSERT_FALSE(PlayLevelFrame());
    int slot = Phantom();
    ASSERT_GE(slot, 0);
    EXPECT_EQ(ObjectSlots[slot].state, c.waiting);
    for (int i = 0; i < 10; i++) {
      ASSERT_FALSE(PlayLevelFrame());
    }
    EXPECT_EQ(ObjectSlots[slot].state, c.waiting) << "nothing else wakes it";
    // The scene hands play back with ContinueFlag set; the fight clears it.
    ContinueFlag = -1;
    for (int i = 0; i < c.firings; i++) {
      FireTrigger(kTag);
      ASSERT_FALSE(PlayLevelFrame());
    }
    EXPECT_EQ(ObjectSlots[slot].state, 6);
    EXPECT_EQ(ContinueFlag, 0);
    EXPECT_EQ(BossBarMode, 1);
    EXPECT_EQ(PlayerBlock.BossBarValue, 45);
    EXPECT_EQ(CurrentMusic, 25);
  }
}

}  // namespace
