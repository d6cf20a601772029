// Music by number: archive songs, prefab recordings or CD tracks.
#pragma once
#include <stdint.h>

extern uint8_t CurrentMusic;     // the number last started; 255 after PlayMusic(255)
extern uint8_t MusicVolume;      // the library's MIDI volume, from config.cfg
extern int MusicSlowdown;        // low-health treatment: the frame end slows the song
extern uint8_t CdTrackTable[256];  // CD track by music number

void PlayMusic(int n);
void StopMusic();
void PauseMusic();
void ResumeMusic();
// The fail-safe restart of a song that never started (called by the frame end).
void FailSafeMusicCheck();
// Reads PLAYLIST into CdTrackTable: -1 on success, 0 on failure.
int ReadPlaylist();
