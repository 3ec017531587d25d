/*
 * Shows the score file as five lists, one per level, with length filters, movable and sortable
 * columns, and a mode for deleting scores. Filters, sorts, renamed titles and deletions all end in
 * RemplitListeScores, which reads the file again and rebuilds a list. Deletion has two stages: the
 * chosen records are first marked in the file and counted in nbMarques_, then FinSuppressions asks
 * whether to erase them or clear the marks, at the latest when the page changes. Column widths,
 * order, titles and sort live in reglagesScores_, shared by the five lists and written out by
 * FinSuppressions.
 */
#include "pelorn/entrainement/fenetres/onglet_scores.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "pelorn/recherche/boutons_tri.h"
#include "pelorn/entrainement/fenetres/controles.h"
#include "pelorn/entrainement/fenetres/images_pelorn.h"
#include "pelorn/entrainement/fenetres/titres_colonnes.h"
#include "pelorn/entrainement/indications.h"
#include "pelorn/entrainement/liste_scores.h"
#include "pelorn/entrainement/scores.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;
using plateforme::qt::DepuisCp1252;

namespace {

// The hint put back when the deletion mode ends by one of its own buttons; entering the mode
// replaces it with instructions.
const char* const kAideScores = pelorn::IndicationOnglet(3);
// The first literal is split because a hex escape takes every hex digit that follows: unsplit, the
// b of "butant" would be read as part of the escape. These names also end the object names of the
// title labels, which RemplitListeScores looks up.
const char* const kNiveaux[] = {"D\xC3\xA9" "butant", "Amateur", "Confirm\xC3\xA9", "Expert", "Champion"};

}  // namespace

// Builds the widgets and their connections only. No list is filled until AfficheOnglet is called
// or the page changes.
TOngletScores::TOngletScores(std::string cheminScores, std::string fichierIni, ReglagesListeScores& reglagesScores,
                             const TBMP& bmp, Evenements e)
    : cheminScores_(std::move(cheminScores)), fichierIni_(std::move(fichierIni)), reglagesScores_(reglagesScores),
      bmp_(bmp), e_(std::move(e)) {
    setObjectName(QStringLiteral("TabScore"));
    auto* v = new QVBoxLayout(this);
    OngletScore = new QTabWidget;
    OngletScore->setObjectName(QStringLiteral("OngletScore"));
    v->addWidget(OngletScore);
    // Same order as kNiveaux. The letters end the object names by which RemplitListeScores finds
    // the buttons again, so its own copy of this table must stay identical.
    const char* suffixes[] = {"D", "A", "C", "E", "P"};
    for (int n = 0; n < 5; ++n) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabSc_%1").arg(suffixes[n]));
        auto* vp = new QVBoxLayout(page);
        auto* titre = new QLabel;
        titre->setObjectName(QStringLiteral("ST%1").arg(QString::fromUtf8(kNiveaux[n])));
        vp->addWidget(titre);
        // The bottom panel: the length toolbar, which covers the deletion buttons at the same
        // place; the deletion mode hides the toolbar.
        auto* bas = new QWidget;
        bas->setObjectName(QStringLiteral("SousPan_%1").arg(suffixes[n]));
        auto* pile = new QGridLayout(bas);
        pile->setContentsMargins(0, 0, 0, 0);
        PanLong[n] = new QWidget;
        PanLong[n]->setObjectName(QStringLiteral("PanLong_%1").arg(suffixes[n]));
        auto* barre = new QHBoxLayout(PanLong[n]);
        barre->setContentsMargins(0, 0, 0, 0);
        // Each button's text with its filter code: 3 stands for lengths 2 and 3, 10 for 10 and
        // more, 16 for the mixed scores and 0 for no filter. The code also makes the object name,
        // so "10+" at the first level is SB10_D and "Mixtes" is SBM_D.
        const std::pair<const char*, int> filtres[] = {{"2-3", 3}, {"4", 4}, {"5", 5},   {"6", 6},   {"7", 7},
                                                       {"8", 8},   {"9", 9}, {"10+", 10}, {"Mixtes", 16}, {"Tout", 0}};
        for (auto [texte, code] : filtres) {
            const QString lettre = code == 0 ? QStringLiteral("T") : code == 16 ? QStringLiteral("M") : QString::number(code);
            auto* b = new QPushButton(QString::fromUtf8(texte));
            b->setObjectName(QStringLiteral("SB") + lettre + QLatin1Char('_') + QLatin1String(suffixes[n]));
            // As wide as its text: the style's wider default would make the bar wider than the window.
            b->setFixedWidth(std::max(36, b->fontMetrics().horizontalAdvance(b->text()) + 20));
            barre->addWidget(b);
            // The copy "code = code" is needed because a structured binding cannot portably be
            // captured by its name alone before C++20.
            connect(b, &QPushButton::clicked, this, [this, n, code = code] {
                filtreLongueur_[n] = code;
                RemplitListeScores(n);
            });
        }
        auto* bsupp = new QPushButton(QStringLiteral("Suppressions de scores"));
        bsupp->setObjectName(QStringLiteral("BSupp_%1").arg(suffixes[n]));
        barre->addWidget(bsupp);
        barre->addStretch();
        ListSc[n] = new QTreeWidget;
        ListSc[n]->setObjectName(QStringLiteral("ListSc_%1").arg(suffixes[n]));
        ListSc[n]->setRootIsDecorated(false);
        ListSc[n]->setColumnCount(9);
        ListSc[n]->header()->setSectionsMovable(true);
        // Columns keep the widths stored for them: none stretches to fill the list.
        ListSc[n]->header()->setStretchLastSection(false);
        ListSc[n]->header()->setSectionsClickable(true);
        vp->addWidget(ListSc[n]);
        PanSuppr[n] = new QWidget;
        PanSuppr[n]->setObjectName(QStringLiteral("PanSuppr_%1").arg(suffixes[n]));
        auto* hb = new QHBoxLayout(PanSuppr[n]);
        hb->setContentsMargins(0, 0, 0, 0);
        auto* decoche = new QPushButton(QString::fromUtf8("Tout d\xC3\xA9" "cocher"));
        decoche->setObjectName(QStringLiteral("BDeCocheSc_%1").arg(suffixes[n]));
        auto* coche = new QPushButton(QStringLiteral("Tout cocher"));
        coche->setObjectName(QStringLiteral("BCocheSc_%1").arg(suffixes[n]));
        BSupprime[n] = new QPushButton(QString::fromUtf8(TexteBoutonSuppression(0)));
        BSupprime[n]->setObjectName(QStringLiteral("BSupprime_%1").arg(suffixes[n]));
        BSupprime[n]->setEnabled(false);
        auto* retour = new QPushButton(QStringLiteral("Retour aux scores"));
        retour->setObjectName(QStringLiteral("BSuppSc_%1").arg(suffixes[n]));
        for (QPushButton* b : {decoche, coche, BSupprime[n], retour}) hb->addWidget(b);
        hb->addStretch();
        // Both panels go into the same grid cell, so one of them must be hidden at any time;
        // QuitteModeSuppression and the deletion button swap them.
        pile->addWidget(PanSuppr[n], 0, 0);
        pile->addWidget(PanLong[n], 0, 0);
        PanSuppr[n]->hide();
        vp->addWidget(bas);
        SousPan[n] = bas;
        // Each row changed signals itemChanged, so the count on the deletion button follows
        // without being set here.
        auto cocheTout = [this, n](Qt::CheckState etat) {
            for (int i = 0; i < ListSc[n]->topLevelItemCount(); ++i) ListSc[n]->topLevelItem(i)->setCheckState(0, etat);
        };
        connect(coche, &QPushButton::clicked, this, [cocheTout] { cocheTout(Qt::Checked); });
        connect(decoche, &QPushButton::clicked, this, [cocheTout] { cocheTout(Qt::Unchecked); });
        connect(retour, &QPushButton::clicked, this, [this, n] {
            QuitteModeSuppression(n);
            RemplitListeScores(n);
            Indique(kAideScores);
        });
        OngletScore->addTab(page, QString::fromUtf8(kNiveaux[n]));
        QTreeWidget* liste = ListSc[n];
        connect(bsupp, &QPushButton::clicked, this, [this, n] {
            // Deletion mode: every row gets its check box in column 0.
            ListSc[n]->setColumnHidden(0, false);
            ListSc[n]->setColumnWidth(0, 20);
            // The rows come from the refill without a check state; giving them one is what makes
            // the box appear. It also signals itemChanged, which brings the button's count back to
            // zero.
            for (int i = 0; i < ListSc[n]->topLevelItemCount(); ++i)
                ListSc[n]->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
            PanLong[n]->hide();
            PanSuppr[n]->show();
            Indique("Cochez les scores que vous souhaitez supprimer. Utilisez la fonction de TRI pour les localiser plus facilement.");
        });
        // The signal does not tell the former state of the box, so all rows are counted again.
        // With 3 boxes checked, k is 3 and both buttons are enabled; at 0 both are disabled.
        connect(liste, &QTreeWidget::itemChanged, this, [this, n, decoche] {
            int k = 0;
            for (int i = 0; i < ListSc[n]->topLevelItemCount(); ++i)
                k += ListSc[n]->topLevelItem(i)->checkState(0) == Qt::Checked;
            BSupprime[n]->setText(QString::fromUtf8(TexteBoutonSuppression(k)));
            BSupprime[n]->setEnabled(k > 0);
            decoche->setEnabled(k > 0);
        });
        // Marks the checked records in the file without erasing them yet. The rows carry record
        // numbers rather than list positions, so the sort and the filter do not matter here.
        connect(BSupprime[n], &QPushButton::clicked, this, [this, n] {
            std::vector<int> numeros;
            for (int i = 0; i < ListSc[n]->topLevelItemCount(); ++i)
                if (ListSc[n]->topLevelItem(i)->checkState(0) == Qt::Checked)
                    numeros.push_back(ListSc[n]->topLevelItem(i)->data(0, Qt::UserRole).toInt());
            int numero = 0, nouvelles = 0;
            // A mark counts once it is in the file; a refused rewrite is told and marks nothing,
            // the rows shown again as the file keeps them.
            if (ReecritScores(cheminScores_, [&](const FicheScore& f) -> std::optional<FicheScore> {
                    FicheScore g = f;
                    // The records are recognised by their rank alone: numero must advance once for
                    // each record, kept or marked, in the order in which LitScores gave them. A
                    // record already marked is left as it is and not counted, so nbMarques_ does
                    // not count it twice.
                    if (g.marque == 0 && std::find(numeros.begin(), numeros.end(), numero) != numeros.end()) {
                        g.marque = 1;
                        ++nouvelles;
                    }
                    ++numero;
                    return g;
                }))
                nbMarques_ += nouvelles;
            QuitteModeSuppression(n);
            Indique(kAideScores);
            RemplitListeScores(n);
        });
        connect(liste->header(), &QHeaderView::sectionClicked, this, [this](int colonne) {
            if (colonne < 1) return;
            // The sort is kept as the column's position; a second click on it flips the order.
            SBTriClick(0, colonne - 1);
        });
        // Header column c is field c - 1, column 0 being the check boxes, whose width is not
        // stored. The flag keeps out the widths that a refill itself sets.
        connect(liste->header(), &QHeaderView::sectionResized, this, [this, n](int colonne, int, int largeur) {
            if (colonne >= 1 && !remplissageScores_) reglagesScores_.largeur[colonne - 1] = largeur;
        });
        // Moving one column shifts its neighbours too, so the positions of all fields are read
        // again, not just that of the one moved.
        connect(liste->header(), &QHeaderView::sectionMoved, this, [this, n](int, int, int) {
            if (remplissageScores_) return;
            for (int c = 1; c <= kNbChampsScore; ++c) reglagesScores_.position[c - 1] = ListSc[n]->header()->visualIndex(c);
        });
    }
    // The marks are confirmed while the page left still shows, before a click or a key changes
    // the page; a change made otherwise confirms them just after.
    new pelorn::fenetres::AvantChangementOnglet(OngletScore->tabBar(), [this](int) { FinSuppressions(); });
    // Connected only once the five pages exist: adding the first page already changes the current
    // index, and FinSuppressions goes through all five lists. When the marks were confirmed before
    // the change, nbMarques_ is back at 0 and this second call asks nothing.
    connect(OngletScore, &QTabWidget::currentChanged, this, [this](int i) {
        FinSuppressions();
        // A page shown is filled again from the file, on the session's lengths.
        if (i >= 0 && i < 5) {
            filtreLongueur_[i] = filtreSession_;
            RemplitListeScores(i);
        }
    });
    // Must come after the connections above. Qt runs slots in the order they were connected, so a
    // moved column has its new position stored before the sort buttons are placed from the
    // settings.
    ConstruitBoutonsTri();
}

TOngletScores::~TOngletScores() {
    // The lists' headers and scroll bars still signal while the children are destroyed, when
    // the sort buttons they move are gone.
    for (QTreeWidget* l : ListSc) {
        if (l == nullptr) continue;
        l->header()->disconnect(this);
        l->horizontalScrollBar()->disconnect(this);
    }
}

void TOngletScores::Indique(const char* texte) {
    // Calling an empty std::function throws, hence the test.
    if (e_.indication) e_.indication(QString::fromUtf8(texte));
}

// Rebuilds one level's list from the file: length buttons, titles, column layout, rows and title
// line. The new rows have no check boxes and, when the file exists, column 0 is hidden, so any
// selection under way in this list is lost.
void TOngletScores::RemplitListeScores(int niveau) {
    QTreeWidget* l = ListSc[niveau];
    // The blocker below silences the list but not its header, which is a separate object. Without
    // this flag the widths and moves applied here would be written back into the settings while
    // they are being read. It must be cleared on both ways out.
    remplissageScores_ = true;
    const QSignalBlocker bloque(l);
    l->clear();
    const char* suffixes[] = {"D", "A", "C", "E", "P"};
    auto* bsupp = findChild<QPushButton*>(QStringLiteral("BSupp_%1").arg(QLatin1String(suffixes[niveau])));
    auto* titre = l->parentWidget()->findChild<QLabel*>(QStringLiteral("ST%1").arg(QString::fromUtf8(kNiveaux[niveau])));
    const std::vector<FicheScore> fiches = LitScores(cheminScores_);
    // The length buttons of the lengths that have records at this level, as the file holds them.
    std::array<std::array<uint8_t, 16>, kNbNiveaux> presents{};
    for (const FicheScore& f : fiches) NotePresence(presents, f);
    const BoutonsLongueur actifs = BoutonsLongueurActifs(presents[niveau]);
    auto active = [&](const QString& lettre, bool oui) {
        if (auto* b = findChild<QPushButton*>(QStringLiteral("SB%1_%2").arg(lettre, QLatin1String(suffixes[niveau]))))
            b->setEnabled(oui);
    };
    active(QStringLiteral("3"), actifs.deuxTrois);
    // Index k stands for length 4 + k: k = 3 enables or disables the button for 7 letters.
    for (int k = 0; k < 6; ++k) active(QString::number(4 + k), actifs.quatreANeuf[k]);
    active(QStringLiteral("10"), actifs.dixEtPlus);
    active(QStringLiteral("M"), actifs.mixtes);
    active(QStringLiteral("T"), actifs.tous);
    if (!std::filesystem::exists(cheminScores_)) {
        // No score file yet: one column that says so, and nothing to sort or delete.
        l->setColumnCount(1);
        l->setHeaderLabels({QString::fromUtf8("SCORES \xC3\x80 \xC3\x89TABLIR")});
        l->setColumnHidden(0, false);
        // 100 pixels, or what the title needs to show whole.
        l->setColumnWidth(0, std::max(100, l->header()->sectionSizeHint(0)));
        titre->setText(QString::fromStdString(TitreListeScores(niveau, filtreLongueur_[niveau], 0, 0, false)));
        if (bsupp != nullptr) bsupp->setEnabled(false);
        if (PanHaut[niveau] != nullptr) PanHaut[niveau]->hide();
        remplissageScores_ = false;
        return;
    }
    l->setColumnCount(1 + kNbChampsScore);
    if (PanHaut[niveau] != nullptr) PanHaut[niveau]->show();
    // Column 0 carries the record's number, unseen: 20 pixels only show its check box.
    QStringList titres = {QString()};
    for (int c = 0; c < kNbChampsScore; ++c) titres << DepuisCp1252(reglagesScores_.titre[c]);
    l->setHeaderLabels(titres);
    l->setColumnHidden(0, true);
    for (int c = 0; c < kNbChampsScore; ++c) {
        l->setColumnWidth(c + 1, reglagesScores_.largeur[c]);
        // The clamp keeps the fields out of visual place 0, which belongs to the check boxes, and
        // within the header whatever the settings hold.
        const int voulu = std::clamp(reglagesScores_.position[c], 1, kNbChampsScore);
        const int actuel = l->header()->visualIndex(c + 1);
        if (actuel != voulu) l->header()->moveSection(actuel, voulu);
    }
    // The setting names a position, while LignesListe wants a field. With positions 2, 1, 3 and so
    // on and colonneTriee at 1, the second field matches and champTri is 1. If no field sits
    // there, the first one is used.
    int champTri = 0;
    for (int c = 0; c < kNbChampsScore; ++c)
        if (reglagesScores_.position[c] == reglagesScores_.colonneTriee) champTri = c;
    int marques = 0;
    for (const FicheScore& f : fiches) marques += f.niveau == niveau && f.marque != 0 && FiltreAccepte(f.longueur, filtreLongueur_[niveau]);
    // The larger value is kept, not the sum, since the same marks are met at each refill: 2 marks
    // found twice stay 2. Marks left in the file by an earlier run thus enter the count too.
    nbMarques_ = std::max(nbMarques_, marques);
    const auto lignes = LignesListe(fiches, niveau, filtreLongueur_[niveau], champTri, reglagesScores_.ordreCroissant);
    for (size_t i : lignes) {
        QStringList cellules = {QString()};
        for (int c = 0; c < kNbChampsScore; ++c) cellules << DepuisCp1252(TexteCellule(fiches[i], c));
        auto* ligne = new QTreeWidgetItem(l, cellules);
        // The record's rank in the file, which the deletion button reads back to find the record
        // whatever the row's place in the list.
        ligne->setData(0, Qt::UserRole, static_cast<int>(i));
    }
    titre->setText(QString::fromStdString(TitreListeScores(niveau, filtreLongueur_[niveau], lignes.size(), marques, true)));
    // Nothing to delete in an empty view.
    if (bsupp != nullptr) bsupp->setEnabled(!lignes.empty());
    remplissageScores_ = false;
    // Called even if no column moved: a new sort only changes the arrows, which no header signal
    // announces.
    PlaceBoutonsTri(niveau);
}

// The filter is kept for pages shown later and set at once for this level, because setCurrentIndex
// signals nothing when the page is already the current one. The lists are filled first, so marks
// still in the file are known if the page change then asks about them.
void TOngletScores::AfficheOnglet(int niveau, int filtre) {
    filtreSession_ = filtre;
    if (niveau >= 0 && niveau < kNbNiveaux) filtreLongueur_[niveau] = filtre;
    for (int n = 0; n < 5; ++n) RemplitListeScores(n);
    OngletScore->setCurrentIndex(niveau);
}

// Settles the pending deletions, saves the list settings and takes every list out of deletion
// mode. With nbMarques_ at 0 no question is asked, but the settings are still written.
void TOngletScores::FinSuppressions(bool relire) {
    // Counts the marks of all levels and lengths from the file, where the running count knows only
    // the marks made here and those met by refills.
    if (relire) {
        nbMarques_ = 0;
        for (const FicheScore& f : LitScores(cheminScores_)) nbMarques_ += f.marque != 0;
    }
    const bool demande = nbMarques_ > 0;
    if (demande) {
        const auto r = plateforme::qt::BoiteMessage(this, QString::fromUtf8(TexteConfirmationSuppression(nbMarques_)),
                                                    QStringLiteral("Confirmation de suppression"),
                                                    plateforme::qt::IconeMessage::Question,
                                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        const std::string& chemin = cheminScores_;
        // A refused rewrite is told by the writer, each time, and leaves the marks in the file:
        // the lists below show them as the file keeps them (the title's count of deletions), and
        // they are asked about again once a list that holds them is shown, as marks left by an
        // earlier run are.
        if (r == QMessageBox::Yes) SupprimeScoresMarques(chemin);
        else EffaceMarquesScores(chemin);
        // Told after either answer, and before the lists are refilled.
        if (e_.records) e_.records();
        // The marked records are gone, or back in their lists.
        for (int n = 0; n < 5; ++n) {
            QuitteModeSuppression(n);
            RemplitListeScores(n);
        }
    }
    EcritParamScores(fichierIni_, reglagesScores_);
    for (int n = 0; n < 5; ++n) {
        // Skips the lists already in normal view. isHidden reports an explicit hide, so the
        // toolbar of a page that is merely not current does not count as hidden. Without a score
        // file column 0 stays visible, and the list is simply refilled.
        if (!PanLong[n]->isHidden() && ListSc[n]->isColumnHidden(0)) continue;
        QuitteModeSuppression(n);
        RemplitListeScores(n);
    }
    // Answered: the marks the refills met are not asked about again by this change.
    if (demande) nbMarques_ = 0;
}

// Swaps the panels only. The check box column goes away with the refill, so each caller follows
// this with RemplitListeScores.
void TOngletScores::QuitteModeSuppression(int niveau) {
    PanSuppr[niveau]->hide();
    PanLong[niveau]->show();
}


// Puts a strip of sort buttons above each list. The buttons have no layout: PlaceBoutonsTri sets
// their geometry from the header, so whatever resizes, moves or scrolls the columns is connected
// to it.
void TOngletScores::ConstruitBoutonsTri() {
    static const char* const suffixes[] = {"D", "A", "C", "E", "P"};
    for (int n = 0; n < 5; ++n) {
        QTreeWidget* liste = ListSc[n];
        auto* vp = qobject_cast<QVBoxLayout*>(liste->parentWidget()->layout());
        PanHaut[n] = new QWidget;
        PanHaut[n]->setObjectName(QStringLiteral("PanHaut_%1").arg(QLatin1String(suffixes[n])));
        PanHaut[n]->setFixedHeight(18);
        // Inserted at the list's own index, which pushes the list down one place and leaves the
        // strip between the title and the list.
        vp->insertWidget(vp->indexOf(liste), PanHaut[n]);
        for (int c = 0; c < kNbChampsScore; ++c) {
            auto* b = new QToolButton(PanHaut[n]);
            b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(kNomsBoutonsTri[c]), QLatin1String(suffixes[n])));
            b->setFocusPolicy(Qt::NoFocus);
            b->setFixedHeight(18);
            b->setIconSize(TBMP::kFleche);
            SBTri[n][c] = b;
            connect(b, &QToolButton::clicked, this, [this, n, c] { SBTriClick(n, c); });
        }
        QHeaderView* entete = liste->header();
        // With this policy the header signals a right click instead of handling a menu itself. A
        // click beyond the last column gives logical index -1, which ListScColumnRightClick
        // ignores.
        entete->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(entete, &QHeaderView::customContextMenuRequested, this,
                [this, n, entete](const QPoint& p) { ListScColumnRightClick(n, entete->logicalIndexAt(p)); });
        connect(entete, &QHeaderView::sectionResized, this, [this, n] { PlaceBoutonsTri(n); });
        connect(entete, &QHeaderView::sectionMoved, this, [this, n] { PlaceBoutonsTri(n); });
        connect(entete, &QHeaderView::geometriesChanged, this, [this, n] { PlaceBoutonsTri(n); });
        connect(liste->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this, n] { PlaceBoutonsTri(n); });
        PlaceBoutonsTri(n);
    }
}

void TOngletScores::PlaceBoutonsTri(int niveau) {
    if (PanHaut[niveau] == nullptr) return;
    QHeaderView* entete = ListSc[niveau]->header();
    // Widths in the order seen on screen, not in field order. A hidden column counts as 0 rather
    // than being left out, so the entries keep the rank of their visual place.
    std::vector<int> largeurs;
    for (int i = 0; i < entete->count(); ++i) {
        const int logique = entete->logicalIndex(i);
        largeurs.push_back(entete->isSectionHidden(logique) ? 0 : entete->sectionSize(logique));
    }
    // The strip lies over the list: its buttons follow the header as it scrolls.
    const int decalage = entete->geometry().x() - entete->offset();
    // The prefix is required: inside the class the bare name finds this method, not the function
    // of the namespace. For example, with the header at x = 1 scrolled by 40, decalage is -39 and
    // a button whose left edge is 100 lands at 61.
    const auto boutons = pelorn::PlaceBoutonsTri(reglagesScores_, largeurs);
    const QPixmap& haut = bmp_.FlC();
    const QPixmap& bas = bmp_.FlD();
    for (int c = 0; c < kNbChampsScore; ++c) {
        QToolButton* b = SBTri[niveau][c];
        b->setGeometry(decalage + boutons[c].gauche, 0, boutons[c].largeur, 18);
        b->setIcon(boutons[c].fleche == pelorn::Fleche::Aucune ? QIcon() : QIcon(boutons[c].fleche == pelorn::Fleche::Croissant ? haut : bas));
        b->setProperty("fleche", static_cast<int>(boutons[c].fleche));
    }
}

void TOngletScores::SBTriClick(int niveau, int champ) {
    (void)niveau;  // the sort is shared by the five lists
    CliqueBoutonTri(reglagesScores_, champ);
    // All five lists are filled again, not only the visible one, because they share the sort.
    for (int l = 0; l < 5; ++l) RemplitListeScores(l);
}

// Renames a column for all five lists. Column 0 and clicks outside the fields are refused, which
// also keeps colonne - 1 within the titles.
void TOngletScores::ListScColumnRightClick(int niveau, int colonne) {
    if (colonne < 1 || colonne > kNbChampsScore) return;
    QTreeWidget* liste = ListSc[niveau];
    const QString titre = DemandeTitreColonne(this, liste->headerItem()->text(colonne));
    // Stored in Windows-1252, the encoding from which RemplitListeScores converts titles back, so
    // the refill shows the title as the settings hold it.
    reglagesScores_.titre[colonne - 1] = plateforme::qt::VersCp1252(titre);
    for (int l = 0; l < 5; ++l) RemplitListeScores(l);
}
