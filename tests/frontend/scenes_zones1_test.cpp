// The scenes of zones 1, 7 and 8: the shack's collapse (801) with its debris
// in the generator's order and its two parts around level play, the sewer's
// dimmed colours (101), and the night's fade to black (805).
#include <gtest/gtest.h>
#include <string.h>

#include "frontend/scenes.h"
#include "frontend/scenestepfixture.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "media/palette.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/random.h"

namespace {

class Zone1Scenes : public SceneStepTest {};

int LiveProjectiles() {
  int n = 0;
  for (const ProjectileSlot& p : ProjectileSlots) {
    n += p.type != 0;
  }
  return n;
}

TEST_F(Zone1Scenes, TheRoofComesDownInTenPassesThenFifteenPiecesInDrawOrder) {
  BeginSceneOfMap(801);
  ASSERT_GT(StepUntil(kScene0801, 4, 200), 0);
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  // Three pieces every tenth frame; the tenth pass also drops the prop.
  int frames = StepUntil(kScene0801, 5, 200);
  EXPECT_EQ(frames, 100);
  EXPECT_EQ(LiveProjectiles(), 30);
  bool prop = false;
  for (int s = 0; s < ObjectCount; s++) {
    prop = prop || (ObjectSlots[s].type == 143 && ObjectSlots[s].x == 0 && ObjectSlots[s].y == 0);
  }
  EXPECT_TRUE(prop);

  // Each piece draws its arguments last to first: mode, vx, y, x.
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  Srand(2024);
  StepOnce(kScene0801);
  Srand(2024);
  for (int i = 0; i < 15; i++) {
    SCOPED_TRACE(i);
    int32_t mode = Rand() % 5;
    int32_t vx = 6 - Rand() % 3;
    int32_t y = 30 - Rand() % 20;
    int32_t x = Rand() % 7;
    const ProjectileSlot& p = ProjectileSlots[i];
    EXPECT_EQ(p.type, 131);
    EXPECT_EQ(p.frame, mode);
    EXPECT_EQ(p.vx, vx);
    EXPECT_EQ(p.y, y);
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.vy, 1);
  }
  EXPECT_EQ(LiveProjectiles(), 15);
  EXPECT_EQ(CinematicActors.visible[2], -1);
  EXPECT_EQ(CinematicActors.x[2], -120);
}

TEST_F(Zone1Scenes, TheShackSceneHandsOverToPlayAndResumesAtItsSecondPart) {
  const int own = LevelIndexOfMap(801);
  ASSERT_GE(own, 0);
  LoadSceneMap(801);
  ASSERT_FALSE(HasFatalFailure());
  SceneRunResult first = RunLoadedScene(JumpTaps(2000), 2000);
  ASSERT_TRUE(first.ended);
  EXPECT_EQ(first.command, 3);
  EXPECT_EQ(first.level, own);
  EXPECT_EQ(ContinueFlag, -1);
  // Actor 2's place when the first part ended.
  EXPECT_EQ(SceneResumeX, 0);
  EXPECT_EQ(SceneResumeY, 70);

  // Level play goes on with the same map: no reload, the gunship placed.
  ASSERT_TRUE(StartLevelPlay(77));
  int gunship = -1;
  for (int s = 0; s < ObjectCount; s++) {
    if (ObjectSlots[s].type == 74) {
      gunship = s;
    }
  }
  ASSERT_GE(gunship, 0);
  EXPECT_EQ(ObjectSlots[gunship].x, 0);
  EXPECT_EQ(ObjectSlots[gunship].y, 70);

  // Standing in for the gunship at its spot: its place, the marker, state 4.
  SceneResumeX = 200;
  SceneResumeY = 30;
  SceneResumeMarker = 0xFFFF;
  OS_command = 4;
  SceneRunResult second = RunLoadedScene(JumpTaps(2000), 2000);
  ASSERT_TRUE(second.ended);
  EXPECT_EQ(second.command, 3);
  EXPECT_EQ(second.level, FindLevel(802));
  // The second part starts in its own colours, the flag still set.
  EXPECT_EQ(second.fade, SceneFade::kNoFade);
  EXPECT_EQ(SceneResumeMarker, 0);
  EXPECT_EQ(ContinueFlag, -1);

  // Its first frame: actor 2 where the gunship was, the hero where play left
  // him and already one step (5 pixels) on his way left.
  ContinueFlag = 0;
  LoadSceneMap(801);
  SceneResumeMarker = 0xFFFF;
  ASSERT_TRUE(BeginCinematic());
  ContinueFlag = -1;
  ASSERT_FALSE(StepOnce(kScene0801));
  EXPECT_EQ(SceneStep, 18);
  EXPECT_EQ(SceneFadePending, 0);
  EXPECT_EQ(CinematicActors.visible[2], -1);
  EXPECT_EQ(CinematicActors.x[2], 200);
  EXPECT_EQ(CinematicActors.y[2], 30);
  EXPECT_EQ(CinematicActors.anim[2], 12);
  EXPECT_EQ(CinematicActors.ActorDirection[2], 1);
  EXPECT_EQ(CinematicActors.visible[0], -1);
  EXPECT_EQ(CinematicActors.x[0], PlayerScreenX - 5);
  EXPECT_EQ(ContinueFlag, -1);

  // Without the marker the scene plays from its beginning.
  EndCinematic();
  ContinueFlag = 0;
  LoadSceneMap(801);
  ASSERT_TRUE(BeginCinematic());
  ASSERT_FALSE(StepOnce(kScene0801));
  EXPECT_EQ(SceneStep, 1);
  EXPECT_EQ(CinematicActors.visible[1], -1);
  EXPECT_EQ(CinematicActors.x[1], 120);
  EXPECT_EQ(CinematicActors.anim[1], 29);
  EXPECT_EQ(CinematicActors.visible[2], 0);
  EndCinematic();
  ContinueFlag = 0;
}

TEST_F(Zone1Scenes, TheSewerDimsTenColoursAndTheyComeBackAfterTheScene) {
  BeginSceneOfMap(101);
  PALETTE before;
  memcpy(before, InstalledPalette, sizeof before);
  StepOnce(kScene0101);
  const int kDimmed[] = {41, 43, 44, 45, 47, 48, 49, 50, 53, 56};
  for (int i = 32; i < 64; i++) {
    bool dimmed = false;
    for (int d : kDimmed) {
      dimmed = dimmed || d == i;
    }
    auto lowered = [&](int c) { return dimmed ? (c <= 23 ? 0 : c - 23) : c; };
    EXPECT_EQ(InstalledPalette[i].r, lowered(before[i].r)) << i;
    EXPECT_EQ(InstalledPalette[i].g, lowered(before[i].g)) << i;
    EXPECT_EQ(InstalledPalette[i].b, lowered(before[i].b)) << i;
  }
  // No black first frame here.
  EXPECT_EQ(SceneFadePending, 0);
  EndCinematic();
  for (int i = 32; i < 64; i++) {
    EXPECT_EQ(InstalledPalette[i].r, SpriteRecords[0].palette[i].r) << i;
    EXPECT_EQ(InstalledPalette[i].g, SpriteRecords[0].palette[i].g) << i;
    EXPECT_EQ(InstalledPalette[i].b, SpriteRecords[0].palette[i].b) << i;
  }
}

TEST_F(Zone1Scenes, TheNightFadesToBlackWithinSixtyThreeFrames) {
  BeginSceneOfMap(805);
  ASSERT_GT(CameraY, 0);
  // The brightest entry sets the length: 63 steps from a full component.
  InstallColour(255, RGB{63, 40, 63, 0});
  InstallColour(100, RGB{20, 0, 5, 0});
  ASSERT_GT(StepUntil(kScene0805, 9, 1000), 0);
  ScriptCue = -1;
  ASSERT_GT(StepUntil(kScene0805, 12, 100), 0);
  int frames = StepUntil(kScene0805, 13, 100);
  EXPECT_EQ(frames, 63);
  for (int i = 0; i < PAL_SIZE; i++) {
    EXPECT_EQ(InstalledPalette[i].r + InstalledPalette[i].g + InstalledPalette[i].b, 0) << i;
  }
  // Then the saved palette under a cleared screen, and map 806.
  ASSERT_TRUE(StepOnce(kScene0805));
  EXPECT_EQ(InstalledPalette[255].r, 63);
  EXPECT_EQ(InstalledPalette[100].r, 20);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, FindLevel(806));
  EXPECT_EQ(OS_command, 3);
}

}  // namespace
