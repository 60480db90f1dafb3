#!/usr/bin/env bash
# Builds the core and command-line tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang) in build-sanitize/, runs them, then runs
# the lookup fuzzer for a bounded time (QUORRAVEL_FUZZ_SECONDS, default 60).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-sanitize"
fuzz_seconds=${QUORRAVEL_FUZZ_SECONDS:-60}
"$root/scripts/install-deps.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DQUORRAVEL_BUILD_GUI=OFF -DQUORRAVEL_BUILD_BENCH=OFF \
  -DQUORRAVEL_SANITIZE=ON -DQUORRAVEL_FUZZ=ON
cmake --build "$build" --parallel 2 --target core_tests cli_tests quorravel-lookup lookup_fuzzer

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir "$build" -L '^(core|cli)$' --output-on-failure --parallel 2

corpus="$build/fuzz-corpus"
mkdir -p "$corpus"
echo "test-sanitizers: fuzzing the lookup for ${fuzz_seconds} s"
"$build/tests/fuzz/lookup_fuzzer" -max_total_time="$fuzz_seconds" -max_len=1024 -timeout=10 \
  -print_final_stats=1 -dict="$root/tests/fuzz/lookup.dict" "$corpus" "$root/tests/fuzz/seeds"
