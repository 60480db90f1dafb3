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

# use_accessibility: programs started afterwards speak AT-SPI, and py is a
# Python with pyatspi (Debian's own, where python3-pyatspi installs it).
use_accessibility() {
  py=/usr/bin/python3
  [ -x "$py" ] || py=python3
  "$py" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
}

# accessible_texts NAME: the text objects of the running program NAME as JSON (a11y-text.py).
accessible_texts() {
  timeout 60 "$py" "$(dirname "${BASH_SOURCE[0]}")/a11y-text.py" "$1"
}
