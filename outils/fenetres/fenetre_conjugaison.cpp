/*
 * Shows a verb's conjugation table in a fixed-size window, lets the user reach another table by
 * number or by verb form, and prints the picture of the window. The requests to show a table end
 * in AfficheTableauDans, which has PrepareTableau build a view and passes it to Montre, which
 * fills the labels tense by tense. The handlers and the C entry points share the state behind
 * EtatRuriva(): definition lines, table numbers and display mode. They must update that state
 * before asking for a table, because the view is prepared from it. A new window is created and run
 * modally only when none is open; otherwise the open one is refilled.
 */
#include "outils/fenetres/fenetre_conjugaison.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <cstring>
#include <memory>

#include "outils/dates.h"
#include "outils/fenetres/images.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "outils/graphe.h"
#include "plateforme/qt/impression.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

using plateforme::qt::CouleurBGR;
using plateforme::qt::DepuisCp1252;
using plateforme::qt::VersCp1252;

// The background: the texture tiled over the client area, and the two arrows at the ends of the
// title (drawn again at each table, so the old ones never stay behind).
class FondConjugaison : public QWidget {
public:
    // The pixmaps are taken by value and kept, so the background no longer depends on the labels
    // they came from.
    FondConjugaison(QWidget* parent, QPixmap texture, QPixmap gauche, QPixmap droite)
        : QWidget(parent), texture_(std::move(texture)), gauche_(std::move(gauche)), droite_(std::move(droite)) {}

    // Until the first call only the texture is painted, as the arrows have no place yet. The call
    // only records the points and schedules a repaint; paintEvent does the drawing.
    void PlaceFleches(QPoint gauche, QPoint droite) {
        posGauche_ = gauche;
        posDroite_ = droite;
        fleches_ = true;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawTiledPixmap(rect(), texture_);
        if (fleches_) {
            p.drawPixmap(posGauche_, gauche_);
            p.drawPixmap(posDroite_, droite_);
        }
    }

private:
    QPixmap texture_, gauche_, droite_;
    QPoint posGauche_, posDroite_;
    bool fleches_ = false;
};

namespace {

using conjugaison::EtatRuriva;

// The form's font: Arial, black, 16 pixels (the system substitutes a family it lacks).
QFont PoliceFenetre(int pixels = 16, bool gras = false) {
    // Sized in pixels, not points, so that the text keeps step with a layout that is itself fixed
    // in pixels.
    QFont f = plateforme::qt::PoliceSuite(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

// Layout of the table, in pixels of the 758 x 421 client area.
constexpr int kHautTitre = 4;
constexpr int kHauteurTitre = 26;
// Four columns fill the indicative group: the last panel starts at 4 + 3 x 185 = 559 and, being
// 183 wide, ends at 742 inside a group of 750.
constexpr int kLargeurColonne = 185;
// Six persons fit a panel 128 high: the last line starts at 20 + 5 x 18 = 110.
constexpr int kPasLigne = 18;
constexpr int kHautLignes = 20;        // first person's line below a panel's top
// The lowest groups end at 336 + 54 = 390, so the buttons start just under them. This is also
// where the printed picture is cut, through the position of BAutre.
constexpr int kHautBoutons = 392;
constexpr int kHauteurBouton = 26;

// Describes the labels of one tense. With prefix "IndPr" and person "Je", the constructor names
// the labels "IndPrJe" and "IndPrJe2". A null person ends the list, so the imperative gets three
// lines. Where seconds is false no second label is created, and AfficheTemps relies on a null
// pointer there.
struct Temps {
    const char* prefixe;                // label names: prefix + person
    bool seconds;                       // second labels (name + "2")
    const char* personnes[6];
};
// In the order of conjugaison::kTempsAffiches (the participles are built apart).
const Temps kTemps[8] = {
    {"IndPr", true, {"Je", "Tu", "Il", "Nous", "Vous", "Ils"}},
    {"IndImp", true, {"Je", "Tu", "Il", "Nous", "Vous", "Ils"}},
    {"IndFut", true, {"Je", "Tu", "Il", "Nous", "Vous", "Ils"}},
    {"IndPas", true, {"Je", "Tu", "Il", "Nous", "Vous", "Ils"}},
    {"SubjPr", true, {"Je", "Tu", "Il", "Nous", "Vous", "Ils"}},
    {"SubjImp", false, {"Je", "Tu", "Il", "Nous", "Vous", "Ils"}},
    {"CondPr", true, {"Je", "Tu", "Il", "Nous", "Vous", "Ils"}},
    {"ImperPr", true, {"Tu", "Nous", "Vous", nullptr, nullptr, nullptr}},
};

// The width of 20 is only provisional: Remplit adjusts the label to its text each time it is
// filled.
QLabel* Libelle(QWidget* parent, const QString& nom, int x, int y) {
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setFont(PoliceFenetre());
    l->setGeometry(x, y, 20, kPasLigne + 1);
    return l;
}

QGroupBox* Groupe(QWidget* parent, const QString& titre, int x, int y, int l, int h) {
    auto* g = new QGroupBox(titre, parent);
    g->setFont(PoliceFenetre(13, true));
    g->setGeometry(x, y, l, h);
    return g;
}

// The panel's title takes the heights from 2 to 18, so the first person's line at kHautLignes (20)
// falls just below it.
QFrame* Panneau(QWidget* parent, const QString& titre, int x, int y, int l, int h) {
    auto* p = new QFrame(parent);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    p->setGeometry(x, y, l, h);
    auto* t = new QLabel(titre, p);
    QFont f = PoliceFenetre(13);
    f.setItalic(true);
    t->setFont(f);
    t->setAlignment(Qt::AlignHCenter);
    t->setGeometry(0, 2, l, 16);
    return p;
}

// Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then click one
// of them. Turning this off leaves Enter to the entry fields' own handlers and to the one explicit
// default button.
QPushButton* Bouton(QWidget* parent, const char* nom, const QString& legende) {
    auto* b = new QPushButton(legende, parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setAutoDefault(false);
    return b;
}

void FixeGras(QLabel* l, bool gras) {
    QFont f = l->font();
    f.setBold(gras);
    l->setFont(f);
}

// The weight is set before adjustSize, since bold letters are wider and the size would otherwise
// be that of the previous weight. Both texts arrive as Windows-1252 bytes.
void Remplit(QLabel* l, const std::string& texte, const std::string& bulle, bool gras) {
    FixeGras(l, gras);
    l->setText(DepuisCp1252(texte));
    l->setToolTip(DepuisCp1252(bulle));
    l->adjustSize();
}

// A plain child widget does not paint its own background, so the palette colour would not show
// without the automatic fill.
void PalettePleine(QWidget* w, uint32_t couleur) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, CouleurBGR(couleur));
    w->setPalette(p);
}

}  // namespace

// Builds every control once; later tables only change texts, sizes and visibility. The order of
// creation matters, because among siblings a later widget lies above an earlier one: the
// background comes before the title and the groups, and the two entry panels come last. Qt's
// parent links own all the controls.
TConjugaison::TConjugaison(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Conjugaison"));
    setWindowTitle(QStringLiteral("Kalimbor 7 LXD 8 - Tableau de conjugaison"));
    // The customised hints ask for a title bar without a close button, so the usual ways out are
    // the close button at the bottom and Escape.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kLargeur, kHauteur);
    setFont(PoliceFenetre());
    PalettePleine(this, kCouleur);
    // Starts from the palette just changed by PalettePleine; a fresh QPalette here would lose the
    // background colour.
    QPalette noir = palette();
    noir.setColor(QPalette::WindowText, Qt::black);
    setPalette(noir);

    // The pictures, drawn at run time: texture, title arrows, and the strip of plain background.
    const QColor fond = CouleurBGR(kCouleur);
    // This label and the three after it are never shown: they only hold pictures.
    TextureConj = new QLabel(this);
    TextureConj->setObjectName(QStringLiteral("TextureConj"));
    TextureConj->setPixmap(fenetres::Texture(fond, 64));
    TextureConj->hide();
    ImageArG = new QLabel(this);
    ImageArG->setObjectName(QStringLiteral("ImageArG"));
    ImageArG->setPixmap(fenetres::FlecheTitre(true, 11, 22, QColor(0x00, 0x00, 0x80)));
    ImageArG->hide();
    ImageArD = new QLabel(this);
    ImageArD->setObjectName(QStringLiteral("ImageArD"));
    ImageArD->setPixmap(fenetres::FlecheTitre(false, 12, 22, QColor(0x00, 0x00, 0x80)));
    ImageArD->hide();
    ImageCacheAr = new QLabel(this);
    ImageCacheAr->setObjectName(QStringLiteral("ImageCacheAr"));
    QPixmap bande(64, 22);
    bande.fill(fond);
    ImageCacheAr->setPixmap(bande);
    ImageCacheAr->hide();

    // Has to come after the pictures are set, since it copies the pixmaps out of the hidden labels
    // at this point.
    ImageFond = new FondConjugaison(this, TextureConj->pixmap(), ImageArG->pixmap(), ImageArD->pixmap());
    ImageFond->setObjectName(QStringLiteral("ImageFond"));
    ImageFond->setGeometry(0, 0, kLargeur, kHauteur);

    Titre = new QLabel(QStringLiteral("Intitulé"), this);
    Titre->setObjectName(QStringLiteral("Titre"));
    Titre->setAlignment(Qt::AlignCenter);
    Titre->setFont(PoliceFenetre(19, true));
    Titre->setAutoFillBackground(true);
    QPalette marine = Titre->palette();
    marine.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    marine.setColor(QPalette::WindowText, Qt::white);
    Titre->setPalette(marine);
    // A starting place only: Montre measures each title and centres it again.
    Titre->setGeometry((kLargeur - 200) / 2, kHautTitre, 200, kHauteurTitre);

    // Indicative, then subjunctive, conditional and imperative, then participles and infinitive.
    auto* indicatif = Groupe(this, QStringLiteral("Indicatif"), 4, 32, 750, 150);
    auto* subjonctif = Groupe(this, QStringLiteral("Subjonctif"), 4, 184, 374, 150);
    auto* conditionnel = Groupe(this, QStringLiteral("Conditionnel"), 380, 184, 187, 150);
    auto* imperatif = Groupe(this, QStringLiteral("Impératif"), 569, 184, 185, 150);
    auto* participe = Groupe(this, QStringLiteral("Participe"), 4, 336, 470, 54);
    auto* infinitif = Groupe(this, QStringLiteral("Infinitif"), 478, 336, 276, 54);

    struct PlaceTemps {
        QWidget* groupe;
        const char* titre;
        int x;
    };
    // The index t links this table to kTemps, premiers_ and seconds_, and to the view's tenses in
    // Montre. A change of order in one of them must be made in all, or forms would appear under
    // the wrong tense.
    const PlaceTemps places[8] = {
        {indicatif, "Présent", 4},      {indicatif, "Imparfait", 4 + kLargeurColonne},
        {indicatif, "Futur simple", 4 + 2 * kLargeurColonne}, {indicatif, "Passé simple", 4 + 3 * kLargeurColonne},
        {subjonctif, "Présent", 4},     {subjonctif, "Imparfait", 4 + kLargeurColonne},
        {conditionnel, "Présent", 4},   {imperatif, "Présent", 4},
    };
    for (int t = 0; t < 8; ++t) {
        // Groups with several columns use the column step less a gap of 2, which gives 183. A
        // group with a single panel uses its own width less 8, so the conditional gets 187 - 8 =
        // 179.
        const int largeur = places[t].groupe == indicatif || places[t].groupe == subjonctif ? kLargeurColonne - 2
                                                                                            : places[t].groupe->width() - 8;
        QFrame* p = Panneau(places[t].groupe, QString::fromUtf8(places[t].titre), places[t].x, 18, largeur, 128);
        for (int personne = 0; personne < 6 && kTemps[t].personnes[personne] != nullptr; ++personne) {
            const QString nom = QString::fromLatin1(kTemps[t].prefixe) + QString::fromLatin1(kTemps[t].personnes[personne]);
            const int y = kHautLignes + personne * kPasLigne;
            premiers_[static_cast<size_t>(t)][static_cast<size_t>(personne)] = Libelle(p, nom, 4, y);
            if (kTemps[t].seconds)
                seconds_[static_cast<size_t>(t)][static_cast<size_t>(personne)] = Libelle(p, nom + QLatin1Char('2'), 100, y);
        }
    }

    auto legende = [](QWidget* panneau, const QString& texte, int x, int y) {
        auto* l = new QLabel(texte, panneau);
        QFont f = PoliceFenetre(13);
        f.setItalic(true);
        l->setFont(f);
        l->move(x, y + 2);
        return l;
    };
    legende(participe, QStringLiteral("Présent"), 8, 16);
    legende(participe, QStringLiteral("Passé"), 8, 34);
    // Rows 8 to 10 are the present participle, the infinitive and the past participle, which have
    // no person panel. Both lines of the past participle are stored in premiers_[10], at 0 and 1,
    // which is why AfficheTemps treats that row apart.
    premiers_[8][0] = Libelle(participe, QStringLiteral("Present"), 70, 16);
    seconds_[8][0] = Libelle(participe, QStringLiteral("Present2"), 200, 16);
    premiers_[10][0] = Libelle(participe, QStringLiteral("Passe1"), 70, 34);
    premiers_[10][1] = Libelle(participe, QStringLiteral("Passe2"), 260, 34);
    legende(infinitif, QStringLiteral("Présent"), 8, 16);
    premiers_[9][0] = Libelle(infinitif, QStringLiteral("Inf"), 70, 16);

    BAutre = new QToolButton(this);
    BAutre->setObjectName(QStringLiteral("BAutre"));
    BAutre->setText(QStringLiteral("Autre &tableau ou verbe"));
    BAutre->setToolTip(QStringLiteral("Pour obtenir un autre tableau"));
    BAutre->setGeometry(6, kHautBoutons, 200, kHauteurBouton);
    BImpConj = Bouton(this, "BImpConj", QStringLiteral("&Imprimer"));
    BImpConj->setGeometry((kLargeur - 120) / 2, kHautBoutons, 120, kHauteurBouton);
    // Lies on the same spot as BImpConj; Montre makes one of the two visible and hides the other.
    BAppliquer = Bouton(this, "BAppliquer", QStringLiteral("&Appliquer"));
    BAppliquer->setGeometry((kLargeur - 120) / 2, kHautBoutons, 120, kHauteurBouton);
    BAppliquer->hide();
    BoutonFermer = Bouton(this, "BoutonFermer", QStringLiteral("&Fermer"));
    BoutonFermer->setGeometry(kLargeur - 6 - 110, kHautBoutons, 110, kHauteurBouton);

    // The entry of another table, by number or by verb form.
    PanneauNumTab = new QFrame(this);
    PanneauNumTab->setObjectName(QStringLiteral("PanneauNumTab"));
    PanneauNumTab->setFrameShape(QFrame::Panel);
    PanneauNumTab->setFrameShadow(QFrame::Raised);
    PalettePleine(PanneauNumTab, kCouleurSaisie);
    PanneauNumTab->setGeometry(179, 120, 400, 150);
    auto* texteNum = new QLabel(QStringLiteral("Numéro de tableau souhaité :"), PanneauNumTab);
    texteNum->setGeometry(12, 14, 240, 24);
    NumTablo = new QLineEdit(PanneauNumTab);
    NumTablo->setObjectName(QStringLiteral("NumTablo"));
    NumTablo->setToolTip(QStringLiteral("Saisissez le numéro voulu"));
    // At most three digits, so the number read back with toInt is never above 999.
    NumTablo->setMaxLength(3);
    NumTablo->setGeometry(256, 12, 60, 28);
    BValideNum = Bouton(PanneauNumTab, "BValideNum", QStringLiteral("&Valide"));
    BValideNum->setToolTip(QStringLiteral("Valide la saisie"));
    BValideNum->setGeometry(80, 108, 110, 28);
    BFermeNum = Bouton(PanneauNumTab, "BFermeNum", QStringLiteral("&Ferme"));
    BFermeNum->setToolTip(QStringLiteral("Quitte sans valider"));
    BFermeNum->setGeometry(210, 108, 110, 28);
    auto* texteForme = new QLabel(QStringLiteral("Ou forme verbale recherchée :"), PanneauNumTab);
    texteForme->setGeometry(12, 58, 240, 24);
    EditForme = new QLineEdit(PanneauNumTab);
    EditForme->setObjectName(QStringLiteral("EditForme"));
    EditForme->setToolTip(QStringLiteral("Saisissez la forme recherchée"));
    EditForme->setMaxLength(21);
    EditForme->setGeometry(12, 80, 376, 24);
    for (QWidget* w : {static_cast<QWidget*>(texteNum), static_cast<QWidget*>(texteForme)}) w->setFont(PoliceFenetre(15));
    PanneauNumTab->hide();

    // The choice between the tables of a verb form.
    BoxChoix = new QGroupBox(QStringLiteral("Précisez votre choix"), this);
    BoxChoix->setObjectName(QStringLiteral("BoxChoix"));
    PalettePleine(BoxChoix, kCouleurChoix);
    BoxChoix->setGeometry(219, 110, 320, 150);
    for (int i = 0; i < 3; ++i) {
        const std::string nom = "BChoix" + std::to_string(i + 1);
        // The caption is provisional: ChercheParForme sets the text, the enabled state and the
        // verb of each row before the box is shown.
        BChoix[static_cast<size_t>(i)] = Bouton(BoxChoix, nom.c_str(), QStringLiteral("Tableau 123"));
        BChoix[static_cast<size_t>(i)]->setGeometry(12, 30 + i * 38, 130, 30);
        VB[static_cast<size_t>(i)] = new QLabel(BoxChoix);
        VB[static_cast<size_t>(i)]->setObjectName(QStringLiteral("VB%1").arg(i + 1));
        VB[static_cast<size_t>(i)]->setFont(PoliceFenetre(16, true));
        VB[static_cast<size_t>(i)]->setAlignment(Qt::AlignCenter);
        VB[static_cast<size_t>(i)]->setGeometry(150, 30 + i * 38, 160, 30);
    }
    // QDialog sends Enter to its default button only while that button is visible, so this one
    // acts only when the choice box is on screen.
    BChoix[0]->setDefault(true);
    BoxChoix->hide();

    connect(BAutre, &QToolButton::clicked, this, &TConjugaison::BAutreClick);
    connect(BValideNum, &QPushButton::clicked, this, &TConjugaison::BValideNumClick);
    connect(BFermeNum, &QPushButton::clicked, this, &TConjugaison::BFermeNumClick);
    connect(BAppliquer, &QPushButton::clicked, this, &TConjugaison::BAppliquerClick);
    connect(BImpConj, &QPushButton::clicked, this, &TConjugaison::BImpConjClick);
    connect(BoutonFermer, &QPushButton::clicked, this, &TConjugaison::BoutonFermerClick);
    connect(BChoix[0], &QPushButton::clicked, this, &TConjugaison::BChoix1Click);
    connect(BChoix[1], &QPushButton::clicked, this, &TConjugaison::BChoix2Click);
    connect(BChoix[2], &QPushButton::clicked, this, &TConjugaison::BChoix3Click);
    // The filter sees the keys before the fields do, which is what lets the handlers restrict and
    // convert what is typed.
    NumTablo->installEventFilter(this);
    EditForme->installEventFilter(this);
}

// Fills the whole window from a prepared view. It reads no shared state, so a caller may use it
// before the window is first shown.
void TConjugaison::Montre(const conjugaison::VueTableau& vue) {
    const QFontMetrics mesure(font());
    const QString legende = DepuisCp1252(vue.legendeAppliquer);
    BAppliquer->setText(legende);
    // The caption changes with the view, so the button is measured and centred again each time. A
    // caption 120 pixels wide gives a button of 200, placed at (758 - 200) / 2 = 279.
    const int largeur = mesure.horizontalAdvance(legende) + 80;
    BAppliquer->setGeometry((kLargeur - largeur) / 2, kHautBoutons, largeur, kHauteurBouton);
    BAppliquer->setVisible(vue.offreAppliquer);
    BImpConj->setVisible(!vue.offreAppliquer);

    Titre->setText(DepuisCp1252(vue.titre));
    const int largeurTitre = QFontMetrics(Titre->font()).horizontalAdvance(Titre->text()) + 20;
    Titre->setGeometry((kLargeur - largeurTitre) / 2, kHautTitre, largeurTitre, kHauteurTitre);
    // The left arrow is 11 wide, so it ends exactly where the title begins; the right one starts 2
    // pixels before the title's end. Each is 22 high beside a title of 26, hence an offset of 2
    // from the title's top.
    ImageFond->PlaceFleches(QPoint(Titre->x() - 11, kHautTitre + (kHauteurTitre - 22) / 2),
                            QPoint(Titre->x() + largeurTitre - 2, kHautTitre + (kHauteurTitre - 22) / 2));

    for (int t = 0; t < conjugaison::kNbTempsAffiches; ++t) AfficheTemps(t, vue.temps[static_cast<size_t>(t)]);
}

// Fills the labels of row t. Text left from the previous table has to be replaced, cleared or
// hidden here, since the same labels serve all tables.
void TConjugaison::AfficheTemps(int t, const std::array<conjugaison::TexteLibelles, 6>& textes) {
    auto& premiers = premiers_[static_cast<size_t>(t)];
    auto& seconds = seconds_[static_cast<size_t>(t)];
    if (t == conjugaison::kNbTempsAffiches - 1) {
        // The past participle: its first line, and its second line when it has one.
        QLabel* passe1 = premiers[0];
        QLabel* passe2 = premiers[1];
        if (textes[0].vide)
            passe1->clear();
        else
            Remplit(passe1, textes[0].premier, textes[0].bulle, textes[0].premierGras);
        // A second line of fewer than two characters counts as absent and its label is hidden.
        if (textes[1].vide || textes[1].premier.size() < 2) {
            passe2->hide();
        } else {
            Remplit(passe2, textes[1].premier, textes[1].bulle, textes[1].premierGras);
            passe2->show();
        }
        return;
    }
    const QFontMetrics mesure(font());
    // The widest first text of the tense sets where all its second labels begin, so they form a
    // straight column. With widths of 60, 72 and 48, w is 72 and each second label stands at 4 +
    // 72 = 76.
    int w = 0;
    for (const conjugaison::TexteLibelles& l : textes)
        if (!l.vide) w = std::max(w, mesure.horizontalAdvance(DepuisCp1252(l.premier)));
    for (size_t p = 0; p < textes.size(); ++p) {
        QLabel* premier = premiers[p];
        // Null for a person that the tense does not have, such as the last three slots of the
        // imperative.
        if (premier == nullptr) continue;
        QLabel* second = seconds[p];
        // A person without a form shows nothing (rather than a form of the previous table).
        if (textes[p].vide) {
            premier->clear();
            // The tip goes with the text, or hovering over the empty line would still show the one
            // of the table before.
            premier->setToolTip(QString());
            if (second != nullptr) second->hide();
            continue;
        }
        Remplit(premier, textes[p].premier, textes[p].bulle, textes[p].premierGras);
        if (second == nullptr) continue;
        Remplit(second, textes[p].second, textes[p].bulle, textes[p].secondGras);
        second->move(premier->x() + w, premier->y());
        // A second text of one character or none stays hidden, though its label has been filled.
        second->setVisible(textes[p].second.size() > 1);
    }
}

// --- Entry of another table --------------------------------------------------------------------

void TConjugaison::BAutreClick() {
    BoxChoix->hide();
    MontreSaisie();
    NumTablo->clear();
    NumTablo->setCursorPosition(0);
}

void TConjugaison::MontreSaisie() {
    PanneauNumTab->show();
    PanneauNumTab->raise();
    EditForme->setFocus();
}

void TConjugaison::CacheSaisie() { PanneauNumTab->hide(); }

void TConjugaison::BFermeNumClick() { CacheSaisie(); }

// The number wins when both fields are filled. The key handlers normally prevent that, as typing
// in one field empties the other.
void TConjugaison::BValideNumClick() {
    if (!NumTablo->text().isEmpty())
        ChercheParNumero();
    else
        ChercheParForme();
}

void TConjugaison::Refuse() {
    plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, graphe::SansSonRuriva());
}

// Returning false leaves a key to the field itself, and returning true swallows it. Only Enter,
// Backspace and keys carrying a printable character go to the two handlers; Ctrl, Alt and Meta
// combinations, Escape and Tab keep their usual effect.
bool TConjugaison::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (objet == NumTablo || objet == EditForme)) {
        auto* touche = static_cast<QKeyEvent*>(e);
        if (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        if (touche->key() == Qt::Key_Escape || touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab)
            return false;
        // Keys without a character (arrows, Delete) keep their usual effect.
        const bool entree = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
        if (!entree && touche->key() != Qt::Key_Backspace &&
            (touche->text().isEmpty() || touche->text().at(0).unicode() < 0x20 || touche->text().at(0).unicode() == 0x7F))
            return false;
        if (objet == NumTablo)
            NumTabloKeyPress(touche);
        else
            EditFormeKeyPress(touche);
        // The handler has already inserted or refused the character, so passing the key on would
        // enter it a second time or undo the refusal. Backspace is passed on because the field
        // does the deleting.
        return touche->key() != Qt::Key_Backspace;
    }
    return QDialog::eventFilter(objet, e);
}

// Accepts digits only. QLineEdit::insert replaces a selection and respects the length limit, so a
// fourth digit is not added.
void TConjugaison::NumTabloKeyPress(QKeyEvent* touche) {
    if (touche->key() == Qt::Key_Backspace) return;
    const QChar c = touche->text().isEmpty() ? QChar() : touche->text().at(0).toUpper();
    if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter)
        ChercheParNumero();
    else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        NumTablo->insert(QString(c));
    else
        Refuse();
    // Done after every key but Backspace, even a refused one, so that a form left in the other
    // field does not compete with the number.
    if (!EditForme->text().isEmpty()) EditForme->clear();
}

void TConjugaison::EditFormeKeyPress(QKeyEvent* touche) {
    if (touche->key() == Qt::Key_Backspace) return;
    QChar c = touche->text().isEmpty() ? QChar() : touche->text().at(0);
    // Only plain letters are turned into capitals: "e" is inserted as "E", while "é" matches no
    // accepted range and is refused with the sound.
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
    if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter)
        ChercheParForme();
    else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        EditForme->insert(QString(c));
    else
        Refuse();
    if (!NumTablo->text().isEmpty()) NumTablo->clear();
}

void TConjugaison::ChercheParNumero() {
    auto& etat = EtatRuriva();
    const int numero = NumTablo->text().toInt();
    // Lines kept from an earlier search by form must not influence a table asked for by number.
    // They are emptied before the check, so a refused number drops them too.
    etat.lignesDefinition.fill(std::string());
    // A refused number leaves the panel open with no message. An empty or unreadable field arrives
    // here as 0.
    if (conjugaison::NumeroRefuse(numero)) return;
    CacheSaisie();
    // Repaints at once, so the panel is gone from the screen before the table is read, without
    // waiting for the event loop.
    repaint();
    AfficheTableauDans(this, numero, true, false, false, etat.modeAffichage);
}

// Looks up a typed form and leads to one of three ends: a message, a choice between tables, or the
// table itself. The search is given two callbacks, one testing whether a word exists and one
// reading its definition lines. Old lines are emptied first so that none survives a failed search.
void TConjugaison::ChercheParForme() {
    auto& etat = EtatRuriva();
    etat.lignesDefinition.fill(std::string());
    const std::string forme = VersCp1252(EditForme->text());
    etat.FixeFormeCherchee(forme);

    const uint8_t* g = graphe::GrapheRuriva();
    // Without a graph in memory no word exists, so the search gets a plain false and the graph is
    // not touched.
    auto existe = [g](std::string_view f) { return g != nullptr && graphe::MotExistant(std::string(f).c_str(), g, g); };
    bool lignesLues = false;
    auto lignes = [&](std::string_view f) {
        // Each reading also stores its lines in the shared state, so the state ends with those of
        // the last word examined. lignesLues becomes true once one of the first four lines of a
        // reading is not empty; without that, the state's table numbers are left as they were.
        std::vector<std::string> textes = LignesDuMotRuriva(f);
        conjugaison::FixeLignesDefinition(etat, textes);
        for (size_t i = 0; i < textes.size() && i < 4; ++i) lignesLues = lignesLues || !textes[i].empty();
        return textes;
    };
    const conjugaison::RechercheForme r = conjugaison::ChercheParForme(forme, existe, lignes);
    if (lignesLues) {
        // The numbers of the last line examined stay as the state's table numbers.
        etat.FixePremierTableau(r.dernierPremier);
        etat.FixeSecondTableau(r.dernierSecond);
    }
    using Issue = conjugaison::RechercheForme::Issue;
    if (r.issue == Issue::Inconnu || r.issue == Issue::PasVerbe) {
        // The entry panel stays open after the message, with the form still in it to be corrected.
        plateforme::qt::AfficheMessage(this, QString::fromStdString(r.message));
        return;
    }
    // Kept in the window because Choisit reads it later, when a button is clicked and this result
    // is gone.
    choix_ = r.boutons;
    BoxChoix->hide();
    for (size_t i = 0; i < BChoix.size(); ++i) {
        BChoix[i]->setText(QString::fromStdString(choix_[i].legende));
        BChoix[i]->setEnabled(choix_[i].actif);
        BChoix[i]->setProperty("tag", choix_[i].tableau);
        VB[i]->setText(DepuisCp1252(choix_[i].verbe));
    }
    if (r.issue == Issue::Choix) {
        BoxChoix->show();
        BoxChoix->raise();
        BChoix[0]->setFocus();
    } else {
        // With a single table there is nothing to ask, so the first button's handler is called as
        // if it had been clicked.
        BChoix1Click();
    }
}

void TConjugaison::BChoix1Click() { Choisit(0); }
void TConjugaison::BChoix2Click() { Choisit(1); }
void TConjugaison::BChoix3Click() { Choisit(2); }

// The choice must be written to the state before PremierTableau is read, as that is where the
// table number comes from. The table is first requested with the load-only flag, then
// AppliqueAuVerbe works from the state and asks for the display.
void TConjugaison::Choisit(int i) {
    const conjugaison::BoutonChoix& bouton = choix_[static_cast<size_t>(i)];
    if (!bouton.actif) return;
    BoxChoix->hide();
    CacheSaisie();
    auto& etat = EtatRuriva();
    conjugaison::ChoisitBouton(etat, bouton);
    AfficheTableauDans(this, etat.PremierTableau(), false, false, true, etat.modeAffichage);
    AppliqueAuVerbe();
}

void TConjugaison::BAppliquerClick() { AppliqueAuVerbe(); }

// Asks the conjugation module which table to show for the current verb. A table flagged as the
// verb's own is requested as a normal display in this window; otherwise the refresh flag is added
// to the request.
void TConjugaison::AppliqueAuVerbe() {
    auto& etat = EtatRuriva();
    const conjugaison::ResultatApplication r = conjugaison::AppliqueAuVerbe(etat);
    if (r.tableauPropre)
        AfficheTableauDans(this, r.tableau, true, false, false, etat.modeAffichage);
    else
        AfficheTableauDans(this, r.tableau, true, true, false, etat.modeAffichage);
}

// --- Printing ----------------------------------------------------------------------------------

void TConjugaison::BImpConjClick() {
    char date[dates::kTailleTexteDate] = {};
    dates::ChercheLaDate(date);
    // The window without its buttons: the picture stops at the top of BAutre.
    const QPixmap image = grab(QRect(0, 0, width(), BAutre->y()));

    plateforme::qt::TravailImpression travail(QStringLiteral("Tableau de conjugaison"));
    // A print job given up by the user ends silently; any other failure to start is told.
    if (!travail.Commence(this)) {
        if (!travail.Abandonne()) plateforme::qt::AfficheMessage(this, travail.Erreur());
        return;
    }
    QPainter& p = travail.Peintre();
    QPagedPaintDevice& imprimante = travail.Imprimante();
    constexpr int kCorpsEntete = 8;
    // Height of the header line in printer dots, with a spacing of 1.4. At 600 dots per inch, 8 x
    // 600 / 72 x 1.4 gives 93.
    const int h = static_cast<int>(kCorpsEntete * imprimante.logicalDpiY() / 72.0 * 1.4);
    const int largeurPage = p.viewport().width();
    // Whole-number factor for the height, never below 1. A page 4800 dots wide and a picture of
    // 758 give 6.
    const int s = std::max(1, largeurPage / std::max(1, image.width()));
    const QRect source(0, 4, image.width(), image.height() - 4);
    // The picture starts 5 dots below the header height. QRect built from two points includes both
    // of them, hence the - 1 to end on the page's last column.
    const QRect cible(QPoint(0, h + 5), QPoint(largeurPage - 1, s * image.height() + h + 5));

    QFont police = p.font();
    police.setPointSize(kCorpsEntete);
    p.setFont(police);
    // drawText takes the baseline, not the top. Adding the ascent, measured for the printer and
    // not the screen, puts the top of the text near 20.
    p.drawText(20, 20 + QFontMetrics(police, &imprimante).ascent(),
               QStringLiteral("Kalimbor 7.0 * %1 *").arg(DepuisCp1252(date)));
    p.drawPixmap(cible, image, source);
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine));
    p.drawLine(cible.topLeft(), cible.topRight());
    p.drawLine(cible.bottomLeft(), cible.bottomRight());
    p.drawLine(cible.topRight(), cible.bottomRight());
    if (!travail.Termine()) plateforme::qt::AfficheMessage(this, travail.Erreur());
}

// --- Closing -----------------------------------------------------------------------------------

void TConjugaison::BoutonFermerClick() {
    CacheSaisie();
    BoxChoix->hide();
    accept();
}

// A close requested by the system does not pass through BoutonFermerClick, so the panels are
// hidden here as well.
void TConjugaison::closeEvent(QCloseEvent* e) {
    CacheSaisie();
    BoxChoix->hide();
    QDialog::closeEvent(e);
}

void TConjugaison::keyPressEvent(QKeyEvent* e) {
    // Escape is the cancel key of the entry panel while it shows, else of the window.
    if (e->key() == Qt::Key_Escape) {
        if (PanneauNumTab->isVisible())
            BFermeNumClick();
        else
            BoutonFermerClick();
        // Returning here keeps the key from QDialog, which would reject the whole dialog on Escape
        // even when only the panel was to close.
        return;
    }
    QDialog::keyPressEvent(e);
}

// --- AfficheTableau and the entry points ------------------------------------------------------

std::vector<std::string> LignesDuMotRuriva(std::string_view mot) {
    // Gives the definition lines of a word as plain texts, at most kNbLignesDefinition of them. A
    // negative number means the word was not found, and the list then comes back empty. Callers
    // must accept fewer lines than the maximum.
    std::vector<std::string> textes;
    const int32_t numero = definitions::NumeroMot(std::string(mot).c_str());
    std::vector<definitions::LigneDefinition> lues;
    if (numero >= 0)
        definitions::LitDefinitionsMot(definitions::SourceDefinitions(), graphe::TypeListeRuriva(), numero, lues);
    for (size_t i = 0; i < lues.size() && i < conjugaison::kNbLignesDefinition; ++i) textes.push_back(lues[i].texte);
    return textes;
}

// Searches Qt's top-level widgets, hidden ones included, so no global pointer has to be kept in
// step with the window's life. Null when there is none.
TConjugaison* ConjugaisonOuverte() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<TConjugaison*>(w)) return c;
    return nullptr;
}

void AfficheTableauDans(TConjugaison* fenetre, int32_t tableau, bool dansFenetre, bool rafraichir,
                        bool chargerSeulement, uint8_t mode) {
    // The state is prepared even when no window can show the result. With no window open and one
    // of the three flags set, the call therefore only updates the state.
    auto& etat = EtatRuriva();
    // A window is opened only when none is: from inside the window everything refreshes it.
    std::unique_ptr<TConjugaison> nouvelle;
    if (!dansFenetre && !rafraichir && !chargerSeulement && fenetre == nullptr) {
        nouvelle = std::make_unique<TConjugaison>();
        fenetre = nouvelle.get();
    }
    const conjugaison::AffichageTableau a =
        conjugaison::PrepareTableau(etat, std::string(), tableau, dansFenetre, rafraichir, chargerSeulement, mode);
    // A missing file, or a table the file does not hold, shows nothing and says nothing.
    if (a.lecture == conjugaison::Lecture::Lue && a.vue && fenetre != nullptr) {
        // A new window is filled before exec, so it first appears with its table. exec returns
        // only when it is closed, and the unique_ptr then destroys it.
        fenetre->Montre(*a.vue);
        if (nouvelle) nouvelle->exec();
    }
}

extern "C" void AfficheTableau(int32_t tableau, uint8_t dansFenetre, uint8_t rafraichir, uint8_t chargerSeulement,
                               uint8_t mode) {
    // A table asked for by its number from outside belongs to no word: the lines of a form
    // searched earlier must not decide its participle (as in the search by number).
    if (!dansFenetre && !rafraichir && !chargerSeulement) EtatRuriva().lignesDefinition.fill(std::string());
    // The flags come from C as bytes, and a value other than 0 counts as true.
    AfficheTableauDans(ConjugaisonOuverte(), tableau, dansFenetre != 0, rafraichir != 0, chargerSeulement != 0, mode);
}

namespace {
// Common path of the two C entry points. The verb is read up to kTailleVerbe bytes at most, so a
// full buffer without a final zero is not overrun, and a null pointer stands for an empty verb.
// PrepareConjugue settles the table number, with LignesDuMotRuriva as its reader of definition
// lines, before the table is requested.
void Ouvre(const char* verbe, int32_t tableau, bool seconde) {
    auto& etat = EtatRuriva();
    const std::string v = verbe != nullptr ? std::string(verbe, strnlen(verbe, conjugaison::kTailleVerbe)) : std::string();
    const int32_t t = conjugaison::PrepareConjugue(etat, v, tableau, seconde, LignesDuMotRuriva);
    AfficheTableauDans(ConjugaisonOuverte(), t, false, false, false, etat.modeAffichage);
}
}  // namespace

extern "C" void Conjugue(const char* verbe, int32_t tableau) { Ouvre(verbe, tableau, false); }
extern "C" void Conjugue2(const char* verbe, int32_t tableau) { Ouvre(verbe, tableau, true); }
