#!/usr/bin/env bash
# A table of key sequences typed through XTEST into the real window's query
# box and into the toolkit's own line edit (REFERENCE): both must leave the
# same text and caret, read as a screen reader reads them (AT-SPI).
#   e2e-keys.sh PROGRAM REFERENCE      (run under xvfb-run and dbus-run-session)
set -u
program=$1
reference=$2
here=$(dirname "$0")
fail() { echo "e2e-keys: $*" >&2; exit 1; }
source "$here/e2e-common.sh"
use_accessibility
start_program '^Quorravel' "$program"
ours=$wid ours_pid=$pid
"$reference" & ref_pid=$!
trap 'kill $ours_pid $ref_pid 2>/dev/null' EXIT
ref=$(timeout 30 xdotool search --sync --onlyvisible --name '^Reference boxes$' | head -n 1)
[ -n "$ref" ] || fail "no reference window"

# The single-line text field of a program, as "text|caret".
field() {
  accessible_texts "$1" | "$py" -c '
import json, sys
boxes = [b for b in json.load(sys.stdin) if b["editable"] and not b["multiLine"] and b["showing"]]
print(boxes[0]["text"] + "|" + str(boxes[0]["caret"]) if boxes else "none")'
}

text="abc def.ghi  jkl"
# Each row: the keys after typing the text, then "|" and what both must show.
rows=(
  "Home ctrl+Right ctrl+Right|$text|7"
  "ctrl+Left ctrl+Left|$text|8"
  "ctrl+BackSpace|abc def.ghi  |13"
  "Home ctrl+Delete|def.ghi  jkl|0"
  "shift+ctrl+Left x|abc def.ghi  x|14"
  "Home shift+End BackSpace||0"
)
failed=0
for row in "${rows[@]}"; do
  IFS='|' read -r keys want_text want_caret <<<"$row"
  xdotool windowfocus --sync "$ours"
  sleep 0.3
  xdotool mousemove --window "$ours" 200 62 click --repeat 2 --delay 100 1  # a double click empties it
  sleep 0.2
  xdotool type --delay 30 "$text"
  xdotool key --delay 30 $keys
  sleep 0.3
  xdotool windowfocus --sync "$ref"
  sleep 0.3
  xdotool key ctrl+a BackSpace
  xdotool type --delay 30 "$text"
  xdotool key --delay 30 $keys
  sleep 0.3
  got_ours=$(field quorravel)
  got_ref=$(field app_reference_boxes)
  if [ "$got_ours" != "$got_ref" ] || [ "$got_ours" != "$want_text|$want_caret" ]; then
    echo "e2e-keys: after '$keys': query box '$got_ours', line edit '$got_ref', want '$want_text|$want_caret'" >&2
    failed=1
  fi
done
[ $failed = 0 ] || fail "the query box differs"
echo "e2e-keys: ok"
