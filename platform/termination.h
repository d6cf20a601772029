// Ending the program when the display goes away or a termination signal comes.
#pragma once

// Called by start-up once the window is open (and again after a restart). A
// lost display, SIGTERM or SIGINT then ends the program at once with a line
// on the console: the library's own shut-down, run from there, can deadlock
// with its threads. Saves are written under a temporary name and renamed, so
// ending in the middle of one keeps the old file whole.
void InstallTerminationHandlers();
