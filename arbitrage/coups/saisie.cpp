// Points entry on the score sheet: each typed digit against the scores the move can give, the
// check of a cell before the selection leaves it, the keys and the protection of closed moves.
#include <algorithm>
#include <charconv>
#include <cstring>

#include "arbitrage/coups/arbitrage.h"
#include "arbitrage/modele/generateur.h"

namespace zozodurad {

namespace {

constexpr char kValeurIncorrecte[] = "ATTENTION : une cellule contient une VALEUR INCORRECTE";
constexpr char kFaitesTirage[] = "Faites d'abord le tirage des lettres ( F4 ) !";
constexpr char kFaitesChoix[] = "Faites d'abord le choix du mot ( F5 ) !";
constexpr char kTitreModification[] = "Modification !";
constexpr char kQuestionModification[] =
    "L'arbitrage de ce coup est terminé. Voulez-vous vraiment modifier ce score ?";

// The value of a cell text; false for a text that is not a number of points (a paste): digits
// only, so no sign, and no value past the int range.
bool ValeurTexte(std::string_view texte, int32_t& v) {
    if (texte.empty()) return false;
    for (char c : texte)
        if (c < '0' || c > '9') return false;
    const char* debut = texte.data();
    const char* fin = debut + texte.size();
    const auto r = std::from_chars(debut, fin, v);
    return r.ec == std::errc() && r.ptr == fin;
}

}  // namespace

bool ScoresDuMoteur::Atteignable(int coup, int32_t score) const {
    return coup >= 0 && coup < kNbCoups && moteur_.resultats[size_t(coup)].scores.Contient(score);
}

int32_t ScoresDuMoteur::Meilleur(int coup) const {
    if (coup < 0 || coup >= kNbCoups) return 0;
    const ListeSolutions& l = moteur_.resultats[size_t(coup)].solutions;
    return l.nb > 0 ? l[0].score : 0;
}

bool ScoresFixes::Atteignable(int coup, int32_t score) const {
    return coup >= 0 && coup < kNbCoups && coups_[size_t(coup)].count(score) != 0;
}

int32_t ScoresFixes::Meilleur(int coup) const {
    if (coup < 0 || coup >= kNbCoups || coups_[size_t(coup)].empty()) return 0;
    return *coups_[size_t(coup)].rbegin();
}

Arbitrage::Arbitrage(Partie& partie, parametres::ParametresPartie& reglages, const ScoresDesCoups& scores,
                     ServicesArbitrage& services)
    : partie_(partie), reglages_(reglages), scores_(scores), services_(services) {}

void Arbitrage::Sonne(const char* son) {
    if (!Silencieux()) services_.Son(son);
}

void Arbitrage::Refuse(std::string_view texte) {
    Sonne(kSonAttention1);
    services_.Message(texte);
}

int Arbitrage::NbTables() const { return std::clamp<int>(partie_.nbTables, 0, kNbTables); }

bool Arbitrage::EnJeu(int t) const { return t >= 0 && t < NbTables() && !EstHorsJeu(partie_.tables[t].decisions[0]); }

int Arbitrage::PremiereTableEnJeu() const {
    for (int t = 0; t < NbTables(); ++t)
        if (EnJeu(t)) return t;
    return NbTables();
}

int Arbitrage::DerniereTableEnJeu() const {
    for (int t = NbTables() - 1; t >= 0; --t)
        if (EnJeu(t)) return t;
    return -1;
}

int Arbitrage::PremiereTableVue() const {
    // A file of another program may hold any column: the table whose group holds it.
    const int t = (std::max<int32_t>(partie_.colonneGaucheFeuille, 3) - 3) / 3;
    return std::clamp(t, 0, std::max(NbTables() - 1, 0));
}

int Arbitrage::PremiereLigneVue() const {
    return std::clamp<int32_t>(partie_.ligneHautFeuille - 1, 0, kNbCoups);
}

void Arbitrage::PlaceFeuille(int premiereTable, int premiereLigne) {
    const int32_t colonne = 3 + 3 * std::clamp(premiereTable, 0, std::max(NbTables() - 1, 0));
    const int32_t ligne = 1 + std::clamp(premiereLigne, 0, kNbCoups);
    if (colonne == partie_.colonneGaucheFeuille && ligne == partie_.ligneHautFeuille) return;
    partie_.colonneGaucheFeuille = colonne;
    partie_.ligneHautFeuille = ligne;
    if (!selectionProgrammee && !chargementEnCours) services_.PlaceModifiee();
}

std::string Arbitrage::Libelle(int t) const {
    const Joueur& j = partie_.tables[t];
    return std::string(j.libelleTable, strnlen(j.libelleTable, sizeof j.libelleTable));
}

int Arbitrage::TableDeLibelle(std::string_view libelle) const {
    for (int t = 0; t < NbTables(); ++t)
        if (Libelle(t) == libelle) return t;
    return -1;
}

void Arbitrage::SelectionneCellule(int table, int coup) {
    const int n = NbTables();
    if (n == 0) return;
    table = std::clamp(table, 0, n - 1);
    if (!EnJeu(table)) {
        // Towards the direction of the move: the next table in play, else the previous one.
        int t = table;
        if (table >= tableCourante) {
            while (t < n - 1 && !EnJeu(t)) ++t;
            if (!EnJeu(t)) t = table;
        }
        if (!EnJeu(t)) {
            t = table;
            while (t > 0 && !EnJeu(t)) --t;
        }
        if (!EnJeu(t)) return;
        table = t;
    }
    // The table the game's file keeps for the next start: a move of the referee's (not the
    // sheet's preparation at a load) has the game saved by the next autosave, so that a program
    // stopped then starts again on it.
    const bool placeChangee = partie_.tableFeuille != table && !selectionProgrammee && !chargementEnCours;
    tableCourante = table;
    partie_.coupAffiche = int8_t(std::clamp(coup, 0, kNbCoups - 1));
    partie_.tableFeuille = int8_t(table);
    OuvreCellule();
    services_.SelectionDeplacee(tableCourante, Coup());
    if (placeChangee) services_.PlaceModifiee();
}

void Arbitrage::OuvreCellule() {
    const int32_t p = Points(tableCourante, Coup());
    texteCellule = p == -1 ? std::string() : std::to_string(p);
    const int d = Decision(tableCourante, Coup());
    avertissementDonne = d == 1 || d == 2 || d == 11 || d == 12;
    saisieFraiche = true;
    modificationConfirmee = false;
    valeurSaisie = p;
}

bool Arbitrage::CoupSelectionnable(int coup) const {
    return coup >= 0 && coup < kNbCoups && coup < partie_.coupCourant && partie_.coups[coup].joue != 0;
}

bool Arbitrage::QuitteCellule(int table, int coup) {
    if (grilleCumulAffichee || !CoupSelectionnable(coup)) return false;
    if (!ControleSortie(Coup())) return false;
    SelectionneCellule(table, coup);
    return true;
}

void Arbitrage::TexteCelluleModifie(std::string_view texte) {
    if (chargementEnCours || selectionProgrammee || grilleCumulAffichee) return;
    texteCellule = std::string(texte);
    if (reportEnCours) {
        Points(tableCourante, Coup()) = valeurSaisie;
        return;
    }
    if (texte.empty() || texte == "?") {
        valeurSaisie = -1;
    } else {
        int32_t v = 0;
        if (!ValeurTexte(texte, v)) {
            // Not a number (only a paste gives one): refused like an unreachable value; the
            // stored points stay as they were.
            Refuse(kValeurIncorrecte);
            saisieAcceptee = false;
            const int32_t p = Points(tableCourante, Coup());
            texteCellule = p == -1 ? std::string() : std::to_string(p);
            return;
        }
        valeurSaisie = v;
    }
    if (saisieAcceptee && !ControleSortie(Coup())) return;
    Points(tableCourante, Coup()) = valeurSaisie;
    CalculeCumuls(tableCourante);
    CalculeMoyenne();
}

Verdict Arbitrage::VerifieScore(int32_t v) const {
    const int m = Coup();
    if (v <= 0) return Verdict::Accepte;
    const int d = Decision(tableCourante, m);
    // An average is any value up to the move's score; it needs no placement of its own.
    if (EstMoyenne(d)) return v > ScoreChoisi(m) ? Verdict::Refuse : Verdict::AccepteSansTest;
    const int32_t top = scores_.Meilleur(m);
    for (int64_t echelle : {10, 100, 1000}) {
        const int64_t bas = echelle * v;
        if (bas > top) continue;
        for (int64_t s = bas; s < bas + echelle; ++s)
            if (s <= INT32_MAX && scores_.Atteignable(m, int32_t(s))) return Verdict::Attente;
    }
    return scores_.Atteignable(m, v) ? Verdict::Accepte : Verdict::Refuse;
}

void Arbitrage::EnregistrePoints(int32_t v) {
    const int t = tableCourante, m = Coup();
    int d = Decision(t, m);
    if (EstZero(d) && v > 0) Decision(t, m) = uint8_t(d = 0);
    if (d == kPenaliteForfaitaire) v = std::max(v - kPointsPenaliteForfaitaire, 0);
    Points(t, m) = v;
    valeurSaisie = v;
    if (v == 0 && d != kPenaliteForfaitaire) DonneZero(t);
    CalculeMoyenne();
    texteCellule = std::to_string(v);
    services_.CelluleModifiee(t, m);
}

bool Arbitrage::SaisitChiffre(char chiffre) {
    const int t = tableCourante, m = Coup();
    std::string candidat = (texteCellule == "?" || valeurSaisie == -1 || saisieFraiche) ? std::string(1, chiffre)
                                                                                        : texteCellule + chiffre;
    saisieFraiche = false;
    int32_t v = 0;
    if (!ValeurTexte(candidat, v)) return false;  // too many digits: the key is dropped
    valeurSaisie = v;
    if (EstZero(Decision(t, m)) && v > 0) {
        Decision(t, m) = 0;
        services_.CelluleModifiee(t, m);
    }
    switch (VerifieScore(v)) {
    case Verdict::Refuse:
        candidat.pop_back();
        valeurSaisie = candidat.empty() ? -1 : std::stoi(candidat);
        saisieAcceptee = false;
        return false;
    case Verdict::Attente:
        saisieAcceptee = false;
        TexteCelluleModifie(candidat);  // the editor takes the key and stores the pending value
        return true;
    case Verdict::AccepteSansTest:
        TexteCelluleModifie(candidat);
        return true;
    case Verdict::Accepte:
        break;
    }
    EnregistrePoints(v);
    saisieAcceptee = true;
    if (t < DerniereTableEnJeu()) TableSuivante();
    else {
        CalculeCumuls(t);
        CalculeMoyenne();
    }
    return false;
}

void Arbitrage::TableSuivante() {
    const int m = Coup();
    CalculeCumuls(tableCourante);
    int t = tableCourante + 1;
    while (t < NbTables() - 1 && !EnJeu(t)) ++t;
    if (EnJeu(t)) SelectionneCellule(t, m);
}

bool Arbitrage::ControleSortie(int coup) {
    const int t = tableCourante;
    const int d = Decision(t, coup);
    int32_t v = valeurSaisie;
    if (d == kPenaliteForfaitaire && v > 0) v += kPointsPenaliteForfaitaire;
    bool accepte;
    if (chargementEnCours || selectionProgrammee || modificationCoupPrecedent || valeurSaisie <= 0) {
        accepte = true;
    } else if (EstMoyenne(d)) {
        accepte = v <= ScoreChoisi(coup);
    } else if (EstSolo(d)) {
        // A solo's points carry the bonus once it is given.
        accepte = scores_.Atteignable(coup, v) ||
                  (partie_.tables[t].solos[coup] != 0 && scores_.Atteignable(coup, v - partie_.valeurSolo));
    } else {
        // Under the flat penalty the stored points are the claim less 5: the claim is tested.
        accepte = scores_.Atteignable(coup, v);
    }
    if (!accepte) {
        Refuse(kValeurIncorrecte);
        saisieAcceptee = false;
        return false;
    }
    saisieAcceptee = true;
    return true;
}

// The clearing of the current cell when a closed move is changed: no points, no solo bonus, the
// move and the game no longer complete; the decision stays.
void Arbitrage::EffaceSaisieCellule() {
    const int t = tableCourante, m = Coup();
    Points(t, m) = -1;
    partie_.tables[t].solos[m] = 0;
    partie_.coups[m].pointsComplets = 0;
    partie_.saisiesCompletes = 0;
    valeurSaisie = -1;
    texteCellule.clear();
    RecompteAvertissements(t);
    services_.CelluleModifiee(t, m);
}

// Asks whether a closed move may change (when the option is on); true when it may.
bool Arbitrage::PeutModifierCoupFerme() {
    if (reglages_.ConfirmationModification()) {
        Sonne(kSonAttention1);
        if (!services_.Question(kTitreModification, kQuestionModification)) {
            modificationConfirmee = false;
            return false;
        }
    }
    modificationConfirmee = true;
    partie_.tables[tableCourante].modifies[Coup()] = 1;
    return true;
}

void Arbitrage::ToucheFeuille(int touche, bool doubleClicListe, bool entreeRapide) {
    defilementDemande = false;
    if (touche == 0 || touche == kToucheTab) return;
    if (touche >= 'a' && touche <= 'z') touche -= 'a' - 'A';
    if (grilleCumulAffichee) return;
    const int m = Coup();
    if (!partie_.coups[0].tire) {
        Refuse(kFaitesTirage);
        return;
    }
    if (!partie_.coups[m].joue) {
        Refuse(kFaitesChoix);
        return;
    }
    const int L = DernierJoue();
    const bool ferme = CoupFerme(m);
    const int tableSaisie = tableCourante;  // the selection may move on with the key
    if (doubleClicListe) {
        if (m != L && ferme && reglages_.ConfirmationModification()) {
            Sonne(kSonAttention1);
            if (!services_.Question(kTitreModification, kQuestionModification)) {
                modificationConfirmee = false;
                return;
            }
        }
        modificationConfirmee = true;
        if (m != L && ferme) partie_.tables[tableCourante].modifies[m] = 1;
        EffaceSaisieCellule();
    } else if (touche != kToucheEchap && saisieFraiche && !modificationConfirmee && ferme) {
        if ((m == L && partie_.finPartie) || (m != L && (touche != 'O' || entreeRapide))) {
            if (!PeutModifierCoupFerme()) return;
            if (touche == 'A') {
                avertissementDonne ? RetireAvertissement() : DonneAvertissement();
                return;
            }
            EffaceSaisieCellule();
        }
    }

    switch (touche) {
    case kToucheRetour:
        if (!texteCellule.empty()) TexteCelluleModifie(texteCellule.substr(0, texteCellule.size() - 1));
        return;
    case kToucheEntree:
        if (Enter(doubleClicListe, entreeRapide)) return;
        break;
    case kToucheCtrlS:
        if (partie_.coups[m].sousTop == -1) DemandeSousTop(true);
        else SousTopPourTous();
        break;
    case kToucheCtrlT: TopPourTous(); break;
    case 'A': avertissementDonne ? RetireAvertissement() : DonneAvertissement(); break;
    case 'M':
        if (m > 0) DonneMoyenne();
        break;
    case 'O':
        if (SoloAutorise()) DonneSolo();
        break;
    case 'P': Penalite(); break;
    case 'S':
        if (partie_.coups[m].sousTop == -1) DemandeSousTop(false);
        else DonneSousTop();
        break;
    case 'T': DonneTop(); break;
    default:
        if (touche >= '0' && touche <= '9') {
            SaisitChiffre(char(touche));
            break;
        }
        return;  // Escape and every other key
    }
    if (saisieAcceptee) SuiteSaisie(partie_.finPartie && m < L, tableSaisie);
}

// True when Enter ran the next command instead of an entry.
bool Arbitrage::Enter(bool depuisListe, bool rapide) {
    const int m = Coup();
    const int L = DernierJoue();
    // A value still waiting for digits is settled first, never skipped by the next command.
    if (saisieAcceptee && MajSaisiesCompletes() && !depuisListe && !rapide) {
        if (!services_.FermeRecherche())
            services_.CommandeSuivante(!partie_.coups[partie_.coupCourant].tire || partie_.finPartie);
        return true;
    }
    if (valeurSaisie == -1) {
        int32_t v = services_.ScoreSelectionRecherche();
        if (v < 0) v = services_.ScoreSelectionListe(m);
        if (v >= 0) EnregistrePoints(v);
    } else if (!saisieAcceptee) {
        // A value still waiting for digits is taken as typed when the move reaches it (under the
        // flat penalty it is the claim), and refused otherwise: Enter never keeps a score that
        // no placement of the move gives.
        const int d = Decision(tableCourante, m);
        const bool atteint = valeurSaisie <= 0 || (EstMoyenne(d) ? valeurSaisie <= ScoreChoisi(m)
                                                                  : scores_.Atteignable(m, valeurSaisie));
        if (!atteint) {
            Refuse(kValeurIncorrecte);
            saisieAcceptee = false;
            return false;
        }
        EnregistrePoints(valeurSaisie);
    }
    saisieAcceptee = true;
    if (tableCourante < DerniereTableEnJeu() && (!partie_.finPartie || m == L || !CoupFerme(m))) {
        TableSuivante();
    } else {
        CalculeCumuls(tableCourante);
        CalculeMoyenne();
    }
    return false;
}

int Arbitrage::JoueursInscrits() const { return partie_.nbInscrits; }

bool Arbitrage::SoloAutorise() const { return reglages_.SoloMinTables() <= JoueursInscrits(); }

// The solo of the current table, given as on a running game (an older move of a finished game
// included).
void Arbitrage::DonneSoloAvecFinPartieLevee() {
    const uint8_t fin = partie_.finPartie;
    partie_.finPartie = 0;
    DonneSolo();
    partie_.finPartie = fin;
}

void Arbitrage::RevueSolosEtMoyennes(bool coupAncien) {
    if (reglages_.RechercheSolos() && SoloAutorise()) {
        RevoitSolos();
        if (ChercheSolo().trouve) {
            const int t = tableFautive;
            SelectionneCellule(t, Coup());
            services_.Message("      La table " + Libelle(t) + " mérite un SOLO !      ");
            DonneSoloAvecFinPartieLevee();
        }
    }
    (void)coupAncien;
}

void Arbitrage::SuiteSaisie(bool coupAncien, int tableSaisie) {
    const int m = Coup();
    // The averages of the table whose entry just changed.
    RevoitMoyennes(tableSaisie);
    if (coupAncien && tableCourante != DerniereTableEnJeu()) {
        RevueSolosEtMoyennes(true);
        defilementDemande = true;
    }
    if (VerifieScoresNuls(m)) {
        if (!coupAncien) RevueSolosEtMoyennes(false);
        if (Decision(tableCourante, m) < 20 && !VerifieMoyennes()) {
            VaCelluleFautive();
            services_.Message("Saisie OBLIGATOIRE des points de la MOYENNE");
        }
    }
}

bool Arbitrage::SupprimeFeuille() {
    if (grilleCumulAffichee || !partie_.coups[0].tire) return false;
    const int m = Coup();
    const int L = DernierJoue();
    if (saisieFraiche && !modificationConfirmee && CoupFerme(m) && ((m == L && partie_.finPartie) || m != L)) {
        if (!PeutModifierCoupFerme()) return false;
    }
    // The cell's points go with its text: the move is no longer complete.
    partie_.coups[m].pointsComplets = 0;
    partie_.saisiesCompletes = 0;
    TexteCelluleModifie("");
    services_.CelluleModifiee(tableCourante, m);
    return true;
}

void Arbitrage::SaisieClavier(char chiffre) {
    const int m = Coup();
    const int L = DernierJoue();
    if (saisieFraiche && !modificationConfirmee && CoupFerme(m) && ((m == L && partie_.finPartie) || m != L)) {
        if (!PeutModifierCoupFerme()) return;
    }
    if (!partie_.coups[m].joue) {
        Refuse(kFaitesChoix);
        return;
    }
    const int tableSaisie = tableCourante;
    SaisitChiffre(chiffre);
    if (saisieAcceptee) SuiteSaisie(false, tableSaisie);
}

bool Arbitrage::DeplaceSelection(Deplacement d) {
    if (grilleCumulAffichee || !partie_.coups[0].tire) return false;
    if (!ControleSortie(Coup())) return false;
    int t = tableCourante, m = Coup();
    switch (d) {
    case Deplacement::Gauche:
        if (t == 0) return true;
        for (--t; t > 0 && !EnJeu(t); --t) {}
        if (!EnJeu(t)) return true;
        break;
    case Deplacement::Droite:
        if (t >= DerniereTableEnJeu()) return true;
        for (++t; t < DerniereTableEnJeu() && !EnJeu(t); ++t) {}
        break;
    case Deplacement::Haut:
        if (m == 0) return true;
        --m;
        break;
    case Deplacement::Bas:
        // Only rows of moves with a chosen solution can be selected.
        if (m + 1 >= partie_.coupCourant) return true;
        ++m;
        break;
    case Deplacement::Debut: t = PremiereTableEnJeu(); break;
    case Deplacement::Fin: t = DerniereTableEnJeu(); break;
    }
    if (CoupSelectionnable(m)) SelectionneCellule(t, m);
    return true;
}

int Arbitrage::DeplacePage(int lignes) {
    if (grilleCumulAffichee || !partie_.coups[0].tire) return 0;
    const int m = Coup();
    int cible = std::clamp(m + lignes, 0, kNbCoups - 1);
    // Short of the rows that cannot take the selection (the move still to play, past the end).
    const int pas = cible > m ? -1 : 1;
    while (cible != m && !CoupSelectionnable(cible)) cible += pas;
    if (cible == m || !QuitteCellule(tableCourante, cible)) return 0;
    return Coup() - m;
}

void Arbitrage::DoubleClicSolution() {
    const int m = Coup();
    if (m == DernierJoue() && !partie_.finPartie && !CoupFerme(m)) EffaceSaisieCellule();
    ToucheFeuille(kToucheEntree, true, false);
}

void Arbitrage::EntreeRapide() {
    if (!partie_.coups[Coup()].joue) {
        Refuse(kFaitesChoix);
        return;
    }
    ToucheFeuille(kToucheEntree, false, true);
}

int Arbitrage::OuvreGrilleCumul(int mode) {
    modeGrilleCumul_ = mode == 1 ? 1 : 0;
    grilleCumulAffichee = true;
    tableAvantGrille_ = tableCourante;
    const int t = std::clamp(tableCourante, 0, std::max(NbTables() - 1, 0));
    return EnJeu(t) || PremiereTableEnJeu() >= NbTables() ? t : PremiereTableEnJeu();
}

void Arbitrage::FermeGrilleCumul() {
    grilleCumulAffichee = false;
    SelectionneCellule(std::max(0, tableAvantGrille_), Coup());
}

int32_t Arbitrage::Cumul(int t) const {
    if (t < 0 || t >= NbTables()) return -10000;
    const Joueur& j = partie_.tables[t];
    return modeGrilleCumul_ == 0 ? j.cumulReclame : j.cumulPrecedent;
}

void Arbitrage::FixeCumul(int t, int32_t v) {
    if (t < 0 || t >= NbTables()) return;
    Joueur& j = partie_.tables[t];
    int32_t& valeur = modeGrilleCumul_ == 0 ? j.cumulReclame : j.cumulPrecedent;
    if (valeur == v) return;
    valeur = v;
    services_.CelluleModifiee(t, -1);
}

}  // namespace zozodurad
