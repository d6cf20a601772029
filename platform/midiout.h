// The MIDI outputs of this platform: the library's raw MIDI driver for the
// hardware synthesiser choices, and the software synthesiser (FluidSynth with
// a General MIDI SoundFont) for the wavetable choice, rendered into an audio
// stream of the library's digital mixer.
#pragma once
#include <stdint.h>

#include "media/midi.h"

// Sends whole messages to the installed library MIDI driver's raw entry.
extern const MidiOutput LibraryRawMidiOutput;
// True when the library's installed MIDI driver takes raw bytes.
bool LibraryHasRawMidi();

// The software synthesiser as a raw output; its patch loading loads the SoundFont.
extern const MidiOutput SoftSynthMidiOutput;
// The SoundFont file to load, or null when none is installed (or no
// synthesiser is built in).
const char* SoftSynthSoundFontPath();
// Creates the synthesiser; with toMixer it also plays into a library audio
// stream (needs a digital driver). False when it cannot.
bool SoftSynthStart(bool toMixer);
void SoftSynthStop();
bool SoftSynthSoundFontLoaded();
// Renders frames of interleaved signed 16-bit stereo (for the stream, and for tests).
void SoftSynthRender(int16_t* out, int frames);
