#!/usr/bin/env bash
# The headless runner's pictures of the blocking screens, in a scratch copy
# of the stand-in data set: on the shots fixture level the game's own
# screenshot key saves the help text's dialogue box, the status screen and
# the automap (opened by the runner), each compared with the stored one.
#
#   playrun_screens.sh PLAYRUN GAMEDATA REFDIR            compare
#   playrun_screens.sh PLAYRUN GAMEDATA REFDIR --write    store new references
set -u
playrun=$(realpath "$1")
gamedata=$(realpath "$2")
refdir=$(realpath -m "$3")
mode=${4:-}

work=$(mktemp -d /tmp/mirel-screens-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$gamedata"/. "$work"/
cd "$work"

fail() { echo "FAIL (playrun screens): $*"; [ -f err.txt ] && cat err.txt; exit 1; }

# Script frames count presented frames, the blocking screens' included.
cat >keys.txt <<'KEYS'
screenshot 100-100   # the help text, half typed
jump 170-172
jump 200-202
jump 230-232
jump 260-262
jump 290-292
equip 320-320        # the status screen slides in
screenshot 345-345
equip 355-355
screenshot 600-600   # the automap, opened after level frame 400
recenter 620-621
KEYS
names=(dialogue status automap)
run() {
  rm -f screen0?.pcx
  timeout 60 "$playrun" --level 98 --frames 450 --seed 5 --input keys.txt --automap 400 >"$1" 2>err.txt ||
    fail "exit code $?"
  [ "$(wc -l <"$1")" = 450 ] || fail "wanted 450 hash lines"
  for i in 0 1 2; do
    [ -f "screen0$i.pcx" ] || fail "no picture of the ${names[$i]}"
    mv "screen0$i.pcx" "$2-${names[$i]}.pcx"
  done
  [ ! -e screen03.pcx ] || fail "a fourth picture"
}

run hashes1.txt first
run hashes2.txt second
cmp -s hashes1.txt hashes2.txt || fail "two runs gave different hashes"
for n in "${names[@]}"; do
  cmp -s "first-$n.pcx" "second-$n.pcx" || fail "two runs gave different pictures of the $n"
done

if [ "$mode" = "--write" ]; then
  for n in "${names[@]}"; do
    cp "first-$n.pcx" "$refdir/playrun_$n.pcx" || fail "could not write $refdir/playrun_$n.pcx"
  done
  echo "stored the references in $refdir"
  exit 0
fi
for n in "${names[@]}"; do
  cmp -s "first-$n.pcx" "$refdir/playrun_$n.pcx" ||
    fail "the $n differs from $refdir/playrun_$n.pcx (after a deliberate change of the drawing, store new ones with --write)"
done
echo "ok (playrun screens)"
