#!/usr/bin/env bash
# Start-up of the window program under X: the time from starting the process
# to its first shown window, and its resident memory once the window stands.
# Prints every run, then the medians. Needs a display and xdotool, e.g.
#   xvfb-run -a -s "-screen 0 1280x800x24" bash bench/window/startup.sh build/src/app/quorravel 10
set -eu
program=$1
runs=${2:-10}

times=()
memory=()
for run in $(seq "$runs"); do
  start=$(date +%s%N)
  "$program" &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" --name '^Quorravel' >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "startup: the program ended before it showed its window" >&2; exit 1; }
    sleep 0.002
  done
  shown=$(date +%s%N)
  sleep 1  # let it settle before reading its memory
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" || true
  ms=$(( (shown - start) / 1000000 ))
  times+=("$ms")
  memory+=("$rss")
  echo "run $run: window shown after $ms ms, resident memory $((rss / 1024)) MiB"
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "median: window shown after $(median "${times[@]}") ms, resident memory $(( $(median "${memory[@]}") / 1024 )) MiB"
