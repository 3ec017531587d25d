#!/usr/bin/env bash
# Installs the built programs beside the data (install folder) and starts the launcher there.
# demarrer.sh ends with it; after a build it can be run alone:
#   bash scripts/lancer.sh [build folder, build/release by default]
# A program not built yet is simply not installed: its launcher button says it cannot start it.
source "$(dirname "$0")/commun.sh"
BUILD="${1:-$BUILD_RELEASE}"
PROGRAMMES=(Kalimbor Zozodurad Ormaquine Pelorn Vesperon7)

mkdir -p "$REP_INSTALL"
for p in "${PROGRAMMES[@]}"; do
  chemin=$(find "$BUILD" -path "$BUILD/tests" -prune -o -type f -name "$p" -perm -u+x -print -quit 2>/dev/null || true)
  [ -n "$chemin" ] || continue
  # Copied then renamed: a program that is running keeps its old file.
  cp -f "$chemin" "$REP_INSTALL/.$p.nouveau"
  mv -f "$REP_INSTALL/.$p.nouveau" "$REP_INSTALL/$p"
  echo "Installé : $REP_INSTALL/$p"
done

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
