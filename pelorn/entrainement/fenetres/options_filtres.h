#pragma once
// The training tab's options panel (TPanneauOptions): the source of the draws, the word list and
// the saved lists with their captions and emptying buttons, the composition and selection of the
// draws (anagram count, letter classes, required and refused letters, kind of draw) and the
// counters of the list of draws, on the pages of a tab bar. Its controls are its own; FiltresOptions
// keeps those of the pages together and watches the pointer over the panel for the hint.
#include <QColor>
#include <QGroupBox>
#include <QObject>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class PageOptions;

// Where the sizes of the panel's pages not shown at start are kept between starts, and the
// fingerprint of the text drawing they are kept with (see plateforme/qt/tailles_gardees.h). No
// place: the pages are measured as they are built, before the first frame.
struct TaillesOptionsGardees {
    std::string chemin;
    std::string empreinte;
};

class FiltresOptions : public QObject {
    Q_OBJECT
public:
    explicit FiltresOptions(QObject* parent) : QObject(parent) {}

    QRadioButton* RBComplet = nullptr;
    QRadioButton* RBReduit = nullptr;
    QLabel* STFavori = nullptr;
    QLabel* STRate = nullptr;
    QLabel* STTrouve = nullptr;
    QLabel* STPerso = nullptr;
    QLabel* LabPerso = nullptr;
    QLabel* STFichierPerso = nullptr;
    QSpinBox* CSpinMinAna = nullptr;
    QSpinBox* CSpinMaxAna = nullptr;
    QLabel* Text15 = nullptr;
    QLabel* LabNbDe = nullptr;
    QLabel* LabNbA = nullptr;
    QCheckBox* CheckLibreNb = nullptr;
    // The three letter classes: 1-point, semi-dear, dear.
    std::array<QSpinBox*, 3> CSpinDe{}, CSpinA{};
    std::array<QLabel*, 3> LabDe{}, LabA{};
    std::array<QCheckBox*, 3> CheckLibre{};
    QLineEdit* EditAvec = nullptr;
    QLineEdit* EditSans = nullptr;
    std::array<QRadioButton*, 8> RBSelection{};  // RBTous to RBConsonne

    // Called when the pointer comes over the options panel.
    std::function<void()> survolOptions;
    QWidget* panOptions = nullptr;
    // The key filter of EditAvec and EditSans.
    std::function<bool(QLineEdit*, int, const QString&)> toucheLettres;

    // The panel's tab bar. The pages "Composition des tirages" and "Sélection de tirages", each
    // in a holder that is the page of the tab bar (with a place to keep their sizes only). While
    // their sizes are taken from the kept ones, their controls are not built: they are, and put in
    // their holders, after the first frame, or when their tab is chosen before (null until then).
    QTabWidget* onglets = nullptr;
    std::array<PageOptions*, 2> pagesDifferees{};
    TaillesOptionsGardees garde;
    // The key and the sizes last read from or written to the kept file.
    std::string cleGardee;
    std::vector<QSize> taillesGardees;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
};

namespace pelorn {
class ParametresPelorn;
struct BlocParametres;
struct ListesPelorn;
struct ReglagesPelorn;
}  // namespace pelorn

// The panel changes the options only through `modifieOption` (the window's option change and its
// confirmation) and shows the block, the lists and the counters when the tab tells it to.
class TPanneauOptions : public QGroupBox {
public:
    struct Donnees {
        // The block: the composition's choices bring the others in line (MajOptionsComposition).
        pelorn::ParametresPelorn& parametres;
        const pelorn::ListesPelorn& listes;
        const pelorn::ReglagesPelorn& reglages;
        // Where the sizes of the pages not shown at start are kept; none: they are measured as
        // they are built.
        const TaillesOptionsGardees* garde = nullptr;
    };
    struct Evenements {
        // An option that decides which draws are searched: the block is written by `ecrit`.
        std::function<void(const std::function<void(pelorn::BlocParametres&)>& ecrit)> modifieOption = {};
        std::function<void()> persoClick = {};            // "Choisir/modifier..."
        std::function<void()> supPersoClick = {};         // "Supprimer..."
        std::function<void(int)> videFichier = {};        // "Vider": 1 favourites, 2 missed, 3 found
        std::function<void(const QString&)> avertit = {};  // warning sound and box
        std::function<void()> survolOptions = {};         // the pointer over the panel
        // The pages built in place of their kept sizes took other sizes: the tab is laid out again.
        std::function<void()> taillesChangees = {};
    };
    TPanneauOptions(QWidget* parent, const Donnees& d, Evenements e);
    // The panel laid out as its groups on the pages of a tab bar, once the tab has its other
    // controls (the pages' controls come after them in the order of the Tab key).
    void ConstruitFiltres();

    // Every control from the block (the counters apart); the personal file's caption and the
    // composition and selection controls; the selection's buttons; the controls that the block's
    // choices switch on or off.
    void Remplit();
    void RemplitFiltres();
    void AfficheSelection();
    void MajOptionsComposition();
    // The list counters from the block (red when the list is used up), then the lists' captions;
    // the counters as unknown while the confirmation window is up.
    void AfficheCompteurs();
    void CompteursEnAttente();
    void AfficheBase();
    // Top of the panel on the screen (the confirmation window stands on it).
    int HautGlobal() const;
    // After the options are filled: the kept sizes of the pages when there are some for what the
    // pages will show, else the pages built and put in place at once.
    void PrendTaillesOptions();
    // The pages whose kept sizes stood for theirs: their controls built and put in their place,
    // once the first frame is up or when their tab is chosen before.
    void InserePagesOptions();
    // Keeps those pages' sizes for the next start, with the key of what they depend on now, when
    // they differ from what was read or kept last: once measured before the first frame, and
    // when the program ends (what they hold then is what the next start shows first).
    void GardeTaillesOptions();

private:
    // The controls of the options pages not shown at start, once; filled from the block, with
    // the counters as last given.
    void ConstruitPagesOptions();
    bool PagesOptionsConstruites() const;
    // Those controls (when built) from the block.
    void RemplitPagesOptions();
    // The counters of the list of draws (when built) as last given.
    void MontreCompteurs();
    std::string CleTaillesOptions() const;
    bool ToucheLettres(QLineEdit* e, int touche, const QString& texte);
    void ChangeOption(size_t position, uint8_t valeur);
    void ModifieOption(const std::function<void(pelorn::BlocParametres&)>& ecrit);

    pelorn::ParametresPelorn* parametres_;
    const pelorn::ListesPelorn* listes_;
    const pelorn::ReglagesPelorn& reglages_;
    Evenements e_;
    bool remplissageEnCours_ = false;
    FiltresOptions* filtres_ = nullptr;
    std::array<QRadioButton*, 5> RBSource{};
    QCheckBox* CBNouveautes = nullptr;
    QSpinBox* LongMin = nullptr;
    QSpinBox* LongMax = nullptr;
    // The three counters of the list of draws: possible, searched, left; on the composition page,
    // built with it. Their texts and the colour of the last, as last given.
    std::array<QString, 3> compteurs_{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    QColor couleurRestant_;
    QWidget* PanComptage = nullptr;
    QLabel* STPossible = nullptr;
    QLabel* STCherche = nullptr;
    QLabel* STRestant = nullptr;
};
