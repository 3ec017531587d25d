#pragma once
// The checks of the main window after every road that changes the game, the same for the
// offscreen roads and for those on the real display: one move shown (board, ruler, list, Top=,
// sheet agree), nothing framed but a solution of the displayed move, the position labels on the
// current cell, the title and the status line of this game, the row of the move to play painted
// as the game gives it, "Partie NON enregistrée" only while the game is only in memory, the
// sheet's columns for the registered tables, the cumulative cells equal to their sum, the keys
// where the rule says; each line of the solution list once; the frame on the board steady (the
// same once the events pending and the program's timers due soon have come, its blink aside);
// after a restart, every table's points as they were before it.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>

#include <algorithm>
#include <array>
#include <set>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "arbitrage/session/fenetres/arbitre.h"
#include "arbitrage/session/fenetres/barres_etat.h"
#include "arbitrage/session/fenetres/listes.h"
#include "arbitrage/session/textes.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "plateforme/cp1252.h"
#include "tests/arbitrage/session/fenetres/parcours_reel.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace essais_zozodurad {

// The letters a rack ruler shows, in order.
inline std::vector<int> Lettres(const zozodurad::session::Reglette& r) {
    std::vector<int> v;
    for (const zozodurad::session::PlaceReglette& p : r.lettres) v.push_back(p.indexLettre);
    return v;
}

// The move rows folded away under the sheet's headings (rows 1 to n hidden).
inline int LignesPliees(const QTableView& f) {
    int n = 0;
    while (n + 1 < f.model()->rowCount() && f.isRowHidden(n + 1)) ++n;
    return n;
}

// The sheet's headings (row 0) in view at the top of its viewport, and under them the game's first
// row (`premiere`, rows before it folded away), as far as the sheet's height lets it be: a sheet
// too short for that place shows its last row at the bottom, no empty space under it.
inline void VerifieEntetesEnVue(const QTableView& feuille, int premiere) {
    EXPECT_EQ(feuille.verticalScrollBar()->value(), 0) << "la feuille a défilé : ses en-têtes sont hors de vue";
    EXPECT_FALSE(feuille.isRowHidden(0)) << "les en-têtes de la feuille sont repliés";
    EXPECT_EQ(feuille.rowViewportPosition(0), 0) << "les en-têtes de la feuille ne sont pas en haut de la feuille";
    const int lignes = feuille.model()->rowCount();
    const int pli = LignesPliees(feuille);
    for (int r = pli + 1; r < lignes; ++r)
        EXPECT_FALSE(feuille.isRowHidden(r)) << "ligne " << r << " repliée sous les premières lignes montrées";
    if (pli + 1 < lignes) {
        EXPECT_EQ(feuille.rowViewportPosition(pli + 1), feuille.rowHeight(0)) << "la première ligne montrée n'est pas sous les en-têtes";
    }
    if (pli != premiere) {
        EXPECT_LT(pli, premiere) << "la feuille n'est pas à la première ligne gardée par la partie (" << premiere + 1 << ")";
        const int h = feuille.rowHeight(0), bas = feuille.rowViewportPosition(lignes - 1) + h;
        EXPECT_TRUE(bas <= feuille.viewport()->height() && bas + h > feuille.viewport()->height())
            << "la feuille n'est pas à la première ligne gardée par la partie (" << premiere + 1 << "), ni sur sa dernière ligne ("
            << pli + 1 << " montrée la première)";
    }
}

// The controls of window `fenetre` that the label `repere` stands over: every visible widget of
// the window without a visible child (a button, a cell's editor, a grid's or a list's viewport,
// the board...), as far as it can be seen (within its parents, not under a widget stacked above
// it, the label aside), named with its place; empty when the label covers nothing.
inline QStringList SousLeRepere(const QWidget& fenetre, const QLabel& repere) {
    QStringList couverts;
    if (!repere.isVisible()) return couverts;
    const QRect etiquette(repere.mapToGlobal(QPoint(0, 0)), repere.size());
    auto aLEcran = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    for (const QWidget* w : fenetre.findChildren<QWidget*>()) {
        if (w == &repere || w->window() != &fenetre || !w->isVisible()) continue;
        const QList<QWidget*> enfants = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (std::any_of(enfants.begin(), enfants.end(), [](const QWidget* e) { return e->isVisible() && !e->isWindow(); }))
            continue;
        QRegion vu(aLEcran(w));
        for (const QWidget* x = w; x != nullptr && x != &fenetre && x->parentWidget() != nullptr; x = x->parentWidget()) {
            vu &= QRegion(aLEcran(x->parentWidget()));
            // The siblings after it are drawn over it.
            const QObjectList& freres = x->parentWidget()->children();
            for (qsizetype i = freres.indexOf(const_cast<QWidget*>(x)) + 1; i > 0 && i < freres.size(); ++i) {
                auto* dessus = qobject_cast<const QWidget*>(freres[i]);
                if (dessus != nullptr && dessus != &repere && dessus->isVisible() && !dessus->isWindow())
                    vu -= QRegion(aLEcran(dessus));
            }
        }
        if (vu.intersects(etiquette)) {
            const QRect x = (vu & QRegion(etiquette)).boundingRect();
            couverts << QString("%1 « %2 » (%3 x %4 en %5,%6)")
                            .arg(w->metaObject()->className(), w->objectName())
                            .arg(x.width()).arg(x.height()).arg(x.x()).arg(x.y());
        }
    }
    return couverts;
}

// The move label (`StaticNumCoup`) beside the sheet's row `ligne` while the sheet takes entries:
// wholly in the sheet's view under the headings, on the row while the row is shown, else at the
// edge of the rows shown on the row's side (folded away under the headings, or below the rows
// shown); the table label above its table's points column while that table is shown.
inline void VerifieReperes(const QTableView& feuille, const QLabel& numCoup, const QLabel& numTable, int ligne, int colonne) {
    const QWidget* vue = feuille.viewport();
    const QRect etiquette(vue->mapFromGlobal(numCoup.mapToGlobal(QPoint(0, 0))), numCoup.size());
    const int h0 = feuille.rowHeight(0), h = feuille.verticalHeader()->defaultSectionSize();
    const int bas = vue->height();
    EXPECT_TRUE(numCoup.isVisible()) << "repère du coup caché";
    EXPECT_GE(etiquette.top(), h0) << "le repère du coup " << ligne << " est au-dessus des lignes de la feuille (y " << etiquette.top() << ")";
    EXPECT_LE(etiquette.bottom(), bas - 1) << "le repère du coup " << ligne << " est sous la feuille (y " << etiquette.top()
                                           << ", feuille haute de " << bas << ")";
    const int centre = etiquette.center().y();
    const int pli = LignesPliees(feuille);
    const int y = feuille.rowViewportPosition(ligne);
    if (!feuille.isRowHidden(ligne) && y >= h0 && y + h <= bas) {
        EXPECT_TRUE(centre >= y && centre < y + h) << "le repère n'est pas sur la ligne " << ligne << " (y " << y << ", repère " << centre << ")";
    } else if (ligne <= pli) {
        EXPECT_TRUE(centre >= h0 && centre < h0 + h) << "le repère de la ligne " << ligne << " repliée n'est pas sous les en-têtes";
    } else {
        EXPECT_TRUE(centre >= bas - h && centre < bas) << "le repère de la ligne " << ligne << " hors de vue n'est pas en bas de la feuille";
    }
    if (!feuille.isColumnHidden(colonne)) {
        const int x = vue->mapFromGlobal(numTable.mapToGlobal(QPoint(0, 0))).x();
        const int gauche = feuille.columnViewportPosition(colonne);
        if (gauche + numTable.width() <= vue->width()) {
            EXPECT_EQ(x, gauche) << "le repère de la table n'est pas au-dessus de sa colonne";
        }
    }
    // The table label above the sheet, not over its frame nor its first row.
    if (numTable.isVisible()) {
        const int basEtiquette = numTable.mapToGlobal(QPoint(0, numTable.height() - 1)).y();
        const int hautFeuille = feuille.mapToGlobal(QPoint(0, 0)).y();
        EXPECT_LT(basEtiquette, hautFeuille) << "le repère de la table chevauche le haut de la feuille (bas " << basEtiquette
                                             << ", feuille en " << hautFeuille << ")";
    }
}

// Every table's points, move by move, as a restart must find them again.
using PointsDesTables = std::vector<std::array<int32_t, zozodurad::kNbCoups>>;
inline PointsDesTables PointsDe(const zozodurad::Partie& p) {
    PointsDesTables v;
    for (int t = 0; t < p.nbTables; ++t) {
        std::array<int32_t, zozodurad::kNbCoups> a{};
        std::copy(std::begin(p.tables[t].points), std::end(p.tables[t].points), a.begin());
        v.push_back(a);
    }
    return v;
}

// What the board shows of the framed word: framed or not, which word where, the overlay's place,
// the list's line, the move on the board; and the overlay shown or hidden.
struct EtatCadre {
    bool encadre = false;
    std::string mot;
    int ligne = 0, colonne = 0;
    QRect place;
    int selection = -1, coup = -1;
    bool visible = false;
    bool operator==(const EtatCadre&) const = default;
};
inline EtatCadre CadreDe(zozodurad::fenetres::TArbitre& f) {
    EtatCadre e;
    auto* plateau = f.Plateau();
    e.encadre = plateau->Encadre();
    const zozodurad::Solution& s = plateau->Surcouche()->SolutionEncadree();
    e.mot.assign(s.mot, strnlen(s.mot, sizeof s.mot));
    e.ligne = s.ligne;
    e.colonne = s.colonne;
    e.place = plateau->Surcouche()->geometry();
    e.selection = f.findChild<QListWidget*>("ArbList")->currentRow();
    e.coup = plateau->CoupAffiche();
    e.visible = plateau->Surcouche()->isVisible();
    return e;
}

// The timers the program set to run once within `horizon` ms (a redraw put off, a word framed
// later): QTimer::singleShot's, kept by the event dispatcher until they fire, and the single-shot
// QTimers of the windows. A timer due later than that is no part of what the screen shows now.
struct MinuteriesEnAttente {
    std::vector<QPointer<QObject>> differees;  // QTimer::singleShot's, gone once fired
    std::vector<std::pair<QPointer<QTimer>, std::shared_ptr<bool>>> minuteries;  // fired or stopped
    std::vector<QMetaObject::Connection> connexions;
    ~MinuteriesEnAttente() {
        for (const QMetaObject::Connection& c : connexions) QObject::disconnect(c);
    }
    // All of them fired (or stopped): what they do is done once the events they posted are handled.
    bool Passees() const {
        for (const QPointer<QObject>& o : differees)
            if (!o.isNull()) return false;
        for (const auto& [t, venue] : minuteries)
            if (!t.isNull() && t->isActive() && !*venue) return false;
        return true;
    }
};
inline std::unique_ptr<MinuteriesEnAttente> MinuteriesDues(int horizon) {
    auto m = std::make_unique<MinuteriesEnAttente>();
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) {
        for (QObject* o : d->children()) {
            if (std::strcmp(o->metaObject()->className(), "QSingleShotTimer") != 0) continue;
            for (const QAbstractEventDispatcher::TimerInfo& t : d->registeredTimers(o))
                if (d->remainingTime(t.timerId) <= horizon) {
                    m->differees.emplace_back(o);
                    break;
                }
        }
    }
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        QList<QTimer*> minuteries = fenetre->findChildren<QTimer*>();
        for (QTimer* t : minuteries) {
            if (!t->isSingleShot() || !t->isActive() || t->remainingTime() > horizon) continue;
            auto venue = std::make_shared<bool>(false);
            m->connexions.push_back(QObject::connect(t, &QTimer::timeout, [venue] { *venue = true; }));
            m->minuteries.emplace_back(t, venue);
        }
    }
    return m;
}

// The frame drawn once: the same once the events pending are handled, the timers the program set
// to run soon have come (their events handled too), and at each of two beats of the blink that
// follow (its timer driven by the test); its visibility too, but for the blink of a word framed.
inline void VerifieCadreStable(zozodurad::fenetres::TArbitre& f) {
    ASSERT_TRUE(essais_qt::EvenementsTraites());
    const EtatCadre avant = CadreDe(f);
    std::vector<EtatCadre> ecarts;
    auto compare = [&avant, &ecarts](EtatCadre e) {
        if (avant.encadre && e.encadre) e.visible = avant.visible;
        if (!(e == avant)) ecarts.push_back(e);
    };
    // A timer set by a timer is waited for too, up to three in a row.
    for (int tour = 0; tour < 3; ++tour) {
        const std::unique_ptr<MinuteriesEnAttente> dues = MinuteriesDues(5000);
        if (dues->Passees()) break;
        EXPECT_TRUE(QTest::qWaitFor([&dues] { return dues->Passees(); }, 30000)) << "minuteries du programme non venues";
        ASSERT_TRUE(essais_qt::EvenementsTraites());
    }
    ASSERT_TRUE(essais_qt::EvenementsTraites());
    compare(CadreDe(f));
    QTimer& klignote = f.Klignote();
    if (klignote.isActive()) {
        // Looked at right after each beat (the program's handler is connected first).
        int battements = 0;
        QObject garde;  // the connection ends with the check, whatever way it ends
        QObject::connect(&klignote, &QTimer::timeout, &garde, [&] {
            ++battements;
            compare(CadreDe(f));
        });
        const int intervalle = klignote.interval();
        klignote.setInterval(5);
        EXPECT_TRUE(QTest::qWaitFor([&battements] { return battements >= 2; }, 30000)) << "le clignotement ne bat pas";
        klignote.setInterval(intervalle);
        ASSERT_TRUE(essais_qt::EvenementsTraites());
        compare(CadreDe(f));
    }
    for (const EtatCadre& apres : ecarts)
        ADD_FAILURE() << "le mot de la grille change sans commande : " << avant.mot << " (" << avant.encadre << ", " << avant.visible
                      << ") puis " << apres.mot << " (" << apres.encadre << ", " << apres.visible << ")";
}

inline void VerifieInvariants(zozodurad::fenetres::TArbitre& f, zozodurad::session::SessionArbitrage& session,
                              const std::string& route, const PointsDesTables* pointsAvant = nullptr) {
    using namespace zozodurad;
    using namespace zozodurad::fenetres;
    SCOPED_TRACE(route);
    const Arbitrage& a = *session.Regles();
    zozodurad::Feuille* feuille = f.FeuilleScores();
    QListWidget* liste = f.findChild<QListWidget*>("ArbList");
    const Partie& p = session.PartieEnCours();
    const int affiche = p.coupAffiche;
    // One move shown: the board, the ruler, the list, the captions and the sheet's row. The board,
    // the ruler and the list may show another move than the sheet's row only for the rack just
    // drawn, while the previous move's points are still typed (the captions stay with the sheet).
    const int montre = session.CoupMontre();
    if (montre != affiche) {
        EXPECT_TRUE(montre == p.coupCourant && p.coups[std::clamp(montre, 0, kNbCoups - 1)].tire)
            << "la grille reste sur le coup " << montre + 1 << " d'une fenêtre fermée";
    }
    EXPECT_EQ(f.Plateau()->CoupAffiche(), montre) << "la grille montre un autre coup";
    EXPECT_EQ(Lettres(f.Reglette()->Vue()), Lettres(RegletteDuCoup(p, montre, 22))) << "la réglette montre un autre coup";
    const int m = session.NbPlacements(montre) > 0 || montre == 0 ? montre : montre - 1;
    const LignesListe lignes =
        LignesListeSolutions(session.SolutionsDuCoup(m), session.NbPlacements(m), p.coups[std::clamp(m, 0, kNbCoups - 1)].indexChoisi);
    EXPECT_EQ(liste->count(), int(lignes.lignes.size())) << "la liste montre un autre coup";
    // Each line of the move's list shown once, in its place.
    std::set<QString> vues;
    for (int i = 0; i < liste->count(); ++i) {
        EXPECT_TRUE(vues.insert(liste->item(i)->text()).second) << "ligne montrée deux fois : " << liste->item(i)->text().toStdString();
        if (i < int(lignes.lignes.size())) {
            EXPECT_EQ(liste->item(i)->text(), plateforme::qt::DepuisCp1252(lignes.lignes[i])) << "ligne " << i + 1 << " de la liste";
        }
    }
    auto* top = f.centralWidget()->findChild<QPushButton*>("SBATop");
    auto* ctrlT = f.centralWidget()->findChild<QPushButton*>("SBACtrlT");
    auto* ctrlS = f.centralWidget()->findChild<QPushButton*>("SBACtrlS");
    auto* solo = f.centralWidget()->findChild<QPushButton*>("SBASolo");
    const CaptionsDecisions c = CaptionsDuCoup(p, affiche, {ctrlT->width(), ctrlS->width(), solo->width()},
                                               session.Parametres().Octet(parametres::champ::kSoloMinTables));
    EXPECT_EQ(top->text().toStdString(), c.top) << "Top= d'un autre coup";
    if (p.nbTables > 0) {
        EXPECT_EQ(feuille->currentRow(), affiche + 1) << "la feuille est sur un autre coup";
        EXPECT_EQ(feuille->currentColumn(), 3 + 3 * a.tableCourante) << "la feuille est sur une autre table";
    }
    // The sheet at the place the game keeps: the tables left of its first one folded away, the
    // others shown, its first row at the top (when the sheet's size lets it be).
    for (int colonne = 3; colonne < feuille->columnCount(); ++colonne)
        EXPECT_EQ(feuille->isColumnHidden(colonne), aspect::TableDe(colonne) < a.PremiereTableVue())
            << "colonne " << colonne << " : la feuille n'est pas à la place gardée par la partie (première table "
            << a.PremiereTableVue() + 1 << ")";
    VerifieEntetesEnVue(*feuille, a.PremiereLigneVue());
    // Nothing framed but a solution of the displayed move.
    if (f.Plateau()->Encadre()) {
        const Solution& s = f.Plateau()->Surcouche()->SolutionEncadree();
        bool trouvee = false;
        for (int i = 0; i < session.SolutionsDuCoup(m).nb && !trouvee; ++i) {
            const Solution& t = session.SolutionsDuCoup(m)[i];
            trouvee = std::strncmp(t.mot, s.mot, sizeof s.mot) == 0 && t.ligne == s.ligne && t.colonne == s.colonne;
        }
        EXPECT_TRUE(trouvee) << "un mot d'un autre coup est encadré : " << std::string(s.mot, strnlen(s.mot, sizeof s.mot));
    }
    // The position labels on the current cell, once a move is played.
    auto* numCoup = f.findChild<QLabel*>("StaticNumCoup");
    auto* numTable = f.findChild<QLabel*>("StaticNumTable");
    const bool reperes = p.coupCourant > 0 && p.nbTables > 0 && feuille->isVisible() && feuille->isEnabled();
    EXPECT_EQ(numCoup != nullptr && numCoup->isVisible(), reperes) << "repère du coup";
    if (reperes && numCoup != nullptr && numTable != nullptr) {
        EXPECT_EQ(numCoup->text(), QString::number(affiche + 1));
        const Joueur& j = p.tables[a.tableCourante];
        EXPECT_EQ(numTable->text().toStdString(), std::string(j.libelleTable, strnlen(j.libelleTable, sizeof j.libelleTable)));
        VerifieReperes(*feuille, *numCoup, *numTable, affiche + 1, 3 + 3 * a.tableCourante);
        EXPECT_EQ(SousLeRepere(f, *numTable), QStringList()) << "le repère de la table couvre d'autres contrôles";
    }
    // The title and the status line of this game.
    ContexteTitre titre;
    titre.version = plateforme::EstUtf8Valide(session.Version()) ? session.Version() : plateforme::VersUtf8(session.Version());
    titre.nomPartie = session.NomPartie();
    EXPECT_EQ(f.windowTitle().toStdString(), TitreFenetre(p, titre)) << "titre d'une autre partie";
    BarrePanneaux* barre = f.Barres()->Feuille();
    if (p.nbTables == 0) {
        for (int i = 0; i < barre->NbPanneaux(); ++i)
            EXPECT_TRUE(barre->Panneau_(i)->text().trimmed().isEmpty()) << "barre d'une autre partie : " << essais_zozodurad_reel::TextesBarres(f).toStdString();
    } else if (p.coupCourant > 0) {
        const Joueur& j = p.tables[a.tableCourante];
        EXPECT_TRUE(barre->Panneau_(5)->text().contains(QString::fromLatin1(j.nom))) << essais_zozodurad_reel::TextesBarres(f).toStdString();
    }
    essais_zozodurad_reel::VerifieLigneAJouerPeinte(f, p);
    // The status bar says the game is not saved while, and only while, it is only in memory.
    if (auto* nonEnregistree = f.statusBar()->findChild<QLabel*>("PartieNonEnregistree")) {
        EXPECT_EQ(nonEnregistree->isVisibleTo(&f), session.Fichiers().PartieNonEnregistree()) << "Partie NON enregistrée";
    }
    // The sheet's columns: the registered tables.
    EXPECT_EQ(feuille->columnCount(), std::max(6, 3 * p.nbTables + 3)) << "colonnes de la feuille";
    // The cumulative cells: the sum of the points.
    for (int t = 0; t < p.nbTables; ++t) {
        int32_t somme = 0;
        for (int i = 0; i < p.coupCourant; ++i) {
            if (p.tables[t].points[i] < 0) continue;
            somme += p.tables[t].points[i];
            EXPECT_EQ(p.tables[t].cumuls[i], somme) << "cumul de la table " << t + 1 << " au coup " << i + 1;
        }
    }
    // After a restart, every table's points as they were.
    if (pointsAvant != nullptr) {
        const PointsDesTables maintenant = PointsDe(p);
        EXPECT_EQ(maintenant.size(), pointsAvant->size()) << "nombre de tables après la relance";
        for (size_t t = 0; t < std::min(maintenant.size(), pointsAvant->size()); ++t)
            for (int i = 0; i < kNbCoups; ++i)
                EXPECT_EQ(maintenant[t][i], (*pointsAvant)[t][i]) << "points de la table " << t + 1 << " au coup " << i + 1 << " après la relance";
    }
    VerifieCadreStable(f);
    // The keys where the rule says, while the main window has them.
    if (QApplication::activeModalWidget() == nullptr && QApplication::activeWindow() == &f) {
        const bool surFeuille =
            RegleDuClavier(p, a.modeListe, feuille->isEnabled()) == DestinationClavier::Feuille;
        EXPECT_EQ(Focus(), surFeuille ? static_cast<QWidget*>(feuille) : static_cast<QWidget*>(liste))
            << "le clavier est ailleurs : " << (Focus() ? Focus()->objectName().toStdString() : "aucun");
    }
}

}  // namespace essais_zozodurad
