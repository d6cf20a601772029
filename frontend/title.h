// Title menu: the screen of OS_command 0, its ticker and palettes, and the
// per-visit state that the options sub-screens share with it.
#pragma once
#include <allegro.h>
#include <stdint.h>

// Items on the title menu: 3, or 4 once the stage select is unlocked.
extern uint8_t TitleMenuItemCount;
// -1 from a confirm press until Enter and the jump key are both up; level
// play sets it when a key stops a demo.
extern int TitleEnterLatch;

struct CreditsTickerRecord {
  int16_t index;      // character of the text appended last
  int16_t scroll;     // 0..7 pixels moved since then
  int fadedBack;      // 0 while a sub-screen is open
  uint8_t logoState;  // 0 first visit, 5 fade-in pending, 4 shown
  const char* text;
  char window[42];
  int16_t length;
};
extern CreditsTickerRecord CreditsTicker;
extern const char* const TickerText;
extern const char* const DebugTickerText;

// Sub-screens of the title's frame loop.
enum TitleSubScreen : int { SUB_TITLE = 0, SUB_OPTIONS = 1, SUB_JOYSTICK = 2, SUB_CENSOR = 3 };

// One visit's state; the options sub-screens read and write it too.
struct TitleVisitState {
  int subScreen;
  int row;
  int flash;  // frames left of the palette flash
  int upLatch, downLatch, leftLatch, rightLatch, pgUpLatch, pgDnLatch;
  PALETTE titlePalette, greyPalette, flashPalette;
};
extern TitleVisitState TitleVisit;

void TitleMenu();
// One step of the ticker.
void ScrollCreditsTicker();
// Starts the ticker over on another text.
void StartCreditsTicker(const char* text);
// The sub-screens' grey: entries 64-79 (the sprite font) keep their colours.
void BuildGreyPalette(const RGB* title, RGB* grey);
// Entries 144-175 of the title palette brightened by 8, capped at 63.
void BuildFlashPalette(const RGB* title, RGB* flash);
// The flash's frame step: may start a flash, counts it down, restores it.
void TitleFlashStep();
