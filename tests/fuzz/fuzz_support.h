// What every fuzz target shares: the library without a display, a scratch
// working directory (the game reads its data from there) and an archive
// holding the input as one entry.
#pragma once
#include <stddef.h>
#include <stdint.h>

// Once per process; later calls do nothing. It changes into a scratch
// directory, so the fuzzer must be given absolute paths.
void FuzzInit();
// Writes the bytes to a file of the working directory.
void WriteFuzzFile(const char* name, const uint8_t* data, size_t size);
// Writes an archive whose only entry is the input under the given name, loads
// it and returns the entry's directory index.
int UseFuzzArchive(const char* entryName, const uint8_t* data, size_t size);
