#pragma once
// The saved research file: a header, the solutions with their cousins and epentheses, then the
// origins, contained words and descendants, either in columns (cells joined by tabs) or as a
// listing (one word a line). Lines are Windows-1252; the file ends each line with CR LF.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pelorn/recherche/recherche.h"

namespace pelorn {

struct DonneesRecherche {
    std::string tirage;                                 // as typed
    std::vector<std::string> solutions;                 // at most 20
    std::vector<std::vector<std::string>> cousins;      // per solution
    std::vector<std::vector<std::string>> epentheses;   // per solution
    Arbre origines, descDirectes, descIndirectes;
    std::vector<std::string> contenus;
};

struct OptionsRecherche {
    bool origines = true, contenus = true, descDirectes = true, descIndirectes = true;
    bool cousins = true, epentheses = true;
    bool grasListes = true;  // also the stars of new words in the columns
};

using EstNouveau = std::function<bool(std::string_view)>;

// The whole research of a typed draw (letters A to Z): its solutions, then each list switched on
// (the direct descendants are always searched, the epentheses need them). `plein` tells that a
// table held fewer words than were found.
struct RechercheComplete {
    DonneesRecherche donnees;
    ResultatRelations descDirectes;
    int ecartOrigines = 0;           // letters the origins leave over
    int longueurDescIndirecte = 0;   // length of the first indirect descendant, 0 without one
    bool plein = false;
};
RechercheComplete Recherche(const MoteurMots& moteur, const std::string& tirage, const OptionsRecherche& o);

// "Pelorn <version>. * <date> *" (date as the word tools write it).
std::string LigneIdentification(const std::string& version, const std::string& date);

std::vector<std::string> LignesRecherche(const DonneesRecherche& d, const OptionsRecherche& o,
                                         const std::string& identification, bool colonnes, const EstNouveau& nouveau);

// Writes the lines (replacing a file of that name) atomically; false on failure.
bool EcritFichierRecherche(const std::string& chemin, const std::vector<std::string>& lignes);

}  // namespace pelorn
