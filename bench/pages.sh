#!/usr/bin/env bash
# The printed pages' figures: the text page of the 1,000,000-character
# benchmark text (make_bench_text, fixed seed), the 字帖 and the 生字表 of
# 3,500 common characters (bench/common-hanzi.txt), wall time and peak memory
# of each whole process from /usr/bin/time -v, median of RUNS runs; then how
# many characters the text page marks "check this" on the real prose of
# bench/reading. Prints figures only; it judges nothing.
#
#   bash bench/pages.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-3}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

command -v /usr/bin/time >/dev/null || { echo "pages: /usr/bin/time is missing (Debian: time)" >&2; exit 1; }
lookup="$build/src/cli/quorravel-lookup"
"$build/bench/make_bench_text" 1000000 "$scratch/text-1m.txt" >/dev/null
cut -f2 "$root/bench/common-hanzi.txt" | tr -d '\n' | python3 -c 'import sys; sys.stdout.write(sys.stdin.read()[:3500])' \
  >"$scratch/common-3500.txt"

# Prints "wall_seconds peak_kib output_bytes" for one run.
measure() {
  local input=$1 report="$scratch/time.txt" out="$scratch/out"
  shift
  /usr/bin/time -v -o "$report" "$lookup" --format=html "$@" -f "$input" >"$out"
  awk -F': ' -v bytes="$(wc -c <"$out")" '
    /Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i] }
    /Maximum resident set size/ { kib = $2 }
    END { printf "%.3f %d %d\n", s, kib, bytes }' "$report"
}

median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

report() {
  local name=$1 input=$2 walls="" peaks="" w m b
  shift 2
  for ((r = 1; r <= runs; r++)); do
    read -r w m b < <(measure "$input" "$@")
    walls+="$w " peaks+="$m "
  done
  printf '%-34s %8.3f s %9.1f MiB %9.1f MiB written\n' "$name" "$(median <<<"$walls")" \
    "$(echo "$(median <<<"$peaks") / 1024" | bc -l)" "$(echo "$b / 1048576" | bc -l)"
}

echo "median of $runs runs, wall time, peak memory, page size:"
report "text page, 1,000,000 characters" "$scratch/text-1m.txt"
report "text page --sandhi, 1,000,000" "$scratch/text-1m.txt" --sandhi
report "字帖, 3,500 characters" "$scratch/common-3500.txt" --page=practice
report "生字表, 3,500 characters" "$scratch/common-3500.txt" --page=list --sort=strokes

# The check marks on real prose: each sentence of bench/reading's sets, one a line.
cat "$root"/bench/reading/*.tsv | grep -v '^#' | cut -f2 >"$scratch/prose.txt"
"$lookup" --format=html -f "$scratch/prose.txt" | python3 -c '
import re, sys
page = sys.stdin.read()
cells = re.findall(r"<span class=\"c( u)?\"( title=\"[^\"]*\")?><span class=\"p\">([^<]*)</span>([^<]*)</span>", page)
chinese = [c for c in cells if c[2]]
several = [c for c in chinese if c[1]]
marked = [c for c in chinese if c[0]]
top = {}
for c in marked:
    top[c[3]] = top.get(c[3], 0) + 1
print(f"check marks on bench/reading prose: {len(marked)} of {len(chinese)} characters with a reading "
      f"({100 * len(marked) / len(chinese):.1f}%), {len(several)} polyphonic "
      f"({100 * len(marked) / max(1, len(several)):.1f}% of them marked)")
print("most marked:", " ".join(f"{k} {v}" for k, v in sorted(top.items(), key=lambda kv: -kv[1])[:12]))
'
