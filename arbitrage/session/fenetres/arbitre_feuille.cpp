#include "arbitrage/session/fenetres/arbitre_feuille.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QFrame>
#include <QMainWindow>
#include <QMenuBar>

#include <algorithm>
#include <cstring>

#include "arbitrage/session/fenetres/actions_nommees.h"
#include "arbitrage/session/fenetres/arbitre_services.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "arbitrage/session/fenetres/listes.h"
#include "arbitrage/session/fenetres/menus_fenetre.h"
#include "arbitrage/feuille/fenetres/commandes_feuille.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

namespace {

QString Libelle(const Joueur& j) {
    return plateforme::qt::DepuisCp1252(std::string(j.libelleTable, strnlen(j.libelleTable, sizeof j.libelleTable)));
}

QString Legende(const char* texte) { return QString::fromUtf8(texte); }

}  // namespace

FeuilleArbitre::FeuilleArbitre(VueFeuille vue)
    : vue_(std::move(vue)), session_(vue_.arbitre.Session()), fenetre_(vue_.arbitre.Fenetre()) {}

FeuilleArbitre::~FeuilleArbitre() = default;

void FeuilleArbitre::ConstruitMenus(const MenusFenetre& menus) {
    imprimeLitiges_ = menus.actions.imprimeLitiges;
    auto action = [this](QMenu* m, const char* nom, const char* texte, auto f, QKeySequence touche = {}) {
        return AjouteCommande(fenetre_, this, m, nom, texte, touche, f);
    };
    // After a command: the sheet, the decision captions and the menus follow the record.
    auto suite = [this] {
        session_.Signale(kChangeCellules | kChangeTable | kChangeMenus);
        MajMenus();
    };
    // A command of the sheet's rules, then its follow-up.
    using Commande = void (*)(Arbitrage&, zozodurad::Feuille&);
    auto commande = [&](QMenu* m, const char* nom, const char* texte, Commande c, bool titre = false) {
        return action(m, nom, texte, [this, c, titre, suite] {
            c(*session_.Regles(), *vue_.arbitre.FeuilleScores());
            if (titre) session_.Signale(kChangeTitre);
            suite();
        });
    };
    using Interrupteur = bool (*)(Arbitrage&);
    auto bascule = [&](QMenu* m, const char* nom, const char* texte, Interrupteur i) {
        QAction* a = action(m, nom, texte, [this, i, suite] {
            i(*session_.Regles());
            suite();
        });
        a->setCheckable(true);
        return a;
    };

    // "Joueurs": the players who leave or come back, the cumulative grid, the reset of a table.
    QMenu* joueur = menus.joueurs;
    joueur->addSeparator();
    items_.abandonne = commande(joueur, "AbandonneItem", "Abandon d'un joueur", AbandonneClick, true);
    items_.retour = commande(joueur, "RetourItem", "Retour d'un joueur", RetourClick, true);
    joueur->addSeparator();
    items_.cumul = action(joueur, "CumulItem", "Saisie des cumuls revendiqués", [this] { CumulClick(0); });
    items_.saisieEx = action(joueur, "SaisieExItem", "Saisie des cumuls précédents", [this] { CumulClick(1); });
    joueur->addSeparator();
    items_.purgeJoueur = commande(joueur, "PurgeJoueurItem", "R.A.Z de la TABLE n° 1", PurgeJoueurClick);

    // "Tableur": the sheet as a whole.
    // Its key is B: T is the decision bar's "&Top=".
    QMenu* tableur = new QMenu("Ta&bleur", fenetre_.menuBar());
    tableur->setObjectName("MenuTableur");
    fenetre_.menuBar()->insertMenu(menus.options->menuAction(), tableur);
    items_.premiereTable =
        action(tableur, "PremTabItem", "N° de la première table", [this] { PremTabClick(&fenetre_); });
    items_.permute = action(tableur, "PermuteItem", "Permutation de 2 tables ", [this, suite] {
        PermuteClick(*session_.Regles(), *vue_.arbitre.FeuilleScores(), vue_.services.DemandeDeuxTables());
        suite();
    });
    items_.purgeCoup = commande(tableur, "PurgeCoupItem", "R.A.Z. du coup  n° 1", PurgeCoupClick);
    tableur->addSeparator();
    items_.negatif =
        action(tableur, "NegatifItem", "Négatif/Positif", [this] { NegatifClick(); }, QKeySequence(Qt::CTRL | Qt::Key_N));
    items_.zoom =
        action(tableur, "ZoomItem", "Zoom plein écran", [this] { ZoomClick(); }, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* autoF5 = action(tableur, "MAutoF5", "Affichage immédiat des solutions ", [this] {
        session_.ChoisitF5Automatique(!session_.ReglagesDuProgramme().f5Automatique);
        MajMenus();
    });
    autoF5->setCheckable(true);
    items_.autoF5 = autoF5;

    // "Options": how the points are entered, the warnings and the solos.
    QMenu* options = menus.options;
    options->addSeparator();
    QMenu* param = options->addMenu("&Saisie des points");
    param->setObjectName("MenuParam");
    items_.saisieObligatoire = bascule(param, "SaisieObligItem", "&Saisie obligatoire", SaisieObligClick);
    items_.confirme = bascule(param, "ConfirmeItem", "Confirmation de modification", ConfirmeItemClick);
    items_.prevenir = bascule(param, "PrevenirItem", "Avertir des pénalités à donner", PrevenirClick);
    QMenu* regles = options->addMenu("&Avertissements");
    regles->setObjectName("MenuRegles");
    items_.penalite = commande(regles, "PenalItem", "Pénalité : 5 points", PenalClick);
    items_.gratuits = commande(regles, "GratuitItem", "Avertissements gratuits : 3", GratuitClick);
    QMenu* solos = options->addMenu("S&olos");
    solos->setObjectName("Solo1");
    items_.chercheSolos = bascule(solos, "ChercheSoloItem", "Recherche des solos", ChercheSoloClick);
    items_.valeurSolo = commande(solos, "ValSoloItem", "Solo : 10 points", ValSoloClick);
    items_.nbSolo = commande(solos, "NbSoloItem", "Solo à partir de : 16 joueurs", NbSoloItemClick);

    for (QMenu* m : {joueur, tableur, options, param, regles, solos})
        connect(m, &QMenu::aboutToShow, this, [this] { MajMenus(); });
    // A solution double-clicked in the list gives its score to the sheet's current table; the
    // keys then go back to the sheet (unless the list keeps them), as after a single click: the
    // next table's points are typed at once.
    connect(&vue_.listeSolutions, &QListWidget::itemDoubleClicked, this, [this] {
        if (session_.PartieEnCours().coupCourant == 0 || session_.Regles() == nullptr) return;
        session_.Regles()->DoubleClicSolution();
        session_.Signale(kChangeCellules | kChangeTable);
        vue_.arbitre.DonneClavier();
    });
    // Ctrl+N typed while the sheet has the focus is the menu's command.
    vue_.arbitre.FeuilleScores()->negatifClick = [this] { NegatifClick(); };
    vue_.arbitre.FeuilleScores()->zoomClick = [this] { ZoomClick(); };
    vue_.arbitre.FeuilleScores()->FixeNegatif(session_.Parametres().FeuilleNegative() != 0);
    MajMenus();
}

void FeuilleArbitre::MajMenus() {
    if (session_.Regles() == nullptr || vue_.arbitre.FeuilleScores() == nullptr) return;
    const Partie& p = session_.PartieEnCours();
    const parametres::ParametresPartie& r = session_.Parametres();
    Arbitrage& a = *session_.Regles();
    const int tables = std::clamp<int>(p.nbTables, 0, kNbTables);
    const int d = std::clamp<int>(p.coupAffiche, 0, kNbCoups - 1);
    bool retirees = false, points = false;
    for (int t = 0; t < tables; ++t) {
        retirees = retirees || p.tables[t].decisions[0] >= kCoucheHorsJeu;
        points = points || p.tables[t].points[d] >= 0;
    }
    const bool feuille = vue_.arbitre.FeuilleScores()->isEnabled();
    items_.abandonne->setEnabled(a.PremiereTableEnJeu() != a.DerniereTableEnJeu());
    items_.retour->setEnabled(retirees);
    items_.saisieEx->setVisible(p.regles.type == TypePartie::Homologue);
    items_.saisieEx->setEnabled(feuille);
    items_.cumul->setEnabled(feuille);
    const int courante = std::clamp(a.tableCourante, 0, kNbTables - 1);
    items_.purgeJoueur->setText(Legende("R.A.&Z. de la TABLE n° ") + Libelle(p.tables[courante]));
    items_.premiereTable->setText(Legende("&Première table : ") + Libelle(p.tables[0]));
    items_.permute->setEnabled(p.regles.numeroPartieSerie < 2);
    items_.purgeCoup->setText(Legende("R.A.&Z. du COUP n° %1").arg(d + 1));
    items_.purgeCoup->setEnabled(points);
    // The display settings hold the negative display (a game loaded may bring other settings).
    if (vue_.arbitre.FeuilleScores()->Negatif() != (r.FeuilleNegative() != 0)) vue_.arbitre.FeuilleScores()->FixeNegatif(r.FeuilleNegative() != 0);
    items_.negatif->setText(Legende(vue_.arbitre.FeuilleScores()->Negatif() ? "Négatif->Positif" : "Positif->Négatif"));
    items_.autoF5->setChecked(session_.ReglagesDuProgramme().f5Automatique);
    items_.saisieObligatoire->setChecked(r.SaisieObligatoire() != 0);
    items_.confirme->setChecked(r.ConfirmationModification() != 0);
    items_.prevenir->setChecked(r.AvertirPenalites() != 0);
    items_.gratuits->setText(Legende("&Avertissements gratuits : %1").arg(p.avertissementsGratuits));
    items_.penalite->setText(Legende("&Pénalité : %1 points").arg(p.penaliteAvertissement));
    items_.chercheSolos->setChecked(r.RechercheSolos() != 0);
    items_.valeurSolo->setText(Legende("&Solo : %1 points").arg(p.valeurSolo));
    items_.nbSolo->setText(Legende("S&olo à partir de : %1 joueurs").arg(r.SoloMinTables()));
}

zozodurad::GrilleCumul& FeuilleArbitre::GrilleCumulFaite() {
    if (grilleCumul_ != nullptr) return *grilleCumul_;
    auto* lignes = static_cast<QBoxLayout*>(vue_.place.layout());
    grilleCumul_ = new zozodurad::GrilleCumul(*session_.Regles(), &vue_.place);
    // The panel stands over the decision bar, which waits hidden while the grid is open.
    panelInfo_ = new zozodurad::PanelInfo(vue_.barreDecisions.parentWidget());
    grilleCumul_->hide();
    panelInfo_->hide();
    // The grid is one row high and stands over the tables' columns, right of the identity ones,
    // in the place of the keypad's row above the sheet (at that row's height: the sheet keeps its
    // size, and the rows it shows).
    auto* decalage = new QHBoxLayout;
    decalage->setObjectName("PlaceGrilleCumul");
    decalage->setContentsMargins(0, 0, 0, 0);
    decalage->addWidget(grilleCumul_, 1);
    lignes->insertLayout(lignes->indexOf(&vue_.decisions), decalage);
    grilleCumul_->setFixedHeight(grilleCumul_->verticalHeader()->defaultSectionSize() + 2 * grilleCumul_->frameWidth());
    zoneCumuls_ = std::make_unique<zozodurad::ZoneCumuls>(*grilleCumul_, *panelInfo_, vue_.decisions);
    // The grid closed (Escape, its "Fermer" button, the command again, a layout) gives the bar
    // and the menus back; the sheet, on the table the rules put it back on, is drawn from them.
    connect(grilleCumul_, &zozodurad::GrilleCumul::Fermee, this, [this](int) {
        vue_.barreDecisions.show();
        vue_.bloqueMenus(false);
        session_.Signale(kChangeTable | kChangeCellules);
        MajMenus();
        vue_.arbitre.DonneClavier();
    });
    for (QWidget* w : {static_cast<QWidget*>(grilleCumul_), static_cast<QWidget*>(panelInfo_)}) {
        w->installEventFilter(&fenetre_);
        for (QWidget* enfant : w->findChildren<QWidget*>()) enfant->installEventFilter(&fenetre_);
    }
    return *grilleCumul_;
}

void FeuilleArbitre::CumulClick(int mode) {
    GrilleCumulFaite();
    if (zoneCumuls_ == nullptr) return;
    if (auto* banniere = fenetre_.findChild<QLabel*>("StaticTextSelect")) banniere->hide();
    // The information panel over the decision bar's place, as high as its two lines need (its
    // bottom on the bar's).
    const QRect barre = vue_.barreDecisions.geometry();
    const int hauteur = std::max(barre.height(), panelInfo_->sizeHint().height());
    panelInfo_->setGeometry(barre.x(), barre.bottom() + 1 - hauteur, barre.width(), hauteur);
    zoneCumuls_->CumulClick(mode);
    if (grilleCumul_->isVisible()) {
        // Each column over its table's group of the sheet, the same tables folded away.
        const int premiere = vue_.arbitre.FeuilleScores()->PremiereTable();
        for (int t = 0; t < grilleCumul_->columnCount(); ++t) grilleCumul_->setColumnHidden(t, t < premiere);
        zozodurad::Feuille* feuille = vue_.arbitre.FeuilleScores();
        if (auto* place = vue_.place.findChild<QHBoxLayout*>("PlaceGrilleCumul")) {
            // The grid's first column right over the first table's points column, whatever
            // frames stand before either.
            auto ecart = [&] {
                return feuille->viewport()->mapToGlobal(QPoint(feuille->columnViewportPosition(3 + 3 * premiere), 0)).x() -
                       grilleCumul_->viewport()->mapToGlobal(QPoint(grilleCumul_->columnViewportPosition(premiere), 0)).x();
            };
            for (int essai = 0; essai < 2; ++essai) {
                const int marge = place->contentsMargins().left() + ecart();
                place->setContentsMargins(std::max(0, marge), 0, 0, 0);
                vue_.place.layout()->activate();
            }
        }
        // The information panel stands in place of the decision bar.
        vue_.barreDecisions.hide();
        panelInfo_->raise();
        // While the grid is open only its keys act: the menus and the toolbar wait.
        vue_.bloqueMenus(true);
        if (QAction* litiges = imprimeLitiges_) litiges->setEnabled(false);
    }
}

void FeuilleArbitre::FermeGrilleCumul() {
    if (grilleCumul_ != nullptr && grilleCumul_->isVisible()) grilleCumul_->Ferme();
}

void FeuilleArbitre::ZoomClick() {
    if (vue_.arbitre.FeuilleScores() == nullptr || !vue_.arbitre.FeuilleScores()->isEnabled()) return;
    zoom_ = !zoom_;
    if (session_.Regles() != nullptr) session_.Regles()->modeListe = false;
    if (QAction* item = items_.zoom) item->setText(Legende(zoom_ ? "Réduire" : "Plein écran"));
    // Zoomed, the solution list gives way to the sheet; back, it comes again.
    vue_.listeSolutions.setVisible(!zoom_);
    vue_.dispose();
    // The current move stays in view, at the bottom of the rows shown.
    const QModelIndex courant = vue_.arbitre.FeuilleScores()->currentIndex();
    if (courant.isValid()) vue_.arbitre.FeuilleScores()->scrollTo(courant, QAbstractItemView::PositionAtBottom);
    // The position labels over the cell where the sheet now stands.
    session_.Signale(kChangeTable);
    vue_.arbitre.FeuilleScores()->setFocus();
}

void FeuilleArbitre::NegatifClick() {
    if (vue_.arbitre.FeuilleScores() == nullptr || !vue_.arbitre.FeuilleScores()->isEnabled()) return;
    const bool negatif = !vue_.arbitre.FeuilleScores()->Negatif();
    session_.ChoisitFeuilleNegative(negatif);
    vue_.arbitre.FeuilleScores()->FixeNegatif(negatif);
    // Hidden and shown again: every cell is painted anew.
    vue_.arbitre.FeuilleScores()->hide();
    vue_.arbitre.FeuilleScores()->show();
    MajMenus();
    vue_.arbitre.DonneClavier();
}

}  // namespace zozodurad::fenetres
