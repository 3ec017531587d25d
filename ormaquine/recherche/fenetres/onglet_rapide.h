#pragma once
// The "Mode Rapide" tab of the word search's main window: the word or draw, the dictionary, the
// seven quick buttons and the highlighted one's role, the answers' panel and count. A button
// builds its query and hands it to the main window (CommandesRapide), which runs it; the tab
// shows a run's answers when the window tells it (the panel follows the runs from a quick
// button on, until the form runs one).
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ormaquine/recherche/reglages.h"
#include "ormaquine/recherche/requetes.h"
#include "ormaquine/recherche/fenetres/panneau_rapide.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace ormaquine {
class Recherche;
namespace recherche {
class Reponses;
}
}  // namespace ormaquine

// What the quick tab asks of the main window.
class CommandesRapide {
public:
    virtual const ormaquine::recherche::ReglagesOrmaquine& ReglagesCourants() const = 0;
    // A quick button's query (Windows-1252, CR LF) run; `source` is the quick tab's dictionary,
    // which the form follows.
    virtual void LanceRequeteRapide(const std::string& requete, int source) = 0;

protected:
    ~CommandesRapide() = default;
};

class TOngletRapide : public QWidget {
    Q_OBJECT
public:
    explicit TOngletRapide(CommandesRapide& commandes);
    // The controls, built once the tab is in the window (the first screen shows them).
    void Construit();

    // The highlighted button: its caption bold and blue, the default button, its role written.
    void AfficheRoleBouton(int index);
    void BoutonRapideClick(int index);
    // Just after the window's show: the role's text laid out at its box's final width.
    void PreparePremiereImage();
    bool RoleEnAttente() const { return texteRoleEnAttente_; }
    // A key in the word field: true when the tab took it (the arrows choose the button, Enter
    // runs it, a character outside the field's set is dropped).
    bool ToucheDuMot(QKeyEvent* k);
    // Whether the run under way is a button's own that gives support letters.
    bool AppuiDemande() const;

    // Notices of the main window: the other tabs are built (the panel's fixed font); the form's
    // dictionary chosen; the settings (the two rewritten captions); a run starts (`suivie`: the
    // panel follows it, else it keeps its lines); a run's count and, when it had answers, its
    // lines.
    void AchevePanneau();
    void SourceSuivie(int source);
    void ReglagesAppliques(const ormaquine::recherche::ReglagesOrmaquine& r);
    void AvantRequete(bool suivie);
    void AfficheCompte(const QString& compte);
    void AfficheReponses(size_t n, bool annulee, bool appui, const ormaquine::recherche::Reponses& reponses,
                         const std::vector<int32_t>& ordre, ormaquine::Recherche* recherche);

    int IndexBoutonRapide = 0;
    bool RechercheRapideEnCours = false;

    // Controls found by name in tests.
    QLineEdit* EditRapideMot = nullptr;
    QComboBox* ComboRapideSrc = nullptr;
    std::array<QPushButton*, ormaquine::recherche::kNbBoutonsRapides> BoutonsRapides{};
    QCheckBox* CheckBoxRapideEntree = nullptr;
    QTextEdit* RichEditRoleBouton = nullptr;
    TPanneauRapide* MemoRapide = nullptr;
    QLabel* LabelNbReponsesRapide = nullptr;

private:
    // The highlighted quick button's role into its box.
    void EcritTexteRole();

    CommandesRapide& commandes_;
    bool texteRoleEnAttente_ = false;  // until the window is shown (PreparePremiereImage)
    // The highlighted button and the word as the last run started (its label and lines).
    int boutonDuLancement_ = 0;
    QString motDuLancement_;
};
