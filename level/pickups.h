// Pickups, damage and health.
#pragma once
#include <stdint.h>

#include <atomic>

// Stops the level's millisecond clock (read by the 15 ms timer).
extern std::atomic<int> ClockPaused;
// Set by a caller just before a hurt call: chooses voice and knock-back.
extern int32_t HurtKind;
extern uint8_t HurtFlash;       // frames of the short hurt flash; the play loop counts it down
extern int32_t TeleportActive;  // raised by the teleporter pad while it carries the player
extern int32_t CountdownHurryMusic;
// The one message line of level play; the HUD counts the timer down.
extern char HudMessageText[64];
extern uint16_t HudMessageTimer;
extern int16_t HudMessageX;        // 0: bottom left, else (x, 96)
extern int32_t HudMessageCentred;  // set by a caller just before ShowHudMessage

// Shows text on the HUD message line for 340 frames (at most 63 characters).
void ShowHudMessage(const char* text);
// Stand-in: raised by the power-ring pickup for the play loop.
extern int32_t PowerRingRequest;
// Stand-in: adds a pickup of kind/sub/amount to the active player.
void GivePickup(uint8_t kind, uint8_t sub, uint8_t amount);
// Stand-in: the access card of colour 0..2, 0 or -1.
int32_t HasAccessCard(uint8_t colour);
// Stand-in: a hidden player is neither drawn nor in play.
void SetPlayerHidden(uint8_t flag);
