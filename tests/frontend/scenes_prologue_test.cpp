// The prologue's scenes: the storm's quake and lightning from a fixed seed,
// the whiteout, the gardens' wait for the tower's song, the princess's
// group in 206, and the whole chain from level 1 to map 100.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "frontend/scenes.h"
#include "frontend/scenestepfixture.h"
#include "level/levelpalette.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/palette.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/random.h"

namespace {

class PrologueScenes : public SceneStepTest {};

using FrameValue = std::pair<int, int>;

// Runs a storm scene from its start with seed 4321 and collects, by frame,
// the thunder and rumble sounds (43, 44, 46, 47) and the grey of each
// lightning flash (entry 229 turned yellow in that frame).
void RunStorm(const SceneDef& scene, std::vector<FrameValue>* sounds, std::vector<FrameValue>* flashes,
              int* endFrame) {
  Srand(4321);
  size_t seen = 0;
  *endFrame = -1;
  for (int n = 1; n <= 1000; n++) {
    // 205 waits for its cue in step 3; the map's cue actor stands aside.
    if (SceneStep == 3) {
      ScriptCue = -1;
    }
    bool ended = SceneStepTest::StepOnce(scene);
    for (; seen < SceneStepTest::Sounds.size(); seen++) {
      int id = SceneStepTest::Sounds[seen];
      if (id == 43 || id == 44 || id == 46 || id == 47) {
        sounds->push_back({n, id});
      }
    }
    if (InstalledPalette[229].r == 255) {
      flashes->push_back({n, InstalledPalette[194].r});
    }
    if (ended) {
      *endFrame = n;
      return;
    }
  }
}

TEST_F(PrologueScenes, TheRingRisesIntoAStormThatShakesToTheEnd) {
  BeginSceneOfMap(204);
  std::vector<FrameValue> sounds, flashes;
  int end = 0;
  RunStorm(kScene0204, &sounds, &flashes, &end);
  // Lightning from step 8 (frame 76), the rumble from step 9 (frame 331),
  // both on through the closing wait of 50 frames.
  const std::vector<FrameValue> kSounds = {{80, 43},  {96, 43},  {172, 44}, {222, 43}, {226, 44}, {242, 43},
                                           {292, 43}, {302, 44}, {304, 44}, {324, 44}, {332, 43}, {335, 47},
                                           {336, 46}, {341, 47}, {343, 47}, {346, 47}, {348, 46}, {350, 47},
                                           {353, 46}, {356, 47}, {357, 46}, {365, 46}, {375, 46}};
  // Frame 76 is step 7's own white and yellow.
  const std::vector<FrameValue> kFlashes = {{76, 255},  {80, 200},  {96, 250},  {172, 230},
                                            {222, 248}, {226, 248}, {242, 213}, {292, 213},
                                            {302, 235}, {304, 205}, {324, 228}, {332, 221}};
  EXPECT_EQ(sounds, kSounds);
  EXPECT_EQ(flashes, kFlashes);
  EXPECT_EQ(end, 382);
  // The flash overlay shakes between its two places, two frames each.
  EXPECT_EQ(OverlayY, -129);
  EXPECT_EQ(OverlayX, 16);
  // Straight on to map 205: no fade-out (the screen is not cleared).
  EXPECT_EQ(OS_command, 3);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, FindLevel(205));
  EXPECT_TRUE(Fades.empty());
}

TEST_F(PrologueScenes, TheStormBreaksAndTheScreenWhitensThenFades) {
  BeginSceneOfMap(205);
  std::vector<FrameValue> sounds, flashes;
  int end = 0;
  RunStorm(kScene0205, &sounds, &flashes, &end);
  // Quake and lightning from step 1 to step 7 only.
  const std::vector<FrameValue> kSounds = {
      {2, 46},   {3, 47},   {7, 43},   {33, 46},  {50, 46},  {52, 46},  {53, 47},  {65, 46},
      {67, 47},  {68, 47},  {69, 44},  {73, 44},  {79, 47},  {79, 44},  {85, 47},  {87, 46},
      {90, 46},  {92, 46},  {100, 46}, {110, 46}, {118, 47}, {119, 43}, {126, 46}, {127, 46},
      {134, 47}, {137, 47}, {141, 47}, {153, 47}, {158, 46}, {159, 47}, {165, 47}, {169, 47},
      {169, 44}, {177, 47}, {181, 43}, {183, 44}, {185, 47}};
  const std::vector<FrameValue> kFlashes = {{7, 250},   {69, 205},  {73, 228},  {79, 210},
                                            {119, 227}, {169, 236}, {181, 245}, {183, 219}};
  EXPECT_EQ(sounds, kSounds);
  EXPECT_EQ(flashes, kFlashes);
  EXPECT_EQ(end, 390);
  // One blocking fade to black at speed 1, then the saved palette and map 206.
  ASSERT_EQ(Fades.size(), 1u);
  EXPECT_TRUE(Fades[0].toBlack);
  EXPECT_EQ(Fades[0].speed, 1);
  EXPECT_EQ(SfxVolume, 255);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, FindLevel(206));
}

TEST_F(PrologueScenes, TheWhiteoutTakesEntriesNearTheTopAtOnce) {
  BeginSceneOfMap(205);
  ASSERT_EQ(InstalledPalette[0].r + InstalledPalette[0].g + InstalledPalette[0].b, 0);
  ScriptCue = -1;
  ASSERT_GT(StepUntil(kScene0205, 6, 500), 0);
  // The copy is taken as step 6 completes.
  InstallColour(10, RGB{63, 0, 0, 0});
  InstallColour(11, RGB{10, 20, 30, 0});
  InstallColour(12, RGB{5, 62, 5, 0});
  ASSERT_FALSE(StepOnce(kScene0205));
  ASSERT_EQ(SceneStep, 7);
  ASSERT_FALSE(StepOnce(kScene0205));
  EXPECT_EQ(InstalledPalette[10].r, 63);
  EXPECT_EQ(InstalledPalette[10].g, 63);
  EXPECT_EQ(InstalledPalette[12].b, 63);
  EXPECT_EQ(InstalledPalette[11].r, 11);
  EXPECT_EQ(InstalledPalette[11].g, 21);
  EXPECT_EQ(InstalledPalette[11].b, 31);
  // Entry 0 climbs from black: 63 frames in all, then the whole palette white.
  int frames = 1;
  while (SceneStep == 7 && frames < 100) {
    StepOnce(kScene0205);
    frames++;
  }
  EXPECT_EQ(frames, 63);
  StepOnce(kScene0205);
  for (int i = 0; i < PAL_SIZE; i++) {
    EXPECT_EQ(InstalledPalette[i].r + InstalledPalette[i].g + InstalledPalette[i].b, 3 * 63) << i;
  }
}

TEST_F(PrologueScenes, TheGardensWaitForTheTowersSong) {
  BeginSceneOfMap(200);
  SceneStep = 9;
  // Another song still playing: the step waits and asks for nothing.
  PlayMusic(34);
  ASSERT_EQ(CurrentMusic, 34);
  MidiPos = 100;
  for (int n = 0; n < 30; n++) {
    ASSERT_FALSE(StepOnce(kScene0200));
  }
  EXPECT_EQ(SceneStep, 9);
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(CurrentMusic, 34);
  // The song has stopped: song 69 starts and message 5 in the same frame.
  HoldMessages = true;
  MidiPos = -1;
  StepOnce(kScene0200);
  EXPECT_EQ(CurrentMusic, 69);
  EXPECT_GE(MidiPos, 0);
  EXPECT_EQ(Messages, std::vector<int>{5});
  // It is asked for again in every frame its position is negative.
  MidiPos = -1;
  StepOnce(kScene0200);
  EXPECT_GE(MidiPos, 0);
  EXPECT_EQ(SceneStep, 9);
  HoldMessages = false;
  StepOnce(kScene0200);
  EXPECT_EQ(SceneStep, 10);
}

TEST_F(PrologueScenes, ThePrincessOffTheLeftEdgeSignalsHerGroupEveryFrame) {
  BeginSceneOfMap(206);
  // A member of group 10 counts the firings in its state.
  int32_t slot = CreateObject(0, 0, 1, 10, 0);
  ASSERT_GE(slot, 0);
  HoldMessages = true;
  SceneStep = 7;
  ShowPoseActor(1, -60, 100, 1, 4, 0);
  // Two frames walking out (-60, -62), then off: hidden, fired each frame.
  for (int n = 0; n < 6; n++) {
    StepOnce(kScene0206);
  }
  EXPECT_EQ(CinematicActors.visible[1], 0);
  EXPECT_EQ(CinematicActors.x[1], -64);
  EXPECT_EQ(ObjectSlots[slot].state, 4);
  // Step 8 sees her gone in the next frame and the firing stops.
  HoldMessages = false;
  StepOnce(kScene0206);
  EXPECT_EQ(SceneStep, 8);
  EXPECT_EQ(ObjectSlots[slot].state, 5);
  StepOnce(kScene0206);
  EXPECT_EQ(SceneStep, 9);
  StepOnce(kScene0206);
  EXPECT_EQ(ObjectSlots[slot].state, 5);
}

TEST_F(PrologueScenes, ANewGamePlaysThePrologueThroughLevelPlayToMap100) {
  const uint16_t kChain[] = {2700, 2701, 200, 201, 202, 203, 204, 205, 206, 210, 211, 212};
  ProgressRecord.CurrentLevelIndex = 1;
  for (uint16_t map : kChain) {
    SCOPED_TRACE(testing::Message() << "map " << map);
    // Level play of the next level: a cinematic map hands over at once.
    OS_command = 3;
    ASSERT_FALSE(StartLevelPlay(77));
    ASSERT_EQ(OS_command, 4);
    ASSERT_EQ(CurrentMapId(), map);
    SceneRunResult r = RunLoadedScene(JumpTaps(3000), 3000);
    ASSERT_TRUE(r.ended);
    ASSERT_EQ(r.command, 3);
  }
  EXPECT_EQ(CurrentMapId(), 100);
  OS_command = 3;
  EXPECT_TRUE(StartLevelPlay(77));
  EXPECT_EQ(OS_command, 3);
}

}  // namespace
