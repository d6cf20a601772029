// Scripted scene actors.
// Types: 1 ally; 65 and 66 scene actors; 110 scene prop; 146 cue holder;
// 167 timed cue; 208 actor follower; 219 descender; 220 hovering prop;
// 293 drifting actor; 307 scripted mover; 401, 402, 403, 405 cutscene actors.
// Each looks at its role (param2) and state; the switch groups advance the
// states that only wait, and a finished move raises a cue the scene waits on.
#include "objects/sceneactors.h"

#include "level/levelpalette.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/triggers.h"
#include "media/dialogue.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "shell/gameconfig.h"

namespace {

// Type of the object that PlaceLinked moves; work0 holds its slot.
constexpr uint16_t kLinkedActor = 65;
constexpr uint16_t kMarker = 242;
constexpr int kActor2Sprite = 74;  // cinematic actor 2, where it was last drawn
constexpr int kAccuserBoxRow = 115;
// Trigger group fired by role 0's last frame and by the accuser's strike.
constexpr uint8_t kAccuserGroup = 10;
// The largest 16-bit amount, passed as damage.
constexpr uint16_t kFatalHit = 65535;

enum SoundId : uint8_t {
  SND_DESCEND = 39,
  SND_FLASH_END = 45,
  SND_FLASH_START = 46,
  SND_FLASH_JUMP = 47,
  SND_FOLLOWER_LANDS = 121,
};
enum VoiceId : uint8_t {
  VOICE_ACTOR65 = 14,
  VOICE_HOP = 44,
  VOICE_FOLLOWER_ARRIVES = 88,
  VOICE_FOLLOWER_LEAVES = 90,
};

// A walk cycle over frames first..last, one step every period frames; a
// frame outside the range steps to first.
void Walk(ObjectRecord& o, int32_t first, int32_t last, int period) {
  if (EveryNth(o, period)) {
    // Example: with frames 10 to 13 it steps 10, 11, 12, 13, 10.
    o.frame = o.frame < first || o.frame >= last ? first : o.frame + 1;
  }
}

// The walk of the roles that first put an outside frame into the range.
void WalkInRange(ObjectRecord& o, int32_t first, int32_t last, int period) {
  // Snapping at once shows first this frame instead of waiting up to a period for the next step.
  if (o.frame < first || o.frame > last) {
    o.frame = first;
  }
  Walk(o, first, last, period);
}

// One pixel up; whether y was at line before it.
bool RiseWasAt(ObjectRecord& o, int32_t line) {
  // It always rises; the result is true only on the frame it leaves exactly line.
  int32_t was = o.y;
  o.y -= 1;
  return was == line;
}

void Actor65Role0(ObjectRecord& o) {
  // States 0 to 2 only pose and wait for the scene to move them on. State 5 runs a 100-frame
  // flash: it jumps 90 left at tick 50 and clears OverlayX at tick 100.
  switch (o.state) {
    case 0:
    case 2:
      o.frame = 1;
      o.drawFlags = 0;
      break;
    case 1:
      o.drawFlags = 1;
      break;
    case 3:
      o.frame = 2;
      if (o.tick == 0) {
        PlayVoice(VOICE_ACTOR65);
        o.tick = 1;  // once
      }
      break;
    case 4:
      PlaySound(SND_FLASH_START);
      o.tick = 0;
      o.state = 5;
      break;
    case 5:
      o.frame = 3;
      OverlayX = o.x + 2;
      OverlayY = -129;
      o.tick++;
      if (o.tick == 50) {
        o.x -= 90;
        PlaySound(SND_FLASH_JUMP);
      } else if (o.tick == 100) {
        o.tick = 0;
        o.state = 6;
        PlaySound(SND_FLASH_END);
        OverlayX = 0;
      }
      break;
    case 6:
      o.frame = 4;
      o.tick++;
      if (o.tick == 50) {
        o.tick = 0;
        o.frame = 0;
        o.state = 7;
        o.work0 = o.y + 20;
      }
      break;
    case 7:
      // It sinks 3 a frame until work0, which lies 20 below the point where it began; it can end 1
      // past it.
      if (o.y < o.work0) {
        o.y += 3;
      } else {
        o.state = 8;
        ScriptCue = -1;
      }
      break;
    default:
      break;
  }
}

void Actor65Role15(ObjectRecord& o) {
  // States 0 to 2 show frames 15 to 17, facing flipped in the first two. State 3 walks left 2 a
  // frame until x is below 49. State 4 swaps frames 18 and 19 every 15 frames.
  switch (o.state) {
    case 0:
    case 1:
    case 2:
      o.frame = 15 + o.state;
      o.drawFlags = o.state < 2 ? 1 : 0;
      break;
    case 3:
      WalkInRange(o, 10, 13, 5);
      o.x -= 2;
      if (o.x < 49) {
        o.state = 4;
      }
      break;
    case 4:
      if (EveryNth(o, 15)) {
        o.frame = o.frame == 18 ? 19 : 18;
      }
      break;
    case 5:
      o.frame = 1;
      break;
    default:
      break;
  }
}

void Actor65Role128(ObjectRecord& o) {
  switch (o.state) {
    case 0:
      o.frame = 1;
      o.drawFlags = 1;
      break;
    case 1:
      o.drawFlags = 0;
      break;
    case 2:
      o.frame = 6;
      break;
    case 3:
      // It holds frame 7 for 24 frames, then hops with vertical speed work3 from -15.
      if (o.tick < 24) {
        o.frame = 7;
        o.tick++;
        break;
      }
      o.frame = 8;
      PlayVoice(VOICE_HOP);
      o.work3 = -15;
      o.tick = 0;
      o.state = 5;
      break;
    case 5:
      // Speed grows by one every second frame, so work3 reaches 15 after 30 steps (60 frames). y
      // moves by HalfDown of the speed, rising first and then falling.
      o.tick ^= 1;
      if (o.tick == 1) {
        o.work3++;
        o.y += HalfDown(o.work3);
        if (o.work3 == 15) {
          o.state = 6;
        }
      }
      break;
    case 6:
      o.frame = 9;
      ScriptCue = -1;  // held: the scene may lower it before it looks
      break;
    default:
      break;
  }
}

// Roles 253 and 255: in from the right, a pause, out and back.
void Actor65Walker(ObjectRecord& o) {
  switch (o.state) {
    case 0:
      // Role 255 starts at 640 and role 253 at 320. States 1 and 5 wait for the scene.
      o.x = o.param2 == 255 ? 640 : 320;
      o.state = 1;
      o.drawFlags = 1;
      break;
    case 2:
    case 6: {
      // It walks left 2 a frame to 200 (state 2) or 100 (state 6), then raises ScriptCue2 and
      // moves to the next state.
      int32_t stop = o.state == 2 ? 200 : 100;
      if (o.x > stop) {
        WalkInRange(o, 10, 13, 5);
        o.x -= 2;
      } else {
        ScriptCue2 = -1;
        o.state++;
      }
      break;
    }
    case 3:
      o.frame = 6;
      break;
    case 4:
      o.drawFlags = 0;
      WalkInRange(o, 10, 13, 5);
      // It walks right until it is past 319.
      o.x += 2;
      if (o.x > 319) {
        o.state = 5;
      }
      break;
    case 5:
      o.drawFlags = 1;
      break;
    case 7:
      o.frame = 1;
      o.drawFlags = 0;
      break;
    default:
      break;
  }
}

// Puts the linked actor at (x + dx, y + dy), when the level holds one.
void PlaceLinked(const ObjectRecord& o, int32_t dx, int32_t dy) {
  // StoredObject gives null unless slot work0 still holds type 65.
  ObjectRecord* linked = StoredObject(o.work0, kLinkedActor);
  if (linked != nullptr) {
    linked->x = o.x + dx;
    linked->y = o.y + dy;
  }
}

void Actor66Role0(ObjectRecord& o) {
  switch (o.state) {
    case 0:
      o.drawFlags = 0;
      o.frame = 1;
      break;
    case 1:
      o.frame = 0;
      break;
    case 2:
      o.frame = 1;
      break;
    case 3: {
      // A timeline on tick. Frames change at 40, 80 and 95. At tick 110 it shifts 32 left, and
      // that shift is undone at tick 126. In between, the linked actor is placed from the shifted
      // x.
      o.tick++;
      int t = o.tick;
      if (t <= 40) {
        o.frame = 2;
      } else if (t <= 80) {
        o.frame = 3;
        PlaceLinked(o, 116, 52);
      } else if (t <= 95) {
        o.frame = 4;
        PlaceLinked(o, 114, 20);
      } else if (t == 110) {
        o.x -= 32;
      } else if (t < 126) {
        o.frame = 5;
        PlaceLinked(o, 92, 2);
      } else {
        o.frame = 7;
        PlaceLinked(o, 112, -20);
        o.state = 4;
        o.x += 32;
        FireTrigger(kAccuserGroup);
      }
      break;
    }
    default:
      break;
  }
}

void Actor66Role1(int32_t slot, ObjectRecord& o) {
  switch (o.state) {
    case 0:
      o.frame = 9;
      break;
    case 1:
      o.frame = 8;
      // It drops 10 once and starts flying.
      o.y += 10;
      o.state = 2;
      break;
    case 2:
      // From whatever the level set-up left here (the key-10 actor's slot
      // or -1): a plain toggle of those would never reach 1 and never fly.
      o.work0 = o.work0 == 0 ? 1 : 0;
      if (o.work0 == 1) {
        o.work1++;
        o.y -= 1;
      }
      // The speed in work1 grows by one, and y rises one, every second frame; x moves left by the
      // speed. After 20 frames it moves 10 a frame. Past -146 the slot is freed and ScriptCue is
      // raised.
      o.x -= o.work1;
      if (o.x < -146) {
        FreeObject(slot);
        ScriptCue = -1;
      }
      break;
    default:
      break;
  }
}

// The accuser: stops the player, speaks three lines and strikes.
void Actor66Role255(ObjectRecord& o) {
  // work1: a line of its own holds the input. Its group moving it on past
  // its last line cuts that line short: nothing else would end it or give
  // the input back.
  if (o.state >= 4 && o.work1 != 0) {
    o.work1 = 0;
    ResetDialogue();
    InputLockAll = 0;
  }
  // Flags the held input while any of the three lines can be running.
  if (o.state >= 1 && o.state <= 3) {
    o.work1 = 1;
  }
  switch (o.state) {
    case 0:
      o.frame = 1;
      // It waits for the player's left edge to be more than 100 to its right, then stops him
      // sideways.
      if (PlayerWorldLeft() > o.x + 100) {
        PlayerSpeedX = 0;
        o.state = 1;
      }
      break;
    case 1:
      // Each line state moves on once RunDialogue returns 0 for its line.
      if (RunDialogue(171, kAccuserBoxRow) == 0) {
        o.frame = 5;
        o.state = 2;
      }
      break;
    case 2:
      if (RunDialogue(172, kAccuserBoxRow) == 0) {
        o.frame = 1;
        o.state = 3;
      }
      break;
    case 3:
      if (RunDialogue(173, kAccuserBoxRow) == 0) {
        o.frame = 2;
        o.state = 4;
        o.tick = 0;
        o.work1 = 0;
        HurtPlayer(kFatalHit);
        FireTrigger(kAccuserGroup);
        // The lines locked the input. A shield, a blink or invincibility
        // lets him live through the strike, and nothing else would give it
        // back; a struck player's dying locks it again itself.
        InputLockAll = 0;
      }
      break;
    case 4:
      o.tick++;
      // 50 frames after the strike it shows frame 11.
      if (o.tick == 50) {
        o.frame = 11;
        o.state = 5;
      }
      break;
    default:
      break;
  }
}

}  // namespace

void AllyPose() {
  ObjectRecord& o = Self();
  switch (o.state) {
    case 0:
      // Counts frames while PlayerDown: frame 27 for the first 24 frames, then 21.
      if (PlayerDown) {
        o.work0++;
        o.frame = o.work0 <= 24 ? 27 : 21;
      }
      break;
    case 1:
      o.frame = 13;
      break;
    case 2:
      o.frame = 24;
      break;
    case 3:
      o.frame = 0;
      break;
    case 4:
      o.frame = 47;
      break;
    default:
      break;
  }
}

void ObjAllyRun() {
  ObjectRecord& o = Self();
  // Only role 0 animates; the rest are left untouched.
  if (o.param2 != 0) {
    return;
  }
  o.drawFlags = 1;
  AllyPose();
}

void ObjSceneActor65Run() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  // param2 selects the role.
  switch (o.param2) {
    case 0:
      Actor65Role0(o);
      break;
    case 1:
      o.frame = 5;
      if (o.state == 1) {
        FreeObject(slot);
      }
      break;
    case 3:
      if (o.state == 0) {
        o.drawFlags = 1;
      } else if (o.state == 1) {
        o.drawFlags = 0;
        o.frame = 1;
        // It moves 256 down to x 490 once, then waits in state 2.
        o.y += 256;
        o.x = 490;
        o.state = 2;
      } else if (o.state == 3) {
        o.drawFlags = 1;
        o.param2 = 4;  // a role of no moves: it stays as it is
      }
      break;
    case 10:
      if (o.state == 0) {
        o.frame = 14;
        o.drawFlags = 1;
      } else if (o.state == 1) {
        o.frame = 0;
        o.drawFlags = 0;
      }
      break;
    case 15:
      Actor65Role15(o);
      break;
    case 25:
      o.frame = 6;
      o.drawFlags = 1;
      break;
    case 128:
      Actor65Role128(o);
      break;
    case 254:
      o.frame = 0;
      if (o.state == 1) {
        // It turns into role 128 in state 3, so from the next frame it runs that role's 24-frame
        // wait and hop.
        o.param2 = 128;
        o.state = 3;
      }
      break;
    case 253:
    case 255:
      Actor65Walker(o);
      break;
    default:
      break;
  }
}

void ObjSceneActor66Run() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  // param2 selects the role, as for type 65.
  switch (o.param2) {
    case 0:
      Actor66Role0(o);
      break;
    case 1:
      Actor66Role1(slot, o);
      break;
    case 2:
      o.frame = o.state != 0 ? 7 : 1;
      break;
    case 3:
      if (o.state == 0) {
        o.frame = 1;
      } else if (o.state == 1) {
        o.frame = 10;
      } else if (o.state == 2) {
        // Like role 3 of type 65: one move 256 down to x 510, then it rests in state 3.
        o.y += 256;
        o.x = 510;
        o.frame = 1;
        o.state = 3;
      }
      break;
    case 25:
      if (o.state == 0 || o.state == 2) {
        o.frame = 11;
      } else if (o.state == 1) {
        o.frame = 7;
      }
      break;
    case 255:
      Actor66Role255(o);
      break;
    default:
      break;
  }
}

void ObjSceneProp110Run() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  // Roles 1 to 3 just show frames 2 to 4.
  if (o.param2 >= 1 && o.param2 <= 3) {
    o.frame = o.param2 + 1;
    return;
  }
  if (o.param2 != 0) {
    return;
  }
  switch (o.state) {
    case 0:
      o.angle = 64;
      break;
    case 1:
      o.angle = 0;
      // At tick 10 it lifts 32 and shows frame 1, at 20 frame 2, and at 30 it raises ScriptCue and
      // rests in state 2.
      o.tick++;
      if (o.tick == 10) {
        o.y -= 32;
        o.frame = 1;
      } else if (o.tick == 20) {
        o.frame = 2;
      } else if (o.tick == 30) {
        o.state = 2;
        ScriptCue = -1;
      }
      break;
    case 3:
      FreeObject(slot);
      break;
    default:
      break;
  }
}

void ObjCueHolderRun() {
  ObjectRecord& o = Self();
  // Role 1 sets ScriptCue2 every frame and flips its state bit; any other role clears ScriptCue2
  // every frame.
  if (o.param2 == 1) {
    ScriptCue2 = -1;
    o.state ^= 1;
  } else {
    ScriptCue2 = 0;
  }
}

void ObjTimer167Run() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  switch (o.state) {
    case 1:
      o.frame = 1;
      // After 25 frames in state 1 it raises ScriptCue; state 3 frees it, and state 0 idles.
      o.tick++;
      if (o.tick == 25) {
        ScriptCue = -1;
        o.state = 2;
      }
      break;
    case 2:
      o.frame = 2;
      break;
    case 3:
      FreeObject(slot);
      break;
    default:
      break;
  }
}

void ObjSceneActor208Run() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  // Gives the place where cinematic actor 2 was last drawn.
  const SpriteRecord& actor2 = SpriteRecords[kActor2Sprite];
  if (o.param2 == 255) {
    o.frame = 10;
    o.angle = 64;
    return;
  }
  if (o.param2 == 0) {
    switch (o.state) {
      case 0:
        o.angle = 192;
        // Starts off screen at x -98, level with actor 2.
        o.y = actor2.y;
        o.x = -98;
        o.state = 1;
        break;
      case 2:
        // It closes in 7 a frame and can stop up to 6 past actor 2's x. It then sinks 3 a frame
        // until y passes 119.
        if (o.x < actor2.x) {
          o.x += 7;
        } else {
          o.angle = 0;
          PlayVoice(VOICE_FOLLOWER_ARRIVES);
          PlaySound(SND_FOLLOWER_LANDS);
          o.state = 3;
          ScriptCue = -1;
        }
        break;
      case 3:
        if (o.y <= 119) {
          o.y += 3;
        } else {
          o.frame = 1;
          o.tick = 0;
          o.state = 4;
        }
        break;
      case 5:
        // tick was cleared on entering state 4, so the voice plays on the first frame of state 5.
        if (o.tick == 0) {
          PlayVoice(VOICE_FOLLOWER_LEAVES);
        }
        o.frame = 2;
        o.tick++;
        if (o.tick == 10) {
          o.drawFlags = 1;
          o.frame = 3;
          o.state = 6;
        }
        break;
      case 6:
        // It flies up and left, 4 and 10 a frame, until x is below -69, where it is freed.
        o.x -= 4;
        o.y -= 10;
        if (o.x < -69) {
          FreeObject(slot);
        }
        break;
      default:
        break;
    }
    return;
  }
  if (o.param2 != 1) {
    return;
  }
  switch (o.state) {
    case 0:
      o.angle = 192;
      o.y = actor2.y;
      o.x = -98;
      // It waits in state 25 until the scene sets 26; there it takes actor 2's current height and
      // starts right.
      o.state = 25;
      break;
    case 26:
      o.y = actor2.y;
      o.state = 1;
      break;
    case 1:
      o.x += 7;
      if (o.x > 99) {
        o.angle = 0;
        o.state = 2;
        ScriptCue = -1;
      }
      break;
    case 2:
      if (o.tick < 6) {
        o.frame = 2;
        o.tick++;
      } else {
        o.frame = 4;
        o.state = 3;
      }
      break;
    case 4:
      // tick is held at 0 here, so state 5 always starts its timeline from zero.
      o.frame = 5;
      o.tick = 0;
      break;
    case 5:
      o.tick++;
      // 20-frame steps through frames 6 to 8; ScriptCue3 is raised on each frame from tick 40 to
      // 59. At tick 60 it drops 32, raises ScriptCue2 and stops in state 6.
      if (o.tick <= 19) {
        o.frame = 6;
      } else if (o.tick <= 39) {
        o.frame = 7;
        o.drawFlags = 1;
      } else if (o.tick <= 59) {
        o.frame = 8;
        ScriptCue3 = -1;
      } else {
        o.frame = 9;
        o.angle = 64;
        o.y += 32;
        ScriptCue2 = -1;
        o.state = 6;
      }
      break;
    case 7:
      o.frame = 10;
      break;
    default:
      break;
  }
}

void ObjDescenderRun() {
  ObjectRecord& o = Self();
  if (o.state == 0) {
    o.y = -153;
    o.state = 1;
    PlaySound(SND_DESCEND);
  } else if (o.state == 1) {
    o.y++;
    // From -153 to 65 at one a frame takes 218 frames.
    if (o.y == 65) {
      ScriptCue = -1;
      o.state = 2;
    }
  }
}

void ObjCutsceneProp220Run() {
  ObjectRecord& o = Self();
  if (o.state == 0) {
    // work1 keeps the base height that the hover offset is added to.
    o.work1 = o.y;
    o.x = 320;
    o.state = 1;
  } else if (o.state == 2) {
    // It slides left 3 a frame to about 130, while its base rises 2 a frame to about 20.
    if (o.x > 130) {
      o.x -= 3;
    }
    if (o.work1 > 20) {
      o.work1 -= 2;
    }
  }
  // It hovers in every state: frames 0..3 and back, the offset -4..4 and back.
  if (EveryNth(o, 10)) {
    // work4 is the frame direction and work2 the offset direction; y is rebuilt from work1 and
    // work3 only on step frames.
    if (o.work4 == 0) {
      o.frame++;
      if (o.frame >= 3) {
        o.work4 = 1;
      }
    } else {
      o.frame--;
      if (o.frame <= 0) {
        o.work4 = 0;
      }
    }
    if (o.work2 == 0) {
      o.work3--;
      if (o.work3 <= -4) {
        o.work2 = 1;
      }
    } else {
      o.work3++;
      if (o.work3 >= 4) {
        o.work2 = 0;
      }
    }
    o.y = o.work1 + o.work3;
  }
}

void ObjDriftLeftRun() {
  ObjectRecord& o = Self();
  // Moves only as role 255 in state 1.
  if (o.param2 != 255 || o.state != 1) {
    return;
  }
  if (o.frame < 2) {
    o.frame = 2;
  }
  Walk(o, 2, 5, 7);
  o.x -= 3;
  // It stops when the camera reaches x 0, not at a place of its own.
  if (CameraX == 0) {
    o.frame = 0;
    o.state = 2;
  }
}

void ObjScriptMover307Run() {
  ObjectRecord& o = Self();
  switch (o.param2) {
    case 0:
    case 1:
      o.frame = 0;
      // Sets only bit 0 of drawFlags, to 1 for role 1; the other bits are kept.
      o.drawFlags = static_cast<uint8_t>((o.drawFlags & ~1) | (o.param2 != 0 ? 1 : 0));
      break;
    case 2: {
      // Paces between home and its marker; without the marker it stays put.
      const ObjectRecord* marker = StoredObject(o.work1, kMarker);
      if (marker == nullptr) {
        break;
      }
      Walk(o, 1, 4, 7);
      if (o.state == 0) {
        o.x += 2;
        o.drawFlags = 0;
        if (o.x >= marker->x) {
          o.state = 1;
        }
      } else if (o.state == 1) {
        o.x -= 2;
        o.drawFlags = 1;
        // work2 is its home x.
        if (o.x <= o.work2) {
          o.state = 0;
        }
      }
      break;
    }
    case 3:
      o.drawFlags = 1;
      if (o.state == 0) {
        Walk(o, 1, 4, 5);
        o.x -= 3;
        // It walks left 3 a frame to param1 past CameraX + 160. With param1 0 it then raises
        // ScriptCue every frame it stands there.
        if (o.x <= CameraX + 160 + o.param1) {
          o.state = 1;
        }
      } else if (o.state == 1) {
        o.frame = 5;
        if (o.param1 == 0) {
          ScriptCue = -1;  // held while it stands there
        }
      }
      break;
    default:
      break;
  }
}

void ObjCutsceneActor401Run() {
  ObjectRecord& o = Self();
  switch (o.state) {
    case 0:
      o.drawFlags = 1;
      break;
    case 1:
    case 5:
      o.frame = 5;
      break;
    case 2:
      o.frame = 0;
      break;
    case 7:
      o.frame = 0;
      o.drawFlags = 0;
      break;
    case 3:
      o.drawFlags = 0;
      // It walks right 2 a frame until x passes 552, then rests on frame 4 in state 4.
      Walk(o, 0, 3, 5);
      o.x += 2;
      if (o.x > 552) {
        o.frame = 4;
        o.state = 4;
      }
      break;
    case 6:
      o.frame = 4;
      break;
    default:
      break;
  }
}

void ObjCutsceneActor402Run() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  switch (o.state) {
    case 0:
      o.drawFlags = 1;
      break;
    case 1:
      o.frame = 4;
      break;
    case 2:
      // It walks left 3 a frame while x is 36 or more, then rises a pixel a frame. When it rises
      // from y 61 it sets ScriptCue2 to 1, not -1, and frees its slot.
      Walk(o, 0, 3, 5);
      if (o.x >= 36) {
        o.x -= 3;
      } else if (RiseWasAt(o, 61)) {  // only a rise that passes the line
        ScriptCue2 = 1;
        FreeObject(slot);
      }
      break;
    default:
      break;
  }
}

void ObjCutsceneActor403Run() {
  ObjectRecord& o = Self();
  switch (o.state) {
    case 0:
    case 4:
      // Role 0 also sinks a pixel on each frame step.
      if (EveryNth(o, 5)) {
        o.frame = o.frame < 1 || o.frame >= 4 ? 1 : o.frame + 1;
        if (o.param2 == 0) {
          o.y++;
        }
      }
      o.x += 2;
      if (o.state == 4) {
        // State 4 ends at 749 (state 5). State 0 ends past 119 for role 0 (state 1) or past 319
        // for the others (state 3); every end sets ScriptCue to 1.
        if (o.x >= 749) {
          ScriptCue = 1;
          o.frame = 5;
          o.state = 5;
        }
      } else if (o.x > (o.param2 != 0 ? 319 : 119)) {
        ScriptCue = 1;
        o.frame = 0;
        o.state = o.param2 != 0 ? 3 : 1;
      }
      break;
    case 2:
      o.frame = 5;
      break;
    case 6:
      o.drawFlags = 1;
      o.frame = 0;
      break;
    case 7:
      o.drawFlags = 0;
      break;
    default:
      break;
  }
}

void ObjCutsceneActor405Run() {
  ObjectRecord& o = Self();
  if (o.state == 0) {
    // It moves 2 a frame right and, every 10 frames, 3 down, with frames 1 and 2 alternating. At x
    // 90 it stops in state 1.
    o.x += 2;
    if (EveryNth(o, 10)) {
      o.y += 3;
      o.frame = o.frame >= 2 ? 1 : o.frame + 1;
    }
    if (o.x >= 90) {
      o.state = 1;
      o.frame = 1;
    }
  } else if (o.state == 2) {
    o.frame = 0;
  }
}
