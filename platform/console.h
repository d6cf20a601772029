// Text console before and after graphics mode (the DOS text screen's stand-in).
#pragma once

// Text colours use the PC text palette numbers (7 grey, 12 light red, 15 white).
void ConsoleClear();
void ConsoleColour(int foreground, int background);
void ConsolePrint(const char* text);
void ConsolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Waits for a key on the terminal or in the game window; without a terminal
// only when inWindow is set and a window is open.
void ConsoleKeyWait(bool inWindow);
bool ConsoleIsTerminal();
// Puts the terminal back as it was when a key wait is cut short (async-signal-safe).
void ConsoleRestoreTerminal();
// A pause that needs no library (the exit handlers run after it is down).
void ConsoleDelay(int ms);
