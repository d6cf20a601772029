// The MIDI player: song reading, the timer callback with its tempo and beat
// counting, loops and seeking, channel controllers, and the voice allocation
// for voice outputs. Every read of a song's bytes is bounded by its track.
#include "media/midi.h"

#include <allegro.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "media/bytereader.h"
#include "media/jexglob.h"
#include "platform/dpmi.h"
#include "platform/path.h"
#include "platform/timer.h"

// Beats played since the song's start. StartMidi stores it negated when the player stops, or -1 if
// it stopped at beat 0.
std::atomic<int> MidiPos{-1};
// Timer units per MIDI tick at the current tempo.
std::atomic<int> MidiTimerSpeed{0};
// A tempo set by a tempo meta event, applied by MidiPlayer after that pass; -1 when none is
// pending.
std::atomic<int> MidiNewSpeed{-1};
// Semitones added to every note outside the drum channel. It is read when each note event runs.
std::atomic<int8_t> MidiTranspose{0};

namespace {

// The time given to ended tracks, and the start value when MidiPlayer looks for the nearest event
// time.
constexpr int64_t kNever = INT64_MAX / 4;  // time of a track that has ended
// The tenth channel plays drums: each note selects drum sound 128 + note. These notes are never
// transposed, and no program change is sent for this channel.
constexpr int kDrumChannel = 9;

void SilentRaw(const uint8_t*, int) {}

}  // namespace

// Its raw function is set, so every message takes the raw path and goes nowhere. MidiSeek swaps it
// in to play silently.
const MidiOutput SilentMidiOutput = {"silent", SilentRaw, 0,       0,       -1,     -1,
                                     nullptr,  nullptr,   nullptr, nullptr, nullptr};

namespace {

// Volume holds controller 7's value + 1 (full volume is 128). newVolume and newBend wait for
// UpdateControllers. note maps each key to up to kMidiLayers voice indices.
struct Channel {
  int patch;
  int volume;  // 1..128
  int pan;
  int bend;  // 0..16383, 8192 centre
  int newVolume;
  int newBend;
  int note[128][kMidiLayers];  // voice sounding each note, -1 none
};

struct Voice {
  int channel;
  int note;  // -1 free
  int volume;
  // Used by MidiAllocateVoice to prefer, and to steal, the voice that has been idle or playing the
  // longest.
  long time;  // tick of its last start or stop
};

// Notes that found no free voice during a callback. MidiPlayer retries them at the end of that
// callback and clears them at the start of each pass.
struct Waiting {
  int channel;
  int note;  // -1 empty
  int volume;
};

struct TrackState {
  int32_t pos;   // next byte, -1 at the end of the track
  int64_t time;  // timer units until its next event
  uint8_t runningStatus;
};

// Used only by raw outputs: bank select MSB and LSB (-1 means not sent), the program to send, and
// a semitone shift added to each note.
struct PatchMapEntry {
  int bank1, bank2, prog, pitch;
};

const MidiOutput* Output = &SilentMidiOutput;
MidiSong* Song = nullptr;
int LoopFlag = 0;
int LoopStart = -1;
int LoopEnd = -1;
int64_t BeatCounter = 0;
int64_t BeatLength = 0;
int64_t Period = 0;  // timer units since the last callback / until the next one
// Counts callbacks and timestamps voice starts and stops.
long Tick = 0;
// Set while MidiPlayer or LoadMidiPatches runs. A timer call that arrives meanwhile reschedules
// itself instead of running.
std::atomic<bool> Busy{false};
// While MidiSeek drives MidiPlayer directly, MidiPlayer does not install its timer.
bool Seeking = false;
// Set during MidiPlayer's seek to the loop start. A song end inside that seek then stops the song
// instead of looping again, and MidiSeek leaves the timer to MidiPlayer.
bool Looping = false;
bool AllPatchesLoaded = false;
// The library MIDI volume at the last UpdateControllers. A change resends every channel's volume.
int LastMidiVolume = -1;
TrackState Tracks[kMidiTracks];
Channel Channels[16];
Voice Voices[kMidiVoices];
Waiting WaitingRoom[kMidiVoices];
PatchMapEntry PatchMap[128];
// The note a voice output is asked for, read back by MidiAllocateVoice.
int AllocChannel, AllocNote, AllocVolume;

bool IsRaw() {
  return Output->raw != nullptr;
}

void Raw(std::initializer_list<uint8_t> message) {
  Output->raw(message.begin(), static_cast<int>(message.size()));
}

int LibraryMidiVolume() {
  int digital = 0;
  int midi = -1;
  get_volume(&digital, &midi);
  return midi;
}

// A library MIDI volume of 0..255 (negative when not set) scales the value by /256, then the
// result is clamped to 0..127. Example: 100 at global 128 gives 50.
int GlobalVolumeFix(int volume) {
  int global = LibraryMidiVolume();
  if (global >= 0) {
    volume = volume * global / 256;
  }
  return volume < 0 ? 0 : volume > 127 ? 127 : volume;
}

// Example: velocity 100 on a channel at volume 128 gives 100 before the global scaling.
int SortOutVolume(int channel, int velocity) {
  return GlobalVolumeFix(velocity * Channels[channel].volume / 128);
}

// Bend - 8192 in whole semitones of 4096 moved into the note; the remainder 0..4095 stays.
void SortOutPitchBend(int* bend, int* note) {
  // Example: bend 12288 on note 60 gives note 61, bend 0. Bend 6000 is -2192, which gives note 59,
  // bend 1904.
  if (*bend == 8192) {
    *bend = 0;
    return;
  }
  *bend -= 8192;
  while (*bend < 0) {
    (*note)--;
    *bend += 4096;
  }
  while (*bend >= 4096) {
    (*note)++;
    *bend -= 4096;
  }
}

// Clamps a value to a MIDI data byte, 0..127.
uint8_t Data7(int value) {
  return static_cast<uint8_t>(value < 0 ? 0 : value > 127 ? 127 : value);
}

// Sends bank selects (controllers 0 and 32) only when mapped, then the mapped program, then
// channel volume with this channel's stored volume. Example: channel 2 uses status bytes 0xB2 and
// 0xC2.
void RawProgramChange(int channel, int patch) {
  if (channel == kDrumChannel) {
    return;
  }
  const PatchMapEntry& p = PatchMap[patch & 127];
  uint8_t control = static_cast<uint8_t>(0xB0 + channel);
  if (p.bank1 >= 0) {
    Raw({control, 0, Data7(p.bank1)});
  }
  if (p.bank2 >= 0) {
    Raw({control, 32, Data7(p.bank2)});
  }
  Raw({static_cast<uint8_t>(0xC0 + channel), Data7(p.prog)});
  Raw({control, 7, Data7(GlobalVolumeFix(Channels[channel].volume - 1))});
}

void NoteOff(int channel, int note);

// Raw path: the key is shifted by the patch map and dropped if it leaves 0..127. Voice path: the
// search only checks whether a free unreserved voice exists. If none exists, polyphony true queues
// the note, or drops it when the waiting room is full. With polyphony false, the code goes on to
// keyOn, where MidiAllocateVoice may steal a voice.
void NoteOn(int channel, int note, int velocity, bool polyphony) {
  if (IsRaw()) {
    if (channel != kDrumChannel) {
      note += PatchMap[Channels[channel].patch & 127].pitch;
    }
    if (note >= 0 && note <= 127) {
      Raw({static_cast<uint8_t>(0x90 + channel), static_cast<uint8_t>(note), static_cast<uint8_t>(velocity)});
    }
    return;
  }
  // A note that already sounds is turned off instead.
  for (int layer = 0; layer < kMidiLayers; layer++) {
    if (Channels[channel].note[note][layer] >= 0) {
      NoteOff(channel, note);
      return;
    }
  }
  // A velocity of 0 is a note off. Any sounding note was already handled above, so nothing is left
  // to do.
  if (velocity == 0) {
    return;
  }
  int inst, correctedNote, bend;
  if (channel != kDrumChannel) {
    int voices = Output->voices < kMidiVoices ? Output->voices : kMidiVoices;
    int c = 0;
    for (; c < voices; c++) {
      if (Voices[c].note < 0 && (c < Output->xmin || c > Output->xmax)) {
        break;
      }
    }
    // No free voice: wait for the end of this callback.
    if (c >= voices && polyphony) {
      for (Waiting& w : WaitingRoom) {
        if (w.note < 0) {
          w = Waiting{channel, note, velocity};
          break;
        }
      }
      return;
    }
    inst = Channels[channel].patch;
    correctedNote = note;
    bend = Channels[channel].bend;
    SortOutPitchBend(&bend, &correctedNote);
  } else {
    inst = 128 + note;
    correctedNote = 60;
    bend = 0;
  }
  // These are set just before keyOn so that the allocation made inside it records this note.
  AllocChannel = channel;
  AllocNote = note;
  AllocVolume = velocity;
  Output->keyOn(inst, correctedNote, bend, SortOutVolume(channel, velocity), Channels[channel].pan);
}

// Applies the same patch-map shift as NoteOn, so the off message names the same key. Every layer
// of the note is freed and timestamped.
void NoteOff(int channel, int note) {
  if (IsRaw()) {
    if (channel != kDrumChannel) {
      note += PatchMap[Channels[channel].patch & 127].pitch;
    }
    if (note >= 0 && note <= 127) {
      Raw({static_cast<uint8_t>(0x80 + channel), static_cast<uint8_t>(note), 0});
    }
    return;
  }
  bool done = false;
  for (int layer = 0; layer < kMidiLayers; layer++) {
    int voice = Channels[channel].note[note][layer];
    if (voice >= 0) {
      Output->keyOff(voice + Output->basevoice);
      Voices[voice].note = -1;
      Voices[voice].time = Tick;
      Channels[channel].note[note][layer] = -1;
      done = true;
    }
  }
  // Not sounding: it may still wait for a voice.
  if (!done) {
    for (Waiting& w : WaitingRoom) {
      if (w.channel == channel && w.note == note) {
        w.note = -1;
        break;
      }
    }
  }
}

void AllNotesOff(int channel) {
  if (IsRaw()) {
    // Controller 123 is the MIDI All Notes Off message.
    Raw({static_cast<uint8_t>(0xB0 + channel), 123, 0});
    return;
  }
  for (int note = 0; note < 128; note++) {
    for (int layer = 0; layer < kMidiLayers; layer++) {
      if (Channels[channel].note[note][layer] >= 0) {
        NoteOff(channel, note);
        // NoteOff stops every layer of the note, so one call per note is enough.
        break;
      }
    }
  }
}

void AllChannelsOff() {
  for (int c = 0; c < 16; c++) {
    AllNotesOff(c);
  }
}

// Volume and bend are only made pending, for UpdateControllers to send. Pan is spread by channel:
// channel % 3 of 1 gives 104, 2 gives 24, and 0 alternates between 68 and 60. Example: channel 3
// gives 60.
void ResetControllers(int channel) {
  Channel& ch = Channels[channel];
  ch.newVolume = 128;
  ch.newBend = 8192;
  switch (channel % 3) {
    case 0:
      ch.pan = (channel / 3) & 1 ? 60 : 68;
      break;
    case 1:
      ch.pan = 104;
      break;
    default:
      ch.pan = 24;
      break;
  }
  if (IsRaw()) {
    Raw({static_cast<uint8_t>(0xB0 + channel), 10, static_cast<uint8_t>(ch.pan)});
  }
}

// Controller changes are gathered and applied once per callback, so a stream
// of them costs the voices only one update.
void UpdateControllers() {
  // Volume is resent when it changed or when the global volume changed. Each sounding voice
  // recomputes its volume from its own stored velocity.
  int global = LibraryMidiVolume();
  for (int c = 0; c < 16; c++) {
    Channel& ch = Channels[c];
    if (ch.volume != ch.newVolume || global != LastMidiVolume) {
      ch.volume = ch.newVolume;
      if (IsRaw()) {
        Raw({static_cast<uint8_t>(0xB0 + c), 7, Data7(GlobalVolumeFix(ch.volume - 1))});
      } else {
        for (int v = 0; v < kMidiVoices; v++) {
          if (Voices[v].channel == c && Voices[v].note >= 0) {
            Output->setVolume(v + Output->basevoice, SortOutVolume(c, Voices[v].volume));
          }
        }
      }
    }
    if (ch.bend != ch.newBend) {
      ch.bend = ch.newBend;
      if (IsRaw()) {
        // A 14-bit bend is sent LSB first. Example: 8192 gives 0x00, 0x40.
        Raw({static_cast<uint8_t>(0xE0 + c), static_cast<uint8_t>(ch.bend & 0x7F),
             static_cast<uint8_t>(ch.bend >> 7)});
      } else {
        for (int v = 0; v < kMidiVoices; v++) {
          if (Voices[v].channel == c && Voices[v].note >= 0) {
            int bend = ch.bend;
            int note = Voices[v].note;
            // Each voice splits the channel bend against its own key.
            SortOutPitchBend(&bend, &note);
            Output->setPitch(v + Output->basevoice, note, bend);
          }
        }
      }
    }
  }
  LastMidiVolume = global;
}

// Volume waits for UpdateControllers; pan takes effect at once. Controller 121 resets the channel.
// Controllers 123..127 all silence the channel, and any other controller is ignored.
void Controller(int channel, int control, int value) {
  switch (control) {
    case 7:
      Channels[channel].newVolume = value + 1;
      break;
    case 10:
      Channels[channel].pan = value;
      if (IsRaw()) {
        Raw({static_cast<uint8_t>(0xB0 + channel), 10, static_cast<uint8_t>(value)});
      }
      break;
    case 121:
      ResetControllers(channel);
      break;
    case 123:
    case 124:
    case 125:
    case 126:
    case 127:
      AllNotesOff(channel);
      break;
    default:
      break;
  }
}

// --- reading events ---------------------------------------------------------

const MidiTrackData& TrackData(int t) {
  return Song->track[t];
}

void EndTrack(int t) {
  // time kNever keeps an ended track from ever being the nearest event.
  Tracks[t].pos = -1;
  Tracks[t].time = kNever;
}

// False (and the track ended) when the track has fewer than n bytes left.
bool TrackHas(int t, int n) {
  // The sum is computed in 64 bits. Example: len 10, pos 9, n 2 gives 11 > 10, so the track ends.
  if (Tracks[t].pos < 0 || Tracks[t].pos + static_cast<int64_t>(n) > TrackData(t).len) {
    EndTrack(t);
    return false;
  }
  return true;
}

// Callers check TrackHas first; this reads without a bound.
uint8_t TrackByte(int t, int offset) {
  return TrackData(t).data[Tracks[t].pos + offset];
}

// A variable-length number of at most four bytes; a longer or cut one ends the track.
bool TrackVarLen(int t, uint32_t* out) {
  // 7 bits per byte, most significant first, with the high bit meaning more follows. Example: 0x81
  // 0x00 gives 128. Four bytes give at most 28 bits.
  uint32_t value = 0;
  for (int i = 0; i < 4; i++) {
    if (!TrackHas(t, 1)) {
      return false;
    }
    uint8_t b = TrackByte(t, 0);
    Tracks[t].pos++;
    value = value << 7 | (b & 0x7F);
    if ((b & 0x80) == 0) {
      *out = value;
      return true;
    }
  }
  EndTrack(t);
  return false;
}

bool TrackSkip(int t, uint32_t n) {
  // Skipping exactly to the end is allowed; the next TrackHas(t, 1) then ends the track.
  if (!TrackHas(t, 0) || n > static_cast<uint32_t>(TrackData(t).len - Tracks[t].pos)) {
    EndTrack(t);
    return false;
  }
  Tracks[t].pos += static_cast<int32_t>(n);
  return true;
}

// The note a channel message names, with the transpose outside the drum
// channel; -1 when that leaves 0..127 (such a note is dropped, on and off alike).
int PlayedNote(int channel, int dataByte) {
  // Example: transpose +5 turns note 125 into 130, so it returns -1.
  int note = dataByte & 0x7F;
  if (channel != kDrumChannel) {
    note += MidiTranspose;
  }
  return note >= 0 && note <= 127 ? note : -1;
}

// The layout is FF, type, variable-length size, data. The data must fit in the track. Only end of
// track (0x2F) and tempo (0x51) act; other types are skipped.
void MetaEvent(int t) {
  if (!TrackHas(t, 1)) {
    return;
  }
  uint8_t type = TrackByte(t, 0);
  Tracks[t].pos++;
  uint32_t length;
  if (!TrackVarLen(t, &length) || !TrackHas(t, 0) ||
      length > static_cast<uint32_t>(TrackData(t).len - Tracks[t].pos)) {
    EndTrack(t);
    return;
  }
  if (type == 0x2F) {
    EndTrack(t);
    return;
  }
  if (type == 0x51 && length >= 3) {
    // Microseconds per quarter note, converted at 1193 Allegro timer units per millisecond.
    // Example: 500000 µs at 96 divisions gives 500 × 1193 / 96 = 6213 units per tick.
    int64_t us = TrackByte(t, 0) << 16 | TrackByte(t, 1) << 8 | TrackByte(t, 2);
    MidiNewSpeed = static_cast<int>(us / 1000 * 1193 / Song->divisions);
  }
  Tracks[t].pos += static_cast<int32_t>(length);
}

// Runs one event of track t. Data bytes are taken as 7-bit values, so no
// byte of a damaged file can index past the 128-entry tables.
void RunEvent(int t) {
  if (!TrackHas(t, 1)) {
    return;
  }
  TrackState& tr = Tracks[t];
  uint8_t event = TrackByte(t, 0);
  tr.pos++;
  if (event & 0x80) {
    if (event != 0xF0 && event != 0xF7 && event != 0xFF) {
      tr.runningStatus = event;
    }
  } else {
    // A data byte where an event should start: running status, if there is one.
    if (tr.runningStatus == 0) {
      EndTrack(t);
      return;
    }
    tr.pos--;
    event = tr.runningStatus;
  }
  int channel = event & 0x0F;
  switch (event >> 4) {
    case 0x8:
    case 0x9: {
      if (!TrackHas(t, 2)) {
        return;
      }
      int note = PlayedNote(channel, TrackByte(t, 0));
      int velocity = TrackByte(t, 1) & 0x7F;
      tr.pos += 2;
      if (note >= 0) {
        if (event >> 4 == 0x9) {
          NoteOn(channel, note, velocity, true);
        } else {
          NoteOff(channel, note);
        }
      }
      break;
    }
    // Key pressure (A) and channel pressure (D) are read past and ignored.
    case 0xA:
      TrackSkip(t, 2);
      break;
    case 0xB: {
      if (!TrackHas(t, 2)) {
        return;
      }
      int control = TrackByte(t, 0) & 0x7F;
      int value = TrackByte(t, 1) & 0x7F;
      tr.pos += 2;
      Controller(channel, control, value);
      break;
    }
    case 0xC: {
      if (!TrackHas(t, 1)) {
        return;
      }
      int patch = TrackByte(t, 0) & 0x7F;
      tr.pos++;
      Channels[channel].patch = patch;
      if (IsRaw()) {
        RawProgramChange(channel, patch);
      }
      break;
    }
    case 0xD:
      TrackSkip(t, 1);
      break;
    case 0xE: {
      if (!TrackHas(t, 2)) {
        return;
      }
      // Example: bytes 0x00, 0x40 give 8192, the centre. The value waits for UpdateControllers.
      Channels[channel].newBend = (TrackByte(t, 0) & 0x7F) + 128 * (TrackByte(t, 1) & 0x7F);
      tr.pos += 2;
      break;
    }
    default:
      switch (event) {
        case 0xF0:
        case 0xF7: {
          uint32_t length;
          if (TrackVarLen(t, &length)) {
            TrackSkip(t, length);
          }
          break;
        }
        // F2 carries two data bytes and F3 one. Other system bytes are taken to carry none.
        case 0xF2:
          TrackSkip(t, 2);
          break;
        case 0xF3:
          TrackSkip(t, 1);
          break;
        case 0xFF:
          MetaEvent(t);
          break;
        default:
          break;
      }
      break;
  }
}

// Adds the next delta of a live track to its time.
void NextDelta(int t, int64_t speed) {
  uint32_t delta;
  if (Tracks[t].pos >= 0 && TrackVarLen(t, &delta)) {
    Tracks[t].time += static_cast<int64_t>(delta) * speed;
  }
}

// Controllers are reset and applied before the song is set. Program 0 is set on every channel.
// Each present track reads its first delta. Tracks without data are ended.
void PrepareSong(MidiSong* song) {
  for (int c = 0; c < 16; c++) {
    ResetControllers(c);
  }
  UpdateControllers();
  Song = song;
  MidiPos = 0;
  BeatCounter = 0;
  // 596590 timer units is about half a second, one beat at 120 bpm. Example: 96 divisions gives
  // speed 6214 and BeatLength 596544.
  int speed = 596590 / song->divisions;  // 120 beats per minute
  MidiTimerSpeed = speed;
  MidiNewSpeed = -1;
  BeatLength = static_cast<int64_t>(speed) * song->divisions;
  Period = 0;
  for (int c = 0; c < 16; c++) {
    Channels[c].patch = 0;
    if (IsRaw()) {
      RawProgramChange(c, 0);
    }
  }
  for (int t = 0; t < kMidiTracks; t++) {
    Tracks[t].runningStatus = 0;
    if (song->track[t].data != nullptr) {
      Tracks[t].pos = 0;
      Tracks[t].time = 0;
      NextDelta(t, speed);
    } else {
      EndTrack(t);
    }
  }
}

// Marks the programs and drum sounds a song uses, for the output to load.
int LoadSongPatches(const MidiSong* song) {
  char patches[128] = {0};
  char drums[128] = {0};
  patches[0] = 1;
  for (const MidiTrackData& track : song->track) {
    ByteReader r(track.data, track.data != nullptr ? static_cast<size_t>(track.len) : 0);
    uint8_t running = 0;
    while (!r.AtEnd()) {
      // Passes over up to four delta bytes.
      for (int i = 0; i < 4 && (r.U8() & 0x80); i++) {
      }
      uint8_t event = r.U8();
      if (event & 0x80) {
        if (event != 0xF0 && event != 0xF7 && event != 0xFF) {
          running = event;
        }
      } else {
        r.pos--;
        event = running;
      }
      if (r.error || event == 0) {
        break;
      }
      switch (event >> 4) {
        case 0xC:
          patches[r.U8() & 0x7F] = 1;
          break;
        case 0x9: {
          uint8_t note = r.U8() & 0x7F;
          if ((event & 0x0F) == kDrumChannel) {
            drums[note] = 1;
          }
          r.Skip(1);
          break;
        }
        case 0x8:
        case 0xA:
        case 0xB:
        case 0xE:
          r.Skip(2);
          break;
        case 0xD:
          r.Skip(1);
          break;
        default:
          if (event == 0xF0 || event == 0xF7 || event == 0xFF) {
            if (event == 0xFF) {
              r.Skip(1);
            }
            uint32_t length = 0;
            for (int i = 0; i < 4; i++) {
              uint8_t b = r.U8();
              length = length << 7 | (b & 0x7F);
              if ((b & 0x80) == 0) {
                break;
              }
            }
            r.Skip(length);
          } else if (event == 0xF2) {
            r.Skip(2);
          } else if (event == 0xF3) {
            r.Skip(1);
          }
          break;
      }
    }
  }
  return Output->loadPatches != nullptr ? Output->loadPatches(patches, drums) : 0;
}

// Config section "midimap", keys p1..p128 for programs 0..127. Only a value of exactly four
// numbers (base 0, so hex works) overrides the identity default. Example: "p1 = -1 -1 5 12" sends
// program 0 as 5, 12 semitones up.
void ReadPatchMap() {
  for (int i = 0; i < 128; i++) {
    PatchMap[i] = PatchMapEntry{-1, -1, i, 0};
    char key[8];
    snprintf(key, sizeof key, "p%d", i + 1);
    int argc = 0;
    char** argv = get_config_argv("midimap", key, &argc);
    if (argv != nullptr && argc == 4) {
      auto clampTo = [](long v, int lo, int hi) { return static_cast<int>(v < lo ? lo : v > hi ? hi : v); };
      PatchMap[i].bank1 = clampTo(strtol(argv[0], nullptr, 0), -1, 127);
      PatchMap[i].bank2 = clampTo(strtol(argv[1], nullptr, 0), -1, 127);
      PatchMap[i].prog = clampTo(strtol(argv[2], nullptr, 0), 0, 127);
      PatchMap[i].pitch = clampTo(strtol(argv[3], nullptr, 0), -127, 127);
    }
  }
}

}  // namespace

// --- song files ---------------------------------------------------------------

MidiSong* MidiFromBytes(const uint8_t* data, size_t size) {
  ByteReader r(data, size);
  const uint8_t* id = r.Take(4);
  if (id == nullptr || memcmp(id, "MThd", 4) != 0) {
    return nullptr;
  }
  r.U32BE();  // the header is taken as 6 bytes whatever its length says
  int format = r.U16BE();
  int tracks = r.U16BE();
  int division = r.S16BE();
  if (r.error || format > 1 || tracks < 1 || tracks > kMidiTracks || division == 0) {
    return nullptr;
  }
  MidiSong* song = new MidiSong{};
  song->divisions = division < 0 ? -division : division;
  for (int t = 0; t < tracks; t++) {
    id = r.Take(4);
    uint32_t length = r.U32BE();
    if (r.error || memcmp(id, "MTrk", 4) != 0 || length > r.Remaining()) {
      DestroyMidi(song);
      return nullptr;
    }
    // At least one byte is allocated, so a zero-length track still counts as present and ends at
    // its first delta read.
    song->track[t].data = new uint8_t[length > 0 ? length : 1];
    song->track[t].len = static_cast<int32_t>(length);
    r.Bytes(song->track[t].data, length);
  }
  LockMemory(song, sizeof *song);
  return song;
}

// Null when the entry cannot be read or is not a valid song.
MidiSong* LoadMidiEntry(int entry) {
  std::vector<uint8_t> bytes;
  if (!ReadArchiveEntry(entry, &bytes)) {
    return nullptr;
  }
  return MidiFromBytes(bytes.data(), bytes.size());
}

MidiSong* LoadMidi(const char* path) {
  std::vector<uint8_t> bytes;
  if (!ReadDataFile(path, &bytes)) {
    return nullptr;
  }
  return MidiFromBytes(bytes.data(), bytes.size());
}

// The playing song is stopped first, so the timer callback no longer reads its tracks.
void DestroyMidi(MidiSong* song) {
  if (song == nullptr) {
    return;
  }
  if (song == Song) {
    StopMidi();
  }
  for (MidiTrackData& t : song->track) {
    delete[] t.data;
  }
  delete song;
}

// --- the player -----------------------------------------------------------------

void MidiPlayer() {
  if (Song == nullptr) {
    return;
  }
  if (Busy) {
    // Called again while busy: try again a little later.
    Period += kMidiMinPeriod;
    InstallPeriodic(MidiPlayer, kMidiMinPeriod);
    return;
  }
  Busy = true;
  Tick++;
  int restarts = 0;
  for (;;) {
    for (Waiting& w : WaitingRoom) {
      w.note = -1;
    }
    int64_t speed = MidiTimerSpeed;
    for (int t = 0; t < kMidiTracks; t++) {
      if (Tracks[t].pos < 0) {
        continue;
      }
      Tracks[t].time -= Period;
      while (Tracks[t].time <= 0 && Tracks[t].pos >= 0) {
        RunEvent(t);
        NextDelta(t, speed);
      }
    }
    BeatCounter -= Period;
    if (BeatCounter <= 0) {
      // Example: BeatCounter 100, Period 700, BeatLength 500. The counter falls to -600, which
      // gives 2 beats; the counter becomes 400 and MidiPos rises by 2.
      int64_t beats = -BeatCounter / BeatLength + 1;
      BeatCounter += beats * BeatLength;
      MidiPos += static_cast<int>(beats);
    }
    int newSpeed = MidiNewSpeed.exchange(-1);
    if (newSpeed > 0) {
      for (TrackState& tr : Tracks) {
        if (tr.pos >= 0) {
          // Remaining times are rescaled in ticks, dropping any fraction of a tick. Example: 12000
          // at speed 6000 is 2 ticks, which becomes 6000 at speed 3000.
          tr.time = tr.time / speed * newSpeed;
        }
      }
      BeatCounter = BeatCounter / speed * newSpeed;
      MidiTimerSpeed = newSpeed;
      BeatLength = static_cast<int64_t>(newSpeed) * Song->divisions;
    }
    bool live = false;
    Period = kNever;
    for (const TrackState& tr : Tracks) {
      if (tr.pos >= 0) {
        live = true;
        Period = tr.time < Period ? tr.time : Period;
      }
    }
    // Playing continues while any track is live, unless the loop end beat has been reached.
    if (live && !(LoopEnd > 0 && MidiPos >= LoopEnd)) {
      break;
    }
    // The end of the song, or of the loop. A song that ends again within the
    // same callback has nothing to play and is stopped rather than looped for ever.
    if (!LoopFlag || Looping || ++restarts > 1) {
      StopMidi();
      Busy = false;
      return;
    }
    if (LoopStart > 0) {
      // The timer is removed and Busy cleared because MidiSeek calls MidiPlayer itself. A failed
      // seek stops the song.
      RemovePeriodic(MidiPlayer);
      Busy = false;
      Looping = true;
      if (MidiSeek(LoopStart) != 0) {
        Looping = false;
        StopMidi();
        return;
      }
      Looping = false;
      Busy = true;
    } else {
      AllChannelsOff();
      PrepareSong(Song);
    }
  }
  // Clamped to what the timer accepts: at least kMidiMinPeriod, at most a 32-bit long.
  if (Period < kMidiMinPeriod) {
    Period = kMidiMinPeriod;
  }
  if (Period > 0x7FFFFFFF) {
    Period = 0x7FFFFFFF;
  }
  if (!Seeking) {
    InstallPeriodic(MidiPlayer, static_cast<long>(Period));
  }
  // Runs after all events, so many controller changes in one callback cost one update.
  UpdateControllers();
  // Notes that found no voice get one now, the oldest if none is free.
  for (const Waiting& w : WaitingRoom) {
    if (w.note >= 0) {
      // polyphony false lets MidiAllocateVoice steal the oldest voice for these notes.
      NoteOn(w.channel, w.note, w.volume, false);
    }
  }
  Busy = false;
}

// Called from within the output's keyOn for the note NoteOn stored. It takes the note's first free
// layer, or returns -1 if none is free. It prefers the longest-idle free voice outside xmin..xmax,
// and otherwise stops the longest-timed unreserved voice. The result is offset by basevoice.
// Example: voice 2 with basevoice 8 gives 10.
int MidiAllocateVoice(int min, int max) {
  int voices = Output->voices < kMidiVoices ? Output->voices : kMidiVoices;
  if (min < 0) {
    min = 0;
  }
  if (max < 0 || max >= voices) {
    max = voices - 1;
  }
  int layer = 0;
  while (layer < kMidiLayers && Channels[AllocChannel].note[AllocNote][layer] >= 0) {
    layer++;
  }
  if (layer >= kMidiLayers) {
    return -1;
  }
  auto reserved = [](int c) { return c >= Output->xmin && c <= Output->xmax; };
  int voice = -1;
  long best = 0x7FFFFFFF;
  for (int c = min; c <= max; c++) {
    if (Voices[c].note < 0 && Voices[c].time < best && !reserved(c)) {
      voice = c;
      best = Voices[c].time;
    }
  }
  // None free: the oldest gives way.
  if (voice < 0) {
    best = 0x7FFFFFFF;
    for (int c = min; c <= max; c++) {
      if (Voices[c].time < best && !reserved(c)) {
        voice = c;
        best = Voices[c].time;
      }
    }
    if (voice < 0) {
      return -1;
    }
    NoteOff(Voices[voice].channel, Voices[voice].note);
  }
  Voices[voice] = Voice{AllocChannel, AllocNote, AllocVolume, Tick};
  Channels[AllocChannel].note[AllocNote][layer] = voice;
  return voice + Output->basevoice;
}

namespace {

// Starts the song, or stops the player when there is none. The loop points
// are in place before the timer thread can run the player.
int StartMidi(MidiSong* song, int loop, int loopStart, int loopEnd) {
  RemovePeriodic(MidiPlayer);
  AllChannelsOff();
  if (song != nullptr) {
    if (!AllPatchesLoaded && LoadSongPatches(song) != 0) {
      return -1;
    }
    LoopFlag = loop;
    LoopStart = loopStart;
    LoopEnd = loopEnd;
    PrepareSong(song);
    InstallPeriodic(MidiPlayer, MsToTimer(20));
  } else {
    Song = nullptr;
    int pos = MidiPos;
    if (pos > 0) {
      MidiPos = -pos;
    } else if (pos == 0) {
      MidiPos = -1;
    }
  }
  return 0;
}

}  // namespace

// A non-zero loop restarts the song from its start at its end; -1 means no loop points.
int PlayMidi(MidiSong* song, int loop) {
  return StartMidi(song, loop, -1, -1);
}

// A loopStart above 0 seeks to that beat at the end; otherwise the song restarts. A loopEnd above
// 0 ends the loop when MidiPos reaches it.
int PlayLoopedMidi(MidiSong* song, int loopStart, int loopEnd) {
  return StartMidi(song, -1, loopStart, loopEnd);
}

void StopMidi() {
  PlayMidi(nullptr, 0);
}

// Song and track state are kept. MidiResume reschedules with the last Period, or 20 ms if it is
// not positive.
void MidiPause() {
  if (Song == nullptr) {
    return;
  }
  RemovePeriodic(MidiPlayer);
  AllChannelsOff();
}

void MidiResume() {
  if (Song == nullptr) {
    return;
  }
  int64_t period = Period > 0 ? Period : MsToTimer(20);
  InstallPeriodic(MidiPlayer, static_cast<long>(period < 0x7FFFFFFF ? period : 0x7FFFFFFF));
}

// Plays silently, with looping off, until the target beat is next. It rewinds first if the target
// is not ahead. It returns 0 when positioned, 1 when the song ended first, and 2 when it ended and
// was restarted because it loops.
int MidiSeek(int target) {
  if (Song == nullptr) {
    return -1;
  }
  MidiPause();
  int oldPatch[16], oldVolume[16], oldPan[16], oldBend[16];
  for (int c = 0; c < 16; c++) {
    oldPatch[c] = Channels[c].patch;
    oldVolume[c] = Channels[c].volume;
    oldPan[c] = Channels[c].pan;
    oldBend[c] = Channels[c].bend;
  }
  MidiSong* song = Song;
  const MidiOutput* oldOutput = Output;
  Output = &SilentMidiOutput;
  int oldLoop = LoopFlag;
  LoopFlag = 0;
  Seeking = true;
  if (target <= MidiPos) {
    PrepareSong(song);
  }
  // Play silently up to just before the beat that reaches the target.
  while (Song != nullptr && MidiPos < target) {
    // This predicts the beats the next MidiPlayer call would count. The beat that reaches the
    // target is then played audibly. Example: MidiPos 3, target 4, BeatCounter 100, Period 300
    // gives -200, so pos would be 4 and the loop stops.
    int64_t counter = BeatCounter - Period;
    int64_t pos = MidiPos;
    if (counter <= 0) {
      pos += -counter / BeatLength + 1;
    }
    if (pos >= target) {
      break;
    }
    MidiPlayer();
  }
  LoopFlag = oldLoop;
  Output = oldOutput;
  Seeking = false;
  if (Song != nullptr) {
    // The raw device missed the changes made while silent, so any channel whose patch, volume, pan
    // or bend differs is resent.
    if (IsRaw()) {
      for (int c = 0; c < 16; c++) {
        if (Channels[c].patch != oldPatch[c] || Channels[c].volume != oldVolume[c]) {
          RawProgramChange(c, Channels[c].patch);
        }
        if (Channels[c].pan != oldPan[c]) {
          Raw({static_cast<uint8_t>(0xB0 + c), 10, static_cast<uint8_t>(Channels[c].pan)});
        }
        if (Channels[c].bend != oldBend[c]) {
          Raw({static_cast<uint8_t>(0xE0 + c), static_cast<uint8_t>(Channels[c].bend & 0x7F),
               static_cast<uint8_t>(Channels[c].bend >> 7)});
        }
      }
    }
    // During a loop seek, MidiPlayer installs its own timer.
    if (!Looping) {
      InstallPeriodic(MidiPlayer, MsToTimer(20));
    }
    return 0;
  }
  // Song is null here because the song ended during the seek. A looping song restarts from its
  // start instead.
  if (LoopFlag && !Looping) {
    PrepareSong(song);
    InstallPeriodic(MidiPlayer, MsToTimer(20));
    return 2;
  }
  return 1;
}

// Marks every program and drum sound as used. Busy makes a timer callback during loading
// reschedule. Afterwards StartMidi skips per-song loading.
int LoadMidiPatches() {
  char all[128];
  memset(all, 1, sizeof all);
  Busy = true;
  int result = Output->loadPatches != nullptr ? Output->loadPatches(all, all) : 0;
  Busy = false;
  AllPatchesLoaded = true;
  return result;
}

// Must run before playing. All voices start free and all notes unmapped. The tables the timer
// callback touches are locked.
void MidiInit() {
  for (Channel& ch : Channels) {
    ch.volume = ch.newVolume = 128;
    ch.bend = ch.newBend = 8192;
    for (auto& layers : ch.note) {
      for (int& v : layers) {
        v = -1;
      }
    }
  }
  for (Voice& v : Voices) {
    v = Voice{0, -1, 0, 0};
  }
  for (Waiting& w : WaitingRoom) {
    w = Waiting{0, -1, 0};
  }
  ReadPatchMap();
  AllPatchesLoaded = false;
  LockMemory(Channels, sizeof Channels);
  LockMemory(Voices, sizeof Voices);
  LockMemory(Tracks, sizeof Tracks);
}

void MidiExit() {
  StopMidi();
}

// Null selects the silent output.
void SetMidiOutput(const MidiOutput* output) {
  Output = output != nullptr ? output : &SilentMidiOutput;
}

const MidiOutput* CurrentMidiOutput() {
  return Output;
}

MidiSong* PlayingMidi() {
  return Song;
}
