// Environment, message and sound objects.
// Types: 89 music zone; 135 hint sign; 196 sound emitter; 210 water line;
// 248 backdrop switch; 254 waiting companion and 255 companion.
#include "objects/environment.h"

#include <stdio.h>

#include <iterator>

#include "level/effects.h"
#include "level/hud.h"
#include "level/levelpalette.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/tilemap.h"
#include "media/background.h"
#include "media/dialogue.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/random.h"

// Shared horizontal offset for every companion: the follower steps it by 2 each frame toward 64 or
// toward -50, depending on which way sprite record 0 faces, and left-behind companions add it to
// their anchor x, so all of them sway together.
int16_t CompanionOffsetX = 0;

namespace {

// Indexed by param1 of a sign whose param2 is 0; any param1 of 8 or more has no text.
const char* const HintTexts[8] = {
    "PRESS UP TO USE SWITCHES",         "PRESS UP TO ENTER DOORWAYS",      "FIND THE MAIN POWER SWITCH",
    "USE ELEVATOR BY PRESSING UP/DOWN", "CATCH THE LEDGE AND PRESS UP!",   "SHOOT THE GLASS TO BREAK IT",
    "DON'T JUMP; TRUST YOUR SPEED!",    "THE LASER TURRETS HOLD A SECRET",
};
// Indexed by param2 - 1 for dialogue signs, so only param2 values 1 to 4 reach a dialogue; param2
// 3, for example, runs dialogue 123.
const int HintDialogues[4] = {121, 122, 123, 180};

enum AmbientMode : uint8_t {
  AMB_LOOP = 0,
  AMB_RANDOM_SOUND = 1,
  AMB_VOICE_ON_FIRE = 2,
  AMB_RANDOM_VOICE = 3
};
// One emitter entry, chosen by the emitter's param2: the sound or first voice number, and an
// AmbientMode value.
struct AmbientSound {
  uint8_t number, mode;
};
const AmbientSound AmbientSounds[9] = {{119, 0}, {120, 1}, {83, 0},  {93, 0}, {136, 2},
                                       {137, 2}, {138, 2}, {122, 0}, {141, 3}};

// Music that a zone must not replace: the fall to zero health, death, hurry
// and drowning, the power alarm, after the ring power and the super form.
const uint8_t KeptMusic[] = {17, 40, 18, 20, 11, 60};

constexpr uint8_t kHintSound = 35;
constexpr uint8_t kTileBlock = 255;
constexpr uint8_t kSilent = 255;
// ObjSoundEmitterRun stops the entry's sound when it finds this state, then goes silent.
constexpr uint8_t kStopRequest = 254;
constexpr int kSplash = 212;
constexpr uint8_t kCompanionMusic = 62;
constexpr uint8_t kCompanionSprite = 255;

// Bits in ProgressRecord.StoryBytes[0] that record that hint 1 or hint 4 has already been shown.
enum StoryBit : uint8_t { STORY_HINT_1 = 2, STORY_HINT_4 = 16 };

}  // namespace

void ObjMusicZoneRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  // Returns before any zone logic while a kept track plays, so no zone interrupts it.
  for (uint8_t kept : KeptMusic) {
    if (CurrentMusic == kept) {
      return;
    }
  }
  if (!o.onScreen) {
    // Contact only counts while the zone is visible; once it scrolls off, a stale touching flag
    // cannot start its music.
    o.touching = 0;
  }
  // The comparison with CurrentMusic stops PlayMusic from restarting the same track on every frame
  // of contact.
  if (o.touching && CurrentMusic != o.param2) {
    PlayMusic(o.param2);
  }
}

void ObjHintRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  // With this param2 the object is a tile copier rather than a sign: when its state is 1, it
  // copies the tile 16 pixels above it into a block two tiles wide and three high (32-pixel steps)
  // and frees itself.
  if (o.param2 == kTileBlock) {
    if (o.state == 1) {
      uint8_t tile = GetTile(o.x, o.y - 16);
      for (int row = 0; row < 3; row++) {
        SetTile(o.x, o.y + 32 * row, tile);
        SetTile(o.x + 32, o.y + 32 * row, tile);
      }
      FreeObject(slot);
    }
    return;
  }
  // State 0 lets the entry steps run only on the first touching frame; after that, only the
  // dialogue branch below runs.
  if (o.touching && o.state == 0) {
    // Hints 1 and 4 show once per game.
    uint8_t bit = o.param2 == 1 ? STORY_HINT_1 : (o.param2 == 4 ? STORY_HINT_4 : 0);
    if (bit != 0) {
      if (ProgressRecord.StoryBytes[0] & bit) {
        FreeObject(slot);
        return;
      }
      ProgressRecord.StoryBytes[0] |= bit;
    }
    // During demo record or playback, every dialogue sign is freed unread and input is unlocked.
    if (o.param2 != 0 && (DemoRecord || DemoPlayback)) {
      InputLockAll = 0;
      FreeObject(slot);
      return;
    }
    PlaySound(kHintSound);
    if (o.param2 == 0) {
      FreeObject(slot);
      // A hint number with no text frees the sign unread.
      if (o.param1 < std::size(HintTexts)) {
        char text[64];
        snprintf(text, sizeof text, "HINT: [%s[", HintTexts[o.param1]);
        HudMessageCentred = -1;
        ShowHudMessage(text);
      }
      return;
    }
    // A dialogue number the table lacks frees the sign unread, as a hint
    // number with no text does: it would sound on every touch for ever.
    if (o.param2 > std::size(HintDialogues)) {
      FreeObject(slot);
      return;
    }
    // From here on the sign is driven only by the dialogue branch below, on this frame and on
    // later ones.
    o.state = 1;
  }
  if (o.state == 1 && o.param2 >= 1 && o.param2 <= std::size(HintDialogues)) {
    // The sign stays until RunDialogue returns 0; then it is freed and input is unlocked.
    if (RunDialogue(HintDialogues[o.param2 - 1], 5) == 0) {
      FreeObject(slot);
      InputLockAll = 0;
    }
  }
}

void ObjSoundEmitterRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  // An entry the table lacks stays silent.
  if (o.param2 >= std::size(AmbientSounds)) {
    // kSilent falls into the default case, so the emitter does nothing more.
    o.state = kSilent;
    return;
  }
  const AmbientSound& a = AmbientSounds[o.param2];
  switch (o.state) {
    case 0:
      o.work0 = 2 * o.param2;
      // A loop starts once and parks in state 2, which the switch ignores, until the state is set
      // to kStopRequest.
      if (a.mode == AMB_LOOP) {
        PlaySoundLoop(a.number);
        o.state = 2;
      } else if (a.mode == AMB_RANDOM_SOUND || a.mode == AMB_RANDOM_VOICE) {
        o.work1 = a.number;
        o.state = 1;
      } else if (a.mode == AMB_VOICE_ON_FIRE) {
        o.work1 = a.number;
        o.state = 3;
      } else {
        o.state = kSilent;
      }
      break;
    case 1:
      o.tick++;
      // Random modes roll once every 20 frames: a voice has a 1-in-15 chance, picking one of
      // work1..work1+2 (141 to 143 for entry 8), and a sound has a 1-in-50 chance.
      if (o.tick == 20) {
        o.tick = 0;
        if (a.mode == AMB_RANDOM_VOICE) {
          int32_t chance = Rand();
          if (chance % 15 == 0) {
            int32_t pick = Rand();
            PlayVoice(static_cast<uint8_t>(o.work1 + pick % 3));
          }
        } else if (a.mode == AMB_RANDOM_SOUND) {
          int32_t chance = Rand();
          if (chance % 50 == 0) {
            PlaySound(static_cast<uint8_t>(o.work1));
          }
        }
      }
      break;
    case 4:
      PlayVoice(static_cast<uint8_t>(o.work1));
      o.state = 3;
      break;
    case kStopRequest:
      StopSound(a.number);
      o.state = kSilent;
      break;
    default:
      break;
  }
}

void WaterSplash() {
  const ObjectRecord& o = ObjectSlots[CurrentObject];
  // Splashes are placed relative to the surface line o.y. Zovak gets four splashes spread from 31
  // pixels left to 38 pixels right of a point 8 pixels left of the player; everyone else gets two,
  // stacked at the player's x.
  if (ActiveCharCopy == CHAR_ZOVAK) {
    int32_t x = PlayerScreenX + CameraX - 8;
    SpawnEffect(x, o.y - 85, kSplash, 1, 1);
    SpawnEffect(x - 31, o.y - 69, kSplash, 1, 1);
    SpawnEffect(x, o.y - 69, kSplash, 1, 1);
    SpawnEffect(x + 38, o.y - 69, kSplash, 1, 1);
  } else {
    int32_t x = PlayerScreenX + CameraX;
    SpawnEffect(x, o.y - 85, kSplash, 1, 1);
    SpawnEffect(x, o.y - 69, kSplash, 1, 1);
  }
}

void ObjWaterSurfaceRun() {
  ObjectRecord& o = ObjectSlots[CurrentObject];
  if (!o.touching) {
    return;
  }
  WaterSurfaceTouched = -1;
  // The companion's colours take entries 1..31 while it is here.
  int first = CompanionPaletteSlot ? 32 : 1;
  if (PlayerScreenY + CameraY + PlayerSpeedY < o.y && PlayerSpeedY < 0 && o.state != 2) {
    o.state = 2;
    InstallPaletteRange(LevelPalette, first, 63);
    SelectUnderwaterTransTable(0);
    WaterSplash();
    UnderwaterFlag = 0;
    RefillAir();
  }
  // Entering is judged from the hot point's predicted position while the player falls. State 1
  // stops the swap repeating on each frame below the line.
  if (PlayerHotY + CameraY + PlayerSpeedY > o.y && PlayerSpeedY > 0 && o.state != 1) {
    o.state = 1;
    InstallPaletteRange(UnderwaterPalette, first, 63);
    SelectUnderwaterTransTable(-1);
    WaterSplash();
    UnderwaterFlag = -1;
  }
  // Set on every touching frame, not only on transitions.
  PlayerSupported = -1;
}

void ObjBackdropSwitchRun() {
  const ObjectRecord& o = ObjectSlots[CurrentObject];
  // Loads only when the backdrop differs, so a visible switch does not reload on every frame.
  if (o.onScreen && CurrentBackground != o.param2) {
    LoadBackground(o.param2);
  }
}

void ObjCompanionRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  // Its own first-run flag: a follower made at (0, 0) leaves work2 at 0.
  if (o.work4 == 0) {
    o.work4 = 1;
    // work2 and work3 keep the first position as the anchor that non-following companions bob
    // around.
    o.work2 = o.x;
    o.work3 = o.y;
    if (o.type == kCompanionSprite) {
      // Its colours from entry 0 (the loader set 1..31 when it made it).
      InstallPaletteRange(SpriteRecords[kCompanionSprite].palette, 0, 31);
      BuildRgbTables();
      // Only the follower records its slot. ObjWaterSurfaceRun then swaps palette entries from 32,
      // leaving this companion's 1..31 untouched.
      if (o.param2 == 0) {
        BuildUnderwaterTables();
        CompanionPaletteSlot = slot;
      }
    }
  }
  // Bob cycle: every 20 frames work1 steps by 1. It rises to 5 in state 0, falls to 0 in 1, rises
  // in 2 and falls in 3. Because f is negated in states 2 and 3, the offset runs 0..5..0..-5..0
  // over 400 frames.
  o.tick++;
  if (o.tick == 20) {
    o.tick = 0;
    switch (o.state) {
      case 0:
        o.work1++;
        if (o.work1 > 4) {
          o.state = 1;
        }
        break;
      case 1:
        o.work1--;
        if (o.work1 <= 0) {
          o.state = 2;
        }
        break;
      case 2:
        o.work1++;
        if (o.work1 > 4) {
          o.state = 3;
        }
        break;
      default:
        o.work1--;
        if (o.work1 <= 0) {
          o.state = 0;
        }
        break;
    }
  }
  int32_t f = o.state <= 1 ? o.work1 : -o.work1;
  if (o.type == kCompanionSprite && o.param2 == 0) {
    // The frame follows player status: 2 when down, 1 at low health, otherwise 0.
    o.frame = PlayerDown ? 2 : (PlayerLowHealth ? 1 : 0);
    bool followerMirrored = (o.drawFlags & DRAW_MIRROR_X) != 0;
    if (SpriteRecords[0].drawFlags & DRAW_MIRROR_X) {
      if (CompanionOffsetX <= 63) {
        CompanionOffsetX += 2;
      }
      followerMirrored = false;
    } else {
      if (CompanionOffsetX > -50) {
        CompanionOffsetX -= 2;
      }
      followerMirrored = true;
    }
    o.drawFlags = DRAW_TRANSLUCENT | (followerMirrored ? DRAW_MIRROR_X : 0);
    o.x = CompanionOffsetX + PlayerScreenX + CameraX;
    // Hangs 30 pixels above the player's top, plus the bob.
    o.y = f - 30 + PlayerScreenY + CameraY;
  } else {
    o.x = o.work2 + CompanionOffsetX;
    o.y = o.work3 + f;
  }
  if (o.type == 254 && !o.onScreen) {
    // Left behind: it follows from here on. The new one may take this slot.
    int32_t x = o.x;
    int32_t y = o.y;
    FreeObject(slot);
    CreateObject(x, y, kCompanionSprite, 0, 1);
    return;
  }
  // A follower made from a left-behind companion starts its music while visible, unless that music
  // or track 41 already plays.
  if (o.type == kCompanionSprite && o.param2 == 1 && o.onScreen && CurrentMusic != kCompanionMusic &&
      CurrentMusic != 41) {
    PlayMusic(kCompanionMusic);
  }
  // Never lower than 107 pixels below the camera's lowest y.
  int32_t lowest = CameraLimits.maxY + 107;
  if (o.y > lowest) {
    o.y = lowest;
  }
}
