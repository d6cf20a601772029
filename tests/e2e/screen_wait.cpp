// Waits until the game's window shows a state, read from the display as a
// player sees it; exits 0 once the state holds, 1 if SECONDS (60) pass first.
//
//   screen_wait still FIRST-LAST [SECONDS]  those rows show more than one
//       colour and have not changed for half a second: the screen has come
//       and its fade is over
//   screen_wait ticker [SECONDS]  the title's ticker (rows 192-199) moves
//       under logos (rows 0-159) that stay: its fade from white is over and
//       its menu runs, reading keys
//
// A program of its own rather than a script: on a busy machine an
// interpreter can take seconds to start.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <string>
#include <vector>

namespace {

const char kWindowName[] = "Zovak Mirel";

double Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

void Pause() {
  timespec t = {0, 50 * 1000 * 1000};
  nanosleep(&t, nullptr);
}

// A window that goes away between two looks is no error here.
int IgnoreError(Display*, XErrorEvent*) {
  return 0;
}

Window FindWindow(Display* display) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    return 0;
  }
  for (unsigned i = 0; i < count && found == 0; i++) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name != nullptr) {
      if (strstr(name, kWindowName) != nullptr) {
        found = children[i];
      }
      XFree(name);
    }
  }
  if (children != nullptr) {
    XFree(children);
  }
  return found;
}

// The rows' pixels; empty when the window cannot be read.
std::vector<unsigned long> Rows(Display* display, Window window, int first, int last) {
  std::vector<unsigned long> pixels;
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable || last >= a.height) {
    return pixels;
  }
  XImage* image = XGetImage(display, window, 0, first, a.width, last - first + 1, AllPlanes, ZPixmap);
  if (image == nullptr) {
    return pixels;
  }
  pixels.reserve(static_cast<size_t>(a.width) * (last - first + 1));
  for (int y = 0; y <= last - first; y++) {
    for (int x = 0; x < a.width; x++) {
      pixels.push_back(XGetPixel(image, x, y));
    }
  }
  XDestroyImage(image);
  return pixels;
}

bool OneColour(const std::vector<unsigned long>& pixels) {
  for (unsigned long p : pixels) {
    if (p != pixels[0]) {
      return false;
    }
  }
  return true;
}

int Usage() {
  fprintf(stderr, "usage: screen_wait still FIRST-LAST [SECONDS] | screen_wait ticker [SECONDS]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    return Usage();
  }
  std::string rule = argv[1];
  int first = 0, last = 0;
  int next = 2;
  if (rule == "still") {
    if (argc < 3 || sscanf(argv[2], "%d-%d", &first, &last) != 2 || first < 0 || last < first) {
      return Usage();
    }
    next = 3;
  } else if (rule != "ticker") {
    return Usage();
  }
  double end = Now() + (argc > next ? atof(argv[next]) : 60);

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    fprintf(stderr, "screen_wait: no display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreError);
  Window window = 0;
  while ((window = FindWindow(display)) == 0) {
    if (Now() > end) {
      fprintf(stderr, "screen_wait: no window\n");
      return 1;
    }
    Pause();
  }

  if (rule == "still") {
    std::vector<unsigned long> seen = Rows(display, window, first, last);
    double since = Now();
    while (Now() < end) {
      Pause();
      std::vector<unsigned long> now = Rows(display, window, first, last);
      if (now != seen) {
        seen = now;
        since = Now();
      } else if (!now.empty() && Now() - since >= 0.5 && !OneColour(now)) {
        return 0;
      }
    }
    return 1;
  }
  // Twice in a row, to be sure.
  std::vector<unsigned long> logos = Rows(display, window, 0, 159);
  std::vector<unsigned long> ticker = Rows(display, window, 192, 199);
  int moves = 0;
  while (Now() < end) {
    Pause();
    std::vector<unsigned long> nowLogos = Rows(display, window, 0, 159);
    std::vector<unsigned long> nowTicker = Rows(display, window, 192, 199);
    bool moved = !nowLogos.empty() && !nowTicker.empty() && nowLogos == logos && nowTicker != ticker;
    moves = moved ? moves + 1 : 0;
    if (moves >= 2) {
      return 0;
    }
    logos = nowLogos;
    ticker = nowTicker;
  }
  return 1;
}
