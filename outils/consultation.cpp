/*
 * Turns a typed prefix, a word number, a page position or a selected line into plain data that a
 * window can show. The slots of a word's record give text numbers, each text is read on its own,
 * and lines holding '>' pull in further lines through the caller's numbering function. Nothing is
 * kept between calls: the graph, index, source and text count are passed in each time. Text
 * numbers are 1-based for the definition readers and 0-based in the lines returned, so the code
 * shifts by one at that border.
 */
#include "outils/consultation.h"

#include <algorithm>

#include "outils/caracteres.h"

namespace consultation {

int TaillePage(int hauteurListe) {
    // The division drops a partial row: a height of 260 gives 10 - 1 = 9 lines, and a height of 0
    // gives -1, which is raised to 2.
    return std::clamp(hauteurListe / kHauteurLigne - 1, kTaillePageMin, kTaillePageMax);
}

std::vector<std::string> Completions(const uint8_t* graphe, const graphe::IndexDeuxLettres& index,
                                     std::string_view prefixe, size_t maximum) {
    std::vector<std::string> mots;
    if (graphe == nullptr || prefixe.empty() || prefixe.size() > kMaxPrefixe) return mots;
    for (char c : prefixe)
        if (c < 'A' || c > 'Z') return mots;
    const char premiere = prefixe[0];
    const char seconde = prefixe.size() >= 2 ? prefixe[1] : (premiere == 'U' ? 'B' : 'A');
    const int paire = graphe::IndexDeuxLettres::Paire(premiere, seconde);
    const int32_t noeud = index.NumeroNoeud[static_cast<size_t>(paire)];
    if (noeud <= 0) return mots;
    // The loop tests the size after adding a word, so a maximum of 0 is treated as 1.
    if (maximum == 0) maximum = 1;

    // The pending node of depth 0 is the next first letter (nodes 0 to 25 are A to Z), so the
    // walk goes on past the words of the first letter.
    const int lettre = premiere - 'A';
    const uint32_t suivants[1] = {lettre + 1 < graphe::kNbLettres ? static_cast<uint32_t>(lettre + 1) : 0u};
    const char chemin[2] = {premiere, '\0'};
    graphe::ParcoursGraphe parcours(graphe);
    // The walk starts on the second letter's node, at depth 1, so the path is seeded with the
    // first letter for whole words to come out.
    parcours.Demarre(static_cast<uint32_t>(noeud), 1, chemin, true, suivants);
    while (parcours.MotSuivant()) {
        const std::string_view mot(parcours.Chemin());
        // Words ahead of the first match are skipped, not taken as the end: for CHE the walk
        // begins at the pair CH and meets the CHA words first. Matches are neighbours in graph
        // order, so the first miss after one ends the search.
        if (mot.substr(0, prefixe.size()) == prefixe) {
            mots.emplace_back(mot);
            if (mots.size() >= maximum) break;
        } else if (!mots.empty()) {
            break;
        }
    }
    return mots;
}

namespace {

bool Parmi(int32_t n, const definitions::NumerosMot& cases) {
    return std::find(cases.begin(), cases.end(), n) != cases.end();
}

}  // namespace

std::vector<LigneConsultee> DefinitionsDuMot(const definitions::SourceDefinitions& source, int typeListe,
                                             int32_t numero,
                                             const std::function<int32_t(const char*)>& numerote,
                                             definitions::ProblemeDefinitions* probleme) {
    std::vector<LigneConsultee> lignes;
    if (typeListe != 0 && typeListe != 1) return lignes;
    definitions::NumerosMot cases{};
    definitions::ProblemeDefinitions lu;
    if (definitions::LitNumerosMot(source, typeListe, numero, cases, &lu) != definitions::CodeDefinitions::Ok) {
        definitions::RetientProbleme(probleme, std::move(lu));
        return lignes;
    }
    auto lit = [&](int32_t d, std::string& texte) {
        definitions::ProblemeDefinitions p;
        const bool ok = definitions::LitTexteDefinition(source, d, texte, &p) == definitions::CodeDefinitions::Ok;
        definitions::RetientProbleme(probleme, std::move(p));
        return ok;
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // 0 is an empty slot. A repeat is only looked for in the slot just before, so slots 12,
        // 12, 0 give one line.
        if (cases[i] == 0 || (i > 0 && cases[i] == cases[i - 1])) continue;
        std::string texte;
        if (lit(cases[i], texte)) lignes.push_back({cases[i] - 1, texte, false});
    }

    // Cross-references, including those of the lines this step adds. Past five lines nothing
    // more would be kept, which also ends a chain of words that refer to one another.
    definitions::NumerosMot renvoiPrecedent{};
    for (size_t i = 0; i < lignes.size() && lignes.size() < kMaxLignesMot; ++i) {
        if (lignes[i].ligne.find('>') == std::string::npos) continue;
        const std::string mot = definitions::MotRenvoye(lignes[i].ligne.c_str());
        char sansAccent[caracteres::kTailleTampon];
        char avecAccents[caracteres::kTailleTampon];
        // The same word is needed in two forms: without accents to find its number, with accents
        // to be searched for in the texts.
        caracteres::ChangeMajAccent(mot.c_str(), sansAccent);
        caracteres::MajAccent(mot.c_str(), avecAccents);
        const int32_t n = numerote(sansAccent);
        definitions::NumerosMot renvoi{};
        // A word without a number leaves renvoiPrecedent alone, so the next reference is still
        // compared with the last record read.
        if (n < 0) continue;
        if (definitions::ProblemeDefinitions p;
            definitions::LitNumerosMot(source, typeListe, n, renvoi, &p) != definitions::CodeDefinitions::Ok) {
            definitions::RetientProbleme(probleme, std::move(p));
            continue;
        }
        std::vector<LigneConsultee> lues;
        std::optional<LigneConsultee> trouvee;
        for (size_t j = 0; j < renvoi.size(); ++j) {
            const int32_t d = renvoi[j];
            if (d == 0 || Parmi(d, cases) || Parmi(d, renvoiPrecedent) || (j > 0 && d == renvoi[j - 1])) continue;
            std::string texte;
            if (!lit(d, texte)) continue;
            // The first text that names the word ends the reading and replaces everything gathered
            // in lues. An empty key has to be ruled out, because find would succeed with it on any
            // text.
            if (avecAccents[0] != '\0' && texte.find(avecAccents) != std::string::npos) {
                trouvee = LigneConsultee{d - 1, texte, false};
                break;
            }
            lues.push_back({d - 1, texte, false});
        }
        if (trouvee)
            lignes.push_back(*trouvee);
        else
            lignes.insert(lignes.end(), lues.begin(), lues.end());
        renvoiPrecedent = renvoi;
    }
    // The limit is tested before a reference is followed, not while its lines are added: four
    // lines plus three make seven, cut back here.
    if (lignes.size() > kMaxLignesMot) lignes.resize(kMaxLignesMot);
    for (LigneConsultee& l : lignes) l.verbe = definitions::EstLigneVerbe(l.ligne.c_str());
    return lignes;
}

int32_t NombreTextes(const definitions::SourceDefinitions& source, definitions::ProblemeDefinitions* probleme) {
    definitions::ProblemeDefinitions p;
    const int32_t n = definitions::NombreDefinitions(source, &p);
    definitions::RetientProbleme(probleme, std::move(p));
    return std::max<int32_t>(0, n);
}

std::vector<LigneConsultee> PageDeTextes(const definitions::SourceDefinitions& source, int32_t debut,
                                         int32_t taille, int32_t nbTextes, definitions::ProblemeDefinitions* probleme) {
    std::vector<LigneConsultee> lignes;
    debut = std::max(debut, 0);
    // With debut 10, taille 5 and nbTextes 12, this gives texts 10 and 11, read as definitions 11
    // and 12.
    for (int32_t t = debut; t < debut + taille && t < nbTextes; ++t) {
        std::string texte;
        definitions::ProblemeDefinitions p;
        if (definitions::LitTexteDefinition(source, t + 1, texte, &p) != definitions::CodeDefinitions::Ok) {
            definitions::RetientProbleme(probleme, std::move(p));
            break;
        }
        lignes.push_back({t, texte, definitions::EstLigneVerbe(texte.c_str())});
    }
    return lignes;
}

BoutonsConjugaison BoutonsPourLigne(const std::string& ligne) {
    BoutonsConjugaison b;
    // Set ahead of both cases: a verb line with a single table number keeps this general caption
    // on its second, inactive button.
    b.legende2 = kLegendeTableau;
    if (!definitions::EstLigneVerbe(ligne.c_str())) {
        b.legende1 = kLegendeTableau;
        return b;
    }
    definitions::NumerosTablesConjugaison(ligne.c_str(), b.tableau1, b.tableau2);
    char verbe[graphe::kTailleTamponMot] = {};
    definitions::VerbeDeLaLigne(ligne.c_str(), verbe);
    b.verbe = verbe;
    if (b.tableau1 != 0) {
        b.legende1 = "&Tableau n° : " + std::to_string(b.tableau1);
        b.actif1 = true;
    }
    if (b.tableau2 != 0) {
        b.legende2 = "T&ableau n° : " + std::to_string(b.tableau2);
        b.actif2 = true;
    }
    return b;
}

}  // namespace consultation
