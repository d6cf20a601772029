// Pickups, damage and health (stand-in: the level-reset flags and the HUD
// message line only).
#include "level/pickups.h"

#include <string.h>

#include "level/player.h"

std::atomic<int> ClockPaused{0};
int32_t HurtKind = 0;
uint8_t HurtFlash = 0;
int32_t TeleportActive = 0;
int32_t CountdownHurryMusic = 0;
char HudMessageText[64] = "";
uint16_t HudMessageTimer = 0;
int16_t HudMessageX = 0;
int32_t HudMessageCentred = 0;

void ShowHudMessage(const char* text) {
  HudMessageX = 0;
  strncpy(HudMessageText, text, sizeof HudMessageText - 1);
  HudMessageText[sizeof HudMessageText - 1] = '\0';
  HudMessageTimer = 340;
  if (HudMessageCentred) {
    // 8-pixel glyphs centred on the 320-pixel line.
    HudMessageX = static_cast<int16_t>(160 - 4 * static_cast<int>(strlen(HudMessageText)));
    HudMessageCentred = 0;
  }
}

// Stand-in: raised by the power-ring pickup for the play loop.
int32_t PowerRingRequest = 0;

// Stand-in: gives nothing until pickups land.
void GivePickup(uint8_t, uint8_t, uint8_t) {}

// Stand-in: reads the held card.
int32_t HasAccessCard(uint8_t colour) {
  return colour < 3 ? PlayerBlock.AccessCards[colour] : 0;
}

// Stand-in: sets the hidden flag only.
void SetPlayerHidden(uint8_t flag) {
  PlayerBlock.Hidden = flag;
}
