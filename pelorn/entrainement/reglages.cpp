#include "pelorn/entrainement/reglages.h"

#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"
#include "plateforme/ini.h"

namespace pelorn {

namespace {

// Section and key names are written here in UTF-8 and turned into the file's Windows-1252.
std::string W(const char* utf8) { return plateforme::DepuisUtf8(utf8); }

const std::array<const char*, 5> kClesTemps = {"Temps débutant", "Temps amateur", "Temps confirmé", "Temps expert",
                                               "Temps champion"};
constexpr size_t kMaxPseudo = 15;

}  // namespace

bool TempsNiveauValides(const std::array<int32_t, 5>& t) {
    if (t[0] < 20 || t[1] < 10) return false;
    for (int i = 0; i < 5; ++i)
        if (t[i] < 1 || (i < 4 && t[i] <= t[i + 1])) return false;
    return true;
}

ReglagesPelorn LitReglages(const std::string& fichierIni, const std::string& dossierProgramme, int32_t hauteurDefaut,
                           int32_t largeurDefaut) {
    plateforme::FichierIni ini(fichierIni);
    ReglagesPelorn r;
    const std::string fichier = W("Fichier"), fenetre = W("Fenêtre");
    const std::string nbsp(1, kEspaceInsecable);
    r.cheminParametres = ini.LitChaine(fichier, W("Paramètre"), nbsp);
    r.fichierPerso = ini.LitChaine(fichier, "Perso", nbsp);
    r.repertoirePerso = ini.LitChaine(fichier, W("Répertoire Personnel"), dossierProgramme + "/Trivo/Perso");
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
    if (!TempsNiveauValides(r.tempsNiveau)) r.tempsNiveau = kTempsNiveauDefaut;
    if (r.cheminParametres.size() <= 1) r.cheminParametres = dossierProgramme + W("/Paramètres/Standard.Trivo");
    return r;
}

bool EcritReglages(const std::string& fichierIni, const ReglagesPelorn& r) {
    plateforme::FichierIni ini(fichierIni);
    const std::string fichier = W("Fichier"), fenetre = W("Fenêtre");
    ini.EcritChaine(fichier, W("Paramètre"), r.cheminParametres);
    ini.EcritChaine(fichier, "Perso", r.fichierPerso);
    ini.EcritChaine(fichier, W("Répertoire Personnel"), r.repertoirePerso);
    ini.EcritChaine(fichier, W("Répertoire TXT"), r.repertoireTXT);
    ini.EcritEntier(fenetre, "Principale.Haut", r.haut);
    ini.EcritEntier(fenetre, "Principale.Gauche", r.gauche);
    ini.EcritEntier(fenetre, "Principale.Hauteur", r.hauteur);
    ini.EcritEntier(fenetre, "Principale.Largeur", r.largeur);
    for (int i = 0; i < 5; ++i) ini.EcritEntier("Temps", W(kClesTemps[i]), r.tempsNiveau[i]);
    ini.EcritBooleen("Option", W("Listes déroulées"), r.listesDeroulees);
    ini.EcritChaine("Session", "Dernier tirage", r.dernierTirage.tirage);
    ini.EcritEntier("Session", W("Trouvés"), r.dernierTirage.trouvees);
    ini.EcritEntier("Session", "Solutions", r.dernierTirage.solutions);
    ini.EcritEntier("Session", "Mots", r.dernierTirage.mots);
    ini.EcritEntier("Session", "Secondes", r.dernierTirage.secondes);
    return plateforme::SuitEcriture(ini.Chemin(), ini.Enregistre());
}

ReglagesListeScores LitParamScores(const std::string& fichierIni) {
    plateforme::FichierIni ini(fichierIni);
    ReglagesListeScores r;
    const ReglagesListeScores d;
    r.colonneTriee = ini.LitEntier("HighScore", "Colonne de tri", d.colonneTriee);
    r.ordreCroissant = ini.LitBooleen("HighScore", "Ordre de tri", d.ordreCroissant);
    r.pseudo = ini.LitChaine("HighScore", "Pseudo", d.pseudo).substr(0, kMaxPseudo);
    for (int i = 0; i < kNbChampsScore; ++i) {
        const std::string cle = W(kClesChampsScore[i]);
        r.position[i] = ini.LitEntier("HighScore Position", cle, d.position[i]);
        r.largeur[i] = ini.LitEntier("HighScore Largeur", cle, d.largeur[i]);
        r.titre[i] = ini.LitChaine("HighScore Titre", cle, d.titre[i]);
    }
    return r;
}

bool EcritParamScores(const std::string& fichierIni, const ReglagesListeScores& r) {
    if (r.colonneTriee == 0) return true;
    plateforme::FichierIni ini(fichierIni);
    ini.EcritEntier("HighScore", "Colonne de tri", r.colonneTriee);
    ini.EcritBooleen("HighScore", "Ordre de tri", r.ordreCroissant);
    ini.EcritChaine("HighScore", "Pseudo", r.pseudo);
    for (int i = 0; i < kNbChampsScore; ++i) ini.EcritEntier("HighScore Position", W(kClesChampsScore[i]), r.position[i]);
    for (int i = 0; i < kNbChampsScore; ++i) ini.EcritEntier("HighScore Largeur", W(kClesChampsScore[i]), r.largeur[i]);
    for (int i = 0; i < kNbChampsScore; ++i) ini.EcritChaine("HighScore Titre", W(kClesChampsScore[i]), r.titre[i]);
    return plateforme::SuitEcriture(ini.Chemin(), ini.Enregistre());
}

}  // namespace pelorn
