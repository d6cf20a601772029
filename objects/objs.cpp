// Object slots, creation and removal, the behaviour installer, and the
// level-table lookup the objects and scenes use.
#include "objects/objs.h"

#include <string.h>

#include <iterator>

#include "frontend/stageselect.h"
#include "level/pickups.h"
#include "level/progress.h"
#include "media/sprites.h"
#include "objects/behaviours.h"
#include "shell/files.h"

ObjectRecord ObjectSlots[kObjectSlotCount];
int32_t ObjectCount = 0;
int32_t ReuseSlots = 0;
int32_t OBJ_OPENSLOTS[kOpenSlotCount] = {-1};
uint8_t NextSlot = 0;
int32_t CurrentObject = 0;

int PlayerFrozen = 0;
int32_t ObjectPassActive = 0;
int32_t LeaveLevelFlag = 0;
// Stand-in: the contact pass sets it.
int32_t PlayerPushing = 0;

const ObjectHealth ObjectHealthTable[26] = {
    {12, 1, 0},   {22, 1, 0},   {23, 1, 0},   {94, 1, 0},   {133, 1, 0},   {184, 1, 0}, {250, 1, 0},
    {314, 1, 0},  {334, 1, 0},  {72, 20, 0},  {237, 20, 0}, {74, 250, 25}, {80, 60, 0}, {98, 10, 0},
    {111, 15, 0}, {140, 50, 4}, {234, 7, 0},  {243, 40, 0}, {258, 75, 0},  {270, 5, 0}, {330, 10, 2},
    {333, 45, 2}, {348, 20, 4}, {438, 45, 1}, {439, 85, 4}, {452, 45, 3},
};

int32_t TakeOpenSlot() {
  // NextSlot counts the listed entries; the -1 end mark follows the last.
  if (NextSlot == 0 || OBJ_OPENSLOTS[0] == -1) {
    if (ObjectCount >= kObjectSlotCount) {
      return -1;
    }
    return ObjectCount++;
  }
  int32_t slot = OBJ_OPENSLOTS[0];
  for (int i = 1; i < NextSlot; i++) {
    OBJ_OPENSLOTS[i - 1] = OBJ_OPENSLOTS[i];
  }
  NextSlot--;
  OBJ_OPENSLOTS[NextSlot] = -1;
  return slot;
}

int32_t CreateObject(int32_t x, int32_t y, uint16_t type, uint8_t param1, uint8_t param2) {
  if (type == 0 || type >= kObjectTypeCount) {
    LogLinef("CreateObject: type %u is not an object type\n", type);
    return -1;
  }
  int32_t slot;
  if (ReuseSlots) {
    slot = TakeOpenSlot();
    if (slot >= 0) {
      memset(&ObjectSlots[slot], 0, sizeof ObjectSlots[slot]);
    }
  } else {
    // The level load has just zeroed the whole array.
    slot = ObjectCount < kObjectSlotCount ? ObjectCount : -1;
  }
  if (slot < 0) {
    ShowHudMessage("!!! WARNING !!!  [OBJECT LIST OVERLOADED!");
    return -1;
  }
  ObjectRecord& o = ObjectSlots[slot];
  o.x = x;
  o.y = y;
  o.type = type;
  o.param1 = param1;
  o.param2 = param2;
  o.angle = 0;
  o.drawFlags = 0;
  o.onScreen = 0;
  o.extLeft = o.extRight = o.extTop = o.extBottom = 0;
  for (const ObjectHealth& h : ObjectHealthTable) {
    if (h.type == type) {
      o.hitPoints = h.hitPoints;
      o.armour = h.armour;
      break;
    }
  }
  if (!ReuseSlots) {
    ObjectCount++;
  }
  return slot;
}

void FreeObject(int32_t slot) {
  if (slot < 0 || slot >= kObjectSlotCount || ObjectSlots[slot].type == 0) {
    return;
  }
  ObjectSlots[slot].type = 0;
  // With the list full the slot stays free but unlisted until the next level.
  if (NextSlot < kOpenSlotCount) {
    OBJ_OPENSLOTS[NextSlot] = slot;
    NextSlot++;
    if (NextSlot < kOpenSlotCount) {
      OBJ_OPENSLOTS[NextSlot] = -1;
    }
  }
}

void ResetOpenSlots() {
  for (int32_t& s : OBJ_OPENSLOTS) {
    s = -1;
  }
  NextSlot = 0;
}

void ClearObjectSlots() {
  memset(ObjectSlots, 0, sizeof ObjectSlots);
}

void ObjNoBehaviour() {}

void ObjInstallBehaviours() {
  for (SpriteRecord& r : SpriteRecords) {
    r.behaviour = ObjNoBehaviour;
  }
  for (const BehaviourRow& row : BehaviourTable) {
    if (row.routine != nullptr && row.type < kObjectTypeCount) {
      SpriteRecords[row.type].behaviour = row.routine;
    }
  }
}

// Stand-in until the contact and damage routines land: leaves the palette as it is.
void BuildGamePalette() {}

int32_t FindLevel(int32_t mapId) {
  int zone = mapId / 100;
  int act = mapId % 100;
  for (int i = 0; i < static_cast<int>(std::size(ProgressRecord.LevelTable)); i++) {
    const LevelEntry& e = ProgressRecord.LevelTable[i];
    if (e.zone == zone && e.act == act) {
      return IsStageLocked(i) ? 0 : i;
    }
  }
  return 0;
}
