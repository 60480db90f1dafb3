#!/usr/bin/env bash
# Runs the conformance tests' .exe under Wine, in the X server of xvfb-run
# and in a prefix of their own: Wine's desktop belongs to the prefix's server,
# and one started without an X display makes windows that never show. The
# server and its background services start first, with their streams on
# /dev/null, so that ctest does not wait for them after the test.
#   under-wine.sh WINE TESTS.EXE PREFIX      (run under xvfb-run)
set -u
wine=$1 exe=$2
export WINEPREFIX=$3 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
wineserver -p
trap 'wineserver -k >/dev/null 2>&1' EXIT
"$wine" cmd /c exit </dev/null >/dev/null 2>&1
"$wine" "$exe" </dev/null
