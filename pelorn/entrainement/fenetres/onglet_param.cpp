/*
 * Builds the settings tab and keeps its controls in step with the settings block bloc_. Most
 * controls write their field as soon as they are clicked, then run the matching callback of e_ if
 * one was given; the level buttons leave the writing to their callback and read the block back.
 * Changes to the look of the tiles meet in Apparence, which notifies the owner, then refreshes the
 * choosers and the samples from the block. The handlers listen to clicked and activated, which
 * setChecked and setCurrentIndex do not emit, so showing a stored value never writes it back.
 * Construction order matters: ConstruitChoixFonte comes late because it rearranges a group that
 * the constructor has already filled.
 */
#include "pelorn/entrainement/fenetres/onglet_param.h"
#include "pelorn/entrainement/fenetres/controles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/fenetres/images_pelorn.h"
#include "pelorn/entrainement/fenetres/tuiles.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;

using pelorn::fenetres::Bouton;
using pelorn::fenetres::FondClair;

namespace {

// A sample tile: a click on it is a click on its radio button.
class ImageCliquable : public QLabel {
public:
    // The callback is called without a test, so it must not be empty. The fixed side is the one
    // AfficheEchantillons asks of FondTuile.
    explicit ImageCliquable(std::function<void()> clic) : clic_(std::move(clic)) {
        setFixedSize(kCoteEchantillon, kCoteEchantillon);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The click counts on release and inside the tile, so dragging off the tile before letting go
    // cancels it, as on a button.
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLabel::mouseReleaseEvent(e);
        if (rect().contains(e->position().toPoint())) clic_();
    }

private:
    std::function<void()> clic_;
};

// Indexed by the level, 0 to 4. The literals hold UTF-8 bytes, and one is cut in two after \xA9
// because the "b" that follows is a hexadecimal digit and would be read as part of the escape.
const char* const kNiveaux[] = {"D\xC3\xA9" "butant", "Amateur", "Confirm\xC3\xA9", "Expert", "Champion"};

// A Windows colour value (0x00BBGGRR) of a colour.
uint32_t VersBGR(const QColor& c) {
    // Red goes in the low byte: red 0x12, green 0x34 and blue 0x56 give 0x563412. The alpha of the
    // colour is dropped.
    return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 | static_cast<uint32_t>(c.blue()) << 16;
}

// Draws a 16 by 12 swatch with a black border. With a one-pixel pen drawRect covers one pixel more
// than the width and height given, so 15 and 11 reach the last column and row.
QIcon Pastille(const QColor& c) {
    QPixmap p(16, 12);
    p.fill(c);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.drawRect(0, 0, 15, 11);
    return QIcon(p);
}

// The standard colours of the chooser, then the custom entry.
struct CouleurNommee {
    const char* nom;
    uint32_t bgr;
};
// The values are written blue first, so "Rouge" is 0x0000FF and "Bleu" 0xFF0000. The order here is
// the order shown in the combo box.
constexpr CouleurNommee kCouleurs[] = {
    {"Noir", 0x000000},   {"Marron", 0x000080},      {"Vert", 0x008000},   {"Olive", 0x008080},
    {"Bleu marine", 0x800000}, {"Pourpre", 0x800080}, {"Sarcelle", 0x808000}, {"Gris", 0x808080},
    {"Argent", 0xC0C0C0}, {"Rouge", 0x0000FF},       {"Citron vert", 0x00FF00}, {"Jaune", 0x00FFFF},
    {"Bleu", 0xFF0000},   {"Fuchsia", 0xFF00FF},     {"Cyan", 0xFFFF00},   {"Blanc", 0xFFFFFF},
};
constexpr const char* kPersonnalisee = "Personnalis\xC3\xA9" "e...";

}  // namespace

// Adds the font group at the top of the tiles' group and the colour group at its bottom. The
// tiles' group is found by its title, so the text compared here must stay equal to the one the
// constructor gives it; with no match nothing is built.
void TOngletParam::ConstruitChoixFonte() {
    QGroupBox* caramels = nullptr;
    for (QGroupBox* g : findChildren<QGroupBox*>())
        if (g->title() == QStringLiteral("Aspect des caramels")) caramels = g;
    if (caramels == nullptr) return;
    // The cast holds because the constructor's groupe helper gives its group boxes a QVBoxLayout.
    auto* v = qobject_cast<QVBoxLayout*>(caramels->layout());
    auto* fontes = new QGroupBox(QString::fromUtf8("Fontes de caract\xC3\xA8res"));
    fontes->setObjectName(QStringLiteral("GroupFontes"));
    auto* h = new QGridLayout(fontes);
    h->addWidget(new QLabel(QStringLiteral("LETTRES")), 0, 0);
    h->addWidget(new QLabel(QStringLiteral("FONTE :")), 0, 1);
    ComboFonteL = new QComboBox;
    ComboFonteL->setObjectName(QStringLiteral("ComboFonteL"));
    ComboFonteL->setMaxVisibleItems(20);
    h->addWidget(ComboFonteL, 0, 2, 1, 2);
    // The bold and italic boxes of the tile font belong with its face.
    if (auto* gras = caramels->findChild<QCheckBox*>(QStringLiteral("CBGrasL"))) h->addWidget(gras, 1, 2);
    // Adding a box to this grid takes it out of the layout where the constructor put it. The
    // handler connected by coche stays attached, so the box goes on writing its byte.
    if (auto* italique = caramels->findChild<QCheckBox*>(QStringLiteral("CBItalicL"))) h->addWidget(italique, 1, 3);
    h->setColumnStretch(3, 1);
    v->insertWidget(0, fontes);
    auto* couleur = new QGroupBox(QString::fromUtf8("Couleur d'\xC3\xA9" "criture"));
    couleur->setObjectName(QStringLiteral("GroupCouleur"));
    auto* hc = new QHBoxLayout(couleur);
    auto* texte = new QVBoxLayout;
    texte->addWidget(new QLabel(QStringLiteral("Couleur identique")));
    texte->addWidget(new QLabel(QStringLiteral("pour toutes les lettres")));
    hc->addLayout(texte);
    ColorL = new QComboBox;
    ColorL->setObjectName(QStringLiteral("ColorL"));
    // Each entry carries its colour as item data, a uint32_t, which RemplitChoixFonte searches to
    // find the entry to select.
    for (const CouleurNommee& c : kCouleurs)
        ColorL->addItem(Pastille(plateforme::qt::CouleurBGR(c.bgr)), QString::fromUtf8(c.nom), QVariant::fromValue(c.bgr));
    // This entry has no item data, which is how the handler below recognises it. It must stay
    // last, since RemplitChoixFonte counts back from the end.
    ColorL->addItem(QString::fromUtf8(kPersonnalisee));
    hc->addWidget(ColorL, 1);
    v->addWidget(couleur);
    RemplitChoixFonte();
    connect(ComboFonteL, &QComboBox::activated, this, [this](int) { ComboFonteLClick(); });
    connect(ColorL, &QComboBox::activated, this, [this](int i) {
        QVariant valeur = ColorL->itemData(i);
        if (!valeur.isValid()) {
            // The custom entry: the colour dialog, started from the colour in use.
            const QColor depart = plateforme::qt::CouleurBGR(static_cast<uint32_t>(bloc_.Entier(champ::Couleur)));
            const QColor c = QColorDialog::getColor(depart, this, QString::fromUtf8("Couleur d'\xC3\xA9" "criture"));
            if (!c.isValid()) {
                // By now the combo box shows the custom entry itself; refilling selects the colour
                // still in force again.
                RemplitChoixFonte();
                return;
            }
            valeur = QVariant::fromValue(VersBGR(c));
        }
        ColorLChange(valeur.toUInt());
    });
}

// The combo box lists the screen's fonts; the tiles' face is selected (the last equal name).
void TOngletParam::RemplitChoixFonte() {
    // Selecting, inserting and removing entries below would otherwise emit the combo boxes'
    // signals while they are half updated.
    const QSignalBlocker b1(ComboFonteL), b2(ColorL);
    const QString face = plateforme::qt::DepuisCp1252(bloc_.Texte(champ::FonteLettres, kTailleFonte));
    // The font families are read once, on the first call; later calls only move the selection.
    if (ComboFonteL->count() == 0) ComboFonteL->addItems(QFontDatabase::families());
    int choisi = -1;
    for (int i = 0; i < ComboFonteL->count(); ++i)
        if (ComboFonteL->itemText(i) == face) choisi = i;
    ComboFonteL->setCurrentIndex(choisi);
    // A face missing from the screen selects nothing; its name stays readable.
    ComboFonteL->setPlaceholderText(face);
    // The top byte is masked off so that the value can equal a table entry: 0x010000FF is looked
    // up as 0x0000FF, "Rouge".
    const uint32_t bgr = static_cast<uint32_t>(bloc_.Entier(champ::Couleur)) & 0xFFFFFF;
    int indice = ColorL->findData(QVariant::fromValue(bgr));
    if (indice < 0) {
        // A colour of its own: shown as a custom entry before "Personnalisée...".
        const int fin = ColorL->count() - 1;
        // One custom colour is kept at a time. Its text comes from QColor::name and starts with
        // '#', which no standard name does, so the test cannot remove "Blanc".
        if (fin > 0 && ColorL->itemText(fin - 1).startsWith(QLatin1Char('#'))) ColorL->removeItem(fin - 1);
        const QColor c = plateforme::qt::CouleurBGR(bgr);
        ColorL->insertItem(ColorL->count() - 1, Pastille(c), c.name(), QVariant::fromValue(bgr));
        // With the 16 standard colours and the custom entry, the count goes from 17 to 18 and the
        // new colour sits at 16, just before the last entry at 17.
        indice = ColorL->count() - 2;
    }
    ColorL->setCurrentIndex(indice);
}

// Choosing the face already stored does nothing. Otherwise the name is resolved to a real family
// before it is stored, so the combo box may end on another name than the one picked.
void TOngletParam::ComboFonteLClick() {
    const QString face = ComboFonteL->currentText();
    BlocParametres& b = bloc_;
    if (face == plateforme::qt::DepuisCp1252(b.Texte(champ::FonteLettres, kTailleFonte))) return;
    // The face the system gives for that name is the one kept.
    QFont f = plateforme::qt::PoliceSuite(face);
    // The style in force is set first, so that the family is resolved for the bold or italic face
    // the tiles will use.
    f.setBold(b.Octet(champ::Gras) != 0);
    f.setItalic(b.Octet(champ::Italique) != 0);
    // The name is cut to one byte less than the field. Windows-1252 uses one byte per character,
    // so the cut cannot split one.
    b.FixeTexte(champ::FonteLettres, kTailleFonte, plateforme::qt::VersCp1252(QFontInfo(f).family()).substr(0, kTailleFonte - 1));
    Apparence();
}

// Unlike the face, a colour equal to the stored one is not filtered out: it is written again and
// the tiles are redrawn.
void TOngletParam::ColorLChange(uint32_t bgr) {
    bloc_.FixeEntier(champ::Couleur, static_cast<int32_t>(bgr));
    Apparence();
}

// A change of the tiles' look: the main window draws both sets again; the samples and the
// choosers follow.
void TOngletParam::Apparence() {
    // Callers write the block before coming here, since the choosers and the samples are redrawn
    // from it.
    if (e_.apparence) e_.apparence();
    RemplitChoixFonte();
    AfficheEchantillons();
}

// Reads the level back from the block instead of relying on the button clicked. A value outside
// the range leaves the buttons as they are.
void TOngletParam::AfficheNiveau() {
    const int n = bloc_.Octet(champ::Niveau);
    if (n >= 0 && n < kNbNiveaux) RBNiveau[n]->setChecked(true);
}

// The three size samples are drawn in the chosen material, where 1 is wood and any other value
// counts as plastic. The two material samples always show one ground each, whatever the choice.
void TOngletParam::AfficheEchantillons() {
    const BlocParametres& b = bloc_;
    const bool bois = b.Octet(champ::Matiere) == 1;
    for (int n = 0; n < 3; ++n)
        if (imT[n] != nullptr) imT[n]->setPixmap(EchantillonTuile(b, bois, n));
    if (imMat1 != nullptr) imMat1->setPixmap(FondTuile(true, kCoteEchantillon));
    if (imMat2 != nullptr) imMat2->setPixmap(FondTuile(false, kCoteEchantillon));
}

TOngletParam::TOngletParam(BlocParametres& bloc, const std::array<int32_t, 5>& tempsNiveau, const TBMP& bmp, Evenements e)
    : bloc_(bloc), e_(std::move(e)) {
    setObjectName(QStringLiteral("TabParam"));
    new FondMotif(this, bmp.imFondParam(), "FondParam");
    // The panel keeps its natural size, centred over the background; its pale ground keeps the
    // captions readable.
    PanParam = new QFrame(this);
    PanParam->setObjectName(QStringLiteral("PanParam"));
    static_cast<QFrame*>(PanParam)->setFrameShape(QFrame::StyledPanel);
    FondClair(PanParam);
    auto* grille = new QGridLayout(PanParam);
    // Three columns, so that the panel stays within the tab at the window's designed size
    // (1024 x 740): the tiles' look; the level, the game and the order of draws; the research
    // lists and the information options.
    auto groupe = [grille](const char* titre, int ligne, int colonne, int lignes = 1) {
        auto* g = new QGroupBox(QString::fromUtf8(titre));
        grille->addWidget(g, ligne, colonne, lignes, 1);
        // The layout is returned rather than the box, so callers add their controls straight to
        // it; it belongs to the box, which belongs to the panel.
        return new QVBoxLayout(g);
    };
    // This group takes the three rows of the first column. "Informations" takes rows 1 and 2 of
    // the last, beside "Jeu" and "Ordre des tirages".
    auto* caramels = groupe("Aspect des caramels", 0, 0, 3);
    auto* niveaux = groupe("Niveau", 0, 1);
    auto* listes = groupe("Listes de l'onglet Recherches", 0, 2);
    auto* infos = groupe("Informations", 1, 2, 2);
    auto* jeu = groupe("Jeu", 1, 1);
    auto* ordre = groupe("Ordre des tirages", 2, 1);
    for (int i = 0; i < 5; ++i) {
        RBNiveau[i] = new QRadioButton(QStringLiteral("%1 (%2 s)").arg(QString::fromUtf8(kNiveaux[i])).arg(tempsNiveau[i]));
        RBNiveau[i]->setObjectName(QStringLiteral("RBNiveau%1").arg(i));
        RBNiveau[i]->setChecked(bloc_.Octet(champ::Niveau) == i);
        niveaux->addWidget(RBNiveau[i]);
        // The button does not write the level itself. After the callback AfficheNiveau checks the
        // button of the level now stored, so a change that was not made puts the former choice
        // back.
        connect(RBNiveau[i], &QRadioButton::clicked, this, [this, i] {
            if (e_.niveau) e_.niveau(i);
            AfficheNiveau();
        });
    }
    // A check box writes its byte at once (inverse: the byte is the box unchecked); a change of
    // the tiles' look rebuilds them.
    auto coche = [this](QVBoxLayout* v, QCheckBox*& c, const char* nom, const char* texte, size_t position, bool inverse = false) {
        c = new QCheckBox(QString::fromUtf8(texte));
        c->setObjectName(QString::fromUtf8(nom));
        // For an inverse box the test flips: a byte of 1 with inverse set gives true != true, so
        // the box is unchecked. The same comparison serves when writing, where checking that box
        // stores 0.
        c->setChecked((bloc_.Octet(position) != 0) != inverse);
        v->addWidget(c);
        connect(c, &QCheckBox::clicked, this, [this, position, inverse](bool x) {
            // The byte is written before the callbacks run, so that they find the new value in the
            // block.
            bloc_.FixeOctet(position, x != inverse);
            if (position == champ::SansChrono && e_.chrono) e_.chrono();
            if (position == champ::Gras || position == champ::Italique) Apparence();
            if (position == champ::AideJeu && e_.aideJeu) e_.aideJeu();
            if (position == champ::OrdreSequentiel && e_.ordre) e_.ordre();
            // The test takes the research lists' bytes as one run of positions, so a list added to
            // the block must lie between these two to be reported. The callback gets the position
            // and the state of the box.
            if (position >= champ::ListeOrigines && position <= champ::ListeEpentheses && e_.listeRecherche)
                e_.listeRecherche(position, x);
        });
        return c;
    };
    // One pointer is reused for the boxes below; they are found later by object name or through
    // their own handlers, not through it.
    QCheckBox* c = nullptr;
    // These two object names are looked up by ConstruitChoixFonte, which moves both boxes into the
    // font group.
    coche(caramels, c, "CBGrasL", "GRAS", champ::Gras);
    coche(caramels, c, "CBItalicL", "ITALIQUE", champ::Italique);
    // The letters' values: "OUI" or "NON"; the option already chosen changes nothing.
    auto* valeurs = new QGroupBox(QStringLiteral("Affichage de la valeur des lettres"));
    auto* hv = new QHBoxLayout(valeurs);
    auto* valeursOui = new QRadioButton(QStringLiteral("OUI"));
    valeursOui->setObjectName(QStringLiteral("RBOui"));
    auto* valeursNon = new QRadioButton(QStringLiteral("NON"));
    valeursNon->setObjectName(QStringLiteral("RBNon"));
    (bloc_.Octet(champ::AfficheValeurs) != 0 ? valeursOui : valeursNon)->setChecked(true);
    for (auto [rb, v] : {std::pair{valeursOui, 1}, std::pair{valeursNon, 0}}) {
        hv->addWidget(rb);
        // v = v makes a copy under the same name, because before C++20 a lambda cannot capture a
        // structured binding directly.
        connect(rb, &QRadioButton::clicked, this, [this, v = v] {
            if (bloc_.Octet(champ::AfficheValeurs) == v) return;
            bloc_.FixeOctet(champ::AfficheValeurs, static_cast<uint8_t>(v));
            Apparence();
        });
    }
    hv->addStretch();
    caramels->addWidget(valeurs);
    // Material and writing size: each radio button with its sample tile, which a click chooses too.
    auto* matiere = new QGroupBox(QString::fromUtf8("Mati\xC3\xA8re"));
    auto* hm = new QHBoxLayout(matiere);
    auto* bois = new QRadioButton(QStringLiteral("Bois"));
    bois->setObjectName(QStringLiteral("RBBois"));
    auto* plastique = new QRadioButton(QStringLiteral("Plastique"));
    plastique->setObjectName(QStringLiteral("RBPlastique"));
    (bloc_.Octet(champ::Matiere) == 1 ? bois : plastique)->setChecked(true);
    // The stored values are 1 for wood and 2 for plastic, not 0 and 1; they also number the image
    // names, imMat1 and imMat2.
    for (auto [rb, m] : {std::pair{bois, 1}, std::pair{plastique, 2}}) {
        // A reference to the member, so the assignment below fills imMat1 or imMat2, the pointers
        // AfficheEchantillons tests and draws into.
        QLabel*& image = m == 1 ? imMat1 : imMat2;
        // click() rather than setChecked(): it emits clicked, so a click on the tile runs the same
        // handler as one on the button.
        image = new ImageCliquable([rb = rb] { rb->click(); });
        image->setObjectName(QStringLiteral("imMat%1").arg(m));
        hm->addWidget(image);
        hm->addWidget(rb);
        connect(rb, &QRadioButton::clicked, this, [this, m = m] {
            if (bloc_.Octet(champ::Matiere) == m) return;
            bloc_.FixeOctet(champ::Matiere, static_cast<uint8_t>(m));
            Apparence();
        });
    }
    hm->addStretch();
    caramels->addWidget(matiere);
    auto* taille = new QGroupBox(QString::fromUtf8("Taille d'\xC3\xA9" "criture"));
    auto* ht = new QHBoxLayout(taille);
    auto* tailles = new QButtonGroup(this);
    for (int n = 0; n < 3; ++n) {
        // The caption counts from 1 while the block and the object name count from 0: the button
        // marked "2" is RB1 and stores 1.
        auto* rb = new QRadioButton(QString::number(n + 1));
        rb->setObjectName(QStringLiteral("RB%1").arg(n));
        rb->setChecked(bloc_.Octet(champ::Taille) == n);
        tailles->addButton(rb);
        imT[n] = new ImageCliquable([rb] { rb->click(); });
        imT[n]->setObjectName(QStringLiteral("imT%1").arg(n));
        ht->addWidget(imT[n]);
        ht->addWidget(rb);
        connect(rb, &QRadioButton::clicked, this, [this, n] {
            if (bloc_.Octet(champ::Taille) == n) return;
            bloc_.FixeOctet(champ::Taille, static_cast<uint8_t>(n));
            Apparence();
        });
    }
    ht->addStretch();
    caramels->addWidget(taille);
    // Called once the five sample labels exist; those still null would be skipped and stay blank.
    AfficheEchantillons();
    coche(infos, c, "CBRapide", "D\xC3\xA9sactiver l'info du TIRAGE", champ::SansInfoTirage);
    // The caption says "disable" while the byte says "show", hence the inverse flag: checking the
    // box stores 0. The box above needs none, since its byte already means "without".
    coche(infos, c, "CBProl", "D\xC3\xA9sactiver l'info des SOLUTIONS", champ::InfoSolutions, true);
    coche(infos, c, "CBInfoLXD", "Indiquer les nouveaut\xC3\xA9s", champ::InfoNouveautes);
    coche(infos, c, "CBInfoInv", "Indiquer les mots invariables,\nles verbes intransitifs ou d\xC3\xA9" "fectifs", champ::InfoInvariables);
    coche(infos, c, "CBGrasList", "Mots LXD 8 en gras dans les listes", champ::GrasListes);
    coche(infos, c, "CBGrasImp", "Mots LXD 8 en gras sur l'imprimante", champ::GrasImpression);
    coche(infos, c, "CBDefRouge", "D\xC3\xA9" "finitions LXD 8 en rouge", champ::DefinitionsRouge);
    coche(listes, c, "CBOrg", "Origines possibles", champ::ListeOrigines);
    coche(listes, c, "CBMot", "Mots contenus", champ::ListeMotsContenus);
    coche(listes, c, "CBDesc1", "Descendances directes", champ::ListeDescDirectes);
    coche(listes, c, "CBDesc2", "Descendances indirectes", champ::ListeDescIndirectes);
    coche(listes, c, "CBCous", "Cousins", champ::ListeCousins);
    coche(listes, c, "CBEpenth", "\xC3\x89penth\xC3\xA8ses", champ::ListeEpentheses);
    coche(jeu, c, "CBEntraine", "Entra\xC3\xAEnement sans chronom\xC3\xA8tre", champ::SansChrono);
    coche(jeu, c, "CBAideJeu", "Aide pour trouver les solutions", champ::AideJeu);
    ConstruitSilence(jeu);
    auto* alea = new QRadioButton(QString::fromUtf8("Al\xC3\xA9" "atoire"));
    alea->setObjectName(QStringLiteral("RBAlea"));
    auto* sequentiel = new QRadioButton(QString::fromUtf8("S\xC3\xA9quentiel"));
    sequentiel->setObjectName(QStringLiteral("RBSeq"));
    (bloc_.Octet(champ::OrdreSequentiel) ? sequentiel : alea)->setChecked(true);
    ordre->addWidget(alea);
    ordre->addWidget(sequentiel);
    // Unlike the values, the material and the size, a click on the order already chosen is not
    // filtered out: the byte is written again and the callback runs.
    for (auto [b, v] : {std::pair{alea, 0}, std::pair{sequentiel, 1}})
        connect(b, &QRadioButton::clicked, this, [this, v = v] {
            bloc_.FixeOctet(champ::OrdreSequentiel, static_cast<uint8_t>(v));
            if (e_.ordre) e_.ordre();
        });
    auto* quitter = Bouton("SBQuitte", "&Quitter");
    connect(quitter, &QPushButton::clicked, this, [this] {
        if (e_.quitte) e_.quitte();
    });
    ordre->addStretch();
    ordre->addWidget(quitter);
    // Comes after the tiles' group is filled, because it moves two of its boxes, and before the
    // minimum size is taken, because the groups it adds make the panel larger.
    ConstruitChoixFonte();
    // The panel lies outside any layout: the tab asks the window for the room its controls need.
    setMinimumSize(PanParam->minimumSizeHint());
    Dispose();
}

void TOngletParam::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Dispose();
}

void TOngletParam::Dispose() {
    // Its natural size when the tab has room, never below what its controls need; a tab too
    // small for it keeps its top left corner in view rather than cutting the first groups.
    const QSize onglet = size(), voulue = PanParam->sizeHint(), minimum = PanParam->minimumSizeHint();
    // Take a panel of natural size 900 x 650 and minimum 800 x 600. A tab of 1000 x 620 gives it
    // 900 x 620 at (50, 0). In a tab 700 wide it keeps 800, and the offset of -50 is raised to 0,
    // so the right side is what gets cut.
    const int w = std::max(std::min(voulue.width(), onglet.width()), minimum.width());
    const int h = std::max(std::min(voulue.height(), onglet.height()), minimum.height());
    PanParam->setGeometry(std::max((onglet.width() - w) / 2, 0), std::max((onglet.height() - h) / 2, 0), w, h);
}


// "Mode silencieux": "Silence" or "Sons activés", and beside them the speed button that puts the
// silence on (greyed while it is on).
void TOngletParam::ConstruitSilence(QVBoxLayout* v) {
    auto* groupe = new QGroupBox(QStringLiteral("Mode silencieux"));
    groupe->setObjectName(QStringLiteral("GroupSilence"));
    groupe->setToolTip(QStringLiteral("D\xC3\xA9sactive tous les sons (bips et sonneries)"));
    auto* h = new QHBoxLayout(groupe);
    auto* silence = new QRadioButton(QStringLiteral("Silence"));
    silence->setObjectName(QStringLiteral("RBSilence"));
    auto* sons = new QRadioButton(QString::fromUtf8("Sons activ\xC3\xA9s"));
    sons->setObjectName(QStringLiteral("RBSons"));
    SBSilence = new QToolButton;
    SBSilence->setObjectName(QStringLiteral("SBSilence"));
    SBSilence->setIcon(QIcon(ImageSilence()));
    SBSilence->setIconSize(QSize(24, 24));
    SBSilence->setToolTip(QString::fromUtf8("D\xC3\xA9sactive tous les sons (bips et sonneries)"));
    // Any value other than 0 means silent. The radio buttons and the speed button both start from
    // this one reading, so they agree from the outset.
    const bool muet = bloc_.Octet(champ::Silence) != 0;
    (muet ? silence : sons)->setChecked(true);
    SBSilence->setEnabled(!muet);
    h->addWidget(silence);
    h->addWidget(sons);
    h->addStretch();
    h->addWidget(SBSilence);
    v->addWidget(groupe);
    // A clicked radio button ends up checked, so coche is true here: the byte becomes 1 and the
    // speed button is greyed.
    connect(silence, &QRadioButton::clicked, this, [this](bool coche) {
        bloc_.FixeOctet(champ::Silence, coche);
        SBSilence->setEnabled(!coche);
    });
    // The mirror case: coche is again true, so the byte becomes 0 and the speed button can be used
    // again.
    connect(sons, &QRadioButton::clicked, this, [this](bool coche) {
        bloc_.FixeOctet(champ::Silence, !coche);
        SBSilence->setEnabled(coche);
    });
    // The speed button only clicks "Silence", so the byte and the greying are handled in one place
    // and the radio buttons follow.
    connect(SBSilence, &QToolButton::clicked, silence, &QRadioButton::click);
}
