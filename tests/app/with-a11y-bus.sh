#!/usr/bin/env bash
# Runs a command with the accessibility bus up on the session bus (started
# at once, as a screen reader would have it), so that Qt programs tell it of
# their changes (with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1).
#   with-a11y-bus.sh COMMAND [ARGUMENTS...]     (run under dbus-run-session)
for launcher in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  if [ -x "$launcher" ]; then
    "$launcher" --launch-immediately &
    trap 'kill $! 2>/dev/null' EXIT
    sleep 1
    break
  fi
done
"$@"
