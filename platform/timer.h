// Periodic callbacks: the library's timers in the real program, a stepped
// clock in tests and headless runs.
#pragma once

// Periods are in the timer chip's units, 1,193,181 per second, as the
// library's install_int_ex takes them.
constexpr long kTimerUnitsPerSecond = 1193181;
constexpr long MsToTimer(long ms) { return ms * (kTimerUnitsPerSecond / 1000); }

// Installs fn or changes its period. False when no slot is left or the
// library refused.
bool InstallPeriodic(void (*fn)(), long period);
void RemovePeriodic(void (*fn)());
void RemoveAllPeriodic();

// In stepped mode no thread runs the callbacks: the clock moves only when
// StepClock is called, and due callbacks run in order of their due time.
void SetSteppedClock(bool on);
bool SteppedClockOn();
// Advances the stepped clock until fn has run once more (fn must be installed).
void StepClockUntil(void (*fn)());
// Advances the stepped clock by the given number of timer units.
void StepClock(long units);
// Real mode: sleeps until ready() holds, woken by the timer callback that
// makes it hold (one wait on a signal, not a polling loop). The wait gives up
// after timeoutMs so that a callback that never comes cannot hang the caller.
void WaitForTimer(bool (*ready)(), int timeoutMs);
// Called by a timer callback after it changed what a waiter's ready() reads.
void WakeTimerWaiters();
// Waits ms milliseconds; on the stepped clock the clock moves on instead.
void RestMs(int ms);

// Wall-clock time in seconds since 1970 (the C runtime's clock under DOS),
// for the title's seed and a new save slot's date. On the stepped clock a
// fixed moment, so headless runs repeat exactly.
long long WallClockSeconds();
// Today's date by the wall clock: month 1..12, day 1..31, full year.
void WallClockDate(int* month, int* day, int* year);
// The time of day (local; the stepped moment's in stepped runs).
void WallClockTime(int* minute, int* hour);
