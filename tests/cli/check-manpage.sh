#!/usr/bin/env bash
# The generated manual page of quorravel-lookup: it renders without a groff
# warning, lists every option that --help shows, and has the sections that
# --help lacks.
#   check-manpage.sh PAGE.1 PROGRAM
set -uo pipefail
page=$1 program=$2
fail() { echo "check-manpage: $*" >&2; exit 1; }
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "groff warns: $warnings"
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" "OUTPUT FORMAT" EXAMPLES "SEE ALSO"; do
  grep -q "^$section\$" <<<"$text" || fail "no section $section"
done
# Every option of --help, as the words that start its lines.
options=$("$program" --help | grep -E '^\s+-' | grep -oE '(^|[ ,])--?[A-Za-z0-9][A-Za-z0-9-]*' | tr -d ' ,' | sort -u)
[ -n "$options" ] || fail "no options found in --help"
for option in $options; do
  grep -qE -- "(^|[^A-Za-z0-9-])$option([^A-Za-z0-9-]|\$)" <<<"$text" || fail "the page lacks $option"
done
echo "check-manpage: ok ($(wc -w <<<"$options") options)"
