// Fixture for the player services (see player_fixture.h).
#include "level/player_fixture.h"

#include <map>

#include "level/hud.h"
#include "level/levelfixture.h"
#include "level/levelstate.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/sound.h"
#include "media/sprite_fixture.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "platform/timer.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "support/headless.h"

// Static, so the plain-function sound hooks below can append to it without a fixture instance.
std::vector<std::string> PlayerServicesTest::Events;

namespace {

// Maps each sample created in SetUp to its name; the pointer alone identifies a sound, and an
// unknown one is logged as "?".
std::map<SAMPLE*, std::string> SampleNames;
// The output hooks found at SetUp, put back by TearDown.
SampleOutput SavedOutput;

void RecordPlay(SAMPLE* s, int, int, int, int) {
  auto it = SampleNames.find(s);
  PlayerServicesTest::Events.push_back(it != SampleNames.end() ? it->second : "?");
}
void RecordStop(SAMPLE* s) {
  auto it = SampleNames.find(s);
  // Only stops of voices are logged; an effect being stopped leaves no event.
  if (it != SampleNames.end() && it->second[0] == 'v') {
    PlayerServicesTest::Events.push_back("-" + it->second);
  }
}

}  // namespace

void PlayerServicesTest::SetUp() {
  ResetShellState();
  UseStandInArchive();
  ArchiveMode = -1;
  ResetLevelFixture(10, 30);
  FakeLoadLevelSprites();
  PlayerBlock = PlayerBlockRecord{};
  PlayerBlock.Facing = 1;
  PlayerBlock.AnimSpeed = 4;
  PlayerBlock.Health[0] = PlayerBlock.MaxHealth[0] = 20;
  PlayerBlock.Health[1] = PlayerBlock.MaxHealth[1] = 20;
  PlayerSpeedX = PlayerSpeedY = 0;
  PlayerScreenX = 64;
  PlayerScreenY = 64;
  PlayerWidth = 40;
  CameraX = CameraY = 0;
  BlinkCounter = 0;
  HurtKind = 0;
  HurtFlash = 0;
  TeleportActive = 0;
  DeathFadeActive = 0;
  DeathKeyLatch = 0;
  PoseRequest64 = 127;
  // The one-player view: a two-player run leaves 640 x 100, where nothing
  // below row 100 is drawn.
  ObjViewWidth = 320;
  ObjViewHeight = 200;
  PlayerPushing = 0;
  UnderwaterFlag = 0;
  ResultsKind = RESULTS_NONE;
  ResultsStart = -1;
  HudMessageTimer = 0;
  HudMessageCentred = 0;
  CurrentMusic = 0;
  // Songs from the stand-in archive, played to no output.
  MidiInit();
  SetMidiOutput(nullptr);
  SongLoadedOnce = 0;
  UseScriptedKeys(true);
  ReleaseScriptedKeys();
  // Saved before the recording hooks replace it.
  SavedOutput = SampleOut;
  SampleOut = SampleOutput{RecordPlay, RecordStop};
  // Effects 0..137 are named s0..s137 and voices 0..255 v0..v255, each with its own sample, so
  // every play maps back to one id.
  for (int id = 0; id < 138; id++) {
    SAMPLE* s = create_sample(8, 0, 11025, 4);
    SampleNames[s] = "s" + std::to_string(id);
    SoundEffects[id] = SampleSlot{s, 1};
  }
  for (int id = 0; id < 256; id++) {
    SAMPLE* s = create_sample(8, 0, 11025, 4);
    SampleNames[s] = "v" + std::to_string(id);
    Voices[id] = SampleSlot{s, -1};
  }
  // Events start empty for each test, so earlier tests' sounds never reach Joined.
  Events.clear();
}

void PlayerServicesTest::TearDown() {
  StopMidi();
  DestroyMidi(CurrentSong);
  CurrentSong = nullptr;
  SongLoadedOnce = -1;
  MusicBase = 0;
  SampleOut = SavedOutput;
  // Every sample made in SetUp is destroyed, and the slots are nulled so none keeps a pointer to a
  // destroyed sample.
  for (auto& [sample, name] : SampleNames) {
    destroy_sample(sample);
  }
  SampleNames.clear();
  for (SampleSlot& s : SoundEffects) {
    s = SampleSlot{nullptr, 0};
  }
  for (SampleSlot& s : Voices) {
    s = SampleSlot{nullptr, 0};
  }
  ReleaseScriptedKeys();
  UnloadFakeSprites();
  ResetLevelFixture(10, 10);
  DemoPlayback = DemoRecord = 0;
}

std::string PlayerServicesTest::Joined() {
  std::string out;
  for (const std::string& e : Events) {
    // Only entries after the first get a leading space.
    out += out.empty() ? e : " " + e;
  }
  return out;
}

std::vector<int> PlayerServicesTest::VoicesPlayed() {
  std::vector<int> out;
  for (const std::string& e : Events) {
    // Stops begin with '-', so only voices played are collected.
    if (e[0] == 'v') {
      out.push_back(std::stoi(e.substr(1)));
    }
  }
  return out;
}

FrameWatch::FrameWatch(void (*fn)()) : fn_(fn) {
  // The 15 ms period matches the stepped frame clock, so fn runs once per presented frame until
  // the destructor removes it.
  InstallPeriodic(fn_, MsToTimer(15));
}

FrameWatch::~FrameWatch() {
  RemovePeriodic(fn_);
}
