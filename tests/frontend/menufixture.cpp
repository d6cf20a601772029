// Shared set-up of the menu tests.
#include "frontend/menufixture.h"

#include <string.h>
#include <unistd.h>

#include "frontend/saveslots.h"
#include "frontend/title.h"
#include "level/progress.h"
#include "media/jexglob.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/sprites.h"
#include "shell/gameconfig.h"

// Reset to null in both SetUp and TearDown, so a hook set by one test never fires in the next.
void (*OnSamplePlayed)(SAMPLE* sample) = nullptr;

namespace {

// Every sample started since SetUp or the last ClearPlayed, in order and with repeats.
std::vector<SAMPLE*> Samples;
void RecordPlay(SAMPLE* s, int, int, int, int) {
  Samples.push_back(s);
  if (OnSamplePlayed != nullptr) {
    OnSamplePlayed(s);
  }
}
// Stops are not recorded.
void RecordStop(SAMPLE*) {}

}  // namespace

void MenuTest::SetUp() {
  HeadlessInit();
  ResetShellState();
  scratch = new ScratchDir();
  // The archive is linked rather than copied, but the config is written as a file of its own so
  // tests can rewrite or remove it.
  ASSERT_EQ(symlink((GameDataDir() + "/MIREL.JGC").c_str(), "MIREL.JGC"), 0);
  WriteWholeFile("config.cfg", ReadWholeFile(GameDataDir() + "/config.cfg"));
  ASSERT_EQ(LoadJexglob("MIREL.JGC"), JEXGLOB_OK);
  SoundEffectsBase = GetPosForName("SOUND000");
  // Effects load again from this archive: one that failed to load under
  // another test's archive would stay silent for good.
  ResetSoundEffects();
  SongLoadedOnce = 0;
  MidiInit();
  SetMidiOutput(nullptr);
  // The real sample output is kept here and restored in TearDown.
  saved = SampleOut;
  SampleOut = SampleOutput{RecordPlay, RecordStop};
  Samples.clear();
  OnSamplePlayed = nullptr;
  // Sprites and voices stay loaded across tests; the loaded flags of sprite record 8 and voice 0
  // skip a second load.
  if (!SpriteRecords[8].loaded) {
    PreloadPrimarySprites();
  }
  if (!Voices[0].loaded) {
    LoadCommonVoices();
  }
  LoadKeyScript({});
  CreditsTicker.logoState = 4;  // the white fade-in belongs to the first visit only
  TitleMenuItemCount = 3;
  TitleEnterLatch = 0;
  memset(SaveSlots, 0, sizeof SaveSlots);
  PendingNewGameSlot = -1;
  OS_command = 8;
}

void MenuTest::TearDown() {
  StopMusic();
  MidiPos = -1;
  SampleOut = saved;
  OnSamplePlayed = nullptr;
  ReleaseScriptedKeys();
  LoadKeyScript({});
  ResetShellState();
  delete scratch;
  scratch = nullptr;
}

// For keys {A, B} from frame 1: A down on 1, up on 2, B down on 3, up on 4.
std::vector<KeyScriptEvent> MenuTest::Taps(const std::vector<int>& keys, int firstFrame) {
  std::vector<KeyScriptEvent> events;
  int frame = firstFrame;
  for (int k : keys) {
    events.push_back({frame, k, true});
    events.push_back({frame + 1, k, false});
    frame += 2;
  }
  return events;
}

// Samples that are not sound effects give a negative id and are skipped, so voices never appear
// here; VoicesPlayed filters the same list the other way.
std::vector<int> MenuTest::SoundsPlayed() {
  std::vector<int> ids;
  for (SAMPLE* s : Samples) {
    if (int id = SoundEffectOf(s); id >= 0) {
      ids.push_back(id);
    }
  }
  return ids;
}

std::vector<int> MenuTest::VoicesPlayed() {
  std::vector<int> ids;
  for (SAMPLE* s : Samples) {
    if (int id = VoiceOf(s); id >= 0) {
      ids.push_back(id);
    }
  }
  return ids;
}

bool MenuTest::Played(int sound) {
  for (int id : SoundsPlayed()) {
    if (id == sound) {
      return true;
    }
  }
  return false;
}

void MenuTest::ClearPlayed() {
  Samples.clear();
}

void FillUsedSlot(int slot, const char* name, uint8_t lives) {
  // The name is copied without its terminating byte; the memset leaves every other byte zero.
  memset(SaveSlots[slot], 0, SLOT_SIZE);
  memcpy(SaveSlots[slot], name, strlen(name));
  SaveSlots[slot][SLOT_LIVES] = lives;
  SaveSlots[slot][SLOT_MAX_HEALTH + 1] = 25;
  SaveSlots[slot][SLOT_MAX_HEALTH + 3] = 45;
  SaveSlots[slot][SLOT_MARKER_DIRECTION] = 2;
  SaveSlots[slot][SLOT_IN_USE] = 1;
}
