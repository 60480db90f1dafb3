#!/usr/bin/env bash
# The real program in an X server, as a user pastes a book: 1,000,000
# characters put on the clipboard, pasted into the query box with Ctrl+V,
# the query run with Enter, then in the result box Ctrl+A and Ctrl+C; what
# the clipboard then holds must be quorravel-lookup's output for the same
# text, line for line.
#   e2e-paste.sh PROGRAM LOOKUP TABLE      (run under xvfb-run)
set -u
program=$1
lookup=$2
table=$3
fail() { echo "e2e-paste: $*" >&2; exit 1; }
source "$(dirname "$0")/e2e-common.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The text: the table's one-unit keys drawn with a fixed seed, with spaces,
# Latin letters, punctuation and a character above U+FFFF among them.
/usr/bin/python3 - "$table" > "$work/text.txt" <<'PY'
import random, sys
keys = [line[1] for line in open(sys.argv[1], encoding="utf-8") if len(line) > 3 and line[2] == '"']
rng = random.Random(12)
extra = [" ", "x", "，", "。", "7", "\U00020000"]
out = []
units = 0
while units < 1_000_000:
    c = rng.choice(extra) if rng.random() < 0.05 else rng.choice(keys)
    out.append(c)
    units += 2 if ord(c) > 0xFFFF else 1
sys.stdout.write("".join(out))
PY
"$lookup" < "$work/text.txt" > "$work/want.txt" || fail "quorravel-lookup failed"

start_program '^Quorravel' "$program"
trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT
xdotool windowfocus --sync "$wid"
sleep 0.5
xclip -selection clipboard -i < "$work/text.txt"
# The query box at (200, 62) within the window, the result box at (200, 250).
xdotool mousemove --window "$wid" 200 62 click 1
sleep 0.3
xdotool key ctrl+a ctrl+v
sleep 2
xdotool key Return
sleep 3
xdotool mousemove --window "$wid" 200 250 click 1
sleep 0.5
xdotool key ctrl+a ctrl+c
sleep 2
timeout 60 xclip -o -selection clipboard > "$work/got.txt" || fail "the clipboard could not be read"

wanted=$(wc -l < "$work/want.txt")
got=$(wc -l < "$work/got.txt")
[ "$wanted" -ge 1000000 ] || fail "quorravel-lookup gave only $wanted lines"
cmp -s "$work/want.txt" "$work/got.txt" ||
  fail "the result box's $got lines differ from quorravel-lookup's $wanted lines; first difference: $(cmp "$work/want.txt" "$work/got.txt" | head -1)"
echo "e2e-paste: ok ($got lines)"
