#!/usr/bin/env bash
# lintian on the built package: every tag is shown (pedantic and informational
# ones too); an error or a warning fails the check. A warning that has to stay
# gets an override in the package and a line in the README saying why.
#   check-lintian.sh PACKAGE_BUILD_DIR
set -uo pipefail
deb=$(ls "$1"/quorravel_*.deb)
echo "check-lintian: $deb ($(stat -c %s "$deb") bytes)"
out=$(lintian --pedantic --display-info --display-experimental --fail-on error,warning "$deb" 2>&1)
status=$?
grep -v 'running with root privileges is not recommended' <<<"$out" || true
[ $status -eq 0 ] || { echo "check-lintian: lintian found errors or warnings" >&2; exit 1; }
echo "check-lintian: no errors, no warnings"
homepage=$(dpkg-deb -f "$deb" Homepage)
[ -n "$homepage" ] || { echo "check-lintian: the package has no Homepage" >&2; exit 1; }
echo "check-lintian: Homepage: $homepage"
