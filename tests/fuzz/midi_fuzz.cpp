// The MIDI reader, then the song played on a raw output and on a voice output
// (with a seek, as the music code does) for five seconds of song time. Time,
// not player calls, bounds it: a song may set a timer period of half an hour.
#include <stdint.h>

#include "fuzz/fuzz_support.h"
#include "media/midi.h"
#include "platform/timer.h"

namespace {

void RawSink(const uint8_t* message, int length) {
  volatile uint8_t sum = 0;
  for (int i = 0; i < length; i++) {
    sum = static_cast<uint8_t>(sum + message[i]);
  }
}
int PatchSink(const char*, const char*) {
  return 0;
}
void VoiceKeyOn(int, int, int, int, int) {
  MidiAllocateVoice(-1, -1);
}
void VoiceKeyOff(int) {}
void VoiceVolume(int, int) {}
void VoicePitch(int, int, int) {}

const MidiOutput RawOut = {"raw", RawSink, 0, 0, -1, -1, PatchSink, nullptr, nullptr, nullptr, nullptr};
const MidiOutput VoiceOut = {"voices",  nullptr,    8,           0,           -1,        -1,
                             PatchSink, VoiceKeyOn, VoiceKeyOff, VoiceVolume, VoicePitch};

void Play(MidiSong* song, const MidiOutput* out, int loop) {
  MidiInit();
  SetMidiOutput(out);
  LoadMidiPatches();
  PlayMidi(song, loop);
  for (int step = 0; step < 250 && PlayingMidi() != nullptr; step++) {
    StepClock(MsToTimer(20));
    if (step == 100) {
      MidiSeek(2);
    }
  }
  StopMidi();
  SetMidiOutput(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInit();
  MidiSong* song = MidiFromBytes(data, size);
  if (song == nullptr) {
    return 0;
  }
  Play(song, &RawOut, 0);
  Play(song, &VoiceOut, 1);
  DestroyMidi(song);
  return 0;
}
