#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the unit and
# whole-program tests, the unit tests again in one process (in order and
# shuffled) and under the sanitizers, and a short run of every fuzz target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-deps.sh"
jobs=$(nproc)

cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/test"
(cd "$root/build/test" && ctest --output-on-failure -j "$jobs")
# The unit tests once more in one process, in file order and shuffled: no
# test may lean on what another left behind.
(cd "$root/build/test/tests" && ./unit_tests --gtest_brief=1 && ./unit_tests --gtest_brief=1 --gtest_shuffle)

cmake -S "$root" -B "$root/build/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMIREL_SANITIZE=ON -DMIREL_BENCH=OFF >/dev/null
cmake --build "$root/build/asan" --target unit_tests gamedata
(cd "$root/build/asan" && ctest --output-on-failure -j "$jobs" -L unit)

# Every reader under the fuzzer: the stored findings and the seeds replayed,
# then ten seconds of fuzzing per target.
"$root/scripts/fuzz.sh" 10 3
echo "All tests passed."
