#!/usr/bin/env bash
# The real quorravel.exe under Wine in an X server, driven through XTEST and
# read back through the clipboard: title and client size, Enter at start ends
# it with status 0 and Esc does not, the default query's twelve lines as the
# Linux program gives them, copied twice and in part with the box kept as it
# was, the first key press in the query box making 查询
# the default, a 10,000-character paste giving quorravel-lookup.exe's lines,
# a pasted text keeping its line breaks, a double click emptying the query
# box as one step Ctrl+Z takes back, keys typed during a 1,000,000-
# character query kept (a repeated Enter dropped), Alt+F4 during a long query
# closing the window after it, Ctrl+Tab and the strip's arrows switching
# pages (read from outside by window_probe.exe), both web buttons handing
# their exact addresses to the desktop's browser, and without a browser the
# message window whose address Ctrl+C copies.
#   window-under-wine.sh QUORRAVEL.EXE QUORRAVEL-LOOKUP.EXE WINDOW_PROBE.EXE WORKDIR [SCREENSHOT.png]
# Run under xvfb-run. The Wine prefix lives in WORKDIR, started once for all
# checks (its background services need this X server for the clipboard).
set -u
exe=$1 lookup=$2 probe=$3 work=$4 screenshot=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work" && work=$(cd "$work" && pwd)
export WINEPREFIX="$work/wine-gui" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
export QUORRAVEL_BROWSER_LOG="$work/browser.log"

. "$here/wine-window.sh"
# The desktop's browser is our recorder.
wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$here/fake-browser.sh" /f >/dev/null 2>&1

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
probe_text() {  # the text of the visible window of class $1, as the probe reads it from outside
  wine "$probe" 'Quorravel1.0.20131129' 2>/dev/null | tr -d '\r' | awk -F'\t' -v class="$1" '$1 == "window" && $2 == class && $3 == 1 { print $12; exit }'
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
  # Copying leaves the box as it was: Ctrl+A, Ctrl+C twice, then a part.
  box=$(printf '%s\n' "$want" | awk '{ gsub(/\t/, "\\t"); printf "%s\\n", $0 }')  # as the probe writes TAB and LF
  [ "$(probe_text Scintilla)" = "$box" ] && ok "the box holds the lines after the first copy" ||
    fail "after the first copy the box holds: $(probe_text Scintilla)"
  got=$(copy_result)
  [ "$got" = "$want" ] && [ "$(probe_text Scintilla)" = "$box" ] && ok "a second copy copies the lines again and keeps them" ||
    fail "the second copy gave: $got; the box holds: $(probe_text Scintilla)"
  keys ctrl+End shift+Up ctrl+c
  got=$(timeout 10 xclip -o -selection clipboard)
  [ "$got" = "$(printf '%s\n' "$want" | tail -n 1)" ] && [ "$(probe_text Scintilla)" = "$box" ] &&
    ok "a copied part stays in the box" || fail "the part copied: $got; the box holds: $(probe_text Scintilla)"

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

# 4. A pasted text keeps its line breaks: the query box holds it whole and
# the result has a line for every code unit, as quorravel-lookup.exe gives;
# a double click empties the box, undoably.
# (Wine's X clipboard turns a lone LF into CR LF; CR LF and a lone CR pass.)
if start; then
  printf '中\r\n国\r人民\r\n。' >"$work/lines.txt"
  xclip -selection clipboard <"$work/lines.txt" >/dev/null 2>&1
  keys Tab Tab Tab Tab ctrl+v       # to ComboBox1, its text selected; the paste replaces it
  got=$(probe_text Edit)
  [ "$got" = '中\r\n国\r人民\r\n。' ] && ok "the query box holds the pasted lines whole" ||
    fail "the query box holds: $got"
  # A double click empties the box as one step that Ctrl+Z takes back; a
  # second double click on the empty box keeps that undo.
  read -r x y < <(wine "$probe" 'Quorravel1.0.20131129' 2>/dev/null | tr -d '\r' |
    awk -F'\t' '$1 == "window" && $2 == "Edit" && $3 == 1 { print int($4 + $6 / 2), int($5 + $7 / 2); exit }')
  xdotool mousemove --window "$wid" "${x:-0}" "${y:-0}" click --repeat 2 --delay 80 1
  sleep 0.5
  emptied=$(probe_text Edit)
  xdotool click --repeat 2 --delay 80 1
  sleep 0.5
  keys ctrl+z
  got=$(probe_text Edit)
  [ -z "$emptied" ] && [ "$got" = '中\r\n国\r人民\r\n。' ] && ok "a double click empties the query box and Ctrl+Z brings its text back" ||
    fail "the double click left: $emptied; after Ctrl+Z the box holds: $got"
  keys Return shift+Tab
  got=$(copy_result)
  want=$(wine "$lookup" <"$work/lines.txt" 2>/dev/null | tr -d '\r')
  [ "$(printf '%s\n' "$want" | wc -l)" = 10 ] || fail "quorravel-lookup.exe gave no ten lines"
  [ "$got" = "$want" ] && ok "a pasted text with line breaks gives quorravel-lookup.exe's lines" ||
    fail "the pasted lines gave:
$got"

  # 5. Keys typed during a 1,000,000-character query are kept, in order;
  # the Enter among them does not run the query again.
  python3 - "$work/million.txt" <<'PY'
import random, sys
random.seed(18)
base = "中国人民的语言文字是世界上最古老的文字之一汉字有形音义三个要素"
open(sys.argv[1], "w", encoding="utf-8").write("".join(random.choice(base) for _ in range(1000000)))
PY
  xclip -selection clipboard <"$work/million.txt" >/dev/null 2>&1
  keys Tab ctrl+v                   # ComboBox1 again, its text selected
  sleep 2
  xdotool key --delay 40 Return a Return b c
  sleep 8
  got=$(probe_text Edit)
  [ "${#got}" = 1000003 ] && [ "${got: -3}" = abc ] && ok "keys typed during a 1,000,000-character query are kept" ||
    fail "after the query the box holds ${#got} characters ending in ${got: -5}"
  keys shift+Tab ctrl+End shift+Up ctrl+c
  got=$(timeout 10 xclip -o -selection clipboard)
  want=$(tail -c 3 "$work/million.txt" | wine "$lookup" 2>/dev/null | tr -d '\r')
  [ "$got" = "$want" ] && ok "the Enter typed during the query ran no second query" ||
    fail "the result's last line is $got, not $want"
  keys Tab Return                   # the typed text, queried now
  sleep 5
  keys shift+Tab ctrl+End shift+Up shift+Up shift+Up ctrl+c
  got=$(timeout 10 xclip -o -selection clipboard)
  [ "$got" = "$(lines_of abc)" ] && ok "the next Enter queries the typed text" || fail "the last lines are:
$got"

  # 6. Alt+F4 during a long query closes the window once the query ends.
  keys Tab
  xdotool key --delay 40 Return alt+F4
  status_after 200
  [ "$status" = 0 ] && ok "Alt+F4 during a long query closes the window after it" ||
    fail "Alt+F4 during a long query: $status"
  stop
fi

# 7. Ctrl+Tab and Ctrl+Shift+Tab switch pages, from any control; the arrows
# on the focused strip too.
page_shown() {  # 关于 when the About page's labels show, 生字表 when its list does, else 查询
  # The probe is asked again where it found no window at all (a start of
  # Wine's that failed), so that a failed probe never reads as the 查询 page.
  local windows='' try
  for try in 1 2 3; do
    windows=$(wine "$probe" 'Quorravel1.0.20131129' 2>/dev/null | tr -d '\r')
    printf '%s\n' "$windows" | grep -q '^window' && break
    sleep 0.5
  done
  printf '%s\n' "$windows" |
    awk -F'\t' '$1 == "window" && $3 == 1 && $2 == "Static" && $12 ~ /获取新版/ { about = 1 }
                 $1 == "window" && $3 == 1 && $2 == "SysListView32" { list = 1 }
                 END { print about ? "关于" : list ? "生字表" : "查询" }'
}
if start; then
  walked=''
  for key in ctrl+Tab ctrl+Tab ctrl+shift+Tab Tab ctrl+Tab; do
    keys "$key"
    walked="$walked $(page_shown)"
  done
  keys Tab                          # from Button2 to the strip
  for key in Left Right Right; do
    keys "$key"
    walked="$walked $(page_shown)"
  done
  [ "$walked" = " 生字表 关于 生字表 生字表 关于 生字表 关于 关于" ] && ok "Ctrl+Tab, Ctrl+Shift+Tab and the strip's arrows switch pages" ||
    fail "the pages shown:$walked"
  stop
fi

# 8. The web buttons hand their exact addresses to the browser.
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

# 9. Without a browser (no handler for http), the window says so in a
# message window of its own: the Chinese text, the address selected in a
# read-only field, copied by Ctrl+C; Enter closes it and the window stays.
wine reg export 'HKCR\http' "$work/http.reg" /y >/dev/null 2>&1
wine reg delete 'HKCR\http' /f >/dev/null 2>&1
if start; then
  keys Tab space                  # Button2
  message=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorravel$' | head -n 1)
  if [ -n "$message" ]; then
    # No window manager here gives the new window the keyboard: as one would.
    xdotool windowfocus --sync "$message"
    sleep 0.5
    controls=$(wine "$probe" 'Quorravel' 2>/dev/null | tr -d '\r')
    grep -q $'^window\tStatic\t1\t.*\t无法打开网页。请将以下地址复制到浏览器中打开：$' <<<"$controls" &&
      ok "the message says that the page cannot be opened" || fail "the message window holds:
$controls"
    printf 'nothing copied' | xclip -selection clipboard >/dev/null 2>&1
    keys ctrl+c
    got=$(timeout 10 xclip -o -selection clipboard)
    [ "$got" = "http://hanzi.example/?qq=Brelvantis1.0.20131129" ] && ok "Ctrl+C copies the address at once" ||
      fail "Ctrl+C in the message copied: $got"
    keys Return
    sleep 1
    # Read from Windows' side: Wine may unmap the X window only at the next event.
    shown=$(wine "$probe" 'Quorravel' 2>/dev/null | tr -d '\r' | awk -F'\t' '$1 == "window" && $3 == 1')
    [ -z "$shown" ] && ok "Enter closes the message" || fail "the message stays after Enter:
$shown"
    status_after 10
    [ "$status" = running ] && ok "the window stays open after the message" || fail "the window ended: $status"
  else
    fail "no message window when the page cannot be opened"
  fi
  stop
fi

wine reg import "$work/http.reg" >/dev/null 2>&1  # the handler back, for the next run

[ "$failures" = 0 ] || exit 1
echo "window-under-wine: all passed"
