// Key scripts for the sweeps: holds of keys over frames, the newcomer's
// fixed walks and seeded random walks, as text for the key-script reader.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

#include "shell/input.h"

struct Held {
  const char* key;
  int first, last;  // key-script frames, inclusive
};
using Script = std::vector<Held>;

// A hold that meets the last one of its key joins it.
void Hold(Script* s, const char* key, int first, int last);
// Taps of a key from first to last, every `every` frames, each `length` long.
void Taps(Script* s, const char* key, int first, int last, int every, int length);
// The keys held before frame `frame`.
Script Before(const Script& s, int frame);
std::string Text(const Script& s);
std::vector<KeyScriptEvent> Events(const Script& s);

// A newcomer's walk: a key held all the way (none when empty), with or
// without jumps.
struct Walk {
  const char* name;
  const char* key;
  bool jumps;
};
extern const Walk kWalks[5];
// The walk's keys from frame 1 to `last`.
Script FixedWalk(const Walk& walk, int last);

// Holds of right, left or neither of random lengths (each walk leans its own
// way and has its own longest hold), taps of the jump key of random lengths,
// and now and then up or down, from frame 1 to `last`. The walks draw from
// their own dice, never the game's generator.
Script RandomWalk(uint32_t seed, int last);
