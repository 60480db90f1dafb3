#!/usr/bin/env bash
# The real program in an X server: it starts into one window with its title
# and its fixed client size, and Enter right after start (the focus is on the
# exit button) ends it with exit status 0.
#   e2e-start.sh PROGRAM      (run under xvfb-run)
set -u
program=$1
fail() { echo "e2e-start: $*" >&2; exit 1; }
source "$(dirname "$0")/e2e-common.sh"

# The toolkit's own options do nothing: the program takes no command line.
start_program '^Quorravel1\.0\.20131129$' "$program" -qwindowtitle Other -qwindowgeometry 100x100+0+0 -reverse

eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" = 409 ] && [ "$HEIGHT" = 508 ] || fail "window is ${WIDTH}x${HEIGHT}, want 409x508"
hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
grep -q 'minimum size: 409 by 508' <<<"$hints" && grep -q 'maximum size: 409 by 508' <<<"$hints" ||
  fail "the size is not fixed: $hints"

xdotool windowfocus --sync "$wid"
sleep 0.5
xdotool key --clearmodifiers Return
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Enter did not end the program"
wait "$pid"
status=$?
trap - EXIT
[ "$status" = 0 ] || fail "exit status $status, want 0"
echo "e2e-start: ok"
