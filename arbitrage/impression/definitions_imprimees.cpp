/*
 * Turns a marked-up definition text into styled runs, wraps the runs to a width and draws the
 * resulting lines. Compose splits each source line into number prefix and text, passes the text
 * through MorceauxDefinition and CoupeDefinition, and gathers the pieces for DessineEntree.
 * Measuring and drawing both change the page's current font, and the widths hold only for the font
 * and resolution they were measured with.
 */
#include "arbitrage/impression/definitions_imprimees.h"

#include <algorithm>

#include "outils/balises_definition.h"

namespace impression {

// Reads the text byte by byte with flags that start cleared on each call, so bold or italic left
// open ends with the text and never reaches the next one. A run is opened only when a character or
// an arrow arrives, so two marks in a row leave no empty run.
std::vector<MorceauDefinition> MorceauxDefinition(std::string_view ligne) {
    std::vector<MorceauDefinition> r;
    bool gras = false, italique = false, lettrine = false;
    auto ajoute = [&](char c, bool g, bool i) {
        if (r.empty() || r.back().fleche || r.back().gras != g || r.back().italique != i) r.push_back({{}, g, i, false});
        r.back().texte.push_back(c);
    };
    for (const char c : ligne) {
        switch (definitions::BaliseDe(c)) {
            case definitions::Balise::Gras: gras = !gras; continue;
            case definitions::Balise::Italique: italique = !italique; continue;
            case definitions::Balise::Lettrine: lettrine = true; continue;  // the next character large: bold on paper
            case definitions::Balise::Exposant: continue;  // the next character raised: as it stands on paper
            case definitions::Balise::Barre: ajoute('I', true, false); continue;
            case definitions::Balise::Fleche: r.push_back({{}, false, false, true}); continue;
            case definitions::Balise::Caractere: break;
        }
        // The large initial is bold and upright for this one character, whatever the flags say:
        // with italic on, "Abc" after the mark gives a bold A, then an italic bc.
        ajoute(c, gras || lettrine, italique && !lettrine);
        lettrine = false;
    }
    return r;
}

std::string TexteDefinition(const std::vector<MorceauDefinition>& morceaux) {
    std::string t;
    for (const MorceauDefinition& m : morceaux) t += m.fleche ? std::string("->") : m.texte;
    return t;
}

namespace {

Police Style(const Police& base, const MorceauDefinition& m) {
    Police p = base;
    p.gras = m.gras;
    p.italique = m.italique;
    return p;
}

int Largeur(Page& page, const Police& police, const MorceauDefinition& m) {
    if (m.fleche) return LargeurFleche(page, police);
    page.ChoisitPolice(Style(police, m));
    return page.LargeurTexte(m.texte);
}

int LargeurLigne(Page& page, const Police& police, const LigneTypographiee& l) {
    int w = 0;
    for (const MorceauDefinition& m : l) w += Largeur(page, police, m);
    return w;
}

// Adds a run to a line, merged with the last one when of the same style.
void Ajoute(LigneTypographiee& l, const MorceauDefinition& m) {
    // Arrows stay runs of their own, since text added to one would be neither measured nor drawn.
    if (!m.fleche && !l.empty() && !l.back().fleche && l.back().gras == m.gras && l.back().italique == m.italique)
        l.back().texte += m.texte;
    else
        l.push_back(m);
}

}  // namespace

int LargeurFleche(Page& page, const Police& police) {
    Police p = police;
    p.gras = p.italique = false;
    page.ChoisitPolice(p);
    return page.LargeurTexte("M ");
}

std::vector<LigneTypographiee> CoupeDefinition(Page& page, const Police& police,
                                               const std::vector<MorceauDefinition>& morceaux, int largeur) {
    // Words: runs cut after each blank; an arrow stays with the word it points to.
    std::vector<LigneTypographiee> mots(1);
    for (const MorceauDefinition& m : morceaux) {
        if (m.fleche) {
            Ajoute(mots.back(), m);
            continue;
        }
        // Each blank closes its word and stays at the end of it: "ab cd" gives "ab " and "cd". A
        // style change inside a word adds a run but no place to break.
        for (const char c : m.texte) {
            MorceauDefinition un = m;
            un.texte = std::string(1, c);
            Ajoute(mots.back(), un);
            if (c == ' ') mots.emplace_back();
        }
    }
    // A continued line starts with no blank.
    auto sansBlancDevant = [](LigneTypographiee& mot) {
        while (!mot.empty() && !mot.front().fleche && !mot.front().texte.empty() && mot.front().texte[0] == ' ') {
            mot.front().texte.erase(0, 1);
            if (mot.front().texte.empty()) mot.erase(mot.begin());
        }
        return !mot.empty();
    };
    std::vector<LigneTypographiee> lignes(1);
    int x = 0;
    for (LigneTypographiee& mot : mots) {
        // The first line keeps its leading blanks. On a later line that is still empty, a word
        // made only of blanks vanishes and leaves x at 0, so the next word is stripped too.
        if (mot.empty() || (x == 0 && lignes.size() > 1 && !sansBlancDevant(mot))) continue;
        if (x > 0 && x + LargeurLigne(page, police, mot) > largeur) {
            lignes.emplace_back();
            x = 0;
            if (!sansBlancDevant(mot)) continue;
        }
        // Measured afresh because stripping may have shortened the word. A word that fails here
        // stands at x = 0, since one that overflowed further along was moved to a new line above.
        if (LargeurLigne(page, police, mot) <= largeur - x) {
            for (const MorceauDefinition& m : mot) Ajoute(lignes.back(), m);
            x += LargeurLigne(page, police, mot);
            continue;
        }
        // A word wider than a whole line: cut where the line ends.
        for (const MorceauDefinition& m : mot) {
            if (m.fleche) {
                const int wf = LargeurFleche(page, police);
                if (x > 0 && x + wf > largeur) {
                    lignes.emplace_back();
                    x = 0;
                }
                Ajoute(lignes.back(), m);
                x += wf;
                continue;
            }
            for (const char c : m.texte) {
                MorceauDefinition un = m;
                un.texte = std::string(1, c);
                const int wc = Largeur(page, police, un);
                // The x > 0 test keeps a character wider than the whole width from leaving an
                // empty line before it. With a width of 100 and characters of 30, three fit (90)
                // and the fourth starts a new line.
                if (x > 0 && x + wc > largeur) {
                    lignes.emplace_back();
                    x = 0;
                }
                Ajoute(lignes.back(), un);
                x += wc;
            }
        }
    }
    page.ChoisitPolice(police);
    return lignes;
}

void DessineLigneTypographiee(Page& page, const Police& police, int x, int y, const LigneTypographiee& ligne) {
    for (const MorceauDefinition& m : ligne) {
        if (m.fleche) {
            // An arrow drawn with the pen: a shaft at mid-height of the capitals and its head.
            const int w = LargeurFleche(page, police);
            // Converts points to device units: 8 points at 600 per inch give 66, so the shaft lies
            // 36 from y, with a head of 13 and a pen of 4. The lower bounds keep the arrow visible
            // at small sizes.
            const int corps = police.taille * page.PointsParPouceY() / 72;
            const int ym = y + corps * 11 / 20;
            const int pointe = x + w - std::max(2, w / 4);
            const int aile = std::max(2, corps / 5);
            page.Stylo(std::max(1, corps / 14));
            page.Ligne(x + std::max(1, w / 10), ym, pointe, ym);
            page.Ligne(pointe - aile, ym - aile, pointe, ym);
            page.Ligne(pointe - aile, ym + aile, pointe, ym);
            page.Stylo(1);
            x += w;
            continue;
        }
        page.ChoisitPolice(Style(police, m));
        page.Texte(x, y, m.texte);
        x += page.LargeurTexte(m.texte);
    }
    page.ChoisitPolice(police);
}

EntreeImprimee Compose(Page& page, const Police& police, const std::vector<std::string>& lignes, int largeur) {
    EntreeImprimee e;
    page.ChoisitPolice(police);
    e.retrait = page.LargeurTexte(" 99: ");
    for (size_t i = 0; i < lignes.size(); ++i) {
        const std::string& l = lignes[i];
        // LignesImprimees puts five characters before every text: "%3d: " or five blanks.
        const std::string prefixe = l.substr(0, std::min<size_t>(5, l.size()));
        // The view is taken on l itself: l.substr(5) would make a temporary string and leave the
        // view dangling.
        const std::string_view texte = l.size() > 5 ? std::string_view(l).substr(5) : std::string_view();
        // The width is at least 1, so a page narrower than the indent still gets its text, cut
        // very short. An empty text comes back as one empty line, so each source line keeps its
        // place.
        const auto coupees = CoupeDefinition(page, police, MorceauxDefinition(texte), std::max(1, largeur - e.retrait));
        for (size_t k = 0; k < coupees.size(); ++k)
            e.lignes.push_back({i == 0 && k == 0 ? prefixe : std::string(), coupees[k]});
    }
    return e;
}

void DessineEntree(Page& page, const Police& police, int x, int y, int hauteurLigne, const EntreeImprimee& entree) {
    page.ChoisitPolice(police);
    for (const EntreeImprimee::Ligne& l : entree.lignes) {
        if (!l.prefixe.empty()) {
            page.ChoisitPolice(police);
            page.Texte(x, y, l.prefixe);
        }
        DessineLigneTypographiee(page, police, x + entree.retrait, y, l.texte);
        // Each wrapped line takes one height, so the entry fills lignes.size() times hauteurLigne.
        y += hauteurLigne;
    }
}

}  // namespace impression
