#!/usr/bin/env bash
# The install step of the README's run command (scripts/lancer.sh) into a private folder whose
# name needs quoting (a blank, a quote, a dollar), then scripts/retirer.sh:
# - every program, library and module is in the install folder, with a run path relative to
#   itself ($ORIGIN) and nothing that points into the build folder or the sources; the programs
#   find their libraries there, and still do once the folder is moved elsewhere;
# - the desktop finds each program: an entry whose Exec names the installed program (as a
#   desktop reads it back), whose Path is the install folder, and its icon;
# - the removal takes the programs and the entries away and leaves the user's files.
# installation.sh <sources> <build folder>
set -euo pipefail
RACINE=$1 BUILD=$2
T=$(mktemp -d /tmp/kb-installation-XXXXXX)
trap 'rm -rf "$T"' EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

INSTALL="$T/Mes jeux \$HOME l'\"essai\""
export KB_REP_INSTALL="$INSTALL" KB_REGISTRE="$T/registre.ini" XDG_DATA_HOME="$T/bureau" HOME="$T/maison"
mkdir -p "$HOME" "$INSTALL/Parties"
echo "ma partie" >"$INSTALL/Parties/Partie de club.CLP"

SORTIE=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash "$RACINE/scripts/lancer.sh" "$BUILD" 2>&1) ||
  echec "lancer.sh : $SORTIE"

PROGRAMMES=(Kalimbor Zozodurad Ormaquine Pelorn Vesperon7)
BIBLIOTHEQUES=(libRuriva.so libRurivaFenetres.so libplateforme_lecteur_sons.so libplateforme_imprimante.so
  libplateforme_client_http.so)
for f in "${PROGRAMMES[@]}" "${BIBLIOTHEQUES[@]}"; do
  [ -f "$INSTALL/$f" ] || echec "$f n'est pas installé ($SORTIE)"
  chemins=$(readelf -d "$INSTALL/$f" | grep -E "\((RUNPATH|RPATH)\)" || true)
  grep -qF "$BUILD" <<<"$chemins" && echec "$f garde un chemin du dossier de construction : $chemins"
  grep -qF "$RACINE" <<<"$chemins" && echec "$f garde un chemin des sources : $chemins"
  if [ -n "$chemins" ] && ! grep -qF '[$ORIGIN]' <<<"$chemins"; then echec "$f : chemin d'exécution $chemins"; fi
done
# The libraries resolve in the install folder, and again once it is moved.
verifie_liens() { # verifie_liens FOLDER
  local p liens
  for p in "${PROGRAMMES[@]}"; do
    liens=$(ldd "$1/$p")
    grep -q "not found" <<<"$liens" && echec "$p : bibliothèque introuvable : $liens"
    if readelf -d "$1/$p" | grep -q "libRuriva.so"; then
      grep -qF "libRuriva.so => $1/libRuriva.so" <<<"$liens" || echec "$p ne prend pas libRuriva.so dans $1 : $liens"
    fi
  done
}
verifie_liens "$INSTALL"
cp -a "$INSTALL" "$T/ailleurs"
verifie_liens "$T/ailleurs"

# The desktop entries, read back as a desktop reads them.
for p in "${PROGRAMMES[@]}"; do
  entree="$XDG_DATA_HOME/applications/kalimbor7-${p,,}.desktop"
  [ -f "$entree" ] || echec "pas d'entrée de bureau pour $p"
  [ -f "$XDG_DATA_HOME/icons/hicolor/scalable/apps/kalimbor7-${p,,}.svg" ] || echec "pas d'icône pour $p"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entree" || echec "entrée de bureau invalide : $entree"
  fi
  python3 - "$entree" "$INSTALL/$p" "$INSTALL" <<'PY' || echec "entrée de bureau de $p : $(cat "$entree")"
import sys
entree, programme, dossier = sys.argv[1:]
cles = {}
for ligne in open(entree, encoding="utf-8").read().splitlines()[1:]:
    cle, _, valeur = ligne.partition("=")
    cles[cle] = valeur
def chaine(v):  # a string value: \s \n \t \r \\
    r, i = "", 0
    while i < len(v):
        if v[i] == "\\" and i + 1 < len(v):
            r += {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(v[i + 1], v[i + 1]); i += 2
        else:
            r += v[i]; i += 1
    return r
def arguments(v):  # the Exec rules: quoted arguments, \" \` \$ \\ inside quotes, %% for %
    args, cour, i, guill, commence = [], "", 0, False, False
    while i < len(v):
        c = v[i]
        if guill:
            if c == "\\" and i + 1 < len(v) and v[i + 1] in '"`$\\': cour += v[i + 1]; i += 2; continue
            if c == '"': guill = False
            else: cour += c
        elif c == '"': guill = commence = True
        elif c == " ":
            if cour or commence: args.append(cour)
            cour, commence = "", False
        else: cour += c; commence = True
        i += 1
    if cour or commence: args.append(cour)
    return [a.replace("%%", "%") for a in args]
assert cles["Type"] == "Application", cles
argv = arguments(chaine(cles["Exec"]))
assert argv[0] == programme, (argv, programme)
assert chaine(cles["Path"]) == dossier, (cles["Path"], dossier)
assert cles["Icon"].startswith("kalimbor7-"), cles
# What the menu shows is French text for the user, never a name of the code (a build target, a
# library): those are the only names here with an underscore.
for cle in ("Name", "GenericName", "Comment"):
    assert cles[cle].strip() and "_" not in cles[cle], (cle, cles[cle])
PY
done

# The removal: programs and entries gone, the user's game kept.
SORTIE=$(bash "$RACINE/scripts/retirer.sh" 2>&1) || echec "retirer.sh : $SORTIE"
for f in "${PROGRAMMES[@]}" "${BIBLIOTHEQUES[@]}"; do
  [ -e "$INSTALL/$f" ] && echec "$f reste après retirer.sh"
done
[ -z "$(ls -A "$XDG_DATA_HOME/applications" | grep kalimbor7 || true)" ] || echec "des entrées de bureau restent"
[ -z "$(ls -A "$XDG_DATA_HOME/icons/hicolor/scalable/apps" | grep kalimbor7 || true)" ] || echec "des icônes restent"
[ "$(cat "$INSTALL/Parties/Partie de club.CLP")" = "ma partie" ] || echec "la partie de l'utilisateur a disparu"
echo "Installation vérifiée."
