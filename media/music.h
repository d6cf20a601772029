// Music by number: archive MIDI songs, the two prefab recordings, or CD
// tracks in CD audio mode (with the song running silently for its position).
#pragma once
#include <allegro.h>
#include <stdint.h>

#include "media/midi.h"

extern uint8_t CurrentMusic;      // the number last started; 255 after PlayMusic(255)
extern uint8_t LastLoopingMusic;  // the last number started looping
extern MidiSong* CurrentSong;     // the one loaded song
extern int SongLoadedOnce;        // a PlayMusic has reached the loading step
extern int MusicBase;             // directory index of "MUZIC00"
extern SAMPLE* PrefabWaves[2];
extern const uint8_t PrefabMusicNumbers[2];  // 18, 33
extern uint8_t CdTrackTable[256];            // CD track by music number
extern uint8_t MusicVolume;                  // the library's MIDI volume, from config.cfg
extern int MusicSlowdown;                    // low-health treatment: the frame end slows the song

// Sound-test tables by music number.
extern const char* const MusicTitles[256];
extern const char* const MusicOrigins[256];
extern const char* const MusicCredits[24];
extern const uint8_t MusicCreditIndex[256];  // 0 none, k = MusicCredits[k - 1]

void PlayMusic(uint8_t n);
void StopMusic();
void PauseMusic();
void ResumeMusic();
// The fail-safe restart of a song that never started (called by the frame end).
void FailSafeMusicCheck();
// Reads PLAYLIST into CdTrackTable: -1 on success, 0 on failure.
int ReadPlaylist();
// Loads the prefab recordings: -1, or 0 with SoundLoadError set.
int LoadPrefabMusic();
// The low-health treatment on (-1) or off (0): three-quarter tempo and six
// semitones lower, changed only while the player is paused.
void SetLowHealthMusic(int on);
