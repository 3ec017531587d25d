// The training tab: the rack, the answer box, the countdown, the solution places, the help, the
// options panel and the score.
#include "pelorn/entrainement/fenetres/onglet_entrainement.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "pelorn/recherche/listes_dessinees.h"
#include "pelorn/recherche/recherche.h"
#include "pelorn/entrainement/fenetres/dessin_listes.h"
#include "pelorn/entrainement/disposition.h"
#include "pelorn/entrainement/fenetres/images_pelorn.h"
#include "pelorn/entrainement/fenetres/ouvre.h"
#include "pelorn/entrainement/fichiers_perso.h"
#include "pelorn/entrainement/preparation_liste.h"
#include "pelorn/entrainement/fenetres/options_filtres.h"
#include "plateforme/qt/apparence.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;
using plateforme::qt::DepuisCp1252;

namespace {

QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte = {}) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QString::fromUtf8(nom));
    return l;
}

const QColor kBleuMarine(0x000080);

// A style sheet set again costs a re-polish and a repaint even when it is the same: the draw and
// every tick of the clock set the counters' colours, which seldom change.
void FixeStyle(QWidget* w, const QString& style) {
    if (w->styleSheet() != style) w->setStyleSheet(style);
}

QPushButton* Bouton(QWidget* parent, const char* nom, const char* texte) {
    auto* b = new QPushButton(QString::fromUtf8(texte), parent);
    b->setObjectName(QString::fromUtf8(nom));
    return b;
}

// The position-help window of draws of 10 letters or more: one or two digits.
class TNumAide : public QDialog {
public:
    TNumAide(QWidget* parent, int longueur, bool silence)
        : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), longueur_(longueur), silence_(silence) {
        setObjectName(QStringLiteral("NumAide"));
        setFixedSize(184, 90);
        auto* cadre = new QFrame(this);
        cadre->setFrameShape(QFrame::Panel);
        cadre->setFrameShadow(QFrame::Raised);
        cadre->setGeometry(0, 0, 184, 90);
        auto* invite = new QLabel(QStringLiteral("Saisissez ou validez"), cadre);
        invite->setAlignment(Qt::AlignCenter);
        invite->setGeometry(4, 4, 176, 18);
        Edit = new QLineEdit(QStringLiteral("1"), cadre);
        Edit->setObjectName(QStringLiteral("Edit"));
        Edit->setMaxLength(2);
        Edit->setAlignment(Qt::AlignCenter);
        QFont f = plateforme::qt::PoliceSuite(QStringLiteral("Arial"));
        f.setBold(true);
        f.setPixelSize(40);
        Edit->setFont(f);
        Edit->setTextMargins(0, 0, 0, 0);
        // Two digits in full: the box is as high as its font and wide enough for "15".
        const QFontMetrics m(f);
        const int haut = std::min(m.height() + 8, 62);
        Edit->setGeometry(6, 24, 84, haut);
        Edit->setCursorPosition(1);
        Edit->installEventFilter(this);
        auto* valide = new QPushButton(QStringLiteral("Valider"), cadre);
        valide->setObjectName(QStringLiteral("SBValide"));
        valide->setGeometry(98, 24 + (haut - 30) / 2, 78, 30);
        connect(valide, &QPushButton::clicked, this, &QDialog::accept);
        connect(Edit, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (t.size() == 2) accept();
        });
    }
    QLineEdit* Edit;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != Edit || e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete) return true;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            accept();
            return true;
        }
        const QString t = k->text();
        if (t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('5')) {
            return !CycleTirage::ChiffreAideAccepte(longueur_, t[0].toLatin1());
        }
        if (!t.isEmpty()) plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, silence_);
        return true;
    }

private:
    int longueur_;
    bool silence_;
};

// Under the solutions: the gap above the options panel (with the top band's 4) and the margin
// under it.
constexpr int kMargeBas = 8;
constexpr int kEcartsBas = 10 + kMargeBas;
// The prolongements' tree keeps at least this width beside the cousins; narrower than its lines,
// it scrolls sideways.
constexpr int kLargeurMinProlongements = 80;

}  // namespace

TOngletEntrainement::TOngletEntrainement(const Donnees& d, Evenements e)
    : cycle_(&d.cycle), parametres_(&d.parametres), listes_(&d.listes), score_(d.score), moteur_(&d.moteur),
      reglages_(d.reglages), bmp_(&d.bmp), e_(std::move(e)) {
    setObjectName(QStringLiteral("TabJeu"));
    QWidget* tab = this;
    Chrono = new QTimer(this);
    Chrono->setObjectName(QStringLiteral("Chrono"));
    Chrono->setInterval(1000);
    connect(Chrono, &QTimer::timeout, this, &TOngletEntrainement::ChronoTimer);
    TimePenal = new QTimer(this);
    TimePenal->setObjectName(QStringLiteral("TimePenal"));
    TimePenal->setInterval(90);
    connect(TimePenal, &QTimer::timeout, this, &TOngletEntrainement::TimePenalTimer);
    PanHautJeu = new QFrame(tab);
    PanHautJeu->setObjectName(QStringLiteral("PanHautJeu"));
    PanHautJeu->setAutoFillBackground(true);
    QPalette fond = PanHautJeu->palette();
    fond.setBrush(QPalette::Window, QBrush(bmp_->imFondHaut()));
    PanHautJeu->setPalette(fond);
    // The pointer over the rack asks for the definitions of the word it shows.
    PanHautJeu->setMouseTracking(true);
    PanHautJeu->installEventFilter(this);
    PanelTirage = new QWidget(PanHautJeu);
    PanelTirage->setObjectName(QStringLiteral("PanelTirage"));
    PanelTirage->setMouseTracking(true);
    PanelTirage->installEventFilter(this);
    // The rack's buttons come with the first draw or once the first frame is up
    // (ConstruitTuilesEtMarques).
    PanelEdit = new QWidget(PanHautJeu);
    PanelEdit->setObjectName(QStringLiteral("PanelEdit"));
    Edit = new QLineEdit(PanelEdit);
    Edit->setObjectName(QStringLiteral("Edit"));
    Edit->setAlignment(Qt::AlignCenter);
    Edit->installEventFilter(this);
    TextPenal = Etiquette(PanelEdit, "TextPenal", QStringLiteral("03:00"));
    TextPenal->setAlignment(Qt::AlignCenter);
    plateforme::qt::Applique(TextPenal, {.pixels = 20, .gras = true, .texte = Qt::red, .fond = Qt::black});
    TextPenal->hide();
    // The wait panel, up while the information of a new draw is computed.
    PanAttend = Etiquette(PanHautJeu, "PanAttend", QStringLiteral("Recherche des informations du tirage...\nVeuillez patienter..."));
    PanAttend->setAlignment(Qt::AlignCenter);
    PanAttend->setFrameShape(QFrame::Panel);
    PanAttend->setFrameShadow(QFrame::Raised);
    plateforme::qt::Applique(PanAttend, {.gras = true, .texte = kBleuMarine, .fond = QColor(166, 202, 240)});
    PanAttend->hide();
    TextChrono = Etiquette(PanHautJeu, "TextChrono", QStringLiteral("00:00"));
    TextChrono->setAlignment(Qt::AlignCenter);
    BCherche = Bouton(PanHautJeu, "BCherche", "Chercher un nouveau tirage");
    BAbandon = Bouton(PanHautJeu, "BAbandon", "Abandon du tirage en cours");
    BFavori = Bouton(PanHautJeu, "BFavori", "Ajouter ce tirage aux favoris");
    BExFavori = Bouton(PanHautJeu, "BExFavori", "Supprimer ce tirage des favoris");
    connect(BCherche, &QPushButton::clicked, this, [this] {
        if (e_.suivant) e_.suivant();
    });
    connect(BAbandon, &QPushButton::clicked, this, &TOngletEntrainement::BAbandonClick);
    connect(BFavori, &QPushButton::clicked, this, &TOngletEntrainement::ActionFavoriExecute);
    connect(BExFavori, &QPushButton::clicked, this, &TOngletEntrainement::ActionFavoriExecute);

    PanelSolutions = new QGroupBox(QStringLiteral("Solutions"), tab);
    PanelSolutions->setObjectName(QStringLiteral("PanelSolutions"));
    // Without a draw only the first place shows; the others come with the rack's buttons.
    PlaceSolution(0);
    Trait1 = new QFrame(PanelSolutions);
    Trait1->setObjectName(QStringLiteral("Trait1"));
    Trait1->setFrameShape(QFrame::VLine);
    Trait2 = new QFrame(PanelSolutions);
    Trait2->setObjectName(QStringLiteral("Trait2"));
    Trait2->setFrameShape(QFrame::VLine);

    // Lower half: the options panel (or the information panel after a draw), the score and the hint.
    TPanneauOptions::Evenements options;
    options.modifieOption = e_.modifieOption;
    options.persoClick = e_.persoClick;
    options.supPersoClick = e_.supPersoClick;
    options.videFichier = e_.videFichier;
    options.avertit = e_.avertit;
    options.survolOptions = e_.survolOptions;
    options.taillesChangees = [this] {
        FixeTailleMinimale();
        RafraichitOngletJeu(false);
    };
    options_ = new TPanneauOptions(tab, {*parametres_, *listes_, reglages_, d.garde}, std::move(options));
    PanOptions = options_;
    // The pointer over the solutions takes the options panel's hint away.
    PanelSolutions->installEventFilter(this);
    // The information panel of a draw, filled once it is first needed (ConstruitInfos).
    PanInfos = new QWidget(tab);
    PanInfos->setObjectName(QStringLiteral("PanInfos"));
    PanInfos->hide();
    BOptions = Bouton(tab, "BOptions", "Voir les OPTIONS\nF3");
    connect(BOptions, &QPushButton::clicked, this, &TOngletEntrainement::ActionVoirExecute);
    PanHigh = new QGroupBox(QStringLiteral("Score"), tab);
    PanHigh->setObjectName(QStringLiteral("PanHigh"));
    {
        auto* g = new QGridLayout(PanHigh);
        TextNbMot = Etiquette(nullptr, "TextNbMot", QStringLiteral("0"));
        TextRang = Etiquette(nullptr, "TextRang", QStringLiteral("-"));
        TextMoyenne = Etiquette(nullptr, "TextMoyenne", QStringLiteral("00.00"));
        TextRecord = Etiquette(nullptr, "TextRecord");
        PanNiveau = Etiquette(nullptr, "PanNiveau");
        g->addWidget(new QLabel(QStringLiteral("Mots")), 0, 0);
        g->addWidget(TextNbMot, 0, 1);
        g->addWidget(Etiquette(nullptr, "LabelRang", QStringLiteral("Rang")), 1, 0);
        g->addWidget(TextRang, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Moyenne")), 2, 0);
        g->addWidget(TextMoyenne, 2, 1);
        g->addWidget(TextRecord, 3, 0, 1, 2);
        g->addWidget(PanNiveau, 4, 0, 1, 2);
    }
    options_->ConstruitFiltres();
    RemplitOptions();
    options_->PrendTaillesOptions();
    FixeTailleMinimale();
    // Pages just measured for want of kept sizes: kept for the next start, as the splash's picture.
    options_->GardeTaillesOptions();
}

int TOngletEntrainement::HauteurScore() const {
    // Its five lines whole in the suite's type.
    return std::max(120, PanHigh->sizeHint().height());
}

void TOngletEntrainement::FixeTailleMinimale() {
    // The options panel lies outside any layout: the tab asks the window for the room it needs
    // (the top band, a solutions group of two rows, the options, the margins).
    const QSize options = PanOptions->minimumSizeHint();
    // Beside the options, the column of the F3 button, the score and the roll buttons.
    const int colonne = 56 + HauteurScore() + 7 + 28;
    setMinimumSize(options.width() + 24 + 150, 120 + 100 + std::max(options.height(), colonne) + kEcartsBas);
}

void TOngletEntrainement::ConstruitInfos() {
    if (TreeViewO != nullptr) return;
    auto* h = new QHBoxLayout(PanInfos);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    // The four panels share a narrow width: their titles in a slightly smaller type, each
    // whole.
    QFont petite = PanInfos->font();
    petite.setPointSizeF(petite.pointSizeF() * 0.9);
    PanInfos->setFont(petite);
    auto colonne = [h, this](const char* titre, const char* nom) {
        auto* g = new QGroupBox(QString::fromUtf8(titre));
        g->setFont(PanInfos->font());
        g->setMinimumWidth(QFontMetrics(PanInfos->font()).horizontalAdvance(g->title()) + 24);
        auto* v = new QVBoxLayout(g);
        // Thin margins: the room goes to the words.
        v->setContentsMargins(4, 4, 4, 4);
        auto* t = new QTreeWidget;
        t->setObjectName(QString::fromUtf8(nom));
        t->setHeaderHidden(true);
        t->setIndentation(kIndentationInfos);
        t->setFont(plateforme::qt::PoliceSuite(QStringLiteral("Courier New"), 10));
        v->addWidget(t);
        h->addWidget(g);
        return t;
    };
    TreeViewO = colonne("Origines", "TreeViewO");
    TreeViewD = colonne("Descendances directes", "TreeViewD");
    TreeViewDD = colonne("Descendances indirectes", "TreeViewDD");
    // The roll buttons stand in the column of the F3 button, under the score: the four panels
    // keep the whole width of the row.
    SBDeroule = new QToolButton(this);
    SBDeroule->setObjectName(QStringLiteral("SBDeroule"));
    SBDeroule->setText(QString::fromUtf8("D\xC3\xA9rouler les listes"));
    SBEnroule = new QToolButton(this);
    SBEnroule->setObjectName(QStringLiteral("SBEnroule"));
    SBEnroule->setText(QStringLiteral("Enrouler les listes"));
    connect(SBDeroule, &QToolButton::clicked, this, [this] { RouleArbres(true); });
    connect(SBEnroule, &QToolButton::clicked, this, [this] { RouleArbres(false); });
    PlaceBoutonsRoule();
    MontreBoutonsRoule();
    // The trees dressed by the list painting: the word of a line in bold when it is new.
    const TestGras gras = [this](std::string_view mot) {
        return EnGras(parametres_->bloc.Octet(champ::GrasListes) != 0, mot,
                      [this](std::string_view m) { return moteur_->MotNouveau(m); });
    };
    auto fin = [](std::function<int()> n) {
        return [n](const QString& s) { return MotDuNoeud(plateforme::qt::VersCp1252(s), ExtractionMot::Fin, n()); };
    };
    DessineArbre(TreeViewO, ListeDessinee::TreeViewO,
                 [t = TreeViewO](const QString& s) {
                     return MotDuNoeud(plateforme::qt::VersCp1252(s), ExtractionMot::Debut, LongueurPremierMot(t));
                 },
                 gras);
    DessineArbre(TreeViewD, ListeDessinee::TreeViewD, fin([this] { return static_cast<int>(cycle_->Tirage().size()) + 1; }), gras);
    DessineArbre(TreeViewDD, ListeDessinee::TreeViewDD, fin([t = TreeViewDD] { return LongueurDernierMot(t); }), gras);
    if (e_.infosConstruites) e_.infosConstruites();
    DisposeInfos();
}

void TOngletEntrainement::DisposeInfos() {
    if (TreeViewO == nullptr) return;
    auto* h = qobject_cast<QHBoxLayout*>(PanInfos->layout());
    // A box's frame (the group box's own margins) and its layout's margins around what it holds.
    const auto tour = [](QWidget* boite) {
        const QMargins m = boite->contentsMargins() + boite->layout()->contentsMargins();
        return m.left() + m.right();
    };
    std::array<int, 3> besoins{};
    const std::array<QTreeWidget*, 3> arbres{TreeViewO, TreeViewD, TreeViewDD};
    for (size_t i = 0; i < arbres.size(); ++i) {
        auto* boite = qobject_cast<QGroupBox*>(arbres[i]->parentWidget());
        arbres[i]->setMinimumWidth(0);
        const int titre = boite->fontMetrics().horizontalAdvance(boite->title()) + 24;
        besoins[i] = std::max(titre, LargeurPourSesMots(arbres[i]) + tour(boite));
    }
    // The prolongements: the cousins whole (words of the draw's length, in bold at worst, after their
    // offset) beside their tree, or under it where the box is too narrow for both side by side.
    QWidget* prolonge = h->count() > 3 ? h->itemAt(3)->widget() : nullptr;
    auto* cousins = prolonge != nullptr ? prolonge->findChild<QListWidget*>(QStringLiteral("ListCousins")) : nullptr;
    int largeurCousins = 0;
    if (cousins != nullptr) {
        QFont gras = cousins->font();
        gras.setBold(true);
        const int lettres = std::clamp(longueurTirage_, 2, 15);
        largeurCousins = ApparenceDe(ListeDessinee::ListCousins).dx + QFontMetrics(gras).horizontalAdvance(QString(lettres, QLatin1Char('W'))) +
                         2 * cousins->frameWidth() + cousins->verticalScrollBar()->sizeHint().width() + 2;
    }
    const int minimum = prolonge != nullptr ? tour(prolonge) + std::max(largeurCousins, kLargeurMinProlongements) : 0;
    const int ecarts = h->spacing() * (h->count() - 1);
    const std::array<int, 4> l = LargeursPanneauxInfos(besoins, minimum, PanInfos->width() - ecarts);
    for (int i = 0; i < h->count() && i < 4; ++i)
        if (QWidget* w = h->itemAt(i)->widget()) w->setFixedWidth(l[static_cast<size_t>(i)]);
    if (cousins == nullptr) return;
    auto* rangee = qobject_cast<QBoxLayout*>(cousins->parentWidget()->layout()->itemAt(1)->layout());
    const bool cote = l[3] - tour(prolonge) >= largeurCousins + rangee->spacing() + 2 * kLargeurMinProlongements;
    rangee->setDirection(cote ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    rangee->setStretch(0, 3);
    rangee->setStretch(1, cote ? 0 : 2);
    cousins->setMinimumWidth(largeurCousins);
    cousins->setMaximumWidth(cote ? largeurCousins : QWIDGETSIZE_MAX);
}

void TOngletEntrainement::PlaceBoutonsRoule() {
    if (SBDeroule == nullptr) return;
    const QRect score = PanHigh->geometry();
    for (QToolButton* b : {SBDeroule, SBEnroule}) b->setGeometry(score.x(), score.bottom() + 7, score.width(), 28);
}

void TOngletEntrainement::MontreBoutonsRoule() {
    if (SBDeroule == nullptr) return;
    const bool infos = !PanInfos->isHidden();
    SBDeroule->setVisible(infos && !reglages_.listesDeroulees);
    SBEnroule->setVisible(infos && reglages_.listesDeroulees);
}

void TOngletEntrainement::RemplitOptions() {
    options_->Remplit();
    AfficheCompteurs();
}

void TOngletEntrainement::AfficheCompteurs() {
    options_->AfficheCompteurs();
    BCherche->setEnabled(parametres_->bloc.Entier(champ::NbRestants) != 0);
    options_->AfficheBase();
}

void TOngletEntrainement::RafraichitOngletJeu(bool partiel) {
    if (options_ == nullptr) return;  // not built yet
    const int W = width(), H = height();
    const std::string& tirage = cycle_->Tirage();
    if (longueurTirage_ == 0 || !tirage.empty()) {
        longueurTirage_ = tirage.empty() ? parametres_->bloc.Octet(champ::LongueurMax) : static_cast<int>(tirage.size());
    }
    const int longueur = std::clamp(longueurTirage_, 1, 15);
    const int hautPanneau = std::max(H * 18 / 100, 120);
    PanHautJeu->setGeometry(0, 0, W, hautPanneau);
    tailleTuileChevalet_ = std::max(pelorn::TailleTuileChevalet(hautPanneau, W - 2 * 150, longueur), 8);
    const int T = tailleTuileChevalet_;
    PanelTirage->setGeometry((W - (T * longueur + 4)) / 2, 4, T * longueur + 4, T + 4);
    // Tiles are drawn for the size the shown window gives (its first layout lays this tab out
    // again), not for the size of the window under construction, and not before the first frame.
    if (tuilesPermises_ && window()->isVisible()) tuilesChevalet_.Construit(parametres_->bloc, T, true);
    PlaceTuiles();
    const int hautEdit = std::min(hautPanneau - T - 14, 40);
    PanelEdit->setGeometry((W - 300) / 2, T + 10, 300, hautEdit);
    Edit->setGeometry(0, 0, 300, hautEdit);
    TextPenal->setGeometry(0, 0, 300, hautEdit);
    if (PanAttend->isVisible()) PlaceAttente();
    policeReponse_ = Edit->font();
    policeReponse_.setPointSize(TailleFonteReponse(longueur, false));
    policeReponse_.setBold(true);
    Edit->setMaxLength(longueur);
    TextChrono->setGeometry(W - 140, 10, 120, 50);
    BCherche->setGeometry(10, 10, 190, 30);
    BAbandon->setGeometry(10, 10, 190, 30);
    // The favourites' two buttons share one place, wide enough for the longer caption.
    const int largeurFavori = std::max({190, BFavori->sizeHint().width(), BExFavori->sizeHint().width()});
    BFavori->setGeometry(10, 46, largeurFavori, 26);
    BExFavori->setGeometry(10, 46, largeurFavori, 26);
    // The solutions take a third of the height, less when the options would lack room.
    const int hautSolutions = std::max(
        std::min(H * 36 / 100, H - hautPanneau - kEcartsBas - PanOptions->minimumSizeHint().height()), 100);
    PanelSolutions->setGeometry(8, hautPanneau + 4, W - 16, hautSolutions);
    for (QFrame* t : {Trait1, Trait2}) t->resize(2, hautSolutions - 9);
    derniereDisposition_.clear();
    PrepareChevalet();
    Synchronise();
    if (partiel) return;
    const int bas = hautPanneau + hautSolutions + 10;
    // The options take all the width but a narrow column for the F3 button and the score, and the
    // height down to the tab's bottom margin (the hints have their band under the tabs).
    const int colonne = 150;
    PanOptions->setGeometry(8, bas, W - 24 - colonne, H - bas - kMargeBas);
    PanInfos->setGeometry(8, bas, W - 24 - colonne, H - bas - kMargeBas);
    DisposeInfos();
    BOptions->setGeometry(W - 8 - colonne, bas + 6, colonne, 44);
    PanHigh->setGeometry(W - 8 - colonne, bas + 56, colonne, HauteurScore());
    PlaceBoutonsRoule();
}

void TOngletEntrainement::PlaceAttente() {
    const QSize attente = PanAttend->sizeHint() + QSize(24, 8);
    PanAttend->setGeometry((width() - attente.width()) / 2, 46, attente.width(), attente.height());
}

void TOngletEntrainement::PlaceTuiles() {
    const int T = tailleTuileChevalet_;
    for (int i = 0; i < 15 && L[i] != nullptr; ++i) {
        L[i]->setGeometry(2 + i * T, 2, T, T);
        L[i]->setIconSize(QSize(T, T));
    }
}

void TOngletEntrainement::PlaceSolution(int k) {
    PanS[k] = Etiquette(PanelSolutions, ("PanS" + std::to_string(k + 1)).c_str());
    PanS[k]->setAlignment(Qt::AlignCenter);
    PanS[k]->installEventFilter(this);
    PanS[k]->setCursor(CurseurPelorn());
    PanS[k]->setFrameShape(QFrame::StyledPanel);
}

void TOngletEntrainement::ConstruitTuilesEtMarques() {
    if (L[0] != nullptr) return;
    // The tiles are bare pictures: one rule for the fifteen.
    PanelTirage->setStyleSheet(QStringLiteral("QToolButton{border:none;padding:0;background:transparent}"));
    for (int i = 0; i < 15; ++i) {
        L[i] = new QToolButton(PanelTirage);
        L[i]->setObjectName(QStringLiteral("L%1").arg(i + 1));
        L[i]->setAutoRaise(true);
        L[i]->setFocusPolicy(Qt::NoFocus);
        connect(L[i], &QToolButton::clicked, this, [this, i] { LClick(i + 1); });
        L[i]->setMouseTracking(true);
        L[i]->installEventFilter(this);
        L[i]->hide();
    }
    PlaceTuiles();
    // Each place with its two marks, stacked as one piece, under the columns' rules.
    for (int k = 0; k < 21; ++k) {
        if (k > 0) {
            PlaceSolution(k);
            PanS[k]->hide();
        }
        ImLXD[k] = Etiquette(PanelSolutions, ("ImLXD" + std::to_string(k + 1)).c_str());
        ImLXD[k]->setScaledContents(true);
        ImLXD[k]->setToolTip(QString::fromUtf8("Mot nouveau"));
        ImLXD[k]->setPixmap(bmp_->imLXD());
        ImLXD[k]->hide();
        ImInv[k] = Etiquette(PanelSolutions, ("ImInv" + std::to_string(k + 1)).c_str());
        ImInv[k]->setScaledContents(true);
        ImInv[k]->setToolTip(QString::fromUtf8("Mot invariable"));
        ImInv[k]->setPixmap(bmp_->imInv());
        ImInv[k]->hide();
    }
    Trait1->raise();
    Trait2->raise();
    // The places and marks are laid out at the next synchronisation.
    derniereDisposition_.clear();
}

void TOngletEntrainement::PrepareChevalet() {
    const std::string& tirage = cycle_->Tirage();
    if (!tirage.empty()) ConstruitTuilesEtMarques();
    if (L[0] == nullptr) return;
    const bool aide = parametres_->bloc.Octet(champ::AideJeu) != 0;
    // The icons are made once for a set of tiles, not at every draw.
    const JeuTuiles& jeu = tuilesChevalet_.Jeu();
    if (cleIconesChevalet_ != jeu[0].cacheKey()) {
        cleIconesChevalet_ = jeu[0].cacheKey();
        for (size_t k = 0; k < jeu.size(); ++k) {
            // A used tile stays a tile of its material, only faded (Qt's greyed picture reads as plastic).
            QPixmap estompee(jeu[k].size());
            estompee.fill(Qt::transparent);
            {
                QPainter g(&estompee);
                g.setOpacity(0.4);
                g.drawPixmap(0, 0, jeu[k]);
            }
            iconesChevalet_[k] = QIcon(jeu[k]);
            iconesChevalet_[k].addPixmap(estompee, QIcon::Disabled);
        }
    }
    for (int i = 0; i < 15; ++i) {
        if (static_cast<size_t>(i) < tirage.size()) {
            L[i]->setIcon(iconesChevalet_[IndiceTuile(tirage[i])]);
            L[i]->setToolTip(QString::fromUtf8(BulleTuile(tirage, static_cast<size_t>(i), aide)));
            L[i]->show();
        } else {
            L[i]->setIcon(QIcon());
            L[i]->setToolTip({});
            L[i]->hide();
        }
    }
}

void TOngletEntrainement::Synchronise() {
    if (options_ == nullptr) return;
    const CycleTirage& c = *cycle_;
    const std::string& tirage = c.Tirage();
    // The answer box goes with its draw: the focus then waits on the next-draw button.
    const bool focusReponse = Edit->hasFocus();
    const int n = static_cast<int>(c.Solutions().solutions.size());
    const int longueur = std::max(static_cast<int>(tirage.size()), 1);
    // Solutions: columns, tile size and places, laid out again only when something changed.
    const std::string cle = std::to_string(PanelSolutions->width()) + "," + std::to_string(PanelSolutions->height()) +
                            "," + std::to_string(n) + "," + tirage;
    if (cle != derniereDisposition_) {
        derniereDisposition_ = cle;
        const DispositionSolutions d = DisposeSolutions(PanelSolutions->width(), PanelSolutions->height(), std::max(n, 1), longueur);
        tailleTuileSolution_ = d.tailleTuile;
        largeurCase_ = d.largeurCase;
        const auto places = PlacesSolutions(d, PanelSolutions->width(), PanelSolutions->height(), n);
        for (int k = 0; k < 21; ++k) {
            const Rect& r = places[k];
            if (PanS[k] == nullptr) continue;
            PanS[k]->setGeometry(r.gauche, r.haut, r.largeur, r.hauteur);
            if (ImLXD[k] == nullptr) continue;
            ImLXD[k]->setGeometry(r.gauche - 40, r.haut + (r.hauteur - 22) / 2, 22, 22);
            ImInv[k]->setGeometry(r.gauche + r.largeur + 8, r.haut + (r.hauteur - 22) / 2, 22, 22);
        }
        Trait1->move(d.gaucheTrait1, 12);
        Trait2->move(d.gaucheTrait2, 12);
        Trait1->setVisible(d.trait1 && n > 1);
        Trait2->setVisible(d.trait2 && n > 1);
        PanelSolutions->setTitle(QString::fromUtf8(LegendeSolutions(tirage.empty(), n)));
    }
    const auto aides = AidesPlaces(parametres_->bloc.Octet(champ::AideJeu) != 0, tirage, n);
    bool tuiles = false;
    for (int k = 0; k < 21; ++k) tuiles = tuiles || !c.Place(k).empty();
    for (int k = 0; k < 21; ++k) {
        if (PanS[k] == nullptr) continue;
        const std::string& vue = c.Place(k);
        // Without a draw only the first place stays, centred, with its caption.
        PanS[k]->setVisible(k < std::max(n, 1));
        if (!vue.empty()) {
            // The solutions' tiles are drawn for their size when a place first shows letters: a
            // new draw shows none, and the empty board's single place none either.
            tuilesSolutions_.Construit(parametres_->bloc, tailleTuileSolution_, false);
            PanS[k]->setPixmap(ImageMot(tuilesSolutions_.Jeu(), tailleTuileSolution_, vue, largeurCase_ - 4));
        } else if (!tuiles && k < 2) {
            PanS[k]->setPixmap({});
            PanS[k]->setText(QString::fromUtf8(aides[k]));
        } else {
            PanS[k]->setPixmap({});
            PanS[k]->setText({});
        }
        bool nouveau = false, invariable = false;
        for (const Solution& s : c.Solutions().solutions)
            if (s.place == k + 1 && s.mot == vue) {
                nouveau = s.nouveau;
                invariable = s.invariable && parametres_->bloc.Octet(champ::InfoInvariables);
            }
        if (ImLXD[k] == nullptr) continue;
        ImLXD[k]->setVisible(nouveau);
        ImInv[k]->setVisible(invariable);
    }
    // Rack: tiles taken by the answer are disabled; the rack is off during the help lock.
    PanelTirage->setEnabled(c.EnCours() && !c.VerrouActif());
    for (int i = 0; i < 15 && L[i] != nullptr; ++i) L[i]->setEnabled(!c.EnCours() || c.TuileLibre(i));
    const QString reponse = QString::fromLatin1(c.Reponse().c_str());
    if (Edit->text() != reponse) Edit->setText(reponse);
    // An option changed mid-answer would end the draw under the player's fingers.
    PanOptions->setEnabled(reponse.isEmpty());
    if (c.EnCours() && Edit->font() != policeReponse_) Edit->setFont(policeReponse_);
    PanelEdit->setVisible(c.EnCours());
    TextPenal->setVisible(c.VerrouActif());
    TextPenal->setText(QString::fromLatin1(c.TexteAide().c_str()));
    TextChrono->setText(QString::fromLatin1(c.TexteChrono().c_str()));
    plateforme::qt::Apparence chrono = plateforme::qt::Police("Courier New", 30, true);
    chrono.texte = c.ChronoRouge() ? QColor(Qt::red) : QColor(0x00FF00);
    chrono.fond = Qt::black;
    plateforme::qt::Applique(TextChrono, chrono);
    BCherche->setVisible(!c.EnCours());
    BAbandon->setVisible(c.EnCours());
    BOptions->setEnabled(!c.EnCours());
    const bool favoris = parametres_->bloc.Octet(champ::Source) == static_cast<uint8_t>(SourceTirages::Favoris);
    BFavori->setVisible(!favoris);
    BExFavori->setVisible(favoris);
    // Each draw shown may be added to (or taken out of) the favourites once; without one, neither.
    BFavori->setEnabled(c.FavoriPossible());
    BExFavori->setEnabled(c.FavoriPossible());
    if (c.ChronoActif() && !Chrono->isActive() && pausesHorloges_ == 0) Chrono->start();
    if (!c.ChronoActif()) Chrono->stop();
    if (c.VerrouActif() && !TimePenal->isActive() && pausesHorloges_ == 0) TimePenal->start();
    if (!c.VerrouActif()) TimePenal->stop();
    const AffichageScore& a = score_.affichage;
    TextNbMot->setText(QString::fromUtf8(a.nbMots));
    TextRang->setText(QString::fromUtf8(a.rang));
    TextMoyenne->setText(QString::fromUtf8(a.moyenne));
    TextRecord->setText(QString::fromUtf8(a.record));
    PanNiveau->setText(QString::fromUtf8(score_.niveauTexte));
    // Lime while the session runs, red once it has ended; the rank red at the top of the list;
    // the record caption red once this session has reached it.
    CouleurCompteur(TextNbMot, a.scoreRouge);
    CouleurCompteur(TextMoyenne, a.scoreRouge);
    CouleurCompteur(TextRang, a.rangRouge);
    plateforme::qt::Applique(TextRecord, {.texte = a.recordRouge ? QColor(Qt::red) : kBleuMarine});
    if (focusReponse && !c.EnCours() && BCherche->isVisible()) BCherche->setFocus();
    const bool fini = tirageEnCours_ && !c.EnCours();
    if (fini) FinTirageAffiche();
    tirageEnCours_ = c.EnCours();
    if (fini && e_.finTirage) e_.finTirage();
    JoueSons();
}

// A draw has just ended: the position window closes without help, and the information panel
// takes the options' place unless the draw's information is off.
void TOngletEntrainement::FinTirageAffiche() {
    if (numAide_ != nullptr) {
        if (auto* e = numAide_->findChild<QLineEdit*>(QStringLiteral("Edit"))) e->clear();
        numAide_->reject();
    }
    if (!PanOptions->isHidden() && cycle_->InfosFinTirage()) ActionVoirExecute();
}

// The score counters read like the countdown: lit on a dark face.
void TOngletEntrainement::CouleurCompteur(QLabel* l, bool rouge) {
    FixeStyle(l, QStringLiteral("font-weight:bold;background:black;padding:0 4px;color:%1")
                     .arg(rouge ? QStringLiteral("red") : QStringLiteral("lime")));
}

void TOngletEntrainement::JoueSons() {
    for (Son s : cycle_->PrendSons()) {
        const char* nom = s == Son::TicTac ? plateforme::qt::kSonTicTac
                        : s == Son::Perdu ? plateforme::qt::kSonPerdu
                        : s == Son::HighScore ? plateforme::qt::kSonHighScore
                                              : plateforme::qt::kSonAttention1;
        plateforme::qt::Sons().Joue(nom);
    }
}

void TOngletEntrainement::RemplitInfos() {
    infosARemplir_ = false;
    ConstruitInfos();
    const auto& sols = cycle_->Solutions().solutions;
    const std::string mot = sols.empty() ? cycle_->Tirage() : sols[0].mot;
    const bool deroule = reglages_.listesDeroulees;
    RemplitArbre(TreeViewO, ChercheOrigines(*moteur_, mot, Genre::OriginesEntrainement).arbre, deroule);
    RemplitArbre(TreeViewD, DescendancesDirectes(*moteur_, mot, Genre::DescDirectesEntrainement).arbre, deroule);
    RemplitArbre(TreeViewDD, DescendancesIndirectes(*moteur_, mot, Genre::DescIndirectesEntrainement).arbre, deroule);
    // The trees of the draw take what their lines need.
    DisposeInfos();
}

void TOngletEntrainement::RemplitInfosDuTirage(bool attente) {
    if (!infosARemplir_) return;
    if (!attente) {
        RemplitInfos();
        return;
    }
    PlaceAttente();
    PanAttend->show();
    PanAttend->raise();
    PanAttend->repaint();
    RemplitInfos();
    PanAttend->hide();
}

void TOngletEntrainement::BAbandonClick() {
    cycle_->Abandon();
    Synchronise();
}

void TOngletEntrainement::ChronoTimer() {
    cycle_->TicChrono();
    Synchronise();
    // While the player reads the draw, the letters below the graph's nodes are summed (once): the
    // indirect descendants of a draw without words at two letters more need them. Then the
    // draw's information, out of sight until the draw ends.
    moteur_->PrepareLettresSous();
    if (!parametres_->bloc.Octet(champ::SansInfoTirage)) RemplitInfosDuTirage(false);
}

void TOngletEntrainement::TimePenalTimer() {
    cycle_->TicAide();
    Synchronise();
    if (!cycle_->VerrouActif() && cycle_->EnCours()) Edit->setFocus();
}

void TOngletEntrainement::LClick(int k) {
    if (!parametres_->bloc.Octet(champ::AideJeu) || k < 1 || k > 15) return;
    const char lettre = LettreDeBulle(plateforme::qt::VersCp1252(L[k - 1]->toolTip()));
    cycle_->AideParLettre(lettre);
    Synchronise();
}

bool TOngletEntrainement::eventFilter(QObject* objet, QEvent* e) {
    if ((e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) && objet == PanelSolutions && e_.cacheIndication)
        e_.cacheIndication();
    if (e->type() == QEvent::Enter) {
        for (int k = 0; k < 21; ++k)
            if (objet == PanS[k] && e_.survolSolution) e_.survolSolution(k);
    }
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        auto* w = qobject_cast<QWidget*>(objet);
        if (w != nullptr && (w == PanHautJeu || PanHautJeu->isAncestorOf(w))) {
            const QPoint p = static_cast<QSinglePointEvent*>(e)->position().toPoint();
            ImageFondMouseMove(w == PanHautJeu ? p : w->mapTo(PanHautJeu, p));
        }
    }
    if (objet == Edit && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Shortcuts with Ctrl or Alt and the function keys belong to the window.
        if ((k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F35))
            return false;
        // The caret moves in the answer as in any box.
        if (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right || k->key() == Qt::Key_Home || k->key() == Qt::Key_End)
            return false;
        EditKeyPress(k->key(), k->text());
        return true;
    }
    return QWidget::eventFilter(objet, e);
}

void TOngletEntrainement::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    RafraichitOngletJeu(false);
}

void TOngletEntrainement::EditKeyPress(int touche, const QString& texte) {
    CycleTirage& c = *cycle_;
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        if (!c.EnCours() && e_.suivant) e_.suivant();
        return;
    }
    if (touche == Qt::Key_Tab) return;
    char t = 0;
    if (touche == Qt::Key_Backspace) t = '\b';
    else if (touche == Qt::Key_Delete) t = 127;
    else if (touche == Qt::Key_Escape) t = 27;
    else if (texte.size() == 1 && texte[0].unicode() < 128) t = texte[0].toLatin1();
    if (t == 0) return;
    c.Touche(t, static_cast<size_t>(std::max(Edit->cursorPosition(), 0)));
    if (c.PrendDemandeNumeroAide()) {
        Synchronise();
        TNumAide numAide(this, static_cast<int>(c.Tirage().size()), parametres_->bloc.Octet(champ::Silence) != 0);
        numAide.move(screen()->geometry().center() - QPoint(numAide.width() / 2, numAide.height() / 2));
        numAide_ = &numAide;
        numAide.exec();
        numAide_ = nullptr;
        const int n = numAide.Edit->text().toInt();
        if (n > 0 && c.EnCours()) c.AideParNumero(n);
    }
    Synchronise();
    if (c.EnCours()) Edit->setCursorPosition(static_cast<int>(c.Curseur()));
}

void TOngletEntrainement::ActionVoirExecute() {
    if (!BOptions->isEnabled()) return;
    ConstruitInfos();
    if (!PanOptions->isHidden()) {
        if (parametres_->bloc.Octet(champ::SansInfoTirage)) RemplitInfos();
        else RemplitInfosDuTirage(true);
        PanOptions->hide();
        PanInfos->show();
        if (e_.cacheIndication) e_.cacheIndication();
        BOptions->setText(QStringLiteral("Voir les OPTIONS\nF3"));
    } else {
        MontreOptions();
    }
    MontreBoutonsRoule();
}

void TOngletEntrainement::MontreOptions() {
    PanInfos->hide();
    PanOptions->show();
    BOptions->setText(QStringLiteral("Voir les INFOS\nF3"));
    MontreBoutonsRoule();
}

void TOngletEntrainement::ActionFavoriExecute() {
    // The button shown says which way: the favourites practised are taken out of their list.
    const bool retire = BFavori->isHidden() && !BExFavori->isHidden();
    if (BFavori->isHidden() && BExFavori->isHidden()) return;
    if (!cycle_->Favori(retire)) return;
    options_->AfficheBase();
    Synchronise();
    // The answer keeps the keyboard while the draw runs.
    if (cycle_->EnCours()) Edit->setFocus();
}

// A change of the tiles' look: both sets drawn again.
void TOngletEntrainement::ReconstruitTuiles() {
    tuilesChevalet_.Invalide();
    tuilesSolutions_.Invalide();
    RafraichitOngletJeu(false);
    tuilesSolutions_.Construit(parametres_->bloc, tailleTuileSolution_, false);
}

void TOngletEntrainement::PermetTuiles() {
    if (tuilesPermises_) return;
    tuilesPermises_ = true;
    ConstruitTuilesEtMarques();
    RafraichitOngletJeu(false);
}

TOngletEntrainement::~TOngletEntrainement() = default;

bool TOngletEntrainement::NouveauTirage() {
    PermetTuiles();
    const size_t longueurAvant = cycle_->Tirage().size();
    if (!cycle_->NouveauTirage()) {
        Synchronise();
        return false;
    }
    // The options take the information panel's place before anything of the new draw shows:
    // its origins and descendants would give its solutions away.
    if (!PanInfos->isHidden()) MontreOptions();
    if (e_.debutTirage) e_.debutTirage();
    if (cycle_->Tirage().size() != longueurAvant) RafraichitOngletJeu(true);
    PrepareChevalet();
    // Its origins and descendants are for the information panel, which comes back only once the
    // draw has ended: they are computed after its first frame (RemplitInfosDuTirage).
    infosARemplir_ = true;
    for (QTreeWidget* t : {TreeViewO, TreeViewD, TreeViewDD})
        if (t != nullptr) t->clear();
    AfficheCompteurs();
    Synchronise();
    Edit->setFocus();
    return true;
}

void TOngletEntrainement::CompteursEnAttente() {
    // The score fields follow the state (ScoreSession::SessionEnAttente) through Synchronise.
    options_->CompteursEnAttente();
}

bool TOngletEntrainement::SuivantPossible() const { return !BCherche->isHidden() && BCherche->isEnabled(); }

void TOngletEntrainement::DonneFocus() {
    if (cycle_->EnCours()) Edit->setFocus();
    else if (BCherche->isVisible() && BCherche->isEnabled()) BCherche->setFocus();
}

void TOngletEntrainement::SuspendHorloges() {
    ++pausesHorloges_;
    Chrono->stop();
    TimePenal->stop();
}

void TOngletEntrainement::ReprendHorloges() {
    if (pausesHorloges_ > 0 && --pausesHorloges_ == 0) Synchronise();
}

void TOngletEntrainement::ArreteHorloges() {
    Chrono->stop();
    TimePenal->stop();
}

void TOngletEntrainement::RouleArbres(bool deroule) {
    ConstruitInfos();
    for (QTreeWidget* t : {TreeViewO, TreeViewD, TreeViewDD}) {
        if (deroule) t->expandAll();
        else t->collapseAll();
        t->scrollToTop();
    }
    reglages_.listesDeroulees = deroule;
    MontreBoutonsRoule();
}

void TOngletEntrainement::RameneArbres() {
    for (QTreeWidget* t : {TreeViewO, TreeViewD, TreeViewDD}) RameneArbre(t, reglages_.listesDeroulees);
}

std::array<QTreeWidget*, 3> TOngletEntrainement::ArbresInfos() {
    ConstruitInfos();
    return {TreeViewO, TreeViewD, TreeViewDD};
}

void TOngletEntrainement::InserePanneauInfos(QWidget* w, int position) {
    qobject_cast<QHBoxLayout*>(PanInfos->layout())->insertWidget(position, w);
}

// The pointer over the rack: the definitions of the word it shows (a two-anagram draw shown as
// one of its words, or a word plus jokers), with the program's own pointer.
void TOngletEntrainement::ImageFondMouseMove(QPoint p) {
    const BlocParametres& b = parametres_->bloc;
    const std::string mot = MotDuChevalet(b.Octet(champ::OrdreAlpha), b.Octet(champ::Selection), cycle_->Tirage());
    if (mot.empty()) {
        PanHautJeu->unsetCursor();
        return;
    }
    if (!PanelTirage->geometry().adjusted(-5, -5, 5, 5).contains(p)) return;
    PanHautJeu->setCursor(CurseurPelorn());
    if (e_.definition) e_.definition(mot);
}
