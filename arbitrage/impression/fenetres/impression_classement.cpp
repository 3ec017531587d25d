/*
 * Builds the dialog that ranks the players and then previews, prints or saves the result, either
 * for one game or, with cumul_, for the general ranking. The settings in ctx_.p are the shared
 * state: ticking a field or closing the dialog writes to them, and the boxes are refilled from
 * them. TriClassement turns them into classement_, which the printing, the preview and the text
 * file all read, so it has to run before any of those. The preview draws one page at a time into a
 * picture, which PlaceApercu scales and surrounds with its buttons.
 */
#include "arbitrage/impression/fenetres/impression_classement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "outils/dates.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/enregistrement.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"

namespace impression {

using namespace parametres::champ;
using plateforme::qt::DepuisCp1252;

namespace {
// Not an owner: the constructor points it at the new dialog and done() sets it back to null, so
// Courant() gives null once the dialog has been closed.
TImprC* g_courant = nullptr;

// The preview's area: its children are placed by hand (the picture, and the page buttons beside
// it or over its blank right part) each time its size changes.
class ZoneApercu : public QWidget {
public:
    std::function<void()> place;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        // A resize can come while no callback is set, and calling an empty std::function throws.
        if (place) place();
    }
};

// The example line may break after each separator (a zero-width space there), so that a long
// one, every field ticked, takes a few lines of the save panel instead of widening the dialog.
QString Secable(QString ligne) {
    // Runs from the end so that an insertion only moves characters already visited. With "a;b,c"
    // the comma at 3 gets its space at 4, then the semicolon at 1 gets its own at 2; going
    // forward, the length and the later positions would shift under the loop.
    for (int i = ligne.size() - 1; i >= 0; --i)
        if (ligne[i] == QLatin1Char(',') || ligne[i] == QLatin1Char(';')) ligne.insert(i + 1, QChar(0x200B));
    return ligne;
}

QString Titre(bool cumul) {
    return cumul ? QStringLiteral("Impression du classement général") : QStringLiteral("Impression du classement de la partie");
}
}  // namespace

TImprC* TImprC::Courant() { return g_courant; }

// Fills every control from ctx_.p before connecting the signals, so that setting up a combo or a
// box does not run its handler. What the handlers would have done is therefore called by hand near
// the end: AfficheOrdres for the boxes and ComboCle1Change for the secondary key.
TImprC::TImprC(QWidget* parent, ContexteImpression& ctx, bool cumul) : QDialog(parent), ctx_(ctx), cumul_(cumul) {
    setObjectName(cumul ? "ImprG" : "ImprC");
    setWindowTitle(Titre(cumul));
    g_courant = this;
    remplissage_ = true;
    const auto type = ctx_.partie.regles.type;
    // Comes before the boxes are filled, since AfficheOrdres reads the order numbers from the same
    // settings.
    PrepareOrdres(ctx_.p, cumul, type);
    auto* l = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    l->addLayout(haut);

    panelImp_ = new QWidget;
    panelImp_->setObjectName("PanelImp");
    auto* li = new QVBoxLayout(panelImp_);
    li->addWidget(new QLabel(QStringLiteral("Clef principale :")));
    cle1_ = new QComboBox;
    cle1_->setObjectName("ComboCle1");
    cle1_->setToolTip(QStringLiteral("Champ qui servira au tri des joueurs"));
    li->addWidget(cle1_);
    panelCle2_ = new QWidget;
    panelCle2_->setObjectName("PanelCle2");
    auto* lc2 = new QVBoxLayout(panelCle2_);
    lc2->setContentsMargins(0, 0, 0, 0);
    lc2->addWidget(new QLabel(QStringLiteral("Clef secondaire :")));
    cle2_ = new QComboBox;
    cle2_->setObjectName("ComboCle2");
    cle2_->setToolTip(QStringLiteral("Champ qui servira à trier les ex-aequo de la première clef"));
    lc2->addWidget(cle2_);
    li->addWidget(panelCle2_);
    for (const std::string& c : ClesTri(cumul, type)) {
        cle1_->addItem(DepuisCp1252(c));
        cle2_->addItem(DepuisCp1252(c));
    }
    // The keys are stored as row numbers of the combos, and the rows depend on the kind of ranking
    // and the game type. A number kept from a longer list can thus fall outside this one: it goes
    // back to the first row for the main key and to the second for the secondary key.
    int k1 = ctx_.p.CleTriPrincipale(), k2 = ctx_.p.Entier32(kCleTriSecondaire);
    if (k1 < 0 || k1 >= cle1_->count()) k1 = 0;
    if (k2 < 0 || k2 >= cle2_->count()) k2 = 1;
    cle1_->setCurrentIndex(k1);
    cle2_->setCurrentIndex(k2);
    struct Bouton {
        const char* nom;
        const char* texte;
        const char* bulle;
    };
    const Bouton boutons[] = {{"BPrevue", "&Prévisualisation", "Sortie à l'écran du classement"},
                              {"BEnreg", "&Enregistrer", cumul ? "Sortie du classement dans un fichier" : "Enregistre le classement en format texte"},
                              {"BImprime", "&Imprimer", "Lance l'impression"},
                              {"BAbandon", "&Fermer", cumul ? "" : "Fermeture de la fenêtre"}};
    std::map<std::string, QPushButton*> b;
    for (const Bouton& x : boutons) {
        auto* p = new QPushButton(QString::fromUtf8(x.texte));
        p->setObjectName(x.nom);
        p->setToolTip(QString::fromUtf8(x.bulle));
        li->addWidget(p);
        b[x.nom] = p;
    }
    // Kept as a member, unlike the other three, because it is disabled as long as the save panel
    // is open.
    bEnreg_ = b["BEnreg"];
    haut->addWidget(panelImp_);

    classJoueur_ = new QGroupBox(QStringLiteral("Joueur"));
    classJoueur_->setObjectName("ClassJoueur");
    auto* g = new QGridLayout(classJoueur_);
    g->addWidget(new QLabel(QStringLiteral("Champs possibles")), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Ordre")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Explications")), 0, 2);
    struct Ligne {
        int champ;
        const char *nom, *ed, *texte, *explication;
    };
    // The champ value -1 marks the federation, which has no order of its own: its box works on the
    // club's order, so ticking or clearing either one changes both.
    std::vector<Ligne> lignes = {
        {kRang, "JouRang", "EdRang", "Rang", "Classement du joueur"},
        {kTable, "JouTable", "EdTable", "N° de table", "N° de table à occuper"},
        {kNom, "JouNom", "EdNom", cumul ? "Nom" : "Nom (ou n° de table)", cumul ? "Nom complet du joueur" : "N° de table si nom inconnu"},
        {kPoints, "JouPts", "EdPts", cumul ? "Points" : "Points de la partie", cumul ? "Points, places et cumul" : "Points obtenus (avec pénalité)"},
        {kPourcentage, "JouPrc", "EdPrC", "Pourcentage", cumul ? "Sur le cumul" : "Sur la partie"},
        {-1, "JouFede", "EdFede", "Fédération", "Code fédération du joueur"},
        {kClub, "JouClub", "EdClub", "Club", cumul ? "Code du club du joueur" : "Code club du joueur"},
        {kLicence, "JouLice", "EdLice", "N° Licence", "N° de licence du joueur"},
        {kSerie, "JouSN", "EdSN", "Série nationale", "(ou équivalent étranger)"},
    };
    int r = 1;
    for (const Ligne& x : lignes) {
        // The general ranking has no federation row, so fede_ and edFede_ stay null there and
        // AfficheOrdres must test for it.
        if (cumul && x.champ == -1) continue;
        auto* c = new QCheckBox(QString::fromUtf8(x.texte));
        c->setObjectName(x.nom);
        c->setToolTip(QStringLiteral("Sélectionnez ce champ si vous voulez qu'il figure à l'impression"));
        auto* e = new QLineEdit;
        e->setObjectName(x.ed);
        e->setReadOnly(true);
        e->setMaximumWidth(40);
        e->setToolTip(QStringLiteral("Ordre d'apparition du champ à l'impression"));
        auto* ex = new QLabel(QString::fromUtf8(x.explication));
        g->addWidget(c, r, 0);
        g->addWidget(e, r, 1);
        g->addWidget(ex, r, 2);
        ++r;
        // The federation is available exactly when the club is, as they share one setting.
        const bool dispo = ChampDisponible(cumul, type, x.champ == -1 ? kClub : x.champ);
        c->setEnabled(dispo);
        ex->setEnabled(dispo);
        if (x.champ == -1) {
            fede_ = c;
            edFede_ = e;
        } else {
            cases_[x.champ] = c;
            ordres_[x.champ] = e;
        }
        const int champ = x.champ == -1 ? kClub : x.champ;
        // Uses clicked and not toggled: setChecked in AfficheOrdres emits toggled but not clicked,
        // so refreshing the boxes does not count as a new choice by the user.
        connect(c, &QCheckBox::clicked, this, [this, champ, c] { OrdreChamps(champ, c->isChecked()); });
    }
    haut->addWidget(classJoueur_);

    // The save panel.
    panelEnreg_ = new QWidget;
    panelEnreg_->setObjectName("PanelEnreg");
    auto* le = new QGridLayout(panelEnreg_);
    cbDelimiteur_ = new QCheckBox(QStringLiteral("\"Delimiteur\""));
    cbDelimiteur_->setObjectName("CBDelimiteur");
    cbDelimiteur_->setLayoutDirection(Qt::RightToLeft);
    rbVirgule_ = new QRadioButton(QStringLiteral("virgule"));
    rbVirgule_->setObjectName("RBVirgule");
    rbPVirgule_ = new QRadioButton(QStringLiteral("point-virgule"));
    rbPVirgule_->setObjectName("RBPVirgule");
    labelExemple_ = new QLabel;
    labelExemple_->setObjectName("LabelExemple");
    labelExemple_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    labelExemple_->setFont(plateforme::qt::PoliceSuite("Monospace", 10));
    labelExemple_->setAutoFillBackground(true);
    // A long example (every field ticked) goes on up to three lines rather than widen the dialog.
    labelExemple_->setWordWrap(true);
    // Room for three lines is reserved from the start, so the panel does not jump when the example
    // wraps. With a line spacing of 15 and a frame of 1, that is 45 + 2 + 4 = 51.
    labelExemple_->setMinimumHeight(3 * labelExemple_->fontMetrics().lineSpacing() + 2 * labelExemple_->frameWidth() + 4);
    labelExemple_->setBackgroundRole(QPalette::Midlight);
    auto* bFerme = new QPushButton(QStringLiteral("&Masquer ce panneau"));
    bFerme->setObjectName("BFerme");
    auto* bGenere = new QPushButton(QStringLiteral("&Générer le fichier"));
    bGenere->setObjectName("BGenere");
    le->addWidget(cbDelimiteur_, 0, 0);
    le->addWidget(new QLabel(QStringLiteral("Séparateur :")), 0, 1);
    le->addWidget(rbVirgule_, 0, 2);
    le->addWidget(rbPVirgule_, 0, 3);
    le->addWidget(bFerme, 0, 4);
    le->addWidget(new QLabel(QStringLiteral("Exemple :")), 1, 0);
    le->addWidget(labelExemple_, 1, 1, 1, 3);
    le->addWidget(bGenere, 1, 4);
    l->addWidget(panelEnreg_);
    panelEnreg_->hide();
    cbDelimiteur_->setChecked(ctx_.p.Octet(kGuillemet) == 0x22);
    // When the stored separator is neither a comma nor a semicolon, both buttons stay clear;
    // BEnregClick then ticks the comma before it shows the panel.
    rbVirgule_->setChecked(ctx_.p.Octet(kSeparateur) == ',');
    rbPVirgule_->setChecked(ctx_.p.Octet(kSeparateur) == ';');

    // The preview: the page's picture and its buttons, placed by PlaceApercu.
    auto* zone = new ZoneApercu;
    // The callback can run at any resize, even before a preview exists; PlaceApercu returns at
    // once as long as there is no picture.
    zone->place = [this] { PlaceApercu(); };
    panelPrev_ = zone;
    panelPrev_->setObjectName("PanelPrev");
    prevue_ = new QLabel(panelPrev_);
    prevue_->setObjectName("Prevue");
    const char* nomsPanneaux[2][2] = {{"PanelPrevG", "PanelPrevD"}, {"PanelPrevH", "PanelPrevB"}};
    const char* nomsBoutons[2][4] = {{"SBPPageG", "SBPreG", "SBSuivantD", "SBDPageD"},
                                     {"SBPPageH", "SBPreH", "SBSuivantB", "SBDPageB"}};
    const QString textes[4] = {QStringLiteral("Première page"), QStringLiteral("Précédente"),
                               QStringLiteral("Suivante"), QStringLiteral("Dernière page")};
    for (int o : {kVertical, kHorizontal}) {
        for (int k = 0; k < 2; ++k) {
            auto* panneau = new QFrame(panelPrev_);
            panneau->setObjectName(nomsPanneaux[o][k]);
            panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
            QBoxLayout* lb = o == kVertical ? static_cast<QBoxLayout*>(new QVBoxLayout(panneau))
                                            : static_cast<QBoxLayout*>(new QHBoxLayout(panneau));
            lb->setContentsMargins(4, 4, 4, 4);
            // Panel 0 takes buttons 0 and 1 (first, previous) and panel 1 takes buttons 2 and 3
            // (next, last), the same numbering as in boutonsPages_.
            for (int i = 2 * k; i < 2 * k + 2; ++i) {
                auto* bouton = new QPushButton(textes[i], panneau);
                bouton->setObjectName(nomsBoutons[o][i]);
                lb->addWidget(bouton);
                boutonsPages_[o][i] = bouton;
            }
            panneau->hide();
            panelsPages_[o][k] = panneau;
        }
        // The handlers pass the page they want without checking it, as AffichePage brings it back
        // into range. They read page_ and pagesApercu_ at the click, so they need no new
        // connection when another preview opens.
        connect(boutonsPages_[o][0], &QPushButton::clicked, this, [this] { AffichePage(0); });
        connect(boutonsPages_[o][1], &QPushButton::clicked, this, [this] { AffichePage(page_ - 1); });
        connect(boutonsPages_[o][2], &QPushButton::clicked, this, [this] { AffichePage(page_ + 1); });
        connect(boutonsPages_[o][3], &QPushButton::clicked, this, [this] { AffichePage(pagesApercu_ - 1); });
    }
    bImpPrev_ = new QPushButton(QStringLiteral("&Imprimer"), panelPrev_);
    bImpPrev_->setObjectName("BImpPrev");
    bFermePrev_ = new QPushButton(QStringLiteral("&Fermer"), panelPrev_);
    bFermePrev_->setObjectName("BFermePrev");
    l->addWidget(panelPrev_, 1);
    panelPrev_->hide();

    AfficheOrdres();
    ComboCle1Change();
    remplissage_ = false;

    connect(cle1_, &QComboBox::currentIndexChanged, this, &TImprC::ComboCle1Change);
    connect(b["BImprime"], &QPushButton::clicked, this, &TImprC::BImprimeClick);
    connect(b["BEnreg"], &QPushButton::clicked, this, &TImprC::BEnregClick);
    connect(b["BPrevue"], &QPushButton::clicked, this, &TImprC::BPrevueClick);
    // Goes through close(), hence closeEvent, and so follows the same path as the window's own
    // close button.
    connect(b["BAbandon"], &QPushButton::clicked, this, &QDialog::close);
    connect(bFerme, &QPushButton::clicked, this, &TImprC::BFermeClick);
    // A lambda, because clicked carries a bool while BGenereClick expects a path; called without
    // argument, it asks for one.
    connect(bGenere, &QPushButton::clicked, this, [this] { BGenereClick(); });
    for (QAbstractButton* x : std::initializer_list<QAbstractButton*>{cbDelimiteur_, rbVirgule_, rbPVirgule_})
        connect(x, &QAbstractButton::clicked, this, [this] {
            if (!remplissage_) labelExemple_->setText(Secable(LigneExemple()));
        });
    // The preview is closed first, so that an abandoned print leaves the user on the normal
    // dialog, at its normal size.
    connect(bImpPrev_, &QPushButton::clicked, this, [this] {
        BFermePrevClick();
        BImprimeClick();
    });
    connect(bFermePrev_, &QPushButton::clicked, this, &TImprC::BFermePrevClick);
}

// Refills each box and its order number from the settings; an order of 0 or less means the field
// is not printed, and its number is left blank. All of them are redone after each click, since one
// change can renumber other fields.
void TImprC::AfficheOrdres() {
    // The former value is put back at the end instead of false, because the constructor calls this
    // while its own filling is still under way.
    const bool ancien = remplissage_;
    remplissage_ = true;
    for (auto& [champ, c] : cases_) {
        const int o = Ordre(ctx_.p, cumul_, champ);
        c->setChecked(o > 0);
        ordres_[champ]->setText(o > 0 ? QString::number(o) : QString());
    }
    if (fede_) {
        const int o = Ordre(ctx_.p, false, kClub);
        fede_->setChecked(o > 0);
        // The federation is shown one place before the club: with the club at 5, its box reads 4.
        edFede_->setText(o > 0 ? QString::number(o - 1) : QString());
    }
    remplissage_ = ancien;
    // The example depends on the ticked fields, so it follows them while the save panel is open.
    // The test also keeps it from being built in the constructor, before any ranking is prepared.
    if (panelEnreg_->isVisible()) labelExemple_->setText(Secable(LigneExemple()));
}

void TImprC::OrdreChamps(int champ, bool coche) {
    if (remplissage_) return;
    OrdreChamp(ctx_.p, cumul_, champ, coche);
    AfficheOrdres();
}

// Only hides the secondary key when the main one has no use for it; its combo keeps its row, which
// StockeCles still saves.
void TImprC::ComboCle1Change() { panelCle2_->setVisible(!CleSansSecondaire(cumul_, cle1_->currentIndex())); }

void TImprC::StockeCles() {
    ctx_.p.FixeCleTriPrincipale(cle1_->currentIndex());
    ctx_.p.FixeEntier32(kCleTriSecondaire, cle2_->currentIndex());
}

// The keys are stored first because the ranking is prepared from ctx_.p, not from the combos. The
// tables are put in order next, then classement_ is rebuilt from them; a change of key made on the
// screen has no effect on classement_ until this runs again.
void TImprC::TriClassement() {
    StockeCles();
    ClasseTables(ctx_, cumul_ ? zozodurad::Rangement::ImprimeCumul : zozodurad::Rangement::Imprime);
    classement_ = PrepareClassement(ctx_.partie, ctx_.p, cumul_, ctx_.premiereTable);
}

// Ranks afresh, then gives LancePrint the content's description and the drawing callback. The
// callback refers to this dialog and picks the title when it runs: the typed title if there is
// one, otherwise the one TitreClassement makes. The dialog closes only if the printing was done,
// so that after a cancelled print the choices are still on the screen.
void TImprC::BImprimeClick() {
    TriClassement();
    const Contenu contenu = ContenuClassement(ctx_.partie, ctx_.p, classement_);
    const bool imprime = LancePrint(this, ctx_, cumul_ ? Genre::ClassementCumul : Genre::ClassementPartie,
                                    cumul_ ? "Classement g\xE9n\xE9ral" : "Classement de la partie", contenu, [&](Page& page) {
                                        ImprimeClassement(page, ctx_.partie, ctx_.p, ctx_.etat, classement_,
                                                          ctx_.jeu.titreSaisi.empty() ? TitreClassement(ctx_.partie, classement_, ctx_.jeu)
                                                                                      : ctx_.jeu.titreSaisi);
                                    });
    if (imprime) accept();
}

void TImprC::LitSeparateurs() {
    ctx_.p.FixeOctet(kGuillemet, cbDelimiteur_->isChecked() ? 0x22 : 0);
    // Anything but a ticked comma button gives a semicolon, including when neither button is
    // ticked.
    ctx_.p.FixeOctet(kSeparateur, rbVirgule_->isChecked() ? ',' : ';');
}

QString TImprC::LigneExemple() const {
    // Not a pure read, despite the const: the delimiter and separator on the screen are first
    // written to the settings, because the line is built from those.
    const_cast<TImprC*>(this)->LitSeparateurs();
    return DepuisCp1252(impression::LigneExemple(ctx_.partie, ctx_.p, classement_));
}

void TImprC::BEnregClick() {
    // The ranking must exist before the example line, which is taken from classement_.
    TriClassement();
    if (!rbVirgule_->isChecked() && !rbPVirgule_->isChecked()) rbVirgule_->setChecked(true);
    labelExemple_->setText(Secable(LigneExemple()));
    bEnreg_->setEnabled(false);
    panelEnreg_->show();
}

void TImprC::BFermeClick() {
    bEnreg_->setEnabled(true);
    // The form gives back the height the panel took, rather than stretch its other parts.
    const int rendue = panelEnreg_->height() + std::max(0, layout()->spacing());
    panelEnreg_->hide();
    if (isWindow() && !isMaximized() && !isFullScreen()) {
        // The layout is recomputed without the panel first, otherwise minimumSizeHint would still
        // count it. For instance a window 800 high with a panel of 90 and a spacing of 6 goes to
        // 704, or to its minimum if that is larger.
        layout()->activate();
        resize(width(), std::max(height() - rendue, minimumSizeHint().height()));
    }
}

bool TImprC::BGenereClick(const QString& cheminDonne) {
    LitSeparateurs();
    QString chemin = cheminDonne;
    if (chemin.isEmpty()) chemin = plateforme::qt::DemandeFichierTexte(this, QStringLiteral("Enregistrement du classement"), ctx_.dossierTexte);
    // Still empty after the question means that the user cancelled: nothing is written and the
    // panel stays open, as it also does after a failed write.
    if (chemin.isEmpty()) return false;
    // The game's ranking is redone, so a sort key changed since the panel opened counts. The
    // general ranking is written from classement_ as it was last prepared.
    if (!cumul_) TriClassement();
    if (!plateforme::EcritFichierAtomique(chemin.toStdString(), FichierClassement(ctx_.partie, ctx_.p, classement_))) {
        plateforme::qt::SignaleEchecEcriture(this, chemin.toStdString(), plateforme::DerniereErreurEcriture());
        return false;
    }
    BFermeClick();
    return true;
}

// Prepares everything the pages share (ranking, orientation, metrics, page count, title, right
// edge), then swaps the settings for the preview area and draws the first page. The steps depend
// on each other: the metrics are measured on a page already turned, and the page count comes from
// these metrics.
void TImprC::BPrevueClick() {
    // Noted before the panels are hidden, since hiding them moves the keyboard away. If a preview
    // is already open the first note is kept, as the current control would then belong to the
    // preview.
    if (!panelPrev_->isVisible()) clavierAvantApercu_ = focusWidget();
    TriClassement();
    FixeDateEtVersion(ctx_);
    if (panelEnreg_->isVisible()) BFermeClick();
    classJoueur_->hide();
    panelImp_->hide();
    // An A4 page at 100 dots per inch, in the orientation of the settings.
    apercu_ = std::make_unique<PageApercu>(793, 1122, 96);
    const bool paysage = ctx_.p.Octet(kPaysage) == 1;
    apercu_->FixePaysage(paysage);
    // A copy, taken after FixeDateEtVersion so that it has the current date and version. Only the
    // copy gets the preview's metrics; those in ctx_.etat are left as they were.
    etatApercu_ = ctx_.etat;
    etatApercu_.m = MetriquesApercu(*apercu_, ctx_.partie, ctx_.p, classement_);
    const Metriques& m = etatApercu_.m;
    pagesApercu_ = PagesClassement(classement_, etatApercu_);
    titreApercu_ = TitreClassement(ctx_.partie, classement_, ctx_.jeu);
    // Where the ranking ends on the page: its frame's right line.
    paysageApercu_ = paysage;
    // Held to the page's width, because PlaceApercu puts the landscape buttons right of this edge.
    bordDroitApercu_ = std::min(apercu_->Largeur(), BordDroitClassement(*apercu_, ctx_.partie, ctx_.p, classement_, m, true));
    for (int o : {kVertical, kHorizontal})
        for (QWidget* panneau : panelsPages_[o]) panneau->setVisible(o == (paysage ? kHorizontal : kVertical));
    panelPrev_->show();
    // Enlarges the dialog only if it is already on the screen: showMaximized would otherwise show
    // it.
    if (isVisible()) showMaximized();
    AffichePage(0);
    // The keys go to the preview: left on a hidden sort key, they would change it unseen.
    bFermePrev_->setFocus(Qt::OtherFocusReason);
}

void TImprC::AffichePage(int n) {
    if (!apercu_) return;
    // Buttons may ask for one page too far: with 3 pages, 3 gives 2 and -1 gives 0. The inner max
    // keeps the upper bound at 0 when there are no pages, as std::clamp needs its bounds in order.
    page_ = std::clamp(n, 0, std::max(0, pagesApercu_ - 1));
    setWindowTitle(QStringLiteral("Aperçu avant impression de la page : %1 / %2").arg(page_ + 1).arg(pagesApercu_));
    // Each call starts a new recording that holds just the wanted page, which is why the first
    // recorded page is the one played below.
    apercu_->Commence();
    ImprimePageClassement(*apercu_, ctx_.partie, ctx_.p, etatApercu_, classement_, titreApercu_, page_, true);
    apercu_->Termine();
    pagePrevue_ = QPixmap(apercu_->Largeur(), apercu_->Hauteur());
    pagePrevue_.fill(Qt::white);
    {
        // The inner block ends the painter before PlaceApercu scales the pixmap it was drawing on.
        QPainter pt(&pagePrevue_);
        apercu_->Pages().front()->play(&pt);
    }
    for (int o : {kVertical, kHorizontal}) {
        // The buttons that lead backwards are off on the first page and those that lead forwards
        // on the last; a ranking of one page has all of them off.
        panelsPages_[o][0]->setEnabled(page_ > 0);
        panelsPages_[o][1]->setEnabled(page_ < pagesApercu_ - 1);
        for (int b = 0; b < 4; ++b) boutonsPages_[o][b]->setEnabled(b < 2 ? page_ > 0 : page_ < pagesApercu_ - 1);
    }
    PlaceApercu();
}

// Redone at each page change and each resize, always from the full-size pagePrevue_, so that
// repeated resizing does not blur the picture.
void TImprC::PlaceApercu() {
    if (!apercu_ || pagePrevue_.isNull()) return;
    const int W = panelPrev_->width(), H = panelPrev_->height();
    const double lp = pagePrevue_.width(), hp = pagePrevue_.height();
    // The picture keeps the page's proportions inside its box.
    const auto image = [&](double echelle) {
        // The floor of 0.05 and the minimum of 1 keep a tiny or negative space from asking for an
        // empty picture.
        echelle = std::max(echelle, 0.05);
        return pagePrevue_.scaled(std::max(1, int(lp * echelle)), std::max(1, int(hp * echelle)), Qt::KeepAspectRatio,
                                  Qt::SmoothTransformation);
    };
    if (paysageApercu_) {
        // The page as wide as the area (21 high for 29 wide), the page buttons in two rows right
        // of the ranking's right edge, from 150 down; the picture shrinks until they fit beside it.
        QWidget* haut = panelsPages_[kHorizontal][0];
        QWidget* bas = panelsPages_[kHorizontal][1];
        haut->adjustSize();
        bas->adjustSize();
        const int largeurPanneau = std::max(haut->width(), bas->width());
        haut->resize(largeurPanneau, haut->height());
        bas->resize(largeurPanneau, bas->height());
        const int largeurBoutons = largeurPanneau - 2 +
                                   std::max(bImpPrev_->sizeHint().width(), bFermePrev_->sizeHint().width());
        // The divisions are on integers: for an area 1200 wide, lCadre is 1190, 1190 / 29 gives 41
        // and the height 861, then cut to H - 10 if the area is lower.
        const int lCadre = W - 10, hCadre = std::min(H - 10, lCadre / 29 * 21);
        double echelle = std::min(lCadre / lp, hCadre / hp);
        // Shrinks the picture until the ranking and the buttons stand side by side. With W 1200,
        // buttons 200 wide and the edge at 1100, the limit is 975 / 1100, about 0.886: the buttons
        // start near 995 and end near 1195. An edge of 0 sets no limit and would be a division by
        // zero.
        if (bordDroitApercu_ > 0) echelle = std::min(echelle, (W - 5 - 15 - largeurBoutons - 5) / double(bordDroitApercu_));
        echelle = std::max(echelle, 0.05);  // a window too small for anything: a thumbnail
        const QPixmap pix = image(echelle);
        prevue_->setPixmap(pix);
        prevue_->setGeometry(5, 5, pix.width(), pix.height());
        // Uses the same bounded scale as the picture, so the buttons stay 15 beyond the ranking's
        // edge; they may cover the blank part of the page on its right.
        const int gauche = 5 + int(bordDroitApercu_ * echelle) + 15;
        // Normally 150 from the top, higher when the area is short: with 120 of panels in an area
        // of 200, y is 80, and it does not go under 5.
        const int y = std::min(150, std::max(5, H - haut->height() - bas->height()));
        haut->move(gauche, y);
        bas->move(gauche, y + haut->height() - 3);
        const QSize b = bImpPrev_->sizeHint().expandedTo(bFermePrev_->sizeHint());
        bImpPrev_->setGeometry(gauche + haut->width() - 2, haut->y() + 2, b.width(), b.height());
        bFermePrev_->setGeometry(gauche + haut->width() - 2, bas->y() + 2, b.width(), b.height());
    } else {
        // The page as high as the area (21 wide for 29 high), centred; the page buttons in a
        // column on each side, centred on its height, "&Imprimer" and "&Fermer" over them.
        QWidget* g = panelsPages_[kVertical][0];
        QWidget* d = panelsPages_[kVertical][1];
        g->adjustSize();
        d->adjustSize();
        const int colonne = std::max({g->width(), d->width(), bImpPrev_->sizeHint().width(), bFermePrev_->sizeHint().width()});
        // The width left for the page sets aside a column on each side. In an area of 1200 by 800
        // with columns of 120, the box is 567 by 790, the page comes out about 558 wide and starts
        // at 321, and the columns take 201 to 321 and 879 to 999.
        const int hCadre = H - 10, lCadre = std::min(hCadre / 29 * 21, W - 2 * colonne - 10);
        const QPixmap pix = image(std::min(lCadre / lp, hCadre / hp));
        const int gauche = (W - pix.width()) / 2;
        prevue_->setPixmap(pix);
        prevue_->setGeometry(gauche, 5, pix.width(), pix.height());
        const int hauteur = std::max(g->height(), d->height());
        const int b = bImpPrev_->sizeHint().expandedTo(bFermePrev_->sizeHint()).height();
        // Centred on the picture, but low enough to leave a button's height above: with a picture
        // 60 high, panels of 70 and a button of 25, centring would give 0 and y becomes 30.
        const int y = std::max(5 + b, 5 + (pix.height() - hauteur) / 2);
        g->setGeometry(gauche - colonne, y, colonne, hauteur);
        d->setGeometry(gauche + pix.width(), y, colonne, hauteur);
        bImpPrev_->setGeometry(g->x(), y - b + 2, colonne, b);
        bFermePrev_->setGeometry(d->x(), y - b + 2, colonne, b);
    }
    // They overlap the page panels by 2, so they are kept in front of the frames.
    bImpPrev_->raise();
    bFermePrev_->raise();
}

void TImprC::BFermePrevClick() {
    setWindowTitle(Titre(cumul_));
    panelPrev_->hide();
    for (int o : {kVertical, kHorizontal})
        for (QWidget* panneau : panelsPages_[o]) panneau->hide();
    // Dropped before the window goes back to its normal size, so that the resize this causes finds
    // no picture and PlaceApercu does nothing.
    apercu_.reset();
    pagePrevue_ = QPixmap();
    classJoueur_->show();
    panelImp_->show();
    if (isMaximized()) showNormal();
    // Tested once the settings are shown again. The control may still be hidden, for example one
    // in the save panel, which opening the preview closes, or may have been destroyed, which
    // empties the QPointer; the preview button then takes the keyboard.
    if (clavierAvantApercu_ != nullptr && clavierAvantApercu_->isVisible() && clavierAvantApercu_->isEnabled())
        clavierAvantApercu_->setFocus(Qt::OtherFocusReason);
    else if (auto* prevue = findChild<QPushButton*>(QStringLiteral("BPrevue")))
        prevue->setFocus(Qt::OtherFocusReason);
    clavierAvantApercu_ = nullptr;
}

void TImprC::closeEvent(QCloseEvent* e) {
    if (panelPrev_->isVisible()) {
        BFermePrevClick();
        // Ignoring the event keeps the dialog open: the first close leaves the preview, the next
        // one leaves the dialog.
        e->ignore();
        return;
    }
    if (!cumul_ && panelEnreg_->isVisible()) BFermeClick();
    QDialog::closeEvent(e);
}

void TImprC::reject() {
    // The same test as in closeEvent, because Escape calls reject directly without any close
    // event.
    if (panelPrev_->isVisible()) {
        BFermePrevClick();
        return;
    }
    QDialog::reject();
}

// Both accept and reject end here, so the sort keys are kept even when the dialog is left without
// printing.
void TImprC::done(int r) {
    StockeCles();
    g_courant = nullptr;
    QDialog::done(r);
}

}  // namespace impression
