/*
 * Runs the placement searches of a move: the start squares are prepared, the letter counts filled,
 * and the word graph walked inside an open recording session that is then closed. ChercheCoup does
 * this for a rack, TopDesTops for the rack and the bag together, and GenereSeulement in raw mode,
 * where PrepareCoup leaves the move's stored results alone. These paths share one set of counts,
 * anchors and session, so a search has to be finished before the next one starts on the same
 * engine. ServicesMoteurJeu wraps the engine with its game and context.
 */
#include "arbitrage/modele/generateur.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "arbitrage/modele/enregistrement.h"
#include "arbitrage/modele/provisoires.h"

namespace zozodurad {

void ComptesRack::Vide() {
    std::memset(dispo, 0, sizeof dispo);
    std::memset(utilise, 0, sizeof utilise);
}

// 'A' to 'Z' go to entries 1 to 26, so 'C' adds to entry 3. A byte that is neither a capital nor
// kCarJoker is ignored, lower-case letters included.
void ComptesRack::Ajoute(char lettre, int nombre) {
    int x = -1;
    if (lettre == kCarJoker) x = kIndexJoker;
    else if (lettre >= 'A' && lettre <= 'Z') x = lettre - 'A' + 1;
    if (x < 0) return;
    // The counts are bytes, so the sum stops at 255 instead of wrapping: 250 + 10 gives 255, not
    // 4.
    dispo[x] = static_cast<uint8_t>(std::min(255, dispo[x] + nombre));
}

// Stops at the first zero byte even when `n` allows more, so a short rack needs no separate
// length.
void ComptesRack::AjouteTirage(const char* tirage, int n) {
    for (int i = 0; i < n && tirage[i]; ++i) Ajoute(tirage[i]);
}

Moteur::Moteur() : session_(std::make_unique<Session>()) {
    std::memset(ancres.Suivant, kAucuneCase, sizeof ancres.Suivant);
    std::memset(ancres.LongMax, 0, sizeof ancres.LongMax);
    std::memset(ancres.Jokers, 0, sizeof ancres.Jokers);
    VideAncres(ancres);
}

// Defined here because deleting the session through its unique_ptr needs the complete Session
// type.
Moteur::~Moteur() = default;

std::unique_ptr<Moteur> CreeMoteur() { return std::make_unique<Moteur>(); }

namespace {

// A null `tirage` means the move's own rack. `lettreSac` adds one letter from the bag to it for a
// "7 sur 8" pass; -1 adds none.
void Remplit(ComptesRack& comptes, const ReglesScore& regles, const Partie& partie, int coup, int lettreSac,
             const char* tirage) {
    comptes.Vide();
    comptes.AjouteTirage(tirage ? tirage : partie.coups[coup].tirage,
                         std::min(regles.LettresDuTirage(), kMaxLettresTirage));
    if (lettreSac >= 0 && lettreSac < kNbLettres) ++comptes.dispo[lettreSac];
}

int LettresDansSac(const Partie& partie) {
    int n = 0;
    for (int x = 0; x < kNbLettres; ++x) n += partie.lettres[x].dansSac;
    return n;
}

}  // namespace

// Returns true when the board is empty and free of marks, which callers pass on as `premierCoup`.
// A raw search still resets the word filter and the selective flag and recomputes the anchors;
// only the move's results are spared.
bool Moteur::PrepareCoup(int coup, const ReglesScore& regles, bool brut) {
    if (!brut) {
        ResultatsCoup& r = resultats[size_t(coup)];
        // The move's list keeps its earlier placements until the search closes and writes its own
        // over them, emptying the slots past its count (so the list is written once per search
        // and never holds anything past its filled slots). The session opened next leaves them out.
        remplaceListe_ = true;
        r.nbPlacements = 0;
        r.scores.Efface();
    }
    filtreMot[0] = 0;
    rechercheSelective = false;
    // On the empty board only the centre square counts as touching the board.
    const EtatGrille etat = EtatDe(grille);
    if (etat != EtatGrille::Occupee) PrepareRecherche(grille, ancres, regles.tailleTirage);
    // The empty board free of marks is walked without start-square lists.
    if (etat == EtatGrille::VideLibre) return true;
    // The start squares depend on the board only; every pass of a "7 sur 8" search shares them.
    CalculeAncrages(grille, ancres, regles.tailleTirage);
    return false;
}

// The return value tells whether the search was a "7 sur 8" one, even when no gauge was given, so
// a caller still has to test its gauge before hiding it.
bool Moteur::ChercheCoup(Partie& partie, int coup, const uint8_t* graphe, Jauge* jauge, const char* tirage,
                         const ModeRecherche& mode) {
    if (!mode.brut) historique[size_t(coup)] = grille;
    const ReglesScore regles = ReglesDe(partie);
    const bool premierCoup = PrepareCoup(coup, regles, mode.brut);
    OuvreEnregistrement(Cible::Coup, coup, regles, nullptr, mode);
    session_->premierCoup = premierCoup;
    // With an empty bag there is no eighth letter to try, and a "7 sur 8" game falls back to the
    // single pass on the rack.
    const bool septSurHuit = regles.septSurHuit && LettresDansSac(partie) > 0;
    if (septSurHuit) {
        if (jauge) {
            // (Whatever the wait panel lets be drawn meanwhile shows no earlier placement.)
            resultats[size_t(coup)].solutions.VideRemplies();
            jauge->Montre(kNbLettres - 1);
        }
        // One pass per kind of letter left, not per tile: a bag of three E and one K gives two
        // passes. They all record into the same session, which closes only after the last one.
        for (int x = 0; x < kNbLettres; ++x) {
            if (partie.lettres[x].dansSac == 0) continue;
            if (jauge) jauge->Position(x);
            Remplit(comptes, regles, partie, coup, x, tirage);
            ParcoursGraphe(graphe);
        }
    } else {
        Remplit(comptes, regles, partie, coup, -1, tirage);
        ParcoursGraphe(graphe);
    }
    FermeEnregistrement();
    return septSurHuit;
}

void Moteur::RecalculeCoup(Partie& partie, int coup, const uint8_t* graphe, const char* tirage) {
    if (coup < 0 || coup >= kNbCoups) return;
    ChercheCoup(partie, coup, graphe, nullptr, tirage);
}

// Returns whether the move has placements. A move already marked `cherche` answers from its stored
// results, so a caller that changes the rack must clear that mark first. When nothing is found the
// mark stays at 0 and the next call searches again.
bool Moteur::RechercheCoup(Partie& partie, const ContexteRecherche& contexte) {
    const int m = partie.coupCourant;
    if (m < 0 || m >= kNbCoups) return false;
    Coup& coup = partie.coups[m];
    if (coup.cherche) return resultats[size_t(m)].nbPlacements > 0;
    coup.indexChoisi = -1;
    coup.joue = 0;
    topDesTopsAffiche = false;
    enTopDesTops = false;
    const bool jaugeMontree = ChercheCoup(partie, m, contexte.graphe, contexte.jauge, nullptr);
    if (resultats[size_t(m)].nbPlacements == 0) {
        if (jaugeMontree && contexte.jauge) contexte.jauge->Cache();
        return false;
    }
    if (contexte.optimiseTops) contexte.optimiseTops(*this, partie);
    // Marked after `optimiseTops`, which receives the whole engine and may work on the list being
    // marked.
    MarqueMotsGraphe2(partie, m, contexte);
    if (jaugeMontree && contexte.jauge) contexte.jauge->Cache();
    coup.cherche = 1;
    return true;
}

// Replaces the move's results by those of the rack and bag combined, after setting the originals
// aside. There is one saved copy, so RestaureApresTopDesTops has to come before another call.
void Moteur::TopDesTops(Partie& partie, const ContexteRecherche& contexte) {
    const int m = partie.coupCourant;
    if (m < 0 || m >= kNbCoups) return;
    enTopDesTops = true;
    // The move's own results wait aside, reachable scores included.
    sauvegardeTop = resultats[size_t(m)];
    coupSauve = m;
    const ReglesScore regles = ReglesDe(partie);
    const bool premierCoup = PrepareCoup(m, regles);
    RemplitComptesTopDesTops(partie, m, regles);
    ModeRecherche mode;
    mode.topDesTops = true;
    mode.avecReliquat = avecReliquat;
    OuvreEnregistrement(Cible::Coup, m, regles, partie.coups[m].tirage, mode);
    session_->premierCoup = premierCoup;
    ParcoursGraphe(contexte.graphe);
    FermeEnregistrement();
    // Set before the marking call, which reads it and then passes `actif` as false.
    topDesTopsAffiche = true;
    MarqueMotsGraphe2(partie, m, contexte);
}

// The rack and the bag are added letter by letter: two E on the rack and five in the bag make
// seven available.
void Moteur::RemplitComptesTopDesTops(const Partie& partie, int coup, const ReglesScore& regles) {
    comptes.Vide();
    comptes.AjouteTirage(partie.coups[coup].tirage, std::min(regles.LettresDuTirage(), kMaxLettresTirage));
    for (int x = 0; x < kNbLettres; ++x) comptes.dispo[x] = uint8_t(std::min(255, comptes.dispo[x] + partie.lettres[x].dansSac));
}

// A move number out of range gives a default result. Otherwise the counts, anchors and session are
// reused, and the result is returned as a copy of `generationBrute`.
Moteur::GenerationBrute Moteur::GenereSeulement(Partie& partie, int coup, const uint8_t* graphe, bool topDesTops) {
    if (coup < 0 || coup >= kNbCoups) return {};
    ModeRecherche mode;
    mode.brut = true;
    if (topDesTops) {
        const ReglesScore regles = ReglesDe(partie);
        const bool premierCoup = PrepareCoup(coup, regles, true);
        RemplitComptesTopDesTops(partie, coup, regles);
        mode.topDesTops = true;
        OuvreEnregistrement(Cible::Coup, coup, regles, nullptr, mode);
        session_->premierCoup = premierCoup;
        ParcoursGraphe(graphe);
        FermeEnregistrement();
    } else {
        ChercheCoup(partie, coup, graphe, nullptr, nullptr, mode);
    }
    return generationBrute;
}

// Resetting `coupSauve` to -1 makes a second call harmless: the saved results are put back once
// only.
void Moteur::RestaureApresTopDesTops() {
    if (coupSauve >= 0) resultats[size_t(coupSauve)] = sauvegardeTop;
    coupSauve = -1;
    topDesTopsAffiche = false;
}

void Moteur::MarqueMotsGraphe2(const Partie& partie, int coup, const ContexteRecherche& contexte) {
    // The ranking of equal tops never reaches this: its searches go through RechercheProlongement.
    const bool actif = contexte.etoile && contexte.graphe2 != nullptr && !topDesTopsAffiche &&
                       (partie.typeListe == 0 || partie.typeListe == 1);
    // The qualified name is needed: inside the class, the plain name would find this method and
    // not the free function. The call is made even when inactive, with `actif` false.
    zozodurad::MarqueMotsGraphe2(grille, resultats[size_t(coup)].solutions, actif, contexte.graphe2);
}

int ServicesMoteurJeu::NbPlacements(int numeroCoup) const {
    // Checked before indexing `resultats`; a number outside the game counts as a move without
    // placements.
    if (numeroCoup < 0 || numeroCoup >= kNbCoups) return 0;
    return moteur_.resultats[size_t(numeroCoup)].nbPlacements;
}

void ServicesMoteurJeu::RecalculeCoup(int numeroCoup, const char* tirage) {
    moteur_.RecalculeCoup(partie_, numeroCoup, contexte_.graphe, tirage);
}

void ServicesMoteurJeu::MarqueMotsGraphe2(int numeroCoup) {
    if (numeroCoup < 0 || numeroCoup >= kNbCoups) return;
    moteur_.MarqueMotsGraphe2(partie_, numeroCoup, contexte_);
}

void ServicesMoteurJeu::PrepareRechercheInitiale() {
    PrepareRecherche(moteur_.grille, moteur_.ancres, partie_.regles.tailleTirage);
}

}  // namespace zozodurad
