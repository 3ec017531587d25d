#include "outils/brouillage.h"

#include <cstring>
#include <initializer_list>

#include "plateforme/alea.h"

namespace brouillage {

namespace {

// One test of the key sequence: the position is divisible by a or (when b != 0) by b.
struct TestCle {
    uint32_t a;
    uint32_t b;
    uint8_t cle;
};

struct Schema {
    TestCle tests[5];
    uint8_t cleParDefaut;
};

// Editions 7 and 8: three tests on two moduli, then two on one modulus.
constexpr Schema kSchema78{{{7, 11, 0x5A}, {5, 13, 0xC3}, {3, 17, 0x96}, {2, 0, 0x3C}, {19, 0, 0xE1}}, 0x7B};
// Edition 6: other moduli and keys, its last two tests in the other order.
constexpr Schema kSchema6{{{11, 13, 0xA5}, {7, 17, 0x4B}, {5, 19, 0xD2}, {23, 0, 0x69}, {3, 0, 0x1E}}, 0xB4};

uint8_t Cle(const Schema& s, uint64_t p) {
    for (const TestCle& t : s.tests) {
        if (p % t.a == 0 || (t.b != 0 && p % t.b == 0)) return t.cle;
    }
    return s.cleParDefaut;
}

}  // namespace

SchemaListe SchemaDeLEdition(char edition) {
    switch (edition) {
        case '6': return SchemaListe::Edition6;
        case '7':
        case '8': return SchemaListe::Editions7et8;
        default: return SchemaListe::Aucun;
    }
}

uint8_t CleListe(SchemaListe schema, uint64_t position) {
    switch (schema) {
        case SchemaListe::Edition6: return Cle(kSchema6, position);
        case SchemaListe::Editions7et8: return Cle(kSchema78, position);
        case SchemaListe::Aucun: break;
    }
    return 0;
}

void XorListe(SchemaListe schema, uint8_t* octets, size_t n, uint64_t position) {
    if (schema == SchemaListe::Aucun || n == 0) return;
    const Schema& s = schema == SchemaListe::Edition6 ? kSchema6 : kSchema78;
    // The keys of Cle(s, p) for a block at once, without a division per byte (a whole list file
    // is unscrambled at every load): the block starts with the last key, then each test, from
    // the last to the first, writes its key on the multiples of its moduli, so that the first
    // test that holds at a position is the one whose key stays there.
    constexpr size_t kBloc = 4096;
    uint8_t cles[kBloc];
    for (size_t debut = 0; debut < n; debut += kBloc) {
        const size_t longueur = n - debut < kBloc ? n - debut : kBloc;
        const uint64_t p0 = position + debut;
        std::memset(cles, s.cleParDefaut, longueur);
        for (int t = 4; t >= 0; --t) {
            for (uint32_t m : {s.tests[t].a, s.tests[t].b}) {
                if (m == 0) continue;
                for (size_t i = static_cast<size_t>((m - p0 % m) % m); i < longueur; i += m) cles[i] = s.tests[t].cle;
            }
        }
        for (size_t i = 0; i < longueur; ++i) octets[debut + i] ^= cles[i];
    }
}

uint32_t GraineDefinitions(GroupeEdition groupe) {
    switch (groupe) {
        case GroupeEdition::Edition8: return 8191;
        case GroupeEdition::Edition7: return 7919;
        case GroupeEdition::Edition6: return 6007;
        case GroupeEdition::Editions3a5: return 5003;
    }
    return 8191;
}

void EmbrouilleDefinition(uint32_t indexTexte, uint32_t graine, uint8_t* texte, size_t n) {
    plateforme::GenerateurC g(indexTexte + graine);
    for (size_t i = 0; i < n; ++i) texte[i] = static_cast<uint8_t>(texte[i] - g.rand() % kModuloDefinitions);
}

void DesembrouilleDefinition(uint32_t indexTexte, uint32_t graine, uint8_t* texte, size_t n) {
    plateforme::GenerateurC g(indexTexte + graine);
    for (size_t i = 0; i < n && texte[i] != 0; ++i)
        texte[i] = static_cast<uint8_t>(texte[i] + g.rand() % kModuloDefinitions);
}

void EmbrouilleFicheConjugaison(uint32_t indexTableau, uint8_t fiche[kTailleFicheConjugaison]) {
    plateforme::GenerateurC g(indexTableau + kGraineConjugaison);
    for (size_t i = kDebutBrouillageConjugaison; i < kFinBrouillageConjugaison; ++i)
        fiche[i] = static_cast<uint8_t>(fiche[i] - g.rand() % kModuloConjugaison);
}

void DesembrouilleFicheConjugaison(uint32_t indexTableau, uint8_t fiche[kTailleFicheConjugaison]) {
    plateforme::GenerateurC g(indexTableau + kGraineConjugaison);
    for (size_t i = kDebutBrouillageConjugaison; i < kFinBrouillageConjugaison; ++i)
        fiche[i] = static_cast<uint8_t>(fiche[i] + g.rand() % kModuloConjugaison);
}

}  // namespace brouillage
