// The screen loop's walk through the menus: each screen, scripted keys, and
// the OS_command it leaves behind.
#include <dirent.h>
#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "frontend/cinematic.h"
#include "frontend/menufixture.h"
#include "frontend/names.h"
#include "frontend/stageselect.h"
#include "frontend/title.h"
#include "level/demo.h"
#include "level/loadlevel.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/playrun.h"
#include "level/progress.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/startup.h"

namespace {

struct WalkCase {
  const char* name;
  uint8_t from;
  std::function<void()> setup;
  std::vector<KeyScriptEvent> keys;
  uint8_t to;
  std::function<void()> check;
};

class ScreenWalk : public MenuTest {};

TEST_F(ScreenWalk, EachScreenLeavesForTheNextState) {
  using K = std::vector<int>;
  auto none = [] {};
  const WalkCase cases[] = {
      {"snowboard, a key", 8, none, Taps(K{SCAN_ENTER}), 0, none},
      {"snowboard, Z once completed", 8, [] { GameCompleted = -1; }, Taps(K{SCAN_Z}), 1, none},
      {"title, START", 0, none, Taps(K{SCAN_ENTER}), 7, none},
      {"title, demo at beat 89", 0, [] { MidiPos = 89; }, {}, 3, [] { EXPECT_EQ(DemoPlayback, -1); }},
      {"title, options and back, QUIT", 0, none,
       Taps(K{SCAN_DOWN, SCAN_ENTER, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN,
              SCAN_DOWN, SCAN_DOWN, SCAN_ENTER, SCAN_DOWN, SCAN_DOWN, SCAN_ENTER}),
       0,
       [] {
         EXPECT_EQ(QuitRequested, -1);
         EXPECT_EQ(TitleVisit.subScreen, SUB_TITLE);
       }},
      {"save slots, new game", 7, none, Taps(K{SCAN_ENTER, SCAN_ENTER}), 12,
       [] { EXPECT_EQ(SaveSlotIndex, 0); }},
      {"save slots, used slot", 7, [] { FillUsedSlot(2, "ALDA", 3); }, Taps(K{SCAN_DOWN, SCAN_DOWN, SCAN_ENTER}), 11,
       [] {
         EXPECT_EQ(SaveSlotIndex, 2);
         EXPECT_EQ(SlotLoaded, -1);
       }},
      {"save slots, EXIT", 7, none, Taps(K{SCAN_LEFT, SCAN_DOWN, SCAN_DOWN, SCAN_DOWN, SCAN_ENTER}), 0, none},
      {"year-3235 intro", 12, none, {}, 3, [] { EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 1); }},
      {"NEXT STOP, CONTINUE ON", 11, [] { ProgressRecord.CurrentLevelIndex = 2; }, Taps(K{SCAN_ENTER}), 3,
       [] { EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 2); }},
      {"NEXT STOP, GO TO BASE", 11, [] { ProgressRecord.CurrentLevelIndex = 2; },
       Taps(K{SCAN_DOWN, SCAN_ENTER}), 3,
       [] {
         EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 32);
         EXPECT_EQ(BaseReturnLevel, 2);
       }},
      {"NEXT STOP, SAVE AND QUIT", 11, [] { ProgressRecord.CurrentLevelIndex = 2; },
       Taps(K{SCAN_DOWN, SCAN_DOWN, SCAN_ENTER}), 0, none},
      {"stage select, Enter", 1, none, Taps(K{SCAN_ENTER}), 3,
       [] { EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 0); }},
      {"stage select, M", 1, none, Taps(K{SCAN_M}), 6, none},
      {"stage select, S", 1, none, Taps(K{SCAN_S}), 8, none},
      {"stage select, I", 1, none, Taps(K{SCAN_I}), 12, none},
      {"stage select, Z", 1, none, Taps(K{SCAN_Z}), 0, none},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    QuitRequested = 0;
    DemoPlayback = 0;
    GameCompleted = 0;
    BaseReturnLevel = 0;
    MidiPos = -1;
    memset(SaveSlots, 0, sizeof SaveSlots);
    StageSelectState = StageSelectStateRecord{0, kStageWindow, 0, 0xFFFF, -1, {0, 0, 0}, 0, 0, 0, 0, 0};
    c.setup();
    OS_command = c.from;
    LoadKeyScript(c.keys);
    RunScreenState();
    EXPECT_EQ(OS_command, c.to);
    c.check();
    ReleaseScriptedKeys();
    StopMusic();
  }
}

// The screens in a row as a player meets them, with the level play between
// them running the real levels and demos of the stand-in data set.
struct Step {
  uint8_t from;
  std::vector<KeyScriptEvent> keys;
  uint8_t to;
  std::function<void()> check;
};

// No map visited yet: the marker goes to the map's start object.
void ResetMapProgress() {
  ProgressRecordFields& g = ProgressRecord;
  g.WorldMapNumber = 0;
  g.SavedStateMap = 255;
  g.MapEntryKey = 0;
  g.MapLoadedKey = 0;
  memset(g.EventFlags, 0, sizeof g.EventFlags);
  memset(g.NodeStates, 0, sizeof g.NodeStates);
  MapMarker = {0, 0, 2, 0};
}

// Every presented scene frame is shown to the watcher first.
std::function<void()> SceneFrameWatch;
CinematicServices RealSceneServices;
void WatchedScenePresent() {
  if (SceneFrameWatch) {
    SceneFrameWatch();
  }
  RealSceneServices.present();
}

class ChainedWalk : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The objects act and the sprites without graphics have their sizes, as
    // start-up has them.
    SetGraphiclessSpriteSizes();
    ObjInstallBehaviours();
    ResetCinematicHooks();
    RealSceneServices = CinematicHooks;
    CinematicHooks.present = WatchedScenePresent;
    SceneFrameWatch = nullptr;
    // Levels, maps and demos as the game finds them beside the archive.
    DIR* dir = opendir(GameDataDir().c_str());
    ASSERT_NE(dir, nullptr);
    while (dirent* e = readdir(dir)) {
      std::string name = e->d_name;
      if (name == "." || name == ".." || name == "MIREL.JGC" || name == "config.cfg" || name == "mirel.sav") {
        continue;
      }
      ASSERT_EQ(symlink((GameDataDir() + "/" + name).c_str(), name.c_str()), 0) << name;
    }
    closedir(dir);
    QuitRequested = 0;
    DemoPlayback = 0;
    DemoNumber = 0;
    GameCompleted = 0;
    BaseReturnLevel = 0;
    MidiPos = -1;
    LastLevelIndex = 0xFFFF;
    ResetMapProgress();
    StageSelectState = StageSelectStateRecord{0, kStageWindow, 0, 0xFFFF, -1, {0, 0, 0}, 0, 0, 0, 0, 0};
  }
  void TearDown() override {
    EndStory();
    SceneFrameWatch = nullptr;
    ResetCinematicHooks();
    LastLevelIndex = 0xFFFF;
    GameCompleted = 0;
    ResetMapProgress();
    MenuTest::TearDown();
  }
  static void Run(const std::vector<Step>& steps) {
    OS_command = steps.front().from;
    for (size_t i = 0; i < steps.size(); i++) {
      SCOPED_TRACE("step " + std::to_string(i) + " from state " + std::to_string(steps[i].from));
      ASSERT_EQ(OS_command, steps[i].from);
      ReleaseScriptedKeys();
      LoadKeyScript(steps[i].keys);
      RunScreenState();
      EXPECT_EQ(QuitRequested, 0);
      ASSERT_EQ(OS_command, steps[i].to) << "after frame " << KeyScriptFrame();
      if (steps[i].check) {
        steps[i].check();
      }
    }
    ReleaseScriptedKeys();
    StopMusic();
  }
  static std::vector<KeyScriptEvent> Hold(int key, int from, int until) {
    return {{from, key, true}, {until, key, false}};
  }
  // Jump down and up in turn: every message of a scene is dismissed as soon
  // as it waits.
  static std::vector<KeyScriptEvent> JumpTaps() { return Taps(std::vector<int>(3000, KeyJump), 0); }
  // The story as a player meets it (namespace story below): StartStory sets
  // its screens up for a new game at the title, PlayStory plays them from
  // OS_command on until `stop` holds after a screen (or a scene sticks, a
  // level is not left, the game quits), EndStory (TearDown calls it) puts
  // the screens back.
  static void StartStory();
  static void PlayStory(const std::function<bool(uint8_t screen)>& stop);
  static void EndStory();
  // The title's attract mode plays demo `number` (0 for DEMO1.DMO) through
  // the real level play, back to the title.
  static void PlayAttractDemo(uint8_t number);
};

// The world map's node 1 (column 1 of map 1) and its level.
constexpr int kNodeOneX = 1 * 32 + 16;
constexpr int kNodeOneLevel = 62;

int MarkerWorldX() {
  return CameraX + PlayerScreenX + 14;
}

TEST_F(ChainedWalk, StageSelectToTheMapIntoANodesLevelAndBack) {
  GameCompleted = -1;
  std::vector<KeyScriptEvent> walkAndEnter = Hold(SCAN_LEFT, 250, 252);
  for (const KeyScriptEvent& e : Hold(KeyJump, 700, 703)) {
    walkAndEnter.push_back(e);
  }
  // Should the walk go wrong, Z still ends the map, and the step fails.
  for (const KeyScriptEvent& e : Hold(SCAN_Z, 3000, 3002)) {
    walkAndEnter.push_back(e);
  }
  int markerX = 0, cameraX = 0;
  Run({
      {1, Taps({SCAN_M}), 6, nullptr},
      {6, walkAndEnter, 3,
       [&] {
         EXPECT_EQ(ProgressRecord.CurrentLevelIndex, kNodeOneLevel);
         EXPECT_EQ(ProgressRecord.SavedStateMap, 0);
         EXPECT_EQ(MarkerWorldX(), kNodeOneX);
         markerX = PlayerScreenX;
         cameraX = CameraX;
       }},
      // The level really plays; Z (the game completed) leaves for the stage select.
      {3, Hold(SCAN_Z, 40, 45), 1, [] { EXPECT_EQ(LastLevelIndex, kNodeOneLevel); }},
      {1, Taps({SCAN_M}), 6, nullptr},
      // Back on the map the marker stands on the node it left from.
      {6, Hold(SCAN_Z, 60, 62), 1,
       [&] {
         EXPECT_EQ(PlayerScreenX, markerX);
         EXPECT_EQ(CameraX, cameraX);
         EXPECT_EQ(MarkerWorldX(), kNodeOneX);
         EXPECT_STREQ(ProgressRecord.MapCaption, "TREES OVER A TUNNEL");
       }},
  });
}

TEST_F(ChainedWalk, TheTitlesAttractModePlaysTheFirstDemoToItsEnd) {
  MidiPos = 89;
  ProgressRecord.CurrentLevelIndex = 40;
  Run({
      {0, {}, 3, [] { EXPECT_EQ(DemoPlayback, -1); }},
      {3,
       {},
       0,
       [] {
         // DEMO1.DMO holds level 0 and 2100 frames; the next attract run
         // takes the second demo.
         EXPECT_EQ(ProgressRecord.CurrentLevelIndex, 0);
         EXPECT_EQ(LastLevelIndex, 0);
         EXPECT_EQ(KeyScriptFrame(), 2100);
         EXPECT_EQ(DemoPlayback, 0);
         EXPECT_EQ(DemoNumber, 1);
       }},
  });
}

TEST_F(ChainedWalk, EachWayIntoLevelPlayLoadsItsLevel) {
  auto loaded = [](int level) {
    return [level] {
      EXPECT_EQ(ProgressRecord.CurrentLevelIndex, level);
      EXPECT_EQ(LastLevelIndex, level);
    };
  };
  GameCompleted = -1;
  SCOPED_TRACE("a new game through the intro");
  // Level 1 is a scene's map: level play hands over to the cinematic at once.
  Run({
      {7, Taps({SCAN_ENTER, SCAN_ENTER}), 12, nullptr},
      {12, {}, 3, nullptr},
      {3, {}, 4, loaded(1)},
  });
  SCOPED_TRACE("NEXT STOP, CONTINUE ON");
  ProgressRecord.CurrentLevelIndex = 61;
  Run({
      {11, Taps({SCAN_ENTER}), 3, nullptr},
      {3, Hold(SCAN_Z, 40, 45), 1, loaded(61)},
  });
  SCOPED_TRACE("NEXT STOP, GO TO BASE");
  ProgressRecord.CurrentLevelIndex = 61;
  Run({
      {11, Taps({SCAN_DOWN, SCAN_ENTER}), 3, nullptr},
      {3, {}, 4, loaded(32)},
  });
  SCOPED_TRACE("the stage select's first row");
  Run({
      {1, Taps({SCAN_ENTER}), 3, nullptr},
      {3, Hold(SCAN_Z, 40, 45), 1, loaded(0)},
  });
}

// The story as a new player meets it: START, a new slot, the intro, every
// scene (its messages dismissed with the jump key now and then), every level
// on the way, played from the key script kept for it in data/story (named as
// its level file) on a fixed seed, the NEXT STOP menu and the ending pictures.
namespace story {

constexpr uint32_t kSeed = 7;
constexpr int kLevelFrameCap = 3000;
constexpr int kSceneFrameCap = 6000;
constexpr int kTapEvery = 20;
constexpr int kScreenCap = 200;

// What the story met, in order: scenes by map id, levels by file name,
// "NEXT STOP" and "ending".
std::vector<std::string> Met;
int Lives = -1;  // at the first level's start
// The rows to choose on the coming visits of NEXT STOP; CONTINUE ON once
// they run out.
std::vector<int> NextStopRows;
// OUTTA HERE, given once the base menu shows (the jump key would confirm
// its first row).
std::vector<KeyScriptEvent> BaseMenuKeys;
bool BaseMenuKeysGiven = false;
int SceneFrames = 0;
// The scene of this map is skipped (ESC, YES) instead of watched; 0 none.
uint16_t SkipAtMap = 0;
// Called with each level's name after its first frame.
std::function<void(const std::string& level)> LevelStartWatch;
// A scene that holds is left by the debug Z key, and the story stops there.
bool Stuck = false;
bool Started = false;
void (*RealScreens[std::size(ScreenRoutines)])();

std::string LevelName(uint16_t index) {
  const LevelEntry& e = ProgressRecord.LevelTable[index];
  std::string name = std::string(ZoneCodes[e.zone]) + std::to_string(e.act);
  for (char& c : name) {
    c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

// Level play as the screen loop runs it, on the fixed seed, with the
// level's key script from its first frame.
void LevelPlay() {
  if (!StartLevelPlay(kSeed)) {
    return;  // a scene's map: its cinematic follows
  }
  const std::string name = LevelName(ProgressRecord.CurrentLevelIndex);
  Met.push_back(name);
  if (Lives < 0) {
    Lives = PlayerBlock.Lives;
  }
  std::vector<uint8_t> text = ReadWholeFile(std::string(MIREL_DATA_SOURCE_DIR) + "/story/" + name + ".keys");
  std::vector<KeyScriptEvent> keys;
  std::string error;
  EXPECT_FALSE(text.empty()) << "no key script for " << name;
  EXPECT_TRUE(ParseKeyScript(std::string(text.begin(), text.end()), &keys, &error)) << name << ": " << error;
  ReleaseScriptedKeys();
  LoadKeyScript(keys);
  const uint8_t lives = PlayerBlock.Lives;
  for (int frame = 0; !PlayLevelFrame(); frame++) {
    if (frame == 0 && LevelStartWatch) {
      LevelStartWatch(name);
    }
    if (frame == kLevelFrameCap) {
      ADD_FAILURE() << name << " not left after " << kLevelFrameCap << " frames";
      QuitRequested = -1;
      return;
    }
  }
  EXPECT_EQ(PlayerBlock.Lives, lives) << "a life was lost in " << name;
}

void EndingPictures() {
  Met.push_back("ending");
  RealScreens[5]();
}

void SceneFrame() {
  if (++SceneFrames == kSceneFrameCap) {
    ADD_FAILURE() << "the scene of map " << CurrentMapId() << " still runs after " << kSceneFrameCap << " frames";
    Stuck = true;
    DebugMode = -1;
    SetScriptedKey(SCAN_Z, true);
  }
  if (CurrentMapId() == 2800 && SceneStep == 8 && !BaseMenuKeysGiven) {
    BaseMenuKeysGiven = true;
    ReleaseScriptedKeys();
    LoadKeyScript(BaseMenuKeys);
  }
}

std::vector<KeyScriptEvent> TapsEvery(int scancode, int every, int frames) {
  std::vector<KeyScriptEvent> events;
  for (int f = every; f < frames; f += every) {
    events.push_back({f, scancode, true});
    events.push_back({f + 1, scancode, false});
  }
  return events;
}

}  // namespace story

void ChainedWalk::StartStory() {
  std::string error;
  // The start-up loads that level play needs (the behaviours among them).
  ASSERT_TRUE(PlayRunInit(&error)) << error;
  memcpy(story::RealScreens, ScreenRoutines, sizeof story::RealScreens);
  ScreenRoutines[3] = story::LevelPlay;
  ScreenRoutines[5] = story::EndingPictures;
  SceneFrameWatch = story::SceneFrame;
  story::Started = true;
  story::Met.clear();
  story::Lives = -1;
  story::NextStopRows.clear();
  story::BaseMenuKeys = Taps({SCAN_DOWN, SCAN_DOWN, SCAN_ENTER}, 5);
  story::BaseMenuKeysGiven = false;
  story::Stuck = false;
  story::SkipAtMap = 0;
  story::LevelStartWatch = nullptr;
  OS_command = 0;
}

void ChainedWalk::EndStory() {
  if (!story::Started) {
    return;
  }
  story::Started = false;
  memcpy(ScreenRoutines, story::RealScreens, sizeof story::RealScreens);
  SceneFrameWatch = nullptr;
  story::LevelStartWatch = nullptr;
  DebugMode = 0;
  ReleaseScriptedKeys();
}

void ChainedWalk::PlayAttractDemo(uint8_t number) {
  ScreenRoutines[3] = story::RealScreens[3];
  MidiPos = 89;
  DemoNumber = number;
  Run({{0, {}, 3, nullptr}, {3, {}, 0, nullptr}});
  ScreenRoutines[3] = story::LevelPlay;
}

void ChainedWalk::PlayStory(const std::function<bool(uint8_t screen)>& stop) {
  for (int n = 0; n < story::kScreenCap && !QuitRequested && !story::Stuck; n++) {
    const uint8_t screen = OS_command;
    ReleaseScriptedKeys();
    if (screen == 0) {
      LoadKeyScript(Taps({SCAN_ENTER}));  // START
    } else if (screen == 7) {
      LoadKeyScript(Taps({SCAN_ENTER, SCAN_ENTER}, 5));  // a new slot, its name as offered
    } else if (screen == 4) {
      story::Met.push_back(std::to_string(CurrentMapId()));
      story::SceneFrames = 0;
      if (CurrentMapId() == story::SkipAtMap) {
        LoadKeyScript(Taps({SCAN_ESC, SCAN_UP, SCAN_ENTER}, 5));  // skip it: YES
      } else {
        LoadKeyScript(story::TapsEvery(KeyJump, story::kTapEvery, story::kSceneFrameCap));
      }
    } else if (screen == 11) {
      story::Met.push_back("NEXT STOP");
      int row = 0;
      if (!story::NextStopRows.empty()) {
        row = story::NextStopRows.front();
        story::NextStopRows.erase(story::NextStopRows.begin());
      }
      std::vector<int> keys(row, SCAN_DOWN);
      keys.push_back(SCAN_ENTER);
      LoadKeyScript(Taps(keys));
    } else if (screen == 5) {
      LoadKeyScript(story::TapsEvery(SCAN_ENTER, story::kTapEvery, 400));  // a key per picture
    } else {
      LoadKeyScript({});
    }
    RunScreenState();
    if (stop(screen)) {
      break;
    }
  }
  ReleaseScriptedKeys();
  EXPECT_FALSE(story::Stuck);
  EXPECT_EQ(QuitRequested, 0);
}

// From the title to the first save: the prologue's scenes, the first level,
// the scenes of zones 7, 1 and 8 around the shack, and the training level.
const std::vector<std::string> kToTheFirstSave = {
    "2700", "2701",   "200", "201",    "202",    "203",    "204",      "205", "206",
    "210",  "211",    "212", "sewer0", "700",    "701",    "101",      "800", "702",
    "801",  "shack1", "801", "802",    "clear0", "tutor0", "NEXT STOP"};

// The story from a new game to its first save, then on through NEXT STOP's
// CONTINUE ON and the levels of the refuse zone to the closing scenes and
// the ending pictures, without a life lost.
TEST_F(ChainedWalk, ANewGamePlaysThroughTheStoryToItsEnd) {
  ASSERT_NO_FATAL_FAILURE(StartStory());
  PlayStory([](uint8_t screen) { return screen == 11; });
  EXPECT_EQ(story::Met, kToTheFirstSave);
  EXPECT_EQ(PlayerBlock.Lives, story::Lives) << "a life was lost on the way";
  // NEXT STOP saved the new game in its slot and goes on to the level the
  // training level's pad chose.
  EXPECT_EQ(OS_command, 3);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, FindLevel(1400));
  std::vector<uint8_t> save = ReadWholeFile("mirel.sav");
  ASSERT_EQ(save.size(), 5u * SLOT_SIZE);
  EXPECT_EQ(save[SLOT_IN_USE], 1);
  EXPECT_EQ(std::string(save.begin() + SLOT_NAME, save.begin() + SLOT_NAME + 8), "PLAYER 1");
  EXPECT_EQ(save[SLOT_BASE_RETURN] * 100 + save[SLOT_BASE_RETURN + 1], 1400);

  // The refuse zone's levels one after another, map 1404's scene and the
  // closing chain to the story's end.
  story::Met.clear();
  PlayStory([](uint8_t screen) { return screen == 5; });
  const std::vector<std::string> toTheEnd = {"refuse0", "refuse1", "refuse2", "refuse3", "1404",
                                             "2801",    "2803",    "3000",    "2804",    "3001",
                                             "3002",    "2805",    "ending"};
  EXPECT_EQ(story::Met, toTheEnd);
  EXPECT_EQ(PlayerBlock.Lives, story::Lives) << "a life was lost on the way";
  // Nothing on the way saved: a game over there would have gone back to the
  // NEXT STOP save.
  EXPECT_EQ(ReadWholeFile("mirel.sav"), save);
  // After the pictures the title, the game completed.
  EXPECT_EQ(OS_command, 0);
  EXPECT_EQ(GameCompleted, -1);
}

// The colours of the palette entries that the hero's current frame uses, as
// the screen shows them: "35:5,15,6 36:...".
std::string HeroFrameColours(const RGB* pal) {
  const SpriteRecord& hero = SpriteRecords[CHAR_ZOVAK];
  BITMAP* frame = hero.frames[hero.frame].bitmap;
  bool used[PAL_SIZE] = {};
  for (int y = 0; y < frame->h; y++) {
    for (int x = 0; x < frame->w; x++) {
      used[getpixel(frame, x, y)] = true;
    }
  }
  std::string colours;
  for (int i = 1; i < PAL_SIZE; i++) {  // 0 is transparent
    if (used[i]) {
      colours += std::to_string(i) + ":" + std::to_string(pal[i].r & 63) + "," +
                 std::to_string(pal[i].g & 63) + "," + std::to_string(pal[i].b & 63) + " ";
    }
  }
  return colours;
}

std::string ShownHeroFrameColours() {
  PALETTE shown;
  ShownPalette(shown);
  return HeroFrameColours(shown);
}

// A new game after the title's fourth demo, which ends with the hero
// invincible and his colours brightened: the first level shows him in his
// own colours at its first frame, whether the opening was watched to its end
// or skipped at its first scene that allows it.
TEST_F(ChainedWalk, TheFirstLevelShowsTheHerosOwnColoursAfterADemoThatEndedInvincible) {
  ASSERT_NO_FATAL_FAILURE(StartStory());
  std::string shownAt[2];
  for (int skip = 0; skip < 2; skip++) {
    SCOPED_TRACE(skip ? "the opening skipped" : "the whole opening");
    ASSERT_NO_FATAL_FAILURE(PlayAttractDemo(3));
    ASSERT_NE(ShownHeroFrameColours(), HeroFrameColours(SpriteRecords[CHAR_ZOVAK].palette))
        << "the fourth demo no longer ends with the hero in his invincible colours";
    story::Met.clear();
    story::SkipAtMap = skip ? 200 : 0;
    story::LevelStartWatch = [&shownAt, skip](const std::string& level) {
      if (level == "sewer0") {
        shownAt[skip] = ShownHeroFrameColours();
      }
    };
    PlayStory(
        [](uint8_t screen) { return screen == 3 && !story::Met.empty() && story::Met.back() == "sewer0"; });
    const std::vector<std::string> whole = {"2700", "2701", "200", "201", "202", "203",   "204",
                                            "205",  "206",  "210", "211", "212", "sewer0"};
    const std::vector<std::string> skipped = {"2700", "2701", "200", "sewer0"};
    EXPECT_EQ(story::Met, skip ? skipped : whole);
  }
  EXPECT_EQ(shownAt[0], shownAt[1]);
  EXPECT_EQ(shownAt[0], HeroFrameColours(SpriteRecords[CHAR_ZOVAK].palette));
  EXPECT_NE(shownAt[0], "");
}

// GO TO BASE at the first stop: the base's introduction and its menu's
// OUTTA HERE, NEXT STOP again on the level the story stood at, and its
// CONTINUE ON into that level, played through to the next one.
TEST_F(ChainedWalk, TheStoryGoesToTheBaseAndBackAtItsFirstStop) {
  ASSERT_NO_FATAL_FAILURE(StartStory());
  story::NextStopRows = {1};  // GO TO BASE; CONTINUE ON after it
  PlayStory(
      [](uint8_t screen) { return screen == 3 && !story::Met.empty() && story::Met.back() == "refuse0"; });
  std::vector<std::string> met = kToTheFirstSave;
  for (const char* s : {"2800", "NEXT STOP", "refuse0"}) {
    met.push_back(s);
  }
  EXPECT_EQ(story::Met, met);
  EXPECT_TRUE(story::BaseMenuKeysGiven) << "the base menu never showed";
  EXPECT_EQ(PlayerBlock.Lives, story::Lives) << "a life was lost on the way";
  EXPECT_NE(ProgressRecord.StoryBytes[0] & 0x80, 0) << "the base's introduction is not marked as played";
  EXPECT_EQ(BaseReturnLevel, 0);
  // The level came back as the story left it, played by the hero, and its
  // exit leads on.
  EXPECT_EQ(PlayerBlock.ActiveCharacter, CHAR_ZOVAK);
  EXPECT_EQ(OS_command, 3);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, FindLevel(1401));
}

// The title after its demo looks as on its first visit: the first visit of
// the run places the two logos, later visits draw them where they stand, and
// a level's start leaves their places alone. The ticker (from y 192) scrolls
// on between the visits.
TEST_F(ChainedWalk, TheTitleAfterItsDemoLooksAsOnItsFirstVisit) {
  CreditsTicker.logoState = 0;  // the run's first visit
  BITMAP* first = create_bitmap(320, 200);
  BITMAP* again = create_bitmap(320, 200);
  auto keep = [](BITMAP* picture) { return [picture] { blit(screen, picture, 0, 0, 0, 0, 320, 200); }; };
  // The snowboard scene starts the title song; at its beat 89 the title
  // leaves for the demo, its last frame still on the screen.
  Run({
      {8, Taps({SCAN_ENTER}), 0, nullptr},
      {0, {}, 3, keep(first)},
      {3, {}, 0, nullptr},
      {0, {}, 3, keep(again)},
  });
  int differ = 0;
  for (int y = 0; y < 192; y++) {
    for (int x = 0; x < 320; x++) {
      differ += getpixel(first, x, y) != getpixel(again, x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(SpriteRecords[154].x, 45);
  EXPECT_EQ(SpriteRecords[154].y, 5);
  EXPECT_EQ(SpriteRecords[155].x, 94);
  EXPECT_EQ(SpriteRecords[155].y, 120);
  destroy_bitmap(first);
  destroy_bitmap(again);
}

// The scenes read the places that the scenes before them left in the sprite
// records: map 2900 shows the hero where map 900's leap left sprite 0, and
// map 2902's follower (type 208) takes its height from where map 805 last
// drew sprite 74, five scenes before.
TEST_F(ChainedWalk, TheTombScenesFindThePlacesTheScenesBeforeLeft) {
  int heroX = 0, heroY = 0, actorY = 0;
  ProgressRecord.CurrentLevelIndex = static_cast<uint16_t>(FindLevel(805));
  Run({
      {3, {}, 4, nullptr},
      {4, JumpTaps(), 3, [&] { actorY = SpriteRecords[74].y; }},
  });
  ASSERT_NE(actorY, 0);

  // The levels and the world map between lead to map 900.
  ProgressRecord.CurrentLevelIndex = static_cast<uint16_t>(FindLevel(900));
  int scene = 0;
  bool firstFrame = false;
  SceneFrameWatch = [&] {
    if (firstFrame) {
      return;
    }
    firstFrame = true;
    if (scene == 2900) {
      EXPECT_EQ(CinematicActors.x[0], heroX);
      EXPECT_EQ(CinematicActors.y[0], heroY);
    }
    if (scene == 2902) {
      bool follower = false;
      for (int s = 0; s < ObjectCount; s++) {
        if (ObjectSlots[s].type == 208) {
          follower = true;
          EXPECT_EQ(ObjectSlots[s].y, actorY);
        }
      }
      EXPECT_TRUE(follower);
    }
  };
  const int chain[] = {900, 2900, 207, 208, 209, 2901, 2902};
  std::vector<Step> tomb;
  for (size_t i = 0; i < std::size(chain); i++) {
    tomb.push_back({3, {}, 4, [&, i] {
                      scene = chain[i];
                      firstFrame = false;
                    }});
    tomb.push_back({4, JumpTaps(), 3, [&, i] {
                      EXPECT_EQ(ProgressRecord.CurrentLevelIndex,
                                FindLevel(i + 1 < std::size(chain) ? chain[i + 1] : 2903));
                      if (chain[i] == 900) {
                        heroX = SpriteRecords[0].x;
                        heroY = SpriteRecords[0].y;
                      }
                    }});
  }
  Run(tomb);
  EXPECT_NE(heroX, 0);
}

// A new game started at once from the title, before any level has been
// played in the run: the prologue's scenes follow one another as the story
// tells, each left only through its own end (no level exit met, no fade and
// no step of the level index but theirs), and map 2701 shows the hero where
// a level stands him.
TEST_F(ChainedWalk, ANewGameBeforeAnyDemoPlaysThePrologueAsTheStoryTells) {
  const int story[] = {2700, 2701, 200, 201, 202, 203, 204, 205, 206, 210, 211, 212, 100};
  int scene = 0, frames = 0, strayFrame = -1;
  SceneFrameWatch = [&] {
    if (strayFrame < 0 && (ProgressRecord.CurrentLevelIndex != FindLevel(scene) || LeaveLevelFlag != 0)) {
      strayFrame = frames;
    }
    if (scene == 2701 && frames == 0) {
      EXPECT_EQ(CinematicActors.x[0], PlayerAnchorX[CHAR_ZOVAK]);
      EXPECT_EQ(CinematicActors.y[0], PlayerAnchorY[CHAR_ZOVAK]);
    }
    frames++;
  };
  std::vector<Step> steps = {
      {0, Taps({SCAN_ENTER}), 7, nullptr},
      {7, Taps({SCAN_ENTER, SCAN_ENTER}), 12, nullptr},
      {12, {}, 3, nullptr},
  };
  for (size_t i = 0; i + 1 < std::size(story); i++) {
    steps.push_back({3, {}, 4, [&, i] {
                       scene = story[i];
                       frames = 0;
                       strayFrame = -1;
                     }});
    steps.push_back({4, JumpTaps(), 3, [&, i] {
                       SCOPED_TRACE(testing::Message() << "map " << scene);
                       EXPECT_GT(frames, 0);
                       EXPECT_EQ(strayFrame, -1) << "a level exit met, the index moved on";
                       EXPECT_EQ(ProgressRecord.CurrentLevelIndex, FindLevel(story[i + 1]));
                     }});
  }
  Run(steps);
}

}  // namespace
