#!/usr/bin/env bash
# Builds the demo reader's fuzz target with clang's libFuzzer (AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs it for a bounded time:
#   tests/fuzz_demo/run.sh [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build/fuzz_demo"
mkdir -p "$out/corpus"
clang++-14 -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" "$root/tests/fuzz_demo/demo_fuzz.cpp" "$root/level/demoformat.cpp" -o "$out/demo_fuzz"
# Seeds: an empty demo and a short one.
printf 'JEXDEMO\x01\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00' > "$out/corpus/empty.dmo"
printf 'JEXDEMO\x01\x00\x00\x00\x03\x00\x00\x00\x00\x00\x04\x00\x02\x41\x10' > "$out/corpus/short.dmo"
"$out/demo_fuzz" -max_total_time="${1:-30}" -rss_limit_mb=1024 "$out/corpus"
