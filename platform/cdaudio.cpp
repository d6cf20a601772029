// CD audio stand-in. The DOS build drove the drive through the CD-ROM
// extensions; here a track is a wave file, and a track plays for its length
// even with no digital driver, so the game's track loop behaves the same.
#include "platform/cdaudio.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <stdio.h>
#include <sys/stat.h>

#include <atomic>

#include "media/wave.h"
#include "platform/path.h"
#include "platform/timer.h"

namespace {

constexpr long kTickMs = 50;

bool Open = false;
char ErrorText[128] = "";
SAMPLE* Track = nullptr;
int TrackNumber = 0;  // the track in Track, or the last one that was missing
int Voice = -1;
int Volume = 255;
std::atomic<long> PlayedMs{0};
std::atomic<long> TrackMs{0};
std::atomic<bool> Playing{false};

// Counts the playing track's time.
void CdTick() {
  if (Playing) {
    PlayedMs += kTickMs;
    if (PlayedMs >= TrackMs) {
      Playing = false;
    }
  }
}

void ReleaseVoice() {
  // Once the sound drivers are gone the voice went with them.
  if (Voice >= 0 && digi_driver != nullptr && digi_driver->id != DIGI_NONE) {
    deallocate_voice(Voice);
  }
  Voice = -1;
}

// The library's exit runs this while its timers still work, so the exit
// handler's CdStop and CdClose find nothing left to do.
void CdAtLibraryExit() {
  CdClose();
}

}  // namespace

// Called by start-up in CD audio mode.
int CdOpen() {
  struct stat st;
  std::string dir = ResolveDataPath("cdaudio");
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    snprintf(ErrorText, sizeof ErrorText, "No CD audio: the data directory has no cdaudio folder.");
    return 0;
  }
  InstallPeriodic(CdTick, MsToTimer(kTickMs));
  _add_exit_func(CdAtLibraryExit, "CD audio stand-in");
  Open = true;
  return 1;
}

const char* CdErrorText() {
  return ErrorText;
}

// Called by the music code and by the frame end's track loop.
void CdPlayTrack(int track) {
  if (!Open) {
    return;
  }
  CdStop();
  if (track != TrackNumber || Track == nullptr) {
    if (Track != nullptr) {
      destroy_sample(Track);
      Track = nullptr;
    }
    char name[32];
    snprintf(name, sizeof name, "cdaudio/track%02d.wav", track);
    Track = LoadWaveFile(name);
    TrackNumber = track;
  }
  if (Track == nullptr) {
    return;  // no such track: nothing plays
  }
  if (digi_driver != nullptr && digi_driver->id != DIGI_NONE) {
    Voice = allocate_voice(Track);
    if (Voice >= 0) {
      voice_set_volume(Voice, Volume);
      voice_start(Voice);
    }
  }
  PlayedMs = 0;
  TrackMs = Track->freq > 0 ? static_cast<long>(static_cast<long long>(Track->len) * 1000 / Track->freq) : 0;
  Playing = TrackMs > 0;
}

void CdStop() {
  Playing = false;
  ReleaseVoice();
}

int CdAudioBusy() {
  if (Voice >= 0) {
    return voice_get_position(Voice) >= 0;
  }
  return Playing ? 1 : 0;
}

// Called by the options screen after a change of the music volume.
void CdSetVolume(int volume) {
  Volume = volume < 0 ? 0 : volume > 255 ? 255 : volume;
  if (Voice >= 0) {
    voice_set_volume(Voice, Volume);
  }
}

// Called at shut-down and by the exit handler.
void CdClose() {
  if (!Open) {
    return;
  }
  _remove_exit_func(CdAtLibraryExit);
  CdStop();
  RemovePeriodic(CdTick);
  if (Track != nullptr) {
    destroy_sample(Track);
    Track = nullptr;
  }
  TrackNumber = 0;
  Open = false;
}
