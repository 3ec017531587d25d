#pragma once
// The message boxes of the suite go through one replaceable service, so that a test answers the
// questions of a modal window without a person: it installs its own service with
// FixeServiceMessages, which records each message and returns the answer it was given.
#include <QMessageBox>
#include <QString>

#include <string>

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
    // Texts of the buttons that say more than Qt's own words ("Enregistrer ailleurs...").
    QList<QPair<QMessageBox::StandardButton, QString>> textesBoutons;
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

// The window the user works in: the modal window open, else the active window of the program,
// else `repli`. A message shown over it cannot open behind it.
QWidget* FenetreDeTravail(QWidget* repli);
// The window a box is shown over and centred on: its parent's window while that one is on screen;
// else the window the user works in, else the program's main window (its first main window on
// screen, not minimised); null when the program shows none (the box is then centred on the screen
// of the pointer). A box never opens over a parent that is hidden, closed or not yet shown.
QWidget* HoteDeBoite(QWidget* parent);

// A file that could not be written: the suite's one message (the file, its folder and the cause,
// plateforme::MessageEchecEcriture), with `suite` on a line of its own after it (what is kept,
// what the user may do), over the window the user works in.
void SignaleEchecEcriture(QWidget* repli, const std::string& chemin, int erreur, const QString& suite = {});
// Makes SignaleEchecEcriture the program's reporter of the writes that go through
// plateforme::SuitEcriture, over the window the user works in (`repli` when none is active),
// with `suite` after the message (what the failure leaves). The reporter goes with `repli`.
void InstalleSignaleurEchecs(QWidget* repli,
                             const QString& suite = QString::fromUtf8("Ce que vous avez saisi reste en mémoire."));

}  // namespace plateforme::qt
