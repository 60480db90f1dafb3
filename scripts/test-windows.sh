#!/usr/bin/env bash
# Cross-builds the Windows programs (scripts/build-windows.sh) and runs their
# tests: the core's tests built with mingw-w64 and quorravel-lookup.exe end to
# end, under Wine (64-bit only) in a fresh prefix inside build-windows/, plus
# the checks of the .exe files themselves. The Linux build's quorravel-lookup,
# when built, is what the .exe's output is compared with.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-windows"
"$root/scripts/build-windows.sh" -DQUORRAVEL_REFERENCE_LOOKUP="$root/build/src/cli/quorravel-lookup" "$@"

export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
# Wine's server and background services start before the first test, with
# their streams on /dev/null: started by a test, they would inherit its pipes
# and ctest would wait for them long after the test ended.
started=$(date +%s.%N)
wineserver -p
trap 'wineserver -k || true' EXIT
wine cmd /c exit </dev/null >/dev/null 2>&1
echo "test-windows: Wine prefix ready in $(awk "BEGIN { printf \"%.1f\", $(date +%s.%N) - $started }") s"
ctest --test-dir "$build" --output-on-failure --parallel 2

echo "test-windows: $(ls "$build"/quorravel-*-windows-x86_64.zip) checked (WindowsExe.PackageForWindowsUsers)"
echo "test-windows: $(ls "$build"/quorravel-*-x64.msi) installed, upgraded and removed under Wine (WindowsExe.InstallerUnderWine)"
