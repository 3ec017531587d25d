#!/usr/bin/env bash
# Pelorn on a real (virtual) display: start over the installed word list, one draw (F5), a
# picture, then the "Quitter" button of the settings tab; the program must end cleanly and
# leave its parameter file written. Then a second start, with the splash kept by the first.
# ecran_reel.sh <Pelorn program> <capture program> <pictures folder>
set -euo pipefail
PELORN=$1 CAPTURE=$2 CAPTURES=$3
INSTALL=${KB_REP_INSTALL:-/root/.local/share/Kalimbor7}
if [ ! -d "$INSTALL/Razuvir" ]; then
  # Under CI the set-up builds the data: missing, it is a failure, not a skip.
  case "${CI:-}" in ""|false|0) echo "Pas de liste installée : essai sauté."; exit 0 ;; esac
  echo "ÉCHEC : données installées absentes sous CI ($INSTALL)" >&2; exit 1
fi

T=$(mktemp -d /tmp/kb-pelorn-XXXXXX)
XVFB="" PID=""
nettoie() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null || true
  sleep 0.2
  rm -rf "$T"
}
trap nettoie EXIT
echec() { echo "ÉCHEC : $*" >&2; [ -f "$T/pelorn.log" ] && cat "$T/pelorn.log" >&2; exit 1; }

# The program folder: the installed lists linked, a short list of draws to search.
mkdir -p "$T/prog/Trivo" "$T/prog/Paramètres" "$T/run" && chmod 700 "$T/run"
ln -s "$INSTALL/Razuvir" "$T/prog/Razuvir"
ln -s "$INSTALL/son" "$T/prog/son"
printf 'AEINRST\r\nAEIMR\r\n' > "$T/prog/Trivo/Fichier des tirages à chercher.txt"
# Parameter block: defaults with one draw already searched (the list above is used as it is).
python3 - "$T/prog/Paramètres/Standard.Trivo" <<'PY'
import struct, sys
b = bytearray(132)
for i, v in {3: 1, 4: 1, 5: 1, 6: 1, 7: 1, 8: 1, 9: 1, 10: 1, 11: 1, 12: 1, 13: 1, 14: 1, 15: 1, 52: 1, 53: 1,
             96: 1, 106: 0, 127: 1, 128: 1, 129: 7, 130: 7, 131: 1}.items():
    b[i] = v
for i in range(116, 129): b[i] = 1
b[54:54 + 14] = b"Quadrimo Moyen"
struct.pack_into("<iii", b, 40, 2, 1, 2)
open(sys.argv[1], "wb").write(b)
PY

source "$(dirname "$0")/../../../plateforme/qt/xvfb.sh"
demarre_xvfb "$T" 1280x900x24 || echec "Xvfb n'a pas démarré"
export XDG_RUNTIME_DIR="$T/run"
mkdir -p "$CAPTURES"

cp "$PELORN" "$T/Pelorn"
BLOC="$T/prog/Paramètres/Standard.Trivo"
# attend SECONDS COMMAND... : runs COMMAND again and again until it succeeds, for at most SECONDS
# on the wall clock; status 1 when it never did.
attend() {
  local fin=$((SECONDS + $1))
  shift
  until "$@" 2>/dev/null; do
    [ "$SECONDS" -le "$fin" ] || return 1
    sleep 0.1
  done
}
# Whether the parameter block counts $1 draws searched.
cherches() {
  python3 -c "import struct,sys; b=open(sys.argv[1],'rb').read(); sys.exit(0 if struct.unpack_from('<i', b, 44)[0] == int(sys.argv[2]) else 1)" \
    "$BLOC" "$1"
}
# Whether the window $FENETRE has the keyboard.
au_clavier() { [ "$(xdotool getwindowfocus)" = "$FENETRE" ]; }
# Starts Pelorn in its program folder, waits for its main window and gives it the keyboard ($1:
# which start). The keys sent after that are read by the program in their order once its event
# loop runs, its controls built by then.
demarre() {
  (cd "$T/prog" && exec "$T/Pelorn") >"$T/pelorn.log" 2>&1 &
  PID=$!
  FENETRE=$(attend_fenetre 60 --name "^Pelorn ") || echec "la fenêtre de Pelorn n'est pas apparue ($1)"
  attend 30 xdotool windowfocus "$FENETRE" || echec "le clavier n'a pas pu être donné à Pelorn ($1)"
  attend 30 au_clavier || echec "Pelorn n'a pas le clavier ($1)"
}
# The settings tab (two Ctrl+Tab), then Alt+Q on "Quitter", read in that order: the program ends
# cleanly ($1: which start).
quitte() {
  xdotool key --window "$FENETRE" ctrl+Tab ctrl+Tab alt+q
  attend 60 eval '! kill -0 "$PID"' || echec "Pelorn ne s'est pas fermé ($1)"
  wait "$PID" || echec "Pelorn a fini en erreur ($1)"
  PID=""
}

demarre "premier démarrage"
# F5 draws: the block written at the draw's start (few draws left) counts two draws searched.
xdotool key --window "$FENETRE" F5
attend 60 cherches 2 || echec "le tirage de F5 n'a pas été écrit"
"$CAPTURE" "$CAPTURES/ecran_pelorn.png" || echec "capture de Pelorn"
# Escape abandons the draw: missed, it waits on disk among the session's draws.
xdotool key --window "$FENETRE" Escape
attend 60 test -f "$T/prog/Trivo/.Tirages de la session" || echec "le tirage abandonné n'a pas été écrit"
quitte "premier démarrage"
# The block still counts the two draws searched once the program has ended.
cherches 2 || echec "le bloc de paramètres n'a pas été écrit"
# A second start in the same session shows the splash's picture kept by the first, drawn by the
# display server: the program comes up and closes as well.
[ -f "$T/run/kalimbor7/pelorn-splash.image" ] || echec "l'image de l'écran d'accueil n'a pas été gardée"
demarre "second démarrage"
quitte "second démarrage"
echo "Capture : $CAPTURES/ecran_pelorn.png"
