#!/usr/bin/env bash
# The real program in an X server: empty the query box with a double click,
# type 中国, press Enter twice, select all in the result box, copy, and read
# the two table lines back from the clipboard.
#   e2e-query.sh PROGRAM TABLE      (run under xvfb-run)
set -u
program=$1
table=$2
fail() { echo "e2e-query: $*" >&2; exit 1; }
source "$(dirname "$0")/e2e-common.sh"

start_program '^Quorravel' "$program"
xdotool windowfocus --sync "$wid"
sleep 0.5

# Places within the window: the query box at (115, 49) and the result box at
# (6, 105), each inside the query tab's page (page area at 4, 33).
want=$(printf '%s\n%s' "$(grep '^"中"' "$table")" "$(grep '^"国"' "$table")")
# xdotool types a character outside the keyboard map by remapping a key
# first, and on a busy machine the first character of a run is now and then
# lost to that race: the whole sequence is tried up to three times.
for attempt in 1 2 3; do
  xdotool mousemove --window "$wid" 200 62 click --repeat 2 --delay 100 1
  sleep 0.3
  xdotool type --delay 100 "中国"
  sleep 0.3
  xdotool key Return
  sleep 0.3
  xdotool key Return
  sleep 0.5
  xdotool mousemove --window "$wid" 200 250 click 1
  sleep 0.3
  xdotool key ctrl+a ctrl+c
  sleep 0.5
  got=$(timeout 10 xclip -o -selection clipboard)
  [ "$got" = "$want" ] && break
  echo "e2e-query: attempt $attempt: clipboard holds: $got" >&2
done
[ "$got" = "$want" ] || fail "clipboard holds:
$got
want:
$want"
echo "e2e-query: ok"
