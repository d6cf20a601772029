#!/usr/bin/env bash
# One whole-program case: run_case.sh CASE MIREL GAMEDATA PACING SCREEN REFDIR
#   PICTURES CLOSE_WINDOW
# Runs the real program under a virtual X display in a scratch copy of the
# stand-in data set.
set -u
case_name=$1
mirel=$2
gamedata=$3
pacing=$4
screen_test=${5:-}
refdir=${6:-}
pictures=${7:-}
close_window=${8:-}

work=$(mktemp -d /tmp/mirel-e2e-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$gamedata"/. "$work"/
cd "$work"

fail() { echo "FAIL ($case_name): $*"; [ -f out.txt ] && { echo "--- output:"; cat out.txt; }; [ -f log.txt ] && { echo "--- log:"; cat log.txt; }; exit 1; }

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

# Starts the program in the background on its own display; sets PID and DISPLAY.
# The server picks a free display number itself (-displayfd), so cases that
# run at the same time never share one. No key repeat: on a busy machine a
# late key release would otherwise come after repeats, each a new press.
start_display() {
  # The old number must go first: the shell may look before Xvfb's
  # redirection has emptied the file, and a case that starts a second
  # display would then talk to the first, already gone.
  rm -f display.txt
  Xvfb -displayfd 1 -screen 0 640x480x24 -r >display.txt 2>/dev/null &
  XVFB=$!
  for _ in $(seq 100); do [ -s display.txt ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 display.txt)"
  # A busy machine can take seconds to bring a display up.
  for _ in $(seq 200); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
}

start_game() {
  start_display
  "$mirel" "$@" >out.txt 2>&1 </dev/null &
  PID=$!
}

stop_display() { kill "$XVFB" 2>/dev/null; wait "$XVFB" 2>/dev/null; }
# Ends the game and then its display, for a case that gives up midway.
stop_game() { kill "$PID" 2>/dev/null; wait "$PID" 2>/dev/null; stop_display; }

# Waits until the log holds the text (at least `count` times).
wait_for_log() {
  local text=$1 count=${2:-1}
  for _ in $(seq 400); do
    [ "$(grep -cF -- "$text" log.txt 2>/dev/null)" -ge "$count" ] 2>/dev/null && return 0
    kill -0 "$PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

press() {
  local wid
  wid=$(xdotool search --name "Zovak Mirel" | head -n1)
  [ -n "$wid" ] && xdotool windowfocus --sync "$wid" 2>/dev/null
  xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"; sleep 0.3
}

tap() {
  local wid
  wid=$(xdotool search --name "Zovak Mirel" | head -n1)
  [ -n "$wid" ] && xdotool windowfocus --sync "$wid" 2>/dev/null
  xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.3
}

# The window's close button: the game must be gone within a second (two on a
# busy machine), with code 0 and its line, and its display then ends too.
close_game() {
  "$close_window" "$(xdotool search --name "Zovak Mirel" | head -n1)" || { stop_game; fail "no close message"; }
  for _ in $(seq 20); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$PID" 2>/dev/null && { stop_game; fail "still running 2 s after the close button ($1)"; }
  expect_clean_exit
  grep -qF "The window was closed; the game ends." out.txt || fail "no closing line ($1)"
}

# Starts the game, turns debug mode on with the options screen's hidden
# combination and opens the stage select from the title.
debug_stage_select() {
  start_game ZMOS -log
  wait_for_log "CHANGING LOOP TO 008" || { stop_display; fail "screen loop not reached"; }
  sleep 2.5
  press Return
  wait_for_log "CHANGING LOOP TO 000" || { stop_display; fail "title not reached"; }
  sleep 3
  press Down; press Return  # OPTIONS
  sleep 1
  press Down; press Down; press Next; press Right; press Right
  press Down; for _ in 1 2 3 4; do press Right; done
  press Down; press Right; press Right
  for _ in 1 2 3 4; do press Down; done
  press Return
  sleep 1
  press Up; press Return  # STAGE SELECT
  wait_for_log "CHANGING LOOP TO 001" || { stop_display; fail "stage select not reached"; }
  sleep 1
}

# The game ends by itself, then its display; it must end with code 0.
expect_clean_exit() {
  wait "$PID"; code=$?
  stop_display
  [ "$code" = 0 ] || fail "exit code $code"
}

# From the snowboard scene to the title (a key skips the scene). The waits
# cover the scene's opening pause and the title's first fade from white,
# during which no key is read.
to_title() {
  wait_for_log "CHANGING LOOP TO 008" || return 1
  sleep 2.5
  press Return
  wait_for_log "CHANGING LOOP TO 000" || return 1
  sleep 3
}

# To the title, then its QUIT.
quit_through_title() {
  to_title || return 1
  press Down
  press Down
  press Return
}

# The title's QUIT, then the game's and the display's end.
quit_from_title() {
  press Down; press Down; press Return
  expect_clean_exit
}

# Starts the game and goes through the snowboard scene and the title's START
# to the save slots.
start_to_save_slots() {
  start_game ZMOS -log
  to_title || return 1
  # A short press, as a player's, is let go during the title's fade.
  tap Return  # START
  wait_for_log "CHANGING LOOP TO 007" || return 1
  sleep 1
}

# From a new game's first scene to its first playable level: the first two
# scenes cannot be skipped, so Enter held ends their messages; the third
# (map 200) is skipped, YES. Returns once the level has loaded.
scenes_to_first_level() {
  local wid tables
  wid=$(xdotool search --name "Zovak Mirel" | head -n1)
  xdotool windowfocus --sync "$wid" 2>/dev/null
  xdotool keydown Return
  wait_for_log "FIREBA0" || { xdotool keyup Return; return 1; }
  xdotool keyup Return
  # A press during the scene's blocking fade-in is not seen: ask again.
  for _ in 1 2 3 4 5; do
    sleep 1
    press Escape; press Up; press Return
    grep -qF "SEWER0" log.txt && break
  done
  wait_for_log "SEWER0" || return 1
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
    quit_through_title || { stop_display; fail "title menu not reached"; }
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
    wait_for_log "CHANGING LOOP TO 008" || { stop_display; fail "screen loop not reached"; }
    sleep 2.5  # the scene's opening pause runs no frames
    press F12
    press F12
    quit_through_title || { stop_display; fail "title menu not reached"; }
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
    quit_through_title || { stop_display; fail "title menu not reached"; }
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
    quit_through_title || { stop_game; fail "title menu not reached"; }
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
    wait_for_log "CHANGING LOOP TO 008" || { stop_display; fail "screen loop not reached"; }
    sleep 2.5
    press F12
    press Return
    wait_for_log "CHANGING LOOP TO 000" || { stop_display; fail "title not reached"; }
    sleep 3
    press F12
    press Down; press Return  # OPTIONS
    sleep 1
    press F12
    # SFX 18, BGM 4, VOC 2, then EXIT AND NO SAVE: debug mode and the fourth item.
    press Down; press Down; press Next; press Right; press Right
    press Down; for _ in 1 2 3 4; do press Right; done
    press Down; press Right; press Right
    press F12
    for _ in 1 2 3 4; do press Down; done
    press Return
    sleep 1
    press F12
    press Up; press Return  # STAGE SELECT
    wait_for_log "CHANGING LOOP TO 001" || { stop_display; fail "stage select not reached"; }
    sleep 1
    press F12
    press z
    wait_for_log "CHANGING LOOP TO 000" 2 || { stop_display; fail "title not reached again"; }
    sleep 1
    press Return  # START
    wait_for_log "CHANGING LOOP TO 007" || { stop_display; fail "save slots not reached"; }
    sleep 1
    press F12
    press Return  # an empty slot: name entry
    press F12
    press Return  # the new game
    wait_for_log "CHANGING LOOP TO 012" || { stop_display; fail "intro not reached"; }
    sleep 8
    press F12
    wait_for_log "CHANGING LOOP TO 003" || { stop_display; fail "level play not reached"; }
    # The new game's first maps are scenes: a picture of the first, then on
    # to the first playable level, where Escape ends the program in debug mode.
    wait_for_log "CHANGING LOOP TO 004" || { stop_display; fail "the first scene not reached"; }
    sleep 3
    press F12
    scenes_to_first_level || { stop_game; fail "the first playable level not reached"; }
    sleep 1
    press Escape  # debug mode: ends the program
    expect_clean_exit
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
    for _ in $(seq 18); do tap Down; done  # level 18: platforms and lifts
    press Return
    wait_for_log "CHANGING LOOP TO 003" || { stop_display; fail "the platforms level not reached"; }
    # A second into the level.
    sleep 1
    press F12
    press z
    wait_for_log "CHANGING LOOP TO 001" 2 || { stop_display; fail "stage select not reached again"; }
    sleep 1
    tap Down  # level 19: pickups and doors
    press Return
    wait_for_log "CHANGING LOOP TO 003" 2 || { stop_display; fail "the doors level not reached"; }
    sleep 3
    press F12
    press z
    wait_for_log "CHANGING LOOP TO 001" 3 || { stop_display; fail "stage select not reached a third time"; }
    sleep 1
    press z
    wait_for_log "CHANGING LOOP TO 000" 2 || { stop_display; fail "title not reached again"; }
    sleep 1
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
    for _ in $(seq 37); do press Up; done  # 105, then back to 69
    press Return
    wait_for_log "CHANGING LOOP TO 003" || { stop_display; fail "level play not reached"; }
    wait_for_log "REFUSE2" || { stop_display; fail "level 69 was not loaded"; }
    wait_for_log "Trans table UW" || { stop_display; fail "level 69 did not finish loading"; }
    # Eight pictures over the first seconds: on a busy machine the first may
    # still be the loading screen, and every 120 frames the chaser's shot
    # bursts over it for a while.
    for _ in $(seq 8); do press F12; done
    press Escape  # debug mode: ends the program
    expect_clean_exit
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
    wait_for_log "CHANGING LOOP TO 008" || { stop_display; fail "screen loop not reached"; }
    sleep 2.5
    press Return
    wait_for_log "CHANGING LOOP TO 000" || { stop_display; fail "title not reached"; }
    wait_for_log "CHANGING LOOP TO 003" || { stop_display; fail "the attract demo did not start"; }
    # The loading screen, then the walk (85 frames) and the boss on its way.
    sleep 5
    press F12
    wait_for_log "CHANGING LOOP TO 000" 2 || { stop_display; fail "title not reached again"; }
    sleep 3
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
    to_title || { stop_game; fail "title not reached"; }
    press F12  # screen00: the title before its demo
    sleep 30
    wait_for_log "Started demo playback" || { stop_game; fail "the attract demo did not start"; }
    wait_for_log "Trans table UW" || { stop_game; fail "the demo's level did not load"; }
    sleep 2
    press space
    wait_for_log "Demo ended" || { stop_game; fail "the demo did not end"; }
    wait_for_log "CHANGING LOOP TO 000" 2 || { stop_game; fail "title not reached again"; }
    sleep 2
    press F12  # screen01: the title after its demo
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
    for _ in $(seq 23); do tap Down; done  # level 23: map 703
    press Return
    wait_for_log "CHANGING LOOP TO 004" || { stop_display; fail "the scene not reached"; }
    sleep 2
    press F12
    press z
    wait_for_log "CHANGING LOOP TO 001" 2 || { stop_display; fail "debug Z did not leave the scene"; }
    sleep 1
    press Return
    wait_for_log "CHANGING LOOP TO 004" 2 || { stop_display; fail "the scene not reached again"; }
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
    for _ in $(seq 5); do tap Down; done  # level 5: map 200
    press Return
    wait_for_log "CHANGING LOOP TO 004" || { stop_display; fail "map 200's scene not reached"; }
    sleep 4
    press F12  # screen00: the scene
    press Escape
    sleep 1
    press F12  # screen01: the skip question
    press Return  # NO
    sleep 1
    press z
    wait_for_log "CHANGING LOOP TO 001" 2 || { stop_display; fail "debug Z did not leave the scene"; }
    sleep 1
    for _ in $(seq 27); do tap Down; done  # from 5 to level 32: map 2800
    press Return
    wait_for_log "CHANGING LOOP TO 004" 2 || { stop_display; fail "the base scene not reached"; }
    sleep 4
    press F12  # screen02: the introduction and its dialogue box
    for _ in $(seq 12); do press Return; sleep 0.5; done  # through its messages
    sleep 1
    press F12  # screen03: the base menu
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
    start_to_save_slots || { stop_game; fail "save slots not reached"; }
    press F12  # screen00: the save slots before the game
    press Return  # an empty slot: name entry
    press Return  # the new game
    wait_for_log "CHANGING LOOP TO 012" || { stop_game; fail "intro not reached"; }
    wait_for_log "CHANGING LOOP TO 004" || { stop_game; fail "the first scene not reached"; }
    sleep 3
    scenes_to_first_level || { stop_game; fail "the first playable level not reached"; }
    sleep 2
    press Escape  # the quit box
    press F12     # screen01: the quit box over the level
    press Return  # YES: the game over
    # The picture comes once its song has passed beat 16 (about eight
    # seconds, then a fade of two) and stays until a key.
    sleep 13
    press F12     # screen02: the game over's picture
    [ "$(grep -cF "CHANGING LOOP TO 000" log.txt)" = 1 ] || { stop_game; fail "the game over ended before its key"; }
    press Control_R
    # The key ends it, long before its song would (after half a minute).
    for _ in $(seq 50); do
      [ "$(grep -cF "CHANGING LOOP TO 000" log.txt)" -ge 2 ] && break
      sleep 0.1
    done
    [ "$(grep -cF "CHANGING LOOP TO 000" log.txt)" -ge 2 ] || { stop_game; fail "the game over did not end on its key"; }
    sleep 3
    tap Return  # START, released before the save slots read it
    wait_for_log "CHANGING LOOP TO 007" 2 || { stop_game; fail "save slots not reached again"; }
    sleep 1
    press F12  # screen03: the save slots after the game over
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
    to_title || { stop_game; fail "title not reached"; }
    close_game "the title"
    rm -f log.txt
    start_to_save_slots || { stop_game; fail "save slots not reached"; }
    close_game "the save slots"
    [ "$(stat -c %s mirel.sav)" = 5120 ] || fail "save file damaged by the close button"
    rm -f log.txt
    debug_stage_select
    press Return  # the first level
    wait_for_log "CHANGING LOOP TO 003" || { stop_game; fail "level play not reached"; }
    wait_for_log "Trans table UW" || { stop_game; fail "the level did not finish loading"; }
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
    start_to_save_slots || { stop_game; fail "save slots not reached"; }
    press F12
    press Down
    # NEXT STOP takes a confirm still held on arrival: a short press, as a
    # player's, is released during the save screen's fade.
    tap Return
    wait_for_log "CHANGING LOOP TO 011" || { stop_display; fail "NEXT STOP not reached"; }
    sleep 1
    press F12
    press Down; press Down; press Return  # SAVE AND QUIT
    wait_for_log "CHANGING LOOP TO 000" 2 || { stop_display; fail "title not reached again"; }
    sleep 1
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
    press m
    wait_for_log "CHANGING LOOP TO 006" || { stop_display; fail "world map not reached"; }
    # The marker walks from its start to the first junction, where Left
    # (read only once it stands) sends it to node 1, a dead end.
    wid=$(xdotool search --name "Zovak Mirel" | head -n1)
    [ -n "$wid" ] && xdotool windowfocus --sync "$wid" 2>/dev/null
    xdotool keydown Left; sleep 8; xdotool keyup Left
    sleep 5
    press F12
    press Control_R
    wait_for_log "CHANGING LOOP TO 003" || { stop_display; fail "level play not reached"; }
    wait_for_log "GFORST0" || { stop_display; fail "the node's level was not loaded"; }
    sleep 2
    press z
    wait_for_log "CHANGING LOOP TO 001" 2 || { stop_display; fail "stage select not reached again"; }
    sleep 1
    press m
    wait_for_log "CHANGING LOOP TO 006" 2 || { stop_display; fail "world map not reached again"; }
    sleep 2
    press F12
    press Escape
    expect_clean_exit
    [ -f screen00.pcx ] && [ -f screen01.pcx ] || fail "screenshots missing: $(ls)" ;;
  display_lost)
    # The display goes at several moments of start-up, the intro and the
    # screen loop: each time the game must be gone within 2 s with code 1.
    for moment in "Allocating FTBs..." "Playing start-up intro..." "intro+0.7" "CHANGING LOOP TO 008"; do
      rm -f log.txt
      start_game ZMOS -log
      wait_for_log "${moment%+*}" || { kill -KILL "$PID"; stop_display; fail "never reached: $moment"; }
      [ "${moment#*+}" != "$moment" ] && sleep "${moment#*+}"
      kill "$XVFB"
      wait "$XVFB" 2>/dev/null
      for _ in $(seq 20); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
      if kill -0 "$PID" 2>/dev/null; then
        kill -KILL "$PID"
        wait "$PID" 2>/dev/null
        fail "still running 2 s after the display went ($moment)"
      fi
      wait "$PID"; code=$?
      [ "$code" = 1 ] || fail "exit code $code after the display went ($moment)"
      grep -qF "The connection to the display was lost; the game ends." out.txt || fail "no message ($moment)"
    done ;;
  terminate)
    for sig in TERM INT; do
      rm -f log.txt
      start_game ZMOS -log
      wait_for_log "Playing start-up intro..." || { kill -KILL "$PID"; stop_display; fail "intro not reached"; }
      kill -s "$sig" "$PID"
      for _ in $(seq 20); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
      if kill -0 "$PID" 2>/dev/null; then
        kill -KILL "$PID"
        wait "$PID" 2>/dev/null
        stop_display
        fail "still running 2 s after SIG$sig"
      fi
      wait "$PID"; code=$?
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
    wait_for_log "OpenSaveFile: MIREL.SAV" || { stop_game; fail "no warning logged"; }
    sleep 3
    kill -0 "$PID" 2>/dev/null || { stop_display; fail "the game ended at the warning"; }
    grep -qF "Loading [SFX] Prefab Music..." log.txt && { stop_game; fail "start-up went on without a key"; }
    grep -qF "It was kept as mirel00.bad in the" out.txt || { stop_game; fail "the warning does not name the kept file"; }
    press space
    to_title || { stop_game; fail "title not reached after the key"; }
    quit_from_title
    cmp -s mirel00.bad <(head -c 3000 "$gamedata/MIREL.JGC") || fail "the damaged file was not kept whole"
    [ "$(stat -c %s mirel.sav)" = 5120 ] || fail "no empty save file written" ;;
  message_key)
    # Started from a terminal: a key in the game window ends a start-up
    # message box (here the missing config.cfg).
    rm -f config.cfg
    start_display
    python3 - "$mirel" <<'PY' || { stop_display; fail "the message box ignored a key in the window"; }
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
read_for(20, b"CONFIG.CFG not found!")
if b"CONFIG.CFG not found!" not in out:
    finish(False, "no message box")
time.sleep(0.5)
wid = subprocess.run(["xdotool", "search", "--name", "Zovak Mirel"], capture_output=True, text=True).stdout.split()
if not wid:
    finish(False, "no window")
subprocess.run(["xdotool", "mousemove", "--window", wid[0], "20", "20"])
subprocess.run(["xdotool", "windowfocus", "--sync", wid[0]], stderr=subprocess.DEVNULL)
subprocess.run(["xdotool", "key", "space"])
end = time.time() + 5
while time.time() < end:
    done, status = os.waitpid(pid, os.WNOHANG)
    if done:
        code = os.waitstatus_to_exitcode(status)
        finish(code == 1, "exit code %d" % code)
    read_for(0.1)
    time.sleep(0.05)  # the terminal may be closed already while the program ends
finish(False, "still running 5 s after the key")
PY
    stop_display ;;
  *)
    fail "unknown case" ;;
esac
echo "ok ($case_name)"
