// Shared set-up of the scene tests.
#include "frontend/scenefixture.h"

#include <unistd.h>

#include <algorithm>

#include "level/playrun.h"
#include "level/progress.h"
#include "media/jexglob.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "support/headless.h"

// One entry per presented frame, true when the installed palette was all black as that frame went
// out; SetUp and RunLoadedScene empty it.
std::vector<bool> SceneTest::PresentedBlack;
std::vector<SceneTest::FadeCall> SceneTest::Fades;

namespace {

// The hooks as ResetCinematicHooks leaves them, kept so the recording hooks below can pass each
// call on.
CinematicServices RealServices;

bool AllBlack(const RGB* pal) {
  for (int i = 0; i < PAL_SIZE; i++) {
    if (pal[i].r != 0 || pal[i].g != 0 || pal[i].b != 0) {
      return false;
    }
  }
  return true;
}

// Recorded before the real present, so the entry matches the palette that frame shows.
void RecordPresent() {
  SceneTest::PresentedBlack.push_back(AllBlack(InstalledPalette));
  RealServices.present();
}

void RecordFade(const RGB* from, const RGB* to, int speed) {
  SceneTest::Fades.push_back({AllBlack(from), AllBlack(to), speed});
  RealServices.fade(from, to, speed);
}

}  // namespace

void SceneTest::SetUp() {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  previousDir = cwd;
  ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
  std::string error;
  ASSERT_TRUE(PlayRunInit(&error)) << error;
  // Other tests of this process may have cleared the sprite records.
  if (!SpriteRecords[8].loaded) {
    SetGraphiclessSpriteSizes();
    PreloadPrimarySprites();
  }
  ObjInstallBehaviours();
  // The entries start-up looks up: the first effect and the first song.
  SoundEffectsBase = GetPosForName("SOUND000");
  MusicBase = GetPosForName("MUZIC00");
  ResetCinematicHooks();
  // Reset comes first and the copy before the swap: copied afterwards, RealServices would hold the
  // recorders and each would call itself.
  RealServices = CinematicHooks;
  CinematicHooks.present = RecordPresent;
  CinematicHooks.fade = RecordFade;
  PresentedBlack.clear();
  Fades.clear();
  DebugMode = 0;
}

// A borrowedIndex of -1 means nothing is borrowed, so a second call, as TearDown makes after a
// test's own, does nothing.
void SceneTest::RestoreBorrowedEntry() {
  if (borrowedIndex >= 0) {
    ProgressRecord.LevelTable[borrowedIndex].zone = borrowedZone;
    ProgressRecord.LevelTable[borrowedIndex].act = borrowedAct;
    borrowedIndex = -1;
  }
}

void SceneTest::TearDown() {
  RestoreBorrowedEntry();
  ResetCinematicHooks();
  ReleaseScriptedKeys();
  LoadKeyScript({});
  DebugMode = 0;
  InputLockAll = 0;
  if (!previousDir.empty()) {
    EXPECT_EQ(chdir(previousDir.c_str()), 0);
  }
}

int SceneTest::LevelIndexOfMap(uint16_t mapId) {
  for (int i = 0; i < kLevelCount; i++) {
    const LevelEntry& e = ProgressRecord.LevelTable[i];
    // A map id is zone * 100 + act, so zone 28, act 0 is map 2800; the first matching entry wins.
    if (e.zone * 100 + e.act == mapId) {
      return i;
    }
  }
  return -1;
}

void SceneTest::LoadSceneMap(uint16_t mapId) {
  int index = LevelIndexOfMap(mapId);
  // A map without a level entry borrows map 2800's entry. That entry is played for zero frames to
  // check it yields command 4, then its zone and act are rewritten, e.g. 3105 to zone 31, act 5,
  // until RestoreBorrowedEntry.
  bool borrow = index < 0;
  if (borrow) {
    index = LevelIndexOfMap(2800);
  }
  ASSERT_GE(index, 0);
  PlayRunOptions options;
  options.level = index;
  options.frames = 0;
  PlayRunResult played = PlayRun(options, {});
  ASSERT_EQ(played.nextCommand, 4) << "map " << mapId << " is not a cinematic map";
  if (borrow) {
    LevelEntry& e = ProgressRecord.LevelTable[index];
    borrowedIndex = index;
    borrowedZone = e.zone;
    borrowedAct = e.act;
    e.zone = static_cast<uint8_t>(mapId / 100);
    e.act = static_cast<uint8_t>(mapId % 100);
  }
  OS_command = 4;
}

SceneRunResult SceneTest::RunLoadedScene(const std::vector<KeyScriptEvent>& keys, int frameCap) {
  SceneRunResult r;
  PresentedBlack.clear();
  Fades.clear();
  // What the screen loop does before every screen.
  InputLockAll = 0;
  InputLockMove = 0;
  LoadKeyScript(keys);
  if (!BeginCinematic()) {
    ShowCinematicError();
    r.ended = true;
  } else {
    // Frames count from 1: a scene ending on its third frame reports 3, and one that never ends
    // reports frameCap.
    for (int n = 1; n <= frameCap; n++) {
      if (CinematicFrame()) {
        r.ended = true;
        r.frames = n;
        break;
      }
    }
  }
  EndCinematic();
  if (!r.ended) {
    r.frames = frameCap;
  }
  r.command = OS_command;
  r.level = ProgressRecord.CurrentLevelIndex;
  // kFadeIn needs both a black first frame and a fade from black at speed 4; a scene that
  // presented nothing is kNoFrame.
  if (PresentedBlack.empty()) {
    r.fade = SceneFade::kNoFrame;
  } else {
    bool fadedIn = std::any_of(Fades.begin(), Fades.end(),
                               [](const FadeCall& f) { return f.fromBlack && f.speed == 4; });
    r.fade = PresentedBlack[0] && fadedIn ? SceneFade::kFadeIn : SceneFade::kNoFade;
  }
  ReleaseScriptedKeys();
  LoadKeyScript({});
  return r;
}

SceneRunResult SceneTest::RunSceneOfMap(uint16_t mapId, const std::vector<KeyScriptEvent>& keys,
                                        int frameCap) {
  LoadSceneMap(mapId);
  // ASSERT failures inside LoadSceneMap return only from it, so the scene must not run after one.
  if (HasFatalFailure()) {
    return SceneRunResult{};
  }
  return RunLoadedScene(keys, frameCap);
}

std::vector<KeyScriptEvent> SceneTest::JumpTaps(int frames) {
  std::vector<KeyScriptEvent> events;
  // A press on each even frame and a release on the next: 4 frames give press 0, release 1, press
  // 2, release 3.
  for (int f = 0; f < frames; f += 2) {
    events.push_back({f, KeyJump, true});
    events.push_back({f + 1, KeyJump, false});
  }
  return events;
}

std::vector<KeyScriptEvent> SceneTest::HeldFrom(int scancode, int frame) {
  // No release follows, so the key stays down to the script's end.
  return {{frame, scancode, true}};
}
