#!/usr/bin/env bash
# The real quorravel.exe under Wine in an X server, driven through XTEST and
# read back through the clipboard: title and client size, Enter at start ends
# it with status 0 and Esc does not, the default query's twelve lines as the
# Linux program gives them, the first key press in the query box making 查询
# the default, a 10,000-character paste giving quorravel-lookup.exe's lines,
# and both web buttons handing their exact addresses to the desktop's browser.
#   window-under-wine.sh QUORRAVEL.EXE QUORRAVEL-LOOKUP.EXE WORKDIR [SCREENSHOT.png]
# Run under xvfb-run. The Wine prefix lives in WORKDIR, started once for all
# checks (its background services need this X server for the clipboard).
set -u
exe=$1 lookup=$2 work=$3 screenshot=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work" && work=$(cd "$work" && pwd)
export WINEPREFIX="$work/wine-gui" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
export QUORRAVEL_BROWSER_LOG="$work/browser.log"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

wineserver -p
trap 'wineserver -k >/dev/null 2>&1' EXIT
wine cmd /c exit </dev/null >/dev/null 2>&1
# The desktop's browser is our recorder.
wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$here/fake-browser.sh" /f >/dev/null 2>&1

pid='' wid=''
start() {
  wine "$exe" </dev/null >/dev/null 2>&1 &
  pid=$!
  wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quorravel1\.0\.20131129$' | head -n 1)
  [ -n "$wid" ] || { fail "no window titled Quorravel1.0.20131129"; return 1; }
  xdotool windowfocus --sync "$wid"
  sleep 1
}
stop() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}
# Sets status to the exit status if the program ends within $1 tenths of a
# second (default 100), else to "running".
status_after() {
  status=running
  for _ in $(seq "${1:-100}"); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      status=$?
      return
    fi
    sleep 0.1
  done
}
keys() { xdotool key --delay 150 "$@"; sleep 0.5; }
# The result box's text, through the clipboard (the focus must be on it).
copy_result() {
  printf 'nothing copied' | xclip -selection clipboard >/dev/null 2>&1
  keys ctrl+a ctrl+c
  timeout 10 xclip -o -selection clipboard
}
lines_of() { printf '%s' "$1" | wine "$lookup" 2>/dev/null | tr -d '\r'; }

# 1. The window: title, client size; Enter right after start ends it with status 0.
if start; then
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [ "$WIDTH" = 409 ] && [ "$HEIGHT" = 508 ] && ok "client area 409x508" || fail "client area ${WIDTH}x${HEIGHT}"
  keys Return
  status_after
  [ "$status" = 0 ] && ok "Enter at start ends the program with status 0" || fail "Enter at start: $status"
fi

# 2. Esc does nothing; the first Enter in the query box runs no search but
# makes 查询 the default; the next Enter lists the default query's lines.
if start; then
  keys Escape
  status_after 30
  [ "$status" = running ] && ok "Esc leaves the window open" || fail "Esc ended the program"
  keys Tab Tab Tab Tab            # Button2, PageControl1, Memo_Info, ComboBox1
  keys Return                     # first key press in the query box
  keys shift+Tab                  # Memo_Info
  got=$(copy_result)
  [ "$got" = 'nothing copied' ] && ok "the first Enter ran no search" || fail "the first Enter searched: $got"
  keys Tab Return                 # back to ComboBox1, search
  if [ -n "$screenshot" ]; then import -window "$wid" "$screenshot"; fi
  keys shift+Tab                  # to Memo_Info
  got=$(copy_result)
  want=$(lines_of 钓鱼岛是中国的领土和主权)
  [ "$(printf '%s\n' "$want" | wc -l)" = 12 ] || fail "quorravel-lookup gave no twelve lines"
  [ "$got" = "$want" ] && ok "the default query's twelve lines" || fail "default query gave:
$got"

  # 3. A 10,000-character paste through the clipboard, then Enter.
  python3 - "$work/paste.txt" <<'PY'
import sys
# Common characters, a few Latin letters, digits, punctuation and spaces, repeated.
base = "中国人民的语言文字是世界上最古老的文字之一汉字有形音义三个要素Quorravel 2024，。“”《》"
text = (base * (10000 // len(base) + 1))[:10000]
open(sys.argv[1], "w", encoding="utf-8").write(text)
PY
  xclip -selection clipboard <"$work/paste.txt" >/dev/null 2>&1
  keys Tab ctrl+v Return shift+Tab    # Tab selects the old text; the paste replaces it
  got=$(copy_result)
  want=$(wine "$lookup" <"$work/paste.txt" 2>/dev/null | tr -d '\r')
  [ "$(printf '%s\n' "$got" | wc -l)" = 10000 ] && [ "$got" = "$want" ] &&
    ok "a 10,000-character paste gives quorravel-lookup.exe's lines" ||
    fail "the 10,000-character paste gave $(printf '%s\n' "$got" | wc -l) lines, not quorravel-lookup.exe's"
  stop
fi

# 4. The web buttons hand their exact addresses to the browser.
rm -f "$QUORRAVEL_BROWSER_LOG"
if start; then
  keys Tab space                  # Button2
  keys shift+Tab shift+Tab space  # Button1, then back round to Button4
  for _ in $(seq 50); do [ "$(wc -l <"$QUORRAVEL_BROWSER_LOG" 2>/dev/null)" = 2 ] && break; sleep 0.2; done
  want=$(printf '%s\n%s' "http://hanzi.example/?qq=Brelvantis1.0.20131129" "http://hanzi.example/data/?qq=Brelvantis1.0.20131129")
  got=$(cat "$QUORRAVEL_BROWSER_LOG" 2>/dev/null)
  [ "$got" = "$want" ] && ok "both web buttons hand over their addresses" || fail "the browser got:
$got"
  stop
fi

[ "$failures" = 0 ] || exit 1
echo "window-under-wine: all passed"
