/*
 * Holds one arbitration session: the game, its bag, board, word list and search engine, plus the
 * settings and files around them. Initialise reads the settings and parameters, then loads the
 * last game or makes a blank club game; a move then goes through draw, search, choice and play.
 * ChargeListe ends in Relie, which hands the current word graph to the objects that search with
 * it. PrepareChoix builds the displayed list and the table that the row lookups depend on, and
 * listePrete_ tells whether that list still matches the game.
 */
#include "arbitrage/mainwindow/fenetres/logique/session.h"

#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>

#include "arbitrage/mainwindow/fenetres/logique/textes.h"
#include "outils/definitions.h"
#include "outils/ruriva.h"
#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"
#include "plateforme/ini.h"
#include "plateforme/mutex.h"
#include "plateforme/registre.h"

namespace zozodurad::fenetres {

namespace fs = std::filesystem;

namespace {

constexpr const char* kParametresStandard = "Paramètres/LXD 8 Standard.KB7";
constexpr const char* kDossierParties = "Parties";
// A game name starting with these is never written to (0xA0: no file yet).
bool NomInscriptible(const std::string& chemin) {
    // The cast matters: where char is signed, byte 0xA0 reads as -96 and would not equal 0xA0.
    return !chemin.empty() && uint8_t(chemin[0]) != 0xA0 && chemin[0] != '?' && chemin[0] != '*';
}
std::string NomSeul(const std::string& chemin) { return fs::path(chemin).filename().string(); }

// Settings file: sections and keys in Windows-1252.
constexpr const char* kSectionFichier = "Fichier";
constexpr const char* kSectionFenetre = "Fen\xEAtre";
constexpr const char* kSectionParametre = "Param\xE8tre";

// A missing key gives position -1 and size 0, so a rectangle that was not saved can be told from a
// real one.
void LitRectangle(const plateforme::FichierIni& ini, const std::string& nom, RectangleSauve& r) {
    r.haut = ini.LitEntier(kSectionFenetre, nom + ".Haut", -1);
    r.gauche = ini.LitEntier(kSectionFenetre, nom + ".Gauche", -1);
    r.hauteur = ini.LitEntier(kSectionFenetre, nom + ".Hauteur", 0);
    r.largeur = ini.LitEntier(kSectionFenetre, nom + ".Largeur", 0);
}
void EcritRectangle(plateforme::FichierIni& ini, const std::string& nom, const RectangleSauve& r) {
    ini.EcritEntier(kSectionFenetre, nom + ".Haut", r.haut);
    ini.EcritEntier(kSectionFenetre, nom + ".Gauche", r.gauche);
    ini.EcritEntier(kSectionFenetre, nom + ".Hauteur", r.hauteur);
    ini.EcritEntier(kSectionFenetre, nom + ".Largeur", r.largeur);
}

// The single table of window names and their fields. Reading and writing both walk it, so a window
// added here is loaded and saved under the same key.
class Rectangles {
public:
    template <typename F>
    static void Pour(Reglages& r, F f) {
        f("Chrono", r.chrono);
        f("Choix", r.choix);
        f("Partie", r.partie);
        f("Prolongement", r.prolongement);
        f("Aide en ligne", r.aide);
    }
};

}  // namespace

// Libre has no message: it leaves the switch and yields two empty strings.
MessageVerrou TexteVerrou(Verrou v) {
    switch (v) {
        case Verrou::MiseAJour:
            return {"Vesperon est actuellement en cours d'exécution.\r\nVeuillez d'abord fermer Vesperon avant de "
                    "pouvoir relancer l'arbitrage.",
                    "Mise à jour en cours"};
        case Verrou::Parametrage:
            return {"« Paramétrage » est actuellement en cours d'exécution.\r\nVeuillez d'abord fermer «Paramétrage» "
                    "avant de pouvoir relancer l'arbitrage.",
                    "Paramétrage en cours"};
        case Verrou::DejaLance:
            return {"Le module « Zozodurad » est déjà en cours d'exécution.\r\nVous ne pouvez lancer plusieurs "
                    "instances d'Zozodurad simultanément.",
                    "Zozodurad en cours"};
        case Verrou::Libre: break;
    }
    return {"", ""};
}

namespace {
// Ties the named mutex to the lifetime of the object given to the caller. The pointer inside may
// be null, when the mutex could not be made.
class VerrouMutex : public VerrouProgramme {
public:
    explicit VerrouMutex(std::unique_ptr<plateforme::MutexNomme> m) : m_(std::move(m)) {}

private:
    std::unique_ptr<plateforme::MutexNomme> m_;
};
}  // namespace

// Tests the two other programs first, and creates this program's own mutex after both tests pass.
// pris is filled just when the result is Libre; the caller must keep it for as long as the lock is
// to hold.
Verrou PrendVerrous(std::unique_ptr<VerrouProgramme>& pris) {
    if (plateforme::MutexExiste("MAJKB7")) return Verrou::MiseAJour;
    if (plateforme::MutexExiste("PARAMETRAGEKB7")) return Verrou::Parametrage;
    bool deja = false;
    auto m = plateforme::MutexNomme::Cree("ARBITRAGEKB7", deja);
    // deja separates the two reasons for a null mutex: already held by another instance, which
    // refuses the start, or impossible to create, which lets it go on.
    if (!m && deja) return Verrou::DejaLance;
    // A lock that cannot be made (no run-time folder) does not stop the arbiter.
    pris = std::make_unique<VerrouMutex>(std::move(m));
    return Verrou::Libre;
}

// The current folder wins if it holds "Razuvir", then the installation folder if it exists, then
// the current folder again. The error_code overloads report a failure without throwing.
std::string DossierDuProgramme() {
    std::error_code e;
    const std::string courant = fs::current_path(e).string();
    if (plateforme::TrouveFichier(courant, "Razuvir")) return courant;
    const std::string install = plateforme::RepInstall();
    if (!install.empty() && fs::is_directory(install, e)) return install;
    return courant;
}

// The file's text is Windows-1252 and the session works in UTF-8, so strings are converted here
// and converted back in EcritReglages. Absent keys take the defaults given on each line.
Reglages LitReglages(const std::string& fichier) {
    Reglages r;
    const plateforme::FichierIni ini(fichier);
    // The literal is cut after \xE9 because the following e is a hexadecimal digit and would be
    // read as part of the escape.
    r.cheminPartie = plateforme::VersUtf8(ini.LitChaine(kSectionFichier, "Partie Arbitr\xE9" "e", ""));
    r.cheminParametres = plateforme::VersUtf8(ini.LitChaine(kSectionFichier, "Param\xE8tre", ""));
    r.repertoireTxt = plateforme::VersUtf8(ini.LitChaine(kSectionFichier, "R\xE9pertoire TXT", "Fichiers TXT"));
    r.principaleMaximisee = ini.LitBooleen(kSectionFenetre, "Principale.Maximized", false);
    // The main window's missing position is -999, not the -1 of the other windows.
    r.principale.haut = ini.LitEntier(kSectionFenetre, "Principale.Haut", -999);
    r.principale.gauche = ini.LitEntier(kSectionFenetre, "Principale.Gauche", -999);
    r.principale.hauteur = ini.LitEntier(kSectionFenetre, "Principale.Hauteur", 0);
    r.principale.largeur = ini.LitEntier(kSectionFenetre, "Principale.Largeur", 0);
    Rectangles::Pour(r, [&](const std::string& nom, RectangleSauve& x) { LitRectangle(ini, nom, x); });
    r.f5Automatique = ini.LitBooleen(kSectionParametre, "F5 automatique", true);
    return r;
}

bool EcritReglages(const std::string& fichier, const Reglages& lu) {
    // Rectangles::Pour takes a non-const reference, as reading needs it, so writing works on a
    // copy.
    Reglages r = lu;
    plateforme::FichierIni ini(fichier);
    ini.EcritChaine(kSectionFichier, "Partie Arbitr\xE9" "e", plateforme::DepuisUtf8(r.cheminPartie));
    ini.EcritChaine(kSectionFichier, "Param\xE8tre", plateforme::DepuisUtf8(r.cheminParametres));
    ini.EcritChaine(kSectionFichier, "R\xE9pertoire TXT", plateforme::DepuisUtf8(r.repertoireTxt));
    ini.EcritBooleen(kSectionFenetre, "Principale.Maximized", r.principaleMaximisee);
    ini.EcritEntier(kSectionFenetre, "Principale.Haut", r.principale.haut);
    ini.EcritEntier(kSectionFenetre, "Principale.Gauche", r.principale.gauche);
    ini.EcritEntier(kSectionFenetre, "Principale.Hauteur", r.principale.hauteur);
    ini.EcritEntier(kSectionFenetre, "Principale.Largeur", r.principale.largeur);
    Rectangles::Pour(r, [&](const std::string& nom, RectangleSauve& x) { EcritRectangle(ini, nom, x); });
    ini.EcritBooleen(kSectionParametre, "F5 automatique", r.f5Automatique);
    return ini.Enregistre();
}

// sac, jeu and servicesMoteur_ are given the objects behind partie and moteur, not the pointers.
// Those two objects must therefore stay in place for the life of the session; a loaded game is
// copied into *partie.
SessionArbitrage::SessionArbitrage(std::string dossier)
    : params(parametres::ParametresParDefaut()),
      partie(std::make_unique<Partie>()),
      moteur(CreeMoteur()),
      sac(*partie),
      dico(dossier),
      jeu(*partie, sac, moteur->grille),
      dossier_(std::move(dossier)) {
    servicesMoteur_ = std::make_unique<ServicesMoteurJeu>(*moteur, *partie, contexte);
    jeu.ChoisitServices(nullptr, servicesMoteur_.get(), this);
    sac.ChoisitHorloge([] { return int64_t(std::time(nullptr)); });
    // The closure keeps this, so the session must not change address once built.
    contexte.optimiseTops = [this](Moteur& m, Partie& p) { classement.OptimiseTops(m, p, contexteTops); };
    // Default player check, held in a replaceable member. It accepts either of two files; when
    // both are absent it warns and returns false, which makes Initialise give up.
    chargeJoueurs = [](ServicesDialogue& d) {
        if (plateforme::TrouveFichier("F\xC3\xA9" "d\xC3\xA9", "Joueurs.csv") ||
            fs::exists(kFichierJoueurs))
            return true;
        d.Message("Zozodurad", kMessageSansJoueurs, ServicesDialogue::Icone::Avertissement);
        return false;
    };
    // Default parameters and an empty board give a coherent state even before Initialise runs.
    AppliqueParametres(*partie, params);
    jeu.VideGrille();
}

SessionArbitrage::~SessionArbitrage() = default;

// Copies the word list's graph pointers to the objects that search with them. It must run after
// each load, or they would keep the previous pointers. The star option is also sampled here, so a
// later change in params does not show until the next call.
void SessionArbitrage::Relie() {
    contexte.graphe = dico.Graphe();
    contexte.graphe2 = dico.GrapheNouveaux();
    contexte.etoile = params.Octet(parametres::champ::kEtoileNouveauxMots) != 0;
    contexteTops.graphe = dico.Graphe();
    jeu.ChoisitGraphe(dico.Graphe());
    // The counts are derived from the graph, so without one they are left as they were.
    if (dico.Graphe() != nullptr) comptes_.Reinitialise(dico.Graphe(), dico.NbNoeuds());
}

// Finds the word's number in the dictionary, then reads the accent record of that number. With no
// graph, no accent file, an unknown word or a failed read, the word comes back unchanged.
std::string SessionArbitrage::GraphieAccentuee(const std::string& mot) {
    if (dico.Graphe() == nullptr || !dico.AFichierAccents()) return mot;
    const int32_t n = definitions::NumeroMot(mot.c_str(), comptes_, dico.Index(), nullptr);
    uint8_t fiche[kTailleFicheAccents] = {};
    if (n < 0 || !dico.LitAccents(uint32_t(n), fiche)) return mot;
    return AppliqueAccents(mot, fiche);
}

ResumePartie SessionArbitrage::ResumeDeLaPartie() {
    OptionsResume o;
    o.etoile = contexte.etoile;
    o.graphie = [this](int coup) {
        const Solution& s = partie->coups[coup].solution;
        // strnlen bounds the read in case the word fills its array with no terminating zero.
        return GraphieAccentuee(std::string(s.mot, strnlen(s.mot, kTailleMotSolution)));
    };
    return AfficheResumePartie(*partie, o);
}

// Returns false at once if the folder or the players are not available. After that, a game that
// cannot be used is replaced by a blank club game, so the result depends on whether a word graph
// is loaded.
bool SessionArbitrage::Initialise(const std::string& ficReglages, ServicesDialogue& dialogue) {
    fichierReglages = ficReglages;
    // Comes first because later steps use relative paths, such as Joueurs.csv and the Parties
    // folder.
    if (!dossier_.empty() && ::chdir(dossier_.c_str()) != 0) return false;
    if (!chargeJoueurs(dialogue)) return false;
    parametres::CreeDefautDans("");
    char exe[4096] = {};
    // readlink writes no terminating zero, so the string is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) version_ = NumFiles(std::string(exe, size_t(n)));
    reglages = LitReglages(fichierReglages);
    // The result is not tested: on failure params already holds the defaults. It must precede the
    // game, since a blank one is built from params.
    LitParametres(dialogue);
    if (!NomInscriptible(reglages.cheminPartie)) {
        PartieClubVierge(&dialogue);
    } else if (!fs::exists(plateforme::ResoutChemin(reglages.cheminPartie))) {
        dialogue.Message("Attention !", "Le fichier " + reglages.cheminPartie + " est introuvable.",
                         ServicesDialogue::Icone::Avertissement);
        dialogue.Message("Réinitialisation", "Kalimbor va démarrer sur une partie Club vierge.",
                         ServicesDialogue::Icone::Information);
        PartieClubVierge(&dialogue);
    } else if (!ChargePartie(dialogue)) {
        PartieClubVierge(&dialogue);
    }
    // The paths above have already tried to load the list, so this is one more attempt before the
    // start is declared failed.
    if (!GrapheCharge()) ChargeListe(dialogue);
    return GrapheCharge();
}

// Leaves params usable whatever happens. An unreadable file gives the defaults silently and writes
// nothing; a wrong size or failed validation is announced, and the defaults then replace the file
// on disk. True means that the file's own values were taken.
bool SessionArbitrage::LitParametres(ServicesDialogue& dialogue) {
    if (reglages.cheminParametres.empty() || !fs::exists(plateforme::ResoutChemin(reglages.cheminParametres)))
        reglages.cheminParametres = kParametresStandard;
    const std::string chemin = plateforme::ResoutChemin(reglages.cheminParametres);
    const auto octets = plateforme::LitFichier(chemin);
    parametres::ParametresPartie lu;
    if (!octets) {
        params = parametres::ParametresParDefaut();
        return false;
    }
    if (octets->size() != parametres::kTailleParametres) {
        dialogue.Message("Zozodurad", "Le fichier de paramètres " + reglages.cheminParametres +
                                          " n'a pas la taille requise : " + std::to_string(octets->size()) +
                                          " octets au lieu de 1052 octets.",
                         ServicesDialogue::Icone::Information);
        dialogue.Message("Zozodurad", "Kalimbor va utiliser un fichier de paramètres standard.",
                         ServicesDialogue::Icone::Information);
        params = parametres::ParametresParDefaut();
        EcritParametres();
        return false;
    }
    if (parametres::ValideParametres(*octets, lu) != parametres::ErreurParametres::Aucune) {
        dialogue.Message("Attention !", "Le fichier de paramètres " + NomSeul(reglages.cheminParametres) + " est corrompu !",
                         ServicesDialogue::Icone::Avertissement);
        params = parametres::ParametresParDefaut();
        EcritParametres();
        return false;
    }
    // Limits are applied to lu before the copy, so params does not hold out-of-range values in
    // between.
    parametres::RameneDansLimites(lu);
    params = lu;
    return true;
}

// Builds an empty club game from the current parameters, gives it a new file name and saves it. A
// null dialogue skips the loading of the word list.
void SessionArbitrage::PartieClubVierge(ServicesDialogue* dialogue) {
    params.FixeTypePartie(uint8_t(TypePartie::Club));
    // If the current parameters are refused, the defaults replace them in the session; the club
    // type must be set again because that assignment erased it.
    if (!AppliqueParametres(*partie, params)) {
        params = parametres::ParametresParDefaut();
        params.FixeTypePartie(uint8_t(TypePartie::Club));
        AppliqueParametres(*partie, params);
    }
    sac.PrepareSac(params);
    jeu.VideGrille();
    // A file of its own in Parties/, never over an existing game.
    plateforme::CreeDossiers(kDossierParties);
    std::string nom = std::string(kDossierParties) + "/Partie club.CLP";
    // Numbering starts at 2: if "Partie club.CLP" and "Partie club (2).CLP" exist, the name
    // becomes "Partie club (3).CLP".
    for (int i = 2; fs::exists(nom); ++i) nom = std::string(kDossierParties) + "/Partie club (" + std::to_string(i) + ").CLP";
    reglages.cheminPartie = nom;
    partie->NommeFichier(nom.c_str());
    if (dialogue != nullptr) ChargeListe(*dialogue);
    Sauve();
}

// Failure to read gives one message chosen by code and leaves the current game untouched.
bool SessionArbitrage::ChargePartie(ServicesDialogue& dialogue) {
    const std::string chemin = plateforme::ResoutChemin(reglages.cheminPartie);
    // Read into a separate object, then copied over *partie on success. Swapping the pointers
    // instead would leave sac and jeu on the old game.
    auto lue = std::make_unique<Partie>();
    const int code = lue->LitFichier(chemin.c_str());
    if (code != kPartieLue) {
        const std::string nom = reglages.cheminPartie;
        std::string texte;
        switch (code) {
            case kPartieIntrouvable: texte = "Le fichier " + nom + " n'existe pas"; break;
            case kOuvertureImpossible: texte = "Le fichier " + nom + " n'a pas pu être ouvert"; break;
            case kFichierVide: texte = "Le fichier " + nom + " est vide (taille 0 octet)"; break;
            case kPasUnePartie: texte = "Le fichier " + nom + " n'est pas une sauvegarde Zozodurad"; break;
            case kVersionPlusRecente:
                texte = "Le format du fichier " + nom + " n'est pas géré par cette version de Kalimbor, faites une mise à jour !";
                break;
            default:
                texte = "Erreur lors de la lecture du fichier " + nom + " ! (code erreur : " + std::to_string(code) + ")";
        }
        dialogue.Message("Zozodurad", texte, ServicesDialogue::Icone::Erreur);
        return false;
    }
    *partie = *lue;
    // Needs the new game, since the list is loaded for *partie. A false here comes after the game
    // has been replaced, unlike the one above.
    if (!ChargeListe(dialogue)) return false;
    // The replay follows ChargeListe, which has given jeu its graph through Relie.
    jeu.RejouePartie();
    listePrete_ = false;
    return true;
}

// Relie runs even when loading fails, so that the other objects follow whatever graph dico now
// has. Success needs both the right code and a graph.
bool SessionArbitrage::ChargeListe(ServicesDialogue& dialogue) {
    const CodeChargement c = dico.ChargeDico(*partie, Silencieux(), dialogue);
    Relie();
    return c == CodeChargement::Charge && GrapheCharge();
}

// Refuses names that NomInscriptible rejects. partieModifiee is cleared on success alone, so after
// a failed write AutoSave tries again.
bool SessionArbitrage::Sauve() {
    if (!NomInscriptible(reglages.cheminPartie)) return false;
    partie->NommeFichier(plateforme::ResoutChemin(reglages.cheminPartie).c_str());
    // Ecrit reports success with the same code as reading, kPartieLue.
    const bool ok = partie->Ecrit() == kPartieLue;
    if (ok) {
        partieModifiee = false;
        journal.push_back(NomSeul(reglages.cheminPartie));
    }
    return ok;
}

// With no path set, the standard file is the target. The file name enters the journal after a
// successful write.
bool SessionArbitrage::EcritParametres() {
    const std::string chemin = plateforme::ResoutChemin(reglages.cheminParametres.empty() ? kParametresStandard
                                                                                          : reglages.cheminParametres);
    const auto o = params.Octets();
    const bool ok = plateforme::EcritFichierAtomique(chemin, std::span<const uint8_t>(o.data(), o.size()));
    if (ok) journal.push_back(NomSeul(chemin));
    return ok;
}

bool SessionArbitrage::EcritFichierIni() {
    if (fichierReglages.empty()) return false;
    const bool ok = EcritReglages(fichierReglages, reglages);
    if (ok) journal.push_back(NomSeul(fichierReglages));
    return ok;
}

// The results are not looked at, so one failed write does not prevent the next.
void SessionArbitrage::Ferme() {
    EcritFichierIni();
    EcritParametres();
    Sauve();
    EcritFichierIni();
}

// False covers two cases: nothing to save, or a save that failed.
bool SessionArbitrage::AutoSave() { return partieModifiee && Sauve(); }

// Brings the displayed move to the current one and marks the choice list stale, so VerifieChoix
// answers Rien until PrepareChoix runs again.
void SessionArbitrage::CoupJoue(int numeroCoup, bool finPartie) {
    partie->coupAffiche = partie->coupCourant;
    listePrete_ = false;
    if (apresCoup) apresCoup(numeroCoup, finPartie);
}

// Returns the first reason not to draw, or nothing when drawing is allowed. The order counts:
// missing players are reported before a game not started, and that before a finished game.
std::optional<Refus> SessionArbitrage::RefusTirage(bool rechercheOuverte) const {
    using I = ServicesDialogue::Icone;
    if (partie->nbTables == 0)
        return Refus{"Veuillez saisir le nom de vos joueurs !\n\r               ( Ctrl + I )\n\r", I::Avertissement};
    // An empty bag alone may be the normal end of a game; it means "not started" when the first
    // move is also current and unplayed.
    if (sac.Compteurs().lettres == 0 && partie->coupCourant == 0 && !partie->coups[0].joue)
        return Refus{"Veuillez Démarrez une nouvelle partie !\n\r               ( Ctrl + D )\n\r", I::Avertissement};
    if (partie->finPartie && !rechercheOuverte) return Refus{"La partie est TERMINÉE !", I::Information};
    return std::nullopt;
}

// With the bag empty, the letters on the rack become the draw of the current move. False means
// that letters remain and nothing was changed.
bool SessionArbitrage::TirageSansSac() {
    if (sac.Compteurs().lettres != 0) return false;
    Coup& c = partie->coups[partie->coupCourant];
    std::memcpy(c.tirage, sac.chevalet.lettres, sizeof c.tirage);
    c.tire = 1;
    c.nbGardees = sac.chevalet.nbGardees;
    c.joue = 0;
    partie->coups[partie->coupAffiche].cherche = 0;
    return true;
}

bool SessionArbitrage::DebutTirage() {
    listePrete_ = false;
    return sac.NouveauTirage();
}

ResultatTirageJeune SessionArbitrage::TirageJeuneDuCoup(Jauge* attente, ServicesTirageJeune* fenetres) {
    // Loaded at the first call and kept for the following ones.
    if (!niveaux_) niveaux_ = std::make_unique<NiveauxVocabulaire>(NiveauxVocabulaire::DuDossierInstall(dossier_));
    ControleNiveau controle(*niveaux_, [this](const char* mot) {
        return definitions::NumeroMot(mot, comptes_, dico.Index(), nullptr);
    });
    // This closure refers to the local controle, so it must be removed before the method returns;
    // otherwise the next ranking would call into a dead object.
    contexteTops.motAuNiveau = [this, &controle](const char* mot) { return controle.Accepte(*partie, mot); };
    ContexteTirageJeune c;
    c.moteur = moteur.get();
    c.sac = &sac;
    c.recherche = contexte;
    c.classement = &classement;
    c.controle = &controle;
    c.attente = attente;
    c.fenetres = fenetres;
    c.partie = this;
    c.horloge = [] { return int64_t(std::time(nullptr)); };
    const ResultatTirageJeune r = TirageJeune(*partie, c);
    contexteTops.motAuNiveau = nullptr;
    // The list is rebuilt when the draw has left a search on the current move.
    if (partie->coups[partie->coupCourant].cherche) PrepareChoix();
    return r;
}

// Saves the game once a draw exists, then tells whether the automatic search applies. With the
// option on and the game running, move 0 gives true at once, while move 3 needs saisiesCompletes.
bool SessionArbitrage::FinTirage() {
    const int m = partie->coupCourant;
    const Coup& c = partie->coups[m];
    if (!c.tire) return false;
    if (m == 0) servicesMoteur_->PrepareRechercheInitiale();
    Sauve();
    return (partie->saisiesCompletes || m == 0) && !partie->finPartie && reglages.f5Automatique;
}

// An empty result means that solutions were found and the list is ready. Otherwise the refusal
// depends on the bag: letters left call for another draw, while an empty bag ends the game here.
std::optional<Refus> SessionArbitrage::ChercheCoup() {
    using I = ServicesDialogue::Icone;
    const int m = partie->coupCourant;
    if (partie->finPartie) return Refus{"La partie est TERMINÉE !", I::Information};
    if (!partie->coups[m].tire) return Refus{"Faites d'abord le tirage des lettres ( F4 ) !", I::Avertissement};
    // A word filter left from earlier would also turn off the ranked order in PrepareChoix.
    moteur->filtreMot[0] = 0;
    if (moteur->RechercheCoup(*partie, contexte)) {
        PrepareChoix();
        return std::nullopt;
    }
    listePrete_ = false;
    if (sac.Compteurs().lettres > 0) return Refus{"Pas de solution ! Faites un autre tirage", I::Avertissement};
    partie->finPartie = 1;
    return Refus{"La partie est TERMINÉE !", I::Information};
}

// Builds the displayed lines and, beside them, lignesChoix_, which gives for each row its rank in
// the walk. The two must skip the same empty slots, or a click would pick another solution.
void SessionArbitrage::PrepareChoix() {
    OptionsChoix o;
    o.silencieux = Silencieux();
    // The accented spelling for the words of the top score, when the display option asks.
    const int32_t premier = moteur->resultats[size_t(partie->coupCourant)].solutions[0].score;
    // Words below the top score get an empty spelling. premier is captured by value, so the
    // closure does not depend on this local.
    if (params.Octet(parametres::champ::kTopsAccentues) != 0)
        o.graphie = [this, premier](const Solution& s) {
            return s.score == premier ? GraphieAccentuee(std::string(s.mot, strnlen(s.mot, kTailleMotSolution)))
                                      : std::string();
        };
    choix_ = AfficheSolutions(*moteur, *partie, &classement, o);
    // The same walk as the list's: a slot without word leaves no line, except the underscore.
    lignesChoix_.clear();
    const int m = partie->coupCourant;
    const ResultatsCoup& r = moteur->resultats[size_t(m)];
    // Ranked order holds for the normal view; a tops view or a word filter uses the slots as they
    // come. IndexSolutionDeLigne repeats this test, so the list must be rebuilt when either state
    // changes.
    const bool ordre = !moteur->topDesTopsAffiche && moteur->filtreMot[0] == 0;
    const int nb = std::min<int>(r.nbPlacements, kNbSolutionsCoup);
    for (int i = 0; i < nb; ++i) {
        // i is a rank and slot a place in solutions: if classement[0].index is 7, rank 0 shows
        // solution 7. The clamp keeps a bad index inside the array.
        const int slot = ordre ? std::clamp(classement[i].index, 0, kNbSolutionsCoup - 1) : i;
        // An empty slot shifts later rows: with ranks 0 to 3 and an empty rank 2 that is not the
        // underscore, the table is {0, 1, 3}. The underscore row is stored as -1.
        if (r.solutions[slot].mot[0] == 0) {
            if (i == kLigneSouligneeChoix) lignesChoix_.push_back(-1);
            continue;
        }
        lignesChoix_.push_back(i);
    }
    listePrete_ = true;
}

// Goes from row to rank, then from rank to solution slot. Returns -1 for a row outside the list
// and for the underscore line.
int SessionArbitrage::IndexSolutionDeLigne(int ligne) const {
    if (ligne < 0 || ligne >= int(lignesChoix_.size()) || lignesChoix_[size_t(ligne)] < 0) return -1;
    const int rec = lignesChoix_[size_t(ligne)];
    const bool ordre = !moteur->topDesTopsAffiche && moteur->filtreMot[0] == 0;
    return ordre ? std::clamp(classement[rec].index, 0, kNbSolutionsCoup - 1) : rec;
}

// The evaluation belongs to the rank, not to the solution slot, so classement is indexed directly.
// Outside the ranked view there is none.
const EvaluationTop* SessionArbitrage::EvaluationDeLigne(int ligne) const {
    if (moteur->topDesTopsAffiche || moteur->filtreMot[0] != 0) return nullptr;
    if (ligne < 0 || ligne >= int(lignesChoix_.size()) || lignesChoix_[size_t(ligne)] < 0) return nullptr;
    return &classement[lignesChoix_[size_t(ligne)]];
}

// Points into the engine's results for the current move; copy the solution before an operation
// that may change them.
const Solution* SessionArbitrage::SolutionDeLigne(int ligne) const {
    const int i = IndexSolutionDeLigne(ligne);
    if (i < 0) return nullptr;
    return &moteur->resultats[size_t(partie->coupCourant)].solutions[i];
}

// Judges a row without playing it. Rien covers a stale list, a special view, a row without
// solution and a move already played.
VerdictChoix SessionArbitrage::VerifieChoix(int ligne, std::string& texte) const {
    if (moteur->topDesTopsAffiche || moteur->filtreMot[0] != 0 || !listePrete_) return VerdictChoix::Rien;
    const Solution* s = SolutionDeLigne(ligne);
    if (s == nullptr || partie->coups[partie->coupCourant].joue) return VerdictChoix::Rien;
    const int top = moteur->resultats[size_t(partie->coupCourant)].solutions[0].score;
    const int rec = lignesChoix_[size_t(ligne)];
    // Applies to rows that equal the top score. A lower score goes on to the confirmation below:
    // with a top of 72, a row at 65 gives Confirmer, even when a top is signalled.
    if (classement.TopSignale() && classement[rec].valeur < kValeurFinPartie && s->score == top) {
        texte = "Vous ne POUVEZ PAS choisir cette solution !\n\rLe règlement officiel du Quadrimo duplicate impose le "
                "top signalé.";
        return VerdictChoix::Refuser;
    }
    if (s->score < top) {
        texte = "Le coup sélectionné est inférieur au top !\n\r  (OK = Choisir malgré tout) ";
        return VerdictChoix::Confirmer;
    }
    return VerdictChoix::Jouer;
}

// Plays the row without consulting VerifieChoix, so the caller must do that first. False also
// means a row without solution.
bool SessionArbitrage::JoueLigne(int ligne) {
    const Solution* s = SolutionDeLigne(ligne);
    if (s == nullptr) return false;
    // The pointer leads into the engine's results, so a copy keeps the move intact while JoueCoup
    // works.
    const Solution copie = *s;
    return jeu.JoueCoup(&copie, IndexSolutionDeLigne(ligne));
}

// Searches the top scores inside a rectangle by altering the engine's board for the time of the
// search, then rebuilds the list.
void SessionArbitrage::ChercheTopsZone(const Zone& z, bool avecReliquat) {
    const int m = partie->coupCourant;
    const Grille entiere = moteur->grille;
    // Squares outside the zone get a word multiplier of 0. The bounds are inclusive: ligne1 = 3
    // and ligne2 = 5 keep rows 3, 4 and 5.
    for (int l = 0; l < kTailleGrille; ++l)
        for (int c = 0; c < kTailleGrille; ++c)
            if (l < z.ligne1 || l > z.ligne2 || c < z.colonne1 || c > z.colonne2) moteur->grille(l, c).MultMot = 0;
    partie->coups[partie->coupAffiche].cherche = 0;
    moteur->avecReliquat = avecReliquat;
    moteur->TopDesTops(*partie, contexte);
    moteur->grille = entiere;
    // The search kept the restricted board as the move's board: later searches on this move
    // (claims) must see the whole one.
    if (m >= 0 && m < kNbCoups) moteur->historique[size_t(m)] = entiere;
    PrepareChoix();
}

// A move outside the table counts as having no placement.
int SessionArbitrage::NbPlacements(int coup) const {
    if (coup < 0 || coup >= kNbCoups) return 0;
    return moteur->resultats[size_t(coup)].nbPlacements;
}

// A reference must be returned, so a number out of range is brought to the nearest move: -1 gives
// move 0.
const ListeSolutions& SessionArbitrage::SolutionsDuCoup(int coup) const {
    return moteur->resultats[size_t(std::clamp(coup, 0, kNbCoups - 1))].solutions;
}

std::string SessionArbitrage::NomPartie() const { return plateforme::VersUtf8(jeu.TitrePartie()); }

}  // namespace zozodurad::fenetres
