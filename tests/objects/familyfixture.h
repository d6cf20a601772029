// Fixture for the object family tests: objects made and set up as the level
// loader would, one behaviour run at a time, and a log of the sounds, loops,
// stops and voices they start.
#pragma once
#include <stdint.h>

#include <vector>

#include "objects/objfixture.h"

class FamilyTest : public ObjectFixture {
 public:
  // Logged samples: 'p' play, 'l' loop, 's' stop (every play stops its
  // sample first), 'v' voice.
  struct SoundEvent {
    char kind;
    int id;
    bool operator==(const SoundEvent&) const = default;
  };
  static std::vector<SoundEvent> Events;

 protected:
  void SetUp() override;
  void TearDown() override;

  // A new object, without its level set-up.
  int32_t Make(uint16_t type, int32_t x, int32_t y, uint8_t param1, uint8_t param2);
  // The level set-up of every object made so far, as at level load.
  void SetUpAll();
  // One run of the slot's behaviour from the table.
  void Run(int32_t slot);
  void Touch(int32_t slot, bool on = true);
  void HoldUp(bool down);
  // Ids of plain plays since the last clear.
  std::vector<int> Played() const;
};
