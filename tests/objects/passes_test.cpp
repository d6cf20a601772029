// The object passes: slot order with objects created and removed during the
// pass, the per-frame flags, the visible list, the two draw passes and the
// types behind the player, the contact box, explosions and partial draws.
#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "media/sound.h"
#include "objects/objfixture.h"
#include "objects/objs.h"
#include "objects/storybosses.h"
#include "shell/gameconfig.h"

namespace {

// Spare types with no routine and no drawing of their own.
constexpr int kLogger = 20;
constexpr int kSpawner = 21;
constexpr int kSelfRemover = 24;
constexpr int kRemoverOf3 = 25;

std::vector<int32_t> RunLog;
int32_t PassFlagSeen = 0;

void LogRun() {
  RunLog.push_back(CurrentObject);
  PassFlagSeen = ObjectPassActive;
  SfxFrequency = 500;
}
void SpawnThrice() {
  LogRun();
  ObjectRecord& me = ObjectSlots[CurrentObject];
  if (me.work0 < 3) {
    me.work0++;
    CreateObject(0, 0, kLogger, 0, 0);
  }
}
void RemoveSelf() {
  LogRun();
  FreeObject(CurrentObject);
}
void RemoveSlot3Once() {
  LogRun();
  ObjectRecord& me = ObjectSlots[CurrentObject];
  if (me.work0 == 0) {
    me.work0 = 1;
    FreeObject(3);
  }
}

class PassesTest : public ObjectFixture {
 protected:
  void SetUp() override {
    ObjectFixture::SetUp();
    RunLog.clear();
  }
  // A 16 x 16 sprite for type, frame k of colour 50 + k.
  int32_t Place(int type, int32_t x, int32_t y, uint8_t p2 = 0) {
    if (!SpriteRecords[type].loaded) {
      MakeSprite(type, 16, 16, 4, 50);
    }
    return CreateObject(x, y, static_cast<uint16_t>(type), 0, p2);
  }
};

TEST_F(PassesTest, BehavioursRunInSlotOrderAsObjectsComeAndGo) {
  InstallBehaviour(kLogger, LogRun);
  InstallBehaviour(kSpawner, SpawnThrice);
  InstallBehaviour(kSelfRemover, RemoveSelf);
  InstallBehaviour(kRemoverOf3, RemoveSlot3Once);
  for (int type : {kSelfRemover, kRemoverOf3, kSpawner, kLogger, kLogger, kLogger}) {
    CreateObject(0, 0, static_cast<uint16_t>(type), 0, 0);
  }
  ReuseSlots = -1;
  // A slot holding a type beyond the table is passed over.
  ObjectSlots[5].type = 500;

  EXPECT_EQ(CurrentObject, -1);
  ObjUpdateAll();
  // Slot 3, removed by slot 1, does not run; the spawner's object takes freed
  // slot 0, below it, and waits for the next frame.
  EXPECT_EQ(RunLog, (std::vector<int32_t>{0, 1, 2, 4}));
  EXPECT_EQ(ObjectSlots[0].type, kLogger);
  EXPECT_EQ(CurrentObject, -1);
  EXPECT_EQ(PassFlagSeen, -1);
  EXPECT_EQ(ObjectPassActive, 0);
  EXPECT_EQ(SfxFrequency, 1000);

  // A freed slot above the spawner, and then a new slot above the count, run
  // in the same pass.
  RunLog.clear();
  ObjUpdateAll();
  EXPECT_EQ(RunLog, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  RunLog.clear();
  ObjUpdateAll();
  EXPECT_EQ(RunLog, (std::vector<int32_t>{0, 1, 2, 3, 4, 6}));
}

TEST_F(PassesTest, FlagsAreResetBeforeTheBehavioursAndTheSwitchBlockOnlyWhenNoneHeldIt) {
  StandingOnObject = PlayerHeldByObject = WaterSurfaceTouched = PlayerPushing = -1;
  SlopeChainHead = 7;
  SlopeContact = -1;
  ObjectFrameCycle = 8;
  ObjUpdateAll();
  EXPECT_EQ(StandingOnObject, 0);
  EXPECT_EQ(PlayerHeldByObject, 0);
  EXPECT_EQ(WaterSurfaceTouched, 0);
  EXPECT_EQ(PlayerPushing, 0);
  EXPECT_EQ(SlopeChainHead, -1);
  EXPECT_EQ(SlopeContact, 0);
  EXPECT_EQ(ObjectFrameCycle, 9);
  ObjUpdateAll();
  EXPECT_EQ(ObjectFrameCycle, 0);

  InstallBehaviour(kLogger, [] { SwitchBlockHeld = SwitchBlockHeldNow = -1; });
  int32_t slot = CreateObject(0, 0, kLogger, 0, 0);
  ObjUpdateAll();
  EXPECT_EQ(SwitchBlockHeld, -1);
  EXPECT_EQ(SwitchBlockHeldNow, 0);
  FreeObject(slot);
  ObjUpdateAll();
  EXPECT_EQ(SwitchBlockHeld, 0);
}

TEST_F(PassesTest, OnScreenTestUsesTheSpriteLimitsAndTheBoxExtensions) {
  struct Case {
    int32_t sx, sy;
    int16_t extLeft, extRight, extTop, extBottom;
    bool visible;
  } cases[] = {
      {-15, 0, 0, 0, 0, 0, true},  {-16, 0, 0, 0, 0, 0, false}, {319, 199, 0, 0, 0, 0, true},
      {320, 0, 0, 0, 0, 0, false}, {0, 200, 0, 0, 0, 0, false}, {0, -16, 0, 0, 0, 0, false},
      {324, 0, 5, 0, 0, 0, true},  {325, 0, 5, 0, 0, 0, false}, {-20, 0, 0, 5, 0, 0, true},
      {-21, 0, 0, 5, 0, 0, false}, {0, 203, 0, 0, 4, 0, true},  {0, -19, 0, 0, 0, 3, false},
  };
  CameraX = 1000;
  CameraY = 2000;
  for (const Case& c : cases) {
    ResetLevelFixture(40, 40);
    CameraX = 1000;
    CameraY = 2000;
    int32_t slot = Place(kLogger, 1000 + c.sx, 2000 + c.sy);
    ObjectRecord& o = ObjectSlots[slot];
    o.extLeft = c.extLeft;
    o.extRight = c.extRight;
    o.extTop = c.extTop;
    o.extBottom = c.extBottom;
    o.touching = -1;  // left from an earlier frame
    ObjUpdateAll();
    EXPECT_EQ(o.onScreen, c.visible ? -1 : 0) << c.sx << "," << c.sy;
    EXPECT_EQ(VisibleCount, c.visible ? 1 : 0);
    // Off screen the behaviour sees no contact.
    EXPECT_EQ(o.touching, c.visible ? -1 : 0);
  }
  // The chain platform is also listed from anywhere below the view.
  ResetLevelFixture(40, 40);
  MakeSprite(35, 16, 16, 2, 50);
  int32_t chain = CreateObject(0, 900, 35, 0, 0);
  ObjUpdateAll();
  EXPECT_EQ(ObjectSlots[chain].onScreen, -1);
}

TEST_F(PassesTest, SixtyFifthVisibleObjectIsNeitherListedNorTouchedButRuns) {
  InstallBehaviour(kLogger, LogRun);
  for (int i = 0; i < 65; i++) {
    Place(kLogger, 150, 130);  // under the hot spot
  }
  ObjectSlots[64].touching = -1;
  ObjUpdateAll();
  EXPECT_EQ(RunLog.size(), 65u);
  EXPECT_EQ(VisibleCount, kVisibleListSize);
  EXPECT_EQ(VisibleList[63], 63);
  EXPECT_EQ(ObjectSlots[63].onScreen, -1);
  EXPECT_EQ(ObjectSlots[64].onScreen, 0);
  EXPECT_EQ(ObjectSlots[64].touching, 0);
  ObjDrawAll(-1);
  EXPECT_EQ(ObjectSlots[0].touching, -1);
  EXPECT_EQ(ObjectSlots[63].touching, -1);
  EXPECT_EQ(ObjectSlots[64].touching, 0);
  ObjDrawAll(0);
  EXPECT_EQ(VisibleList[0], -1);
}

TEST_F(PassesTest, DrawPassesShowObjectsBehindOrInFrontOfThePlayer) {
  struct Case {
    int type;
    uint8_t p2, state, drawFlags;
    bool first, second;
  } cases[] = {
      {22, 0, 0, 0, true, true},
      {243, 0, 0, 0, true, false},
      {348, 0, 0, 0, true, false},
      {215, 2, 0, 0, true, false},
      {215, 1, 0, 0, true, true},
      {317, 1, 0, 0, true, false},
      {317, 2, 0, 0, true, true},
      {132, 1, 0, 0, true, false},
      {132, 0, 0, 0, true, true},
      {111, 255, 0, 0, true, false},
      {22, 0, 0, DRAW_HIDDEN, false, false},
      {146, 0, 0, 0, false, false},
      {146, 1, 0, 0, true, false},
      {146, 1, 1, 0, false, false},
      {148, 0, 1, 0, false, false},
      {148, 0, 2, 0, true, false},
      {152, 0, 0, 0, false, false},
      {252, 0, 0, 0, false, false},
      {252, 0, 1, 0, true, false},
      {32, 128, 0, 0, false, false},
      {33, 127, 0, 0, true, true},
      {18, 255, 0, 0, false, false},
      {18, 254, 0, 0, true, true},
      {193, 0, 0, 0, true, true},  // drawn as its row only
  };
  for (const Case& c : cases) {
    ResetLevelFixture(40, 40);
    InstallBehaviour(c.type, ObjNoBehaviour);  // the draw rules only
    int32_t slot = Place(c.type, 100, 50, c.p2);
    ObjectRecord& o = ObjectSlots[slot];
    o.state = c.state;
    o.drawFlags = c.drawFlags;
    ObjUpdateAll();
    o.x = 100;
    o.y = 50;
    clear_bitmap(buffer);
    ObjDrawAll(-1);
    EXPECT_EQ(getpixel(buffer, 104, 54) == 50, c.first) << c.type << " p2 " << int(c.p2);
    clear_bitmap(buffer);
    ObjDrawAll(0);
    EXPECT_EQ(getpixel(buffer, 104, 54) == 50, c.second) << c.type << " p2 " << int(c.p2);
  }
}

TEST_F(PassesTest, ContactBoxIncludesItsEdgesAndWorksForHiddenObjects) {
  // A 16 x 16 sprite at screen (100, 100) with extensions 2, 3, 4, 5:
  // x 98..119, y 96..121.
  struct Case {
    int32_t hotX, hotY;
    bool touching;
  } cases[] = {
      {98, 96, true},    {97, 96, false},   {98, 95, false},  {119, 121, true},
      {120, 121, false}, {119, 122, false}, {110, 110, true},
  };
  for (uint8_t flags : {uint8_t{0}, uint8_t{DRAW_HIDDEN}}) {
    for (const Case& c : cases) {
      ResetLevelFixture(40, 40);
      CameraX = 300;
      CameraY = 400;
      int32_t slot = Place(kLogger, 400, 500);
      ObjectRecord& o = ObjectSlots[slot];
      o.extLeft = 2;
      o.extRight = 3;
      o.extTop = 4;
      o.extBottom = 5;
      o.drawFlags = flags;
      // The hot spot is the middle of the player's feet.
      PlayerScreenX = c.hotX - 40;
      PlayerScreenY = c.hotY - 82;
      ObjUpdateAll();
      ObjDrawAll(-1);
      EXPECT_EQ(o.touching, c.touching ? -1 : 0) << c.hotX << "," << c.hotY << " flags " << int(flags);
    }
  }
  // With reversed gravity the hot spot is at the player's head.
  PlayerBlock.ReversedGravity = -1;
  PlayerScreenX = 70;
  PlayerScreenY = 100;
  ObjDrawAll(-1);
  EXPECT_EQ(PlayerHotX, 110);
  EXPECT_EQ(PlayerHotY, 100);
  // A frozen player (a talk sequence) touches nothing in the behaviours.
  ResetLevelFixture(40, 40);
  int32_t slot = Place(kLogger, 100, 100);
  ObjectSlots[slot].touching = -1;
  PlayerFrozen = -1;
  ObjUpdateAll();
  EXPECT_EQ(ObjectSlots[slot].touching, 0);
}

TEST_F(PassesTest, ObjectEnteringTheViewSeesContactOnlyAfterItsFirstDraw) {
  int32_t contact = 1;
  static int32_t* seen;
  seen = &contact;
  InstallBehaviour(kLogger, [] { *seen = ObjectSlots[CurrentObject].touching; });
  int32_t slot = Place(kLogger, 150, 130);  // under the hot spot
  ObjectSlots[slot].touching = -1;          // stale
  ObjUpdateAll();
  EXPECT_EQ(contact, -1);  // it was on screen from the start: kept
  CameraX = 1000;          // off screen
  RunFrame();
  EXPECT_EQ(contact, 0);
  CameraX = 0;  // back: listed and drawn, but its behaviour ran before the draw
  ObjUpdateAll();
  EXPECT_EQ(contact, 0);
  ObjDrawAll(-1);
  ObjDrawAll(0);
  ObjUpdateAll();
  EXPECT_EQ(contact, -1);
}

TEST_F(PassesTest, LaterOverlappingExplosionMarksTheObject) {
  MakeSprite(198, 16, 16, 1, 80);
  MakeSprite(86, 16, 16, 1, 90);
  int32_t near = Place(kLogger, 100, 100);
  int32_t far = Place(kLogger, 250, 100);
  ObjectSlots[far].hitByShot = 42;  // an earlier hit not yet taken
  ExplosionQueue[0] = {198, 104, 104};
  ExplosionQueue[1] = {0, 100, 100};  // an empty entry
  ExplosionQueue[2] = {86, 96, 96};
  ExplosionCount = 3;
  ObjUpdateAll();
  EXPECT_EQ(ObjectSlots[near].hitByShot, 86);
  EXPECT_EQ(ObjectSlots[far].hitByShot, 42);
}

TEST_F(PassesTest, PartialDrawLeavesTheSpriteSizeForTheNextObject) {
  // Wider than a byte: the saved size must hold it.
  MakeSprite(kLogger, 300, 16, 1, 50);
  int32_t part = CreateObject(0, 20, kLogger, 0, 0);
  int32_t whole = CreateObject(10, 100, kLogger, 0, 0);
  ObjectSlots[part].drawFlags = DRAW_TOP_LEFT;
  ObjectSlots[part].overrideWidth = 8;
  ObjectSlots[part].overrideHeight = 8;
  ObjUpdateAll();
  ObjDrawAll(-1);
  EXPECT_EQ(SpriteRecords[kLogger].w, 300);
  EXPECT_EQ(SpriteRecords[kLogger].h, 16);
  EXPECT_EQ(getpixel(buffer, 2, 22), 50);
  EXPECT_EQ(getpixel(buffer, 20, 22), 0);
  EXPECT_EQ(getpixel(buffer, 309, 115), 50);
  EXPECT_EQ(ObjectSlots[whole].onScreen, -1);
}

TEST_F(PassesTest, TileRowShowsTheMapTilesAndNothingForAnEmptyCell) {
  // A liquid strip of two tiles over map tile 3 and an empty cell.
  Cellset = 0;
  MakeSprite(CellsetSprites[0], 32, 32, 4, 60);
  MakeSprite(19, 32, 32, 1, 90);
  SetTileAtCell(2, 1, 3);
  int32_t slot = CreateObject(32, 64, 19, 1, 0);
  ObjUpdateAll();
  ObjDrawAll(-1);
  EXPECT_EQ(getpixel(buffer, 40, 70), 62);  // frame 2 of the tile sprite
  EXPECT_EQ(getpixel(buffer, 72, 70), 0);   // frame -1: nothing
  EXPECT_EQ(ObjectSlots[slot].onScreen, -1);
}

TEST_F(PassesTest, PartnerObjectShowsTheOtherCharacter) {
  MakeSprite(0, 16, 16, 1, 100);  // the hero
  MakeSprite(1, 16, 16, 1, 110);  // the princess
  MakeSprite(291, 16, 16, 1, 120);
  CameraX = 50;
  int32_t slot = CreateObject(150, 20, 291, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  o.work1 = 250;
  o.work2 = 120;
  ObjUpdateAll();
  ObjDrawAll(-1);
  EXPECT_EQ(getpixel(buffer, 104, 24), 110);
  EXPECT_EQ(getpixel(buffer, 204, 124), 0);
  o.state = 3;  // it also shows the active character at (work1, work2)
  PlayerBlock.ActiveCharacter = CHAR_LIRAE;
  clear_bitmap(buffer);
  ObjDrawAll(-1);
  EXPECT_EQ(getpixel(buffer, 104, 24), 100);
  EXPECT_EQ(getpixel(buffer, 204, 124), 110);
}

TEST_F(PassesTest, ChainPlatformHangsFromItsAnchorAndTouchesByThePlayerSprite) {
  MakeSprite(34, 64, 16, 2, 70);
  MakeSprite(35, 8, 8, 2, 80);
  InstallBehaviour(35, ObjNoBehaviour);  // the drawing only, the claw stays put
  int32_t slot = CreateObject(100, 100, 35, 0, 0);
  ObjectRecord& o = ObjectSlots[slot];
  o.work1 = 20;  // the anchor's world y
  SpriteRecords[0].w = 80;
  SpriteRecords[0].h = 82;
  SpriteRecords[0].x = 100;
  SpriteRecords[0].y = 60;
  ObjUpdateAll();
  ObjDrawAll(-1);
  EXPECT_EQ(getpixel(buffer, 110, 112), 70);  // the platform, 10 lower
  EXPECT_EQ(getpixel(buffer, 130, 78), 81);   // a link, 23 above the next
  EXPECT_EQ(getpixel(buffer, 130, 33), 81);
  EXPECT_EQ(getpixel(buffer, 130, 21), 80);  // the anchor
  EXPECT_EQ(getpixel(buffer, 130, 10), 0);   // nothing above it
  EXPECT_EQ(o.touching, -1);
  EXPECT_EQ(o.work4, 100);
  EXPECT_EQ(o.work5, 100);
  SpriteRecords[0].x = 250;
  ObjDrawAll(0);
  EXPECT_EQ(o.touching, 0);
}

// The crusher blocks, the breakable blocks and the chain platform touch by
// the sprite of the character who plays; the other character's sprite stays
// where it was last drawn and touches nothing.
TEST_F(PassesTest, OverlapContactTestsTheActiveCharactersSprite) {
  MakeSprite(0, 80, 82, 1, 100);
  MakeSprite(1, 60, 90, 1, 110);
  MakeSprite(34, 64, 16, 2, 70);
  MakeSprite(35, 8, 8, 2, 80);
  struct Case {
    uint16_t type;
    uint8_t p2;
  } cases[] = {{214, 0}, {216, 2}, {35, 0}};
  for (const Case& c : cases) {
    if (c.type != 35) {
      MakeSprite(c.type, 64, 32, 1, 90);
    }
    InstallBehaviour(c.type, ObjNoBehaviour);
    for (int32_t active : {CHAR_ZOVAK, CHAR_LIRAE}) {
      SCOPED_TRACE(testing::Message() << "type " << c.type << ", character " << active);
      PlayerBlock.ActiveCharacter = active;
      SpriteRecord& player = SpriteRecords[active];
      SpriteRecord& other = SpriteRecords[1 - active];
      int32_t slot = CreateObject(100, 100, c.type, 0, c.p2);
      ObjectRecord& o = ObjectSlots[slot];
      o.work1 = 20;
      player.x = player.y = 100;
      other.x = 250;
      other.y = 0;
      ObjUpdateAll();
      ObjDrawAll(-1);
      EXPECT_EQ(o.touching, -1);
      // The player away; the other character's sprite left on the object.
      player.x = 250;
      player.y = 0;
      other.x = other.y = 100;
      ObjDrawAll(-1);
      EXPECT_EQ(o.touching, 0);
      FreeObject(slot);
    }
  }
  PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
}

TEST_F(PassesTest, MultiPartObjectsDrawTheirPartsAtTheirOffsets) {
  // Each part sprite is 4 x 4 with frame k in colour base + k; the object's
  // own sprite is a single pixel at screen (150, 100).
  struct Part {
    int id, dx, dy, frame;
  };
  struct Case {
    int type;
    int32_t work0, work1, work2, work4;
    uint8_t state, p2;
    std::vector<Part> parts;
  } cases[] = {
      {330, 0, 0, 0, 3, 0, 0, {{331, -15, -8, 3}, {331, 60, -8, 3}, {332, 92, 81, 1}}},
      {330, 1, 0, 0, 2, 0, 0, {{331, 60, -8, 2}, {331, -15, -8, 2}, {332, -14, 81, 1}}},
      {188, 0, 0, 0, 2, 0, 0, {{189, 131, 38, 2}, {190, 48, -42, 0}}},
      {188, 1, 0, 0, 1, 0, 0, {{189, -30, 38, 1}, {190, 35, -42, 0}}},
      {452, 1, 1, 2, 0, 0, 0, {{453, 11, 25, 2}, {454, 92, 38, 1}, {453, -21, 25, 1}, {454, 60, 38, 2}}},
      {452, 0, 1, 2, 0, 0, 0, {{453, 96, 25, 2}, {454, 9, 38, 1}, {453, 128, 25, 1}, {454, 41, 38, 2}}},
      {250, 0, 2, 0, 0, 0, 0, {{251, 61, -4, 2}}},
      {250, 1, 5, 0, 0, 0, 0, {{251, -35, -4, 2}}},
      {72, 0, 0, 0, 0, 0, 0, {{87, 51, 31, 0}, {87, 99, 35, 1}, {87, 7, 28, 2}}},
      {72, 1, 0, 0, 0, 7, 0, {{87, 122, 31, 0}, {87, 74, 35, 1}, {87, 166, 28, 3}}},
      {12, 0, 0, 0, 0, 0, 2, {{125, 7, 6, 2}}},
      {272, 0, 0, 0, 0, 0, 3, {{273, 44, 24, 2}}},
  };
  const int colour[] = {331, 332, 189, 190, 453, 454, 251, 87, 125, 273};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " work0 " << c.work0);
    ResetLevelFixture(40, 40);
    clear_bitmap(buffer);
    for (size_t i = 0; i < std::size(colour); i++) {
      MakeSprite(colour[i], 4, 4, 4, 100 + 10 * static_cast<int>(i));
    }
    MakeSprite(455, 4, 4, 1, 240);
    MakeSprite(c.type, 1, 1, 1, 40);
    InstallBehaviour(c.type, ObjNoBehaviour);  // the drawing only
    int32_t slot = CreateObject(150, 100, static_cast<uint16_t>(c.type), 0, c.p2);
    ObjectRecord& o = ObjectSlots[slot];
    o.work0 = c.work0;
    o.work1 = c.work1;
    o.work2 = c.work2;
    o.work4 = c.work4;
    o.state = c.state;
    ObjUpdateAll();
    ObjDrawAll(-1);
    for (const Part& part : c.parts) {
      int base =
          100 + 10 * static_cast<int>(std::find(std::begin(colour), std::end(colour), part.id) - colour);
      int x = 150 + part.dx, y = 100 + part.dy;
      EXPECT_EQ(getpixel(buffer, x, y), base + part.frame) << part.id << " at " << part.dx << "," << part.dy;
      EXPECT_NE(getpixel(buffer, x - 1, y), base + part.frame)
          << part.id << " at " << part.dx << "," << part.dy;
      EXPECT_NE(getpixel(buffer, x, y - 1), base + part.frame)
          << part.id << " at " << part.dx << "," << part.dy;
    }
  }
}

TEST_F(PassesTest, BossHitsReadTheColoursUnderThePlayer) {
  // The draw pass alone: the bosses stand still with their jaws at the centre.
  InstallBehaviour(258, ObjNoBehaviour);
  InstallBehaviour(452, ObjNoBehaviour);
  memset(TriadPathX, 0, sizeof TriadPathX);
  memset(TriadPathY, 0, sizeof TriadPathY);
  // The triad boss reads the colour under the hot spot (160, 141) after its jaw.
  MakeSprite(258, 16, 16, 1, 50);
  MakeSprite(259, 40, 40, 1, 161);
  int32_t triad = CreateObject(180, 160, 258, 0, 0);
  // The other boss scans the player's column for its arm's colours.
  MakeSprite(452, 16, 16, 1, 50);
  MakeSprite(455, 20, 20, 1, 99);
  int32_t arm = CreateObject(10, 60, 452, 0, 0);
  ObjUpdateAll();
  ObjDrawAll(-1);
  EXPECT_EQ(ObjectSlots[triad].work3, 161);
  EXPECT_EQ(ObjectSlots[arm].work3, 1);
  // Out of the player's column: no hit.
  ObjectSlots[arm].work3 = 0;
  ObjectSlots[arm].x = 40;
  clear_bitmap(buffer);
  ObjUpdateAll();
  ObjDrawAll(-1);
  EXPECT_EQ(ObjectSlots[arm].work3, 0);
  EXPECT_EQ(ObjectSlots[triad].work3, 161);
}

TEST_F(PassesTest, EditorShowsParametrisedObjectsInsteadOfRunningThem) {
  InstallBehaviour(kLogger, LogRun);
  Place(kLogger, 0, 0);
  struct Case {
    int type;
    uint8_t p1, p2;
  } cases[] = {{17, 0, 2}, {35, 3, 2}, {111, 0, 3}, {218, 0, 2}, {330, 0, 5}};
  int32_t slots[std::size(cases)];
  for (size_t i = 0; i < std::size(cases); i++) {
    slots[i] = CreateObject(0, 0, static_cast<uint16_t>(cases[i].type), cases[i].p1, cases[i].p2);
  }
  EditorMode = -1;
  ObjUpdateAll();
  ObjUpdateAll();
  EditorMode = 0;
  EXPECT_TRUE(RunLog.empty());
  EXPECT_EQ(ObjectSlots[slots[0]].angle, 128);
  EXPECT_EQ(ObjectSlots[slots[1]].extRight, 96);
  EXPECT_EQ(ObjectSlots[slots[1]].extBottom, 64);
  EXPECT_EQ(ObjectSlots[slots[2]].frame, 3);
  EXPECT_EQ(ObjectSlots[slots[2]].drawFlags, 0);
  EXPECT_EQ(ObjectSlots[slots[3]].frame, 1);  // toggles every p2 frames
  EXPECT_EQ(ObjectSlots[slots[4]].drawFlags, 1);
  EXPECT_EQ(ObjectSlots[slots[4]].work0, 1);
}

}  // namespace
