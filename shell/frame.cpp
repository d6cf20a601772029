// PresentFrame: every screen's frame ends here; at most one frame per 15 ms.
#include "shell/frame.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <vector>

#include "level/hud.h"
#include "level/pickups.h"
#include "media/midi.h"
#include "media/music.h"
#include "platform/cdaudio.h"
#include "platform/dpmi.h"
#include "platform/path.h"
#include "platform/timer.h"
#include "shell/files.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/text.h"

fixed MusicFadeLevel = 0;
fixed MusicFadeStepSize = 0;

void FpsTimerTick() {
  FpsCount = FrameCount.load();
  FrameCount = 0;
  SecondsCounter++;
}

void GameTimerTick() {
  TickFlag = -1;
  if (!ClockPaused) {
    MillisecondClock += 15;  // 16-bit, wraps by design
  }
  WakeTimerWaiters();
}

void FailSafeTimerTick() { MusicCheckDue = MusicCheckRequest ? 1 : 0; }

bool InstallGameTimers() {
  LockMemory(&SecondsCounter, sizeof SecondsCounter);
  LockMemory(&FrameCount, sizeof FrameCount);
  LockMemory(&FpsCount, sizeof FpsCount);
  LockMemory(&TickFlag, sizeof TickFlag);
  LockMemory(&MillisecondClock, sizeof MillisecondClock);
  LockMemory(&MusicCheckDue, sizeof MusicCheckDue);
  LockMemory(&MusicCheckRequest, sizeof MusicCheckRequest);
  return InstallPeriodic(FpsTimerTick, MsToTimer(1000)) &&
         InstallPeriodic(GameTimerTick, MsToTimer(15)) &&
         InstallPeriodic(FailSafeTimerTick, MsToTimer(250));
}

void RemoveGameTimers() {
  RemovePeriodic(FpsTimerTick);
  RemovePeriodic(GameTimerTick);
}

void DrawFps() {
  char text[16];
  snprintf(text, sizeof text, "%d", FpsCount.load());
  DrawSpriteText(294, 32, text, 0);
}

namespace {

// The screenshot is encoded into memory by the library's PCX writer, then
// written whole under a temporary name: a full disk leaves no file behind.
int MemoryClose(void*) { return 0; }
int MemoryGetc(void*) { return EOF; }
int MemoryUngetc(int, void*) { return EOF; }
long MemoryRead(void*, long, void*) { return 0; }
int MemoryPutc(int c, void* user) {
  static_cast<std::vector<uint8_t>*>(user)->push_back(static_cast<uint8_t>(c));
  return c;
}
long MemoryWrite(const void* p, long n, void* user) {
  auto* out = static_cast<std::vector<uint8_t>*>(user);
  const uint8_t* bytes = static_cast<const uint8_t*>(p);
  out->insert(out->end(), bytes, bytes + n);
  return n;
}
int MemorySeek(void*, int) { return -1; }
int MemoryEof(void*) { return 1; }
int MemoryError(void*) { return 0; }
const PACKFILE_VTABLE kMemoryVtable = {
    MemoryClose, MemoryGetc, MemoryUngetc, MemoryRead, MemoryPutc,
    MemoryWrite, MemorySeek, MemoryEof,    MemoryError,
};

}  // namespace

void SaveScreenshot() {
  if (EditorMode) {
    return;
  }
  PALETTE pal;
  get_palette(pal);
  BITMAP* view = create_sub_bitmap(screen, 0, 0, screen->w, screen->h);
  if (view == nullptr) {
    return;
  }
  char name[16];
  for (int n = 0; n < 100; n++) {
    snprintf(name, sizeof name, "screen%02d.pcx", n);
    if (!DataFileExists(name)) {
      break;
    }
  }
  std::vector<uint8_t> pcx;
  PACKFILE* f = pack_fopen_vtable(&kMemoryVtable, &pcx);
  bool encoded = f != nullptr && save_pcx_pf(f, view, pal) == 0;
  if (f != nullptr) {
    pack_fclose(f);
  }
  destroy_bitmap(view);
  if (!encoded) {
    LogLinef("SaveScreenshot: %s could not be encoded\n", name);
    return;
  }
  if (!WriteFileAtomic(name, pcx.data(), pcx.size())) {
    // The log may sit on the same full disk: the terminal hears of it too.
    const char* why = strerror(errno);
    fprintf(stderr, "Screenshot %s could not be written (%s).\n", name, why);
    LogLinef("SaveScreenshot: %s could not be written (%s)\n", name, why);
  }
}

void StartMusicFade() {
  MusicFadeActive = -1;
  MusicFadeStepSize = ftofix(MusicVolume / 255.0);
  MusicFadeLevel = itofix(MusicVolume);
}

void StopMusicFade() {
  MusicFadeActive = 0;
  StopMidi();
  set_volume(-1, MusicVolume);
}

void MusicFadeStep() {
  MusicFadeLevel -= MusicFadeStepSize;
  if (MusicFadeLevel <= 0) {
    MusicFadeLevel = 0;
    set_volume(-1, MusicVolume);
    StopMidi();
    MusicFadeActive = 0;
  } else {
    set_volume(-1, fixtoi(MusicFadeLevel));
  }
}

void PresentFrame() {
  // The low-health slow-down stretches whatever tempo the song has now.
  if (MusicSlowdown) {
    if (SlowedMidiSpeed != MidiTimerSpeed) {
      SavedMidiSpeed = MidiTimerSpeed;
      MidiNewSpeed = MidiTimerSpeed + MidiTimerSpeed / 3;
      SlowedMidiSpeed = MidiNewSpeed;
    }
  } else if (SavedMidiSpeed != 0) {
    MidiNewSpeed = SavedMidiSpeed;
    SlowedMidiSpeed = 0;
    SavedMidiSpeed = 0;
  }

  if (JoystickPresent) {
    PollJoystick();
  }
  if (CdAudioMode && CdLoop && !CdAudioBusy()) {
    CdPlayTrack(CdTrackTable[CurrentMusic]);
  }

  if (!NoVsync) {
    vsync();
  }
  if (DebugMode || ShowFps) {
    DrawFps();
  }

  if (TwoPlayerMode) {
    blit(lpBack, screen, 0, 0, 0, 0, 320, 100);
    blit(buffer, screen, 0, 0, 0, 100, 320, 100);
  } else if (HighResMode == 1 && OS_command == 3) {
    blit(buffer, screen, 0, 0, 0, 0, 640, 400);
  } else if (HighResMode == 2 && OS_command == 3) {
    stretch_blit(buffer, screen, 0, 0, 640, 400, 0, 0, 320, 200);
  } else {
    blit(buffer, screen, 0, 0, 0, 0, 320, 200);
  }

  if (SecondsCounter > 2) {
    UnderwaterAirTick();
    SecondsCounter = 0;
  }
  if (MusicFadeActive) {
    MusicFadeStep();
  }

  // A flag, not a count: ticks missed by a slow frame are lost, so the game
  // slows down instead of skipping frames.
  while (!TickFlag) {
    if (SteppedClockOn()) {
      StepClockUntil(GameTimerTick);
    } else {
      WaitForTimer([] { return TickFlag != 0; }, 100);
    }
  }
  TickFlag = 0;
  AdvanceKeyScript();

  // The frame's input byte, taken after the wait: scripted keys change
  // there, and the byte stored now is what the next frame reads.
  if (DemoRecord) {
    DemoFrameCounter++;
    CaptureDemoInput();
  } else if (DemoPlayback) {
    DemoFrameCounter++;
    // Past the recorded frames there is no input.
    bool inside = DemoBuffer != nullptr && DemoFrameCounter >= 0 && DemoFrameCounter < DemoBufferLength;
    DemoInputByte = inside ? DemoBuffer[DemoFrameCounter] : 0;
  }

  if (FrameCount == 0) {
    WallClockTime(&TimeOfDay[0], &TimeOfDay[1]);
  }
  FrameCount++;

  // Screenshot and fail-safe keys are read from the keyboard itself, so they
  // work under the input locks and during demos.
  if (KeyboardState(SCAN_F12)) {
    if (!ScreenshotLatch) {
      ScreenshotLatch = -1;
      SaveScreenshot();
    }
  } else {
    ScreenshotLatch = 0;
  }

  if (!EditorMode && KeyboardState(SCAN_F5)) {
    MidiFailSafe = MidiFailSafe ? 0 : 1;
    if (MidiPos == 0) {
      PlayMusic(CurrentMusic);
    }
    PauseMusic();
    char text[40];
    snprintf(text, sizeof text, "MIDI Fail-Safe Mode O%s", MidiFailSafe ? "N " : "FF");
    DrawSmallText(0, 96, text);
    RestMs(1000);
    ResumeMusic();
  }

  if (MidiFailSafe) {
    if (MidiPos == 0) {
      FailSafeMusicCheck();
    } else {
      MusicCheckDue = 0;
      MusicCheckRequest = 0;
    }
  }
}
