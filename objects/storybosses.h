// Multi-part and story bosses (stand-in: only the jaw path the draw pass reads).
#pragma once
#include <stdint.h>

constexpr int kTriadPathSize = 256;
// Jaw offsets of the triad boss by angle (256 to a full turn).
extern int16_t TriadPathX[kTriadPathSize], TriadPathY[kTriadPathSize];
