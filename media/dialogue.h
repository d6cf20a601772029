// The dialogue box: story messages typed one character per frame into a
// five-line box with a speaker portrait, voices, pauses and object triggers
// in the text, and the language censor.
#pragma once
#include <stdint.h>

#include <atomic>

constexpr int kMessageCount = 319;
// The story texts by message number; 248, 250 and 279 are empty. Tests put
// their own texts in.
extern const char* DialogueMessages[kMessageCount];

constexpr int kDialogueLines = 5;
constexpr int kDialogueColumns = 30;
constexpr int kCensorQueueSize = 10;

// The box. Written by RunDialogue and ResetDialogue only.
struct DialogueBoxRecord {
  uint16_t position;  // in the message
  uint8_t line;       // 0..4; 5 while a page's overflow is dropped
  uint8_t column;     // 0..30
  char lines[kDialogueLines][40];
  char censorQueue[kCensorQueueSize];  // pending replacement letters, last in first out
  uint8_t censorCount;
  int32_t pauseLeft;  // milliseconds
  int32_t portrait;   // sprite id
  int32_t portraitFrame;
  int32_t portraitLeft;
  int32_t narrator;
  int32_t startNew;
  int32_t waitingForKey;
  int32_t pauseActive;
  int32_t visible;
  uint8_t blink;  // 0..39: the "more" mark shows above 19
  int32_t colour;
  int32_t x, y;
};
extern DialogueBoxRecord DialogueBox;

// What the box needs from level play: firing an object trigger, the
// millisecond clock the pauses run on, and the flag that stops that clock.
// Set by level play before any message; before that all are null.
struct DialogueServices {
  void (*fireTrigger)(uint8_t tag);
  std::atomic<uint16_t>* clock;
  std::atomic<int>* clockPaused;
};
extern DialogueServices DialogueHooks;

// One frame of message n in a box whose top row is y: -1 while it runs
// (also while it waits or pauses), 0 on the call that reaches its end.
int32_t RunDialogue(int32_t n, int32_t y);
// Draws the box into buffer when it is visible.
void DrawDialogueBox();
// Hides the box and makes the next dialogue start a new message.
void ResetDialogue();
