// Wave loader (stand-in until the sound task lands: nothing loads).
#pragma once
#include <allegro.h>

// The archive entry with this directory index as a new sample, or null.
SAMPLE* LoadGlobWav(int entry);
// A loose wave file of the data directory, or null.
SAMPLE* LoadWaveFile(const char* name);
