// The scenes of zones 9, 29 and 31 and of maps 207 to 209: one chain of
// cinematic maps from 900 to 3100 that hands over to level play at map 1400.
#include <allegro.h>
#include <string.h>

#include "frontend/cinematic.h"
#include "frontend/scenes.h"
#include "level/levelpalette.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "level/triggers.h"
#include "media/background.h"
#include "media/dialogue.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/random.h"

namespace {

// One step function per map plays a chain of cinematics. Each call runs the case for SceneStep,
// and most steps wait for a message, a walk or a counter before setting the next step by number.
// The final step of each map calls SceneGoToMap or SceneEndToMap. The order is 900, 2900, 207,
// 208, 209, 2901, 2902, 2903 (which jumps straight to 2904 when ContentCensor is set), 2904, 901,
// 3100, and then level play at map 1400. The references at the top alias CinematicActors, whose
// positions are screen coordinates, so camera pans move the actors the other way to keep them in
// place. Each map's own speeds and counters are set in its step 0.
int32_t (&ActorVisible)[kActorCount] = CinematicActors.visible;
int32_t (&ActorX)[kActorCount] = CinematicActors.x;
int32_t (&ActorY)[kActorCount] = CinematicActors.y;
int32_t (&ActorAnim)[kActorCount] = CinematicActors.anim;
int32_t (&ActorFace)[kActorCount] = CinematicActors.ActorDirection;

// "Ak at (x, y)": moved without being shown or hidden.
// ---- Map 900: the two go separate ways; the world map and the companion are set.
//
// The scenes' own counters and speeds start in their step 0, which runs once
// in a scene's first frame.

int8_t FallSpeed;  // the hero's fall, in whole halves per frame

void Step0900() {
  switch (SceneStep) {
    case 0:
      FallSpeed = 0;
      // Sets up progress for the rest of the chain: world map 1, the companion active, and
      // character byte 0, which map 1706's shop reads to choose the actor it shows.
      ProgressRecord.WorldMapNumber = 1;
      CompanionActive = 1;
      ShowPoseActor(0, 60, 62, 0, 7, 1);
      ShowPoseActor(1, 0, 42, 32, 7, 1);
      MapMarker.character = 0;
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(201)) {
        PlaySound(90);
        SetActorPose(1, 61, 7, 1);
        SetActorPose(0, 2, 4, 1);
        SceneStep = 2;
      }
      break;
    case 2:
      // The camera moves right by 8 a frame while actor 1 moves left by 8 to keep its place. From
      // 64 past the left edge onward, actor 1 is hidden each frame.
      if (CameraX >= CameraLimits.maxX) {
        SetActorPose(0, 0, 7, 1);
        SceneStep = 3;
      } else {
        CameraX += 8;
        ActorX[1] -= 8;
      }
      if (ActorX[1] < -64) {
        HideActor(1);
      }
      break;
    case 3:
      if (SceneMessage(203)) {
        PlaySound(90);
        SetActorPose(0, 4, 7, 1);
        SceneStep = 4;
      }
      break;
    case 4:
      // Worked numbers: starting at x 60, actor 0 passes 319 after 33 frames. Its y grows by
      // FallSpeed / 2, which is 0, 1, 1, 2, 2 ... 16, 16, so it drops 272 in all.
      FallSpeed++;
      ActorX[0] += 8;
      ActorY[0] += FallSpeed / 2;
      if (ActorX[0] > 319) {
        SceneStep = 5;
      }
      break;
    case 5:
      // The fade and screen clear are done here, before SceneGoToMap.
      FadeOutClear();
      clear_bitmap(screen);
      SceneGoToMap(2900);
      break;
  }
}

// ---- Map 2900: the hero in the tomb; the doors open one by one.

// Runs after the step machine in steps 9, 11 and 12: the camera returns,
// the hero looks round, and once he stands still the scene moves on to step
// 12 even while message 186 is still being typed (step 13 clears the box).
void TombLookRound() {
  if (SceneStep != 9 && SceneStep != 11 && SceneStep != 12) {
    return;
  }
  // The branches are tried in order, one per frame. First the camera returns to 640 at 10 a frame.
  // Then a pose 2 becomes pose 47 with a sound. While sprite 0 shows frame 53, SceneCounter
  // (zeroed in step 8) counts to 10 and pose 0 is set. Pose 0 then ends the look.
  if (CameraX > 640) {
    CameraX -= 10;
  } else if (ActorAnim[0] == 2) {
    PlaySound(2);
    SetActorPose(0, 47, 10, 0);
  } else if (SpriteRecords[0].frame == 53) {
    SceneCounter++;
    if (SceneCounter == 10) {
      SetActorPose(0, 0, 7, 0);
    }
  } else if (ActorAnim[0] == 0) {
    SceneStep = 12;
  }
}

void Step2900() {
  switch (SceneStep) {
    case 0:
      SceneFadePending = 0;
      ShowPoseActor(0, SpriteRecords[0].x, SpriteRecords[0].y, 0, 7, 1);
      SceneStep = 1;
      break;
    case 1:
      // The camera pans right by 2 to its limit, with actor 0 moving left to keep its place.
      if (CameraX >= CameraLimits.maxX) {
        StartMusicFade();
        SceneStep = 2;
      } else {
        ActorX[0] -= 2;
        CameraX += 2;
      }
      break;
    case 2:
      if (SceneWait(25)) {
        SceneStep = 3;
      }
      break;
    case 3:
      SceneCounter++;
      if (SceneCounter == 30) {
        SetActorPose(0, 19, 7, 1);
      }
      // The multiples of 20 from 20 to 140 fire triggers 1 to 7, one every 20 frames.
      if (SceneCounter >= 20 && SceneCounter <= 140 && SceneCounter % 20 == 0) {
        FireTrigger(SceneCounter / 20);
      }
      if (SceneCounter == 159) {
        SceneStep = 4;  // the counter runs on into step 5
      }
      break;
    case 4:
      PlayVoice(0);
      FadeOutClear();
      CreateObject(2144, 264, 254, 111, 0);
      // Trigger 8 follows the seven fired in step 3, after the fade and object 254.
      FireTrigger(8);
      SceneFadePending = -1;
      SceneStep = 5;
      break;
    case 5:
      // From 159 through the 8-bit wrap to 25: 122 frames.
      if (SceneCounter == 25) {
        SceneStep = 6;
      } else {
        SceneCounter++;
      }
      break;
    case 6:
      if (SceneMessage(183)) {
        SetActorPose(0, 40, 7, 1);
        // Step 6 goes to 10 and 10 goes to 7. Step 10 is a pan run between messages 183 and 184.
        SceneStep = 10;
      }
      break;
    case 10:
      // The camera moves left by 2 to 64 short of its limit, with actor 0 moving right to stay in
      // place.
      if (CameraX <= CameraLimits.maxX - 64) {
        SceneStep = 7;
      } else {
        ActorX[0] += 2;
        CameraX -= 2;
      }
      break;
    case 7:
      if (SceneMessage(184)) {
        SetActorPose(0, 46, 7, 1);
        SceneStep = 8;
      }
      break;
    case 8:
      if (SceneMessage(185)) {
        PlaySound(90);
        SetActorPose(0, 2, 4, 0);
        SceneCounter = 0;
        SceneStep = 9;
      }
      break;
    case 9:
      if (SceneMessage(186)) {
        SceneStep = 11;
      }
      break;
    case 11:
      // Step 11 does nothing itself; TombLookRound moves it on to 12.
      break;
    case 12:
      if (CameraX <= 640) {
        SceneStep = 13;
      }
      break;
    case 13:
      ResetDialogue();
      SetActorPose(0, 0, 7, 1);
      SceneStep = 14;
      break;
    case 14:
      if (SceneMessage(187)) {
        PlaySound(90);
        SetActorPose(0, 2, 4, 1);
        SceneStep = 15;
      }
      break;
    case 15:
      // The camera pans right by 10 a frame to 64 short of its limit, and the hero's pose changes
      // with a sound.
      if (CameraX >= CameraLimits.maxX - 64) {
        PlaySound(2);
        SetActorPose(0, 5, 7, 1);
        SceneStep = 16;
      } else {
        CameraX += 10;
      }
      break;
    case 16:
      if (SceneMessage(188)) {
        SetActorPose(0, 25, 7, 1);
        SceneStep = 17;
      }
      break;
    case 17:
      if (SceneMessage(189)) {
        SetActorPose(0, 25, 7, 1);
        SceneStep = 18;
      }
      break;
    case 18:
      if (SceneMessage(190)) {
        StartMusicFade();
        SetActorPose(0, 0, 7, 1);
        SceneStep = 19;
      }
      break;
    case 19:
      if (SceneMessage(191)) {
        PlayMusic(41);
        SetActorPose(0, 0, 7, 1);
        SceneStep = 20;
      }
      break;
    case 20:
      if (SceneMessage(192)) {
        SceneEndToMap(207);
      }
      break;
  }
  TombLookRound();
}

// ---- Map 207: the princess arrives.

void Step0207() {
  switch (SceneStep) {
    case 0:
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(47)) {
        ShowPoseActor(1, 320, 50, 1, 5, 0);
        SceneStep = 2;
      }
      break;
    case 2:
      // From x 320 at 2 a frame, the walk to 240 takes 40 frames.
      ActorX[1] -= 2;
      if (ActorX[1] <= 240) {
        SetActorPose(1, 0, 7, 0);
        SceneStep = 3;
      }
      break;
    case 3:
      if (SceneMessage(48)) {
        SetActorPose(1, 32, 7, 0);
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneMessage(49)) {
        SceneStep = 5;
      }
      break;
    case 5:
      SceneEndToMap(208);
      break;
  }
}

// ---- Map 208: the visions, on backgrounds 8 and 7.

void Step0208() {
  switch (SceneStep) {
    case 0:
      ShowPoseActor(1, 211, 51, 33, 7, 1);
      // Set here so that step 2's count starts from 220, not from a value left by an earlier
      // scene.
      SceneCounter = 220;
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(50)) {
        SceneStep = 2;
      }
      break;
    case 2:
      // From 220 through the 8-bit wrap to 25: 61 frames.
      if (SceneCounter == 25) {
        PlayVoice(39);
        SceneCounter = 0;
        SceneStep = 3;
      } else {
        SceneCounter++;
      }
      break;
    case 3:
      // Counts from 0 after step 2. Frame 60 changes the pose, and frame 120 hides actor 1, moves
      // it to 50,100 and fades to an empty background.
      SceneCounter++;
      if (SceneCounter == 60) {
        SetActorPose(1, 34, 7, 1);
      }
      if (SceneCounter == 120) {
        HideActor(1);
        PlaceActor(1, 50, 100);
        SetActorPose(1, 25, 7, 0);
        FadeOutClear();
        LoadBackground(255);
        SceneStep = 4;
      }
      break;
    case 4:
      // In the frame after the fade, background 8 is loaded and the RGB tables are rebuilt for it.
      // Actor 1, placed while hidden in step 3, is then made visible by its flag alone.
      SceneFadePending = -1;
      CreateObject(120, 100, 110, 51, 1);
      LoadBackground(8);
      BuildRgbTables();
      ActorVisible[1] = -1;
      SceneStep = 5;
      break;
    case 5:
      if (SceneMessage(52)) {
        // No step 6 exists: 5 goes straight to 7.
        SceneStep = 7;
      }
      break;
    case 7:
      if (SceneMessage(53)) {
        FadeOutClear();
        LoadBackground(255);
        HideActor(1);
        FireTrigger(51);
        SceneStep = 8;
      }
      break;
    case 8:
      SceneFadePending = -1;
      CreateObject(150, 70, 110, 51, 1);
      // The second vision follows the same order as step 4: load the background, then rebuild the
      // RGB tables, then show the actor.
      LoadBackground(7);
      BuildRgbTables();
      ShowPoseActor(1, 70, 70, 0, 7, 1);
      SceneStep = 9;
      break;
    case 9:
      if (SceneMessage(54)) {
        SetActorPose(1, 18, 7, 1);
        SceneStep = 10;
      }
      break;
    case 10:
      if (SceneMessage(55)) {
        SceneCounter = 0;
        SetActorPose(1, 15, 7, 1);
        PlayMusic(34);
        SceneStep = 11;
      }
      break;
    case 11:
      // A 25-frame pause counted in SceneCounter, which step 10 zeroed; step 13 repeats it after
      // step 12 zeroes it again.
      if (SceneCounter == 25) {
        SceneStep = 12;
      } else {
        SceneCounter++;
      }
      break;
    case 12:
      if (SceneMessage(56)) {
        SceneCounter = 0;
        SceneStep = 13;
      }
      break;
    case 13:
      if (SceneCounter == 25) {
        SceneStep = 14;
      } else {
        SceneCounter++;
      }
      break;
    case 14:
      if (SceneMessage(57)) {
        SetActorPose(1, 16, 7, 1);
        SceneStep = 15;
      }
      break;
    case 15:
      if (SceneMessage(58)) {
        SetActorPose(1, 32, 7, 1);
        SceneStep = 16;
      }
      break;
    case 16:
      if (SceneMessage(59)) {
        SceneEndToMap(209);
      }
      break;
  }
}

// ---- Map 209: the casket; the room gives way.

void Step0209() {
  switch (SceneStep) {
    case 0:
      ShowPoseActor(1, 120, 40, 32, 7, 1);
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(60)) {
        SetActorPose(1, 32, 7, 1);
        PlayMusic(41);
        // Trigger 229 fires after messages 60, 61 and 62, and again with 230 after message 64.
        FireTrigger(229);
        SceneStep = 2;
      }
      break;
    case 2:
      if (SceneMessage(61)) {
        SetActorPose(1, 32, 7, 1);
        FireTrigger(229);
        SceneStep = 3;
      }
      break;
    case 3:
      if (SceneMessage(62)) {
        FireTrigger(229);
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneMessage(63)) {
        SetActorPose(1, 61, 7, 0);
        SceneStep = 5;
      }
      break;
    case 5:
      if (SceneMessage(64)) {
        FireTrigger(229);
        FireTrigger(230);
        FadeOutClear();
        clear_bitmap(screen);
        InitSprite(110);
        InitSprite(101);
        BuildRgbTables();
        // The room is rebuilt before message 65: sprites 110 and 101 are set up again, the RGB
        // tables rebuilt, object 110 placed, actor 1 moved to 70,70 and the camera set to 320.
        CreateObject(470, 40, 110, 0, 2);
        PlaceActor(1, 70, 70);
        SetActorPose(1, 25, 7, 1);
        CameraX = 320;
        SceneStep = 6;
      }
      break;
    case 6:
      if (SceneMessage(65)) {
        SceneEndToMap(2901);
      }
      break;
  }
}

// ---- Map 2901: the engines wake.

void Step2901() {
  switch (SceneStep) {
    case 0:
      PlaySound(105);
      PlaySoundLoop(106);
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(122)) {
        // Loop sound 106, started in step 0, is stopped in the same frame the map change is asked
        // for.
        SceneEndToMap(2902);
        StopSound(106);
      }
      break;
  }
}

// ---- Map 2902: the flyer comes down the shaft; three lamps flicker.

uint8_t FlickerCount;  // frames since the lamps last changed
// Both are file-level state and are reset in step 0.
int8_t FlyerSpeed;     // the flyer's speed in its spins and bounces

// The toggle kept in SceneCounter by the bouncing steps: 0 becomes 1 and
// anything else 0, so step 17, entered with the count of step 16 (10), still
// flips between 0 and 1.
uint8_t FlipToggle() {
  SceneCounter = SceneCounter == 0 ? 1 : 0;
  return SceneCounter;
}

// Every 7th frame the lamps (entries 211, 205, 198) move red and green by
// one drawn amount from their saved colours. Kept within 0..63: the low end
// used to wrap round to a bright colour.
void FlickerLamps() {
  FlickerCount++;
  if (FlickerCount != 7) {
    return;
  }
  FlickerCount = 0;
  // d is 8 minus the draw modulo 16. Each entry is moved from its saved colour in SceneWorkPalette
  // (copied in step 0), so offsets never build up. Example: saved red 60 with d 5 gives 65,
  // clamped to 63.
  int32_t draw = Rand();
  int d = 8 - draw % 16;
  static const int kLamps[] = {211, 205, 198};
  for (int entry : kLamps) {
    RGB c = SceneWorkPalette[entry];
    int r = c.r + d;
    int g = c.g + d;
    c.r = static_cast<unsigned char>(r > 62 ? 63 : (r < 0 ? 0 : r));
    c.g = static_cast<unsigned char>(g > 62 ? 63 : (g < 0 ? 0 : g));
    InstallColour(entry, c);
  }
}

// Adds to sprite record 74's angle and folds values above 255 back by 256. Only positive turns are
// passed here.
void TurnFlyer(int by) {
  int a = SpriteRecords[74].angle + by;
  if (a > 255) {
    a -= 256;
  }
  SpriteRecords[74].angle = a;
}

void Step2902() {
  switch (SceneStep) {
    case 0:
      FlickerCount = 0;
      FlyerSpeed = 0;
      memcpy(SceneWorkPalette, InstalledPalette, sizeof(PALETTE));
      ShowPoseActor(1, 100, 60, 16, 7, 1);
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(123)) {
        FireTrigger(1);
        PlaySound(85);
        SceneStep = 2;
      }
      break;
    case 2:
      if (SceneMessage(131)) {
        SetActorPose(1, 37, 7, 1);
        ShowNpcActor(2, 320, 10, 1, 0);
        PlayMusic(13);
        FireTrigger(1);
        PlayVoice(87);
        SceneStep = 3;
      }
      break;
    case 3:
      // The flyer comes in at 4 left and 1 down a frame until it reaches actor 1's height.
      if (ActorY[2] >= ActorY[1]) {
        ActorAnim[2] = 0;
        SceneStep = 4;
      } else {
        ActorX[2] -= 4;
        ActorY[2] += 1;
      }
      break;
    case 4:
      if (SceneMessage(156)) {
        ActorAnim[2] = 43;
        SceneStep = 5;
      }
      break;
    case 5:
      SceneCounter++;
      // The flyer hops 10 left at counts 10, 20 and 30, and turns at 40.
      if (SceneCounter == 10 || SceneCounter == 20 || SceneCounter == 30) {
        ActorX[2] -= 10;
      }
      if (SceneCounter == 40) {
        FireTrigger(1);
        ActorFace[2] = 1;
        SceneCounter = 0;
        ActorAnim[2] = 1;
        PlayVoice(86);
        SceneStep = 6;
      }
      break;
    case 6:
      ActorX[2] -= 4;
      ActorY[2] -= 2;
      SceneCounter++;
      if (SceneCounter == 20) {
        ActorFace[2] = 1;
        FireTrigger(1);
        SceneCounter = 0;
        SetActorPose(1, 38, 7, 0);
        SceneStep = 7;
      }
      break;
    case 7:
      if (SceneMessage(157)) {
        PlayMusic(63);
        SetActorPose(1, 39, 7, 0);
        FireTrigger(2);
        SceneStep = 8;
      }
      break;
    case 8:
      if (ScriptCue != 0) {
        ActorAnim[2] = 9;
        ActorFace[2] = 0;
        FlyerSpeed = 11;
        SceneStep = 9;
      }
      break;
    case 9:
      // SceneCounter is 0 from step 6, so the toggle gives 1 first and the speed drops on every
      // other frame. Over 21 frames the flyer moves 11 + 2 × (10 + ... + 1) = 121 right and turns
      // 336, and step 10 then sets the angle to 0.
      ActorX[2] += FlyerSpeed;
      TurnFlyer(16);
      if (FlipToggle() == 1) {
        FlyerSpeed--;
      }
      if (FlyerSpeed == 0) {
        SceneCounter = 0;
        SceneStep = 10;
      }
      break;
    case 10:
      // The angle is forced to 0 on every frame of the 25-frame wait.
      SpriteRecords[74].angle = 0;
      ActorAnim[2] = 1;
      if (SceneWait(25)) {
        SceneStep = 11;
      }
      break;
    case 11:
      if (SceneMessage(158)) {
        FireTrigger(1);
        HideActor(1);
        // At her screen position: the map's camera stands at x 0.
        CreateObject(ActorX[1], ActorY[1] + 29, 209, 0, 0);
        SceneStep = 12;
      }
      break;
    case 12:
      if (SceneMessage(159)) {
        SceneStep = 13;
      }
      break;
    case 13:
      // Comes down 3 left and 3 down a frame until x is 50 or less.
      if (ActorX[2] <= 50) {
        ActorAnim[2] = 0;
        SceneStep = 14;
      } else {
        ActorX[2] -= 3;
        ActorY[2] += 3;
      }
      break;
    case 14:
      if (SceneMessage(160)) {
        ActorAnim[2] = 3;
        FlyerSpeed = -10;
        PlaySound(6);
        FireTrigger(2);
        SceneStep = 15;
      }
      break;
    case 15:
      // The speed climbs from -10 by 1 on toggle-1 frames. On the first frame it is 10, the else
      // branch bounces it to -5 with a sound and starts step 16's count. y moves by the speed on
      // every frame, including the bounce frame.
      if (FlipToggle() == 1 && FlyerSpeed <= 9) {
        FlyerSpeed++;
      } else if (FlyerSpeed == 10) {
        PlaySound(121);
        ActorAnim[2] = 9;
        FlyerSpeed = -5;
        SceneCounter = 0;
        SceneStep = 16;
      }
      ActorY[2] += FlyerSpeed;
      ActorX[2] -= 2;
      break;
    case 16:
      SceneCounter++;
      // A 10-frame pause, then the flyer is tilted to 64 for the second bounce.
      if (SceneCounter == 10) {
        SpriteRecords[74].angle = 64;
        ActorAnim[2] = 4;
        SceneStep = 17;
      }
      break;
    case 17:
      // Same rise as step 15, from -5 to 5, and ends when the speed reaches 5.
      if (FlipToggle() == 1 && FlyerSpeed <= 4) {
        FlyerSpeed++;
      } else if (FlyerSpeed == 5) {
        ActorAnim[2] = 1;
        SceneCounter = 0;
        SceneStep = 18;
      }
      ActorY[2] += FlyerSpeed;
      break;
    case 18:
      // From 64, the angle drops by 8 a frame and reaches 0 in 8 frames.
      if (SpriteRecords[74].angle <= 0) {
        SceneStep = 19;
      } else {
        SpriteRecords[74].angle -= 8;
      }
      break;
    case 19:
      // The flyer climbs 5 a frame and drifts right by 2 until y is 60 or less.
      if (ActorY[2] <= 60) {
        SceneStep = 20;
      } else {
        ActorY[2] -= 5;
        ActorX[2] += 2;
      }
      break;
    case 20:
      if (SceneMessage(161)) {
        FadeOutClear();
        LoadBackground(255);
        HideActor(2);
        SceneStep = 21;
      }
      break;
    case 21:
      if (SceneMessage(162)) {
        SceneEndToMap(2903);
      }
      break;
  }
  FlickerLamps();
}

// ---- Map 2903: the flyer returns for the light.

int8_t DropSpeed;  // the flyer's climb and back-off speed

void Step2903() {
  switch (SceneStep) {
    case 0:
      // DropSpeed is file-level state and is reset here.
      DropSpeed = 5;
      ShowNpcActor(2, 50, -120, 1, 1);
      PlaySound(85);
      SceneStep = 1;
      break;
    case 1:
      ActorY[2] += 3;
      if (ActorY[2] >= SpriteRecords[209].y - 20) {
        ActorAnim[2] = 0;
        FireTrigger(5);
        SceneStep = 2;
      }
      break;
    case 2:
      if (SceneMessage(169)) {
        FireTrigger(5);
        ActorAnim[2] = 3;
        PlaySound(6);
        SceneStep = 3;
      }
      break;
    case 3:
      // From 5, the speeds 5, 4, 3, 2, 1 lift the flyer 15 over 5 frames while it moves 25 right.
      ActorX[2] += 5;
      ActorY[2] -= DropSpeed;
      DropSpeed--;
      if (DropSpeed == 0) {
        FireTrigger(2);
        DropSpeed = 15;
        ActorAnim[2] = 9;
        PlaySound(121);
        SceneStep = 4;
      }
      break;
    case 4:
      // From 15, the flyer backs off 15 + 14 + ... + 1 = 120 to the left and turns 15 × 16 = 240.
      // The step then moves to 101 with the angle set to 0.
      ActorX[2] -= DropSpeed;
      TurnFlyer(16);
      DropSpeed--;
      if (DropSpeed == 0) {
        SpriteRecords[74].angle = 0;
        ActorAnim[2] = 1;
        FireTrigger(5);
        // The steps jump from 4 to 101; 101 to 112 run in order.
        SceneStep = 101;
      }
      break;
    case 101:
      if (ScriptCue != 0) {
        SceneStep = 102;
      }
      break;
    case 102:
      // The flyer rises 10 a frame until it is above -120, while message 164 is typed. It is then
      // shown again, 20 right of sprite record 208.
      if (ActorY[2] > -120) {
        ActorY[2] -= 10;
      }
      if (SceneMessage(164)) {
        ShowNpcActor(2, SpriteRecords[208].x + 20, -120, 4, 0);
        PlayMusic(13);
        SceneStep = 103;
      }
      break;
    case 103:
      // Drops 5 a frame until it is 35 above sprite record 208.
      if (ActorY[2] >= SpriteRecords[208].y - 35) {
        FireTrigger(2);
        ActorAnim[2] = 0;
        SceneStep = 104;
      } else {
        ActorY[2] += 5;
      }
      break;
    case 104:
      if (SceneMessage(165)) {
        SceneCounter = 0;
        SceneStep = 105;
      }
      break;
    case 105:
      // A 20-frame pause from 0 (zeroed in step 104), then animation 43 until sprite record 74
      // shows frame 14.
      if (SceneCounter <= 19) {
        SceneCounter++;
      } else {
        ActorAnim[2] = 43;
        if (SpriteRecords[74].frame == 14) {
          // With ContentCensor set, the scene goes straight to 2904 and skips steps 106 to 112.
          if (ContentCensor) {
            SceneEndToMap(2904);
            break;
          }
          ActorAnim[2] = 44;
          PlaySound(55);
          PlayMusic(50);
          FireTrigger(2);
          SceneStep = 106;
        }
      }
      break;
    case 106:
      if (ScriptCue2 != 0) {
        SceneStep = 107;
      }
      break;
    case 107:
      if (SceneMessage(166)) {
        SceneCounter = 0;
        SceneStep = 108;
      }
      break;
    case 108:
      if (SceneWait(25)) {
        SceneStep = 109;
      }
      break;
    case 109:
      if (SceneMessage(167)) {
        SceneStep = 110;
      }
      break;
    case 110:
      ActorAnim[2] = 46;
      PlaySound(38);
      // The three projectiles start at one point and differ only in their fourth argument (-5, 5,
      // 0) and their last (0, 1, 2).
      SpawnProjectile(ActorX[2] + 52, ActorY[2] + 24, 221, -5, -5, 0);
      SpawnProjectile(ActorX[2] + 52, ActorY[2] + 24, 221, 5, -5, 1);
      SpawnProjectile(ActorX[2] + 52, ActorY[2] + 24, 221, 0, -5, 2);
      SceneStep = 111;
      break;
    case 111:
      // Waits until SceneCounter reaches 80 before ending the map.
      if (SceneCounter == 80) {
        SceneStep = 112;
      } else {
        SceneCounter++;
      }
      break;
    case 112:
      SceneEndToMap(2904);
      break;
  }
}

// ---- Map 2904: the hero sees the light; a white-out.

void Step2904() {
  switch (SceneStep) {
    case 0:
      ShowPoseActor(0, 0, 94, 0, 7, 1);
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(193)) {
        // The palette is saved only once message 193 is done, so the fade starts from the colours
        // shown at that moment.
        memcpy(SceneWorkPalette, InstalledPalette, sizeof(PALETTE));
        SceneStep = 2;
      }
      break;
    case 2:
      StopMusic();
      PlaySound(37);
      // Fades from the saved colours to white. The screen is then cleared and the scene goes
      // straight on to map 901.
      SceneFadeFrom(SceneWorkPalette, WhitePalette, 1);
      FadeOutClear();
      clear_bitmap(screen);
      SceneGoToMap(901);
      break;
  }
}

// ---- Map 901: the two meet again and set out together.

void Step0901() {
  switch (SceneStep) {
    case 0:
      ShowPoseActor(0, 60, 62, 33, 7, 1);
      ShowPoseActor(1, 0, 42, 16, 7, 1);
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(194)) {
        SetActorPose(0, 34, 7, 1);
        PlayVoice(102);
        SceneStep = 2;
      }
      break;
    case 2:
      // Waits for sprite 0 to reach frame 59 of pose 34, set in step 1.
      if (SpriteRecords[0].frame == 59) {
        SceneStep = 3;
      }
      break;
    case 3:
      if (SceneMessage(195)) {
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneMessage(196)) {
        SetActorPose(1, 15, 7, 1);
        SetActorPose(0, 0, 7, 0);
        SceneStep = 5;
      }
      break;
    case 5:
      if (SceneMessage(197)) {
        SetActorPose(1, 16, 7, 1);
        SetActorPose(0, 0, 7, 1);
        SceneStep = 6;
      }
      break;
    case 6:
      if (SceneMessage(198)) {
        SetActorPose(0, 19, 7, 1);
        SceneStep = 7;
      }
      break;
    case 7:
      if (SceneMessage(199)) {
        SceneStep = 8;
      }
      break;
    case 8:
      // A diagonal pan: the camera moves 8 right and 1 up a frame, and both actors move 8 left and
      // 1 down to keep their place. CompanionActive is set again when the pan ends.
      if (CameraX >= CameraLimits.maxX) {
        PlaySound(80);
        CompanionActive = 1;
        SceneStep = 9;
      } else {
        ActorX[0] -= 8;
        ActorY[0] += 1;
        ActorX[1] -= 8;
        ActorY[1] += 1;
        CameraY -= 1;
        CameraX += 8;
      }
      break;
    case 9:
      // 115 is the row the zone 4 scenes call kLowerRow.
      if (SceneMessage(200, 115)) {
        FadeOutClear();
        clear_bitmap(screen);
        SceneGoToMap(3100);
      }
      break;
  }
}

// ---- Map 3100: the flyer seals the passage.

void Step3100() {
  switch (SceneStep) {
    case 0:
      ShowNpcActor(2, 100, 80, 0, 0);
      SceneStep = 1;
      break;
    case 1:
      // Trigger 10 fires one frame after actor 2 is shown.
      FireTrigger(10);
      SceneStep = 2;
      break;
    case 2:
      if (ScriptCue2 != 0) {
        SceneStep = 3;
      }
      break;
    case 3:
      if (SceneMessage(177)) {
        ActorAnim[2] = 1;
        PlaySound(86);
        SceneStep = 4;
      }
      break;
    case 4:
      // From y 80 at 3 a frame, the flyer stops at -1 after 27 frames. Step 6 brings it down from
      // -1 the same way and stops at 80.
      if (ActorY[2] <= 0) {
        SceneStep = 5;
      } else {
        ActorY[2] -= 3;
      }
      break;
    case 5:
      if (SceneMessage(178)) {
        PlaySound(85);
        SceneStep = 6;
      }
      break;
    case 6:
      if (ActorY[2] > 79) {
        ActorAnim[2] = 0;
        SceneStep = 7;
      } else {
        ActorY[2] += 3;
      }
      break;
    case 7:
      if (SceneMessage(179)) {
        SceneStep = 8;
      }
      break;
    case 8:
      // Hands over to level play at map 1400.
      SceneEndToMap(1400);
      break;
  }
}

}  // namespace

// Skip group 6 leads to map 1400, the level after this chain.
const SceneDef kScene0900 = {Step0900, 6, 0, nullptr};
const SceneDef kScene2900 = {Step2900, 6, 0, nullptr};
// Maps 207 to 209 carry -1 and so have no skip group, unlike the other maps of the chain.
const SceneDef kScene0207 = {Step0207, -1, 0, nullptr};
const SceneDef kScene0208 = {Step0208, -1, 0, nullptr};
const SceneDef kScene0209 = {Step0209, -1, 0, nullptr};
const SceneDef kScene2901 = {Step2901, 6, 0, nullptr};
const SceneDef kScene2902 = {Step2902, 6, 0, nullptr};
const SceneDef kScene2903 = {Step2903, 6, 0, nullptr};
const SceneDef kScene2904 = {Step2904, 6, 0, nullptr};
const SceneDef kScene0901 = {Step0901, 6, 0, nullptr};
const SceneDef kScene3100 = {Step3100, 6, 0, nullptr};
