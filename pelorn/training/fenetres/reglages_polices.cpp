// The settings tab's choice of the tiles' font face and writing colour.
#include <QColorDialog>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "pelorn/training/fenetres/ecran.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;

namespace {

// A Windows colour value (0x00BBGGRR) of a colour.
uint32_t VersBGR(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 | static_cast<uint32_t>(c.blue()) << 16;
}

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
constexpr CouleurNommee kCouleurs[] = {
    {"Noir", 0x000000},   {"Marron", 0x000080},      {"Vert", 0x008000},   {"Olive", 0x008080},
    {"Bleu marine", 0x800000}, {"Pourpre", 0x800080}, {"Sarcelle", 0x808000}, {"Gris", 0x808080},
    {"Argent", 0xC0C0C0}, {"Rouge", 0x0000FF},       {"Citron vert", 0x00FF00}, {"Jaune", 0x00FFFF},
    {"Bleu", 0xFF0000},   {"Fuchsia", 0xFF00FF},     {"Cyan", 0xFFFF00},   {"Blanc", 0xFFFFFF},
};
constexpr const char* kPersonnalisee = "Personnalis\xC3\xA9" "e...";

}  // namespace

void TEcran::ConstruitChoixFonte() {
    QGroupBox* caramels = nullptr;
    for (QGroupBox* g : findChildren<QGroupBox*>())
        if (g->title() == QStringLiteral("Aspect des caramels")) caramels = g;
    if (caramels == nullptr) return;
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
    for (const CouleurNommee& c : kCouleurs)
        ColorL->addItem(Pastille(plateforme::qt::CouleurBGR(c.bgr)), QString::fromUtf8(c.nom), QVariant::fromValue(c.bgr));
    ColorL->addItem(QString::fromUtf8(kPersonnalisee));
    hc->addWidget(ColorL, 1);
    v->addWidget(couleur);
    RemplitChoixFonte();
    connect(ComboFonteL, &QComboBox::activated, this, [this](int) { ComboFonteLClick(); });
    connect(ColorL, &QComboBox::activated, this, [this](int i) {
        QVariant valeur = ColorL->itemData(i);
        if (!valeur.isValid()) {
            // The custom entry: the colour dialog, started from the colour in use.
            const QColor depart = plateforme::qt::CouleurBGR(static_cast<uint32_t>(parametres_->bloc.Entier(champ::Couleur)));
            const QColor c = QColorDialog::getColor(depart, this, QString::fromUtf8("Couleur d'\xC3\xA9" "criture"));
            if (!c.isValid()) {
                RemplitChoixFonte();
                return;
            }
            valeur = QVariant::fromValue(VersBGR(c));
        }
        ColorLChange(valeur.toUInt());
    });
}

// The combo box lists the screen's fonts; the tiles' face is selected (the last equal name).
void TEcran::RemplitChoixFonte() {
    const QSignalBlocker b1(ComboFonteL), b2(ColorL);
    const QString face = plateforme::qt::DepuisCp1252(parametres_->bloc.Texte(champ::FonteLettres, kTailleFonte));
    if (ComboFonteL->count() == 0) ComboFonteL->addItems(QFontDatabase::families());
    int choisi = -1;
    for (int i = 0; i < ComboFonteL->count(); ++i)
        if (ComboFonteL->itemText(i) == face) choisi = i;
    ComboFonteL->setCurrentIndex(choisi);
    // A face missing from the screen selects nothing; its name stays readable.
    ComboFonteL->setPlaceholderText(face);
    const uint32_t bgr = static_cast<uint32_t>(parametres_->bloc.Entier(champ::Couleur)) & 0xFFFFFF;
    int indice = ColorL->findData(QVariant::fromValue(bgr));
    if (indice < 0) {
        // A colour of its own: shown as a custom entry before "Personnalisée...".
        const int fin = ColorL->count() - 1;
        if (fin > 0 && ColorL->itemText(fin - 1).startsWith(QLatin1Char('#'))) ColorL->removeItem(fin - 1);
        const QColor c = plateforme::qt::CouleurBGR(bgr);
        ColorL->insertItem(ColorL->count() - 1, Pastille(c), c.name(), QVariant::fromValue(bgr));
        indice = ColorL->count() - 2;
    }
    ColorL->setCurrentIndex(indice);
}

void TEcran::ComboFonteLClick() {
    const QString face = ComboFonteL->currentText();
    BlocParametres& b = parametres_->bloc;
    if (face == plateforme::qt::DepuisCp1252(b.Texte(champ::FonteLettres, kTailleFonte))) return;
    // The face the system gives for that name is the one kept.
    QFont f(face);
    f.setBold(b.Octet(champ::Gras) != 0);
    f.setItalic(b.Octet(champ::Italique) != 0);
    b.FixeTexte(champ::FonteLettres, kTailleFonte, plateforme::qt::VersCp1252(QFontInfo(f).family()).substr(0, kTailleFonte - 1));
    ReconstruitTuiles();
}

void TEcran::ColorLChange(uint32_t bgr) {
    parametres_->bloc.FixeEntier(champ::Couleur, static_cast<int32_t>(bgr));
    ReconstruitTuiles();
}

// A change of the tiles' look: both sets drawn again, the samples and the choosers follow.
void TEcran::ReconstruitTuiles() {
    tuilesChevalet_.Invalide();
    tuilesSolutions_.Invalide();
    RafraichitOngletJeu(false);
    RemplitChoixFonte();
    AfficheEchantillons();
}

void TEcran::AfficheEchantillons() {
    const BlocParametres& b = parametres_->bloc;
    const bool bois = b.Octet(champ::Matiere) == 1;
    for (int n = 0; n < 3; ++n)
        if (imT[n] != nullptr) imT[n]->setPixmap(EchantillonTuile(b, bois, n));
    if (imMat1 != nullptr) imMat1->setPixmap(FondTuile(true, kCoteEchantillon));
    if (imMat2 != nullptr) imMat2->setPixmap(FondTuile(false, kCoteEchantillon));
}
