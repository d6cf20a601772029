// Fixture for the mover families: real behaviours run one at a time on
// objects placed in an empty level, with recorded sounds and byte blocks for
// the tile bridges.
#pragma once
#include <stdint.h>

#include <vector>

#include "level/pickups.h"
#include "level/player.h"
#include "objects/objfixture.h"
#include "objects/objs.h"

class MoverFixture : public ObjectFixture {
 public:
  // A sound effect as it was played.
  struct HeardSound {
    int id, frequency;
    bool operator==(const HeardSound&) const = default;
  };

 protected:
  void SetUp() override;
  void TearDown() override;

  // A new object of a real type with the sprite size of the table.
  int32_t Place(uint16_t type, int32_t x, int32_t y, uint8_t p1 = 0, uint8_t p2 = 0);
  // One run of the slot's own behaviour as the running object.
  void Run(int32_t slot);
  // Puts the player's hot spot at a world point (the camera stays).
  void HotAt(int32_t x, int32_t y);
  // Sound effect ids played since the last call.
  std::vector<int> TakeSounds();
  // The same with the frequency each was played at.
  std::vector<HeardSound> TakeSoundsWithFrequency();

 private:
  std::vector<uint8_t*> blocks_;
};

// Puts the player record and the hurt counters back when a test ends.
struct KeepPlayer {
  PlayerBlockRecord block = PlayerBlock;
  uint8_t blink = BlinkCounter, flash = HurtFlash;
  ~KeepPlayer() {
    PlayerBlock = block;
    BlinkCounter = blink;
    HurtFlash = flash;
  }
};

// The hero at 60 of 100 health, open to a hurt.
void ReadyHero();
