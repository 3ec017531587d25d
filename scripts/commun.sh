# Shared by the set-up scripts: paths and the steps both README commands run.
set -euo pipefail
RACINE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_RELEASE="$RACINE/build/release"
BUILD_TESTS="$RACINE/build/tests"
BUILD_FUZZ="$RACINE/build/fuzz"
BUILD_MOTEUR="$RACINE/build/moteur"
BUILD_TSAN="$RACINE/build/tsan"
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
  xvfb xauth xdotool openbox x11-utils x11-xserver-utils openssl poppler-utils
  desktop-file-utils xdg-utils qemu-user)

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

construit() { # construit PRESET [options cmake...] [--target CIBLE...] : the tree of that preset (CMakePresets.json)
  local preset=$1; shift
  local options=() cibles=()
  while [ $# -gt 0 ]; do
    if [ "$1" = "--target" ]; then cibles+=("$2"); shift 2; else options+=("$1"); shift; fi
  done
  # The compiler cache makes a second build of the same sources (another clone, another build
  # folder) nearly free; paths are taken relative to the checkout so clones share it.
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$RACINE" CCACHE_NOHASHDIR=1
    options+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  ( cd "$RACINE" && cmake --preset "$preset" "${options[@]}" >/dev/null )
  if [ ${#cibles[@]} -gt 0 ]; then
    ( cd "$RACINE" && cmake --build --preset "$preset" -j "$(nproc)" --target "${cibles[@]}" )
  else
    ( cd "$RACINE" && cmake --build --preset "$preset" -j "$(nproc)" )
  fi
}

# The programs of the suite as the desktop shows them: program|name|generic name|comment|arguments.
BUREAU=(
  "Kalimbor|Kalimbor 7|Lanceur de la suite Kalimbor 7|Démarre les programmes de la suite et signale les mises à jour|"
  "Zozodurad|Zozodurad|Arbitrage de Quadrimo en duplicate|Tirages, solutions, feuille d'arbitrage et classements|"
  "Ormaquine|Ormaquine|Recherche de mots|Anagrammes, rallonges, benjamins et requêtes sur la liste de mots|"
  "Pelorn|Pelorn|Entraînement aux anagrammes|Anagrammes contre la montre et recherches sur un tirage|"
  "Vesperon7|Vesperon7|Mise à jour de Kalimbor 7|Met à jour la suite par Internet|-majauto"
)
# Where the desktop looks for programs and their icons (freedesktop): the user's data folder.
DONNEES_BUREAU="${XDG_DATA_HOME:-$HOME/.local/share}"
APPLICATIONS="$DONNEES_BUREAU/applications"
ICONES="$DONNEES_BUREAU/icons/hicolor/scalable/apps"
# The list of what installe_suite put in the install folder, read back by retirer.sh.
LISTE_INSTALLES=".Kalimbor7.installes"

installe_suite() { # installe_suite BUILD : the built programs, libraries and modules into the install folder
  local build=$1
  local etage="$REP_INSTALL/.installation.$$"
  mkdir -p "$REP_INSTALL"
  rm -rf "$etage"
  # Installed beside the install folder first, then each file renamed into place: a program
  # that is running keeps its old file, and a failed install leaves the old suite whole.
  if ! cmake --install "$build" --prefix "$etage" >/dev/null; then
    rm -rf "$etage"
    echo "L'installation depuis $build a échoué." >&2
    return 1
  fi
  local f nom
  for f in "$etage"/* "$etage"/.[!.]*; do
    [ -e "$f" ] || [ -L "$f" ] || continue
    nom=$(basename "$f")
    mv -f "$f" "$REP_INSTALL/$nom"
    grep -qxF "$nom" "$REP_INSTALL/$LISTE_INSTALLES" 2>/dev/null || echo "$nom" >>"$REP_INSTALL/$LISTE_INSTALLES"
    echo "Installé : $REP_INSTALL/$nom"
  done
  rmdir "$etage"
}

# echappe_desktop TEXTE : TEXTE as the value of a string key of a .desktop file.
echappe_desktop() {
  local t=${1//\\/\\\\}
  t=${t//$'\t'/\\t}
  printf '%s' "$t"
}

# exec_desktop CHEMIN : CHEMIN as the program of an Exec key, quoted as the desktop entry rules say
# (quotes, backquote, dollar and backslash escaped inside the quotes, then as any string value).
exec_desktop() {
  local t=$1
  t=${t//\\/\\\\}
  t=${t//\"/\\\"}
  t=${t//\`/\\\`}
  t=${t//\$/\\\$}
  t=${t//%/%%}
  echappe_desktop "\"$t\""
}

installe_bureau() { # a .desktop entry and an icon for each installed program, in the user's data folder
  case "$REP_INSTALL" in
    *$'\n'*|*$'\r'*)
      echo "Le dossier d'installation contient un saut de ligne : pas d'entrée dans le menu du bureau." >&2
      return 0 ;;
  esac
  mkdir -p "$APPLICATIONS" "$ICONES"
  local ligne programme nom generique commentaire arguments icone
  for ligne in "${BUREAU[@]}"; do
    IFS='|' read -r programme nom generique commentaire arguments <<<"$ligne"
    [ -x "$REP_INSTALL/$programme" ] || continue
    icone="kalimbor7-${programme,,}"
    cp -f "$RACINE/donnees/bureau/$icone.svg" "$ICONES/.$icone.svg.nouveau"
    mv -f "$ICONES/.$icone.svg.nouveau" "$ICONES/$icone.svg"
    {
      echo "[Desktop Entry]"
      echo "Type=Application"
      echo "Version=1.4"
      echo "Name=$nom"
      echo "GenericName=$generique"
      echo "Comment=$commentaire"
      echo "Exec=$(exec_desktop "$REP_INSTALL/$programme")${arguments:+ $arguments}"
      # The programs keep their settings in their current folder: the install folder.
      echo "Path=$(echappe_desktop "$REP_INSTALL")"
      echo "Icon=$icone"
      echo "Terminal=false"
      echo "Categories=Game;BoardGame;"
    } >"$APPLICATIONS/.$icone.desktop.nouveau"
    mv -f "$APPLICATIONS/.$icone.desktop.nouveau" "$APPLICATIONS/$icone.desktop"
  done
  if command -v update-desktop-database >/dev/null; then update-desktop-database -q "$APPLICATIONS" || true; fi
}

prepare_donnees() { # prepare_donnees [options of construire_donnees]
  bash "$RACINE/scripts/donnees.sh" "$BUILD_RELEASE" "$REP_INSTALL" "$@"
}
