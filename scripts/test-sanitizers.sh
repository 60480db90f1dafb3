#!/usr/bin/env bash
# Builds the core, command-line and word-list tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang) in build-sanitize/ and runs them, and the
# window's tests likewise (GCC) in build-sanitize-gui/; then
# builds the lookup fuzzer in build-fuzz/ (apart, since its coverage
# instrumentation slows the tests several times) and runs it for a bounded
# time (QUORRAVEL_FUZZ_SECONDS, default 60).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fuzz_seconds=${QUORRAVEL_FUZZ_SECONDS:-60}
"$root/scripts/install-deps.sh"

common=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
        -DQUORRAVEL_BUILD_GUI=OFF -DQUORRAVEL_BUILD_BENCH=OFF -DQUORRAVEL_SANITIZE=ON)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

cmake -S "$root" -B "$root/build-sanitize" "${common[@]}" -DQUORRAVEL_FUZZ=OFF
cmake --build "$root/build-sanitize" --parallel 2 --target core_tests cli_tests words_tests quorravel-lookup
ctest --test-dir "$root/build-sanitize" -L '^(core|cli|words)$' --output-on-failure --parallel 2

# The window's QtTest suites as well (offscreen), in a tree with the GUI.
cmake -S "$root" -B "$root/build-sanitize-gui" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORRAVEL_BUILD_BENCH=OFF -DQUORRAVEL_SANITIZE=ON
cmake --build "$root/build-sanitize-gui" --parallel 2 --target app_vcl_tests app_window_tests app_query_tests \
  app_word_list_page_tests quorravel-lookup
# Not the text boxes' suite: it runs on a real X server, where the system's
# libxkbcommon-x11 reads past a buffer of libxcb's at start (strndup), before
# any of our code runs.
ctest --test-dir "$root/build-sanitize-gui" -L '^app$' -LE e2e -E '^app_textbox_tests$' --output-on-failure --parallel 2

cmake -S "$root" -B "$root/build-fuzz" "${common[@]}" -DQUORRAVEL_FUZZ=ON
cmake --build "$root/build-fuzz" --parallel 2 --target lookup_fuzzer
corpus="$root/build-fuzz/corpus"
mkdir -p "$corpus"
echo "test-sanitizers: fuzzing the lookup for ${fuzz_seconds} s"
"$root/build-fuzz/tests/fuzz/lookup_fuzzer" -max_total_time="$fuzz_seconds" -max_len=1024 -timeout=10 \
  -print_final_stats=1 -dict="$root/tests/fuzz/lookup.dict" "$corpus" "$root/tests/fuzz/seeds"
