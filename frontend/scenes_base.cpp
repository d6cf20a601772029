// The scenes of the heroes' base (the base menu of map 2800), the closing
// chain from map 1404 to the story's end at map 2805, the citizen profile
// screen (map 2806) and map 2807.
#include <allegro.h>
#include <stdio.h>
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
#include "media/midi.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/text.h"

// Indexed by BaseCharacter(), which gives only 0 or 1; each six-byte entry holds five letters and
// the terminator.
const char BaseCharacterNames[2][6] = {"ZOVAK", "LIRAE"};

namespace {

// References into CinematicActors, so the step functions move and animate actors by writing these
// arrays directly, frame by frame.
int32_t (&ActorVisible)[kActorCount] = CinematicActors.visible;
int32_t (&ActorX)[kActorCount] = CinematicActors.x;
int32_t (&ActorY)[kActorCount] = CinematicActors.y;
int32_t (&ActorAnim)[kActorCount] = CinematicActors.anim;
int32_t (&ActorFace)[kActorCount] = CinematicActors.ActorDirection;

// "Ak at (x, y)": moved without being shown or hidden.
// ---- Map 1404: the road's end; the valley below is lit.

void Step1404() {
  // One case runs per call; SceneStep moves on only when that case's condition holds, so a waiting
  // case (a message, a position or a cue) simply repeats on later frames.
  switch (SceneStep) {
    case 0:
      ShowPoseActor(0, 20, 48, 0, 7, 0);
      ShowPoseActor(1, 140, 28, 31, 7, 1);
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(208)) {
        SetActorPose(0, 1, 4, 1);
        SceneStep = 2;
      }
      break;
    case 2:
      // From x 20 at 4 pixels a frame, actor 0 reaches 320 after 75 frames and is hidden on the
      // next call.
      if (ActorX[0] > 319) {
        HideActor(0);
        SceneStep = 3;
      } else {
        ActorX[0] += 4;
      }
      break;
    case 3:
      if (SceneMessage(209)) {
        SetActorPose(1, 0, 7, 1);
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneMessage(210)) {
        SetActorPose(1, 1, 7, 1);
        SceneStep = 5;
      }
      break;
    case 5:
      if (ActorX[1] > 319) {
        // Both actors are placed off the right of the screen; the camera scroll in step 6 brings
        // them into view.
        ShowPoseActor(0, 596, 206, 0, 7, 0);
        PlaceActor(1, 426, 186);
        SetActorPose(1, 0, 7, 1);
        SceneStep = 6;
      } else {
        ActorX[1] += 3;
      }
      break;
    case 6:
      if (CameraX >= CameraLimits.maxX) {
        SceneStep = 7;
      } else {
        CameraX += 4;
        // Actor positions are screen positions, so each pixel the camera moves is taken off both
        // actors to keep them in one place in the map.
        ActorX[0] -= 4;
        ActorX[1] -= 4;
      }
      break;
    case 7:
      // The upward scroll stops 64 pixels short of the camera's lower limit.
      if (CameraY >= CameraLimits.maxY - 64) {
        SceneStep = 8;
      } else {
        CameraY += 2;
        ActorY[0] -= 2;
        ActorY[1] -= 2;
      }
      break;
    case 8:
      if (SceneMessage(211)) {
        SetActorPose(0, 19, 7, 0);
        SetActorPose(1, 37, 7, 1);
        FireTrigger(128);
        SceneStep = 9;
      }
      break;
    case 9:
      // ScriptCue is not set in this file; the step waits after the trigger fired in step 8 until
      // it turns non-zero.
      if (ScriptCue != 0) {
        SceneStep = 10;
      }
      break;
    case 10:
      if (SceneMessage(212)) {
        SetActorPose(0, 0, 7, 0);
        SetActorPose(1, 13, 7, 1);
        SceneStep = 11;
      }
      break;
    case 11:
      if (SceneMessage(213)) {
        SetActorPose(1, 39, 7, 1);
        PlayMusic(23);
        SceneStep = 12;
      }
      break;
    case 12:
      if (SceneMessage(214)) {
        SetActorPose(1, 0, 7, 1);
        SceneStep = 13;
      }
      break;
    case 13:
      if (SceneMessage(215)) {
        SetActorPose(0, 39, 7, 1);
        SceneStep = 14;
      }
      break;
    case 14:
      if (SceneMessage(216)) {
        SceneEndToMap(2801);
      }
      break;
  }
}

// ---- Map 2801: the alarm; on to map 2803 without a fade.

void Step2801() {
  switch (SceneStep) {
    case 0:
      ShowPoseActor(1, 32, 66, 33, 7, 0);
      ShowPoseActor(0, 128, 86, 0, 7, 0);
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(223)) {
        SceneGoToMap(2803);
      }
      break;
  }
}

// ---- Map 2803: the hero goes below.

void Step2803() {
  switch (SceneStep) {
    case 0:
      ShowPoseActor(1, 32, 66, 33, 7, 0);
      ShowPoseActor(0, 128, 86, 0, 7, 0);
      // Cleared here and set to -1 again in step 3, right after the fade that step does itself.
      SceneFadePending = 0;
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(222)) {
        SetActorPose(1, 46, 7, 1);
        SceneStep = 2;
      }
      break;
    case 2:
      if (SceneMessage(225)) {
        // x stays a screen position (the map's camera stands at x 0).
        CreateObject(ActorX[0] + 9, CameraY + 18 + ActorY[0], 139, 0, 2);
        // The object is placed where actor 0 stands, then the actor is hidden, so the object takes
        // the actor's place on screen.
        HideActor(0);
        SceneStep = 3;
      }
      break;
    case 3:
      if (SceneMessage(226)) {
        FadeOutClear();
        SceneFadePending = -1;
        PlaceActor(1, 32, 66);
        SetActorPose(1, 33, 7, 0);
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneMessage(227)) {
        StopAllSounds();
        SceneEndToMap(3000);
      }
      break;
  }
}

// ---- Map 3000: the princess alone; the flyer takes the light.

uint8_t DripCount;  // the particle source's 50-frame cycle

// Runs after the step machine while the step is 0 to 5: two one-pixel
// particles fall from the prop last drawn as sprite 207.
void DripParticles() {
  // Steps 0..5 only; after that the particles stop and DripCount keeps its value until step 0
  // resets it.
  if (SceneStep > 5) {
    return;
  }
  DripCount++;
  // DripCount runs 0..49, and the two spawns at 24 and 49 put one particle 25 frames after the
  // other, 6 pixels apart.
  if (DripCount == 50) {
    DripCount = 0;
  }
  int x = SpriteRecords[207].x;
  int y = SpriteRecords[207].y;
  if (DripCount == 24) {
    SpawnProjectile(x + 52, y + 24, -1, 0, 1, 133);
  } else if (DripCount == 49) {
    SpawnProjectile(x + 58, y + 24, -1, 0, 1, 133);
  }
}

// DripParticles runs after the switch on every call, so it also runs on the frame that sets step 0
// up.
void Step3000() {
  switch (SceneStep) {
    case 0:
      DripCount = 0;
      ShowPoseActor(1, 80, 60, 45, 7, 1);
      SceneStep = 1;
      break;
    case 1:
      if (ScriptCue != 0) {
        FireTrigger(10);
        SceneStep = 2;
      }
      break;
    case 2:
      if (ScriptCue2 != 0) {
        SceneStep = 3;
      }
      break;
    case 3:
      if (SceneMessage(168)) {
        FireTrigger(44);
        PlayMusic(43);
        // Actor 2 starts 120 pixels above the top edge of the screen.
        ShowNpcActor(2, 220, -120, 1, 0);
        PlaySound(85);
        PlayVoice(38);
        FireTrigger(10);
        SceneStep = 4;
      }
      break;
    case 4:
      // At 3 pixels a frame from y -120 down to actor 1's y of 60, the descent takes 60 frames.
      if (ActorY[2] >= ActorY[1]) {
        ActorAnim[2] = 0;
        SceneStep = 5;
      } else {
        ActorY[2] += 3;
      }
      break;
    case 5:
      if (SceneMessage(174)) {
        FireTrigger(4);
        StartMusicFade();
        HideActor(1);
        // A screen position again (camera x 0 in this map).
        CreateObject(ActorX[1] - 12, ActorY[1] + 11, 209, 0, 1);
        SceneStep = 6;
      }
      break;
    case 6:
      // Waits for MidiPos to go negative after the fade begun in step 5, and only then starts the
      // next piece.
      if (MidiPos < 0) {
        PlayMusic(42);
        SceneStep = 7;
      }
      break;
    case 7:
      if (SceneMessage(175)) {
        FireTrigger(10);
        SceneStep = 8;
      }
      break;
    case 8:
      if (SceneMessage(176)) {
        SceneStep = 9;
      }
      break;
    case 9:
      SceneEndToMap(2804);
      break;
  }
  DripParticles();
}

// ---- Map 2804: the hero is back.

void Step2804() {
  switch (SceneStep) {
    case 0:
      ShowPoseActor(1, 64, 66, 50, 7, 0);
      ShowPoseActor(0, 128, 86, 0, 7, 0);
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(228)) {
        SetActorPose(1, 51, 7, 1);
        SceneStep = 2;
      }
      break;
    case 2:
      if (SceneMessage(229)) {
        SceneEndToMap(3001);
      }
      break;
  }
}

// ---- Map 3001: the light calls (cut short by the content censor).

void Step3001() {
  switch (SceneStep) {
    case 0:
      // With the content censor on, this scene is skipped entirely and map 3002 follows straight
      // away.
      if (ContentCensor) {
        SceneEndToMap(3002);
        break;
      }
      ShowPoseActor(1, 198, 80, 55, 7, 0);
      SceneStep = 1;
      break;
    case 1:
      // Voice 93 starts on the first frame; the step moves on after 51 frames, with SceneCounter
      // back at 0.
      if (SceneCounter == 0) {
        PlayVoice(93);
      }
      if (SceneCounter == 50) {
        SceneCounter = 0;
        SceneStep = 2;
      } else {
        SceneCounter++;
      }
      break;
    case 2:
      if (SceneMessage(230)) {
        SceneCounter = 0;
        SetActorPose(1, 56, 7, 0);
        SceneStep = 3;
      }
      break;
    case 3:
      if (SceneWait(25)) {
        SetActorPose(1, 15, 7, 0);
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneCounter == 50) {
        SceneStep = 5;
      } else {
        SceneCounter++;
      }
      break;
    case 5:
      if (SceneMessage(231)) {
        SceneStep = 6;
      }
      break;
    case 6:
      SceneEndToMap(3002);
      break;
  }
}

// ---- Map 3002: the light goes home; a white-out.

void Step3002() {
  switch (SceneStep) {
    case 0:
      ShowPoseActor(1, 256, 80, 25, 7, 0);
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(232)) {
        SetActorPose(1, 52, 7, 0);
        SceneStep = 2;
      }
      break;
    case 2:
      if (SceneMessage(233)) {
        FireTrigger(111);
        FireTrigger(111);
        SetActorPose(1, 53, 7, 0);
        SceneStep = 3;
      }
      break;
    case 3:
      if (SceneMessage(234)) {
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneMessage(235)) {
        SetActorPose(1, 54, 7, 0);
        SceneStep = 5;
      }
      break;
    case 5:
      // The fade to white starts from a copy of the palette installed at that moment, so the
      // current colours are its start.
      memcpy(SceneWorkPalette, InstalledPalette, sizeof(PALETTE));
      PlaySound(84);
      SceneFadeFrom(SceneWorkPalette, WhitePalette, 12);
      FadeOutClear();
      // The screen is cleared as well as faded before map 2805 is loaded with SceneGoToMap.
      clear_bitmap(screen);
      SceneGoToMap(2805);
      break;
  }
}

// ---- Map 2805: the story's end, then the ending pictures.

void Step2805() {
  switch (SceneStep) {
    case 0:
      ShowPoseActor(1, 64, 66, 50, 7, 0);
      ShowPoseActor(0, 128, 86, 0, 7, 0);
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(236)) {
        SetActorPose(0, 1, 5, 0);
        PlayMusic(67);
        SceneStep = 2;
      }
      break;
    case 2:
      // Actor 0 walks 2 pixels a frame from x 128 until it is within 16 of actor 1 at 64, that is
      // down to 80, which takes 24 frames.
      if (ActorX[0] <= ActorX[1] + 16) {
        SetActorPose(0, 0, 7, 0);
        SetActorPose(1, 32, 7, 0);
        SceneStep = 3;
      } else {
        ActorX[0] -= 2;
      }
      break;
    case 3:
      if (SceneMessage(237)) {
        SetActorPose(1, 57, 7, 1);
        SetActorPose(0, 49, 7, 1);
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneMessage(238)) {
        SetActorPose(1, 49, 7, 1);
        SceneStep = 5;
      }
      break;
    case 5:
      // Holds until sprite 1 shows frame 67, the pose from step 5 having run to that frame.
      if (SpriteRecords[1].frame == 67) {
        FadeOutClear();
        clear_bitmap(screen);
        SceneReturn(5);  // the level index stays
      }
      break;
  }
}

// ---- Map 2800: the base menu.

uint8_t BaseSelection;  // 0 SWITCH, 1 TELEPORT, 2 OUTTA HERE
// Latches: -1 while their key is held and 0 once it is let go, so a held key acts once.
int BaseUpLatch, BaseDownLatch, BaseConfirmLatch;

// The marker's character as the base reads it: a byte from the save file
// that is not 0 counts as the princess, so it never indexes past the names.
int BaseCharacter() {
  return MapMarker.character != 0 ? 1 : 0;
}

void Step2800() {
  switch (SceneStep) {
    case 0:
      BaseSelection = 0;
      BaseUpLatch = BaseDownLatch = BaseConfirmLatch = 0;
      SetActorPose(0, 0, 7, 1);
      SetActorPose(1, 0, 7, 1);
      // Bit 0x80 of the first story byte marks the base intro as seen: the first visit sets it and
      // plays steps 1..7, and every later visit goes to step 100.
      if ((ProgressRecord.StoryBytes[0] & 0x80) == 0) {
        ProgressRecord.StoryBytes[0] |= 0x80;
        SceneStep = 1;
      } else {
        SceneStep = 100;
      }
      break;
    case 1:
      ShowPoseActor(1, 20, 64, 39, 7, 1);
      // From x 320 at 3 pixels a frame, actor 0 needs 34 frames to pass 220 and stops at 218.
      ShowPoseActor(0, 320, ActorY[1] + 20, 1, 5, 0);
      SceneStep = 2;
      break;
    case 2:
      if (ActorX[0] <= 220) {
        SetActorPose(0, 0, 7, 0);
        SetActorPose(1, 1, 5, 1);
        SceneStep = 3;
      } else {
        ActorX[0] -= 3;
      }
      break;
    case 3:
      if (ActorX[1] >= ActorX[0] - 16) {
        SetActorPose(0, 49, 7, 1);
        SetActorPose(1, 49, 7, 1);
        SceneStep = 4;
      } else {
        ActorX[1] += 2;
      }
      break;
    case 4:
      if (SceneMessage(205)) {
        SetActorPose(1, 1, 5, 0);
        SceneStep = 5;
      }
      break;
    case 5:
      if (ActorX[1] <= ActorX[0] - 32) {
        SetActorPose(1, 41, 7, 0);
        SetActorPose(0, 0, 7, 0);
        SceneStep = 6;
      } else {
        ActorX[1] -= 2;
      }
      break;
    case 6:
      if (SceneMessage(206)) {
        SetActorPose(1, 1, 5, 0);
        SceneStep = 7;
      }
      break;
    case 7:
      if (ActorX[1] <= 20) {
        SetActorPose(1, 0, 7, 1);
        SceneStep = 8;
      } else {
        ActorX[1] -= 2;
      }
      break;
    case 8:
      break;  // the menu runs in the overlay, after the frame is drawn
    case 9:
      if (SceneMessage(207)) {
        SceneStep = 8;
      }
      break;
    case 100:
      // The chosen character stands on the left at x 20 and the other at 220; each keeps its own
      // height (64 for actor 1, 84 for actor 0).
      if (BaseCharacter() == 0) {
        ShowPoseActor(1, 20, 64, 0, 7, 1);
        ShowPoseActor(0, 220, 84, 0, 7, 0);
      } else {
        ShowPoseActor(0, 20, 84, 0, 7, 1);
        ShowPoseActor(1, 220, 64, 0, 7, 0);
      }
      SceneStep = 8;
      break;
  }
}

// Drawn over the frame and read in step 8.
void BaseMenu() {
  // The menu is read only in step 8; step 9 and the switch's step 100 return to 8 when they are
  // done.
  if (SceneStep != 8) {
    return;
  }
  char line[40];
  snprintf(line, sizeof line, "WHAT'S UP %s?", BaseCharacterNames[BaseCharacter()]);
  DrawSpriteText(100, 56, line, -1);
  static const char* const kItems[] = {"%c I WANT TO SWITCH", "%c I WANT TO TELEPORT", "%c OUTTA HERE"};
  for (int i = 0; i < 3; i++) {
    snprintf(line, sizeof line, kItems[i], BaseSelection == i ? '*' : ' ');
    DrawSpriteText(100, 72 + 8 * i, line, -1);
  }
  // Input is unlocked only while the menu reads keys and is locked again at the end, except on the
  // OUTTA HERE path, which returns first and leaves InputLockAll at 0.
  InputLockAll = 0;
  if (IsKeyDown(SCAN_UP)) {
    if (!BaseUpLatch) {
      BaseUpLatch = -1;
      if (BaseSelection != 0) {
        PlaySound(24);
        BaseSelection--;
      }
    }
  } else {
    BaseUpLatch = 0;
  }
  if (IsKeyDown(SCAN_DOWN)) {
    if (!BaseDownLatch) {
      BaseDownLatch = -1;
      // With the test at 1 or less, BaseSelection stops at 2, the last of the three items.
      if (BaseSelection <= 1) {
        PlaySound(24);
        BaseSelection++;
      }
    }
  } else {
    BaseDownLatch = 0;
  }
  if (IsKeyDown(SCAN_ENTER) || IsKeyDown(KeyJump)) {
    if (!BaseConfirmLatch) {
      BaseConfirmLatch = -1;
      PlaySound(31);
      switch (BaseSelection) {
        case 0:
          FadeOutClear();
          clear_bitmap(screen);
          // The marker is written back as 0 or 1 for the other character, and step 100 poses the
          // actors again for the new choice.
          MapMarker.character = BaseCharacter() == 0 ? 1 : 0;
          SceneStep = 100;
          break;
        case 1:
          // Once a teleporter is linked the choice does nothing.
          if (TeleportersLinked == 0) {
            // Step 9 shows message 207 and then returns to step 8, the menu; once a teleporter is
            // linked, confirming TELEPORT plays only sound 31.
            SceneStep = 9;
            PlaySound(50);
            SceneMessage(207);
          }
          break;
        default:
          FadeOutClear();
          SceneReturn(11);
          return;
      }
    }
  } else {
    BaseConfirmLatch = 0;
  }
  InputLockAll = -1;
}

// ---- Map 2806: the citizen profile screen. Its last step holds.

int ProfileCameraX, ProfileCameraY;  // the camera while the page shows

// Steps 2 and 101 replace the map with the profile page, and step 3 puts the map and the camera
// back; the step numbered 101 is the one ProfilePage draws on.
void Step2806() {
  switch (SceneStep) {
    case 0:
      ShowPoseActor(1, 96, 62, 25, 7, 0);
      ShowPoseActor(0, 180, 82, 54, 7, 1);
      SceneStep = 1;
      break;
    case 1:
      if (SceneMessage(274)) {
        PlayVoice(133);
        SceneStep = 2;
      }
      break;
    case 2:
      HideActor(0);
      HideActor(1);
      // The camera is saved and zeroed so the page is drawn from the origin; step 3 restores the
      // saved values.
      ProfileCameraX = CameraX;
      ProfileCameraY = CameraY;
      CameraX = 0;
      CameraY = 0;
      LoadBackground(31);
      InitSprite(380);
      CreateObject(40, 24, 380, 100, 0);
      BuildRgbTables();
      SceneFadePending = -1;
      SceneStep = 101;
      break;
    case 101:
      if (SceneMessage(275)) {
        SceneStep = 3;
      }
      break;
    case 3:
      FadeOutClear();
      // Before background 1 returns, palette entries 80..112 are taken again from sprite 282's
      // palette.
      InstallPaletteRange(SpriteRecords[282].palette, 80, 112);
      LoadBackground(1);
      SceneFadePending = -1;
      FireTrigger(100);
      FireTrigger(100);
      CameraX = ProfileCameraX;
      CameraY = ProfileCameraY;
      SceneStep = 4;
      break;
    case 4:
      // The actors are made visible directly, without ShowPoseActor, so they come back at the
      // places they had before step 2, with actor 0 moved 32 pixels right.
      ActorVisible[0] = -1;
      ActorVisible[1] = -1;
      ActorX[0] += 32;
      SetActorPose(1, 37, 7, 1);
      SetActorPose(0, 51, 7, 0);
      PlayMusic(51);
      SceneStep = 5;
      break;
    case 5:
      if (SpriteRecords[0].frame == 63) {
        FireTrigger(12);
        SetActorPose(0, 0xFFFF, 7, 0);
        SceneStep = 6;
      }
      break;
    case 6:
      if (SceneWait(25)) {
        SetActorPose(0, 55, 7, 1);
        SceneStep = 7;
      }
      break;
    case 7:
      break;  // holds
  }
}

// The page over the frame in step 101; the box is drawn again over it.
void ProfilePage() {
  if (SceneStep != 101) {
    return;
  }
  // Drawn only while the step is 101, the step that waits on message 275.
  DrawSpriteText(40, 0, "CITIZEN PROFILE DATABASE", -1);
  DrawSpriteText(42, 16, "DATA FOR \"TOBREC QUORVANK\"", -1);
  DrawSpriteText(52, 104, "S/N 00000003", -1);
  DrawSpriteText(54, 120, "LOC/JOB/STATUS (LAST RECORD):", -1);
  DrawSpriteText(56, 128, "COMMENT: ACTIONS OF TREASON", -1);
  DrawSpriteText(58, 136, "DISCOVERED; \"BRAIN DRAIN\"", -1);
  DrawSpriteText(60, 144, "PERFORMED, DISTMANTLED", -1);
  DrawDialogueBox();
}

// ---- Map 2807. Its last step holds.

void Step2807() {
  switch (SceneStep) {
    case 0:
      ShowPoseActor(0, 32, 56, 0, 7, 1);
      ShowPoseActor(1, 144, 66, 58, 7, 1);
      SceneStep = 1;
      break;
    case 1:
      if (SceneWait(20)) {
        FireTrigger(44);
        SetActorPose(1, 59, 7, 0);
        SceneStep = 2;
      }
      break;
    case 2:
      if (SceneMessage(239)) {
        SetActorPose(1, 60, 7, 0);
        SceneStep = 3;
      }
      break;
    case 3:
      if (SceneMessage(240)) {
        SetActorPose(1, 59, 7, 0);
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneMessage(241)) {
        SceneStep = 5;
      }
      break;
    case 5:
      break;  // holds
  }
}

}  // namespace

// Fields in order: the step function, a value that only 3000 (4) and 3001 (5) set (all others -1),
// 0 in every definition, and the overlay run after the frame is drawn.
const SceneDef kScene1404 = {Step1404, -1, 0, nullptr};
const SceneDef kScene2800 = {Step2800, -1, 0, BaseMenu};
const SceneDef kScene2801 = {Step2801, -1, 0, nullptr};
const SceneDef kScene2803 = {Step2803, -1, 0, nullptr};
const SceneDef kScene3000 = {Step3000, 4, 0, nullptr};
const SceneDef kScene2804 = {Step2804, -1, 0, nullptr};
const SceneDef kScene3001 = {Step3001, 5, 0, nullptr};
const SceneDef kScene3002 = {Step3002, -1, 0, nullptr};
const SceneDef kScene2805 = {Step2805, -1, 0, nullptr};
const SceneDef kScene2806 = {Step2806, -1, 0, ProfilePage};
const SceneDef kScene2807 = {Step2807, -1, 0, nullptr};
