#!/usr/bin/env bash
# Times quorravel-lookup against pinyin-pro (npm), the fastest JavaScript
# pinyin library, on the same 1,000,000-character UTF-8 text: wall time and
# peak memory of each whole process from /usr/bin/time -v, runs alternating.
#
#   bash bench/compare-pinyin-pro.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR (default build/) is a configured build tree with the benchmarks on;
# the script builds quorravel-lookup and make_bench_text there. pinyin-pro is
# installed into a scratch folder under /tmp, never into the project. Needs
# node and npm. Prints figures only; it judges nothing.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-3}
scratch=${QUORRAVEL_SCRATCH:-/tmp/quorravel-pinyin-pro}

for tool in node npm /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "compare-pinyin-pro: $tool is missing" >&2; exit 1; }
done
cmake --build "$build" --parallel 2 --target quorravel-lookup make_bench_text >/dev/null
lookup="$build/src/cli/quorravel-lookup"

mkdir -p "$scratch"
if [ ! -d "$scratch/node_modules/pinyin-pro" ]; then
  (cd "$scratch" && npm init -y >/dev/null && npm install --no-audit --no-fund pinyin-pro@3 >/dev/null)
fi
version=$(node -p "require('$scratch/node_modules/pinyin-pro/package.json').version")

# Per character, every reading, one line each: what quorravel-lookup gives.
cat > "$scratch/per-char.js" <<'JS'
const { pinyin } = require('pinyin-pro');
const fs = require('fs');
const text = fs.readFileSync(process.argv[2], 'utf8');
let out = '';
for (const ch of text) {
  out += ch + '\t' + pinyin(ch, { multiple: true, type: 'array' }).join(',') + '\n';
  if (out.length >= 65536) { fs.writeSync(1, out); out = ''; }
}
fs.writeSync(1, out);
JS
# The library's own fast path for reference: the whole text in one call, one
# reading per character chosen from context.
cat > "$scratch/whole-text.js" <<'JS'
const { pinyin } = require('pinyin-pro');
const fs = require('fs');
const text = fs.readFileSync(process.argv[2], 'utf8');
fs.writeSync(1, pinyin(text, { type: 'array' }).join('\n') + '\n');
JS

text="$scratch/text-1m.txt"
"$build/bench/make_bench_text" 1000000 "$text"

# Runs one command with stdin and stdout given; prints "wall_seconds peak_kib".
measure() {
  local in=$1 out=$2; shift 2
  local report="$scratch/time.txt"
  /usr/bin/time -v -o "$report" "$@" <"$in" >"$out"
  awk -F': ' '
    /Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i] }
    /Maximum resident set size/ { kib = $2 }
    END { printf "%.3f %d\n", s, kib }' "$report"
}

declare -A wall rss
names=(quorravel-lookup pinyin-pro-per-char pinyin-pro-whole-text)
for ((r = 1; r <= runs; r++)); do
  for name in "${names[@]}"; do
    case $name in
      quorravel-lookup) read -r w m < <(measure "$text" "$scratch/out-$name.txt" "$lookup") ;;
      pinyin-pro-per-char) read -r w m < <(measure /dev/null "$scratch/out-$name.txt" node "$scratch/per-char.js" "$text") ;;
      pinyin-pro-whole-text) read -r w m < <(measure /dev/null "$scratch/out-$name.txt" node "$scratch/whole-text.js" "$text") ;;
    esac
    wall[$name]+="$w "
    rss[$name]+="$m "
  done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "text: 1,000,000 characters, $(wc -c <"$text") bytes of UTF-8; $runs runs each, alternating; pinyin-pro $version, node $(node --version)"
echo "output lines (each line break in the text adds lines to pinyin-pro's): $(for n in "${names[@]}"; do printf '%s %s  ' "$n" "$(wc -l <"$scratch/out-$n.txt")"; done)"
printf '%-24s %12s %14s   %s\n' program "wall (median)" "peak RSS (MiB)" "every run's wall seconds"
for name in "${names[@]}"; do
  w=$(echo "${wall[$name]}" | median)
  m=$(echo "${rss[$name]}" | median)
  printf '%-24s %11.3fs %14.1f   %s\n' "$name" "$w" "$(awk -v k="$m" 'BEGIN { print k / 1024 }')" "${wall[$name]}"
done
base=$(echo "${wall[quorravel-lookup]}" | median)
for name in pinyin-pro-per-char pinyin-pro-whole-text; do
  other=$(echo "${wall[$name]}" | median)
  awk -v a="$other" -v b="$base" -v n="$name" 'BEGIN { if (b > 0) printf "%s / quorravel-lookup wall time: %.1f\n", n, a / b }'
done
