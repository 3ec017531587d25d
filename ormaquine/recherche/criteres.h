#pragma once
// The four definition-criteria pickers of the search form (rubrics, natures, plurals, feminines):
// their items, the codes that the query language takes for them, their special cases and the
// choice a picker holds (ticks, maximum, count label, saved copy for "Annuler"). Captions and
// messages are UTF-8.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ormaquine::recherche {

enum class GenreSelecteur { Rubriques, Natures, Pluriels, Feminins };

struct ElementSelecteur {
    std::string_view libelle;  // the caption of the picker's list item
    std::string_view code;     // the query language's word for it (rubrics: empty, see CodeRubrique)
};

// The items of a picker's list, in list order.
std::span<const ElementSelecteur> ElementsSelecteur(GenreSelecteur genre);
// The captions of a picker's special-case boxes, in the order of the form (the nature picker's
// table number is not among them).
std::span<const std::string_view> CasParticuliers(GenreSelecteur genre);
// The most list items that may be ticked: 20 rubrics, 10 of each other kind.
int MaximumSelecteur(GenreSelecteur genre);

// The query word of a rubric: its caption in capitals A to Z, accents and other characters
// dropped ("Chemin de fer" gives CHEMINDEFER). Windows-1252.
std::string CodeRubrique(std::string_view libelleUtf8);

// The whole-number value of the nature picker's table number, when it holds one of at least 1.
std::optional<int> NumeroTableauValide(std::string_view texte);

// One picker's choice.
class Selecteur {
public:
    explicit Selecteur(GenreSelecteur genre);

    GenreSelecteur Genre() const { return genre_; }
    int NbElements() const { return static_cast<int>(coches_.size()); }
    bool Coche(int i) const { return coches_.at(static_cast<size_t>(i)); }
    bool Particulier(int i) const { return particuliers_.at(static_cast<size_t>(i)); }
    const std::string& NumTableau() const { return numTableau_; }

    // Ticks or unticks item i. Ticking one more than the maximum is refused: the item stays
    // unticked and the message to show is returned.
    std::optional<std::string> ChangeCoche(int i, bool coche);
    void ChangeParticulier(int i, bool coche) { particuliers_.at(static_cast<size_t>(i)) = coche; }
    // The table number as typed (natures only). A number below 1 is emptied at the next refresh.
    void ChangeNumTableau(std::string texte) { numTableau_ = std::move(texte); }

    // The refresh's clean-up of the table number: a whole number below 1 is emptied, and so
    // (here, rather than an error) is a text that is no whole number.
    void Rafraichit();

    int NbCoches() const;
    // A special case chosen (a box, or for natures a valid table number).
    bool ParticulierChoisi() const;
    // "0 rubrique sélectionnée", "1 nature sélectionnée", "3 pluriels sélectionnés" ...
    std::string TexteCompte() const;
    // The main window's button reads "Modifier" (and its label is highlighted) when true,
    // "Ajouter ..." otherwise. The feminine picker has no special case: only its count decides.
    bool Modifie() const;
    // The ticked items, in list order.
    std::vector<int> IndexCoches() const;

    // Showing the picker takes a copy; "Annuler" restores it; "Tout décocher" clears all.
    void Sauvegarde();
    void Restaure();
    void ToutDecoche();

private:
    GenreSelecteur genre_;
    std::vector<bool> coches_;
    std::vector<bool> particuliers_;
    std::string numTableau_;
    std::vector<bool> cochesSauvees_;
    std::vector<bool> particuliersSauves_;
    std::string numTableauSauve_;
};

// The four pickers of the search form.
struct Selecteurs {
    Selecteur rubriques{GenreSelecteur::Rubriques};
    Selecteur natures{GenreSelecteur::Natures};
    Selecteur pluriels{GenreSelecteur::Pluriels};
    Selecteur feminins{GenreSelecteur::Feminins};
};

}  // namespace ormaquine::recherche
