#!/usr/bin/env bash
# The real-display wrappers when a tool is missing: a developer's run skips (77), a run under CI
# fails (1), whatever the tool. Each wrapper is run with a PATH that holds only what it needs
# before its checks, the tools present in the case added back.
set -euo pipefail
ICI=$(cd "$(dirname "$0")" && pwd)
T=$(mktemp -d /tmp/kb-enveloppes-XXXXXX)
trap 'rm -rf "$T"' EXIT
echec=0

# outils DOSSIER OUTIL... : a folder of stand-ins for the named tools (they are never run).
outils() {
  local d=$1; shift
  mkdir -p "$d"
  ln -sf "$(command -v dirname)" "$d/dirname"
  for o in "$@"; do printf '#!/bin/sh\nexit 0\n' >"$d/$o"; chmod +x "$d/$o"; done
}

# cas ENVELOPPE "OPTIONS" "OUTILS PRÉSENTS" CI CODE_ATTENDU
cas() {
  local enveloppe=$1 options=$2 presents=$3 ci=$4 attendu=$5
  local d="$T/bin$RANDOM$RANDOM"
  # shellcheck disable=SC2086
  outils "$d" $presents
  local code=0 sortie
  # shellcheck disable=SC2086
  sortie=$(env -i PATH="$d" CI="$ci" "$BASH" "$ICI/$enveloppe" $options /bin/false 2>&1) || code=$?
  if [ "$code" != "$attendu" ]; then
    echo "ÉCHEC : $enveloppe $options, présents « $presents », CI=« $ci » : code $code, attendu $attendu"
    echo "$sortie"
    echec=1
  fi
}

# tous CI CODE : every wrapper, every tool missing in turn, run with that CI value.
tous() {
  cas avec_openbox.sh "" "" "$1" "$2"
  cas avec_openbox.sh "" "Xvfb" "$1" "$2"
  cas avec_openbox.sh "" "Xvfb openbox" "$1" "$2"
  cas avec_openbox.sh "--deux-ecrans" "Xvfb openbox xprop" "$1" "$2"
  cas avec_openbox.sh "--dpi 120" "Xvfb openbox xprop" "$1" "$2"
  cas sans_gestionnaire.sh "" "" "$1" "$2"
}
for ci in "" false 0; do tous "$ci" 77; done
for ci in true 1 yes; do tous "$ci" 1; done
exit "$echec"
