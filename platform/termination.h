// Ending the program when the display goes away, a termination signal comes
// or the window is closed.
#pragma once

// Called by start-up once the window is open (and again after a restart). A
// lost display, SIGTERM or SIGINT, or the window's close button then ends the
// program at once, whatever screen is up, with a line on the console: the
// library's own shut-down, run from there, can deadlock with its threads.
// Saves are written under a temporary name and renamed, so ending in the
// middle of one keeps the old file whole.
void InstallTerminationHandlers();
