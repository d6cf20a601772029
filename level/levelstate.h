// Level-wide routines: the camera clamp for drawing, the level-state reset
// before every level (and the new-game set-up), the objects that survive a
// lost life, the loading screen's seconds and the empty fallback level.
#pragma once
#include <stdint.h>

#include <atomic>

// The camera beyond the scroll limits, kept while it is clamped for drawing:
// x and y its real place, heldX and heldY whether the clamp moved it on that
// axis. The flag, not the place, says there is something to put back: 0 is a
// place like any other.
struct CameraOverrunRecord {
  int16_t x, y;
  bool heldX, heldY;
};
extern CameraOverrunRecord CameraOverrun;
// Set by the screen loop before the title menu and during demo playback: the
// next ResetLevelState also sets up a new game.
extern int32_t NewGameReset;
// Slots whose state a lost life restores, ended by -1.
constexpr int kPersistentMax = 64;
extern int32_t PersistentList[kPersistentMax + 1];
// Seconds the loading screen has shown (advanced on the timer thread).
extern std::atomic<int32_t> LoadingSeconds;

// After the motion: on each axis where the camera lies beyond the limits,
// remember it and put it on the limit it passed; elsewhere note none.
void NoteCameraOverrun();
// For each axis with an overrun: remember the camera, then put it on the
// lower limit when below it, else on the upper one.
void ClampCamera();
// For each axis with an overrun: the camera back where it was.
void UnclampCamera();
// Forgets the horizontal overrun (the camera was moved somewhere new).
void DropCameraOverrunX();
// Clears the level state before every level; sets up a new game when asked.
void ResetLevelState();
// Lists a slot; nothing when the list is full.
void AddPersistentObject(int32_t slot);
// Puts every listed slot back in state 1.
void RestorePersistentObjects();
// Empties the list (a new level).
void ClearPersistentList();
// 1000 ms timer callback of the loading screen.
void LoadingSecondsTick();
// The fallback level when a level file fails: 10 x 30 empty cells. -1 done,
// 0 failure.
int32_t MakeEmptyLevel();
