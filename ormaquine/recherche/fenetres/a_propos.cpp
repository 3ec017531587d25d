#include "ormaquine/recherche/fenetres/a_propos.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "plateforme/qt/police_suite.h"
#include "plateforme/suite/routines.h"


namespace {
QString U(const char* t) { return QString::fromUtf8(t); }

// A text drawn at `taille` pixels in the painter's 20-pixel font, enlarged.
void TexteAgrandi(QPainter& p, const QRect& r, double taille, const QString& t) {
    const double k = taille / 20.0;
    p.save();
    p.scale(k, k);
    p.drawText(QRectF(r.x() / k, r.y() / k, r.width() / k, r.height() / k), Qt::AlignCenter, t);
    p.restore();
}

// A word in letter tiles of 36 pixels, 40 apart, from (x, y), in the painter's 20-pixel font.
void DessineTuiles(QPainter& p, const QString& lettres, int x, int y) {
    for (int i = 0; i < lettres.size(); ++i) {
        const QRect r(x + i * 40, y, 36, 36);
        p.setBrush(QColor(245, 230, 190));
        p.setPen(QColor(120, 90, 40));
        p.drawRoundedRect(r, 5, 5);
        p.setPen(Qt::black);
        TexteAgrandi(p, r, 26, lettres.mid(i, 1));
    }
}

// The maker's logo: its name in tiles over a blue band, and the product line below.
QPixmap Logo(const QFont& police) {
    QPixmap image(420, 110);
    image.fill(QColor(30, 60, 120));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = police;
    f.setPixelSize(20);
    p.setFont(f);
    const QString nom = U("KALIMBOR");
    DessineTuiles(p, nom, (image.width() - 40 * static_cast<int>(nom.size()) + 4) / 2, 16);
    p.setPen(Qt::white);
    TexteAgrandi(p, QRect(0, 62, image.width(), 40), 16, U("Ormaquine - la recherche de mots du Quadrimo"));
    return image;
}
}  // namespace

TAProposOrmaquine::TAProposOrmaquine(QWidget* parent, const std::string& adresseSite) : QDialog(parent) {
    setObjectName("VAPropos");
    setWindowTitle(U("A Propos de Kalimbor"));
    setToolTip(U("Informations sur Kalimbor"));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(166, 202, 240));
    setPalette(p);
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    auto* logo = new QLabel;
    logo->setObjectName("Logo");
    logo->setPixmap(Logo(plateforme::qt::PoliceSuite("Arial")));
    logo->setAlignment(Qt::AlignCenter);
    logo->setToolTip(U("Vrel - éditeur de Kalimbor\n") + QString::fromStdString(adresseSite));
    v->addWidget(logo);
    auto* label1 = new QLabel(U("Kalimbor® 7 pour XP, Vista ..."));
    label1->setObjectName("Label1");
    QFont grand = label1->font();
    grand.setPointSize(grand.pointSize() + 4);
    grand.setBold(true);
    label1->setFont(grand);
    v->addWidget(label1);
    auto* label2 = new QLabel(U("Tous droits réservés."));
    label2->setObjectName("Label2");
    v->addWidget(label2);
    auto* trait = new QFrame;
    trait->setObjectName("Trait");
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Raised);
    v->addWidget(trait);
    auto* ligneLien = new QHBoxLayout;
    auto* label13 = new QLabel(U("Mise à jour et informations :"));
    label13->setObjectName("Label13");
    ligneLien->addWidget(label13);
    LienVrel = new plateforme::qt::LienWeb(QString::fromStdString(adresseSite));
    LienVrel->setObjectName("LienVrel");
    QFont gras = LienVrel->font();
    gras.setBold(true);
    LienVrel->setFont(gras);
    LienVrel->setMinimumWidth(LienVrel->sizeHint().width());
    ligneLien->addWidget(LienVrel);
    ligneLien->addStretch(1);
    v->addLayout(ligneLien);
    routines::Routines r;
    auto* version = new QLabel(U("Version n° ") + QString::fromStdString(r.LitVersion(1)));
    version->setObjectName("LabVersion");
    QFont it = version->font();
    it.setItalic(true);
    it.setPointSize(it.pointSize() + 2);
    version->setFont(it);
    QPalette bleu = version->palette();
    bleu.setColor(QPalette::WindowText, Qt::blue);
    version->setPalette(bleu);
    v->addWidget(version);
    auto* fermer = new QPushButton(U("&Fermer"));
    fermer->setObjectName("BitBtn1");
    fermer->setCursor(Qt::PointingHandCursor);
    v->addWidget(fermer, 0, Qt::AlignRight);
    connect(fermer, &QPushButton::clicked, this, &QDialog::reject);
}

TFenetreSplash::TFenetreSplash() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::SplashScreen) {
    setObjectName("FenetreSplash");
    setWindowTitle(U("Bienvenue dans Ormaquine 7"));
    setFixedSize(390, 387);
    // The picture covers the whole window: no background is filled under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    LabSplash = new QLabel(this);
    LabSplash->setObjectName("LabSplash");
    LabSplash->setGeometry(0, 387 - 20, 390, 20);
    LabSplash->setAlignment(Qt::AlignCenter);
    // The fonts of the splash are those of the main window's first screen (bold 15 and 20
    // pixels): each other font would be loaded before that screen for the splash alone.
    QFont f = plateforme::qt::PoliceSuite("Arial");
    f.setBold(true);
    f.setPixelSize(15);
    LabSplash->setFont(f);
    if (QScreen* e = QGuiApplication::primaryScreen()) move(e->availableGeometry().center() - rect().center());
}

void TFenetreSplash::FixeFamille(const QString& famille) {
    QFont f = LabSplash->font();
    f.setFamily(famille);
    LabSplash->setFont(f);
}

// Our own picture: a gradient, a few letter tiles and the program's name.
void TFenetreSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(40, 60, 120));
    g.setColorAt(1, QColor(162, 180, 220));
    p.fillRect(rect(), g);
    const QString lettres = "ORMAQUINE";
    QFont police = LabSplash->font();
    police.setPixelSize(20);
    p.setFont(police);
    // The tiles' letters at 26 pixels and the name at 30, drawn in the 20-pixel font enlarged.
    DessineTuiles(p, lettres, 15, 150);
    p.setPen(Qt::white);
    TexteAgrandi(p, QRect(0, 60, width(), 50), 30, U("Ormaquine 7"));
}
