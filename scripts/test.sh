#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure --parallel 2 -LE '^package$'
# The Debian package: built in its own tree, lintian, then installed, used from
# /usr and purged (as root or through sudo; otherwise skipped, with the reason
# in the output, which is why it is shown in full).
ctest --test-dir "$root/build" --verbose -L '^package$'
# The Windows programs, cross-built with mingw-w64 and tested under Wine.
"$root/scripts/test-windows.sh"
# The core and quorravel-lookup again under ASan/UBSan, and the lookup fuzzer.
"$root/scripts/test-sanitizers.sh"
