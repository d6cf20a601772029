// Year-3235 intro: two captions fade in on black, then the city picture
// scrolls past and zooms in. No key is read: it cannot be skipped.
#include <stdio.h>

#include "frontend/intros.h"
#include "level/progress.h"
#include "media/background.h"
#include "media/jexglob.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/wave.h"
#include "platform/timer.h"
#include "shell/files.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"

namespace {

// The scroll ends at x 648 and the zoom reads up to x 968.
constexpr int kCityMinWidth = 968;
constexpr int kCityMinHeight = 200;

// A wave that failed to load arrives here as null and is skipped, so the intro runs on silently; a
// loaded one plays at full volume with centre pan.
void PlayOnce(SAMPLE* s) {
  if (s != nullptr) {
    SampleOut.play(s, 255, 128, 1000, 0);
  }
}

void FreeSample(SAMPLE* s) {
  if (s != nullptr) {
    SampleOut.stop(s);
    destroy_sample(s);
  }
}

// Raises one palette entry through grey levels 0 to 63, one step every 2 ms, which takes at least
// about 128 ms. Text already drawn in that entry brightens out of the black as it goes.
void FadeInGrey(int index) {
  for (int i = 0; i < 64; i++) {
    unsigned char v = static_cast<unsigned char>(i);
    InstallColour(index, RGB{v, v, v, 0});
    RestMs(2);
  }
}

}  // namespace

void IntroTextCentre(const char* text, int y, int colour) {
  textout_centre_ex(screen, font, text, 160, y, colour, -1);
}

// The right edge x + w is always 648 + i + 320 - i = 968 and the bottom y + h is always 200. For
// example, i = 0 gives 648,0 320x200, and i = 199 gives 847,99 121x101, so the view narrows onto
// the bottom right of the picture.
void IntroZoomSource(int i, int* x, int* y, int* w, int* h) {
  *x = 648 + i;
  *y = i / 2;
  *w = 320 - i;
  *h = 200 - i / 2;
}

void RunYear3235Intro() {
  StopMusic();
  clear_bitmap(screen);
  SAMPLE* sound = LoadGlobWav(GetPosForName("SOUND253"));
  PlayOnce(sound);
  // Both caption entries are set to black before the text is drawn, so the captions stay hidden
  // until FadeInGrey reveals them, the second one 1.5 s after the first.
  InstallColour(254, RGB{0, 0, 0, 0});
  InstallColour(255, RGB{0, 0, 0, 0});
  IntroTextCentre("KORVATCHBURG", 88, 254);
  IntroTextCentre("PRESENT TIME - YEAR 3235", 104, 255);
  FadeInGrey(254);
  RestMs(1500);
  FadeInGrey(255);
  RestMs(2000);

  FreeSample(sound);
  sound = LoadGlobWav(GetPosForName("SOUND254"));
  PALETTE pal;
  BITMAP* city = LoadGfx("BACKG04.GFX", pal);
  if (city == nullptr || city->w < kCityMinWidth || city->h < kCityMinHeight) {
    // The zoom would read past a smaller picture.
    char text[120];
    snprintf(text, sizeof text,
             "FATAL ERROR: BACKG04 must be at least %dx%d (the intro scrolls across it)!\n", kCityMinWidth,
             kCityMinHeight);
    FreeSample(sound);
    if (city != nullptr) {
      destroy_bitmap(city);
    }
    FatalExit(text);
  }
  // Only entries 192 to 255 come from the picture, which also replaces the two caption greys.
  InstallPaletteRange(pal, 192, 255);
  PlayOnce(sound);

  // Scrolls one pixel a frame over 449 frames; the last window reads x 648 to 967, within
  // kCityMinWidth.
  for (int x = 200; x <= 648; x++) {
    blit(city, buffer, x, 0, 0, 0, 320, 200);
    blit(buffer, screen, 0, 0, 0, 0, 320, 200);
    PresentFrame();
  }
  for (int i = 0; i < 200; i++) {
    int sx = 0;
    int sy = 0;
    int sw = 0;
    int sh = 0;
    IntroZoomSource(i, &sx, &sy, &sw, &sh);
    stretch_blit(city, buffer, sx, sy, sw, sh, 0, 0, 320, 200);
    blit(buffer, screen, 0, 0, 0, 0, 320, 200);
    PresentFrame();
  }
  FadeOutClear();
  FreeSample(sound);
  destroy_bitmap(city);
  // As NextStopMenu does when continuing, this sets the level index and then OS_command 3.
  ProgressRecord.CurrentLevelIndex = 1;
  OS_command = 3;
}
