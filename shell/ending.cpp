// The start-up intro (an animation from the archive, its voice and a credit
// screen) and the ending pictures.
#include "shell/ending.h"

#include <allegro.h>
#include <string.h>

#include "media/background.h"
#include "media/fli.h"
#include "media/jexglob.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "platform/timer.h"
#include "shell/files.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/text.h"

namespace {

constexpr uint8_t kIntroVoice = 255;
constexpr uint8_t kEndingVoice = 57;
constexpr uint8_t kEndingMusic = 22;
const int kEndingPictures[] = {103, 104, 105, 106};

// Entries from..to of the installed palette rise from black to their values.
void FadeInRange(int from, int to, int speed) {
  PALETTE target;
  memcpy(target, InstalledPalette, sizeof target);
  for (int i = from; i <= to; i++) {
    target[i].r &= 63;
    target[i].g &= 63;
    target[i].b &= 63;
  }
  FadePaletteRange(black_palette, target, from, to, speed);
}

bool AnyEndingKeyDown() {
  return IsKeyDown(SCAN_ENTER) || IsKeyDown(KeyJump) || IsKeyDown(KeyItemUse) || IsKeyDown(KeyEquip) ||
         IsKeyDown(KeyRecenter);
}

}  // namespace

int IntroFrameCallback() {
  // The voice starts with the first picture, not before.
  if (IntroVoiceStarted == 0) {
    IntroVoiceStarted = 1;
    PlayVoice(kIntroVoice);
  }
  stretch_blit(IntroFrame, buffer, 0, 0, IntroFrame->w, IntroFrame->h, 0, 0, 320, 200);
  PresentFrame();
  RestMs(150);
  return 0;
}

void PlayStartUpIntro() {
  LogLine("Playing start-up intro...\n");
  LoadBackground(255);
  LoadVoice(kIntroVoice);
  DrawBackground();
  PresentFrame();
  FadeInRange(192, 255, 4);

  IntroFrame = create_bitmap(160, 120);
  if (IntroFrame != nullptr) {
    clear_bitmap(IntroFrame);
    int result = PlayFli(GetPosForName("PLIVINTR"), IntroFrame, 0, IntroFrameCallback);
    LogLinef("Intro animation ended (%d)\n", result);
    destroy_bitmap(IntroFrame);
    IntroFrame = nullptr;
  }
  FadeOutClear();
  UnloadVoice(kIntroVoice);

  // The credit screen in the sprite fonts' colours.
  InstallPaletteRange(SpriteRecords[0].palette, 32, 64);
  InstallPaletteRange(SpriteRecords[1].palette, 0, 31);
  InstallPaletteRange(SpriteRecords[8].palette, 64, 79);
  clear_bitmap(buffer);
  DrawSpriteTextCentred(0, "MIREL PRESENTED BY", 0);
  DrawBigTextCentred(0, 24, "JEXGRID SOFTWARE");
  DrawSpriteTextCentred(88, "GAMES MADE THE LONG WAY", 1);
  DrawSpriteTextCentred(96, "ONE PIXEL AT A TIME", 1);
  DrawSpriteTextCentred(192, "WWW.JEXGRID.EXAMPLE", 1);
  PresentFrame();
  LogLine("Credit screen\n");
  RestMs(5000);
  FadeOutClear();
}

void ShowEndingPictures() {
  LoadVoice(kEndingVoice);
  StopMusic();
  FadeOutClear();
  PlayVoice(kEndingVoice);
  RestMs(2138);
  PlayMusic(kEndingMusic);
  for (int picture : kEndingPictures) {
    LoadBackground(picture);
    DrawBackground();
    // A key still held from the last picture passes the first wait at once
    // and ends this picture when it is let go.
    while (!AnyEndingKeyDown()) {
      PresentFrame();
    }
    while (AnyEndingKeyDown()) {
      PresentFrame();
    }
    FadeOutClear();
  }
  LoadBackground(255);
  UnloadVoice(kEndingVoice);
}
