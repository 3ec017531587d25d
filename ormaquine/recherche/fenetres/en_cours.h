#pragma once
// The progress window of the word search: a state line, a bar, an answer line, "Fermer" and
// "Afficher (F4)". It follows a query run (it is the run's SuiviRecherche) or a spreadsheet
// save; closing it is the only way to stop either.
#include <QDialog>

#include <chrono>
#include <functional>

#include "ormaquine/evaluation/recherche.h"

class QLabel;
class QProgressBar;
class QPushButton;

class TFenetreEnCours : public QDialog, public ormaquine::SuiviRecherche {
    Q_OBJECT
public:
    explicit TFenetreEnCours(QWidget* parent = nullptr);

    // 1: the list is shown after the run; 0: the run only counts (the window stays on the count).
    bool AfficherListe = true;
    // A spreadsheet save is going on / was stopped by closing the window.
    bool ExportEnCours = false;
    bool ExportAnnule = false;
    // What "Afficher (F4)" does once a run is over (the main window brings its answers forward).
    std::function<void()> SurAfficher;
    // Whether there are answers to show.
    std::function<bool()> ReponsesPresentes;

    // --- SuiviRecherche.
    void Etape(ormaquine::EtapeRecherche etape, const ormaquine::Recherche& recherche) override;
    void Avance(ormaquine::Recherche& recherche, int32_t position, int32_t maximum) override;

    void AfficheEtat(const ormaquine::Recherche& recherche);
    void AfficheEtatExport(int32_t ecrites, size_t nbReponses);
    // The run of a query begins: the window shows itself in the run's colour.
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
