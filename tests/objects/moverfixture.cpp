// Mover fixture.
#include "objects/moverfixture.h"

#include <allegro.h>

#include <iterator>

#include "level/camera.h"
#include "level/jga.h"
#include "level/player.h"
#include "media/sound.h"
#include "objects/movementaids.h"
#include "objects/playerspot.h"
#include "objects/platforms.h"
#include "objects/terrain.h"
#include "objects/vehicles.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

namespace {

// One fake sample per sound effect id, made in SetUp; Record maps a played sample back to its id
// by pointer, so every id needs its own distinct sample.
SAMPLE* FakeSamples[kLastSoundEffect + 1];
SampleSlot SavedEffects[kLastSoundEffect + 1];
SampleOutput SavedOut;
std::vector<MoverFixture::HeardSound> Heard;

// Playback hook used in place of the real output: it scans every id and appends one heard entry,
// with the requested frequency, for each fake that matches s, so a sample that is not a fake
// records nothing.
void Record(SAMPLE* s, int, int, int frequency, int) {
  for (int id = 0; id <= kLastSoundEffect; id++) {
    if (FakeSamples[id] == s) {
      Heard.push_back({id, frequency});
    }
  }
}
// Stop hook that does nothing, so stopping an effect leaves the heard list as it is.
void NoStop(SAMPLE*) {}

}  // namespace

void MoverFixture::SetUp() {
  ObjectFixture::SetUp();
  // Each effect slot is saved before its sample is swapped for a fake, and TearDown restores them
  // id by id.
  for (int id = 0; id <= kLastSoundEffect; id++) {
    SavedEffects[id] = SoundEffects[id];
    // An 8-bit, mono, 1000 Hz sample one sample long: enough to be a distinct pointer.
    FakeSamples[id] = create_sample(8, 0, 1000, 1);
    SoundEffects[id] = {FakeSamples[id], 1};
  }
  // The output hooks are saved before being replaced so TearDown can put them back.
  SavedOut = SampleOut;
  SampleOut = SampleOutput{Record, NoStop};
  Heard.clear();
  // Only empty FTBs entries get a zeroed 32-byte block; entries that are already set stay as they
  // are, and blocks_ records which blocks this fixture owns.
  for (uint8_t*& b : FTBs) {
    if (b == nullptr) {
      b = new uint8_t[32]();
      blocks_.push_back(b);
    }
  }
  // Shared player and ride globals start each test at known values; SlopeChainHead starts at -1
  // rather than 0.
  FootOffset = 0;
  LookOffset = 0;
  PlayerAttacking = PlayerInvincible = 0;
  PlayerDown = 0;
  ActiveCharCopy = 0;
  PlayerShieldCopy = 0;
  InputLockAll = InputLockMove = 0;
  LoopLayer = 0;
  SpringDirection = 0;
  ShuttleActiveType = 0;
  PlayerMucked = 0;
  NextFTB = 0;
  BottomLimitOverride = 0;
  StandingOnObject = PlayerHeldByObject = 0;
  SlopeContact = 0;
  SlopeChainHead = -1;
  // Scripted keys are switched on and then all released, so every test starts with no key held.
  UseScriptedKeys(true);
  ReleaseScriptedKeys();
}

void MoverFixture::TearDown() {
  ReleaseScriptedKeys();
  UseScriptedKeys(false);
  // Only FTBs entries pointing at one of this fixture's blocks are cleared, and this happens
  // before the delete so no entry is left pointing at freed memory.
  for (uint8_t*& b : FTBs) {
    for (uint8_t* mine : blocks_) {
      if (b == mine) {
        b = nullptr;
      }
    }
  }
  for (uint8_t* b : blocks_) {
    delete[] b;
  }
  blocks_.clear();
  SampleOut = SavedOut;
  // The sound slots get their saved values back before each fake sample is destroyed.
  for (int id = 0; id <= kLastSoundEffect; id++) {
    SoundEffects[id] = SavedEffects[id];
    destroy_sample(FakeSamples[id]);
    FakeSamples[id] = nullptr;
  }
  InputLockAll = InputLockMove = 0;
  LoopLayer = 0;
  Cellset = 0;
  ObjectFixture::TearDown();
}

// The sprite size is taken from the table before the object is made; the result is CreateObject's
// slot, or its failure value.
int32_t MoverFixture::Place(uint16_t type, int32_t x, int32_t y, uint8_t p1, uint8_t p2) {
  SizeFromTable(type);
  return CreateObject(x, y, type, p1, p2);
}

// CurrentObject tells the behaviour which slot is running and goes back to -1 afterwards;
// resetting SfxFrequency keeps one run's pitch from carrying into the next.
void MoverFixture::Run(int32_t slot) {
  CurrentObject = slot;
  SpriteRecords[ObjectSlots[slot].type].behaviour();
  CurrentObject = -1;
  SfxFrequency = 1000;  // as the object pass puts it back
}

// Stores the point relative to the camera: with CameraX 100, an x of 260 gives PlayerHotX 160.
void MoverFixture::HotAt(int32_t x, int32_t y) {
  PlayerHotX = x - CameraX;
  PlayerHotY = y - CameraY;
}

// Drops the frequencies and empties the list, so a second call with no sound in between returns
// nothing.
std::vector<int> MoverFixture::TakeSounds() {
  std::vector<int> out;
  for (const HeardSound& h : Heard) {
    out.push_back(h.id);
  }
  Heard.clear();
  return out;
}

// The swap hands the list over and leaves Heard empty in one step.
std::vector<MoverFixture::HeardSound> MoverFixture::TakeSoundsWithFrequency() {
  std::vector<HeardSound> out;
  out.swap(Heard);
  return out;
}

// Pair this with KeepPlayer so the health and shield set here do not leak into later tests.
void ReadyHero() {
  PlayerBlock.ActiveCharacter = CHAR_ZOVAK;
  PlayerBlock.Health[0] = 60;
  PlayerBlock.MaxHealth[0] = 100;
  PlayerBlock.InvincibleTimer = 0;
  PlayerBlock.ShieldType = SHIELD_NONE;
  PlayerBlock.PlayerState = 0;
  BlinkCounter = 0;
  TeleportActive = 0;
}
