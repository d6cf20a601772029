// The scenes of zones 4, 14, 16, 17, 21, 23 and 26: the chain 1405 -> 1701
// -> 703, 1702 -> 1703, the one-time scene of map 400 inside its level, the
// shop of map 1706 and the scenes that hold their last step (1600, 1704,
// 1705, 2102, 2301, 2601). None of them can be skipped.
#include <stdio.h>
#include <string.h>

#include "frontend/scenes.h"
#include "level/camera.h"
#include "level/effects.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playerdraw.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "level/tileclass.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/background.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objhelpers.h"
#include "objects/objs.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell/text.h"

namespace {

// Each SceneMap function plays one frame of a cinematic. A switch on the shared SceneStep runs the
// current step, and Next moves on once that step's wait, walk or message is done, so most steps
// last many frames. Actor positions in CinematicActors are screen coordinates. That is why camera
// pans move the actors the opposite way to keep them in their world place, and why CreateObject
// calls add CameraX and CameraY. Some scenes also call an Effects function after the switch; it
// watches SceneStep itself, can advance it, and shares SceneCounter with the timed steps.
// kLowerRow is the message row that the low-talking scenes pass to SceneMessage.
constexpr int32_t kLowerRow = 115;  // the box row of the scenes that talk low

// These are references into CinematicActors, so writing ActorX[k] or ActorY[k] changes the
// engine's actor arrays directly.
int32_t (&ActorX)[kActorCount] = CinematicActors.x;
int32_t (&ActorY)[kActorCount] = CinematicActors.y;

// Each call of a scene function runs one case, so the new step's case first runs on the next call.
// An Effects function called after the switch, however, already sees the new value in the same
// frame.
void Next() {
  SceneStep++;
}

// Actor 2 or 4 shown at a place with a code, its face flag as it was.
void ShowNpcAt(int k, int32_t x, int32_t y, int32_t code) {
  ShowNpcActor(k, x, y, code, CinematicActors.ActorDirection[k]);
}

// Returns a reference, so += and = on the result write straight to the angle of actor 2's sprite
// record.
int& Actor2Angle() {
  return SpriteRecords[kSpriteActor2].angle;
}

// End of the level's scene: level play continues the same map.
void BackToLevel() {
  ContinueFlag = -1;
  FireTrigger(52);
  SceneReturn(3);
}

// Tests bits of the second story byte. Map 400 sets bit 4 in its step 2 and tests it in its step
// 0; map 1600 branches on bit 8.
bool StoryFlag(uint8_t value) {
  return (ProgressRecord.StoryBytes[1] & value) != 0;
}

// ---- Map 1405 ---------------------------------------------------------------

int8_t Speed1405 = -10;

// Runs after the step switch on every frame but acts only in steps 13 to 16. Step 12 sets
// Speed1405 to -20. While the speed is at most 20, actor 2 spins by 4, moves 5 right and moves by
// the speed in y. It rises for 20 frames, holds for one, then falls; the 41 added speeds sum to 0,
// so it ends at its starting height. At that point the speed is 21, which step 13 waits for.
void SceneMap1405Effects() {
  if (SceneStep < 13 || SceneStep > 16) {
    return;
  }
  if (Speed1405 <= 20) {
    Actor2Angle() += 4;
    if (Actor2Angle() > 256) {
      Actor2Angle() -= 256;
    }
    ActorY[2] += Speed1405;
    SfxVolume = 128;
    Speed1405++;
    // The loop sound starts on the frame the speed goes from 19 to 20, and step 16 stops it.
    if (Speed1405 == 20) {
      PlaySoundLoop(49);
    }
    ActorX[2] += 5;
  }
  // Lightning: SceneCounter holds the flash.
  if (SceneCounter != 0) {
    // Step 9 leaves SceneCounter at 17 and steps 10 to 12 keep it there. The first 17 effect
    // frames therefore only count that value down and end by setting colour 89 black, before any
    // flash can start.
    SceneCounter--;
    if (SceneCounter == 0) {
      InstallColour(89, RGB{0, 0, 0, 0});
    }
  }
  // A flash can start only on a frame with the counter at 0. A draw with Rand() % 15 equal to 0
  // lights colour 89 and holds it for 5 frames; sound 43 plays with it only in steps 13 and 14.
  if (SceneCounter == 0) {
    const int32_t r = Rand();
    if (r % 15 == 0) {
      SceneCounter = 5;
      InstallColour(89, RGB{0, 0, 32, 0});
      if (SceneStep <= 14) {
        PlaySound(43);
      }
    }
  }
}

void SceneMap1405() {
  switch (SceneStep) {
    case 0:
      // Speed1405 is file-level state, and a finished run leaves it at 21, so it is reset on every
      // start.
      Speed1405 = -10;
      ShowPoseActor(0, 160, 64, 0, 7, 1);
      ShowPoseActor(1, 140, 44, 0, 7, 1);
      Actor2Angle() = 0;
      Next();
      break;
    case 1:
      if (SceneMessage(255)) {
        SetActorPose(0, 1, 4, 1);
        SetActorPose(1, 1, 4, 1);
        Next();
      }
      break;
    case 2:
      // Actor 0 walks right at 4 a frame and stops at 320; actor 1 walks at 3. Once actor 1 passes
      // 319, both are put off screen to the right for the pan in step 3.
      if (ActorX[1] > 319) {
        SetActorPose(1, 37, 7, 1);
        ActorX[1] = 360;
        ActorX[0] = 480;
        StartMusicFade();
        Next();
        break;
      }
      if (ActorX[0] <= 319) {
        ActorX[0] += 4;
      }
      ActorX[1] += 3;
      break;
    case 3:
      // The camera moves right by 3 a frame. Actor 1 moving -3 on screen therefore stays still in
      // the world, while actor 0 moving -2 walks forward by 1 a frame.
      if (CameraX >= CameraLimits.maxX) {
        SetActorPose(0, 0, 7, 0);
        Next();
        break;
      }
      CameraX += 3;
      ActorX[0] -= 2;
      ActorX[1] -= 3;
      break;
    case 4:
      if (SceneMessage(256)) {
        // Actor 2 starts 120 above the top of the screen and 30 left of actor 0. Step 5 drops it 5
        // a frame until it is within 40 of actor 0's height.
        ShowNpcAt(2, ActorX[0] - 30, -120, 3);
        PlaySound(6);
        InstallPaletteRange(SpriteRecords[kSpriteActor2].palette, 80, 144);
        Next();
      }
      break;
    case 5:
      if (ActorY[2] >= ActorY[0] - 40) {
        PlayVoice(127);
        ActorY[0] += 24;
        PlayMusic(13);
        SetActorPose(0, 50, 7, 1);
        Next();
        break;
      }
      ActorY[2] += 5;
      break;
    case 6:
      // Speed1405 is still -10 from step 0, so over 20 frames this adds -9 up to 10 to actor 2's
      // y. That is an arc ending 10 lower, while x falls by 220.
      ActorX[2] -= 11;
      Speed1405++;
      ActorY[2] += Speed1405;
      if (Speed1405 == 10) {
        Next();
      }
      break;
    case 7:
      NpcCode(2, 4);
      // Code 4 is set on each of the 5 counted frames before code 26 replaces it. SceneCounter
      // goes back to 0 for the count in step 9.
      SceneCounter++;
      if (SceneCounter == 5) {
        NpcCode(2, 26);
        SetActorPose(1, 26, 7, 1);
        ActorX[1] -= 15;
        ActorY[1] += 8;
        SceneCounter = 0;
        PlayMusic(50);
        Next();
      }
      break;
    case 8:
      if (SceneMessage(257)) {
        // The pose is reset once before the new one takes.
        SetPlayerPose(255, 0);
        SetPlayerPose(7, 1);
        SetPlayerPose(0, 2);
        AnimateZovak();
        SetActorPose(0, 34, 7, 0);
        Next();
      }
      break;
    case 9:
      // Counts 17 frames and leaves SceneCounter at 17, which the lightning effect counts down
      // later.
      if (SceneCounter == 17) {
        SetActorPose(0, 2, 4, 0);
        ActorY[0] -= 24;
        PlaySound(90);
        Next();
        break;
      }
      SceneCounter++;
      break;
    case 10:
      // Actor 0 runs left at 4 a frame until it is within 70 of actor 2.
      if (ActorX[0] <= ActorX[2] + 70) {
        PlaySound(2);
        SetActorPose(0, 19, 7, 0);
        StartMusicFade();
        Next();
        break;
      }
      ActorX[0] -= 4;
      break;
    case 11:
      if (SceneMessage(259)) {
        SetActorPose(0, 51, 7, 1);
        Next();
      }
      break;
    case 12:
      // Waits for sprite record 0 to show frame 63. If the pose set in step 11 never reaches that
      // frame, the scene holds here.
      if (SpriteRecords[0].frame == 63) {
        PlaySound(121);
        PlayVoice(92);
        NpcCode(2, 9);
        // Starts the effect's rise and fall. The effect already runs in this frame, because Next
        // sets step 13 before it is called.
        Speed1405 = -20;
        PlaySound(104);
        SetActorPose(1, 62, 7, 0);
        Next();
      }
      break;
    case 13:
      // Holds until the effect has run its 41 frames.
      if (Speed1405 == 21) {
        NpcCode(2, 4);
        ActorY[2] += 48;
        Actor2Angle() = 192;
        SetActorPose(0, 39, 7, 1);
        Next();
      }
      break;
    case 14:
      if (SceneMessage(258)) {
        Next();
      }
      break;
    case 15:
      NpcCode(2, 1);
      // The effect stops writing 128 to SfxVolume once the speed passes 20, so this value lasts.
      SfxVolume = 255;
      PlaySound(86);
      Actor2Angle() = 24;
      Next();
      break;
    case 16:
      // Actor 2 leaves up and to the right. It is hidden once past the right edge, and loop sound
      // 49 from the effect is stopped.
      if (ActorX[2] > 319) {
        HideActor(2);
        StopSound(49);
        PlayMusic(41);
        SetActorPose(0, 1, 5, 0);
        Next();
        break;
      }
      ActorX[2] += 4;
      ActorY[2] -= 2;
      break;
    case 17:
      if (ActorX[0] <= ActorX[1] + 30) {
        SetActorPose(0, 52, 7, 1);
        Next();
        break;
      }
      ActorX[0] -= 2;
      break;
    case 18:
      if (SceneMessage(260)) {
        SetActorPose(1, 63, 7, 1);
        Next();
      }
      break;
    case 19:
      if (SceneMessage(261)) {
        PlayVoice(94);
        SetActorPose(1, 15, 7, 1);
        Next();
      }
      break;
    case 20:
      if (SceneMessage(262)) {
        PlayMusic(51);
        // Two objects of kind 307 are placed in world coordinates just past the right edge, 40
        // apart, 8 above actor 0's height.
        CreateObject(CameraX + 320, CameraY + ActorY[0] - 8, 307, 0, 3);
        CreateObject(CameraX + 360, CameraY + ActorY[0] - 8, 307, 40, 3);
        InstallPaletteRange(SpriteRecords[307].palette, 80, 144);
        Next();
      }
      break;
    case 21:
      if (ScriptCue != 0) {
        Next();
      }
      break;
    case 22:
      if (SceneMessage(263)) {
        SetActorPose(0, 12, 7, 1);
        SetActorPose(1, 50, 7, 1);
        Next();
      }
      break;
    case 23:
      if (SceneMessage(264)) {
        SceneEndToMap(1701);
      }
      break;
  }
  SceneMap1405Effects();
}

// ---- Map 1701 ---------------------------------------------------------------

void SceneMap1701() {
  switch (SceneStep) {
    case 0:
      PlayVoice(131);
      ShowNpcAt(2, 320, 0, 1);
      Next();
      break;
    case 1:
      if (SceneWait(55)) {
        Next();
      }
      break;
    case 2: {
      // Two draws a frame, down first.
      const int32_t down = Rand() % 3;
      ActorY[2] += down;
      const int32_t left = Rand() % 3;
      ActorX[2] = ActorX[2] - 3 - left;
      // Actor 2 starts at x 320 (step 0) and loses at least 3 a frame. The step ends at x 160 or
      // less and stops voice 131, which began in step 0.
      if (ActorX[2] <= 160) {
        PlaySound(104);
        StopVoice(131);
        NpcCode(2, 4);
        Next();
      }
      break;
    }
    case 3:
      // Turns by 16 a frame until the angle passes 191 (12 turns from 0 give 192) and sinks by 2
      // until y is past 99. The step ends only when both are true, on whichever finishes last.
      if (Actor2Angle() <= 191) {
        Actor2Angle() += 16;
      }
      ActorX[2] -= 1;
      if (ActorY[2] <= 99) {
        ActorY[2] += 2;
      }
      if (ActorY[2] > 99 && Actor2Angle() > 191) {
        PlaySound(117);
        FireTrigger(10);
        Next();
      }
      break;
    case 4:
      if (SceneMessage(265)) {
        FireTrigger(111);
        Next();
      }
      break;
    case 5:
      if (SceneMessage(266)) {
        SceneEndToMap(703);
      }
      break;
  }
}

// ---- Map 1702 ---------------------------------------------------------------

void SceneMap1702() {
  switch (SceneStep) {
    case 0:
      // Step 0 only advances, so message 250 starts on the scene's second frame.
      Next();
      break;
    case 1:
      if (SceneMessage(250)) {
        Next();
      }
      break;
    case 2:
      if (SceneMessage(279)) {
        // Straight on, without a fade.
        SceneGoToMap(1703);
      }
      break;
  }
}

// ---- Map 1704 ---------------------------------------------------------------

void SceneMap1704() {
  switch (SceneStep) {
    case 0:
      ShowNpcAt(2, 190, 100, 4);
      Actor2Angle() = 192;
      Next();
      break;
    case 1:
      if (SceneMessage(252)) {
        FireTrigger(10);
        Next();
      }
      break;
    case 2:
      if (SceneMessage(253)) {
        FireTrigger(10);
        PlaySound(89);
        Next();
      }
      break;
    case 3:
      // SceneRest and the new music both run in the single frame of step 3.
      SceneRest(250);
      PlayMusic(7);
      Next();
      break;
    case 4:
      if (SceneMessage(254)) {
        ShowNpcActor(4, 320, 80, 1, 0);
        NpcCycleSpeed = 4;
        NpcCode(2, 9);
        PlayVoice(40);
        PlayMusic(51);
        FireTrigger(10);
        Next();
      }
      break;
    case 5:
      // The fox runs left at 4 a frame until it is within 48 of sprite record 65's x.
      if (ActorX[4] <= SpriteRecords[65].x + 48) {
        FoxCode(6, 0, 7);
        Next();
        break;
      }
      ActorX[4] -= 4;
      break;
    case 6:
      if (SceneMessage(244)) {
        StartMusicFade();
        FoxCode(0, 0, 7);
        Next();
      }
      break;
    case 7:
      // Waits for MidiPos to go negative after the fade started in step 6, then starts music 7.
      if (MidiPos < 0) {
        PlayMusic(7);
        FireTrigger(10);
        Next();
      }
      break;
    case 8:
      if (SceneMessage(245)) {
        FoxCode(1, 1, 4);
        Next();
      }
      break;
    case 9:
      if (ActorX[4] > 259) {
        FoxCode(0, 0, 7);
        Next();
        break;
      }
      ActorX[4] += 4;
      break;
    case 10:
      if (SceneMessage(270)) {
        FoxCode(1, 1, 4);
        Next();
      }
      break;
    case 11:
      if (ActorX[4] > 319) {
        HideActor(4);
        NpcCode(2, 4);
        Next();
        break;
      }
      ActorX[4] += 4;
      break;
    case 12:
      if (SceneMessage(247)) {
        Next();
      }
      break;
    // After message 247 the scene stays at step 13 and does nothing more itself.
    default:  // holds
      break;
  }
}

// ---- Map 1705 ---------------------------------------------------------------

void SceneMap1705() {
  switch (SceneStep) {
    case 0:
      ShowPoseActor(0, 60, 60, 27, 7, 1);
      ShowPoseActor(1, 30, 40, 29, 7, 1);
      Next();
      break;
    case 1:
      if (SceneMessage(271)) {
        Next();
      }
      break;
    case 2:
      // The camera moves right by 2 a frame until it passes 379, and both actors move left by 2 to
      // keep their world place.
      if (CameraX > 379) {
        Next();
        break;
      }
      ActorX[1] -= 2;
      ActorX[0] -= 2;
      CameraX += 2;
      break;
    case 3:
      if (SceneMessage(272, kLowerRow)) {
        FireTrigger(128);
        Next();
      }
      break;
    case 4:
      // Needs CameraX to be a multiple of 4 so that it lands exactly on 0. Step 2 ends at 380 if
      // it started from 0, and the return then takes 95 frames.
      if (CameraX == 0) {
        SetActorPose(0, 0, 7, 1);
        CameraX = 0;
        Next();
        break;
      }
      CameraX -= 4;
      ActorX[0] += 4;
      ActorX[1] += 4;
      break;
    case 5:
      if (SceneMessage(273, kLowerRow)) {
        Next();
      }
      break;
    default:  // holds
      break;
  }
}

// ---- Map 1706: the shop -----------------------------------------------------

struct ShopItem {
  int32_t icon;
  int32_t price;
};

// Row i of the shop shows ShopItems[i] and ShopItemNames[i]. Both hold 10 entries, matching the
// selection range 0 to 9 in ShopInput and the loop in DrawShop. Every icon is sprite record 14.
const ShopItem ShopItems[10] = {{14, 1000}, {14, 100},  {14, 5000}, {14, 9999}, {14, 1000},
                                {14, 100},  {14, 1000}, {14, 100},  {14, 100},  {14, 300}};
const char* const ShopItemNames[10] = {"LASER RIFLE",     "RAY GUN",        "POOPY GUN", "JETCRACK",
                                       "COMPAQ",          "DEPTH DEVIERSE", "10:04 PM",  "PRESET",
                                       "MODIFICAITIOORS", "TEXTURING"};

struct ShopState {
  // selection is the highlighted row, 0 to 9. Each latch stays true while its key is held after
  // the press was handled, so a held key acts only once.
  int32_t selection;
  bool downLatch, upLatch, enterLatch;
};
// A single file-level state, zeroed in step 0 of map 1706.
ShopState Shop;

// Called every frame from step 1 of map 1706. It clears InputLockAll for the key reads and sets it
// to -1 before returning. Up and Down move the selection by one and stop at rows 0 and 9 rather
// than wrapping. Enter only compares GetRingCount() with the selected price.
void ShopInput() {
  InputLockAll = 0;
  if (IsKeyDown(SCAN_DOWN)) {
    if (!Shop.downLatch) {
      Shop.downLatch = true;
      if (Shop.selection < 9) {
        Shop.selection++;
      }
    }
  } else {
    Shop.downLatch = false;
  }
  if (IsKeyDown(SCAN_UP)) {
    if (!Shop.upLatch) {
      Shop.upLatch = true;
      if (Shop.selection > 0) {
        Shop.selection--;
      }
    }
  } else {
    Shop.upLatch = false;
  }
  if (IsKeyDown(SCAN_ENTER)) {
    if (!Shop.enterLatch) {
      Shop.enterLatch = true;
      // Enough rings buy nothing: the shop only refuses.
      if (GetRingCount() < ShopItems[Shop.selection].price) {
        PlaySound(50);
      }
    }
  } else {
    Shop.enterLatch = false;
  }
  InputLockAll = -1;
}

void SceneMap1706() {
  switch (SceneStep) {
    case 0: {
      // Zeroing Shop puts the selection on row 0 with every latch clear. A key already held when
      // the shop opens therefore counts as a press on the first input frame.
      Shop = ShopState{};
      SetActorPose(0, 0, 7, 1);
      SetActorPose(1, 0, 7, 1);
      // Both actors stand at x 32, with actor 1 20 above actor 0; only one of them is left
      // visible.
      ActorX[0] = 32;
      ActorY[0] = 88;
      ActorX[1] = 32;
      ActorY[1] = ActorY[0] - 20;
      // Any character byte but 0 is the princess: a bad save still shows one.
      const bool princess = MapMarker.character != 0;
      // A nonzero visible value shows an actor and 0 hides it. A nonzero character byte shows
      // actor 1; 0 shows actor 0. Map 900 sets this byte to 0.
      CinematicActors.visible[0] = princess ? 0 : -1;
      CinematicActors.visible[1] = princess ? -1 : 0;
      Next();
      break;
    }
    default:
      ShopInput();
      break;
  }
}

// Draws the ring count, then ten rows from y 32 in steps of 16, then a box round the selected row.
// All rows share sprite record 14, so its x, y and frame must be set before each DrawSprite. The
// 16-byte buffer holds any int32 in decimal with its terminator.
void DrawShop() {
  char text[16];
  snprintf(text, sizeof text, "%d", GetRingCount());
  DrawSpriteText(32, 16, text, 1);
  for (int i = 0; i < 10; i++) {
    const int y = 16 * i + 32;
    SpriteRecord& icon = SpriteRecords[ShopItems[i].icon];
    icon.x = 8;
    icon.y = y;
    icon.frame = 0;
    DrawSprite(ShopItems[i].icon);
    DrawSpriteText(96, y, ShopItemNames[i], 0);
    snprintf(text, sizeof text, "%d", ShopItems[i].price);
    DrawSpriteText(272, y, text, 1);
  }
  // The box runs from 4 above to 10 below the row's y. For selection 2 (row y 64) it spans 60 to
  // 74, in colour 69.
  rect(buffer, 4, 16 * Shop.selection + 28, 316, 16 * Shop.selection + 42, 69);
}

// ---- Map 1600 ---------------------------------------------------------------

void SceneMap1600Effects() {
  // In steps 2 and 3, actor 2 moves 4 left and 2 up a frame until it is within 16 of actor 1's x.
  // If it arrives while message 276 is still open in step 2, step 3 ends on its first effect pass.
  if (SceneStep != 2 && SceneStep != 3) {
    return;
  }
  if (ActorX[2] > ActorX[1] + 16) {
    ActorX[2] -= 4;
    ActorY[2] -= 2;
  } else if (SceneStep == 3) {
    SceneStep = 4;
  }
}

void SceneMap1600() {
  switch (SceneStep) {
    case 0:
      ShowPoseActor(1, 64, -2, 27, 7, 1);
      Next();
      break;
    case 1:
      // Waits until SceneCounter reaches 15, then zeroes it for later steps.
      if (SceneCounter == 15) {
        SceneCounter = 0;
        FireTrigger(12);
        PlaySound(6);
        ShowNpcActor(2, 320, 60, 3, 0);
        SetActorPose(1, 0, 7, 1);
        Next();
        break;
      }
      SceneCounter++;
      break;
    case 2:
      if (SceneMessage(276, kLowerRow)) {
        PlayMusic(13);
        Next();
      }
      break;
    case 3:  // the effect ends it
      break;
    case 4:
      SetActorPose(1, 1, 3, 0);
      NpcCode(2, 4);
      Next();
      break;
    case 5:
      if (ActorY[2] < ActorY[1] + 32) {
        ActorY[2]++;
      }
      // Actor 1 walks left at 3 a frame until it is 64 past the left edge. Meanwhile actor 2 sinks
      // 1 a frame toward 32 below it.
      if (ActorX[1] <= -64) {
        NpcCode(2, 1);
        // Places actor 1 at world x 56 in screen terms. Step 6 then pans the camera left by 2 to 0
        // while adding 2 to actor 1, so it ends on screen at x 56.
        ActorX[1] = 56 - CameraX;
        SetActorPose(1, 37, 7, 1);
        Next();
        break;
      }
      ActorX[1] -= 3;
      break;
    case 6:
      if (CameraX <= 0) {
        PlaySound(85);
        NpcCode(2, 0);
        ActorY[2] += 2;
        Next();
        break;
      }
      CameraX -= 2;
      ActorX[1] += 2;
      break;
    case 7:
      if (SceneMessage(277, kLowerRow)) {
        PlaySound(6);
        PlaySound(107);
        PlaySound(55);
        HideActor(1);
        // Object 381 takes the place of the hidden actor 1: its world position offset by -13 in x
        // and +25 in y.
        CreateObject(CameraX - 13 + ActorX[1], CameraY + 25 + ActorY[1], 381, 15, 0);
        NpcCode(2, 3);
        Next();
      }
      break;
    case 8:
      ActorX[2]--;
      // Actor 2 drifts left by 1 a frame until it reaches actor 1's x.
      if (ActorX[2] <= ActorX[1]) {
        StartMusicFade();
        NpcCode(2, 1, 1);
        Next();
      }
      break;
    case 9:
      if (ActorX[2] > 319) {
        PlayVoice(92);
        ShowPoseActor(0, 320, ActorY[1] + 20, 2, 5, 0);
        PlaySound(90);
        Next();
        break;
      }
      ActorX[2] += 5;
      break;
    case 10:
      // Actor 0 enters from x 320 at 4 a frame and stops at 250; step 12 walks it on to actor 1's
      // x and hides it.
      if (ActorX[0] <= 250) {
        SetActorPose(0, 19, 7, 0);
        Next();
        break;
      }
      ActorX[0] -= 4;
      break;
    case 11:
      if (SceneMessage(278, kLowerRow)) {
        SetActorPose(0, 2, 4, 0);
        PlaySound(90);
        Next();
      }
      break;
    case 12:
      if (ActorX[0] <= ActorX[1]) {
        FireTrigger(15);
        HideActor(0);
        PlayMusic(1);
        Next();
        break;
      }
      ActorX[0] -= 4;
      break;
    case 13:
      if (SceneMessage(280, kLowerRow)) {
        Next();
      }
      break;
    case 14:
      if (SceneMessage(281, kLowerRow)) {
        FireTrigger(15);
        Next();
      }
      break;
    case 15:
      if (SceneMessage(282, kLowerRow)) {
        Next();
      }
      break;
    case 16:
      // With story bit 8, this step shows 283, and step 18 goes on to 19, so both 286 and 287
      // follow. Without the bit it shows 284, and step 18 jumps to 20, so only 287 follows.
      if (SceneMessage(StoryFlag(8) ? 283 : 284, kLowerRow)) {
        Next();
      }
      break;
    case 17:
      // Step 17 only passes on, adding one frame between messages 283/284 and 285.
      Next();
      break;
    case 18:
      if (SceneMessage(285, kLowerRow)) {
        FireTrigger(15);
        SceneStep = StoryFlag(8) ? 19 : 20;
      }
      break;
    case 19:
      if (SceneMessage(286, kLowerRow)) {
        Next();
      }
      break;
    case 20:
      if (SceneMessage(287, kLowerRow)) {
        Next();
      }
      break;
    case 21:
      if (SceneMessage(288, kLowerRow)) {
        // SceneCounter is cleared before the wait in step 22.
        SceneCounter = 0;
        Next();
      }
      break;
    case 22:
      if (SceneWait(10)) {
        FireTrigger(15);
        Next();
      }
      break;
    case 23:
      if (SceneMessage(289, kLowerRow)) {
        ShowNpcActor(4, 320, 0, 1, 0);
        NpcCycleSpeed = 4;
        FireTrigger(15);
        Next();
      }
      break;
    case 24:
      // The fox enters from x 320 at 3 a frame and stops at 100, then leaves right at 4 a frame in
      // step 28.
      if (ActorX[4] <= 100) {
        FoxCode(52, 0, 7);
        Next();
        break;
      }
      ActorX[4] -= 3;
      break;
    case 25:
      if (SceneMessage(290, kLowerRow)) {
        FoxCode(53, 0, 7);
        Next();
      }
      break;
    case 26:
      if (SceneMessage(291, kLowerRow)) {
        Next();
      }
      break;
    case 27:
      if (SceneMessage(292, kLowerRow)) {
        FoxCode(1, 1, 4);
        Next();
      }
      break;
    case 28:
      if (ActorX[4] > 319) {
        Next();
        break;
      }
      ActorX[4] += 4;
      break;
    // Step 29 is where the scene stays once the fox is off screen.
    default:  // holds
      break;
  }
  SceneMap1600Effects();
}

// ---- Map 2102 ---------------------------------------------------------------

void SceneMap2102() {
  switch (SceneStep) {
    case 0:
      // Actor 0 is placed at the player's screen position, so the scene starts where the player
      // stands.
      ShowPoseActor(0, PlayerScreenX, PlayerScreenY, 0, 7, 1);
      SceneFadePending = 0;
      Next();
      break;
    case 1:
      if (SceneMessage(306)) {
        SetActorPose(0, 54, 7, 0);
        Next();
      }
      break;
    case 2:
      if (SceneMessage(307)) {
        SetActorPose(0, 0, 7, 1);
        Next();
      }
      break;
    case 3:
      if (SceneMessage(308)) {
        Next();
      }
      break;
    default:  // holds
      break;
  }
}

// ---- Map 2301 ---------------------------------------------------------------

// "camera x +2 until CameraX > limit": true once past it.
bool PanRight(int32_t limit) {
  if (CameraX > limit) {
    return true;
  }
  // Worked example: from 256, PanRight(296) moves to 298 in 21 calls and returns true on the 22nd.
  CameraX += 2;
  return false;
}

void SceneMap2301() {
  switch (SceneStep) {
    case 0:
      Next();
      break;
    case 1:
      // Exactly 1: a cue of another value does not start this scene.
      if (ScriptCue == 1) {
        Next();
      }
      break;
    case 2:
      if (SceneMessage(293, kLowerRow)) {
        CreateObject(30, 60, 405, 64, 0);
        FireTrigger(128);
        Next();
      }
      break;
    case 3:
      if (SceneMessage(294, kLowerRow)) {
        FireTrigger(128);
        Next();
      }
      break;
    case 4:
      if (ScriptCue2 != 0) {
        FireTrigger(1);
        FireTrigger(64);
        Next();
      }
      break;
    case 5:
      if (SceneMessage(295, kLowerRow)) {
        Next();
      }
      break;
    case 6:
      // After the fade the camera jumps to 256, and object 401 is placed at world x 456, which is
      // 200 right of the new left edge.
      FadeOutClear();
      CameraX = 256;
      CreateObject(456, 70, 401, 196, 0);
      Next();
      break;
    case 7:
      if (SceneMessage(296, kLowerRow)) {
        FireTrigger(196);
        Next();
      }
      break;
    case 8:
      if (SceneMessage(297, kLowerRow)) {
        // ScriptCue is cleared before step 9 waits on it, so only a cue raised after this point
        // moves the scene on.
        ScriptCue = 0;
        FireTrigger(196);
        CreateObject(CameraX - 27, 100, 403, 2, 1);
        Next();
      }
      break;
    case 9:
      if (ScriptCue != 0) {
        Next();
      }
      break;
    case 10:
      if (SceneMessage(298, kLowerRow)) {
        FireTrigger(196);
        Next();
      }
      break;
    case 11:
      if (PanRight(296)) {
        Next();
      }
      break;
    case 12:
      if (SceneMessage(299, kLowerRow)) {
        // Cleared for the same reason, before the wait in step 13.
        ScriptCue = 0;
        FireTrigger(2);
        Next();
      }
      break;
    case 13:
      // The cue is tested first, so the camera does not move until ScriptCue is set. From 298,
      // where step 11 left it, the pan stops at 608 and is pulled back to 607.
      if (ScriptCue != 0 && PanRight(606)) {
        CameraX = 607;
        Next();
      }
      break;
    case 14:
      if (SceneMessage(300, kLowerRow)) {
        FadeOutClear();
        // After the fade the camera returns to 297. Step 18 pans from this odd value and stops at
        // exactly 607.
        CameraX = 297;
        PlaySound(104);
        FireTrigger(196);
        Next();
      }
      break;
    case 15:
      if (SceneMessage(301, kLowerRow)) {
        FireTrigger(196);
        Next();
      }
      break;
    case 16:
      if (SceneMessage(302, kLowerRow)) {
        FireTrigger(196);
        Next();
      }
      break;
    case 17:
      if (SceneMessage(303, kLowerRow)) {
        FireTrigger(2);
        FireTrigger(200);
        Next();
      }
      break;
    case 18:
      if (PanRight(606)) {
        FireTrigger(2);
        Next();
      }
      break;
    case 19:
      if (SceneMessage(304, kLowerRow)) {
        Next();
      }
      break;
    default:  // holds
      break;
  }
}

// ---- Map 2601 ---------------------------------------------------------------

void TurnActor2(int32_t by) {
  // Folds only negative results back by 256. Every call here passes zero or a negative amount.
  Actor2Angle() += by;
  if (Actor2Angle() < 0) {
    Actor2Angle() += 256;
  }
}

void SceneMap2601() {
  switch (SceneStep) {
    case 0:
      SceneFadePending = 0;
      // Object 430 goes 32 left of the player and 116 above the top of the view. Object 436 goes
      // at the view's right edge, 20 above actor 0.
      CreateObject(CameraX + PlayerScreenX - 32, CameraY - 116, 430, 111, 0);
      ShowPoseActor(0, PlayerScreenX, PlayerScreenY, 12, 7, 0);
      CinematicActors.ActorDirection[2] = 0;
      PlayMusic(51);
      CreateObject(CameraX + 256, CameraY + ActorY[0] - 20, 436, 112, 0);
      Next();
      break;
    case 1:
      // The camera rises by 2 a frame while actor 0 moves down by 2 to stay in place, until
      // CameraY is 150 short of its limit or less.
      if (CameraY <= CameraLimits.maxY - 150) {
        Next();
        break;
      }
      CameraY -= 2;
      ActorY[0] += 2;
      break;
    case 2:
      if (ScriptCue != 0) {
        Next();
      }
      break;
    case 3:
      if (SceneMessage(309)) {
        ShowNpcActor(4, -100, 95, 1, 1);
        NpcCycleSpeed = 4;
        Next();
      }
      break;
    case 4:
      if (ActorX[4] >= 0) {
        FoxCode(6, 1, 7);
        SetActorPose(0, 54, 7, 1);
        Next();
        break;
      }
      ActorX[4] += 4;
      break;
    case 5:
      if (SceneMessage(310)) {
        SetActorPose(0, 4, 2, 0);
        SceneCounter = 0;
        // Actor 2 reappears 120 above the top of the screen, 30 left of actor 0, with the
        // animation code it already had.
        ShowNpcAt(2, ActorX[0] - 30, -120, CinematicActors.anim[2]);
        Next();
      }
      break;
    case 6:
      // A hop: up while the counter is below 10, down after.
      SceneCounter++;
      ActorY[0] += HalfDown(SceneCounter - 10);
      ActorX[0] += 4;
      // After 20 frames the hop ends, 80 to the right.
      if (SceneCounter == 20) {
        SetActorPose(0, 0, 7, 0);
        Next();
      }
      break;
    case 7:
      if (SceneMessage(311)) {
        PlayMusic(13);
        PlaySound(85);
        NpcCode(2, 1);
        Next();
      }
      break;
    case 8:
      if (ActorY[2] >= ActorY[0] - 80) {
        NpcCode(2, 43);
        SceneCounter = 0;
        Next();
        break;
      }
      ActorY[2] += 4;
      break;
    case 9:
      // Counts frames on which actor 2's sprite shows frame 14; a frame held over several ticks
      // counts on each of them. Five counts end the step.
      if (SpriteRecords[kSpriteActor2].frame == 14) {
        SceneCounter++;
      }
      if (SceneCounter == 5) {
        FoxCode(51, 1, 4);
        PlaySoundLoop(75);
        FireTrigger(111);
        NpcCode(2, 1);
        Next();
      }
      break;
    case 10:
      if (ActorY[2] >= ActorY[0] - 28) {
        NpcCode(2, 0, 1);
        Next();
        break;
      }
      // The fox rises 6 a frame while actor 2 sinks 4, until actor 2 is within 28 of actor 0's
      // height.
      ActorY[4] -= 6;
      ActorY[2] += 4;
      break;
    case 11:
      ActorX[4] += 2;
      ActorY[4] += 4;
      if (ActorY[4] >= ActorY[0] - 40) {
        FoxCode(0, 1, 7);
        StopSound(75);
        Next();
      }
      break;
    case 12:
      if (SceneMessage(312)) {
        SetActorPose(0, 54, 7, 1);
        Next();
      }
      break;
    case 13:
      if (SceneMessage(313)) {
        SetActorPose(0, 3, 2, 0);
        PlaySound(8);
        Next();
      }
      break;
    case 14:
      if (ActorX[0] <= ActorX[2] + 50) {
        NpcCode(2, 26);
        SetActorPose(0, 26, 7, 0);
        ActorY[0] += 15;
        Next();
        break;
      }
      ActorX[0] -= 4;
      break;
    case 15:
      if (SceneMessage(314)) {
        Next();
      }
      break;
    case 16:
      // The camera moves right by 2 while all three actors move left by 2, until actor 0 is 64
      // past the left edge.
      if (ActorX[0] <= -64) {
        Next();
        break;
      }
      CameraX += 2;
      ActorX[0] -= 2;
      ActorX[2] -= 2;
      ActorX[4] -= 2;
      break;
    case 17:
      if (SceneMessage(315)) {
        StopMusic();
        Next();
      }
      break;
    case 18:
      if (ScriptCue2 != 0) {
        // All three actors jump 160 to the right on screen at once.
        ActorX[0] += 160;
        ActorX[2] += 160;
        ActorX[4] += 160;
        SceneCounter = 0;
        Next();
      }
      break;
    case 19:
      // The camera goes down 1 a frame and the actors up 1 to keep their place, for 25 frames.
      CameraY++;
      ActorY[0]--;
      ActorY[4]--;
      ActorY[2]--;
      SceneCounter++;
      if (SceneCounter == 25) {
        NpcCode(2, 9);
        SceneCounter = 0;
        Next();
      }
      break;
    case 20:
      // From here actor 0 is hidden and its y is actor 2's fall speed.
      TurnActor2(-8);
      ActorX[0] += 15;
      ActorX[4] += 15;
      if (ActorX[0] > 320) {
        // visible[0] is nonzero only on the first frame past 320, so the hide and the starting
        // fall speed of -20 happen once. Each later frame adds 1 to the speed before it is passed
        // through HalfDown.
        if (CinematicActors.visible[0] != 0) {
          HideActor(0);
          ActorY[0] = -20;
        }
        CameraX -= 15;
        ActorY[0]++;
        ActorY[2] += HalfDown(ActorY[0]);
        SpawnEffect(ActorX[2] + CameraX, ActorY[2] + CameraY, 29, 100, 100);
        // On a solid tile the speed v becomes 2 - v. The step ends only when the result is above
        // -2, so v must be 3 or less. Example: v 10 gives -8 and the tumble goes on; v 3 gives -1
        // and the scene moves to 21 with the speed set to 15.
        if (IsSolidTile(GetTileOnScreen(ActorX[2], ActorY[2] + ActorY[0] / 2 + 80))) {
          PlaySound(121);
          ActorY[0] = 2 - ActorY[0];
          if (ActorY[0] > -2) {
            PlaySound(2);
            ActorY[0] = 15;
            SceneStep = 21;
          }
        }
      }
      break;
    case 21:
      // From 15 the speed drops by 1 a frame. The camera moves left by 15 + 14 + ... + 1 = 120,
      // and actor 2 turns by the halved speeds, 7 + 7 + 6 + ... + 0 = 56, before step 22.
      CameraX -= ActorY[0];
      TurnActor2(-(ActorY[0] / 2));
      if (ActorY[0] != 0) {
        ActorY[0]--;
      }
      if (ActorY[0] == 0) {
        Next();
      }
      break;
    case 22:
      if (Actor2Angle() == 192) {
        SceneCounter = 0;
        Next();
        break;
      }
      // Steps the angle by 1 a frame toward 192 from either side.
      Actor2Angle() += Actor2Angle() < 192 ? 1 : -1;
      break;
    case 23:
      if (SceneWait(25)) {
        Next();
      }
      break;
    default:  // holds
      break;
  }
}

// ---- Map 400 ----------------------------------------------------------------

bool Message268Open = false;  // message 268 started and not yet ended

// In steps 3 and 5, SceneCounter times a 10-frame white flash. Restoring the palette saved in step
// 0 ends it. Step 3 then gets a pose and voice, step 5 fires trigger 52, and both advance.
void SceneMap0400Effects() {
  if (SceneStep != 3 && SceneStep != 5) {
    return;
  }
  SceneCounter++;
  if (SceneCounter == 10) {
    // The white flash ends.
    SceneCounter = 0;
    InstallPalette(SceneWorkPalette);
    if (SceneStep == 3) {
      SetActorPose(0, 54, 7, 0);
      PlayVoice(125);
    } else {
      FireTrigger(52);
    }
    SceneStep++;
  }
}

void SceneMap0400() {
  switch (SceneStep) {
    case 0:
      // Message268Open is file-level state, so it is cleared on each start.
      Message268Open = false;
      SceneFadePending = 0;
      ShowPoseActor(0, PlayerScreenX, PlayerScreenY, 53, 7, 1);
      // The palette is saved before any white flash, so the effect can restore it.
      memcpy(SceneWorkPalette, InstalledPalette, sizeof SceneWorkPalette);
      // Bit 4 is set in step 2, so every run after the first returns from here.
      if (StoryFlag(4)) {
        // Seen before: straight back to the level.
        BackToLevel();
        return;
      }
      StartMusicFade();
      Next();
      break;
    case 1:
      // The camera rises 1 a frame for 25 frames while actor 0 moves down to stay in place.
      if (SceneCounter == 25) {
        SceneCounter = 0;
        PlayVoice(124);
        Next();
        break;
      }
      CameraY--;
      ActorY[0]++;
      SceneCounter++;
      break;
    case 2:
      if (SceneCounter == 50) {
        InstallPalette(WhitePalette);
        FireTrigger(52);
        ProgressRecord.StoryBytes[1] |= 4;
        PlayVoice(126);
        PlaySound(111);
        SceneCounter = 0;
        Next();
        break;
      }
      SceneCounter++;
      break;
    case 3:  // the effect
      break;
    case 4:
      // The second flash comes 80 frames after the first ends; the effect left SceneCounter at 0.
      if (SceneCounter == 80) {
        SceneCounter = 0;
        InstallPalette(WhitePalette);
        FireTrigger(52);
        PlaySound(111);
        Next();
        break;
      }
      SceneCounter++;
      break;
    case 5:  // the effect
      break;
    case 6:
      // Pans right 25 pixels, with actor 0 moving left to stay in place.
      if (SceneCounter == 25) {
        SceneCounter = 0;
        Next();
        break;
      }
      CameraX++;
      ActorX[0]--;
      SceneCounter++;
      break;
    case 7:
      // Waits for the phantom to reach its place. It holds the cue up until
      // its group moves it on, so the cue is left standing and the message is
      // shown once; once begun it is seen to its end even if the cue drops,
      // or 269 would type on from the middle of it.
      if (Message268Open || ScriptCue != 0) {
        Message268Open = !SceneMessage(268, kLowerRow);
        if (!Message268Open) {
          FireTrigger(52);
          Next();
        }
      }
      break;
    case 8:
      if (SceneMessage(269, kLowerRow)) {
        BackToLevel();
        return;
      }
      break;
  }
  SceneMap0400Effects();
}

}  // namespace

// A second field of -1 gives a scene no skip group.
const SceneDef kScene1405 = {SceneMap1405, -1, 0, nullptr};
const SceneDef kScene1701 = {SceneMap1701, -1, 0, nullptr};
const SceneDef kScene1702 = {SceneMap1702, -1, 0, nullptr};
const SceneDef kScene1704 = {SceneMap1704, -1, 0, nullptr};
const SceneDef kScene1705 = {SceneMap1705, -1, 0, nullptr};
// Only the shop sets the last field, naming DrawShop as its draw function.
const SceneDef kScene1706 = {SceneMap1706, -1, 0, DrawShop};
const SceneDef kScene1600 = {SceneMap1600, -1, 0, nullptr};
const SceneDef kScene2102 = {SceneMap2102, -1, 0, nullptr};
const SceneDef kScene2301 = {SceneMap2301, -1, 0, nullptr};
const SceneDef kScene2601 = {SceneMap2601, -1, 0, nullptr};
const SceneDef kScene0400 = {SceneMap0400, -1, 0, nullptr};
