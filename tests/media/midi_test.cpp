// The MIDI player against recording outputs, on the stepped clock.
#include "media/midi.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include "platform/timer.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "support/headless.h"
#include "tools/media_writers.h"

namespace {

// --- recording outputs ---

struct Message {
  std::vector<uint8_t> bytes;
};
std::vector<Message> Sent;
void RecordRaw(const uint8_t* m, int n) {
  Sent.push_back(Message{std::vector<uint8_t>(m, m + n)});
}

char LoadedPatches[128];
char LoadedDrums[128];
int PatchResult = 0;
int RecordPatches(const char* patches, const char* drums) {
  memcpy(LoadedPatches, patches, 128);
  memcpy(LoadedDrums, drums, 128);
  return PatchResult;
}

const MidiOutput RawRecorder = {"raw",         RecordRaw, 0,       0,       -1,     -1,
                                RecordPatches, nullptr,   nullptr, nullptr, nullptr};

struct KeyOn {
  int voice, inst, note, bend, vol, pan;
};
std::vector<KeyOn> KeyOns;
std::vector<int> KeyOffs;
void VoiceKeyOn(int inst, int note, int bend, int vol, int pan) {
  int v = MidiAllocateVoice(-1, -1);
  KeyOns.push_back(KeyOn{v, inst, note, bend, vol, pan});
}
void VoiceKeyOff(int voice) {
  KeyOffs.push_back(voice);
}
void VoiceSetVolume(int, int) {}
void VoiceSetPitch(int, int, int) {}

MidiOutput VoiceRecorder = {"voices",       nullptr,      4, 0, -1, -1, nullptr, VoiceKeyOn, VoiceKeyOff,
                            VoiceSetVolume, VoiceSetPitch};

// --- songs ---

constexpr int kDivision = 96;

SmfTrack BeatTrack(int beats) {
  return MetronomeTrack(beats, kDivision);
}

MidiSong* Song(const std::vector<SmfTrack>& tracks, int division = kDivision) {
  std::vector<uint8_t> bytes = SmfFileBytes(1, division, tracks);
  return MidiFromBytes(bytes.data(), bytes.size());
}

void Callback() {
  StepClockUntil(MidiPlayer);
}

class MidiTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    set_volume(-1, 255);
    MidiInit();
    SetMidiOutput(&RawRecorder);
    Sent.clear();
    KeyOns.clear();
    KeyOffs.clear();
    PatchResult = 0;
    MidiTranspose = 0;
  }
  void TearDown() override {
    StopMidi();
    SetMidiOutput(nullptr);
    for (MidiSong* s : songs) {
      DestroyMidi(s);
    }
    MidiTranspose = 0;
  }
  MidiSong* Keep(MidiSong* s) {
    songs.push_back(s);
    return s;
  }
  std::vector<MidiSong*> songs;
};

std::vector<Message> NotesIn(const std::vector<Message>& all) {
  std::vector<Message> out;
  for (const Message& m : all) {
    if ((m.bytes[0] & 0xE0) == 0x80) {
      out.push_back(m);
    }
  }
  return out;
}

TEST(MidiReader, BadFilesGiveNoSong) {
  std::vector<uint8_t> good = SmfFileBytes(0, 96, {BeatTrack(2)});
  auto withByte = [&](size_t at, uint8_t v) {
    std::vector<uint8_t> b = good;
    b[at] = v;
    return b;
  };
  std::vector<SmfTrack> many(33, BeatTrack(1));
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"not MThd", withByte(0, 'X')},
      {"format 2", withByte(9, 2)},
      {"no tracks", withByte(11, 0)},
      {"33 tracks", SmfFileBytes(1, 96, many)},
      {"division 0", withByte(13, 0)},
      {"missing MTrk", withByte(14, 'X')},
      {"track cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"track length past the end", withByte(18, 0x7F)},
      {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 14)},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    MidiSong* s = MidiFromBytes(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(s, nullptr) << c.what;
    DestroyMidi(s);
  }
  MidiSong* s = MidiFromBytes(good.data(), good.size());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->divisions, 96);
  EXPECT_NE(s->track[0].data, nullptr);
  EXPECT_EQ(s->track[1].data, nullptr);
  DestroyMidi(s);
  // A negative (time-code) division is taken by its size.
  std::vector<uint8_t> neg = withByte(12, 0xFF);
  neg[13] = 0xA0;  // -96
  s = MidiFromBytes(neg.data(), neg.size());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->divisions, 96);
  DestroyMidi(s);
}

TEST_F(MidiTest, PositionCountsBeatsAndGoesNegativeOnStop) {
  MidiSong* s = Keep(Song({BeatTrack(100)}));
  ASSERT_EQ(PlayMidi(s, 0), 0);
  EXPECT_EQ(MidiPos, 0);
  EXPECT_EQ(MidiTimerSpeed, 596590 / kDivision);
  Callback();
  EXPECT_EQ(MidiPos, 1);
  while (MidiPos < 57) {
    Callback();
  }
  EXPECT_EQ(MidiPos, 57);
  StopMidi();
  EXPECT_EQ(MidiPos, -57);
  EXPECT_EQ(PlayingMidi(), nullptr);
  StopMidi();
  EXPECT_EQ(MidiPos, -57);
  // Stopped before the first beat.
  PlayMidi(s, 0);
  StopMidi();
  EXPECT_EQ(MidiPos, -1);
}

TEST_F(MidiTest, PositionAdvancesOnTheFrameClockWithNoDevice) {
  SetMidiOutput(nullptr);
  MidiFailSafe = 0;  // a song still at beat 0 must not be restarted by the frame end
  MidiSong* s = Keep(Song({BeatTrack(100)}));
  PlayMidi(s, 0);
  // 200 frames of 15 ms are 3 seconds: six beats at 120 per minute.
  for (int i = 0; i < 200; i++) {
    PresentFrame();
  }
  EXPECT_GE(MidiPos, 6);
  EXPECT_LE(MidiPos, 7);
  MidiFailSafe = 1;
}

TEST_F(MidiTest, TempoEventAndSlowDown) {
  SmfTrack t = BeatTrack(40);
  SmfTrack tempo;
  tempo.Tempo(0, 500000);
  tempo.End(0);
  MidiSong* s = Keep(Song({tempo, t}));
  PlayMidi(s, 0);
  Callback();
  EXPECT_EQ(MidiTimerSpeed, 500 * 1193 / 96);  // 6213
  // Ten seconds at 120 per minute: 20 beats.
  int before = MidiPos;
  StepClock(10 * kTimerUnitsPerSecond);
  int normal = MidiPos - before;
  EXPECT_NEAR(normal, 20, 1);
  // Three quarters of the tempo: 15 beats in the next ten seconds.
  MidiNewSpeed = MidiTimerSpeed + MidiTimerSpeed / 3;
  before = MidiPos;
  StepClock(10 * kTimerUnitsPerSecond);
  EXPECT_EQ(MidiTimerSpeed, 6213 + 6213 / 3);
  EXPECT_EQ(MidiNewSpeed, -1);
  EXPECT_NEAR(MidiPos - before, 15, 1);
}

TEST_F(MidiTest, TransposeMovesNotesOutsideTheDrumChannel) {
  SmfTrack t;
  t.Event(0, {0x91, 60, 100});
  t.Event(0, {0x99, 60, 100});
  t.Event(0, {0x91, 3, 100});  // leaves 0..127 at -6: dropped
  t.Event(96, {0x81, 60, 0});
  t.Event(0, {0x89, 60, 0});
  t.Event(0, {0x81, 3, 0});
  t.End(96);
  MidiSong* s = Keep(Song({t}));
  MidiTranspose = -6;
  PlayMidi(s, 0);
  Sent.clear();
  Callback();
  Callback();
  std::vector<Message> notes = NotesIn(Sent);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[0].bytes, (std::vector<uint8_t>{0x91, 54, 100}));
  EXPECT_EQ(notes[1].bytes, (std::vector<uint8_t>{0x99, 60, 100}));
  EXPECT_EQ(notes[2].bytes, (std::vector<uint8_t>{0x81, 54, 0}));
  EXPECT_EQ(notes[3].bytes, (std::vector<uint8_t>{0x89, 60, 0}));

  // A voice output: the note-off releases the voice its note-on took.
  StopMidi();
  SetMidiOutput(&VoiceRecorder);
  PlayMidi(s, 0);
  Callback();
  ASSERT_EQ(KeyOns.size(), 2u);
  EXPECT_EQ(KeyOns[0].note, 54);
  EXPECT_EQ(KeyOns[1].inst, 128 + 60);  // drums: the sound by note, played at 60
  EXPECT_EQ(KeyOns[1].note, 60);
  Callback();
  EXPECT_EQ(KeyOffs, (std::vector<int>{KeyOns[0].voice, KeyOns[1].voice}));
}

TEST_F(MidiTest, LoopPoints) {
  MidiSong* s = Keep(Song({BeatTrack(160)}));
  PlayLoopedMidi(s, 9, 137);
  int last = 0;
  bool jumped = false;
  for (int i = 0; i < 400 && !jumped; i++) {
    Callback();
    if (MidiPos < last) {
      EXPECT_EQ(last, 136);
      EXPECT_EQ(MidiPos, 9);
      jumped = true;
    }
    last = MidiPos;
  }
  EXPECT_TRUE(jumped);
  EXPECT_NE(PlayingMidi(), nullptr);

  // Loop end -1: back to the loop start at the end of the song.
  MidiSong* shortSong = Keep(Song({BeatTrack(20)}));
  PlayLoopedMidi(shortSong, 9, -1);
  last = 0;
  jumped = false;
  for (int i = 0; i < 100 && !jumped; i++) {
    Callback();
    if (MidiPos < last) {
      EXPECT_GE(last, 20);
      EXPECT_EQ(MidiPos, 9);
      jumped = true;
    }
    last = MidiPos;
  }
  EXPECT_TRUE(jumped);

  // Plain looping restarts from the top; a song that does not loop stops.
  PlayMidi(shortSong, -1);
  last = 0;
  jumped = false;
  for (int i = 0; i < 100 && !jumped; i++) {
    Callback();
    jumped = MidiPos < last;
    last = MidiPos;
  }
  EXPECT_TRUE(jumped);
  EXPECT_LE(MidiPos, 1);
  PlayMidi(shortSong, 0);
  for (int i = 0; i < 100 && PlayingMidi() != nullptr; i++) {
    Callback();
  }
  EXPECT_EQ(PlayingMidi(), nullptr);
  EXPECT_LE(MidiPos, -20);
}

TEST_F(MidiTest, SeekResults) {
  MidiSong* s = Keep(Song({BeatTrack(60)}));
  EXPECT_EQ(MidiSeek(10), -1);  // no song
  PlayMidi(s, 0);
  Callback();
  Sent.clear();
  EXPECT_EQ(MidiSeek(30), 0);
  EXPECT_EQ(MidiPos, 29);              // just short of the target; the next callback reaches it
  EXPECT_TRUE(NotesIn(Sent).empty());  // nothing is heard on the way
  Callback();
  EXPECT_EQ(MidiPos, 30);
  // Backwards: from the top again.
  EXPECT_EQ(MidiSeek(5), 0);
  EXPECT_EQ(MidiPos, 4);
  // Past the end of a song that does not loop: stopped.
  EXPECT_EQ(MidiSeek(500), 1);
  EXPECT_EQ(PlayingMidi(), nullptr);
  // Past the end of a looping song: restarted.
  PlayMidi(s, -1);
  Callback();
  EXPECT_EQ(MidiSeek(500), 2);
  EXPECT_EQ(PlayingMidi(), s);
  EXPECT_EQ(MidiPos, 0);
}

TEST_F(MidiTest, PauseSilencesAndHoldsThePosition) {
  MidiSong* s = Keep(Song({BeatTrack(60)}));
  PlayMidi(s, 0);
  for (int i = 0; i < 5; i++) {
    Callback();
  }
  int pos = MidiPos;
  Sent.clear();
  MidiPause();
  ASSERT_EQ(Sent.size(), 16u);
  EXPECT_EQ(Sent[3].bytes, (std::vector<uint8_t>{0xB3, 123, 0}));
  StepClock(5 * kTimerUnitsPerSecond);
  EXPECT_EQ(MidiPos, pos);
  MidiResume();
  StepClock(2 * kTimerUnitsPerSecond);
  EXPECT_GT(MidiPos, pos);
}

TEST_F(MidiTest, VoiceAllocation) {
  // Six notes at once on a four-voice output whose voice 0 is reserved.
  VoiceRecorder.xmin = VoiceRecorder.xmax = 0;
  SetMidiOutput(&VoiceRecorder);
  SmfTrack t;
  t.Event(0, {0x90, 60, 100});
  t.Event(0, {0x90, 62, 100});
  t.Event(10, {0x80, 60, 0});    // frees voice 1 first
  t.Event(10, {0x80, 62, 0});    // then voice 2
  t.Event(10, {0x90, 64, 100});  // the oldest free voice: 3, never used
  t.Event(0, {0x90, 65, 100});   // then 1, freed first
  t.Event(0, {0x90, 67, 100});   // then 2
  t.Event(0, {0x90, 69, 100});   // none free: waits, then takes the oldest (1)
  t.End(96);
  MidiSong* s = Keep(Song({t}));
  PlayMidi(s, 0);
  for (int i = 0; i < 4; i++) {
    Callback();
  }
  VoiceRecorder.xmin = VoiceRecorder.xmax = -1;
  ASSERT_EQ(KeyOns.size(), 6u);
  EXPECT_EQ(KeyOns[0].voice, 1);
  EXPECT_EQ(KeyOns[1].voice, 2);
  EXPECT_EQ(KeyOns[2].voice, 3);
  EXPECT_EQ(KeyOns[3].voice, 1);
  EXPECT_EQ(KeyOns[4].voice, 2);
  EXPECT_EQ(KeyOns[5].note, 69);
  EXPECT_EQ(KeyOns[5].voice, 1);
  // Note 65 on voice 1 was cut for it (three voices started together; the
  // lowest wins the tie).
  EXPECT_EQ(KeyOffs, (std::vector<int>{1, 2, 1}));
}

TEST_F(MidiTest, SameNoteAgainTurnsItOffOnAVoiceOutput) {
  SetMidiOutput(&VoiceRecorder);
  SmfTrack t;
  t.Event(0, {0x90, 60, 100});
  t.Event(10, {0x90, 60, 100});  // already sounding: off instead
  t.Event(10, {0x90, 62, 0});    // velocity 0, not sounding: ignored
  t.End(96);
  MidiSong* s = Keep(Song({t}));
  PlayMidi(s, 0);
  for (int i = 0; i < 3; i++) {
    Callback();
  }
  EXPECT_EQ(KeyOns.size(), 1u);
  EXPECT_EQ(KeyOffs.size(), 1u);
}

TEST_F(MidiTest, PatchesOfASong) {
  SmfTrack t;
  t.Event(0, {0xC2, 17});
  t.Event(0, {0x99, 38, 100});
  t.Event(0, {0x92, 40, 100});
  t.End(10);
  MidiSong* s = Keep(Song({t}));
  ASSERT_EQ(PlayMidi(s, 0), 0);
  EXPECT_EQ(LoadedPatches[0], 1);
  EXPECT_EQ(LoadedPatches[17], 1);
  EXPECT_EQ(LoadedPatches[40], 0);
  EXPECT_EQ(LoadedDrums[38], 1);
  EXPECT_EQ(LoadedDrums[40], 0);
  StopMidi();
  PatchResult = -1;
  EXPECT_EQ(PlayMidi(s, 0), -1);
  EXPECT_EQ(PlayingMidi(), nullptr);
  // Once every patch is loaded, songs are no longer scanned.
  PatchResult = 0;
  EXPECT_EQ(LoadMidiPatches(), 0);
  EXPECT_EQ(LoadedPatches[40], 1);
  PatchResult = -1;
  EXPECT_EQ(PlayMidi(s, 0), 0);
}

TEST_F(MidiTest, ProgramChangeAndVolumeGoThroughThePatchMap) {
  const char cfg[] = "[midimap]\np18 = 3 -1 20 -12\n";
  set_config_data(cfg, sizeof cfg - 1);
  MidiInit();
  set_config_data("", 0);
  SmfTrack t;
  t.Event(0, {0xC2, 17});
  t.Event(0, {0xB2, 7, 63});
  t.Event(0, {0x92, 70, 100});
  t.End(10);
  MidiSong* s = Keep(Song({t}));
  PlayMidi(s, 0);
  Sent.clear();
  set_volume(-1, 128);
  Callback();
  set_volume(-1, 255);
  std::vector<std::vector<uint8_t>> want = {
      {0xB2, 0, 3},     // bank select from the map
      {0xC2, 20},       // the mapped program
      {0xB2, 7, 63},    // channel volume 128 - 1, at half the global volume
      {0x92, 58, 100},  // the map's pitch offset
  };
  ASSERT_GE(Sent.size(), want.size());
  for (size_t i = 0; i < want.size(); i++) {
    EXPECT_EQ(Sent[i].bytes, want[i]) << i;
  }
  // The volume controller is applied at the end of the callback, scaled.
  bool volume = false;
  for (const Message& m : Sent) {
    volume = volume || m.bytes == std::vector<uint8_t>{0xB2, 7, 63 * 128 / 256};
  }
  EXPECT_TRUE(volume);
  MidiInit();
}

TEST_F(MidiTest, DamagedTracksEndWithoutReadingPastThem) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"data byte with no running status", {0x00, 0x40, 0x40}},
      {"note cut short", {0x00, 0x90, 0x40}},
      {"meta length past the end", {0x00, 0xFF, 0x01, 0x7F, 'a'}},
      {"sysex length past the end", {0x00, 0xF0, 0x8F, 0xFF, 0xFF, 0x7F}},
      {"delta never ends", {0x00, 0x90, 0x40, 0x40, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"tempo cut short", {0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1}},
      {"data bytes of 128 or more", {0x00, 0x90, 0xC0, 0xFF, 0x00, 0x80, 0xC0, 0x00}},
  };
  for (const Case& c : cases) {
    SmfTrack t;
    t.bytes = c.bytes;
    MidiSong* s = Song({t});
    ASSERT_NE(s, nullptr) << c.what;
    PlayMidi(s, 0);
    for (int i = 0; i < 5 && PlayingMidi() != nullptr; i++) {
      Callback();
    }
    EXPECT_EQ(PlayingMidi(), nullptr) << c.what;
    DestroyMidi(s);
  }
}

TEST_F(MidiTest, ALoopingSongWithNothingInItDoesNotHang) {
  SmfTrack t;
  t.End(0);
  MidiSong* s = Keep(Song({t}));
  PlayMidi(s, -1);
  Callback();
  EXPECT_EQ(PlayingMidi(), nullptr);
}

}  // namespace
