// Key scripts for the sweeps.
#include "sweep/walks.h"

#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>

#include "level/playrun.h"

// Each walk holds its one key from frame 1 to the end; the last has no direction key and only
// jumps.
const Walk kWalks[5] = {
    {"walking right", "right", false},
    {"walking left", "left", false},
    {"walking right and jumping", "right", true},
    {"walking left and jumping", "left", true},
    {"jumping on the spot", "", true},
};

void Hold(Script* s, const char* key, int first, int last) {
  if (first > last) {
    return;
  }
  // Joins only a hold of the same key text that ends on the frame before first, so 1-10 then 11-20
  // become 1-20; a gap or an overlap leaves two holds.
  if (!s->empty() && strcmp(s->back().key, key) == 0 && s->back().last + 1 == first) {
    s->back().last = last;
  } else {
    s->push_back({key, first, last});
  }
}

void Taps(Script* s, const char* key, int first, int last, int every, int length) {
  // With FixedWalk's 20, 45 and 16 the taps are 20-35, 65-80, 110-125 and so on, the last one
  // clipped to last.
  for (int f = first; f <= last; f += every) {
    Hold(s, key, f, std::min(f + length - 1, last));
  }
}

Script Before(const Script& s, int frame) {
  Script cut;
  for (const Held& h : s) {
    // A hold starting at or past frame turns empty and Hold drops it; one crossing frame is cut to
    // end at frame - 1.
    Hold(&cut, h.key, h.first, std::min(h.last, frame - 1));
  }
  return cut;
}

std::string Text(const Script& s) {
  std::string text;
  for (const Held& h : s) {
    text += std::string(h.key) + " " + std::to_string(h.first) + "-" + std::to_string(h.last) + "\n";
  }
  return text;
}

std::vector<KeyScriptEvent> Events(const Script& s) {
  std::vector<KeyScriptEvent> keys;
  std::string error;
  EXPECT_TRUE(ParseKeyScript(Text(s), &keys, &error)) << error;
  return keys;
}

Script FixedWalk(const Walk& walk, int last) {
  Script s;
  if (*walk.key) {
    Hold(&s, walk.key, 1, last);
  }
  if (walk.jumps) {
    Taps(&s, "jump", 20, last, 45, 16);
  }
  return s;
}

namespace {

// splitmix64.
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed) {}
  int Between(int low, int high) {
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Inclusive range: Between(25, 60) takes the mixed value modulo 36 and adds 25, giving 25 to
    // 60.
    return low + static_cast<int>(z % static_cast<uint64_t>(high - low + 1));
  }

 private:
  uint64_t state_;
};

}  // namespace

Script RandomWalk(uint32_t seed, int last) {
  Dice dice(seed);
  Script s;
  const int right = dice.Between(25, 60);  // in percent of the holds
  // Since right is at most 60, the top of this range is at least 30, and right plus left stays at
  // or under 90, so at least 10 of every 100 rolls hold nothing.
  const int left = dice.Between(25, 90 - right);
  const int longest = dice.Between(20, 120);
  for (int f = 1; f <= last;) {
    const int length = dice.Between(4, longest);
    const int roll = dice.Between(0, 99);
    if (roll < right + left) {
      // Neighbouring chunks that roll the same key meet and are joined by Hold, so one hold can
      // run longer than longest.
      Hold(&s, roll < right ? "right" : "left", f, std::min(f + length - 1, last));
    }
    f += length;
  }
  for (int f = dice.Between(1, 60); f <= last;) {
    const int length = dice.Between(1, 24);
    Hold(&s, "jump", f, std::min(f + length - 1, last));
    // The gap of at least one frame keeps each jump a separate press instead of joining it to the
    // next.
    f += length + dice.Between(1, 30);
  }
  for (int f = dice.Between(30, 300); f <= last;) {
    const int length = dice.Between(1, 50);
    Hold(&s, dice.Between(0, 1) ? "up" : "down", f, std::min(f + length - 1, last));
    f += length + dice.Between(60, 400);
  }
  return s;
}
