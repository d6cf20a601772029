// Sound effects and voices.
#pragma once
#include <allegro.h>
#include <stdint.h>

extern uint8_t SoundVolume;      // the library's digital volume, from config.cfg
extern uint16_t VoiceFrequency;  // 1000 = as recorded; the he switch sets 2000

void PlaySound(int id);
void StopAllSounds();        // stand-in until the sound task lands
void PlayVoice(uint8_t id);  // stand-in until the sound task lands
void LoadVoice(uint8_t id);
void UnloadVoice(uint8_t id);
// Called by the screen loop before every screen.
void ResetSoundEffects();
// Installs the digital and MIDI drivers named by the two driver ids (0 none).
// False with allegro_error set when the library refuses.
bool InstallGameSound(uint32_t digitalId, uint32_t midiId);

// How samples reach the mixer (stand-in until the sound task lands).
struct SampleOutput {
  void (*play)(SAMPLE* sample, int volume, int pan, int frequency, int loop);
  void (*stop)(SAMPLE* sample);
};
extern SampleOutput SampleOut;
