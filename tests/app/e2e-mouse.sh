#!/usr/bin/env bash
# The real program in an X server, mouse and selections as people use them
# (XTEST): a keyboard selection in the result box becomes the X primary
# selection, the middle button pastes it into the query box, the selected
# text dragged from the result box drops into the query box (and leaves the
# result box), and a triple click selects a whole line. The boxes are read as
# a screen reader reads them (AT-SPI). Then the selection dragged out into
# another program (the toolkit's own line edit, REFERENCE) arrives there, and
# dropped where nothing takes it, it stays.
#   e2e-mouse.sh PROGRAM REFERENCE     (run under xvfb-run and dbus-run-session)
set -u
program=$1
reference=$2
here=$(dirname "$0")
fail() { echo "e2e-mouse: $*" >&2; exit 1; }
source "$here/e2e-common.sh"
use_accessibility
start_program '^Quorravel' "$program"
xdotool windowfocus --sync "$wid"
sleep 0.5

# "query|result|result selection" as a screen reader reads them.
boxes() {
  accessible_texts quorravel | "$py" -c '
import json, sys
boxes = [b for b in json.load(sys.stdin) if b["editable"] and b["showing"]]
query = next(b for b in boxes if not b["multiLine"])
result = next(b for b in boxes if b["multiLine"])
selected = "".join(result["text"][s:e] for s, e in result["selections"])
print(query["text"] + "|" + result["text"] + "|" + selected)'
}
expect() {
  got=$(boxes)
  [ "$got" = "$1" ] || fail "$2: got '$got', want '$1'"
}

# The query box at (200, 62) of the window, the result box from (6, 105).
xdotool mousemove --window "$wid" 200 62 click --repeat 2 --delay 100 1  # a double click empties it
xdotool type --delay 30 "xy"
xdotool mousemove --window "$wid" 200 250 click 1
xdotool key ctrl+a BackSpace
xdotool type --delay 30 "hello world"
xdotool key Return
xdotool type --delay 30 "second line"
xdotool key ctrl+Home shift+End
sleep 0.5
primary=$(timeout 10 xclip -o -selection primary)
[ "$primary" = "hello world" ] || fail "the primary selection holds '$primary', want 'hello world'"

# The middle button pastes it at the end of the query box.
xdotool mousemove --window "$wid" 280 62 click 2
sleep 0.5
expect "xyhello world|hello world
second line|hello world" "middle-click paste"

# The selected words dragged from the result box into the query box move there.
xdotool mousemove --window "$wid" 30 117 mousedown 1
sleep 0.2
for x in 40 60 100 150 200 250 280; do
  xdotool mousemove --window "$wid" "$x" $((117 - (117 - 62) * x / 280))
  sleep 0.05
done
xdotool mousemove --window "$wid" 280 62
sleep 0.2
xdotool mouseup 1
sleep 0.5
expect "xyhello worldhello world|
second line|" "dragging the selection into the query box"

# A triple click on the second line selects it, line break and all.
xdotool mousemove --window "$wid" 40 135 click --repeat 3 --delay 80 1
sleep 0.5
got=$(boxes)
case "$got" in
  *"|second line") ;;
  *) fail "triple click: got '$got', want the line 'second line' selected" ;;
esac

# drag_to WINDOW X Y: drags from the selected second line to (X, Y) of
# WINDOW (of the screen for "root").
drag_to() {
  xdotool mousemove --window "$wid" 40 135 mousedown 1
  sleep 0.2
  for step in 10 20 40; do
    xdotool mousemove --window "$wid" $((40 + step)) $((135 + step))
    sleep 0.05
  done
  local on=(--window "$1")
  [ "$1" = root ] && on=()
  xdotool mousemove "${on[@]}" $(($2 - 20)) "$3"
  sleep 0.1
  xdotool mousemove "${on[@]}" "$2" "$3"
  sleep 0.2
  xdotool mouseup 1
  sleep 0.8
}

# Dropped where no window takes it, the text stays.
drag_to root 1200 760
expect "xyhello worldhello world|
second line|second line" "a drop that nobody took"

# Into another program: the text arrives there and leaves the result box.
"$reference" & ref_pid=$!
trap 'kill $pid $ref_pid 2>/dev/null' EXIT
ref=$(timeout 30 xdotool search --sync --onlyvisible --name '^Reference boxes$' | head -n 1)
[ -n "$ref" ] || fail "no reference window"
xdotool windowmove --sync "$ref" 700 300
sleep 0.5
xdotool windowfocus --sync "$wid"
sleep 0.3
drag_to "$ref" 200 30
other=$(accessible_texts app_reference_boxes | "$py" -c '
import json, sys
print(next(b["text"] for b in json.load(sys.stdin) if b["editable"]))')
[ "$other" = "second line" ] || fail "the text dragged into another program: got '$other', want 'second line'"
expect "xyhello worldhello world|
|" "the text dragged into another program leaves the result box"
echo "e2e-mouse: ok"
