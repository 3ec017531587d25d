/*
 * Holds the display rules of the lists and trees as plain functions that return values and touch
 * no window. ApparenceDe gives a control's base look. MotDuNoeud recovers the word from a node's
 * text, and EnGras then decides whether that word is bold. CaracteresDefinition walks a definition
 * line once, turning its markup into state and its visible characters into styled entries.
 */
#include "pelorn/recherche/listes_dessinees.h"

#include "outils/balises_definition.h"

namespace pelorn {

// The switch has no default; the return after it serves only a value outside the enumerators. The
// face pointers are string literals, so they stay valid after the return.
Apparence ApparenceDe(ListeDessinee l) {
    switch (l) {
        case ListeDessinee::ListDef: return {"Arial", 13, kMarine, {222, 231, 255}, 25, 4, 4};
        case ListeDessinee::ListCousins: return {"Courier New", 16, kMarine, {224, 224, 255}, 20, 5, 0};
        case ListeDessinee::TreeProl: return {"Courier New", 16, kMarine, {240, 240, 255}, 0, 0, 0};
        case ListeDessinee::TreeViewO: return {"Courier New", 16, kMarine, {245, 245, 255}, 0, 0, 0};
        case ListeDessinee::TreeViewD: return {"Courier New", 16, kMarine, {240, 240, 255}, 0, 0, 0};
        case ListeDessinee::TreeViewDD: return {"Courier New", 16, kMarine, {224, 224, 255}, 0, 0, 0};
        case ListeDessinee::TreeOrg: return {"Courier New", 16, kMarron, {255, 255, 154}, 0, 0, 0};
        case ListeDessinee::TreeDesc1: return {"Courier New", 16, kMarine, {255, 255, 218}, 0, 0, 0};
        case ListeDessinee::TreeDesc2: return {"Courier New", 16, kMarine, {255, 255, 234}, 0, 0, 0};
        case ListeDessinee::ListContenu: return {"Courier New", 16, kMarron, {255, 255, 186}, 16, 4, 0};
        case ListeDessinee::ListCous: return {"Courier New", 16, kMarine, {255, 255, 186}, 20, 2, 1};
        case ListeDessinee::ListEpenth: return {"Courier New", 16, kMarine, {255, 255, 202}, 20, 2, 1};
    }
    return {"Courier New", 16, kMarine, {255, 255, 255}, 20, 0, 0};
}

std::string MotDuNoeud(std::string_view texte, ExtractionMot e, int n) {
    // Here n is ignored: "     RE-PORT-ER" gives "REPORTER".
    if (e == ExtractionMot::SansBlancs) {
        std::string mot;
        for (char c : texte)
            if (c != ' ') mot += c;
        std::string sansTirets;
        for (char c : mot)
            if (c != '-') sansTirets += c;
        return sansTirets;
    }
    // The test for n <= 0 comes first because a negative n would turn into a huge size_t.
    if (n <= 0 || static_cast<size_t>(n) >= texte.size()) return std::string(texte);
    const size_t k = static_cast<size_t>(n);
    // With n = 5, Debut takes "PORTE" from "PORTE + S"; with n = 6, Fin takes "PORTES" from " + S
    // : PORTES".
    return std::string(e == ExtractionMot::Debut ? texte.substr(0, k) : texte.substr(texte.size() - k));
}

// The middle test matters because calling an empty std::function throws.
bool EnGras(bool grasListes, std::string_view mot, const std::function<bool(std::string_view)>& nouveau) {
    return grasListes && nouveau && nouveau(mot);
}

std::vector<bool> LettresDifferentes(std::string_view cousin, std::string_view survole, int longueur) {
    // "PORTE" against "POSTE" marks only the third letter. Letters beyond the end of `survole`
    // count as different, and a `longueur` of 0 or less gives an empty result.
    std::vector<bool> r;
    for (int i = 0; i < longueur && static_cast<size_t>(i) < cousin.size(); ++i)
        r.push_back(static_cast<size_t>(i) >= survole.size() || cousin[i] != survole[i]);
    return r;
}

std::vector<CaractereDessine> CaracteresDefinition(std::string_view ligne, bool nouvelle) {
    std::vector<CaractereDessine> r;
    // The face in force; the bold and italic states of the walk.
    CaractereDessine f;
    bool gras = false, italique = false;
    // Rebuilds the face from the bold state alone; italic is kept apart and applied as each
    // character is drawn.
    auto faceCourante = [&] {
        f.face = gras ? FaceDefinition::StoneSans : FaceDefinition::Leawood;
        f.gras = gras;
        f.points = 12;
        f.y = gras ? 5 : 4;
    };
    auto dessine = [&](char c) {
        // The entry is a copy of f, so restoring the face afterwards does not alter characters
        // already stored.
        CaractereDessine d = f;
        d.c = c;
        d.italique = italique;
        d.rouge = nouvelle;
        r.push_back(d);
        faceCourante();  // '#' and '^' act on one character only
    };
    using definitions::Balise;
    for (char c : ligne) {
        switch (definitions::BaliseDe(c)) {
            case Balise::Lettrine:
                f.face = FaceDefinition::StoneSans;
                f.points = 14;
                f.y = 2;
                break;
            case Balise::Exposant: f.y = 2; break;
            case Balise::Gras:
                gras = !gras;
                faceCourante();
                break;
            case Balise::Italique:
                // The italic state lasts until the next mark, but the face and offset set here
                // hold for one character, since dessine then restores those of the bold state.
                italique = !italique;
                f.face = FaceDefinition::Leawood;
                f.y = 4;
                break;
            case Balise::Barre:
                // A tall bold "I", whatever the bold state.
                f.face = FaceDefinition::StoneSans;
                f.gras = true;
                f.points = 18;
                f.y = 0;
                dessine('I');
                break;
            case Balise::Fleche:
                f.face = FaceDefinition::Wingdings3;
                f.points = 16;
                f.y = 3;
                // In a symbol font the letter is only the code of a glyph.
                dessine('g');
                break;
            case Balise::Caractere: dessine(c); break;
        }
    }
    return r;
}

}  // namespace pelorn
