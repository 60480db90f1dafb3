# Sourced by the end-to-end scripts, after they define fail().
# start_program PROGRAM TITLE_REGEX: starts the program, waits for its window
# and sets pid and wid; the program is killed if the script ends early.
start_program() {
  "$1" & pid=$!
  trap 'kill $pid 2>/dev/null' EXIT
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name "$2" | head -n 1)
  [ -n "$wid" ] || fail "no window titled like $2"
}
