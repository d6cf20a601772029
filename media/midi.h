// The game's MIDI file player.
#pragma once
#include <stdint.h>

#include <atomic>

// Beats since the song started: 0 until the first beat, negative when stopped.
extern std::atomic<int> MidiPos;
// Timer units per MIDI tick; a longer period plays slower.
extern std::atomic<int> MidiTimerSpeed;
// A pending tempo factor, -1 when none; adopted by the next timer callback.
extern std::atomic<int> MidiNewSpeed;

void StopMidi();
