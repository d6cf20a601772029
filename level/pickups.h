// Pickups, damage and health: the routines through which objects, the play
// loop and the scenes change the active player's state.
#pragma once
#include <allegro.h>
#include <stdint.h>

#include <atomic>

// Stops the level's millisecond clock (read by the 15 ms timer).
extern std::atomic<int> ClockPaused;
// Set by a caller just before a hurt call: chooses voice and knock-back
// (0 ordinary, 1/-1 plain, 2 heavy blow, 3 hard landing, 4 crushing blow).
extern int32_t HurtKind;
extern uint8_t HurtFlash;       // frames of the short hurt flash; the play loop counts it down
extern int32_t TeleportActive;  // raised by the teleporter pad while it carries the player
extern int32_t CountdownHurryMusic;
// The one message line of level play; the HUD counts the timer down.
extern char HudMessageText[64];
extern uint16_t HudMessageTimer;
extern int16_t HudMessageX;        // 0: bottom left, else (x, 96)
extern int32_t HudMessageCentred;  // set by a caller just before ShowHudMessage
// Raised by the power-ring pickup; the play loop runs the ring sequence after
// the frame's drawing and clears it.
extern int32_t PowerRingRequest;
extern PALETTE PowerPalette;  // scratch palette of the power pickups

// Damage with blink frames and knock-back.
void HurtPlayer(uint16_t damage);
// Damage with a short flash only (hazards that hold or crush the player).
void HurtPlayerNoKnockback(uint16_t damage);
void PlayHurtVoice();
// kind 0 items, 1 ammunition, 2 stored items, 3 lives, 4 cards and rings,
// 5 power (sub 0 invincibility, 1 super form). Anything else is ignored.
void GivePickup(uint8_t kind, uint8_t sub, uint8_t amount);
// Health += delta (0xFFFF: refill), capped at the maximum.
void ChangeHealth(uint16_t delta);
void StartCountdown(uint8_t minutes, uint8_t seconds, int32_t hurryMusic);
void StartStopwatch();
// Whether the item-use action acts now: 0 no, -1 the weapon keeps firing,
// else the item-use key's state.
int32_t CanUseItem();
// Shows text on the HUD message line for 340 frames (at most 63 characters).
void ShowHudMessage(const char* text);
void SetPlayerFacing(uint8_t dir);
void SetPlayerHidden(uint8_t flag);
void SetActiveCharacter(uint8_t n);
// field 0 state, 1 animation speed, 2 facing; others nothing.
void SetPlayerPose(uint8_t value, uint8_t field);
// -1 once the card of that colour (0..2) is held in this level, else 0.
int32_t HasAccessCard(uint8_t colour);
uint16_t GetRingCount();
// The four-second power-ring sequence (blocks, presenting its own frames).
void ShowRingPowerSequence();
// One frame with the player in pose 0, then music 60.
void RedrawPlayerFrame();
