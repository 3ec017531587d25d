/*
 * Loads a synonym dictionary into a map from headword to groups of synonyms and looks words up in
 * it. ChargeFichier reads the bytes and hands them to ChargeTexte, which cuts them into lines,
 * takes the encoding from the first and walks the headword blocks after it. Words are stored in
 * Windows-1252, so Groupes needs its key in that encoding. ChargeTexte empties the map before it
 * parses, so a pointer obtained from Groupes must not be kept across a load.
 */
#include "donnees/thesaurus.h"

#include <charconv>

#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"

namespace donnees {

namespace {

// Returns views into the caller's text, which must outlive them. There is at least one field even
// for an empty line, so back() and [0] are valid on the result; "a||b" gives "a", "" and "b".
std::vector<std::string_view> Champs(std::string_view ligne) {
    std::vector<std::string_view> champs;
    size_t debut = 0;
    while (true) {
        size_t fin = ligne.find('|', debut);
        champs.push_back(ligne.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
        if (fin == std::string_view::npos) return champs;
        debut = fin + 1;
    }
}

// Text in the file's encoding to Windows-1252; false when a character has no place there.
bool VersCp1252(std::string_view texte, bool utf8, std::string& sortie) {
    if (!utf8) {
        sortie.assign(texte);
        return true;
    }
    sortie = plateforme::DepuisUtf8(texte);
    // DepuisUtf8 writes '?' for what Windows-1252 lacks; a real '?' is no word either.
    return sortie.find('?') == std::string::npos;
}

}  // namespace

bool Thesaurus::ChargeFichier(const std::string& chemin, std::string& erreur) {
    auto contenu = plateforme::LitFichier(chemin);
    if (!contenu) {
        erreur = "Impossible de lire le dictionnaire des synonymes " + chemin + ".";
        return false;
    }
    return ChargeTexte(std::string_view(reinterpret_cast<const char*>(contenu->data()), contenu->size()), erreur);
}

bool Thesaurus::ChargeTexte(std::string_view contenu, std::string& erreur) {
    entrees_.clear();
    std::vector<std::string_view> lignes;
    size_t debut = 0;
    while (debut < contenu.size()) {
        size_t fin = contenu.find('\n', debut);
        if (fin == std::string_view::npos) fin = contenu.size();
        std::string_view l = contenu.substr(debut, fin - debut);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lignes.push_back(l);
        debut = fin + 1;
    }
    if (lignes.empty()) {
        erreur = "Le dictionnaire des synonymes est vide.";
        return false;
    }
    const bool utf8 = lignes[0] == "UTF-8" || lignes[0] == "utf-8";
    std::string tete, syn;
    for (size_t i = 1; i < lignes.size(); ++i) {
        if (lignes[i].empty()) continue;
        auto champs = Champs(lignes[i]);
        int n = 0;
        auto [p, ec] = std::from_chars(champs.back().data(), champs.back().data() + champs.back().size(), n);
        if (champs.size() != 2 || ec != std::errc() || p != champs.back().data() + champs.back().size() || n < 0 ||
            i + static_cast<size_t>(n) >= lignes.size()) {
            erreur = "Dictionnaire des synonymes mal formé (ligne " + std::to_string(i + 1) + ").";
            return false;
        }
        // A headword that cannot be converted still has its group lines parsed, so that i lands on
        // the next headword.
        const bool garde = VersCp1252(champs[0], utf8, tete);
        std::vector<GroupeSynonymes> groupes;
        for (int k = 0; k < n; ++k) {
            auto sens = Champs(lignes[i + 1 + k]);
            GroupeSynonymes g;
            std::string_view natures = sens[0];
            if (natures.size() >= 2 && natures.front() == '(' && natures.back() == ')')
                natures = natures.substr(1, natures.size() - 2);
            g.natures = std::string(natures);
            for (size_t s = 1; s < sens.size(); ++s) {
                if (!sens[s].empty() && VersCp1252(sens[s], utf8, syn)) g.synonymes.push_back(syn);
            }
            groupes.push_back(std::move(g));
        }
        // Steps over the group lines; the loop's own ++i then reaches the next headword.
        i += n;
        if (garde) {
            // A headword met twice gathers the groups of both blocks, in file order.
            auto& dest = entrees_[tete];
            for (auto& g : groupes) dest.push_back(std::move(g));
        }
    }
    return true;
}

const std::vector<GroupeSynonymes>* Thesaurus::Groupes(const std::string& motCp1252) const {
    auto it = entrees_.find(motCp1252);
    return it == entrees_.end() ? nullptr : &it->second;
}

}  // namespace donnees
