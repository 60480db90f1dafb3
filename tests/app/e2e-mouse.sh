#!/usr/bin/env bash
# The real program in an X server, mouse and selections as people use them
# (XTEST): a keyboard selection in the result box becomes the X primary
# selection, the middle button pastes it into the query box, the selected
# text dragged from the result box drops into the query box (and leaves the
# result box), and a triple click selects a whole line. The boxes are read as
# a screen reader reads them (AT-SPI).
#   e2e-mouse.sh PROGRAM      (run under xvfb-run and dbus-run-session)
set -u
program=$1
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
echo "e2e-mouse: ok"
