// MIDI player (stand-in: no song ever plays, so the position stays stopped).
#include "media/midi.h"

std::atomic<int> MidiPos{-1};
std::atomic<int> MidiTimerSpeed{0};
std::atomic<int> MidiNewSpeed{-1};

void StopMidi() {}
