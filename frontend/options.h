// Options: the action keys, volumes, sound tests, joystick set-up and the
// censors; sub-screens of the title menu's frame loop.
#pragma once
#include <stdint.h>

// SFX (0..138), BGM (0..70) and VOC (0..150); n plays number n - 1.
extern uint8_t OptionsTestCounters[3];
extern const uint8_t OptionsCounterMax[3];
// The two counter triples that the exits look for.
extern const uint8_t DebugCombination[3];
extern const uint8_t HeroColourCombination[3];

void OptionsFrame();
void JoystickFrame();
void CensorFrame();
// One frame of the title's sub-screen `subScreen` (options, joystick or censors).
void SubScreenFrame(int subScreen);

void ResetJoystickButtons();
int JoyButtonNumber(int mask);
void AssignJoystickButton(int action, int button);
