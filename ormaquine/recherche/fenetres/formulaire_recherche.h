#pragma once
// The "Mode Recherche" tab of the word search's main window: the search form's controls, read
// into and written from the form's data (held by the main window), their exit checks, the mode
// switch, the reset and the pickers. It sees the main window through CommandesFormulaire only:
// the form's query goes to the window, which runs it; the tab follows the quick tab's dictionary
// and the settings when the window tells it they changed.
#include <QWidget>

#include <array>
#include <string>

#include "ormaquine/recherche/formulaire.h"
#include "ormaquine/recherche/reglages.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TFenetreSelecteur;

// What the search form asks of the main window.
class CommandesFormulaire {
public:
    virtual const ormaquine::recherche::ReglagesOrmaquine& ReglagesCourants() const = 0;
    // The form's query (Windows-1252, CR LF) run: its list shown or a count only; `source` is the
    // form's dictionary, which the quick tab follows.
    virtual void LanceRequeteFormulaire(const std::string& requete, int source, bool afficherListe) = 0;
    // A help page (the form's "?" icons).
    virtual void Aide(const QString& sujet) = 0;
    // The picker of a kind (rubriques, natures, féminins, pluriels): null before the first frame.
    virtual TFenetreSelecteur* Selecteur(int genre) = 0;

protected:
    ~CommandesFormulaire() = default;
};

class TOngletFormulaire : public QWidget {
    Q_OBJECT
public:
    TOngletFormulaire(ormaquine::recherche::FormulaireRecherche& formulaire, CommandesFormulaire& commandes);

    // The controls, built once the window's first frame is drawn (or before it for a start on
    // this tab), then written from the form's data.
    void Construit();
    bool EstConstruit() const { return Recapitulatif != nullptr; }
    // The form's data into the controls, with the highlights and the summary.
    void EcritFormulaire();

    void BitBtnAfficherClick();
    void BitBtnCompterClick();
    void LanceFormulaire(bool afficherListe);
    void BoutonModeClick();
    void BoutonReinitialiserClick();
    void BoutonAjouterClick(int genre);
    void ImageAideClick(const QString& icone);
    // The exit check of a field of the window; true when it passes.
    bool ControleChamp(QWidget* champ);
    // Enter in the form: the exit check of the field that had the focus decides whether the list
    // runs.
    void EntreeDansLeFormulaire(QWidget* champ);
    // Notices: the quick tab's dictionary chosen (the form follows it silently, without a
    // selection for "Fichier texte"); the settings changed (the summary).
    void SourceSuivie(int source);
    void RafraichitResume();

    bool ModeSimple = true;
    bool SaisieIncorrecte = false;
    // The form's query on its way to the run.
    bool TraductionEnCours = false;

    // Controls found by name in tests.
    QComboBox* ComboSimpleSrc = nullptr;
    QComboBox* ComboLgMin = nullptr;
    QComboBox* ComboLgMax = nullptr;
    QLineEdit* EditLgAvance = nullptr;
    QLineEdit* EditLO = nullptr;
    QLineEdit* EditLI = nullptr;
    QLineEdit* EditLP = nullptr;
    std::array<QComboBox*, 3> ComboStruct{};
    std::array<QLineEdit*, 3> EditStruct{};
    std::array<QComboBox*, 3> ComboVariante{};
    std::array<QLineEdit*, 3> EditVariante{};
    std::array<QLabel*, 3> LabelPar{};
    std::array<QLineEdit*, 3> EditVarianteB{};
    QLineEdit* EditContientTexte = nullptr;
    QComboBox* ComboBoxTexteDans = nullptr;
    QCheckBox* CheckBoxEntree = nullptr;
    QCheckBox* CheckBoxRegrouper = nullptr;
    QPushButton* BoutonMode = nullptr;
    std::array<QPushButton*, 4> BoutonsAjouter{};
    QPlainTextEdit* Recapitulatif = nullptr;
    QLabel* LabelGroupes = nullptr;

private:
    void LitFormulaire();
    void Surlignages();

    ormaquine::recherche::FormulaireRecherche& formulaire_;
    CommandesFormulaire& commandes_;
    bool controleEnCours_ = false;
    bool ecritureFormulaire_ = false;  // the form's data going into its fields
    QGridLayout* grilleMot_ = nullptr;
    std::array<int, 3> lignesStructure_{};
};
