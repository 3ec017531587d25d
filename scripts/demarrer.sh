#!/usr/bin/env bash
# Installs what is missing, builds the suite and its default data, then installs the programs
# beside the data and starts the launcher (scripts/lancer.sh).
source "$(dirname "$0")/commun.sh"
installe_paquets
construit release
prepare_donnees --registre
echo
echo "Programmes construits dans : $BUILD_RELEASE"
echo "Dossier d'installation (données) : $REP_INSTALL"
exec bash "$RACINE/scripts/lancer.sh" "$BUILD_RELEASE"
