# Shared by the set-up scripts: paths and the steps both README commands run.
set -euo pipefail
RACINE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_RELEASE="$RACINE/build/release"
BUILD_TESTS="$RACINE/build/tests"
BUILD_FUZZ="$RACINE/build/fuzz"
# Default install folder of the suite; KB_REP_INSTALL moves it.
REP_INSTALL="${KB_REP_INSTALL:-${XDG_DATA_HOME:-$HOME/.local/share}/Kalimbor7}"
export KB_REP_INSTALL="$REP_INSTALL"

PAQUETS=(cmake ninja-build g++ pkg-config dpkg-dev ccache
  qt6-base-dev qt6-multimedia-dev libqt6svg6 libfontconfig-dev
  libboost-regex-dev libxlsxwriter-dev python3-openpyxl
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-liberation2
  qt6-translations-l10n
  xvfb xauth xdotool openbox x11-utils x11-xserver-utils openssl poppler-utils)

installe_paquets() {
  local manquants=()
  for p in "${PAQUETS[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
  done
  if [ ${#manquants[@]} -gt 0 ]; then
    echo "Paquets à installer : ${manquants[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${manquants[@]}"
  fi
}

construit() { # construit DOSSIER [options cmake...] [--target CIBLE]
  local dossier=$1; shift
  local options=() cible=()
  while [ $# -gt 0 ]; do
    if [ "$1" = "--target" ]; then cible=(--target "$2"); shift 2; else options+=("$1"); shift; fi
  done
  # The compiler cache makes a second build of the same sources (another clone, another build
  # folder) nearly free; paths are taken relative to the checkout so clones share it.
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$RACINE" CCACHE_NOHASHDIR=1
    options+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$RACINE" -B "$dossier" -G Ninja "${options[@]}" >/dev/null
  cmake --build "$dossier" -j "$(nproc)" "${cible[@]}"
}

prepare_donnees() { # prepare_donnees [options of construire_donnees]
  bash "$RACINE/scripts/donnees.sh" "$BUILD_RELEASE" "$REP_INSTALL" "$@"
}
