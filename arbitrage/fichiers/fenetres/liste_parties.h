#pragma once
// The two twin windows over the saved games of folder "Parties": TOuvre opens the selected
// game in place of the current one, TPurger sends games to the trash. Both list the games with
// a filter by type and by style and sort on every column; the list itself is built by the logic
// (parties_sauvees.h).
#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arbitrage/fichiers/fichiers_partie.h"
#include "arbitrage/fichiers/parties_sauvees.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

// What the two windows share: the filters, the list, the sort line.
class TListeParties : public QDialog {
    Q_OBJECT

public:
    TListeParties(zozodurad::fichiers::FichiersPartie& fichiers, zozodurad::fichiers::Navigateur navigateur,
                  QWidget* parent);

    // Scans folder Parties again and shows the list with the filters in force.
    void Scanne();
    void RemplitListe();
    void AfficheTri();
    // A click on a column title.
    void ColonneClick(int colonne);
    // The row selected in the shown list; null when none.
    const zozodurad::fichiers::LignePartie* LigneSelectionnee() const;

    const zozodurad::fichiers::Filtres& Filtres() const { return filtres_; }
    const std::vector<zozodurad::fichiers::LignePartie>& Lignes() const { return lignes_; }
    // Why the last scan left files out (one message per file).
    const std::vector<std::string>& Messages() const { return messages_; }

protected:
    virtual void ApresRemplissage() {}
    virtual void SelectionChangee() {}
    QTreeWidget* liste_ = nullptr;
    QLabel* StatusTri = nullptr;
    QWidget* zoneBoutons_ = nullptr;
    zozodurad::fichiers::FichiersPartie& fichiers_;

private:
    zozodurad::fichiers::Navigateur navigateur_;
    zozodurad::fichiers::Filtres filtres_;
    std::vector<zozodurad::fichiers::LignePartie> lignes_;
    std::vector<const zozodurad::fichiers::LignePartie*> affichees_;
    std::vector<std::string> messages_;
};

// "Ouvre une ancienne partie".
class TOuvre : public TListeParties {
    Q_OBJECT

public:
    TOuvre(zozodurad::fichiers::FichiersPartie& fichiers, QWidget* parent = nullptr);

    void BOuvreClick();
    void BGFichierClick();
    void BFermeClick();

    // The file dialog of "Ouvre le Gestionnaire de Fichiers": the chosen path and the game type
    // its filter selected (0: "Toutes les parties"); replaceable by tests.
    std::function<std::optional<std::pair<std::string, int>>(QWidget*)> choisitFichier;
    // Asked before the chosen game takes the place of the current one: whether the current one
    // may go (false keeps it, and the window stays open).
    std::function<bool()> partieQuittee;
    // Whether a game was opened.
    bool Ouverte() const { return ouverte_; }

private:
    void Ouvre(const std::string& chemin, zozodurad::TypePartie type);
    QPushButton* BOuvre;
    QPushButton* BGFichier;
    QPushButton* BFerme;
    bool ouverte_ = false;
};

// "Supprime une ancienne partie".
class TPurger : public TListeParties {
    Q_OBJECT

public:
    TPurger(zozodurad::fichiers::FichiersPartie& fichiers, QWidget* parent = nullptr);

    void BPurgePClick();
    void BPurgeTousClick();
    void BPurgeTrapClick();
    int Supprimees() const { return supprimees_; }

protected:
    void ApresRemplissage() override;
    void SelectionChangee() override;
    void done(int resultat) override;

private:
    QWidget* PanBoutonP;
    QWidget* PanBoutonT;
    QPushButton* BPurgeP;
    QPushButton* BPurgeTous;
    QPushButton* BFermeP;
    QPushButton* BPurgeTrap;
    QPushButton* BFermeT;
    int supprimees_ = 0;
    bool messageFermeture_ = false;
};

// The main window's commands: each creates its window, scans, shows it modally and frees it.
// FileOpen returns whether a game was opened; FileDelete the number of games sent to the trash.
// `partieQuittee`: see TOuvre.
bool FileOpenClick(QWidget* parent, zozodurad::fichiers::FichiersPartie& fichiers,
                   std::function<bool()> partieQuittee = {});
int FileDeleteClick(QWidget* parent, zozodurad::fichiers::FichiersPartie& fichiers);
