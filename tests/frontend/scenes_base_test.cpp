// The base menu (map 2800): the introduction on the first visit only, the
// placing by the current character, the menu keys once per press, SWITCH,
// TELEPORT with and without a linked teleporter and OUTTA HERE; and map
// 2805 waiting for the princess's frame 67 before the ending pictures;
// map 3000's falling particles.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "frontend/scenefixture.h"
#include "frontend/scenes.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "support/headless.h"

namespace {

std::vector<int32_t> MessagesAsked;
// Ends each message on its third frame and notes the messages asked for.
int32_t ShortDialogue(int32_t message, int32_t) {
  static int32_t current = -1;
  static int calls = 0;
  if (message != current) {
    current = message;
    calls = 0;
    MessagesAsked.push_back(message);
  }
  if (++calls < 3) {
    return -1;
  }
  current = -1;
  return 0;
}

int32_t EndlessDialogue(int32_t, int32_t) {
  return -1;
}

std::vector<SAMPLE*> Samples;
void RecordPlay(SAMPLE* s, int, int, int, int) {
  Samples.push_back(s);
}
void RecordStop(SAMPLE*) {}

std::vector<int> SoundsPlayed() {
  std::vector<int> ids;
  for (SAMPLE* s : Samples) {
    if (int id = SoundEffectOf(s); id >= 0) {
      ids.push_back(id);
    }
  }
  return ids;
}

class BaseScenes : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    saved = SampleOut;
    SampleOut = SampleOutput{RecordPlay, RecordStop};
    Samples.clear();
    MessagesAsked.clear();
  }
  void TearDown() override {
    SampleOut = saved;
    MapMarker.character = 0;
    TeleportersLinked = 0;
    SceneTest::TearDown();
  }
  // Starts the base scene on its map with the given story byte.
  void StartBase(uint8_t storyByte, uint8_t character) {
    LoadSceneMap(2800);
    ASSERT_FALSE(HasFatalFailure());
    ProgressRecord.StoryBytes[0] = storyByte;
    MapMarker.character = character;
    CinematicHooks.dialogue = ShortDialogue;
    InputLockAll = 0;
    ASSERT_TRUE(BeginCinematic());
  }
  // Frames with the keys held as given (all others up); true once the scene
  // has returned.
  bool Frames(int n, std::vector<int> held = {}) {
    ReleaseScriptedKeys();
    std::vector<KeyScriptEvent> keys;
    for (int k : held) {
      keys.push_back({0, k, true});
    }
    LoadKeyScript(keys);
    for (int i = 0; i < n; i++) {
      if (CinematicFrame()) {
        return true;
      }
    }
    return false;
  }
  // One press and release.
  bool Tap(int key) { return Frames(1, {key}) || Frames(1); }
  void ExpectPlaced(int x0, int y0, int x1, int y1) {
    const CinematicActorsRecord& a = CinematicActors;
    EXPECT_EQ(a.visible[0], -1);
    EXPECT_EQ(a.visible[1], -1);
    EXPECT_EQ(a.x[0], x0);
    EXPECT_EQ(a.y[0], y0);
    EXPECT_EQ(a.x[1], x1);
    EXPECT_EQ(a.y[1], y1);
  }
  SampleOutput saved;
};

TEST_F(BaseScenes, TheIntroductionPlaysOnTheFirstVisitOnly) {
  StartBase(0x01, 0);
  for (int n = 0; n < 600 && SceneStep != 8; n++) {
    ASSERT_FALSE(Frames(1));
  }
  ASSERT_EQ(SceneStep, 8);
  EXPECT_EQ(ProgressRecord.StoryBytes[0], 0x81);
  EXPECT_EQ(MessagesAsked, (std::vector<int32_t>{205, 206}));
  EXPECT_EQ(CinematicActors.x[1], 20);
  EXPECT_EQ(CinematicActors.x[0], 218);  // walked in from 320 by 3
  EndCinematic();

  MessagesAsked.clear();
  StartBase(0x81, 0);
  ASSERT_FALSE(Frames(2));
  EXPECT_EQ(SceneStep, 8);
  EXPECT_TRUE(MessagesAsked.empty());
  EndCinematic();
}

TEST_F(BaseScenes, LaterVisitsPlaceTheCharactersByTheMarker) {
  struct Case {
    uint8_t character;
    int x0, y0, x1, y1;
  } cases[] = {
      {0, 220, 84, 20, 64},
      {1, 20, 84, 220, 64},
      {7, 20, 84, 220, 64},  // a damaged save byte reads as the princess
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << int(c.character));
    StartBase(0x80, c.character);
    ASSERT_FALSE(Frames(3));
    EXPECT_EQ(SceneStep, 8);
    ExpectPlaced(c.x0, c.y0, c.x1, c.y1);
    // SWITCH: the other character, the places swapped.
    ASSERT_FALSE(Tap(SCAN_ENTER));
    ASSERT_FALSE(Frames(1));
    EXPECT_EQ(MapMarker.character, c.character == 0 ? 1 : 0);
    ExpectPlaced(c.x1, c.y1 + 20, c.x0, c.y0 - 20);
    EndCinematic();
    RestoreBorrowedEntry();
  }
}

TEST_F(BaseScenes, MenuKeysActOncePerPress) {
  StartBase(0x80, 0);
  TeleportersLinked = 1;
  ASSERT_FALSE(Frames(2));
  Samples.clear();
  // Up on the first item and Down on the last: no sound, no move.
  ASSERT_FALSE(Tap(SCAN_UP));
  ASSERT_FALSE(Tap(SCAN_DOWN));
  ASSERT_FALSE(Tap(SCAN_DOWN));
  ASSERT_FALSE(Tap(SCAN_DOWN));
  ASSERT_FALSE(Tap(SCAN_UP));
  EXPECT_EQ(SoundsPlayed(), (std::vector<int>{24, 24, 24}));

  // TELEPORT with a linked teleporter: one confirmation however long Enter
  // is held, and nothing else.
  Samples.clear();
  ASSERT_FALSE(Frames(20, {SCAN_ENTER}));
  ASSERT_FALSE(Frames(1));
  EXPECT_EQ(SoundsPlayed(), (std::vector<int>{31}));
  EXPECT_EQ(SceneStep, 8);
  EXPECT_TRUE(MessagesAsked.empty());

  // Without one: message 207 starts in the frame it is chosen, then the menu.
  TeleportersLinked = 0;
  Samples.clear();
  ASSERT_FALSE(Frames(1, {KeyJump}));
  EXPECT_EQ(SceneStep, 9);
  EXPECT_EQ(MessagesAsked, (std::vector<int32_t>{207}));
  EXPECT_EQ(SoundsPlayed(), (std::vector<int>{31, 50}));
  ASSERT_FALSE(Frames(3));
  EXPECT_EQ(SceneStep, 8);

  // OUTTA HERE: the NEXT STOP menu.
  ASSERT_FALSE(Tap(SCAN_DOWN));
  EXPECT_TRUE(Frames(1, {SCAN_ENTER}));
  EXPECT_EQ(OS_command, 11);
  EndCinematic();
}

TEST_F(BaseScenes, TheStorysEndWaitsForThePrincessThenShowsTheEnding) {
  LoadSceneMap(2805);
  ASSERT_FALSE(HasFatalFailure());
  uint16_t level = ProgressRecord.CurrentLevelIndex;
  CinematicHooks.dialogue = ShortDialogue;
  InputLockAll = 0;
  ASSERT_TRUE(BeginCinematic());
  bool ended = false;
  int frame67 = -1;
  for (int n = 0; n < 1000 && !ended; n++) {
    ended = CinematicFrame();
    if (frame67 < 0 && SceneStep == 5 && SpriteRecords[1].frame == 67) {
      frame67 = n;
    }
    // Not before the princess's animation has shown frame 67.
    EXPECT_TRUE(!ended || frame67 >= 0);
  }
  EndCinematic();
  EXPECT_TRUE(ended);
  EXPECT_EQ(OS_command, 5);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, level);
}

TEST_F(BaseScenes, ParticlesFallFromThePropWhileTheStepIsFiveOrLess) {
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  CinematicHooks.dialogue = EndlessDialogue;
  SpriteRecords[207].x = 100;
  SpriteRecords[207].y = 40;
  ScriptCue = 0;
  SceneStep = 0;
  std::vector<int> xs;
  auto spawned = [&xs]() {
    xs.clear();
    for (const ProjectileSlot& p : ProjectileSlots) {
      if (p.type == -1) {
        EXPECT_EQ(p.y, 64);
        EXPECT_EQ(p.vx, 0);
        EXPECT_EQ(p.vy, 1);
        xs.push_back(p.x);
      }
    }
    return xs;
  };
  // The first frame runs step 0, the next 99 wait for the cue in step 1: a
  // 50-frame cycle drops one at 24 and one at 49.
  for (int frame = 1; frame <= 100; frame++) {
    kScene3000.step();
    if (frame == 23 || frame == 24 || frame == 49) {
      EXPECT_EQ(spawned().size(), frame == 23 ? 0u : frame == 24 ? 1u : 2u) << frame;
    }
  }
  EXPECT_EQ(spawned(), (std::vector<int>{152, 158, 152, 158}));
  SceneStep = 8;  // waiting on a message: past step 5, no more
  for (int frame = 0; frame < 100; frame++) {
    kScene3000.step();
  }
  EXPECT_EQ(spawned().size(), 4u);
}

}  // namespace
