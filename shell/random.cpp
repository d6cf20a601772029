// The game's random generator: a 64-bit linear congruential sequence.
#include "shell/random.h"

uint64_t RandState = 1;

void Srand(uint32_t seed) {
  RandState = seed;
}

int32_t Rand() {
  // Wraps modulo 2^64 by design.
  RandState = RandState * 0x5851F42D4C957F2DULL + 1;
  return static_cast<int32_t>((RandState >> 21) & 0x7FFFFFFF);
}
