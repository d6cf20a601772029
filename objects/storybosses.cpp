// Multi-part and story bosses.
// Types: 258 triad machine (two jaws on an elliptical path, two swinging-gate
// arms it drives); 333 story phantom (woken step by step by its switch group);
// 452 arena walker (scroll limits from two markers, pixel-hit arm).
#include "objects/storybosses.h"

#include <allegro.h>

#include "level/effects.h"
#include "level/hud.h"
#include "level/levelpalette.h"
#include "level/levelsetup.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "shell/frame.h"
#include "shell/random.h"

// Filled by BossTriadBuildPath, which StartTriad calls with radii 70 and 98 when a fight begins;
// until then both arrays hold zeroes.
int16_t TriadPathX[kTriadPathSize];
int16_t TriadPathY[kTriadPathSize];
int16_t TriadJawTargetA = 0;
int16_t TriadJawTargetB = 0;
uint8_t TriadJawMode = 0;
uint8_t TriadJawPhase = 0;
int16_t TriadHomeX = 0;
uint8_t BossBlinkCounter = 0;
int32_t PhantomBaseY = 0;

namespace {

enum : uint16_t { T_TRIAD = 258, T_ARM = 262, T_PHANTOM = 333, T_ARENA = 452, T_MARKER = 242 };
// The dying and dead states sit far above the small fight states: the triad uses 250 and 251, the
// arena walker 254 and 255, and the phantom treats 255 as defeated.
enum : uint8_t { ST_WAIT = 0, ST_DYING = 250, ST_BURSTS = 251, ST_STANDING = 254, ST_DEAD = 255 };
enum : int { kBurst = 29, kBigBurst = 198, kParticle = -2 };
constexpr uint8_t kStoryPhantomMet = 4;  // story byte 1: the phantom's scene has played

// Passes the current hit points as both values, so it belongs at the start of a fight; later
// updates pass 0xFFFF as the second value.
void ShowFullBossBar(const ObjectRecord& o) {
  SetBossBar(o.hitPoints, o.hitPoints);
}

// The sparks of a bite: one-pixel particles from the hot spot, three draws
// each in this order (demos depend on it).
void SpraySparks() {
  int32_t hx = HotWorldX();
  int32_t hy = HotWorldY();
  for (int i = 0; i < 15; i++) {
    // With a non-negative Rand, colour is 69 or 70, vy is -10 or -9 and vx is one of 2, 1, 0 or
    // -1.
    int32_t colour = 69 + Rand() % 2;
    int32_t vy = Rand() % 2 - 10;
    int32_t vx = 2 - Rand() % 4;
    SpawnProjectile(hx, hy, kParticle, vx, vy, colour);
  }
}

// ---- 258 ----

// An arm the set-up recorded, while its slot still holds one.
ObjectRecord* TriadArm(int32_t slot) {
  return StoredObject(slot, T_ARM);
}

template <typename Action>
void ForEachArm(const ObjectRecord& boss, Action action) {
  // work0 and work5 hold the two arm slots; a slot that no longer holds an arm is skipped, so an
  // arm freed early is neither moved nor restated.
  for (int32_t slot : {boss.work0, boss.work5}) {
    if (ObjectRecord* arm = TriadArm(slot)) {
      action(*arm);
    }
  }
}

// Steps an angle at most 4 toward its target and lands on it exactly: from 20 toward 32 it reads
// 24, 28, 32, and going from 128 to 0 takes 32 frames.
void MoveToward(int32_t& angle, int16_t target) {
  if (angle < target) {
    angle = angle + 4 < target ? angle + 4 : target;
  } else if (angle > target) {
    angle = angle - 4 > target ? angle - 4 : target;
  }
}

// The mode only chooses the two targets; both jaws then move toward them. Mode 0 leaves the
// targets as they were, so after mode 4 sets 32 and hands over to 0, the jaws keep settling at 32.
void StepJaws(ObjectRecord& o) {
  switch (TriadJawMode) {
    case 0:
      TriadJawPhase = 0;
      break;
    case 1:
      TriadJawTargetA = TriadJawTargetB = 128;
      break;
    case 2:
      TriadJawTargetA = TriadJawTargetB = 0;
      // The check runs before this frame's move, so a snap from equal jaws (both 128 after mode 1)
      // keeps closing them together; only jaws that differ switch it to rest.
      if (o.work1 != o.work2) {
        TriadJawMode = 4;
      }
      break;
    case 3:
      // Jaw A closes to 0 while B opens to 128, and the phase flips only once both have arrived;
      // then the roles swap, 32 frames per half from end to end.
      if (TriadJawPhase == 0) {
        TriadJawTargetA = 0;
        TriadJawTargetB = 128;
        if (o.work1 == 0 && o.work2 == 128) {
          TriadJawPhase = 1;
        }
      } else {
        TriadJawTargetA = 128;
        TriadJawTargetB = 0;
        if (o.work2 == 0 && o.work1 == 128) {
          TriadJawPhase = 0;
        }
      }
      break;
    case 4:
      TriadJawTargetA = TriadJawTargetB = 32;
      TriadJawMode = 0;
      break;
    default:
      break;
  }
  MoveToward(o.work1, TriadJawTargetA);
  MoveToward(o.work2, TriadJawTargetB);
}

void StartTriad(ObjectRecord& o) {
  ShowFullBossBar(o);
  InstallPaletteRange(SpriteRecords[T_TRIAD].palette, 144, 190);
  BuildRgbTables();  // the translucency tables follow the new colours
  BossTriadBuildPath(70, 98);
  PlaySound(105);
  PlaySoundLoop(106);
  PlayMusic(14);
  // The sweep starts on the next frame, because the run skips StepTriad on the set-up frame; the
  // jaws begin half open at 32 and alternating.
  o.state = 1;
  TriadJawTargetA = TriadJawTargetB = 32;
  o.work1 = o.work2 = 32;
  TriadHomeX = static_cast<int16_t>(o.x);
  BossBlinkCounter = 0;
  TriadJawPhase = 0;
  TriadJawMode = 3;
}

// The sweep and the rest; false once the boss has freed itself.
bool StepTriad(int32_t slot, ObjectRecord& o) {
  // States 1 to 4 loop: 1 starts a sweep, 2 moves boss and arms left one pixel a frame for 384
  // frames, 3 brings them back to TriadHomeX, and 4 rests until Rand() % 250 is 0, about one frame
  // in 250.
  switch (o.state) {
    case 1:
      ForEachArm(o, [](ObjectRecord& a) { a.state = 2; });  // swinging
      o.work4 = o.x - 384;
      PlaySoundLoop(108);
      o.state = 2;
      break;
    case 2:
      o.x--;
      ForEachArm(o, [](ObjectRecord& a) { a.x--; });
      if (o.x <= o.work4) {
        // Arms get +2 on param2 at the turn and -2 at the end, so each full sweep leaves it
        // unchanged.
        ForEachArm(o, [](ObjectRecord& a) { a.param2 += 2; });
        o.state = 3;
      }
      break;
    case 3:
      o.x++;
      ForEachArm(o, [](ObjectRecord& a) { a.x++; });
      if (o.x >= TriadHomeX) {
        ForEachArm(o, [](ObjectRecord& a) {
          a.param2 -= 2;
          a.state = 1;  // still
        });
        StopSound(108);
        // Rest mode: the jaws stop alternating and settle half open at 32.
        TriadJawMode = 4;
        o.state = 4;
      }
      break;
    case 4: {
      int32_t r = Rand();
      if (r % 250 == 0) {
        o.state = 1;
      }
      break;
    }
    // Entered from the run's damage check; this single frame silences both loops, stills the arms
    // and zeroes the counters the bursts use.
    case ST_DYING:
      StopSound(106);
      StopSound(108);
      ForEachArm(o, [](ObjectRecord& a) { a.state = 1; });
      BossBlinkCounter = 0;
      o.tick = 0;
      StartMusicFade();
      PlaySound(104);
      o.state = ST_BURSTS;
      break;
    case ST_BURSTS:
      if (EveryNth(o, 7)) {
        SpawnEffect(o.x, o.y, kBigBurst, 158, 200);
        BossBlinkCounter++;
        if (BossBlinkCounter >= 50) {
          // Read before FreeObject(slot), because o refers into that slot.
          int32_t armA = o.work0;
          int32_t armB = o.work5;
          uint8_t tag = o.param1;
          if (TriadArm(armA) != nullptr) {
            FreeObject(armA);
          }
          if (TriadArm(armB) != nullptr) {
            FreeObject(armB);
          }
          FreeObject(slot);
          FireTrigger(tag);  // the bar is left showing 0
          // The caller then skips the jaws and the hit checks, which would otherwise touch the
          // freed slot.
          return false;
        }
      }
      break;
    default:
      break;
  }
  return true;
}

// ---- 333 ----

void Hover(ObjectRecord& o) {
  // work1 runs -8, -7, … 8 and wraps to -8, one step every 7 frames as tick cycles 0 to 6; y is
  // the base plus its magnitude, so the phantom bobs between base and base + 8 over 119 frames.
  if (o.tick == 0) {
    o.work1 = o.work1 == 8 ? -8 : o.work1 + 1;
  }
  o.tick = o.tick >= 6 ? 0 : o.tick + 1;
  o.y = o.work1 >= 0 ? PhantomBaseY + o.work1 : PhantomBaseY - o.work1;
}

void ShowOverlay(const ObjectRecord& o) {
  // Screen x for the teleport overlay; the stages that end the overlay reset OverlayX to 0.
  OverlayX = o.x - CameraX + 3;
}

// The fight's frame: contact first, then a move or a new attack.
void PhantomFight(int32_t slot, ObjectRecord& o) {
  // 1 when the hot spot is right of x + 26; the run mirrors the sprite when it is 0, and the
  // spread shot flies at +5 when it is 1.
  o.work0 = o.x + 26 < HotWorldX() ? 1 : 0;
  if (o.touching) {
    // Contact hurts the player unless an attack lands no lower than y + 56; the phantom then
    // recoils in state 7 for 20 frames.
    if (HotWorldY() > o.y + 56 || !PlayerAttacking) {
      HurtKind = -1;
      SpraySparks();
      HurtPlayerNoKnockback(1);
      o.tick = 0;
      o.state = 7;
      o.frame = 4;
      return;
    }
    if (DamageObject(slot, o.hitByShot, -1) == 1) {
      o.state = ST_DEAD;
    }
    SetBossBar(o.hitPoints, 0xFFFF);
    if (ObjectHitFlag) {
      ObjectHitFlag = 0;
      o.state = 64;
      o.work3 = 0;
      // At 25 hit points a different voice plays and the pose is kept.
      if (o.hitPoints == 25) {
        PlayVoice(107);
      } else {
        PlayVoice(109);
        o.frame = 9;
      }
    }
    // A hit leaves state 6 and ends the frame; contact without a hit falls through to the normal
    // move.
    if (o.state != 6) {
      return;
    }
  }
  if (o.work0 == 1 && o.x < CameraX) {
    o.x += 5;
  }
  // Attacks are rolled only while the player is to its right or it is within 267 pixels of the
  // camera's left edge; otherwise it walks left 5 pixels a frame.
  if (o.work0 != 0 || o.x <= CameraX + 267) {
    // Each draw only after the one before failed (demos depend on it).
    int32_t r1 = Rand();
    // Chances per frame: 1 in 15 for the aimed shot; failing that, 1 in 50 on screen or 1 in 5 off
    // screen for a teleport; failing both, 1 in 25 for the spread shot.
    if (r1 % 15 == 0) {
      PlaySound(14);
      o.work3 = 0;
      o.frame = 6;
      o.state = 8;  // aimed shot
      return;
    }
    int32_t r2 = Rand();
    if (o.onScreen ? r2 % 50 == 0 : r2 % 5 == 0) {
      o.frame = 1;
      o.state = 9;  // teleport
      o.work3 = 0;
      return;
    }
    int32_t r3 = Rand();
    if (r3 % 25 == 0) {
      o.state = 14;  // spread shot
      o.work3 = 0;
    }
  } else {
    o.x -= 5;
  }
}

// Apart from the jump from 0 to 4, nothing in this file moves it out of states 0 to 4; state 5
// starts the fight, and 6 onward are the fight's own states.
void PhantomStep(int32_t slot, ObjectRecord& o) {
  switch (o.state) {
    case ST_WAIT:
      PhantomBaseY = o.y;
      if (ProgressRecord.StoryBytes[1] & kStoryPhantomMet) {
        o.state = 4;
      }
      break;
    case 1:
      o.frame = 1;
      break;
    case 2:
      o.frame = 2;
      o.work0 = 0;
      break;
    case 3:
      o.work0 = 0;
      // Walks right one pixel a frame until CameraX + 240, then sets ScriptCue on every frame it
      // stays there.
      if (o.x < CameraX + 240) {
        o.x++;
      } else {
        ScriptCue = -1;
      }
      break;
    case 4:
      o.frame = 3;
      break;
    case 5:
      PlayMusic(25);
      ShowFullBossBar(o);
      ReuseSlots = -1;
      ContinueFlag = 0;
      LeaveLevelFlag = 0;
      o.frame = 2;
      o.state = 6;
      break;
    case 6:
      PhantomFight(slot, o);
      break;
    case 7:
      o.tick++;
      if (o.tick == 10) {
        PlaySound(55);
        o.frame = 5;
      } else if (o.tick >= 20) {
        PlaySound(55);
        o.tick = 0;
        o.frame = 2;
        o.state = 6;
      }
      break;
    case 8:
      o.work3++;
      // Pose 7 at 10 frames; at 20 it fires from the same offset (26, 40) that AimAtPlayer is
      // given; back to the fight at 35.
      if (o.work3 == 10) {
        o.frame = 7;
      } else if (o.work3 == 20) {
        o.frame = 8;
        int16_t vx = 0;
        int16_t vy = 0;
        AimAtPlayer(&vx, &vy, 26, 40, 10);
        SpawnProjectile(o.x + 26, o.y + 40, 353, vx, vy, 0);
      } else if (o.work3 >= 35) {
        o.state = 6;
        o.frame = 2;
      }
      break;
    // 9 shows the overlay for 7 frames, 10 hides the phantom at y = -200 for 10, 11 waits 50 more
    // and picks the new spot, 12 waits 10 there, and 13 shows the overlay for 10: 87 frames in
    // all.
    case 9:
      ShowOverlay(o);
      o.work3++;
      if (o.work3 >= 7) {
        o.work3 = 0;  // each stage of the teleport counts its own frames
        o.state = 10;
        PlaySound(111);
      }
      break;
    case 10:
    case 12:
      // Only 10 hides it; 12 shares the count but keeps the new position, and state++ takes 10 to
      // 11 and 12 to 13.
      if (o.state == 10) {
        o.y = -200;
      }
      o.work3++;
      if (o.work3 >= 10) {
        o.work3 = 0;
        OverlayX = 0;
        o.state++;
      }
      break;
    case 11:
      o.y = -200;
      ShowOverlay(o);
      o.work3++;
      if (o.work3 >= 50) {
        if (o.work2 != 0) {
          // After a hit it comes back at a screen edge; the hover takes it
          // back to its base height on the next frame.
          o.work2 = 0;
          int32_t side = Rand();
          o.x = (side & 1) ? CameraX + 320 : CameraX;
          int32_t level = Rand();
          o.y = (level & 1) ? CameraY + 100 : CameraY;
        } else {
          // Without a preceding hit it lands on the player's top-left corner, and that height
          // becomes the new hover base.
          o.x = PlayerWorldLeft();
          o.y = PlayerWorldTop();
          PhantomBaseY = o.y;
        }
        PlaySound(111);
        o.work3 = 0;
        o.state = 12;
      }
      break;
    case 13:
      ShowOverlay(o);
      o.work3++;
      if (o.work3 >= 10) {
        o.frame = 2;
        o.state = 6;
        OverlayX = 0;
      }
      break;
    case 14:
      o.frame = 8;
      if (o.work3 == 0) {
        // One projectile on the first frame, 5 pixels a frame toward the side work0 gives, then 10
        // frames in pose 8.
        SpawnProjectile(o.x + 26, o.y + 40, 354, o.work0 ? 5 : -5, 1, 0);
      }
      o.work3++;
      if (o.work3 >= 10) {
        o.frame = 2;
        o.state = 6;
      }
      break;
    case 64:
      o.work3++;
      // Ten frames of hit pose before the teleport chain starts.
      if (o.work3 >= 10) {
        o.work3 = 0;
        o.state = 9;
        o.work2 = 1;  // the next reappearance is at a screen edge
      }
      break;
    default:
      break;
  }
}

// ---- 452 ----

// The arena: the first marker with the boss's key and the one after it. A
// missing marker leaves its limit alone.
void CloseArena(int32_t slot, const ObjectRecord& o) {
  // param2 0 makes a marker the left limit at its x; 1 makes it the right limit at x - 320, so a
  // marker at 2000 gives maxX 1680. The second marker is sought only when the first was found.
  int32_t first = FindLinkedObject(slot, T_MARKER, o.param1);
  int32_t second = first >= 0 ? FindNextMarker(first, o.param1) : -1;
  for (int32_t m : {first, second}) {
    const ObjectRecord* marker = StoredObject(m, T_MARKER);
    if (marker == nullptr) {
      continue;
    }
    if (marker->param2 == 0) {
      CameraLimits.minX = marker->x;
    } else if (marker->param2 == 1) {
      CameraLimits.maxX = marker->x - 320;
    }
  }
}

// When EveryNth(o, 5) holds, both counters step through 0 to 3 and the walker moves 10 pixels its
// way. It turns right below minX, and turns left once its right end x + 165 passes maxX + 320,
// e.g. x above 1835 when maxX is 1680.
void ArenaWalk(ObjectRecord& o) {
  if (EveryNth(o, 5)) {
    o.work1 = (o.work1 + 1) & 3;
    o.work2 = (o.work2 + 1) & 3;
    int32_t talk = Rand();
    if (talk % 10 == 0) {
      int32_t pick = Rand();
      uint8_t voice = pick % 2 == 0 ? 145 : 146;
      StopVoice(voice);
      PlayVoice(voice);
    }
    o.x += o.work0 == 1 ? 10 : -10;
  }
  if (o.x < CameraLimits.minX) {
    o.work0 = 1;
  }
  if (CameraLimits.maxX + 320 < o.x + 165) {
    o.work0 = 0;
  }
}

// While the player's top is above the walker, state 2 raises work5 by 2 a frame up to 64; once the
// player comes down, state 3 lowers it by 2 to 0 and returns to state 1. Voice 148 plays only on
// entering state 2.
void ArenaGuard(ObjectRecord& o) {
  bool above = PlayerWorldTop() < o.y;
  if (above && o.state != 2) {
    PlayVoice(148);
    o.state = 2;
  }
  if (o.state == 2) {
    if (o.work5 < 64) {
      o.work5 = o.work5 + 2 < 64 ? o.work5 + 2 : 64;
    }
    if (!above) {
      o.state = 3;
    }
  } else if (o.state == 3) {
    o.work5 = o.work5 - 2 > 0 ? o.work5 - 2 : 0;
    if (o.work5 == 0) {
      o.state = 1;
    }
  }
}

void ArenaJaws(const ObjectRecord& o) {
  if (PlayerWorldTop() <= o.y) {
    return;
  }
  int32_t px = PlayerWorldLeft();
  // The biting end follows the walk: with work0 at 0 it spans x to x + 48; with 1 it spans x + 117
  // to x + 165, the far end of the 165-pixel body.
  bool bite = o.work0 == 0 ? (px >= o.x && px <= o.x + 48) : (px >= o.x + 117 && px <= o.x + 165);
  if (bite) {
    HurtPlayer(2);
  }
}

void ArenaPlayerDown(ObjectRecord& o) {
  int32_t hx = HotWorldX();
  if (o.x + 156 < hx) {
    o.work0 = 1;
  } else if (hx < o.x) {
    o.work0 = 0;
  }
  // After the turn, this holds unless hx sits exactly on x or x + 156, so the walker almost always
  // stands on the frame it sees the player down.
  bool facing = o.work0 == 0 ? hx < o.x + 156 : o.x < hx;
  if (facing) {
    PlayVoice(149);
    o.state = ST_STANDING;
  }
}

void ArenaDamage(int32_t slot, ObjectRecord& o) {
  // work4 gives 50 frames of grace after a hit: no contact or damage check, and the walker is
  // hidden on frames with bit 1 set. The run rebuilds drawFlags every frame, so each hide lasts
  // only one frame.
  if (o.work4 != 0) {
    o.work4--;
    if (o.work4 & 2) {
      o.drawFlags |= DRAW_HIDDEN;
    }
    return;
  }
  int32_t px = PlayerWorldLeft();
  o.touching = (o.y - PlayerHeight < PlayerWorldTop() && px >= o.x && px <= o.x + 165) ? -1 : 0;
  // Cleared first so only this call's result is read below.
  ObjectHitFlag = 0;
  if (DamageObject(slot, o.hitByShot, -1) == 1) {
    PlayVoice(149);
    o.state = ST_DEAD;  // the bar keeps what it showed
    o.tick = 0;
  } else if (ObjectHitFlag) {
    SetBossBar(o.hitPoints, 0xFFFF);
    o.work4 = 50;
  }
}

}  // namespace

// Allegro fixed angles run 256 to a turn: i = 0 gives (0, radiusY), 64 gives (-radiusX, 0) and 128
// gives (0, -radiusY); with 70 and 98, angle 32 comes to about (-49, 69).
void BossTriadBuildPath(int32_t radiusX, int32_t radiusY) {
  for (int i = 0; i < kTriadPathSize; i++) {
    TriadPathX[i] = static_cast<int16_t>(-fixtoi(fixmul(fixsin(itofix(i)), itofix(radiusX))));
    TriadPathY[i] = static_cast<int16_t>(fixtoi(fixmul(fixcos(itofix(i)), itofix(radiusY))));
  }
}

void ObjBossTriadRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  // The boss stays inert until it is first seen; that frame runs StartTriad instead of StepTriad,
  // then the jaws and checks.
  if (o.state == ST_WAIT) {
    if (!o.onScreen) {
      return;
    }
    StartTriad(o);
  } else if (!StepTriad(slot, o)) {
    return;
  }
  StepJaws(o);
  if (o.state < ST_DYING) {
    // The jaws bite where the draw pass found their colours under the hot spot.
    if (BlinkCounter == 0 && o.work3 >= 160 && o.work3 <= 168) {
      HurtKind = -1;
      HurtPlayer(3);
      PlaySound(107);
      SpraySparks();
    }
    int32_t hx = HotWorldX();
    int32_t hy = HotWorldY();
    // The body box is 158 by 109 from x, y; contact hurts 1 unless the player is attacking.
    o.touching = (hx >= o.x && hx <= o.x + 158 && hy >= o.y && hy <= o.y + 109) ? -1 : 0;
    if (o.touching && !PlayerAttacking) {
      HurtPlayer(1);
    }
    // Rebuilt every frame, so a hidden blink frame never carries into the next.
    o.drawFlags = 0;
    if (BossBlinkCounter == 0) {
      if (DamageObject(slot, o.hitByShot, -1) == 1) {
        o.state = ST_DYING;
        SetBossBar(0, 0xFFFF);
      } else if (ObjectHitFlag) {
        SetBossBar(o.hitPoints, 0xFFFF);
        if (PlayerAttacking) {
          TriadJawMode = 1;
        }
        // Snap overrides wide, so the jaws open wide only when the player struck while attacking
        // with PlayerSpeedY not above 0.
        if (!PlayerAttacking || PlayerSpeedY > 0) {
          TriadJawMode = 2;
        }
        // 50 frames without damage; bit 2 of the countdown hides the boss four frames in every
        // eight.
        BossBlinkCounter = 50;
      }
    } else {
      BossBlinkCounter--;
      if (BossBlinkCounter & 4) {
        o.drawFlags |= DRAW_HIDDEN;
      }
    }
  }
  ObjectHitFlag = 0;
}

void ObjBossPhantomRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  // Facing is set before anything else, so even a dead or frozen phantom turns with work0.
  o.drawFlags = o.work0 == 0 ? DRAW_MIRROR_X : 0;
  // States 0 and 1 and the recoil do not hover; ST_DEAD does, so a defeated phantom keeps bobbing.
  if (o.state > 1 && o.state != 7) {
    Hover(o);
  }
  if (o.state == ST_DEAD) {
    return;  // defeated: it only hovers on
  }
  if (PlayerDown) {
    // A fight state switches once to 128 with voice 126 and work4 at 0; from then on, and in scene
    // states below 6, work4 counts frames, giving pose 1 for the first 30 and pose 3 after.
    if (o.state == 128 || o.state < 6) {
      o.work4++;
      o.frame = o.work4 <= 30 ? 1 : 3;
    } else {
      o.work4 = 0;
      o.state = 128;
      PlayVoice(126);
    }
    return;
  }
  PhantomStep(slot, o);
}

void ObjBossArenaRun() {
  int32_t slot = CurrentObject;
  ObjectRecord& o = ObjectSlots[slot];
  o.drawFlags = o.work0 == 0 ? DRAW_MIRROR_X : 0;
  if (o.state == ST_DEAD) {
    // Each EveryNth(o, 3) round spawns four bursts; after 50 rounds the right limit opens and the
    // slot is freed.
    if (EveryNth(o, 3)) {
      for (int i = 0; i < 4; i++) {
        SpawnEffect(o.x, o.y, kBurst, 165, 69);
      }
      o.work4++;
      if (o.work4 >= 50) {
        // Beyond the map's own limit, as the level was made for.
        CameraLimits.maxX = MapWidth * 32 + 320;
        FreeObject(slot);
      }
    }
    return;
  }
  if (o.state == ST_WAIT) {
    if (!o.onScreen) {
      return;
    }
    // Set-up runs once, on the first visible frame, and the walk starts on that same frame.
    InstallPaletteRange(SpriteRecords[T_ARENA].palette, 80, 111);
    PlayMusic(14);
    ShowFullBossBar(o);
    CloseArena(slot, o);
    o.state = 1;
    // work2 starts one ahead of work1, so the two walk counters stay one step apart.
    o.work2 = 1;
    o.work0 = 0;
  }
  if (o.state != ST_STANDING) {
    ArenaWalk(o);
  }
  // A non-zero work3 is spent here: it hurts the player 3 and is cleared.
  if (o.work3 != 0) {
    o.work3 = 0;
    HurtKind = 4;
    HurtPlayer(3);
  }
  // Skipped while standing, as are the walk and the down check; the bite and the damage check run
  // in every live state.
  if (o.state != ST_STANDING) {
    ArenaGuard(o);
  }
  ArenaJaws(o);
  if (PlayerDown && o.state != ST_STANDING) {
    ArenaPlayerDown(o);
  }
  if (o.state == ST_STANDING) {
    o.work1 = o.work2 = 0;
  }
  ArenaDamage(slot, o);
}
