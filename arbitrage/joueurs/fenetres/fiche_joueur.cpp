/*
 * Shows the follow-up sheet of one table at a time: a column for each game of the series and one
 * for the totals, with five lines of results. The constructor builds the widgets without any
 * result; PrepareFiche must follow it to count the games, fill the header figures and the name
 * list, and show the first table. The name list and the four arrows all go through Montre, which
 * keeps joueurSuivi_ in range and lets AfficheJoueur write the cells from the sheet computed by
 * Fiche. FicheSuiviItemClick has the ranking computed into the record before any of this reads it.
 */
#include "arbitrage/joueurs/fenetres/fiche_joueur.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "arbitrage/joueurs/classement.h"
#include "arbitrage/joueurs/fenetres/outils_fenetres.h"
#include "arbitrage/joueurs/fiche_suivi.h"
#include "plateforme/qt/textes.h"

using namespace zozodurad;

namespace {

QString U(const std::string& utf8) { return QString::fromStdString(utf8); }

// The order of these three tables is the line index used everywhere here: the second index of
// champs_, the cases of Bulle and the list of texts in AfficheJoueur. A line moved in one must
// move in all.
const char* const kLignes[5] = {"Top", "Pt", "Neg", "Moy", "Cl"};
const char* const kTitresLignes[5] = {"Tops", "Points", "Négatifs", "Moyennes", "Classements"};
const char* const kBullesLignes[5] = {"Top de la partie", "Points obtenus", "Écart par rapport au top",
                                      "Moyennes réalisées",
                                      "Classement par rapport aux joueurs connus par cet ordinateur..."};

// Tooltip of a result cell. `colonne` counts from 0 and the text from 1, so column 2 speaks of
// game 3; the column numbered kNbPartiesSerie is the totals.
QString Bulle(int ligne, int colonne) {
    const QString k = QString::number(colonne + 1);
    if (colonne == kNbPartiesSerie) {
        const char* cumuls[5] = {"Top général", "Cumul des points obtenus", "Écart cumulé par rapport au top",
                                 "Moyenne générale", kBullesLignes[4]};
        return QString::fromUtf8(cumuls[ligne]);
    }
    switch (ligne) {
        case 0: return QStringLiteral("Top de la partie ") + k;
        case 1: return QStringLiteral("Modifiez la valeur depuis le tableur de la partie ") + k;
        case 3: return QStringLiteral("Moyenne sur la partie ") + k;
        case 4: return QString::fromUtf8(kBullesLignes[4]);
        default: return QString();
    }
}

// Changes the text colour alone: the palette is copied, altered and set again, so the other
// colours of the widget are kept.
void Couleur(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

}  // namespace

TFicheJoueur::TFicheJoueur(const Partie& partie, const std::string& identifiant, QWidget* parent)
    : QDialog(parent), partie_(partie) {
    setObjectName(QStringLiteral("FicheJoueur"));
    setWindowTitle(U(TitreFiche(identifiant)));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(720, 420);

    auto* boxTable = new QGroupBox(QStringLiteral("N° de table"), this);
    boxTable->setObjectName(QStringLiteral("BoxTable"));
    boxTable->setGeometry(8, 8, 110, 60);
    TextTable = new QLabel(boxTable);
    TextTable->setObjectName(QStringLiteral("TextTable"));
    TextTable->setGeometry(10, 26, 90, 24);
    auto* boxNom = new QGroupBox(QStringLiteral("Nom et prénom"), this);
    boxNom->setObjectName(QStringLiteral("BoxNom"));
    boxNom->setGeometry(126, 8, 330, 60);
    ListNom = new QComboBox(boxNom);
    ListNom->setObjectName(QStringLiteral("ListNom"));
    ListNom->setGeometry(10, 24, 310, 28);
    BoxTrap = new QGroupBox(U(CadreFiche(identifiant)), this);
    BoxTrap->setObjectName(QStringLiteral("BoxTrap"));
    BoxTrap->setGeometry(464, 8, 248, 60);
    auto* lTot = new QLabel(QStringLiteral("Nombre de joueurs total :"), BoxTrap);
    lTot->setGeometry(8, 20, 180, 18);
    TextNbTot = new QLabel(BoxTrap);
    TextNbTot->setObjectName(QStringLiteral("TextNbTot"));
    TextNbTot->setGeometry(190, 20, 50, 18);
    auto* lArb = new QLabel(QStringLiteral("Nombre de joueurs arbitrés :"), BoxTrap);
    lArb->setGeometry(8, 38, 180, 18);
    TextNbArb = new QLabel(BoxTrap);
    TextNbArb->setObjectName(QStringLiteral("TextNbArb"));
    TextNbArb->setGeometry(190, 38, 50, 18);

    BoxResultat = new QGroupBox(QStringLiteral("Résultats du joueur"), this);
    BoxResultat->setObjectName(QStringLiteral("BoxResultat"));
    BoxResultat->setGeometry(8, 76, 704, 220);
    for (int l = 0; l < 5; ++l) {
        auto* titre = new QLabel(QString::fromUtf8(kTitresLignes[l]), BoxResultat);
        titre->setToolTip(QString::fromUtf8(kBullesLignes[l]));
        titre->setGeometry(10, 56 + l * 30, 100, 24);
    }
    // One turn more than the number of games, for the totals. kNbPartiesSerie + 1 must fit the
    // first dimension of entetes_ and champs_, which is 6.
    for (int k = 0; k <= kNbPartiesSerie; ++k) {
        const bool cumul = k == kNbPartiesSerie;
        entetes_[k] = new QLabel(cumul ? QStringLiteral("CUMULS") : QStringLiteral("Partie %1").arg(k + 1), BoxResultat);
        entetes_[k]->setAlignment(Qt::AlignCenter);
        entetes_[k]->setGeometry(112 + k * 96, 26, 90, 24);
        for (int l = 0; l < 5; ++l) {
            auto* champ = new QLabel(BoxResultat);
            // Gives names such as "TextTop1" for the top of the first game and "TextMoyCum" for
            // the overall average.
            champ->setObjectName(QStringLiteral("Text") + QLatin1String(kLignes[l]) +
                                 (cumul ? QStringLiteral("Cum") : QString::number(k + 1)));
            champ->setToolTip(Bulle(l, k));
            champ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            champ->setFrameShape(QFrame::Panel);
            champ->setFrameShadow(QFrame::Sunken);
            champ->setGeometry(112 + k * 96, 56 + l * 30, 90, 24);
            champs_[k][l] = champ;
        }
    }

    auto* navigation = new QGroupBox(QStringLiteral("Navigation"), this);
    navigation->setGeometry(8, 304, 704, 64);
    SBPrem = fenetres::Bouton(navigation, "SBPrem", QStringLiteral("|<"), {10, 24, 60, 30}, QStringLiteral("Premier joueur"));
    SBPrec = fenetres::Bouton(navigation, "SBPrec", QStringLiteral("<"), {76, 24, 60, 30}, QStringLiteral("Joueur précédent"));
    TextNavig = new QLabel(navigation);
    TextNavig->setObjectName(QStringLiteral("TextNavig"));
    TextNavig->setAlignment(Qt::AlignCenter);
    TextNavig->setGeometry(150, 24, 200, 30);
    SBSuiv = fenetres::Bouton(navigation, "SBSuiv", QStringLiteral(">"), {364, 24, 60, 30}, QStringLiteral("Joueur suivant"));
    SBDer = fenetres::Bouton(navigation, "SBDer", QStringLiteral(">|"), {430, 24, 60, 30}, QStringLiteral("Dernier joueur"));
    BitBtn1 = fenetres::Bouton(this, "BitBtn1", QStringLiteral("&Fermer"), {560, 378, 152, 34}, QString());
    connect(SBPrem, &QPushButton::clicked, this, &TFicheJoueur::SBPremClick);
    connect(SBPrec, &QPushButton::clicked, this, &TFicheJoueur::SBPrecClick);
    connect(SBSuiv, &QPushButton::clicked, this, &TFicheJoueur::SBSuivClick);
    connect(SBDer, &QPushButton::clicked, this, &TFicheJoueur::SBDerClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
    // `activated` is sent for a choice made by the user, not for setCurrentIndex, so Montre can
    // move the list without being called again by it.
    connect(ListNom, &QComboBox::activated, this, &TFicheJoueur::ListNomChange);
}

// The number of games is read first because both the greying below and AfficheJoueur depend on it.
// The sheet may be prepared again: the name list is emptied before it is filled.
void TFicheJoueur::PrepareFiche() {
    nombreParties_ = NombrePartiesSuivies(partie_);
    // Starts at the second game, the first being taken as played. With nombreParties_ at 3, games
    // 2 and 3 are enabled and the following ones are greyed.
    for (int k = 1; k < kNbPartiesSerie; ++k) {
        const bool jouee = nombreParties_ >= k + 1;
        entetes_[k]->setEnabled(jouee);
        for (QLabel* champ : champs_[k]) {
            champ->setEnabled(jouee);
            // The dot remains in the columns that AfficheJoueur finds inactive.
            champ->setText(QStringLiteral("."));
        }
    }
    // The registered players kept at the registration's close (the ranking printouts' counter is
    // zeroed by that close).
    TextNbTot->setText(partie_.numeroInscription > 0 ? QString::number(partie_.numeroInscription) : QStringLiteral("?"));
    TextNbArb->setText(QString::number(partie_.nbInscrits));
    ListNom->clear();
    for (const std::string& nom : NomsFiche(partie_)) ListNom->addItem(plateforme::qt::DepuisCp1252(nom));
    Montre(0);
}

// Colours the frame, the headings and the cells together. Black is set explicitly, so that a table
// shown after a grey one gets its normal look back.
void TFicheJoueur::GriseResultats(bool gris) {
    const QColor couleur = gris ? QColor(Qt::gray) : QColor(Qt::black);
    Couleur(BoxResultat, couleur);
    for (QLabel* e : entetes_) Couleur(e, couleur);
    for (auto& colonne : champs_)
        for (QLabel* champ : colonne) Couleur(champ, couleur);
}

// Redraws everything for joueurSuivi_, which Montre has already brought into range. A table
// without results hides the whole result box, while the arrows are still updated so that the user
// can leave it.
void TFicheJoueur::AfficheJoueur() {
    const FicheTable f = Fiche(partie_, joueurSuivi_, nombreParties_);
    BoxResultat->setVisible(f.resultats);
    if (f.resultats) {
        // A table marked open has its results in grey and its navigation text in red.
        GriseResultats(f.open);
        TextTable->setText(U(f.table));
        TextNavig->setText(U(f.navigation));
        Couleur(TextNavig, f.open ? QColor(Qt::red) : QColor(Qt::black));
        for (int k = 0; k <= kNbPartiesSerie; ++k) {
            const ColonneFiche& c = k == kNbPartiesSerie ? f.cumul : f.parties[k];
            // An inactive column is skipped and keeps its present text.
            if (!c.active) continue;
            // Pointers to the texts in the line order of kLignes, so that one loop can fill the
            // column.
            const std::string* textes[5] = {&c.top, &c.points, &c.negatifs, &c.moyenne, &c.rang};
            for (int l = 0; l < 5; ++l) champs_[k][l]->setText(U(*textes[l]));
        }
    }
    // Index of the last table, limited by the record's capacity: with 12 tables it is 11, and the
    // two forward arrows go grey at that index.
    const int dernier = std::min(partie_.nbTables, kNbTables) - 1;
    SBPrem->setEnabled(joueurSuivi_ > 0);
    SBPrec->setEnabled(joueurSuivi_ > 0);
    SBSuiv->setEnabled(joueurSuivi_ < dernier);
    SBDer->setEnabled(joueurSuivi_ < dernier);
}

// Single way to change table. The callers may pass a number outside the range, such as -1 from the
// previous arrow at the first table: it is clamped to 0.
void TFicheJoueur::Montre(int table) {
    const int n = std::min(partie_.nbTables, kNbTables);
    // With no table the clamp below would have an upper bound under its lower one, and there would
    // be no record to read.
    if (n <= 0) {
        joueurSuivi_ = 0;
        BoxResultat->hide();
        for (QPushButton* b : {SBPrem, SBPrec, SBSuiv, SBDer}) b->setEnabled(false);
        return;
    }
    joueurSuivi_ = std::clamp(table, 0, n - 1);
    // The position in the list is used as the table index, so the names must be in table order,
    // one for each table.
    ListNom->setCurrentIndex(joueurSuivi_);
    AfficheJoueur();
}

void TFicheJoueur::ListNomChange(int index) { Montre(index); }
void TFicheJoueur::SBPremClick() { Montre(0); }
void TFicheJoueur::SBPrecClick() { Montre(joueurSuivi_ - 1); }
void TFicheJoueur::SBSuivClick() { Montre(joueurSuivi_ + 1); }
// nbTables may exceed kNbTables here; Montre brings the index back to the last table held.
void TFicheJoueur::SBDerClick() { Montre(partie_.nbTables - 1); }

namespace zozodurad::fenetres {

void FicheSuiviItemClick(QWidget* parent, const Partie& partie, const ContexteResultats& c) {
    // The sheet refers to the same record, so the ranking must be in it before PrepareFiche reads
    // the first table.
    ClasseTables(c, Rangement::Partie);
    TFicheJoueur fiche(partie, c.identifiantPartie, parent);
    fiche.PrepareFiche();
    fiche.exec();
}

}  // namespace zozodurad::fenetres
