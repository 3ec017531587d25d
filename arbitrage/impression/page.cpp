/*
 * Keeps drawing calls as a list of commands, so that a layout can be examined afterwards. Drawing
 * methods start from Nouvelle, which stamps the page, font and pen then in force, add their own
 * coordinates and append the result; the queries scan that list in drawing order.
 */
#include "arbitrage/impression/page.h"

namespace impression {

int PageEnregistree::LargeurTexte(std::string_view texte) {
    // The divisions truncate from left to right: 8 points give 8 * 600 / 72 = 66 dots, halved to
    // 33, or 34 in bold.
    const int glyphe = police_.taille * kPpp / 72 / 2 + (police_.gras ? 1 : 0);
    return glyphe * static_cast<int>(texte.size());
}

PageEnregistree::Commande PageEnregistree::Nouvelle(char genre) const {
    Commande c{};
    c.genre = genre;
    c.page = page_;
    c.police = police_;
    c.epaisseur = epaisseur_;
    c.trait = trait_;
    return c;
}

void PageEnregistree::Texte(int x, int y, std::string_view texte) {
    Commande c = Nouvelle('T');
    c.x1 = x;
    c.y1 = y;
    c.texte = std::string(texte);
    commandes_.push_back(std::move(c));
}

void PageEnregistree::Ligne(int x1, int y1, int x2, int y2) {
    Commande c = Nouvelle('L');
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    commandes_.push_back(std::move(c));
}

void PageEnregistree::Remplit(int x1, int y1, int x2, int y2, uint32_t couleur) {
    Commande c = Nouvelle('F');
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.couleur = couleur;
    commandes_.push_back(std::move(c));
}

void PageEnregistree::Dessine(int x, int y, int largeur, int hauteur, const Image&) {
    Commande c = Nouvelle('I');
    c.x1 = x;
    c.y1 = y;
    // The far corner is stored, not the size, and the pixels are not kept.
    c.x2 = x + largeur;
    c.y2 = y + hauteur;
    commandes_.push_back(std::move(c));
}

void PageEnregistree::NouvellePage() {
    // Recorded before the counter moves, so the break carries the number of the page it ends.
    commandes_.push_back(Nouvelle('P'));
    ++page_;
}

std::vector<std::string> PageEnregistree::Textes(int page) const {
    std::vector<std::string> t;
    for (const Commande& c : commandes_)
        if (c.genre == 'T' && (page < 0 || c.page == page)) t.push_back(c.texte);
    return t;
}

// The pointer aims into commandes_; a later drawing call can reallocate the vector and invalidate
// it.
const PageEnregistree::Commande* PageEnregistree::Cherche(std::string_view texte) const {
    for (const Commande& c : commandes_)
        if (c.genre == 'T' && c.texte == texte) return &c;
    return nullptr;
}

bool PageEnregistree::Contient(std::string_view fragment, int page) const {
    for (const Commande& c : commandes_)
        if (c.genre == 'T' && (page < 0 || c.page == page) && c.texte.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace impression
