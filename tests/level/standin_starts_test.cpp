// Every stand-in level from its start, as a new player meets it: first no
// key at all, then a short walk. A level must not down the player who waits
// at its start, and must let the walk carry the player somewhere, unless it
// is made so and named below.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "level/player.h"
#include "level/playrun.h"
#include "level/progress.h"
#include "support/headless.h"

namespace {

constexpr int kWaitFrames = 1000;
constexpr int kWalkFrames = 500;
constexpr int kLeastWalk = 64;  // pixels between the walk's leftmost and rightmost place

// A key for the message some levels open with (the tutorial item's help),
// then right and back left, jumping now and then.
const char kWalk[] =
    "enter 1-150\n"
    "right 151-330\nleft 331-499\n"
    "jump 200-212\njump 270-282\njump 380-392\njump 450-462\n";

struct MadeSo {
  int level;
  const char* why;
};
// Levels that down a player who stands still at the start.
const MadeSo kDownsTheWaitingPlayer[] = {
    {83, "a boss arena: the boss shoots at a player who does not dodge"},
};

bool DownsTheWaitingPlayer(int level) {
  for (const MadeSo& m : kDownsTheWaitingPlayer) {
    if (m.level == level) {
      return true;
    }
  }
  return false;
}

TEST(StandInLevelStarts, NoLevelDownsAWaitingPlayerAndEveryLevelLetsTheWalkMove) {
  ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
  std::string error;
  ASSERT_TRUE(PlayRunInit(&error)) << error;
  std::vector<KeyScriptEvent> walk;
  ASSERT_TRUE(ParseKeyScript(kWalk, &walk, &error)) << error;
  int played = 0;
  for (int level = 0; level < kLevelCount; level++) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    PlayRunOptions options;
    options.level = level;
    options.frames = kWaitFrames;
    options.seed = 3;
    PlayRunResult waited = PlayRun(options, {});
    if (waited.hashes.empty()) {
      continue;  // a scene's map hands over before its first frame
    }
    played++;
    if (!DownsTheWaitingPlayer(level)) {
      EXPECT_EQ(waited.firstDownFrame, -1) << "the player who waits is down on this frame";
    }
    options.frames = kWalkFrames;
    PlayRunResult walked = PlayRun(options, walk);
    EXPECT_GE(walked.maxWorldX - walked.minWorldX, kLeastWalk)
        << "the walk stays between x " << walked.minWorldX << " and " << walked.maxWorldX;
  }
  EXPECT_GT(played, 40);
}

// The princess walking into a ledge at her chest height grabs it from the
// ground and hangs there; Left, Right and jump do nothing while she hangs.
// Up climbs her onto the ledge, Down with the arrow away from it lets go:
// neither way leaves her stuck.
TEST(StandInLevelStarts, ThePrincessLeavesALedgeSheGrabbedFromTheGround) {
  constexpr uint8_t kHanging = 20;
  struct Ledge {
    int level;
    int width;  // of the ledge, in pixels
  };
  const Ledge kLedges[] = {{68, 192}, {70, 192}};
  ASSERT_EQ(chdir(GameDataDir().c_str()), 0);
  std::string error;
  ASSERT_TRUE(PlayRunInit(&error)) << error;
  const std::string toTheLedge = "enter 1-100\nright 101-360\n";
  struct Way {
    const char* name;
    std::string keys;
    int left, right;  // how far left and right of the hanging place the walk on must come
  };
  for (const Ledge& l : kLedges) {
    SCOPED_TRACE(testing::Message() << "level " << l.level);
    PlayRunOptions options;
    options.level = l.level;
    options.frames = 360;
    options.seed = 3;
    std::vector<KeyScriptEvent> keys;
    ASSERT_TRUE(ParseKeyScript(toTheLedge + "left 350-360\njump 355-360\n", &keys, &error)) << error;
    PlayRun(options, keys);
    ASSERT_EQ(PlayerBlock.PlayerState, kHanging);
    const int hangX = CameraX;
    const Way ways[] = {
        {"Up", toTheLedge + "up 370-375\nright 460-580\n", 0, l.width},
        {"Down and Left", toTheLedge + "down 370-380\nleft 370-480\n", 64, 0},
    };
    for (const Way& w : ways) {
      SCOPED_TRACE(w.name);
      ASSERT_TRUE(ParseKeyScript(w.keys, &keys, &error)) << error;
      options.frames = 580;
      PlayRunResult r = PlayRun(options, keys);
      EXPECT_EQ(r.firstDownFrame, -1);
      EXPECT_LE(r.minWorldX, hangX - w.left);
      EXPECT_GE(r.maxWorldX, hangX + w.right);
    }
  }
}

}  // namespace
