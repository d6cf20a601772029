// Object pass fixtures: a level with no objects, the player at a known
// screen place, test sprites of chosen sizes and fixture behaviours installed
// into the behaviour table, all put back afterwards.
#pragma once
#include <gtest/gtest.h>
#include <stdint.h>

#include <vector>

#include "media/sprites.h"

class ObjectFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Gives sprite id frames of w x h; frame k is filled with colour + k.
  void MakeSprite(int id, int w, int h, int frames, int colour);
  // Runs routine as the behaviour of type until the test ends.
  void InstallBehaviour(int type, ObjectBehaviour routine);
  // One frame of the passes: update, draw before and after the player.
  void RunFrame();

 private:
  std::vector<SpriteRecord> savedRecords_;
  std::vector<BITMAP*> bitmaps_;
};
