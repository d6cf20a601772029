// Fixture for the object family tests.
#include "objects/familyfixture.h"

#include <allegro.h>
#include <string.h>

#include "level/hud.h"
#include "level/levelsetup.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "media/sound.h"
#include "objects/doors.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

// Events is static so the free logging functions installed into SampleOut can append to it; SetUp
// clears it, so it holds one test's sounds only.
std::vector<FamilyTest::SoundEvent> FamilyTest::Events;

namespace {

// One fake sample per effect and voice slot: a logged id is the pointer's offset into its array,
// so a play of &FakeEffects[42] logs id 42.
SAMPLE FakeEffects[256];
SAMPLE FakeVoices[256];
// The real tables and output hooks, saved by SetUp and put back by TearDown.
SampleSlot SavedEffects[256];
SampleSlot SavedVoices[256];
SampleOutput SavedOut;

// Pointers outside both fake arrays log nothing. On an effect a nonzero loop logs 'l', zero logs
// 'p'; a voice logs 'v' whatever loop is.
void Log(SAMPLE* s, int loop) {
  if (s >= FakeEffects && s < FakeEffects + 256) {
    FamilyTest::Events.push_back({loop ? 'l' : 'p', static_cast<int>(s - FakeEffects)});
  } else if (s >= FakeVoices && s < FakeVoices + 256) {
    FamilyTest::Events.push_back({'v', static_cast<int>(s - FakeVoices)});
  }
}
void LogPlay(SAMPLE* s, int, int, int, int loop) {
  Log(s, loop);
}
// Only effect stops are logged; stopping a voice leaves no entry.
void LogStop(SAMPLE* s) {
  if (s >= FakeEffects && s < FakeEffects + 256) {
    FamilyTest::Events.push_back({'s', static_cast<int>(s - FakeEffects)});
  }
}

}  // namespace

void FamilyTest::SetUp() {
  ObjectFixture::SetUp();
  memcpy(SavedEffects, SoundEffects, sizeof SavedEffects);
  memcpy(SavedVoices, Voices, sizeof SavedVoices);
  SavedOut = SampleOut;
  for (int i = 0; i < 256; i++) {
    // Each slot points at its own fake sample, so every later play through SampleOut maps back to
    // its slot index.
    SoundEffects[i] = {&FakeEffects[i], 1};
    Voices[i] = {&FakeVoices[i], -1};
  }
  // Installed after the tables, so from here every play and stop lands in LogPlay or LogStop.
  SampleOut = SampleOutput{LogPlay, LogStop};
  Events.clear();
  ReuseSlots = -1;
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
  ProgressRecord.StoryBytes[0] = 0;
  HudMessageText[0] = '\0';
  HudMessageCentred = 0;
  PowerState = 0;
  UpSwitchLatch = 0;
  InputLockAll = 0;
  DemoRecord = DemoPlayback = 0;
  ActiveCharCopy = CHAR_ZOVAK;
  PlayerDown = PlayerLowHealth = 0;
  PlayerBlock.Hidden = 0;
  memset(PlayerBlock.AccessCards, 0, sizeof PlayerBlock.AccessCards);
  // Scores well below the next level-up and extra life: a gift's points
  // play no fanfare of their own.
  for (int c = 0; c < 2; c++) {
    PlayerBlock.Score[c] = 0;
    PlayerBlock.NextLifeScore[c] = 50000;
    NextLevelScore[c] = 50000;
  }
  LeaveLevelFlag = 0;
  TeleportActive = 0;
  // Releases the scripted Up key so no press from an earlier test carries over.
  HoldUp(false);
}

void FamilyTest::TearDown() {
  // The sound tables and output are restored before ObjectFixture::TearDown runs, undoing SetUp in
  // reverse order.
  memcpy(SoundEffects, SavedEffects, sizeof SavedEffects);
  memcpy(Voices, SavedVoices, sizeof SavedVoices);
  SampleOut = SavedOut;
  HoldUp(false);
  InputLockAll = 0;
  ObjectFixture::TearDown();
}

// Only the argument order changes: Make takes the type first, CreateObject the position first.
int32_t FamilyTest::Make(uint16_t type, int32_t x, int32_t y, uint8_t param1, uint8_t param2) {
  return CreateObject(x, y, type, param1, param2);
}

void FamilyTest::SetUpAll() {
  InitLevelObjects();
}

// CurrentObject names the slot only for the length of its behaviour call and is -1 again
// afterwards; the behaviour is picked through the slot's type.
void FamilyTest::Run(int32_t slot) {
  CurrentObject = slot;
  SpriteRecords[ObjectSlots[slot].type].behaviour();
  CurrentObject = -1;
}

// Touching is -1 on and 0 off, but onScreen is set to -1 either way.
void FamilyTest::Touch(int32_t slot, bool on) {
  ObjectSlots[slot].touching = on ? -1 : 0;
  ObjectSlots[slot].onScreen = -1;
}

void FamilyTest::HoldUp(bool down) {
  SetScriptedKey(SCAN_UP, down);
}

// Keeps only 'p' events, in order; loops, stops and voices are left out.
std::vector<int> FamilyTest::Played() const {
  std::vector<int> ids;
  for (const SoundEvent& e : Events) {
    if (e.kind == 'p') {
      ids.push_back(e.id);
    }
  }
  return ids;
}
