// Sprite-font text: characters to sprite frames, control codes, centring.
#include "shell/text.h"

#include <allegro.h>
#include <stdio.h>
#include <string.h>

#include <iterator>

#include "media/sprites.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

namespace {

// The small font's punctuation sheet is sprite 9. Adding kHighlightStep turns sprite 8 into 10 and
// sprite 9 into 11.
constexpr int kSmallFont = 8;      // 9 holds the punctuation; 10 and 11 are highlighted
constexpr int kHighlightStep = 2;  // highlighted twin of each small-font sprite
constexpr int kBigFont = 39;
constexpr int kTitleFont = 95;

struct Glyph {
  int sprite;
  int frame;  // -1: nothing drawn
};

// The small font covers "!" to "d"; the rest draws nothing but keeps its room.
Glyph SmallGlyph(char c) {
  // A character's index in this string is its frame in sprite 9: '?' sits at index 1, so it draws
  // frame 1 of sprite 9.
  static const char kPunctuation[] = "!?\"()',%d-/;+@";
  if (c >= '0' && c <= '9') {
    return {kSmallFont, c - '0'};
  }
  if (c >= 'A' && c <= 'Z') {
    // Letters follow the ten digits and the four single cases below, so 'A' takes frame 14 and 'Z'
    // takes frame 39.
    return {kSmallFont, 14 + (c - 'A')};
  }
  switch (c) {
    case '*':
      return {kSmallFont, 10};
    case 'c':
      return {kSmallFont, 11};
    case ':':
      return {kSmallFont, 12};
    case '.':
      return {kSmallFont, 13};
    default:
      break;
  }
  // The null character is kept out because strchr would match the string's terminator at index 14.
  const char* p = c != '\0' ? strchr(kPunctuation, c) : nullptr;
  if (p != nullptr) {
    return {kSmallFont + 1, static_cast<int>(p - kPunctuation)};
  }
  if (c >= '!' && c <= 'd') {
    return {kSmallFont, 0};  // # $ & < = > \ ] ^ _ ` a b show as the digit zero
  }
  // A character outside '!'..'d', such as a space, gets frame -1. Nothing is drawn, but
  // DrawSpriteText still moves on 8 pixels for it.
  return {kSmallFont, -1};
}

void DrawGlyph(int sprite, int frame, int x, int y) {
  // Frame and position stay in the shared sprite record, so a later draw of the same sprite starts
  // from them.
  SpriteRecord& rec = SpriteRecords[sprite];
  rec.frame = frame;
  rec.x = x;
  rec.y = y;
  DrawSprite(sprite);
}

// The number of the joystick button behind a button mask; 0 for none.
int ButtonNumber(int mask) {
  switch (mask) {
    case 0x10:
      return 1;
    case 0x20:
      return 2;
    case 0x40:
      return 3;
    case 0x80:
      return 4;
    default:
      return 0;
  }
}

const char* KeyName(int scancode) {
  // Scancode 1 is the first name. Zero or a code past the table gives an empty name, which draws
  // as a pair of quotes.
  return scancode >= 1 && scancode <= static_cast<int>(std::size(KeyNames)) ? KeyNames[scancode - 1] : "";
}

// Big font: letters 0-25, digits 26-35 (code - 22 for anything up to "9").
int BigFrame(char c) {
  // For example, '7' (55) gives 33 and 'C' gives 2. Any character at or below '9' is read as a
  // digit.
  return c <= '9' ? c - 22 : c - 'A';
}

int TitleFrame(char c) {
  if (c >= 'A' && c <= 'Z') {
    return c - 'A';
  }
  if (c == ':') {
    return 26;
  }
  if (c == '\'') {
    return 27;
  }
  return -1;  // outside the sheet: a gap
}

int Length(const char* text) {
  return static_cast<int>(strlen(text));
}

}  // namespace

// Only the first character is read; the rest of the text is dropped. Example: "k" with a
// ButtonJump mask of 0x20 and a joystick present gives "OR JOYSTICK BUTTON 2".
bool ControlCodeText(const char* text, char* out, int outSize) {
  size_t size = static_cast<size_t>(outSize);
  int key = -1;
  int button = -1;
  switch (text[0]) {
    case 'j':
      key = KeyJump;
      break;
    case 's':
      key = KeyItemUse;
      break;
    case 'e':
      key = KeyEquip;
      break;
    case 'm':
      key = KeyRecenter;
      break;
    case 'k':
      button = ButtonJump;
      break;
    case 't':
      button = ButtonItemUse;
      break;
    case 'f':
      button = ButtonEquip;
      break;
    case 'n':
      button = ButtonRecenter;
      break;
    default:
      return false;
  }
  if (key >= 0) {
    snprintf(out, size, "\"%s\"", KeyName(key));
  } else if (JoystickPresent && ButtonNumber(button) != 0) {
    snprintf(out, size, "OR JOYSTICK BUTTON %d", ButtonNumber(button));
  } else {
    // A button code with no joystick or no known mask still counts as a code, so the line draws
    // empty.
    out[0] = '\0';
  }
  return true;
}

void DrawSpriteText(int x, int y, const char* text, int highlight) {
  // The code's text goes into a copy: callers pass literals and short buffers.
  char substituted[48];
  if (ControlCodeText(text, substituted, sizeof substituted)) {
    text = substituted;
  }
  // Each '[' pulls the glyphs after it back 8 pixels. In "[AB", A at index 1 lands at x and B
  // lands at x + 8.
  int brackets = 0;
  for (int i = 0; text[i] != '\0'; i++) {
    char c = text[i];
    if (c == '[') {
      highlight = !highlight;
      brackets++;
      continue;
    }
    Glyph g = SmallGlyph(c);
    if (g.frame >= 0) {
      DrawGlyph(g.sprite + (highlight ? kHighlightStep : 0), g.frame, x + 8 * i - 8 * brackets, y);
    }
  }
}

void DrawSpriteTextCentred(int y, const char* text, int highlight) {
  // Glyphs are 8 pixels wide, so half the width is 4 per character: "HELLO" starts at 140 and ends
  // at 180. The count is of the text as passed, '[' included.
  DrawSpriteText(160 - 4 * Length(text), y, text, highlight);
}

void DrawBigText(int x, int y, const char* text) {
  for (int i = 0; text[i] != '\0'; i++) {
    if (text[i] != ' ') {
      DrawGlyph(kBigFont, BigFrame(text[i]), x + 12 * i, y);
    }
  }
}

void DrawBigTextCentred(int xOffset, int y, const char* text) {
  // This is half of 12 pixels per glyph: "TEST 42" (7 characters) starts at xOffset + 118.
  DrawBigText(xOffset + 160 - 6 * Length(text), y, text);
}

void DrawTitleText(int y, const char* text) {
  // Every character is drawn 18 pixels apart, including gap frames of -1. Half the width is 9 per
  // character.
  int x = 160 - 9 * Length(text);
  for (int i = 0; text[i] != '\0'; i++) {
    DrawGlyph(kTitleFont, TitleFrame(text[i]), x + 18 * i, y);
  }
}

void DrawTitleTextHalf(int y, const char* text) {
  int x = 160 - 5 * Length(text);
  // The record is set directly so that DrawSpriteHalf can draw it. The pitch is 10 and the
  // centring 5 per character.
  SpriteRecord& rec = SpriteRecords[kTitleFont];
  for (int i = 0; text[i] != '\0'; i++) {
    rec.frame = TitleFrame(text[i]);
    rec.x = x + 10 * i;
    rec.y = y;
    DrawSpriteHalf(kTitleFont);
  }
}

void DrawSmallText(int x, int y, const char* text) {
  // A background of -1 draws only the glyph's pixels and leaves the rest of the screen as it was.
  textout_ex(screen, font, text, x, y, 64, -1);
}
