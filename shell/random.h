// The game's one random generator. Recorded demos replay only with exactly
// this sequence, so nothing in the game may use the C library's rand.
#pragma once
#include <stdint.h>

// 64 bits of state; 1 at program start. Read by the demo checks.
extern uint64_t RandState;

// The state becomes the seed (upper 32 bits 0).
void Srand(uint32_t seed);
// Next number, 0..0x7FFFFFFF. Draw one per statement: demos depend on the order.
int32_t Rand();
