// Sound effects and voices over the library's digital mixer, and the choice of
// sound drivers on this platform.
#include "media/sound.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <iterator>

#ifdef MIREL_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include "media/jexglob.h"
#include "media/midi.h"
#include "media/wave.h"
#include "platform/console.h"
#include "platform/midiout.h"
#include "shell/files.h"
#include "shell/gameconfig.h"
#include "shell/startup.h"

SampleSlot SoundEffects[256];
int SoundEffectsBase = -1;
SampleSlot Voices[256];
int32_t TestVoiceLoaded[256];
uint8_t SfxVolume = 255;
uint16_t SfxFrequency = 1000;
uint16_t Sfx63Frequency = 0;
uint16_t VoiceFrequency = 1000;
uint8_t SoundVolume = 255;
char SoundLoadError[128] = "";

namespace {

void LibraryPlay(SAMPLE* s, int volume, int pan, int frequency, int loop) {
  play_sample(s, volume, pan, frequency, loop);
}
void LibraryStop(SAMPLE* s) {
  stop_sample(s);
}

// Voice lists of the banks, the same for loading and unloading; -1 ends a list.
const int16_t kVoiceBanks[26][18] = {
    {36, 37, -1},
    {38, -1},
    {39, 40, 41, -1},
    {42, 43, -1},
    {44, -1},
    {48, -1},
    {-1},
    {54, -1},
    {64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 115, 116, 117, 118, -1},
    {48, 78, 82, -1},
    {80, 81, -1},
    {84, 85, 86, 87, 88, 89, 90, -1},
    {95, -1},
    {38, 96, 97, -1},
    {93, 94, -1},
    {98, 99, 100, 101, -1},
    {102, -1},
    {103, -1},
    {104, 105, 106, -1},
    {103, 111, 112, -1},
    {40, 119, 120, 121, 122, 123, -1},
    {127, 128, 129, 130, 94, -1},
    {131, 132, -1},
    {140, -1},
    {133, -1},
    {110, -1},
};

// Common voices loaded one by one after the consecutive 0..35.
const uint8_t kMoreCommonVoices[] = {41, 45, 49, 50, 51, 52, 53, 55, 56, 77, 83, 91, 92};
// Voices a sound test never unloads.
const uint8_t kKeptTestVoices[] = {49, 50, 51, 52, 53, 77, 83, 91, 92};

bool HighPriorityEffect(int id) {
  return id == 83 || id == 119 || id == 120;
}

// Loads an effect on first use. A damaged entry leaves the effect loaded
// without a sample: it stays silent until the next screen tries again.
SAMPLE* EffectSample(uint8_t id) {
  SampleSlot& slot = SoundEffects[id];
  if (!slot.loaded) {
    slot.sample = LoadGlobWav(SoundEffectsBase + id);
    slot.loaded = 1;
    if (slot.sample != nullptr && HighPriorityEffect(id)) {
      slot.sample->priority = 255;
    }
  }
  return slot.sample;
}

void ReleaseSlot(SampleSlot* slot) {
  if (slot->sample != nullptr) {
    destroy_sample(slot->sample);
  }
  slot->sample = nullptr;
  slot->loaded = 0;
}

SAMPLE* LoadVoiceSample(int id, char* name, size_t nameSize) {
  if (ArchiveMode) {
    snprintf(name, nameSize, "VOICE%03d", id);
    return LoadGlobWav(GetPosForName(name));
  }
  snprintf(name, nameSize, "VOC\\VOICE%03d.SND", id);
  return LoadWaveFile(name);
}

}  // namespace

SampleOutput SampleOut = {LibraryPlay, LibraryStop};

namespace {

// A repeated effect restarts instead of overlapping itself.
void StartEffect(uint8_t id, bool loop) {
  if (id > kLastSoundEffect) {
    return;
  }
  SAMPLE* s = EffectSample(id);
  if (s == nullptr) {
    return;
  }
  SampleOut.stop(s);
  // Effect 63's own frequency applies to single plays only.
  int frequency = id == 63 && Sfx63Frequency != 0 && !loop ? Sfx63Frequency : SfxFrequency;
  SampleOut.play(s, SfxVolume, 128, frequency, loop ? 1 : 0);
}

}  // namespace

void PlaySound(uint8_t id) {
  StartEffect(id, false);
}

void PlaySoundLoop(uint8_t id) {
  StartEffect(id, true);
}

void StopSound(uint8_t id) {
  if (id <= kLastSoundEffect && SoundEffects[id].loaded && SoundEffects[id].sample != nullptr) {
    SampleOut.stop(SoundEffects[id].sample);
  }
}

void StopAllSounds() {
  for (int id = 0; id < 256; id++) {
    StopSound(static_cast<uint8_t>(id));
  }
}

void ResetSoundEffects() {
  if (SoundEffectsBase < 0) {
    SoundEffectsBase = GetPosForName("SOUND000");
    return;
  }
  for (SampleSlot& slot : SoundEffects) {
    if (slot.loaded) {
      ReleaseSlot(&slot);
    }
  }
}

void PlayVoice(uint8_t id) {
  if (Voices[id].loaded && Voices[id].sample != nullptr) {
    SampleOut.play(Voices[id].sample, 255, 128, VoiceFrequency, 0);
  }
}

void StopVoice(uint8_t id) {
  if (Voices[id].loaded && Voices[id].sample != nullptr) {
    SampleOut.stop(Voices[id].sample);
  }
}

void LoadVoice(uint8_t id) {
  char name[32];
  SAMPLE* s = LoadVoiceSample(id, name, sizeof name);
  if (s == nullptr) {
    char text[64];
    snprintf(text, sizeof text, "Load failed: %s", name);
    LogLine(text);
    allegro_exit();
    ConsolePrintf("%s\n", text);
    exit(1);
  }
  // Banks load voices that are loaded already; the old sample is released.
  if (Voices[id].loaded && Voices[id].sample != nullptr) {
    destroy_sample(Voices[id].sample);
  }
  Voices[id].sample = s;
  Voices[id].loaded = -1;
  LogLinef("Loaded voice %d\n", id);
}

void UnloadVoice(uint8_t id) {
  if (!Voices[id].loaded) {
    return;
  }
  ReleaseSlot(&Voices[id]);
  LogLinef("Unloaded voice %d\n", id);
}

int LoadCommonVoices() {
  for (SampleSlot& slot : Voices) {
    if (slot.loaded) {
      ReleaseSlot(&slot);
    }
  }
  int base = ArchiveMode ? GetPosForName("VOICE000") : 0;
  ShellTextY += 10;
  for (int i = 0; i <= 35; i++) {
    char name[32];
    SAMPLE* s;
    if (ArchiveMode) {
      snprintf(name, sizeof name, "VOICE%03d", i);
      s = LoadGlobWav(base + i);
    } else {
      snprintf(name, sizeof name, "VOC\\VOICE%03d.SND", i);
      s = LoadWaveFile(name);
    }
    if (s == nullptr) {
      snprintf(SoundLoadError, sizeof SoundLoadError,
               ArchiveMode ? "Load failed (ID not found?): %s" : "Load failed: %s", name);
      return 0;
    }
    Voices[i].sample = s;
    Voices[i].loaded = -1;
    int percent = i * 100 / 35;
    char caption[16];
    snprintf(caption, sizeof caption, "\r%d%%", percent);
    DrawShellBar(0, 2 * percent, ShellTextY, caption, 224);
  }
  ShellTextY += 10;
  for (uint8_t id : kMoreCommonVoices) {
    LoadVoice(id);
  }
  return -1;
}

void LoadVoiceBank(uint8_t bank) {
  if (bank >= std::size(kVoiceBanks)) {
    return;
  }
  for (const int16_t* v = kVoiceBanks[bank]; *v >= 0; v++) {
    LoadVoice(static_cast<uint8_t>(*v));
  }
}

// Releases every voice of the list, also one that another path loaded (bank 2
// takes common voice 41 with it).
void UnloadVoiceBank(uint8_t bank) {
  if (bank >= std::size(kVoiceBanks)) {
    return;
  }
  for (const int16_t* v = kVoiceBanks[bank]; *v >= 0; v++) {
    UnloadVoice(static_cast<uint8_t>(*v));
  }
}

void UnloadTestVoices() {
  for (int id = 0; id < 256; id++) {
    bool kept = false;
    for (uint8_t k : kKeptTestVoices) {
      kept = kept || k == id;
    }
    if (!kept && TestVoiceLoaded[id] != 0) {
      UnloadVoice(static_cast<uint8_t>(id));
    }
  }
}

namespace {

#ifdef MIREL_HAVE_ALSA
// ALSA reports each failed probe of a missing card on stderr, eight lines at
// every start; the game says once for itself that it runs silent.
void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// The sound library's drivers probe quietly: only while they are installed.
void QuietSoundProbes(bool quiet) {
#ifdef MIREL_HAVE_ALSA
  snd_lib_error_set_handler(quiet ? QuietAlsaError : nullptr);
#else
  (void)quiet;
#endif
}

}  // namespace

// Driver choice. The digital ids of config.cfg name DOS sound cards; any of
// them asks the library to find this machine's digital driver, and none found
// means silence. The hardware MIDI ids (OPL ... AWE) take the library's raw
// MIDI driver where there is one; "DIGI" (the wavetable synthesiser) plays
// through the software synthesiser into the digital mixer, so it needs a
// digital driver. Whatever is chosen, the song position runs.
bool InstallGameSound(uint32_t digitalId, uint32_t midiId) {
  int digital = digitalId != 0 ? DIGI_AUTODETECT : DIGI_NONE;
  bool softSynth = midiId == AL_ID('D', 'I', 'G', 'I');
  bool hardwareMidi = midiId != 0 && !softSynth && midiId != AL_ID('C', 'D', 'A', 'T');
  bool installed = false;
  QuietSoundProbes(true);
  if (hardwareMidi) {
    for (int driver : {MIDI_ALSA, MIDI_OSS}) {
      if (install_sound(digital, driver, nullptr) == 0) {
        installed = true;
        break;
      }
    }
  }
  if (!installed && install_sound(digital, MIDI_NONE, nullptr) != 0) {
    QuietSoundProbes(false);
    return false;
  }
  QuietSoundProbes(false);
  MidiInit();
  const MidiOutput* output = &SilentMidiOutput;
  bool haveDigital = digi_driver != nullptr && digi_driver->id != DIGI_NONE;
  if (hardwareMidi && LibraryHasRawMidi()) {
    output = &LibraryRawMidiOutput;
  } else if (softSynth && haveDigital && SoftSynthSoundFontPath() != nullptr && SoftSynthStart(true)) {
    output = &SoftSynthMidiOutput;
  }
  SetMidiOutput(output);
  LogLinef("Sound: digital driver %s, MIDI output %s\n", haveDigital ? digi_driver->name : "none",
           output->name);
  bool asked = digitalId != 0 || softSynth || hardwareMidi;
  if (asked && !haveDigital && output != &LibraryRawMidiOutput) {
    fputs("No sound device found: the game runs without sound.\n", stderr);
    LogLine("No sound device found: the game runs without sound.\n");
  }
  return true;
}

void RemoveGameSound() {
  MidiExit();
  SoftSynthStop();
  SetMidiOutput(nullptr);
  remove_sound();
}
