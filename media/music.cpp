// Music: which way a music number plays, the play list of CD tracks, the
// prefab recordings and the fail-safe restart.
#include "media/music.h"

#include <ctype.h>
#include <stdio.h>

#include "media/jexglob.h"
#include "media/sound.h"
#include "media/wave.h"
#include "platform/cdaudio.h"
#include "platform/console.h"
#include "platform/path.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/startup.h"

uint8_t CurrentMusic = 0;
uint8_t LastLoopingMusic = 0;
MidiSong* CurrentSong = nullptr;
int SongLoadedOnce = 0;
int MusicBase = 0;
SAMPLE* PrefabWaves[2] = {nullptr, nullptr};
const uint8_t PrefabMusicNumbers[2] = {18, 33};
uint8_t CdTrackTable[256];
uint8_t MusicVolume = 128;
int MusicSlowdown = 0;

namespace {

struct LoopPoints {
  uint8_t music;
  int start, end;  // beats; end -1 is the end of the song
};
const LoopPoints kLoopPoints[] = {
    {0, 9, -1},  {14, 17, -1}, {20, 3, -1},  {30, 27, -1}, {51, 17, -1},
    {54, 4, -1}, {57, 4, -1},  {60, 49, -1}, {62, 9, 137}, {63, 33, -1},
};
const uint8_t kPlayOnce[] = {11, 17, 18, 26, 33, 40, 68};

const LoopPoints* LoopPointsOf(uint8_t n) {
  for (const LoopPoints& l : kLoopPoints) {
    if (l.music == n) {
      return &l;
    }
  }
  return nullptr;
}

bool PlaysOnce(uint8_t n) {
  for (uint8_t m : kPlayOnce) {
    if (m == n) {
      return true;
    }
  }
  return false;
}

void StopPrefabWaves() {
  for (SAMPLE* s : PrefabWaves) {
    if (s != nullptr) {
      SampleOut.stop(s);
    }
  }
}

}  // namespace

void PlayMusic(uint8_t n) {
  // A demo keeps the song it started under, recording as in playback: play
  // waits on the song position, so a change would part the two runs.
  if (DemoPlayback || DemoRecord) {
    return;
  }
  StopMusicFade();
  if (n == 255) {
    CurrentMusic = 255;
    StopMusic();
    return;
  }
  // Every song starts at its own tempo and pitch.
  MusicSlowdown = 0;
  MidiTranspose = 0;
  SlowedMidiSpeed = 0;
  SavedMidiSpeed = 0;
  if (!CdAudioMode) {
    StopPrefabWaves();
    for (int i = 0; i < 2; i++) {
      if (n == PrefabMusicNumbers[i] && DigitalSoundOn && PrefabWaves[i] != nullptr) {
        CurrentMusic = n;
        StopMusic();
        SampleOut.play(PrefabWaves[i], 255, 128, 1000, 0);
        return;
      }
    }
  }
  if (SongLoadedOnce) {
    DestroyMidi(CurrentSong);
    CurrentSong = nullptr;  // a failed load below must not release it again
  } else {
    SongLoadedOnce = -1;
    if (ArchiveMode) {
      MusicBase = GetPosForName("MUZIC00");
    }
  }
  MidiSong* song;
  if (ArchiveMode) {
    song = LoadMidiEntry(MusicBase + n);
  } else {
    char path[32];
    snprintf(path, sizeof path, "MUS\\MUZIC%02d.mus", n);
    song = LoadMidi(path);
  }
  if (song == nullptr) {
    return;
  }
  CurrentSong = song;
  CurrentMusic = n;
  const LoopPoints* loop = LoopPointsOf(n);
  if (!CdAudioMode && loop != nullptr) {
    PlayLoopedMidi(song, loop->start, loop->end);
    LastLoopingMusic = n;
    return;
  }
  int looping = PlaysOnce(n) ? 0 : -1;
  if (looping) {
    LastLoopingMusic = n;
  }
  PlayMidi(song, looping);
  if (CdAudioMode) {
    CdPlayTrack(CdTrackTable[n]);
    CdLoop = looping;
  }
}

void StopMusic() {
  if (DemoPlayback || DemoRecord) {
    return;
  }
  StopMusicFade();
  if (CdAudioMode) {
    CdLoop = 0;
    CdStop();
  } else {
    StopMidi();
    StopPrefabWaves();
  }
}

void PauseMusic() {
  MidiPause();
}
void ResumeMusic() {
  MidiResume();
}

void FailSafeMusicCheck() {
  MusicCheckRequest = 1;
  if (MusicCheckDue) {
    MusicCheckDue = 0;
    PlayMusic(CurrentMusic);
    MusicCheckRequest = 0;
  }
}

void SetLowHealthMusic(int on) {
  MusicSlowdown = on ? -1 : 0;
  MidiPause();
  MidiTranspose = on ? -6 : 0;
  MidiResume();
}

int LoadPrefabMusic() {
  SoundEffectsBase = GetPosForName("SOUND000");
  ShellTextY += 10;
  for (int i = 0; i < 2; i++) {
    if (PrefabWaves[i] != nullptr) {
      destroy_sample(PrefabWaves[i]);
      PrefabWaves[i] = nullptr;
    }
    char name[32];
    if (ArchiveMode) {
      snprintf(name, sizeof name, "MUSIC%02d", PrefabMusicNumbers[i]);
      PrefabWaves[i] = LoadGlobWav(GetPosForName(name));
    } else {
      snprintf(name, sizeof name, "MUS\\MUSIC%02d.SND", PrefabMusicNumbers[i]);
      PrefabWaves[i] = LoadWaveFile(name);
    }
    if (PrefabWaves[i] == nullptr) {
      snprintf(SoundLoadError, sizeof SoundLoadError,
               ArchiveMode ? "Load failed (music wave; ID not found?): %s" : "Load failed (music wave): %s",
               name);
      return 0;
    }
    char caption[16];
    snprintf(caption, sizeof caption, "\r%d%%", 100 * i);
    DrawShellBar(0, 200 * i, ShellTextY, caption, 208);
    PrefabWaves[i]->priority = 255;
  }
  set_volume(SoundVolume, MusicVolume);
  return -1;
}

namespace {

// PLAYLIST is read as a DOS text file: a carriage return before a line feed
// is dropped.
int PlaylistGet(FILE* f) {
  int c = fgetc(f);
  if (c == '\r') {
    int next = fgetc(f);
    if (next == '\n') {
      return '\n';
    }
    if (next != EOF) {
      ungetc(next, f);
    }
  }
  return c;
}

// The rest of the line; the end of the file ends it too (a last line without
// a line feed must not hang the start-up).
void SkipLine(FILE* f) {
  int c;
  do {
    c = PlaylistGet(f);
  } while (c != '\n' && c != EOF);
}

const char kSyntaxError[] = "PLAYLIST syntax error! (near line ";

}  // namespace

int ReadPlaylist() {
  FILE* f = OpenDataFile("PLAYLIST", "rb");
  if (f == nullptr) {
    return 0;
  }
  int line = 1;
  for (;;) {
    int c = PlaylistGet(f);
    if (c == EOF) {
      fclose(f);
      return -1;
    }
    if (c == '\n') {
      continue;
    }
    if (c == ';') {
      SkipLine(f);
      line++;
      continue;
    }
    if (!isdigit(c)) {
      ConsolePrintf(
          "%s%d);\nMIDI Number BAD!\nNon-number used or number formation error!\n(Is it in triple digit "
          "format, example -- 001?)\nRead %d\n",
          kSyntaxError, line, c);
      fclose(f);
      return 0;
    }
    // Only the first digit is checked; the others are taken as they come and
    // the range checks catch what they make.
    int c2 = PlaylistGet(f);
    int c3 = PlaylistGet(f);
    int number = 100 * (c - '0') + 10 * (c2 - '0') + (c3 - '0');
    if (number < 1 || number > 256) {
      ConsolePrintf(
          "%s%d);\nMIDI Number BAD!\nWhat're you tryin' to pull?!\n%d is NOT a valid MIDI number!\n",
          kSyntaxError, line, number);
      fclose(f);
      return 0;
    }
    PlaylistGet(f);  // the separator, any character
    int d1 = PlaylistGet(f);
    int d2 = PlaylistGet(f);
    int track = 10 * (d1 - '0') + (d2 - '0');
    if (track < 1 || track > 99) {
      ConsolePrintf(
          "%s%d);\nTrack Number BAD!\nWhat're you tryin' to pull?!\n%d is NOT a valid CD Track number!\n",
          kSyntaxError, line, track);
      fclose(f);
      return 0;
    }
    CdTrackTable[number - 1] = static_cast<uint8_t>(track);
    SkipLine(f);
    line++;
  }
}
