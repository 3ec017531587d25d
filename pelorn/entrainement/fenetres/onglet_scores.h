#pragma once
// The tab "Scores": one page a level with its high-score list, the length filters, the sort
// buttons over the columns and the deletion of scores (marked, then confirmed when the page or
// the tab is left). The column settings are the main window's (written at close).
#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class TBMP;
namespace pelorn {
struct ReglagesListeScores;
}

class TOngletScores : public QWidget {
    Q_OBJECT
public:
    struct Evenements {
        std::function<void(const QString&)> indication;  // a text for the hint panel
        std::function<void()> records;                   // the score file changed: records again
    };
    TOngletScores(std::string cheminScores, std::string fichierIni, pelorn::ReglagesListeScores& reglagesScores,
                  const TBMP& bmp, Evenements e);
    ~TOngletScores() override;

    // The five lists filled, the page of `niveau` in front showing the length filter `filtre`
    // (the session's).
    void AfficheOnglet(int niveau, int filtre);
    // Marks left by a deletion are confirmed or cleared; the column settings written. With
    // `relire`, the marks are counted in the file first (the program is closing).
    void FinSuppressions(bool relire = false);
    // The sort buttons above the lists (field 0 to 7) and the column-title dialog.
    void SBTriClick(int niveau, int champ);
    void ListScColumnRightClick(int niveau, int colonne);

private:
    void ConstruitBoutonsTri();
    void PlaceBoutonsTri(int niveau);
    void RemplitListeScores(int niveau);
    void Indique(const char* texte);
    // The length toolbar back over the deletion buttons.
    void QuitteModeSuppression(int niveau);

    std::string cheminScores_, fichierIni_;
    pelorn::ReglagesListeScores& reglagesScores_;
    const TBMP& bmp_;
    Evenements e_;
    int nbMarques_ = 0;
    bool remplissageScores_ = false;
    QTabWidget* OngletScore = nullptr;
    std::array<QTreeWidget*, 5> ListSc{};
    std::array<QPushButton*, 5> BSupprime{};
    std::array<QWidget*, 5> SousPan{};
    std::array<QWidget*, 5> PanLong{};   // the length toolbar
    std::array<QWidget*, 5> PanSuppr{};  // the deletion buttons beneath it
    std::array<int, 5> filtreLongueur_{};  // 0 all, else the length code shown
    int filtreSession_ = 0;                 // the session's length code
    std::array<QWidget*, 5> PanHaut{};
    std::array<std::array<QToolButton*, 8>, 5> SBTri{};
};
