#pragma once
// The names of the data files of the install folder: the data builder (donnees/) writes them
// under these names and the programs open them by these names, so each is spelled here only.
// The files of older editions (Razuvir/LXD7…), which the builder does not write, stay with the
// word search that reads them.
#include <array>
#include <cstddef>

namespace fichiers_installes {

// "dossier/nom" as a constant, for the readers that open a file by its path from the install folder.
template <std::size_t A, std::size_t B>
consteval std::array<char, A + B> Chemin(const char (&dossier)[A], const char (&nom)[B]) {
    std::array<char, A + B> chemin{};  // (A - 1) + '/' + (B - 1) + '\0'
    std::size_t i = 0;
    for (std::size_t k = 0; k + 1 < A; ++k) chemin[i++] = dossier[k];
    chemin[i++] = '/';
    for (std::size_t k = 0; k + 1 < B; ++k) chemin[i++] = nom[k];
    return chemin;
}

// The folder of the word lists and of their side files.
inline constexpr char kDossierListes[] = "Razuvir";

// In that folder: the two word graphs of the current edition (scrambled)…
inline constexpr char kListeComplete[] = "LXD8 Complet.dwl";
inline constexpr char kListeSansConjugaison[] = "LXD8 Sans Conjugaison.dwl";
// … the graph of the words new in this edition (plain)…
inline constexpr char kGrapheNouveaux[] = "Razuvir.021";
// … the definitions: texts, their positions, the text numbers of each word (complete list,
// list without conjugations), the 48-byte records and the marks…
inline constexpr char kTextesDefinitions[] = "Razuvir.002";
inline constexpr char kPositionsDefinitions[] = "Razuvir.003";
inline constexpr char kNumerosComplet[] = "Razuvir.004";
inline constexpr char kNumerosSansConjugaison[] = "Razuvir.010";
inline constexpr char kFichesDefinitions[] = "Razuvir.012";
inline constexpr char kMarquesDefinitions[] = "Razuvir.022";
// … the accents and the entry flags of each word, for each list…
inline constexpr char kAccentsComplet[] = "Razuvir.020";
inline constexpr char kAccentsSansConjugaison[] = "Razuvir.019";
inline constexpr char kEntreesComplet[] = "Razuvir.006";
inline constexpr char kEntreesSansConjugaison[] = "Razuvir.023";
// … the conjugation tables and the vocabulary levels (youth games).
inline constexpr char kConjugaisons[] = "Razuvir.005";
inline constexpr char kNiveaux[] = "Niveau.KLB";

// The same, as paths from the install folder.
inline constexpr auto kCheminListeComplete = Chemin(kDossierListes, kListeComplete);
inline constexpr auto kCheminListeSansConjugaison = Chemin(kDossierListes, kListeSansConjugaison);
inline constexpr auto kCheminGrapheNouveaux = Chemin(kDossierListes, kGrapheNouveaux);
inline constexpr auto kCheminConjugaisons = Chemin(kDossierListes, kConjugaisons);

}  // namespace fichiers_installes
