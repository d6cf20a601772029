// Title menu.
#pragma once
#include <stdint.h>

// Items on the title menu: 3, or 4 once the stage select is unlocked.
extern uint8_t TitleMenuItemCount;
