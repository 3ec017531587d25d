#!/usr/bin/env bash
# Installs what is missing, builds the suite and its default data, then starts it.
source "$(dirname "$0")/commun.sh"
installe_paquets
construit "$BUILD_RELEASE" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKB_TESTS=OFF
prepare_donnees --registre
if [ -x "$BUILD_RELEASE/kalimbor/Kalimbor" ]; then
  exec "$BUILD_RELEASE/kalimbor/Kalimbor"
fi
if [ -x "$BUILD_RELEASE/arbitrage/mainwindow/fenetres/Zozodurad" ]; then
  cd "$REP_INSTALL"
  exec "$BUILD_RELEASE/arbitrage/mainwindow/fenetres/Zozodurad"
fi
echo
echo "Programmes construits dans : $BUILD_RELEASE"
echo "Dossier d'installation (données) : $REP_INSTALL"
echo "Aucun programme à fenêtre n'est encore livré : rien à lancer."
