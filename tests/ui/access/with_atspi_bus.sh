#!/bin/bash
# Runs a command as a desktop session with a screen reader runs the studio: on a
# private session bus with the accessibility bus, Qt's bridge to it on
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON). What the command starts waits for the bus itself.
set -euo pipefail
if [ -z "${VANTOR_ATSPI_SESSION:-}" ]; then
  exec env VANTOR_ATSPI_SESSION=1 dbus-run-session -- "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
