# Sourced by the scripts that drive the real quorravel.exe under Wine: the
# result helpers, the prefix's start (its server and background services
# started once, stopped on exit) and starting and stopping the window.
# Needs WINEPREFIX exported and `exe` set by the caller.
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

wineserver -p
trap 'wineserver -k >/dev/null 2>&1' EXIT
wine cmd /c exit </dev/null >/dev/null 2>&1

pid='' wid=''
# Starts quorravel.exe and focuses its window; fails when none shows.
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
# Alt+F4 to the focused window; true once the program has ended, else a
# failure and the program stopped.
close_by_alt_f4() {
  xdotool key --delay 150 alt+F4
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "Alt+F4 left the window open"
    stop
    return 1
  fi
  wait "$pid" || true
}
