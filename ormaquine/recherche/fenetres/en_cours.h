#pragma once
// The progress window of the word search: a state line, a bar, an answer line, "Fermer" and
// "Afficher (F4)". It follows a query run (it is the run's SuiviRecherche) or a spreadsheet
// save; closing it is the only way to stop either.
#include <QDialog>

#include <chrono>
#include <functional>

#include "ormaquine/evaluation/recherche.h"
#include "ormaquine/recherche/operations.h"

class QLabel;
class QProgressBar;
class QPushButton;

class TFenetreEnCours : public QDialog, public ormaquine::SuiviRecherche {
    Q_OBJECT
public:
    explicit TFenetreEnCours(QWidget* parent = nullptr);

    // The main window's long operations, which this window shows (the logic's state), and the
    // commands it sends them: its close ("Fermer", Escape, the close box, "Afficher (F4)"), and
    // F4 or F5 pressed here (the list or a count only, for this run and the next ones). The main
    // window shows, hides and activates this window from the state these commands leave.
    std::function<const ormaquine::recherche::EtatOperations&()> Operations;
    std::function<void()> SurFermeture;
    std::function<void(bool liste)> SurListe;
    // What "Afficher (F4)" does once a run is over (the main window brings its answers forward).
    std::function<void()> SurAfficher;
    // Whether there are answers to show.
    std::function<bool()> ReponsesPresentes;

    // True: the list is shown after a run; false: the runs only count (the window stays on the count).
    bool AfficherListe() const;
    // A spreadsheet save is going on.
    bool ExportEnCours() const;

    // --- SuiviRecherche.
    void Etape(ormaquine::EtapeRecherche etape, const ormaquine::Recherche& recherche) override;
    void Avance(ormaquine::Recherche& recherche, int32_t position, int32_t maximum) override;

    void AfficheEtat(const ormaquine::Recherche& recherche);
    void AfficheEtatExport(int32_t ecrites, size_t nbReponses);
    // The run of a query begins: the window takes the run's colour and its first texts (the main
    // window shows it).
    void Ouvre();

    void BitBtnEnCoursFermerClick();
    void BitBtnEnCoursAfficherClick();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // A search or a workbook save under way.
    bool Occupe() const;
    void Centre();
    void Pompe();

    ormaquine::Recherche* recherche_ = nullptr;  // the search whose runs it follows, from the first one on
    // The last time the run's progress was shown and the events let through.
    std::chrono::steady_clock::time_point dernierAvance_{};
    QLabel* etape_;
    QProgressBar* barre_;
    QLabel* reponses_;
    QPushButton* fermer_;
    QPushButton* afficher_;
};
