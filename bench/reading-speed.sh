#!/usr/bin/env bash
# Readings in context, timed: the whole `quorravel-lookup --format=tsv` process
# (which finds each character's reading in context) against pinyin-pro's array
# mode (one reading per character, from context) on the same 1,000,000
# characters: real text (the zh_CN message catalogs installed here,
# bench/make-real-text.py) and the benchmarks' generated text. Then one line of
# 10 MB of Chinese without punctuation, and the size the word table adds.
#
#   bash bench/reading-speed.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR (default build/) is a configured build tree with the benchmarks
# on. pinyin-pro 3.29.5 is installed into a scratch folder under /tmp, never
# into the project. Needs node and npm. Prints figures only; it judges nothing.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-3}
scratch=${QUORRAVEL_SCRATCH:-/tmp/quorravel-reading-speed}
peer=pinyin-pro@3.29.5

for tool in node npm /usr/bin/time python3; do
  command -v "$tool" >/dev/null || { echo "reading-speed: $tool is missing" >&2; exit 1; }
done
cmake --build "$build" --parallel 2 --target quorravel-lookup make_bench_text >/dev/null
lookup="$build/src/cli/quorravel-lookup"

mkdir -p "$scratch"
if [ ! -d "$scratch/node_modules/pinyin-pro" ]; then
  (cd "$scratch" && npm init -y >/dev/null && npm install --no-audit --no-fund "$peer" >/dev/null)
fi
version=$(node -p "require('$scratch/node_modules/pinyin-pro/package.json').version")
cat > "$scratch/array-mode.js" <<'JS'
const { pinyin } = require('pinyin-pro');
const fs = require('fs');
const text = fs.readFileSync(process.argv[2], 'utf8');
fs.writeSync(1, pinyin(text, { type: 'array', toneSandhi: false }).join('\n') + '\n');
JS

python3 "$root/bench/make-real-text.py" 1000000 "$scratch/real-1m.txt"
"$build/bench/make_bench_text" 1000000 "$scratch/generated-1m.txt"
# 10 MB on one line: the generated text's Chinese characters only.
"$build/bench/make_bench_text" 4000000 "$scratch/generated-4m.txt"
python3 - "$scratch/generated-4m.txt" "$scratch/one-line-10mb.txt" <<'PY'
import sys
text = open(sys.argv[1], encoding="utf-8").read()
han = "".join(c for c in text if "\u4e00" <= c <= "\u9fff")
out = han.encode("utf-8")[:10 * 1000 * 1000]
open(sys.argv[2], "wb").write(out[:len(out) - len(out) % 3])
PY

# Runs one command; prints "wall_seconds cpu_seconds peak_kib".
measure() {
  local out=$1; shift
  local report="$scratch/time.txt"
  /usr/bin/time -f '%e %U %S %M' -o "$report" "$@" >"$out" </dev/null
  awk '{ printf "%.3f %.3f %d\n", $1, $2 + $3, $4 }' "$report"
}
median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "$runs runs each, alternating, medians; pinyin-pro $version, node $(node --version); $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-28s %-22s %9s %9s %10s\n' text program wall cpu "peak MiB"
for text in real-1m generated-1m; do
  declare -A wall=() cpu=() rss=()
  for ((r = 1; r <= runs; r++)); do
    read -r w c m < <(measure "$scratch/out-lookup.tsv" "$lookup" --format=tsv -f "$scratch/$text.txt")
    wall[lookup]+="$w "; cpu[lookup]+="$c "; rss[lookup]+="$m "
    read -r w c m < <(measure "$scratch/out-peer.txt" node "$scratch/array-mode.js" "$scratch/$text.txt")
    wall[peer]+="$w "; cpu[peer]+="$c "; rss[peer]+="$m "
  done
  for name in lookup peer; do
    label=$([ $name = lookup ] && echo "quorravel-lookup tsv" || echo "pinyin-pro array")
    printf '%-28s %-22s %8.3fs %8.3fs %10.1f\n' "$text" "$label" "$(echo "${wall[$name]}" | median)" \
      "$(echo "${cpu[$name]}" | median)" "$(awk -v k="$(echo "${rss[$name]}" | median)" 'BEGIN { print k / 1024 }')"
  done
  awk -v a="$(echo "${wall[peer]}" | median)" -v b="$(echo "${wall[lookup]}" | median)" \
      -v c="$(echo "${cpu[peer]}" | median)" -v d="$(echo "${cpu[lookup]}" | median)" -v t="$text" \
      'BEGIN { if (b > 0 && d > 0) printf "%-28s pinyin-pro / quorravel-lookup: wall %.1f, cpu %.1f\n", t, a / b, c / d }'
done

read -r w c m < <(measure "$scratch/out-one-line.tsv" "$lookup" --format=tsv -f "$scratch/one-line-10mb.txt")
echo "one line of $(wc -c <"$scratch/one-line-10mb.txt") bytes of Chinese: wall ${w}s, cpu ${c}s, peak $(awk -v k="$m" 'BEGIN { printf "%.1f", k / 1024 }') MiB, $(($(wc -l <"$scratch/out-one-line.tsv") - 1)) items"
head -c 999999 "$scratch/one-line-10mb.txt" > "$scratch/one-line-1mb.txt"
read -r w1 c1 m1 < <(measure "$scratch/out-one-line-1.tsv" "$lookup" --format=tsv -f "$scratch/one-line-1mb.txt")
echo "the first 999,999 bytes of it: wall ${w1}s, cpu ${c1}s (linear time: about a tenth)"

words_object=$(find "$build/src/words" -name 'WordsData.cpp.o' | head -1)
echo "word table: data/words.txt $(wc -c <"$root/data/words.txt") bytes; its object $(size -A "$words_object" | awk '/^\.rodata/ { print $2 }') bytes of .rodata; quorravel_words in all $(size -t "$build/src/words/libquorravel_words.a" | awk '/TOTALS/ { print $4 }') bytes; quorravel-lookup $(wc -c <"$lookup") bytes"
