// A test screen on the real display (run under xvfb-run in a copy of the
// stand-in data set): a background with its wrap copy, sprites of every kind
// with their options, and sprite-font text, saved as a screenshot and compared
// with the stored image.
//
//   e2e_sprite_screen REFERENCE.pcx           compare
//   e2e_sprite_screen REFERENCE.pcx --write   store a new reference
#include <allegro.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "media/background.h"
#include "media/jexglob.h"
#include "media/sprites.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/text.h"

namespace {

void Put(int id, int x, int y, int frame, int flags = 0, int angle = 0) {
  SpriteRecord& rec = SpriteRecords[id];
  rec.x = x;
  rec.y = y;
  rec.frame = frame;
  rec.drawFlags = static_cast<uint8_t>(flags);
  rec.angle = angle;
}

void DrawTestScreen() {
  CameraX = 200;  // background 22 (rule 10) wraps at screen x 220
  LoadBackground(22);
  DrawBackground();

  Put(0, 4, 40, 5);  // the hero, plain and mirrored
  DrawSprite(0);
  Put(0, 88, 40, 5, DRAW_MIRROR_X);
  DrawSprite(0);
  Put(1, 176, 20, 3, DRAW_MIRROR_Y);  // the princess, flipped
  DrawSprite(1);
  Put(0, 240, 40, 9, 0, 32);  // turned an eighth
  DrawSprite(0);
  Put(255, 150, 110, 1, DRAW_TRANSLUCENT | DRAW_MIRROR_X);  // translucent through its work bitmap
  DrawSprite(255);
  Put(0, 230, 110, 2);  // half size
  DrawSpriteHalf(0);
  Put(131, -4, 130, 2);  // clipped at the left edge
  DrawSprite(131);
  Put(5, 2, 150, 1);  // compiled HUD sprites
  DrawSprite(5);
  Put(30, 270, 150, 0);
  DrawSprite(30);
  Put(142, 60, 140, 2);  // run-length, translucent
  SpriteRecords[142].drawFlags = DRAW_TRANSLUCENT;
  DrawSprite(142);
  Put(29, 100, 140, 3);  // run-length effect frame
  DrawSprite(29);

  DrawTitleText(2, "SPRITES");
  DrawBigTextCentred(0, 128, "TEST 42");
  DrawSpriteText(40, 176, "PRESS [JUMP[ NOW!", 0);
  DrawSpriteText(40, 184, "j", 0);
  DrawTitleTextHalf(150, "HALF: IT'S");
}

bool SameImage(BITMAP* a, const RGB* pa, BITMAP* b, const RGB* pb) {
  if (a->w != b->w || a->h != b->h) {
    printf("size %dx%d, wanted %dx%d\n", a->w, a->h, b->w, b->h);
    return false;
  }
  for (int y = 0; y < a->h; y++) {
    for (int x = 0; x < a->w; x++) {
      int ca = getpixel(a, x, y);
      int cb = getpixel(b, x, y);
      if (ca != cb) {
        printf("first difference at (%d, %d): colour %d, wanted %d\n", x, y, ca, cb);
        return false;
      }
    }
  }
  for (int i = 0; i < PAL_SIZE; i++) {
    if (pa[i].r != pb[i].r || pa[i].g != pb[i].g || pa[i].b != pb[i].b) {
      printf("palette entry %d differs\n", i);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: e2e_sprite_screen REFERENCE.pcx [--write]\n");
    return 2;
  }
  bool write = argc > 2 && strcmp(argv[2], "--write") == 0;
  if (allegro_init() != 0 || install_timer() != 0) {
    printf("library start-up failed\n");
    return 1;
  }
  set_color_depth(8);
  set_color_conversion(COLORCONV_NONE);
  if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 320, 200, 0, 0) != 0) {
    printf("no 320x200 window: %s\n", allegro_error);
    return 1;
  }
  if (LoadJexglob("mirel.jgc") != 0) {
    ReportJexglobError();
    return 1;
  }
  buffer = create_bitmap(320, 200);
  clear_bitmap(buffer);
  // As start-up does.
  ClearSpriteRecords();
  SpriteErrorText[0] = '\xff';
  SetGraphiclessSpriteSizes();
  PreloadPrimarySprites();
  InitSprite(95);  // the title font, which screens load themselves
  InstallDefaultTranslucency();
  if (static_cast<uint8_t>(SpriteErrorText[0]) != 255) {
    printf("sprite error: %s", SpriteErrorText);
    return 1;
  }

  DrawTestScreen();
  blit(buffer, screen, 0, 0, 0, 0, 320, 200);
  SaveScreenshot();

  PALETTE shotPal;
  BITMAP* shot = load_pcx("screen00.pcx", shotPal);
  if (shot == nullptr) {
    printf("no screenshot was written\n");
    return 1;
  }
  int result = 0;
  if (write) {
    save_pcx(argv[1], shot, shotPal);
    printf("reference written: %s\n", argv[1]);
  } else {
    PALETTE refPal;
    BITMAP* ref = load_pcx(argv[1], refPal);
    if (ref == nullptr) {
      printf("no reference image %s\n", argv[1]);
      result = 1;
    } else {
      if (!SameImage(shot, shotPal, ref, refPal)) {
        printf("the test screen differs from %s (kept as screen00.pcx)\n", argv[1]);
        result = 1;
      }
      destroy_bitmap(ref);
    }
  }
  destroy_bitmap(shot);
  if (result == 0) {
    printf("test screen matches\n");
  }
  return result;
}
