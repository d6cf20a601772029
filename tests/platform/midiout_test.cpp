// The software synthesiser: a played song comes out as audible samples.
#include "platform/midiout.h"

#include <gtest/gtest.h>
#include <math.h>

#include "media/midi.h"
#include "platform/timer.h"
#include "support/headless.h"
#include "tools/media_writers.h"

namespace {

// Root-mean-square level of the buffer: each sample is squared as a double so that large values
// cannot overflow, the squares are averaged over the sample count, and the square root is taken; a
// silent buffer gives 0.
double Rms(const std::vector<int16_t>& samples) {
  double sum = 0;
  for (int16_t s : samples) {
    sum += static_cast<double>(s) * s;
  }
  return sqrt(sum / samples.size());
}

// Asks the synthesiser for the given number of frames, with two samples per frame, so Render(4410)
// returns 8820 samples.
std::vector<int16_t> Render(int frames) {
  std::vector<int16_t> out(2 * frames);
  SoftSynthRender(out.data(), frames);
  return out;
}

// Sets up the synthesiser and plays a metronome song. The output must be near silent before the
// player is stepped, loud after the first beat, and below a tenth of that level once stopped.
// Stopping the synthesiser must leave the silent output current.
TEST(SoftSynth, APlayedSongIsAudible) {
  ResetShellState();
  ASSERT_NE(SoftSynthSoundFontPath(), nullptr) << "the General MIDI SoundFont is not installed";
  ASSERT_TRUE(SoftSynthStart(false));
  MidiInit();
  SetMidiOutput(&SoftSynthMidiOutput);
  LoadMidiPatches();
  EXPECT_TRUE(SoftSynthSoundFontLoaded());
  std::vector<uint8_t> bytes = SmfFileBytes(0, 96, {MetronomeTrack(8, 96)});
  MidiSong* song = MidiFromBytes(bytes.data(), bytes.size());
  ASSERT_NE(song, nullptr);
  ASSERT_EQ(PlayMidi(song, 0), 0);
  // The song has been queued, but the clock has not yet reached MidiPlayer, so no note has
  // sounded.
  EXPECT_LT(Rms(Render(4410)), 50.0);  // nothing has been played yet
  StepClockUntil(MidiPlayer);          // the first beat's notes
  double playing = Rms(Render(4410));
  EXPECT_GT(playing, 500.0);
  StopMidi();
  // These 44100 frames are thrown away so that the measured window lies after the release tail.
  Render(44100);  // the release dies away
  EXPECT_LT(Rms(Render(4410)), playing / 10);
  DestroyMidi(song);
  SoftSynthStop();
  EXPECT_EQ(CurrentMidiOutput(), &SilentMidiOutput);
}

// A note-on of velocity 0 is a note-off: a held organ note must die away.
TEST(SoftSynth, NoteOnOfVelocityZeroEndsTheNote) {
  ResetShellState();
  ASSERT_NE(SoftSynthSoundFontPath(), nullptr) << "the General MIDI SoundFont is not installed";
  ASSERT_TRUE(SoftSynthStart(false));
  MidiInit();
  SetMidiOutput(&SoftSynthMidiOutput);
  LoadMidiPatches();
  // Standard MIDI channel-0 messages: a program change to 19, a note-on for key 60 at velocity
  // 100, and the same note-on at velocity 0.
  const uint8_t organ[] = {0xC0, 19};
  const uint8_t on[] = {0x90, 60, 100};
  const uint8_t off[] = {0x90, 60, 0};
  SoftSynthMidiOutput.raw(organ, 2);
  SoftSynthMidiOutput.raw(on, 3);
  // Discards the attack so that the held level is measured on the sustained note.
  Render(4410);
  double held = Rms(Render(4410));
  EXPECT_GT(held, 500.0);
  SoftSynthMidiOutput.raw(off, 3);
  Render(44100);
  EXPECT_LT(Rms(Render(4410)), held / 10);
  // Detaches the synthesiser's output before it is stopped.
  SetMidiOutput(nullptr);
  SoftSynthStop();
}

}  // namespace
