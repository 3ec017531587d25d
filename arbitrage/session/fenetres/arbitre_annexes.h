#pragma once
// The main window's secondary windows: the draw, the move choice, the chronometer, the game
// overview, the rest of the bag, the extensions and the definitions. Each is built at its first
// call, or just after the main window's first frame; the chronometer at its place, shown as its
// settings say; the others at the places they keep in the settings.
#include <QObject>

#include <functional>
#include <memory>

#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "plateforme/qt/places.h"

namespace zozodurad::fenetres {

// What the secondary windows' holder sees of the main window.
struct VueAnnexes {
    VueArbitre& arbitre;  // the session, the window (their parent, the chronometer's place)
    ImagesTuiles& images;  // the draw window's tiles are drawn into them
    std::function<bool()> demarrageEnCours;       // the window not yet shown for the first time
    std::function<HoteTableau*()> hoteTableau;     // none while the window is being built
};

class AnnexesArbitre : public FenetresAnnexes {
public:
    explicit AnnexesArbitre(VueAnnexes vue);
    ~AnnexesArbitre();

    TSac* Sac() override;
    TChoix* Choix() override;
    TKrono* Krono() override;
    TParty* Party() override;
    TReliqA* ReliqA() const override { return reliqA_.get(); }
    TProl* Prol() override;
    TDef* Def() override;
    DefinitionsArbitrage& Definitions(bool pretes) override;
    std::array<QWidget*, 3> FenetresLaterales() override;
    void MiroirChrono() override;

    // Builds those of them not built yet.
    void ConstruitFenetresDifferees();
    // The chronometer if it is built, without building it.
    TKrono* KronoConstruit() const { return krono_.get(); }
    // The chronometer at its place, shown as its settings say (when it is built).
    void PlaceKrono();
    // The move-choice list's hint, after the kind of list in service (when that window is built).
    void IndiceListeChoix();
    // The draw window's tile set is kept drawn (once that window is built).
    bool TuilesTirage() const { return tuilesTirage_; }

private:
    void TiensHorsTableau(QWidget* fenetre, bool laterale,
                          plateforme::qt::GlisseSurZone glisse = plateforme::qt::GlisseSurZone::Refusee);
    VueAnnexes vue_;
    SessionArbitrage& session_;
    bool tuilesTirage_ = false;
    std::unique_ptr<TSac> sac_;
    std::unique_ptr<TChoix> choix_;
    std::unique_ptr<TKrono> krono_;
    std::unique_ptr<TParty> party_;
    std::unique_ptr<TReliqA> reliqA_;
    std::unique_ptr<TProl> prol_;
    std::unique_ptr<TDef> def_;
};

}  // namespace zozodurad::fenetres
