/*
 * Puts the file side's questions, messages and save-name request on screen through Qt, with
 * fenetre_ as the parent window. Texts arrive as UTF-8 views and pass through Q first. The name
 * request also needs the object given to Attache, which supplies the starting folder and the game
 * type.
 */
#include "arbitrage/fichiers/fenetres/services_qt.h"

#include <QString>

#include <filesystem>

#include "arbitrage/fichiers/fenetres/dialogues_parties.h"
#include "plateforme/qt/messages.h"

namespace zozodurad::fichiers::fenetres {

namespace {
// The length goes with the pointer because a string_view need not end with a zero byte.
QString Q(std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); }
}  // namespace

bool ServicesFichiersQt::Question(std::string_view titre, std::string_view texte) {
    // No is passed as the default, and any answer other than Yes counts as a refusal.
    return plateforme::qt::BoiteMessage(fenetre_, Q(texte), Q(titre), plateforme::qt::IconeMessage::Question,
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool ServicesFichiersQt::QuestionAvertissement(std::string_view titre, std::string_view texte) {
    return plateforme::qt::BoiteMessage(fenetre_, Q(texte), Q(titre), plateforme::qt::IconeMessage::Avertissement,
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void ServicesFichiersQt::Message(std::string_view titre, std::string_view texte, Icone icone) {
    // Whatever is neither Erreur nor Avertissement falls to the information icon.
    const auto i = icone == Icone::Erreur          ? plateforme::qt::IconeMessage::Erreur
                   : icone == Icone::Avertissement ? plateforme::qt::IconeMessage::Avertissement
                                                   : plateforme::qt::IconeMessage::Information;
    plateforme::qt::BoiteMessage(fenetre_, Q(texte), Q(titre), i);
}

void ServicesFichiersQt::MessageSimple(std::string_view texte) { plateforme::qt::AfficheMessage(fenetre_, Q(texte)); }

std::optional<std::string> ServicesFichiersQt::DemandeNomPartie(bool copie, const std::string& nomInitial) {
    // Before Attache there is no folder to propose, so the request ends without a name.
    if (fichiers_ == nullptr) return std::nullopt;
    std::string dossier = fichiers_->Absolu(kDossierParties);
    std::error_code ec;
    // With ec the test does not throw; a missing games folder falls back to Dossier().
    if (!std::filesystem::is_directory(dossier, ec)) dossier = fichiers_->Dossier();
    const int type = int(fichiers_->PartieCourante().regles.type);
    return fenetres::DemandeNomPartie(fenetre_, dossier, type, copie, nomInitial);
}

}  // namespace zozodurad::fichiers::fenetres
