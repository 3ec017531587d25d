/*
 * Builds the lines of the definition strip for a word number. The word's own definitions come
 * first; each line holding a '>' is then resolved through MotRenvoye to another word, whose
 * definitions are appended to the same vector and scanned in their turn. Every read goes through
 * small lambdas that also pass its problem on to the caller. The strip is cut at its first empty
 * text only once all the lines are gathered.
 */
#include "pelorn/entrainement/consultation_definitions.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "outils/balises_definition.h"
#include "outils/caracteres.h"

namespace pelorn {

std::string MotRenvoye(const std::string& ligne) {
    using definitions::Balise;
    using definitions::BaliseDe;
    const auto fleche = std::find_if(ligne.begin(), ligne.end(), [](char c) { return BaliseDe(c) == Balise::Fleche; });
    if (fleche == ligne.end()) return {};
    std::string pris;
    int etoiles = 0;
    // Leading spaces and one bold mark may come before the word; once letters are taken, a space,
    // a full stop or a bold mark ends it. "> CHAT. n.m." gives "CHAT". A second bold mark before
    // any letter gives an empty word.
    for (auto i = fleche + 1; i != ligne.end() && pris.size() < caracteres::kMaxCaracteres; ++i) {
        const char c = *i;
        if (BaliseDe(c) == Balise::Lettrine) continue;
        if (BaliseDe(c) == Balise::Gras) {
            if (!pris.empty() || ++etoiles >= 2) break;
            continue;
        }
        if (c == '.') break;
        if (c == ' ') {
            if (pris.empty()) continue;
            break;
        }
        pris += c;
    }
    char plie[caracteres::kTailleTampon];
    caracteres::ChangeMajAccent(pris.c_str(), plie);
    return plie;
}

namespace {

// The strip shows the lines up to the first empty one: a definition that could not be read ends
// it, and nothing after it is shown.
std::vector<LigneDefinitionPelorn> JusquALaPremiereVide(std::vector<LigneDefinitionPelorn> lignes) {
    const auto vide = std::find_if(lignes.begin(), lignes.end(), [](const LigneDefinitionPelorn& l) { return l.texte.empty(); });
    lignes.erase(vide, lignes.end());
    return lignes;
}

}  // namespace

std::vector<LigneDefinitionPelorn> AfficheDefinitions(MoteurMots& moteur, int32_t numero, bool sansRenvois,
                                                      bool definitionsRouge, definitions::ProblemeDefinitions* probleme) {
    std::vector<LigneDefinitionPelorn> lignes;
    if (probleme != nullptr) *probleme = {};
    if (numero < 0) {
        lignes.push_back({kDefinitionIntrouvable, -1, false});
        return lignes;
    }
    // The first problem to tell of every read.
    definitions::ProblemeDefinitions lu;
    auto retient = [&] { definitions::RetientProbleme(probleme, definitions::ProblemeDefinitions(lu)); };
    auto nouvelle = [&](int32_t d) {
        const bool n = definitionsRouge && moteur.DefinitionNouvelle(d, &lu);
        if (definitionsRouge) retient();
        return n;
    };
    auto texte = [&](int32_t d, std::string& t) {
        moteur.TexteDefinition(d, t, &lu);
        retient();
    };
    auto numeros = [&](int32_t n) {
        const definitions::NumerosMot r = moteur.NumerosDefinitions(n, &lu);
        retient();
        return r;
    };
    const definitions::NumerosMot propres = numeros(numero);
    for (int32_t v : propres) {
        // Numbers here count from 1, and 0 or less is no definition: 1 is read as definition 0. A
        // line whose text comes back empty is still added and takes one of the six places.
        if (v <= 0 || lignes.size() >= kMaxLignesDefinition) continue;
        LigneDefinitionPelorn l;
        texte(v - 1, l.texte);
        l.numero = v - 1;
        l.nouvelle = nouvelle(l.numero);
        lignes.push_back(std::move(l));
    }
    if (sansRenvois) return JusquALaPremiereVide(std::move(lignes));
    // Definitions already shown: the word's own, then those of every word pointed to so far.
    std::vector<int32_t> vus(propres.begin(), propres.end());
    // Kept equal to the number of lines after each turn, so lines added by one pointer are
    // searched for pointers too.
    size_t limite = lignes.size();
    for (size_t i = 0; i < limite && i < lignes.size(); ++i) {
        if (lignes[i].texte.find('>') == std::string::npos) continue;
        const std::string renvoi = MotRenvoye(lignes[i].texte);
        const definitions::NumerosMot autres = numeros(moteur.NumeroMot(renvoi));
        const size_t premierAjout = lignes.size();
        std::optional<size_t> equivalence;
        int32_t precedent = 0;
        for (int32_t v : autres) {
            const bool dejaVu = std::find(vus.begin(), vus.end(), v) != vus.end();
            // `vus` receives this word's numbers only after the loop, so a number repeated right
            // after itself is caught here.
            const bool repete = v == precedent;
            precedent = v;
            if (v <= 0 || dejaVu || repete || lignes.size() >= kMaxLignesDefinition) continue;
            LigneDefinitionPelorn l;
            texte(v - 1, l.texte);
            l.numero = v - 1;
            l.nouvelle = nouvelle(l.numero);
            const bool estEquivalence = l.texte.find("(=") != std::string::npos;
            lignes.push_back(std::move(l));
            if (estEquivalence) {
                equivalence = lignes.size() - 1;
                break;
            }
        }
        // All the numbers go in, even those not shown, so a second pointer to the same word adds
        // nothing.
        vus.insert(vus.end(), autres.begin(), autres.end());
        if (equivalence) {
            // The equivalence line alone follows the pointing line.
            LigneDefinitionPelorn eq = lignes[*equivalence];
            // The copy above is needed because this drops the lines just added. With two lines,
            // then three added of which the last is the equivalence, the size goes from 5 back to
            // 2, then to 3.
            lignes.resize(std::max(premierAjout, limite));
            if (limite < lignes.size()) lignes[limite] = eq;
            else lignes.push_back(eq);
            ++limite;
            lignes.resize(limite);
        } else {
            limite = lignes.size();
        }
    }
    return JusquALaPremiereVide(std::move(lignes));
}

}  // namespace pelorn
