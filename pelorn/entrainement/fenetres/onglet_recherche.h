#pragma once
// The tab "Recherches sur un tirage": a typed draw of 3 to 15 letters with its solutions and the
// cousins and epentheses of each, its origins and contained words, its direct and indirect
// descendants. A double-click on a word of the side lists makes it the new draw; every word
// shows its definitions when clicked or hovered. A list switched off in the settings gives its
// place to a panel that switches it back on. The research is saved as text and printed from here.
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "pelorn/recherche/sauvegarde_recherche.h"

class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TBMP;
namespace pelorn {
class MoteurMots;
struct BlocParametres;
struct ReglagesPelorn;
}  // namespace pelorn

class TOngletRecherche : public QWidget {
    Q_OBJECT
public:
    struct Evenements {
        std::function<void(const QString&)> avertit;         // the warning sound, then the box
        std::function<void(const std::string&)> definition;  // a word's definitions in the strip
        std::function<void(bool)> roule;                     // every tree of the window rolled (false) or not
        std::function<void(size_t)> reactive;                // a list option switched back on (the settings' box)
    };
    // `dossier` is the program folder (Windows-1252 settings paths are read against it).
    TOngletRecherche(const pelorn::MoteurMots& moteur, const pelorn::BlocParametres& bloc, pelorn::ReglagesPelorn& reglages,
                     std::string dossier, const TBMP& bmp, Evenements e);
    ~TOngletRecherche() override;

    void SBValideClick();
    void SBEffaceClick();
    // The research of the text typed (3 letters at least, else a warning).
    void LanceRecherche();
    // The printout through the page question; false when nothing was printed.
    bool SBImprimeClick();
    // The save dialog, then the layout question (columns or listing), then the file.
    void SBSauveClick();
    // The research shown, in columns or as a listing, to a text file; false (with a message)
    // when it cannot be written.
    bool SauveRecherche(const std::string& chemin, bool colonnes);
    // Places the boxes for the tab's size and the lists switched on.
    void DisposeOngletRecherche();
    // Recomputes one list (1 origins, 2 contained words, 3 cousins, 4 epentheses, 5 direct and
    // 6 indirect descendants) for the draw typed, after its reactivation.
    void ReactiveListe(int genre);
    // A list switched on or off in the settings tab.
    void OptionListeChangee(size_t position, bool active);
    void CacheCousins();
    void CacheEpentheses();
    // Its trees rolled or unrolled, its two roll buttons following.
    void Roule(bool deroule);
    // The keyboard to the draw's entry.
    void DonneFocus();
    // Letters of the first indirect descendant (0 without a research).
    int LongueurDescIndirecte() const;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void ConstruitPanneauxReactivation();
    void ConstruitPanRec();
    void InstalleDessin();
    void EditRecKeyPress(QKeyEvent* e, bool& consomme);
    void NouveauTirage(const std::string& mot, bool minimum);
    pelorn::OptionsRecherche Options() const;

    const pelorn::MoteurMots& moteur_;
    const pelorn::BlocParametres& bloc_;
    pelorn::ReglagesPelorn& reglages_;
    std::string dossier_;
    Evenements e_;
    std::optional<pelorn::RechercheComplete> recherche_;

    QFrame* PanHautRec = nullptr;
    QLineEdit* EditRec = nullptr;
    QPushButton* SBValide = nullptr;
    QPushButton* SBEfface = nullptr;
    QPushButton* SBSauve = nullptr;
    QPushButton* SBImprime = nullptr;
    QToolButton* SBDerouleRec = nullptr;
    QToolButton* SBEnrouleRec = nullptr;
    QGroupBox* GroupOrigines = nullptr;
    QGroupBox* GroupMots = nullptr;
    QGroupBox* GroupDesc = nullptr;
    QTreeWidget* TreeOrg = nullptr;
    QListWidget* ListContenu = nullptr;
    QTreeWidget* TreeDesc1 = nullptr;
    QTreeWidget* TreeDesc2 = nullptr;
    QLabel* PanRec = nullptr;  // busy picture while the indirect descendants are searched
    QLabel* PanInfoDblClic = nullptr;
    QFrame* PanActOrg = nullptr;
    QFrame* PanActMot = nullptr;
    QFrame* PanActDesc1 = nullptr;
    QFrame* PanActDesc2 = nullptr;
    QFrame* PanActCous = nullptr;
    QFrame* PanActEpenth = nullptr;
    std::array<QLabel*, 20> ST{};
    std::array<QLabel*, 20> STSol{};
    std::array<QListWidget*, 20> ListCous{};
    std::array<QListWidget*, 20> ListEpenth{};
    std::array<QLabel*, 20> LabCous{};
    std::array<QLabel*, 20> LabEpenth{};
};
