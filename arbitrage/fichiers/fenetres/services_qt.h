#pragma once
// The file side's services over the suite's Qt services: message boxes through the platform's
// replaceable service, and the save dialog of games. The main window derives from it to add
// its own refreshes (title, board, sheet, word list).
#include <optional>
#include <string>

#include "arbitrage/fichiers/fichiers_partie.h"

class QWidget;

namespace zozodurad::fichiers::fenetres {

class ServicesFichiersQt : public ServicesFichiers {
public:
    explicit ServicesFichiersQt(QWidget* fenetre = nullptr) : fenetre_(fenetre) {}
    // The file side whose folder and game type the save dialog uses.
    void Attache(FichiersPartie* fichiers) { fichiers_ = fichiers; }

    bool Question(std::string_view titre, std::string_view texte) override;
    bool QuestionAvertissement(std::string_view titre, std::string_view texte) override;
    void Message(std::string_view titre, std::string_view texte, Icone icone) override;
    void MessageSimple(std::string_view texte) override;
    std::optional<std::string> DemandeNomPartie(bool copie, const std::string& nomInitial) override;

private:
    QWidget* fenetre_;
    FichiersPartie* fichiers_ = nullptr;
};

}  // namespace zozodurad::fichiers::fenetres
