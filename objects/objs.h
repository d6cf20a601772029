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
  uint16_t savedWidth, savedHeight;       // the sprite's own size during one (sheets reach 640)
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
// The slot whose behaviour runs; set by the update passes, -1 while no
// behaviour runs (triggers read that as "fired by no object").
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

// Cleared by the update pass before any behaviour runs; raised by behaviours
// for the player step (0 or -1).
extern int32_t StandingOnObject;     // the player stands on an object
extern int32_t PlayerHeldByObject;   // an object places the player itself this frame
extern int32_t WaterSurfaceTouched;  // the player is at the water line
extern int32_t SlopeChainHead;       // slope segment under the player, -1 none
extern int32_t SlopeContact;         // a slope segment was touched
extern int32_t PlayerPushing;        // the player pushes something (pushing pose)
// Counts 0..9, one step per update pass, for behaviours that act every tenth frame.
extern uint8_t ObjectFrameCycle;

// Level-wide flags objects raise (not reset per frame).
extern int32_t ScriptCue, ScriptCue2;  // a scripted move ended; scenes lower them
extern int32_t ScriptCue3;             // raised by one actor; no scene waits on it
extern int32_t ObjectHitFlag;          // DamageObject took hit points; bosses clear it
// A held switch block stands the player this pass; cleared at the end of a
// pass in which no block set SwitchBlockHeldNow.
extern int32_t SwitchBlockHeld, SwitchBlockHeldNow;

constexpr int kVisibleListSize = 64;
// Slots to draw this frame in slot order, ended by -1 unless full.
extern int32_t VisibleList[kVisibleListSize];
extern uint8_t VisibleCount;
// The player's hot spot in screen coordinates (the middle of the feet, or of
// the head with reversed gravity), set by each draw pass.
extern int32_t PlayerHotX, PlayerHotY;
// Sets the hot spot from the player's screen place as a draw pass does; the
// level start sets it so, before the first frame's behaviours read it.
void SetPlayerHotSpot();

// The object update pass: every slot's behaviour in slot order, the visible
// list and the contact flags. Once per frame, after the background.
void ObjUpdateAll();
// Lists the slot for drawing and marks it on screen; nothing once 64 are listed.
void AddVisibleObject(int32_t slot);
// The draw passes: -1 before the player, 0 after the player and the shots.
// Each also tests every listed object's box against the player's hot spot.
void ObjDrawAll(int32_t pass);

// Contact with the player; these act on CurrentObject.
// Puts the player's feet on the object's top + offset (with reversed gravity
// the head under its bottom - offset) by moving the camera; the camera change.
int32_t StandOnObject(int16_t offset);
// Stops a player walking into the object towards its middle (halfWidth from
// its x) at the box edge. 0 no push, 1 pushed out to the left, 2 to the right.
int32_t PushOutSides(int16_t halfWidth);
// A one-sided wall offset pixels in from the object's left edge (side 1, not
// passable going right) or its right edge (any other side, going left).
void PushOutOneSide(uint8_t side, int16_t offset);
// A hit by a shot or explosion of kind shotKind (0 none) and, with
// allowAttack, by the player's attack or invincible touch. 1 destroyed, 0 not
// destroyed or not hit, -1 ignored (during the death fade).
int32_t DamageObject(int32_t slot, int32_t shotKind, int32_t allowAttack);
// A velocity of about speed pixels per frame from the object's point
// (x + offsetX, y + offsetY) towards the player sprite's top-left corner.
void AimAtPlayer(int16_t* outVx, int16_t* outVy, int16_t offsetX, int16_t offsetY, uint16_t speed);

// The object a stored slot number names (a partner, marker, segment or new
// object): null for -1, a number outside the array, a free slot or a slot now
// holding another type.
ObjectRecord* StoredObject(int32_t slot, uint16_t type);
// The first waypoint marker (type 242) after afterSlot with param1 key; -1 none.
int32_t FindNextMarker(int32_t afterSlot, int32_t key);
// The access-card line of doors and elevators on the HUD; levels above 3
// stand for the card level plus 3 without the word REQUIRED.
void ShowCardRequired(uint8_t level, const char* suffix);
// The player colours with the level's colour offsets into UnderwaterPalette;
// the level loader calls it once the objects are set up.
void BuildGamePalette();
