#!/usr/bin/env bash
# Runs a test program on a virtual X display with a real window manager (Xvfb and openbox), so
# that windows get frames as on a desktop: avec_openbox.sh [--deux-ecrans] PROGRAM [ARGUMENTS...]
# --deux-ecrans: one wide screen (2560 x 1024) split into two monitors side by side by
# `xrandr --setmonitor`, "Principal" at the left and "Tableau" at the right, 1280 x 1024 each.
# --dpi N: the display's fonts at N pixels per inch (resource Xft.dpi, set by xrdb).
# Exit 77 (skipped) when Xvfb or openbox (or xrandr, xrdb) is not installed; under CI, a failure.
set -u
source "$(dirname "$0")/xvfb.sh"
GEOMETRIE=1280x1024x24 DEUX_ECRANS="" DPI=""
while [ $# -gt 0 ]; do
  case "$1" in
    --deux-ecrans) GEOMETRIE=2560x1024x24 DEUX_ECRANS=1; shift ;;
    --dpi) DPI=$2; shift 2 ;;
    *) break ;;
  esac
done
command -v Xvfb >/dev/null || manque "Xvfb absent : paquet xvfb à installer"
command -v openbox >/dev/null || manque "openbox absent : paquet openbox à installer"
command -v xprop >/dev/null || manque "xprop absent : paquet x11-utils à installer"
[ -z "$DEUX_ECRANS" ] || command -v xrandr >/dev/null || manque "xrandr absent : paquet x11-xserver-utils à installer"
[ -z "$DPI" ] || command -v xrdb >/dev/null || manque "xrdb absent : paquet x11-xserver-utils à installer"
T=$(mktemp -d /tmp/kb-openbox-XXXXXX)
XVFB="" WM=""
nettoie() {
  [ -n "$WM" ] && kill "$WM" 2>/dev/null
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
  rm -rf "$T"
}
trap nettoie EXIT
export XDG_RUNTIME_DIR="$T" XDG_CONFIG_HOME="$T"
# The window manager is ready once it names itself on the root window.
pret() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
# On a loaded machine the display may not come up (seen once: openbox found no display to open);
# the server and the window manager are started again, three times at most, their logs shown.
for essai in 1 2 3; do
  if demarre_xvfb "$T" "$GEOMETRIE"; then
    if [ -n "$DEUX_ECRANS" ]; then
      # The first monitor takes the screen's output, so that no monitor covers the whole screen.
      xrandr --setmonitor Principal 1280/338x1024/270+0+0 screen >/dev/null
      xrandr --setmonitor Tableau 1280/338x1024/270+1280+0 none
    fi
    openbox --sm-disable >"$T/openbox.log" 2>&1 &
    WM=$!
    fin=$((SECONDS + 30))
    while ! pret && [ "$SECONDS" -le "$fin" ]; do
      sleep 0.05
    done
    pret && break
    echo "essai $essai : openbox n'a pas démarré"
    cat "$T/openbox.log" "$T/xvfb.log"
  else
    echo "essai $essai : Xvfb n'a pas démarré"
    cat "$T/xvfb.log"
  fi
  [ -n "$WM" ] && kill "$WM" 2>/dev/null
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
  wait $WM $XVFB 2>/dev/null
  WM="" XVFB=""
  rm -f "$T/ecran"
done
pret || { echo "pas d'écran après trois essais"; exit 1; }
if [ -n "$DPI" ]; then
  echo "Xft.dpi: $DPI" | xrdb -nocpp -merge || { echo "xrdb n'a pas réglé l'écran"; exit 1; }
fi
"$@"
code=$?
# A failed test's report ends with what the server and the window manager said.
if [ "$code" -ne 0 ] && [ "$code" -ne 77 ]; then
  echo "journal d'openbox :"; cat "$T/openbox.log"
  echo "journal de Xvfb :"; cat "$T/xvfb.log"
fi
exit "$code"
