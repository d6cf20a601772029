// Two-player mode: the half-height views, the swap of the two players' state
// between passes, the pass marker and the release at the level exit.
#include "level/twoplayer.h"

#include <gtest/gtest.h>

#include "level/player.h"
#include "level/player_fixture.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"

namespace {

class TwoPlayerTest : public PlayerServicesTest {
 protected:
  void TearDown() override {
    TwoPlayerMode = -1;
    ReleasePlayerStructures();  // back to the one-player bitmaps
    TwoPlayerMode = 0;
    OtherPlayer = OtherPlayerRecord{};
    StandingOnObject = PlayerHeldByObject = 0;
    OS_command = 0;
    PlayerServicesTest::TearDown();
  }
};

TEST_F(TwoPlayerTest, SetupMakesTheHalfHeightViewsAndStartsLevelPlay) {
  SetupTwoPlayerView();
  EXPECT_EQ(buffer->w, 320);
  EXPECT_EQ(buffer->h, 100);
  EXPECT_EQ(lpBack->h, 100);
  EXPECT_EQ(OS_command, 3);
  EXPECT_EQ(Joined(), "s35");
}

TEST_F(TwoPlayerTest, PassesAlternateTheirPlayersAndReleaseKeepsTheLastOne) {
  TwoPlayerMode = -1;
  ObjectsEnabled = -1;  // the very first pass: the hero's, objects running
  PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
  PlayerBlock.Score[0] = 1200;
  PlayerBlock.Lives = 4;
  CameraX = 100;
  CameraY = 50;
  PlayerSpeedX = 7;
  PlayerSpeedY = 3;
  StandingOnObject = -1;

  SwapPlayerStructures();  // the princess's pass: objects only drawn
  EXPECT_EQ(ObjectsEnabled, 0);
  EXPECT_EQ(PlayerBlock.ActiveCharacter, CHAR_LIRAE);
  EXPECT_EQ(PlayerBlock.Score[0], 1200);  // she starts with a copy of the rest
  EXPECT_EQ(PlayerBlock.Lives, 4);
  EXPECT_EQ(CameraX, 100);  // and from the same place, standing still
  EXPECT_EQ(CameraY, 50);
  EXPECT_EQ(PlayerSpeedX, 0);
  EXPECT_EQ(PlayerSpeedY, 0);
  EXPECT_EQ(StandingOnObject, 0);
  EXPECT_EQ(BackupA.ActiveCharacter, CHAR_ZOVAK);

  PlayerBlock.Score[0] = 5000;
  CameraX = 300;
  PlayerSpeedX = -9;
  PlayerHeldByObject = -1;
  SwapPlayerStructures();  // the hero again
  EXPECT_EQ(ObjectsEnabled, 1);
  EXPECT_EQ(PlayerBlock.ActiveCharacter, CHAR_ZOVAK);
  EXPECT_EQ(PlayerBlock.Score[0], 1200);
  EXPECT_EQ(CameraX, 100);
  EXPECT_EQ(PlayerSpeedX, 7);
  EXPECT_EQ(PlayerSpeedY, 3);
  EXPECT_EQ(StandingOnObject, -1);
  EXPECT_EQ(PlayerHeldByObject, 0);

  SwapPlayerStructures();
  EXPECT_EQ(ObjectsEnabled, 0);
  EXPECT_EQ(PlayerBlock.Score[0], 5000);
  EXPECT_EQ(CameraX, 300);
  EXPECT_EQ(PlayerSpeedX, -9);
  EXPECT_EQ(PlayerHeldByObject, -1);

  // The level ends in her pass: her block stays live; one-player values back.
  ReleasePlayerStructures();
  EXPECT_EQ(PlayerBlock.ActiveCharacter, CHAR_LIRAE);
  EXPECT_EQ(ObjectsEnabled, -1);
  EXPECT_EQ(BackupsAllocated, 0);
  EXPECT_EQ(buffer->h, 200);
  EXPECT_EQ(lpBack->w, 1);

  // A new two-player level makes fresh backups from the live block.
  SwapPlayerStructures();
  EXPECT_EQ(PlayerBlock.ActiveCharacter, CHAR_LIRAE);
  EXPECT_EQ(BackupA.ActiveCharacter, CHAR_ZOVAK);
}

TEST_F(TwoPlayerTest, OnePlayerPlayIsUntouched) {
  TwoPlayerMode = 0;
  ObjectsEnabled = -1;
  PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
  CameraX = 77;
  SwapPlayerStructures();
  ReleasePlayerStructures();
  EXPECT_EQ(ObjectsEnabled, -1);
  EXPECT_EQ(CameraX, 77);
  EXPECT_EQ(BackupsAllocated, 0);
  EXPECT_EQ(buffer->h, 200);
}

}  // namespace
