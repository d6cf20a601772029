// Text console stand-in: plain stdout, ANSI colours only on a terminal, and a
// key wait that blocks a run without a terminal only where a window can answer.
#include "platform/console.h"

#include <allegro.h>
#include <poll.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <termios.h>
#include <unistd.h>

namespace {

// PC text colour number to ANSI colour code.
const int kAnsiColour[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};

// The terminal's settings while a key wait has it in raw mode.
termios SavedTerminal;
volatile sig_atomic_t TerminalRaw = 0;

// Reads one byte from a terminal in raw mode; waits at most timeoutMs (-1 for ever).
bool TerminalKeyWithin(int timeoutMs) {
  if (tcgetattr(STDIN_FILENO, &SavedTerminal) != 0) {
    return false;
  }
  termios raw = SavedTerminal;
  raw.c_lflag &= ~(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  TerminalRaw = 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  pollfd pfd = {STDIN_FILENO, POLLIN, 0};
  bool got = poll(&pfd, 1, timeoutMs) > 0;
  if (got) {
    char c;
    got = read(STDIN_FILENO, &c, 1) == 1;
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &SavedTerminal);
  TerminalRaw = 0;
  return got;
}

}  // namespace

// Called by the exit credits; the DOS build used delay().
void ConsoleDelay(int ms) { usleep(static_cast<useconds_t>(ms) * 1000); }

bool ConsoleIsTerminal() { return isatty(STDOUT_FILENO) != 0; }

// Called by the lost-display and signal handlers.
void ConsoleRestoreTerminal() {
  if (TerminalRaw) {
    tcsetattr(STDIN_FILENO, TCSANOW, &SavedTerminal);
    TerminalRaw = 0;
  }
}

// Called at start-up before graphics; the DOS build cleared the text screen.
void ConsoleClear() {
  if (ConsoleIsTerminal()) {
    fputs("\x1b[2J\x1b[H", stdout);
    fflush(stdout);
  }
}

// Called by the exit handlers; the DOS build set the text attribute.
void ConsoleColour(int foreground, int background) {
  if (!ConsoleIsTerminal()) {
    return;
  }
  printf("\x1b[%d;%dm", kAnsiColour[foreground & 15], kAnsiColour[background & 7] + 10);
  fflush(stdout);
}

void ConsolePrint(const char* text) {
  fputs(text, stdout);
  fflush(stdout);
}

void ConsolePrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vprintf(format, args);
  va_end(args);
  fflush(stdout);
}

// The DOS build waited with getch(). Here a key on the terminal or in the game
// window ends the wait. Without a terminal only the window can answer: a
// message the game runs on after (`inWindow`) waits for its key there; any
// other returns at once rather than hang an unattended run.
void ConsoleKeyWait(bool inWindow) {
  bool terminal = isatty(STDIN_FILENO) != 0;
  bool window = screen != nullptr && gfx_driver != nullptr;
  if (!terminal && !(inWindow && window)) {
    return;
  }
  // Start-up's messages come before the keyboard handler is in (and some
  // after the library is down): with a window open, the handler is put in for
  // the wait alone, so that a key in the window answers too.
  bool borrowed = false;
  if (keyboard_driver == nullptr && window) {
    borrowed = install_keyboard() == 0;
  }
  if (!keyboard_needs_poll() && keyboard_driver != nullptr) {
    clear_keybuf();
    while (!keypressed()) {
      if (!terminal) {
        usleep(20000);
      } else if (TerminalKeyWithin(20)) {
        break;
      }
    }
    clear_keybuf();
  } else if (terminal) {
    TerminalKeyWithin(-1);
  }
  if (borrowed) {
    remove_keyboard();
  }
}
