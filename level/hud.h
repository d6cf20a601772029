// HUD, score, lives, the level clock, the air counter and the area results
// panel that closes a stage.
#pragma once
#include <stdint.h>

#include <atomic>

// "ZOVAK" and "LIRAE", for the messages.
extern const char* const CharacterNames[2];
// The level's clock in milliseconds; the 15 ms timer advances it (16-bit, wraps).
extern std::atomic<uint16_t> MillisecondClock;
// The HUD timer (started by StartCountdown / StartStopwatch).
extern uint8_t TimerMinutes, TimerSeconds;
extern int32_t CountdownExpired;  // -1 once a countdown has reached 0:00; read by objects
extern int32_t CountdownStop;     // set by an object: the timer is held at 0:00
// The boss bar: 0 hidden, 1 shown, 2 shown without a new value. Also cleared
// by the level reset.
extern int32_t BossBarMode;
// A level-up paused the music until a HUD frame without a message.
extern int32_t LevelUpMusicPause;
// The item icon's place in the item box and its frame; written with
// HudItemIcon by the status screen and the abilities.
extern int32_t HudIconX, HudIconY, HudIconFrame;

// The area results panel.
enum ResultsKindId : uint8_t {
  RESULTS_NONE = 0,
  RESULTS_SECRET = 1,
  RESULTS_AREA = 2,
  RESULTS_MISSION = 3,
  RESULTS_LUCKY = 4,
};
extern uint8_t ResultsKind;
extern int32_t ResultsStart;     // -1 until the panel is set up
extern uint8_t ResultsItems[3];  // icon frame of each tally, 0 ends the list
extern int32_t ResultsValues[3];
extern int32_t ResultsTotal;
extern int32_t ResultsStep;
extern int16_t ResultsX[6];  // title, second line, three tallies, total
extern char ResultsTitle[30];

// Score of the active character, with extra lives and level-ups.
void AddScore(int32_t points);
void DrawHud();
// HUD digits (sprite 7): character c at (x + 8 i, y) with frame c - 48.
void DrawHudText(int32_t x, int32_t y, const char* text);
void DrawHudBar(int32_t x, int32_t y, uint16_t value, uint16_t max);
// value -1 hides the bar, -2 shows it without a new value; max -1 keeps it.
void SetBossBar(uint16_t value, uint16_t max);
// Called by the frame end every third second: the underwater air count-down.
void UnderwaterAirTick();
// On leaving the water.
void RefillAir();
void StartAreaResults(uint8_t kind, uint8_t item1, int32_t value1, uint8_t item2, int32_t value2,
                      uint8_t item3, int32_t value3);
// Once per frame while a panel runs.
void DrawAreaResults();
// Brightens (n > 0) or darkens (n < 0) palette entries 144..191 by n steps.
void ShiftPaletteBrightness(int32_t n);
