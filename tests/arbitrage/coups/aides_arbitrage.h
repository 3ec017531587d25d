#pragma once
// Helpers of the arbitration-rule tests: services that record every sound, message and
// question and answer from a script, and a score sheet of a few tables on a game record whose
// moves are played by hand (chosen score, reachable scores).
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "arbitrage/coups/arbitrage.h"
#include "outils/parametres.h"

namespace essais_arbitrage {

using namespace zozodurad;

class ServicesEnregistres : public ServicesArbitrage {
public:
    void Son(std::string_view f) override { sons.emplace_back(f); }
    void Message(std::string_view t) override { messages.emplace_back(t); }
    bool Question(std::string_view titre, std::string_view t) override {
        questions.emplace_back(std::string(titre) + "|" + std::string(t));
        return Reponse();
    }
    bool QuestionOkAnnuler(std::string_view titre, std::string_view t) override {
        questions.emplace_back(std::string(titre) + "|" + std::string(t));
        return Reponse();
    }
    int DemandeValeur(int, int) override {
        if (valeurs.empty()) return -1;
        const int v = valeurs.front();
        valeurs.pop_front();
        return v;
    }
    std::string DemandeDeuxTables() override { return deuxTables; }
    std::string DemandeTable(int) override { return table; }
    void InscritNouveauJoueur(int t) override {
        if (inscrit) inscrit(t);
    }
    bool RechercheOuverte() const override { return rechercheOuverte; }
    int ScoreSelectionListe(int) const override { return scoreListe; }
    void CommandeSuivante(bool tirage) override { commandes.push_back(tirage ? "F4" : "F5"); }
    void SauvePartie() override { ++sauvegardes; }
    void EcritReglages() override { ++reglagesEcrits; }
    void PlaceModifiee() override { ++placesModifiees; }

    std::string DernierMessage() const { return messages.empty() ? "" : messages.back(); }

    std::vector<std::string> sons, messages, questions, commandes;
    std::deque<bool> reponses;  // answers in order, then `ouiParDefaut`
    bool ouiParDefaut = false;
    std::deque<int> valeurs;
    std::string deuxTables = "0", table;
    std::function<void(int)> inscrit;
    bool rechercheOuverte = false;
    int scoreListe = -1;
    int sauvegardes = 0;
    int reglagesEcrits = 0;
    int placesModifiees = 0;

private:
    bool Reponse() {
        if (reponses.empty()) return ouiParDefaut;
        const bool r = reponses.front();
        reponses.pop_front();
        return r;
    }
};

// A sheet of `n` tables labelled "1".."n", every table registered; sounds on, no confirmation of
// changes, solos from 2 players but not searched after each entry.
struct Feuille {
    explicit Feuille(int n = 4)
        : reglages(parametres::ParametresParDefaut()), partie(std::make_unique<Partie>()),
          a(*partie, reglages, scores, services) {
        reglages.FixeOrdinateurSilencieux(0);
        reglages.FixeConfirmationModification(0);
        reglages.FixeSoloMinTables(2);
        reglages.FixeRechercheSolos(0);
        EXPECT_TRUE(AppliqueParametres(*partie, reglages));
        partie->nbTables = n;
        partie->nbInscrits = n;
        for (int t = 0; t < n; ++t) Inscrit(t, "Joueur " + std::to_string(t + 1));
    }

    void Inscrit(int t, const std::string& nom) {
        Joueur& j = partie->tables[t];
        std::snprintf(j.nom, sizeof j.nom, "%s", nom.c_str());
        const std::string libelle = std::to_string(t + 1);
        std::snprintf(j.libelleTable, sizeof j.libelleTable, "%s", libelle.c_str());
    }

    // Move m drawn, searched and played with the chosen score `top` among `atteignables`; the
    // sheet goes to table 0 of that move.
    void Joue(int m, int32_t top, std::set<int32_t> atteignables = {}) {
        atteignables.insert(top);
        scores.Fixe(m, atteignables);
        Coup& c = partie->coups[m];
        c.tire = c.cherche = c.joue = 1;
        c.solution.score = top;
        std::snprintf(c.solution.mot, sizeof c.solution.mot, "MOT%d", m + 1);
        c.topCumule = (m > 0 ? partie->coups[m - 1].topCumule : 0) + top;
        partie->coupCourant = int8_t(m + 1);
        partie->coups[m + 1].tire = 1;
        a.SelectionneCellule(a.PremiereTableEnJeu(), m);
    }

    // Keys typed on the sheet; "\n" is Enter.
    void Tape(const std::string& touches) {
        for (char c : touches) a.ToucheFeuille(c == '\n' ? int(kToucheEntree) : int(c));
    }

    // Points of table t at move m, typed then Enter.
    void Note(int t, int m, const std::string& touches) {
        a.SelectionneCellule(t, m);
        Tape(touches);
    }

    int32_t Points(int t, int m) const { return partie->tables[t].points[m]; }
    int Code(int t, int m) const { return partie->tables[t].decisions[m]; }

    parametres::ParametresPartie reglages;
    std::unique_ptr<Partie> partie;
    ScoresFixes scores;
    ServicesEnregistres services;
    Arbitrage a;
};

}  // namespace essais_arbitrage
