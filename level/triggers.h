// Switch groups.
#pragma once
#include <stdint.h>

// The global switch state that tag 255 flips; set by the level reset.
extern int32_t TriggerToggle;
