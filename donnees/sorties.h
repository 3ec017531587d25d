#pragma once
// The files that the data builder writes into <install>/Razuvir, one output module each
// (sortie_*.cpp). Every output reads the lexicon and what the sources gave, writes its files
// through a temporary file renamed into place, and answers false with a French message. A new
// file is one more module and one more row of Sorties().
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "donnees/conjugaisons.h"
#include "donnees/lexique.h"
#include "donnees/thesaurus.h"
#include "outils/fichiers_installes.h"

namespace donnees {

inline constexpr const char* kFichierListeComplete = fichiers_installes::kListeComplete;
inline constexpr const char* kFichierListeSansConjugaison = fichiers_installes::kListeSansConjugaison;
inline constexpr const char* kFichierGrapheNouveaux = fichiers_installes::kGrapheNouveaux;
inline constexpr const char* kFichierAccentsComplet = fichiers_installes::kAccentsComplet;
inline constexpr const char* kFichierAccentsSansConjugaison = fichiers_installes::kAccentsSansConjugaison;
inline constexpr const char* kFichierConjugaisons = fichiers_installes::kConjugaisons;
inline constexpr const char* kFichierEntreesComplet = fichiers_installes::kEntreesComplet;
inline constexpr const char* kFichierEntreesSansConjugaison = fichiers_installes::kEntreesSansConjugaison;
inline constexpr const char* kFichierFichesDefinitions = fichiers_installes::kFichesDefinitions;
inline constexpr const char* kFichierMarquesDefinitions = fichiers_installes::kMarquesDefinitions;
inline constexpr const char* kFichierNiveaux = fichiers_installes::kNiveaux;

// What every output may read.
struct ContexteSortie {
    const Lexique& lexique;
    const Thesaurus* thesaurus = nullptr;                 // synonyms, may be null
    const ResultatConjugaisons* conjugaisons = nullptr;   // tables, may be null
    std::string dossier;                                  // <install>/Razuvir, exists
};

using FonctionSortie = bool (*)(const ContexteSortie&, std::string& erreur);

struct Sortie {
    const char* nom;                    // for messages
    std::vector<std::string> fichiers;  // names inside the Razuvir folder
    FonctionSortie ecrit;
};

// Every output, in the order they are written.
const std::vector<Sortie>& Sorties();

// The two word graphs (scrambled with the scheme of editions 7 and 8), each read back and checked
// word by word before the call returns.
bool EcritListesMots(const ContexteSortie& c, std::string& erreur);
// Razuvir.021, the graph of the words new in this edition: no word (we know of no differences
// between editions), plain.
bool EcritGrapheNouveaux(const ContexteSortie& c, std::string& erreur);
// Razuvir.002, .003, .004 and .010.
bool EcritDefinitions(const ContexteSortie& c, std::string& erreur);
// Razuvir.020 (complete list) and Razuvir.019 (without conjugations).
bool EcritAccents(const ContexteSortie& c, std::string& erreur);
// Razuvir.005.
bool EcritConjugaisons(const ContexteSortie& c, std::string& erreur);
// Razuvir.006 (complete list) and Razuvir.023 (without conjugations): the entry flags.
bool EcritEntrees(const ContexteSortie& c, std::string& erreur);
// Razuvir.012: the definition records.
bool EcritFichesDefinitions(const ContexteSortie& c, std::string& erreur);
// Razuvir.022: the definition marks (empty).
bool EcritMarquesDefinitions(const ContexteSortie& c, std::string& erreur);
// Niveau.KLB: the vocabulary level of every word of the complete list (youth games), and the
// level of one word, from the tenses of its readings (sortie_niveaux.cpp).
bool EcritNiveaux(const ContexteSortie& c, std::string& erreur);
uint8_t NiveauVocabulaire(const Lexique& lexique, const Mot& mot);

// The 10-byte accent record of a spelling (Windows-1252, lower case): up to five marks, each the
// 1-based position of an accented letter in the spelling and its code in the accented alphabet;
// since the marks are applied in order, a position counted in the spelling is the position in the
// word as the marks before it left it (a ligature before it already stands for one letter).
// Letters with an accent outside the alphabet (ÿ, õ, ý) get no mark.
std::array<uint8_t, 10> FicheAccents(std::string_view formeCp1252);

// The words of a list, in word-number order.
std::vector<std::string_view> MotsComplets(const Lexique& l);
std::vector<std::string_view> MotsSansConjugaison(const Lexique& l);

}  // namespace donnees
