// Text console before and after graphics mode (the DOS text screen's stand-in).
#pragma once

// Text colours use the PC text palette numbers (7 grey, 12 light red, 15 white).
void ConsoleClear();
void ConsoleColour(int foreground, int background);
void ConsolePrint(const char* text);
void ConsolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ConsoleKeyWait();
bool ConsoleIsTerminal();
// Puts the terminal back as it was when a key wait is cut short (async-signal-safe).
void ConsoleRestoreTerminal();
// A pause that needs no library (the exit handlers run after it is down).
void ConsoleDelay(int ms);
