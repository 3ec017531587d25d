// The game-parameter file: read with its three checks and one rebuild, written whole.
#include <sys/stat.h>

#include "arbitrage/fichiers/chemins.h"
#include "arbitrage/fichiers/fichiers_partie.h"
#include "arbitrage/modele/chargement.h"
#include "plateforme/fichiers.h"

namespace zozodurad::fichiers {

namespace {
// Gives the resolved path only for an existing entry that is not a folder. A folder bearing the
// name, or a stat that fails for whatever reason, counts as a missing file.
std::optional<std::string> Existant(const std::string& chemin) {
    const std::string resolu = plateforme::ResoutChemin(chemin);
    struct stat st;
    if (::stat(resolu.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
    return resolu;
}
}  // namespace

void FichiersPartie::LitParametresPartie() {
    if (cheminParametres.empty()) {
        services_.MessageSimple("La lecture du fichier Paramètres a échoué (le nom du fichier Paramètres est vide ...)");
        return;
    }
    // One rebuild per read: a rebuilt file that cannot be read either ends on the defaults.
    if (profondeurLecture_ == 0) recuperationFaite_ = false;
    // The rebuild calls this method again through CreePartieClubVierge: the outer read runs at
    // depth 1, the one inside the rebuild at 2. Sortie lowers the count on every return path;
    // otherwise the next outer read would not clear the flag above.
    ++profondeurLecture_;
    struct Sortie {
        int& p;
        ~Sortie() { --p; }
    } sortie{profondeurLecture_};

    std::optional<std::string> chemin = Existant(Absolu(cheminParametres));
    if (!chemin) {
        cheminParametres = kCheminParametresStandard;
        chemin = Existant(Absolu(cheminParametres));
        if (!chemin) {
            RecupereParametres(false);
            ApresLectureParametres();
            return;
        }
    }
    // Never more than one byte past the record is read: a huge file is not held in memory.
    const auto contenu = plateforme::LitFichier(*chemin, parametres::kTailleParametres);
    if (!contenu) {
        RecupereParametres(true);
        return;
    }
    if (contenu->size() != parametres::kTailleParametres) {
        // An oversized file was cut at the read limit, so its real size is asked from the disk for
        // the message, with the cut length as a fallback. A short file was read whole and its own
        // length is right.
        const uint64_t taille = contenu->size() > parametres::kTailleParametres
                                    ? plateforme::TailleFichier(*chemin).value_or(contenu->size())
                                    : contenu->size();
        services_.MessageSimple("Le fichier de paramètres " + cheminParametres + " n'a pas la taille requise : " +
                                std::to_string(taille) + " octets au lieu de " +
                                std::to_string(parametres::kTailleParametres) + " octets.");
        services_.MessageSimple("Kalimbor va utiliser un fichier de paramètres standard.");
        RecupereParametres(false);
        ApresLectureParametres();
        return;
    }
    // The record is decoded apart and copied into params_ only after both checks, so a refused one
    // never reaches the parameters in use.
    parametres::ParametresPartie lu;
    const auto erreur = parametres::ValideParametres(*contenu, lu);
    // A list name that would leave folder Razuvir is refused like an empty one.
    const std::string liste = lu.NomListe();
    if (erreur != parametres::ErreurParametres::Aucune || !Dictionnaire::NomListeAcceptable(liste.c_str())) {
        services_.Message(kTitreAttention, "Le fichier de paramètres " + NomSansDossier(cheminParametres) + " est corrompu !",
                          ServicesDialogue::Icone::Avertissement);
        services_.Message(kTitreReinitialisation,
                          "Kalimbor va créer une nouvelle partie\r\navec un fichier de paramètres standard.",
                          ServicesDialogue::Icone::Information);
        RecupereParametres(false);
        ApresLectureParametres();
        return;
    }
    params_ = lu;
    ApresLectureParametres();
}

void FichiersPartie::RecupereParametres(bool ouvertureImpossible) {
    // Second call within one outer read: the rebuilt file failed too. The defaults go into memory
    // only and nothing is written, which ends the recursion.
    if (recuperationFaite_) {
        params_ = parametres::ParametresParDefaut();
        services_.Message(kTitreAttention,
                          "Le fichier de paramètres standard n'a pas pu être relu : Kalimbor utilise les valeurs par défaut.",
                          ServicesDialogue::Icone::Avertissement);
        return;
    }
    // Set before the rebuild, because CreePartieClubVierge reads the file again and may come back
    // here; set afterwards, a file that stays unreadable would recurse without end. The path
    // changes first as well, since that read and EcritParametresPartie both use it.
    recuperationFaite_ = true;
    cheminParametres = kCheminParametresStandard;
    CreePartieClubVierge();
    if (ouvertureImpossible)
        Enregistre();
    else
        EcritParametresPartie();
}

void FichiersPartie::ApresLectureParametres() {
    nomFichierParametres = NomSansDossier(cheminParametres);
    services_.ParametresLus();
}

// Puts back an image held in memory without reading the disk. The type is checked before the cast,
// so a value such as 0 or 7 announces no type.
void FichiersPartie::RetablitParametres(const parametres::ParametresPartie& image, const std::string& chemin) {
    params_ = image;
    cheminParametres = chemin;
    ApresLectureParametres();
    const int type = params_.TypePartie();
    if (type >= 1 && type <= 6) services_.TypeChoisi(static_cast<TypePartie>(type));
}

bool FichiersPartie::EcritParametresPartie() {
    if (cheminParametres.empty()) return false;
    const std::string chemin = plateforme::ResoutChemin(Absolu(cheminParametres));
    plateforme::CreeDossiers(DossierDe(chemin));
    return NoteEcriture(chemin, plateforme::EcritFichierAtomique(chemin, params_.Octets()),
                        fermeture_ ? kSuiteParametresPerdus : "Les paramètres de la partie restent en mémoire.");
}

// The default file is written before the read, and the new game starts from the parameters that
// read left. The read follows cheminParametres, so the standard path must be set beforehand, as
// RecupereParametres does.
void FichiersPartie::CreePartieClubVierge() {
    cheminPartie = Absolu(kCheminPartieClub);
    GardePartieClubPrecedente();
    parametres::EcritParametresDefaut(dossier_, kNomParametresStandard);
    LitParametresPartie();
    NouvellePartie(0);
    // The blank game takes the file the previous one left, so that loading it finds it.
    SauvePartie();
}

}  // namespace zozodurad::fichiers
