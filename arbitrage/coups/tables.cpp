// Operations on whole tables and moves: abandon and return of a player, reset of a move or of a
// table, exchange of two tables, and the switches and values of the option menus.
#include <algorithm>
#include <cstring>
#include <utility>

#include "arbitrage/coups/arbitrage.h"
#include "arbitrage/joueurs/classement.h"

namespace zozodurad {

namespace {

constexpr char kQuestionRaz[] = "R.A.Z. IRRÉVERSIBLE : ÊTES-VOUS SÛR ?";

}  // namespace

// Returns false just when the user cancels. An empty or unknown label passes, which leaves
// AbandonOuRetour to report the unknown one. For a table nobody holds it loops: ask, open the
// registration form, look at the record again, until the table has a name and TableVide no longer
// holds. The return dialog calls this first and AbandonOuRetour calls it again; the second call
// finds the table held and asks nothing.
bool Arbitrage::ExamineRetour(const std::string& libelle) {
    if (libelle.empty()) return true;
    for (;;) {
        const int t = TableDeLibelle(libelle);
        if (t < 0) return true;
        const Joueur& j = partie_.tables[t];
        if (j.nom[0] != 0 && !TableVide(j)) return true;
        const std::string texte = "La table " + libelle +
                                  " est actuellement inoccupée.\nVous devez d'abord inscrire le joueur qui se "
                                  "trouve\nà cette table avant de pouvoir poursuivre.";
        if (!services_.QuestionOkAnnuler("", texte)) return false;
        services_.InscritNouveauJoueur(t);
        const Joueur& apres = partie_.tables[t];
        if (apres.nom[0] != 0 && !TableVide(apres)) {
            // The newcomer starts out of the count, so that the return brings the table in.
            for (uint8_t& d : partie_.tables[t].decisions)
                if (d < kCoucheHorsJeu) d = uint8_t(d + kCoucheHorsJeu);
            return true;
        }
    }
}

// Being out of play is stored in the decisions themselves: an abandon adds kCoucheHorsJeu to them
// and a return subtracts it, so a decision d becomes d + kCoucheHorsJeu and comes back as d.
// Points and cumulated scores are not touched here. In the tests decisions[0] stands for the whole
// table.
void Arbitrage::AbandonOuRetour(bool abandon) {
    const std::string texte = services_.DemandeTable(abandon ? 0 : 1);
    if (texte.empty()) return;
    if (!abandon && !ExamineRetour(texte)) return;
    const int f = TableDeLibelle(texte);
    if (f < 0) {
        Refuse("NUMÉRO de table INCONNU, recommencez !");
        return;
    }
    // Read before the decisions change, because the selection step below must know whether f was
    // the last table in play before it left.
    const int premiere = PremiereTableEnJeu(), derniere = DerniereTableEnJeu();
    uint8_t* decisions = partie_.tables[f].decisions;
    bool abandonne = false;
    if (abandon) {
        // This refusal does not return: abandonne stays false, so the selection stays put and the
        // count and completion are recomputed on unchanged decisions.
        if (premiere == derniere) {
            Refuse("Vous devez laisser AU MOINS UNE TABLE !");
        } else if (EstHorsJeu(decisions[0])) {
            Refuse("La TABLE est DÉJÀ VIDE !");
            return;
        } else {
            // The test leaves a decision that is already shifted alone; a second shift would not
            // be undone by one return.
            for (int m = 0; m < kNbCoups; ++m)
                if (decisions[m] < kCoucheHorsJeu) decisions[m] = uint8_t(decisions[m] + kCoucheHorsJeu);
            abandonne = true;
            services_.CelluleModifiee(f, -1);
        }
    } else {
        if (!EstHorsJeu(decisions[0])) {
            Refuse("La TABLE est DÉJÀ OCCUPÉE !");
            return;
        }
        for (int m = 0; m < kNbCoups; ++m)
            if (decisions[m] >= kCoucheHorsJeu) decisions[m] = uint8_t(decisions[m] - kCoucheHorsJeu);
        services_.CelluleModifiee(f, -1);
    }
    // Counted afresh instead of adjusted by one, so the result is right whichever branch was taken
    // above.
    int horsJeu = 0;
    for (int t = 0; t < NbTables(); ++t)
        if (!EnJeu(t)) ++horsJeu;
    partie_.nbTablesHorsJeu = uint8_t(horsJeu);
    // The selection stays on a table in play.
    if (abandonne && f == tableCourante) {
        // tableCourante is replaced first because the call below passes it on. With tables 0 to 5
        // in play, the departure of 5 selects 4, while the departure of 2 selects 3.
        if (f == derniere) tableCourante = DerniereTableEnJeu();
        SelectionneCellule(f == derniere ? tableCourante : f + 1, Coup());
    }
    // Every played move's completion follows the tables now in play: a table back in play has
    // no points at the moves it missed.
    MajCoupsComplets();
}

// TablesToutesNotees takes no move number, so coupAffiche is lent to the loop and set to each
// played move in turn. It must be restored before MajSaisiesCompletes and the repaint, or the
// sheet would be left on another move. With no move played the loop does nothing.
void Arbitrage::MajCoupsComplets() {
    const int affiche = partie_.coupAffiche;
    for (int m = 0; m < std::min<int>(partie_.coupCourant, kNbCoups); ++m) {
        partie_.coupAffiche = int8_t(m);
        partie_.coups[m].pointsComplets = TablesToutesNotees() ? 1 : 0;
    }
    partie_.coupAffiche = int8_t(affiche);
    MajSaisiesCompletes();
    services_.CelluleModifiee(-1, -1);
}

// Clears the displayed move for the tables after a confirmation; a refusal changes nothing. Points
// of -1 mean "not entered", unlike 0, which is a real score.
void Arbitrage::PurgeCoup() {
    const int m = Coup();
    Sonne(kSonAttention2);
    if (!services_.QuestionOkAnnuler("R.A.Z. du COUP n° " + std::to_string(m + 1), kQuestionRaz)) return;
    for (int t = 0; t < NbTables(); ++t) {
        Joueur& j = partie_.tables[t];
        // The bare offset is an out-of-play table with decision 0 at this move: it has nothing to
        // clear, and writing 0 would lose its out-of-play mark.
        if (j.decisions[m] == kCoucheHorsJeu) continue;
        j.points[m] = -1;
        j.solos[m] = j.modifies[m] = j.decisions[m] = 0;
        // The warnings and the cumulated scores are rebuilt from the fields just cleared, so both
        // calls must follow the assignments.
        RecompteAvertissements(t);
        services_.CelluleModifiee(t, m);
        CalculeCumuls(t);
    }
    CalculeMoyenne();
    partie_.coups[m].sousTop = -1;
    if (tableCourante >= 0) OuvreCellule();
}

// Clears the whole record of the current table but keeps its player and label. tableCourante must
// be a valid index, since it is used directly.
void Arbitrage::PurgeJoueur() {
    const int t = tableCourante;
    Sonne(kSonAttention2);
    if (!services_.QuestionOkAnnuler("R.A.Z. de la TABLE n° " + Libelle(t), kQuestionRaz)) return;
    Joueur& j = partie_.tables[t];
    j.avertissements = 0;
    j.pointsAvertissements = 0;
    for (int m = 0; m < kNbCoups; ++m) {
        j.points[m] = -1;
        j.solos[m] = j.modifies[m] = j.decisions[m] = 0;
        j.cumuls[m] = 0;
        // A table without points is enough to leave a move incomplete, so the flags are cleared
        // for all the moves, not just for this table.
        partie_.coups[m].pointsComplets = 0;
    }
    partie_.saisiesCompletes = 0;
    services_.CelluleModifiee(t, -1);
    OuvreCellule();
}

// Takes the dialog's answer: "3;7" gives a = "3" and b = "7". Without a semicolon a is the whole
// text and b is empty.
void Arbitrage::PermuteTables(std::string_view texte) {
    const size_t pv = texte.find(';');
    const std::string_view a = texte.substr(0, pv);
    const std::string_view b = pv == std::string_view::npos ? std::string_view() : texte.substr(pv + 1);
    // "0" is the dialog's cancel answer, so it must be caught before it is looked up as a label.
    if (a.empty() || texte == "0") return;
    const int ta = TableDeLibelle(a), tb = TableDeLibelle(b);
    if (ta < 0 || tb < 0) {
        Refuse("NUMÉROS de tables INCOHÉRENTS, recommencez...");
        return;
    }
    EchangeTables(ta, tb);
}

// Swaps the whole records, then swaps back what belongs to the place. The out-of-play offset
// travels with the decisions, so the number of tables out of play does not change.
void Arbitrage::EchangeTables(int a, int b) {
    if (a == b) {
        services_.Message("Tables de départ et d'arrivée identiques !");
        return;
    }
    Joueur& x = partie_.tables[a];
    Joueur& y = partie_.tables[b];
    std::swap(x, y);
    // Each table keeps its label and its fixed flag; players, points and decisions move.
    std::swap(x.libelleTable, y.libelleTable);
    std::swap(x.tableFixe, y.tableFixe);
    // These two arrays lie beside the records in partie_, so the swap of the records does not move
    // them.
    std::swap(partie_.clesJoueur1[a], partie_.clesJoueur1[b]);
    std::swap(partie_.clesJoueur2[a], partie_.clesJoueur2[b]);
    services_.CelluleModifiee(a, -1);
    services_.CelluleModifiee(b, -1);
    // The current cell shows the record of the table now in its place.
    if (Decision(tableCourante, Coup()) == kCoucheHorsJeu) SelectionneCellule(PremiereTableEnJeu(), Coup());
    else OuvreCellule();
}

// A negative answer is a cancel. The penalty enters into the warning totals, so each table is
// recounted with the new value.
void Arbitrage::ChangePenalite() {
    const int v = services_.DemandeValeur(1, partie_.penaliteAvertissement);
    if (v < 0) return;
    // The field holds one byte: without the limit, 300 would be stored as 44.
    partie_.penaliteAvertissement = uint8_t(std::min(v, 255));
    for (int t = 0; t < NbTables(); ++t) RecompteAvertissements(t);
}

// Same path as ChangePenalite: the number of free warnings also changes what each table's warnings
// cost.
void Arbitrage::ChangeAvertissementsGratuits() {
    const int v = services_.DemandeValeur(2, partie_.avertissementsGratuits);
    if (v < 0) return;
    partie_.avertissementsGratuits = uint8_t(std::min(v, 255));
    for (int t = 0; t < NbTables(); ++t) RecompteAvertissements(t);
    RecompteAvertissements(tableCourante);
}

void Arbitrage::ChangeValeurSoloMenu() {
    const int v = services_.DemandeValeur(0, partie_.valeurSolo);
    if (v < 0) return;
    // Kept before the field is overwritten, because ChangeValeurSolo needs both values; it
    // receives the limited value, not the raw answer.
    const int ancienne = partie_.valeurSolo;
    partie_.valeurSolo = uint8_t(std::min(v, 255));
    ChangeValeurSolo(ancienne, partie_.valeurSolo);
}

// This value lives in the settings, not in the game, so it is written to the settings file and no
// score is recomputed here.
void Arbitrage::ChangeJoueursSolo() {
    const int v = services_.DemandeValeur(4, reglages_.SoloMinTables());
    if (v < 0) return;
    reglages_.FixeSoloMinTables(uint8_t(std::min(v, 255)));
    services_.EcritReglages();
}

// Flips one switch, saves the settings at once and returns the new state for the caller. Any
// nonzero value counts as on and flips to 0.
bool Arbitrage::Bascule(Interrupteur quoi) {
    auto inverse = [](uint8_t v) { return uint8_t(v == 0 ? 1 : 0); };
    uint8_t nouvelle = 0;
    switch (quoi) {
        case Interrupteur::SaisieObligatoire:
            nouvelle = inverse(reglages_.SaisieObligatoire());
            reglages_.FixeSaisieObligatoire(nouvelle);
            break;
        case Interrupteur::Confirmation:
            nouvelle = inverse(reglages_.ConfirmationModification());
            reglages_.FixeConfirmationModification(nouvelle);
            break;
        case Interrupteur::AvertirPenalites:
            nouvelle = inverse(reglages_.AvertirPenalites());
            reglages_.FixeAvertirPenalites(nouvelle);
            break;
        case Interrupteur::RechercheSolos:
            nouvelle = inverse(reglages_.RechercheSolos());
            reglages_.FixeRechercheSolos(nouvelle);
            break;
    }
    services_.EcritReglages();
    return nouvelle != 0;
}

}  // namespace zozodurad
