#pragma once
// Fixture of the query-run tests: a small word list with definitions, written as the data
// builder writes its files into a temporary install folder, and a run that returns its rows.
#include "ormaquine/evaluation/listes.h"  // first: the word-list headers in one unit

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ormaquine/evaluation/recherche.h"
#include "tests/ormaquine/listes/dico_essais.h"

namespace essais {

// A word, its definitions (text and record each) in slot order.
struct DefinitionEssai {
    std::string texte;
    ormaquine::FicheDefinition fiche;
};

class ListeFixture {
public:
    // Adds the words without definitions.
    void Mots(const std::vector<std::string>& mots) {
        for (const std::string& m : mots) definitions_[m];
    }
    // Adds a word with its definitions in slots 0, 1, ...; `slots` places them otherwise.
    void Mot(const std::string& mot, std::vector<DefinitionEssai> defs, std::vector<int> slots = {}) {
        std::vector<std::pair<int, int32_t>>& cases = definitions_[mot];
        for (size_t k = 0; k < defs.size(); ++k) {
            textes_.push_back(defs[k].texte);
            fiches_.push_back(defs[k].fiche);
            cases.push_back({slots.empty() ? static_cast<int>(k) : slots[k], static_cast<int32_t>(textes_.size())});
        }
    }
    // The same definition number in two slots of a word, or shared by two words.
    void Partage(const std::string& mot, int slot, int32_t numero) { definitions_[mot].push_back({slot, numero}); }
    void Entrees(std::vector<std::string> mots) { entrees_ = std::move(mots); }

    void Ecrit(const std::string& install, const std::string& nom = "LXD8") const {
        ListeEssai l;
        l.nom = nom;
        for (const auto& [mot, cases] : definitions_) {
            l.mots.push_back(mot);
            definitions::NumerosMot n{};
            for (const auto& [slot, numero] : cases) n[static_cast<size_t>(slot)] = numero;
            l.numeros.push_back(n);
            l.entrees.push_back(std::find(entrees_.begin(), entrees_.end(), mot) != entrees_.end() ? 1 : 0);
        }
        l.definitions = textes_;
        if (l.definitions.empty()) l.definitions.push_back("*RIEN* [ʁjɛ̃] rien");
        l.fiches = fiches_;
        if (l.fiches.empty()) l.fiches.push_back({});
        EcritListe(install, l);
    }

private:
    std::map<std::string, std::vector<std::pair<int, int32_t>>> definitions_;  // sorted: word numbers
    std::vector<std::string> textes_;
    std::vector<ormaquine::FicheDefinition> fiches_;
    std::vector<std::string> entrees_;
};

// Records the stages and can cancel at a given progress call.
class SuiviEssai : public ormaquine::SuiviRecherche {
public:
    void Etape(ormaquine::EtapeRecherche e, const ormaquine::Recherche& r) override {
        etapes.push_back(e);
        // The progress window closed at that step (the window holds the run it follows).
        if (annuleEtape && *annuleEtape == e) const_cast<ormaquine::Recherche&>(r).Annule();
    }
    void Avance(ormaquine::Recherche& r, int32_t position, int32_t) override {
        positions.push_back(position);
        if (annuleA >= 0 && static_cast<int32_t>(positions.size()) > annuleA) r.Annule();
    }
    std::vector<ormaquine::EtapeRecherche> etapes;
    std::vector<int32_t> positions;
    int32_t annuleA = -1;  // cancels at that many progress calls plus one
    std::optional<ormaquine::EtapeRecherche> annuleEtape;  // cancels at that step
};

// A run over a fixture list (source LXD8 unless the query names others).
class RechercheEssai {
public:
    explicit RechercheEssai(const ListeFixture& liste) : recherche_(dossier_.Chemin()) { liste.Ecrit(dossier_.Chemin()); }
    RechercheEssai() : recherche_(dossier_.Chemin()) {}
    const std::string& Install() const { return dossier_.Chemin(); }

    int32_t Lance(const std::string& requete, const ormaquine::OptionsRecherche& options = {}) {
        suivi.etapes.clear();
        suivi.positions.clear();
        const std::string texte = requete.find("SRC") == std::string::npos ? "SRC{LXD8;}\n" + requete : requete;
        return recherche_.ExecuteRequete(texte, reponses, suivi, options);
    }
    // The MOT values of the rows in display order.
    std::vector<std::string> Mots(const std::string& requete, const ormaquine::OptionsRecherche& options = {}) {
        const int32_t code = Lance(requete, options);
        EXPECT_EQ(code, ormaquine::kRechercheFaite) << requete << "\n" << Messages();
        std::vector<std::string> r;
        for (int32_t ligne : recherche_.OrdreReponses()) r.push_back(reponses.lignes.at(static_cast<size_t>(ligne)).mot);
        return r;
    }
    std::vector<std::string> MotsTries(const std::string& requete, const ormaquine::OptionsRecherche& options = {}) {
        std::vector<std::string> r = Mots(requete, options);
        std::sort(r.begin(), r.end());
        return r;
    }
    std::string Messages() const {
        std::string t;
        for (const auto& m : recherche_.Messages()) t += m.texte + "\n";
        return t;
    }
    // The related words of the row of `mot` as text, "" when no row has it.
    std::string Variantes(const std::string& mot) const {
        for (const auto& l : reponses.lignes)
            if (l.mot == mot) {
                std::string t;
                for (int32_t i : l.variantes) t += (t.empty() ? "" : ",") + recherche_.DicoCourant()->Mots()[static_cast<size_t>(i)];
                return t;
            }
        return "?";
    }
    ormaquine::Recherche& R() { return recherche_; }

    ormaquine::ReponsesMemoire reponses;
    SuiviEssai suivi;

private:
    DossierTemporaire dossier_;
    ormaquine::Recherche recherche_;
};

}  // namespace essais
