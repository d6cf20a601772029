// Blocks and breakables: solid things the player stands on, pushes or breaks.
// Types: 4 tile breaker, 12 item crate, 88 sinking column, 128 push crate,
// 130 switch block, 133 glass pane, 216 crumbling floor and breakable block,
// 217 and 385 sinking blocks, 224, 225, 226 and 231 push blocks, 360 crystal.
#include "objects/blocks.h"

#include <iterator>

#include "level/effects.h"
#include "level/player.h"
#include "level/projectiles.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/sound.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "objects/platforms.h"
#include "shell/random.h"

uint8_t PushSoundCounter = 0, PushSoundCounter2 = 0;

namespace {

constexpr int32_t kDebrisType = 131;
constexpr int32_t kParticleType = -2;
// State that a push crate or sinking block keeps once broken; both runners test for it first.
constexpr uint8_t kBroken = 255;

bool Solid(int32_t x, int32_t y) {
  return IsSolidTile(GetTile(x, y)) != 0;
}

bool Hazard(int32_t x, int32_t y) {
  return IsHazardTile(GetTile(x, y)) != 0;
}

// Debris pieces from one point; three draws per piece in this order (demos
// depend on it): r1 the mode, r2 the vertical, r3 the horizontal speed.
enum class Burst { Crate, Glass, Crystal };
// For nonnegative draws, crate pieces get mode 3 or 4 and the others 0..2. Crystal pieces get vy
// -4..3 and crate and glass pieces -8..-11. vx spans -2..3; for example r3 = 5 gives 3 - 5 = -2.
void DebrisBurst(int32_t x, int32_t y, int pieces, Burst kind) {
  for (int i = 0; i < pieces; i++) {
    int32_t r1 = Rand();
    int32_t r2 = Rand();
    int32_t r3 = Rand();
    int32_t mode = kind == Burst::Crate ? r1 % 2 + 3 : r1 % 3;
    int32_t vy = kind == Burst::Crystal ? r2 % 8 - 4 : -(r2 % 4) - 8;
    int32_t vx = 3 - r3 % 6;
    SpawnProjectile(x, y, kDebrisType, vx, vy, mode);
  }
}

// Called once per frame of contact, it counts 1..34 and then wraps to 0, so the push sound played
// at 1 repeats every 35 frames of steady pushing.
uint8_t CountPush(uint8_t counter) {
  return counter >= 34 ? 0 : counter + 1;
}

// Moves the object and the camera one pixel with the push of side (1 from
// the left, 2 from the right) unless a solid tile is ahead.
void PushAlong(ObjectRecord& o, int32_t side, int32_t aheadRight, int32_t aheadLeft, int32_t aheadY) {
  // CameraX moves with the object to keep the player against it, just as the crate below places
  // the player by setting CameraX from PlayerHotX. PlayerPushing is set even when a tile blocks
  // the move.
  if (side == 1 && !Solid(aheadRight, aheadY)) {
    o.x++;
    CameraX++;
  } else if (side == 2 && !Solid(aheadLeft, aheadY)) {
    o.x--;
    CameraX--;
  }
  PlayerPushing = -1;
}

struct BlockSize {
  uint16_t type;
  int32_t w, h;
};
// Width and height used for the push probes, the shuttle box and the fall probes; a type not
// listed keeps the 32 by 32 default.
const BlockSize PushBlockSizes[] = {{224, 145, 86}, {225, 135, 42}, {226, 294, 86}, {231, 32, 32}};

bool IsLiquid(uint16_t type, uint8_t t) {
  return type == 217 ? (t == 77 || t == 78) : t == 2;
}

void RunBrokenSinkingBlock(int32_t slot, ObjectRecord& o) {
  // tick runs 0..9, and on odd ticks the speed in work1 grows, up to 20. Starting from the -7 set
  // at the crash, the block first rises and then falls. work0 holds the true height; o.y shows it
  // only on ticks 0..4.
  o.tick = o.tick + 1 >= 10 ? 0 : o.tick + 1;
  if ((o.tick & 1) && o.work1 < 20) {
    o.work1++;
  }
  o.work0 += o.work1;
  o.y = o.tick <= 4 ? o.work0 : -24;  // flickers
  if (o.work0 > CameraY + 200) {
    FreeObject(slot);
  }
}

}  // namespace

void ObjFallToTileStep() {
  ObjectRecord& o = Self();
  o.y += 2;
  if (Hazard(o.x, o.y)) {
    FreeObject(CurrentObject);
  }
}

void ObjBreakTileRun() {
  ObjectRecord& o = Self();
  // Waits in state 0. In any other state it swaps the tile 16 right and 16 down of its corner for
  // param2 and frees itself, all in one frame.
  if (o.state == 0) {
    return;
  }
  SpawnEffect(o.x, o.y, 29, 1, 1);
  SetTile(o.x + 16, o.y + 16, o.param2);
  FreeObject(CurrentObject);
}

void ObjCrateRun() {
  ObjectRecord& o = Self();
  int32_t slot = CurrentObject;
  // param1 255 marks a loose crate, like those boss 243 drops. It is freed outside the level's
  // horizontal range or 200 below maxY, and it falls 2 pixels a frame while the tile under its
  // bottom middle is not solid.
  if (o.param1 == 255) {
    if (o.x > CameraLimits.maxX - 32 || o.x < 0) {
      FreeObject(slot);
      return;
    }
    if (!Solid(o.x + 16, o.y + 32)) {
      o.y += 2;
    }
    if (o.y > CameraLimits.maxY + 200) {
      FreeObject(slot);
      return;
    }
  }
  if (o.frame == 1) {
    o.tick = 5;  // opened: the contents icon stays hidden
    return;
  }
  if (o.work4 == 0) {
    o.work4 = 1;
    o.tick = static_cast<uint8_t>(Rand() % 6);
  } else {
    o.tick = o.tick >= 5 ? 0 : o.tick + 1;
  }
  if (o.touching && !PlayerAttacking) {
    // Standing means already standing, or falling, or having the hot spot exactly at o.y + 2;
    // rising off the crate returns it to state 0. Otherwise a player moving into a side is
    // stopped, with the hot spot set on that edge, o.x or o.x + 32.
    bool stand = o.state == 1 || (o.state == 0 && (PlayerSpeedY > 0 || HotWorldY() == o.y + 2));
    if (stand) {
      if (PlayerSpeedY >= 0) {
        o.state = 1;
        StandOnObject(2);
      } else {
        o.state = 0;
      }
    } else {
      int32_t hx = HotWorldX();
      if (hx < o.x + 16 && PlayerSpeedX > 0) {
        PlayerSpeedX = 0;
        CameraX = o.x - PlayerHotX;
      } else if (hx > o.x + 16 && PlayerSpeedX < 0) {
        PlayerSpeedX = 0;
        CameraX = o.x + 32 - PlayerHotX;
      }
      o.state = 2;
    }
  } else if (!o.touching) {
    o.state = 0;
  }
  // Only a player who is not rising can break it. Object 125 receives the crate's param1 and
  // param2; a loose crate vanishes and a placed one stays open as frame 1.
  if (PlayerSpeedY < 0 || DamageObject(slot, o.hitByShot, -1) != 1) {
    return;
  }
  CreateObject(o.x + 6, o.y + 7, 125, o.param1, o.param2);
  SpawnEffect(o.x - 4, o.y - 4, 126, 1, 1);
  if (o.param1 == 255) {
    FreeObject(slot);
  } else {
    o.frame = 1;
  }
}

void ObjPushCrateRun() {
  ObjectRecord& o = Self();
  if (o.state == kBroken) {
    return;
  }
  int32_t side = 0;
  if (o.touching) {
    // In state 0, a player more than 32 below the top pushes from a side and a higher one stands
    // on it. In state 1 the player stands and is carried 2 pixels a frame along with the crate.
    if (o.state == 0) {
      if (HotWorldY() > o.y + 32) {
        side = PushOutSides(32);
      } else if (PlayerSpeedY >= 0) {
        StandOnObject(26);
      }
    } else {
      StandOnObject(26);
      CameraX += 2;
    }
    PushSoundCounter = CountPush(PushSoundCounter);
  } else {
    PushSoundCounter = 0;
  }
  if (side != 0) {
    PushAlong(o, side, o.x + 64, o.x, o.y + 80);
    if (PushSoundCounter == 1) {
      PlaySound(36);
    }
  }
  // work0 is the fall speed, capped at 40, and the step is half of it: frame 1 has step 0 and
  // frame 2 has step 1, so the crate starts moving on its second falling frame.
  if (o.state == 0 && !Solid(o.x, o.y + 96) && !Solid(o.x + 64, o.y + 96)) {
    if (o.work0 < 40) {
      o.work0++;
    }
    int32_t step = o.work0 / 2;
    bool left = Solid(o.x, o.y + step + 96);
    // Ground within one step ends the fall. ProbeFloor may shorten the step, and every landing
    // breaks the crate for good.
    if (left || Solid(o.x + 64, o.y + step + 96)) {
      o.work0 = step;
      int32_t dy = o.work0;
      ProbeFloor(&dy, left ? o.x : o.x + 64, o.y + 96);
      if (dy < o.work0) {
        o.work0 = dy;
      }
      o.y += o.work0;
      o.work0 = 0;
      PlaySound(117);
      DebrisBurst(o.x + 8, o.y + 96, 30, Burst::Crate);
      o.frame = 1;
      o.state = kBroken;
    } else if (Hazard(o.x, o.y + step + 80) || Hazard(o.x + 64, o.y + step + 80)) {
      o.work0 = 0;
      PlaySound(95);
      o.state = 1;
    } else {
      o.y += step;
    }
  } else if (o.state == 1) {
    if (!Hazard(o.x, o.y + 80) && !Hazard(o.x + 64, o.y + 80)) {
      o.state = 0;
    }
    o.x += 2;
  }
}

void ObjPushBlockRun() {
  ObjectRecord& o = Self();
  int32_t slot = CurrentObject;
  int32_t w = 32, h = 32;
  for (const BlockSize& b : PushBlockSizes) {
    if (b.type == o.type) {
      w = b.w;
      h = b.h;
    }
  }
  uint8_t under = GetTile(o.x, o.y + h);
  if (under == 9 || under == 11 || under == 12) {
    o.x += 12;
  }
  // Tile 16 at the corner turns a sized block into a type 231 at the same place. A 231 leaves
  // state 0 once it is off tile 16 and is freed when it reaches one again.
  bool onSixteen = GetTile(o.x, o.y) == 16;
  if (o.type != 231) {
    if (onSixteen) {
      int32_t x = o.x;
      int32_t y = o.y;
      FreeObject(slot);
      CreateObject(x, y, 231, 0, 0);
      return;
    }
  } else if (o.state == 0 && !onSixteen) {
    o.state = 1;
  } else if (o.state == 1 && onSixteen) {
    FreeObject(slot);
    return;
  }
  // Only types 224 and 226 can be pushed, and only while on screen.
  if ((o.type == 224 || o.type == 226) && o.onScreen) {
    int32_t side = 0;
    if (o.touching) {
      if (HotWorldY() > o.y + 32) {
        side = PushOutSides(32);
      } else if (PlayerSpeedY >= 0) {
        StandOnObject(0);
      }
      PushSoundCounter2 = CountPush(PushSoundCounter2);
    } else {
      PushSoundCounter2 = 0;
    }
    if (side != 0) {
      PushAlong(o, side, o.x + w, o.x, o.y + h - 32);
      if (PushSoundCounter2 == 1) {
        PlaySound(36);
      }
    }
  }
  // A block that contains an active shuttle's carry point hangs centred on it, 16 above, and does
  // not fall.
  if (ShuttleActiveType != 0 && ShuttleCarryX >= o.x && ShuttleCarryX < o.x + w && ShuttleCarryY >= o.y &&
      ShuttleCarryY < o.y + h) {
    o.x = ShuttleCarryX - w / 2;
    o.y = ShuttleCarryY - 16;
    return;
  }
  if (Solid(o.x, o.y + h) || Solid(o.x + w, o.y + h)) {
    return;
  }
  if (o.work0 < 40) {
    o.work0++;
  }
  // The step is taken before the probe, at the new place: a landing block
  // sinks into the ground by another step.
  o.y += o.work0 / 2;
  // Example: with work0 at 10, the block moves 5 and probes 5 further, 22 above its new bottom. On
  // ground, work0 halves to 5, the block moves 5 more and the speed resets.
  int32_t probe = o.y + h + o.work0 / 2 - 22;
  if (Solid(o.x, probe) || Solid(o.x + w, probe)) {
    o.work0 /= 2;
    o.y += o.work0;
    o.work0 = 0;
    if (o.onScreen) {
      PlaySound(117);
    }
  }
}

void ObjSwitchBlockRun() {
  ObjectRecord& o = Self();
  // param2 0 is the plate. Touched with no vertical speed, it goes down and fires param1's
  // trigger; touched while the player moves vertically, it only pushes the player aside.
  if (o.param2 == 0) {
    if (o.state == 0) {
      if (!o.touching) {
        return;
      }
      if (PlayerSpeedY == 0) {
        o.state = 1;
        FireTrigger(o.param1);
      } else {
        PushOutSides(64);
      }
    } else if (o.state == 1) {
      if (o.touching) {
        StandOnObject(112);
      } else if (SwitchBlockHeld == 0) {
        o.state = 0;
        FireTrigger(o.param1);  // released
      }
    }
  } else if (o.param2 == 1 && o.state == 1 && o.touching) {
    SwitchBlockHeld = SwitchBlockHeldNow = -1;
    StandOnObject(112);
  }
}

void ObjGlassRun() {
  ObjectRecord& o = Self();
  // param2 127 settles only once: if the tile 96 below is solid, ProbeFloor's offset is applied
  // only when it is not positive.
  if (o.param2 == 127) {
    if (o.work4 == 0) {
      o.work4 = 1;
      if (Solid(o.x, o.y + 96)) {
        int32_t dy = 0;
        ProbeFloor(&dy, o.x, o.y + 96);
        if (dy <= 0) {
          o.y += dy;
        }
      }
    }
    return;
  }
  if (o.state == 0) {
    if (o.touching && !PlayerAttacking) {
      PushOutSides(8);
    }
    if (DamageObject(CurrentObject, o.hitByShot, -1) == 1) {
      PlaySound(102);
      DebrisBurst(o.x + 8, o.y + 96, 15, Burst::Glass);
      o.state = 254;
    }
  } else if (o.state == 254) {
    // Advances one frame every 3 ticks up to frame 3, then enters state 255, which has no step.
    o.tick++;
    if (o.tick >= 3) {
      o.tick = 0;
      o.frame++;
      if (o.frame >= 3) {
        o.frame = 3;
        o.state = 255;  // shattered
      }
    }
  }
}

void ObjCrumbleFloorRun() {
  ObjectRecord& o = Self();
  if (o.param2 == 1) {
    if (!((o.touching && PlayerAttacking) || o.hitByShot)) {
      return;
    }
    // The position is copied before FreeObject, so the tile writes and particles below use it and
    // not the released slot.
    int32_t x = o.x;
    int32_t y = o.y;
    PlaySound(23);
    FreeObject(CurrentObject);
    SetTile(x + 16, y + 16, 71);
    SetTile(x + 48, y + 16, 72);
    // Five draws per particle, in this order: r5 and r4 place it inside the 64 by 32 block, r3
    // gives vx -5 or -4, r2 gives vy -2..1 and r1 picks one of 12 modes from 144 (for nonnegative
    // draws).
    for (int i = 0; i < 15; i++) {
      int32_t r1 = Rand();
      int32_t r2 = Rand();
      int32_t r3 = Rand();
      int32_t r4 = Rand();
      int32_t r5 = Rand();
      SpawnProjectile(x + r5 % 64, y + r4 % 32, kParticleType, r3 % 2 - 5, r2 % 4 - 2, 144 + r1 % 12);
    }
    return;
  }
  if (o.param2 != 0) {
    return;
  }
  // With param2 0, 10 frames of standing make it drop, and stepping off resets the count. It then
  // falls 5 pixels a frame until the tile at (32, 44) from its corner is solid.
  if (o.state == 0) {
    if (!o.touching) {
      o.tick = 0;
      return;
    }
    StandOnObject(0);
    o.tick++;
    if (o.tick >= 10) {
      o.frame = 1;
      o.state = 1;
      PlaySound(23);
    }
  } else if (o.state == 1) {
    o.y += 5;
    if (Solid(o.x + 32, o.y + 44)) {
      o.frame = 2;
      o.state = 2;
    }
  }
}

void ObjSinkingBlockRun() {
  ObjectRecord& o = Self();
  int32_t slot = CurrentObject;
  if (o.state == kBroken) {
    RunBrokenSinkingBlock(slot, o);  // only flickers and falls
    return;
  }
  // State 128 hangs still until stood on, then becomes state 0 and starts moving on the next
  // frame.
  if (o.state != 128) {
    uint8_t t = GetTile(o.x, o.y + 16);
    // On ground, work1 starts at -7, so the broken block hops up before it falls.
    if (IsSolidTile(t)) {
      if (o.onScreen) {
        PlaySound(40);
      }
      o.work0 = o.y;
      o.work1 = -7;
      o.state = kBroken;
      return;
    }
    // In liquid it drifts right 3 pixels a frame and stops sinking, splashing if it was falling
    // (type 217, on screen only). It rises 1 pixel a frame while the tile one higher is still
    // liquid, so it floats at the surface.
    if (IsLiquid(o.type, t)) {
      o.x += 3;
      o.work1 = 0;
      if (o.state == 1) {
        if (o.type == 217 && o.onScreen) {
          SpawnEffect(o.x, o.y - 63, 212, 1, 1);
        }
        o.state = 0;
      }
      if (IsLiquid(o.type, GetTile(o.x, o.y + 15))) {
        o.y -= 1;
      }
    } else {
      o.tick ^= 1;
      if (o.tick == 0 && o.work1 < 20) {
        o.work1++;
      }
      o.y += o.work1;
      o.state = 1;
    }
  }
  if (o.touching && PlayerSpeedY >= 0) {
    StandOnObject(0);
    if (o.state == 128) {
      o.state = 0;
      return;
    }
    // Type 385 carries the player 3 pixels a frame, the same distance as its drift.
    if (o.type == 385) {
      CameraX += 3;
    }
  }
}

void ObjShotCrateRun() {
  ObjectRecord& o = Self();
  // With param2 1, or param2 0 and TriggerToggle set, it cycles 4 frames of 7 ticks each;
  // otherwise it shows frame 0. Any shot destroys it.
  if (o.param2 == 1 || (o.param2 == 0 && TriggerToggle)) {
    o.tick++;
    if (o.tick >= 7) {
      o.tick = 0;
      o.frame = o.frame >= 3 ? 0 : o.frame + 1;
    }
  } else {
    o.frame = 0;
  }
  if (!o.hitByShot) {
    return;
  }
  int32_t x = o.x;
  int32_t y = o.y;
  FreeObject(CurrentObject);
  PlaySound(40);
  DebrisBurst(x + 8, y + 7, 5, Burst::Crystal);
}

void ObjSinkingColumnRun() {
  ObjectRecord& o = Self();
  // Extends the object 64 pixels below for each param2 unit; for example, 3 gives 192.
  o.extBottom = static_cast<int16_t>(o.param2 * 64);
  if (o.state != 0) {
    ObjFallToTileStep();
  }
}
