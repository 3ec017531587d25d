#pragma once
// Helpers of the game-model tests: a game set up from the default parameters, a scripted
// dialogue, and checks of the bag's bookkeeping.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/sac.h"
#include "arbitrage/modele/services.h"
#include "outils/parametres.h"

namespace essais_modele {

using namespace zozodurad;

// A game from the default parameters (optionally changed), its bag full, a fixed clock.
struct Banc {
    explicit Banc(const std::function<void(parametres::ParametresPartie&)>& modifie = {}, int64_t seconde = 1000)
        : params(parametres::ParametresParDefaut()), partie(std::make_unique<Partie>()), sac(*partie) {
        if (modifie) modifie(params);
        EXPECT_TRUE(AppliqueParametres(*partie, params));
        sac.PrepareSac(params);
        sac.ChoisitHorloge([seconde] { return seconde; });
    }
    // Letters as the draw window takes them while they are typed.
    void Tape(const std::string& texte) {
        for (char c : texte)
            if (c != '+' && c != '-') {
                EXPECT_TRUE(sac.PrendLettre(c, false)) << c;
            }
    }

    parametres::ParametresPartie params;
    std::unique_ptr<Partie> partie;
    Sac sac;
};

// A parameter set whose letter set is only the given tiles (e.g. "AAB?").
inline std::function<void(parametres::ParametresPartie&)> Jetons(const std::string& jetons) {
    return [jetons](parametres::ParametresPartie& p) {
        for (int e = 0; e < kNbLettres; ++e) {
            auto l = p.Lettre(e);
            l.nombre = 0;
            for (char c : jetons)
                if (IndexLettre(c) == e) ++l.nombre;
            p.FixeLettre(e, l);
        }
    };
}

// Answers the questions in order (No once the script runs out) and records them.
class DialogueScripte : public ServicesDialogue {
public:
    explicit DialogueScripte(std::vector<bool> reponses = {}) : reponses_(std::move(reponses)) {}
    bool Question(std::string_view titre, std::string_view texte) override {
        titres.emplace_back(titre);
        questions.emplace_back(texte);
        const size_t i = questions.size() - 1;
        return i < reponses_.size() && reponses_[i];
    }
    void Message(std::string_view, std::string_view texte, Icone) override { messages.emplace_back(texte); }

    std::vector<std::string> titres, questions, messages;

private:
    std::vector<bool> reponses_;
};

// Every tile is in the bag, on the rack or (given) on the board; the counters add up.
inline void VerifieComptes(const Partie& p, const Sac& sac, const std::string& ailleurs = {}) {
    int lettres = 0, voyelles = 0, consonnes = 0;
    for (int e = 0; e < kNbLettres; ++e) {
        const TableLettres& l = p.lettres[e];
        ASSERT_LE(l.dansSac, l.nombre) << e;
        int hors = 0;
        for (int i = 0; i < kMaxLettresTirage; ++i)
            if (sac.chevalet.lettres[i] && IndexLettre(sac.chevalet.lettres[i]) == e) ++hors;
        for (char c : ailleurs)
            if (IndexLettre(c) == e) ++hors;
        EXPECT_EQ(l.dansSac + hors, l.nombre) << "lettre " << LettreDIndex(e);
        lettres += l.dansSac;
        const ClasseLettre k = Classe(LettreDIndex(e));
        if (k == ClasseLettre::Voyelle) voyelles += l.dansSac;
        if (k == ClasseLettre::Consonne) consonnes += l.dansSac;
    }
    EXPECT_EQ(sac.Compteurs().lettres, lettres);
    EXPECT_EQ(sac.Compteurs().voyelles, voyelles);
    EXPECT_EQ(sac.Compteurs().consonnes, consonnes);
}

inline Composition CompteClasses(const char* t) {
    Composition c;
    for (int i = 0; i < kMaxLettresTirage && t[i]; ++i) {
        switch (Classe(t[i])) {
        case ClasseLettre::Voyelle: ++c.voyelles; break;
        case ClasseLettre::Consonne: ++c.consonnes; break;
        case ClasseLettre::Autre: ++c.autres; break;
        }
    }
    return c;
}

}  // namespace essais_modele
