// Pickups.
// Types: 14 tutorial item; 77 power ring; 83 access card; 125 item-box
// contents; 142 ring row; 197 explosive; 236 laser rifle; 272 health fruit;
// 431 ammunition pack.
#include "objects/collectibles.h"

#include <stdio.h>

#include <iterator>

#include "level/hud.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "media/dialogue.h"
#include "media/music.h"
#include "media/sound.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"

namespace {

// Indexed by item-box contents 0..3 in GiveContents; ten bytes per row leave room for "LIGHTNING"
// and its terminator.
const char ShieldNames[4][10] = {"FIRE", "LIGHTNING", "WATER", "NUCLEAR"};
// Kinds 3..6 have no name: an empty one, never a null.
const char* const AmmoNames[7] = {
    "LASER CHARGE PACK (+7)", "FUEL CELL (+5)", "ION CHARGE PACK (+50)", "", "", "", ""};
// Parallel to AmmoNames: entry i is the amount for an ammunition pack whose param2 is i, given as
// ammo kind i+1, so param2 2 gives 50 of kind 3.
const uint8_t AmmoAmounts[7] = {7, 5, 50, 0, 0, 0, 0};
// One bit per 32-pixel column of a ring row; the row's param2 keeps the bits of the rings still
// there.
const uint8_t RingBits[8] = {1, 2, 4, 8, 16, 32, 64, 128};

enum Sound : uint8_t {
  SND_PICKUP = 0,
  SND_REFUSED_RING = 69,
  SND_SPECIAL = 80,
  SND_LIFE = 81,
  SND_BEEP = 87,
  SND_LAST_BEEP = 88,
};

// Kinds of GivePickup.
enum PickupKind : uint8_t {
  GIFT_ITEM = 0,
  GIFT_AMMO = 1,
  GIFT_STORED = 2,
  GIFT_LIFE = 3,
  GIFT_CARD_OR_RING = 4,
  GIFT_POWER = 5,
};

// Bits of the first story byte.
enum StoryBit : uint8_t { STORY_RING = 1, STORY_TUTORIAL = 4, STORY_RIFLE = 8 };

// Access cards pass their colour 0..2 with the same gift kind, so rings use 4 to stay apart from
// them.
constexpr uint8_t kRingSub = 4;
constexpr int kHelpMessage = 163;
constexpr int kExplosion = 198;
// State of an item box whose contents have been given; it stays for 25 frames, then is freed.
constexpr uint8_t kTaken = 255;

// Returns a reference so callers can set bits with |= straight into the progress record.
uint8_t& Story() {
  return ProgressRecord.StoryBytes[0];
}

bool IsZovak() {
  return ActiveCharCopy == CHAR_ZOVAK;
}

void ShowPickedUp(const char* what) {
  char text[64];
  snprintf(text, sizeof text, "PICKED UP %s", what);
  ShowHudMessage(text);
}

// Chooses by param2; the shoe charge-up gives param1+1, so param1 2 shows "(+3)". For 7 and
// unknown values `what` stays empty.
void GiveContents(const ObjectRecord& o) {
  char what[64] = "";
  switch (o.param2) {
    case 0:
    case 1:
    case 2:
    case 3:
      snprintf(what, sizeof what, "A %s SHIELD", ShieldNames[o.param2]);
      PlaySound(SND_PICKUP);
      AddScore(10);
      GivePickup(GIFT_STORED, o.param2, 1);
      break;
    case 4:
    case 5:
      snprintf(what, sizeof what, "AN EXTRA LIFE!");
      PlaySound(SND_LIFE);
      GivePickup(GIFT_LIFE, 0, 1);
      break;
    case 6:
      snprintf(what, sizeof what, "ZOVAK SHOE CHARGE-UP (+%d)", o.param1 + 1);
      PlaySound(SND_PICKUP);
      AddScore(10);
      GivePickup(GIFT_ITEM, 0, static_cast<uint8_t>(o.param1 + 1));
      break;
    case 7:
      GivePickup(GIFT_POWER, 1, 0);  // the super form
      break;
    default:
      break;  // no such contents
  }
  ShowPickedUp(what);
}

}  // namespace

void ObjItemBoxRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  o.frame = o.param2;
  if (o.state == 0) {
    o.state = 1;
    // The box rises to 64 pixels above where it appeared, starting at speed 8.
    o.work1 = o.y - 64;
    o.work2 = 8;
  } else if (o.state == 1) {
    // Rises 64 pixels, slowing by one every second frame down to 1.
    o.tick ^= 1;
    // tick alternates 1,0, so speed drops on every other frame: the box moves 7,7,6,6,...,2,2 (54
    // pixels), then 1 a frame for the last 10, reaching the target without overshooting.
    if (o.tick == 1 && o.work2 > 1) {
      o.work2--;
    }
    if (o.y > o.work1) {
      o.y -= o.work2;
    } else {
      // Reaching the top marks the contents as due; they are given further down in this same run.
      o.work0 = -1;
    }
  } else if (o.state == kTaken) {
    o.tick++;
    if (o.tick == 25) {
      FreeObject(slot);
      return;
    }
  }
  // Given wherever the player is: no touch needed.
  if (o.work0) {
    // Setting kTaken and clearing work0 means the contents are given once; in that state the box
    // no longer rises.
    GiveContents(o);
    o.state = kTaken;
    o.work0 = 0;
    o.tick = 0;
  }
}

void ObjCollectibleRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  // A row whose bits are all cleared has no rings left.
  if (o.param2 == 0) {
    FreeObject(slot);
    return;
  }
  o.tick++;
  if (o.tick > 9) {
    o.tick = 0;
    // Frames 0..3, one step every 10 frames.
    o.frame = o.frame + 1 >= 4 ? 0 : o.frame + 1;
  }
  if (!o.onScreen) {
    return;
  }
  // The row's centre line must cross the player; 16-bit screen positions.
  int16_t sy = static_cast<int16_t>(o.y - CameraY + 16);
  int16_t sx = static_cast<int16_t>(o.x - CameraX);
  if (sy < PlayerScreenY || sy > PlayerScreenY + PlayerHeight || sx > PlayerHotX) {
    return;
  }
  // Distance from the row's left edge to the player's hot x; 0..255 spans the eight columns, e.g.
  // d 70 falls in column 2 and takes bit 4.
  int32_t d = PlayerHotX - sx;
  if (d < 0 || d > 255) {
    return;
  }
  uint8_t bit = RingBits[d / 32];
  if (o.param2 & bit) {
    o.param2 &= static_cast<uint8_t>(~bit);
    PlaySound(SND_PICKUP);
    GivePickup(GIFT_CARD_OR_RING, kRingSub, 1);
    Story() |= STORY_RING;
  }
}

void ObjPowerRingRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  o.tick++;
  if (o.tick >= 10) {
    o.tick = 0;
    o.frame = o.frame + 1 >= 4 ? 0 : o.frame + 1;
  }
  if (!o.touching) {
    return;
  }
  FreeObject(slot);
  if (IsZovak()) {
    // The ring is freed first; only Zovak gets the power, others get points and a message instead.
    GivePickup(GIFT_POWER, 0, 250);
    StopMusic();
    PowerRingRequest = -1;
  } else {
    PlaySound(SND_REFUSED_RING);
    AddScore(1000);
    ShowHudMessage("RINGS ONLY WORK FOR ZOVAK");
  }
}

void ObjAccessCardRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  o.frame = o.param2;
  // Only colours 0..2 exist; another would count as a ring.
  if (!o.touching || o.param2 > 2) {
    return;
  }
  char text[64];
  // Colour 0 reads as level 1.
  snprintf(text, sizeof text, "PICKED UP LEVEL %d ACCESS CARD!", o.param2 + 1);
  ShowHudMessage(text);
  PlaySound(SND_LIFE);
  GivePickup(GIFT_CARD_OR_RING, o.param2, 0);
  FreeObject(slot);
}

void ObjLaserRiflePickupRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  // Read before the slot may be freed just below.
  bool touched = o.touching != 0;
  // Once the rifle story bit is set, or for Zovak, the pickup goes away; a touch in this same run
  // still gives the rifle.
  if ((Story() & STORY_RIFLE) || IsZovak()) {
    FreeObject(slot);  // the run still completes
  }
  if (touched) {
    GivePickup(GIFT_AMMO, 1, 25);
    ShowHudMessage("PICKED UP LASER RIFLE");
    AddScore(500);
    PlaySound(SND_SPECIAL);
    Story() |= STORY_RIFLE;
    FreeObject(slot);
  }
}

void ObjAmmoPickupRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  if (!o.touching) {
    return;
  }
  // A kind past the table only shows the message and stays, repeating on every touching frame;
  // kinds 3..6 are in range and give 0.
  if (o.param2 >= std::size(AmmoNames)) {
    ShowHudMessage("??? UNKNOWN AMMO PICKUP ???");
    return;
  }
  PlaySound(SND_PICKUP);
  GivePickup(GIFT_AMMO, static_cast<uint8_t>(o.param2 + 1), AmmoAmounts[o.param2]);
  ShowPickedUp(AmmoNames[o.param2]);
  FreeObject(slot);
}

void ObjFruitPickupRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  // Sizes 1..4 only; 0 is a picked plant.
  if (!o.touching || o.param2 == 0 || o.param2 > 4) {
    return;
  }
  // Stored kinds 0..3 are the shields, so fruit sizes 1..4 become kinds 4..7; size 3 shows 75%.
  GivePickup(GIFT_STORED, static_cast<uint8_t>(o.param2 + 3), 1);
  char text[64];
  snprintf(text, sizeof text, "PICKED UP HEALTH FRUIT (%d%%)", o.param2 * 25);
  ShowHudMessage(text);
  PlaySound(SND_PICKUP);
  // The plant stays as a picked one rather than being freed.
  o.param2 = 0;
}

void ObjExplosiveRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  if (o.param2 == 0) {
    if (IsZovak() && o.touching) {
      GivePickup(GIFT_ITEM, 1, 1);
      ShowHudMessage("ZOVAK PICKED UP AN EXPLOSIVE!");
      PlaySound(SND_SPECIAL);
      FreeObject(slot);
    }
    return;
  }
  if (o.param2 == 2) {
    // A charge that exists only for Zovak.
    if (IsZovak()) {
      o.param2 = 1;
    } else {
      FreeObject(slot);
    }
    return;
  }
  if (o.param2 != 1) {
    return;
  }
  if (o.state == 0) {
    // From frame 0 and work0 0, frame turns 1 at ticks 20, 60, 100 and 140, beeping each time; the
    // fourth beep is the last, and 60 frames later the charge explodes, 200 frames from the start.
    o.tick++;
    if (o.tick == 20) {
      o.tick = 0;
      o.frame = o.frame == 0 ? 1 : 0;
      if (o.frame == 1) {
        o.work0++;
        if (o.work0 == 4) {
          o.state = 1;
          o.tick = 0;
          PlaySound(SND_LAST_BEEP);
        } else {
          PlaySound(SND_BEEP);
        }
      }
    }
  } else if (o.state == 1) {
    o.tick++;
    if (o.tick == 60) {
      // Position copied before the slot is freed.
      int32_t x = o.x;
      int32_t y = o.y;
      FreeObject(slot);
      SpawnProjectile(x - 51, y - 36, kExplosion, 0, 0, 0);
      return;
    }
  }
  // The charge falls while the tile under its point (17,12) is not solid; work1 grows to 40, so it
  // drops at most 20 pixels a frame.
  if (!IsSolidTile(GetTile(o.x + 17, o.y + 12))) {
    if (o.work1 < 40) {
      o.work1++;
    }
    o.y += o.work1 / 2;
  }
}

void ObjTutorialItemRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  bool freed = false;
  if (Story() & STORY_TUTORIAL) {
    FreeObject(slot);
    freed = true;
  }
  // An item gone because another one has shown the message runs no box: it
  // would start the message again, keys locked, with no item left to run it.
  if (o.state == 1) {
    // In demos the item is removed without the dialogue and the story bit stays unset.
    if (DemoRecord || DemoPlayback) {
      InputLockAll = 0;
      FreeObject(slot);
      freed = true;
    } else if (!freed && RunDialogue(kHelpMessage, 5) == 0) {
      Story() |= STORY_TUTORIAL;
      InputLockAll = 0;
      FreeObject(slot);
      freed = true;
    }
  }
  // Weapon 1 gains a unit on every run, including the last.
  GivePickup(GIFT_AMMO, 0, 1);
  if (!freed) {
    // The first run only marks the item, so the dialogue begins on the next run.
    o.state = 1;
  }
}
