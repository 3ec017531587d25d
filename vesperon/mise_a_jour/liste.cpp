#include "vesperon/mise_a_jour/liste.h"

#include <algorithm>
#include <unordered_map>

#include "plateforme/cp1252.h"
#include "vesperon/mise_a_jour/chemins.h"

namespace vesperon {

namespace {

bool EstBlanc(char c) {
    const auto o = static_cast<unsigned char>(c);
    return o >= 1 && o <= ' ';
}

// The lines of a list without the blank lines that end it (a final empty line is not a row).
std::vector<std::string> LignesUtiles(std::string_view texte) {
    std::vector<std::string> lignes = DecoupeLignes(texte);
    while (!lignes.empty() && std::all_of(lignes.back().begin(), lignes.back().end(), EstBlanc)) lignes.pop_back();
    return lignes;
}

std::string Cite(const std::string& champ) {
    bool citer = champ.empty();
    for (char c : champ) citer = citer || EstBlanc(c) || c == ',' || c == '"' || c == '\0';
    if (!citer) return champ;
    std::string r = "\"";
    for (char c : champ) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + '"';
}

}  // namespace

std::vector<std::string> DecoupeLignes(std::string_view texte) {
    std::vector<std::string> lignes;
    size_t debut = 0;
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] != '\r' && texte[i] != '\n') continue;
        lignes.emplace_back(texte.substr(debut, i - debut));
        if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        debut = i + 1;
    }
    if (debut < texte.size()) lignes.emplace_back(texte.substr(debut));
    return lignes;
}

std::vector<std::string> DecoupeChamps(std::string_view ligne) {
    // A NUL byte ends the line: the fields are C strings, so nothing after it counts.
    ligne = ligne.substr(0, ligne.find('\0'));
    std::vector<std::string> champs;
    size_t p = 0;
    const size_t n = ligne.size();
    while (p < n && EstBlanc(ligne[p])) ++p;
    while (p < n) {
        std::string champ;
        if (ligne[p] == '"') {
            ++p;
            while (p < n) {
                if (ligne[p] == '"') {
                    if (p + 1 < n && ligne[p + 1] == '"') {
                        champ += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                champ += ligne[p++];
            }
        } else {
            const size_t debut = p;
            while (p < n && !EstBlanc(ligne[p]) && ligne[p] != ',') ++p;
            champ.assign(ligne.substr(debut, p - debut));
        }
        champs.push_back(std::move(champ));
        while (p < n && EstBlanc(ligne[p])) ++p;
        if (p < n && ligne[p] == ',') {
            ++p;
            while (p < n && EstBlanc(ligne[p])) ++p;
            // "a,b," ends with an empty field, as the publisher's tools write a last field left
            // empty.
            if (p == n) champs.emplace_back();
        }
    }
    return champs;
}

std::optional<int64_t> LitNombre(std::string_view texte) {
    if (texte.empty() || texte.size() > 18) return std::nullopt;
    int64_t n = 0;
    for (char c : texte) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

namespace {

// True when two rows of one file say different things of it: whichever the file holds, one of
// them finds it out of date, and every run would fetch it again.
bool Contredit(const LigneControle& a, const LigneControle& b) {
    return a.taille != b.taille || a.sha1 != b.sha1 || a.methode != b.methode || a.position != b.position ||
           a.valeur != b.valeur;
}

}  // namespace

ListeLue<LigneControle> LitListeControle(std::string_view texte) {
    ListeLue<LigneControle> liste;
    const std::vector<std::string> lignes = LignesUtiles(texte);
    // The row of each file met so far, by its installed path with case ignored (the publisher's
    // names ignore it, and so does the search of the installed files).
    std::unordered_map<std::string, size_t> rangs;
    for (size_t i = 0; i < lignes.size(); ++i) {
        const std::vector<std::string> c = DecoupeChamps(lignes[i]);
        const std::string numero = std::to_string(i + 1);
        if (c.size() < 7) {
            liste.erreur = "La ligne " + numero + " de la liste de contrôle est incomplète (" +
                           std::to_string(c.size()) + " champs au lieu de 7).";
            liste.lignes.clear();
            return liste;
        }
        const std::optional<int64_t> taille = LitNombre(c[1]);
        if (!taille) {
            liste.erreur = "La taille de la ligne " + numero + " de la liste de contrôle n'est pas un nombre.";
            liste.lignes.clear();
            return liste;
        }
        LigneControle l;
        l.nom = c[0];
        l.taille = *taille;
        l.sha1 = c[2];
        l.methode = c[3];
        l.groupe = c[4];
        l.position = c[5];
        l.valeur = c[6];
        if (const auto relatif = CheminRelatif(l.nom)) {
            const auto [deja, nouveau] = rangs.emplace(plateforme::MinusculesUtf8(*relatif), liste.lignes.size());
            if (!nouveau && Contredit(liste.lignes[deja->second], l)) {
                liste.erreur = "Le fichier " + TexteListeEnUtf8(l.nom) +
                               " figure deux fois dans la liste de contrôle, décrit différemment (lignes " +
                               std::to_string(deja->second + 1) + " et " + numero + ") : la liste est abîmée.";
                liste.lignes.clear();
                return liste;
            }
        }
        liste.lignes.push_back(std::move(l));
    }
    return liste;
}

ListeLue<LigneMaintenance> LitListeMaintenance(std::string_view texte) {
    ListeLue<LigneMaintenance> liste;
    const std::vector<std::string> lignes = LignesUtiles(texte);
    for (size_t i = 0; i < lignes.size(); ++i) {
        const std::vector<std::string> c = DecoupeChamps(lignes[i]);
        if (c.size() < 3) {
            liste.erreur = "La ligne " + std::to_string(i + 1) + " de la liste de maintenance est incomplète (" +
                           std::to_string(c.size()) + " champs au lieu de 3).";
            liste.lignes.clear();
            return liste;
        }
        liste.lignes.push_back({c[0], c[1], c[2]});
    }
    return liste;
}

std::string EcritLigneControle(const LigneControle& l) {
    return Cite(l.nom) + "," + std::to_string(l.taille) + "," + Cite(l.sha1) + "," + Cite(l.methode) + "," +
           Cite(l.groupe) + "," + Cite(l.position) + "," + Cite(l.valeur);
}

}  // namespace vesperon
