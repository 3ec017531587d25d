#!/usr/bin/env bash
# donnees.sh BUILD INSTALL [options of construire_donnees] : builds the default data of the install folder from Debian packages.
# The source packages are downloaded and unpacked into BUILD/sources-deb, never installed,
# so the spelling dictionaries a user may have stay as they are.
set -euo pipefail
BUILD=$1
INSTALL=$2
SOURCES="$BUILD/sources-deb"
PAQUETS_SOURCES=(hunspell-fr-comprehensive mythes-fr verbiste)

telecharge() { # telecharge PAQUET : the .deb of the package into $SOURCES
  ( cd "$SOURCES" && rm -f "$1"_*.deb && apt-get download "$1" >/dev/null 2>&1 ) && return 0
  # An empty or stale package list: refresh it when we may.
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -q >/dev/null && ( cd "$SOURCES" && apt-get download "$1" >/dev/null 2>&1 ) && return 0
  elif command -v sudo >/dev/null; then
    sudo apt-get update -q >/dev/null && ( cd "$SOURCES" && apt-get download "$1" >/dev/null 2>&1 ) && return 0
  fi
  echo "Impossible de télécharger le paquet $1 (apt-get download)." >&2
  return 1
}

mkdir -p "$SOURCES" "$INSTALL"
for p in "${PAQUETS_SOURCES[@]}"; do
  if [ ! -f "$SOURCES/$p.ok" ]; then
    telecharge "$p"
    dpkg-deb -x "$SOURCES/${p}"_*.deb "$SOURCES/racine"
    touch "$SOURCES/$p.ok"
  fi
done

# The builder itself decides what is out of date (it compares its inputs with a stamp file).
"$BUILD/donnees/construire_donnees" --sources "$SOURCES/racine" --sortie "$INSTALL" "${@:3}"
