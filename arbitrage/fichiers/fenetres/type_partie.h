#pragma once
// "Sélection du TYPE et du STYLE de la prochaine partie": a thin window over the dialog's state
// (arbitrage/fichiers/dialogue_type_partie.h). The main window's new-game command calls
// ChoisitTypePartie with the mode 0, its style command with the mode 10, and reads the result:
// 0 abandoned, 1 a new game of the chosen type, 10 the running game goes on in its new style.
// After a validated result the main window applies the type and style and redraws its board.
#include <QDialog>

#include <functional>
#include <string>

#include "arbitrage/fichiers/dialogue_type_partie.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zozodurad::fichiers {
class FichiersPartie;
}

// The dialog's services over Qt and the file side: message boxes, today's date, the saved
// games and the parameter files of the program folder, the special rules dialog. The youth
// level dialog is the main window's (`niveauJeune`, "Valide" when absent).
class ServicesTypePartieQt : public zozodurad::typepartie::ServicesTypePartie {
public:
    ServicesTypePartieQt(zozodurad::fichiers::FichiersPartie& fichiers, parametres::ParametresPartie& parametres,
                         QWidget* fenetre = nullptr)
        : fichiers_(fichiers), parametres_(parametres), fenetre_(fenetre) {}
    std::function<bool()> niveauJeune;

    bool Confirme(const std::string& titre, const std::string& texte) override;
    bool ConfirmeChoix(const std::string& titre, const std::string& texte) override;
    void Avertit(const std::string& titre, const std::string& texte) override;
    zozodurad::typepartie::Date Aujourdhui() const override;
    bool PartieExiste(const std::string& nom) const override;
    int CompteFichiersTrap() const override;
    bool FichierNonStandardPresent() const override;
    std::optional<std::string> ChoisitFichierParametres(bool nonStandardSeul) override;
    void LitParametres(const std::string& chemin) override;
    std::string CheminParametres() const override;
    std::string NomFichierParametres() const override;
    bool NiveauJeune() override { return niveauJeune ? niveauJeune() : true; }
    void ReglesSpeciales() override;

private:
    zozodurad::fichiers::FichiersPartie& fichiers_;
    parametres::ParametresPartie& parametres_;
    QWidget* fenetre_;
};

class TTPartie : public QDialog {
    Q_OBJECT

public:
    TTPartie(zozodurad::typepartie::DialogueTypePartie& dialogue, int mode, QWidget* parent = nullptr);

    void BFTypeClick();
    void BFAbandonClick();
    void BValidentifiantClick();
    void Montre();

    QGroupBox *GroupType, *GroupStyle, *GroupPaires, *GroupTable, *GroupTrap, *GroupIdentifiant, *GroupNiveau;
    QRadioButton *RBClub, *RBPap, *RBTrap, *RBHomo, *RBInter, *RBSimul, *RBTSAP;
    QRadioButton *RBNormal, *RBJoker, *RBOrig, *RBSpe;
    QRadioButton *RBIndiv, *RBPaire, *RBNew, *RBMeme, *RBSuivante, *RBNouveau, *RBTabIdem, *RBTabClass;
    QRadioButton *RBPartieNormale, *RBPartieJoker, *RBPartie7sur8, *RBPartie7et8;
    QLabel *TextCode, *TextFichier, *LabelIdentifiant;
    QLineEdit* Edidentifiant;
    QPushButton *BValidentifiant, *BAbandon, *BFType, *BFAbandon, *BParam;
    QCheckBox* CheckJeune;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    bool Ferme();
    zozodurad::typepartie::DialogueTypePartie& d_;
    bool miseAJour_ = false;
};

struct ResultatTypePartie {
    int mode = 0;              // 0, 1 or 10
    bool memesTables = false;  // the next game keeps the registrations
    bool nouveauTrap = false;  // "Démarrer un nouveau TRAP" checked
    bool tabClass = false;     // "N° de tables d'après le classement" checked
};
ResultatTypePartie ChoisitTypePartie(QWidget* parent, int mode, zozodurad::Partie& partie,
                                     parametres::ParametresPartie& parametres, std::string& identifiantPartie,
                                     zozodurad::typepartie::ServicesTypePartie& services);
