// Shared set-up of the menu tests: a scratch working directory that sees the
// stand-in archive, the primary sprites, and a record of what was played.
#pragma once
#include <gtest/gtest.h>
#include <stdint.h>

#include <utility>
#include <vector>

#include "media/sound.h"
#include "shell/input.h"
#include "support/headless.h"

class MenuTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Taps each key in turn: down on one frame, up on the next.
  static std::vector<KeyScriptEvent> Taps(const std::vector<int>& keys, int firstFrame = 1);
  // Ids of the effects and voices played so far, in order.
  static std::vector<int> SoundsPlayed();
  static std::vector<int> VoicesPlayed();
  static bool Played(int sound);
  static void ClearPlayed();
  ScratchDir* scratch = nullptr;
  SampleOutput saved;
};

// A used save slot that can start a game: its name, the lives given, both
// characters' health and a map marker facing down; the rest zero.
void FillUsedSlot(int slot, const char* name, uint8_t lives);

// Called for every sample started (after it is recorded), or null.
extern void (*OnSamplePlayed)(SAMPLE* sample);
