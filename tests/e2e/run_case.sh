#!/usr/bin/env bash
# One whole-program case: run_case.sh CASE MIREL GAMEDATA PACING SCREEN REFDIR
#   PICTURES CLOSE_WINDOW SCREEN_WAIT
# Runs the real program under a virtual X display in a scratch copy of the
# stand-in data set.
#
# A busy machine must not fail a case for its timing. The game keeps its own
# pace there, but every process the case starts may wait long for its turn:
# a case waits for what the game logs, shows or writes rather than for a
# fixed time, each wait with a deadline far beyond the idle machine's time,
# and sends a run of keys through one xdotool. The steps go to the output
# with their times, so a case that runs out of time shows where it stood.
set -u
case_name=$1
mirel=$2
gamedata=$3
pacing=$4
screen_test=${5:-}
refdir=${6:-}
pictures=${7:-}
close_window=${8:-}
screen_wait=${9:-}

work=$(mktemp -d /tmp/mirel-e2e-XXXXXX)
PID=
XVFB=
WATCHDOG=
# Ends one process the case started, by its id: asked first, then killed.
end_process() {
  kill "$1" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
# However the case ends (passed, failed, stopped), its game and its display
# end with it.
clean_up() {
  [ -n "$PID" ] && end_process "$PID"
  [ -n "$XVFB" ] && end_process "$XVFB"
  [ -n "$WATCHDOG" ] && end_process "$WATCHDOG"
  cd /
  rm -rf "$work"
}
trap clean_up EXIT
trap 'exit 1' INT TERM HUP
# With E2E_TIME_LIMIT (seconds) the case gives up by itself a little before
# ctest's limit would kill it, so that it still ends as above and shows how
# far it came.
if [ -n "${E2E_TIME_LIMIT:-}" ]; then
  (
    trap 'kill "$nap" 2>/dev/null; exit 0' TERM
    sleep "$E2E_TIME_LIMIT" &
    nap=$!
    wait "$nap" && kill -USR1 $$
  ) &
  WATCHDOG=$!
  trap 'WATCHDOG=; fail "out of time"' USR1
fi
cp -r "$gamedata"/. "$work"/
cd "$work"

note() { echo "[${SECONDS} s] $*"; }
fail() { echo "FAIL ($case_name, after ${SECONDS} s): $*"; [ -f out.txt ] && { echo "--- output:"; cat out.txt; }; [ -f log.txt ] && { echo "--- log:"; cat log.txt; }; exit 1; }

# Runs the program to its end with no key input; output in out.txt.
run_to_end() {
  timeout 60 xvfb-run -a "$mirel" "$@" >out.txt 2>&1 </dev/null
  echo $?
}

expect_exit_with() {
  local want_code=$1 want_text=$2
  shift 2
  local code
  code=$(run_to_end "$@")
  [ "$code" = "$want_code" ] || fail "exit code $code, wanted $want_code"
  grep -qF -- "$want_text" out.txt || fail "output lacks: $want_text"
}

# Starts a display in the background; sets XVFB and DISPLAY. The server
# picks a free display number itself (-displayfd), so cases that run at the
# same time never share one. No key repeat: on a busy machine a late key
# release would otherwise come after repeats, each a new press.
start_display() {
  # The old number must go first: the shell may look before Xvfb's
  # redirection has emptied the file, and a case that starts a second
  # display would then talk to the first, already gone.
  rm -f display.txt
  Xvfb -displayfd 1 -screen 0 640x480x24 -r >display.txt 2>/dev/null &
  XVFB=$!
  local end=$((SECONDS + 60))
  until [ -s display.txt ]; do
    [ "$SECONDS" -lt "$end" ] || fail "the display did not start"
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 display.txt)"
  until xdotool getdisplaygeometry >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$end" ] || fail "the display $DISPLAY does not answer"
    sleep 0.1
  done
  note "display $DISPLAY"
}

# Starts the game in the background on its own display; sets PID.
start_game() {
  start_display
  "$mirel" "$@" >out.txt 2>&1 </dev/null &
  PID=$!
}

# Ends the display the case started last.
stop_display() {
  [ -n "$XVFB" ] && end_process "$XVFB"
  XVFB=
}
# Ends the game and then its display.
stop_game() {
  [ -n "$PID" ] && end_process "$PID"
  PID=
  stop_display
}

# Waits for the game to end by itself, for at most `seconds` (60); sets CODE
# to its exit code.
wait_game_end() {
  local end=$((SECONDS + ${1:-60}))
  while kill -0 "$PID" 2>/dev/null; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
  wait "$PID"
  CODE=$?
  PID=
}

# True once the game has gone, looked for every tenth of a second for at
# most `seconds`; it stays to be waited for.
game_gone_within() {
  for _ in $(seq $(($1 * 10))); do kill -0 "$PID" 2>/dev/null || return 0; sleep 0.1; done
  ! kill -0 "$PID" 2>/dev/null
}

# The game ends by itself, then its display; it must end with code 0.
expect_clean_exit() {
  note "waiting for the game to end"
  wait_game_end || fail "the game did not end"
  stop_display
  [ "$CODE" = 0 ] || fail "exit code $CODE"
}

log_count() { grep -cF -- "$1" log.txt 2>/dev/null; }

# Waits until the log holds the text (at least `count` times), for at most
# `seconds` (60) while the game runs.
wait_for_log() {
  local text=$1 count=${2:-1} end=$((SECONDS + ${3:-60}))
  note "waiting for the log: $text${2:+ ($2)}"
  while [ "$SECONDS" -lt "$end" ]; do
    [ "$(log_count "$text")" -ge "$count" ] 2>/dev/null && return 0
    if ! kill -0 "$PID" 2>/dev/null; then
      [ "$(log_count "$text")" -ge "$count" ] 2>/dev/null
      return
    fi
    sleep 0.2
  done
  return 1
}

# Presses the keys one after another, each held for $1 seconds and let go
# for 0.3, in one run of xdotool: a busy machine is slow to start a process,
# not to time one. The game's window is brought to the front first (there is
# no window manager to do it).
send_keys() {
  local hold=$1 key args=()
  shift
  for key in "$@"; do args+=(keydown "$key" sleep "$hold" keyup "$key" sleep 0.3); done
  note "keys: $*"
  xdotool search --limit 1 --name "Zovak Mirel" windowfocus --sync >/dev/null 2>&1
  xdotool "${args[@]}"
}
press() { send_keys 0.3 "$@"; }
# A short press, as a player's.
tap() { send_keys 0.1 "$@"; }

# Presses the key (press or tap) until the log holds the text (at least
# `count` times): for a screen that reads no key for a while after it
# begins. The log has `grace` seconds (10) to show that a press was taken
# before the next one; at most a minute in all.
until_log() {
  local how=$1 key=$2 text=$3 count=${4:-1} grace=${5:-10} end=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$end" ]; do
    "$how" "$key"
    wait_for_log "$text" "$count" "$grace" && return 0
    kill -0 "$PID" 2>/dev/null || return 1
  done
  return 1
}
press_until_log() { until_log press "$@"; }
tap_until_log() { until_log tap "$@"; }

# Presses the key until the game ends, at most a minute; sets CODE. Its
# display stays.
press_until_end() {
  local end=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$end" ]; do
    press "$1"
    wait_game_end 10 && return 0
  done
  return 1
}

# A key that ends the game, pressed until it does; the game must end with
# code 0, and its display then ends too.
end_by_key() {
  press_until_end "$1" || fail "$1 did not end the game"
  stop_display
  [ "$CODE" = 0 ] || fail "exit code $CODE"
}

# F12: the game takes the screenshot in its next frame. The key is held
# until the new file is there, so a frame that comes late still takes it.
shot() {
  local before end=$((SECONDS + 60)) shots
  shopt -s nullglob
  shots=(screen??.pcx)
  before=${#shots[@]}
  note "screenshot $before"
  xdotool search --limit 1 --name "Zovak Mirel" windowfocus --sync >/dev/null 2>&1
  xdotool keydown F12
  while shots=(screen??.pcx); [ "${#shots[@]}" -le "$before" ]; do
    [ "$SECONDS" -lt "$end" ] && kill -0 "$PID" 2>/dev/null || break
    sleep 0.1
  done
  xdotool keyup F12 sleep 0.3
  shots=(screen??.pcx)
  shopt -u nullglob
  [ "${#shots[@]}" -gt "$before" ] || fail "screenshot $before not taken"
}

# The title's menu runs: its fade is over and it reads keys.
wait_title() {
  note "waiting for the title's menu"
  "$screen_wait" ticker 60
}
# A still screen: the rows show a picture that has not changed for half a
# second, so its fade is over. Rows that move on their own are left out.
settle() {
  note "waiting for rows $1 to settle"
  "$screen_wait" still "$1" 60
}

# The window's close button: the game must be gone within a second (two on a
# busy machine), with code 0 and its line, and its display then ends too.
close_game() {
  "$close_window" "$(xdotool search --name "Zovak Mirel" | head -n1)" || fail "no close message"
  game_gone_within 2 || fail "still running 2 s after the close button ($1)"
  expect_clean_exit
  grep -qF "The window was closed; the game ends." out.txt || fail "no closing line ($1)"
}

# From the snowboard scene to the title's running menu. Enter skips the
# scene: it is pressed until the title begins, since the scene's opening
# pause reads no key. The title reads none during its fade from white (two
# seconds), so a press after the one that was taken does nothing.
to_title() {
  wait_for_log "CHANGING LOOP TO 008" || return 1
  press_until_log Return "CHANGING LOOP TO 000" 1 2 || return 1
  wait_title
}

# Starts the game, turns debug mode on with the options screen's hidden
# combination and opens the stage select from the title.
debug_stage_select() {
  start_game ZMOS -log
  to_title || fail "title not reached"
  press Down Return  # OPTIONS
  settle 40-191 || fail "the options did not show"
  # SFX 18, BGM 4, VOC 2, then EXIT AND NO SAVE: debug mode and the fourth item.
  press Down Down Next Right Right Down Right Right Right Right Down Right Right
  press Down Down Down Down Return
  wait_title || fail "title not reached from the options"
  press Up  # STAGE SELECT
  press_until_log Return "CHANGING LOOP TO 001" || fail "stage select not reached"
  settle 40-191 || fail "the stage select did not show"
}

# To the title, then its QUIT.
quit_through_title() {
  to_title || return 1
  press Down Down Return
}

# The title's QUIT, then the game's and the display's end.
quit_from_title() {
  wait_title || fail "the title's menu did not run"
  press Down Down Return
  expect_clean_exit
}

# Starts the game and goes through the snowboard scene and the title's START
# to the save slots.
start_to_save_slots() {
  start_game ZMOS -log
  to_title || return 1
  # A short press, as a player's, is let go during the title's fade.
  tap_until_log Return "CHANGING LOOP TO 007" || return 1  # START
  settle 0-199
}

# From a new game's first scene to its first playable level: the first two
# scenes cannot be skipped, so Enter held ends their messages; the third
# (map 200) is skipped, YES. Returns once the level has loaded.
scenes_to_first_level() {
  local tables
  xdotool search --limit 1 --name "Zovak Mirel" windowfocus --sync >/dev/null 2>&1
  xdotool keydown Return
  wait_for_log "FIREBA0" || { xdotool keyup Return; return 1; }
  xdotool keyup Return
  # A press during the scene's blocking fade-in is not seen: ask again, once
  # the level has not begun to load within a few seconds.
  for _ in $(seq 10); do
    sleep 1
    press Escape Up Return
    wait_for_log "SEWER0" 1 3 && break
  done
  wait_for_log "SEWER0" 1 1 || return 1
  # Its loading ends with its tables; keys before that go unseen.
  tables=$(sed '/SEWER0/q' log.txt | grep -cF "Trans table UW")
  wait_for_log "Trans table UW" $((tables + 1))
}

case "$case_name" in
  no_token)
    expect_exit_with 1 "Hey!  Please run ZOVAK.EXE!" ;;
  wrong_case_token)
    expect_exit_with 1 "Hey!  Please run ZOVAK.EXE!" zmos ;;
  bad_switch)
    expect_exit_with 1 'Invalid param "-Bogus"!' ZMOS -fps -Bogus ;;
  no_config)
    rm -f config.cfg
    expect_exit_with 1 "CONFIG.CFG not found!" ZMOS
    grep -qF "Please run SETUP!" out.txt || fail "second line missing" ;;
  short_config)
    head -c 5 config.cfg >c && mv c config.cfg
    expect_exit_with 1 "CONFIG.CFG is too short or damaged!" ZMOS ;;
  no_archive)
    rm -f MIREL.JGC
    expect_exit_with 1 "Could not open JEXGLOB (1)" ZMOS
    grep -qF "mirel.jgc" out.txt || fail "archive not named" ;;
  bad_archive)
    printf 'JEXGLOB\xd0\x07' >MIREL.JGC
    expect_exit_with 1 "JEXGLOB table maxed out -- unsupported number of entries found! (3)" ZMOS
    cp "$gamedata/MIREL.JGC" full.jgc
    # Whole directory, entries cut short.
    dir_end=$(python3 -c 'import struct,sys; d=open("full.jgc","rb").read(9); print(9 + 16 * (struct.unpack("<H", d[7:9])[0] + 1) + 10)')
    head -c "$dir_end" full.jgc >MIREL.JGC
    expect_exit_with 1 "(5)" ZMOS ;;
  run_and_quit)
    start_game ZMOS -log
    quit_through_title || fail "title menu not reached"
    expect_clean_exit
    for line in "Beginning new logfile" "Loading [SFX] Prefab Music..." "Allocating FTBs..." \
                "Initializing primary GFX..." "Finished priliminary loads!" \
                "OS_command SENT & RECIEVED -- CHANGING LOOP TO 008" \
                "OS_command SENT & RECIEVED -- CHANGING LOOP TO 000" \
                "Deallocating FTBs..." "* PROGRAM TERMINATION *"; do
      grep -qF -- "$line" log.txt || fail "log lacks: $line"
    done
    [ "$(stat -c %s mirel.sav)" = 5120 ] || fail "save file not created at 5120 bytes"
    # Every primary sprite loaded from the stand-in archive.
    loads=$(sed "/Finished priliminary loads!/q" log.txt | grep -o "SUCCESS!" | wc -l)
    [ "$loads" = 78 ] || fail "$loads sprites loaded at start-up, wanted 78"
    ! grep -qF "FAILED!" log.txt || fail "a sprite failed to load"
    grep -qF "Thanks for playing!" out.txt || fail "no exit credits" ;;
  screenshots)
    start_game ZMOS -log
    wait_for_log "CHANGING LOOP TO 008" || fail "screen loop not reached"
    # Each held until a frame takes it: the scene's opening pause runs none.
    shot
    shot
    quit_through_title || fail "title menu not reached"
    expect_clean_exit
    [ -f screen00.pcx ] && [ -f screen01.pcx ] || fail "screenshots missing: $(ls)"
    [ ! -f screen02.pcx ] || fail "one press wrote more than one screenshot"
    # 128-byte header, 320x200, and the 256-colour palette at the end.
    python3 - <<'PY' || fail "screenshot is not a 320x200 PCX with a palette"
import struct
d = open("screen00.pcx", "rb").read()
xmin, ymin, xmax, ymax = struct.unpack("<4H", d[4:12])
assert d[0] == 10 and d[3] == 8 and (xmax - xmin + 1, ymax - ymin + 1) == (320, 200)
assert d[-769] == 12
PY
    ;;
  soft_synth)
    # The software synthesiser needs a digital driver: ALSA's file plugin is
    # the sound card, and what the game plays lands in out.wav.
    printf '\x09\x05' | dd of=config.cfg bs=1 count=2 conv=notrunc 2>/dev/null
    mkdir home
    printf 'pcm.!default {\n type file\n slave.pcm "null"\n file "%s/out.wav"\n format "wav"\n}\n' "$work" >home/.asoundrc
    HOME="$work/home" start_game ZMOS -log
    quit_through_title || fail "title menu not reached"
    expect_clean_exit
    for line in "Sound: digital driver ALSA, MIDI output software synthesiser" "Loading SW Synth patches..." \
                "SW synth: loaded SoundFont" "Playing swtable.mid" "swtable.mid stopped at beat" \
                "Playing start-up intro..." "Loaded voice 255" "Intro animation ended (0)" "Unloaded voice 255" \
                "Credit screen"; do
      grep -qF -- "$line" log.txt || fail "log lacks: $line"
    done
    # The mixer's output (unsigned 16-bit as the file holds it) is not silent.
    python3 - <<'PY' || fail "nothing audible in the mixer's output"
import array, math, wave
w = wave.open("out.wav")
d = array.array("h", w.readframes(w.getnframes()))
step = w.getframerate() // 10 * w.getnchannels()
loudest = 0
for i in range(0, len(d) - step, step):
    seg = [x ^ -32768 for x in d[i:i + step]]
    loudest = max(loudest, math.sqrt(sum(x * x for x in seg) / step))
print("loudest 0.1 s RMS:", int(loudest))
assert loudest > 100
PY
    ;;
  no_sound)
    # Sound chosen, no card to be found (ALSA's default names a card that is
    # nowhere): the sound library's probes keep quiet and the game says once
    # that it runs without sound.
    mkdir home
    printf 'pcm.!default { type hw card "nosuchcard" }\n' >home/.asoundrc
    HOME="$work/home" start_game ZMOS -log
    quit_through_title || fail "title menu not reached"
    expect_clean_exit
    ! grep -qF "ALSA lib" out.txt || fail "the sound library's probes printed errors"
    lines=$(grep -cF "the game runs without sound." out.txt)
    # A machine whose other driver (OSS) answers does play sound.
    if grep -qF "Sound: digital driver none" log.txt; then
      [ "$lines" = 1 ] || fail "$lines lines saying the game runs without sound, wanted 1"
    else
      [ "$lines" = 0 ] || fail "the game has sound and says it has none"
    fi ;;
  pacing)
    timeout 60 xvfb-run -a "$pacing" >out.txt 2>&1 || fail "pacing test failed" ;;
  sprite_screen)
    timeout 60 xvfb-run -a "$screen_test" "$refdir/sprite_screen.pcx" >out.txt 2>&1 ||
      fail "the test screen differs from the stored image" ;;
  no_cd_drive)
    rm -rf cdaudio
    expect_exit_with 1 "Couldn't open CD-ROM drive. No CD audio: the data directory has no cdaudio folder." ZMOS -cdplay ;;
  bad_playlist)
    printf '; tracks\n001 02\n 002 03\n' >PLAYLIST
    expect_exit_with 1 "PLAYLIST syntax error! (near line 3);" ZMOS -cdplay
    grep -qF "Read 32" out.txt || fail "the bad character's code is missing" ;;
  ending_pictures)
    timeout 60 xvfb-run -a "$pictures" >out.txt 2>&1 || fail "the ending pictures test failed" ;;
  menu_walk)
    # A new player: the scene, the title, the options and their hidden
    # combination, the stage select, then START and a new game into the intro.
    start_game ZMOS -log
    wait_for_log "CHANGING LOOP TO 008" || fail "screen loop not reached"
    shot  # held until the scene's first frame
    press_until_log Return "CHANGING LOOP TO 000" 1 2 || fail "title not reached"
    wait_title || fail "the title's menu did not run"
    shot
    press Down Return  # OPTIONS
    settle 40-191 || fail "the options did not show"
    shot
    # SFX 18, BGM 4, VOC 2, then EXIT AND NO SAVE: debug mode and the fourth item.
    press Down Down Next Right Right Down Right Right Right Right Down Right Right
    shot
    press Down Down Down Down Return
    wait_title || fail "title not reached from the options"
    shot
    press Up  # STAGE SELECT
    press_until_log Return "CHANGING LOOP TO 001" || fail "stage select not reached"
    settle 40-191 || fail "the stage select did not show"
    shot
    press_until_log z "CHANGING LOOP TO 000" 2 || fail "title not reached again"
    wait_title || fail "the title's menu did not run again"
    press_until_log Return "CHANGING LOOP TO 007" || fail "save slots not reached"  # START
    settle 40-199 || fail "the save slots did not show"
    shot
    press Return  # an empty slot: name entry
    shot
    press Return  # the new game
    wait_for_log "CHANGING LOOP TO 012" || fail "intro not reached"
    sleep 8
    shot
    wait_for_log "CHANGING LOOP TO 003" || fail "level play not reached"
    # The new game's first maps are scenes: a picture of the first, then on
    # to the first playable level, where Escape ends the program in debug mode.
    wait_for_log "CHANGING LOOP TO 004" || fail "the first scene not reached"
    sleep 3
    shot
    scenes_to_first_level || fail "the first playable level not reached"
    sleep 1
    end_by_key Escape  # debug mode: ends the program
    shots=$(ls screen*.pcx 2>/dev/null | wc -l)
    [ "$shots" = 10 ] || fail "$shots screenshots, wanted 10"
    # The new game stays out of the save file until its first level save.
    python3 -c 'import sys; d=open("mirel.sav","rb").read(); sys.exit(0 if len(d)==5120 and d[0]==0 else 1)' ||
      fail "the new game reached the save file" ;;
  stage_levels)
    # Debug mode through the options, then from the stage select into the
    # platforms stand-in level and, back through Z, the doors stand-in level;
    # a screenshot in each.
    debug_stage_select
    tap Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down  # level 18: platforms and lifts
    tables=$(log_count "Trans table UW")
    press_until_log Return "CHANGING LOOP TO 003" || fail "the platforms level not reached"
    wait_for_log "Trans table UW" $((tables + 1)) || fail "the platforms level did not finish loading"
    # A second into the level.
    sleep 1
    shot
    press_until_log z "CHANGING LOOP TO 001" 2 || fail "stage select not reached again"
    settle 40-191 || fail "the stage select did not show again"
    tap Down  # level 19: pickups and doors
    tables=$(log_count "Trans table UW")
    press_until_log Return "CHANGING LOOP TO 003" 2 || fail "the doors level not reached"
    wait_for_log "Trans table UW" $((tables + 1)) || fail "the doors level did not finish loading"
    sleep 3
    shot
    press_until_log z "CHANGING LOOP TO 001" 3 || fail "stage select not reached a third time"
    settle 40-191 || fail "the stage select did not show a third time"
    press_until_log z "CHANGING LOOP TO 000" 2 || fail "title not reached again"
    quit_from_title
    [ -f screen00.pcx ] && [ -f screen01.pcx ] || fail "screenshots missing: $(ls)"
    cmp -s screen00.pcx screen01.pcx && fail "both levels gave the same picture"
    [ -z "${KEEP_SHOTS:-}" ] || cp screen0*.pcx "$KEEP_SHOTS"/ ;;
  enemy_level)
    # Debug mode through the options, then from the stage select (Up wraps
    # to the last level and walks back to 69) into the crushers level;
    # screenshots of the crusher block over the walk and the chaser beside
    # the princess with its part.
    debug_stage_select
    press $(printf 'Up %.0s' $(seq 37))  # 105, then back to 69
    tables=$(log_count "Trans table UW")
    press_until_log Return "CHANGING LOOP TO 003" || fail "level play not reached"
    wait_for_log "REFUSE2" || fail "level 69 was not loaded"
    wait_for_log "Trans table UW" $((tables + 1)) || fail "level 69 did not finish loading"
    # Eight pictures over the first seconds: on a busy machine the first may
    # still be the loading screen, and every 120 frames the chaser's shot
    # bursts over it for a while.
    for _ in $(seq 8); do shot; done
    end_by_key Escape  # debug mode: ends the program
    [ -f screen07.pcx ] || fail "screenshots missing: $(ls)"
    # One of them shows the chaser's body (colour 163) and, in colour 179,
    # the crusher block (16 x 44) and the chaser's part (35 x 39): more of
    # it than the block alone could give.
    shot=
    for name in screen0*.pcx; do
      python3 "$refdir/pcx_colours.py" "$name" >colours.txt || fail "$name is no picture"
      if [ "$(wc -l <colours.txt)" -gt 8 ] &&
        awk '$1 == 163 && $2 >= 1000 { a = 1 } $1 == 179 && $2 >= 1500 { b = 1 } END { exit !(a && b) }' colours.txt; then
        shot=$name
        break
      fi
    done
    [ -n "$shot" ] || fail "no screenshot shows the chaser, its part and the crusher block"
    [ -z "${KEEP_SHOTS:-}" ] || cp "$shot" "$KEEP_SHOTS"/enemy_level.pcx ;;
  boss_level)
    # The boss levels' zones are locked outside demos, so the title's attract
    # demo plays a recording of the walking boss's stand-in level (73): a walk
    # to the right wakes the boss; a screenshot shows it, its parts and the
    # boss bar. The demo ends by its length, back to the title, then QUIT.
    printf 'right 1-85\n' >walk.keys
    for n in 1 2 3 4; do
      "$(dirname "$mirel")/playrun" --level 73 --frames 700 --seed 5 --input walk.keys --record "DEMO$n.DMO" \
        >/dev/null 2>&1 || fail "recording the demo failed"
    done
    start_game ZMOS -log
    to_title || fail "title not reached"
    tables=$(log_count "Trans table UW")
    # The demo begins at the title song's beat 89, some forty seconds on.
    wait_for_log "CHANGING LOOP TO 003" 1 120 || fail "the attract demo did not start"
    wait_for_log "Trans table UW" $((tables + 1)) || fail "the demo's level did not load"
    # The walk (85 frames) and the boss on its way.
    sleep 3
    shot
    wait_for_log "CHANGING LOOP TO 000" 2 || fail "title not reached again"
    quit_from_title
    [ -f screen00.pcx ] || fail "screenshot missing: $(ls)"
    # Not blank: the level, the boss and the bar give many colours.
    colours=$(python3 "$refdir/pcx_colours.py" screen00.pcx | wc -l)
    [ "${colours:-0}" -ge 16 ] || fail "the screenshot is nearly blank ($colours colours)"
    [ -z "${KEEP_SHOTS:-}" ] || cp screen00.pcx "$KEEP_SHOTS"/ ;;
  title_after_demo)
    # The title before and after its attract demo, which starts at the title
    # song's beat 89: the two logos stand where the title's first visit put
    # them, and the pictures match but for the ticker's row (from y 192). The
    # equipment key (space) ends the demo once its level plays.
    start_game ZMOS -log
    to_title || fail "title not reached"
    shot  # screen00: the title before its demo
    tables=$(log_count "Trans table UW")
    wait_for_log "Started demo playback" 1 120 || fail "the attract demo did not start"
    wait_for_log "Trans table UW" $((tables + 1)) || fail "the demo's level did not load"
    sleep 2
    press_until_log space "Demo ended" || fail "the demo did not end"
    wait_for_log "CHANGING LOOP TO 000" 2 || fail "title not reached again"
    wait_title || fail "the title's menu did not run again"
    shot  # screen01: the title after its demo
    quit_from_title
    [ -f screen00.pcx ] && [ -f screen01.pcx ] || fail "screenshots missing: $(ls)"
    differ=$(python3 "$refdir/pcx_colours.py" --rows 0-191 --differ screen00.pcx screen01.pcx) ||
      fail "the screenshots cannot be compared"
    [ "$differ" = 0 ] || fail "the title after its demo differs from before in $differ pixels"
    [ -z "${KEEP_SHOTS:-}" ] || cp screen0*.pcx "$KEEP_SHOTS"/ ;;
  cinematic_hold)
    # Debug mode, then from the stage select into a scene map whose scene
    # holds its last step: the cinematic screen runs over the level until Z
    # leaves it for the stage select. Entered again, the window's close button
    # ends the program.
    debug_stage_select
    tap $(printf 'Down %.0s' $(seq 23))  # level 23: map 703
    press_until_log Return "CHANGING LOOP TO 004" || fail "the scene not reached"
    sleep 2
    shot
    press_until_log z "CHANGING LOOP TO 001" 2 || fail "debug Z did not leave the scene"
    settle 40-191 || fail "the stage select did not show again"
    press_until_log Return "CHANGING LOOP TO 004" 2 || fail "the scene not reached again"
    sleep 2
    close_game "a scene that holds"
    [ -f screen00.pcx ] || fail "screenshot missing: $(ls)"
    [ -z "${KEEP_SHOTS:-}" ] || cp screen0*.pcx "$KEEP_SHOTS"/ ;;
  scene_tour)
    # Debug mode, then from the stage select into map 200's scene (level 5):
    # a picture of it, ESC and a picture of the skip question, NO; Z back to
    # the stage select and into the base (level 32, map 2800): pictures of
    # its introduction and of its menu; the close button ends the program.
    debug_stage_select
    tap Down Down Down Down Down  # level 5: map 200
    press_until_log Return "CHANGING LOOP TO 004" || fail "map 200's scene not reached"
    sleep 4
    shot  # screen00: the scene
    press Escape
    sleep 1
    shot  # screen01: the skip question
    press Return  # NO
    sleep 1
    press_until_log z "CHANGING LOOP TO 001" 2 || fail "debug Z did not leave the scene"
    settle 40-191 || fail "the stage select did not show again"
    tap $(printf 'Down %.0s' $(seq 27))  # from 5 to level 32: map 2800
    press_until_log Return "CHANGING LOOP TO 004" 2 || fail "the base scene not reached"
    sleep 4
    shot  # screen02: the introduction and its dialogue box
    for _ in $(seq 12); do press Return; sleep 0.5; done  # through its messages
    sleep 1
    shot  # screen03: the base menu
    sleep 1
    close_game "the base menu"
    for n in 0 1 2 3; do [ -f "screen0$n.pcx" ] || fail "screenshot $n missing: $(ls)"; done
    # The skip question darkens the picture: it differs from the scene's.
    cmp -s screen00.pcx screen01.pcx && fail "the skip question did not show"
    cmp -s screen02.pcx screen03.pcx && fail "the base menu did not show"
    [ -z "${KEEP_SHOTS:-}" ] || cp screen0*.pcx "$KEEP_SHOTS"/ ;;
  game_over_colours)
    # A new game to the first playable level, the quit box's YES and the game
    # over, which shows its picture and ends on a key; then START again: the
    # save-slot screen looks as it did before the game over (the game over's
    # red once stayed in its text).
    start_to_save_slots || fail "save slots not reached"
    shot  # screen00: the save slots before the game
    press Return  # an empty slot: name entry
    press Return  # the new game
    wait_for_log "CHANGING LOOP TO 012" || fail "intro not reached"
    wait_for_log "CHANGING LOOP TO 004" || fail "the first scene not reached"
    sleep 3
    scenes_to_first_level || fail "the first playable level not reached"
    sleep 2
    press Escape  # the quit box
    shot          # screen01: the quit box over the level
    press Return  # YES: the game over
    # The picture comes once its song has passed beat 16 (about eight
    # seconds, then a fade of two) and stays until a key; the rows under the
    # words are black before it.
    settle 176-199 || fail "the game over's picture did not come"
    shot          # screen02: the game over's picture
    [ "$(log_count "CHANGING LOOP TO 000")" = 1 ] || fail "the game over ended before its key"
    press Control_R
    # The key ends it, long before its song would (after half a minute).
    wait_for_log "CHANGING LOOP TO 000" 2 10 || fail "the game over did not end on its key"
    wait_title || fail "the title's menu did not run"
    # START, released before the save slots read it.
    tap_until_log Return "CHANGING LOOP TO 007" 2 || fail "save slots not reached again"
    settle 0-199 || fail "the save slots did not show again"
    shot  # screen03: the save slots after the game over
    stop_game
    [ -z "${KEEP_SHOTS:-}" ] || cp screen0*.pcx log.txt "$KEEP_SHOTS"/
    for n in 0 1 2 3; do [ -f "screen0$n.pcx" ] || fail "screenshot $n missing: $(ls)"; done
    cmp -s screen00.pcx screen01.pcx && fail "the quit box did not show"
    # The picture under the words: many colours, and not only reds, in the
    # rows below them (black before it comes).
    python3 "$refdir/pcx_colours.py" --rgb --rows 176-199 screen02.pcx >picture.txt
    [ "$(wc -l <picture.txt)" -ge 4 ] && awk '$2 > 0 || $3 > 0 { found = 1 } END { exit !found }' picture.txt ||
      fail "the game over did not show its picture: $(cat picture.txt)"
    for n in 0 3; do
      python3 "$refdir/pcx_colours.py" --rgb "screen0$n.pcx" | sort >"rgb$n.txt"
    done
    [ "$(wc -l <rgb0.txt)" -ge 8 ] || fail "the save slots are nearly blank"
    diff rgb0.txt rgb3.txt >rgb.diff || fail "the save slots changed after the game over: $(cat rgb.diff)" ;;
  close_button)
    # The window's close button ends the game at once wherever it is: on the
    # title, on the save slots and in a level. The save file stays whole.
    start_game ZMOS -log
    to_title || fail "title not reached"
    close_game "the title"
    rm -f log.txt
    start_to_save_slots || fail "save slots not reached"
    close_game "the save slots"
    [ "$(stat -c %s mirel.sav)" = 5120 ] || fail "save file damaged by the close button"
    rm -f log.txt
    debug_stage_select
    tables=$(log_count "Trans table UW")
    press_until_log Return "CHANGING LOOP TO 003" || fail "level play not reached"  # the first level
    wait_for_log "Trans table UW" $((tables + 1)) || fail "the level did not finish loading"
    sleep 1
    close_game "a level"
    [ "$(stat -c %s mirel.sav)" = 5120 ] || fail "save file damaged by the close button" ;;
  used_slot)
    # A saved game in the second slot: continue it to the NEXT STOP menu, then
    # save and quit to the title and QUIT.
    python3 - <<'PY'
d = bytearray(5120)
s = 1024
d[s:s + 6] = b"TESTER"
d[s + 10:s + 13] = bytes([5, 19, 17])
d[s + 64:s + 69] = bytes([3, 0, 25, 0, 45])
d[s + 215] = 2
d[s + 1023] = 1
open("mirel.sav", "wb").write(bytes(d))
PY
    start_to_save_slots || fail "save slots not reached"
    shot
    press Down
    # NEXT STOP takes a confirm still held on arrival: a short press, as a
    # player's, is released during the save screen's fade.
    tap_until_log Return "CHANGING LOOP TO 011" || fail "NEXT STOP not reached"
    # Its rows 42-44 move on their own.
    settle 48-199 || fail "NEXT STOP did not show"
    shot
    press Down Down Return  # SAVE AND QUIT
    wait_for_log "CHANGING LOOP TO 000" 2 || fail "title not reached again"
    quit_from_title
    [ -f screen00.pcx ] && [ -f screen01.pcx ] || fail "screenshots missing"
    # The slot was saved on leaving NEXT STOP: still used, still named.
    python3 -c 'import sys; d=open("mirel.sav","rb").read(); sys.exit(0 if d[1024:1030]==b"TESTER" and d[2047]==1 else 1)' ||
      fail "the slot was not saved" ;;
  world_map)
    # The stage select unlocked by the options' hidden combination, then M:
    # the world map. The marker walks to a node, Jump enters its level, Z
    # (debug mode) goes back to the stage select and M to the map, where ESC
    # ends the game.
    debug_stage_select
    press_until_log m "CHANGING LOOP TO 006" || fail "world map not reached"
    # The marker walks from its start to the first junction, where Left
    # (read only once it stands) sends it to node 1, a dead end.
    send_keys 8 Left
    sleep 5
    shot
    tables=$(log_count "Trans table UW")
    press_until_log Control_R "CHANGING LOOP TO 003" || fail "level play not reached"
    wait_for_log "GFORST0" || fail "the node's level was not loaded"
    wait_for_log "Trans table UW" $((tables + 1)) || fail "the node's level did not finish loading"
    press_until_log z "CHANGING LOOP TO 001" 2 || fail "stage select not reached again"
    settle 40-191 || fail "the stage select did not show again"
    press_until_log m "CHANGING LOOP TO 006" 2 || fail "world map not reached again"
    sleep 2
    shot
    end_by_key Escape
    [ -f screen00.pcx ] && [ -f screen01.pcx ] || fail "screenshots missing: $(ls)" ;;
  display_lost)
    # The display goes at several moments of start-up, the intro and the
    # screen loop: each time the game must be gone within 2 s with code 1.
    for moment in "Allocating FTBs..." "Playing start-up intro..." "intro+0.7" "CHANGING LOOP TO 008"; do
      rm -f log.txt
      start_game ZMOS -log
      wait_for_log "${moment%+*}" || fail "never reached: $moment"
      [ "${moment#*+}" != "$moment" ] && sleep "${moment#*+}"
      stop_display
      game_gone_within 2 || fail "still running 2 s after the display went ($moment)"
      wait "$PID"; code=$?
      PID=
      [ "$code" = 1 ] || fail "exit code $code after the display went ($moment)"
      grep -qF "The connection to the display was lost; the game ends." out.txt || fail "no message ($moment)"
    done ;;
  terminate)
    for sig in TERM INT; do
      rm -f log.txt
      start_game ZMOS -log
      wait_for_log "Playing start-up intro..." || fail "intro not reached"
      kill -s "$sig" "$PID"
      game_gone_within 2 || fail "still running 2 s after SIG$sig"
      wait "$PID"; code=$?
      PID=
      stop_display
      want=$((128 + $(kill -l "$sig")))
      [ "$code" = "$want" ] || fail "exit code $code after SIG$sig, wanted $want"
      [ "$(stat -c %s mirel.sav)" = 5120 ] || fail "save file damaged after SIG$sig"
    done ;;
  damaged_save_key)
    # Started as a launcher starts it, with no terminal: the warning about a
    # damaged MIREL.SAV stays in the window until a key there, and the file
    # is kept aside whole.
    head -c 3000 "$gamedata/MIREL.JGC" >mirel.sav
    start_game ZMOS -log
    wait_for_log "OpenSaveFile: MIREL.SAV" || fail "no warning logged"
    sleep 3
    kill -0 "$PID" 2>/dev/null || fail "the game ended at the warning"
    grep -qF "Loading [SFX] Prefab Music..." log.txt && fail "start-up went on without a key"
    grep -qF "It was kept as mirel00.bad in the" out.txt || fail "the warning does not name the kept file"
    press_until_log space "Loading [SFX] Prefab Music..." || fail "start-up did not go on after the key"
    to_title || fail "title not reached after the key"
    quit_from_title
    cmp -s mirel00.bad <(head -c 3000 "$gamedata/MIREL.JGC") || fail "the damaged file was not kept whole"
    [ "$(stat -c %s mirel.sav)" = 5120 ] || fail "no empty save file written" ;;
  message_key)
    # Started from a terminal: a key in the game window ends a start-up
    # message box (here the missing config.cfg).
    rm -f config.cfg
    start_display
    python3 - "$mirel" <<'PY' || fail "the message box ignored a key in the window"
import os, pty, select, signal, subprocess, sys, time
pid, fd = pty.fork()
if pid == 0:
    os.execv(sys.argv[1], [sys.argv[1], "ZMOS"])
out = b""
def read_for(seconds, until=None):
    global out
    end = time.time() + seconds
    while time.time() < end and (until is None or until not in out):
        r, _, _ = select.select([fd], [], [], 0.1)
        if r:
            try:
                out += os.read(fd, 4096)
            except OSError:
                return
def finish(ok, why):
    if not ok:
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
        print(why, out.decode("latin-1"))
    sys.exit(0 if ok else 1)
# Deadlines far beyond the unloaded times, for a busy machine.
read_for(60, b"CONFIG.CFG not found!")
if b"CONFIG.CFG not found!" not in out:
    finish(False, "no message box")
end = time.time() + 30
wid = []
while not wid and time.time() < end:
    time.sleep(0.5)
    wid = subprocess.run(["xdotool", "search", "--name", "Zovak Mirel"], capture_output=True, text=True).stdout.split()
if not wid:
    finish(False, "no window")
subprocess.run(["xdotool", "mousemove", "--window", wid[0], "20", "20"])
subprocess.run(["xdotool", "windowfocus", "--sync", wid[0]], stderr=subprocess.DEVNULL)
subprocess.run(["xdotool", "key", "space"])
end = time.time() + 20
while time.time() < end:
    done, status = os.waitpid(pid, os.WNOHANG)
    if done:
        code = os.waitstatus_to_exitcode(status)
        finish(code == 1, "exit code %d" % code)
    read_for(0.1)
    time.sleep(0.05)  # the terminal may be closed already while the program ends
finish(False, "still running 20 s after the key")
PY
    stop_display ;;
  *)
    fail "unknown case" ;;
esac
echo "ok ($case_name)"
