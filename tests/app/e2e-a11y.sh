#!/usr/bin/env bash
# The real program in an X server on a session bus with the accessibility
# bus: keys typed through XTEST in the query box (a word step with
# Ctrl+Right), then the query run with Enter; a screen reader's view of the
# window (AT-SPI) must show the query box's text and caret in an editable
# text inside the combo box, and the result in a multi-line text.
#   e2e-a11y.sh PROGRAM      (run under xvfb-run and dbus-run-session)
set -u
program=$1
here=$(dirname "$0")
fail() { echo "e2e-a11y: $*" >&2; exit 1; }
source "$here/e2e-common.sh"
use_accessibility
start_program '^Quorravel' "$program"
xdotool windowfocus --sync "$wid"
sleep 0.5

# The query box at (200, 62) of the window, the result box below it; a
# double click empties the query box.
xdotool mousemove --window "$wid" 200 62 click --repeat 2 --delay 100 1
sleep 0.3
xdotool type --delay 50 "abc def"
xdotool key Home ctrl+Right
sleep 0.5
tree=$(accessible_texts quorravel) || fail "no accessibility tree"
check() {
  python3 - "$tree" "$1" <<'PY' || fail "$2: $tree"
import json, sys
boxes = json.loads(sys.argv[1])
sys.exit(0 if eval(sys.argv[2]) else 1)
PY
}
check 'any(b["parent"] == "combo box" and b["editable"] and not b["multiLine"] and b["text"] == "abc def" and b["caret"] == 4 for b in boxes)' \
  "the query box's text and caret (4, after Ctrl+Right) are not exposed"

xdotool key Return
sleep 1
xdotool mousemove --window "$wid" 200 250 click 1
sleep 0.3
xdotool key ctrl+Home shift+Down
sleep 0.5
tree=$(accessible_texts quorravel) || fail "no accessibility tree"
check 'any(b["editable"] and b["multiLine"] and b["showing"] and b["text"].count("\n") >= 7 and b["caret"] > 0 and b["selections"] == [[0, b["caret"]]] for b in boxes)' \
  "the result box's text, caret and selection are not exposed"
echo "e2e-a11y: ok"
