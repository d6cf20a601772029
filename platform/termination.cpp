// Lost display and termination signals. The DOS build had neither: its screen
// could not go away, and Ctrl+Break was left to the DOS extender.
#include "platform/termination.h"

#include <X11/Xlib.h>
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

}  // namespace

void InstallTerminationHandlers() {
  XSetIOErrorHandler(DisplayLost);
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = TerminationSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}
