// MIDI outputs: the library's raw MIDI driver and the FluidSynth software
// synthesiser. The DOS build sent raw bytes to the MPU/OPL/AWE drivers and
// used the library's wavetable driver (DIGMID) for the software choice.
#include "platform/midiout.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <unistd.h>

#include "platform/timer.h"
#include "shell/files.h"

#ifdef MIREL_HAVE_FLUIDSYNTH
#include <fluidsynth.h>
#endif

namespace {

void LibraryRaw(const uint8_t* message, int length) {
  if (midi_driver == nullptr || midi_driver->raw_midi == nullptr) {
    return;
  }
  for (int i = 0; i < length; i++) {
    midi_driver->raw_midi(message[i]);
  }
}

}  // namespace

const MidiOutput LibraryRawMidiOutput = {
    "library raw MIDI", LibraryRaw, 0, 0, -1, -1, nullptr, nullptr, nullptr, nullptr, nullptr};

bool LibraryHasRawMidi() {
  return midi_driver != nullptr && midi_driver->id != MIDI_NONE && midi_driver->raw_midi != nullptr;
}

namespace {

const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

#ifdef MIREL_HAVE_FLUIDSYNTH

constexpr int kSynthRate = 44100;
constexpr int kStreamFrames = 1024;  // per half buffer: about 23 ms

fluid_settings_t* Settings = nullptr;
fluid_synth_t* Synth = nullptr;
int SoundFontId = -1;
AUDIOSTREAM* Stream = nullptr;

void SynthRaw(const uint8_t* m, int length) {
  if (Synth == nullptr || length < 2) {
    return;
  }
  int channel = m[0] & 0x0F;
  int data2 = length >= 3 ? m[2] : 0;
  switch (m[0] >> 4) {
    case 0x8:
      fluid_synth_noteoff(Synth, channel, m[1]);
      break;
    case 0x9:
      if (data2 != 0) {
        fluid_synth_noteon(Synth, channel, m[1], data2);
      } else {
        fluid_synth_noteoff(Synth, channel, m[1]);
      }
      break;
    case 0xB:
      fluid_synth_cc(Synth, channel, m[1], data2);
      break;
    case 0xC:
      fluid_synth_program_change(Synth, channel, m[1]);
      break;
    case 0xE:
      fluid_synth_pitch_bend(Synth, channel, m[1] | data2 << 7);
      break;
    default:
      break;
  }
}

// The SoundFont holds every program and drum sound, so it is loaded whole.
// A SoundFont that fails to load leaves the music silent, not stopped: the
// song position must still run.
int SynthLoadPatches(const char*, const char*) {
  if (Synth == nullptr || SoundFontId >= 0) {
    return 0;
  }
  const char* path = SoftSynthSoundFontPath();
  if (path != nullptr) {
    SoundFontId = fluid_synth_sfload(Synth, path, 1);
  }
  if (SoundFontId >= 0) {
    LogLinef("SW synth: loaded SoundFont %s\n", path);
  } else {
    LogLinef("SW synth: could not load a SoundFont (%s); the music is silent\n", path ? path : "none found");
  }
  return 0;
}

// Keeps the audio stream filled; runs on the timer like the MIDI player.
void SynthPump() {
  if (Stream == nullptr) {
    return;
  }
  void* p = get_audio_stream_buffer(Stream);
  if (p == nullptr) {
    return;
  }
  int16_t* out = static_cast<int16_t*>(p);
  SoftSynthRender(out, kStreamFrames);
  // The library's 16-bit samples are unsigned.
  uint16_t* u = static_cast<uint16_t*>(p);
  for (int i = 0; i < 2 * kStreamFrames; i++) {
    u[i] ^= 0x8000;
  }
  free_audio_stream_buffer(Stream);
}

void SynthAtLibraryExit() {
  SoftSynthStop();
}

#endif

}  // namespace

#ifdef MIREL_HAVE_FLUIDSYNTH
const MidiOutput SoftSynthMidiOutput = {"software synthesiser", SynthRaw, 0,       0,       -1,     -1,
                                        SynthLoadPatches,       nullptr,  nullptr, nullptr, nullptr};
#else
const MidiOutput SoftSynthMidiOutput = SilentMidiOutput;
#endif

const char* SoftSynthSoundFontPath() {
#ifdef MIREL_HAVE_FLUIDSYNTH
  for (const char* path : kSoundFonts) {
    if (access(path, R_OK) == 0) {
      return path;
    }
  }
#endif
  return nullptr;
}

bool SoftSynthStart(bool toMixer) {
#ifdef MIREL_HAVE_FLUIDSYNTH
  if (Synth != nullptr) {
    return true;
  }
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  Settings = new_fluid_settings();
  if (Settings == nullptr) {
    return false;
  }
  fluid_settings_setnum(Settings, "synth.sample-rate", kSynthRate);
  fluid_settings_setnum(Settings, "synth.gain", 0.8);
  Synth = new_fluid_synth(Settings);
  if (Synth == nullptr) {
    delete_fluid_settings(Settings);
    Settings = nullptr;
    return false;
  }
  if (toMixer) {
    Stream = play_audio_stream(kStreamFrames, 16, TRUE, kSynthRate, 255, 128);
    if (Stream == nullptr || !InstallPeriodic(SynthPump, MsToTimer(5))) {
      SoftSynthStop();
      return false;
    }
    // The library's exit runs this before it removes the sound drivers.
    _add_exit_func(SynthAtLibraryExit, "software synthesiser");
  }
  return true;
#else
  (void)toMixer;
  return false;
#endif
}

void SoftSynthStop() {
#ifdef MIREL_HAVE_FLUIDSYNTH
  // The player's callback must be done with the synthesiser before it goes.
  if (CurrentMidiOutput() == &SoftSynthMidiOutput) {
    StopMidi();
    SetMidiOutput(nullptr);
  }
  RemovePeriodic(SynthPump);
  _remove_exit_func(SynthAtLibraryExit);
  if (Stream != nullptr) {
    stop_audio_stream(Stream);
    Stream = nullptr;
  }
  if (Synth != nullptr) {
    delete_fluid_synth(Synth);
    Synth = nullptr;
  }
  if (Settings != nullptr) {
    delete_fluid_settings(Settings);
    Settings = nullptr;
  }
  SoundFontId = -1;
#endif
}

bool SoftSynthSoundFontLoaded() {
#ifdef MIREL_HAVE_FLUIDSYNTH
  return SoundFontId >= 0;
#else
  return false;
#endif
}

void SoftSynthRender(int16_t* out, int frames) {
#ifdef MIREL_HAVE_FLUIDSYNTH
  if (Synth != nullptr) {
    fluid_synth_write_s16(Synth, frames, out, 0, 2, out, 1, 2);
    return;
  }
#endif
  for (int i = 0; i < 2 * frames; i++) {
    out[i] = 0;
  }
}
