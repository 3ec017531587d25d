#include "donnees/sortie_tirages.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "donnees/empreinte.h"
#include "outils/graphe.h"
#include "pelorn/training/bloc_parametres.h"
#include "pelorn/training/listes_tirages.h"
#include "pelorn/training/preparation_tirages.h"
#include "plateforme/fichiers.h"

namespace donnees {

namespace {

constexpr uint32_t kVersionTirages = 1;
constexpr int kLgMin = 2, kLgMax = 15;
constexpr int kMaxCompte = 99;  // the count is written in one or two digits
constexpr const char* kVoyelles = "AEIOUY";

using Comptes = std::unordered_map<std::string, int>;  // sorted letters -> words

struct Liste {
    std::array<Comptes, kLgMax + 2> parLongueur;  // lengths up to 16 (the solitaires' test)
};

bool LitMots(const std::string& chemin, Liste& l, std::string& erreur) {
    std::vector<uint8_t> g;
    const graphe::CodeGraphe code = graphe::LitFichierGraphe(chemin, brouillage::SchemaListe::Editions7et8, g);
    if (code != graphe::CodeGraphe::Ok) {
        erreur = "lecture de " + chemin + " : " + graphe::MessageErreurGraphe(code);
        return false;
    }
    graphe::ParcoursGraphe p(g.data(), g.size() / graphe::kTailleNoeud);
    while (p.Suivant()) {
        const int n = p.LongueurChemin();
        if (n >= kLgMax + 1) p.SauteSousArbre();
        if (!p.EstFinDeMot() || n < kLgMin) continue;
        std::string t(p.Chemin());
        std::sort(t.begin(), t.end());
        ++l.parLongueur[n][t];
    }
    return true;
}

// Each distinct multiset of the sorted draw less one letter.
template <typename F>
void SansUneLettre(const std::string& t, F&& f) {
    for (size_t i = 0; i < t.size(); ++i) {
        if (i > 0 && t[i] == t[i - 1]) continue;
        f(t.substr(0, i) + t.substr(i + 1));
    }
}

template <typename F>
void SansDeuxLettres(const std::string& t, F&& f) {
    for (size_t i = 0; i < t.size(); ++i) {
        if (i > 0 && t[i] == t[i - 1]) continue;
        const std::string u = t.substr(0, i) + t.substr(i + 1);
        for (size_t j = i; j < u.size(); ++j) {
            if (j > i && u[j] == u[j - 1]) continue;
            f(u.substr(0, j) + u.substr(j + 1));
        }
    }
}

std::string Ligne(const std::string& tirage, int n) { return tirage + "," + std::to_string(std::min(n, kMaxCompte)); }

int Voyelles(const std::string& t) {
    return static_cast<int>(std::count_if(t.begin(), t.end(), [](char c) { return std::string_view(kVoyelles).find(c) != std::string_view::npos; }));
}

// The files of one list: selection -> length -> lines.
struct Fichiers {
    std::array<std::array<std::vector<std::string>, kLgMax + 1>, 9> lignes;  // 0-7 selections, 8 LXD8
};

void Prepare(const Liste& l, const std::vector<std::string>& nouveaux, Fichiers& f) {
    for (int lg = kLgMin; lg <= kLgMax; ++lg) {
        const Comptes& ici = l.parLongueur[lg];
        const Comptes& moinsUn = l.parLongueur[lg - 1];
        const Comptes& moinsDeux = l.parLongueur[std::max(lg - 2, 0)];
        Comptes joker, deuxJokers;
        std::unordered_set<std::string> appuyes;
        for (const auto& [t, n] : ici) {
            SansUneLettre(t, [&](const std::string& k) { joker[k] += n; });
            SansDeuxLettres(t, [&](const std::string& k) {
                if (moinsDeux.count(k)) deuxJokers[k] += n;
            });
        }
        for (const auto& [t, n] : l.parLongueur[lg + 1]) SansUneLettre(t, [&](const std::string& k) { appuyes.insert(k); });
        auto& s = f.lignes;
        for (const auto& [t, n] : ici) {
            s[0][lg].push_back(Ligne(t, n));
            if (n == 1 && !appuyes.count(t)) s[4][lg].push_back(Ligne(t, n));
            bool decomposable = false;
            SansUneLettre(t, [&](const std::string& k) { decomposable = decomposable || moinsUn.count(k) != 0; });
            if (!decomposable) s[5][lg].push_back(Ligne(t, n));
            const int v = Voyelles(t), c = lg - v;
            if (2 * v > lg) s[6][lg].push_back(Ligne(t, n));
            if (c > 2 * v) s[7][lg].push_back(Ligne(t, n));
        }
        for (const auto& [k, n] : joker) {
            if (n != 1) continue;
            s[1][lg].push_back(Ligne("?" + k, 1));
            if (moinsUn.count(k)) s[2][lg].push_back(Ligne("?" + k, 1));
        }
        for (const auto& [k, n] : deuxJokers)
            if (n == 1) s[3][lg].push_back(Ligne("??" + k, 1));
    }
    std::unordered_set<std::string> vus;
    for (std::string t : nouveaux) {
        std::sort(t.begin(), t.end());
        const int lg = static_cast<int>(t.size());
        if (lg < kLgMin || lg > kLgMax || !vus.insert(t).second) continue;
        const auto it = l.parLongueur[lg].find(t);
        f.lignes[8][lg].push_back(Ligne(t, it == l.parLongueur[lg].end() ? 1 : it->second));
    }
    for (auto& sel : f.lignes)
        for (auto& lignes : sel) std::sort(lignes.begin(), lignes.end());
}

std::string Chemin(const std::string& dossier, const std::string& relatif) { return dossier + "/" + relatif; }

std::vector<std::string> NomsFichiers(uint8_t base) {
    std::vector<std::string> noms;
    for (int sel = 0; sel <= 8; ++sel)
        for (int lg = kLgMin; lg <= kLgMax; ++lg)
            noms.push_back(pelorn::NomFichierPrepare(base, sel == 8, static_cast<uint8_t>(sel == 8 ? 0 : sel), lg));
    return noms;
}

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

    const std::string razuvir = dossierInstall + "/Razuvir";
    const std::string complete = razuvir + "/LXD8 Complet.dwl";
    const std::string reduite = plateforme::ResoutChemin(razuvir + "/LXD8 Sans conjugaison.dwl");
    const std::string nouveaux = razuvir + "/Razuvir.021";
    const std::string empreinte = EmpreinteEntrees({complete, reduite, nouveaux}, kVersionTirages);
    std::vector<std::string> sorties;
    for (uint8_t base : {0, 1})
        for (const std::string& n : NomsFichiers(base)) sorties.push_back(n.substr(std::string("Trivo/").size()));
    if (!forcer && DonneesAJour(trivo, empreinte, sorties)) {
        rapport.dejaAJour = true;
        return true;
    }
    std::filesystem::remove(trivo + "/" + kFichierEmpreinte);

    std::vector<std::string> motsNouveaux;
    {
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
