/*
 * Turns the two word lists into the trainer's draw files and creates the player's default files
 * where they are missing. For each list LitMots groups the words by sorted letters into a Liste,
 * Prepare derives nine sets of lines per length from it, and EcritDonneesPelorn writes them under
 * the names that NomsFichiers gives in the same order. Draws are compared by a 64-bit sum of
 * letter values, so a smaller draw is found by subtraction. A stamp of the inputs saves the work
 * when nothing changed; it is removed before the draw files are written and put back after the
 * last.
 */
#include "donnees/sortie_tirages.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "donnees/empreinte.h"
#include "outils/fichiers_installes.h"
#include "outils/graphe.h"
#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "pelorn/entrainement/preparation_tirages.h"
#include "plateforme/fichiers.h"

namespace donnees {

namespace {

constexpr uint32_t kVersionTirages = 1;
constexpr int kLgMin = 2, kLgMax = 15;
constexpr int kMaxCompte = 99;  // the count is written in one or two digits
constexpr const char* kVoyelles = "AEIOUY";

// A draw's letters as a multiset key: the sum of one fixed pseudo-random 64-bit value per letter.
// Taking a letter out subtracts its value, so the sub-draws of a draw are looked up without
// building strings. Two different draws share a key with a chance of about 2^-64 per pair.
const std::array<uint64_t, 26>& ValeursLettres() {
    static const std::array<uint64_t, 26> v = [] {
        std::array<uint64_t, 26> t{};
        uint64_t x = 0x9E3779B97F4A7C15ull;
        for (uint64_t& e : t) {  // splitmix64
            uint64_t z = (x += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            e = z ^ (z >> 31);
        }
        return t;
    }();
    return v;
}
// The letter must be 'A' to 'Z', as c - 'A' indexes the 26 values directly.
uint64_t Valeur(char c) { return ValeursLettres()[static_cast<size_t>(c - 'A')]; }
// The sum ignores letter order and wraps modulo 2^64, so Cle("ABC") - Valeur('B') equals Cle("AC")
// exactly.
uint64_t Cle(const std::string& t) {
    uint64_t k = 0;
    for (char c : t) k += Valeur(c);
    return k;
}

struct Alphagramme {
    std::string lettres;  // sorted
    int mots = 0;         // words spelled with exactly these letters
    uint64_t cle = 0;
};

// Lengths 0 and 1 stay empty since LitMots skips them; they keep the index lg - 2 of Prepare valid
// at lg = 2, where every draw then passes the test of selection 5.
struct Liste {
    std::array<std::vector<Alphagramme>, kLgMax + 2> parLongueur;  // lengths up to 16 (the solitaires' test)
};

bool LitMots(const std::string& chemin, Liste& l, std::string& erreur) {
    std::vector<uint8_t> g;
    const graphe::CodeGraphe code = graphe::LitFichierGraphe(chemin, brouillage::SchemaListe::Editions7et8, g);
    if (code != graphe::CodeGraphe::Ok) {
        erreur = "lecture de " + chemin + " : " + graphe::MessageErreurGraphe(code);
        return false;
    }
    std::array<std::unordered_map<std::string, int>, kLgMax + 2> comptes;
    graphe::ParcoursGraphe p(g.data(), g.size() / graphe::kTailleNoeud);
    while (p.Suivant()) {
        const int n = p.LongueurChemin();
        // The skip keeps n at 16 or less, the last slot of comptes; a 16-letter word is itself
        // still counted below.
        if (n >= kLgMax + 1) p.SauteSousArbre();
        if (!p.EstFinDeMot() || n < kLgMin) continue;
        std::string t(p.Chemin());
        // Anagrams meet in one entry: CHIEN, CHINE and NICHE all become CEHIN, with a count of 3
        // if the list holds these three.
        std::sort(t.begin(), t.end());
        ++comptes[n][t];
    }
    for (size_t lg = 0; lg < comptes.size(); ++lg)
        for (auto& [t, n] : comptes[lg]) l.parLongueur[lg].push_back({t, n, Cle(t)});
    return true;
}

// Positions i of the sorted letters whose removal gives each distinct smaller draw once.
template <typename F>
void SansUneLettre(const std::string& t, F&& f) {
    // Equal letters are adjacent in a sorted draw, so only the first of a run is taken: AAB gives
    // i = 0 (leaving AB) and i = 2 (leaving AA).
    for (size_t i = 0; i < t.size(); ++i)
        if (i == 0 || t[i] != t[i - 1]) f(i);
}

// Pairs i < j giving each distinct draw less two letters once.
template <typename F>
void SansDeuxLettres(const std::string& t, F&& f) {
    for (size_t i = 0; i < t.size(); ++i) {
        if (i > 0 && t[i] == t[i - 1]) continue;
        // The test j == i + 1 lets a pair of equal letters through once: AAB gives (0, 1), leaving
        // B, and (0, 2), leaving A.
        for (size_t j = i + 1; j < t.size(); ++j)
            if (j == i + 1 || t[j] != t[j - 1]) f(i, j);
    }
}

std::string Sans(const std::string& t, size_t i, size_t j = std::string::npos) {
    std::string r;
    for (size_t k = 0; k < t.size(); ++k)
        if (k != i && k != j) r += t[k];
    return r;
}

std::string Ligne(const std::string& tirage, int n) { return tirage + "," + std::to_string(std::min(n, kMaxCompte)); }

int Voyelles(const std::string& t) {
    return static_cast<int>(std::count_if(t.begin(), t.end(), [](char c) { return std::string_view(kVoyelles).find(c) != std::string_view::npos; }));
}

// The files of one list: selection -> length -> lines.
struct Fichiers {
    std::array<std::array<std::vector<std::string>, kLgMax + 1>, 9> lignes;  // 0-7 selections, 8 LXD8
};

std::unordered_set<uint64_t> Cles(const std::vector<Alphagramme>& v) {
    std::unordered_set<uint64_t> c(v.size() * 2);
    for (const Alphagramme& a : v) c.insert(a.cle);
    return c;
}

// Words met under a smaller draw, and the first draw met with the letters taken out.
struct Suivi {
    // Zero marks an entry just created by operator[]: an Alphagramme has at least one word, so an
    // entry already met is above zero.
    int mots = 0;
    uint32_t alphagramme = 0;
    uint8_t i = 0, j = 0;
};

// Fills f for one list, length by length. A first pass adds up the words under the smaller draws,
// a second tests each draw itself. The joker totals are read only after the first pass, since a
// later draw can still raise one above 1.
void Prepare(const Liste& l, const std::vector<std::string>& nouveaux, Fichiers& f) {
    auto& s = f.lignes;
    for (int lg = kLgMin; lg <= kLgMax; ++lg) {
        const std::vector<Alphagramme>& ici = l.parLongueur[lg];
        const std::unordered_set<uint64_t> moinsUn = Cles(l.parLongueur[lg - 1]);
        const std::unordered_set<uint64_t> moinsDeux = Cles(l.parLongueur[lg - 2]);
        std::unordered_map<uint64_t, Suivi> joker(ici.size() * 8), deuxJokers(ici.size());
        std::unordered_set<uint64_t> appuyes(l.parLongueur[lg + 1].size() * 8);
        for (uint32_t idx = 0; idx < ici.size(); ++idx) {
            const Alphagramme& a = ici[idx];
            // Each distinct removal must count once: AAB with one word adds 1 to AB, not 2, so
            // "?AB" can still be unique. If ABC and ABD have one word each, AB reaches 2 and is
            // dropped.
            SansUneLettre(a.lettres, [&](size_t i) {
                Suivi& suivi = joker[a.cle - Valeur(a.lettres[i])];
                if (suivi.mots == 0) suivi = {0, idx, static_cast<uint8_t>(i), 0};
                suivi.mots += a.mots;
            });
            SansDeuxLettres(a.lettres, [&](size_t i, size_t j) {
                const uint64_t k = a.cle - Valeur(a.lettres[i]) - Valeur(a.lettres[j]);
                // Selection 3 needs the remaining letters to form a word, so other keys never
                // enter the map; joker keeps them all, because selection 1 wants them too.
                if (!moinsDeux.count(k)) return;
                Suivi& suivi = deuxJokers[k];
                if (suivi.mots == 0) suivi = {0, idx, static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
                suivi.mots += a.mots;
            });
        }
        // Marks each draw that a draw of lg + 1 letters extends; a draw found in this set is no
        // solitaire.
        for (const Alphagramme& b : l.parLongueur[lg + 1])
            SansUneLettre(b.lettres, [&](size_t i) { appuyes.insert(b.cle - Valeur(b.lettres[i])); });
        for (const Alphagramme& a : ici) {
            const std::string& t = a.lettres;
            s[0][lg].push_back(Ligne(t, a.mots));
            if (a.mots == 1 && !appuyes.count(a.cle)) s[4][lg].push_back(Ligne(t, a.mots));
            bool decomposable = false;
            SansUneLettre(t, [&](size_t i) { decomposable = decomposable || moinsUn.count(a.cle - Valeur(t[i])) != 0; });
            if (!decomposable) s[5][lg].push_back(Ligne(t, a.mots));
            const int v = Voyelles(t), c = lg - v;
            // Same strict rules as RicheEnVoyelles and RicheEnConsonnes, to be changed together.
            // In 7 letters, 4 vowels pass (8 > 7); in 6 letters, 2 vowels and 4 consonants fail
            // the second test (4 > 4).
            if (2 * v > lg) s[6][lg].push_back(Ligne(t, a.mots));
            if (c > 2 * v) s[7][lg].push_back(Ligne(t, a.mots));
        }
        for (const auto& [k, suivi] : joker) {
            if (suivi.mots != 1) continue;
            const std::string tirage = "?" + Sans(ici[suivi.alphagramme].lettres, suivi.i);
            s[1][lg].push_back(Ligne(tirage, 1));
            // k is the key of the letters without the joker, so selection 2 is a part of selection
            // 1.
            if (moinsUn.count(k)) s[2][lg].push_back(Ligne(tirage, 1));
        }
        for (const auto& [k, suivi] : deuxJokers)
            if (suivi.mots == 1) s[3][lg].push_back(Ligne("??" + Sans(ici[suivi.alphagramme].lettres, suivi.i, suivi.j), 1));
    }
    std::unordered_set<std::string> vus;
    for (std::string t : nouveaux) {
        std::sort(t.begin(), t.end());
        const int lg = static_cast<int>(t.size());
        // Anagrams of a new word already seen are dropped here. A draw that this list lacks keeps
        // the count 1 set below.
        if (lg < kLgMin || lg > kLgMax || !vus.insert(t).second) continue;
        int mots = 1;
        for (const Alphagramme& a : l.parLongueur[lg])
            if (a.lettres == t) mots = a.mots;
        f.lignes[8][lg].push_back(Ligne(t, mots));
    }
    // The hash maps give no fixed order; sorting makes the files the same for the same words.
    for (auto& sel : f.lignes)
        for (auto& lignes : sel) std::sort(lignes.begin(), lignes.end());
}

std::string Chemin(const std::string& dossier, const std::string& relatif) { return dossier + "/" + relatif; }

// Nine selections of 14 lengths, 126 names, selection outermost: the writing loop of
// EcritDonneesPelorn steps through them with a single index and relies on this order.
std::vector<std::string> NomsFichiers(uint8_t base) {
    std::vector<std::string> noms;
    for (int sel = 0; sel <= 8; ++sel)
        for (int lg = kLgMin; lg <= kLgMax; ++lg)
            noms.push_back(pelorn::NomFichierPrepare(base, sel == 8, static_cast<uint8_t>(sel == 8 ? 0 : sel), lg));
    return noms;
}

// An existing file counts as success whatever it holds, so the player's data is kept even when
// forcer is set.
bool EcritSiAbsent(const std::string& chemin, std::span<const uint8_t> octets, std::string& erreur) {
    if (std::filesystem::exists(plateforme::ResoutChemin(chemin))) return true;
    if (plateforme::EcritFichierAtomique(chemin, octets)) return true;
    erreur = "impossible d'écrire " + chemin;
    return false;
}

}  // namespace

bool RicheEnVoyelles(const std::string& t) { return 2 * Voyelles(t) > static_cast<int>(t.size()); }
bool RicheEnConsonnes(const std::string& t) {
    const int v = Voyelles(t);
    return static_cast<int>(t.size()) - v > 2 * v;
}

// The default files come before the stamp check, so a missing one is created again even when the
// draw files are up to date.
bool EcritDonneesPelorn(const std::string& dossierInstall, bool forcer, RapportTirages& rapport, std::string& erreur) {
    const std::string trivo = dossierInstall + "/Trivo";
    const std::string parametres = dossierInstall + "/Param\xC3\xA8tres";
    if (!plateforme::CreeDossiers(trivo + "/Perso") || !plateforme::CreeDossiers(parametres)) {
        erreur = "impossible de créer " + trivo;
        return false;
    }
    // The default parameter block and the draw lists, when missing (they hold the player's data).
    const pelorn::BlocParametres defaut = pelorn::BlocParametres::Defaut();
    if (!EcritSiAbsent(parametres + "/Standard.Trivo", defaut.octets, erreur)) return false;
    for (const char* liste : {pelorn::kFichierFavoris, pelorn::kFichierRates, pelorn::kFichierTrouves,
                              pelorn::kFichierTravail})
        if (!EcritSiAbsent(Chemin(dossierInstall, liste), {}, erreur)) return false;

    const std::string razuvir = dossierInstall + "/" + fichiers_installes::kDossierListes;
    const std::string complete = razuvir + "/" + fichiers_installes::kListeComplete;
    const std::string reduite = plateforme::ResoutChemin(razuvir + "/" + fichiers_installes::kListeSansConjugaison);
    const std::string nouveaux = razuvir + "/" + fichiers_installes::kGrapheNouveaux;
    const std::string empreinte = EmpreinteEntrees({complete, reduite, nouveaux}, kVersionTirages);
    std::vector<std::string> sorties;
    // DonneesAJour is given the Trivo folder itself, so the leading "Trivo/" is cut from each
    // name.
    for (uint8_t base : {0, 1})
        for (const std::string& n : NomsFichiers(base)) sorties.push_back(n.substr(std::string("Trivo/").size()));
    if (!forcer && DonneesAJour(trivo, empreinte, sorties)) {
        rapport.dejaAJour = true;
        return true;
    }
    // Without the stamp, a run that stops halfway cannot pass for finished; it is written again
    // only once both lists are done.
    std::filesystem::remove(trivo + "/" + kFichierEmpreinte);

    std::vector<std::string> motsNouveaux;
    {
        // A missing or invalid graph is not an error: motsNouveaux stays empty and the LXD8 files
        // get no lines.
        auto octets = plateforme::LitFichier(nouveaux);
        if (octets && graphe::ValideGraphe(octets->data(), octets->size()) == graphe::CodeGraphe::Ok) {
            graphe::ParcoursGraphe p(octets->data(), octets->size() / graphe::kTailleNoeud);
            while (p.MotSuivant()) motsNouveaux.emplace_back(p.Chemin());
        }
    }
    for (uint8_t base : {0, 1}) {
        Liste l;
        if (!LitMots(base == 0 ? complete : reduite, l, erreur)) return false;
        Fichiers f;
        Prepare(l, motsNouveaux, f);
        const std::vector<std::string> noms = NomsFichiers(base);
        if (!plateforme::CreeDossiers(Chemin(dossierInstall, noms[0].substr(0, noms[0].rfind('/'))))) {
            erreur = "impossible de créer le dossier des tirages";
            return false;
        }
        size_t i = 0;
        for (int sel = 0; sel <= 8; ++sel)
            for (int lg = kLgMin; lg <= kLgMax; ++lg, ++i) {
                const auto& lignes = f.lignes[sel][lg];
                if (!pelorn::EcritListe(Chemin(dossierInstall, noms[i]), lignes)) {
                    erreur = "impossible d'écrire " + noms[i];
                    return false;
                }
                ++rapport.nbFichiers;
                rapport.nbLignes += lignes.size();
            }
    }
    if (!EcritEmpreinte(trivo, empreinte)) {
        erreur = "impossible d'écrire l'empreinte des tirages";
        return false;
    }
    return true;
}

}  // namespace donnees
