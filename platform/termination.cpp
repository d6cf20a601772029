// Lost display, termination signals and the window's close button. The DOS
// build had none of them: its screen could not go away or be closed, and
// Ctrl+Break was left to the DOS extender.
#include "platform/termination.h"

#include <X11/Xlib.h>
#include <allegro.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

#include "platform/console.h"

namespace {

// Only async-signal-safe calls from here on: these run in a signal handler or
// on whichever library thread met the broken connection.
void Say(const char* text) {
  ssize_t n = write(STDOUT_FILENO, text, strlen(text));
  (void)n;
}

int DisplayLost(Display*) {
  ConsoleRestoreTerminal();
  Say("\nThe connection to the display was lost; the game ends.\n");
  _exit(1);
}

void TerminationSignal(int sig) {
  ConsoleRestoreTerminal();
  Say(sig == SIGINT ? "\nInterrupted; the game ends.\n" : "\nTerminated; the game ends.\n");
  // The shell's convention for a program ended by a signal.
  _exit(128 + sig);
}

// Called on the library's input thread. Closing the window is the player's
// own way out of any screen (the scenes that hold have no other), so the
// program ends as a quit does, with code 0.
void WindowClosed() {
  ConsoleRestoreTerminal();
  Say("\nThe window was closed; the game ends.\n");
  _exit(0);
}

}  // namespace

void InstallTerminationHandlers() {
  XSetIOErrorHandler(DisplayLost);
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = TerminationSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
  set_close_button_callback(WindowClosed);
}
