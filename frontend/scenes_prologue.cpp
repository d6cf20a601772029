// The scenes of the prologue: the chain of cinematic maps from the ship's
// return (2700) through the tower (200-206) and the fall (210-212) to the
// first playable level, map 100.
#include <string.h>

#include "frontend/cinematic.h"
#include "frontend/scenes.h"
#include "level/effects.h"
#include "level/levelpalette.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/triggers.h"
#include "media/background.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "objects/objs.h"
#include "platform/timer.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/random.h"

namespace {

// "A2 code c": the action code alone.
// ---- Shared effects of the tower scenes ----

// Blue of entry 194 breathing up and down, one step every 4th frame.
struct PalettePulse {
  // The value last installed into palette entry 194; StepPulse changes only its blue component.
  RGB colour;
  // Counts calls since the last colour step; it climbs to 4 and is reset, so one call in four
  // changes the colour.
  uint8_t counter;
  // Direction flag: 0 while blue climbs, 1 while it falls.
  uint8_t falling;
};

// Starts the pulse black and rising, and installs that black at once so entry 194 matches the
// state before the first StepPulse.
void ResetPulse(PalettePulse* p) {
  p->colour = RGB{0, 0, 0, 0};
  p->counter = 0;
  p->falling = 0;
  InstallColour(194, p->colour);
}

// Called once per frame. Only every 4th call moves blue by one, so a climb from 0 to 63 takes 63
// steps (252 frames) and the fall back to 0 the same, giving a full cycle of 504 frames.
void StepPulse(PalettePulse* p) {
  p->counter++;
  if (p->counter < 4) {
    return;
  }
  p->counter = 0;
  // The flag flips at the two ends, 63 and 0, which keeps blue inside 0..63.
  if (!p->falling) {
    p->colour.b++;
    if (p->colour.b >= 63) {
      p->falling = 1;
    }
  } else {
    p->colour.b--;
    if (p->colour.b == 0) {
      p->falling = 0;
    }
  }
  InstallColour(194, p->colour);
}

// The rumble: random thuds and the flash overlay shaken between two x.
void StepQuake(uint8_t* counter, int32_t x1, int32_t x2, int32_t y) {
  *counter = static_cast<uint8_t>((*counter + 1) & 3);
  // On average one frame in five plays a thud, sound 46 or 47, chosen at random.
  if (Rand() % 5 == 0) {
    uint8_t which = static_cast<uint8_t>(Rand() % 2);
    PlaySound(static_cast<uint8_t>(46 + which));
  }
  OverlayY = y;
  // The counter cycles 0,1,2,3, so the overlay stays two frames at each x: with map 204's call, x
  // runs 16,16,106,106.
  OverlayX = *counter <= 1 ? x1 : x2;
}

// Palette bytes above 63 are kept raw; the 6-bit palette shows their low bits.
void StepLightning(uint8_t* toggle) {
  *toggle ^= 1;
  // The toggle flips on each call, so every other frame puts both entries back to their rest
  // colours, undoing any flash from the frame before.
  if (*toggle == 0) {
    InstallColour(229, RGB{128, 160, 176, 0});
    InstallColour(194, RGB{0, 0, 0, 0});
    return;
  }
  // On the flash frames only about one in ten actually flashes; the others leave the rest colours
  // from the previous frame.
  if (Rand() % 10 != 0) {
    return;
  }
  // One draw for all three components: a grey.
  uint8_t grey = static_cast<uint8_t>(200 + Rand() % 56);
  // The grey lies in 200..255.
  InstallColour(194, RGB{grey, grey, grey, 0});
  InstallColour(229, RGB{255, 255, 0, 0});
  uint8_t which = static_cast<uint8_t>(Rand() % 2);
  // Each flash also plays thunder, sound 43 or 44.
  PlaySound(static_cast<uint8_t>(43 + which));
}

// Each component of 'by' or less becomes 0, the others are lowered by 'by'.
void Darken(const RGB* from, RGB* to, int by) {
  for (int i = 0; i < PAL_SIZE; i++) {
    // The test comes before the subtraction, so the unsigned value never wraps: with 'by' 24, 30
    // gives 6 and 20 gives 0.
    to[i].r = static_cast<unsigned char>(from[i].r <= by ? 0 : from[i].r - by);
    to[i].g = static_cast<unsigned char>(from[i].g <= by ? 0 : from[i].g - by);
    to[i].b = static_cast<unsigned char>(from[i].b <= by ? 0 : from[i].b - by);
    to[i].filler = from[i].filler;
  }
}

// Used on entry 0 as the end test of the brightening loops in maps 205 and 212.
bool IsWhite(const RGB& c) {
  return c.r == 63 && c.g == 63 && c.b == 63;
}

// ---- 2700: the ship comes home ----

void Step2700() {
  switch (SceneStep) {
    case 0:
      FireTrigger(10);
      FireTrigger(44);
      SceneStep = 1;
      break;
    case 1:
      // The camera pans diagonally, 4 right and 1 down per frame, until it reaches the map's lower
      // camera limit.
      if (CameraY >= CameraLimits.maxY) {
        SceneStep = 2;
      } else {
        CameraX += 4;
        CameraY += 1;
      }
      break;
    case 2:
      // The map changes only once SceneMessage(317) returns true.
      if (SceneMessage(317)) {
        SceneEndToMap(2701);
      }
      break;
    default:
      break;
  }
}

// ---- 2701: the landing ----

void Step2701() {
  switch (SceneStep) {
    case 0:
      // Actor 0 is placed where the player is on screen.
      ShowPoseActor(0, PlayerScreenX, PlayerScreenY, 1, 4, 1);
      SceneStep = 1;
      break;
    case 1:
      // The camera scrolls 3 per frame until x passes 2994; music 4 starts on the frame the pan
      // ends.
      if (CameraX > 2994) {
        FireTrigger(212);
        SetActorPose(0, 25, 7, 1);
        PlayMusic(4);
        SceneStep = 2;
      } else {
        CameraX += 3;
      }
      break;
    case 2:
      if (SceneMessage(318)) {
        PlaySound(72);
        SceneEndToMap(200);
      }
      break;
    default:
      break;
  }
}

// ---- 200: the gardens ----

void Step0200() {
  switch (SceneStep) {
    case 0:
      // The camera is placed at the origin when the scene begins.
      CameraX = 0;
      CameraY = 0;
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(0)) {
        // Actor 0 appears only after message 0, starting left of the screen at x -40.
        ShowPoseActor(0, -40, 120, 2, 5, 1);
        SceneStep = 2;
      }
      break;
    case 2:
      // The walk-in has two speeds: 15 per frame until x passes 99, then 5 until it passes 139.
      // From -40 that is 10 frames to x 110, then 6 more to 140.
      if (CinematicActors.x[0] > 99) {
        PlaySound(2);
        SetActorPose(0, 1, 5, 1);
        SceneStep = 3;
      } else {
        CinematicActors.x[0] += 15;
      }
      break;
    case 3:
      if (CinematicActors.x[0] > 139) {
        SetActorPose(0, 0, 7, 1);
        FireTrigger(229);
        SceneStep = 4;
      } else {
        CinematicActors.x[0] += 5;
      }
      break;
    case 4:
      if (SceneMessage(1)) {
        SceneStep = 5;
      }
      break;
    case 5:
      if (SceneMessage(2)) {
        // Actor 1 comes in from x 400, moving 5 left and 1 down per frame; reaching 270 takes 26
        // frames and brings y from 50 to 76.
        ShowPoseActor(1, 400, 50, 1, 5, 0);
        SceneStep = 6;
      }
      break;
    case 6:
      if (CinematicActors.x[1] <= 270) {
        SetActorPose(1, 0, 7, 0);
        SetActorPose(0, 24, 7, 1);
        SceneStep = 7;
      } else {
        CinematicActors.x[1] -= 5;
        CinematicActors.y[1] += 1;
      }
      break;
    case 7:
      if (SceneMessage(3)) {
        FireTrigger(229);
        SceneStep = 8;
      }
      break;
    case 8:
      if (SceneMessage(4)) {
        StartMusicFade();
        SetActorPose(0, 0, 7, 1);
        FireTrigger(229);
        SceneStep = 9;
      }
      break;
    case 9:
      // The tower's song must really be playing before it is talked about.
      if (MidiPos < 0) {
        // After the fade started in step 8, PlayMusic(69) is retried on every frame that MidiPos
        // stays negative; the message then waits until CurrentMusic reports 69.
        PlayMusic(69);
      }
      if (CurrentMusic == 69 && SceneMessage(5)) {
        FireTrigger(229);
        SceneStep = 10;
      }
      break;
    case 10:
      if (SceneMessage(6)) {
        FireTrigger(229);
        SceneStep = 11;
      }
      break;
    case 11:
      if (SceneMessage(7)) {
        FireTrigger(229);
        SetActorPose(1, 1, 5, 1);
        SetActorPose(0, 1, 5, 1);
        StartMusicFade();
        SceneStep = 12;
      }
      break;
    case 12:
      // Each walks until past the right edge; both must be out.
      if (CinematicActors.x[0] <= 319) {
        CinematicActors.x[0] += 10;
      }
      if (CinematicActors.x[1] <= 319) {
        CinematicActors.x[1] += 5;
      }
      if (CinematicActors.x[0] > 319 && CinematicActors.x[1] > 319) {
        // Once both are out, they are placed again to the right, at x 450 and 400, for the camera
        // pan.
        ShowPoseActor(0, 450, 80, 0, 7, 0);
        ShowPoseActor(1, 400, 60, 0, 7, 1);
        SceneStep = 13;
      }
      break;
    case 13:
      // The camera moves 2 right while both actors move 2 left on screen, so they keep their place
      // in the map; from x 0 the pan takes 160 frames.
      if (CameraX > 319) {
        PlayMusic(34);
        SceneStep = 14;
      } else {
        CameraX += 2;
        CinematicActors.x[0] -= 2;
        CinematicActors.x[1] -= 2;
      }
      break;
    case 14:
    case 15:
    case 16:
      // Steps 14, 15 and 16 show messages 8, 9 and 10 in turn.
      if (SceneMessage(8 + SceneStep - 14)) {
        SceneStep++;
      }
      break;
    case 17:
      SceneEndToMap(201);
      break;
    default:
      break;
  }
}

// ---- 201: inside the tower ----

PalettePulse Pulse201;
// Second argument given to every SceneMessage call of map 201.
constexpr int32_t kBoxRow201 = 115;

void Step0201() {
  switch (SceneStep) {
    case 0:
      CameraX = 0;
      CameraY = 0;
      // The pulse is reset so entry 194 starts black each time the scene starts.
      ResetPulse(&Pulse201);
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(12, kBoxRow201)) {
        FireTrigger(10);
        SceneStep = 2;
      }
      break;
    case 2:
    case 3:
      // Steps 2 and 3 show messages 13 and 14, each followed by trigger 44.
      if (SceneMessage(11 + SceneStep, kBoxRow201)) {
        FireTrigger(44);
        SceneStep++;
      }
      break;
    case 4:
    case 5:
    case 6:
      // Steps 4, 5 and 6 show messages 15, 16 and 17.
      if (SceneMessage(SceneStep + 11, kBoxRow201)) {
        SceneStep++;
      }
      break;
    case 7:
      if (SceneMessage(18, kBoxRow201)) {
        PlaySound(17);
        SceneStep = 8;
      }
      break;
    case 8:
      if (SceneWait(25)) {
        FireTrigger(10);
        SceneStep = 9;
      }
      break;
    case 9:
      if (SceneMessage(19, kBoxRow201)) {
        FireTrigger(10);
        FireTrigger(44);
        SceneStep = 10;
      }
      break;
    case 10:
      // Waits until ScriptCue becomes non-zero; nothing in this function sets it.
      if (ScriptCue) {
        SceneStep = 11;
      }
      break;
    case 11:
      if (SceneMessage(20, kBoxRow201)) {
        SceneStep = 12;
      }
      break;
    case 12:
      SceneEndToMap(202);
      break;
    default:
      break;
  }
  // After the switch, so the pulse advances on every frame of every step, including the frame the
  // scene ends.
  StepPulse(&Pulse201);
}

// ---- 202: the service hall ----

void Step0202() {
  switch (SceneStep) {
    case 0:
      CameraX = 0;
      CameraY = 0;
      // Both actors start left of the screen, actor 0 trailing actor 1 by 70.
      ShowPoseActor(0, -150, 100, 2, 5, 1);
      ShowPoseActor(1, -80, 80, 1, 5, 1);
      SceneStep = 1;
      break;
    case 1:
      // Both walk 5 per frame until actor 1 passes 123: from -80 that takes 41 frames, leaving
      // actor 1 at 125 and actor 0 at 55.
      if (CinematicActors.x[1] > 123) {
        SceneStep = 2;
      } else {
        CinematicActors.x[0] += 5;
        CinematicActors.x[1] += 5;
      }
      break;
    case 2:
      // The camera pans at 5 per frame until it passes 449, then at 2 per frame until it passes
      // 619; the actors' screen positions are not adjusted meanwhile.
      if (CameraX > 449) {
        SetActorPose(0, 1, 4, 1);
        SetActorPose(1, 1, 5, 1);
        SceneStep = 3;
      } else {
        CameraX += 5;
      }
      break;
    case 3:
      if (CameraX > 619) {
        SceneStep = 4;
      } else {
        CameraX += 2;
      }
      break;
    case 4:
      if (CinematicActors.x[1] > 223) {
        SetActorPose(0, 25, 7, 1);
        SetActorPose(1, 25, 5, 1);
        SceneStep = 5;
      } else {
        CinematicActors.x[0] += 2;
        CinematicActors.x[1] += 2;
      }
      break;
    case 5:
      if (SceneMessage(21)) {
        SceneStep = 6;
      }
      break;
    case 6:
      // Step 6 runs once: it stages both actors and the camera anew at y 280, calls FadeOutClear
      // and sets SceneFadePending to -1 before the second walk.
      ShowPoseActor(0, -80, 86, 1, 5, 1);
      ShowPoseActor(1, -140, 66, 1, 5, 1);
      CameraX = 0;
      CameraY = 280;
      FadeOutClear();
      SceneFadePending = -1;
      SceneStep = 7;
      break;
    case 7:
      // This walk ends when actor 0, not actor 1, passes 123.
      if (CinematicActors.x[0] > 123) {
        SceneStep = 8;
      } else {
        CinematicActors.x[0] += 5;
        CinematicActors.x[1] += 5;
      }
      break;
    case 8:
      if (CameraX > 629) {
        SetActorPose(0, 0, 7, 0);
        SetActorPose(1, 0, 7, 1);
        SceneStep = 9;
      } else {
        CameraX += 3;
      }
      break;
    case 9:
      if (SceneMessage(22)) {
        SceneStep = 10;
      }
      break;
    case 10:
      if (SceneWait(25)) {
        StopMusic();
        FireTrigger(83);
        SetActorPose(0, 0, 7, 1);
        SceneStep = 11;
      }
      break;
    case 11:
      if (SceneWait(50)) {
        SceneStep = 12;
      }
      break;
    case 12:
      if (SceneMessage(23)) {
        SetActorPose(0, 2, 4, 1);
        SceneStep = 13;
      }
      break;
    case 13:
      // Actor 0 runs off to the right at 10 per frame.
      if (CinematicActors.x[0] > 319) {
        SceneStep = 14;
      } else {
        CinematicActors.x[0] += 10;
      }
      break;
    case 14:
      if (SceneMessage(24)) {
        SetActorPose(1, 37, 7, 1);
        // Trigger 83 fires twice in this scene, here and in step 10.
        FireTrigger(83);
        SceneStep = 15;
      }
      break;
    case 15:
      if (SceneMessage(25)) {
        SceneStep = 16;
      }
      break;
    case 16:
      SceneEndToMap(203);
      break;
    default:
      break;
  }
}

// ---- 203: the stranger on the roof ----

PalettePulse Pulse203;

void Step0203() {
  switch (SceneStep) {
    case 0:
      CameraX = 0;
      // The scene opens with the camera at y 55 and SceneFadePending set, as in map 202's second
      // shot.
      CameraY = 55;
      SceneFadePending = -1;
      ResetPulse(&Pulse203);
      ShowPoseActor(0, 20, 100, 25, 7, 1);
      PlayVoice(4);
      SceneRest(3433);
      SceneStep = 1;
      break;
    case 1:
      // Steps 0 and 1 each run once and advance without a condition, so the scene starts with two
      // SceneRest calls on consecutive frames before music 43.
      SceneRest(500);
      PlayMusic(43);
      SceneStep = 2;
      break;
    case 2:
      if (SceneMessage(26)) {
        // The NPC, actor 2, appears above the screen at y -120 and drops 5 per frame until y
        // passes 59: 36 frames, ending at 60.
        ShowNpcActor(2, 200, -120, 15, 0);
        SetActorPose(0, 0, 7, 1);
        SceneStep = 3;
      }
      break;
    case 3:
      if (CinematicActors.y[2] > 59) {
        PlaySound(26);
        StopMusic();
        SceneStep = 4;
      } else {
        CinematicActors.y[2] += 5;
      }
      break;
    case 4:
      if (SceneMessage(27)) {
        SetActorPose(0, 3, 3, 1);
        PlaySound(8);
        SceneStep = 5;
      }
      break;
    case 5:
      // Actor 0 moves right 5 per frame past 169, then back left 2 per frame to 150 or less.
      if (CinematicActors.x[0] > 169) {
        PlaySound(62);
        SetActorPose(0, 3, 5, 0);
        SceneStep = 6;
      } else {
        CinematicActors.x[0] += 5;
      }
      break;
    case 6:
      if (CinematicActors.x[0] <= 150) {
        SetActorPose(0, 0, 7, 1);
        SceneStep = 7;
      } else {
        CinematicActors.x[0] -= 2;
      }
      break;
    case 7:
      if (SceneMessage(28)) {
        SceneStep = 8;
      }
      break;
    case 8:
      // The counter is not reset here: step 15's wait starts from 0 again.
      NpcCode(2, 0);
      SceneCounter++;
      if (SceneCounter > 24) {
        NpcCode(2, 26);
        ShowPoseActor(0, 172, 95, 26, 7, 1);
        PlayMusic(13);
        PlayVoice(11);
        SceneStep = 10;
      }
      break;
    case 10:
      if (SceneMessage(29)) {
        SceneStep = 11;
      }
      break;
    case 11:
      NpcCode(2, 1);
      SetActorPose(0, 7, 7, 0);
      // Step 11 runs once: actor 0 shifts 11 to the left together with its new pose.
      CinematicActors.x[0] -= 11;
      SceneStep = 12;
      break;
    case 12:
      if (CinematicActors.y[2] <= 20) {
        SetActorPose(0, 27, 7, 1);
        SceneStep = 13;
      } else {
        CinematicActors.y[2] -= 5;
      }
      break;
    case 13:
      if (CinematicActors.x[2] <= 50) {
        // ActorDirection of actor 2 is set to 1 here and back to 0 in step 17.
        CinematicActors.ActorDirection[2] = 1;
        SceneStep = 14;
      } else {
        CinematicActors.x[2] -= 5;
      }
      break;
    case 14:
      if (CinematicActors.y[2] > 59) {
        NpcCode(2, 0);
        SceneCounter = 0;
        SceneStep = 15;
      } else {
        CinematicActors.y[2] += 5;
      }
      break;
    case 15:
      if (SceneWait(50)) {
        NpcCode(2, 1);
        SceneStep = 16;
      }
      break;
    case 16:
      if (CinematicActors.y[2] <= 40) {
        NpcCode(2, 4);
        SetActorPose(0, 28, 7, 1);
        SceneCounter = 0;
        SceneStep = 17;
      } else {
        CinematicActors.y[2] -= 5;
      }
      break;
    case 17:
      // The NPC flies right 15 per frame: from x 50 that is 10 frames to 200.
      if (CinematicActors.x[2] > 199) {
        PlayVoice(8);
        SetActorPose(0, 8, 7, 1);
        CinematicActors.ActorDirection[2] = 0;
        NpcCode(2, 1);
        SceneStep = 18;
      } else {
        CinematicActors.x[2] += 15;
      }
      // A slow sink while it flies, the completing frame included.
      SceneCounter++;
      // SceneCounter was zeroed in step 16, so y grows by 1 every 5th frame: 2 pixels over a
      // 10-frame flight.
      if (SceneCounter > 4) {
        SceneCounter = 0;
        CinematicActors.y[2] += 1;
      }
      break;
    case 18:
      // The NPC rises 5 per frame to y 20 or less, then actor 0 holds pose 27 while SceneCounter
      // runs past 24; the counter enters this step holding 0..4 from step 17's sink.
      if (CinematicActors.y[2] > 20) {
        CinematicActors.y[2] -= 5;
      } else {
        SetActorPose(0, 27, 7, 1);
        SceneCounter++;
        if (SceneCounter > 24) {
          SceneCounter = 0;
          SceneStep = 19;
        }
      }
      break;
    case 19:
      if (SceneMessage(30)) {
        SetActorPose(0, 3, 1, 1);
        PlaySound(8);
        SceneStep = 20;
      }
      break;
    case 20:
      // Actor 0 rises 3 per frame to y 20 or less, then step 21 moves it down and left, 14 down
      // and 7 left per frame, until x is 120 or less.
      if (CinematicActors.y[0] <= 20) {
        SetActorPose(0, 9, 7, 1);
        PlaySound(62);
        SceneStep = 21;
      } else {
        CinematicActors.y[0] -= 3;
      }
      break;
    case 21:
      if (CinematicActors.x[0] <= 120) {
        SetActorPose(0, 8, 7, 1);
        SceneCounter = 0;
        SceneStep = 22;
      } else {
        CinematicActors.x[0] -= 7;
        CinematicActors.y[0] += 14;
      }
      break;
    case 22:
      if (SceneWait(150)) {
        SetActorPose(0, 29, 1, 0);
        SceneStep = 23;
      }
      break;
    case 23:
      if (SceneMessage(31)) {
        SetActorPose(0, 30, 7, 0);
        SceneStep = 24;
      }
      break;
    case 24:
      if (SceneMessage(32)) {
        SetActorPose(0, 31, 7, 0);
        // The ring is shown at actor 0's position, offset 12 right and 67 down; steps 26 and 27
        // track it as actor 3, as map 204 does.
        ShowRingActor(CinematicActors.x[0] + 12, CinematicActors.y[0] + 67, 255);
        SceneStep = 25;
      }
      break;
    case 25:
      if (SceneMessage(33)) {
        PlaySound(6);
        NpcCode(2, 1);
        SceneStep = 26;
      }
      break;
    case 26:
      // The NPC swoops 15 left and 5 down per frame until it is 60 or more left of the ring.
      if (CinematicActors.x[2] <= CinematicActors.x[3] - 60) {
        SetActorPose(0, 32, 7, 0);
        PlaySound(74);
        SceneStep = 27;
      } else {
        CinematicActors.x[2] -= 15;
        CinematicActors.y[2] += 5;
      }
      break;
    case 27:
      // The ring rises 5 and drifts 3 right per frame while the NPC drifts 3 left, until the ring
      // is at y -16 or above.
      if (CinematicActors.y[3] <= -16) {
        NpcCode(2, 0);
        CinematicActors.ActorDirection[2] = 1;
        StopMusic();
        SceneStep = 28;
      } else {
        CinematicActors.x[2] -= 3;
        CinematicActors.y[3] -= 5;
        CinematicActors.x[3] += 3;
      }
      break;
    case 28:
      if (SceneMessage(34)) {
        SceneStep = 29;
      }
      break;
    case 29:
      SceneGoToMap(204);
      break;
    default:
      break;
  }
  StepPulse(&Pulse203);
}

// ---- 204: the ring rises into the storm ----

struct StormState {
  // Used only through step 6; step 7 zeroes its counter and takes entry 194 over.
  PalettePulse pulse;
  // Counter handed to StepQuake.
  uint8_t quake;
  // Toggle handed to StepLightning.
  uint8_t lightning;
};

StormState Storm204;

void Step0204() {
  switch (SceneStep) {
    case 0:
      CameraX = 0;
      CameraY = 0;
      // Zeroed because step 1's wait comes next.
      SceneCounter = 0;
      ResetPulse(&Storm204.pulse);
      Storm204.quake = 0;
      Storm204.lightning = 0;
      SceneStep = 1;
      break;
    case 1:
      if (SceneWait(25)) {
        SceneStep = 2;
      }
      break;
    case 2:
      ShowRingActor(150, 200, 0);
      // The counter is the rise per frame: 25, 24, 23... From y 200, nine frames (25..17) reach
      // 11, then 16 and 15 give -5 and -20, so the rise ends after 11 frames, x having moved from
      // 150 to 95.
      SceneCounter = 25;
      SceneStep = 3;
      break;
    case 3:
      // A rise that slows down: the counter runs down from 25.
      if (CinematicActors.y[3] <= -16) {
        SceneStep = 4;
      } else {
        CinematicActors.y[3] -= SceneCounter;
        CinematicActors.x[3] -= 5;
        SceneCounter--;
      }
      break;
    case 4:
      if (SceneMessage(35)) {
        FireTrigger(44);
        SceneStep = 5;
      }
      break;
    case 5:
      if (SceneWait(25)) {
        // The ring is moved to x 35 and falls 5 per frame from -20; after 23 frames y reaches 95,
        // and the clamp pins it there.
        CinematicActors.x[3] = 35;
        SceneStep = 6;
      }
      break;
    case 6:
      if (CinematicActors.y[3] > 94) {
        CinematicActors.y[3] = 95;
        CinematicActors.ActorDirection[3] = 255;
        PlaySound(69);
        SceneStep = 7;
      } else {
        CinematicActors.y[3] += 5;
      }
      break;
    case 7:
      // Step 7 runs once and sets both entries; the pulse has stopped, so they hold until
      // lightning starts rewriting them in step 8.
      InstallColour(229, RGB{255, 255, 0, 0});
      InstallColour(194, RGB{255, 255, 255, 0});
      Storm204.pulse.counter = 0;
      SceneCounter = 0;
      SceneStep = 8;
      break;
    case 8:
      if (SceneWait(255)) {
        PlaySoundLoop(51);
        PlayMusic(20);
        SceneStep = 9;
      }
      break;
    case 9:
      if (SceneMessage(36)) {
        SceneCounter = 0;
        SceneStep = 10;
      }
      break;
    case 10:
      if (SceneWait(50)) {
        SceneGoToMap(205);
      }
      break;
    default:
      break;
  }
  // Effects are gated by step: the pulse runs through step 6, lightning from 8 and the quake from
  // 9, all on every frame of those steps.
  if (SceneStep <= 6) {
    StepPulse(&Storm204.pulse);
  }
  if (SceneStep >= 9) {
    StepQuake(&Storm204.quake, 16, 106, -129);
  }
  if (SceneStep >= 8) {
    StepLightning(&Storm204.lightning);
  }
}

// ---- 205: the storm breaks ----

struct WhiteoutState {
  PalettePulse pulse;
  uint8_t quake;
  uint8_t lightning;
  // Restored in step 12, just before leaving for map 206.
  PALETTE kept;   // the palette before the whiteout
  // Starts as a copy of the same palette in step 6; step 7 brightens it.
  PALETTE white;  // brightened step by step
};

WhiteoutState Storm205;

void Step0205() {
  switch (SceneStep) {
    case 0:
      CameraX = 0;
      CameraY = 55;
      // Only prepared here: the pulse does not run in this scene.
      ResetPulse(&Storm205.pulse);
      Storm205.quake = 0;
      Storm205.lightning = 0;
      ShowPoseActor(0, 150, 120, 30, 7, 0);
      ShowNpcActor(2, 10, 40, 1, 1);
      PlaySoundLoop(51);
      // Sound volume is held at 128 for the storm and raised to 255 in step 9.
      SfxVolume = 128;
      SceneStep = 1;
      break;
    case 1:
      // SceneCounter counts up until it equals exactly 50.
      if (SceneCounter == 50) {
        SceneStep = 2;
      } else {
        SceneCounter++;
      }
      break;
    case 2:
      if (SceneMessage(37)) {
        SceneCounter = 0;
        FireTrigger(10);
        FireTrigger(44);
        SceneStep = 3;
      }
      break;
    case 3:
      if (ScriptCue) {
        SetActorPose(0, 28, 7, 1);
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneMessage(38)) {
        SceneStep = 5;
      }
      break;
    case 5:
      // SceneCounter counts to 25; on its first frame the NPC gets code 1 and direction 0. After
      // that it moves 5 up and 3 left per frame until both x and y are below -120: from (10, 40)
      // that takes 44 frames, set by x.
      if (SceneCounter <= 24) {
        SceneCounter++;
        if (SceneCounter == 1) {
          NpcCode(2, 1);
          CinematicActors.ActorDirection[2] = 0;
        }
      }
      if (SceneCounter > 24) {
        CinematicActors.y[2] -= 5;
        CinematicActors.x[2] -= 3;
        if (CinematicActors.x[2] < -120 && CinematicActors.y[2] < -120) {
          SetActorPose(0, 25, 7, 1);
          PlaySoundLoop(49);
          SceneStep = 6;
        }
      }
      break;
    case 6:
      if (SceneMessage(39)) {
        // Both copies are taken from the palette installed at this moment.
        memcpy(Storm205.kept, InstalledPalette, sizeof(PALETTE));
        memcpy(Storm205.white, InstalledPalette, sizeof(PALETTE));
        StopSound(49);
        StopSound(51);
        PlaySound(21);
        PlayVoice(35);
        SceneStep = 7;
      }
      break;
    case 7:
      // Raw bytes: a component already past 62 (even one above 63) turns
      // its entry white at once.
      for (int i = 0; i < PAL_SIZE; i++) {
        RGB& c = Storm205.white[i];
        if (IsWhite(c)) {
          continue;
        }
        // A component at 62 or more whitens the whole entry at once: (20, 62, 10) becomes (63, 63,
        // 63), while (20, 30, 10) becomes (21, 31, 11). An entry 0 starting black turns white
        // after 63 frames.
        if (c.r >= 62 || c.g >= 62 || c.b >= 62) {
          c.r = c.g = c.b = 63;
        } else {
          c.r++;
          c.g++;
          c.b++;
        }
        InstallColour(i, c);
      }
      // Only entry 0 is checked, so other entries may still be short of white when the step ends.
      if (IsWhite(Storm205.white[0])) {
        SceneStep = 8;
      }
      break;
    case 8:
      for (int i = 0; i < PAL_SIZE; i++) {
        // Forces every entry to white, including those still short of it when entry 0 turned
        // white.
        Storm205.white[i].r = Storm205.white[i].g = Storm205.white[i].b = 63;
      }
      InstallPalette(Storm205.white);
      SceneCounter = 0;
      SceneStep = 9;
      break;
    case 9:
      if (SceneWait(100)) {
        SfxVolume = 255;
        PlaySound(130);
        SceneStep = 10;
      }
      break;
    case 10:
      SceneFadeOut(1);
      SceneStep = 11;
      break;
    case 11:
      if (SceneWait(100)) {
        SceneStep = 12;
      }
      break;
    case 12:
      clear_to_color(screen, 0);
      // The screen is cleared with Allegro, then the saved palette is put back so map 206 starts
      // with the colours from before the whiteout.
      InstallPalette(Storm205.kept);
      SceneGoToMap(206);
      break;
    default:
      break;
  }
  // Quake and lightning run from step 1 through step 7 on every frame.
  if (SceneStep >= 1 && SceneStep <= 7) {
    StepQuake(&Storm205.quake, 160, 210, -195);
    StepLightning(&Storm205.lightning);
  }
  // The quake counter equals 3 one frame in four, so from step 2 a pair of effects at x 160 and
  // 210 spawns every 4th frame.
  if (SceneStep >= 2 && SceneStep <= 7 && Storm205.quake == 3) {
    SpawnEffect(160, 40, 29, 30, 50);
    SpawnEffect(210, 40, 29, 30, 50);
  }
  // In steps 6 and 7 five more effects spawn on every frame with an odd quake counter, that is
  // half the frames.
  if ((SceneStep == 6 || SceneStep == 7) && (Storm205.quake & 1)) {
    for (int i = 0; i < 5; i++) {
      SpawnEffect(0, 40, 29, 320, 50);
    }
  }
}

// ---- 206: the princess alone ----

void Step0206() {
  switch (SceneStep) {
    case 0:
      // The scene starts with the camera at x 640.
      CameraX = 640;
      CameraY = 0;
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(40)) {
        SceneStep = 2;
      }
      break;
    case 2:
      FireTrigger(44);
      PlayMusic(12);
      SceneStep = 3;
      break;
    case 3:
      if (SceneMessage(41)) {
        // Actor 1 is shown at y 348; step 4 raises the camera 1 per frame while lowering her
        // screen y by 1, keeping her still in the map; from y 0 that takes 280 frames.
        ShowPoseActor(1, 180, 348, 31, 7, 1);
        SceneStep = 4;
      }
      break;
    case 4:
      if (CameraY > 279) {
        SceneStep = 5;
      } else {
        CameraY += 1;
        CinematicActors.y[1] -= 1;
      }
      break;
    case 5:
      if (SceneMessage(42)) {
        FireTrigger(44);
        FireTrigger(10);
        SetActorPose(1, 1, 4, 0);
        SceneStep = 6;
      }
      break;
    case 6:
      // The camera pans left 1 per frame from 640 to 500, 140 frames; her +1 here meets the -2
      // after the switch, a net 1 to the left on screen.
      if (CameraX <= 500) {
        SceneStep = 7;
      } else {
        CinematicActors.x[1] += 1;
        CameraX -= 1;
      }
      break;
    case 7:
      if (SceneMessage(43)) {
        SceneStep = 8;
      }
      break;
    case 8:
      // Waits on visible[1], which the block after the switch can end by calling HideActor.
      if (!CinematicActors.visible[1]) {
        SceneStep = 9;
      }
      break;
    case 9:
      if (SceneMessage(44)) {
        // A new background is loaded and the camera reset; SceneFadePending is set as in maps 202
        // and 203.
        LoadBackground(102);
        CameraX = 0;
        CameraY = 0;
        SceneFadePending = -1;
        SceneStep = 10;
      }
      break;
    case 10:
      // Second argument to SceneMessage, as kBoxRow201 is in map 201.
      if (SceneMessage(45, 130)) {
        SceneStep = 11;
      }
      break;
    case 11:
      // Step 11 runs once and leaves for map 210.
      StopMusic();
      PlayVoice(38);
      FadeOutClear();
      SceneRest(3277);
      SceneGoToMap(210);
      break;
    default:
      break;
  }
  if (SceneStep >= 6 && SceneStep <= 8) {
    // Once she is off the left edge her group is told every frame.
    if (CinematicActors.x[1] > -64) {
      CinematicActors.x[1] -= 2;
    } else {
      HideActor(1);
      FireTrigger(10);
    }
  }
}

// ---- 210: the ruins ----

void Step0210() {
  switch (SceneStep) {
    case 0:
      // The installed palette is saved as the start of the fade to white in step 3.
      memcpy(SceneWorkPalette, InstalledPalette, sizeof(PALETTE));
      SceneStep = 1;
      break;
    case 1:
    case 2:
      // Steps 1 and 2 show messages 66 and 67, each followed by trigger 44.
      if (SceneMessage(65 + SceneStep)) {
        FireTrigger(44);
        SceneStep++;
      }
      break;
    case 3:
      if (SceneMessage(68)) {
        StopMusic();
        PlaySound(37);
        // Fades from the saved palette to WhitePalette, then FadeOutClear and a cleared screen
        // before map 211.
        SceneFadeFrom(SceneWorkPalette, WhitePalette, 1);
        FadeOutClear();
        clear_to_color(screen, 0);
        SceneGoToMap(211);
      }
      break;
    default:
      break;
  }
}

// ---- 211: under the city ----

PALETTE Palettes211[3];  // as it was, darkened by 24, darkened by 48

void Step0211() {
  switch (SceneStep) {
    case 0:
      // Built once: a component of 30 becomes 6 in the second palette and 0 in the third.
      memcpy(Palettes211[0], InstalledPalette, sizeof(PALETTE));
      Darken(Palettes211[0], Palettes211[1], 24);
      Darken(Palettes211[0], Palettes211[2], 48);
      ShowPoseActor(1, 40, 80, 27, 7, 1);
      SceneCounter = 0;
      SceneStep = 1;
      break;
    case 1:
      // SceneCounter was zeroed in step 0, so actor 1 holds its first pose for 50 frames.
      if (SceneCounter == 50) {
        SetActorPose(1, 28, 7, 1);
        SceneStep = 2;
      } else {
        SceneCounter++;
      }
      break;
    case 2:
      if (SceneMessage(69)) {
        PlaySound(116);
        PlaySound(131);
        StopMusic();
        // Reset so the flicker in step 3 lasts exactly 25 frames.
        SceneCounter = 0;
        SetActorPose(1, 29, 7, 1);
        SceneStep = 3;
      }
      break;
    case 3: {
      // The lights flicker.
      int which = Rand() % 3;
      // Each frame installs one of the three palettes at random.
      InstallPalette(Palettes211[which]);
      SceneCounter++;
      if (SceneCounter == 25) {
        // After the flicker the screen is set black and faded in to the undarkened palette.
        InstallPalette(black_palette);
        PlayMusic(51);
        SceneFadeIn(Palettes211[0], 1);
        SceneStep = 4;
      }
      break;
    }
    case 4:
      if (SceneMessage(70)) {
        SetActorPose(1, 0, 7, 1);
        SceneStep = 5;
      }
      break;
    case 5:
      if (SceneMessage(71)) {
        SetActorPose(1, 18, 7, 1);
        SceneStep = 6;
      }
      break;
    case 6:
      if (SceneMessage(72)) {
        FadeOutClear();
        SceneGoToMap(212);
      }
      break;
    default:
      break;
  }
}

// ---- 212: the fall into the sewers ----

PALETTE Flash212;  // brightened while ScriptCue is up, then back down

void Step0212() {
  switch (SceneStep) {
    case 0:
      // SceneWorkPalette keeps the target for the fade back; Flash212 is the working copy that the
      // flash changes.
      memcpy(SceneWorkPalette, InstalledPalette, sizeof(PALETTE));
      memcpy(Flash212, InstalledPalette, sizeof(PALETTE));
      ShowPoseActor(1, 80, 50, 1, 5, 1);
      SceneStep = 1;
      break;
    case 1:
      if (CameraX > 269) {
        // The object is created at actor 1's map position, screen position plus camera, 20 lower;
        // the actor is hidden in its place.
        CreateObject(CinematicActors.x[1] + CameraX, CinematicActors.y[1] + CameraY + 20, 166, 0, 0);
        HideActor(1);
        SceneStep = 2;
      } else {
        CameraX += 2;
      }
      break;
    case 2:
      // While the camera is at y 209 or less, actor 1 falls 5 down and 1 right per frame and is
      // hidden once past y 199; after that it is shown each frame at screen y 438 - CameraY, fixed
      // at map y 438 as the view moves down.
      if (CameraY <= 209) {
        if (CinematicActors.y[1] <= 199) {
          CinematicActors.y[1] += 5;
          CinematicActors.x[1] += 1;
        } else {
          HideActor(1);
        }
      } else {
        ShowPoseActor(1, CinematicActors.x[1], 438 - CameraY, 16, 7, 1);
      }
      // The camera descends 1 per frame until y passes 319.
      if (CameraY > 319) {
        SceneStep = 3;
      } else {
        CameraY += 1;
      }
      break;
    case 3:
      if (SceneMessage(73)) {
        FadeOutClear();
        SceneGoToMap(100);
      }
      break;
    default:
      break;
  }
  // The runner's flash: up to white on the first cue, back down on the second.
  if (ScriptCue) {
    for (int i = 0; i < PAL_SIZE; i++) {
      RGB& c = Flash212[i];
      c.r = static_cast<unsigned char>(c.r <= 62 ? c.r + 1 : c.r);
      c.g = static_cast<unsigned char>(c.g <= 62 ? c.g + 1 : c.g);
      c.b = static_cast<unsigned char>(c.b <= 62 ? c.b + 1 : c.b);
    }
    InstallPalette(Flash212);
    if (IsWhite(Flash212[0])) {
      ScriptCue = 0;
      ScriptCue2 = -1;
    }
  } else if (ScriptCue2) {
    // Each component sinks by 1 per frame but never below the saved value; the fall ends only when
    // entry 0 reaches 0 in all components, which needs the saved entry 0 to be black.
    for (int i = 0; i < PAL_SIZE; i++) {
      RGB& c = Flash212[i];
      const RGB& s = SceneWorkPalette[i];
      c.r = static_cast<unsigned char>(c.r > s.r ? c.r - 1 : c.r);
      c.g = static_cast<unsigned char>(c.g > s.g ? c.g - 1 : c.g);
      c.b = static_cast<unsigned char>(c.b > s.b ? c.b - 1 : c.b);
    }
    InstallPalette(Flash212);
    if (Flash212[0].r == 0 && Flash212[0].g == 0 && Flash212[0].b == 0) {
      PlaySound(38);
      ScriptCue2 = 0;
    }
  }
}

}  // namespace

// Each SceneDef binds a map's step function; maps 2700 and 2701 differ from the tower scenes in
// the second field (-1 against 0), and only map 200 carries kSceneNoFadeHook.
const SceneDef kScene2700 = {Step2700, -1, 0, nullptr};
const SceneDef kScene2701 = {Step2701, -1, 0, nullptr};
const SceneDef kScene0200 = {Step0200, 0, kSceneNoFadeHook, nullptr};
const SceneDef kScene0201 = {Step0201, 0, 0, nullptr};
const SceneDef kScene0202 = {Step0202, 0, 0, nullptr};
const SceneDef kScene0203 = {Step0203, 0, 0, nullptr};
const SceneDef kScene0204 = {Step0204, 0, 0, nullptr};
const SceneDef kScene0205 = {Step0205, 0, 0, nullptr};
const SceneDef kScene0206 = {Step0206, 0, 0, nullptr};
const SceneDef kScene0210 = {Step0210, 0, 0, nullptr};
const SceneDef kScene0211 = {Step0211, 0, 0, nullptr};
const SceneDef kScene0212 = {Step0212, 0, 0, nullptr};
