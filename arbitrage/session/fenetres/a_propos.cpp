/*
 * Builds the about box whole in its constructor: a picture painted on the spot, a separator, the
 * site link, the version line and a close button. Colours, labels and tile drawing come from the
 * shared control helpers, and the object names set along the way let each widget be found by name.
 * Nothing is recomputed later, so the caller has only to show the dialog.
 */
#include "arbitrage/session/fenetres/a_propos.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "arbitrage/session/fenetres/controles.h"
#include "plateforme/cp1252.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

using controles::Bouton;
using controles::Label;
using controles::DessineTuilesMot;
using controles::kBleuCiel;

TVAPropos::TVAPropos(QWidget* parent, const std::string& version, const std::string& adresseSite) : QDialog(parent) {
    setObjectName("VAPropos");
    setWindowTitle("A Propos de Kalimbor");
    setStyleSheet(QString("QDialog { background: %1; }").arg(kBleuCiel));
    auto* l = new QVBoxLayout(this);
    auto* logo = Label(this, "Logo", "");
    QPixmap px(507, 227);
    {
        px.fill(QColor(0x1E, 0x3C, 0x78));
        // The painter has a block of its own so that it is destroyed, and the painting ended,
        // before the pixmap is handed to the label.
        QPainter p(&px);
        DessineTuilesMot(p, "KALIMBOR", 24, 70, 52, 58, 34);
        QFont f = plateforme::qt::PoliceSuite("Arial");
        f.setPixelSize(22);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 150, 507, 40), Qt::AlignCenter, "Zozodurad - l'arbitrage du Quadrimo duplicate");
    }
    logo->setPixmap(px);
    logo->setAlignment(Qt::AlignCenter);
    l->addWidget(logo);
    auto* trait = new QFrame(this);
    trait->setObjectName("Trait");
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Raised);
    l->addWidget(trait);
    auto* h = new QHBoxLayout;
    h->addWidget(Label(this, "Label13", "Mise à jour et informations :"));
    QFont police = plateforme::qt::PoliceSuite("Arial");
    police.setPixelSize(15);
    police.setBold(true);
    police.setUnderline(true);
    lienVrel = new plateforme::qt::LienWeb(QString::fromStdString(adresseSite), this);
    lienVrel->setObjectName("LienVrel");
    lienVrel->setFont(police);
    // The size hint is read after the bold 15-pixel font is set, so the minimum width fits the
    // address as it is really drawn.
    lienVrel->setMinimumWidth(lienVrel->sizeHint().width());
    h->addWidget(lienVrel);
    h->addStretch(1);
    l->addLayout(h);
    labVersion = Label(this, "LabVersion", "");
    // The version text is Windows-1252 when it is the error text of an unreadable version ("n°").
    const QString texteVersion = plateforme::EstUtf8Valide(version) ? QString::fromStdString(version)
                                                                     : plateforme::qt::DepuisCp1252(version);
    // By here texteVersion is Unicode whichever encoding it came in, so it can be joined to the
    // UTF-8 prefix without mixing two encodings in one byte string.
    labVersion->setText(QString::fromUtf8("Version n° ") + texteVersion);
    labVersion->setStyleSheet("color: blue; font: italic 21px Arial;");
    l->addWidget(labVersion);
    auto* b = Bouton(this, "BitBtn1", "&Fermer");
    l->addWidget(b, 0, Qt::AlignRight);
    connect(b, &QPushButton::clicked, this, [this] { reject(); });
    setStatusTip("Informations sur Kalimbor");
}

}  // namespace zozodurad::fenetres
