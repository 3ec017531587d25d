#include "arbitrage/session/fenetres/arbitre_affichage.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cstring>

#include "arbitrage/coups/arbitrage.h"
#include "arbitrage/session/fenetres/barres_etat.h"
#include "arbitrage/session/fenetres/listes.h"
#include "arbitrage/session/aspect.h"
#include "arbitrage/session/textes.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/feuille/aspect_feuille.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "plateforme/qt/apparence.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

AffichageArbitre::AffichageArbitre(VueAffichage vue) : vue_(std::move(vue)), session_(vue_.arbitre.Session()) {}

void AffichageArbitre::RedessineAuCoup(int n) {
    // The board, the ruler and the list as the session's rule shows move n.
    const AffichageCoup a = session_.AffichageDuCoup(n);
    vue_.arbitre.Plateau()->AfficheGrilleAuCoup(a.coupGrille);
    vue_.arbitre.Reglette()->AfficheReglette(a.coupGrille);
    vue_.voirSuivant.setVisible(
        VoirTirageSuivant(session_.PartieEnCours(), a.coupGrille, session_.ReglagesDuProgramme().f5Automatique));
    RemplitListeSolutions(a.coupListe);
}

void AffichageArbitre::MontreAuCoup(int n) {
    RedessineAuCoup(n);
    AfficheTopsCoup(n);
    EncadreSelon(session_.AffichageDuCoup(n));
}

void AffichageArbitre::EncadreSelon(const AffichageCoup& a) {
    if (!a.clignote) {
        // Nothing to frame: no frame and no red coordinates of an earlier one stay.
        vue_.arbitre.Plateau()->EffaceCadre();
        vue_.arbitre.Plateau()->AfficheCoordonnees(-1, -1);
        return;
    }
    vue_.arbitre.Klignote().start();
    Encadre(session_.SolutionsDuCoup(a.coupListe)[a.index], int(OrigineCadre::ListeArbitre), a.choisie);
}

void AffichageArbitre::RemplitListeSolutions(int n) {
    ListeArbitre* liste = &vue_.listeSolutions;
    const LignesListe l = LignesListeSolutions(session_.SolutionsDuCoup(n), session_.NbPlacements(n),
                                               session_.PartieEnCours().coups[std::clamp(n, 0, kNbCoups - 1)].indexChoisi);
    QSignalBlocker b(liste);
    liste->clear();
    const ListeSolutions& solutions = session_.SolutionsDuCoup(n);
    const int32_t top = l.lignes.empty() ? -1 : solutions[0].score;
    for (size_t i = 0; i < l.lignes.size(); ++i) {
        auto* item = new QListWidgetItem(plateforme::qt::DepuisCp1252(l.lignes[i]), liste);
        const int k = l.indexSolution[i];
        FixeAspect(item, AspectLigneListeArbitre(l.lignes[i], solutions[k], top, int(i) == l.selection, session_.EtoileNouveauxMots()));
    }
    liste->setCurrentRow(l.selection);
}

bool AffichageArbitre::Encadre(const Solution& s, int origine, bool drapeau) {
    return vue_.arbitre.Plateau()->EncadreSolution(s, origine, drapeau, vue_.arbitre.Klignote().isActive());
}

void AffichageArbitre::EncadreSelection() {
    // The line the arbiter picked in the list of the move on the board (the rule's when none).
    EncadreSelon(session_.AffichageDuCoup(session_.CoupMontre(), vue_.listeSolutions.currentRow()));
}

void AffichageArbitre::RecadreSiClignote() {
    if (vue_.arbitre.Klignote().isActive()) EncadreSelection();
}

void AffichageArbitre::AfficheTopsCoup(int n) {
    const CaptionsBarre& b = vue_.barre;
    LargeursDecisions l{b.ctrlT->width(), b.ctrlS->width(), b.solo->width()};
    const CaptionsDecisions c =
        CaptionsDuCoup(session_.PartieEnCours(), n, l, session_.Parametres().Octet(parametres::champ::kSoloMinTables));
    b.top->setText(QString::fromStdString(c.top));
    b.sousTop->setText(QString::fromStdString(c.sousTop));
    b.ctrlT->setText(QString::fromStdString(c.ctrlT));
    b.ctrlS->setText(QString::fromStdString(c.ctrlS));
    b.moyenne->setText(QString::fromStdString(c.moyenne));
    b.moyenne->setEnabled(c.moyenneActive);
    b.solo->setText(QString::fromStdString(c.solo));
    b.solo->setEnabled(c.soloActif);
    bool rouge = false;
    b.totAv->setText(QString::fromStdString(TexteAvertissementsGratuits(session_.PartieEnCours(), &rouge)).remove('&'));
    const QColor couleur = rouge ? QColor(Qt::red) : QColor(0x000080);
    plateforme::qt::Applique(b.totAv, {.gras = true, .texte = couleur});
    plateforme::qt::Applique(b.gratuit, {.pixels = 10, .texte = couleur});
    b.totAv->ensurePolished();
    b.gratuit->ensurePolished();
    int largeur = std::max(b.totAv->sizeHint().width(), b.gratuit->sizeHint().width()) + 10;
    if (const auto* totAv = b.panneau->findChild<QLabel*>("TotAv"))
        largeur += std::max(totAv->minimumWidth(), totAv->sizeHint().width()) + 6;
    b.panneau->findChild<QWidget*>("PanAv")->setMinimumWidth(largeur);
}

void AffichageArbitre::MontreCoupAffiche() {
    // Board, ruler, list, captions and frame of the move the sheet shows, all of them.
    coupVu_ = -1;
    if (Arbitrage* a = session_.Regles(); a != nullptr && vue_.barres() != nullptr) {
        SelectionDeplacee(a->tableCourante, a->Coup());
        return;
    }
    MontreAuCoup(session_.PartieEnCours().coupAffiche);
}

void AffichageArbitre::ApresCoup(int coup, bool) {
    // The board as it stood before the move with the word played framed, the ruler, the list
    // and the captions of the move just played.
    coupVu_ = coup;
    vue_.arbitre.Plateau()->AfficheGrilleAuCoup(coup);
    vue_.arbitre.Reglette()->AfficheReglette(coup);
    RemplitListeSolutions(coup);
    AfficheTopsCoup(coup);
    vue_.arbitre.Klignote().start();
    const Solution& s = session_.PartieEnCours().coups[coup].solution;
    Encadre(s, int(OrigineCadre::ListeArbitre), true);
    // The sheet on the move just played, first table in play: its points are typed next (the
    // keys' rule gives it the keys once the command ends).
    if (Arbitrage* a = session_.Regles()) {
        a->saisieAcceptee = true;
        a->SelectionneCellule(a->PremiereTableEnJeu(), coup);
    }
    session_.Signale(kChangeTables | kChangeTitre | kChangeMenus);
}

void AffichageArbitre::OubliePartie() {
    vue_.arbitre.Plateau()->EffaceCadre();
    vue_.arbitre.Plateau()->AfficheCoordonnees(-1, -1);
    coupVu_ = -1;
}

void AffichageArbitre::Actualise(Changements c) {
    if (vue_.fermetureEnCours()) return;
    if ((c & (kChangeCoup | kChangeListe)) != 0) {
        MontreCoupAffiche();
    } else if ((c & kChangeTable) != 0) {
        if (Arbitrage* a = session_.Regles()) SelectionDeplacee(a->tableCourante, a->Coup());
    } else if ((c & kChangeCellules) != 0 && vue_.barres() != nullptr) {
        AfficheTopsCoup(session_.PartieEnCours().coupAffiche);
    }
    // The labels on the current cell, or hidden when there is none.
    if (Arbitrage* a = session_.Regles(); a != nullptr && vue_.barres() != nullptr)
        AfficheReperes(a->tableCourante, a->Coup());
}

void AffichageArbitre::SelectionDeplacee(int table, int coup) {
    if (vue_.barres() == nullptr || vue_.fermetureEnCours()) return;  // the window is being built or closed
    // The sheet's current cell moves at once (a question may be asked over it).
    vue_.arbitre.FeuilleScores()->Rafraichit();
    if (coup != coupVu_) {
        coupVu_ = coup;
        MontreAuCoup(coup);
    }
    AfficheReperes(table, coup);
}

void AffichageArbitre::ReplaceReperes() {
    if (numCoup_ != nullptr) AfficheReperes(reperesTable_, reperesCoup_);
}

void AffichageArbitre::CreeReperes() {
    if (numCoup_ != nullptr) return;
    numCoup_ = new QLabel(&vue_.centre);
    numCoup_->setObjectName("StaticNumCoup");
    numTable_ = new QLabel(&vue_.centre);
    numTable_->setObjectName("StaticNumTable");
    for (QLabel* l : {numCoup_, numTable_}) {
        l->setStyleSheet("background: navy; color: yellow; font: bold 10px Arial; padding: 0 2px;");
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->hide();
    }
}

int AffichageArbitre::HauteurRepereTable() {
    CreeReperes();
    numTable_->ensurePolished();
    return numTable_->sizeHint().height();
}

void AffichageArbitre::AfficheReperes(int table, int coup) {
    zozodurad::Feuille* feuille = vue_.arbitre.FeuilleScores();
    if (feuille == nullptr) return;
    reperesTable_ = table;
    reperesCoup_ = coup;
    QWidget* centre = &vue_.centre;
    CreeReperes();
    const Partie& p = session_.PartieEnCours();
    const bool visibles = feuille->isEnabled() && vue_.placeFeuille.isVisible() && table >= 0 && table < p.nbTables &&
                          p.coupCourant > 0;
    numCoup_->setVisible(visibles);
    numTable_->setVisible(visibles);
    if (!visibles) return;
    const int r = coup + 1;
    numCoup_->setText(QString::number(r));
    const Joueur& j = p.tables[table];
    numTable_->setText(plateforme::qt::DepuisCp1252(std::string(j.libelleTable, strnlen(j.libelleTable, sizeof j.libelleTable))));
    numCoup_->adjustSize();
    numTable_->adjustSize();
    // Beside the row at the sheet's left edge, and above the table's points column. While the
    // sheet takes entries they stay in its view: a row folded away or below the rows shown (the
    // wheel, a shorter sheet) has its label at the edge of the rows on its side, a table folded
    // away or right of those shown at the edge of the tables.
    const QPoint origine = feuille->viewport()->mapTo(centre, QPoint(0, 0));
    const int y = origine.y() + feuille->PositionRepere(r);
    const int hauteur = feuille->verticalHeader()->defaultSectionSize();
    numCoup_->move(std::max(0, origine.x() - numCoup_->width()), y + (hauteur - numCoup_->height()) / 2);
    const int colonne = 3 + 3 * table;
    int x = feuille->isColumnHidden(colonne) ? zozodurad::aspect::kLargeurIdentite : feuille->columnViewportPosition(colonne);
    x = std::clamp(x, zozodurad::aspect::kLargeurIdentite, std::max(zozodurad::aspect::kLargeurIdentite, feuille->viewport()->width() - numTable_->width()));
    // Wholly above the sheet, in the strip its place leaves for the label over the sheet's frame:
    // under the keypad or the cumulative grid, its bottom on the row over the sheet's frame, not
    // on the frame's line (which is the top edge of the table's first cell).
    const int haut = feuille->mapTo(centre, QPoint(0, 0)).y();
    numTable_->move(std::max(0, origine.x() + x), std::max(0, haut - numTable_->height()));
    numCoup_->raise();
    numTable_->raise();
}

}  // namespace zozodurad::fenetres
