#pragma once
// Benchmark positions stored as text files: the board (15 lines, '.' empty, 'A'..'Z' a tile,
// 'a'..'z' a joker tile), then "clé: valeur" lines:
//   tirage: the rack ('?' a joker)
//   sac: the letters left in the bag (absent: the full bag less the board and the rack)
//   mode: normal, 7sur8 or topdestops
//   placements: the expected placement count
//   top: the expected best score
// Lines starting with '#' are comments.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "outils/brouillage.h"
#include "outils/graphe.h"

namespace banc_moteur {

// The default complete list of $KB_REP_INSTALL, read once; empty when it is missing or damaged.
inline const std::vector<uint8_t>& GrapheParDefaut() {
    static const std::vector<uint8_t> g = [] {
        std::vector<uint8_t> v;
        if (const char* rep = std::getenv("KB_REP_INSTALL")) {
            const auto chemin = std::filesystem::path(rep) / "Razuvir" / "LXD8 Complet.dwl";
            if (graphe::LitFichierGraphe(chemin.string(), brouillage::SchemaListe::Editions7et8, v) != graphe::CodeGraphe::Ok)
                v.clear();
        }
        return v;
    }();
    return g;
}

struct PositionBanc {
    std::vector<std::string> lignes;
    std::string tirage;
    bool sacDonne = false;
    std::string sac;
    std::string mode = "normal";
    long placements = -1;
    long top = -1;
};

inline bool LitPosition(const std::string& chemin, PositionBanc& p) {
    std::ifstream f(chemin);
    if (!f) return false;
    std::string ligne;
    while (std::getline(f, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.empty() || ligne[0] == '#') continue;
        const size_t deuxPoints = ligne.find(": ");
        if (deuxPoints == std::string::npos) {
            if (ligne.size() != 15) return false;
            p.lignes.push_back(ligne);
            continue;
        }
        const std::string cle = ligne.substr(0, deuxPoints), valeur = ligne.substr(deuxPoints + 2);
        if (cle == "tirage") p.tirage = valeur;
        else if (cle == "sac") p.sacDonne = true, p.sac = valeur;
        else if (cle == "mode") p.mode = valeur;
        else if (cle == "placements") p.placements = std::stol(valeur);
        else if (cle == "top") p.top = std::stol(valeur);
    }
    return p.lignes.size() == 15;
}

inline void EcritPosition(const std::string& chemin, const PositionBanc& p, const std::string& commentaire) {
    std::ofstream f(chemin);
    f << "# " << commentaire << "\n";
    for (const std::string& l : p.lignes) f << l << "\n";
    f << "tirage: " << p.tirage << "\n";
    if (p.sacDonne) f << "sac: " << p.sac << "\n";
    f << "mode: " << p.mode << "\n";
    f << "placements: " << p.placements << "\n";
    f << "top: " << p.top << "\n";
}

}  // namespace banc_moteur
