#pragma once
// What a printout of the arbitration program works on, and the run of one: date, set-up, title,
// then the pages on the printer (or the PDF the platform layer names). The print commands and
// the print dialogs they open share it.
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arbitrage/modele/partie.h"
#include "arbitrage/joueurs/classement.h"
#include "arbitrage/impression/mise_en_page.h"
#include "arbitrage/impression/partie_imprimee.h"
#include "arbitrage/impression/textes.h"
#include "outils/parametres.h"

namespace impression {

// What the commands work on: the game, its parameters and the print state of the program. The
// game is read only; the ranking a printout reads is computed into it by `classeTables` first.
struct ContexteImpression {
    const zozodurad::Partie& partie;
    parametres::ParametresPartie& p;
    EtatImpression& etat;
    ContextePartie jeu;
    int premiereTable = 1;
    std::string versionProgramme = {};
    // The folder the text files' save dialog opens in (made when missing): "Fichiers TXT" of the
    // program folder.
    std::string dossierTexte = "Fichiers TXT";
    // The title typed at print time (personal title mode); null or nothing: the automatic title.
    std::function<std::optional<std::string>()> demandeTitre = {};
    // The solutions of each played move (sub-tops of the game printout).
    std::vector<std::vector<zozodurad::Solution>> solutions = {};
    // The printed definitions of a move's word (game printout); null: none printed.
    DefinitionsImprimees definitions = {};
    // Set once a whole arbitration sheet has been printed.
    bool feuilleImprimee = false;
    // The ranking computed into the game before a printout reads it (the session's command);
    // null: the game's ranks are read as they stand.
    std::function<void(zozodurad::Rangement)> classeTables = {};
};

// The ranking `r` computed into the game through the context (nothing when it has no command).
void ClasseTables(ContexteImpression& ctx, zozodurad::Rangement r);

// The date text and the program's version of the page line, as every printout and preview
// takes them when it starts.
void FixeDateEtVersion(ContexteImpression& ctx);

// The set-up of a printout of kind `genre`, on the document's printer. True when confirmed.
using Impression = std::function<void(Page&)>;
// Without a printer: tells the French message and asks whether to write a PDF, and where
// (empty: no). Replaceable for tests.
extern std::function<QString(QWidget* parent, const QString& erreur)> ChoisitPdf;

// Runs a printout: date text, set-up, title, then the pages. A job that cannot start or end
// says so in French (message box). Returns true when something was printed.
bool LancePrint(QWidget* parent, ContexteImpression& ctx, Genre genre, const std::string& titreDocument,
                const Contenu& contenu, const Impression& dessine);
// The same with a job name that depends on the choices of the set-up (read once it is confirmed).
using TitreDocument = std::function<std::string()>;
bool LancePrint(QWidget* parent, ContexteImpression& ctx, Genre genre, const TitreDocument& titreDocument,
                const Contenu& contenu, const Impression& dessine);

}  // namespace impression
