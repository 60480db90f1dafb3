#!/usr/bin/env bash
# desktop-file-validate fails only on errors; its warnings count as failures too.
#   check-desktop-entry.sh FILE.desktop
set -uo pipefail
out=$(desktop-file-validate "$1")
status=$?
[ -n "$out" ] && echo "$out"
[ "$status" -eq 0 ] && ! grep -q -E 'error|warning' <<<"$out"
