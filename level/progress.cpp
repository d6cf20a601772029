// The progress record, the level table, and packing both with the player's
// lasting values into a save slot.
#include "level/progress.h"

#include <string.h>


#include "level/player.h"
#include "objects/objs.h"
#include "shell/files.h"
#include "shell/gameconfig.h"

// clang-format off
ProgressRecordFields ProgressRecord = {
    0,    // MapWalkFrame
    0,    // MapWalkTick
    0,    // WorldMapNumber
    255,  // SavedStateMap
    {},   // MapCaption
    0,    // MapNodeLevel
    0,    // MapEntryKey
    0,    // MapLoadedKey
    {},   // EventFlags
    {},   // NodeStates
    {},   // StoryBytes
    0, 0,  // MarkerOffsetX, MarkerOffsetY
    0,     // MarkerMask
    0, 0,  // SavedCameraX, SavedCameraY
    0, 0,  // SavedMarkerX, SavedMarkerY
    0,     // SavedMarkerDir
    0,     // CurrentLevelIndex
    {
        {0, 0, 27}, {27, 0, 7}, {27, 1, 37}, {1, 0, 35}, {1, 1, 55}, {2, 0, 54},  // 0-5
        {2, 1, 7}, {2, 2, 37}, {2, 3, MUSIC_NONE}, {2, 4, MUSIC_NONE}, {2, 5, MUSIC_KEEP}, {2, 6, MUSIC_NONE},  // 6-11
        {2, 7, 48}, {2, 8, MUSIC_NONE}, {2, 9, MUSIC_NONE}, {2, 10, 14}, {2, 11, 48}, {2, 12, MUSIC_KEEP},  // 12-17
        {3, 0, 9}, {6, 0, 0}, {7, 0, 8}, {7, 1, MUSIC_NONE}, {7, 2, 7}, {7, 3, MUSIC_NONE},  // 18-23
        {7, 4, 7}, {8, 0, 48}, {8, 1, 34}, {8, 2, 34}, {8, 3, 34}, {8, 4, MUSIC_NONE},  // 24-29
        {8, 5, MUSIC_NONE}, {8, 6, MUSIC_NONE}, {28, 0, 59}, {28, 1, MUSIC_NONE}, {28, 2, 55}, {28, 3, MUSIC_NONE},  // 30-35
        {28, 4, 34}, {28, 5, MUSIC_NONE}, {28, 5, MUSIC_NONE}, {9, 0, MUSIC_NONE}, {9, 1, MUSIC_NONE}, {29, 0, 61},  // 36-41
        {29, 1, 34}, {29, 2, MUSIC_KEEP}, {29, 3, MUSIC_NONE}, {29, 4, 41}, {30, 0, MUSIC_NONE}, {30, 1, MUSIC_NONE},  // 42-47
        {30, 2, MUSIC_NONE}, {10, 0, 63}, {10, 1, 37}, {10, 2, 37}, {10, 3, 37}, {10, 4, 37},  // 48-53
        {4, 0, 61}, {5, 0, 8}, {11, 0, 10}, {11, 1, 10}, {11, 2, 10}, {12, 0, 39},  // 54-59
        {12, 1, 39}, {12, 2, 39}, {13, 0, 21}, {13, 1, 21}, {13, 2, 55}, {13, 3, 57},  // 60-65
        {31, 0, 7}, {14, 0, 10}, {14, 1, 10}, {14, 2, 10}, {14, 3, 64}, {14, 4, MUSIC_NONE},  // 66-71
        {14, 5, 59}, {15, 0, 19}, {15, 1, 19}, {15, 2, 19}, {17, 0, 4}, {17, 1, MUSIC_NONE},  // 72-77
        {17, 2, 34}, {17, 3, 0}, {17, 4, MUSIC_NONE}, {17, 5, MUSIC_NONE}, {17, 6, 4}, {18, 0, 59},  // 78-83
        {18, 1, 65}, {18, 2, 65}, {19, 0, 16}, {19, 1, 8}, {19, 2, 10}, {20, 0, 56},  // 84-89
        {20, 1, 47}, {20, 2, 56}, {21, 0, 36}, {21, 1, 2}, {21, 2, 2}, {22, 0, 52},  // 90-95
        {24, 0, 29}, {24, 1, 29}, {24, 2, 21}, {26, 0, 44}, {26, 1, 55}, {16, 0, MUSIC_NONE},  // 96-101
        {16, 1, MUSIC_NONE}, {16, 2, MUSIC_NONE}, {23, 0, 49}, {23, 1, 49},  // 102-105
        {255, 255, 255},  // 106 end of the table
    },
};
// clang-format on

MapMarkerRecord MapMarker = {0, 0, 2, 0};
uint8_t TeleportersLinked = 0;
int32_t BaseReturnLevel = 0;
uint8_t CompanionActive = 0;
int32_t SlotLoaded = 0;

namespace {

// Stores the low 16 bits of v high byte first, so 0x1234 becomes the bytes 0x12, 0x34; higher bits
// are dropped.
void PutU16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 8);
  p[1] = static_cast<uint8_t>(v);
}

// Big-endian like PutU16: 0x01020304 is stored as 01 02 03 04. Scores go through here after a cast
// to uint32_t, so a negative int32_t round-trips through GetU32's cast back.
void PutU32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

// Reads back PutU16's order: bytes 0x12, 0x34 give 0x1234.
uint16_t GetU16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

uint32_t GetU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// The level index whose entry has this zone and act, or -1.
int LevelForZoneAct(int zone, int act) {
  // Scans every entry in order and returns the first match. The pair (28, 5) appears at both 37
  // and 38, so it always resolves to 37. The end marker {255, 255, 255} matches only if
  // kLevelCount reaches past it.
  for (int i = 0; i < kLevelCount; i++) {
    if (ProgressRecord.LevelTable[i].zone == zone && ProgressRecord.LevelTable[i].act == act) {
      return i;
    }
  }
  return -1;
}

}  // namespace

// Packs the player block, the progress record and the map marker into the selected slot buffer,
// then writes the whole save file. Returns that write's result.
bool WriteSaveSlot() {
  // An index above 4 writes nothing and still reports success.
  if (SaveSlotIndex > 4) {
    return true;
  }
  uint8_t* s = SaveSlots[SaveSlotIndex];
  const PlayerBlockRecord& p = PlayerBlock;
  const ProgressRecordFields& g = ProgressRecord;
  // Only these three bytes are zeroed on each write. The flag and node bytes below are OR-ed into
  // whatever the slot already holds.
  memset(s + SLOT_ZERO, 0, 3);
  // Flags and node states are OR-ed in: a save never clears a bit.
  for (int i = 0; i < 256; i++) {
    // Each flag becomes one bit, eight per byte: flag 13 sets bit 5 of byte 1.
    if (g.EventFlags[i] != 0) {
      s[SLOT_EVENT_FLAGS + i / 8] |= static_cast<uint8_t>(1 << (i % 8));
    }
    // Each node state takes two bits, four nodes per byte. Node 6 is in byte 1 with j = 2, so its
    // state bit 1 is bit 4 and its state bit 2 is bit 5; any higher state bits are not stored.
    int j = i % 4;
    if (g.NodeStates[i] & 1) {
      s[SLOT_NODE_STATES + i / 4] |= static_cast<uint8_t>(1 << (2 * j));
    }
    if (g.NodeStates[i] & 2) {
      s[SLOT_NODE_STATES + i / 4] |= static_cast<uint8_t>(1 << (2 * j + 1));
    }
  }
  // Each of these arrays is stored as two entries at a fixed stride, for indexes 0 and 1.
  for (int c = 0; c < 2; c++) {
    PutU32(s + SLOT_SCORE + 4 * c, static_cast<uint32_t>(p.Score[c]));
    PutU32(s + SLOT_NEXT_LIFE + 4 * c, static_cast<uint32_t>(p.NextLifeScore[c]));
    PutU16(s + SLOT_MAX_HEALTH + 2 * c, p.MaxHealth[c]);
    s[SLOT_PLAYER_LEVEL + c] = p.PlayerLevel[c];
  }
  s[SLOT_LIVES] = p.Lives;
  for (int i = 0; i < 8; i++) {
    PutU16(s + SLOT_ITEM_COUNTS + 2 * i, p.ItemCounts[i]);
    PutU16(s + SLOT_AMMO + 2 * i, p.Ammo[i]);
    PutU16(s + SLOT_STORED_ITEMS + 2 * i, p.StoredItems[i]);
  }
  PutU32(s + SLOT_NEXT_LEVEL, static_cast<uint32_t>(NextLevelScore[0]));
  PutU32(s + SLOT_NEXT_LEVEL + 4, static_cast<uint32_t>(NextLevelScore[1]));
  // Shares the last byte of the second score; stored files rely on it.
  s[SLOT_ATTACK_POWER] = p.AttackPower;
  // A copy is checked, so an out-of-range BaseReturnLevel is left as it is in memory.
  int base = BaseReturnLevel;
  // The reader's rule: only the level entries, so a slot written is a slot
  // that loads.
  if (base < 0 || base >= kLevelCount) {
    // Index 0 is the table's {0, 0} entry, so that zone and act is what gets stored.
    LogLinef("WriteSaveSlot: base return level %d is not in the level table; level 0 stored\n", base);
    base = 0;
  }
  // The level is stored as its zone and act, not its index. The reader resolves it back through
  // the table.
  s[SLOT_BASE_RETURN] = g.LevelTable[base].zone;
  s[SLOT_BASE_RETURN + 1] = g.LevelTable[base].act;
  s[SLOT_MARKER_CHARACTER] = MapMarker.character;
  memcpy(s + SLOT_STORY, g.StoryBytes, sizeof g.StoryBytes);
  s[SLOT_MARKER_DIRECTION] = MapMarker.direction;
  // The rings go into two places, but ReadSaveSlot reads only the SLOT_RINGS_READ copy.
  PutU16(s + SLOT_RINGS, p.Rings);
  PutU16(s + SLOT_RINGS_READ, p.Rings);
  s[SLOT_COMPANION] = CompanionActive;
  s[SLOT_TELEPORTERS] = TeleportersLinked;
  // Set on every successful pack, whatever the slot held before.
  s[SLOT_IN_USE] = 1;
  return WriteSaveFile();
}

// Returns the first check a slot fails as text, or nullptr when all pass. It only reads, so
// ReadSaveSlot can reject a slot before any state changes.
const char* SaveSlotFault(const uint8_t* s) {
  if (LevelForZoneAct(s[SLOT_BASE_RETURN], s[SLOT_BASE_RETURN + 1]) < 0) {
    return "its level is not in the level table";
  }
  // Any value above CHAR_LIRAE is refused; the byte is unsigned, so there is no lower bound to
  // test.
  if (s[SLOT_MARKER_CHARACTER] > CHAR_LIRAE) {
    return "its map marker character is neither hero nor princess";
  }
  uint8_t dir = s[SLOT_MARKER_DIRECTION];
  // Only these four single-bit values pass; 0, 3 or any other combination fails.
  if (dir != 1 && dir != 2 && dir != 4 && dir != 8) {
    return "its map marker direction is not up, down, left or right";
  }
  // Every level starts at full health: a character with none is downed at
  // once, life after life. (No lives is not a fault: a level start gives 3.)
  if (GetU16(s + SLOT_MAX_HEALTH + 2 * CHAR_ZOVAK) == 0) {
    return "the hero's max health is 0";
  }
  if (GetU16(s + SLOT_MAX_HEALTH + 2 * CHAR_LIRAE) == 0) {
    return "the princess's max health is 0";
  }
  return nullptr;
}

bool ReadSaveSlot() {
  // The same bound as WriteSaveSlot, but here an index out of range reports failure.
  if (SaveSlotIndex > 4) {
    return false;
  }
  const uint8_t* s = SaveSlots[SaveSlotIndex];
  // Every check runs before the first assignment, so a refused slot leaves the running game as it
  // was. The message numbers slots from 1.
  if (const char* why = SaveSlotFault(s)) {
    LogLinef("ReadSaveSlot: slot %d refused: %s\n", SaveSlotIndex + 1, why);
    return false;
  }
  PlayerBlockRecord& p = PlayerBlock;
  ProgressRecordFields& g = ProgressRecord;
  // The slot's flags and node states replace the running game's, so a game
  // played before in this run does not leak into this one (and into its saves).
  memset(g.EventFlags, 0, sizeof g.EventFlags);
  memset(g.NodeStates, 0, sizeof g.NodeStates);
  // The exact inverse of the packing in WriteSaveSlot: a set bit gives flag 1, and the two node
  // bits rebuild state values 0 to 3.
  for (int i = 0; i < 256; i++) {
    if (s[SLOT_EVENT_FLAGS + i / 8] & (1 << (i % 8))) {
      g.EventFlags[i] = 1;
    }
    int j = i % 4;
    uint8_t packed = s[SLOT_NODE_STATES + i / 4];
    if (packed & (1 << (2 * j))) {
      g.NodeStates[i] |= 1;
    }
    if (packed & (1 << (2 * j + 1))) {
      g.NodeStates[i] |= 2;
    }
  }
  for (int c = 0; c < 2; c++) {
    p.Score[c] = static_cast<int32_t>(GetU32(s + SLOT_SCORE + 4 * c));
    p.NextLifeScore[c] = static_cast<int32_t>(GetU32(s + SLOT_NEXT_LIFE + 4 * c));
    p.MaxHealth[c] = GetU16(s + SLOT_MAX_HEALTH + 2 * c);
    p.PlayerLevel[c] = s[SLOT_PLAYER_LEVEL + c];
  }
  p.Lives = s[SLOT_LIVES];
  for (int i = 0; i < 8; i++) {
    p.ItemCounts[i] = GetU16(s + SLOT_ITEM_COUNTS + 2 * i);
    p.Ammo[i] = GetU16(s + SLOT_AMMO + 2 * i);
    p.StoredItems[i] = GetU16(s + SLOT_STORED_ITEMS + 2 * i);
  }
  NextLevelScore[0] = static_cast<int32_t>(GetU32(s + SLOT_NEXT_LEVEL));
  NextLevelScore[1] = static_cast<int32_t>(GetU32(s + SLOT_NEXT_LEVEL + 4));
  p.AttackPower = s[SLOT_ATTACK_POWER];
  // The lookup key is zone * 100 + act, so zone 2 act 7 gives 207. SaveSlotFault has already
  // confirmed the pair is in the table.
  g.CurrentLevelIndex = static_cast<uint16_t>(FindLevel(s[SLOT_BASE_RETURN] * 100 + s[SLOT_BASE_RETURN + 1]));
  MapMarker.character = s[SLOT_MARKER_CHARACTER];
  memcpy(g.StoryBytes, s + SLOT_STORY, sizeof g.StoryBytes);
  MapMarker.direction = s[SLOT_MARKER_DIRECTION];
  // This reads the second of the two copies WriteSaveSlot makes.
  p.Rings = GetU16(s + SLOT_RINGS_READ);
  CompanionActive = s[SLOT_COMPANION];
  TeleportersLinked = s[SLOT_TELEPORTERS];
  SlotLoaded = -1;
  // Copied from the marker direction just read, so both hold the same value after a load.
  g.SavedMarkerDir = MapMarker.direction;
  return true;
}
