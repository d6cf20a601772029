// Title menu.
#pragma once
#include <stdint.h>

// Items on the title menu: 3, or 4 once the stage select is unlocked.
extern uint8_t TitleMenuItemCount;

// -1 from a confirm press until it is released; level play sets it when a
// key stops a demo, so that the press does not choose a title item.
extern int TitleEnterLatch;
