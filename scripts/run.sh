#!/usr/bin/env bash
# Installs what is missing, builds, makes the stand-in data set and starts the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIREL_TESTS=OFF -DMIREL_BENCH=OFF >/dev/null
cmake --build "$root/build/release"
cd "$root/build/release/gamedata"
if [ -n "${DISPLAY:-}" ]; then
  exec "$root/build/release/mirel" ZMOS "$@"
else
  echo "No display found: running the game under xvfb-run (a virtual display; nothing will be visible)."
  exec xvfb-run -a "$root/build/release/mirel" ZMOS "$@"
fi
