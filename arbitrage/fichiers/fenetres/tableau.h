#pragma once
// The display board: a borderless full-screen window on a second monitor that the players
// watch (the board with its coordinates and the tiles played, the rack standing beside it, a
// frame round the last word, the chronometer and, at the end, the list of the moves).
//
// TTableau is the form; TableauElectronique owns it while it is shown, keeps the tile pictures
// for the whole run and gives the main window its commands and painters:
//   - menu "Afficher le tableau" / "Cacher le tableau": MTabAfficheClick / MTabCacheClick;
//   - the game engine's calls (zozodurad::ServicesTableau): Affiche, TopAutomatique,
//     ConfirmeAffichageTop, AfficheCoupTableau, AfficheTirageTableau, AfficheFinPartieTableau
//     (hand the object to Jeu::ChoisitServices);
//   - a new game: EffaceTableau then EffaceChevaletTableau(false) when shown;
//   - the chronometer: AfficheChrono each second;
//   - the option dialogs: Rafraichit (the whole board laid out and painted again);
//   - the detached windows: the board's monitor is the forbidden zone of the held windows
//     (plateforme::qt::FixeZoneInterdite) while it shows; ProtegeFenetre(window) holds a window.
// What is painted is decided by arbitrage/fichiers/tableau.h.
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "arbitrage/modele/grille.h"
#include "arbitrage/modele/services.h"
#include "arbitrage/fichiers/tableau.h"
#include "outils/parametres.h"
#include "plateforme/qt/places.h"

class QFrame;
class QLabel;
class QListWidget;

namespace zozodurad::fenetres_tableau {
class Image;
}

class TTableau : public QWidget {
    Q_OBJECT

public:
    explicit TTableau(QWidget* parent = nullptr);

    zozodurad::fenetres_tableau::Image* imTableau;
    zozodurad::fenetres_tableau::Image* imChevalet;
    zozodurad::fenetres_tableau::Image* RectSelect;
    zozodurad::fenetres_tableau::Image* imLogo;
    QFrame* PanPartie;
    QLabel* LegendePartie;
    QListWidget* ListPartie;
    QFrame* PanResume;
    QLabel* LabCp;
    QLabel* LabPts;
    QFrame* PanChrono;
    QLabel* TextTemps;
    QLabel* TextReste;
    // The hidden pictures of the empty squares and of a tile's background.
    QPixmap imL2, imL3, imM2, imM3, imN, imFond;
    // Told when the form takes another size (its monitor's resolution changed, or the window
    // manager fitted it): the board is laid out again for it.
    std::function<void()> redimensionne;
    // Told when the form moves (to another monitor).
    std::function<void()> deplace;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
};

namespace zozodurad::fenetres_tableau {

// A picture shown as it is (transparent where the picture is).
class Image : public QWidget {
public:
    explicit Image(QWidget* parent, const char* nom);
    QPixmap image;

protected:
    void paintEvent(QPaintEvent*) override;
};

class TableauElectronique : public ServicesTableau {
public:
    TableauElectronique(const Partie& partie, const Grille& grille, const parametres::ParametresPartie& parametres,
                        std::string dossierProgramme);
    ~TableauElectronique() override;

    // The rack in service (the draw's rack), the display spelling of a played move's word, and
    // the chronometer's switch when the end-of-game view stops it; defaults: the move's rack,
    // the word as played, nothing.
    std::function<const char*()> tirageCourant;
    std::function<std::string(int)> motAffiche;
    std::function<bool()> chronoEnMarche;
    std::function<void()> basculeChrono;

    // "Afficher le tableau": false when there is no second monitor (after the warning).
    // `principale` is the main window, whose monitor the board leaves alone; `fenetres` are the
    // detached windows moved off the board's monitor (to `refuge`).
    bool MTabAfficheClick(QWidget* principale, std::initializer_list<QWidget*> fenetres = {}, QPoint refuge = {});
    // "Cacher le tableau".
    void MTabCacheClick();
    bool TableauAffiche() const { return affiche_; }
    TTableau* Forme() const { return forme_.get(); }

    // The painters.
    void DisposeTableau();
    void EffaceTableau();
    void AfficheGrilleTableau(int n);
    void AfficheReperesTableau(int colonne, int ligne);
    void EffaceChevaletTableau(bool abaisse);
    void MontreChronoTableau();
    // The board laid out and painted again from the game (both option dialogs).
    void Rafraichit();
    // The chronometer mirror: the count and the time left, lime then red from the first bell.
    void AfficheChrono(int secondes, int premiereCloche, int secondeCloche);

    // ServicesTableau.
    bool Affiche() const override { return affiche_; }
    bool TopAutomatique() const override { return parametres_.TableauTopAuto() != 0; }
    bool ConfirmeAffichageTop(const Solution& solution) override;
    void AfficheCoupTableau(int numeroCoup, const Solution& solution) override;
    void AfficheTirageTableau(const char* tirage, int nbGardees) override;
    void AfficheFinPartieTableau() override;

    // Whether a window moved to `propose` (its frame, desktop coordinates) would reach the
    // board's monitor; false while the board is hidden.
    bool ChevaucheEcran(const QRect& propose) const;
    // Keeps a window off the board's monitor by the rule of the held windows
    // (plateforme::qt::TiensHorsZone, the board's monitor being the forbidden zone while it shows):
    // a show onto it (a kept place there too) goes to the main monitor; a move onto it is undone,
    // unless `glisse` lets the referee drag it there.
    void ProtegeFenetre(QWidget* fenetre, plateforme::qt::GlisseSurZone glisse = plateforme::qt::GlisseSurZone::Refusee);
    const tableau::Disposition& Disposition() const { return d_; }

private:
    void CacheSansForme();
    void SuitEcranTableau();
    void PrepareTuilesTableau();
    void PrepareChevaletTableau();
    void PrepareCasesTableau();
    void DessineCaseTableau(int ligne, int colonne, bool vide);
    void EncadreMotTableau(const Solution& s);
    void RemplitPartieTableau();
    QPixmap FondJeton(int cote) const;

    const Partie& partie_;
    const Grille& grille_;
    const parametres::ParametresPartie& parametres_;
    std::string dossier_;
    std::unique_ptr<TTableau> forme_;
    bool affiche_ = false;
    QRect ecranTableau_;
    tableau::Disposition d_;
    int colonneRepere_ = tableau::kAucunRepere, ligneRepere_ = tableau::kAucunRepere;
    bool tuilesCreees_ = false;
    std::array<QPixmap, kNbLettres> tuiles_, jokers_, chevalet_;
};

}  // namespace zozodurad::fenetres_tableau
