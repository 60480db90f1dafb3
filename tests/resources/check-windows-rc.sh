#!/usr/bin/env bash
# Compiles quorravel.rc with the MinGW resource compiler and reads the result
# back: the icon group MAINICON with its nine images, the manifest as
# resource 1 of type 24 (RT_MANIFEST), and the version block, compared whole.
#   check-windows-rc.sh RESOURCES_DIR TEST_DIR
set -euo pipefail
res=$1/windows
here=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

x86_64-w64-mingw32-windres --preprocessor=cpp --preprocessor-arg="-I$here/winstub" \
  -I "$res" -i "$res/quorravel.rc" -O res -o "$tmp/quorravel.res"
x86_64-w64-mingw32-windres -i "$tmp/quorravel.res" -O rc -o "$tmp/back.rc"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

grep -q '^"MAINICON" 14 ' "$tmp/back.rc" || fail "no icon group MAINICON"
grep -q 'Has 9 elements' "$tmp/back.rc" || fail "MAINICON does not hold nine images"
grep -q '^1 24 ' "$tmp/back.rc" || fail "no manifest as resource 1 of type 24"
grep -q 'requestedExecutionLevel level=""asInvoker""' "$tmp/back.rc" \
  || fail "resource 1 of type 24 is not quorravel.manifest"

# The version block as the compiler stored it, from its head to its last END.
sed -n '/^1 VERSIONINFO/,/^END/p' "$tmp/back.rc" > "$tmp/version.rc"
diff -u "$here/expected-versioninfo.rc" "$tmp/version.rc" || fail "the version block differs"

[ "$failures" -eq 0 ] || exit 1
echo "windows rc: icon, manifest and version block as expected"
