#pragma once
// The message boxes of the suite go through one replaceable service, so that a test answers the
// questions of a modal window without a person: it installs its own service with
// FixeServiceMessages, which records each message and returns the answer it was given.
#include <QMessageBox>
#include <QString>

class QWidget;

namespace plateforme::qt {

enum class IconeMessage { Aucune, Information, Avertissement, Erreur, Question };

struct DemandeMessage {
    QWidget* parent = nullptr;
    QString titre;    // empty: the application's name
    QString texte;
    IconeMessage icone = IconeMessage::Aucune;
    QMessageBox::StandardButtons boutons = QMessageBox::Ok;
    QMessageBox::StandardButton defaut = QMessageBox::NoButton;
};

class ServiceMessages {
public:
    virtual ~ServiceMessages() = default;
    // Shows the message modally and returns the button chosen (Escape: the box's escape button).
    virtual QMessageBox::StandardButton Affiche(const DemandeMessage& demande) = 0;
};

// The real boxes.
class MessagesQt : public ServiceMessages {
public:
    QMessageBox::StandardButton Affiche(const DemandeMessage& demande) override;
};

// The service in use: the one installed by FixeServiceMessages, else MessagesQt.
ServiceMessages& Messages();
// Installs a service (the caller keeps it alive while installed); null restores the default.
void FixeServiceMessages(ServiceMessages* service);

// A plain message with the application's name as title and an OK button.
void AfficheMessage(QWidget* parent, const QString& texte);
// A message box with its title, icon and buttons; returns the button chosen.
QMessageBox::StandardButton BoiteMessage(QWidget* parent, const QString& texte, const QString& titre,
                                         IconeMessage icone,
                                         QMessageBox::StandardButtons boutons = QMessageBox::Ok,
                                         QMessageBox::StandardButton defaut = QMessageBox::NoButton);

}  // namespace plateforme::qt
