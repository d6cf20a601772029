// The end of every frame (presentation and pacing), the three timers, the
// music fade and screenshots.
#pragma once
#include <allegro.h>

extern fixed MusicFadeLevel;
extern fixed MusicFadeStepSize;

void PresentFrame();
void FpsTimerTick();
void GameTimerTick();
void FailSafeTimerTick();
// Installs the 1000, 15 and 250 ms callbacks.
bool InstallGameTimers();
// Removes the 1000 and 15 ms callbacks (the 250 ms one stays until shut-down).
void RemoveGameTimers();
void DrawFps();
void SaveScreenshot();
void StartMusicFade();
void StopMusicFade();
void MusicFadeStep();
