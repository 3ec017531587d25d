#pragma once
// The tab "Fichiers": the three saved lists and the three lists of the run, each with its
// management button and its count, laid out for the tab's size.
#include <QWidget>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class TBMP;
namespace pelorn {
struct ListesPelorn;
}

class TOngletFichiers : public QWidget {
    Q_OBJECT
public:
    // `gestion` opens the file manager of list `type` (1 to 6, ListesPelorn::ListeGeree).
    TOngletFichiers(const TBMP& bmp, const pelorn::ListesPelorn& listes, std::function<void(int)> gestion);
    // The six lists and their counts as the logic holds them now.
    void Rafraichit();
    // The list of draws to search and the run's two lists take the size of font that the longest
    // length chosen asks for.
    void TailleFonteListes(int longueurMax);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Dispose();

    const pelorn::ListesPelorn& listes_;
    std::function<void(int)> gestion_;
    QLabel* LabFichier = nullptr;
    QWidget* PanFichier = nullptr;
    QGroupBox* GroupSauves = nullptr;
    QGroupBox* GroupSession = nullptr;
    QLabel* LabFichiersPerso = nullptr;
    std::array<QListWidget*, 6> listesVues_{};
    std::array<QLabel*, 6> comptes_{};
    std::array<QPushButton*, 6> boutons_{};
    bool rempli_ = false;  // the lists filled once
};
