# Sourced by the end-to-end scripts, after they define fail().
# start_program TITLE_REGEX PROGRAM [ARGUMENTS...]: starts the program, waits
# for its window and sets pid and wid; the program is killed when the script
# ends (a trap on EXIT that the script sets itself must kill $pid too).
start_program() {
  local title=$1
  shift
  "$@" & pid=$!
  trap 'kill $pid 2>/dev/null' EXIT
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name "$title" | head -n 1)
  [ -n "$wid" ] || fail "no window titled like $title"
}
