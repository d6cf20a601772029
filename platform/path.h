// File names of the game's data as the DOS build wrote them ("JGA\map01.JGA",
// "mirel.jgc") mapped onto a case-sensitive file system.
#pragma once
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <string>
#include <vector>

// '\' becomes '/', and each part of the path that does not exist as written is
// matched against the directory without regard to case. A name with no match
// comes back as written (with '/'), so it can be created.
std::string ResolveDataPath(const char* name);
// fopen through ResolveDataPath.
FILE* OpenDataFile(const char* name, const char* mode);
// Writes the whole file to a temporary name and renames it over the old one, so
// a failed write leaves the old file whole. Returns false on any failure, with
// errno telling why.
bool WriteFileAtomic(const char* name, const void* data, size_t size);
// True when the file exists (any letter case).
bool DataFileExists(const char* name);
// The whole file's bytes; false when it cannot be read.
bool ReadDataFile(const char* name, std::vector<uint8_t>* out);
// Size of the file in bytes, or -1.
long DataFileSize(const char* name);
// Moves a file the game cannot use aside whole, under the first free name
// STEMnn.bad beside it (nn 00 to 99), so that nothing of it is lost. False,
// with nothing moved, when no name is free or the move fails.
bool MoveAsideAsBad(const char* name, std::string* keptAs);
