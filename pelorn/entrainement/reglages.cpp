/*
 * Loads and saves the trainer's settings and those of the score lists in an ini file, with a
 * default for each key that is absent. The same file is seen through two encodings: paths travel
 * in UTF-8, while the other strings are held in memory in Windows-1252 and converted where needed.
 * The read and write functions must agree on section names, keys and encoding, or a saved value is
 * not found at the next start.
 */
#include "pelorn/entrainement/reglages.h"

#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"
#include "plateforme/ini.h"

namespace pelorn {

namespace {

// Section and key names are written here in UTF-8 and turned into the file's Windows-1252.
std::string W(const char* utf8) { return plateforme::DepuisUtf8(utf8); }

// The paths of section "Fichier" are file-system paths, UTF-8 as the windows give them and as the
// disk names them: they go through the file in UTF-8, whatever the file's own encoding, so that a
// folder with an accent (or a character Windows-1252 lacks) is found again at the next start. The
// one-byte no-break space stands for "none" in memory.
const std::string kAucunCheminFichier = "\xC2\xA0";
// An absent key and a stored two-byte no-break space both come back as the one-byte marker, so
// callers have a single form of "none" to test. EcritChemin does the reverse.
std::string CheminLu(const plateforme::FichierIni& ini, const char* cle) {
    const std::string v = ini.LitChaine("Fichier", cle, kAucunCheminFichier);
    return v == kAucunCheminFichier ? std::string(1, kEspaceInsecable) : v;
}
void EcritChemin(plateforme::FichierIni& ini, const char* cle, const std::string& chemin) {
    // A path held before in the settings' Windows-1252 (its accented bytes alone) is repaired.
    ini.EcritChaine("Fichier", cle, chemin == std::string(1, kEspaceInsecable) ? kAucunCheminFichier : plateforme::RepareUtf8(chemin));
}

// Same order as tempsNiveau and kTempsNiveauDefaut, beginner first. LitReglages converts these
// keys with W, while EcritReglages passes them as they are because it opens the file in UTF-8.
const std::array<const char*, 5> kClesTemps = {"Temps débutant", "Temps amateur", "Temps confirmé", "Temps expert",
                                               "Temps champion"};
// The same 15 characters that a text field of a score record can hold.
constexpr size_t kMaxPseudo = 15;

}  // namespace

bool TempsNiveauValides(const std::array<int32_t, 5>& t) {
    if (t[0] < 20 || t[1] < 10) return false;
    // The test i < 4 comes before t[i + 1] and keeps the index inside the array. The defaults 40,
    // 25, 18, 12, 6 pass; 40, 25, 18, 18, 6 fails at i = 2, because equal neighbours are refused.
    for (int i = 0; i < 5; ++i)
        if (t[i] < 1 || (i < 4 && t[i] <= t[i + 1])) return false;
    return true;
}

ReglagesPelorn LitReglages(const std::string& fichierIni, const std::string& dossierProgramme, int32_t hauteurDefaut,
                           int32_t largeurDefaut) {
    plateforme::FichierIni ini(fichierIni);
    ReglagesPelorn r;
    const std::string fichier = W("Fichier"), fenetre = W("Fenêtre");
    {
        // A second reading of the same file, in UTF-8, for the paths alone; `ini` would hand them
        // over in Windows-1252.
        const plateforme::FichierIni chemins(fichierIni, plateforme::CodageIni::Utf8);
        r.cheminParametres = CheminLu(chemins, "Paramètre");
        r.fichierPerso = CheminLu(chemins, "Perso");
        // Read without CheminLu because its default is a real folder and not the "none" marker.
        r.repertoirePerso = chemins.LitChaine("Fichier", "Répertoire Personnel", dossierProgramme + "/Trivo/Perso");
    }
    r.repertoireTXT = ini.LitChaine(fichier, W("Répertoire TXT"), "Fichiers TXT");
    r.haut = ini.LitEntier(fenetre, "Principale.Haut", -1);
    r.gauche = ini.LitEntier(fenetre, "Principale.Gauche", -1);
    r.hauteur = ini.LitEntier(fenetre, "Principale.Hauteur", hauteurDefaut);
    r.largeur = ini.LitEntier(fenetre, "Principale.Largeur", largeurDefaut);
    for (int i = 0; i < 5; ++i) r.tempsNiveau[i] = ini.LitEntier("Temps", W(kClesTemps[i]), kTempsNiveauDefaut[i]);
    r.listesDeroulees = ini.LitBooleen("Option", W("Listes déroulées"), true);
    r.dernierTirage.tirage = ini.LitChaine("Session", "Dernier tirage", "");
    r.dernierTirage.trouvees = ini.LitEntier("Session", W("Trouvés"), 0);
    r.dernierTirage.solutions = ini.LitEntier("Session", "Solutions", 0);
    r.dernierTirage.mots = ini.LitEntier("Session", "Mots", 0);
    r.dernierTirage.secondes = ini.LitEntier("Session", "Secondes", 0);
    // Checked once all five times are read, since the rule compares neighbours. One bad value
    // replaces the five together, as a mix of read and default times could break the descending
    // order.
    if (!TempsNiveauValides(r.tempsNiveau)) r.tempsNiveau = kTempsNiveauDefaut;
    // One test covers an empty path and the "none" marker, which CheminLu has reduced to one byte.
    // The personal file has no such fallback and may keep the marker.
    if (r.cheminParametres.size() <= 1) r.cheminParametres = dossierProgramme + "/Paramètres/Standard.Trivo";
    return r;
}

bool EcritReglages(const std::string& fichierIni, const ReglagesPelorn& r) {
    // Written through the UTF-8 side (the paths; the file takes UTF-8 only when a path needs it).
    plateforme::FichierIni ini(fichierIni, plateforme::CodageIni::Utf8);
    const std::string fichier = "Fichier", fenetre = "Fenêtre";
    EcritChemin(ini, "Paramètre", r.cheminParametres);
    EcritChemin(ini, "Perso", r.fichierPerso);
    EcritChemin(ini, "Répertoire Personnel", r.repertoirePerso);
    // This string and the last draw are Windows-1252 in memory, hence the conversion for a file
    // opened in UTF-8. The paths above are UTF-8 already and must not be converted a second time.
    ini.EcritChaine(fichier, "Répertoire TXT", plateforme::VersUtf8(r.repertoireTXT));
    ini.EcritEntier(fenetre, "Principale.Haut", r.haut);
    ini.EcritEntier(fenetre, "Principale.Gauche", r.gauche);
    ini.EcritEntier(fenetre, "Principale.Hauteur", r.hauteur);
    ini.EcritEntier(fenetre, "Principale.Largeur", r.largeur);
    for (int i = 0; i < 5; ++i) ini.EcritEntier("Temps", kClesTemps[i], r.tempsNiveau[i]);
    ini.EcritBooleen("Option", "Listes déroulées", r.listesDeroulees);
    ini.EcritChaine("Session", "Dernier tirage", plateforme::VersUtf8(r.dernierTirage.tirage));
    ini.EcritEntier("Session", "Trouvés", r.dernierTirage.trouvees);
    ini.EcritEntier("Session", "Solutions", r.dernierTirage.solutions);
    ini.EcritEntier("Session", "Mots", r.dernierTirage.mots);
    ini.EcritEntier("Session", "Secondes", r.dernierTirage.secondes);
    return plateforme::SuitEcriture(ini.Chemin(), ini.Enregistre());
}

ReglagesListeScores LitParamScores(const std::string& fichierIni) {
    plateforme::FichierIni ini(fichierIni);
    ReglagesListeScores r;
    // A default-built object supplies the fallback values, so they are written in one place, the
    // structure itself.
    const ReglagesListeScores d;
    r.colonneTriee = ini.LitEntier("HighScore", "Colonne de tri", d.colonneTriee);
    r.ordreCroissant = ini.LitBooleen("HighScore", "Ordre de tri", d.ordreCroissant);
    // Cutting by bytes cannot split a character here, because the string has one byte per
    // character. A longer name edited into the file is shortened on reading.
    r.pseudo = ini.LitChaine("HighScore", "Pseudo", d.pseudo).substr(0, kMaxPseudo);
    // The three sections share the same eight keys, and index i ties a column's position, width
    // and title together.
    for (int i = 0; i < kNbChampsScore; ++i) {
        const std::string cle = W(kClesChampsScore[i]);
        r.position[i] = ini.LitEntier("HighScore Position", cle, d.position[i]);
        r.largeur[i] = ini.LitEntier("HighScore Largeur", cle, d.largeur[i]);
        r.titre[i] = ini.LitChaine("HighScore Titre", cle, d.titre[i]);
    }
    return r;
}

bool EcritParamScores(const std::string& fichierIni, const ReglagesListeScores& r) {
    // Returns true although nothing is written, so that the caller does not take the skipped save
    // for a failure.
    if (r.colonneTriee == 0) return true;
    plateforme::FichierIni ini(fichierIni);
    ini.EcritEntier("HighScore", "Colonne de tri", r.colonneTriee);
    ini.EcritBooleen("HighScore", "Ordre de tri", r.ordreCroissant);
    ini.EcritChaine("HighScore", "Pseudo", r.pseudo);
    // Keys go through W and the titles and pseudo are written as held, since this file is opened
    // in the default encoding, unlike in EcritReglages.
    for (int i = 0; i < kNbChampsScore; ++i) ini.EcritEntier("HighScore Position", W(kClesChampsScore[i]), r.position[i]);
    for (int i = 0; i < kNbChampsScore; ++i) ini.EcritEntier("HighScore Largeur", W(kClesChampsScore[i]), r.largeur[i]);
    for (int i = 0; i < kNbChampsScore; ++i) ini.EcritChaine("HighScore Titre", W(kClesChampsScore[i]), r.titre[i]);
    return plateforme::SuitEcriture(ini.Chemin(), ini.Enregistre());
}

}  // namespace pelorn
