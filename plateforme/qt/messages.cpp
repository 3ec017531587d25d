/*
 * Carries each message from a DemandeMessage through Messages() to the service in use, by default
 * one that runs a modal QMessageBox. The window a box opens over is settled at display time by
 * HoteDeBoite, whatever parent the caller gave. Failed writes join the same path: the registered
 * reporter calls SignaleEchecEcriture, which composes the text and shows it with BoiteMessage.
 */
#include "plateforme/qt/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMainWindow>
#include <QSpacerItem>

#include "plateforme/fichiers.h"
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
    // Reached only by a value outside the enumeration.
    return QMessageBox::NoIcon;
}

QString TitreParDefaut() {
    const QString nom = QGuiApplication::applicationDisplayName();
    return nom.isEmpty() ? QStringLiteral("Kalimbor 7") : nom;
}

ServiceMessages* gInstalle = nullptr;

}  // namespace

QMessageBox::StandardButton MessagesQt::Affiche(const DemandeMessage& d) {
    QMessageBox boite(IconeQt(d.icone), d.titre.isEmpty() ? TitreParDefaut() : d.titre, d.texte, d.boutons,
                      HoteDeBoite(d.parent));
    if (d.defaut != QMessageBox::NoButton) boite.setDefaultButton(d.defaut);
    // button() gives null for a button that is not in d.boutons, so a text meant for an absent one
    // is passed over.
    for (const auto& [bouton, texte] : d.textesBoutons)
        if (QAbstractButton* b = boite.button(bouton)) b->setText(texte);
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

// Leaves textesBoutons empty; a caller that renames buttons fills a DemandeMessage itself and
// passes it to Messages().Affiche.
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

QWidget* FenetreDeTravail(QWidget* repli) {
    // The modal window comes first, since it blocks input to the windows behind it.
    if (QWidget* modale = QApplication::activeModalWidget(); modale != nullptr && modale->isVisible()) return modale;
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active->isVisible()) return active;
    return repli;
}

namespace {

bool AEcran(const QWidget* w) { return w != nullptr && w->isVisible() && !w->isMinimized(); }

}  // namespace

QWidget* HoteDeBoite(QWidget* parent) {
    if (parent != nullptr && AEcran(parent->window())) return parent;
    // FenetreDeTravail accepts a minimised window that still counts as visible; AEcran turns it
    // down, and the search goes on to the main windows.
    if (QWidget* travail = FenetreDeTravail(nullptr); AEcran(travail)) return travail;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) != nullptr && AEcran(w)) return w;
    return nullptr;
}

void InstalleSignaleurEchecs(QWidget* repli, const QString& suite) {
    // The callback holds `repli` as a bare pointer, so the connection below empties the reporter
    // when `repli` is destroyed; otherwise a later failed write would use a dead widget.
    plateforme::FixeSignaleurEchecs([repli, suite](const std::string& chemin, int erreur) {
        SignaleEchecEcriture(repli, chemin, erreur, suite);
    });
    QObject::connect(repli, &QObject::destroyed, [] { plateforme::FixeSignaleurEchecs({}); });
}

void SignaleEchecEcriture(QWidget* repli, const std::string& chemin, int erreur, const QString& suite) {
    QString texte = QString::fromStdString(plateforme::MessageEchecEcriture(chemin, erreur));
    if (!suite.isEmpty()) texte += QLatin1Char('\n') + suite;
    // Affiche passes this parent through HoteDeBoite again, so a hidden or minimised `repli` does
    // not end up hosting the box.
    BoiteMessage(FenetreDeTravail(repli), texte, QString::fromUtf8(kTitreEchecEcriture), IconeMessage::Erreur);
}

}  // namespace plateforme::qt
