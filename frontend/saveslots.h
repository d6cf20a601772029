// Save-slot screen.
#pragma once
#include <stdint.h>

// Set when the hidden special name was chosen.
extern int32_t SpecialNameMode;
