#!/usr/bin/env bash
# Removes the suite installed by scripts/lancer.sh: its programs, libraries and modules (the list
# it kept in the install folder) and its desktop entries and icons. The data, the settings and
# the games stay in the install folder; its path is said at the end.
source "$(dirname "$0")/commun.sh"

liste="$REP_INSTALL/$LISTE_INSTALLES"
if [ -f "$liste" ]; then
  while IFS= read -r nom; do
    # Only names at the top of the install folder, as installe_suite writes them.
    case "$nom" in ''|.|..|*/*) continue ;; esac
    if [ -e "$REP_INSTALL/$nom" ] || [ -L "$REP_INSTALL/$nom" ]; then
      rm -f "$REP_INSTALL/$nom"
      echo "Retiré : $REP_INSTALL/$nom"
    fi
  done <"$liste"
  rm -f "$liste"
fi
for ligne in "${BUREAU[@]}"; do
  programme=${ligne%%|*}
  icone="kalimbor7-${programme,,}"
  rm -f "$APPLICATIONS/$icone.desktop" "$ICONES/$icone.svg"
done
if command -v update-desktop-database >/dev/null && [ -d "$APPLICATIONS" ]; then
  update-desktop-database -q "$APPLICATIONS" || true
fi
echo "Les entrées du menu du bureau de Kalimbor 7 sont retirées."
if [ -d "$REP_INSTALL" ]; then
  echo "Les données, les réglages et les parties restent dans : $REP_INSTALL"
fi
