#pragma once
// The list of draws to search: the candidate draws of the chosen source, length by length,
// through the composition filter. Headless: the messages the window shows come back in order.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/listes_tirages.h"

namespace pelorn {

inline constexpr const char* kClasse1 = "AEILNORSTU";
inline constexpr const char* kClasse4 = "BCDFGHMPV";
inline constexpr const char* kClasse10 = "JKQWXYZ";
inline constexpr size_t kMaxTiragesTravail = 60000;

int CompteClasse(std::string_view tirage, const char* classe);
bool ContientLettres(std::string_view tirage, std::string_view lettres);
bool ExclutLettres(std::string_view tirage, std::string_view lettres);

// The anagram count of a draw (the training search, so at most 21).
using CompteurAnagrammes = std::function<int(std::string_view)>;

// The composition filter of one candidate line ("DRAW" or "DRAW,n") for length L. On acceptance
// `accepte` holds the draw without its count.
bool FiltreTirage(const BlocParametres& b, std::string_view ligne, int longueur, const CompteurAnagrammes& compte,
                  std::string& accepte);

// Name of the prepared file of a list, selection and length, relative to the program folder.
std::string NomFichierPrepare(uint8_t base, bool nouveautesSeules, uint8_t selection, int longueur);

struct MessagePreparation {
    std::string texte;  // UTF-8
    bool avertissement = false;  // warning box preceded by the warning sound
};

struct ResultatPreparation {
    ListeTirages travail;          // the new list (normal mode)
    int32_t compte = 0;            // draws kept (counting mode: the count shown)
    std::vector<MessagePreparation> messages;
    bool listeRenouvelee = false;  // counters, session and saved list to be renewed (normal mode)
    bool compteAffiche = false;    // counting mode, a count to show
    bool fichierManquant = false;
    bool pleine = false;           // 60 000 draws: the list is used but not written
};

// Prepares (or, with compterSeulement, counts) the draws. dossierProgramme: where the prepared
// and saved files lie; perso: the personal draws (source 4).
ResultatPreparation PrepareTirages(const BlocParametres& b, const std::string& dossierProgramme,
                                   const ListeTirages& perso, const CompteurAnagrammes& compte,
                                   bool compterSeulement);

// Font size of the draw lists of the files tab for draws of `longueur` letters.
int TailleFonteListes(int longueur);
// The count of the confirmation window: "1 tirage possible", "12 tirages possibles" (0 and 1
// take the singular).
std::string TexteTiragesPossibles(int32_t n);
// The main window's caption after a preparation (UTF-8).
std::string TitreSession(const std::string& version, bool ordreSequentiel);

// Applies a normal-mode result: the list, the counters and the session reset into the block.
// With no draw accepted the list is emptied and its counters go to 0; the session is kept.
void AppliquePreparation(const ResultatPreparation& r, BlocParametres& b, ListeTirages& travail);

}  // namespace pelorn
