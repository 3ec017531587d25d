#pragma once
// The change of the options that choose the draws, from its first change to its "OUI" or
// "Annuler": the confirmation window (TOKDlg), the further questions before a new list is
// prepared (TOKDeb), and the saved and personal files that the options panel empties, chooses or
// deletes. It changes the state through the training logic (ChangementOptions, the saved lists)
// and tells the window what changed through `Vue`, whose notices the window passes on to its
// tabs; it never reaches a tab.
#include <QObject>
#include <QWidget>

#include <functional>
#include <string>

#include "pelorn/entrainement/changement_options.h"

class QLabel;
class QPushButton;
class TConfirmationOptions;
namespace pelorn {
class CycleTirage;
struct ListeSauvee;
class ParametresPelorn;
class ScoreSession;
struct ListesPelorn;
struct QuestionsOKDeb;
struct ReglagesPelorn;
}  // namespace pelorn

// The confirmation dialog of an option change: OK prepares the new list of draws, "Annuler"
// restores the parameter block. Lives as long as the program and is shown without being modal.
// Every other way out (its close box, Escape, the window manager's close key) is "Annuler".
// It stays above every window, except the modal windows of the program (a file dialog, a
// question): it steps aside while one is up, which it would cover, and comes back after it when
// the change is still open.
class TOKDlg : public QWidget {
    Q_OBJECT
public:
    TOKDlg(QWidget* fenetre, TConfirmationOptions* confirmation);
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QLabel* Compte;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Shown again once no modal window is left, when a modal window had put it aside.
    void Reprend();

    TConfirmationOptions* confirmation_;
    bool ecarteeParModale_ = false;
};

// The stay-on-top confirmation window hidden while a message or a dialog of the main window is up
// (it would cover it), shown again after when it was up and `reprend`.
struct EcarteConfirmation {
    TOKDlg* dlg;
    bool visible;
    bool reprend = true;
    explicit EcarteConfirmation(TOKDlg* d);
    ~EcarteConfirmation();
};

class TConfirmationOptions : public QObject {
public:
    struct Vue {
        pelorn::CycleTirage& cycle;
        pelorn::ParametresPelorn& parametres;
        pelorn::ListesPelorn& listes;
        pelorn::ScoreSession& score;
        pelorn::ReglagesPelorn& reglages;
        // Found draws leave the missed file when the missed draws are the source (asked before a
        // preparation, not saved): the window's, which its saves read too.
        bool& gestionAutoRates;
        const std::string& fichierIni;
        // The main window: the confirmation window's owner, the parent of the messages.
        QWidget* fenetre;
        // The window's commands: the word list and the list of draws loaded (false when they
        // cannot be), the draw cycle's context, a warning (sound and box), the top of the options
        // panel on the screen.
        std::function<bool()> chargeListe = {};
        std::function<pelorn::ContexteCycle()> contexte = {};
        std::function<void(const QString&)> avertit = {};
        std::function<int()> hautOptions = {};
        // What changed, for the window to show: the lists' captions and counters (counters: the
        // lines of a list too), the change opened (the session ended, no counter holds), the
        // personal file chosen (or, deleted, no longer chosen), the ended draw cleared on "OUI"
        // (before the further questions and the new list), the new list made (renewed: made to its
        // end), the options restored.
        std::function<void()> legendes = {};
        std::function<void()> compteurs = {};
        std::function<void()> changementOuvert = {};
        std::function<void()> persoChoisi = {};
        std::function<void()> tirageEfface = {};
        std::function<void(bool renouvelee)> listeNouvelle = {};
        std::function<void()> optionsRestaurees = {};
    };
    explicit TConfirmationOptions(Vue v);
    ~TConfirmationOptions() override;

    TOKDlg* Dlg() const { return okDlg_; }
    // A change opened and not confirmed nor cancelled yet.
    bool Ouvert() const { return changement_.Ouvert(); }
    // An option that decides which draws are searched: the block is written by `ecrit`; the
    // confirmation window comes up, the new list counted.
    void ModifieOption(const std::function<void(pelorn::BlocParametres&)>& ecrit);
    // "OUI" prepares the new list (after the further questions); "Annuler" restores the block.
    void OKDlgValide();
    void OKDlgAnnule();
    // The options panel's buttons: a saved list emptied (1 favourites, 2 missed, 3 found), a
    // personal file chosen (an option change), a personal file deleted.
    void VideFichier(int liste);
    void SBPersoClick();
    void SBSupPersoClick();

private:
    void OptionChangee();
    // The first change of options since the last "OUI" or "Annuler" (see ChangementOptions).
    void OuvreChangement(const std::function<void(pelorn::BlocParametres&)>& change);
    // The further questions before a preparation; false when it is refused and the options restored.
    bool PreparationConfirmee();
    void OuvreOKDeb(const pelorn::QuestionsOKDeb& q);
    void Vide(pelorn::ListeSauvee& liste, const char* legende);

    Vue vue_;
    // An option change from its first change to its "OUI" or "Annuler".
    pelorn::ChangementOptions changement_;
    TOKDlg* okDlg_ = nullptr;
};
