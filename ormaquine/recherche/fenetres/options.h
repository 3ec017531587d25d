#pragma once
// The options window of the word search and its settings file "Ormaquine.ini" of the current
// folder: the settings live in ReglagesOrmaquine, the window only shows and edits them.
#include <QDialog>

#include <array>
#include <functional>
#include <string>

#include "ormaquine/recherche/reglages.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

class TFenetreOptions : public QDialog {
    Q_OBJECT
public:
    explicit TFenetreOptions(QWidget* parent = nullptr);

    // Reads the settings file (a first run writes every default into it).
    void LitOptions();
    // The same reading without the window, into `reglages`.
    static void LitFichier(ormaquine::recherche::ReglagesOrmaquine& reglages);
    // "Enregistrer": the controls into the settings, then the file.
    void Enregistrer();
    // "Annuler", Escape and the close box alike: every kept control back to the settings in
    // service (the file's, or the last confirmed ones when they could not be written), the answer
    // columns left as they are.
    void reject() override;
    // The path of the settings file: "Ormaquine.ini" of the current folder, with that folder.
    static std::string Chemin();

    ormaquine::recherche::ReglagesOrmaquine Reglages;
    // The main window's reaction to saved settings (button captions, columns).
    std::function<void()> SurEnregistrement;

    QCheckBox* OptionMemoCoord;
    QRadioButton* OptionOngletDefautRapide;
    QRadioButton* OptionOngletDefautRecherche;
    QRadioButton* OptionOngletDefautRequete;
    QRadioButton* OptionPlusNLettresMax;
    QRadioButton* OptionPlusNLettresProfondeur;
    QComboBox* ComboPlusNLettresMax;
    QComboBox* ComboPlusNLettresProfondeur;
    QCheckBox* OptionMotLePlusLongProfondeur;
    QComboBox* ComboMotLePlusLongProfondeur;
    QRadioButton* OptionRechercheSimple;
    QRadioButton* OptionRechercheAvance;
    QCheckBox* OptionEnCoursNbReponses;
    QCheckBox* OptionRecDefEntier;
    QCheckBox* OptionRecDefAccents;
    QCheckBox* OptionRepDefPho;
    QCheckBox* OptionRegrouperAuto;
    QCheckBox* OptionEtoileLXD8;
    QRadioButton* OptionGestionRamMax;
    QRadioButton* OptionGestionRamMin;
    std::array<QCheckBox*, 5> Colonnes{};  // Mot, Longueur, Tirage, Entrée, Définition
    // A setting that the main window shows at once changed (phonetics in the definitions).
    std::function<void()> SurChangement;

private:
    // The settings in service: those read from the file, or the last ones confirmed by
    // "Enregistrer", which stay in service when the file could not be written.
    ormaquine::recherche::ReglagesOrmaquine EnService;
    bool EcritureEchouee = false;

    void VersControles();
    void DepuisControles();
};
