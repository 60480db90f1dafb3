#!/usr/bin/env bash
# Times quorravel-lookup's outputs side by side on the benchmark text of
# 1,000,000 characters (make_bench_text, fixed seed): the default lines, the
# whole-character lines, and the word-list formats. Wall time and peak memory
# of each whole process from /usr/bin/time -v, median of RUNS runs, the
# commands alternating. Prints figures only; it judges nothing.
#
#   bash bench/word-lists.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR (default build/) is a configured build tree with the benchmarks on.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-5}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

command -v /usr/bin/time >/dev/null || { echo "word-lists: /usr/bin/time is missing (Debian: time)" >&2; exit 1; }
cmake --build "$build" --parallel 2 --target quorravel-lookup make_bench_text >/dev/null
lookup="$build/src/cli/quorravel-lookup"
text="$scratch/text-1m.txt"
"$build/bench/make_bench_text" 1000000 "$text" >/dev/null

names=(default by-character tsv tsv-strokes csv-unique-count-strokes csv-unique-count-pinyin-numbers csv-unique-radical-words json json-zhuyin html)
args_of() {
  case $1 in
    default) ;;
    by-character) echo --by-character ;;
    tsv) echo --format=tsv ;;
    tsv-strokes) echo --format=tsv --sort=strokes ;;
    csv-unique-count-strokes) echo --format=csv --unique --count --sort=strokes ;;
    csv-unique-count-pinyin-numbers) echo --format=csv --unique --count --sort=pinyin --tone=numbers ;;
    csv-unique-radical-words) echo --format=csv --unique --columns=character,reading,radical,residual,words ;;
    json) echo --format=json ;;
    json-zhuyin) echo --format=json --tone=zhuyin ;;
    html) echo --format=html ;;
  esac
}

# Prints "wall_seconds peak_kib output_bytes" for one run.
measure() {
  local report="$scratch/time.txt" out="$scratch/out"
  # shellcheck disable=SC2046
  /usr/bin/time -v -o "$report" "$lookup" $(args_of "$1") <"$text" >"$out"
  awk -F': ' -v bytes="$(wc -c <"$out")" '
    /Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i] }
    /Maximum resident set size/ { kib = $2 }
    END { printf "%.3f %d %d\n", s, kib, bytes }' "$report"
}

declare -A wall rss size
for ((r = 1; r <= runs; r++)); do
  for name in "${names[@]}"; do
    read -r w m b < <(measure "$name")
    wall[$name]+="$w "
    rss[$name]+="$m "
    size[$name]=$b
  done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "text: 1,000,000 characters, $(wc -c <"$text") bytes of UTF-8, on standard input; $runs runs each, alternating"
printf '%-32s %-62s %10s %10s %12s\n' output options "wall (s)" "peak MiB" "output MiB"
for name in "${names[@]}"; do
  printf '%-32s %-62s %10.3f %10.1f %12.1f\n' "$name" "$(args_of "$name")" "$(echo "${wall[$name]}" | median)" \
    "$(awk -v k="$(echo "${rss[$name]}" | median)" 'BEGIN { print k / 1024 }')" \
    "$(awk -v b="${size[$name]}" 'BEGIN { print b / 1048576 }')"
done
