// The year-3235 intro and the snowboard scene.
#include "frontend/intros.h"

#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include "frontend/menufixture.h"
#include "level/progress.h"
#include "media/jexglob.h"
#include "media/music.h"
#include "shell/gameconfig.h"
#include "tools/dataset.h"
#include "tools/media_writers.h"

namespace {

// IntroTest adds nothing of its own, so each intro test gets MenuTest's scratch directory, linked
// archive and recorded sample output.
class IntroTest : public MenuTest {};

TEST_F(IntroTest, ScrollsZoomsAndStartsLevelOne) {
  // The level index starts at 40 so that the 1 checked afterwards can only have been written by
  // the intro.
  ProgressRecord.CurrentLevelIndex = 40;
  RunYear3235Intro();
  EXPECT_EQ(KeyScriptFrame(), 449 + 200);
  EXPECT_EQ(OS_command, 3);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 1);
  // The last zoom frame shows the region from (847, 99) to (967, 199).
  PALETTE pal;
  BITMAP* city = LoadGfx("BACKG04.GFX", pal);
  ASSERT_NE(city, nullptr);
  // Only the two corners of the 320x200 buffer are compared with the city picture, at the left and
  // right ends of the last zoom region.
  EXPECT_EQ(getpixel(buffer, 0, 0), getpixel(city, 847, 99));
  EXPECT_EQ(getpixel(buffer, 319, 199), getpixel(city, 967, 199));
  destroy_bitmap(city);
}

// Builds a replacement archive holding the two copied sound entries and a blank BACKG04 only 960
// pixels wide, while the last zoom frame reads up to x 967.
TEST_F(IntroTest, ACityPictureTooNarrowForTheZoomIsRefused) {
  std::vector<ArchiveEntry> entries;
  for (const char* name : {"SOUND253", "SOUND254"}) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadArchiveEntry(GetPosForName(name), &bytes));
    entries.push_back({name, bytes});
  }
  BITMAP* small = create_bitmap(960, 200);
  clear_bitmap(small);
  PALETTE pal = {};
  entries.push_back({"BACKG04", EncodePcx(small, pal)});
  destroy_bitmap(small);
  // The symlink made in SetUp is removed first, so the new archive is written as a separate file
  // rather than through the link onto the game data.
  ASSERT_EQ(unlink("MIREL.JGC"), 0);
  WriteWholeFile("MIREL.JGC", BuildArchive(entries));
  ASSERT_EQ(LoadJexglob("MIREL.JGC"), JEXGLOB_OK);
  // EXPECT_EXIT runs the intro in a child process and matches its stderr, so stdout is redirected
  // into stderr for the refusal message naming BACKG04 to be found.
  EXPECT_EXIT(
      {
        dup2(2, 1);
        RunYear3235Intro();
      },
      testing::ExitedWithCode(1), "BACKG04");
}

// The values fit the square of the depth over 1000 in 16.16 fixed point: 32 squared is 1024, and
// 1.024 times 65536 gives 67109.
TEST(DepthScale, GrowsWithTheSquareOfTheDepth) {
  BuildDepthScaleTable();
  EXPECT_EQ(DepthScale[0], 0);
  EXPECT_EQ(DepthScale[1], 66);  // 0.001
  EXPECT_EQ(DepthScale[32], 67109);
  EXPECT_EQ(DepthScale[64], 268435);
  for (int i = 1; i < 65; i++) {
    EXPECT_GT(DepthScale[i], DepthScale[i - 1]);
  }
}

// An object first appears at tick 10 at (160, 135) and is no longer drawn once the tick reaches
// its z: at tick 74 with z 75 it projects to x -495, and at tick 75 it is gone.
TEST(SceneProjection, ObjectsComeOutOfTheVanishingPointAndPassAtTheirZ) {
  BuildDepthScaleTable();
  struct Case {
    int tick, x, y, z, h;
    bool drawn;
    int sx, sy;
  } cases[] = {
      {9, 0, 0, 75, 32, false, 0, 0},       {10, 0, 0, 75, 32, true, 160, 135},
      {50, 144, 0, 75, 32, true, 134, 164}, {74, 0, 0, 75, 32, true, -495, 209},
      {75, 0, 0, 75, 32, false, 0, 0},      {300, 45, 50, 365, 40, true, 160, 135},
  };
  for (const Case& c : cases) {
    SceneTick = c.tick;
    Scene3DObject o = {};
    o.x = c.x;
    o.y = c.y;
    o.z = c.z;
    o.sprite = 22;
    int sx = 0;
    int sy = 0;
    fixed s = 0;
    bool drawn = SceneProjection(o, c.h, &sx, &sy, &s);
    EXPECT_EQ(drawn, c.drawn) << "tick " << c.tick << " z " << c.z;
    // Positions are checked only when both sides say drawn, since a mismatch in drawn has already
    // failed above.
    if (drawn && c.drawn) {
      EXPECT_EQ(sx, c.sx) << "tick " << c.tick;
      EXPECT_EQ(sy, c.sy) << "tick " << c.tick;
    }
  }
}

class SnowboardTest : public MenuTest {
 protected:
  void Run(std::vector<KeyScriptEvent> keys) {
    ReleaseScriptedKeys();
    LoadKeyScript(keys);
    // OS_command starts at 8, so the 0 or 1 checked afterwards can only have been set by the
    // scene.
    OS_command = 8;
    RunSnowboard3D();
  }
};

TEST_F(SnowboardTest, TheFireballsFlightEndsInAWhiteOut) {
  Run({});
  EXPECT_EQ(OS_command, 0);
  EXPECT_EQ(CurrentMusic, 22);
  // 300 frames of climbing (one without a tick), 40 at the top.
  EXPECT_EQ(SceneTick, 339);
  EXPECT_EQ(KeyScriptFrame(), 339);
  EXPECT_EQ(Scene3DObjects[0].sprite, 0);
  EXPECT_TRUE(Played(116));
  EXPECT_TRUE(Played(21));
  EXPECT_EQ(getpixel(screen, 160, 100), 255);
}

// Enter on frame 299 stops the scene with the fireball still climbing (state 1, y 31); on frame
// 300 it has reached the top (state 2, y 30).
TEST_F(SnowboardTest, TheFireballReachesTheTopOnFrame300) {
  struct Case {
    int frame;
    int state, y;
  } cases[] = {{299, 1, 31}, {300, 2, 30}};
  for (const Case& c : cases) {
    Run({{c.frame, SCAN_ENTER, true}});
    EXPECT_EQ(OS_command, 0);
    EXPECT_EQ(Scene3DObjects[0].state, c.state) << c.frame;
    EXPECT_EQ(Scene3DObjects[0].y, c.y) << c.frame;
  }
}

TEST_F(SnowboardTest, KeysEndTheScene) {
  // An action key held on arrival ends it in the first frame.
  Run({{0, KeyItemUse, true}});
  EXPECT_EQ(OS_command, 0);
  EXPECT_EQ(KeyScriptFrame(), 0);
  // Z does nothing until the game is completed (or in debug mode).
  Run({{0, SCAN_Z, true}, {5, SCAN_ENTER, true}});
  EXPECT_EQ(OS_command, 0);
  EXPECT_EQ(KeyScriptFrame(), 5);
  // With the game completed, Z ends the scene with command 1 rather than 0.
  GameCompleted = -1;
  Run({{0, SCAN_Z, true}});
  EXPECT_EQ(OS_command, 1);
  GameCompleted = 0;
  DebugMode = -1;
  Run({{3, SCAN_Z, true}});
  EXPECT_EQ(OS_command, 1);
}

}  // namespace
