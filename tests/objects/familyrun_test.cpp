// A fixture level holding every pickup, door, switch, exit, warp, elevator,
// environment and decoration object, run for 3,000 frames twice from one
// seed with scripted walking and Up presses: the state must match every frame.
#include <allegro.h>
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "level/camera.h"
#include "level/jga.h"
#include "level/levelfixture.h"
#include "level/levelpalette.h"
#include "level/levelsetup.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/music.h"
#include "media/palette.h"
#include "objects/doors.h"
#include "objects/environment.h"
#include "objects/familyfixture.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"
#include "support/headless.h"
#include "tools/dataset.h"

namespace {

constexpr int kFrames = 3000;
constexpr uint16_t kMapW = 80, kMapH = 40;

struct Placed {
  uint16_t type;
  int32_t x, y;
  uint8_t param1, param2;
};

// Along the walk (the hot spot runs at y 141 over x 160..1360), and some
// objects off the path that run on their own.
const Placed kLevel[] = {
    {13, 200, 110, 5, 0},      {13, 1300, 110, 5, 0},   {81, 260, 60, 20, 2},     {351, 330, 60, 0, 10},
    {83, 300, 120, 0, 1},      {31, 420, 60, 21, 0},    {268, 520, 60, 0, 1},     {69, 600, 40, 22, 128},
    {69, 660, 40, 23, 0},      {84, 700, 100, 22, 0},   {90, 740, 100, 24, 0},    {91, 0, 0, 24, 1},
    {91, 0, 0, 0, 6},          {91, 0, 0, 25, 7},       {93, 780, 100, 25, 3},    {152, 800, 80, 21, 9},
    {218, 0, 0, 26, 40},       {152, 0, 0, 26, 0},      {199, 820, 100, 27, 0},   {371, 860, 40, 28, 0},
    {410, 900, 300, 26, 1},    {450, 0, 0, 27, 28},     {78, 940, 100, 0, 1},     {309, 980, 60, 30, 1},
    {309, 1100, 60, 30, 0},    {418, 1024, 64, 31, 0},  {418, 1184, 640, 31, 0},  {125, 1050, 140, 3, 6},
    {142, 1150, 110, 0, 0xFF}, {197, 1200, 20, 0, 1},   {197, 1230, 120, 0, 0},   {77, 1260, 120, 0, 0},
    {236, 1270, 120, 0, 0},    {272, 1280, 100, 0, 3},  {431, 1290, 120, 0, 2},   {14, 0, 0, 0, 0},
    {89, 1000, 100, 0, 7},     {135, 560, 100, 1, 0},   {135, 1120, 96, 26, 255}, {196, 0, 0, 32, 8},
    {196, 0, 0, 32, 1},        {196, 0, 0, 33, 4},      {210, 0, 200, 0, 20},     {254, 1330, 90, 0, 1},
    {2, 10, 10, 0, 0},         {26, 10, 10, 2, 7},      {53, 10, 10, 1, 0},       {67, 10, 10, 0, 1},
    {129, 10, 10, 1, 2},       {186, 10, 10, 0, 0},     {207, 10, 10, 26, 0},     {209, 10, 10, 33, 0},
    {302, 10, 10, 34, 0},      {318, 10, 10, 0, 0},     {319, 10, 10, 0, 2},      {350, 10, 10, 26, 0},
    {359, 10, 10, 0, 1},       {366, 10, 10, 0, 0},     {366, 10, 10, 0, 1},      {381, 10, 10, 26, 0},
    {426, 10, 10, 0, 0},       {429, 5000, 5000, 0, 1}, {13, 5000, 900, 6, 255},
};

class FamilyRunTest : public FamilyTest {
 protected:
  void TearDown() override {
    UnloadFakeSprites();
    ReleaseScriptedKeys();
    PowerState = 0;
    UpSwitchLatch = 0;
    TriggerToggle = 0;
    CompanionPaletteSlot = 0;
    CompanionOffsetX = 0;
    OverlayX = 0;
    FamilyTest::TearDown();
  }

  void StartLevel() {
    ResetLevelFixture(kMapW, kMapH);
    // A new player each run: gifts, score and hurts of the last run are gone.
    PlayerBlock = PlayerBlockRecord{};
    PlayerBlock.Lives = 3;
    PlayerBlock.MaxHealth[0] = PlayerBlock.Health[0] = 25;
    PlayerBlock.MaxHealth[1] = PlayerBlock.Health[1] = 45;
    for (int c = 0; c < 2; c++) {
      PlayerBlock.NextLifeScore[c] = 50000;
      NextLevelScore[c] = 50000;
    }
    BlinkCounter = 0;
    HurtFlash = 0;
    // Ground under the walk and the lower elevator floor.
    for (int x = 0; x < kMapW * 32; x += 32) {
      SetTile(x, 6 * 32 + 16, 1);
      SetTile(x, 23 * 32 + 16, 1);
    }
    for (const Placed& p : kLevel) {
      FakeLoadSprite(p.type);
      CreateObject(p.x, p.y, p.type, p.param1, p.param2);
    }
    FakeLoadSprite(0);
    FakeLoadSprite(255);
    InitLevelObjects();
    ReuseSlots = -1;
    ResetOpenSlots();
    for (int i = 0; i < PAL_SIZE; i++) {
      LevelBasePalette[i] = RGB{static_cast<unsigned char>(i % 64), static_cast<unsigned char>((i * 7) % 64),
                                static_cast<unsigned char>((i * 13) % 64), 0};
    }
    memcpy(LevelPalette, LevelBasePalette, sizeof(PALETTE));
    InstallPalette(LevelBasePalette);
    PowerState = 0;
    UpSwitchLatch = 0;
    TriggerToggle = 0;
    CompanionPaletteSlot = 0;
    CompanionOffsetX = 0;
    OverlayX = OverlayY = 0;
    LookOffset = 0;
    LookReset = 0;
    TeleportActive = 0;
    InputLockAll = 0;
    LeaveLevelFlag = 0;
    PlayerBlock.Hidden = 0;
    CameraX = 0;
    CameraY = 0;
    CameraLimits.maxX = kMapW * 32 - 320;
    CameraLimits.maxY = kMapH * 32 - 200;
    PlayerSpeedX = PlayerSpeedY = 0;
    CurrentMusic = 0;
    ProgressRecord.StoryBytes[0] = 0;
    ProgressRecord.CurrentLevelIndex = 10;
    memset(ProjectileSlots, 0, sizeof ProjectileSlots);
    ExplosionCount = 0;
    ObjectFrameCycle = 0;
    SpriteRecords[0].drawFlags = 0;
    TimeOfDay[0] = 45;  // a fixed time: the clock hands follow it
    TimeOfDay[1] = 3;
    ActiveCharCopy = CHAR_ZOVAK;
    Srand(20261212);
  }

  // The walk: right and back again along the ground (carried players land
  // on it at once), Up pressed now and then.
  void Script(int frame) {
    int leg = (frame / 600) % 2;
    PlayerSpeedX = leg == 0 ? 10 : -10;
    PlayerSpeedY = 0;
    CameraY = 0;
    if (!PlayerBlock.Hidden) {
      CameraX += leg == 0 ? 2 : -2;
    }
    if (CameraX < 0 || CameraX > CameraLimits.maxX) {
      CameraX = 0;
    }
    HoldUp(frame % 90 < 20);
  }

  uint64_t Hash() const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t n) {
      const uint8_t* b = static_cast<const uint8_t*>(data);
      for (size_t i = 0; i < n; i++) {
        h = (h ^ b[i]) * 1099511628211ull;
      }
    };
    mix(ObjectSlots, sizeof(ObjectRecord) * ObjectCount);
    for (int y = 0; y < kMapH; y++) {
      mix(TileMap[y], kMapW);
    }
    mix(InstalledPalette, sizeof(PALETTE));
    mix(&CameraX, sizeof CameraX);
    mix(&CameraY, sizeof CameraY);
    mix(&PlayerBlock, sizeof PlayerBlock);
    mix(&RandState, sizeof RandState);
    mix(&PowerState, sizeof PowerState);
    return h;
  }

  std::vector<uint64_t> Play() {
    StartLevel();
    std::vector<uint64_t> hashes;
    for (int frame = 0; frame < kFrames; frame++) {
      Script(frame);
      RunFrame();
      hashes.push_back(Hash());
    }
    return hashes;
  }
};

TEST_F(FamilyRunTest, SameSeedSameStateEveryFrame) {
  std::vector<uint64_t> first = Play();
  int32_t objectsAfterFirst = ObjectCount;
  std::vector<uint64_t> second = Play();
  ASSERT_EQ(first.size(), second.size());
  for (size_t f = 0; f < first.size(); f++) {
    ASSERT_EQ(first[f], second[f]) << "first difference at frame " << f;
  }
  EXPECT_EQ(ObjectCount, objectsAfterFirst);
  // The run did something: state changed along the way.
  EXPECT_NE(first.front(), first.back());
}

// The stand-in levels of these families load, set up and run their objects
// along a scripted walk; the run itself is the check (the sanitizers watch it).
TEST_F(FamilyRunTest, StandInLevelsRun) {
  const int levels[] = {19, 34, 62, 63, 64, 65};
  for (int index : levels) {
    std::string path = GameDataDir() + "/jga/" + LevelFileName(index);
    SCOPED_TRACE(path);
    std::vector<uint8_t> bytes = ReadWholeFile(path);
    JgaLevel level;
    std::string why;
    ASSERT_EQ(DecodeJga(bytes.data(), bytes.size(), &level, &why), JGA_OK) << why;
    FakeLoadLevelSprites();
    FakeLoadSpriteSet(level.spriteSet);
    // As the loader does: objects land in file order.
    ReuseSlots = 0;
    ResetOpenSlots();
    ASSERT_EQ(LoadJga(path.c_str()), JGA_OK);
    for (int32_t s = 0; s < ObjectCount; s++) {
      FakeLoadSprite(ObjectSlots[s].type);
    }
    InitLevelObjects();
    ReuseSlots = -1;
    ResetOpenSlots();
    int32_t startY = CameraY;
    Srand(7);
    for (int frame = 0; frame < 900; frame++) {
      int leg = (frame / 450) % 2;
      PlayerSpeedX = leg == 0 ? 10 : -10;
      PlayerSpeedY = 0;
      if (!PlayerBlock.Hidden && !InputLockAll) {
        CameraX += leg == 0 ? 2 : -2;
      }
      if (CameraX < 0 || CameraX > CameraLimits.maxX) {
        CameraX = 0;
      }
      if (!PlayerBlock.Hidden) {
        CameraY = startY;
      }
      HoldUp(frame % 90 < 20);
      RunFrame();
    }
    int32_t alive = 0;
    for (int32_t s = 0; s < ObjectCount; s++) {
      alive += ObjectSlots[s].type != 0;
    }
    EXPECT_GT(alive, 0);
    InputLockAll = 0;
    PlayerBlock.Hidden = 0;
    LeaveLevelFlag = 0;
  }
}

}  // namespace
