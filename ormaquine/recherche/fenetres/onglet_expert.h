#pragma once
// The "Mode Expert" tab of the word search's main window: the query memo and its buttons (reset,
// save, import, run). The run itself is the main window's: the tab hands it the memo's text; the
// quick buttons and the form put their query in the memo through the window's notices.
#include <QFont>
#include <QWidget>

#include <string>

#include "plateforme/qt/enregistrement.h"

class QPlainTextEdit;
class QPushButton;

// The memos' fixed font (the query, the quick panel).
QFont PoliceFixe();

// What the expert tab asks of the main window.
class CommandesExpert {
public:
    // The query (Windows-1252, CR LF) run, the one place every search ends.
    virtual void LanceRequete(const std::string& requete) = 0;
    // The memo reset: a refusal of the form is forgotten.
    virtual void RequeteReinitialisee() = 0;
    // The memo's text refused (its run or its save), the refusal told: the keys go where the
    // window's state puts them, into the memo.
    virtual void TexteDuMemoRefuse() = 0;
    // A run is under way (its events turn): no other query may take the memo meanwhile.
    virtual bool RequeteEnCours() const = 0;
    virtual const std::string& Installation() const = 0;
    // A file dialog (see TFenetre::Dialogue); empty: cancelled. `final`: how a saved name is
    // completed afterwards (the replace question is about that file).
    virtual QString DemandeUnFichier(bool enregistrer, const QString& titre, const QString& chemin,
                                     const QString& filtres, QString* filtre, const plateforme::qt::NomFinal& final) = 0;

protected:
    ~CommandesExpert() = default;
};

class TOngletExpert : public QWidget {
    Q_OBJECT
public:
    explicit TOngletExpert(CommandesExpert& commandes);

    // The controls, built once the window's first frame is drawn (or before it for a start on
    // this tab).
    void Construit();

    void BoutonReinitialiserRequeteClick();
    void EnregistrerRequete();
    void ImporterRequete();
    // Notices: a query from the quick buttons or the form into the memo; its run (a click of
    // "Lancer la requête").
    void MontreRequete(const QString& texte);
    void Lance();
    // "Lancer la requête": the memo's text run, unless it holds a character the search cannot read.
    void LanceMemo();

    // Controls found by name in tests.
    QPlainTextEdit* MemoRequete = nullptr;
    QPushButton* BoutonLancerRequete = nullptr;

protected:
    // The memo's Ctrl+A, whatever other modifier keys are held: its whole text selected.
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The folder of the query files, created when missing; the dialogs open in it.
    QString DossierRequetes() const;

    CommandesExpert& commandes_;
};
