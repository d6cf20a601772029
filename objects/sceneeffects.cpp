// Scene actors with palette and camera effects.
// Types: 113 flickering flyer; 188 two-part entrance actor and its one-time
// encounter; 285 lighting sequence; 430 crash lander; 436 machine sequence;
// 437 tumbling debris; 414 and 415 the player's death animation.
#include "objects/sceneeffects.h"

#include <allegro.h>
#include <string.h>

#include <iterator>

#include "level/levelpalette.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/dialogue.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"
#include "shell/random.h"

// The five palette indices the lighting sequence cycles; LightsStart resets them to 98..102 each
// time it runs, so a restarted sequence never inherits an earlier rotation.
uint8_t LightRing[5] = {98, 99, 100, 101, 102};

namespace {

constexpr int kFlickerFirst = 80;
constexpr int kFlickerLast = 95;
constexpr int kEncounterFirst = 80;
constexpr int kEncounterLast = 144;
// Set in story byte 0 when the encounter first starts; once set, every later visit skips straight
// to EncounterEnds.
constexpr uint8_t kEncounterDone = 0x20;  // story byte 0
constexpr int kEncounterSprite = 190;
constexpr int kEncounterShot = 246;
constexpr uint8_t kEncounterGroup = 1;
constexpr int kEncounterBoxRow = 5;
constexpr uint16_t kDebris = 437;
constexpr uint16_t kBuilt = 186;
constexpr int kBurningFrames = 7;

enum SoundId : uint8_t {
  SND_FLYER_GONE = 21,
  SND_LIGHTS_ON = 53,
  SND_MACHINE_START = 91,
  SND_FLYER = 116,
  SND_MACHINE_LEAVES = 133,
};
enum MusicId : uint8_t { MUS_ENCOUNTER = 6, MUS_AFTER_ENCOUNTER = 58 };

// The colours the machine took when it built its object.
PALETTE MachinePalette;

// Nine of the machine's colours; the same as the player's super form.
struct NewColour {
  int index;
  RGB colour;
};
const NewColour kMachineColours[] = {
    {2, {40, 28, 24, 0}}, {3, {55, 0, 12, 0}}, {9, {0, 16, 32, 0}},
    {13, {63, 0, 16, 0}}, {14, {0, 44, 0, 0}}, {16, {16, 4, 4, 0}},
    {21, {12, 16, 0, 0}}, {26, {0, 28, 0, 0}}, {29, {0, 63, 0, 0}},
};

// One flicker step: the flyer's own colours shifted by d, so it never drifts.
void Flicker(int32_t d) {
  // Each step starts from the sprite's stored colours, not the installed ones, so steps never add
  // up.
  const RGB* own = SpriteRecords[113].palette;
  for (int i = kFlickerFirst; i <= kFlickerLast; i++) {
    unsigned char c[3] = {own[i].r, own[i].g, own[i].b};
    for (unsigned char& v : c) {
      if (d < 0) {
        // Clamps at 0: v = 5, d = -12 gives 0, not a wrapped byte.
        v = -d < v ? static_cast<unsigned char>(v + d) : 0;
      } else if (d > 0) {
        // Clamps at 63: v = 60, d = 5 gives 63; v = 58, d = 4 gives 62.
        v = v + d > 62 ? 63 : static_cast<unsigned char>(v + d);
      }
    }
    InstallColour(i, RGB{c[0], c[1], c[2], 0});
  }
}

// The end of the encounter, also taken at once on every visit after it.
void EncounterEnds(int32_t slot) {
  // Restores the level's own colours over the range the encounter sprite took; the RGB tables are
  // rebuilt after any palette change.
  InstallPaletteRange(LevelBasePalette, kEncounterFirst, kEncounterLast);
  BuildRgbTables();
  FreeObject(slot);
  FireTrigger(kEncounterGroup);
  InputLockAll = 0;
  PlayMusic(MUS_AFTER_ENCOUNTER);
}

void LightsStart(ObjectRecord& o) {
  o.state = 2;
  const uint8_t start[] = {98, 99, 100, 101, 102};
  memcpy(LightRing, start, sizeof LightRing);
  // The next single light to switch on in state 3 after the ramp; it runs from 103 to 110.
  o.work3 = 103;
}

void SetLight(int index, int32_t r, int32_t g, int32_t b) {
  InstallColour(index, RGB{static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                           static_cast<unsigned char>(b), 0});
}

void MachineSequence(ObjectRecord& o) {
  // A timeline on tick: each case fires once, on the frame tick reaches its value.
  o.tick++;
  switch (o.tick) {
    case 1:
      PlaySound(SND_MACHINE_START);
      break;
    case 10:
      o.frame = 2;
      break;
    case 20:
      // The built object's slot is kept so state 5 can carry it along.
      o.work0 = CreateObject(o.x - 18, o.y - 2, kBuilt, 0, 0);
      o.frame = 3;
      // Snapshot of the colours at build time; step 60 edits this copy, then installs entries
      // 0..31.
      memcpy(MachinePalette, InstalledPalette, sizeof MachinePalette);
      break;
    case 40:
      o.frame = 4;
      OverlayX = o.x - CameraX + 9;
      OverlayY = o.y - CameraY - 144;
      break;
    case 60:
      for (const NewColour& c : kMachineColours) {
        MachinePalette[c.index] = c.colour;
      }
      InstallPaletteRange(MachinePalette, 0, 31);
      break;
    case 80:
      o.frame = 5;
      break;
    case 160:
      o.angle = 192;
      OverlayX = 0;
      // Moves the view 160 pixels left as the machine leaves, and hands over to state 5.
      CameraX -= 160;
      PlaySound(SND_MACHINE_LEAVES);
      o.frame = 6;
      o.state = 5;
      break;
    default:
      break;
  }
}

}  // namespace

void ObjFlyAwayRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  // The first frame only sets up; movement starts on the next frame.
  if (o.state == 0) {
    InstallPaletteRange(SpriteRecords[113].palette, 80, 96);
    o.state = 1;
    PlaySound(SND_FLYER);
    return;
  }
  if (EveryNth(o, 3)) {
    // Animation frames cycle 0..3; each step moves 7 right and 1 down until the flyer is more than
    // 320 pixels right of the camera.
    o.frame = (o.frame + 1) & 3;
    o.y += 1;
    o.x += 7;
    if (o.x - CameraX > 320) {
      ScriptCue = -1;
      PlaySound(SND_FLYER_GONE);
      FreeObject(slot);
      return;
    }
  }
  // The flicker counts on work0: tick already counts the flight's steps.
  o.work0++;
  if (o.work0 >= 5) {
    o.work0 = 0;
    // If Rand() % 24 gives 0..23, d runs from 12 down to -11.
    int32_t d = 12 - Rand() % 24;
    Flicker(d);
  }
}

void Scene188Intro() {
  ObjectRecord& o = Self();
  switch (o.state) {
    case 0:
      if (o.onScreen) {
        PlayMusic(MUS_ENCOUNTER);
        o.work0 = 1;
        // Starts off to the left and slides in 3 per frame: from -320 it reaches 52 after 124
        // frames, then waits in state 2.
        o.x = -320;
        o.state = 1;
      }
      break;
    case 1:
      if (o.x <= 49) {
        o.x += 3;
      } else {
        o.state = 2;
      }
      break;
    case 3:
      // Descends 2 per frame to 64 below the top of the view, then raises the scene cue.
      if (o.y < CameraY + 64) {
        o.y += 2;
      } else {
        o.state = 4;
        ScriptCue = -1;
      }
      break;
    case 5:
      o.x += 1;
      break;
    default:
      break;
  }
}

void Scene188Event() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  // Checked before the switch so an encounter already seen never starts again.
  if (o.state == 0 && (ProgressRecord.StoryBytes[0] & kEncounterDone) != 0) {
    EncounterEnds(slot);
    return;
  }
  switch (o.state) {
    case 0:
      if (!o.onScreen) {
        break;
      }
      ProgressRecord.StoryBytes[0] |= kEncounterDone;
      PlayMusic(MUS_ENCOUNTER);
      PaletteFxLock = -1;
      o.work0 = 0;
      // Enters at the right edge of the view; its colours go into 80..144 while the player is
      // stopped and the input is locked.
      o.x = CameraX + 320;
      InstallPaletteRange(SpriteRecords[kEncounterSprite].palette, kEncounterFirst, kEncounterLast);
      BuildRgbTables();
      PlayerSpeedX = 0;
      InputLockAll = -1;
      o.work5 = 1;  // its lock holds until it ends
      // The resting height the bob in state 2 is measured from.
      o.work3 = o.y;
      o.state = 1;
      break;
    case 1:
      o.x -= 3;
      // Stops 32 pixels to the right of the player's hot spot.
      if (o.x <= PlayerHotX + CameraX + 32) {
        o.state = 2;
      }
      break;
    case 2: {
      o.tick++;
      // The bob offset work1 swings between -5 and 5; it holds 7 frames at 0 and 12 at either end,
      // so it slows at the turns.
      int32_t reach = (o.work1 < 0 ? -o.work1 : o.work1) + 7;
      if (o.tick >= reach) {
        o.tick = 0;
        if (o.work2 == 0) {
          o.work1++;
          if (o.work1 >= 5) {
            o.work2 = 1;
          }
        } else {
          o.work1--;
          if (o.work1 <= -5) {
            o.work2 = 0;
          }
        }
      }
      o.y = o.work3 + o.work1;
      int32_t line = PlayerBlock.ActiveCharacter == CHAR_LIRAE ? 182 : 181;
      o.work5 = 1;  // the line locks the input too
      // The line depends on who is playing; when the dialogue returns 0 it fires its shot and
      // leaves to the right.
      if (RunDialogue(line, kEncounterBoxRow) == 0) {
        SpawnProjectile(o.x + 48, o.y + 48, kEncounterShot, -10, 1, 2);
        o.state = 3;
      }
      break;
    }
    case 3:
      o.work0 = 1;
      o.x += 5;
      if (o.x >= CameraLimits.maxX + 320) {
        o.tick = 0;
        o.state = 4;
      }
      break;
    case 4:
      o.tick++;
      // Waits 20 frames after passing 320 beyond the right scroll limit before ending.
      if (o.tick >= 20) {
        EncounterEnds(slot);
      }
      break;
    default:
      // Its group moved it on past its end: it ends as at its end, or the
      // input it locked would stay locked.
      if (o.work5 != 0) {
        EncounterEnds(slot);
      }
      break;
  }
}

void ObjScene188Run() {
  ObjectRecord& o = Self();
  // A counter cycling 0..3 every frame, whichever part runs.
  o.work4 = (o.work4 + 1) & 3;
  if (o.param2 == 0) {
    Scene188Intro();
  } else if (o.param2 == 1) {
    Scene188Event();
  }
}

void ObjPaletteFxRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  // Held every frame while the sequence lives.
  PaletteFxLock = -1;
  if (o.state == 0 && o.param2 == 255) {
    // Full brightness at once: the ramp below stops at 53.
    o.work0 = 53;  // lit at once: no ramp, no sound
    LightsStart(o);
  } else if (o.state == 1) {
    PlaySound(SND_LIGHTS_ON);
    LightsStart(o);
  } else if (o.state == 2) {
    o.tick++;
    if (o.tick >= 25) {
      o.tick = 0;
      o.state = 3;
    }
  } else if (o.state == 3) {
    uint8_t first = LightRing[0];
    // Rotates the ring by one entry each frame, and the green ramp 2k + work0 moves along it.
    memmove(LightRing, LightRing + 1, std::size(LightRing) - 1);
    LightRing[std::size(LightRing) - 1] = first;
    for (int k = 0; k < static_cast<int>(std::size(LightRing)); k++) {
      SetLight(LightRing[k], 0, 2 * k + o.work0, 0);
    }
    // First the ring ramps to 53, then lights 103..110 come on one at a time: 103 gets (32, 24, 0)
    // and 110 gets (60, 38, 0).
    if (o.work0 <= 52) {
      if (EveryNth(o, 5)) {
        o.work0++;
      }
    } else if (o.work3 <= 110) {
      if (EveryNth(o, 7)) {
        SetLight(o.work3, 4 * o.work3 - 380, 2 * o.work3 - 182, 0);
        o.work3++;
      }
    }
    if (o.work3 > 110) {
      // Raised on every frame once the last light is on.
      ScriptCue = -1;
    }
  }
  Debug0 = o.work0;
  Debug1 = LightRing[0];
  // Only the lit-at-once variant removes itself, once it is off screen.
  if (o.param2 == 255 && !o.onScreen) {
    FreeObject(slot);
  }
}

void ObjCrashLanderRun() {
  ObjectRecord& o = Self();
  if (o.state == 0) {
    o.y += 5;
    // Falls 5 per frame until the tile under its base is solid, then waits in state 1 with the cue
    // raised.
    if (IsSolidTile(GetTile(o.x + 32, o.y + 116))) {
      o.frame = 1;
      o.state = 1;
      o.angle = 256;
      ScriptCue = 1;
    }
  } else if (o.state == 2) {
    // True only on the first frame of state 2, so the debris is made once.
    if (o.angle == 256) {
      o.frame = 2;
      int32_t x = o.x;
      int32_t y = o.y;
      CreateObject(x + 32, y + 52, kDebris, 0, 0);
    }
    o.angle -= 4;
    // Allegro angles run 256 to a turn: the path starts straight down, at 256, and ends pointing
    // left at 192, after 16 frames of 4 steps.
    o.x += fixtoi(4 * fixsin(itofix(o.angle)));
    o.y += fixtoi(4 * fixcos(itofix(o.angle)));
    if (o.angle == 192) {
      o.frame = 3;
      o.state = 3;
    }
  }
}

void ObjCutscene436Run() {
  ObjectRecord& o = Self();
  switch (o.state) {
    case 0:
      // Prepares the built object's sprite before step 20 creates it.
      InitSprite(kBuilt);
      o.state = 1;
      break;
    case 2:
      o.frame = 1;
      o.state = 3;
      break;
    case 4:
      MachineSequence(o);
      break;
    case 5: {
      o.x -= 7;
      // Raised on every frame of the exit.
      ScriptCue2 = 1;
      // Only while that slot still holds what it built.
      ObjectRecord* built = StoredObject(o.work0, kBuilt);
      if (built != nullptr) {
        // The same offset it was created at.
        built->x = o.x - 18;
        built->y = o.y - 2;
      }
      if (!o.onScreen) {
        o.state = 6;
      }
      break;
    }
    default:
      break;
  }
}

void ObjTumbleDebrisRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  if (o.state == 0) {
    // Vertical speed: it rises 5, 4, 3, 2, 1, then falls faster each frame while spinning a full
    // turn every 16 frames.
    o.work0 = -5;
    o.state = 1;
    return;
  }
  o.y += o.work0;
  o.work0 += 1;
  o.x -= 15;
  o.angle = (o.angle - 16) & 255;
  // A world position, so the debris is removed only past the level's left edge.
  if (o.x < -52) {
    FreeObject(slot);
  }
}

void ObjCameraHoldRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  if (o.state == 0) {
    // The view at its start is kept and put back every frame, holding the camera still while it
    // plays.
    o.work0 = CameraX;
    o.work1 = CameraY;
    // Placed at the player's world position; type 414 sits 7 pixels further right than 415.
    o.x = PlayerScreenX + CameraX + (o.type == 414 ? 8 : 1);
    o.y = PlayerScreenY + CameraY + 6;
    o.state = 1;
  }
  CameraX = o.work0;
  CameraY = o.work1;
  if (EveryNth(o, kBurningFrames)) {
    // Advances a frame every kBurningFrames steps and removes itself on the step after frame 3.
    if (o.frame >= 3) {
      FreeObject(slot);
      return;
    }
    o.frame++;
  }
}
