// Wave loader: RIFF WAVE (PCM) data into library samples.
#pragma once
#include <allegro.h>
#include <stddef.h>
#include <stdint.h>

// The archive entry with this directory index as a new sample, or null. An
// entry that is no RIFF WAVE file is reported on the console.
SAMPLE* LoadGlobWav(int entry);
// The same reader over bytes held in memory (loose files, CD tracks).
SAMPLE* WaveFromBytes(const uint8_t* data, size_t size);
// A loose wave file of the data directory, or null.
SAMPLE* LoadWaveFile(const char* name);
