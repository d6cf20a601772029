// Sprite-font text and the one diagnostic line in the library's font.
#pragma once

void DrawSpriteText(int x, int y, const char* text, int highlight);
// The library's 8x8 font in colour 64, straight onto the screen.
void DrawSmallText(int x, int y, const char* text);
