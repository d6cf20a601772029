// Sound effects (ids 0..137, loaded on first use, released at every screen
// change) and voices (ids 0..255, loaded and released explicitly), and the
// installation of the sound drivers.
#pragma once
#include <allegro.h>
#include <stdint.h>

constexpr int kLastSoundEffect = 137;

struct SampleSlot {
  SAMPLE* sample;
  int32_t loaded;  // effects: 0 or 1; voices: 0 or -1
};

extern SampleSlot SoundEffects[256];
extern int SoundEffectsBase;  // directory index of "SOUND000"; -1 until looked up (also written by music)
extern SampleSlot Voices[256];
extern int32_t TestVoiceLoaded[256];  // written by the sound tests (-1 stage select, 1 options)
extern uint8_t SfxVolume;             // scenes lower it; the cinematic engine restores 255
extern uint16_t SfxFrequency;         // 1000 = as recorded; behaviours change it, the object pass restores it
extern uint16_t Sfx63Frequency;       // for effect 63 when non-zero; written by level play
extern uint16_t VoiceFrequency;       // 1000 = as recorded; the he switch sets 2000
extern uint8_t SoundVolume;           // the library's digital volume, from config.cfg
// The start-up loaders' error text, shown by start-up when a loader fails.
extern char SoundLoadError[128];

void PlaySound(uint8_t id);
void PlaySoundLoop(uint8_t id);
void StopSound(uint8_t id);
void StopAllSounds();
// Called by the screen loop before every screen.
void ResetSoundEffects();
void PlayVoice(uint8_t id);
void StopVoice(uint8_t id);
void LoadVoice(uint8_t id);
void UnloadVoice(uint8_t id);
// -1 on success, 0 with SoundLoadError set.
int LoadCommonVoices();
void LoadVoiceBank(uint8_t bank);
void UnloadVoiceBank(uint8_t bank);
void UnloadTestVoices();

// How samples reach the mixer: the library's own calls, or a recording
// output in tests.
struct SampleOutput {
  void (*play)(SAMPLE* sample, int volume, int pan, int frequency, int loop);
  void (*stop)(SAMPLE* sample);
};
extern SampleOutput SampleOut;

// Installs the digital and MIDI drivers named by the two driver ids of
// config.cfg (0 none) and starts the MIDI player on the matching output.
// False with allegro_error set when the library refuses.
bool InstallGameSound(uint32_t digitalId, uint32_t midiId);
// Stops the music and the drivers (before the library shuts down).
void RemoveGameSound();
