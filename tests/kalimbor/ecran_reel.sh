#!/usr/bin/env bash
# The launch step without a display, then the launcher on a real (virtual) display: the launch step of demarrer.sh opens Kalimbor, a
# click on the arbiter's button opens Zozodurad (the one built in the tree, else the stand-in
# program under that name), pictures of both, then both are closed.
# ecran_reel.sh <sources> <build folder> <stand-in program> <capture program> <pictures folder>
set -euo pipefail
RACINE=$1 BUILD=$2 FIGURANT=$3 CAPTURE=$4 CAPTURES=$5

T=$(mktemp -d /tmp/kb-ecran-XXXXXX)
XVFB=""
LANCEUR=""
nettoie() {
  [ -n "$LANCEUR" ] && kill "$LANCEUR" 2>/dev/null || true
  [ -f "$T/install/figurant.journal" ] && touch "$T/install/Zozodurad.arret"
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null || true
  sleep 0.2
  rm -rf "$T"
}
trap nettoie EXIT
echec() { echo "ÉCHEC : $*" >&2; [ -f "$T/lancer.log" ] && cat "$T/lancer.log" >&2; exit 1; }

# A private install folder, registry, lock folder and desktop data folder (the menu entries).
export KB_REP_INSTALL="$T/install" KB_REGISTRE="$T/registre.ini" XDG_RUNTIME_DIR="$T/run" XDG_DATA_HOME="$T/bureau"
mkdir -p "$KB_REP_INSTALL" && mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[SOFTWARE\\Vrel\\Kalimbor7.LXD8]\r\nRepInstall=%s\r\n' "$KB_REP_INSTALL" > "$KB_REGISTRE"
mkdir -p "$CAPTURES"

# Without any display the launch step says how to run the suite, and succeeds.
SANS=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM KB_REP_INSTALL="$T/sans_ecran" \
  bash "$RACINE/scripts/lancer.sh" "$BUILD" 2>&1) || echec "lancer.sh sans écran : $SANS"
grep -q "Aucun écran graphique" <<<"$SANS" || echec "lancer.sh sans écran : $SANS"
grep -q "xvfb-run -a bash" <<<"$SANS" || echec "lancer.sh sans écran : $SANS"

source "$RACINE/tests/plateforme/qt/xvfb.sh"
demarre_xvfb "$T" 1024x768x24 || echec "Xvfb n'a pas démarré"

# attend_image_stable FENÊTRE : waits until the window's picture stays the same between two
# looks a tenth of a second apart (drawn, its timer's changes done), thirty seconds at most.
attend_image_stable() {
  local fin=$((SECONDS + 30)) X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  "$CAPTURE" "$T/avant.png" "$X" "$Y" "$WIDTH" "$HEIGHT" || return 1
  while [ "$SECONDS" -le "$fin" ]; do
    sleep 0.1
    "$CAPTURE" "$T/apres.png" "$X" "$Y" "$WIDTH" "$HEIGHT" || return 1
    cmp -s "$T/avant.png" "$T/apres.png" && return 0
    mv -f "$T/apres.png" "$T/avant.png"
  done
  return 1
}

FIGURANT_EN_PLACE=0
if [ -z "$(find "$BUILD" -path "$BUILD/tests" -prune -o -type f -name Zozodurad -perm -u+x -print -quit)" ]; then
  cp "$FIGURANT" "$KB_REP_INSTALL/Zozodurad"
  FIGURANT_EN_PLACE=1
  echo "Zozodurad n'est pas construit ici : programme d'essai à sa place."
fi

bash "$RACINE/scripts/lancer.sh" "$BUILD" >"$T/lancer.log" 2>&1 &
LANCEUR=$!
FENETRE=$(attend_fenetre 30 --name "Kalimbor 7 - Lanceur") ||
  echec "la fenêtre du lanceur n'est pas apparue"
attend_image_stable "$FENETRE" || echec "la fenêtre du lanceur ne finit pas de se dessiner"
"$CAPTURE" "$CAPTURES/ecran_lanceur.png" || echec "capture du lanceur"

# A click on the arbiter's button (first button of the left panel).
eval "$(xdotool getwindowgeometry --shell "$FENETRE")"
xdotool mousemove $((X + 67)) $((Y + 56)) click 1
ZOZO=$(attend_fenetre 30 --classname Zozodurad) ||
  echec "Zozodurad ne s'est pas ouvert"
# The launcher drawn again after the click (the arbiter's button disabled at once, kept so by its
# timer while the program holds its lock).
attend_image_stable "$FENETRE" || echec "la fenêtre du lanceur ne finit pas de se dessiner"
"$CAPTURE" "$CAPTURES/ecran_zozodurad.png" || echec "capture de Zozodurad"

# Close the arbiter's program (the stand-in on its stop file, the real one by its process),
# then the launcher with its "Quitter" button.
PID_ZOZO=$(xdotool getwindowpid "$ZOZO" 2>/dev/null || true)
if [ "$FIGURANT_EN_PLACE" = 1 ]; then
  touch "$KB_REP_INSTALL/Zozodurad.arret"
  for _ in $(seq 300); do xdotool search --onlyvisible --classname Zozodurad >/dev/null 2>&1 || break; sleep 0.1; done
fi
if xdotool search --onlyvisible --classname Zozodurad >/dev/null 2>&1; then
  [ -n "$PID_ZOZO" ] && kill -TERM "$PID_ZOZO"
  for _ in $(seq 600); do xdotool search --onlyvisible --classname Zozodurad >/dev/null 2>&1 || break; sleep 0.1; done
fi
xdotool search --onlyvisible --classname Zozodurad >/dev/null 2>&1 && echec "Zozodurad ne s'est pas fermé"

xdotool mousemove $((X + 710)) $((Y + 497)) click 1
for _ in $(seq 600); do kill -0 "$LANCEUR" 2>/dev/null || break; sleep 0.1; done
kill -0 "$LANCEUR" 2>/dev/null && echec "le lanceur ne s'est pas fermé"
wait "$LANCEUR" || echec "le lanceur a fini en erreur"
LANCEUR=""
echo "Captures : $CAPTURES/ecran_lanceur.png, $CAPTURES/ecran_zozodurad.png"
