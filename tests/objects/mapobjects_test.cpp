// World-map objects: the map pass, the level node's exits, captions and
// boss test, the path builders' tiles and timing, and the warp.
#include "objects/mapobjects.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "frontend/names.h"
#include "level/levelfixture.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "media/sound.h"
#include "objects/objfixture.h"
#include "objects/objs.h"

namespace {

// Each sample handed to the play hook is appended here in order, so a test can compare the sounds
// as a sequence; SetUp clears it.
std::vector<SAMPLE*> Played;
// Installed as the play function of SampleOut; only the sample is logged and the other arguments
// are dropped.
void RecordPlay(SAMPLE* s, int, int, int, int) {
  Played.push_back(s);
}
void IgnoreStop(SAMPLE*) {}

class MapObjectsTest : public ObjectFixture {
 protected:
  // Slots 0 and 24 of SoundEffects get fresh samples of their own, so the finishing sound (done_)
  // and the per-tile sound (tile_) can be told apart in Played.
  void SetUp() override {
    ObjectFixture::SetUp();
    ResetLevelFixture(30, 30);
    // SampleOut and the two slots are globals, so their old values are kept here and put back in
    // TearDown.
    keepOut_ = SampleOut;
    keep0_ = SoundEffects[0];
    keep24_ = SoundEffects[24];
    done_ = create_sample(8, 0, 11025, 4);
    tile_ = create_sample(8, 0, 11025, 4);
    SoundEffects[0] = {done_, 1};
    SoundEffects[24] = {tile_, 1};
    SampleOut = SampleOutput{RecordPlay, IgnoreStop};
    Played.clear();
    // The node states and event flags decide how builders and nodes behave, so every test starts
    // with all of them zero.
    memset(ProgressRecord.EventFlags, 0, sizeof ProgressRecord.EventFlags);
    memset(ProgressRecord.NodeStates, 0, sizeof ProgressRecord.NodeStates);
    ProgressRecord.MarkerOffsetX = ProgressRecord.MarkerOffsetY = 0;
    ProgressRecord.MarkerMask = 0;
    ProgressRecord.MapCaption[0] = '\0';
    ProgressRecord.MapNodeLevel = 0;
    MapMarker = {0, 1, 8, 0};
  }
  void TearDown() override {
    SampleOut = keepOut_;
    SoundEffects[0] = keep0_;
    SoundEffects[24] = keep24_;
    // The samples are freed only after the slots no longer point at them.
    destroy_sample(done_);
    destroy_sample(tile_);
    memset(ProgressRecord.EventFlags, 0, sizeof ProgressRecord.EventFlags);
    memset(ProgressRecord.NodeStates, 0, sizeof ProgressRecord.NodeStates);
    ObjectFixture::TearDown();
  }
  SAMPLE* done_ = nullptr;
  SAMPLE* tile_ = nullptr;

 private:
  SampleOutput keepOut_;
  SampleSlot keep0_, keep24_;
};

// Cell of a world point.
uint8_t TileAtCell(int col, int row) {
  // The map is indexed row first, so the column is the second index.
  return TileMap[row][col];
}

TEST_F(MapObjectsTest, EachPathLaysItsTilesFromTheBuildersCell) {
  struct Step {
    int dc, dr;
    uint8_t tile;
  };
  // Offsets are relative to the builder's cell: 320 / 32 puts it in column 10, row 10. For
  // example, path 1 lays tile 6 at (10,10), (11,10) and (12,10).
  const std::vector<Step> paths[6] = {
      {{0, 0, 10}, {0, 1, 8}, {1, 1, 10}, {1, 2, 8}, {2, 2, 6}},
      {{0, 0, 6}, {1, 0, 6}, {2, 0, 6}},
      {{0, 0, 14}, {0, 1, 5}, {0, 2, 5}, {0, 3, 5}, {0, 4, 5}, {0, 5, 5}},
      {{0, 0, 10}, {0, 1, 7}, {-1, 1, 9}, {-1, 2, 5}},
      {{0, 0, 8}, {1, 0, 6}, {2, 0, 6}},
      {{0, 0, 12}, {0, -1, 9}, {1, -1, 6}, {2, -1, 6}, {3, -1, 6}},
  };
  for (int p = 0; p < 6; p++) {
    ResetLevelFixture(30, 30);
    // With the path's flag already set, the builder takes the rebuild route, which lays the whole
    // path at once. Without the flag, two updates would not be enough to reach state 3.
    ProgressRecord.EventFlags[p] = 1;
    int32_t slot = CreateObject(10 * 32, 10 * 32, T_MAP_PATH_BUILDER, 0, static_cast<uint8_t>(p));
    // A builder waits in state 0 until it is set going, so the test starts it by hand.
    ObjectSlots[slot].state = 1;
    MapObjectsUpdate();
    MapObjectsUpdate();
    EXPECT_EQ(ObjectSlots[slot].state, 3) << "path " << p;
    // The whole 30 by 30 map is counted, so any stray tile outside the listed steps also fails the
    // test.
    int written = 0;
    for (int r = 0; r < 30; r++) {
      for (int c = 0; c < 30; c++) {
        written += TileMap[r][c] != 0;
      }
    }
    EXPECT_EQ(written, static_cast<int>(paths[p].size())) << "path " << p;
    for (const Step& s : paths[p]) {
      EXPECT_EQ(TileAtCell(10 + s.dc, 10 + s.dr), s.tile) << "path " << p << " at " << s.dc << "," << s.dr;
    }
  }
}

TEST_F(MapObjectsTest, AFirstBuildLaysATileEveryFifthFrameAndARebuildAllAtOnceSilently) {
  // At (64, 64) the builder sits in cell (2,2); path 1 then runs to cell (4,2).
  int32_t slot = CreateObject(64, 64, T_MAP_PATH_BUILDER, 0, 1);
  ObjectRecord& o = ObjectSlots[slot];
  MapObjectsUpdate();
  EXPECT_EQ(o.state, 0);  // waits for the screen
  o.state = 1;
  MapObjectsUpdate();
  EXPECT_EQ(o.state, 2);
  std::vector<int> tilesAt;
  for (int frame = 1; frame <= 20 && o.state != 3; frame++) {
    MapObjectsUpdate();
    // On the finishing frame one extra sound (done_) is allowed. This keeps it from counting as a
    // fourth tile, whether it plays with the last tile or on a later frame.
    if (Played.size() > tilesAt.size() + (o.state == 3 ? 1 : 0)) {
      tilesAt.push_back(frame);
    }
  }
  EXPECT_EQ(tilesAt, (std::vector<int>{5, 10, 15}));
  EXPECT_EQ(Played, (std::vector<SAMPLE*>{tile_, tile_, tile_, done_}));
  // The first build sets the path's flag, and this is what makes the next visit a rebuild.
  EXPECT_EQ(ProgressRecord.EventFlags[1], 1);
  EXPECT_EQ(TileAtCell(4, 2), 6);

  // The next visit: the whole path in the frame after the start, silently.
  ResetLevelFixture(30, 30);
  Played.clear();
  slot = CreateObject(64, 64, T_MAP_PATH_BUILDER, 0, 1);
  ObjectSlots[slot].state = 1;
  // The first update only starts the rebuild; the tiles come on the second.
  MapObjectsUpdate();
  EXPECT_EQ(TileAtCell(2, 2), 0);
  MapObjectsUpdate();
  EXPECT_EQ(ObjectSlots[slot].state, 3);
  EXPECT_EQ(TileAtCell(4, 2), 6);
  EXPECT_TRUE(Played.empty());
}

TEST_F(MapObjectsTest, APathStopsAfterItsTenthStep) {
  // The last path's step 10 would lie past the table.
  int32_t slot = CreateObject(64, 64, T_MAP_PATH_BUILDER, 0, 255);
  ObjectRecord& o = ObjectSlots[slot];
  // The builder is put by hand at step 10, mid-build. Its point is the builder's corner plus 16 on
  // each axis, (80, 80), inside cell (2,2).
  o.state = 4;
  o.work0 = o.x + 16;
  o.work1 = o.y + 16;
  o.work2 = 10;
  MapObjectsUpdate();
  EXPECT_EQ(o.state, 3);
  EXPECT_EQ(TileAtCell(2, 2), 0);
}

TEST_F(MapObjectsTest, ANodeOffersExitsOnlyOnItsCentre) {
  // The node's first update replaces this tile with 17.
  SetTileAtCell(3, 3, 6);
  int32_t slot = CreateObject(96, 96, T_MAP_NODE, 1, 1);
  ObjectRecord& o = ObjectSlots[slot];
  MapObjectsUpdate();
  EXPECT_EQ(TileAtCell(3, 3), 17);
  EXPECT_EQ(o.work0, 62);  // map 1300
  // An unfinished node (frame 0) sets one bit for the marker's direction, for example 1 gives
  // 0x20. Any finished value 1 to 3 sets the pair: 0x30 for directions 1 and 2, and 0xC0 for 4 and
  // 8.
  struct Case {
    uint8_t dir;
    int32_t finished;
    uint8_t mask;
  } cases[] = {
      {1, 0, 0x20}, {2, 0, 0x10}, {4, 0, 0x80}, {8, 0, 0x40},
      {1, 1, 0x30}, {2, 3, 0x30}, {4, 2, 0xC0}, {8, 1, 0xC0},
  };
  for (const Case& c : cases) {
    // The node's frame stands for its finished state; the next test shows it follows NodeStates.
    o.frame = c.finished;
    o.touching = -1;
    o.onScreen = -1;
    MapMarker.direction = c.dir;
    ProgressRecord.MarkerMask = 0;
    ProgressRecord.MapNodeLevel = 0;
    // MapNodeRun acts on the slot in CurrentObject, so it must point at the node; it is reset to
    // -1 afterwards.
    CurrentObject = slot;
    MapNodeRun();
    EXPECT_EQ(ProgressRecord.MarkerMask, c.mask) << int(c.dir) << " " << c.finished;
    EXPECT_STREQ(ProgressRecord.MapCaption, "TREES OVER A TUNNEL");
    EXPECT_EQ(ProgressRecord.MapNodeLevel, 62);
  }
  // Off the centre, or not touched: nothing is written.
  for (int32_t offX : {0, 1, -16}) {
    for (int32_t touching : {0, -1}) {
      // Offset 0 with a touch would be on the centre, and that case writes. When the x offset is
      // 0, the y offset is 3 instead, so the marker is still off the centre.
      if (offX == 0 && touching) {
        continue;
      }
      ProgressRecord.MarkerOffsetX = offX;
      ProgressRecord.MarkerOffsetY = offX == 0 ? 3 : 0;
      o.touching = touching;
      // A non-zero mask shows that no value at all is written, not even 0.
      ProgressRecord.MarkerMask = 5;
      ProgressRecord.MapCaption[0] = '\0';
      ProgressRecord.MapNodeLevel = 0;
      MapNodeRun();
      EXPECT_EQ(ProgressRecord.MarkerMask, 5);
      EXPECT_STREQ(ProgressRecord.MapCaption, "");
      EXPECT_EQ(ProgressRecord.MapNodeLevel, 0);
    }
  }
  CurrentObject = -1;
}

TEST_F(MapObjectsTest, FinishedNodesShowWhoFinishedThemAndBossNodesOfferNothing) {
  struct Case {
    uint8_t node, state;
    int32_t frame, level;
    const char* caption;
  } cases[] = {
      {1, 0, 0, 62, "TREES OVER A TUNNEL"},
      {3, 0, 0, 64, "BOSS: THE MAULER"},  // unfinished boss: its level
      {3, 2, 2, 0, "BOSS LEVEL CLEARED!"},
      {8, 3, 3, 0, "BOSS LEVEL CLEARED!"},
      {4, 1, 1, 32, "THE BASE"},
      {9, 0, 0, 70, "BOP 'TILL YOU DROP"},
      {0, 0, 0, 0, ""},  // no number: no level, no state
      {10, 0, 0, 0, ""},
      {255, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    ResetLevelFixture(30, 30);
    memset(ProgressRecord.NodeStates, 0, sizeof ProgressRecord.NodeStates);
    // Node 0 has no entry in NodeStates; without this guard the index would be -1.
    if (c.node >= 1) {
      ProgressRecord.NodeStates[c.node - 1] = c.state;
    }
    int32_t slot = CreateObject(96, 96, T_MAP_NODE, 0, c.node);
    MapObjectsUpdate();
    ObjectSlots[slot].touching = -1;
    ObjectSlots[slot].onScreen = -1;
    // Stale values show that the empty caption and the level 0 are really written, not just left
    // in place.
    strcpy(ProgressRecord.MapCaption, "stale");
    ProgressRecord.MapNodeLevel = -5;
    CurrentObject = slot;
    MapNodeRun();
    CurrentObject = -1;
    EXPECT_EQ(ObjectSlots[slot].frame, c.frame) << int(c.node);
    EXPECT_EQ(ProgressRecord.MapNodeLevel, c.level) << int(c.node);
    EXPECT_STREQ(ProgressRecord.MapCaption, c.caption) << int(c.node);
  }
  // EXPECT_STREQ compares text, so this checks that node 9's name reads the same as level title
  // 69.
  EXPECT_STREQ(MapNodeNames[8], LevelTitles[69]);
}

// Every node number: its caption and the level it opens while unfinished.
TEST_F(MapObjectsTest, EveryNodeNamesItsCaptionAndLevel) {
  const struct {
    uint8_t node;
    const char* caption;  // null: the second boss level's title
    int32_t level;        // of map 1300, 1301, 1302, 2800, 1303, 1400, 1401, 1402, 1403
  } nodes[] = {
      {1, "TREES OVER A TUNNEL", 62}, {2, "WATERHOLE / LOG 'N ROLL", 63},
      {3, "BOSS: THE MAULER", 64},    {4, "THE BASE", 32},
      {5, "TOP O' THE FOREST", 65},   {6, "THE OL' TRASH HEAP", 67},
      {7, "TIRE FIRE", 68},           {8, nullptr, 69},
      {9, "BOP 'TILL YOU DROP", 70},
  };
  for (const auto& n : nodes) {
    ResetLevelFixture(30, 30);
    int32_t slot = CreateObject(96, 96, T_MAP_NODE, 0, n.node);
    MapObjectsUpdate();
    ObjectSlots[slot].touching = -1;
    ObjectSlots[slot].onScreen = -1;
    CurrentObject = slot;
    MapNodeRun();
    CurrentObject = -1;
    EXPECT_EQ(ProgressRecord.MapNodeLevel, n.level) << int(n.node);
    std::string caption = ProgressRecord.MapCaption;
    if (n.caption != nullptr) {
      EXPECT_EQ(caption, n.caption) << int(n.node);
    } else {
      // Node 8's title is only checked for the "BOSS: " prefix and a non-empty rest.
      EXPECT_EQ(caption.substr(0, 6), "BOSS: ") << caption;
      EXPECT_GT(caption.size(), 6u) << caption;
    }
  }
}

TEST_F(MapObjectsTest, ThePassEmptiesStartObjectsAndRunsOnlyMapTypes) {
  int32_t start = CreateObject(32, 32, T_MAP_START, 0, 0);
  int32_t warp = CreateObject(64, 64, T_MAP_WARP, 7, 3);
  int32_t other = CreateObject(96, 64, 20, 0, 0);
  int runs = 0;
  // The lambda captures nothing, so it reaches the counter through this static.
  static int* counter = nullptr;
  counter = &runs;
  InstallBehaviour(20, [] { (*counter)++; });
  ProgressRecord.MapEntryKey = 0;
  ProgressRecord.WorldMapNumber = 0;
  MapObjectsUpdate();
  EXPECT_EQ(ObjectSlots[start].type, 0);
  // Type 20 is not a map type, so the map pass must not run its behaviour even though one is
  // installed.
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(ObjectSlots[other].type, 20);
  EXPECT_EQ(ProgressRecord.MapEntryKey, 0);  // the warp is not touched
  ObjectSlots[warp].touching = -1;
  ObjectSlots[warp].onScreen = -1;
  // The warp copies its param1 (7) into MapEntryKey and its param2 (3) into WorldMapNumber.
  CurrentObject = warp;
  MapWarpRun();
  CurrentObject = -1;
  EXPECT_EQ(ProgressRecord.MapEntryKey, 7);
  EXPECT_EQ(ProgressRecord.WorldMapNumber, 3);
  // ProgressRecord is global and SetUp does not clear these two fields.
  ProgressRecord.MapEntryKey = 0;
  ProgressRecord.WorldMapNumber = 0;
}

}  // namespace
