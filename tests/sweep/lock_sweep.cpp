// A living player must always be able to act. Every playable stand-in level
// is walked as a newcomer walks it (right or left, with and without jumps,
// or jumping on the spot) and as a player who tries things walks it (seeded
// random holds of left and right, jumps, up and down), then played on from
// one frame of the key script under different keys. Where every choice of
// keys gives the same game state, frame for frame, while the player lives
// and no results panel or message box holds him, the keys have stopped
// mattering: the player is locked for good. A failure names the level, the
// walk (its seed), the frame the keys stopped mattering, and the key script
// that gets there.
#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "level/hud.h"
#include "level/player.h"
#include "level/playrun.h"
#include "level/progress.h"
#include "media/dialogue.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "sweep/walks.h"

namespace {

constexpr uint32_t kGameSeed = 7;  // the game's generator; the random walks draw from their own

constexpr int kWalkFrames = 1200;  // the newcomer's walk
constexpr int kAfterFrames = 900;  // then this long under each choice of keys

// The random walks: seeds 1 to kRandomWalks on every level, each walk as
// long as the newcomer's; the longer look below spares them the long look.
constexpr int kRandomWalkFrames = 1200;
constexpr int kRandomAfterFrames = 600;
constexpr uint32_t kRandomWalks = 48;

// A free player shows it within a few frames, so the sweep first looks this
// far after the walk (a cart ride takes up to 190 frames); only where the
// keys have not mattered yet does it look on for the whole look after the
// walk, and then for a minute: a scene that plays by itself for longer than
// that look (a storm's rush to its hand-over) is no lock.
constexpr int kFirstLook = 250;
constexpr int kLongerLook = 4000;
// Every script holds its keys to this frame, past the end of every run: a
// screen that stops play presents frames of its own, so the script runs
// ahead of play.
constexpr int kScriptLast = 6999;

// The choices of keys after the branch. Each now and then presses a key that
// pages a message, so that a talk waiting for a key never waits for ever.
const char* const kAfter[] = {
    "stand",
    "right",
    "left",
    "up down item",
};

// One choice of keys from frame `from` to `last`.
void After(Script* s, const std::string& after, int from, int last) {
  if (after == "stand") {
    Taps(s, "jump", from + 50, last, 100, 1);
  } else if (after == "right" || after == "left") {
    Hold(s, after == "right" ? "right" : "left", from, last);
    Taps(s, "jump", from + 10, last, 40, 14);
  } else {
    Taps(s, "up", from, last, 90, 30);
    Taps(s, "down", from + 40, last, 90, 30);
    Taps(s, "item", from + 20, last, 90, 4);
  }
}

// The walk, then standing.
Script WalkThenStand(const Walk& walk) {
  Script s = FixedWalk(walk, kWalkFrames - 1);
  After(&s, "stand", kWalkFrames, kScriptLast);
  return s;
}

// One walk of a level: its key script played for a number of frames, and
// the runs that branch off it. The script counts presented frames, and a
// screen that stops play (a talk, an item's show) presents frames of its
// own: a frame of the script comes at or after the play frame of that number.
class Trial {
 public:
  Trial(int level, int frames, const Script& keys) : keys_(keys) {
    options_.level = level;
    options_.frames = frames;
    options_.seed = kGameSeed;
    PlayRunResult r = PlayRun(options_, Events(keys_));
    hashes_ = r.hashes;
    ended_ = r.levelEnded;
  }

  // From frame `from` of the script on, every choice of keys plays as the
  // script does, each frame alike, and at the end the player lives with no
  // results panel or message box holding him. A run stops at its first
  // frame unlike. A level that ended (an exit taken) holds no one.
  bool LockedFrom(int from) const {
    if (ended_) {
      return false;
    }
    const std::string own = Text(keys_);
    bool played = false;
    for (const char* after : kAfter) {
      Script other = Before(keys_, from);
      After(&other, after, from, kScriptLast);
      if (Text(other) == own) {
        continue;
      }
      PlayRunOptions options = options_;
      bool alike = true;
      options.watch = [&](int frame, uint64_t hash) {
        alike = frame < static_cast<int>(hashes_.size()) && hash == hashes_[frame];
        return alike;
      };
      PlayRunResult r = PlayRun(options, Events(other));
      if (!alike || r.hashes.size() != hashes_.size()) {
        return false;
      }
      played = true;
    }
    // The state every run ended in.
    const PlayerBlockRecord& p = PlayerBlock;
    const bool lives = p.Health[ActiveCharacterIndex()] > 0 && p.Lives > 0;
    const bool shown = ResultsKind != RESULTS_NONE || DialogueBox.visible;
    return played && lives && !shown;
  }

  // The first frame of the script from which the keys no longer matter: a
  // lock seen from `locked` on is looked for earlier by halves.
  int LockStart(int locked) const {
    int free = 0;
    while (locked - free > 1) {
      const int mid = (free + locked) / 2;
      if (LockedFrom(mid)) {
        locked = mid;
      } else {
        free = mid;
      }
    }
    return locked;
  }

  // What a maintainer needs to see a lock from frame `start` of the script:
  // the play frame it set in, what the player touched then, where he stands
  // and what holds him, and how to play it again.
  std::string Describe(int start) const {
    PlayRunOptions options = options_;
    int setIn = -1;
    std::vector<std::vector<int>> touching;  // slots, per play frame
    options.watch = [&](int frame, uint64_t) {
      std::vector<int> slots;
      for (int i = 0; i < static_cast<int>(std::size(ObjectSlots)); i++) {
        if (ObjectSlots[i].type != 0 && ObjectSlots[i].touching != 0) {
          slots.push_back(i);
        }
      }
      touching.push_back(slots);
      // Its keys were the last that mattered.
      setIn = frame;
      return KeyScriptFrame() < start;
    };
    PlayRun(options, Events(Before(keys_, start)));
    std::ostringstream out;
    out << " (the lock set in on play frame " << setIn << "); objects he touched in play frames "
        << std::max(setIn - 3, 0) << " to " << setIn << ":";
    std::vector<int> named;
    for (size_t f = touching.size() >= 4 ? touching.size() - 4 : 0; f < touching.size(); f++) {
      for (int i : touching[f]) {
        if (std::find(named.begin(), named.end(), i) == named.end()) {
          named.push_back(i);
          const ObjectRecord& o = ObjectSlots[i];
          out << " slot " << i << ", type " << o.type << " at (" << o.x << "," << o.y << "), now in state "
              << int{o.state} << ";";
        }
      }
    }
    const PlayerBlockRecord& p = PlayerBlock;
    out << " then the camera stands at (" << CameraX << "," << CameraY << "), health "
        << int{p.Health[ActiveCharacterIndex()]} << ", player state " << int{p.PlayerState}
        << ", InputLockAll " << InputLockAll << ", InputLockMove " << InputLockMove << ", PlayerFrozen "
        << PlayerFrozen << ".\nPlay it again with: playrun --level " << options_.level << " --frames "
        << options_.frames << " --seed " << kGameSeed << " --input FILE, FILE holding:\n"
        << Text(Before(keys_, start));
    return out.str();
  }

 private:
  PlayRunOptions options_;
  Script keys_;
  std::vector<uint64_t> hashes_;
  bool ended_ = false;
};

// After the walk's `walkFrames` the keys must keep mattering for the next
// `afterFrames`; otherwise the message says from which frame they did not.
// The script holds keys for the longer look too.
void ExpectTheKeysMatter(int level, int walkFrames, int afterFrames, const Script& keys,
                         const std::string& what) {
  for (int look : {kFirstLook, afterFrames, kLongerLook}) {
    if (!Trial(level, walkFrames + look, keys).LockedFrom(walkFrames)) {
      return;
    }
  }
  const Trial trial(level, walkFrames + afterFrames, keys);
  const int start = trial.LockStart(walkFrames);
  ADD_FAILURE() << what << ": from frame " << start
                << " of the key script on, the game plays the same whatever keys "
                << "are held" << trial.Describe(start);
}

class LockSweep : public testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(chdir(MIREL_GAMEDATA_DIR), 0);
    std::string error;
    ASSERT_TRUE(PlayRunInit(&error)) << error;
  }

  void SetUp() override {
    PlayRunOptions first;
    first.level = GetParam();
    first.frames = 1;
    first.seed = kGameSeed;
    if (PlayRun(first, {}).hashes.empty()) {
      GTEST_SKIP() << "level " << GetParam() << " starts with its scene";
    }
  }
};

TEST_P(LockSweep, TheKeysKeepMatteringWhileThePlayerLives) {
  const int level = GetParam();
  for (const Walk& walk : kWalks) {
    ExpectTheKeysMatter(level, kWalkFrames, kAfterFrames, WalkThenStand(walk),
                        "level " + std::to_string(level) + ", " + walk.name);
  }
  for (uint32_t seed = 1; seed <= kRandomWalks; seed++) {
    ExpectTheKeysMatter(level, kRandomWalkFrames, kRandomAfterFrames, RandomWalk(seed, kScriptLast),
                        "level " + std::to_string(level) + ", random walk seed " + std::to_string(seed));
  }
}

INSTANTIATE_TEST_SUITE_P(StandInLevels, LockSweep, testing::Range(0, kLevelCount));

}  // namespace
