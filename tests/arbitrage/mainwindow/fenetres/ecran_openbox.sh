#!/usr/bin/env bash
# Runs a real-display test binary on a virtual X server with a window manager (Debian packages
# xvfb, openbox, xdotool): the window manager gives the focus and places the windows as on a
# desktop. The display number is the first argument (":13"); the rest is the command.
set -u
for outil in Xvfb openbox xdotool; do
    command -v "$outil" >/dev/null || { echo "$outil absent : paquets xvfb, openbox et xdotool à installer"; exit 77; }
done
[ -n "${KB_REP_INSTALL:-}" ] || { echo "KB_REP_INSTALL n'est pas défini"; exit 77; }
ecran="$1"
shift
Xvfb "$ecran" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pid_x=$!
export DISPLAY="$ecran"
for _ in $(seq 1 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pid_wm=$!
sleep 1
export QT_QPA_PLATFORM=xcb
"$@"
code=$?
kill "$pid_wm" 2>/dev/null
kill "$pid_x" 2>/dev/null
wait "$pid_wm" "$pid_x" 2>/dev/null
exit $code
