// The player-facing names: zone names, the zone codes that form level file
// names, and the level titles.
#pragma once

constexpr int kZoneCount = 32;
constexpr int kLevelTitleCount = 110;

extern const char* const ZoneNames[kZoneCount];
// Up to six characters; the level file of zone z, act a is "jga\<code><a>.JGA".
extern const char* const ZoneCodes[kZoneCount];
// By level index; 0..105 have a text (most of them empty), 106..109 none (null).
extern const char* const LevelTitles[kLevelTitleCount];
