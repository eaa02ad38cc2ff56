#!/bin/bash
# Runs a command as a desktop session with a screen reader runs the studio: on an X
# server of its own (Xvfb, on the first free display), a private session bus and the
# accessibility bus, Qt's bridge to it on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON).
set -euo pipefail
if [ -z "${VANTOR_ATSPI_SESSION:-}" ]; then
  # The accessibility bus's socket lies in the runtime folder: one of its own, so that
  # sessions side by side never take each other's.
  runtime=$(mktemp -d)
  exec env VANTOR_ATSPI_SESSION="$runtime" XDG_RUNTIME_DIR="$runtime" dbus-run-session -- "$0" "$@"
fi
# Xvfb writes the display it took once it accepts clients.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$display_file" "$VANTOR_ATSPI_SESSION"' EXIT
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$display_file" ] || { echo "Xvfb took no display" >&2; exit 1; }
export DISPLAY=":$(cat "$display_file")"
# Asking for the accessibility bus's address starts it and returns once it runs, so the
# command's programs find it at their start; the session bus ends it with the session.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
