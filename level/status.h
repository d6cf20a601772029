// The blocking screens over a frozen frame: the status screen (the pause,
// inventory and equipping), the automap, the game over, the quit box and the
// wait for a talk message.
#pragma once
#include <stdint.h>

// The selected slot: 0-7 the first row (items or weapons), 8-15 the stored
// items. Kept between openings; the level reset puts it back to 0.
extern uint8_t StatusCursor;
extern uint8_t StatusBlink;          // 0..49
extern uint8_t StatusShieldCounter;  // 0..99
extern uint8_t StatusRingCounter;    // 0..9
extern uint8_t StatusRingFrame;      // 0..3

// (frame, x offset, y offset) of each icon by item or weapon number - 1; also
// places the equipped icon in the HUD.
extern const int8_t ItemIconPlacement[8][3];
extern const int8_t WeaponIconPlacement[8][3];
extern const int32_t StoredIconSprites[8];
extern const uint8_t StoredIconPlacement[8][3];
extern const char* const ItemDescriptions[8][2];
extern const char* const WeaponDescriptions[8][2];
extern const char* const StoredItemDescriptions[8][2];

// The status screen over the frozen frame (the EquipMenu key).
void ShowStatusScreen();
// The automap until the recentre key is pressed again.
void ShowAutomapScreen();
// The game-over sequence, until the music ends or a fresh key press.
void ShowGameOver();
// The quit box; 1 for yes, 0 for no.
int32_t ConfirmQuit();
// A talk object's message over the frozen frame; clears TalkRequest.
void WaitDialogue();
