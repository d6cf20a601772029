// Level loading: from a level index to a playable level, behind the loading
// screen for a new level, or straight back in after a lost life.
#pragma once
#include <stddef.h>
#include <stdint.h>

// The level index loaded last, 0xFFFF none; also reset by the world map.
extern uint16_t LastLevelIndex;
// -1 while the level being loaded is the one loaded last (read by the level
// file reader); also cleared by the world map.
extern int32_t SameLevel;
// The next level starts with the world-map marker's character instead of the
// level's own; set by the NEXT STOP menu and the world map, cleared by the title.
extern int32_t MapCharacterChosen;
// Sprite id of the equipped item or weapon in the HUD, 0 none; also written
// by the status screen and the abilities.
extern int32_t HudItemIcon;
// Icons by item number 1..8 (the hero) and weapon number 1..8 (the princess).
extern const int32_t ItemIconSprites[8];
extern const int32_t WeaponIconSprites[8];
// The level's elevator shaft tile: an elevator moves only over it.
extern uint8_t ElevatorStopTile;

// Loads level levelIndex; the caller has stored it as CurrentLevelIndex.
void LoadLevel(uint8_t levelIndex);

// Whether a new level of this index shows the loading screen (demo playback
// and debug mode included).
bool LevelShowsLoadingScreen(uint8_t levelIndex);
// The zone name as the loading screen shows it: a name longer than 17
// characters is split at its last blank among positions 1..16.
void SplitZoneName(const char* name, char* first, char* second, size_t size);
// How long the loading screen still holds after a loading of that many seconds.
int32_t LoadingHoldMs(int32_t seconds);
