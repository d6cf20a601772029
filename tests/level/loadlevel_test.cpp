// Level loading: the loading-screen rules, the name split and the hold, every
// level of the stand-in set behind its loading screen, the reload after a
// lost life, demos, and bad or missing level files.
#include "level/loadlevel.h"

#include <gtest/gtest.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "level/demo.h"
#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/levelpalette.h"
#include "level/levelsetup.h"
#include "level/levelstate.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "media/background.h"
#include "media/jexglob.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprite_fixture.h"
#include "media/sprites.h"
#include "objects/doors.h"
#include "objects/objs.h"
#include "platform/timer.h"
#include "shell/gameconfig.h"
#include "support/headless.h"
#include "tools/dataset.h"

namespace {

int32_t ElapsedMs = 0;
void CountMs() {
  ElapsedMs++;
}

// The samples started, with volume, pan and frequency.
struct Played {
  SAMPLE* sample;
  int volume, pan, frequency, loop;
};
std::vector<Played> PlayedSamples;
void RecordPlay(SAMPLE* s, int v, int p, int f, int l) {
  PlayedSamples.push_back(Played{s, v, p, f, l});
}
void RecordStop(SAMPLE*) {}

// Levels of the stand-in set used below (see the level table).
constexpr uint8_t kSewer0 = 3;  // zone 1 act 0: a playable level with a loading screen
constexpr uint8_t kSewer1 = 4;  // zone 1 act 1: a cinematic map

class LoadLevelTest : public testing::Test {
 protected:
  std::string previous;
  void SetUp() override {
    ResetShellState();
    ClearSpriteRecords();
    ObjInstallBehaviours();
    UseStandInArchive();
    ResetLevelFixture(10, 10);
    PlayerBlock = PlayerBlockRecord{};
    NewGameReset = -1;
    SlotLoaded = 0;
    MapCharacterChosen = 0;
    CompanionActive = 0;
    ClearPersistentList();
    char cwd[4096];
    previous = getcwd(cwd, sizeof cwd) != nullptr ? cwd : "/tmp";
    ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
    ElapsedMs = 0;
    InstallPeriodic(CountMs, MsToTimer(1));
    savedOutput = SampleOut;
    SampleOut = SampleOutput{RecordPlay, RecordStop};
    PlayedSamples.clear();
  }
  SampleOutput savedOutput;
  void TearDown() override {
    SampleOut = savedOutput;
    RemovePeriodic(CountMs);
    ASSERT_EQ(chdir(previous.c_str()), 0);
    ResetLevelFixture(10, 10);
    ClearSpriteRecords();
    ObjInstallBehaviours();
    DemoPlayback = DemoRecord = 0;
    CheckpointX = CheckpointY = 0;
    ClearPersistentList();
  }
  // Loads as the play loop does: the index is stored first.
  int32_t Load(uint8_t index) {
    ProgressRecord.CurrentLevelIndex = index;
    ElapsedMs = 0;
    LoadLevel(index);
    return ElapsedMs;
  }
};

// The stepped time a loading takes: the fade-in (32 steps of 14 ms), the
// hold, the fade-out (32 steps) and the half second after it.
constexpr int32_t kScreenMs = 32 * 14 + 5000 + 32 * 14 + 500;
constexpr int32_t kDemoScreenMs = kScreenMs - 5000;

TEST(LoadingScreenRules, ZonesActsDemoAndDebug) {
  ResetShellState();
  struct Case {
    uint8_t level;
    int demo, debug;
    bool shown;
  } cases[] = {
      {5, 0, 0, true},                       // zone 2 act 0
      {6, 0, 0, false},                      // zone 2 act 1
      {20, 0, 0, false},                     // zone 7, never
      {0, 0, 0, false},                      // zone 0
      {32, 0, 0, false},                     // zone 28
      {41, 0, 0, false},                     // zone 29
      {46, 0, 0, false},                     // zone 30
      {25, 0, 0, true},                      // zone 8 act 0
      {26, 0, 0, false},                     // zone 8 act 1
      {84, 0, 0, false},                     // zone 18 act 1
      {3, 0, 0, true},                       // zone 1 act 1 (no rule)
      {4, 0, 0, true},   {3, 0, -1, false},  // debug mode
      {20, -1, 0, true},                     // demo playback skips every test
      {6, -1, -1, true},
  };
  for (const Case& c : cases) {
    DemoPlayback = c.demo;
    DebugMode = c.debug;
    EXPECT_EQ(LevelShowsLoadingScreen(c.level), c.shown) << int(c.level);
  }
  DemoPlayback = DebugMode = 0;
}

TEST(LoadingScreenRules, ZoneNameSplit) {
  struct Case {
    const char* name;
    const char* first;
    const char* second;
  } cases[] = {
      {"COMBUSTION CRAZINESS", "COMBUSTION", "CRAZINESS"},  // 20 letters, blank at 10: 10 + 9
      {"METALLIC CONTRIVANCE", "METALLIC", "CONTRIVANCE"},
      {"CORRUPT CORPORATION", "CORRUPT", "CORPORATION"},
      {"A CHILLY KORVATCH", "A CHILLY KORVATCH", ""},  // exactly 17 stays whole
      {"THE FIREBALL", "THE FIREBALL", ""},
      {"A B C D E F G HIJKLMNOP", "A B C D E F G", "HIJKLMNOP"},  // the last blank before 17
      {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQ", "RS"},         // no blank: cut at 17
  };
  for (const Case& c : cases) {
    char first[40];
    char second[40];
    SplitZoneName(c.name, first, second, sizeof first);
    EXPECT_STREQ(first, c.first) << c.name;
    EXPECT_STREQ(second, c.second) << c.name;
  }
}

TEST(LoadingScreenRules, HoldMakesUpFiveSeconds) {
  EXPECT_EQ(LoadingHoldMs(0), 5000);
  EXPECT_EQ(LoadingHoldMs(2), 3000);
  EXPECT_EQ(LoadingHoldMs(5), 0);
  EXPECT_EQ(LoadingHoldMs(7), 0);
}

TEST_F(LoadLevelTest, EveryLevelLoadsBehindItsLoadingScreen) {
  BITMAP* picture = nullptr;
  PALETTE pal;
  picture = LoadGfx("gfx\\loading.gfx", pal);
  ASSERT_NE(picture, nullptr);
  for (int i = 0; i < kLevelCount; i++) {
    clear_bitmap(buffer);
    TransTable.data[0][0] = 0xAB;
    int32_t ms = Load(static_cast<uint8_t>(i));
    const LevelEntry& e = ProgressRecord.LevelTable[i];
    bool shown = LevelShowsLoadingScreen(static_cast<uint8_t>(i));
    EXPECT_EQ(ms, shown ? kScreenMs : 0) << i;
    if (shown) {
      // The picture with its lines of title letters in buffer.
      BITMAP* band = create_bitmap(320, 20);
      blit(picture, band, 0, 171, 0, 0, 320, 20);
      bool text = false;
      for (int y = 0; y < 20 && !text; y++) {
        for (int x = 0; x < 320 && !text; x++) {
          text = getpixel(buffer, x, 171 + y) != getpixel(band, x, y);
        }
      }
      destroy_bitmap(band);
      EXPECT_TRUE(text) << i;
    }
    EXPECT_EQ(LastLevelIndex, i) << i;
    EXPECT_EQ(ProgressRecord.CurrentLevelIndex, i);
    EXPECT_EQ(SameLevel, 0) << i;
    EXPECT_EQ(ReuseSlots, -1) << i;
    EXPECT_EQ(NextSlot, 0) << i;
    EXPECT_EQ(Cellset, StandInCellset(i, e.zone)) << i;
    EXPECT_EQ(CurrentBackground, LevelBackground() == 255 ? 3 : LevelBackground()) << i;
    EXPECT_EQ(ElevatorStopTile, e.zone == 2 ? 30 : 53) << i;
    // A scene map may hold no objects at all: its scene places the actors.
    if ((LevelFlags & LEVEL_CINEMATIC) == 0) {
      EXPECT_NE(ObjectCount, 0) << i;
    }
    // Cinematic maps build no colour tables.
    EXPECT_EQ(PlayerBlock.LevelFlagCinematic, LevelFlags & LEVEL_CINEMATIC) << i;
    EXPECT_EQ(TransTable.data[0][0] == 0xAB, PlayerBlock.LevelFlagCinematic != 0) << i;
  }
  destroy_bitmap(picture);
}

TEST_F(LoadLevelTest, ReloadAfterALostLifeKeepsTheCheckpoint) {
  EXPECT_EQ(Load(kSewer0), kScreenMs);
  ASSERT_EQ(PlayerBlock.LevelFlagCinematic, 0);
  EXPECT_EQ(color_map, &TransTable);
  // What a touched checkpoint and a picked card leave behind.
  CheckpointX = 700;
  CheckpointY = 120;
  PlayerBlock.AccessCards[1] = -1;
  CheckpointClock = CheckpointClockRecord{1, 2, 3};
  CheckpointClockSaved = 1;
  ObjectSlots[0].state = 1;
  AddPersistentObject(0);
  ProgressRecord.StoryBytes[0] = 0x21;
  uint8_t marked = static_cast<uint8_t>(TransTable.data[5][6] ^ 0x55);
  TransTable.data[5][6] = marked;

  EXPECT_EQ(Load(kSewer0), 0);  // no loading screen
  EXPECT_EQ(SameLevel, -1);
  EXPECT_EQ(CameraX, 700);
  EXPECT_EQ(CameraY, 120);
  EXPECT_EQ(ObjectSlots[0].state, 1);
  EXPECT_EQ(PlayerBlock.AccessCards[1], -1);
  EXPECT_EQ(CheckpointClockSaved, 1);
  EXPECT_EQ(ProgressRecord.StoryBytes[0], 0x21);
  EXPECT_EQ(TransTable.data[5][6], marked);  // tables not rebuilt
  EXPECT_EQ(ReuseSlots, -1);

  // Another level starts afresh.
  EXPECT_EQ(Load(kSewer1), kScreenMs);
  EXPECT_EQ(SameLevel, 0);
  EXPECT_EQ(CheckpointX, 0);
  EXPECT_EQ(PlayerBlock.AccessCards[1], 0);
  EXPECT_EQ(CheckpointClockSaved, 0);
  EXPECT_EQ(PersistentList[0], -1);
  EXPECT_EQ(ProgressRecord.StoryBytes[0], 0x01);
}

TEST_F(LoadLevelTest, DemoLoadsAfreshWithoutHoldOrSound) {
  EXPECT_EQ(Load(kSewer0), kScreenMs);
  // The loading sound, once, at full volume in the middle.
  ASSERT_EQ(PlayedSamples.size(), 1u);
  EXPECT_NE(PlayedSamples[0].sample, nullptr);
  EXPECT_EQ(PlayedSamples[0].volume, 255);
  EXPECT_EQ(PlayedSamples[0].pan, 128);
  EXPECT_EQ(PlayedSamples[0].frequency, 1000);
  EXPECT_EQ(PlayedSamples[0].loop, 0);
  PlayedSamples.clear();
  CheckpointX = 700;
  CheckpointY = 120;
  PaletteCycleCounter = 77;
  DemoPlayback = -1;
  DemoFreshLoad = -1;                       // the demo's start
  EXPECT_EQ(Load(kSewer0), kDemoScreenMs);  // the same level, yet a new one
  EXPECT_EQ(SameLevel, 0);
  EXPECT_EQ(CheckpointX, 0);
  EXPECT_NE(CameraX, 700);
  EXPECT_EQ(PaletteCycleCounter, 0);
  EXPECT_TRUE(PlayedSamples.empty());
  // A life lost inside the demo reloads with the checkpoint the demo reached,
  // and the game goes on: no new game.
  CheckpointX = 700;
  CheckpointY = 120;
  PaletteCycleCounter = 77;
  PlayerBlock.Lives = 2;
  EXPECT_EQ(Load(kSewer0), 0);
  EXPECT_EQ(SameLevel, -1);
  EXPECT_EQ(PlayerBlock.Lives, 2);
  EXPECT_EQ(CheckpointX, 700);
  EXPECT_EQ(PaletteCycleCounter, 77);
  // Zone 7 shows the loading screen only in demo playback.
  EXPECT_EQ(Load(20), kDemoScreenMs);
  DemoPlayback = 0;
  DemoRecord = -1;
  DemoFreshLoad = -1;
  EXPECT_EQ(Load(20), 0);
  EXPECT_EQ(SameLevel, 0);
  EXPECT_EQ(DemoFreshLoad, 0);
}

TEST_F(LoadLevelTest, HeaderFlagsCharacterAndIcon) {
  // The stand-in levels start as the hero unless the map chose.
  PlayerBlock.EquippedItem = 2;
  PlayerBlock.EquippedWeapon = 3;
  EXPECT_EQ(Load(kSewer0), kScreenMs);
  EXPECT_EQ(PlayerBlock.ActiveCharacter, CHAR_ZOVAK);
  EXPECT_EQ(HudItemIcon, 0);  // the new game took the items away
  MapCharacterChosen = -1;
  MapMarker.character = 1;
  PlayerBlock.EquippedWeapon = 3;
  Load(kSewer0);
  EXPECT_EQ(PlayerBlock.ActiveCharacter, CHAR_LIRAE);
  EXPECT_EQ(HudItemIcon, 432);
  PlayerBlock.EquippedWeapon = 9;  // not a weapon
  Load(kSewer0);
  EXPECT_EQ(HudItemIcon, 0);
  MapMarker.character = 0;
  PlayerBlock.EquippedItem = 1;
  Load(kSewer0);
  EXPECT_EQ(HudItemIcon, 96);
  MapCharacterChosen = 0;
  EXPECT_EQ(PlayerBlock.ReversedGravity, 0);
  EXPECT_EQ(PlayerBlock.LevelFlagCinematic, 0);
  Load(kSewer1);
  EXPECT_EQ(PlayerBlock.LevelFlagCinematic, 8);  // the masked bit
}

TEST_F(LoadLevelTest, CompanionFollowsTheHero) {
  CompanionActive = 1;
  Load(kSewer0);
  ASSERT_GT(CompanionPaletteSlot, 0);
  EXPECT_EQ(ObjectSlots[CompanionPaletteSlot].type, 255);
  EXPECT_EQ(memcmp(&InstalledPalette[1], &SpriteRecords[255].palette[1], 31 * sizeof(RGB)), 0);
  // Not on a cinematic map.
  Load(kSewer1);
  EXPECT_EQ(CompanionPaletteSlot, 0);
  CompanionActive = 0;
}

class LevelFileTest : public LoadLevelTest {
 protected:
  ScratchDir dir;
};

TEST_F(LevelFileTest, MissingFileGivesTheEmptyLevel) {
  ASSERT_EQ(chdir(dir.path.c_str()), 0);
  Load(kSewer0);
  EXPECT_EQ(MapWidth, 10);
  EXPECT_EQ(MapHeight, 30);
  EXPECT_EQ(ObjectCount, 0);
  EXPECT_EQ(ReuseSlots, -1);
  // A wrong mark too.
  ASSERT_EQ(mkdir("jga", 0755), 0);
  WriteWholeFile("jga/SEWER0.JGA", {'N', 'O', 'T', 'A', 'L', 'E', 'V', 'E', 'L'});
  LastLevelIndex = 0xFFFF;
  Load(kSewer0);
  EXPECT_EQ(MapHeight, 30);
}

TEST_F(LevelFileTest, DamagedFileEndsTheProgram) {
  ASSERT_EQ(chdir(dir.path.c_str()), 0);
  ASSERT_EQ(mkdir("jga", 0755), 0);
  std::vector<uint8_t> bytes = ReadWholeFile(GameDataDir() + "/jga/" + LevelFileName(kSewer0));
  ASSERT_GT(bytes.size(), 40u);
  bytes.resize(bytes.size() - 5);
  WriteWholeFile("jga/SEWER0.JGA", bytes);
  EXPECT_EXIT(
      {
        dup2(2, 1);
        Load(kSewer0);
      },
      testing::ExitedWithCode(1),
      "FATAL ERROR: BAD LEVEL FILE jga.SEWER0.JGA: the file ends inside the level header");
}

}  // namespace
