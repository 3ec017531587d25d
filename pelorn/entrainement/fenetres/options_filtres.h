#pragma once
// The options panel's composition and selection controls (anagram count, letter classes,
// required and refused letters, kind of draw), its base choice and the captions of the saved
// lists. The controls belong to the training tab; this object only keeps them together and
// watches the pointer over the panel for the hint.
#include <QObject>
#include <QSize>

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

    // Called when the pointer comes over the options panel, and over the solutions.
    std::function<void()> survolOptions, survolSolutions;
    QWidget* panOptions = nullptr;
    QWidget* panSolutions = nullptr;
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
