#!/usr/bin/env bash
# The headless runner end to end, in a scratch copy of the stand-in data set:
# a picture of a frame of the pits level (tiles, the player against the wall
# and a crate) compared with the stored one, and the same hashes from two runs.
#
#   playrun_pcx.sh PLAYRUN GAMEDATA REFERENCE.pcx           compare
#   playrun_pcx.sh PLAYRUN GAMEDATA REFERENCE.pcx --write   store a new reference
set -u
playrun=$(realpath "$1")
gamedata=$(realpath "$2")
reference=$(realpath -m "$3")
mode=${4:-}

work=$(mktemp -d /tmp/mirel-playrun-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$gamedata"/. "$work"/
cd "$work"

fail() { echo "FAIL (playrun): $*"; [ -f err.txt ] && cat err.txt; exit 1; }

cat >keys.txt <<'KEYS'
# Run right over the first two pits up to the wall behind the crate.
right 1-150
jump 38-52
jump 85-100
KEYS
run() {
  timeout 60 "$playrun" --level 61 --frames 151 --seed 7 --input keys.txt --pcx "150:$1" >"$2" 2>err.txt
}

run frame.pcx hashes1.txt || fail "exit code $?"
[ "$(wc -l <hashes1.txt)" = 151 ] || fail "wanted 151 hash lines"
run again.pcx hashes2.txt || fail "exit code $? on the second run"
cmp -s hashes1.txt hashes2.txt || fail "two runs gave different hashes"
cmp -s frame.pcx again.pcx || fail "two runs gave different pictures"
for option in --pcx --demo --record; do
  "$playrun" --help | grep -q -- "$option" || fail "--help does not name $option"
done

if [ "$mode" = "--write" ]; then
  cp frame.pcx "$reference" || fail "could not write $reference"
  echo "stored $reference"
  exit 0
fi
cmp -s frame.pcx "$reference" ||
  fail "frame 150 differs from $reference (after a deliberate change of the drawing, store a new one with --write)"
echo "ok (playrun)"
