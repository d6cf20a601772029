// Periodic callbacks over install_int_ex, or a deterministic stepped clock.
#include "platform/timer.h"

#include <allegro.h>
#include <time.h>

#include <chrono>
#include <condition_variable>
#include <iterator>
#include <mutex>

namespace {

struct Periodic {
  void (*fn)() = nullptr;
  long period = 0;
  long long due = 0;  // stepped mode: clock value at which fn runs next
};

Periodic Timers[8];
// The MIDI player reinstalls itself from the library's timer thread while the
// main thread installs and removes others. Held only around the table, never
// across the library's calls (they wait for a running callback).
std::mutex TableLock;
bool Stepped = false;
// Waiters for a timer callback (the frame pacer, the animation player).
std::mutex WakeLock;
std::condition_variable Wake;
long long SteppedNow = 0;

Periodic* Find(void (*fn)()) {
  for (Periodic& t : Timers) {
    if (t.fn == fn) {
      return &t;
    }
  }
  return nullptr;
}

// The installed callback due soonest, or null.
Periodic* NextDue() {
  Periodic* best = nullptr;
  for (Periodic& t : Timers) {
    if (t.fn != nullptr && (best == nullptr || t.due < best->due)) {
      best = &t;
    }
  }
  return best;
}

}  // namespace

bool InstallPeriodic(void (*fn)(), long period) {
  if (period < 1) {
    period = 1;
  }
  Periodic* t;
  {
    std::lock_guard<std::mutex> lock(TableLock);
    t = Find(fn);
    if (t == nullptr) {
      t = Find(nullptr);
      if (t == nullptr) {
        return false;
      }
      t->due = SteppedNow + period;
    } else if (t->period != period) {
      // A new period counts from now, as the library does on a speed change.
      t->due = SteppedNow + period;
    }
    t->fn = fn;
    t->period = period;
  }
  if (!Stepped && install_int_ex(fn, period) != 0) {
    std::lock_guard<std::mutex> lock(TableLock);
    t->fn = nullptr;
    return false;
  }
  return true;
}

void RemovePeriodic(void (*fn)()) {
  {
    std::lock_guard<std::mutex> lock(TableLock);
    if (Find(fn) == nullptr) {
      return;
    }
  }
  if (!Stepped) {
    remove_int(fn);
  }
  std::lock_guard<std::mutex> lock(TableLock);
  Periodic* t = Find(fn);
  if (t != nullptr) {
    *t = Periodic();
  }
}

void RemoveAllPeriodic() {
  for (Periodic& t : Timers) {
    if (t.fn != nullptr) {
      RemovePeriodic(t.fn);
    }
  }
}

void SetSteppedClock(bool on) { Stepped = on; }
bool SteppedClockOn() { return Stepped; }

void StepClock(long units) {
  long long target = SteppedNow + units;
  for (;;) {
    Periodic* t = NextDue();
    if (t == nullptr || t->due > target) {
      break;
    }
    SteppedNow = t->due;
    t->due += t->period;
    void (*fn)() = t->fn;
    fn();  // may reinstall itself with a new period
  }
  SteppedNow = target;
}

void StepClockUntil(void (*fn)()) {
  for (int guard = 0; guard < 1 << 20; guard++) {
    Periodic* t = NextDue();
    if (t == nullptr || Find(fn) == nullptr) {
      return;
    }
    SteppedNow = t->due;
    t->due += t->period;
    void (*called)() = t->fn;
    called();
    if (called == fn) {
      return;
    }
  }
}

void WaitForTimer(bool (*ready)(), int timeoutMs) {
  std::unique_lock<std::mutex> lock(WakeLock);
  Wake.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
}

void WakeTimerWaiters() {
  // Taking the lock orders the callback's change before a waiter's last
  // check, so the wake-up cannot fall between the check and the sleep.
  { std::lock_guard<std::mutex> lock(WakeLock); }
  Wake.notify_all();
}

void RestMs(int ms) {
  if (Stepped) {
    StepClock(MsToTimer(ms));
  } else {
    rest(static_cast<unsigned>(ms));
  }
}

long long WallClockSeconds() {
  // Noon on 1 December 1996 (UTC): the same day in every time zone of a test machine.
  constexpr long long kSteppedMoment = 849441600;
  return Stepped ? kSteppedMoment : static_cast<long long>(time(nullptr));
}

namespace {

// The calendar of the wall clock: the stepped moment in UTC, so that every
// machine reads the same hour.
struct tm WallClockCalendar() {
  time_t now = static_cast<time_t>(WallClockSeconds());
  struct tm local;
  if (Stepped) {
    gmtime_r(&now, &local);
  } else {
    localtime_r(&now, &local);
  }
  return local;
}

}  // namespace

void WallClockDate(int* month, int* day, int* year) {
  struct tm local = WallClockCalendar();
  *month = local.tm_mon + 1;
  *day = local.tm_mday;
  *year = local.tm_year + 1900;
}

void WallClockTime(int* minute, int* hour) {
  struct tm local = WallClockCalendar();
  *minute = local.tm_min;
  *hour = local.tm_hour;
}
