// The game's MIDI file player: Standard MIDI Files from the archive, played by
// a timer callback through one MIDI output, with a global transpose and a tempo
// factor that the frame end can stretch.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <atomic>

constexpr int kMidiTracks = 32;
constexpr int kMidiVoices = 64;
constexpr int kMidiLayers = 4;          // voices one note may sound on
constexpr long kMidiMinPeriod = 29829;  // at most 40 callbacks per second

struct MidiTrackData {
  uint8_t* data;  // null when the file has no such track
  int32_t len;
};

// A loaded song.
struct MidiSong {
  int32_t divisions;  // ticks per beat
  MidiTrackData track[kMidiTracks];
};

// Where the notes go. A raw output takes whole channel messages; a voice
// output (raw null) sounds single voices that the player allocates: its keyOn
// calls MidiAllocateVoice for the voice to use.
struct MidiOutput {
  const char* name;
  void (*raw)(const uint8_t* message, int length);
  int voices;      // voice outputs: how many
  int basevoice;   // voice numbers the output uses start here
  int xmin, xmax;  // reserved voices (-1 none) the player never takes
  // Loads the marked programs (128) and drum sounds (128); 0 on success. May be null.
  int (*loadPatches)(const char* patches, const char* drums);
  void (*keyOn)(int inst, int note, int bend, int vol, int pan);
  void (*keyOff)(int voice);
  void (*setVolume)(int voice, int vol);
  void (*setPitch)(int voice, int note, int bend);
};

// Nothing is heard; the song position still runs.
extern const MidiOutput SilentMidiOutput;

// Beats since the song started: 0 until the first callback, then 1, 2, ...;
// minus the last value (or -1) once stopped.
extern std::atomic<int> MidiPos;
// The tempo factor: timer units per MIDI tick. A larger factor plays slower.
extern std::atomic<int> MidiTimerSpeed;
// A pending tempo factor, -1 when none; the next callback adopts any value
// above 0. Written by tempo events and by the frame end's slow-down.
extern std::atomic<int> MidiNewSpeed;
// Semitones added to every note outside the drum channel. The music code
// changes it only while the player is paused.
extern std::atomic<int8_t> MidiTranspose;

// Reading: a song, or null for anything that is not a usable MIDI file.
MidiSong* LoadMidi(const char* path);
MidiSong* LoadMidiEntry(int entry);
MidiSong* MidiFromBytes(const uint8_t* data, size_t size);
void DestroyMidi(MidiSong* song);

// 0, or -1 when the output could not load the song's patches. Null stops.
int PlayMidi(MidiSong* song, int loop);
// Loops between two beats (-1: the end of the song).
int PlayLoopedMidi(MidiSong* song, int loopStart, int loopEnd);
void StopMidi();
void MidiPause();
void MidiResume();
// 0 reached, 1 the song ended first, 2 it ended and restarted because it
// loops; -1 with no song.
int MidiSeek(int beat);
// Asks the output for every program and drum sound at once.
int LoadMidiPatches();

// Start and stop of the player with the sound system.
void MidiInit();
void MidiExit();
void SetMidiOutput(const MidiOutput* output);
const MidiOutput* CurrentMidiOutput();
// Voice choice for voice outputs' keyOn, within min..max (-1: all).
int MidiAllocateVoice(int min, int max);
// The player's timer callback.
void MidiPlayer();
// The song being played, or null.
MidiSong* PlayingMidi();
