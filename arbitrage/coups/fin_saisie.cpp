// The gate that closes the entry of the sheet (before quitting and before the results export),
// the reset for a new game with the step to the next game of a series, the preparation of the
// sheet, and the states the sheet's drawing shows (all entries complete, disputes).
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "arbitrage/coups/arbitrage.h"
#include "arbitrage/joueurs/classement.h"
#include <cctype>

namespace zozodurad {

namespace {

// Position of the game digit in a series file name "... (N°1).TRP": the sixth character from
// the end; npos for a path too short to hold one.
size_t PositionChiffrePartie(const std::string& chemin) {
    // The unsigned subtraction would wrap on a shorter path, hence the test.
    return chemin.size() < 6 ? std::string::npos : chemin.size() - 6;
}

// tolower is undefined for the negative values a plain char can take on accented bytes, hence the
// casts. Any character at `chiffre` matches, not only a digit.
bool MemeNomSaufChiffre(const std::string& a, const std::string& b, size_t chiffre) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (i == chiffre) continue;
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

}  // namespace

// Counts the files beside the current one whose names differ from it at most in the game digit;
// the current game's own file counts too once on disk. With N°1 and N°2 saved the result is 2.
int Arbitrage::CompteParties() const {
    namespace fs = std::filesystem;
    const size_t chiffre = PositionChiffrePartie(cheminPartie);
    if (chiffre == std::string::npos) return 0;
    const fs::path chemin(cheminPartie);
    const std::string nom = chemin.filename().string();
    // Sought again in the bare name: "a/b.TRP" passes the test on the path, but "b.TRP" has only 5
    // characters.
    const size_t chiffreNom = nom.size() < 6 ? std::string::npos : nom.size() - 6;
    if (chiffreNom == std::string::npos) return 0;
    std::error_code ec;
    const fs::path dossier = chemin.has_parent_path() ? chemin.parent_path() : fs::path(".");
    int n = 0;
    for (const auto& e : fs::directory_iterator(dossier, ec))
        if (MemeNomSaufChiffre(e.path().filename().string(), nom, chiffreNom)) ++n;
    return n;
}

bool Arbitrage::MajSaisiesCompletes() {
    const bool complet = SaisiesCompletes(partie_);
    partie_.saisiesCompletes = complet ? 1 : 0;
    return complet;
}

// A claim above 0 is a total; 0 or less is a gap to the cumulated top: -25 under a top of 900
// claims 875, which agrees with a cumul of 880 less 5 warning points. -10000 means no claim; then,
// or for a table out of play, the dispute is cleared.
bool Arbitrage::MajLitige(int t) {
    Joueur& j = partie_.tables[t];
    int64_t reclame = j.cumulReclame;
    bool litige = false;
    if (reclame != -10000 && EnJeu(t)) {
        const int L = std::min<int>(partie_.coupCourant, kNbCoups) - 1;
        const int32_t top = L >= 0 ? partie_.coups[L].topCumule : 0;
        const int32_t cumul = L >= 0 ? std::max(j.cumuls[L], 0) : 0;
        if (reclame <= 0) reclame += top;
        litige = reclame != int64_t(cumul) - j.pointsAvertissements;
    }
    j.litige = litige ? 1 : 0;
    return litige;
}

// The checks run in order and the first failure stops the closing, so the series results and the
// save are reached only when all pass. A value still waiting for digits refuses without a message;
// with no move played the answer is true and nothing is saved.
bool Arbitrage::VerifieFinSaisie() {
    if (partie_.coupCourant <= 0) return true;
    if (!saisieAcceptee) return false;
    if (reglages_.SaisieObligatoire() && !VerifieScoresNuls(-1)) {
        VaCelluleFautive();
        services_.Message("La SAISIE n'est PAS TERMINÉE !");
        return false;
    }
    if (!VerifieMoyennes()) {
        VaCelluleFautive();
        services_.Message("Saisie OBLIGATOIRE des points de la MOYENNE");
        return false;
    }
    // Giving the solo still returns false: the caller has to ask again, and that pass looks for a
    // further solo.
    if (reglages_.RechercheSolos() && ChercheSolo().trouve && SoloAutorise()) {
        const int t = tableFautive;
        SelectionneCellule(t, Coup());
        services_.Message("     La table " + Libelle(t) + " mérite un SOLO !     ");
        DonneSoloAvecFinPartieLevee();
        return false;
    }

    // The entry is closed: the series results of this game, the ranking, the save.
    const int L = std::min<int>(partie_.coupCourant, kNbCoups) - 1;
    // Game 3 of a series goes to index 2; a game outside a series (number 0) uses index 0.
    const int k = partie_.regles.numeroPartieSerie > 0 ? std::min<int>(partie_.regles.numeroPartieSerie, kNbPartiesSerie) - 1 : 0;
    partie_.topsSerie[k] = partie_.coups[L].topCumule;
    for (int t = 0; t < NbTables(); ++t) {
        Joueur& j = partie_.tables[t];
        j.scoresSerie[k] = j.cumuls[L] - j.pointsAvertissements;
        // Summed afresh from the stored games, not added to, so closing the same game twice does
        // not count it twice.
        int64_t total = 0;
        for (int s : j.scoresSerie) total += s;
        j.totalSerie = int32_t(total);
    }
    CalculeClassement(partie_);
    if (!partie_.coups[Coup()].joue) partie_.coups[Coup()].cherche = 0;
    grilleCumulAffichee = false;
    services_.SauvePartie();
    return true;
}

// With no move played VerifieFinSaisie returns true before its closing steps, so the state is
// settled and the game saved here.
bool Arbitrage::ConfirmeFinSaisie() {
    if (!VerifieFinSaisie()) return false;
    saisieAcceptee = true;
    if (!partie_.coups[Coup()].joue) partie_.coups[Coup()].cherche = 0;
    grilleCumulAffichee = false;
    services_.SauvePartie();
    return true;
}

// Going on with a series keeps the players and their series results and moves to the next number;
// otherwise the series results are cleared, and the players too unless conserverInscriptions is
// set. Both ways end in VideArbitrage.
bool Arbitrage::NouvellePartie(bool chargement) {
    if (!AppliqueParametres(partie_, reglages_)) return false;

    bool gardeInscriptions = conserverInscriptions;
    bool suiteSerie = false;
    Regles& r = partie_.regles;
    if (r.type == TypePartie::Trap && r.numeroPartieSerie != 0 && !modificationCoupPrecedent && !chargement) {
        if (r.numeroPartieSerie <= 4) {
            r.debutSerie = 1;
            const int n = CompteParties();
            // The number comes from the files found, not from the previous number: two files give
            // game 3, and the path's digit becomes '3'.
            r.numeroPartieSerie = uint8_t(std::min(n + 1, kNbPartiesSerie));
            r.nbPartiesSerie = uint8_t(n);
            const size_t chiffre = PositionChiffrePartie(cheminPartie);
            if (chiffre != std::string::npos) cheminPartie[chiffre] = char('0' + r.numeroPartieSerie);
            suiteSerie = true;
        } else {
            services_.Message("Maximum 5 parties. Vous devez commencer un nouveau TRAP !");
        }
    }

    if (!suiteSerie) {
        std::fill(std::begin(partie_.topsSerie), std::end(partie_.topsSerie), 0);
        for (int t = 0; t < kNbTables; ++t) {
            Joueur& j = partie_.tables[t];
            // Has to precede the fills: it would wipe ordreSerie, which starts as the table's own
            // index.
            if (!gardeInscriptions) j = Joueur{};
            std::fill(std::begin(j.rangsSerie), std::end(j.rangsSerie), 0);
            std::fill(std::begin(j.scoresSerie), std::end(j.scoresSerie), 0);
            std::fill(std::begin(j.pointsSerie), std::end(j.pointsSerie), 0);
            std::fill(std::begin(j.ordreSerie), std::end(j.ordreSerie), t);
            j.rangCumul = 0;
            j.totalSerie = 0;
            j.marqueImpression = 0;
        }
        if (!gardeInscriptions) {
            partie_.nbTables = 0;
            partie_.nbInscrits = 0;
            partie_.nbTablesFixes = 0;
            partie_.nbTablesHorsJeu = 0;
            partie_.compteInscription = -1;
            partie_.compteClassement = 0;
            partie_.numeroInscription = 0;
            std::fill(std::begin(partie_.clesJoueur1), std::end(partie_.clesJoueur1), -1);
            std::fill(std::begin(partie_.clesJoueur2), std::end(partie_.clesJoueur2), -1);
        }
    }

    r.debutSerie = 0;
    // Comes last because it marks the vacant tables from the registrations kept or cleared above.
    VideArbitrage();
    return true;
}

void Arbitrage::VideArbitrage() {
    // A table left during the previous game plays again in this one: only the vacant tables
    // stay out of the count (of the title's players among others).
    int vides = 0;
    for (int t = 0; t < std::clamp(partie_.nbTables, 0, kNbTables); ++t)
        if (TableVide(partie_.tables[t])) ++vides;
    partie_.nbTablesHorsJeu = uint8_t(vides);
    for (Joueur& j : partie_.tables) {
        j.avertissements = 0;
        j.pointsAvertissements = 0;
        // 0 would be a real claim, equal to the top, so "no claim" needs a value of its own.
        j.cumulReclame = -10000;
        j.litige = 0;
        j.cumulPrecedent = -10000;
        // A vacant table stays out of the count in the new game.
        const uint8_t decision = TableVide(j) ? kCoucheHorsJeu : 0;
        for (int m = 0; m < kNbCoups; ++m) {
            // -1 is a cell not entered, shown empty; 0 is a score.
            j.points[m] = -1;
            j.solos[m] = 0;
            j.modifies[m] = 0;
            j.decisions[m] = decision;
            j.cumuls[m] = -1;
        }
    }
    // Every move of the game, the last one (index 36) included.
    for (zozodurad::Coup& c : partie_.coups) {
        c.cherche = c.joue = c.rejete = c.tire = 0;
        c.pointsComplets = 0;
        // -1 makes the S key ask for the sub-top rather than give it.
        c.sousTop = -1;
        c.moyenne = -1;
    }
    partie_.coupCourant = 0;
    partie_.coupAffiche = 0;
    partie_.finPartie = 0;
    partie_.saisiesCompletes = 0;
    VideSaisie();
    services_.VideJeu();
}

// Sets the members directly, without SelectionneCellule, so no service is told. saisieFraiche
// makes the next digit replace the text instead of extending it.
void Arbitrage::VideSaisie() {
    tableCourante = 0;
    valeurSaisie = -1;
    saisieAcceptee = true;
    saisieFraiche = true;
    modificationConfirmee = false;
    avertissementDonne = false;
    grilleCumulAffichee = false;
    texteCellule.clear();
}

bool Arbitrage::CreePartieClubVierge(const std::string& dossierProgramme) {
    cheminPartie = dossierProgramme + "/Parties/Partie de club.CLP";
    cheminParametres = dossierProgramme + "/Paramètres/LXD 8 Standard.KB7";
    services_.EcritParametresStandard();
    reglages_ = parametres::ParametresParDefaut();
    return NouvellePartie(false);
}

// While selectionProgrammee is up, SelectionneCellule does not report a changed place, so
// preparing the sheet does not by itself ask for a save.
void Arbitrage::PrepareFeuille() {
    selectionProgrammee = true;
    grilleCumulAffichee = false;
    if (DerniereTableEnJeu() < PremiereTableEnJeu()) return;  // no table in play
    saisieAcceptee = true;
    const int t = EnJeu(partie_.tableFeuille) ? partie_.tableFeuille : PremiereTableEnJeu();
    // coupCourant counts the moves, so the last one is at coupCourant - 1; row 0 is taken before
    // the first move.
    SelectionneCellule(t, std::max(partie_.coupCourant - 1, 0));
    selectionProgrammee = false;
}

}  // namespace zozodurad
