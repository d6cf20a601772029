// Environment objects: music zones, hints, sound emitters, the water line and
// the companion.
#include "objects/environment.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "level/levelpalette.h"
#include "level/playerdraw.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sprite_fixture.h"
#include "objects/familyfixture.h"
#include "objects/objs.h"
#include "objects/playerspot.h"
#include "shell/gameconfig.h"

namespace {

bool Same(RGB a, RGB b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

using EnvironmentTest = FamilyTest;

class MusicZoneTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    UseStandInSongs();
  }
  void TearDown() override {
    DropStandInSongs();
    FamilyTest::TearDown();
  }
};

TEST_F(MusicZoneTest, PlaysItsMusicUnlessKeptMusicRuns) {
  struct Case {
    uint8_t current, zone;
    bool touched, onScreen;
    uint8_t after;
  } cases[] = {
      {5, 7, true, true, 7},   {5, 7, false, true, 5},  {5, 7, true, false, 5},  {17, 7, true, true, 17},
      {40, 7, true, true, 40}, {18, 7, true, true, 18}, {20, 7, true, true, 20}, {11, 7, true, true, 11},
      {60, 7, true, true, 60}, {62, 7, true, true, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    CurrentMusic = c.current;
    int32_t zone = Make(89, 0, 0, 0, c.zone);
    ObjectSlots[zone].touching = c.touched ? -1 : 0;
    ObjectSlots[zone].onScreen = c.onScreen ? -1 : 0;
    Run(zone);
    EXPECT_EQ(CurrentMusic, c.after);
    FreeObject(zone);
  }
  // A song that already plays is left alone.
  CurrentMusic = 7;
  const MidiSong* playing = CurrentSong;
  int32_t zone = Make(89, 0, 0, 0, 7);
  Touch(zone);
  Run(zone);
  EXPECT_EQ(CurrentSong, playing);
}

TEST_F(EnvironmentTest, HintsShowOnceOrGoUnread) {
  int32_t hud = Make(135, 0, 0, 3, 0);
  SetUpAll();
  Touch(hud);
  Run(hud);
  EXPECT_EQ(std::string(HudMessageText), "HINT: [USE ELEVATOR BY PRESSING UP/DOWN[");
  EXPECT_EQ(HudMessageX, 160 - 4 * static_cast<int>(strlen(HudMessageText)));
  EXPECT_EQ(Played(), std::vector<int>{35});
  EXPECT_EQ(ObjectSlots[hud].type, 0);

  struct Case {
    uint8_t param1, param2;
    uint8_t story;
    bool demo;
    bool sounds;
    uint8_t storyAfter;
    bool gone;
  } cases[] = {
      {9, 0, 0, false, true, 0, true},     // no such text: freed unread
      {0, 1, 2, false, false, 2, true},    // seen in an earlier level
      {0, 4, 16, false, false, 16, true},  // the same
      {0, 1, 0, false, true, 2, false},    // first time: marked seen
      {0, 2, 0, true, false, 0, true},     // a demo never shows dialogue
      {0, 5, 0, false, true, 0, true},     // no such dialogue: freed unread
      {0, 254, 0, false, true, 0, true},   // the same
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param1 * 10 + c.param2);
    Events.clear();
    HudMessageText[0] = '\0';
    ProgressRecord.StoryBytes[0] = c.story;
    DemoPlayback = c.demo ? -1 : 0;
    InputLockAll = -1;
    int32_t sign = Make(135, 0, 0, c.param1, c.param2);
    Touch(sign);
    Run(sign);
    EXPECT_EQ(std::string(HudMessageText), "");
    EXPECT_EQ(!Played().empty(), c.sounds);
    EXPECT_EQ(ProgressRecord.StoryBytes[0], c.storyAfter);
    EXPECT_EQ(ObjectSlots[sign].type == 0, c.gone);
    if (c.demo) {
      EXPECT_EQ(InputLockAll, 0);
    }
    FreeObject(sign);
  }
  DemoPlayback = 0;
}

TEST_F(EnvironmentTest, TileBlockHintCopiesTheTileAboveWhenFired) {
  SetTile(64, 48, 7);
  int32_t sign = Make(135, 64, 64, 12, 255);
  Run(sign);
  EXPECT_EQ(GetTile(64, 64), 0);
  FireTrigger(12);
  Run(sign);
  for (int32_t y : {64, 96, 128}) {
    EXPECT_EQ(GetTile(64, y), 7);
    EXPECT_EQ(GetTile(96, y), 7);
  }
  EXPECT_EQ(GetTile(128, 64), 0);
  EXPECT_EQ(ObjectSlots[sign].type, 0);
}

TEST_F(EnvironmentTest, EmitterModesByFiring) {
  using E = SoundEvent;
  // A loop that its group stops and starts again.
  int32_t loop = Make(196, 0, 0, 60, 0);
  Run(loop);
  EXPECT_EQ(ObjectSlots[loop].state, 2);
  EXPECT_EQ(Events.back(), (E{'l', 119}));
  FireTrigger(60);
  Events.clear();
  Run(loop);
  EXPECT_EQ(Events, (std::vector<E>{E{'s', 119}}));
  EXPECT_EQ(ObjectSlots[loop].state, 255);
  Run(loop);
  FireTrigger(60);
  Run(loop);
  EXPECT_EQ(Events.back(), (E{'l', 119}));

  // A voice once per firing.
  int32_t voice = Make(196, 0, 0, 61, 4);
  Events.clear();
  for (int i = 0; i < 30; i++) {
    Run(voice);
  }
  EXPECT_TRUE(Events.empty());
  for (int firing = 0; firing < 2; firing++) {
    FireTrigger(61);
    Run(voice);
    Run(voice);
  }
  EXPECT_EQ(Events, (std::vector<E>{E{'v', 136}, E{'v', 136}}));

  // No table entry: silent whatever fires.
  int32_t none = Make(196, 0, 0, 62, 9);
  Events.clear();
  Run(none);
  FireTrigger(62);
  Run(none);
  EXPECT_EQ(ObjectSlots[none].state, 255);
  EXPECT_TRUE(Events.empty());

  // Random voices 141..143 and random plays of sound 120.
  int32_t chatter = Make(196, 0, 0, 63, 8);
  int32_t clatter = Make(196, 0, 0, 64, 1);
  Events.clear();
  for (int i = 0; i < 20000; i++) {
    Run(chatter);
    Run(clatter);
  }
  int voices = 0, sounds = 0;
  for (const E& e : Events) {
    if (e.kind == 'v') {
      EXPECT_GE(e.id, 141);
      EXPECT_LE(e.id, 143);
      voices++;
    } else if (e.kind == 'p') {
      EXPECT_EQ(e.id, 120);
      sounds++;
    }
  }
  // 1000 chances each: about 1 in 15 and 1 in 50.
  EXPECT_GT(voices, 30);
  EXPECT_LT(voices, 120);
  EXPECT_GT(sounds, 5);
  EXPECT_LT(sounds, 45);
}

TEST_F(EnvironmentTest, WaterLineByCrossingSpeedAndState) {
  for (int i = 0; i < 64; i++) {
    UnderwaterPalette[i] = RGB{1, 2, 3, 0};
    LevelPalette[i] = RGB{4, 5, 6, 0};
  }
  PlayerHotY = PlayerScreenY + PlayerHeight;  // 141
  struct Case {
    int cameraY, speedY;
    uint8_t state;
    uint8_t after;
    int32_t underwater;  // -1, 0, or 7 when left alone
  } cases[] = {
      {260, 2, 0, 1, -1},                     // feet cross the line going down
      {260, 2, 1, 1, 7},                      // already under
      {260, -2, 1, 2, 0},                     // head above it going up
      {260, -2, 2, 2, 7}, {260, 0, 0, 0, 7},  // still
      {200, 2, 0, 0, 7},                      // feet above the line
      {345, -2, 1, 1, 7},                     // head still under
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cameraY * 10 + c.speedY);
    CameraY = c.cameraY;
    PlayerSpeedY = c.speedY;
    UnderwaterFlag = 7;
    memset(InstalledPalette, 0, sizeof(PALETTE));
    int32_t line = Make(210, 0, 400, 0, 10);
    SetUpAll();
    ObjectSlots[line].state = c.state;
    Touch(line);
    WaterSurfaceTouched = PlayerSupported = 0;
    Run(line);
    EXPECT_EQ(ObjectSlots[line].state, c.after);
    EXPECT_EQ(UnderwaterFlag, c.underwater);
    RGB expected =
        c.underwater == -1 ? RGB{1, 2, 3, 0} : (c.underwater == 0 ? RGB{4, 5, 6, 0} : RGB{0, 0, 0, 0});
    EXPECT_TRUE(Same(InstalledPalette[1], expected));
    EXPECT_TRUE(Same(InstalledPalette[63], expected));
    EXPECT_TRUE(Same(InstalledPalette[0], RGB{0, 0, 0, 0}));
    EXPECT_EQ(WaterSurfaceTouched, -1);
    EXPECT_EQ(PlayerSupported, -1);
    FreeObject(line);
  }
  // The companion keeps its colours.
  CompanionPaletteSlot = 5;
  memset(InstalledPalette, 0, sizeof(PALETTE));
  CameraY = 260;
  PlayerSpeedY = 2;
  int32_t line = Make(210, 0, 400, 0, 10);
  Touch(line);
  Run(line);
  EXPECT_TRUE(Same(InstalledPalette[31], RGB{0, 0, 0, 0}));
  EXPECT_TRUE(Same(InstalledPalette[32], RGB{1, 2, 3, 0}));
  CompanionPaletteSlot = 0;
  CameraY = 0;
  PlayerSpeedY = 0;
}

TEST_F(EnvironmentTest, CompanionSetsUpOnceAndDrifts) {
  for (int i = 0; i < PAL_SIZE; i++) {
    SpriteRecords[255].palette[i] = RGB{9, 9, 9, 0};
  }
  memset(InstalledPalette, 0, sizeof(PALETTE));
  Make(20, 0, 0, 0, 0);
  Make(20, 0, 0, 0, 0);
  int32_t follower = Make(255, 0, 0, 0, 0);  // as the loader makes it
  CompanionPaletteSlot = follower;
  CompanionOffsetX = 0;
  SpriteRecords[0].drawFlags = DRAW_MIRROR_X;
  CameraX = 1000;
  CameraY = 500;
  CameraLimits.maxY = 5000;
  Run(follower);
  EXPECT_EQ(CompanionPaletteSlot, follower);
  EXPECT_TRUE(Same(InstalledPalette[0], RGB{9, 9, 9, 0}));
  EXPECT_TRUE(Same(InstalledPalette[31], RGB{9, 9, 9, 0}));
  // Later frames leave the colours alone (the water line may have changed them).
  InstallPaletteRange(UnderwaterPalette, 1, 31);
  RGB under = InstalledPalette[5];
  std::vector<int16_t> offsets;
  for (int i = 0; i < 40; i++) {
    Run(follower);
    offsets.push_back(CompanionOffsetX);
  }
  EXPECT_TRUE(Same(InstalledPalette[5], under));
  EXPECT_EQ(offsets[0], 4);
  EXPECT_EQ(offsets[29], 62);
  EXPECT_EQ(offsets[30], 64);
  EXPECT_EQ(offsets[39], 64);
  const ObjectRecord& o = ObjectSlots[follower];
  EXPECT_EQ(o.drawFlags, DRAW_TRANSLUCENT);
  EXPECT_EQ(o.x, 64 + PlayerScreenX + CameraX);
  // The hero turns: the follower drifts across at 2 pixels a frame.
  SpriteRecords[0].drawFlags = 0;
  for (int i = 0; i < 100; i++) {
    Run(follower);
  }
  EXPECT_EQ(CompanionOffsetX, -50);
  EXPECT_EQ(o.drawFlags, DRAW_TRANSLUCENT | DRAW_MIRROR_X);
  // It floats within 5 pixels of 30 above the player's top.
  for (int i = 0; i < 200; i++) {
    Run(follower);
    EXPECT_LE(std::abs(o.y - (PlayerScreenY + CameraY - 30)), 5);
  }
  PlayerDown = -1;
  Run(follower);
  EXPECT_EQ(o.frame, 2);
  PlayerDown = 0;
  // Never below the lowest view.
  CameraLimits.maxY = 300;
  Run(follower);
  EXPECT_EQ(o.y, 407);
  CompanionPaletteSlot = 0;
  SpriteRecords[0].drawFlags = 0;
  CompanionOffsetX = 0;
}

TEST_F(EnvironmentTest, WaitingCompanionFollowsOnceLeftBehind) {
  int32_t waiting = Make(254, 300, 200, 0, 1);
  CompanionOffsetX = 10;
  ObjectSlots[waiting].onScreen = -1;
  Run(waiting);
  EXPECT_EQ(ObjectSlots[waiting].type, 254);
  EXPECT_EQ(ObjectSlots[waiting].x, 310);
  ObjectSlots[waiting].onScreen = 0;
  Run(waiting);
  // The follower takes its place (the freed slot comes back first).
  EXPECT_EQ(ObjectSlots[waiting].type, 255);
  EXPECT_EQ(ObjectSlots[waiting].param2, 1);
  EXPECT_EQ(ObjectSlots[waiting].x, 310);
  EXPECT_EQ(ObjectSlots[waiting].state, 0);
  EXPECT_EQ(ObjectSlots[waiting].work4, 0);  // its own first run is still to come
  CompanionOffsetX = 0;
}

// Met as play meets them: the zone the player walks into starts its music,
// the hint sign shows its hint and goes, and the water line takes the player
// under as the feet cross it falling and out as the head crosses it rising.
TEST_F(MusicZoneTest, ZoneHintAndWaterLineMetInPlay) {
  for (int i = 0; i < 64; i++) {
    UnderwaterPalette[i] = RGB{1, 2, 3, 0};
    LevelPalette[i] = RGB{4, 5, 6, 0};
  }
  for (uint16_t type : {89, 135, 210}) {
    SizeFromTable(type);
  }
  CurrentMusic = 5;
  StandPlayerAt(1000, 600);
  RunFrame();
  Make(89, 984, 580, 0, 7);
  int32_t hint = Make(135, 1200, 580, 3, 0);
  int32_t line = Make(210, 1400, 600, 0, 4);
  SetUpAll();
  RunFrame();
  RunFrame();
  EXPECT_EQ(CurrentMusic, 7);
  EXPECT_EQ(ObjectSlots[hint].type, 135) << "not reached yet";

  StandPlayerAt(1216, 600);
  RunFrame();
  RunFrame();
  EXPECT_EQ(ObjectSlots[hint].type, 0);
  EXPECT_EQ(std::string(HudMessageText), "HINT: [USE ELEVATOR BY PRESSING UP/DOWN[");
  EXPECT_EQ(Played(), std::vector<int>{35});

  // Falling into the water, then jumping out of it.
  UnderwaterFlag = 0;
  StandPlayerAt(1416, 590);
  int frames = 0;
  while (UnderwaterFlag == 0 && frames < 20) {
    PlayerSpeedY = 3;
    CameraY += 3;
    RunFrame();
    frames++;
  }
  EXPECT_EQ(UnderwaterFlag, -1);
  EXPECT_EQ(CameraY + PlayerHotY, 602 + 3) << "the frame after the feet went in";
  EXPECT_EQ(ObjectSlots[line].state, 1);
  EXPECT_TRUE(Same(InstalledPalette[1], RGB{1, 2, 3, 0}));
  while (UnderwaterFlag == -1 && frames < 60) {
    PlayerSpeedY = -3;
    CameraY -= 3;
    RunFrame();
    frames++;
  }
  EXPECT_EQ(UnderwaterFlag, 0);
  EXPECT_EQ(ObjectSlots[line].state, 2);
  EXPECT_LT(CameraY + PlayerScreenY - 3, 600) << "the head went out";
  EXPECT_TRUE(Same(InstalledPalette[1], RGB{4, 5, 6, 0}));
  PlayerSpeedY = 0;
}

// The follower reads which way the hero's sprite faces as his animation step
// leaves it each frame: facing left he has it on his right, 64 off, facing
// right on his left, 50 off.
TEST_F(EnvironmentTest, FollowerKeepsBehindTheHeroAsHeTurnsInPlay) {
  uint8_t facing = PlayerBlock.Facing;
  CompanionOffsetX = 0;
  CameraLimits.maxY = 5000;
  Make(255, 1000, 500, 0, 0);
  for (uint8_t face : {0, 1}) {
    SCOPED_TRACE(int(face));
    PlayerBlock.Facing = face;
    for (int f = 0; f < 60; f++) {
      AnimateZovak();  // the hero drawn the frame before
      RunFrame();
    }
    EXPECT_EQ(CompanionOffsetX, face == 0 ? 64 : -50);
  }
  PlayerBlock.Facing = facing;
  CompanionPaletteSlot = 0;
  CompanionOffsetX = 0;
}

}  // namespace
