// Object slots: the record of one level object, handing slots out and taking
// them back, the start hit points, the behaviour installer; and the flags of
// the per-frame object passes.
#pragma once
#include <stdint.h>

constexpr int kObjectSlotCount = 600;
constexpr int kOpenSlotCount = 150;
constexpr int kObjectTypeCount = 457;  // types 1..456 (= sprite ids); 0 marks a free slot

// One level object. Behaviours keep all their state here.
struct ObjectRecord {
  uint16_t type;
  int32_t x, y;                                  // world position of the sprite's top-left corner
  int16_t extLeft, extRight, extTop, extBottom;  // widen the box beyond the sprite
  uint16_t hitPoints;
  uint16_t armour;
  uint8_t state;
  int32_t frame;
  uint8_t overrideWidth, overrideHeight;  // piece drawn by a partial draw
  uint8_t savedWidth, savedHeight;        // the sprite's own size during one
  uint8_t tick;
  int32_t work0, work1, work2, work3, work4, work5;
  uint8_t param1;     // as a rule the trigger tag
  uint8_t param2;     // as a rule a sub-kind
  uint8_t drawFlags;  // sprite draw flags; bit 3 hidden
  int32_t angle;
  int32_t touching;   // -1 while the player's hot spot is in the box
  int32_t onScreen;   // -1 while in this frame's visible list
  int32_t hitByShot;  // kind of the explosion that overlapped it, 0 none
};

extern ObjectRecord ObjectSlots[kObjectSlotCount];
// Slots in use counted from slot 0 (the high-water mark); also zeroed by the
// level-file reader before its objects.
extern int32_t ObjectCount;
// 0 while a level loads, -1 afterwards: freed slots are handed out again.
// Written by the level loader.
extern int32_t ReuseSlots;
// Freed slots waiting to be handed out again, oldest first, ended by -1
// unless full; NextSlot entries.
extern int32_t OBJ_OPENSLOTS[kOpenSlotCount];
extern uint8_t NextSlot;
// The slot whose behaviour runs; set by the update passes.
extern int32_t CurrentObject;

// Start hit points and armour of the damageable types.
struct ObjectHealth {
  uint16_t type, hitPoints, armour;
};
extern const ObjectHealth ObjectHealthTable[26];

// A new object; the slot, or -1 when the array is full (after the HUD warning)
// or the type is not 1..456. Callers that keep the slot check for -1.
int32_t CreateObject(int32_t x, int32_t y, uint16_t type, uint8_t param1, uint8_t param2);
// The slot freed longest ago, else the next slot above the high-water mark;
// -1 when none is left.
int32_t TakeOpenSlot();
// Frees a slot and lists it for reuse. A free slot or a slot number outside
// the array is ignored; with the list full the slot is freed unlisted.
void FreeObject(int32_t slot);
// Empties the list of freed slots (the level loader's last step).
void ResetOpenSlots();
// Zeroes all 600 slots (a new tile map and the empty level).
void ClearObjectSlots();
// The routine of every type without a behaviour of its own.
void ObjNoBehaviour();
// Start-up, after the sprite records are cleared: every type's routine into
// its sprite record.
void ObjInstallBehaviours();

// The player colours with the level's colour offsets into UnderwaterPalette;
// the level loader calls it once the objects are set up.
void BuildGamePalette();

// Turns a map id (zone * 100 + act) into a level index: the first entry of
// the level table with that zone and act; 0 when there is none or its zone is
// locked.
int32_t FindLevel(int32_t mapId);

// Flags of the per-frame passes.
// Raised by a talk sequence; freezes the player step; cleared by the screen loop.
extern int PlayerFrozen;
// -1 while the update pass runs the behaviours: one tile class answers
// differently for objects than for the player.
extern int32_t ObjectPassActive;
// Set by an object that ends the level (after storing the next level); the
// level reset clears it.
extern int32_t LeaveLevelFlag;
// Non-zero while the player pushes a block (set by the contact pass).
extern int32_t PlayerPushing;

// The object update pass: every slot's behaviour in slot order, the visible
// list and the contact flags. Once per frame, after the background.
void ObjUpdateAll();
// The draw passes: -1 before the player, 0 after the player and the shots.
void ObjDrawAll(int32_t pass);
