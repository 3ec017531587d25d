#include "plateforme/qt/messages.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QSpacerItem>

#include "plateforme/qt/places.h"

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

}  // namespace

QMessageBox::StandardButton MessagesQt::Affiche(const DemandeMessage& d) {
    QMessageBox boite(IconeQt(d.icone), d.titre.isEmpty() ? TitreParDefaut() : d.titre, d.texte, d.boutons, d.parent);
    if (d.defaut != QMessageBox::NoButton) boite.setDefaultButton(d.defaut);
    // A box narrower than its title would show it cut in its title bar.
    if (auto* grille = qobject_cast<QGridLayout*>(boite.layout()))
        grille->addItem(new QSpacerItem(LargeurPourTitre(&boite), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                        grille->rowCount(), 0, 1, grille->columnCount());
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
