// Music (stand-in: the state the frame end reads; nothing plays yet).
#include "media/music.h"

#include "shell/gameconfig.h"

uint8_t CurrentMusic = 0;
uint8_t MusicVolume = 128;
int MusicSlowdown = 0;
uint8_t CdTrackTable[256];

void PlayMusic(int n) { CurrentMusic = static_cast<uint8_t>(n); }
void StopMusic() {}
void PauseMusic() {}
void ResumeMusic() {}

void FailSafeMusicCheck() {
  MusicCheckRequest = 1;
  if (MusicCheckDue) {
    MusicCheckDue = 0;
    PlayMusic(CurrentMusic);
    MusicCheckRequest = 0;
  }
}

int ReadPlaylist() { return -1; }
