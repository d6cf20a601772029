// Sound effects and voices (stand-in: the settings only, nothing plays yet).
#include "media/sound.h"

uint8_t SoundVolume = 255;
uint16_t VoiceFrequency = 1000;

void PlaySound(int) {}
void StopAllSounds() {}
void PlayVoice(uint8_t) {}
void ResetSoundEffects() {}
void LoadVoice(uint8_t) {}
void UnloadVoice(uint8_t) {}

#include <allegro.h>

namespace {

void SilentPlay(SAMPLE*, int, int, int, int) {}
void SilentStop(SAMPLE*) {}

}  // namespace

SampleOutput SampleOut = {SilentPlay, SilentStop};

bool InstallGameSound(uint32_t digitalId, uint32_t) {
  return install_sound(digitalId ? DIGI_AUTODETECT : DIGI_NONE, MIDI_NONE, nullptr) == 0;
}
