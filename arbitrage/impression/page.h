#pragma once
// The one drawing surface of every printout: texts, lines, fills, pictures and page breaks in
// device units of the printer (y grows downward). Three pages implement it: the printer or PDF
// (fenetres/page_qt.h), the preview picture (the same class over a QPicture), and the recording
// page below for tests, with a fixed resolution and fixed glyph widths.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace impression {

struct Police {
    std::string famille = "Arial";
    int taille = 8;  // points
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    bool operator==(const Police&) const = default;
};

enum class Trait { Plein, Pointille };

// A picture of rows of 0x00BBGGRR pixels.
struct Image {
    int largeur = 0;
    int hauteur = 0;
    std::vector<uint32_t> pixels;
};

class Page {
public:
    virtual ~Page() = default;
    // Orientation of the paper; the page size and the metrics follow it.
    virtual void FixePaysage(bool paysage) = 0;
    virtual bool Paysage() const = 0;
    virtual int Largeur() const = 0;
    virtual int Hauteur() const = 0;
    virtual int PointsParPouceX() const = 0;
    virtual int PointsParPouceY() const = 0;

    virtual void ChoisitPolice(const Police& police) = 0;
    virtual const Police& PoliceCourante() const = 0;
    // Width of a Windows-1252 text in the current font.
    virtual int LargeurTexte(std::string_view texte) = 0;
    // Text whose top-left corner is at (x, y).
    virtual void Texte(int x, int y, std::string_view texte) = 0;
    virtual void Stylo(int epaisseur, Trait trait = Trait::Plein) = 0;
    virtual void Ligne(int x1, int y1, int x2, int y2) = 0;
    // Rectangle (x1, y1)-(x2, y2) filled with a 0x00BBGGRR colour, no outline.
    virtual void Remplit(int x1, int y1, int x2, int y2, uint32_t couleur) = 0;
    virtual void Dessine(int x, int y, int largeur, int hauteur, const Image& image) = 0;
    virtual void NouvellePage() = 0;
};

// Recording page: 600 dots per inch on A4 (printable 4760 x 6814 in portrait), every glyph as
// wide as half its font's size in dots (a bold glyph one dot more), so layouts are exact.
class PageEnregistree : public Page {
public:
    struct Commande {
        char genre;  // 'T' text, 'L' line, 'F' fill, 'I' picture, 'P' new page
        int page;
        int x1, y1, x2, y2;
        std::string texte;
        Police police;
        int epaisseur;
        Trait trait;
        uint32_t couleur;
    };

    static constexpr int kPpp = 600;
    static constexpr int kLargeurA4 = 4760;
    static constexpr int kHauteurA4 = 6814;

    void FixePaysage(bool paysage) override { paysage_ = paysage; }
    bool Paysage() const override { return paysage_; }
    int Largeur() const override { return paysage_ ? hauteurPortrait : largeurPortrait; }
    int Hauteur() const override { return paysage_ ? largeurPortrait : hauteurPortrait; }
    int PointsParPouceX() const override { return kPpp; }
    int PointsParPouceY() const override { return kPpp; }
    void ChoisitPolice(const Police& police) override { police_ = police; }
    const Police& PoliceCourante() const override { return police_; }
    int LargeurTexte(std::string_view texte) override;
    void Texte(int x, int y, std::string_view texte) override;
    void Stylo(int epaisseur, Trait trait) override {
        epaisseur_ = epaisseur;
        trait_ = trait;
    }
    void Ligne(int x1, int y1, int x2, int y2) override;
    void Remplit(int x1, int y1, int x2, int y2, uint32_t couleur) override;
    void Dessine(int x, int y, int largeur, int hauteur, const Image& image) override;
    void NouvellePage() override;

    int NbPages() const { return page_ + 1; }
    const std::vector<Commande>& Commandes() const { return commandes_; }
    // Texts of one page (or of all pages with -1), in drawing order.
    std::vector<std::string> Textes(int page = -1) const;
    // The first text command equal to `texte`, or null.
    const Commande* Cherche(std::string_view texte) const;
    // True when some text of the page contains `fragment`.
    bool Contient(std::string_view fragment, int page = -1) const;

    int largeurPortrait = kLargeurA4;
    int hauteurPortrait = kHauteurA4;

private:
    Commande Nouvelle(char genre) const;
    bool paysage_ = false;
    Police police_;
    int epaisseur_ = 1;
    Trait trait_ = Trait::Plein;
    int page_ = 0;
    std::vector<Commande> commandes_;
};

}  // namespace impression
