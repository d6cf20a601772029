// Sprite-font text: the small font (with its highlight and control codes), the
// large font and the title font, and the one diagnostic line in the library's
// own font.
#pragma once

// Small font at (x, y) into buffer. "[" toggles the highlight and takes no
// room. A text that starts with a control code (j s e m: a key name; k t f n:
// a joystick button) is drawn as that code's text instead.
void DrawSpriteText(int x, int y, const char* text, int highlight);
void DrawSpriteTextCentred(int y, const char* text, int highlight);
void DrawBigText(int x, int y, const char* text);
void DrawBigTextCentred(int xOffset, int y, const char* text);
void DrawTitleText(int y, const char* text);
void DrawTitleTextHalf(int y, const char* text);
// The library's 8x8 font in colour 64, straight onto the screen.
void DrawSmallText(int x, int y, const char* text);

// The text a control code stands for; false when text starts with none.
bool ControlCodeText(const char* text, char* out, int outSize);
