#!/usr/bin/env bash
# The real program in an X server, as a teacher makes a 生字表: a lesson
# pasted into the query box, the tab strip reached with Tab and the next page
# chosen with the Right arrow, Alt+C; the clipboard then holds what
# quorravel-lookup --format=tsv --unique --count --sort=strokes writes for the
# lesson with the list's columns under their Chinese headers. Then Alt+S, a file name typed into the save dialog and Enter: the
# file holds quorravel-lookup's tsv too.
# With SCREENSHOT-PREFIX, PREFIX-96.png and PREFIX-144.png show the page at
# 96 dpi and at 144 dpi (a scale of 1.5).
#   e2e-word-list.sh PROGRAM LOOKUP [SCREENSHOT-PREFIX]      (run under xvfb-run)
set -u
program=$1
lookup=$2
screenshot=${3:-}
fail() { echo "e2e-word-list: $*" >&2; exit 1; }
source "$(dirname "$0")/e2e-common.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A lesson with what a paste brings along: punctuation, line breaks, a
# repeated character, a Latin letter and a character above U+FFFF.
printf '%s\n%s\n%s' '床前明月光，疑是地上霜。' '举头望明月，低头思故乡。' \
  '小明说：“我会写乐字，也会读音乐的乐。” A 𠀀' > "$work/lesson.txt"
"$lookup" --format=tsv --unique --count --sort=strokes --header=zh \
  --columns=character,strokes,reading,readings,count --file "$work/lesson.txt" > "$work/want.tsv" \
  || fail "quorravel-lookup failed"

start_program '^Quorravel' "$program"
trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT
xdotool windowfocus --sync "$wid"
sleep 0.5
xclip -selection clipboard -i < "$work/lesson.txt"
# The query box at (200, 62) within the window: emptied with a double click.
xdotool mousemove --window "$wid" 200 62 click --repeat 2 --delay 100 1
sleep 0.3
xdotool key ctrl+v
sleep 0.5
# From the query box: Shift+Tab twice (the result box, then the tab strip),
# then the next page.
xdotool key shift+Tab shift+Tab
sleep 0.3
xdotool key Right
sleep 0.5
xdotool key alt+c
sleep 0.8
timeout 10 xclip -o -selection clipboard > "$work/got.tsv"
cmp -s "$work/got.tsv" "$work/want.tsv" || fail "clipboard holds:
$(head -5 "$work/got.tsv")
want:
$(head -5 "$work/want.tsv")"

xdotool key alt+s
sleep 1.5
xdotool key ctrl+a
xdotool type --delay 20 "$work/saved.tsv"
xdotool key Return
for _ in $(seq 50); do [ -f "$work/saved.tsv" ] && break; sleep 0.1; done
cmp -s "$work/saved.tsv" "$work/want.tsv" || fail "the saved file differs from quorravel-lookup's tsv"
ls -A "$work" | grep -q '^\.quorravel-' && fail "a temporary file was left"

if [ -n "$screenshot" ]; then
  # The page with the defaults, at each scale, in a window of its own.
  for dpi in 96 144; do
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    sleep 1  # the X server may reset once its last client has gone
    scale=1
    [ "$dpi" = 144 ] && scale=1.5
    QT_SCALE_FACTOR=$scale start_program '^Quorravel' "$program"
    xdotool windowfocus --sync "$wid"
    sleep 0.5
    xclip -selection clipboard -i < "$work/lesson.txt"
    xdotool key Tab Tab Tab Tab ctrl+a ctrl+v
    sleep 0.3
    xdotool key shift+Tab shift+Tab Right
    sleep 0.8
    import -window "$wid" "$screenshot-$dpi.png"
  done
fi
echo "e2e-word-list: ok"
