#!/bin/sh
# The X display of the window tests that need a real one (the clipboard, keyboard focus, modal boxes,
# stacking): a virtual screen of 1366 x 768 with the openbox window manager, as a user's desktop has.
#
#   xcb_display.sh start <folder>   starts Xvfb on a free display and openbox on it; writes the display
#                                   (":N") to <folder>/display once the window manager runs
#   xcb_display.sh stop <folder>    ends both
#
# The display is chosen by the server itself (-displayfd), so several builds, and the developer's own
# display, never clash. The server ends by itself after an hour, should the stop never come.
set -eu

command="${1:-}"
folder="${2:-}"
[ -n "$folder" ] || { echo "usage: $0 start|stop <folder>" >&2; exit 2; }

stop() {
  for name in openbox xvfb; do
    if [ -f "$folder/$name.pid" ]; then
      kill "$(cat "$folder/$name.pid")" 2>/dev/null || true
      rm -f "$folder/$name.pid"
    fi
  done
  rm -f "$folder/display" "$folder/ready"
}

case "$command" in
  start)
    mkdir -p "$folder"
    stop
    for tool in Xvfb openbox; do
      command -v "$tool" >/dev/null || {
        echo "$tool is missing: install it (tools/dev.sh installs what is missing)" >&2; exit 1; }
    done
    # The server writes its display number on the pipe once it accepts clients.
    fifo="$folder/displayfd"
    rm -f "$fifo"
    mkfifo "$fifo"
    timeout 3600 Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$fifo" \
      </dev/null >"$folder/xvfb.log" 2>&1 &
    echo $! >"$folder/xvfb.pid"
    number=""
    read -r number <"$fifo" || true
    rm -f "$fifo"
    if [ -z "$number" ]; then
      echo "Xvfb did not start (see $folder/xvfb.log)" >&2
      stop
      exit 1
    fi
    # openbox runs its start-up command once it manages the screen.
    rm -f "$folder/ready"
    DISPLAY=":$number" openbox --sm-disable --startup "touch '$folder/ready'" \
      </dev/null >"$folder/openbox.log" 2>&1 &
    echo $! >"$folder/openbox.pid"
    tries=0
    while [ ! -f "$folder/ready" ]; do
      tries=$((tries + 1))
      if [ "$tries" -gt 200 ] || ! kill -0 "$(cat "$folder/openbox.pid")" 2>/dev/null; then
        echo "openbox did not start on :$number (see $folder/openbox.log)" >&2
        stop
        exit 1
      fi
      sleep 0.05
    done
    echo ":$number" >"$folder/display"
    echo "Display :$number with openbox"
    ;;
  stop)
    stop
    ;;
  *)
    echo "usage: $0 start|stop <folder>" >&2
    exit 2
    ;;
esac
