#!/usr/bin/env bash
# Runs a test program on a virtual X display without a window manager: sans_gestionnaire.sh
# PROGRAM [ARGUMENTS...]. Nobody but the program gives the keys to a window, so a test sees what
# the program alone does with them when one of its windows closes.
# Exit 77 (skipped) when Xvfb is not installed; under CI, a failure.
set -u
source "$(dirname "$0")/xvfb.sh"
command -v Xvfb >/dev/null || manque "Xvfb absent : paquet xvfb à installer"
T=$(mktemp -d /tmp/kb-xvfb-XXXXXX)
XVFB=""
nettoie() {
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
  rm -rf "$T"
}
trap nettoie EXIT
export XDG_RUNTIME_DIR="$T" XDG_CONFIG_HOME="$T"
for essai in 1 2 3; do
  demarre_xvfb "$T" 1280x1024x24 && break
  echo "essai $essai : Xvfb n'a pas démarré"
  cat "$T/xvfb.log"
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
  wait $XVFB 2>/dev/null
  XVFB=""
  rm -f "$T/ecran"
done
[ -n "$XVFB" ] || { echo "pas d'écran après trois essais"; exit 1; }
"$@"
