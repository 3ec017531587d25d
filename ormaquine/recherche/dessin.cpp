/*
 * Turns the text of a grid cell into runs that can be drawn one after the other. Both builders
 * walk the text byte by byte, work out a look for each character and pass it to Ajoute, which
 * joins neighbours of equal look. DessineMot builds a fresh look for each letter, while
 * DessineDefinition carries one along and resets it after each character drawn.
 */
#include "ormaquine/recherche/dessin.h"

#include "ormaquine/recherche/accents_affiches.h"
#include "outils/balises_definition.h"

namespace ormaquine::recherche {

namespace {

// Appends a character to the last run when it has the same look, else opens a run.
void Ajoute(std::vector<Segment>& s, char c, const Segment& look) {
    if (!s.empty()) {
        Segment& d = s.back();
        // Characters marked compteDouble are never joined, even with each other: "||" in a
        // definition gives two runs of one I.
        if (d.police == look.police && d.taille == look.taille && d.gras == look.gras && d.italique == look.italique &&
            d.y == look.y && d.couleur == look.couleur && !d.compteDouble && !look.compteDouble) {
            d.texte += c;
            return;
        }
    }
    Segment n = look;
    n.texte.assign(1, c);
    s.push_back(std::move(n));
}

}  // namespace

DessinCellule DessineMot(std::string_view mot, const AccentsMot* accents, uint32_t masque, bool etoile) {
    DessinCellule d;
    const size_t virgule = mot.find(',');
    // A comma in first place does not cut the text, which would leave nothing to draw.
    if (virgule != std::string_view::npos && virgule >= 1) {
        mot = mot.substr(0, virgule);
        d.multiple = true;
    }
    const std::string texte = accents != nullptr ? RestaureAccents(mot, *accents, ModeAccents::Grille) : std::string(mot);
    int taille = kTailleGrille;  // the grid's own size until the first marker
    for (size_t p = 0; p < texte.size(); ++p) {
        if (texte[p] == '#') {
            // A '#' with nothing after it is dropped.
            if (p + 1 >= texte.size()) break;
            ++p;
            Segment marque{.texte = {}, .police = PoliceDessin::Sans, .taille = 14, .gras = true, .y = 1};
            Ajoute(d.segments, texte[p], marque);
            // Letters after the first marker stay at 12 up to the end of the cell, and the star
            // follows: 16 instead of 19.
            taille = 12;
            continue;
        }
        Segment look{.texte = {}, .police = PoliceDessin::Grille, .taille = taille, .gras = true, .y = 4};
        // p counts the '#' bytes too: in "#AB", B is at p = 2 and depends on bit 2. The bound
        // comes first because shifting a 32-bit value by 32 or more is undefined.
        if (p < 32 && (masque >> p) & 1u) look.couleur = kCouleurRouge;
        Ajoute(d.segments, texte[p], look);
    }
    if (etoile) {
        Segment e{.texte = " *", .police = PoliceDessin::Grille, .taille = taille + 4, .gras = true,
                  .y = 2, .couleur = kCouleurFuchsia};
        d.segments.push_back(std::move(e));
    }
    return d;
}

DessinCellule DessineDefinition(std::string_view phonetique, std::string_view definition, bool avecPhonetique) {
    DessinCellule d;
    std::string texte;
    if (avecPhonetique && !phonetique.empty()) {
        texte.assign(phonetique);
        texte += ' ';
    }
    texte += definition;
    bool sans = false, italique = false;
    Segment look{.texte = {}, .police = PoliceDessin::Serif, .taille = 12, .gras = false, .y = 2};
    // Returns to the look set by the two open or closed states, sans and italique.
    auto Courant = [&] {
        look.police = sans ? PoliceDessin::Sans : PoliceDessin::Serif;
        look.gras = sans;
        look.taille = 12;
        look.y = sans ? 3 : 2;
        look.italique = italique;
        look.compteDouble = false;
    };
    using definitions::Balise;
    for (char c : texte) {
        switch (definitions::BaliseDe(c)) {
            case Balise::Gras:
                sans = !sans;
                Courant();
                continue;
            case Balise::Italique:
                italique = !italique;
                look.police = PoliceDessin::Serif;
                look.italique = italique;
                look.y = 2;
                continue;
            case Balise::Lettrine:
                look.police = PoliceDessin::Sans;
                look.taille = 14;
                look.y = 2;
                continue;
            case Balise::Exposant:
                look.y = 2;
                continue;
            case Balise::Barre:
                look.police = PoliceDessin::Sans;
                look.gras = true;
                look.taille = 18;
                look.y = 2;
                look.compteDouble = true;
                // Replaces the bar by the letter drawn, then break reaches Ajoute; the cases
                // ending in continue draw nothing themselves.
                c = 'I';
                break;
            case Balise::Fleche:
                look.police = PoliceDessin::Fleches;
                look.taille = 12;
                look.y = 2;
                look.compteDouble = true;
                break;
            case Balise::Caractere: break;
        }
        Ajoute(d.segments, c, look);
        // Ends the looks meant for one character, such as the large letter or the arrow.
        Courant();
    }
    return d;
}

}  // namespace ormaquine::recherche
