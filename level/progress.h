// The running game's progress (world map, event flags, node states, story
// bytes, the current level and the level table) and the save-slot record
// that keeps it with the player's lasting values.
#pragma once
#include <stdint.h>

constexpr int kLevelTableSize = 110;
constexpr int kLevelCount = 106;  // entries 0..105 are levels; 106 ends the table

// Music byte values of a level entry.
enum LevelMusic : uint8_t { MUSIC_KEEP = 254, MUSIC_NONE = 255 };

struct LevelEntry {
  uint8_t zone, act, music;
};

// One static record; not written to disk as a block. Written by the world
// map, its objects, the level loader, scenes, story objects, level exits,
// the NEXT STOP menu, the stage select and the save-slot screen.
struct ProgressRecordFields {
  uint8_t MapWalkFrame;
  uint8_t MapWalkTick;
  uint8_t WorldMapNumber;
  uint8_t SavedStateMap;  // 255: no saved marker state
  char MapCaption[40];
  int32_t MapNodeLevel;
  uint8_t MapEntryKey;
  uint8_t MapLoadedKey;
  uint8_t EventFlags[256];
  uint8_t NodeStates[256];  // bit value 1 finished with the hero, 2 with the princess
  uint8_t StoryBytes[10];
  int32_t MarkerOffsetX, MarkerOffsetY;
  uint8_t MarkerMask;
  int32_t SavedCameraX, SavedCameraY;
  int32_t SavedMarkerX, SavedMarkerY;
  uint8_t SavedMarkerDir;
  uint16_t CurrentLevelIndex;
  LevelEntry LevelTable[kLevelTableSize];
};
extern ProgressRecordFields ProgressRecord;

// The world-map marker; written by the world map, story exits, the title
// menu and the save-slot screen.
struct MapMarkerRecord {
  uint8_t character;   // 0 hero, 1 princess
  uint8_t moving;      // 0 standing, 1 walking
  uint8_t direction;   // one of 1 up, 2 down, 4 left, 8 right
  uint8_t pendingKey;  // node and path key to complete when the map opens
};
extern MapMarkerRecord MapMarker;

// Saved with the progress; written by their own screens and objects.
extern uint8_t TeleportersLinked;
extern int32_t BaseReturnLevel;  // NEXT STOP menu: level to return to from the base
extern uint8_t CompanionActive;  // scenes and a debug key; cleared on a new game
// -1 once ReadSaveSlot has loaded a slot, so that the new-game reset keeps
// the loaded values; the save-slot screen, title and stage select set or clear it.
extern int32_t SlotLoaded;

// Byte offsets in a 1024-byte save slot; numbers are big-endian.
enum SaveSlotOffset : int {
  SLOT_NAME = 0,          // 10 bytes, written by the save-slot screen
  SLOT_DATE = 10,         // month - 1, day - 1, year - 1980
  SLOT_ZERO = 13,         // 3 bytes
  SLOT_EVENT_FLAGS = 16,  // 32 bytes, one bit per flag
  SLOT_SCORE = 48,        // u32 per character
  SLOT_NEXT_LIFE = 56,    // u32 per character
  SLOT_LIVES = 64,
  SLOT_MAX_HEALTH = 65,     // u16 per character
  SLOT_PLAYER_LEVEL = 69,   // byte per character
  SLOT_ITEM_COUNTS = 71,    // 8 x u16
  SLOT_AMMO = 87,           // 8 x u16
  SLOT_STORED_ITEMS = 103,  // 8 x u16
  SLOT_NEXT_LEVEL = 121,    // u32 per character; the last byte is shared
  SLOT_ATTACK_POWER = 128,  // overwrites the low byte of the second score
  SLOT_NODE_STATES = 129,   // 64 bytes, four states a byte
  SLOT_BASE_RETURN = 195,   // zone and act
  SLOT_MARKER_CHARACTER = 204,
  SLOT_STORY = 205,  // 10 bytes
  SLOT_MARKER_DIRECTION = 215,
  SLOT_RINGS = 216,  // u16, and again at 218 (the copy that is read)
  SLOT_RINGS_READ = 218,
  SLOT_COMPANION = 220,
  SLOT_TELEPORTERS = 221,
  SLOT_IN_USE = 1023,  // 1 = in use
  SLOT_SIZE = 1024,
};

// Packs the player's lasting values and the progress into slot
// SaveSlotIndex and writes the save file; nothing when no slot is chosen.
// False when the file could not be written (the slot is packed in memory all
// the same).
bool WriteSaveSlot();
// Unpacks slot SaveSlotIndex into the game state. False, with nothing
// changed, when no slot is chosen or the slot holds a value that names no
// level, character or direction, or gives a character no health to start a
// level with (SaveSlotFault).
bool ReadSaveSlot();
// Why a slot's contents cannot be loaded, or null when they can.
const char* SaveSlotFault(const uint8_t* slot);
