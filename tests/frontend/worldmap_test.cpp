// The world-map screen: the path tiles under the marker, the marker's frames,
// the helpers it shares with the map objects, and the screen itself walking
// the stand-in maps on the stepped clock with scripted keys.
#include "frontend/worldmap.h"

#include <gtest/gtest.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/loadlevel.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "media/jexglob.h"
#include "media/music.h"
#include "media/sprite_fixture.h"
#include "media/sprites.h"
#include "objects/mapobjects.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/startup.h"
#include "support/headless.h"

namespace {

void ResetMapProgress() {
  ProgressRecordFields& g = ProgressRecord;
  g.WorldMapNumber = 0;
  g.SavedStateMap = 255;
  g.MapEntryKey = 0;
  g.MapLoadedKey = 0;
  memset(g.EventFlags, 0, sizeof g.EventFlags);
  memset(g.NodeStates, 0, sizeof g.NodeStates);
  g.MarkerOffsetX = g.MarkerOffsetY = 0;
  g.MarkerMask = 0;
  g.MapWalkFrame = g.MapWalkTick = 0;
  g.SavedCameraX = g.SavedCameraY = g.SavedMarkerX = g.SavedMarkerY = 0;
  g.SavedMarkerDir = 0;
  MapMarker = {0, 0, 2, 0};
}

TEST(MapPathStepTest, CornersTurnOnTheCentreAndJunctionsAndNodesOfferExits) {
  ResetLevelFixture(40, 40);
  struct Case {
    uint8_t tile, dir;
    int32_t offX, offY;
    uint8_t dirAfter, mask;
  } cases[] = {
      {0, 8, 0, 0, 8, 0},     {5, 1, 0, 3, 1, 1},    {6, 4, -5, 0, 4, 4},    {7, 8, 0, 0, 1, 1},
      {7, 8, -1, 0, 8, 8},    {7, 2, 0, 0, 4, 4},    {7, 2, 0, -1, 2, 2},    {8, 4, 0, 0, 1, 1},
      {8, 4, 1, 0, 4, 4},     {8, 2, 0, 0, 8, 8},    {9, 1, 0, 0, 8, 8},     {9, 1, 0, 1, 1, 1},
      {9, 4, 0, 0, 2, 2},     {10, 1, 0, 0, 4, 4},   {10, 8, 0, 0, 2, 2},    {10, 8, 15, 0, 8, 8},
      {11, 8, 0, 0, 8, 0x70}, {11, 8, 1, 0, 8, 0},   {12, 1, 0, 0, 1, 0xD0}, {13, 2, 0, 0, 2, 0xB0},
      {14, 4, 0, 0, 4, 0xE0}, {14, 4, 0, -16, 4, 0}, {15, 8, 0, 0, 8, 0xF0}, {16, 1, 0, 0, 1, 0x20},
      {16, 2, 0, 0, 2, 0x10}, {16, 1, 0, 2, 1, 0},   {17, 4, 0, 0, 4, 0x80}, {17, 8, 0, 0, 8, 0x40},
      {17, 8, 3, 0, 8, 0},    {18, 8, 0, 0, 8, 0},
  };
  for (const Case& c : cases) {
    CameraX = 20;
    CameraY = 10;
    MapMarker.direction = c.dir;
    // The probe at the point of cell (2, 2) given by the offsets.
    uint8_t read = GetTileOnScreen(64 + 16 + c.offX - CameraX, 64 + 16 + c.offY - CameraY);
    EXPECT_EQ(read, 0);
    EXPECT_EQ(MapPathStep(c.tile), c.mask)
        << int(c.tile) << " " << int(c.dir) << " " << c.offX << "," << c.offY;
    EXPECT_EQ(MapMarker.direction, c.dirAfter) << int(c.tile) << " " << int(c.dir);
    EXPECT_EQ(ProgressRecord.MarkerOffsetX, c.offX);
    EXPECT_EQ(ProgressRecord.MarkerOffsetY, c.offY);
  }
  CameraX = CameraY = 0;
}

// Every plain tile, even at its centre, keeps the marker going and offers
// nothing.
TEST(MapPathStepTest, PlainTilesKeepTheDirection) {
  ResetLevelFixture(40, 40);
  CameraX = 20;
  CameraY = 10;
  for (int tile = 0; tile < 256; tile++) {
    if (tile >= 5 && tile <= 17) {
      continue;
    }
    for (uint8_t dir : {1, 2, 4, 8}) {
      MapMarker.direction = dir;
      GetTileOnScreen(64 + 16 - CameraX, 64 + 16 - CameraY);  // the probe on the centre of cell (2, 2)
      EXPECT_EQ(MapPathStep(static_cast<uint8_t>(tile)), 0) << tile << " " << int(dir);
      EXPECT_EQ(MapMarker.direction, dir) << tile;
    }
  }
  CameraX = CameraY = 0;
}

class WorldMapTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    ClearSpriteRecords();
    SetGraphiclessSpriteSizes();
    ObjInstallBehaviours();
    UseStandInArchive();
    MusicBase = GetPosForName("MUZIC00");
    // The small font, which start-up preloads.
    for (int id = 8; id <= 11; id++) {
      InitSprite(id);
    }
    ResetLevelFixture(10, 10);
    ResetMapProgress();
    char cwd[4096];
    previous_ = getcwd(cwd, sizeof cwd) != nullptr ? cwd : "/tmp";
    ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
    ReleaseScriptedKeys();
    LoadKeyScript({});
    OS_command = 6;
    QuitRequested = 0;
    GameCompleted = 0;
  }
  void TearDown() override {
    ReleaseScriptedKeys();
    LoadKeyScript({});
    ASSERT_EQ(chdir(previous_.c_str()), 0);
    ResetLevelFixture(10, 10);
    ResetMapProgress();
    ClearSpriteRecords();
    ObjInstallBehaviours();
    GameCompleted = 0;
    DebugMode = 0;
    QuitRequested = 0;
  }
  // Frames until the marker stands still (at most limit); the frames run.
  int RunUntilStopped(int limit) {
    for (int i = 0; i < limit; i++) {
      EXPECT_FALSE(WorldMapFrame());
      if (!MapMarker.moving) {
        return i + 1;
      }
    }
    return -1;
  }
  int32_t ProbeWorldX() const { return CameraX + PlayerScreenX + 14; }
  int32_t ProbeWorldY() const { return CameraY + PlayerScreenY + 44; }
  std::string previous_;
};

TEST_F(WorldMapTest, TheMarkerWalksFromItsStartAndStopsAtTheJunction) {
  OpenWorldMap();
  EXPECT_EQ(ProgressRecord.MapLoadedKey, 0);
  // Start object (160, 96), heading right; the map's scroll start is 0.
  EXPECT_EQ(PlayerScreenX, 162);
  EXPECT_EQ(PlayerScreenY, 68);
  EXPECT_EQ(CameraY, 0);
  EXPECT_EQ(MapMarker.direction, 8);
  EXPECT_EQ(ObjectSlots[0].type, 0);  // the start object is gone
  // 96 pixels to the junction at column 8; past x 160 the camera moves.
  EXPECT_EQ(RunUntilStopped(200), 97);
  EXPECT_EQ(ProbeWorldX(), 8 * 32 + 16);
  EXPECT_EQ(PlayerScreenX, 162);
  EXPECT_EQ(CameraX, 96);
  EXPECT_EQ(ProgressRecord.MarkerMask, 0x70);
  // Right is not an exit here: nothing moves.
  SetScriptedKey(SCAN_RIGHT, true);
  for (int i = 0; i < 5; i++) {
    WorldMapFrame();
  }
  EXPECT_EQ(ProbeWorldX(), 8 * 32 + 16);
  EXPECT_EQ(MapMarker.moving, 0);
  // Down and left at once: down is taken last and wins.
  SetScriptedKey(SCAN_RIGHT, false);
  SetScriptedKey(SCAN_LEFT, true);
  SetScriptedKey(SCAN_DOWN, true);
  WorldMapFrame();
  ReleaseScriptedKeys();
  EXPECT_EQ(MapMarker.direction, 2);
  // Down the column, right at the corner, down at the next: the crossing.
  EXPECT_GT(RunUntilStopped(300), 0);
  EXPECT_EQ(ProbeWorldX(), 10 * 32 + 16);
  EXPECT_EQ(ProbeWorldY(), 7 * 32 + 16);
  EXPECT_EQ(ProgressRecord.MarkerMask, 0xF0);
  EXPECT_EQ(CameraX, 160);
  EXPECT_LE(CameraY, CameraLimits.maxY);
}

TEST_F(WorldMapTest, TheCameraScrollsAtTheThresholdsWithinItsLimits) {
  OpenWorldMap();
  ProgressRecordFields& g = ProgressRecord;
  struct Case {
    uint8_t dir;
    int32_t x, y, cx, cy;
    int32_t xAfter, yAfter, cxAfter, cyAfter;
  } cases[] = {
      {8, 160, 80, 10, 0, 161, 80, 10, 0},    // at 160 the marker moves
      {8, 161, 80, 10, 0, 161, 80, 11, 0},    // beyond it the camera
      {8, 161, 80, 576, 0, 162, 80, 576, 0},  // at its limit the marker again
      {4, 159, 80, 10, 0, 159, 80, 9, 0},    {4, 159, 80, 0, 0, 158, 80, 0, 0},
      {2, 100, 101, 0, 10, 100, 101, 0, 11}, {2, 100, 100, 0, 10, 100, 101, 0, 10},
      {1, 100, 99, 0, 10, 100, 99, 0, 9},    {1, 100, 99, 0, 0, 100, 98, 0, 0},
  };
  for (const Case& c : cases) {
    // An empty map under the marker: it walks on.
    ResetLevelFixture(28, 14);
    ObjectCount = 0;
    MapMarker.direction = c.dir;
    PlayerScreenX = c.x;
    PlayerScreenY = c.y;
    CameraX = c.cx;
    CameraY = c.cy;
    g.MapEntryKey = g.MapLoadedKey;
    WorldMapFrame();
    EXPECT_EQ(PlayerScreenX, c.xAfter) << int(c.dir) << " " << c.x << " " << c.cx;
    EXPECT_EQ(PlayerScreenY, c.yAfter) << int(c.dir) << " " << c.y << " " << c.cy;
    EXPECT_EQ(CameraX, c.cxAfter) << int(c.dir) << " " << c.x << " " << c.cx;
    EXPECT_EQ(CameraY, c.cyAfter) << int(c.dir) << " " << c.y << " " << c.cy;
  }
}

TEST_F(WorldMapTest, JumpOnANodeChoosesItsLevelAndTheMarkerComesBackThere) {
  OpenWorldMap();
  RunUntilStopped(200);
  SetScriptedKey(SCAN_LEFT, true);
  WorldMapFrame();
  ReleaseScriptedKeys();
  // Left to node 1, which sends the marker back the way it came.
  EXPECT_GT(RunUntilStopped(400), 0);
  EXPECT_EQ(ProbeWorldX(), 1 * 32 + 16);
  EXPECT_EQ(ProgressRecord.MarkerMask, 0x80);
  EXPECT_STREQ(ProgressRecord.MapCaption, "TREES OVER A TUNNEL");
  EXPECT_EQ(ProgressRecord.MapNodeLevel, 62);
  // The frame shows the caption at the top left, the marker and the arrow.
  auto inked = [](int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; y++) {
      for (int x = x0; x < x0 + w; x++) {
        n += getpixel(buffer, x, y) != 0;
      }
    }
    return n;
  };
  EXPECT_GT(inked(0, 0, 100, 8), 0);
  EXPECT_GT(inked(PlayerScreenX, PlayerScreenY, 29, 49), 0);
  EXPECT_GT(inked(PlayerScreenX + 22, PlayerScreenY + 28, 16, 16), 0);
  int32_t camX = CameraX, camY = CameraY, x = PlayerScreenX, y = PlayerScreenY;
  SetScriptedKey(KeyJump, true);
  EXPECT_TRUE(WorldMapFrame());
  ReleaseScriptedKeys();
  EXPECT_EQ(OS_command, 3);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 62);
  EXPECT_EQ(ProgressRecord.SavedStateMap, 0);

  // Back from the level: the same place, the same view.
  CameraX = CameraY = 0;
  PlayerScreenX = PlayerScreenY = 0;
  OpenWorldMap();
  EXPECT_EQ(CameraX, camX);
  EXPECT_EQ(CameraY, camY);
  EXPECT_EQ(PlayerScreenX, x);
  EXPECT_EQ(PlayerScreenY, y);
  EXPECT_EQ(MapMarker.direction, 4);
  EXPECT_FALSE(WorldMapFrame());
  EXPECT_EQ(ProgressRecord.MarkerMask, 0x80);
}

TEST_F(WorldMapTest, AJumpHeldWhenTheMapOpensEntersNothingUntilPressedAgain) {
  // The marker saved on node 1's centre.
  ProgressRecordFields& g = ProgressRecord;
  g.SavedStateMap = 0;
  g.SavedCameraX = 0;
  g.SavedCameraY = 0;
  g.SavedMarkerX = 32 + 16 - 14;
  g.SavedMarkerY = 96 + 16 - 44;
  g.SavedMarkerDir = 4;
  g.CurrentLevelIndex = 0;
  GameCompleted = -1;
  auto script = [](std::vector<KeyScriptEvent> events) { LoadKeyScript(events); };
  // Held from before the map until frame 10; Z ends the screen at frame 20.
  SetScriptedKey(KeyJump, true);
  script({{10, KeyJump, false}, {20, SCAN_Z, true}});
  WorldMapScreen();
  EXPECT_EQ(OS_command, 1);
  EXPECT_EQ(g.CurrentLevelIndex, 0);
  // Released at the start and pressed at frame 5: the node's level.
  ReleaseScriptedKeys();
  script({{5, KeyJump, true}, {20, SCAN_Z, true}});
  WorldMapScreen();
  EXPECT_EQ(OS_command, 3);
  EXPECT_EQ(g.CurrentLevelIndex, 62);
  EXPECT_EQ(KeyScriptFrame(), 5);
}

TEST_F(WorldMapTest, AWarpOpensTheOtherMapAtItsStartAndBack) {
  ProgressRecordFields& g = ProgressRecord;
  g.SavedStateMap = 0;  // left on map 1 by a level
  g.WorldMapNumber = 1;
  g.MapEntryKey = 1;
  OpenWorldMap();
  EXPECT_EQ(g.SavedStateMap, 0);
  g.SavedStateMap = 255;
  // Map 2: start (128, 128) heading left, towards a nameless node.
  EXPECT_EQ(CameraY, 48);
  EXPECT_EQ(PlayerScreenX, 130);
  EXPECT_EQ(PlayerScreenY, 52);
  EXPECT_EQ(RunUntilStopped(200), 97);
  EXPECT_EQ(ProbeWorldX(), 48);
  EXPECT_STREQ(g.MapCaption, "");
  EXPECT_EQ(g.MapNodeLevel, 0);
  SetScriptedKey(KeyJump, true);
  EXPECT_FALSE(WorldMapFrame());  // nothing to enter
  ReleaseScriptedKeys();
  // Right to the warp at the far end: map 1 at its start for key 0.
  SetScriptedKey(SCAN_RIGHT, true);
  int frames = 0;
  while (g.WorldMapNumber == 1 && frames < 400) {
    EXPECT_FALSE(WorldMapFrame());
    frames++;
  }
  ReleaseScriptedKeys();
  EXPECT_EQ(g.WorldMapNumber, 0);
  EXPECT_EQ(g.MapLoadedKey, 0);
  EXPECT_EQ(g.SavedStateMap, 255);
  EXPECT_EQ(CameraY, 0);
  EXPECT_EQ(PlayerScreenX, 162);
  EXPECT_EQ(PlayerScreenY, 68);
  EXPECT_EQ(MapMarker.direction, 8);
}

TEST_F(WorldMapTest, MapObjectsLandInFileOrderAfterALevelThatFreedSlots) {
  // A level left slots freed for reuse.
  for (int i = 0; i < 30; i++) {
    CreateObject(0, 0, 20, 0, 0);
  }
  ReuseSlots = -1;
  for (int slot : {25, 3, 17}) {
    FreeObject(slot);
  }
  OpenWorldMap();
  EXPECT_EQ(ReuseSlots, 0);
  // The file's order: start object (emptied), nodes 1..9 and 0, builders.
  EXPECT_EQ(ObjectCount, 20);
  EXPECT_EQ(ObjectSlots[0].type, 0);
  for (int slot = 1; slot <= 10; slot++) {
    EXPECT_EQ(ObjectSlots[slot].type, T_MAP_NODE) << slot;
    EXPECT_EQ(ObjectSlots[slot].param2, slot < 10 ? slot : 0) << slot;
  }
  EXPECT_EQ(ObjectSlots[11].type, T_MAP_PATH_BUILDER);
  EXPECT_EQ(ObjectSlots[19].type, 89);
  EXPECT_EQ(PlayerScreenX, 162);
  EXPECT_EQ(PlayerScreenY, 68);
}

TEST_F(WorldMapTest, CompletedSpotsAndBuiltPathsComeBackWhenTheMapOpens) {
  ProgressRecordFields& g = ProgressRecord;
  g.EventFlags[1] = 1;       // node 4's path, built earlier
  MapMarker.pendingKey = 1;  // node 1's level just played by the princess
  MapMarker.character = 1;
  OpenWorldMap();
  EXPECT_EQ(MapMarker.pendingKey, 0);
  EXPECT_EQ(g.NodeStates[0], 2);
  EXPECT_EQ(ObjectSlots[1].frame, 2);
  // Path 1 is laid whole; path 2 (key 1) has begun its slow build.
  EXPECT_EQ(TileMap[5][14], 6);
  EXPECT_EQ(TileMap[5][16], 6);
  EXPECT_EQ(ObjectSlots[12].state, 3);
  EXPECT_EQ(ObjectSlots[11].state, 2);
  EXPECT_EQ(TileMap[4][3], 0);
  // Nodes stand on node tiles; the unbuilt node 9 too.
  EXPECT_EQ(TileMap[3][1], 17);
  EXPECT_EQ(TileMap[9][3], 16);
  // A key of 0 completes nothing; a key completes only its own objects.
  CompleteMapSpot(0);
  EXPECT_EQ(g.NodeStates[0], 2);
  MapMarker.character = 0;
  CompleteMapSpot(1);
  EXPECT_EQ(g.NodeStates[0], 3);
  EXPECT_EQ(g.NodeStates[1], 0);
  CompleteMapSpot(3);
  EXPECT_EQ(g.NodeStates[2], 1);
  EXPECT_EQ(ObjectSlots[16].state, 1);  // path 5 starts
  g.EventFlags[2] = 0;
  for (int slot = 0; slot < ObjectCount; slot++) {
    if (ObjectSlots[slot].type == T_MAP_PATH_BUILDER) {
      ObjectSlots[slot].state = 0;
    }
  }
  RestoreBuiltPaths();
  EXPECT_EQ(ObjectSlots[12].state, 1);
  EXPECT_EQ(ObjectSlots[11].state, 0);
}

TEST_F(WorldMapTest, TheMarkerFrameFollowsItsWalkAndMirrorsOnlyGoingRight) {
  OpenWorldMap();
  struct Case {
    uint8_t character, moving, dir, walkFrame, walkTick;
    int id, frame;
    uint8_t flags, walkFrameAfter, walkTickAfter;
  } cases[] = {
      {0, 0, 1, 5, 3, 175, 8, 0, 0, 0},  {0, 0, 2, 5, 3, 175, 0, 0, 0, 0},  {1, 0, 4, 5, 3, 176, 16, 0, 0, 0},
      {1, 0, 8, 5, 3, 176, 16, 1, 0, 0}, {0, 1, 1, 2, 3, 175, 10, 0, 2, 4}, {0, 1, 1, 2, 4, 175, 11, 0, 3, 0},
      {0, 1, 2, 7, 4, 175, 1, 0, 1, 0},  {1, 1, 2, 7, 3, 176, 7, 0, 7, 4},  {0, 1, 4, 8, 4, 175, 17, 0, 1, 0},
      {0, 1, 8, 7, 4, 175, 24, 1, 8, 0}, {1, 1, 8, 0, 0, 176, 16, 1, 0, 1},
  };
  for (const Case& c : cases) {
    MapMarker.character = c.character;
    MapMarker.moving = c.moving;
    MapMarker.direction = c.dir;
    ProgressRecord.MapWalkFrame = c.walkFrame;
    ProgressRecord.MapWalkTick = c.walkTick;
    SpriteRecords[175].frame = SpriteRecords[176].frame = -1;
    DrawMapMarker();
    const SpriteRecord& r = SpriteRecords[c.id];
    EXPECT_EQ(r.frame, c.frame) << int(c.character) << int(c.moving) << int(c.dir);
    EXPECT_EQ(r.drawFlags, c.flags) << int(c.dir);
    EXPECT_EQ(SpriteRecords[351 - c.id].frame, -1);  // the other marker is not drawn
    EXPECT_EQ(ProgressRecord.MapWalkFrame, c.walkFrameAfter) << int(c.dir) << " " << int(c.walkFrame);
    EXPECT_EQ(ProgressRecord.MapWalkTick, c.walkTickAfter) << int(c.dir);
    EXPECT_EQ(PlayerWidth, 29);
    EXPECT_EQ(PlayerHeight, 49);
  }
}

TEST_F(WorldMapTest, TheScreenEndsByZOrInDebugModeByEsc) {
  struct Case {
    int gameCompleted, debug, scan;
    uint8_t command;
    int quit;
  } cases[] = {
      {-1, 0, SCAN_Z, 1, 0},
      {0, -1, SCAN_Z, 1, 0},
      {0, -1, SCAN_ESC, 6, -1},
  };
  for (const Case& c : cases) {
    OS_command = 6;
    QuitRequested = 0;
    GameCompleted = c.gameCompleted;
    DebugMode = c.debug;
    ReleaseScriptedKeys();
    LoadKeyScript({{3, c.scan, true}});
    RunScreenState();  // state 6 of the screen loop
    EXPECT_EQ(OS_command, c.command);
    EXPECT_EQ(QuitRequested, c.quit);
    EXPECT_EQ(KeyScriptFrame(), 3);
  }
}

// After a level the map saves as it opens, and again as it ends: a save that
// cannot be written is told over the map until a key, each time.
TEST_F(WorldMapTest, AFailedSaveIsToldOverTheMapUntilAKey) {
  ScratchDir dir;
  ASSERT_EQ(symlink((GameDataDir() + "/jga").c_str(), "jga"), 0);
  WriteWholeFile("mirel.sav", std::vector<uint8_t>(5120, 9));
  ASSERT_EQ(mkdir("mirel.sav.tmp", 0755), 0);  // the save cannot be written
  SaveSlotIndex = 0;
  GameCompleted = -1;
  ReleaseScriptedKeys();
  LoadKeyScript({{3, KeyJump, true}, {4, KeyJump, false}, {10, SCAN_Z, true}, {14, KeyJump, true}});
  WorldMapScreen();
  EXPECT_EQ(OS_command, 1);
  EXPECT_EQ(KeyScriptFrame(), 14);  // no node was entered by the first answer
  EXPECT_EQ(ReadWholeFile("mirel.sav"), std::vector<uint8_t>(5120, 9));
  SaveSlotIndex = 5;
}

using WorldMapDeathTest = WorldMapTest;

TEST_F(WorldMapDeathTest, AMissingMapOrAMapWithoutAStartEndsTheProgram) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  ProgressRecord.WorldMapNumber = 41;
  EXPECT_EXIT(
      {
        dup2(2, 1);
        OpenWorldMap();
      },
      testing::ExitedWithCode(1), "Load map: FATAL: JGA.map42.JGA failed to load properly!");

  ScratchDir dir;
  JgaLevel level;
  level.title = "NO START";
  level.width = 12;
  level.height = 8;
  level.grid.assign(12 * 8, 6);
  level.cellset = 3;
  level.spriteSet = 255;
  level.objects.push_back(JgaObject{32, 32, T_MAP_NODE, 1, 1});
  ASSERT_EQ(mkdir("jga", 0755), 0);
  WriteWholeFile("jga/map01.JGA", EncodeJga(level));
  ProgressRecord.WorldMapNumber = 0;
  EXPECT_EXIT(
      {
        dup2(2, 1);
        OpenWorldMap();
      },
      testing::ExitedWithCode(1), "Load map: FATAL: JGA.map01.JGA has no start object for the marker!");
}

}  // namespace
