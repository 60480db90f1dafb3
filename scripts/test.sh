#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure --parallel 2
# The Windows programs, cross-built with mingw-w64 and tested under Wine.
"$root/scripts/test-windows.sh"
# The core and quorravel-lookup again under ASan/UBSan, and the lookup fuzzer.
"$root/scripts/test-sanitizers.sh"
