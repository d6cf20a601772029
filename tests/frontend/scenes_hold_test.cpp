// The ten scenes that hold their last step, each started through the
// engine's dispatch on its own map and run to that step: its messages in
// order with their box rows, its voices and songs, the step it holds and the
// actors it shows there, frames going on unchanged until debug Z; and map
// 400's message 268 when its cue drops in the middle of it.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "frontend/scenefixture.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "level/triggers.h"
#include "media/dialogue.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "support/headless.h"

namespace {

using MessageAt = std::pair<int32_t, int32_t>;  // message number, box row

std::vector<MessageAt> MessagesShown;
int DialogueFrames = 0;  // frames of the running message so far
// Each message ends on its third frame; a message is noted when it starts.
int32_t ThreeFrameDialogue(int32_t message, int32_t boxY) {
  int& frames = DialogueFrames;
  if (frames == 0) {
    MessagesShown.push_back({message, boxY});
  }
  if (++frames < 3) {
    return -1;
  }
  frames = 0;
  return 0;
}

std::vector<int> VoicesPlayed;
void NoteVoice(SAMPLE* s, int, int, int, int) {
  if (int id = VoiceOf(s); id >= 0) {
    VoicesPlayed.push_back(id);
  }
}
void NoStop(SAMPLE*) {}

// The songs as the frames see them: "n" when song n starts, "fade" when a
// fade-out starts, "stop" when the song stops without one.
struct MusicWatch {
  int music = 0, pos = 0, fade = 0;
  std::vector<std::string> events;

  void Start() {
    music = CurrentMusic;
    pos = MidiPos;
    fade = MusicFadeActive;
    events.clear();
  }
  void Frame() {
    const int nowPos = MidiPos;
    if (CurrentMusic != music || (nowPos == 0 && pos != 0)) {
      events.push_back(std::to_string(CurrentMusic));
    } else if (MusicFadeActive && !fade) {
      events.push_back("fade");
    } else if (pos >= 0 && nowPos < 0 && !fade) {
      events.push_back("stop");
    }
    music = CurrentMusic;
    pos = nowPos;
    fade = MusicFadeActive;
  }
};

constexpr int32_t kAny = -99999;       // not checked
constexpr int32_t kPastRight = 99999;  // x beyond the right edge (> 319)

// An actor shown in the held step; every actor not listed is hidden there.
struct ShownActor {
  int k;
  int32_t x, y;
  int32_t anim;    // pose state (actors 0, 1) or action code (2, 4)
  int32_t speed;   // actors 0 and 1
  int32_t facing;  // ActorDirection
};

struct HoldRow {
  uint16_t map;
  std::vector<MessageAt> messages;
  std::vector<int> voices;
  std::vector<std::string> music;
  uint8_t heldStep;
  std::vector<ShownActor> shown;
  void (*drive)();  // before every frame: what the stand-in data leaves out, or null
  void (*held)();   // what else the held step shows, or null
};

// Map 2601's builder (type 436, group 112) must be fired twice before it
// drives off raising cue 2; the scene leaves that to the markup of messages
// 314 and 315, which the recorded dialogue here does not read: its group
// fires while the scene waits for that cue.
int BuilderFrames = 0;
void StartTheBuilder() {
  if (SceneStep == 18) {
    BuilderFrames++;
    if (BuilderFrames == 1 || BuilderFrames == 3) {
      FireTrigger(112);
    }
  }
}

std::vector<int> Rests;
void NoteRest(int ms) {
  Rests.push_back(ms);
}

void HeldSprite74Upright() {
  EXPECT_EQ(SpriteRecords[74].angle, 192);
}
void Held1704() {
  HeldSprite74Upright();
  EXPECT_EQ(Rests, std::vector<int>{250});
}
void Held1705() {
  EXPECT_EQ(CameraX, 0);
}
void Held1706() {
  // The shop: the princess placed above the hero, hidden; the first row
  // outlined.
  EXPECT_EQ(CinematicActors.x[1], 32);
  EXPECT_EQ(CinematicActors.y[1], 68);
  EXPECT_EQ(getpixel(buffer, 4, 28), 69);
  EXPECT_EQ(getpixel(buffer, 316, 42), 69);
  EXPECT_NE(getpixel(buffer, 4, 44), 69);
}
// Where level play last drew the hero on map 2102.
void HeroLeftAt120By90() {
  PlayerScreenX = 120;
  PlayerScreenY = 90;
}
void Held2102() {
  EXPECT_EQ(CinematicActors.x[0], 120);
  EXPECT_EQ(CinematicActors.y[0], 90);
}
void Held2301() {
  EXPECT_EQ(CameraX, 607);
}

std::vector<MessageAt> At5(std::vector<int32_t> messages) {
  std::vector<MessageAt> out;
  for (int32_t m : messages) {
    out.push_back({m, 5});
  }
  return out;
}
std::vector<MessageAt> At115(std::vector<int32_t> messages) {
  std::vector<MessageAt> out;
  for (int32_t m : messages) {
    out.push_back({m, 115});
  }
  return out;
}

// clang-format off
const HoldRow kHoldRows[] = {
    {703, At5({127, 128, 129, 130, 251}), {}, {}, 8, {}, nullptr, nullptr},
    // The story byte's flag 8 clear: 284 and 287.
    {1600, At115({276, 277, 278, 280, 281, 282, 284, 285, 287, 288, 289, 290, 291, 292}), {92},
     {"13", "fade", "1"}, 29,
     {{2, kPastRight, kAny, 1, kAny, 1}, {4, kPastRight, 0, 1, kAny, 1}}, nullptr, nullptr},
    {1704, At5({252, 253, 254, 244, 245, 270, 247}), {40}, {"7", "51", "fade", "7"}, 13,
     {{2, 190, 100, 4, kAny, kAny}}, nullptr, Held1704},
    {1705, {{271, 5}, {272, 115}, {273, 115}}, {}, {}, 6,
     {{0, 60, 60, 0, 7, 1}, {1, 30, 40, 29, 7, 1}}, nullptr, Held1705},
    {1706, {}, {}, {}, 1, {{0, 32, 88, 0, 7, 1}}, nullptr, Held1706},
    {2102, At5({306, 307, 308}), {}, {}, 4, {{0, kAny, kAny, 0, 7, 1}}, HeroLeftAt120By90, Held2102},
    {2301, At115({293, 294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 304}), {}, {}, 20, {},
     nullptr, Held2301},
    {2601, At5({309, 310, 311, 312, 313, 314, 315}), {}, {"51", "13", "stop"}, 24,
     {{2, kAny, kAny, 9, kAny, kAny}, {4, kAny, kAny, 0, kAny, 1}}, StartTheBuilder, HeldSprite74Upright},
    {2806, At5({274, 275}), {133}, {"51"}, 7, {{0, 212, 82, 55, 7, 1}, {1, 96, 62, 37, 7, 1}}, nullptr,
     nullptr},
    {2807, At5({239, 240, 241}), {}, {}, 5, {{0, 32, 56, 0, 7, 1}, {1, 144, 66, 59, 7, 0}}, nullptr,
     nullptr},
};
// clang-format on

class HoldingScenes : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    savedOut = SampleOut;
    SampleOut = SampleOutput{NoteVoice, NoStop};
    // A voice of the common set that start-up loads (map 1600 plays it).
    loadedVoice92 = !Voices[92].loaded;
    if (loadedVoice92) {
      LoadVoice(92);
    }
    savedHeroX = PlayerScreenX;
    savedHeroY = PlayerScreenY;
    saved268 = DialogueMessages[268];
    saved269 = DialogueMessages[269];
  }
  void TearDown() override {
    if (loadedVoice92) {
      UnloadVoice(92);
    }
    SampleOut = savedOut;
    DialogueMessages[268] = saved268;
    DialogueMessages[269] = saved269;
    ResetDialogue();
    PlayerScreenX = savedHeroX;
    PlayerScreenY = savedHeroY;
    ProgressRecord.StoryBytes[1] = 0;
    MapMarker.character = 0;
    ContinueFlag = 0;
    ScriptCue = 0;
    ScriptCue2 = 0;
    SceneTest::TearDown();
  }
  SampleOutput savedOut{};
  bool loadedVoice92 = false;
  int32_t savedHeroX = 0, savedHeroY = 0;
  const char* saved268 = nullptr;
  const char* saved269 = nullptr;
};

void ExpectShown(const HoldRow& row) {
  const CinematicActorsRecord& a = CinematicActors;
  for (int k = 0; k < kActorCount; k++) {
    SCOPED_TRACE(testing::Message() << "actor " << k);
    const ShownActor* want = nullptr;
    for (const ShownActor& s : row.shown) {
      if (s.k == k) {
        want = &s;
      }
    }
    if (want == nullptr) {
      EXPECT_EQ(a.visible[k], 0);
      continue;
    }
    EXPECT_EQ(a.visible[k], -1);
    if (want->x == kPastRight) {
      EXPECT_GT(a.x[k], 319);
    } else if (want->x != kAny) {
      EXPECT_EQ(a.x[k], want->x);
    }
    if (want->y != kAny) {
      EXPECT_EQ(a.y[k], want->y);
    }
    EXPECT_EQ(a.anim[k], want->anim);
    if (want->speed != kAny) {
      EXPECT_EQ(a.ActorSpeed[k], want->speed);
    }
    if (want->facing != kAny) {
      EXPECT_EQ(a.ActorDirection[k], want->facing);
    }
  }
}

// Runs the row's scene to its held step, watches it hold, then leaves it
// with debug Z. Returns early on a fatal failure; the caller tidies up.
void RunToTheHeldStep(const HoldRow& row, uint16_t ownLevel) {
  MusicWatch music;
  music.Start();
  for (int frames = 0; frames < 3000 && SceneStep != row.heldStep; frames++) {
    if (row.drive != nullptr) {
      row.drive();
    }
    ASSERT_FALSE(CinematicFrame()) << "returned at step " << int(SceneStep);
    music.Frame();
  }
  EXPECT_EQ(MessagesShown, row.messages);
  EXPECT_EQ(VoicesPlayed, row.voices);
  EXPECT_EQ(music.events, row.music);
  ASSERT_EQ(SceneStep, row.heldStep) << "stuck";

  // The held step draws on and changes nothing.
  const CinematicActorsRecord before = CinematicActors;
  const size_t presented = SceneTest::PresentedBlack.size();
  for (int n = 0; n < 200; n++) {
    ASSERT_FALSE(CinematicFrame());
    music.Frame();
  }
  EXPECT_EQ(SceneStep, row.heldStep);
  EXPECT_EQ(SceneTest::PresentedBlack.size(), presented + 200);
  EXPECT_EQ(memcmp(&before, &CinematicActors, sizeof before), 0);
  EXPECT_EQ(MessagesShown, row.messages);
  EXPECT_EQ(VoicesPlayed, row.voices);
  EXPECT_EQ(music.events, row.music);
  ExpectShown(row);
  if (row.held != nullptr) {
    row.held();
  }

  // Only the debug exit leaves: the stage select, the level kept.
  DebugMode = -1;
  SetScriptedKey(SCAN_Z, true);
  EXPECT_TRUE(CinematicFrame());
  EXPECT_EQ(OS_command, 1);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, ownLevel);
}

TEST_F(HoldingScenes, EachRunsToItsLastStepAndHoldsItUntilDebugZ) {
  const CinematicServices fixtureHooks = CinematicHooks;
  for (const HoldRow& row : kHoldRows) {
    SCOPED_TRACE(testing::Message() << "map " << row.map);
    // A row's fatal failure ends that row; the others still run.
    const bool failedBefore = HasFatalFailure();
    LoadSceneMap(row.map);
    ASSERT_EQ(HasFatalFailure(), failedBefore);
    ProgressRecord.StoryBytes[1] = 0;
    MapMarker.character = 0;
    BuilderFrames = 0;
    Rests.clear();
    InputLockAll = 0;
    ASSERT_TRUE(BeginCinematic());
    CinematicHooks.dialogue = ThreeFrameDialogue;
    CinematicHooks.rest = NoteRest;
    MessagesShown.clear();
    DialogueFrames = 0;
    VoicesPlayed.clear();
    RunToTheHeldStep(row, ProgressRecord.CurrentLevelIndex);
    ReleaseScriptedKeys();
    DebugMode = 0;
    EndCinematic();
    CinematicHooks = fixtureHooks;
    RestoreBorrowedEntry();
  }
}

// On the stand-in texts alone, with the real dialogue box: the lander's cue,
// then the builder fired by the markup of 314 and 315, take map 2601 to the
// step it holds.
TEST_F(HoldingScenes, Map2601ReachesItsHeldStepOnItsOwnMessages) {
  LoadSceneMap(2601);
  InputLockAll = 0;
  ResetDialogue();
  ASSERT_TRUE(BeginCinematic());
  // Jump held: every wait for a key ends in the next frame.
  SetScriptedKey(KeyJump, true);
  for (int n = 0; n < 3000 && SceneStep != 24; n++) {
    ASSERT_FALSE(CinematicFrame());
  }
  EXPECT_EQ(SceneStep, 24);
  ReleaseScriptedKeys();
  EndCinematic();
}

// The box's first line and the firings of group 52 so far, each time a
// message waits for its last key.
struct SeenPage {
  std::string line;
  int32_t firings;
  bool operator==(const SeenPage&) const = default;
};
void PrintTo(const SeenPage& p, std::ostream* os) {
  *os << '"' << p.line << "\" after " << p.firings;
}

// Map 400 with its phantom (group 52): it walks up and then holds the cue up
// every frame until the scene's group firing moves it on.
TEST_F(HoldingScenes, Map400ShowsMessage268OnceThePhantomStandsAndMovesOn) {
  DialogueMessages[268] = "~?0RTHE FLOOR SHAKES HARD.";
  DialogueMessages[269] = "~?0RSOMETHING IS AWAKE.";
  LoadSceneMap(400);
  int32_t phantom = -1;
  for (int32_t s = 0; s < ObjectCount; s++) {
    if (ObjectSlots[s].type == 333) {
      phantom = s;
    }
  }
  ASSERT_GE(phantom, 0);
  ProgressRecord.StoryBytes[1] = 0;
  InputLockAll = 0;
  ResetDialogue();
  ASSERT_TRUE(BeginCinematic());
  // Jump held: every wait for a key ends in the next frame.
  SetScriptedKey(KeyJump, true);
  std::vector<SeenPage> pages;
  bool ended = false;
  for (int n = 0; n < 1000 && !ended; n++) {
    ended = CinematicFrame();
    if (DialogueBox.waitingForKey) {
      const char* line = DialogueBox.lines[0];
      pages.push_back(
          {std::string(line, strnlen(line, sizeof DialogueBox.lines[0])), ObjectSlots[phantom].state});
    }
  }
  EXPECT_TRUE(ended);
  const std::vector<SeenPage> want = {{"THE FLOOR SHAKES HARD.", 3}, {"SOMETHING IS AWAKE.", 4}};
  EXPECT_EQ(pages, want);
  EXPECT_EQ(ObjectSlots[phantom].state, 5);
  EXPECT_EQ(ContinueFlag, -1);
  EXPECT_EQ(OS_command, 3);
  ReleaseScriptedKeys();
  EndCinematic();
}

TEST_F(HoldingScenes, Map400WaitsForTheCueAndSees268ToItsEndWhenTheCueDrops) {
  DialogueMessages[268] = "~?0RTHE FLOOR SHAKES HARD.";
  DialogueMessages[269] = "~?0RSOMETHING IS AWAKE.";
  LoadSceneMap(400);
  ProgressRecord.StoryBytes[1] = 0;
  InputLockAll = 0;
  ResetDialogue();
  ASSERT_TRUE(BeginCinematic());
  for (int n = 0; n < 400 && SceneStep != 7; n++) {
    ASSERT_FALSE(CinematicFrame());
  }
  ASSERT_EQ(SceneStep, 7);
  // The phantom gives way to a member of group 52 that only counts in its
  // state; the test raises and drops the cue itself.
  for (int32_t s = 0; s < ObjectCount; s++) {
    if (ObjectSlots[s].type == 333) {
      FreeObject(s);
    }
  }
  const int32_t counter = CreateObject(0, 0, 1, 52, 1);
  ASSERT_GE(counter, 0);
  ScriptCue = 0;
  SetScriptedKey(KeyJump, true);
  for (int n = 0; n < 30; n++) {
    ASSERT_FALSE(CinematicFrame());
  }
  EXPECT_EQ(SceneStep, 7) << "waits for the cue";
  EXPECT_FALSE(DialogueBox.visible) << "no message before the cue";
  EXPECT_EQ(ObjectSlots[counter].state, 0);
  ScriptCue = -1;
  std::vector<SeenPage> pages;
  bool ended = false;
  for (int n = 0; n < 600 && !ended; n++) {
    ended = CinematicFrame();
    if (DialogueBox.waitingForKey) {
      const char* line = DialogueBox.lines[0];
      pages.push_back(
          {std::string(line, strnlen(line, sizeof DialogueBox.lines[0])), ObjectSlots[counter].state});
    }
    // The cue drops ten characters into 268.
    if (SceneStep == 7 && DialogueBox.position == 10) {
      ScriptCue = 0;
    }
  }
  EXPECT_TRUE(ended);
  // 268 shown whole once, the group fired once after it, then 269 whole on
  // a clear box.
  const std::vector<SeenPage> want = {{"THE FLOOR SHAKES HARD.", 0}, {"SOMETHING IS AWAKE.", 1}};
  EXPECT_EQ(pages, want);
  EXPECT_EQ(ObjectSlots[counter].state, 2);
  EXPECT_EQ(ContinueFlag, -1);
  EXPECT_EQ(OS_command, 3);
  ReleaseScriptedKeys();
  EndCinematic();
}

}  // namespace
