// The save file, the log, the fatal exit and the launcher's status file.
#pragma once
#include <stdint.h>

// Loads MIREL.SAV into SaveSlots, or creates an empty one.
void OpenSaveFile();
// Writes all five slots when a slot is chosen (SaveSlotIndex 0..4). Returns
// false when the write failed: the old file is then left whole and the reason
// is printed on stderr and logged; the caller tells the player.
bool WriteSaveFile();
// Writes the given five slots as the save file, whatever slot is chosen.
bool WriteSaveImage(const uint8_t (*slots)[1024]);
// Appends text to log.txt as it stands (no line break added) when logging is on.
void LogLine(const char* text);
void LogLinef(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A data fault the game cannot play on: logs text, leaves graphics mode,
// prints it and ends the program with code 1.
[[noreturn]] void FatalExit(const char* text);
// Writes the status byte for the launcher and asks the screen loop to end.
void WriteRestartStatus(int code);
