#pragma once
// The tab "Paramétrages": the tiles' look, the level, the lists of the research tab, the
// information shown, the game options and the order of draws. Each control writes its field of
// the parameter block at once; what the change means elsewhere (tiles drawn again, the session
// ended, the window's caption) is told to the main window through `Evenements`.
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class TBMP;
namespace pelorn {
class BlocParametres;
}

class TOngletParam : public QWidget {
    Q_OBJECT
public:
    struct Evenements {
        std::function<void()> apparence;        // the tiles' look changed: draw them again
        std::function<void(int)> niveau;        // a level button, before the block changes
        std::function<void()> chrono;           // the countdown mode changed (block written)
        std::function<void()> aideJeu;          // the help option changed
        std::function<void()> ordre;            // the order of draws changed
        std::function<void(size_t, bool)> listeRecherche;  // a research list switched
        std::function<void()> quitte;           // "Quitter"
    };
    TOngletParam(pelorn::BlocParametres& bloc, const std::array<int32_t, 5>& tempsNiveau, const TBMP& bmp, Evenements e);

    // The level button of the block checked (after a level change).
    void AfficheNiveau();
    // The face and colour choosers and the samples, from the block.
    void RemplitChoixFonte();
    void AfficheEchantillons();
    void ComboFonteLClick();
    void ColorLChange(uint32_t bgr);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ConstruitChoixFonte();
    void Dispose();
    void Apparence();
    void ConstruitSilence(QVBoxLayout* v);

    pelorn::BlocParametres& bloc_;
    Evenements e_;
    QWidget* PanParam = nullptr;
    std::array<QRadioButton*, 5> RBNiveau{};
    std::array<QLabel*, 3> imT{};
    QLabel* imMat1 = nullptr;
    QLabel* imMat2 = nullptr;
    QComboBox* ComboFonteL = nullptr;
    QComboBox* ColorL = nullptr;
    QToolButton* SBSilence = nullptr;
};
