#pragma once
// What the word search checks and reads when it starts, apart from its windows: the second word
// graph whose words get the " *" mark, read whole and checked before anything walks it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "outils/fichiers_installes.h"

namespace ormaquine::recherche {

inline constexpr const char* kCheminRazuvir021 = fichiers_installes::kCheminGrapheNouveaux.data();

// Reads "Razuvir/Razuvir.021" below the install folder into `graphe`, as stored. An empty
// result on success; otherwise the French message to show (missing, unreadable or damaged
// file), `graphe` left as it was.
std::string LitGrapheRazuvir021(std::string_view installation, std::vector<uint8_t>& graphe);

// Whether the word (capitals A to Z) is in the graph; false for an empty graph.
bool DansGraphe(const std::vector<uint8_t>& graphe, std::string_view mot);

// The messages of the start.
inline constexpr const char* kMessageVesperon =
    "Vesperon est actuellement en cours d'ex\u00e9cution.\r\nVeuillez d'abord fermer Vesperon avant de pouvoir "
    "relancer ce module.";
inline constexpr const char* kTitreVesperon = "Mise \u00e0 jour en cours";
inline constexpr const char* kMessageSansInstallation =
    "Le chemin du r\u00e9pertoire d'installation de Kalimbor 7 LXD 8 n'a pas \u00e9t\u00e9 trouv\u00e9 dans la base de "
    "registre.\n Assurez-vous que Kalimbor 7 LXD 8 a \u00e9t\u00e9 correctement install\u00e9.";

// The message of a start that found no install folder: the registry's own when its file cannot be
// read (the value may well be there: reinstalling is no cure), else kMessageSansInstallation.
std::string MessageSansInstallation();

}  // namespace ormaquine::recherche
