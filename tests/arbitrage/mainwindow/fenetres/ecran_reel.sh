#!/usr/bin/env bash
# Runs the real-display test binary under a virtual X server (Debian package xvfb).
set -u
command -v xvfb-run >/dev/null || { echo "xvfb-run absent : paquet xvfb à installer"; exit 77; }
[ -n "${KB_REP_INSTALL:-}" ] || { echo "KB_REP_INSTALL n'est pas défini"; exit 77; }
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
