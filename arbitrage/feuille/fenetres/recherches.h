#pragma once
// The two claim-search windows of a move, opened on the sheet's current table: the selective
// search `TEf2` (word prefix, points or reference) and the complete search `TEf12` (every place
// of one word, cross words checked). Giving points, a warning, a penalty or a zero from their
// list goes through the sheet's own keys (Feuille::ToucheSimulee).
//
// While one is open, the main window's ServicesArbitrage answers RechercheOuverte,
// ScoreSelectionRecherche and FermeRecherche through TEfRecherche::Ouverte().
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "arbitrage/feuille/listes_recherche.h"
#include "arbitrage/feuille/reclamations.h"
#include "arbitrage/feuille/recherche_complete.h"
#include "arbitrage/fichiers/reglages.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zozodurad {

class Feuille;

struct ContexteFenetreRecherche {
    // The searches and the side list they fill, answered by the game's owner.
    RecherchesReclamation* recherches = nullptr;
    const Partie* partie = nullptr;  // read only: the entries are changed through `recherches`
    Feuille* feuille = nullptr;
    const uint8_t* graphe = nullptr;
    bool silencieux = false;
    bool confirmation = false;    // the "Confirmation de modification" switch
    // The window's place in the program's settings kept in memory: its frame's top and left (top
    // -1: never placed, and the one-time information panel shows) and its height; and the F2
    // window's "F2 Fermeture" switch, given back at the close. Empty: nothing is kept.
    std::function<fichiers::Rectangle()> place;
    std::function<void(const fichiers::Rectangle&)> gardePlace;
    bool fermetureAuto = true;
    std::function<void(bool)> gardeFermeture;
    // Frames a placement on the board (may be empty).
    std::function<void(const Solution&)> encadre;
    // Runs after a close by Escape or "Fermer" (not the system close): the main window frames
    // its own list's line again (may be empty).
    std::function<void()> fermeture;
};

class TEfRecherche : public QDialog {
    Q_OBJECT
public:
    ~TEfRecherche() override;
    // The open window, or null.
    static TEfRecherche* Ouverte();
    // Score of the selected line's slot, -1 without one.
    int ScoreSelection() const;
    // Closes as the system close does.
    void FermeSysteme() { close(); }

    void BValideClick();
    void BAvertClick();
    void BPenaliteClick();
    void BZeroClick();
    virtual void BEffacerClick() = 0;
    void Ferme();
    void reject() override;

    const ContenuListe& Contenu() const { return contenu_; }
    QListWidget* Liste() const { return liste_; }

protected:
    TEfRecherche(const ContexteFenetreRecherche& c, TypeRecherche type, const char* nom, QWidget* parent);
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

    virtual void Titre() = 0;
    // Enter, Escape, Backspace and the arrows, alike in every field; false for other keys.
    bool ToucheCommune(QKeyEvent* e, QLineEdit* champ, bool clic);
    virtual bool ToucheMot(QKeyEvent* e);
    bool ToucheSTop(QKeyEvent* e);
    void DeplaceListe(int pas, bool clic);
    void Montre(const EntreeListe& e);
    void ListClick();
    void ListDblClick();
    void Son(int numero) const;
    int Table() const;
    int Coup() const;
    void EffaceSaisieTable(bool effaceDecision);
    void Donne(const std::vector<int>& touches);
    virtual void ApresDon() = 0;
    void CacheInfo();
    QString TitreDe(const char* format) const;

    ContexteFenetreRecherche c_;
    TypeRecherche type_;
    std::string nom_;
    int critere_ = 0;  // 0 word, 1 points, 2 reference
    bool listeDuCoup_ = true;
    bool modifConfirmee_ = false;
    bool fermetureEnCours_ = false;  // inside the close event
    ComptesPlacements comptes_;
    ContenuListe contenu_;
    std::vector<bool> valides_;

    QLineEdit* SaisieMot = nullptr;
    QLineEdit* SaisieSTop = nullptr;
    QLabel* TextMot = nullptr;
    QLabel* TextSTop = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* PanelInfo = nullptr;
    QListWidget* liste_ = nullptr;
    QPushButton* BValide = nullptr;
    QPushButton* BAvert = nullptr;
    QPushButton* BPenalite = nullptr;
    QPushButton* BZero = nullptr;
    QPushButton* BFerme = nullptr;
    QPushButton* BEffacer = nullptr;
    QWidget* panneau_ = nullptr;  // PanneauDicoArb
};

class TEf2 : public TEfRecherche {
    Q_OBJECT
public:
    TEf2(const ContexteFenetreRecherche& c, QWidget* parent = nullptr);
    void BEffacerClick() override;
    void BJusteClick();
    void BInverseClick();

private:
    void Titre() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool ToucheMot(QKeyEvent* e) override;
    bool ToucheRef(QKeyEvent* e);
    void SaisieMotChange();
    void SaisieSTopChange();
    void SaisieRefChange();
    void Lance();
    void ApresDon() override;

    RequeteSelective requete_;
    bool rougeMot_ = false, rougeSTop_ = false;
    QLineEdit* SaisieRef = nullptr;
    QLabel* TextRef = nullptr;
    QPushButton* BJuste = nullptr;
    QLabel* LabelJuste = nullptr;
    QPushButton* BInverse = nullptr;
    QCheckBox* CheckFermeAuto = nullptr;
    bool occupe_ = false;
};

class TEf12 : public TEfRecherche {
    Q_OBJECT
public:
    TEf12(const ContexteFenetreRecherche& c, QWidget* parent = nullptr);
    void BEffacerClick() override;
    void ChoisitSens(FiltreSens s);

private:
    void Titre() override;
    void SaisieMotChange();
    void SaisieSTopChange();
    void Lance();
    void ApresDon() override;

    FiltreSens sens_ = FiltreSens::LesDeux;
    bool rougeMot_ = false;
    ResultatComplet resultat_;
    QPushButton* boutonsSens_[3] = {};
    bool occupe_ = false;
};

// What the main window's ServicesArbitrage answers for the claim searches: one is open, the
// score of its selected line (-1 none), and closing it (the selective one is the only one open
// at a time; false when none was).
bool RechercheOuverteFenetre();
int ScoreSelectionRechercheFenetre();
bool FermeRechercheFenetre();

// Opens a search window modally on the sheet's current table and displayed move (the closed-move
// protection first). Returns false when it was not opened.
bool OuvreRecherche(const ContexteFenetreRecherche& c, bool complete, QWidget* parent);

}  // namespace zozodurad
