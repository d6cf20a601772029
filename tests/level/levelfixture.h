// Level test fixtures: sprites marked loaded with plain frames (frame k of
// every sprite is filled with colour k + 1), so level code loads and draws
// without the archive, and a fresh level state.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

#include "level/playrun.h"

// Marks the sprite loaded with generated frames; its palette entry i is
// (id % 64, i % 64, 7). Loading it again does nothing.
void FakeLoadSprite(int id);
// Sprite set 0, every cellset's tile sprite, the two characters and the rain.
void FakeLoadLevelSprites();
// The ids of sprite set `set` (set 0 as above), so a level of that set loads
// without the archive.
void FakeLoadSpriteSet(int set);
// Frees every generated frame and marks those sprites unloaded again.
void UnloadFakeSprites();
// An empty w x h map, no objects, slot reuse off and an empty open list,
// cellset 0, camera at 0 with zero lower limits and no overrun.
void ResetLevelFixture(uint16_t w, uint16_t h);
// Writes the level source data/levels/fixtures/<name> as the level file of
// index (jga/ under the working directory).
void InstallFixtureLevel(int index, const char* name);
// The same from the text of a level source.
void InstallLevelText(int index, const std::string& text);
// A demo file image: the header with seed, level and n, then the input bytes
// given (which may be fewer or more than n).
std::vector<uint8_t> DemoFileBytes(uint32_t seed, uint8_t level, uint32_t n,
                                   const std::vector<uint8_t>& input);
// The first frame whose hashes differ, -1 when the runs match (the shorter
// run's length when one only stops early).
long FirstDifference(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b);
// The cellset the stand-in set gives a level of the table: its zone's number,
// but for SEWER0, whose crusher lift walls off its way with tile 2, which
// cellset 0 makes solid and the zone's cellset 1 leaves open.
int StandInCellset(int level, int zone);
// The key changes of a key script; a script that does not parse fails the
// test and gives none.
std::vector<KeyScriptEvent> ScriptKeys(const std::string& script);
// The first object slot holding the type; -1 when none does.
int32_t FirstSlotOfType(uint16_t type);
