// Save-slot screen: continue a saved game, start a new one, copy, rename and
// erase slots.
#pragma once
#include <stdint.h>

// Set when the hidden special name was chosen.
extern int32_t SpecialNameMode;
extern const char SpecialName[9];
// The slot a new game was prepared in and not yet saved (-1 none), and its
// bytes as the save file holds them: those are what this screen writes.
extern int PendingNewGameSlot;
extern uint8_t PendingSlotBytes[1024];

// A slot is used when its first name byte and its in-use byte are set.
bool SlotUsed(int slot);
void SaveSlotScreen();
// Recolours the command column (0) or the slot column (1) plain.
void ResetSaveMenuColours(int column);
// Writes the save file as this screen leaves it: a slot prepared for a new
// game keeps its bytes from the file.
bool WriteSaveSlotsFile();
// Tells the player over the current frame that the game was not saved, until
// a key is pressed (the key that asked for the save must be let go first).
void ReportSaveFailure();
// The same box for anything not saved: a highlighted headline, then what
// failed and what may help (each at most 34 characters).
void ReportNotSaved(const char* headline, const char* what, const char* hint);
