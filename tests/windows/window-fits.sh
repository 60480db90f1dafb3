#!/usr/bin/env bash
# window_fit_check.exe (the real window in-process, measured with its own
# fonts) under Wine at 96, 120, 144 and 192 dpi, set as Windows keeps it
# (HKCU\Control Panel\Desktop LogPixels) in a prefix of its own.
#   window-fits.sh WINDOW_FIT_CHECK.EXE WORKDIR
# Run under xvfb-run, on a screen large enough for the window at 192 dpi.
set -u
check=$1 work=$2
mkdir -p "$work" && work=$(cd "$work" && pwd)
export WINEPREFIX="$work/wine-dpi" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
mkdir -p "$WINEPREFIX"
wineserver -p
trap 'wineserver -k >/dev/null 2>&1' EXIT
wine cmd /c exit </dev/null >/dev/null 2>&1
failures=0
for dpi in 96 120 144 192; do
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  out=$(timeout 120 wine "$check" </dev/null 2>&1)
  status=$?
  out=$(tr -d '\r' <<<"$out")
  printf '%s\n' "$out"
  grep -q "^dpi $dpi\$" <<<"$out" || { echo "FAIL: the window did not run at $dpi dpi" >&2; failures=$((failures + 1)); }
  [ "$status" = 0 ] || failures=$((failures + 1))
done
[ "$failures" = 0 ] || exit 1
echo "window-fits: every text fits at 96, 120, 144 and 192 dpi"
