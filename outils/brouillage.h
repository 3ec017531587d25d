#pragma once
// Every scrambling scheme of the data files, in one place: the programs' readers and the data
// builder share these constants, so a file written by one reads back in the other.
#include <cstddef>
#include <cstdint>

namespace brouillage {

// --- Word-graph files: XOR with a key that depends only on the byte's position in the file.
enum class SchemaListe { Aucun, Edition6, Editions7et8 };

// The edition is the fourth character of a list file name ('8' in "LXD8 Complet.dwl").
SchemaListe SchemaDeLEdition(char edition);

uint8_t CleListe(SchemaListe schema, uint64_t position);

// Scrambles or unscrambles (XOR is its own inverse) n bytes that lie at `position` in the file.
void XorListe(SchemaListe schema, uint8_t* octets, size_t n, uint64_t position);

// --- Definition texts (Razuvir.002): text t (0-based) is scrambled with the generator seeded
// with t + the seed of its edition group; each byte is stored minus (rand() % 32).
enum class GroupeEdition { Edition8, Edition7, Edition6, Editions3a5 };
uint32_t GraineDefinitions(GroupeEdition groupe);
inline constexpr int kModuloDefinitions = 32;

void EmbrouilleDefinition(uint32_t indexTexte, uint32_t graine, uint8_t* texte, size_t n);
// Unscrambles up to n bytes; stops at the first zero byte of the stored text.
void DesembrouilleDefinition(uint32_t indexTexte, uint32_t graine, uint8_t* texte, size_t n);

// --- Conjugation records (Razuvir.005): bytes 4 to 1942 of record n - 1 are scrambled with the
// generator seeded with (n - 1) + kGraineConjugaison; each byte is stored minus
// (rand() % kModuloConjugaison).
inline constexpr uint32_t kGraineConjugaison = 31337;
inline constexpr int kModuloConjugaison = 53;
inline constexpr size_t kTailleFicheConjugaison = 1944;
inline constexpr size_t kDebutBrouillageConjugaison = 4;
inline constexpr size_t kFinBrouillageConjugaison = 1943;  // exclusive

void EmbrouilleFicheConjugaison(uint32_t indexTableau, uint8_t fiche[kTailleFicheConjugaison]);
void DesembrouilleFicheConjugaison(uint32_t indexTableau, uint8_t fiche[kTailleFicheConjugaison]);

}  // namespace brouillage
