#!/usr/bin/env bash
# CPU time the game spends on one unchanging screen: starts it on a private
# virtual display, waits for the screen loop, then samples ten seconds.
#   static_screen_cpu.sh MIREL GAMEDATA [SECONDS]
# Prints the share of one core; both processes it started end with it.
set -u
# The game runs from a scratch folder: a path given relative to here must still find it.
mirel=$(realpath "$1")
gamedata=$(realpath "$2")
seconds=${3:-10}
work=$(mktemp -d /tmp/mirel-cpu-XXXXXX)
cp -r "$gamedata"/. "$work"/
cd "$work"
# No sound device: the figure is the game's own work, not the synthesiser's.
printf '\x00\x00' | dd of=config.cfg bs=1 count=2 conv=notrunc 2>/dev/null
Xvfb -displayfd 1 -screen 0 640x480x24 >display.txt 2>/dev/null &
xvfb=$!
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  cd /
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s display.txt ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 display.txt)"
"$mirel" ZMOS -log >out.txt 2>&1 </dev/null &
pid=$!
for _ in $(seq 300); do
  grep -qF "CHANGING LOOP TO 008" log.txt 2>/dev/null && break
  sleep 0.1
done
grep -qF "CHANGING LOOP TO 008" log.txt 2>/dev/null || { echo "screen loop not reached"; cat out.txt; tail -5 log.txt; exit 1; }
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
s0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks)
s1=$(date +%s.%N)
python3 -c "import sys; cpu=($t1-$t0)/$hz; wall=$s1-$s0; print(f'static screen: {cpu:.2f} s CPU in {wall:.1f} s = {100*cpu/wall:.1f}% of a core')"
