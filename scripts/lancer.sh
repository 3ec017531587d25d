#!/usr/bin/env bash
# Installs the built programs, their libraries and modules into the install folder (cmake --install:
# each finds the others beside itself, so the build folder may go), gives the desktop an entry and
# an icon for each program, and starts the launcher there. demarrer.sh ends with it; after a build
# it can be run alone:
#   bash scripts/lancer.sh [build folder, build/release by default]
# A program not built yet is simply not installed: its launcher button says it cannot start it.
# bash scripts/retirer.sh takes the programs and the desktop entries away again.
source "$(dirname "$0")/commun.sh"
BUILD="${1:-$BUILD_RELEASE}"

installe_suite "$BUILD"
installe_bureau

if [ ! -x "$REP_INSTALL/Kalimbor" ]; then
  echo "Le lanceur Kalimbor n'est pas construit (dossier $BUILD) : rien à lancer." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat <<FIN

Aucun écran graphique n'est disponible ici (ni DISPLAY ni WAYLAND_DISPLAY) : Kalimbor n'est pas lancé.
La suite est installée dans : $REP_INSTALL
Pour la lancer depuis une session graphique :
  bash $RACINE/scripts/lancer.sh $BUILD
ou sur cette machine, dans un écran virtuel (paquet xvfb), sans rien voir :
  xvfb-run -a bash $RACINE/scripts/lancer.sh $BUILD
FIN
  exit 0
fi
# The launcher keeps its settings (Kalimbor.ini) in its current folder, the install folder.
cd "$REP_INSTALL"
exec ./Kalimbor
