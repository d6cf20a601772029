// Program start-up, the screen loop and shut-down; the shell screen.
#pragma once
#include <stdint.h>

// The whole life of the program; returns the process exit code.
int MirelMain(int argc, char** argv);

// One line of the shell screen below the last one, in the library's font.
void ShellLine(const char* text);
// A framed message on the shell screen; waits for a key, then ends the
// program with exit code 1 when exitAfter is nonzero.
void ShellMessage(const char* text, int exitAfter);
void ShowShellBanner();
void DrawShellBar(int start, int end, int y, const char* text, int baseColour);
// The editor of state 10 is not part of this build.
[[noreturn]] void JexGridEdit();

// Runs one screen of the loop: the log line, the resets, the dispatch.
void RunScreenState();
void RunScreenLoop();
// Takes the program down after the loop; returns the exit code.
int ShutDown();
// Screen routines by OS_command value 0..12 (2 and 10 are handled in the loop).
extern void (*ScreenRoutines[13])();
// Set when the loop met a value that names no screen.
extern int InvalidCommandSeen;
extern uint8_t InvalidCommandValue;
