#include "plateforme/qt/messages.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace plateforme::qt {

namespace {

QMessageBox::Icon IconeQt(IconeMessage icone) {
    switch (icone) {
        case IconeMessage::Aucune: return QMessageBox::NoIcon;
        case IconeMessage::Information: return QMessageBox::Information;
        case IconeMessage::Avertissement: return QMessageBox::Warning;
        case IconeMessage::Erreur: return QMessageBox::Critical;
        case IconeMessage::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QString TitreParDefaut() {
    const QString nom = QGuiApplication::applicationDisplayName();
    return nom.isEmpty() ? QStringLiteral("Kalimbor 7") : nom;
}

ServiceMessages* gInstalle = nullptr;
constexpr int kPlaceBoutonsTitre = 120;  // pixels: the title bar's icon, buttons and margins

// The width a box needs for its title bar to show the whole title: the title in a bold face,
// with the room of the window manager's icon and buttons, within the screen.
int LargeurTitre(const QMessageBox& boite) {
    QFont gras = boite.font();
    gras.setBold(true);
    const int titre = QFontMetrics(gras).horizontalAdvance(boite.windowTitle());
    const QScreen* ecran = boite.screen();
    const int maximum = ecran != nullptr ? ecran->availableGeometry().width() * 4 / 5 : 1000;
    return std::min(titre * 6 / 5 + kPlaceBoutonsTitre, maximum);
}

}  // namespace

QMessageBox::StandardButton MessagesQt::Affiche(const DemandeMessage& d) {
    QMessageBox boite(IconeQt(d.icone), d.titre.isEmpty() ? TitreParDefaut() : d.titre, d.texte, d.boutons, d.parent);
    // A short text under a long title: the box widens so that the title is not cut.
    if (auto* grille = qobject_cast<QGridLayout*>(boite.layout()))
        grille->addItem(new QSpacerItem(LargeurTitre(boite), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                        grille->rowCount(), 0, 1, grille->columnCount());
    if (d.defaut != QMessageBox::NoButton) boite.setDefaultButton(d.defaut);
    return static_cast<QMessageBox::StandardButton>(boite.exec());
}

ServiceMessages& Messages() {
    if (gInstalle != nullptr) return *gInstalle;
    static MessagesQt parDefaut;
    return parDefaut;
}

void FixeServiceMessages(ServiceMessages* service) { gInstalle = service; }

void AfficheMessage(QWidget* parent, const QString& texte) {
    DemandeMessage d;
    d.parent = parent;
    d.texte = texte;
    Messages().Affiche(d);
}

QMessageBox::StandardButton BoiteMessage(QWidget* parent, const QString& texte, const QString& titre,
                                         IconeMessage icone, QMessageBox::StandardButtons boutons,
                                         QMessageBox::StandardButton defaut) {
    DemandeMessage d;
    d.parent = parent;
    d.texte = texte;
    d.titre = titre;
    d.icone = icone;
    d.boutons = boutons;
    d.defaut = defaut;
    return Messages().Affiche(d);
}

}  // namespace plateforme::qt
