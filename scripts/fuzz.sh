#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer),
# replays the stored regression inputs and the seeds cut from the stand-in data
# set, then fuzzes every target.
#   fuzz.sh [SECONDS] [PARALLEL] [TARGET...]   each target (default all) for SECONDS
#                                              (default 10), PARALLEL at a time (3)
#   fuzz.sh --long [PARALLEL] [TARGET...]      each for 10 million runs or 15 minutes,
#                                              whichever comes first
# Logs in build/fuzz/logs/short/ or long/, grown corpora in build/fuzz/corpus/, crash inputs in
# build/fuzz/findings/ (copy real ones to tests/fuzz/corpus/TARGET/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=10
runs=-1
logs=short
if [ "${1:-}" = "--long" ]; then
  seconds=900
  runs=10000000
  logs=long
  shift
elif [ -n "${1:-}" ]; then
  seconds=$1
  shift
fi
parallel=${1:-3}
shift || true
targets=(archive config save jga levelsource playlist wave midi fli pcx demo)
if [ $# -gt 0 ]; then
  targets=("$@")
fi

build="$root/build/fuzz"
CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIREL_FUZZ=ON >/dev/null
cmake --build "$build" -- -j4 >/dev/null
python3 "$root/tests/fuzz/make_seeds.py" "$build/gamedata" "$root/data/levels" "$build/seeds"
logdir="$build/logs/$logs"
mkdir -p "$logdir" "$build/findings"

# The targets change into a scratch directory of their own, so every path
# handed to them is absolute.
run_target() {
  local t=$1 stored="$root/tests/fuzz/corpus/$1"
  local bin="$build/tests/fuzz/fuzz_$t" log="$logdir/$t.log"
  mkdir -p "$build/corpus/$t" "$stored"
  if ! "$bin" -runs=0 "$stored" "$build/seeds/$t" >"$logdir/$t.replay.log" 2>&1 </dev/null; then
    echo "fuzz_$t: a stored or seed input fails (see $logdir/$t.replay.log)"
    return 1
  fi
  if ! "$bin" -max_total_time="$seconds" -runs="$runs" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$t-" "$build/corpus/$t" "$build/seeds/$t" "$stored" \
      >"$log" 2>&1 </dev/null; then
    echo "fuzz_$t: finding (see $log)"
    return 1
  fi
  local execs cov
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n1)
  echo "fuzz_$t: $execs runs, $cov"
}

failed=0
pids=()
names=()
for t in "${targets[@]}"; do
  run_target "$t" &
  pids+=($!)
  names+=("$t")
  if [ ${#pids[@]} -ge "$parallel" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
  fi
done
for p in "${pids[@]}"; do
  wait "$p" || failed=1
done
[ "$failed" = 0 ] || { echo "Fuzzing found faults."; exit 1; }
echo "Fuzzing: no findings."
