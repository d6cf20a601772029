// The scenes of zones 1, 7 and 8: the frozen valley (700-704), the sewer
// chase where the fox joins (101), and the shack (800-806), whose map 801
// plays in two parts around a stretch of level play.
#include <string.h>

#include "frontend/cinematic.h"
#include "frontend/scenes.h"
#include "level/effects.h"
#include "level/levelpalette.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/triggers.h"
#include "media/background.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "platform/timer.h"
#include "shell/gameconfig.h"
#include "shell/random.h"

namespace {

// "A2 code c": the action code alone.
// ---- 700: the frozen valley ----

int32_t RememberedX700;

void Step0700() {
  switch (SceneStep) {
    case 0:
      // Saved so that step 6 can bring the camera back to exactly this x after the pan to 0.
      RememberedX700 = CameraX;
      PlayVoice(42);
      // Reset before the SceneWait of step 1.
      SceneCounter = 0;
      SceneStep = 1;
      break;
    case 1:
      if (SceneWait(20)) {
        SceneStep = 2;
      }
      break;
    case 2:
      if (SceneMessage(74)) {
        // The low range goes black here so that step 4 can fade the same entries back up from
        // black.
        InstallPaletteRange(black_palette, 0, 63);
        SceneStep = 3;
      }
      break;
    case 3:
      // Pans left 5 per call, and the clamp keeps a start that isn't a multiple of 5 from ending
      // below 0. For example, from 12 the camera goes to 7, then 2, then -3, which is snapped to
      // 0.
      if (CameraX <= 0) {
        CameraX = 0;
        SceneStep = 4;
      } else {
        CameraX -= 5;
      }
      break;
    case 4: {
      // The princess's colours come up out of the dark; the rest stays.
      PALETTE from, to;
      memcpy(from, InstalledPalette, sizeof from);
      memcpy(to, InstalledPalette, sizeof to);
      memcpy(from, black_palette, 64 * sizeof(RGB));
      memcpy(to, SpriteRecords[1].palette, 64 * sizeof(RGB));
      // The fade is started once only, because the machine moves straight on to step 5. The wait
      // of 100 there follows the start of the fade.
      SceneFadeFrom(from, to, 4);
      SceneStep = 5;
      break;
    }
    case 5:
      if (SceneWait(100)) {
        SceneStep = 6;
      }
      break;
    case 6:
      // Mirror of step 3: pans right 5 per call, then snaps to RememberedX700 so the camera ends
      // exactly where the scene began.
      if (CameraX >= RememberedX700) {
        CameraX = RememberedX700;
        SceneStep = 7;
      } else {
        CameraX += 5;
      }
      break;
    case 7:
      if (SceneMessage(75)) {
        SceneEndToMap(701);
      }
      break;
    default:
      break;
  }
}

// ---- 701: the ring is carried off ----

void Step0701() {
  // Runs one case per call, keyed on SceneStep. NPC slot 2 is shown, then messages alternate with
  // waits and NpcCode changes. In step 6 the NPC climbs until it is off the top and is hidden.
  // After one more trigger the scene waits on ScriptCue before the last message hands over to map
  // 101.
  switch (SceneStep) {
    case 0:
      ShowNpcActor(2, 205, 65, 15, 0);
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(76)) {
        PlaySound(78);
        // Zeroed for the SceneWait in step 2.
        SceneCounter = 0;
        SceneStep = 2;
      }
      break;
    case 2:
      if (SceneWait(100)) {
        // Trigger 10 is fired here and again in steps 4 and 7.
        FireTrigger(10);
        NpcCode(2, 0);
        SceneStep = 3;
      }
      break;
    case 3:
      if (SceneWait(100)) {
        PlayMusic(42);
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneMessage(77)) {
        SceneCounter = 0;
        FireTrigger(10);
        NpcCode(2, 15);
        SceneStep = 5;
      }
      break;
    case 5:
      if (SceneMessage(78)) {
        SceneCounter = 0;
        NpcCode(2, 0);
        SceneStep = 6;
      }
      break;
    case 6:
      NpcCode(2, 1);
      // Rises 5 per call. If y is still the 65 given in step 0, it takes 37 calls to reach -120.
      // NpcCode(2, 1) is reissued on every call while the climb lasts.
      if (CinematicActors.y[2] <= -120) {
        HideActor(2);
        StopMusic();
        SceneStep = 7;
      } else {
        CinematicActors.y[2] -= 5;
      }
      break;
    case 7:
      FireTrigger(10);
      SceneStep = 8;
      break;
    case 8:
      // Moves on only once ScriptCue is non-zero; this function never sets it.
      if (ScriptCue) {
        PlayMusic(6);
        SceneStep = 9;
      }
      break;
    case 9:
      if (SceneMessage(79)) {
        SceneEndToMap(101);
      }
      break;
    default:
      break;
  }
}

// ---- 101: the sewer chase, and the fox ----

struct SewerState {
  int32_t origin;  // the camera x the scene started at
  int32_t target;  // where the camera pans to
  int32_t fall;    // the hero's fall speed in the bounce
};

// Shared by the cases of Step0101 and by its pan after the switch. origin and target are set in
// step 0 (target again in step 20), and fall in steps 16 and 17.
SewerState Sewer;

// The ten colours of the sewer's dim light.
constexpr int kDimmedEntries[] = {41, 43, 44, 45, 47, 48, 49, 50, 53, 56};

// Runs the switch on SceneStep, then a block after it that adds motion for steps 1-2, 21-22 and
// 29. A case that sets SceneStep to one of those steps lets that block act for the new step in the
// same call.
void Step0101() {
  switch (SceneStep) {
    case 0: {
      PALETTE dim;
      // Copies the whole installed palette. Only the ten listed entries are darkened, each channel
      // lowered by 23 and floored at 0, so 30 becomes 7 and 20 becomes 0.
      memcpy(dim, InstalledPalette, sizeof dim);
      for (int i : kDimmedEntries) {
        RGB& c = dim[i];
        c.r = static_cast<unsigned char>(c.r <= 23 ? 0 : c.r - 23);
        c.g = static_cast<unsigned char>(c.g <= 23 ? 0 : c.g - 23);
        c.b = static_cast<unsigned char>(c.b <= 23 ? 0 : c.b - 23);
      }
      // The installed span starts at 32 and runs to 63, which takes in all the dimmed indices, 41
      // to 56.
      InstallPaletteRange(dim, 32, 63);
      BuildRgbTables();
      ShowPoseActor(1, 128, 49, 0, 7, 1);
      SceneFadePending = 0;
      Sewer.origin = CameraX;
      // The pan that reaches this target runs after the switch during steps 1 and 2: the camera
      // moves +5 per call, so the 320 pixels take 64 calls.
      Sewer.target = CameraX + 320;
      SceneCounter = 0;
      SceneStep = 1;
      break;
    }
    case 1:
      if (SceneMessage(80)) {
        SceneStep = 2;
      }
      break;
    case 2:
      // Only waits here; the camera is moved by the block after the switch.
      if (CameraX >= Sewer.target) {
        SceneStep = 3;
      }
      break;
    case 3:
      // The camera pans back 5 per call while actor 1 moves +5 on screen, so its world position
      // (screen plus camera) stays put.
      if (CameraX <= Sewer.origin) {
        CameraX = Sewer.origin;
        // NPC 2 appears 78 pixels left of actor 1, at y -120 above the view, and drops in step 4.
        ShowNpcActor(2, CinematicActors.x[1] - 78, -120, 1, 1);
        PlaySound(85);
        SetActorPose(1, 36, 7, 1);
        SceneStep = 4;
      } else {
        CameraX -= 5;
        CinematicActors.x[1] += 5;
      }
      break;
    case 4:
      // Falls 3 per call until it is within 20 above actor 1. It isn't snapped, so it can stop up
      // to 2 past that line.
      if (CinematicActors.y[2] >= CinematicActors.y[1] - 20) {
        NpcCode(2, 0);
        // Zeroed for the SceneWait(15) of step 5.
        SceneCounter = 0;
        SceneStep = 5;
      } else {
        CinematicActors.y[2] += 3;
      }
      break;
    case 5:
      if (SceneWait(15)) {
        PlayMusic(13);
        NpcCode(2, 26);
        SceneStep = 6;
      }
      break;
    case 6:
      if (SceneMessage(81)) {
        SetActorPose(1, 37, 7, 0);
        NpcCode(2, 0);
        SceneStep = 7;
      }
      break;
    case 7:
      if (SceneMessage(82)) {
        PlayMusic(42);
        SceneStep = 8;
      }
      break;
    case 8:
      if (SceneMessage(83)) {
        SetActorPose(1, 32, 7, 0);
        SceneStep = 9;
      }
      break;
    case 9:
      if (SceneMessage(84)) {
        SceneStep = 10;
      }
      break;
    case 10:
      // The camera moves +5/+3 while both actors move -5/-3, so their world positions stay fixed
      // as the view slides. This stops once CameraX passes 1899.
      if (CameraX > 1899) {
        FireTrigger(228);
        SceneStep = 11;
      } else {
        CinematicActors.x[1] -= 5;
        CinematicActors.x[2] -= 5;
        CameraX += 5;
        CinematicActors.y[1] -= 3;
        CinematicActors.y[2] -= 3;
        CameraY += 3;
      }
      break;
    case 11:
      if (SceneMessage(85, 120)) {
        FireTrigger(228);
        SceneStep = 12;
      }
      break;
    case 12:
      if (SceneMessage(86, 120)) {
        SceneStep = 13;
      }
      break;
    case 13:
      // Undoes step 10 move for move, so after the same number of calls CameraX is back at the
      // origin and CameraY at its old value. If the origin already lay past 1899, neither step
      // moves anything.
      if (CameraX <= Sewer.origin) {
        SetActorPose(1, 15, 7, 1);
        SceneStep = 14;
      } else {
        CinematicActors.x[1] += 5;
        CinematicActors.x[2] += 5;
        CameraX -= 5;
        CinematicActors.y[1] += 3;
        CinematicActors.y[2] += 3;
        CameraY -= 3;
      }
      break;
    case 14:
      if (SceneMessage(87)) {
        NpcCode(2, 4);
        SceneStep = 15;
      }
      break;
    case 15:
      if (SceneMessage(88)) {
        StopMusic();
        // Actor 0 appears 25 right of NPC 2, at y -82 above the view, to drop onto it.
        ShowPoseActor(0, CinematicActors.x[2] + 25, -82, 3, 5, 0);
        PlayVoice(48);
        SceneStep = 16;
      }
      break;
    case 16:
      // Drops 5 and drifts 2 left per call until it is within 30 above NPC 2. fall is reset to -15
      // on every call, so the bounce starts with an upward speed of 15.
      if (CinematicActors.y[0] >= CinematicActors.y[2] - 30) {
        PlaySound(62);
        SceneStep = 17;
      } else {
        CinematicActors.y[0] += 5;
        CinematicActors.x[0] -= 2;
        Sewer.fall = -15;
      }
      break;
    case 17:
      // The bounce: gravity on every other frame, the toggle in the counter.
      SceneCounter = SceneCounter == 0 ? 1 : 0;
      CinematicActors.y[0] += Sewer.fall;
      // The speed grows only when the toggle is 1 and stops at 20. From -15 that is 35 increments,
      // roughly 70 calls. Each call moves by the speed before it grows.
      if (SceneCounter == 1 && Sewer.fall <= 19) {
        Sewer.fall++;
      }
      CinematicActors.x[0] -= 2;
      // The landing height is 38 below NPC 2. y is snapped there because one step of fall can
      // carry it past.
      if (CinematicActors.y[0] >= CinematicActors.y[2] + 38) {
        CinematicActors.y[0] = CinematicActors.y[2] + 38;
        SetActorPose(0, 0, 7, 1);
        SceneStep = 18;
      }
      break;
    case 18:
      // All three actors move +2 on screen and the camera -2, which keeps them fixed in the world,
      // until actor 0 passes x 59.
      if (CinematicActors.x[0] > 59) {
        SetActorPose(1, 0, 7, 0);
        CinematicActors.ActorDirection[2] = 0;
        NpcCode(2, 0);
        SceneStep = 19;
      } else {
        CinematicActors.x[0] += 2;
        CinematicActors.x[1] += 2;
        CinematicActors.x[2] += 2;
        CameraX -= 2;
      }
      break;
    case 19:
      if (SceneMessage(89)) {
        NpcCode(2, 1);
        SceneStep = 20;
      }
      break;
    case 20:
      // NPC 2 rises 10 per call until it is off the top. The new target then starts the slow pan
      // after the switch in steps 21 and 22.
      if (CinematicActors.y[2] <= -120) {
        SetActorPose(1, 37, 7, 0);
        Sewer.target = CameraX + 96;
        SceneStep = 21;
      } else {
        CinematicActors.y[2] -= 10;
      }
      break;
    case 21:
      // The pan below turns him to face them once the camera has arrived.
      SetActorPose(0, 1, 5, 1);
      if (SceneMessage(90)) {
        SceneStep = 22;
      }
      break;
    case 22:
      if (SceneMessage(91)) {
        SetActorPose(1, 7, 7, 0);
        SceneStep = 23;
      }
      break;
    case 23:
      if (SceneMessage(92)) {
        // Actor slot 4 enters at screen x 320, the right edge, at actor 1's height.
        ShowNpcActor(4, 320, CinematicActors.y[1], 1, 0);
        NpcCycleSpeed = 5;
        SceneStep = 24;
      }
      break;
    case 24:
      if (SceneMessage(93)) {
        SceneStep = 25;
      }
      break;
    case 25:
      // Comes in 4 per call until it is within 64 right of actor 1.
      if (CinematicActors.x[4] <= CinematicActors.x[1] + 64) {
        FoxCode(13, 0, 7);
        SceneStep = 26;
      } else {
        CinematicActors.x[4] -= 4;
      }
      break;
    case 26:
      if (SceneMessage(94)) {
        FoxCode(0, 0, 7);
        SceneStep = 27;
      }
      break;
    case 27:
      if (SceneMessage(95)) {
        FoxCode(1, 0, 3);
        PlayMusic(51);
        SceneStep = 28;
      }
      break;
    case 28:
      // Runs in 8 per call until it is within 32 of actor 0. Step 29 compares SceneCounter with
      // sprite record 140's frame, so this 6 decides whether the first call there counts as a new
      // frame.
      if (CinematicActors.x[4] <= CinematicActors.x[0] + 32) {
        FoxCode(3, 0, 20);
        SceneCounter = 6;
        SceneStep = 29;
      } else {
        CinematicActors.x[4] -= 8;
      }
      break;
    case 29:
      // Every new frame of the fox's tug is a yelp and a shove.
      if (SpriteRecords[140].frame != SceneCounter) {
        SceneCounter = static_cast<uint8_t>(SpriteRecords[140].frame);
        // All five voices 49 to 53 are stopped first. Then one of them, picked by Rand() % 5,
        // starts, so the yelps don't stack.
        for (uint8_t v = 49; v <= 53; v++) {
          StopVoice(v);
        }
        int32_t yelp = Rand() % 5;
        PlayVoice(static_cast<uint8_t>(49 + yelp));
        SetActorPose(0, 26, 7, 1);
        CinematicActors.x[1] += 2;
        CinematicActors.x[4] += 2;
        // On each new frame actor 0 slips 0 to 3 left, while actors 1 and 4 move +2 and the camera
        // -2.
        int32_t shove = Rand() % 4;
        CinematicActors.x[0] -= shove;
        CameraX -= 2;
      } else {
        SetActorPose(0, 19, 7, 1);
      }
      // Ends once actor 1's right side, x + 64, passes 319. Actor 0 is hidden and replaced by a
      // world object at its world position (screen plus camera), 11 lower.
      if (CinematicActors.x[1] + 64 > 319) {
        PlayVoice(0);
        HideActor(0);
        CreateObject(CinematicActors.x[0] + CameraX, CinematicActors.y[0] + CameraY + 11, 139, 229, 1);
        FoxCode(6, 0, 7);
        SceneCounter = 0;
        SceneStep = 30;
      }
      break;
    case 30:
      // Counter was zeroed on leaving step 29, so trigger 229 fires on the 15th call.
      SceneCounter++;
      if (SceneCounter > 14) {
        SceneCounter = 0;
        FireTrigger(229);
        SceneStep = 31;
      }
      break;
    case 31:
      // Pose 28 is reapplied on every call while message 96 is pending, and swapped for 29 once it
      // returns true.
      SetActorPose(1, 28, 7, 0);
      if (SceneMessage(96)) {
        SetActorPose(1, 29, 7, 0);
        SceneStep = 32;
      }
      break;
    case 32:
      SceneCounter++;
      // Another 15-call pause, counted from the reset in step 30.
      if (SceneCounter > 14) {
        SceneCounter = 0;
        SetActorPose(1, 18, 7, 0);
        FoxCode(37, 0, 7);
        SceneStep = 33;
      }
      break;
    case 33:
      if (SceneMessage(97)) {
        FoxCode(6, 1, 7);
        SceneStep = 34;
      }
      break;
    case 34:
      if (SceneMessage(98)) {
        SceneStep = 35;
      }
      break;
    case 35:
      if (SceneMessage(99)) {
        FoxCode(0, 0, 7);
        SceneStep = 36;
      }
      break;
    case 36:
      SetActorPose(1, 1, 5, 1);
      // Walks off right 3 per call, with the walking pose reapplied on each call.
      if (CinematicActors.x[1] > 319) {
        FoxCode(6, 0, 7);
        SceneStep = 37;
      } else {
        CinematicActors.x[1] += 3;
      }
      break;
    case 37:
      if (SceneMessage(100)) {
        SceneEndToMap(800);
      }
      break;
    default:
      break;
  }
  if (SceneStep == 1 || SceneStep == 2) {
    // Counting is capped at 25 and only starts once the target is reached. Step 4 zeroes the
    // counter again before it is used.
    if (SceneCounter <= 24) {
      if (CameraX < Sewer.target) {
        CameraX += 5;
        CinematicActors.x[1] -= 5;
      } else {
        SceneCounter++;
      }
    }
  } else if (SceneStep == 21 || SceneStep == 22) {
    // Slow pan of 2 per call toward the target set in step 20, 96 past the camera at that time,
    // which takes 48 calls. Actor 1 moves the opposite way to hold its place.
    if (CameraX < Sewer.target) {
      CameraX += 2;
      CinematicActors.x[1] -= 2;
    } else {
      SetActorPose(0, 0, 7, 1);
    }
  } else if (SceneStep == 29) {
    // During the tug, actor 4 closes in 5 per call while it is more than 48 right of actor 0;
    // otherwise it holds the tug code. Actor 0 is shoved left, so this keeps the two together.
    if (CinematicActors.x[4] > CinematicActors.x[0] + 48) {
      FoxCode(1, 0, 4);
      CinematicActors.x[4] -= 5;
    } else {
      FoxCode(3, 0, 20);
    }
  }
}

// ---- 702: the stranger reports ----

void Step0702() {
  // Shows NPC 2 for two messages. Map 801 is then entered fresh, so its step 0 plays the full
  // first part unless SceneResumeMarker is 0xFFFF.
  switch (SceneStep) {
    case 0:
      ShowNpcActor(2, 205, 65, 0, 0);
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(101)) {
        SceneStep = 2;
      }
      break;
    case 2:
      if (SceneMessage(109)) {
        SceneEndToMap(801);
      }
      break;
    default:
      break;
  }
}

// ---- 800: the fox's shack ----

void Step0800() {
  // Poses are swapped between messages. After the switch, actor 4 drifts right from step 1 on, so
  // it walks out during the talk.
  switch (SceneStep) {
    case 0:
      ShowPoseActor(1, 120, 70, 61, 7, 1);
      ShowPoseActor(0, 60, 90, 0, 7, 1);
      ShowNpcActor(4, 200, 70, 1, 1);
      NpcCycleSpeed = 5;
      BuildRgbTables();
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(102)) {
        SetActorPose(0, 19, 7, 1);
        SetActorPose(1, 0, 7, 0);
        PlayMusic(34);
        SceneStep = 2;
      }
      break;
    case 2:
      if (SceneMessage(103)) {
        SetActorPose(0, 0, 7, 1);
        SetActorPose(1, 37, 7, 0);
        SceneStep = 3;
      }
      break;
    case 3:
      if (SceneMessage(104)) {
        SetActorPose(0, 25, 7, 1);
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneMessage(105)) {
        SetActorPose(1, 38, 7, 0);
        SceneStep = 5;
      }
      break;
    case 5:
      if (SceneMessage(106)) {
        SetActorPose(1, 0, 7, 0);
        SceneStep = 6;
      }
      break;
    case 6:
      if (SceneMessage(107)) {
        SetActorPose(1, 29, 7, 0);
        SceneStep = 7;
      }
      break;
    case 7:
      if (SceneMessage(108)) {
        SceneEndToMap(702);
      }
      break;
    default:
      break;
  }
  // Held back during step 0, and stops once x is above 319. From 200 it reaches 320 after 40
  // calls.
  if (SceneStep != 0 && CinematicActors.x[4] <= 319) {
    CinematicActors.x[4] += 3;
  }
}

// ---- 801: the attack on the shack, in two parts ----

uint8_t Passes801;  // ten-frame passes of the collapse, then the blasts

// One piece of the roof: the arguments are drawn last to first.
void ThrowDebris() {
  // For non-negative Rand() results: mode is 0 to 4, vx is 6 down to 4, y is 30 down to 11, and x
  // is 0 to 6.
  int32_t mode = Rand() % 5;
  int32_t vx = 6 - Rand() % 3;
  int32_t y = 30 - Rand() % 20;
  int32_t x = Rand() % 7;
  SpawnProjectile(x, y, 131, vx, 1, mode);
}

// The second part's first step; on a resume the flag stays as it was.
void Resume801(bool clearFlag) {
  // true when reached from step 17 after the level-play stretch, false on the marker path of step
  // 0.
  if (clearFlag) {
    ContinueFlag = 0;
  }
  // NPC 2 is redrawn at the spot that step 16 saved.
  ShowNpcActor(2, SceneResumeX, SceneResumeY, 12, 1);
  // Actor 0 stands at the player's current screen position.
  ShowPoseActor(0, PlayerScreenX, PlayerScreenY, 0, 7, 1);
  FireTrigger(225);
  // Jumps straight to step 18. The block after the switch already sees 18 on this same call, so
  // actor 0 starts walking at once.
  SceneStep = 18;
}

void Step0801() {
  switch (SceneStep) {
    case 0:
      // 0xFFFF marks an entry into the second part. It is cleared so that a later entry plays the
      // first part.
      if (SceneResumeMarker == 0xFFFF) {
        SceneResumeMarker = 0;
        SceneFadePending = 0;
        Resume801(false);
        break;
      }
      ShowPoseActor(1, 120, 70, 29, 7, 0);
      ShowPoseActor(0, 60, 90, 0, 7, 1);
      BuildRgbTables();
      // Zeroed for the ten collapse passes of step 4.
      Passes801 = 0;
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(110)) {
        SceneCounter = 0;
        PlaySound(85);
        StopMusic();
        SceneStep = 2;
      }
      break;
    case 2:
      // Two beats in one step: at 20 both poses change, and at 60 the counter restarts and the
      // step ends.
      SceneCounter++;
      if (SceneCounter == 20) {
        SetActorPose(0, 0, 7, 0);
        SetActorPose(1, 0, 7, 0);
      } else if (SceneCounter == 60) {
        StopSound(85);
        PlaySound(30);
        SceneCounter = 0;
        SceneStep = 3;
      }
      break;
    case 3:
      SceneCounter++;
      if (SceneCounter == 30) {
        SetActorPose(0, 5, 7, 0);
        SetActorPose(1, 5, 7, 0);
        PlayVoice(12);
      } else if (SceneCounter == 60) {
        SceneCounter = 0;
        PlaySound(6);
        PlaySoundLoop(107);
        SceneStep = 4;
      }
      break;
    case 4:
      // Every 10 calls, three pieces are thrown. The tenth pass, after 100 calls, swaps the
      // sounds, creates object 143 and ends the loop.
      SceneCounter++;
      if (SceneCounter >= 10) {
        SceneCounter = 0;
        Passes801++;
        for (int i = 0; i < 3; i++) {
          ThrowDebris();
        }
        if (Passes801 == 10) {
          StopSound(107);
          PlaySound(102);
          PlaySound(117);
          CreateObject(0, 0, 143, 0, 0);
          SceneStep = 5;
        }
      }
      break;
    case 5:
      // A burst of 15 more pieces in a single call, then NPC 2 enters from x -120.
      for (int i = 0; i < 15; i++) {
        ThrowDebris();
      }
      ShowNpcActor(2, -120, 0, 3, 1);
      PlaySound(6);
      SceneStep = 6;
      break;
    case 6:
      // Slides in 5 per call; from -120 it takes 24 calls to reach 0.
      if (CinematicActors.x[2] >= 0) {
        NpcCode(2, 1);
        PlayMusic(13);
        PlaySound(85);
        PlayVoice(0);
        PlayVoice(2);
        SetActorPose(0, 19, 7, 0);
        SetActorPose(1, 37, 7, 0);
        SceneStep = 7;
      } else {
        CinematicActors.x[2] += 5;
      }
      break;
    case 7:
      // Descends 3 per call and is snapped to actor 1's y.
      if (CinematicActors.y[2] >= CinematicActors.y[1]) {
        CinematicActors.y[2] = CinematicActors.y[1];
        NpcCode(2, 0);
        SceneStep = 8;
      } else {
        CinematicActors.y[2] += 3;
      }
      break;
    case 8:
      if (SceneMessage(111)) {
        ShowNpcActor(4, 320, CinematicActors.y[1], 1, 0);
        NpcCycleSpeed = 4;
        SceneStep = 9;
      }
      break;
    case 9:
      // From 320 down to 200 at 5 per call takes 24 calls and lands exactly on 200.
      if (CinematicActors.x[4] <= 200) {
        FoxCode(6, 0, 7);
        SceneStep = 10;
      } else {
        CinematicActors.x[4] -= 5;
      }
      break;
    case 10:
      if (SceneMessage(112)) {
        FoxCode(18, 0, 7);
        SceneStep = 11;
      }
      break;
    case 11:
      if (SceneMessage(113)) {
        FoxCode(37, 1, 7);
        SetActorPose(1, 18, 7, 1);
        SetActorPose(0, 0, 7, 1);
        SceneStep = 12;
      }
      break;
    case 12:
      if (SceneMessage(114)) {
        SceneStep = 13;
      }
      break;
    case 13:
      if (SceneMessage(115)) {
        FoxCode(1, 1, 4);
        SetActorPose(1, 1, 4, 1);
        PlayVoice(54);
        SceneStep = 14;
      }
      break;
    case 14:
      // ScriptCue is raised by the block after the switch once actor 1 has walked past 319.
      if (ScriptCue) {
        SceneStep = 15;
      }
      break;
    case 15:
      if (SceneMessage(116)) {
        SceneStep = 16;
      }
      break;
    case 16:
      // Level play continues this map; the gunship brings us back.
      ContinueFlag = -1;
      // The NPC's screen spot is saved so Resume801 can redraw it.
      SceneResumeX = CinematicActors.x[2];
      SceneResumeY = CinematicActors.y[2];
      // Set to 17 before SceneReturn(3), so that the next call into this scene runs step 17.
      SceneStep = 17;
      SceneReturn(3);
      break;
    case 17:
      Resume801(true);
      break;
    case 18:
      if (SceneMessage(117)) {
        PlaySound(46);
        SceneStep = 19;
      }
      break;
    case 19:
      HideActor(2);
      PlayMusic(33);
      // Trigger 225 fires in Resume801 and again in steps 19, 20 and 21.
      FireTrigger(225);
      SceneStep = 20;
      break;
    case 20:
      if (SceneMessage(118)) {
        SetActorPose(0, 0, 7, 1);
        FireTrigger(225);
        SceneStep = 21;
      }
      break;
    case 21:
      if (SceneMessage(119)) {
        SetActorPose(0, 19, 7, 1);
        FireTrigger(225);
        FireTrigger(130);
        PlayMusic(51);
        // Zeroed for the blast passes, which the block after the switch counts during step 22.
        Passes801 = 0;
        SceneStep = 22;
      }
      break;
    case 22:
      // Has no work in the switch. The block after it counts the passes and moves the scene to
      // step 23.
      break;
    case 23:
      if (SceneMessage(120)) {
        FireTrigger(135);
        SceneStep = 24;
      }
      break;
    case 24:
      if (SceneMessage(305)) {
        SceneEndToMap(802);
      }
      break;
    default:
      break;
  }
  if (SceneStep >= 14 && SceneStep <= 16) {
    if (CinematicActors.x[4] <= 319) {
      CinematicActors.x[4] += 3;
    }
    if (CinematicActors.x[1] <= 319) {
      CinematicActors.x[1] += 3;
    }
    // The cue is set on every call once actor 1 is past 319.
    if (CinematicActors.x[1] > 319) {
      ScriptCue = -1;
    }
  } else if (SceneStep == 18 || SceneStep == 19) {
    // Actor 0 walks left 5 per call until it is at x 80 or less, then stands. This runs only in
    // steps 18 and 19.
    if (CinematicActors.x[0] > 80) {
      SetActorPose(0, 1, 5, 0);
      CinematicActors.x[0] -= 5;
    } else {
      SetActorPose(0, 5, 7, 1);
    }
  } else if (SceneStep >= 22) {
    // From step 22 on, every fifth call spawns three effects at each of two settings. Passes are
    // counted only in step 22; the fifth pass, about 25 calls in, moves the scene to 23, and later
    // steps keep spawning.
    SceneCounter++;
    if (SceneCounter > 4) {
      SceneCounter = 0;
      if (SceneStep == 22) {
        Passes801++;
        if (Passes801 > 4) {
          SceneStep = 23;
        }
      }
      for (int i = 0; i < 3; i++) {
        SpawnEffect(320, 0, 29, 320, 1);
      }
      for (int i = 0; i < 3; i++) {
        SpawnEffect(432, 0, 29, 96, 100);
      }
    }
  }
}

// ---- 802: away to the bridge ----

void Step0802() {
  // Actor 4 leaves to the right at 3 per call and is hidden once past 319. Message 125 then leads
  // to map 300.
  switch (SceneStep) {
    case 0:
      ShowPoseActor(1, 150, 70, 16, 7, 0);
      ShowNpcActor(4, 200, 70, 6, 0);
      NpcCycleSpeed = 7;
      BuildRgbTables();
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(124)) {
        FoxCode(1, 1, 5);
        SceneStep = 2;
      }
      break;
    case 2:
      if (CinematicActors.x[4] > 319) {
        HideActor(4);
        SceneStep = 3;
      } else {
        CinematicActors.x[4] += 3;
      }
      break;
    case 3:
      if (SceneMessage(125)) {
        SceneEndToMap(300);
      }
      break;
    default:
      break;
  }
}

// ---- 703: the thing in the ice (never ends) ----

void Step0703() {
  // Runs messages, fires trigger 44 and waits on ScriptCue, which this function never sets. It
  // then sits at step 8, handled only by the default case.
  switch (SceneStep) {
    case 0:
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(127)) {
        SceneStep = 2;
      }
      break;
    case 2:
      if (SceneMessage(128)) {
        FireTrigger(44);
        SceneStep = 3;
      }
      break;
    case 3:
      if (ScriptCue) {
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneMessage(129)) {
        SceneStep = 5;
      }
      break;
    case 5:
      // Passes straight to step 6, which takes one call.
      SceneStep = 6;
      break;
    case 6:
      if (SceneMessage(130)) {
        SceneStep = 7;
      }
      break;
    case 7:
      if (SceneMessage(251)) {
        SceneStep = 8;
      }
      break;
    default:
      // Holds: only the debug exit leaves this scene.
      break;
  }
}

// ---- 803: a rest in the snow ----

void Step0803() {
  switch (SceneStep) {
    case 0:
      ShowNpcActor(4, 200, 79, 6, 0);
      NpcCycleSpeed = 7;
      ShowPoseActor(1, 90, 79, 28, 7, 1);
      BuildRgbTables();
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(132)) {
        FoxCode(18, 1, 7);
        SceneStep = 2;
      }
      break;
    case 2:
      if (SceneMessage(133)) {
        FoxCode(6, 0, 7);
        SceneStep = 3;
      }
      break;
    case 3:
      if (SceneMessage(134)) {
        SceneCounter = 0;
        SetActorPose(1, 27, 7, 1);
        SceneStep = 4;
      }
      break;
    case 4:
      // The counter was zeroed in step 3 for this wait.
      if (SceneWait(50)) {
        StopMusic();
        SceneStep = 5;
      }
      break;
    case 5:
      if (SceneMessage(135)) {
        SceneCounter = 0;
        SceneStep = 6;
      }
      break;
    case 6:
      // Counted from the reset in step 5: voice 48 at call 25, the pose change at 85.
      SceneCounter++;
      if (SceneCounter == 25) {
        PlayVoice(48);
      } else if (SceneCounter == 85) {
        SetActorPose(1, 39, 7, 0);
        FoxCode(37, 1, 7);
        SceneStep = 7;
      }
      break;
    case 7:
      if (SceneMessage(136)) {
        SceneCounter = 0;
        // Actor 0 enters from x -50, 20 below actor 1. Step 8 walks it 5 per call, and it passes
        // 19 after 14 calls, at x 20.
        ShowPoseActor(0, -50, CinematicActors.y[1] + 20, 2, 3, 1);
        PlayMusic(4);
        SceneStep = 8;
      }
      break;
    case 8:
      if (CinematicActors.x[0] > 19) {
        SetActorPose(0, 39, 7, 1);
        SceneStep = 9;
      } else {
        CinematicActors.x[0] += 5;
      }
      break;
    case 9:
      if (SceneMessage(137)) {
        SceneEndToMap(804);
      }
      break;
    default:
      break;
  }
}

// ---- 804: the fox keeps watch ----

void Step0804() {
  switch (SceneStep) {
    case 0:
      ShowNpcActor(4, 200, 59, 6, 0);
      NpcCycleSpeed = 7;
      // Actor 1 takes actor 4's y and actor 0 sits 20 below actor 1, so these calls must stay in
      // this order.
      ShowPoseActor(1, 120, CinematicActors.y[4], 41, 7, 0);
      ShowPoseActor(0, 20, CinematicActors.y[1] + 20, 40, 7, 1);
      BuildRgbTables();
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(138)) {
        FoxCode(42, 0, 7);
        SceneStep = 2;
      }
      break;
    case 2:
      if (SceneMessage(139)) {
        SetActorPose(0, 0, 7, 1);
        SetActorPose(1, 38, 7, 1);
        SceneStep = 3;
      }
      break;
    case 3:
      if (SceneMessage(140)) {
        SetActorPose(1, 61, 7, 1);
        FoxCode(1, 1, 5);
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneMessage(141)) {
        SetActorPose(0, 40, 7, 1);
        PlayVoice(81);
        SceneStep = 5;
      }
      break;
    case 5:
      FadeSpeed = 1;
      SceneRest(1000);
      SceneEndToMap(704);
      break;
    default:
      break;
  }
  // From step 4, actor 4 walks off right 3 per call. Once it is past 319, HideActor is called on
  // every later call.
  if (SceneStep >= 4) {
    if (CinematicActors.x[4] <= 319) {
      CinematicActors.x[4] += 3;
    } else {
      HideActor(4);
    }
  }
}

// ---- 704: the stranger's orders ----

void Step0704() {
  switch (SceneStep) {
    case 0:
      ShowNpcActor(2, 100, 55, 0, 0);
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(143)) {
        SceneEndToMap(805);
      }
      break;
    default:
      break;
  }
}

// ---- 805: the fox is taken ----

struct NightState {
  int32_t cameraY;  // where the camera stood when the scene began
  int32_t jump;     // the stranger's jump speed
  PALETTE dark;     // dimmed step by step to black at the end
};

// Shared by the steps of Step0805; its fields are filled in step 0, except jump, which step 6
// sets.
NightState Night;

void Step0805() {
  switch (SceneStep) {
    case 0:
      Night.cameraY = CameraY;
      // Night.dark is faded to black in step 12. SceneWorkPalette keeps the original colours for
      // step 13 to reinstall before map 806.
      memcpy(Night.dark, InstalledPalette, sizeof(PALETTE));
      memcpy(SceneWorkPalette, InstalledPalette, sizeof(PALETTE));
      ShowNpcActor(4, 200, 79, 6, 0);
      NpcCycleSpeed = 7;
      BuildRgbTables();
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(142)) {
        SceneStep = 2;
      }
      break;
    case 2:
      // Needs a start above 0: the clamp would hold the camera at 0 - 1.
      CinematicActors.y[4] += 1;
      CameraY -= 1;
      if (CameraY == 0) {
        // NPC 2 appears above the view at y -120, keeping the direction its slot already had.
        ShowNpcActor(2, 150, -120, 4, CinematicActors.ActorDirection[2]);
        SceneStep = 3;
      }
      break;
    case 3:
      // Set to 128 on each call of step 3. Step 5 winds it back 8 per call, so it reaches 0 after
      // 16 calls.
      SpriteRecords[74].angle = 128;
      CinematicActors.y[2] += 1;
      // Descends 1 per call and needs y to hit -30 exactly; from -120 that takes 90 calls.
      if (CinematicActors.y[2] == -30) {
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneMessage(144, 110)) {
        SceneStep = 5;
      }
      break;
    case 5:
      if (SpriteRecords[74].angle > 0) {
        SpriteRecords[74].angle -= 8;
        // Each call of the wind-back lowers NPC 2 by 3 and nudges it 1 toward actor 4 while it is
        // left of it.
        CinematicActors.y[2] += 3;
        if (CinematicActors.x[2] < CinematicActors.x[4]) {
          CinematicActors.x[2] += 1;
        }
      } else {
        PlaySound(6);
        PlayMusic(13);
        NpcCode(2, 3);
        SceneStep = 6;
      }
      break;
    case 6:
      // The camera moves back down 5 per call until it is within 32 of its start. It isn't
      // snapped, so it stops anywhere from 32 to 28 short.
      if (CameraY >= Night.cameraY - 32) {
        PlaySound(26);
        FoxCode(43, 0, 7);
        // jump grows by one before each add, so y changes by -9, -8 and so on up to +14. That is
        // 24 calls, netting 60 down and 120 left.
        Night.jump = -10;
        SceneStep = 7;
      } else {
        CameraY += 5;
        CinematicActors.y[4] -= 5;
      }
      break;
    case 7:
      if (Night.jump <= 13) {
        Night.jump++;
        CinematicActors.y[2] += Night.jump;
        CinematicActors.x[2] -= 5;
      } else {
        SceneStep = 8;
      }
      break;
    case 8:
      // Step 6 left the camera at most 32 short, so steps of 1 reach Night.cameraY exactly.
      if (CameraY >= Night.cameraY) {
        NpcCode(2, 0);
        CinematicActors.ActorDirection[2] = 1;
        FireTrigger(10);
        SceneStep = 9;
      } else {
        CameraY += 1;
        CinematicActors.y[4] -= 1;
      }
      break;
    case 9:
      // ScriptCue isn't set in this function.
      if (ScriptCue) {
        SceneStep = 10;
      }
      break;
    case 10:
      if (SceneMessage(145)) {
        FoxCode(7, 0, 10);
        SceneStep = 11;
      }
      break;
    case 11:
      if (SceneMessage(146)) {
        NpcCode(2, 1);
        FireTrigger(10);
        SceneStep = 12;
      }
      break;
    case 12:
      // Every component reaches 0 within 63 frames.
      CinematicActors.x[2] += 2;
      for (int i = 0; i < PAL_SIZE; i++) {
        RGB& c = Night.dark[i];
        c.r = static_cast<unsigned char>(c.r != 0 ? c.r - 1 : 0);
        c.g = static_cast<unsigned char>(c.g != 0 ? c.g - 1 : 0);
        c.b = static_cast<unsigned char>(c.b != 0 ? c.b - 1 : 0);
      }
      InstallPalette(Night.dark);
      // Only entry 255 is tested to decide that the fade is done.
      if (Night.dark[255].r == 0 && Night.dark[255].g == 0 && Night.dark[255].b == 0) {
        SceneStep = 13;
      }
      break;
    case 13:
      clear_to_color(screen, 0);
      InstallPalette(SceneWorkPalette);
      SceneEndToMap(806);
      break;
    default:
      break;
  }
}

// ---- 806: after him ----

void Step0806() {
  // Steps run out of numeric order: 2 goes to 11, 11 back to 3, and 6 skips to 8. Step 7 has no
  // case.
  switch (SceneStep) {
    case 0:
      ShowPoseActor(1, 120, 59, 61, 7, 1);
      ShowPoseActor(0, 20, CinematicActors.y[1] + 20, 0, 7, 1);
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(147)) {
        SetActorPose(1, 0, 7, 0);
        SceneStep = 2;
      }
      break;
    case 2:
      if (SceneMessage(148)) {
        PlayMusic(59);
        SceneStep = 11;
      }
      break;
    case 11:
      if (SceneMessage(155)) {
        SetActorPose(0, 39, 7, 1);
        SceneStep = 3;
      }
      break;
    case 3:
      if (SceneMessage(149)) {
        PlayMusic(34);
        SetActorPose(0, 0, 7, 1);
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneMessage(150)) {
        SetActorPose(1, 32, 7, 1);
        SceneStep = 5;
      }
      break;
    case 5:
      if (SceneMessage(151)) {
        SetActorPose(0, 25, 7, 1);
        SceneStep = 6;
      }
      break;
    case 6:
      if (SceneMessage(152)) {
        SetActorPose(1, 0, 7, 0);
        SceneStep = 8;
      }
      break;
    case 8:
      if (SceneMessage(153)) {
        SetActorPose(0, 2, 2, 1);
        SceneStep = 9;
      }
      break;
    case 9:
      // Actor 0 runs off right 7 per call.
      if (CinematicActors.x[0] > 319) {
        SceneStep = 10;
      } else {
        CinematicActors.x[0] += 7;
      }
      // She turns to watch him go.
      if (CinematicActors.x[0] + 40 > CinematicActors.x[1] + 32) {
        // True once x0 exceeds x1 - 8. The pose is then set again on each later call of the step.
        SetActorPose(1, 0, 7, 1);
      }
      break;
    case 10:
      SceneEndToMap(1300);
      break;
    default:
      break;
  }
}

}  // namespace

// The step function is the first field. Scenes 801, 703 and 704 carry -1 in the second field, and
// every entry here uses 0 and nullptr for the last two.
const SceneDef kScene0700 = {Step0700, 1, 0, nullptr};
const SceneDef kScene0701 = {Step0701, 1, 0, nullptr};
const SceneDef kScene0101 = {Step0101, 2, 0, nullptr};
const SceneDef kScene0702 = {Step0702, 2, 0, nullptr};
const SceneDef kScene0800 = {Step0800, 2, 0, nullptr};
const SceneDef kScene0801 = {Step0801, -1, 0, nullptr};
const SceneDef kScene0802 = {Step0802, 3, 0, nullptr};
const SceneDef kScene0703 = {Step0703, -1, 0, nullptr};
const SceneDef kScene0803 = {Step0803, 4, 0, nullptr};
const SceneDef kScene0804 = {Step0804, 4, 0, nullptr};
const SceneDef kScene0704 = {Step0704, -1, 0, nullptr};
const SceneDef kScene0805 = {Step0805, 4, 0, nullptr};
const SceneDef kScene0806 = {Step0806, 4, 0, nullptr};
