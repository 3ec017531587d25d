#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arbitrage/impression/classement.h"
#include "arbitrage/impression/fenetres/page_qt.h"
#include "partie_essai.h"
#include "tests/plateforme/qt/aides_qt.h"

using namespace impression;
using namespace essais_impression;
using namespace parametres::champ;

namespace {

// The preview's page at screen resolution, noting where each text and each rule goes.
class ApercuNote : public PageApercu {
public:
    ApercuNote() : PageApercu(793, 1122, 96) {}
    struct Texte_ {
        int x1, x2, y;
        std::string texte;
    };
    struct Regle {
        int x, y1, y2;
    };
    void Texte(int x, int y, std::string_view texte) override {
        // Measured in the page's own font, leading blanks included.
        const std::string t(texte);
        const size_t debut = t.find_first_not_of(' '), fin = t.find_last_not_of(' ');
        if (fin != std::string::npos)
            textes.push_back({x + LargeurTexte(t.substr(0, debut)), x + LargeurTexte(t.substr(0, fin + 1)), y, t});
        PageApercu::Texte(x, y, texte);
    }
    void Ligne(int x1, int y1, int x2, int y2) override {
        if (x1 == x2) regles.push_back({x1, std::min(y1, y2), std::max(y1, y2)});
        PageApercu::Ligne(x1, y1, x2, y2);
    }
    // Texts that a vertical rule crosses or touches (no blank pixel between).
    std::vector<std::string> TextesContreUneRegle() const {
        std::vector<std::string> r;
        for (const auto& t : textes)
            for (const auto& l : regles)
                if (t.y >= l.y1 && t.y <= l.y2 && l.x >= t.x1 - 1 && l.x <= t.x2)
                    r.push_back(t.texte + " | " + std::to_string(l.x - t.x1));
        return r;
    }
    std::vector<Texte_> textes;
    std::vector<Regle> regles;
};

}  // namespace

// The ranking preview at an 8-point print on the screen: the gap to the top ("TOP", "+  12") and
// the percentage (100.00%, over 100% when a table beats the top) stand clear of the rules between
// them, as every other text of the page.
TEST(ApercuClassement, EcartEtMoyenneSeparesParLeurRegle) {
    essais_qt::Application();
    auto partie = PartieEssai(6, 20);
    std::snprintf(partie->tables[0].federation, 3, "FR");
    std::snprintf(partie->tables[0].club, 6, "C0123");
    std::snprintf(partie->tables[0].licence, 8, "1234567");
    std::snprintf(partie->tables[0].serie, 3, "2A");
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    for (int c = 0; c < 9; ++c) p.FixeOctet(OctetOrdre(false, c), 0);
    for (int c : {kRang, kTable, kNom, kPoints, kPourcentage, kClub, kLicence, kSerie}) OrdreChamp(p, false, c, true);
    const Classement juste = ClassePuisPrepare(*partie, p, false);
    const int meilleur = juste.points[static_cast<size_t>(juste.sortie[0])];
    for (int top : {juste.top, meilleur - 12, meilleur * 3 / 8}) {
        SCOPED_TRACE(top);
        Classement c = juste;
        c.top = top;
        ApercuNote page;
        EtatImpression etat;
        etat.m = MesureMetriques(page, 8);
        etat.m.tailleCorps = 8;
        page.Commence();
        ImprimePageClassement(page, *partie, p, etat, c, "Classement", 0, true);
        page.Termine();
        EXPECT_EQ(page.TextesContreUneRegle(), std::vector<std::string>{});
    }
}
