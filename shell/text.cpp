// Text output (stand-in for the sprite fonts until sprites can draw).
#include "shell/text.h"

#include <allegro.h>

void DrawSpriteText(int, int, const char*, int) {}

void DrawSmallText(int x, int y, const char* text) {
  textout_ex(screen, font, text, x, y, 64, -1);
}
