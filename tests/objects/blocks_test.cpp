// Blocks and breakables: debris and particles in the generator's order, the
// crate's contents for either character, the push crate's break and float,
// the switch block's hold in both slot orders, the glass pane's shatter and
// settle, the push block's push, fall and swap, the sinking blocks on
// liquid, the tile breaker, crumbling floor, crystal and sinking column.
#include "objects/blocks.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>

#include "level/effects.h"
#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/levelsetup.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "objects/moverfixture.h"
#include "objects/objhelpers.h"
#include "shell/random.h"

namespace {

// Fixture for the block tests; because projectile and effect slots, the trigger toggle, the
// switch-block hold flags and the push sound counters are globals, SetUp and TearDown clear them
// so no test sees another's leftovers.
class BlocksTest : public MoverFixture {
 protected:
  void SetUp() override {
    MoverFixture::SetUp();
    // Clearing every slot matters because the debris checks below also require the slot just past
    // the last piece to read type 0.
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ClearEffects();
    TriggerToggle = 0;
    // Both hold flags start at zero so the switch test begins with nothing held.
    SwitchBlockHeld = SwitchBlockHeldNow = 0;
    PushSoundCounter = PushSoundCounter2 = 0;
  }
  void TearDown() override {
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ClearEffects();
    PlayerInvincible = 0;
    PushSoundCounter = PushSoundCounter2 = 0;
    TriggerToggle = 0;
    // CrateHoldsTheItemOfWhoeverPlays switches the character, so it is put back here for the tests
    // after it.
    PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
    MoverFixture::TearDown();
  }
  // Fills all 40 cells of one row; as the tests use it, row 10 is y 320 and row 12 is y 384, 32
  // pixels per row.
  void Floor(int row, uint8_t tile) {
    for (int c = 0; c < 40; c++) {
      SetTileAtCell(row, c, tile);
    }
  }
  // Debris of type 131 in the first n slots, with three draws per piece from
  // seed in the order mode, vertical, horizontal; nothing after them.
  void ExpectDebris(uint32_t seed, int n, int32_t x, int32_t y, int32_t modes, int32_t (*vy)(int32_t r2)) {
    // Reseeding with the seed the object used replays the same sequence, so each piece's expected
    // values come from exactly the numbers it drew.
    Srand(seed);
    for (int i = 0; i < n; i++) {
      int32_t r1 = Rand();
      int32_t r2 = Rand();
      int32_t r3 = Rand();
      const ProjectileSlot& p = ProjectileSlots[i];
      ASSERT_EQ(p.type, 131) << i;
      EXPECT_EQ(p.x, x) << i;
      EXPECT_EQ(p.y, y) << i;
      // For example, with 3 modes a first draw of 7 gives frame 1.
      EXPECT_EQ(p.frame, r1 % modes) << i;
      EXPECT_EQ(p.vy, vy(r2)) << i;
      // The horizontal speed always lies in -2..3.
      EXPECT_EQ(p.vx, 3 - r3 % 6) << i;
    }
    // An occupied slot n would mean one piece too many was spawned.
    EXPECT_EQ(ProjectileSlots[n].type, 0);
  }
};

TEST_F(BlocksTest, PushCrateLandsAndBreaksIntoDebrisDrawnInOrder) {
  Floor(10, 1);  // y 320
  int32_t c = Place(128, 100, 220, 0, 0);
  ObjectRecord& o = ObjectSlots[c];
  // The crate's bottom starts at 316; on landing y becomes 224, so the bottom rests on the floor
  // top at 320.
  o.work0 = 12;  // falling: the next step of 6 reaches the floor
  // Seeded here so the 30 debris pieces can be replayed below.
  Srand(1234);
  Run(c);
  EXPECT_EQ(o.state, 255);
  EXPECT_EQ(o.frame, 1);
  EXPECT_EQ(o.y + 96, 320);
  EXPECT_EQ(TakeSounds(), std::vector<int>{117});
  Srand(1234);
  for (int i = 0; i < 30; i++) {
    // The mode is drawn but not checked; the draw only keeps the replay in step.
    Rand();  // the mode
    int32_t r2 = Rand();
    int32_t r3 = Rand();
    const ProjectileSlot& p = ProjectileSlots[i];
    ASSERT_EQ(p.type, 131) << i;
    EXPECT_EQ(p.x, 108);
    EXPECT_EQ(p.y, 320);
    EXPECT_EQ(p.vx, 3 - r3 % 6) << i;
    // For example, r2 = 6 gives -10; the vertical speed ranges over -11..-8.
    EXPECT_EQ(p.vy, -(r2 % 4) - 8) << i;
  }
  EXPECT_EQ(ProjectileSlots[30].type, 0);
}

// A shot removes the block, writes tiles 71 and 72 into two cells, and spawns 15 particles of type
// -2 that use five draws each, the first of them unused.
TEST_F(BlocksTest, BreakableBlockParticlesTakeFiveDrawsEach) {
  int32_t b = Place(216, 320, 100, 0, 1);
  ObjectSlots[b].hitByShot = 1;
  Srand(99);
  Run(b);
  EXPECT_EQ(ObjectSlots[b].type, 0);
  EXPECT_EQ(GetTile(336, 116), 71);
  EXPECT_EQ(GetTile(368, 116), 72);
  Srand(99);
  for (int i = 0; i < 15; i++) {
    Rand();
    int32_t r2 = Rand();
    int32_t r3 = Rand();
    int32_t r4 = Rand();
    int32_t r5 = Rand();
    const ProjectileSlot& p = ProjectileSlots[i];
    ASSERT_EQ(p.type, -2) << i;
    // Particles start anywhere in a 64 by 32 box from (320, 100), move left at -5 or -4 and drift
    // vertically by -2..1.
    EXPECT_EQ(p.x, 320 + r5 % 64) << i;
    EXPECT_EQ(p.y, 100 + r4 % 32) << i;
    EXPECT_EQ(p.vx, r3 % 2 - 5) << i;
    EXPECT_EQ(p.vy, r2 % 4 - 2) << i;
  }
}

TEST_F(BlocksTest, CrateReleasesItsContentsUnlessThePlayerRises) {
  int32_t c = Place(12, 100, 100, 3, 4);
  ObjectRecord& o = ObjectSlots[c];
  o.touching = -1;
  PlayerInvincible = -1;
  PlayerSpeedY = -4;
  // The player is rising (speed -4), so the crate stays shut: frame 0, hit points 1.
  Run(c);
  EXPECT_EQ(o.frame, 0);
  EXPECT_EQ(o.hitPoints, 1);
  PlayerSpeedY = 0;
  // With the vertical speed at 0 the same contact opens it and a type 125 object carries its two
  // params out.
  Run(c);
  EXPECT_EQ(o.frame, 1);
  int32_t box = -1;
  // Scans every used slot and keeps the last type 125 found.
  for (int32_t s = 0; s < ObjectCount; s++) {
    if (ObjectSlots[s].type == 125) {
      box = s;
    }
  }
  ASSERT_GE(box, 0);
  EXPECT_EQ(ObjectSlots[box].x, 106);
  EXPECT_EQ(ObjectSlots[box].y, 107);
  EXPECT_EQ(ObjectSlots[box].param1, 3);
  EXPECT_EQ(ObjectSlots[box].param2, 4);
  // A loose crate goes altogether.
  int32_t loose = Place(12, 200, 100, 255, 2);
  ObjectSlots[loose].touching = -1;
  Floor(4, 1);
  Run(loose);
  EXPECT_EQ(ObjectSlots[loose].type, 0);
}

TEST_F(BlocksTest, PushCrateMovesWithThePushAndFloatsOnLava) {
  Floor(10, 1);
  int32_t c = Place(128, 100, 224, 0, 0);  // resting on the floor
  ObjectRecord& o = ObjectSlots[c];
  o.touching = -1;
  HotAt(90, 300);
  PlayerSpeedX = 10;
  // A push at speed 10 still moves the crate only 1 pixel, and it flags the player as pushing.
  Run(c);
  EXPECT_EQ(o.x, 101);
  EXPECT_EQ(PlayerPushing, -1);
  EXPECT_EQ(TakeSounds(), std::vector<int>{36});

  Cellset = 7;  // tile 2 is lava
  ResetLevelFixture(40, 40);
  Cellset = 7;
  Floor(10, 2);
  int32_t f = Place(128, 100, 200, 0, 0);
  ObjectRecord& g = ObjectSlots[f];
  // Runs at most 40 frames, stopping as soon as the crate leaves state 0; state 1 means it has
  // settled on the lava, with sound 95 last.
  for (int i = 0; i < 40 && g.state == 0; i++) {
    Run(f);
  }
  EXPECT_EQ(g.state, 1);
  EXPECT_EQ(TakeSounds().back(), 95);
  g.touching = -1;
  HotAt(130, 230);
  int32_t x = g.x, camera = CameraX;
  // Standing on the floating crate, the player is carried: crate and camera both move 2, and
  // StandingOnObject is set.
  Run(f);
  EXPECT_EQ(g.x, x + 2);
  EXPECT_EQ(CameraX, camera + 2);
  EXPECT_EQ(StandingOnObject, -1);
}

TEST_F(BlocksTest, CompanionHoldsTheFloorSwitchInEitherSlotOrder) {
  // ObjUpdateAll runs slots in index order, so the switch (param2 0) and its companion (param2 1)
  // are tried in both orders to show the hold does not depend on which updates first.
  for (bool switchFirst : {true, false}) {
    ResetLevelFixture(40, 40);
    SwitchBlockHeld = SwitchBlockHeldNow = 0;
    int32_t first = Place(130, switchFirst ? 0 : 150, 29, 7, switchFirst ? 0 : 1);
    int32_t second = Place(130, switchFirst ? 150 : 0, 29, 7, switchFirst ? 1 : 0);
    ObjectRecord& sw = ObjectSlots[switchFirst ? first : second];
    ObjectRecord& comp = ObjectSlots[switchFirst ? second : first];
    HotAt(60, 141);
    // One full update pass, with the player's contact with each block set as given.
    auto frame = [&](bool onSwitch, bool onCompanion) {
      sw.touching = onSwitch ? -1 : 0;
      comp.touching = onCompanion ? -1 : 0;
      PlayerSpeedY = 0;
      ObjUpdateAll();
    };
    frame(true, false);
    EXPECT_EQ(sw.state, 1);
    EXPECT_EQ(comp.state, 1);  // the switch's trigger raised it
    frame(true, true);
    // Standing only on the companion keeps the switch held for as long as the player stays there.
    frame(false, true);
    frame(false, true);
    EXPECT_EQ(sw.state, 1) << switchFirst;
    frame(false, false);
    // After the player leaves both blocks, the switch is still up on the first empty frame and
    // drops only on the second.
    EXPECT_EQ(sw.state, 1) << switchFirst;
    frame(false, false);
    EXPECT_EQ(sw.state, 0) << switchFirst;
    EXPECT_EQ(comp.state, 0) << switchFirst;  // released: lowered again
  }
}

TEST_F(BlocksTest, SettlingGlassIsLiftedOntoTheGroundAndNeverBreaks) {
  Floor(10, 1);
  // Param2 127 is the settling pane; it starts 16 pixels into the floor.
  int32_t g = Place(133, 100, 240, 0, 127);  // bottom at 336, in the floor
  ObjectRecord& o = ObjectSlots[g];
  o.touching = -1;
  PlayerInvincible = -1;
  // One run lifts it so its bottom rests on the floor top at 320.
  Run(g);
  EXPECT_EQ(o.y + 96, 320);
  Run(g);
  // Touched by an invincible player the settling pane keeps its type, state 0 and its one hit
  // point.
  EXPECT_EQ(o.type, 133);
  EXPECT_EQ(o.state, 0);
  EXPECT_EQ(o.hitPoints, 1);
}

TEST_F(BlocksTest, LargePushBlockOnTileSixteenTurnsSmall) {
  SetTile(100, 100, 16);
  int32_t b = Place(226, 100, 100, 0, 0);
  // On tile 16 the large block frees itself and leaves a type 231 block at the same place in the
  // last used slot.
  Run(b);
  EXPECT_EQ(ObjectSlots[b].type, 0);
  int32_t small = ObjectCount - 1;
  EXPECT_EQ(ObjectSlots[small].type, 231);
  EXPECT_EQ(ObjectSlots[small].x, 100);
  EXPECT_EQ(ObjectSlots[small].y, 100);
}

TEST_F(BlocksTest, SinkingBlocksFloatUpAndOnlyTheWideOneCarries) {
  for (uint16_t type : {217, 385}) {
    ResetLevelFixture(40, 40);
    // Tile 77 serves as the liquid under cellset 0, and tile 2 under cellset 7.
    Cellset = type == 217 ? 0 : 7;  // where tile 2 is lava, not ground
    uint8_t liquid = type == 217 ? 77 : 2;
    // Rows 5..9 make liquid from y 160 down to 319.
    for (int r = 5; r < 10; r++) {
      for (int c = 0; c < 40; c++) {
        SetTileAtCell(r, c, liquid);
      }
    }
    int32_t b = Place(type, 100, 170, 0, 0);  // deep in the liquid
    ObjectRecord& o = ObjectSlots[b];
    o.state = 0;
    for (int i = 0; i < 30; i++) {
      Run(b);
    }
    // Both block types end 16 above the liquid's top after 30 runs, having drifted 90 to the
    // right.
    EXPECT_EQ(o.y, 144) << type;  // floated up to the surface at 160
    EXPECT_EQ(o.x, 190) << type;
    o.touching = -1;
    HotAt(120, 144);
    int32_t camera = CameraX;
    Run(b);
    // Only type 385 carries the player: the camera moves 3 with it, against 0 for type 217.
    EXPECT_EQ(CameraX - camera, type == 385 ? 3 : 0) << type;
  }
}

TEST_F(BlocksTest, TileBreakerWritesItsTileOnTheRunAfterItsGroup) {
  SetTile(128, 128, 1);  // the cell under (x + 16, y + 16); its own corner's cell is empty
  // Param1 9 is the group it waits for and param2 37 the tile it writes.
  int32_t b = Place(4, 112, 112, 9, 37);
  InitLevelObjects();
  ObjectRecord& o = ObjectSlots[b];
  EXPECT_EQ(o.drawFlags, 8);
  Run(b);
  EXPECT_EQ(o.type, 4) << "waits for its group";
  // Firing the group only arms it; nothing is written until the breaker's next run.
  FireTrigger(9);
  EXPECT_EQ(GetTile(128, 128), 1) << "the group alone breaks nothing";
  EXPECT_EQ(EffectSlots[0].type, 0);
  Run(b);
  EXPECT_EQ(o.type, 0);
  // That run writes tile 37 below and right of its corner, spawns exactly one effect of type 29 at
  // its own position and frees itself.
  EXPECT_EQ(GetTile(128, 128), 37);
  EXPECT_EQ(GetTile(112, 112), 0);
  EXPECT_EQ(EffectSlots[0].type, 29);
  EXPECT_EQ(EffectSlots[0].x, 112);
  EXPECT_EQ(EffectSlots[0].y, 112);
  EXPECT_EQ(EffectSlots[1].type, 0);
}

TEST_F(BlocksTest, CrumblingFloorGivesWayAfterTenFramesStoodOnAndFallsAlone) {
  Floor(12, 1);  // y 384
  int32_t c = Place(216, 200, 200, 0, 0);
  InitLevelObjects();
  ObjectRecord& o = ObjectSlots[c];
  o.onScreen = -1;
  // The player drops onto it from a jump, 3 pixels into its top.
  auto frame = [&](bool on) {
    o.touching = on ? -1 : 0;
    if (on) {
      // A 3-pixel overlap with a downward speed of 6 is what a landing from a jump looks like.
      HotAt(232, o.y + 3);
      PlayerSpeedY = 6;
    }
    StandingOnObject = 0;
    Run(c);
  };
  frame(true);
  // The player is lifted onto its top at y 200, his fall is stopped and he is marked as standing.
  EXPECT_EQ(HotWorldY(), 200);
  EXPECT_EQ(PlayerSpeedY, 0);
  EXPECT_EQ(StandingOnObject, -1);
  for (int f = 2; f <= 6; f++) {
    frame(true);
  }
  // One frame off resets the count, so the six frames before it never reach the ten needed.
  frame(false);  // a hop: the count starts again
  for (int f = 1; f <= 9; f++) {
    frame(true);
    EXPECT_EQ(o.state, 0) << f;
  }
  EXPECT_TRUE(TakeSounds().empty());
  // The tenth frame in a row gives way: state 1, frame 1, sound 23.
  frame(true);
  EXPECT_EQ(o.state, 1);
  EXPECT_EQ(o.frame, 1);
  EXPECT_EQ(TakeSounds(), std::vector<int>{23});
  // It drops 5 a frame without the player until (x + 32, y + 44) is ground.
  int runs = 0;
  // The 100-run cap keeps a column that never lands from looping forever.
  while (o.state == 1 && runs < 100) {
    int32_t camera = CameraY;
    frame(true);
    EXPECT_EQ(StandingOnObject, 0);
    // While it falls the player is neither held nor followed by the camera.
    EXPECT_EQ(CameraY, camera);
    runs++;
  }
  // 28 drops of 5 take y from 200 to 340, where y + 44 = 384 is the floor row's top.
  EXPECT_EQ(runs, 28);
  EXPECT_EQ(o.y, 340);
  EXPECT_EQ(o.frame, 2);
  EXPECT_EQ(o.state, 2);
  frame(false);
  EXPECT_EQ(o.y, 340);
}

TEST_F(BlocksTest, CrystalAnimatesBySwitchStateAndBurstsUnderAShot) {
  struct Case {
    uint8_t param2;
    bool toggled, animates;
  } cases[] = {{1, false, true}, {0, false, false}, {0, true, true}, {2, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.param2) << " " << c.toggled);
    int32_t k = Place(360, 300, 200, 0, c.param2);
    InitLevelObjects();
    if (c.toggled) {
      // The second fire below brings the toggle back, so the cases leave TriggerToggle at 0 as
      // checked after the loop.
      FireTrigger(255);
    }
    std::vector<int32_t> frames;
    for (int f = 1; f <= 28; f++) {
      Run(k);
      // Samples runs 6 and 7, 13 and 14, and so on, one on each side of every seventh run; the
      // frame steps 0 to 3 and wraps to 0 on run 28.
      if (f % 7 == 6 || f % 7 == 0) {
        frames.push_back(ObjectSlots[k].frame);
      }
    }
    if (c.animates) {
      EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 1, 2, 2, 3, 3, 0}));
    } else {
      EXPECT_EQ(frames, std::vector<int32_t>(8, 0));
    }
    if (c.toggled) {
      FireTrigger(255);  // switched back: the crystal shows its first frame
      ObjectSlots[k].frame = 2;
      Run(k);
      EXPECT_EQ(ObjectSlots[k].frame, 0);
    }
    FreeObject(k);
  }
  EXPECT_EQ(TriggerToggle, 0);
  int32_t k = Place(360, 300, 200, 0, 1);
  // A shot of type 198 bursts it into 5 pieces with sound 40.
  ObjectSlots[k].hitByShot = 198;
  TakeSounds();
  Srand(2024);
  Run(k);
  EXPECT_EQ(ObjectSlots[k].type, 0);
  EXPECT_EQ(TakeSounds(), std::vector<int>{40});
  // The vertical speed r2 % 8 - 4 lies in -4..3.
  ExpectDebris(2024, 5, 308, 207, 3, [](int32_t r2) { return r2 % 8 - 4; });
}

TEST_F(BlocksTest, SinkingColumnReachesDownAndSinksIntoLavaOnceItsGroupFires) {
  Cellset = 7;
  for (int c = 0; c < 40; c++) {
    // Tile 18 under cellset 7 acts as the lava here.
    SetTileAtCell(8, c, 18);  // lava from y 256
  }
  int32_t col = Place(88, 64, 100, 5, 2);
  InitLevelObjects();
  ObjectRecord& o = ObjectSlots[col];
  for (int f = 0; f < 5; f++) {
    Run(col);
  }
  EXPECT_EQ(o.extBottom, 128);
  EXPECT_EQ(o.y, 100) << "waits for its group";
  FireTrigger(5);
  // The group's fire alone sets state 1 without the column having run.
  EXPECT_EQ(o.state, 1);
  FireTrigger(5);
  // A second fire leaves an already started column in state 1.
  EXPECT_EQ(o.state, 1) << "only a waiting column starts";
  int runs = 0;
  while (o.type == 88 && runs < 200) {
    int32_t y = o.y;
    Run(col);
    runs++;
    if (o.type == 88) {
      // Each run lowers it by 2 until the run that removes it.
      EXPECT_EQ(o.y, y + 2);
    }
  }
  // 78 steps of 2 take y from 100 to 256, the lava's top, where it is freed.
  EXPECT_EQ(runs, 78);  // its top-left reaches y 256
  EXPECT_EQ(o.type, 0);
}

TEST_F(BlocksTest, GlassPaneStopsThePlayerAndShattersIntoFifteenPieces) {
  int32_t g = Place(133, 300, 200, 0, 0);
  InitLevelObjects();
  ObjectRecord& o = ObjectSlots[g];
  // Walking right into it: held at its box, 24 pixels left of it.
  o.touching = -1;
  HotAt(290, 280);
  PlayerSpeedX = 6;
  Run(g);
  // 276 is the pane's x 300 minus 24; the player's speed is zeroed and the pane stays intact.
  EXPECT_EQ(HotWorldX(), 276);
  EXPECT_EQ(PlayerSpeedX, 0);
  EXPECT_EQ(o.state, 0);
  o.touching = 0;
  o.hitByShot = 24;
  TakeSounds();
  Srand(4321);
  Run(g);
  // A shot of type 24 shatters the pane: state 254, sound 102, 15 pieces.
  EXPECT_EQ(o.state, 254);
  EXPECT_EQ(TakeSounds(), std::vector<int>{102});
  ExpectDebris(4321, 15, 308, 296, 3, [](int32_t r2) { return -(r2 % 4) - 8; });
  std::vector<int32_t> frames;
  for (int f = 1; f <= 12; f++) {
    Run(g);
    frames.push_back(o.frame);
    EXPECT_EQ(o.state, f < 9 ? 254 : 255) << f;
  }
  // The first two runs keep frame 0 and each later frame lasts three runs; from the ninth run on
  // the state is 255, and the shattered pane keeps its slot and type.
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3}));
  EXPECT_EQ(o.type, 133);
}

TEST_F(BlocksTest, PushBlockIsPushedOffItsLedgeAndComesToRestInTheGround) {
  for (int c = 0; c < 5; c++) {
    SetTileAtCell(10, c, 1);  // a ledge at y 320 up to x 159
  }
  Floor(15, 1);                           // the ground at y 480
  // Its bottom is 234 + 86 = 320, the ledge's top.
  int32_t b = Place(224, 10, 234, 0, 0);  // 145 x 86, standing on the ledge
  InitLevelObjects();
  ObjectRecord& o = ObjectSlots[b];
  // The player walks on into its left edge every frame; the first frame's
  // draw finds the contact.
  CameraX = 10 - 160;
  CameraY = 300 - 141;
  std::vector<int> pushSounds;
  int f = 0;
  // work0 turns nonzero once the block leaves the ledge; the 300-frame cap stops a stuck push from
  // looping forever.
  while (o.work0 == 0 && f < 300) {
    f++;
    PlayerSpeedX = 4;
    PlayerPushing = 0;
    RunFrame();
    // The contact is found during the first frame's draw, so pushing counts only from frame 2
    // onward.
    ASSERT_EQ(PlayerPushing, f == 1 ? 0 : -1) << f;
    // The camera follows the block 160 pixels to its left.
    ASSERT_EQ(CameraX + 160, o.x) << f;
    if (!TakeSounds().empty()) {
      pushSounds.push_back(f);
    }
  }
  // At 1 pixel a frame from frame 2, 150 frames take x from 10 to 160, past the ledge's last pixel
  // at 159.
  EXPECT_EQ(f, 151);
  EXPECT_EQ(o.x, 160) << "its left corner just left the ledge";
  // A push sound plays every 35 frames from frame 2.
  EXPECT_EQ(pushSounds, (std::vector<int>{2, 37, 72, 107, 142}));
  // Away from the player the block falls in view through the
  // object passes, lands with one thud and sinks 22 into the ground.
  CameraX = -60;
  CameraY = 250;
  std::vector<int32_t> ys;
  for (int k = 0; k < 60; k++) {
    RunFrame();
    ASSERT_EQ(o.touching, 0) << k;
    ys.push_back(o.y);
  }
  EXPECT_EQ(std::vector<int32_t>(ys.begin(), ys.begin() + 5),
            (std::vector<int32_t>{235, 236, 238, 240, 243}));
  EXPECT_EQ(TakeSounds(), std::vector<int>{117});
  // 502 is 22 below the ground's top at 480.
  EXPECT_EQ(o.y + 86, 480 + 22) << "rests partly sunk into the ground";
  EXPECT_EQ(ys[40], o.y) << "and stays";
  EXPECT_EQ(o.x, 160);
}

TEST_F(BlocksTest, CrateHoldsTheItemOfWhoeverPlays) {
  struct Case {
    uint8_t character, placed, released;
  } cases[] = {
      {CHAR_ZOVAK, 5, 4}, {CHAR_ZOVAK, 4, 4}, {CHAR_LIRAE, 4, 5}, {CHAR_LIRAE, 5, 5}, {CHAR_LIRAE, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.character) << " " << int(c.placed));
    ResetLevelFixture(40, 40);
    PlayerBlock.ActiveCharacter = c.character;
    int32_t crate = Place(12, 100, 100, 7, c.placed);
    InitLevelObjects();
    // A type 24 shot opens the crate, and the released box is taken from the last used slot.
    ObjectSlots[crate].hitByShot = 24;
    PlayerSpeedY = 0;
    Run(crate);
    int32_t box = ObjectCount - 1;
    ASSERT_EQ(ObjectSlots[box].type, 125);
    EXPECT_EQ(ObjectSlots[box].param1, 7);
    EXPECT_EQ(ObjectSlots[box].param2, c.released);
  }
}

}  // namespace
